#include "vcl/DisplayCheck.h"

#include <X11/Xlib.h>

#include <cstdlib>

namespace {

bool IsSet(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

}  // namespace

std::optional<std::string> MissingDisplay()
{
    if (IsSet("QT_QPA_PLATFORM") || IsSet("WAYLAND_DISPLAY")) return std::nullopt;
    if (!IsSet("DISPLAY")) return "DISPLAY is not set";
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) return "cannot connect to the X display " + std::string(std::getenv("DISPLAY"));
    XCloseDisplay(display);
    return std::nullopt;
}
