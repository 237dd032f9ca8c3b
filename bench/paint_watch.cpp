// Times what a user sees on an X display, from the X server's own events:
// how long from a start (a program launched, or a key arriving at a window)
// until a window is mapped, first painted and done painting.
//   paint_watch launch TITLE -- PROGRAM [ARG...]
//       starts the program and waits for its window whose title contains
//       TITLE to be mapped, painted and given the focus;
//   paint_watch key WINDOW TITLE -- COMMAND [ARG...]
//       runs COMMAND (xdotool pressing a key) and times from the key press
//       arriving at WINDOW until a window whose title contains TITLE is mapped
//       and painted; an empty TITLE times the painting of WINDOW itself.
//   paint_watch click WINDOW -- COMMAND [ARG...]
//       runs COMMAND (xdotool clicking in WINDOW) and times from its start
//       (a click cannot be watched from outside) until WINDOW is painted.
// Prints one line: "WINDOW PID map_ms first_paint_ms settled_ms", where
// settled is the last paint before SETTLE_MS (default 300) without one.
// Painting is seen through the DAMAGE extension, spoken directly over xcb;
// nothing is polled: the tool sleeps in poll() on the connection.

#include <xcb/xcb.h>
#include <xcb/xcbext.h>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/uio.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

xcb_extension_t damageExtension = {"DAMAGE", 0};
constexpr std::uint8_t DamageQueryVersion = 0;
constexpr std::uint8_t DamageCreate = 1;
constexpr std::uint8_t DamageLevelRawRectangles = 0;

struct DamageQueryVersionRequest {
    std::uint8_t majorOpcode, minorOpcode;
    std::uint16_t length;
    std::uint32_t clientMajor, clientMinor;
};

struct DamageCreateRequest {
    std::uint8_t majorOpcode, minorOpcode;
    std::uint16_t length;
    std::uint32_t damage, drawable;
    std::uint8_t level, pad[3];
};

struct DamageNotifyEvent {
    std::uint8_t responseType, level;
    std::uint16_t sequence;
    std::uint32_t drawable, damage, timestamp;
};

template<typename Request>
xcb_void_cookie_t sendDamageRequest(xcb_connection_t* c, std::uint8_t opcode, Request& request, bool hasReply)
{
    const xcb_protocol_request_t header = {1, &damageExtension, opcode, std::uint8_t(hasReply ? 0 : 1)};
    iovec parts[4];
    parts[2].iov_base = &request;
    parts[2].iov_len = sizeof request;
    parts[3].iov_base = nullptr;
    parts[3].iov_len = 0;
    return {xcb_send_request(c, hasReply ? XCB_REQUEST_CHECKED : 0, parts + 2, &header)};
}

struct Watched {
    bool mapped = false;
    bool titled = false; // its title holds what is looked for
};

class Watch {
public:
    explicit Watch(xcb_connection_t* c) : m_c(c)
    {
        m_root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
        const xcb_query_extension_reply_t* damage = xcb_get_extension_data(c, &damageExtension);
        if (!damage || !damage->present) {
            std::fprintf(stderr, "paint_watch: the display has no DAMAGE extension\n");
            std::exit(1);
        }
        m_damageEvent = damage->first_event;
        DamageQueryVersionRequest version{0, 0, 0, 1, 1};
        const xcb_void_cookie_t cookie = sendDamageRequest(c, DamageQueryVersion, version, true);
        free(xcb_wait_for_reply(c, cookie.sequence, nullptr));
        m_netWmName = atom("_NET_WM_NAME");
        const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(c, m_root, XCB_CW_EVENT_MASK, &mask);
        // Windows that exist but are not yet shown (a window built hidden
        // and shown later) are watched as well as those created from now on.
        xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, m_root), nullptr);
        if (tree) {
            const xcb_window_t* children = xcb_query_tree_children(tree);
            for (int i = 0; i < xcb_query_tree_children_length(tree); ++i)
                watch(children[i], XCB_EVENT_MASK_STRUCTURE_NOTIFY);
            free(tree);
        }
        xcb_flush(c);
    }

    // Watches a window's mapping, painting and, with `extra`, more events.
    void watch(xcb_window_t window, std::uint32_t mask)
    {
        xcb_change_window_attributes(m_c, window, XCB_CW_EVENT_MASK, &mask);
        if (m_windows.count(window))
            return;
        m_windows[window] = Watched{};
        DamageCreateRequest create{0, 0, 0, xcb_generate_id(m_c), window, DamageLevelRawRectangles, {0, 0, 0}};
        sendDamageRequest(m_c, DamageCreate, create, false);
    }

    std::string title(xcb_window_t window)
    {
        for (const xcb_atom_t property : {m_netWmName, xcb_atom_t(XCB_ATOM_WM_NAME)}) {
            xcb_get_property_reply_t* reply = xcb_get_property_reply(
                m_c, xcb_get_property(m_c, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024), nullptr);
            if (!reply)
                continue;
            std::string text(static_cast<const char*>(xcb_get_property_value(reply)),
                             std::size_t(xcb_get_property_value_length(reply)));
            free(reply);
            if (!text.empty())
                return text;
        }
        return {};
    }

    // Runs until the target is painted and has settled, or `limit` passes.
    // `target` 0: the first window mapped after the start whose title holds
    // `wanted`. `keyWindow` non-zero: the start is the key press arriving there.
    bool run(xcb_window_t keyWindow, xcb_window_t target, const std::string& wanted, bool wantFocus,
             const std::vector<char*>& command, std::chrono::milliseconds settle, std::chrono::milliseconds limit)
    {
        if (keyWindow)
            watch(keyWindow, XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_KEY_PRESS);
        else if (target)
            watch(target, XCB_EVENT_MASK_STRUCTURE_NOTIFY);
        xcb_flush(m_c);
        const Clock::time_point launched = Clock::now();
        // The started program's output goes to /dev/null: whoever reads this
        // tool's output is not kept waiting by a program that runs on.
        posix_spawn_file_actions_t quiet;
        posix_spawn_file_actions_init(&quiet);
        posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_adddup2(&quiet, 1, 2);
        const int spawned = posix_spawnp(&m_pid, command[0], &quiet, nullptr, command.data(), environ);
        posix_spawn_file_actions_destroy(&quiet);
        if (spawned != 0) {
            std::fprintf(stderr, "paint_watch: cannot start %s\n", command[0]);
            return false;
        }
        if (!keyWindow)
            m_start = launched;
        m_target = target;
        if (target)
            m_windows[target].mapped = m_windows[target].titled = true;
        pollfd fd{xcb_get_file_descriptor(m_c), POLLIN, 0};
        for (;;) {
            const Clock::time_point now = Clock::now();
            if (now - launched > limit)
                return false;
            auto wait = limit - (now - launched);
            if (m_painted && now - *m_painted >= settle) {
                if (!wantFocus || m_focused || focusIsOnTarget())
                    return true;
            } else if (m_painted) {
                wait = std::min<Clock::duration>(wait, settle - (now - *m_painted));
            }
            poll(&fd, 1, int(std::chrono::duration_cast<std::chrono::milliseconds>(wait).count()) + 1);
            while (xcb_generic_event_t* event = xcb_poll_for_event(m_c)) {
                handle(event, Clock::now(), wanted);
                free(event);
            }
            if (xcb_connection_has_error(m_c))
                return false;
        }
    }

    void report() const
    {
        const auto ms = [this](const std::optional<Clock::time_point>& at) {
            return at && m_start ? std::chrono::duration<double, std::milli>(*at - *m_start).count() : -1.0;
        };
        std::printf("%u %d %.1f %.1f %.1f\n", m_target, int(m_pid), ms(m_mapped), ms(m_firstPaint), ms(m_painted));
    }

private:
    void handle(xcb_generic_event_t* event, Clock::time_point at, const std::string& wanted)
    {
        const std::uint8_t type = event->response_type & 0x7f;
        if (type == XCB_CREATE_NOTIFY) {
            const auto* created = reinterpret_cast<xcb_create_notify_event_t*>(event);
            if (created->parent == m_root && !created->override_redirect)
                watch(created->window, XCB_EVENT_MASK_STRUCTURE_NOTIFY);
            xcb_flush(m_c);
        } else if (type == XCB_KEY_PRESS) {
            if (!m_start)
                m_start = at;
        } else if (type == XCB_MAP_NOTIFY) {
            const auto* mapped = reinterpret_cast<xcb_map_notify_event_t*>(event);
            if (mapped->event != mapped->window || !m_start || m_target)
                return;
            auto found = m_windows.find(mapped->window);
            if (found == m_windows.end() || title(mapped->window).find(wanted) == std::string::npos)
                return;
            found->second.mapped = found->second.titled = true;
            m_target = mapped->window;
            m_mapped = at;
            const std::uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_FOCUS_CHANGE;
            xcb_change_window_attributes(m_c, m_target, XCB_CW_EVENT_MASK, &mask);
            xcb_flush(m_c);
        } else if (type == XCB_FOCUS_IN) {
            if (reinterpret_cast<xcb_focus_in_event_t*>(event)->event == m_target && m_target)
                m_focused = true;
        } else if (type == m_damageEvent) {
            const auto* damage = reinterpret_cast<DamageNotifyEvent*>(event);
            if (!m_start || damage->drawable != m_target || !m_target)
                return;
            if (!m_firstPaint)
                m_firstPaint = at;
            if (!m_mapped)
                m_mapped = m_firstPaint;
            m_painted = at;
        }
    }

    bool focusIsOnTarget()
    {
        xcb_get_input_focus_reply_t* reply = xcb_get_input_focus_reply(m_c, xcb_get_input_focus(m_c), nullptr);
        m_focused = reply && reply->focus == m_target;
        free(reply);
        return m_focused;
    }

    xcb_atom_t atom(const char* name)
    {
        xcb_intern_atom_reply_t* reply =
            xcb_intern_atom_reply(m_c, xcb_intern_atom(m_c, 0, std::uint16_t(std::strlen(name)), name), nullptr);
        const xcb_atom_t value = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        free(reply);
        return value;
    }

    xcb_connection_t* m_c;
    xcb_window_t m_root = 0;
    xcb_atom_t m_netWmName = 0;
    std::uint8_t m_damageEvent = 0;
    std::map<xcb_window_t, Watched> m_windows;
    pid_t m_pid = 0;
    xcb_window_t m_target = 0;
    bool m_focused = false;
    std::optional<Clock::time_point> m_start, m_mapped, m_firstPaint, m_painted;
};

int usage()
{
    std::fprintf(stderr, "usage: paint_watch launch TITLE -- PROGRAM [ARG...]\n"
                         "       paint_watch key WINDOW TITLE -- COMMAND [ARG...]\n"
                         "       paint_watch click WINDOW -- COMMAND [ARG...]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> head;
    int i = 1;
    for (; i < argc && std::strcmp(argv[i], "--") != 0; ++i)
        head.emplace_back(argv[i]);
    if (i + 1 >= argc || head.empty())
        return usage();
    std::vector<char*> command(argv + i + 1, argv + argc);
    command.push_back(nullptr);
    const bool launch = head[0] == "launch" && head.size() == 2;
    const bool key = head[0] == "key" && (head.size() == 2 || head.size() == 3);
    const bool click = head[0] == "click" && head.size() == 2;
    if (!launch && !key && !click)
        return usage();

    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "paint_watch: no X display\n");
        return 1;
    }
    Watch watch(c);
    const char* settleText = std::getenv("SETTLE_MS");
    const std::chrono::milliseconds settle(settleText ? std::atoi(settleText) : 300);
    const std::chrono::milliseconds limit(60000);
    bool done = false;
    if (launch) {
        done = watch.run(0, 0, head[1], true, command, settle, limit);
    } else if (click) {
        const auto window = xcb_window_t(std::strtoul(head[1].c_str(), nullptr, 0));
        done = watch.run(0, window, std::string(), false, command, settle, limit);
    } else {
        const auto window = xcb_window_t(std::strtoul(head[1].c_str(), nullptr, 0));
        const std::string wanted = head.size() == 3 ? head[2] : std::string();
        done = watch.run(window, wanted.empty() ? window : 0, wanted, false, command, settle, limit);
    }
    watch.report();
    xcb_disconnect(c);
    return done ? 0 : 1;
}
