#include "vcl/FormWidget.h"

#include <QCloseEvent>

FormWidget::FormWidget(TWinControl& form) : WindowWidget(form) { setWindowFlag(Qt::Window); }

void FormWidget::closeEvent(QCloseEvent* event) { Form().CloseRequested(*event); }

void FormWidget::resizeEvent(QResizeEvent*) { Form().Resized(); }
