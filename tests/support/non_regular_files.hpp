#pragma once

// Things other than regular files in place of a kept file: a FIFO, which blocks whoever opens it
// until a peer opens its other end (no test ever does), and a symbolic link to a device.

#include <QFile>
#include <QString>
#include <gtest/gtest.h>
#include <sys/stat.h>

inline void make_fifo(const QString& path) {
    ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0666), 0) << path.toStdString();
}

inline void make_link_to_device(const QString& path, const char* device) {
    ASSERT_TRUE(QFile::link(QString::fromLatin1(device), path)) << path.toStdString();
}

// The kind of thing at path, its link not followed: S_IFIFO, S_IFLNK, S_IFREG…, 0 for none.
inline mode_t file_kind(const QString& path) {
    struct stat status {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & S_IFMT : 0;
}
