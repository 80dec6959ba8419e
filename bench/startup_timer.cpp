// Times one start of a program on an X display with a window manager: from the exec of the
// program to its first window shown (mapped by the manager), or to that window filled (its
// title changed after it was shown, as the weather window's is once it shows a feed). Prints
// the milliseconds and ends the program. It watches the display from outside, so the programs
// timed are the ones users run, unchanged.
//
//   startup_timer shown|filled PROGRAM [ARGUMENT...]

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <optional>
#include <set>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using steady = std::chrono::steady_clock;

std::set<Window> client_list(Display* display, Atom list_atom) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    std::set<Window> clients;
    if (XGetWindowProperty(display, DefaultRootWindow(display), list_atom, 0, 65536, False,
                           XA_WINDOW, &type, &format, &count, &remaining, &data) == Success &&
        data != nullptr) {
        const auto* windows = reinterpret_cast<const unsigned long*>(data);
        clients.insert(windows, windows + count);
    }
    if (data != nullptr) {
        XFree(data);
    }
    return clients;
}

std::string title_of(Display* display, Window window, Atom name_atom, Atom utf8_atom) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    std::string title;
    if (XGetWindowProperty(display, window, name_atom, 0, 65536, False, utf8_atom, &type, &format,
                           &count, &remaining, &data) == Success &&
        data != nullptr) {
        title.assign(reinterpret_cast<const char*>(data), count);
    }
    if (data != nullptr) {
        XFree(data);
    }
    return title;
}

bool viewable(Display* display, Window window) {
    XWindowAttributes attributes;
    return XGetWindowAttributes(display, window, &attributes) != 0 &&
           attributes.map_state == IsViewable;
}

// A window that vanished under a query is not an error of the timing.
int ignore_x_errors(Display*, XErrorEvent*) { return 0; }

void end(pid_t child) {
    kill(child, SIGTERM);
    for (int i = 0; i < 200; ++i) {
        if (waitpid(child, nullptr, WNOHANG) == child) {
            return;
        }
        usleep(10'000);
    }
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3 || (std::strcmp(argv[1], "shown") != 0 && std::strcmp(argv[1], "filled") != 0)) {
        std::fprintf(stderr, "usage: startup_timer shown|filled PROGRAM [ARGUMENT...]\n");
        return 2;
    }
    const bool until_filled = std::strcmp(argv[1], "filled") == 0;
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "startup_timer: cannot open the display\n");
        return 1;
    }
    XSetErrorHandler(ignore_x_errors);
    const Atom list_atom = XInternAtom(display, "_NET_CLIENT_LIST", False);
    const Atom name_atom = XInternAtom(display, "_NET_WM_NAME", False);
    const Atom utf8_atom = XInternAtom(display, "UTF8_STRING", False);
    XSelectInput(display, DefaultRootWindow(display), PropertyChangeMask);
    const std::set<Window> before = client_list(display, list_atom);
    XSync(display, False);

    const steady::time_point start = steady::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[2], argv + 2);
        std::perror("startup_timer: exec");
        _exit(127);
    }

    std::optional<Window> window;
    std::string shown_title;
    bool shown = false;
    const steady::time_point deadline = start + std::chrono::seconds(60);
    while (steady::now() < deadline) {
        if (!window) {
            for (const Window client : client_list(display, list_atom)) {
                if (!before.contains(client)) {
                    window = client;
                    XSelectInput(display, client, StructureNotifyMask | PropertyChangeMask);
                    break;
                }
            }
        }
        if (window && !shown && viewable(display, *window)) {
            shown = true;
            shown_title = title_of(display, *window, name_atom, utf8_atom);
        }
        if (shown &&
            (!until_filled || title_of(display, *window, name_atom, utf8_atom) != shown_title)) {
            const double elapsed =
                std::chrono::duration<double, std::milli>(steady::now() - start).count();
            end(child);
            std::printf("%.1f\n", elapsed);
            XCloseDisplay(display);
            return 0;
        }
        // Woken by the next change of the client list, the window's state or its title.
        XEvent event;
        XNextEvent(display, &event);
        if (waitpid(child, nullptr, WNOHANG) == child) {
            std::fprintf(stderr, "startup_timer: %s ended before its window was %s\n", argv[2],
                         argv[1]);
            XCloseDisplay(display);
            return 1;
        }
    }
    end(child);
    std::fprintf(stderr, "startup_timer: no window %s within a minute\n", argv[1]);
    XCloseDisplay(display);
    return 1;
}
