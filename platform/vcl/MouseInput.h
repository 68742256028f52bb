#pragma once
#include <QMouseEvent>
#include <optional>

#include "vcl/Events.h"

// Qt's mouse events in the program's terms; buttons other than the three are
// not the program's concern.
std::optional<TMouseButton> ToMouseButton(Qt::MouseButton button);
TShiftState ToShiftState(const QMouseEvent& event);
