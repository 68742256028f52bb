/*
 * Passes one widget's paint and mouse events on to control_. A click spans two events: the press
 * sets leftPressed_, and the release consumes it.
 */
#include "vcl/ControlWidget.h"

#include <QPainter>

#include "vcl/MouseInput.h"

ControlWidget::ControlWidget(TControl& control, QWidget* parent) : QWidget(parent), control_(control) {}

void ControlWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    control_.Paint(painter);
}

void ControlWidget::mousePressEvent(QMouseEvent* event)
{
    const std::optional<TMouseButton> button = ToMouseButton(event->button());
    if (!button) return;
    // The second press of a double click starts no click of its own.
    leftPressed_ = *button == mbLeft && event->type() == QEvent::MouseButtonPress;
    control_.MouseDown(*button, ToShiftState(*event), event->position().toPoint());
}

void ControlWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        // A left press that is dragged off and released outside gives no click: in a widget 80
        // wide, x = 79 still counts and x = 80 does not.
        const bool click = leftPressed_ && rect().contains(event->position().toPoint());
        leftPressed_ = false;
        if (click) control_.Click();
    } else if (event->button() == Qt::RightButton) {
        control_.ContextPopup(event->globalPosition().toPoint());
    }
}
