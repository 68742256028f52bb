#pragma once

class QMouseEvent;
class TControl;
class TWinControl;

// Qt's mouse input in the program's terms, as on the platform the program is
// written for:
// - A left press gives the mouse to the control under the pointer until the
//   left button comes up: it gets every move, press and release meanwhile,
//   of any button, and a click when the left release comes over it, as the
//   platform's capture gives them.
// - With the left button up, a press of another button, and its release, go
//   to the control under the pointer at that moment; a right release opens
//   that control's popup menu.
// - A press can lose its release: a modal box opens, the window is hidden or
//   iconified, a popup menu opens, a key clicks the button, the control is
//   hidden, given another parent or freed, or Qt delivers the release
//   elsewhere. The press then ends as a release outside the control would
//   end it: the control comes up, and nothing clicks.
class MouseRouting {
public:
    // From the window of a windowed control.
    static void Press(TWinControl& receiver, const QMouseEvent& event);
    static void Move(const QMouseEvent& event);
    static void Release(TWinControl& receiver, const QMouseEvent& event);

    // Ends the press that the control, or a control inside it, holds. Safe
    // from the control's destructor: the control's own part is no longer
    // called there.
    static void EndPressWithin(const TControl& control);
    // Ends any press that is held.
    static void EndPress();

private:
    // The control a left press gave the mouse to, and whether its release may
    // still make a click. One for the whole program, as the pointer is one.
    static TControl* holder_;
    static bool clickPending_;
};
