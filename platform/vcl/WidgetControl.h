#pragma once
#include <QEvent>
#include <QMouseEvent>

#include "vcl/Controls.h"
#include "vcl/MouseRouting.h"

// Carried by the widget of every windowed control, so that mouse input can
// find the control under the pointer.
class WidgetControl {
public:
    explicit WidgetControl(TWinControl& control) : control_(&control) {}
    virtual ~WidgetControl() = default;
    WidgetControl(const WidgetControl&) = delete;
    WidgetControl& operator=(const WidgetControl&) = delete;

    // Null once the control is freed and the widget waits to go.
    TWinControl* Control() const { return control_; }

    // The control is being freed. Its widget goes at once, unless Qt is
    // delivering an event to one of the program's widgets: Qt goes on with
    // that event, and with the window it came to, after the handler that
    // freed the control (a right press, say, is followed by a context menu
    // event), so the widget is hidden and goes once Qt is done.
    void ControlFreed();

protected:
    virtual QWidget& Widget() = 0;

    TWinControl* control_;
    // The events Qt is delivering to the program's widgets now, nested ones
    // included.
    static inline int delivering_ = 0;
};

// The windowed control whose widget is this one or holds it, or null.
TWinControl* WindowedControlOf(QWidget* widget);

// A Qt widget that carries a windowed control and hands Qt's mouse input to
// the routing. A modal window takes the input, and a hidden or iconified
// window gets none: a press held inside ends there.
template <class QtWidget>
class ControlWidget : public QtWidget, public WidgetControl {
public:
    explicit ControlWidget(TWinControl& control) : WidgetControl(control) {}

protected:
    QWidget& Widget() override { return *this; }

    bool event(QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (control_ != nullptr && (type == QEvent::WindowBlocked || type == QEvent::Hide)) {
            MouseRouting::EndPressWithin(*control_);
        }
        ++delivering_;
        const bool handled = QtWidget::event(event);
        --delivering_;
        return handled;
    }

    void mousePressEvent(QMouseEvent* event) override
    {
        if (control_ != nullptr) MouseRouting::Press(*control_, *event);
    }
    // The second press of a double click.
    void mouseDoubleClickEvent(QMouseEvent* event) override { mousePressEvent(event); }
    void mouseMoveEvent(QMouseEvent* event) override { MouseRouting::Move(*event); }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (control_ != nullptr) MouseRouting::Release(*control_, *event);
    }
};
