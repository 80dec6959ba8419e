#pragma once

// Symbolic links read without a length limit of their own: a buffer of PATH_MAX is no limit the
// system keeps to, and a path cut short names another file.

#include <QByteArray>

namespace platform {

// What the link at path points to, however long; empty with errno set when it cannot be read.
QByteArray link_target(const QByteArray& path);

// The path that a chain of links from path ends at, whether that file exists or not; path itself
// when it is no link. A link that cannot be read ends the chain.
QByteArray followed_links(QByteArray path);

} // namespace platform
