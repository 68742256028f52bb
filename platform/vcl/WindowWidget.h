#pragma once
#include <QWidget>

#include "vcl/Controls.h"
#include "vcl/WidgetControl.h"

// The Qt widget of a form, frame or panel: paints the control with its
// graphic children and hands Qt's mouse input to it.
class WindowWidget : public QWidget, public WidgetControl {
public:
    explicit WindowWidget(TWinControl& control);

    static QWidget* Make(TWinControl& control) { return new WindowWidget(control); }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    // The second press of a double click.
    void mouseDoubleClickEvent(QMouseEvent* event) override { mousePressEvent(event); }
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};
