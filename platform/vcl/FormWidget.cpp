#include "vcl/FormWidget.h"

#include <QCloseEvent>

FormWidget::FormWidget(TControl& form) : ControlWidget(form) { setWindowFlag(Qt::Window); }

void FormWidget::closeEvent(QCloseEvent* event) { Form().CloseRequested(*event); }

void FormWidget::resizeEvent(QResizeEvent*) { Form().Resized(); }
