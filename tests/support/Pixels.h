#pragma once
#include <QImage>

#include "vcl/Controls.h"

// What the control looks like in its window, the controls over it included,
// one image pixel per screen pixel.
QImage Grab(const TControl& control);

// What the screen shows of the control now: the window as Qt last painted
// it, without painting anything anew, one image pixel per screen pixel.
QImage Shown(const TControl& control);

// Waits until the screen shows the control's window as a fresh grab draws
// it, which is how it looks when no repaint was lost; false if it never does.
bool ShowsAsDrawn(const TControl& control, int timeoutMs = 1000);

TColor PixelAt(const QImage& image, int x, int y);
