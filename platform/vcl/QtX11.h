#pragma once

struct _XDisplay;  // Xlib's Display
struct xcb_connection_t;

// Qt's own connection to the X server, as Xlib's display or as libxcb's
// connection, for what Qt does not do itself; null where Qt is not on X.
_XDisplay* QtXDisplay();
xcb_connection_t* QtXConnection();
