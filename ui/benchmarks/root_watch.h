#pragma once

// The start-up benchmarks learn when a launched program's window appears from
// the X server itself: the MapNotify of a top-level window, which the root
// window's substructure events report.

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdio>
#include <optional>

struct RootWatch {
    xcb_connection_t* connection;
    xcb_window_t root;
};

// Connects to the display and asks for the root window's substructure
// events. Empty, after a message naming `tool`, when there is no display.
inline std::optional<RootWatch> watchTheRootWindow(const char* tool) {
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection) != 0) {
        std::fprintf(stderr, "%s: no X display\n", tool);
        xcb_disconnect(connection);
        return std::nullopt;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection);
    return RootWatch{connection, root};
}
