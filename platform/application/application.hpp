#pragma once

// Stands in for the application object of the LCL and of the VCL. Not QApplication as is: its
// notify() lets an exception run on into the event loop. Here an exception that slips past the
// handlers' guards (exception_guard.hpp) ends in notify(), goes to the program's reporter and
// no further.

#include <QApplication>

namespace platform {

class application : public QApplication {
public:
    application(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace platform
