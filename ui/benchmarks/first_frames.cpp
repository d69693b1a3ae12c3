// Watches what a program's first window shows from the moment it is mapped:
// grabs the window's place on the screen every 2 ms and sorts the frames.
//
//   first_frames [-d DIR] [-i X,Y,W,H] PROGRAM [ARGUMENT...]
//
// Launches PROGRAM, waits for the X server's MapNotify of the first window
// mapped on the root window after it (a window manager's frame, where there
// is one), then grabs that window's rectangle of the screen every 2 ms for
// 1.5 s and ends the program. The last grab is the settled frame. Only the
// program's own window is looked at, not a window manager's frame around
// it. Every earlier grab is one of: unpainted (one colour throughout, as a window
// looks before its first paint), settled (the same as the last grab outside
// the rectangle -i, given in the program's own window, where a text box
// takes the focus and its cursor blinks), or other content: something the
// player should not have seen, such as the window's design texts before the
// session started. Prints
//
//   <grabs> <distinct frames> <unpainted> <settled> <other content>
//
// and, with -d DIR, writes every distinct frame to DIR as a PPM picture.
// Needs an X display (DISPLAY), such as Xvfb.

#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <array>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "root_watch.h"

namespace {

using Clock = std::chrono::steady_clock;
using Frame = std::vector<std::uint8_t>;

constexpr auto kGrabEvery = std::chrono::milliseconds(2);
constexpr auto kWatchFor = std::chrono::milliseconds(1500);

struct FreeDeleter {
    void operator()(void* p) const { std::free(p); }
};

struct Rect {
    std::int16_t x = 0;
    std::int16_t y = 0;
    std::uint16_t width = 0;
    std::uint16_t height = 0;
};

Frame grab(xcb_connection_t* connection, xcb_window_t root, const Rect& rect) {
    const std::unique_ptr<xcb_get_image_reply_t, FreeDeleter> image(
        xcb_get_image_reply(connection,
                            xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, root, rect.x,
                                          rect.y, rect.width, rect.height, ~std::uint32_t{0}),
                            nullptr));
    if (!image) {
        return {};
    }
    const std::uint8_t* data = xcb_get_image_data(image.get());
    return {data, data + xcb_get_image_data_length(image.get())};
}

bool contains(const Rect& rect, int x, int y) {
    return x >= rect.x && x < rect.x + rect.width && y >= rect.y && y < rect.y + rect.height;
}

// Calls see(i) for the index of every pixel of `frame` (as wide as `width`)
// that lies in `client` but not in `ignored`, until it returns false.
template <class See>
bool everyPixel(const Frame& frame, int width, const Rect& client, const Rect& ignored, See see) {
    for (std::size_t i = 0; i + 3 < frame.size(); i += 4) {
        const int x = static_cast<int>((i / 4) % static_cast<std::size_t>(width));
        const int y = static_cast<int>((i / 4) / static_cast<std::size_t>(width));
        if (contains(client, x, y) && !contains(ignored, x, y) && !see(i)) {
            return false;
        }
    }
    return true;
}

// The program's window shows one colour throughout, as before its first paint.
bool unpainted(const Frame& frame, int width, const Rect& client) {
    const std::size_t first =
        (static_cast<std::size_t>(client.y) * static_cast<std::size_t>(width) +
         static_cast<std::size_t>(client.x)) *
        4;
    return everyPixel(frame, width, client, Rect{},
                      [&](std::size_t i) { return std::memcmp(&frame[i], &frame[first], 3) == 0; });
}

// The program's window shows what it shows in `settled`, outside `ignored`.
bool sameOutside(const Frame& frame, const Frame& settled, int width, const Rect& client,
                 const Rect& ignored) {
    return frame.size() == settled.size() &&
           everyPixel(frame, width, client, ignored,
                      [&](std::size_t i) { return std::memcmp(&frame[i], &settled[i], 3) == 0; });
}

// Where the program's own window lies in the mapped one: a window manager's
// frame holds it as its largest child; without one it is the mapped window.
Rect clientRect(xcb_connection_t* connection, xcb_window_t mapped, const Rect& whole) {
    const std::unique_ptr<xcb_query_tree_reply_t, FreeDeleter> tree(
        xcb_query_tree_reply(connection, xcb_query_tree(connection, mapped), nullptr));
    Rect client{0, 0, whole.width, whole.height};
    if (!tree) {
        return client;
    }
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    int largest = 0;
    for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
        const std::unique_ptr<xcb_get_geometry_reply_t, FreeDeleter> child(
            xcb_get_geometry_reply(connection, xcb_get_geometry(connection, children[i]), nullptr));
        if (child && child->width * child->height > largest) {
            largest = child->width * child->height;
            // Less two pixels all round, where the manager may draw a border.
            constexpr int kBorder = 2;
            client = {static_cast<std::int16_t>(child->x + kBorder),
                      static_cast<std::int16_t>(child->y + kBorder),
                      static_cast<std::uint16_t>(child->width - 2 * kBorder),
                      static_cast<std::uint16_t>(child->height - 2 * kBorder)};
        }
    }
    return client;
}

void writePpm(const std::string& path, const Frame& frame, const Rect& rect) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        return;
    }
    std::fprintf(file, "P6\n%d %d\n255\n", rect.width, rect.height);
    for (std::size_t i = 0; i + 3 < frame.size(); i += 4) {
        const std::array<std::uint8_t, 3> rgb = {frame[i + 2], frame[i + 1], frame[i]};
        std::fwrite(rgb.data(), 1, rgb.size(), file);
    }
    std::fclose(file);
}

}  // namespace

int main(int argc, char** argv) {
    int first = 1;
    std::string dir;
    Rect ignored;
    while (argc > first + 1 && argv[first][0] == '-') {
        if (std::strcmp(argv[first], "-d") == 0) {
            dir = argv[first + 1];
        } else if (std::strcmp(argv[first], "-i") == 0) {
            int x = 0;
            int y = 0;
            int w = 0;
            int h = 0;
            if (std::sscanf(argv[first + 1], "%d,%d,%d,%d", &x, &y, &w, &h) != 4) {
                std::fprintf(stderr, "first_frames: -i takes X,Y,W,H\n");
                return 2;
            }
            ignored = {static_cast<std::int16_t>(x), static_cast<std::int16_t>(y),
                       static_cast<std::uint16_t>(w), static_cast<std::uint16_t>(h)};
        } else {
            break;
        }
        first += 2;
    }
    if (argc <= first) {
        std::fprintf(stderr, "usage: first_frames [-d DIR] [-i X,Y,W,H] PROGRAM [ARGUMENT...]\n");
        return 2;
    }
    const auto watch = watchTheRootWindow("first_frames");
    if (!watch) {
        return 1;
    }
    xcb_connection_t* connection = watch->connection;
    const xcb_window_t root = watch->root;

    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[first], argv + first);
        _exit(127);
    }
    xcb_window_t mapped = XCB_NONE;
    while (mapped == XCB_NONE) {
        const std::unique_ptr<xcb_generic_event_t, FreeDeleter> event(
            xcb_wait_for_event(connection));
        if (!event) {
            std::fprintf(stderr, "first_frames: the X connection broke\n");
            return 1;
        }
        if ((event->response_type & 0x7FU) == XCB_MAP_NOTIFY) {
            mapped = reinterpret_cast<xcb_map_notify_event_t*>(event.get())->window;
        }
    }
    const std::unique_ptr<xcb_get_geometry_reply_t, FreeDeleter> geometry(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, mapped), nullptr));
    if (!geometry) {
        std::fprintf(stderr, "first_frames: the mapped window is gone\n");
        return 1;
    }
    const Rect rect{geometry->x, geometry->y, geometry->width, geometry->height};
    const Rect client = clientRect(connection, mapped, rect);
    ignored.x = static_cast<std::int16_t>(ignored.x + client.x);
    ignored.y = static_cast<std::int16_t>(ignored.y + client.y);

    std::vector<Frame> frames;  // distinct, in order
    int grabs = 0;
    const Clock::time_point start = Clock::now();
    for (Clock::time_point next = start; next - start < kWatchFor; next += kGrabEvery) {
        std::this_thread::sleep_until(next);
        Frame frame = grab(connection, root, rect);
        ++grabs;
        if (!frame.empty() && (frames.empty() || frame != frames.back())) {
            frames.push_back(std::move(frame));
        }
    }
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    xcb_disconnect(connection);
    if (frames.empty()) {
        std::fprintf(stderr, "first_frames: nothing could be grabbed\n");
        return 1;
    }

    int blank = 0;
    int settled = 0;
    int other = 0;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        if (!dir.empty()) {
            writePpm(dir + "/frame-" + std::to_string(i) + ".ppm", frames[i], rect);
        }
        if (unpainted(frames[i], rect.width, client)) {
            ++blank;
        } else if (sameOutside(frames[i], frames.back(), rect.width, client, ignored)) {
            ++settled;
        } else {
            ++other;
        }
    }
    std::printf("%d %zu %d %d %d\n", grabs, frames.size(), blank, settled, other);
    return 0;
}
