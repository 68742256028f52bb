#include "vcl/WindowWidget.h"

#include <QPaintEvent>
#include <QPainter>

#include "vcl/MouseRouting.h"

WindowWidget::WindowWidget(TWinControl& control) : WidgetControl(control) {}

bool WindowWidget::event(QEvent* event)
{
    // A modal window takes the input, and a hidden or iconified window gets
    // none: a press held inside will never see its release.
    const QEvent::Type type = event->type();
    if (type == QEvent::WindowBlocked || type == QEvent::Hide) MouseRouting::EndPressWithin(control_);
    return QWidget::event(event);
}

void WindowWidget::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    control_.PaintWindow(painter, event->region());
}

void WindowWidget::mousePressEvent(QMouseEvent* event) { MouseRouting::Press(control_, *event); }

void WindowWidget::mouseMoveEvent(QMouseEvent* event) { MouseRouting::Move(*event); }

void WindowWidget::mouseReleaseEvent(QMouseEvent* event) { MouseRouting::Release(control_, *event); }
