#pragma once
#include <QWidget>

#include "vcl/WidgetControl.h"

// The Qt widget of a form, frame or panel: paints the control with its
// graphic children.
class WindowWidget : public ControlWidget<QWidget> {
public:
    using ControlWidget::ControlWidget;

    static QWidget* Make(TWinControl& control) { return new WindowWidget(control); }

protected:
    void paintEvent(QPaintEvent* event) override;
};
