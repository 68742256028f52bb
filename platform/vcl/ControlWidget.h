#pragma once
#include <QWidget>

#include "vcl/Controls.h"

// The Qt widget of a painted control: draws it and turns Qt's mouse input
// into its events.
class ControlWidget : public QWidget {
public:
    explicit ControlWidget(TControl& control, QWidget* parent = nullptr);

    static QWidget* Make(TControl& control) { return new ControlWidget(control); }

protected:
    void paintEvent(QPaintEvent* event) override;
    // A double click's second press arrives here too (Qt's default forwarding).
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

    TControl& control_;

private:
    bool leftPressed_ = false;
};
