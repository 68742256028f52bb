#pragma once

class QWidget;
class TWinControl;

// Carried by the widget of every windowed control, so that mouse input can
// find the control under the pointer.
class WidgetControl {
public:
    explicit WidgetControl(TWinControl& control) : control_(control) {}
    virtual ~WidgetControl() = default;
    WidgetControl(const WidgetControl&) = delete;
    WidgetControl& operator=(const WidgetControl&) = delete;

    TWinControl& Control() const { return control_; }

protected:
    TWinControl& control_;
};

// The windowed control whose widget is this one or holds it, or null.
TWinControl* WindowedControlOf(QWidget* widget);
