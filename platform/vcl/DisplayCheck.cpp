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

DisplayCheck::DisplayCheck()
{
    if (IsSet("QT_QPA_PLATFORM") || IsSet("WAYLAND_DISPLAY")) return;
    if (!IsSet("DISPLAY")) {
        missing = "DISPLAY is not set";
        return;
    }
    connection = XOpenDisplay(nullptr);
    if (connection == nullptr) missing = "cannot connect to the X display " + std::string(std::getenv("DISPLAY"));
}

DisplayCheck::~DisplayCheck()
{
    if (connection != nullptr) XCloseDisplay(connection);
}
