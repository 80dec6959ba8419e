#pragma once

// The application object of both programs: an exception that slips past the handlers' guards
// (exception_guard.hpp) ends in notify(), goes to the program's reporter and no further.

#include <QApplication>

namespace platform {

class application : public QApplication {
public:
    application(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace platform
