#pragma once

// An icon whose pictures are made the first time something draws it or asks for its sizes, and
// kept from then on. Reading pictures costs at start-up, and some icons (the application's, the
// extension buttons' of a fixed window's bars) are shown late or never.

#include <QIcon>
#include <functional>

namespace platform {

QIcon deferred_icon(std::function<QIcon()> make);

} // namespace platform
