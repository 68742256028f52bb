#pragma once
#include <QPushButton>

#include "vcl/Controls.h"

// The Qt push button behind a bit button: Qt draws it and reports its clicks;
// presses and right clicks go to the control as on any other.
class BitBtnWidget final : public QPushButton {
public:
    explicit BitBtnWidget(TWinControl& control);

    static QWidget* Make(TWinControl& control) { return new BitBtnWidget(control); }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    TWinControl& control_;
};
