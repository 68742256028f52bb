#pragma once
#include <QPushButton>

#include "vcl/WidgetControl.h"

// The Qt push button behind a bit button: Qt draws it and reports its
// keyboard clicks; the mouse reaches it as it reaches every control.
class BitBtnWidget final : public ControlWidget<QPushButton> {
public:
    explicit BitBtnWidget(TWinControl& control);

    static QWidget* Make(TWinControl& control) { return new BitBtnWidget(control); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void TakeFromMouse();
};
