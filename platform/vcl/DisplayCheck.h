#pragma once
#include <optional>
#include <string>

struct xcb_connection_t;

// Unless QT_QPA_PLATFORM chooses another platform (or a Wayland display is
// there for Qt to find), Qt draws on the X display that DISPLAY names and
// aborts when it cannot reach it. This tells beforehand: why there is no
// display to draw on, or nothing when there is one. A server that is reached
// but refuses the connection is named so, with the reason it gave. Where
// Qt's settings choose, start-up tells instead, as Qt fails (see StartVcl).
//
// The connection made to find out stays open until the check is destroyed,
// which must come after Qt has connected: were the program the server's only
// client, closing it would make the server reset, or end under -terminate,
// just as Qt connects.
class DisplayCheck {
public:
    DisplayCheck();
    ~DisplayCheck();
    DisplayCheck(const DisplayCheck&) = delete;
    DisplayCheck& operator=(const DisplayCheck&) = delete;

    const std::optional<std::string>& Missing() const { return missing_; }

private:
    std::optional<std::string> missing_;
    xcb_connection_t* connection_ = nullptr;
};
