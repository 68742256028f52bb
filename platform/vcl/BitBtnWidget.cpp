#include "vcl/BitBtnWidget.h"

#include "vcl/MouseInput.h"

BitBtnWidget::BitBtnWidget(TWinControl& control) : control_(control)
{
    connect(this, &QPushButton::clicked, this, [this] { control_.Click(); });
}

// Qt's button handles only the left button and passes the others on to the
// parent; here they stop at the button, as on any control.
void BitBtnWidget::mousePressEvent(QMouseEvent* event)
{
    if (const std::optional<TMouseButton> button = ToMouseButton(event->button())) {
        const bool doubleClick = event->type() == QEvent::MouseButtonDblClick;
        control_.MouseDown(*button, ToShiftState(*event, doubleClick), event->position().toPoint());
    }
    if (event->button() == Qt::LeftButton) QPushButton::mousePressEvent(event);
}

void BitBtnWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) QPushButton::mouseReleaseEvent(event);
    if (event->button() == Qt::RightButton) control_.ContextPopup(event->globalPosition().toPoint());
}
