#include "vcl/WidgetControl.h"

#include <QWidget>

void WidgetControl::ControlFreed()
{
    control_ = nullptr;
    if (delivering_ == 0) {
        delete this;
        return;
    }
    Widget().hide();
    Widget().deleteLater();
}

TWinControl* WindowedControlOf(QWidget* widget)
{
    for (; widget != nullptr; widget = widget->parentWidget()) {
        if (auto* carrier = dynamic_cast<WidgetControl*>(widget)) return carrier->Control();
    }
    return nullptr;
}
