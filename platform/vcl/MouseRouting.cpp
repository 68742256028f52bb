#include "vcl/MouseRouting.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>
#include <utility>

#include "vcl/Controls.h"
#include "vcl/MouseInput.h"
#include "vcl/WidgetControl.h"

TControl* MouseRouting::holder_ = nullptr;
bool MouseRouting::clickPending_ = false;

namespace {

// Qt sends each window the input over it, and after a press all of it until
// the buttons are up; the control it is for is the one under the pointer.
// Over the window that received it, that window's own widgets decide, so a
// window that another covers on the screen still takes what is sent to it;
// elsewhere the widget the screen shows there does.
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

// The left button is up by the event's account: its release went elsewhere.
bool LeftButtonUp(const QMouseEvent& event, bool isPress)
{
    const Qt::MouseButtons held = isPress ? event.buttons() & ~event.button() : event.buttons();
    return !(held & Qt::LeftButton);
}

}  // namespace

void MouseRouting::Press(TWinControl& receiver, const QMouseEvent& event)
{
    const std::optional<TMouseButton> button = ToMouseButton(event.button());
    if (!button) return;
    if (holder_ != nullptr && LeftButtonUp(event, true)) EndPress();
    const QPoint global = event.globalPosition().toPoint();
    TControl* target = holder_ != nullptr ? holder_ : ControlUnder(receiver, global);
    if (target == nullptr) return;

    const TControl::SecondPress second = event.type() == QEvent::MouseButtonDblClick
                                             ? target->SecondPressOfDoubleClick()
                                             : TControl::SecondPress::Plain;
    if (*button == mbLeft) {
        holder_ = target;
        clickPending_ = second != TControl::SecondPress::Double;
        target->ShowHeldDown(true);
    }
    const bool reportDouble = second != TControl::SecondPress::Plain;
    // The handler may free the control, or end the press: nothing here touches either afterwards.
    target->MouseDown(*button, ToShiftState(event, reportDouble), target->FromGlobal(global));
}

void MouseRouting::Move(const QMouseEvent& event)
{
    if (holder_ != nullptr && LeftButtonUp(event, false)) EndPress();
    if (holder_ == nullptr) return;
    holder_->ShowHeldDown(holder_->ClientRect().contains(holder_->FromGlobal(event.globalPosition().toPoint())));
}

void MouseRouting::Release(TWinControl& receiver, const QMouseEvent& event)
{
    const std::optional<TMouseButton> button = ToMouseButton(event.button());
    if (!button) return;
    const QPoint global = event.globalPosition().toPoint();

    if (*button == mbLeft) {
        // Without a holder the press was cut short, or began outside the program.
        if (holder_ == nullptr) return;
        TControl* target = std::exchange(holder_, nullptr);
        const bool click =
            std::exchange(clickPending_, false) && target->ClientRect().contains(target->FromGlobal(global));
        target->ShowHeldDown(false);
        if (click) target->Click();
        return;
    }
    if (*button != mbRight) return;
    if (holder_ != nullptr && LeftButtonUp(event, false)) EndPress();
    TControl* target = holder_ != nullptr ? holder_ : ControlUnder(receiver, global);
    if (target != nullptr) target->ContextPopup(global);
}

void MouseRouting::EndPressWithin(const TControl& control)
{
    if (holder_ != nullptr && IsWithin(*holder_, control)) EndPress();
}

void MouseRouting::EndPress()
{
    TControl* target = std::exchange(holder_, nullptr);
    clickPending_ = false;
    if (target != nullptr) target->ShowHeldDown(false);
}
