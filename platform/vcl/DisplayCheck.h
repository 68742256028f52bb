#pragma once
#include <optional>
#include <string>

// Unless QT_QPA_PLATFORM chooses another platform (or a Wayland display is
// there for Qt to find), Qt draws on the X display that DISPLAY names and
// aborts when it cannot reach it. This tells beforehand: why there is no
// display to draw on, or nothing when there is one.
std::optional<std::string> MissingDisplay();
