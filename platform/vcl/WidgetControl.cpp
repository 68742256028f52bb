#include "vcl/WidgetControl.h"

#include <QWidget>

void WidgetControl::ControlFreed()
{
    control_ = nullptr;
    QWidget& widget = Widget();
    if (delivering_ == 0) {
        delete this;
        return;
    }
    widget.hide();
    widget.deleteLater();
}

TWinControl* WindowedControlOf(QWidget* widget)
{
    for (; widget != nullptr; widget = widget->parentWidget()) {
        if (auto* carrier = dynamic_cast<WidgetControl*>(widget)) return carrier->Control();
    }
    return nullptr;
}
