#include "vcl/MouseRouting.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>
#include <utility>

#include "vcl/Controls.h"
#include "vcl/MouseInput.h"
#include "vcl/WidgetControl.h"

namespace {

// The control a left press gave the mouse to, and whether its release may
// still make a click. One for the whole program, as the pointer is one.
TControl* holder = nullptr;
bool clickPending = false;

// Qt sends each window the input over it, and after a press all of it until
// the buttons are up; the control it is for is the one under the pointer.
// Within the window that received it the window's own layout decides, as
// another window of the screen may lie over it only in tests.
TControl* ControlUnder(const TWinControl& receiver, QPoint global)
{
    QWidget* top = receiver.Widget()->window();
    const QPoint inTop = top->mapFromGlobal(global);
    QWidget* hit = nullptr;
    if (top->rect().contains(inTop)) {
        hit = top->childAt(inTop);
        if (hit == nullptr) hit = top;
    } else {
        hit = QApplication::widgetAt(global);
    }
    TWinControl* windowed = WindowedControlOf(hit);
    if (windowed == nullptr) return nullptr;
    return windowed->ControlAt(windowed->Widget()->mapFromGlobal(global));
}

bool IsWithin(const TControl& control, const TControl& container)
{
    for (const TControl* c = &control; c != nullptr; c = c->Parent()) {
        if (c == &container) return true;
    }
    return false;
}

// A left button that the event says is up, while a press still holds the mouse.
bool ReleaseWentElsewhere(const QMouseEvent& event, bool isPress)
{
    const Qt::MouseButtons held = isPress ? event.buttons() & ~event.button() : event.buttons();
    return holder != nullptr && !(held & Qt::LeftButton);
}

}  // namespace

TWinControl* WindowedControlOf(QWidget* widget)
{
    for (; widget != nullptr; widget = widget->parentWidget()) {
        if (auto* carrier = dynamic_cast<WidgetControl*>(widget)) return &carrier->Control();
    }
    return nullptr;
}

void MouseRouting::Press(TWinControl& receiver, const QMouseEvent& event)
{
    const std::optional<TMouseButton> button = ToMouseButton(event.button());
    if (!button) return;
    if (ReleaseWentElsewhere(event, true)) EndPress();
    const QPoint global = event.globalPosition().toPoint();
    TControl* target = holder != nullptr ? holder : ControlUnder(receiver, global);
    if (target == nullptr) return;

    const TControl::SecondPress second = event.type() == QEvent::MouseButtonDblClick
                                             ? target->SecondPressOfDoubleClick()
                                             : TControl::SecondPress::Plain;
    if (*button == mbLeft) {
        holder = target;
        clickPending = second != TControl::SecondPress::Double;
    }
    const bool reportDouble = second != TControl::SecondPress::Plain;
    // The handler may free the control, or end the press: nothing here touches either afterwards.
    target->MouseDown(*button, ToShiftState(event, reportDouble), target->FromGlobal(global));
}

void MouseRouting::Move(TWinControl&, const QMouseEvent& event)
{
    if (ReleaseWentElsewhere(event, false)) EndPress();
    if (holder == nullptr) return;
    holder->MouseMove(ToShiftState(event, false), holder->FromGlobal(event.globalPosition().toPoint()));
}

void MouseRouting::Release(TWinControl& receiver, const QMouseEvent& event)
{
    const std::optional<TMouseButton> button = ToMouseButton(event.button());
    if (!button) return;
    const QPoint global = event.globalPosition().toPoint();
    const TShiftState shift = ToShiftState(event, false);

    if (*button == mbLeft) {
        // Without a holder the press was cut short, or began outside the program.
        if (holder == nullptr) return;
        TControl* target = std::exchange(holder, nullptr);
        const QPoint local = target->FromGlobal(global);
        const bool click = std::exchange(clickPending, false) && target->ClientRect().contains(local);
        target->MouseUp(mbLeft, shift, local);
        if (click) target->Click();
        return;
    }
    if (ReleaseWentElsewhere(event, false)) EndPress();
    TControl* target = holder != nullptr ? holder : ControlUnder(receiver, global);
    if (target == nullptr) return;
    target->MouseUp(*button, shift, target->FromGlobal(global));
    if (*button == mbRight) target->ContextPopup(global);
}

void MouseRouting::EndPressWithin(const TControl& control)
{
    if (holder != nullptr && IsWithin(*holder, control)) EndPress();
}

void MouseRouting::EndPress()
{
    TControl* target = std::exchange(holder, nullptr);
    clickPending = false;
    if (target != nullptr) target->MouseUp(mbLeft, {}, QPoint(-1, -1));
}

void MouseRouting::Forget(const TControl& control)
{
    if (holder != &control) return;
    holder = nullptr;
    clickPending = false;
}
