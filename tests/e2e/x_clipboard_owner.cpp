// Owns the X clipboard as a slow or a hung program does, for the
// end-to-end checks (tests/e2e/clipboard_checks.py):
//   x_clipboard_owner silent            never answers a request
//   x_clipboard_owner incr BYTES MS     hands the text read from stdin
//                                       over in pieces (ICCCM's INCR) of
//                                       BYTES bytes, each MS ms after the
//                                       reader asked for it
//   x_clipboard_owner offer TARGET...   hands the text read from stdin
//                                       over as each target named, the
//                                       same bytes for each, as a
//                                       Latin-1 program offers its text
// Prints "owned" once it owns the clipboard; ends when another program
// takes the clipboard, or after two minutes.
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

xcb_atom_t Intern(xcb_connection_t* c, const char* name) {
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

void Notify(xcb_connection_t* c, const xcb_selection_request_event_t& r, xcb_atom_t property) {
    xcb_selection_notify_event_t n{};
    n.response_type = XCB_SELECTION_NOTIFY;
    n.time = r.time;
    n.requestor = r.requestor;
    n.selection = r.selection;
    n.target = r.target;
    n.property = property;
    xcb_send_event(c, 0, r.requestor, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&n));
}

// One transfer in pieces: the next goes once the reader has deleted the
// last and the pause has passed; an empty piece ends it.
struct Incr {
    bool active = false;
    bool asked = false;
    xcb_window_t requestor = XCB_NONE;
    xcb_atom_t property = XCB_NONE;
    std::size_t sent = 0;
    Clock::time_point due;
};

// An answer of the offer mode: the targets listed, or the text as one of
// them; false for a target not offered.
bool Offer(xcb_connection_t* c, const xcb_selection_request_event_t& r, const std::vector<xcb_atom_t>& targets,
           xcb_atom_t listing, const std::string& text) {
    if (r.target == listing) {
        std::vector<xcb_atom_t> listed = targets;
        listed.push_back(listing);
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, r.requestor, r.property, XCB_ATOM_ATOM, 32,
                            static_cast<uint32_t>(listed.size()), listed.data());
        return true;
    }
    if (std::find(targets.begin(), targets.end(), r.target) == targets.end()) return false;
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, r.requestor, r.property, r.target, 8,
                        static_cast<uint32_t>(text.size()), text.data());
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const bool silent = argc == 2 && std::strcmp(argv[1], "silent") == 0;
    const bool offer = argc >= 3 && std::strcmp(argv[1], "offer") == 0;
    if (!silent && !offer && !(argc == 4 && std::strcmp(argv[1], "incr") == 0)) return 2;
    const std::size_t piece = silent || offer ? 0 : std::strtoul(argv[2], nullptr, 10);
    const auto pause = std::chrono::milliseconds(silent || offer ? 0 : std::atoi(argv[3]));
    const std::string text = silent ? "" : std::string(std::istreambuf_iterator<char>(std::cin), {});

    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) return 1;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const xcb_window_t window = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      XCB_COPY_FROM_PARENT, 0, nullptr);
    const xcb_atom_t clipboard = Intern(c, "CLIPBOARD"), utf8 = Intern(c, "UTF8_STRING"), incr = Intern(c, "INCR");
    const xcb_atom_t listing = Intern(c, "TARGETS");
    std::vector<xcb_atom_t> targets;
    for (int i = 2; offer && i < argc; ++i) targets.push_back(Intern(c, argv[i]));
    xcb_set_selection_owner(c, window, clipboard, XCB_CURRENT_TIME);
    xcb_flush(c);
    std::puts("owned");
    std::fflush(stdout);

    Incr t;
    const Clock::time_point end = Clock::now() + std::chrono::minutes(2);
    while (Clock::now() < end) {
        xcb_generic_event_t* event = xcb_poll_for_event(c);
        if (!event) {
            if (xcb_connection_has_error(c)) return 1;
            if (t.active && t.asked && Clock::now() >= t.due) {
                const std::size_t n = std::min(piece, text.size() - t.sent);
                xcb_change_property(c, XCB_PROP_MODE_REPLACE, t.requestor, t.property, utf8, 8,
                                    static_cast<uint32_t>(n), text.data() + t.sent);
                xcb_flush(c);
                t.sent += n;
                t.asked = false;
                t.active = n > 0;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            continue;
        }
        const std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> hold(event, &std::free);
        const int type = event->response_type & 0x7F;
        if (type == XCB_SELECTION_CLEAR) return 0;
        if (type == XCB_PROPERTY_NOTIFY) {
            const auto* e = reinterpret_cast<const xcb_property_notify_event_t*>(event);
            if (t.active && e->window == t.requestor && e->atom == t.property && e->state == XCB_PROPERTY_DELETE) {
                t.asked = true;
                t.due = Clock::now() + pause;
            }
        }
        if (type != XCB_SELECTION_REQUEST || silent) continue;
        const auto* r = reinterpret_cast<const xcb_selection_request_event_t*>(event);
        if (offer) {
            Notify(c, *r, Offer(c, *r, targets, listing, text) ? r->property : xcb_atom_t{XCB_ATOM_NONE});
        } else if (r->target != utf8 || t.active) {
            Notify(c, *r, XCB_NONE);
        } else {
            const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
            xcb_change_window_attributes(c, r->requestor, XCB_CW_EVENT_MASK, &mask);
            const auto size = static_cast<uint32_t>(text.size());
            xcb_change_property(c, XCB_PROP_MODE_REPLACE, r->requestor, r->property, incr, 32, 1, &size);
            Notify(c, *r, r->property);
            t = {true, false, r->requestor, r->property, 0, {}};
        }
        xcb_flush(c);
    }
    return 0;
}
