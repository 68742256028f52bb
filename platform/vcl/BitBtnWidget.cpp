#include "vcl/BitBtnWidget.h"

#include <QKeyEvent>

BitBtnWidget::BitBtnWidget(TWinControl& control) : ControlWidget(control)
{
    connect(this, &QPushButton::clicked, this, [this] {
        if (control_ != nullptr) control_->Click();
    });
}

// Return and keypad Enter press the focused button at once, as a desktop
// dialog does; Qt would take them only in a dialog of its own. The key's
// release does nothing, so a box that the press opened and the same key
// closed stays closed.
void BitBtnWidget::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}
