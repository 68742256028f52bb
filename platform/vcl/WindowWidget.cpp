#include "vcl/WindowWidget.h"

#include <QPaintEvent>
#include <QPainter>

WindowWidget::WindowWidget(TWinControl& control) : control_(control) {}

void WindowWidget::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    control_.PaintWindow(painter, event->rect());
}

void WindowWidget::mousePressEvent(QMouseEvent* event) { control_.WindowMousePress(*event); }

void WindowWidget::mouseMoveEvent(QMouseEvent* event) { control_.WindowMouseMove(*event); }

void WindowWidget::mouseReleaseEvent(QMouseEvent* event) { control_.WindowMouseRelease(*event); }
