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
        missing_ = "DISPLAY is not set";
        return;
    }
    connection_ = XOpenDisplay(nullptr);
    if (connection_ == nullptr) missing_ = "cannot connect to the X display " + std::string(std::getenv("DISPLAY"));
}

DisplayCheck::~DisplayCheck()
{
    if (connection_ != nullptr) XCloseDisplay(connection_);
}
