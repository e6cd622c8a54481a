// The first pixels of a new window as the X server sees them, for
// benchmarks/startup.sh: watches the screen's root window for the next
// top-level window that is mapped, and prints
//     ready
//     map <CLOCK_REALTIME ns>
//     damage <CLOCK_REALTIME ns>
// once it watches, when the window is mapped (MapNotify) and when the first
// drawing into it reaches the server (the first DamageNotify of the DAMAGE
// extension), each stamped as the event arrives. Then it exits with status
// 0; with status 1 when the server lacks DAMAGE, 2 after TIMEOUT seconds
// (default 30) without both events.
//
//   first_pixels [TIMEOUT]        the display is $DISPLAY
//
// Every top-level window gets a damage object as it is created, before it
// can be mapped or drawn into: one made on the MapNotify could miss drawing
// that reaches the server before it. Qt creates windows that are never
// mapped (the client leader) too; only the mapped one counts.

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <poll.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <map>
#include <memory>

namespace {

long long realtimeNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return now.tv_sec * 1'000'000'000LL + now.tv_nsec;
}

long long monotonicMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000LL + now.tv_nsec / 1'000'000;
}

struct Free {
    void operator()(void *pointer) const { std::free(pointer); }
};
template <typename T> using Reply = std::unique_ptr<T, Free>;

} // namespace

int main(int argc, char *argv[])
{
    const long long timeout = argc > 1 ? std::atoll(argv[1]) : 30;
    int screenNumber = 0;
    xcb_connection_t *connection = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "first_pixels: no X display\n");
        return 1;
    }
    const xcb_query_extension_reply_t *damage = xcb_get_extension_data(connection, &xcb_damage_id);
    if (!damage || !damage->present) {
        std::fprintf(stderr, "first_pixels: the X server has no DAMAGE extension\n");
        return 1;
    }
    // The extension's version must be agreed on before its requests are used.
    Reply<xcb_damage_query_version_reply_t>(xcb_damage_query_version_reply(
        connection,
        xcb_damage_query_version(connection, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION),
        nullptr));

    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < screenNumber && screens.rem; ++i)
        xcb_screen_next(&screens);
    const xcb_window_t root = screens.data->root;
    const uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &events);
    // A round trip: once it returns, the server reports every window made after it.
    Reply<xcb_get_input_focus_reply_t>(
        xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    std::printf("ready\n");
    std::fflush(stdout);

    std::map<xcb_window_t, xcb_damage_damage_t> watched; // window -> its damage object
    xcb_window_t mapped = XCB_NONE;
    bool damaged = false;
    const long long deadline = monotonicMilliseconds() + timeout * 1000;
    while (!(mapped != XCB_NONE && damaged)) {
        xcb_generic_event_t *raw = xcb_poll_for_event(connection);
        if (!raw) {
            if (xcb_connection_has_error(connection))
                return 2;
            const long long left = deadline - monotonicMilliseconds();
            if (left <= 0) {
                std::fprintf(stderr, "first_pixels: no window mapped and drawn within %lld s\n",
                             timeout);
                return 2;
            }
            pollfd descriptor{xcb_get_file_descriptor(connection), POLLIN, 0};
            poll(&descriptor, 1, int(left));
            continue;
        }
        const long long at = realtimeNanoseconds();
        const Reply<xcb_generic_event_t> event(raw);
        const uint8_t type = event->response_type & 0x7f;
        if (type == XCB_CREATE_NOTIFY) {
            const auto *created = reinterpret_cast<xcb_create_notify_event_t *>(event.get());
            const xcb_damage_damage_t object = xcb_generate_id(connection);
            xcb_damage_create(connection, object, created->window,
                              XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
            xcb_flush(connection);
            watched[created->window] = object;
        } else if (type == XCB_MAP_NOTIFY) {
            const auto *map = reinterpret_cast<xcb_map_notify_event_t *>(event.get());
            if (mapped == XCB_NONE && watched.count(map->window)) {
                mapped = map->window;
                std::printf("map %lld\n", at);
                std::fflush(stdout);
            }
        } else if (type == damage->first_event + XCB_DAMAGE_NOTIFY) {
            const auto *notify = reinterpret_cast<xcb_damage_notify_event_t *>(event.get());
            // Drawing before the map leaves no pixels on the screen; the
            // window must be the mapped one.
            if (mapped != XCB_NONE && notify->drawable == mapped && !damaged) {
                damaged = true;
                std::printf("damage %lld\n", at);
                std::fflush(stdout);
            }
        }
    }
    xcb_disconnect(connection);
    return 0;
}
