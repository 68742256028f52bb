#include "vcl/XKeyboard.h"

#include "vcl/QtX11.h"

// After Qt: Xlib's macros would clash with Qt's names.
#include <X11/XKBlib.h>
#include <xcb/xcb.h>

void AskForDetectableAutoRepeat()
{
    Display* display = QtXDisplay();
    if (display == nullptr) return;
    Bool supported = False;
    XkbSetDetectableAutoRepeat(display, True, &supported);
    XFlush(display);
}

std::optional<std::bitset<256>> XKeysDown()
{
    Display* display = QtXDisplay();
    if (display == nullptr) return std::nullopt;
    char keys[32];
    XQueryKeymap(display, keys);
    std::bitset<256> down;
    for (int code = 0; code < 256; ++code) down[code] = (keys[code / 8] >> (code % 8)) & 1;
    return down;
}

bool IsXFocusIn(const QByteArray& eventType, const void* message)
{
    if (eventType != "xcb_generic_event_t") return false;
    // The top bit marks an event another client sent.
    return (static_cast<const xcb_generic_event_t*>(message)->response_type & 0x7f) == XCB_FOCUS_IN;
}
