#pragma once
#include "vcl/Events.h"

// The mouse button as logs and event descriptions write it: "left", "right"
// or "middle".
const char* ButtonName(TMouseButton button);
