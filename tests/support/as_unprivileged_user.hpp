#pragma once

// File permissions do not bind root. A test that needs a file the user may not read or write
// runs that step in this scope: under root it acts as "nobody", to whom the test's folder is
// handed meanwhile; under any other user it changes nothing.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <gtest/gtest.h>
#include <sys/types.h>
#include <unistd.h>

class as_unprivileged_user {
public:
    explicit as_unprivileged_user(const QString& folder) : folder_(QFile::encodeName(folder)) {
        if (geteuid() != 0) {
            return;
        }
        if (chown(folder_.constData(), nobody, nobody) != 0 || setegid(nobody) != 0 ||
            seteuid(nobody) != 0) {
            ADD_FAILURE() << "cannot act as nobody";
            restore();
            return;
        }
        active_ = true;
    }
    ~as_unprivileged_user() {
        if (active_) {
            restore();
        }
    }
    as_unprivileged_user(const as_unprivileged_user&) = delete;
    as_unprivileged_user& operator=(const as_unprivileged_user&) = delete;

    // The user and the group of that name.
    static constexpr uid_t nobody = 65534;

private:
    void restore() {
        if (seteuid(0) != 0 || setegid(0) != 0 || chown(folder_.constData(), 0, 0) != 0) {
            ADD_FAILURE() << "cannot act as root again";
        }
    }

    QByteArray folder_;
    bool active_ = false;
};
