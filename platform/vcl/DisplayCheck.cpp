#include "vcl/DisplayCheck.h"

#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>

#include "vcl/StderrCapture.h"

namespace {

bool IsSet(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

// The first line with text on it, without the spaces around it.
std::string FirstLine(const std::string& text)
{
    const std::size_t start = text.find_first_not_of(" \t\r\n");
    if (start == std::string::npos) return {};
    const std::size_t end = text.find_first_of("\r\n", start);
    const std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    return line.substr(0, line.find_last_not_of(" \t") + 1);
}

}  // namespace

DisplayCheck::DisplayCheck()
{
    if (IsSet("QT_QPA_PLATFORM") || IsSet("WAYLAND_DISPLAY")) return;
    if (!IsSet("DISPLAY")) {
        missing_ = "DISPLAY is not set";
        return;
    }
    // libxcb writes to standard error only the reason of a server that
    // refused the connection; it belongs in the program's one line.
    StderrCapture capture;
    connection_ = xcb_connect(nullptr, nullptr);
    const std::string written = capture.End();
    if (xcb_connection_has_error(connection_) == 0) {
        std::fwrite(written.data(), 1, written.size(), stderr);
        return;
    }
    xcb_disconnect(connection_);
    connection_ = nullptr;
    const std::string display = std::getenv("DISPLAY");
    const std::string refusal = FirstLine(written);
    if (refusal.empty()) {
        missing_ = "cannot connect to the X display " + display;
    } else {
        missing_ = "the X display " + display + " refused the connection (" + refusal + ")";
    }
}

DisplayCheck::~DisplayCheck()
{
    if (connection_ != nullptr) xcb_disconnect(connection_);
}
