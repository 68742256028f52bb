#include "vcl/BitBtnWidget.h"

#include <QKeyEvent>

#include "vcl/KeysDown.h"

BitBtnWidget::BitBtnWidget(TWinControl& control) : ControlWidget(control)
{
    connect(this, &QPushButton::clicked, this, [this] {
        if (control_ != nullptr) control_->Click();
    });
}

// A plain Return or keypad Enter presses the focused button at once, as a
// desktop dialog does; Qt would take them only in a dialog of its own. With
// Ctrl, Alt or Shift the key is not the button's. Held down it clicks once:
// its repeats are taken and do nothing, as Space's are. The key's release
// does nothing, so a box that the press opened and the same key closed stays
// closed.
void BitBtnWidget::keyPressEvent(QKeyEvent* event)
{
    const bool enterKey = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enterKey && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        if (!IsKeyRepeat(*event)) {
            click();
            TakeFromMouse();
        }
        return;
    }
    // Space presses the button as it goes down; its repeats leave it be.
    if (event->key() == Qt::Key_Space && IsKeyRepeat(*event)) return;
    QPushButton::keyPressEvent(event);
}

// Space clicks as it comes up.
void BitBtnWidget::keyReleaseEvent(QKeyEvent* event)
{
    QPushButton::keyReleaseEvent(event);
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat()) TakeFromMouse();
}

// A click from the keyboard takes the button from the mouse, so a mouse press
// that held it clicks no more as it ends. The click's handler may have freed
// the control.
void BitBtnWidget::TakeFromMouse()
{
    if (control_ != nullptr) MouseRouting::EndPressWithin(*control_);
}
