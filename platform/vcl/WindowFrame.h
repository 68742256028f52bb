#pragma once
#include <QMargins>

class QWidget;

// The frame a window manager draws around a top-level window, or none. On X
// it is what the window manager declares on the window (_NET_FRAME_EXTENTS),
// as Qt's own idea of the frame can be wrong for good: Qt measures it from
// the window manager's frame window, which just after a window is framed may
// not have its size yet, and it does not measure again.
QMargins WindowFrame(const QWidget& window);
