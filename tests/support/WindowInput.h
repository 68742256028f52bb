#pragma once
#include <QPoint>

#include "vcl/Controls.h"
#include "vcl/Forms.h"

class QWindow;

// Real mouse input through a form's window: Qt's own hit-testing decides
// which control receives it. Positions are in the window's client area.

// Shows the form and waits until its window is on the screen.
void ShowAndWait(TForm& form);

// The control itself if it has a window, else its parent.
const TWinControl& WindowedOf(const TControl& control);
QWindow* WindowOf(const TControl& control);
// A point of a control (relative to it) in its window's coordinates.
QPoint PointOf(const TControl& control, QPoint local);
// The middle of a control, where a user clicks it, in its window's coordinates.
QPoint CentreOf(const TControl& control);

// (0, 0) is not a usable position: QTest takes it for "the window's centre".
void PressAt(TForm& form, QPoint position, TMouseButton button = mbLeft);
void ReleaseAt(TForm& form, QPoint position, TMouseButton button = mbLeft);
void ClickAt(TForm& form, QPoint position, TMouseButton button = mbLeft);

// Gives the windowed control the keyboard focus; false if it never takes it.
bool FocusAndWait(const TWinControl& control);

// Lets queued work (repaints, deferred frees) run.
void ProcessEvents();
