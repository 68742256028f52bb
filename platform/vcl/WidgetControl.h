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

    // The control is being freed. Its widget goes at once while Qt delivers
    // no event to the program's widgets. Otherwise the widget is cut off
    // from the control and hidden, and handed to Qt to delete as the
    // outermost delivery ends: from the event loop that made that delivery,
    // once Qt is done with the event too (a right press, say, is followed by
    // a context menu event to the same widget). So no handler is inside the
    // widget when it goes, even one that opened a box with a loop of its own.
    void ControlFreed();

protected:
    virtual QWidget& Widget() = 0;

    // Counts one delivery of Qt's to the program's widgets while it lasts,
    // an exception's way out included.
    class Delivery {
    public:
        Delivery();
        ~Delivery();
        Delivery(const Delivery&) = delete;
        Delivery& operator=(const Delivery&) = delete;
    };

    TWinControl* control_;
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
        const Delivery delivery;
        return QtWidget::event(event);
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
