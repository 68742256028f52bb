/*
 * Works out how wide a frame surrounds a top-level window on each side. With an X connection the
 * widths come from the property on the window itself, read in one round trip once the property's
 * atom is known. Without one they are the gaps between Qt's inner and outer rectangles.
 */
#include "vcl/WindowFrame.h"

#include <QWidget>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <xcb/xcb.h>

#include "vcl/QtX11.h"

namespace {

// xcb hands over replies allocated with malloc, so the caller frees them; a null reply is left
// alone.
template <class Reply>
using ReplyOf = std::unique_ptr<Reply, decltype(&std::free)>;

xcb_atom_t FrameExtentsAtom(xcb_connection_t* connection)
{
    // Interned once per process; later calls return the same atom without asking the server.
    static const xcb_atom_t atom = [connection] {
        static constexpr char kName[] = "_NET_FRAME_EXTENTS";
        const ReplyOf<xcb_intern_atom_reply_t> reply(
            xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, sizeof kName - 1, kName), nullptr),
            &std::free);
        return reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    }();
    return atom;
}

// Left, right, top and bottom, as the window manager has declared them; none
// declared is no frame.
QMargins DeclaredFrame(xcb_connection_t* connection, WId window)
{
    const xcb_atom_t atom = FrameExtentsAtom(connection);
    if (atom == XCB_ATOM_NONE) return {};
    const ReplyOf<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, static_cast<xcb_window_t>(window), atom, XCB_ATOM_CARDINAL, 0, 4),
            nullptr),
        &std::free);
    // A property that is not set comes back with format 0. Four 32-bit values make 16 bytes, so
    // reading extents[0] to extents[3] stays within the reply.
    if (reply == nullptr || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 16) return {};
    const auto* extents = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    // The property runs left, right, top, bottom but QMargins takes left, top, right, bottom,
    // hence the indices 0, 2, 1, 3.
    return {static_cast<int>(extents[0]), static_cast<int>(extents[2]), static_cast<int>(extents[1]),
            static_cast<int>(extents[3])};
}

}  // namespace

QMargins WindowFrame(const QWidget& window)
{
    if (xcb_connection_t* connection = QtXConnection(); connection != nullptr) {
        // internalWinId() is 0 until the native window exists; unlike winId() it does not create
        // one.
        return window.internalWinId() != 0 ? DeclaredFrame(connection, window.internalWinId()) : QMargins();
    }
    const QRect inside = window.geometry();
    const QRect outer = window.frameGeometry();
    return {inside.left() - outer.left(), inside.top() - outer.top(), outer.right() - inside.right(),
            outer.bottom() - inside.bottom()};
}
