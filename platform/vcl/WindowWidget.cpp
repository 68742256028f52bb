/*
 * Hands a paint event's region to the control behind the widget, which does the drawing.
 */
#include "vcl/WindowWidget.h"

#include <QPaintEvent>
#include <QPainter>

void WindowWidget::paintEvent(QPaintEvent* event)
{
    if (control_ == nullptr) return;
    QPainter painter(this);
    control_->PaintWindow(painter, event->region());
}
