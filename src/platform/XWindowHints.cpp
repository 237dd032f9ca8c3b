/*
 * Writes frame hints, and under Openbox a window type, onto a window through the toolkit's own XCB
 * connection. DeclareFixedDialogFrame looks up each atom by name and finds the window manager's
 * name by way of the root window; these lookups wait for the server's reply, while the property
 * changes are only queued until the flush at the end. Without NV_HAVE_XCB a stub that returns
 * false takes its place.
 */
#include "platform/XWindowHints.h"

#ifdef NV_HAVE_XCB

#include <QByteArray>
#include <QGuiApplication>
#include <QList>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// The Motif window manager hints: which of functions and decorations are
// given, then each as bits.
constexpr quint32 MotifFunctionsGiven = 1;
constexpr quint32 MotifDecorationsGiven = 2;
constexpr quint32 MotifMove = 4;
constexpr quint32 MotifClose = 32;
// These bits go in the decorations word, so they may share values with the bits of the flags and
// functions words above.
constexpr quint32 MotifBorder = 2;
constexpr quint32 MotifTitle = 8;
constexpr quint32 MotifMenu = 16;

// XCB allocates replies with malloc, so the smart pointers must release them with free, not
// delete.
struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};

xcb_atom_t AtomNamed(xcb_connection_t* connection, const QByteArray& name)
{
    // The 0 asks the server to create the atom if it does not exist, so XCB_ATOM_NONE means that
    // the request failed.
    const std::unique_ptr<xcb_intern_atom_reply_t, FreeReply> reply(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, quint16(name.size()), name.constData()), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The value of a window's property, empty when it has none.
QByteArray PropertyOf(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property, xcb_atom_t type)
{
    // The length of 256 counts 32-bit units, so at most 1024 bytes of the value are read.
    const std::unique_ptr<xcb_get_property_reply_t, FreeReply> reply(
        xcb_get_property_reply(connection, xcb_get_property(connection, 0, window, property, type, 0, 256), nullptr));
    if (!reply || reply->type == XCB_ATOM_NONE)
        return {};
    return PropertyValueBytes(*reply);
}

// The running window manager's name, as it gives it on the window it
// names in the root window's _NET_SUPPORTING_WM_CHECK.
QByteArray WindowManagerName(xcb_connection_t* connection, xcb_window_t root)
{
    const QByteArray check = PropertyOf(connection, root, AtomNamed(connection, "_NET_SUPPORTING_WM_CHECK"),
                                        XCB_ATOM_WINDOW);
    // A missing property or a failed request gives an empty array, and the copy below needs a
    // whole window id.
    if (check.size() < qsizetype(sizeof(xcb_window_t)))
        return {};
    xcb_window_t named = XCB_WINDOW_NONE;
    std::memcpy(&named, check.constData(), sizeof named);
    return PropertyOf(connection, named, AtomNamed(connection, "_NET_WM_NAME"),
                      AtomNamed(connection, "UTF8_STRING"));
}

} // namespace

QByteArray PropertyValueBytes(const xcb_get_property_reply_t& reply)
{
    // The library counts the value in bytes already (value_len items of
    // format bits each).
    const int bytes = xcb_get_property_value_length(&reply);
    if (bytes <= 0)
        return {};
    return QByteArray(static_cast<const char*>(xcb_get_property_value(&reply)), bytes);
}

bool DeclareFixedDialogFrame(WId window)
{
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection || window == 0)
        return false;
    const auto id = xcb_window_t(window);

    // In order: flags 3, functions 36, decorations 26, then input mode and status, which stay 0
    // because the flags do not mark them as given.
    const quint32 motif[5] = {MotifFunctionsGiven | MotifDecorationsGiven, MotifMove | MotifClose,
                              MotifBorder | MotifTitle | MotifMenu, 0, 0};
    const xcb_atom_t motifHints = AtomNamed(connection, "_MOTIF_WM_HINTS");
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, motifHints, motifHints, 32, 5, motif);

    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const bool asMenu = screen && WindowManagerName(connection, screen->root) == "Openbox";
    if (asMenu) {
        // The list is in order of preference, so the dialog type is the fallback for a reader that
        // does not know the menu type.
        const xcb_atom_t types[2] = {AtomNamed(connection, "_NET_WM_WINDOW_TYPE_MENU"),
                                     AtomNamed(connection, "_NET_WM_WINDOW_TYPE_DIALOG")};
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, AtomNamed(connection, "_NET_WM_WINDOW_TYPE"),
                            XCB_ATOM_ATOM, 32, 2, types);
    }
    // The property changes have no reply to wait for; without the flush they could sit in XCB's
    // buffer.
    xcb_flush(connection);
    return asMenu;
}

#else

bool DeclareFixedDialogFrame(WId)
{
    return false;
}

#endif
