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
    if ((type == QEvent::Show || type == QEvent::Move || type == QEvent::Resize) && Form() != nullptr) {
        Form()->FrameMayHaveChanged();
    }
    return handled;
}

void FormWidget::closeEvent(QCloseEvent* event)
{
    if (Form() != nullptr) {
        Form()->CloseRequested(*event);
    } else {
        event->ignore();
    }
}

void FormWidget::resizeEvent(QResizeEvent*)
{
    if (Form() != nullptr) Form()->Resized();
}
