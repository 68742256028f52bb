#include <QMouseEvent>
#include <QWidget>

#include "vcl/Controls.h"
#include "vcl/MouseInput.h"

// Qt hands a window every press, move and release of the mouse over it, and
// after a press all of them until every button is up. The window passes them
// on to the control they are for.

namespace {

// Where a control stands in its parent's window, or (0, 0) for the window itself.
QPoint OffsetIn(const TControl& control, const TWinControl& window)
{
    return &control == &window ? QPoint() : control.BoundsRect().topLeft();
}

}  // namespace

TControl* TWinControl::ControlAt(QPoint position)
{
    for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) {
        TControl* child = *it;
        if (child->visible_ && !IsWindowed(*child) && child->BoundsRect().contains(position)) return child;
    }
    return this;
}

void TWinControl::WindowMousePress(const QMouseEvent& event)
{
    const std::optional<TMouseButton> button = ToMouseButton(event.button());
    if (!button) return;
    const QPoint position = event.position().toPoint();
    const bool firstButton = (event.buttons() & ~event.button()) == Qt::NoButton;
    if (firstButton || mouseControl_ == nullptr) mouseControl_ = ControlAt(position);
    TControl& target = *mouseControl_;

    const bool doubleClick = event.type() == QEvent::MouseButtonDblClick && target.TakesDoubleClicks();
    if (*button == mbLeft) clickPending_ = !doubleClick;
    // The handler may free the control: nothing here touches it afterwards.
    target.MouseDown(*button, ToShiftState(event, doubleClick), position - OffsetIn(target, *this));
}

void TWinControl::WindowMouseMove(const QMouseEvent& event)
{
    if (mouseControl_ == nullptr) return;
    const QPoint position = event.position().toPoint();
    mouseControl_->MouseMove(ToShiftState(event, false), position - OffsetIn(*mouseControl_, *this));
}

void TWinControl::WindowMouseRelease(const QMouseEvent& event)
{
    TControl* target = mouseControl_;
    if (event.buttons() == Qt::NoButton) mouseControl_ = nullptr;
    const std::optional<TMouseButton> button = ToMouseButton(event.button());
    if (target == nullptr || !button) return;

    const QPoint position = event.position().toPoint();
    const QPoint local = position - OffsetIn(*target, *this);
    target->MouseUp(*button, ToShiftState(event, false), local);
    if (*button == mbLeft) {
        const QRect area = target == this ? widget_->rect() : target->BoundsRect();
        const bool click = clickPending_ && target->visible_ && area.contains(position);
        clickPending_ = false;
        if (click) target->Click();
    } else if (*button == mbRight) {
        target->ContextPopup(event.globalPosition().toPoint());
    }
}
