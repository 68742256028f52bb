/*
 * Translates Qt's mouse buttons and modifier keys into the program's own types, keeping nothing
 * between calls.
 */
#include "vcl/MouseInput.h"

std::optional<TMouseButton> ToMouseButton(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton: return mbLeft;
    case Qt::RightButton: return mbRight;
    case Qt::MiddleButton: return mbMiddle;
    // Press and Release in MouseRouting ignore a button that has no counterpart.
    default: return std::nullopt;
    }
}

TShiftState ToShiftState(const QMouseEvent& event, bool doubleClick)
{
    TShiftState shift;
    const Qt::KeyboardModifiers keys = event.modifiers();
    if (keys & Qt::ShiftModifier) shift.Include(ssShift);
    if (keys & Qt::AltModifier) shift.Include(ssAlt);
    if (keys & Qt::ControlModifier) shift.Include(ssCtrl);
    // During a press this already includes the button pressed; during a release the released one
    // is gone.
    const Qt::MouseButtons buttons = event.buttons();
    if (buttons & Qt::LeftButton) shift.Include(ssLeft);
    if (buttons & Qt::RightButton) shift.Include(ssRight);
    if (buttons & Qt::MiddleButton) shift.Include(ssMiddle);
    if (doubleClick) shift.Include(ssDouble);
    return shift;
}
