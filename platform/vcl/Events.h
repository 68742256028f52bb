/*
 * Event handler types are std::function values, so an event without a handler is empty and must be
 * tested before the call.
 */
#pragma once
#include <functional>

#include "vcl/Component.h"
#include "vcl/SmallSet.h"

using TNotifyEvent = std::function<void(TObject* Sender)>;

enum TMouseButton { mbLeft, mbRight, mbMiddle };

enum TShiftStateFlag { ssShift, ssAlt, ssCtrl, ssLeft, ssRight, ssMiddle, ssDouble };
using TShiftState = SmallSet<TShiftStateFlag>;

using TMouseEvent = std::function<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
