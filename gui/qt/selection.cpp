// The X11 clipboard selection asked for through the xcb connection Qt uses.
// QClipboard takes a selection over whole, however long: the transfer of a
// long text comes in pieces (ICCCM's INCR), and this reader stops taking
// them once the text is past the caller's limit, by destroying the window
// the pieces are written to (the owner then ends the transfer). The answer
// is awaited in a nested loop that leaves the user's input queued, until
// one deadline for the whole transfer: an owner that never answers, or
// sends its pieces ever so slowly, holds the window for that long at most.
// The owner's targets are asked for first, within the same deadline: a
// text written back is offered in its plain-text ones again.
#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "gui/qt/backend.h"
#include "gui/qt/x11.h"

namespace gui::native::qt {
namespace {

// Long enough for a slow owner; counted once, from the request, for the
// whole transfer however many pieces it comes in.
constexpr int kPatienceMs = 3000;

struct FreeReply {
    void operator()(void* p) const { std::free(p); }
};
template <class T>
using Reply = std::unique_ptr<T, FreeReply>;

struct Atoms {
    xcb_atom_t clipboard, utf8, incr, property, targets, targetsProperty;
    std::array<xcb_atom_t, kTextTargets.size()> text;
};

const Atoms& AtomsOf(xcb_connection_t* c) {
    static const Atoms atoms = [c] {
        Atoms a{InternAtom(c, "CLIPBOARD"), InternAtom(c, "UTF8_STRING"), InternAtom(c, "INCR"),
                InternAtom(c, "KORVANE_SELECTION"), InternAtom(c, "TARGETS"), InternAtom(c, "KORVANE_TARGETS"), {}};
        for (std::size_t i = 0; i < kTextTargets.size(); ++i) a.text[i] = InternAtom(c, kTextTargets[i]);
        return a;
    }();
    return atoms;
}

xcb_window_t ClipboardOwner(xcb_connection_t* c) {
    const Reply<xcb_get_selection_owner_reply_t> reply(
        xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, AtomsOf(c).clipboard), nullptr));
    return reply ? reply->owner : xcb_window_t{XCB_NONE};
}

// Whether a window was made by this connection, as Qt's clipboard window is.
bool OwnWindow(xcb_connection_t* c, xcb_window_t w) {
    const xcb_setup_t* setup = xcb_get_setup(c);
    return w != XCB_NONE && (w & ~setup->resource_id_mask) == setup->resource_id_base;
}

// One request for the clipboard's text, on a window of its own.
class Transfer final : public QAbstractNativeEventFilter {
public:
    Transfer(xcb_connection_t* c, std::size_t limit, xcb_atom_t first)
        : c_(c), atoms_(AtomsOf(c)), limit_(limit), first_(first), probing_(first == atoms_.utf8) {
        window_ = xcb_generate_id(c_);
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c_)).data;
        const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_create_window(c_, XCB_COPY_FROM_PARENT, window_, screen->root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &events);
        timer_.setSingleShot(true);
        QObject::connect(&timer_, &QTimer::timeout, &loop_, [this] { Finish(TClipboardState::NoAnswer); });
    }
    ~Transfer() override {
        xcb_destroy_window(c_, window_);
        xcb_flush(c_);
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    SelectionRead Run() {
        QCoreApplication::instance()->installNativeEventFilter(this);
        timer_.start(kPatienceMs);
        // A text read asks for the owner's targets first.
        Ask(probing_ ? atoms_.targets : first_);
        if (!done_) loop_.exec(QEventLoop::ExcludeUserInputEvents);
        QCoreApplication::instance()->removeNativeEventFilter(this);
        if (state_ != TClipboardState::Text) return {true, state_, {}, {}};
        if (target_ == XCB_ATOM_STRING) {
            text_ = FromQ(QString::fromLatin1(text_.data(), static_cast<qsizetype>(text_.size())));
        }
        return {true, state_, std::move(text_), std::move(formats_)};
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (done_ || type != "xcb_generic_event_t") return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        switch (event->response_type & 0x7F) {
            case XCB_SELECTION_NOTIFY: {
                const auto* e = reinterpret_cast<const xcb_selection_notify_event_t*>(event);
                if (e->requestor != window_) return false;
                OnAnswer(e->property != XCB_NONE);
                return true;
            }
            case XCB_PROPERTY_NOTIFY: {
                const auto* e = reinterpret_cast<const xcb_property_notify_event_t*>(event);
                if (e->window != window_ || e->atom != atoms_.property) return false;
                if (incr_ && e->state == XCB_PROPERTY_NEW_VALUE) OnPiece();
                return true;
            }
            default: return false;
        }
    }

private:
    void Ask(xcb_atom_t target) {
        target_ = target;
        const xcb_atom_t property = probing_ && target == atoms_.targets ? atoms_.targetsProperty : atoms_.property;
        xcb_convert_selection(c_, window_, atoms_.clipboard, target, property, XCB_CURRENT_TIME);
        xcb_flush(c_);
    }

    // The owner's answer: its targets (then the text is asked for), the
    // text, the start of a transfer in pieces, or a refusal (then Latin-1
    // text is asked for, as older programs offer; an owner that refuses
    // both holds no text).
    void OnAnswer(bool given) {
        if (probing_ && target_ == atoms_.targets) {
            if (given) KeepTextTargets();
            return Ask(atoms_.utf8);
        }
        if (!given) return target_ == atoms_.utf8 ? Ask(XCB_ATOM_STRING) : Finish(TClipboardState::NoText);
        const Reply<xcb_get_property_reply_t> reply(Read(false));
        if (reply && reply->type == atoms_.incr) {
            incr_ = true;  // deleting the property asks for the first piece
            xcb_delete_property(c_, window_, atoms_.property);
            xcb_flush(c_);
            return;
        }
        const bool otherType = reply && reply->type != atoms_.incr && OtherType(*reply);
        if (reply && !otherType) Append(*reply);
        xcb_delete_property(c_, window_, atoms_.property);
        Finish(otherType ? TClipboardState::NoText : reply ? TClipboardState::Text : TClipboardState::NoAnswer);
    }

    // One piece of a transfer; an empty one ends it. Reading it with delete
    // asks for the next.
    void OnPiece() {
        const Reply<xcb_get_property_reply_t> reply(Read(true));
        if (!reply) return Finish(TClipboardState::NoAnswer);
        if (xcb_get_property_value_length(reply.get()) == 0) return Finish(TClipboardState::Text);
        if (OtherType(*reply)) return Finish(TClipboardState::NoText);  // its pieces are not taken
        Append(*reply);
        if (text_.size() > limit_) return Finish(TClipboardState::Text);
        xcb_flush(c_);
    }

    // Data of another type than the target asked for, when that is no text
    // target (a list of files): some owners hand their one text to any target.
    bool OtherType(const xcb_get_property_reply_t& reply) const {
        if (target_ == atoms_.targets) return reply.type != XCB_ATOM_ATOM;
        return target_ != atoms_.utf8 && target_ != XCB_ATOM_STRING && reply.type != target_;
    }

    // The plain-text targets among those the owner listed.
    void KeepTextTargets() {
        const Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
            c_, xcb_get_property(c_, 1, window_, atoms_.targetsProperty, XCB_ATOM_ATOM, 0, 1024), nullptr));
        if (!reply || reply->format != 32) return;
        const auto* listed = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
        const auto* end = listed + xcb_get_property_value_length(reply.get()) / 4;
        for (std::size_t i = 0; i < kTextTargets.size(); ++i) {
            if (std::find(listed, end, atoms_.text[i]) != end) formats_.emplace_back(kTextTargets[i]);
        }
    }

    // At most what the limit leaves room for, and one byte more.
    xcb_get_property_reply_t* Read(bool remove) {
        const std::size_t room = limit_ + 1 - std::min(text_.size(), limit_ + 1);
        const auto words = static_cast<uint32_t>(std::min<std::size_t>(room / 4 + 1, 0x3FFFFFFF));
        return xcb_get_property_reply(
            c_, xcb_get_property(c_, remove, window_, atoms_.property, XCB_GET_PROPERTY_TYPE_ANY, 0, words), nullptr);
    }

    void Append(xcb_get_property_reply_t& reply) {
        const auto* data = static_cast<const char*>(xcb_get_property_value(&reply));
        // Counted in items of the property's format (atoms are 32 bits).
        const auto length = static_cast<std::size_t>(xcb_get_property_value_length(&reply)) * (reply.format / 8u);
        text_.append(data, std::min(length, limit_ + 1 - std::min(text_.size(), limit_ + 1)));
    }

    void Finish(TClipboardState state) {
        if (done_) return;
        done_ = true;
        state_ = state;
        timer_.stop();
        loop_.quit();
    }

    xcb_connection_t* c_;
    const Atoms& atoms_;
    const std::size_t limit_;
    const xcb_atom_t first_;  // the target asked for
    const bool probing_;      // a text read: the owner's targets are asked for before it
    xcb_window_t window_ = XCB_NONE;
    xcb_atom_t target_ = XCB_NONE;
    QEventLoop loop_;
    QTimer timer_;
    std::string text_;
    std::vector<std::string> formats_;
    bool incr_ = false;
    bool done_ = false;
    TClipboardState state_ = TClipboardState::NoAnswer;
};

}  // namespace

SelectionRead ReadForeignClipboard(std::size_t limit) {
    xcb_connection_t* c = X11Connection();
    return c ? ReadForeignClipboard(nullptr, limit) : SelectionRead{};
}

SelectionRead ReadForeignClipboard(const char* target, std::size_t limit) {
    xcb_connection_t* c = X11Connection();
    if (!c) return {};
    const xcb_window_t owner = ClipboardOwner(c);
    if (OwnWindow(c, owner)) return {};
    if (owner == XCB_NONE) return {true, TClipboardState::NoText, {}, {}};
    Transfer transfer(c, limit, target ? InternAtom(c, target) : AtomsOf(c).utf8);
    return transfer.Run();
}

SelectionRead ForeignClipboardOffers(const char* target) {
    xcb_connection_t* c = X11Connection();
    if (!c) return {};
    const xcb_window_t owner = ClipboardOwner(c);
    if (OwnWindow(c, owner)) return {};
    if (owner == XCB_NONE) return {true, TClipboardState::NoText, {}, {}};
    constexpr std::size_t kMaxTargets = 4096;
    Transfer transfer(c, kMaxTargets, AtomsOf(c).targets);
    SelectionRead read = transfer.Run();
    if (read.state != TClipboardState::Text) return read;
    const xcb_atom_t wanted = InternAtom(c, target);
    bool offered = false;
    for (std::size_t at = 0; at + sizeof(xcb_atom_t) <= read.text.size(); at += sizeof(xcb_atom_t)) {
        xcb_atom_t atom = 0;
        std::memcpy(&atom, read.text.data() + at, sizeof atom);
        offered = offered || atom == wanted;
    }
    return {true, offered ? TClipboardState::Text : TClipboardState::NoText, {}, {}};
}

std::optional<bool> OwnsClipboardSelection() {
    xcb_connection_t* c = X11Connection();
    if (!c) return std::nullopt;
    return OwnWindow(c, ClipboardOwner(c));
}

}  // namespace gui::native::qt
