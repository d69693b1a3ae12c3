// Times a program from its launch to the moment the X server maps its first
// window, and measures its peak memory.
//
//   map_timer PROGRAM [ARGUMENT...]
//
// Prints "<milliseconds> <peak KiB>": the time from fork to the MapNotify of
// the first window mapped on the root window after it, and the program's
// largest resident set, read when it has been ended (SIGTERM) after the map.
// Needs an X display (DISPLAY) without a window manager, such as Xvfb, so
// that the program's own window is the one mapped on the root.

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "root_watch.h"

namespace {

using Clock = std::chrono::steady_clock;

struct EventDeleter {
    void operator()(xcb_generic_event_t* event) const { std::free(event); }
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: map_timer PROGRAM [ARGUMENT...]\n");
        return 2;
    }
    const auto watch = watchTheRootWindow("map_timer");
    if (!watch) {
        return 1;
    }
    xcb_connection_t* connection = watch->connection;

    const Clock::time_point launched = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[1], argv + 1);
        _exit(127);
    }
    Clock::time_point mapped{};
    while (true) {
        const std::unique_ptr<xcb_generic_event_t, EventDeleter> event(
            xcb_wait_for_event(connection));
        if (!event) {
            std::fprintf(stderr, "map_timer: the X connection broke\n");
            return 1;
        }
        if ((event->response_type & 0x7FU) == XCB_MAP_NOTIFY) {
            mapped = Clock::now();
            break;
        }
    }
    kill(child, SIGTERM);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    xcb_disconnect(connection);
    const double ms = std::chrono::duration<double, std::milli>(mapped - launched).count();
    std::printf("%.2f %ld\n", ms, usage.ru_maxrss);
    return 0;
}
