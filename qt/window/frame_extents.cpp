#include "qt/window/frame_extents.hpp"

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QGuiApplication>
#include <QObject>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <thread>
#include <utility>
#include <vector>
#include <xcb/xcb.h>

namespace {

// A window manager that claims the request answers at once; one that does not is not waited for long.
constexpr std::chrono::milliseconds AnswerWait{250};
constexpr std::chrono::milliseconds PollInterval{2};

template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

xcb_atom_t Atom(xcb_connection_t* connection, const char* name)
{
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name);
    const Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// A property's 32-bit values; none when it is not set.
std::vector<uint32_t> Values(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property, xcb_atom_t type)
{
    const xcb_get_property_cookie_t cookie = xcb_get_property(connection, 0, window, property, type, 0, 1024);
    const Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(connection, cookie, nullptr), &std::free);
    if (!reply || reply->format != 32)
        return {};
    const auto* values = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
    return {values, values + xcb_get_property_value_length(reply.get()) / 4};
}

xcb_window_t RootOf(xcb_connection_t* connection, xcb_window_t window)
{
    const Reply<xcb_query_tree_reply_t> tree(
        xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr), &std::free);
    return tree ? tree->root : xcb_window_t{XCB_WINDOW_NONE};
}

// The frame the window manager has set on the window, once it has; left, right, top and
// bottom in device pixels on the wire.
std::optional<QMargins> FrameOf(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t extents, qreal ratio)
{
    const std::vector<uint32_t> frame = Values(connection, window, extents, XCB_ATOM_CARDINAL);
    if (frame.size() != 4)
        return std::nullopt;
    const auto pixels = [ratio](uint32_t device) { return static_cast<int>(std::lround(device / ratio)); };
    return QMargins(pixels(frame[0]), pixels(frame[2]), pixels(frame[1]), pixels(frame[3]));
}

// Waits for the window manager's answer that came too late for the first placement: the
// property's change is an X event like any other, whenever it comes. Lives as long as the
// window, or until the answer has been handed on.
class LateFrameAnswer : public QObject, public QAbstractNativeEventFilter {
public:
    LateFrameAnswer(QWidget& window, xcb_connection_t* connection, xcb_window_t id, xcb_atom_t extents,
                    std::function<void(const QMargins&)> late)
        : QObject(&window), window_(window), connection_(connection), id_(id), extents_(extents),
          late_(std::move(late))
    {
        qGuiApp->installNativeEventFilter(this);
    }
    ~LateFrameAnswer() override { qGuiApp->removeNativeEventFilter(this); }
    LateFrameAnswer(const LateFrameAnswer&) = delete;
    LateFrameAnswer& operator=(const LateFrameAnswer&) = delete;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override
    {
        if (answered_ || eventType != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
            return false;
        const auto* notify = reinterpret_cast<const xcb_property_notify_event_t*>(event);
        if (notify->window != id_ || notify->atom != extents_)
            return false;
        const qreal ratio = window_.windowHandle() ? window_.windowHandle()->devicePixelRatio() : 1.0;
        if (const std::optional<QMargins> frame = FrameOf(connection_, id_, extents_, ratio)) {
            answered_ = true;
            late_(*frame);
            deleteLater();
        }
        return false;  // Qt reads the frame from the same event
    }

private:
    QWidget& window_;
    xcb_connection_t* connection_;
    xcb_window_t id_;
    xcb_atom_t extents_;
    std::function<void(const QMargins&)> late_;
    bool answered_ = false;
};

}  // namespace

QMargins FrameMarginsAhead(QWidget& window, std::function<void(const QMargins&)> late)
{
    QWindow* handle = window.windowHandle();
    const QMargins known = handle ? handle->frameMargins() : QMargins();
    // Qt's offscreen platform offers the X11 interface too, without a connection.
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!handle || !connection)
        return known;
    const auto id = static_cast<xcb_window_t>(window.winId());
    const xcb_window_t root = RootOf(connection, id);
    const xcb_atom_t request = Atom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    const std::vector<uint32_t> supported = Values(connection, root, Atom(connection, "_NET_SUPPORTED"), XCB_ATOM_ATOM);
    if (root == XCB_WINDOW_NONE || std::find(supported.begin(), supported.end(), request) == supported.end())
        return known;

    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = id;
    message.type = request;
    xcb_send_event(connection, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);

    const xcb_atom_t extents = Atom(connection, "_NET_FRAME_EXTENTS");
    const auto deadline = std::chrono::steady_clock::now() + AnswerWait;
    while (std::chrono::steady_clock::now() < deadline) {
        if (const std::optional<QMargins> frame = FrameOf(connection, id, extents, handle->devicePixelRatio()))
            return *frame;
        std::this_thread::sleep_for(PollInterval);
    }
    new LateFrameAnswer(window, connection, id, extents, std::move(late));
    return known;
}
