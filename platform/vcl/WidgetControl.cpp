/*
 * Puts off deleting the widgets of freed controls while Qt delivers events, by a count and a list
 * that all widgets share.
 */
#include "vcl/WidgetControl.h"

#include <QPointer>
#include <QWidget>
#include <utility>
#include <vector>

namespace {

// The deliveries in progress, nested ones included.
int delivering = 0;
// The widgets of controls freed meanwhile.
std::vector<QPointer<QWidget>> waiting;

}  // namespace

WidgetControl::Delivery::Delivery() { ++delivering; }

WidgetControl::Delivery::~Delivery()
{
    if (--delivering > 0) return;
    // The list is emptied before the loop; a widget already deleted, say with its parent, reads as
    // null.
    for (const QPointer<QWidget>& widget : std::exchange(waiting, {})) {
        if (widget) widget->deleteLater();
    }
}

void WidgetControl::ControlFreed()
{
    control_ = nullptr;
    if (delivering == 0) {
        delete this;
        return;
    }
    Widget().hide();
    waiting.emplace_back(&Widget());
}

TWinControl* WindowedControlOf(QWidget* widget)
{
    for (; widget != nullptr; widget = widget->parentWidget()) {
        // The nearest carrier decides: if its control is freed the answer is null, and no outer
        // control is tried.
        if (auto* carrier = dynamic_cast<WidgetControl*>(widget)) return carrier->Control();
    }
    return nullptr;
}
