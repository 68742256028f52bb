#pragma once
#include <QMouseEvent>
#include <optional>

#include "vcl/Events.h"

// Qt's mouse events in the program's terms; buttons other than the three are
// not the program's concern.
std::optional<TMouseButton> ToMouseButton(Qt::MouseButton button);
// doubleClick: the press is the second of a double click, taken as such.
TShiftState ToShiftState(const QMouseEvent& event, bool doubleClick);
