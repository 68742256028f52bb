#pragma once
#include <QPushButton>

#include "vcl/Controls.h"
#include "vcl/WidgetControl.h"

// The Qt push button behind a bit button: Qt draws it and reports its
// keyboard clicks; the mouse reaches it as it reaches every control.
class BitBtnWidget final : public QPushButton, public WidgetControl {
public:
    explicit BitBtnWidget(TWinControl& control);

    static QWidget* Make(TWinControl& control) { return new BitBtnWidget(control); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override { mousePressEvent(event); }
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};
