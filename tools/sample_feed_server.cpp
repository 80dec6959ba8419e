// The sample feed server: answers the weather window's requests on the loopback address with
// feed documents of its own, for the demo and for looking at the window by hand.
//
//   sample_feed_server [PORT]    PORT 0 to 65535, default 8080; 0 takes a free port
//
// Its first line on the standard output tells the port it listens on.

#include "tools/sample_feed_listener.hpp"

#include <QCoreApplication>
#include <QStringList>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    bool valid = arguments.size() <= 2;
    uint port = 8080;
    if (valid && arguments.size() == 2) {
        port = arguments[1].toUInt(&valid);
        valid = valid && port <= 65535;
    }
    if (!valid) {
        std::fprintf(stderr, "usage: sample_feed_server [PORT]   (0 to 65535, default 8080)\n");
        return 2;
    }

    sample_feed::listener listener;
    if (!listener.listen(quint16(port))) {
        std::fprintf(stderr, "sample_feed_server: cannot listen on 127.0.0.1:%u: %s\n", port,
                     qPrintable(listener.error_string()));
        return 1;
    }
    listener.on_answer = [](const QByteArray& summary) {
        std::fprintf(stderr, "sample_feed_server: %s\n", summary.constData());
    };
    std::printf("sample_feed_server: listening on 127.0.0.1:%u\n", unsigned(listener.port()));
    std::fflush(stdout);
    return application.exec();
}
