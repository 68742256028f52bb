#include "vcl/FormWidget.h"

#include <QCloseEvent>
#include <QEvent>

FormWidget::FormWidget(TWinControl& form) : WindowWidget(form) { setWindowFlag(Qt::Window); }

bool FormWidget::event(QEvent* event)
{
    const bool handled = WindowWidget::event(event);
    // A window manager frames a window after it is shown, and Qt learns of
    // the frame as the window moves or resizes.
    const QEvent::Type type = event->type();
    if (type == QEvent::Show || type == QEvent::Move || type == QEvent::Resize) Form().FrameMayHaveChanged();
    return handled;
}

void FormWidget::closeEvent(QCloseEvent* event) { Form().CloseRequested(*event); }

void FormWidget::resizeEvent(QResizeEvent*) { Form().Resized(); }
