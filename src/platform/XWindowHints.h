#pragma once
// What a window tells an X window manager about its frame, written into
// the window's properties before it maps (the toolkit leaves no say over
// these). Off an X display, or built without the X client library, the
// calls do nothing.

#include <QWidget>

// Declares a fixed dialog frame for the window: moving and closing only,
// a border, title and window menu without resize handle, minimise or
// maximise button; under Openbox, which gives every dialog those buttons
// whatever it declares, the window is typed as a menu first, the one kind
// of titled window Openbox frames with a close button alone. True when the
// window was so typed: Openbox then gives it the focus only when asked.
bool DeclareFixedDialogFrame(WId window);

#ifdef NV_HAVE_XCB
struct xcb_get_property_reply_t;
// The bytes a property reply holds after its header, exactly as many as
// the reply carries.
QByteArray PropertyValueBytes(const xcb_get_property_reply_t& reply);
#endif
