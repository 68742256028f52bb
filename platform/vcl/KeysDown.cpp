#include "vcl/KeysDown.h"

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QObject>
#include <bitset>
#include <cstdint>
#include <optional>
#include <unordered_map>

#include "vcl/XKeyboard.h"

namespace {

// Marks a key named by the window system's code for it, not by Qt's key.
constexpr std::uint64_t kScanCode = std::uint64_t{1} << 32;

// The physical key where the window system names it, else Qt's key: the
// press and the release of one key may differ in Qt's key when a modifier
// changes in between.
std::uint64_t KeyOf(const QKeyEvent& event)
{
    return event.nativeScanCode() != 0 ? kScanCode | event.nativeScanCode() : std::uint64_t(event.key());
}

// Each key down, with the presses it has made since it went down.
std::unordered_map<std::uint64_t, int> pressesOfKeysDown;

class KeysDownFilter final : public QObject {
public:
    using QObject::QObject;

protected:
    // A key reaches a window first and then the widgets in it, which may hand
    // it on to their parents: at the window it is seen once.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!watched->isWindowType()) return false;
        if (event->type() == QEvent::KeyPress) {
            ++pressesOfKeysDown[KeyOf(*static_cast<QKeyEvent*>(event))];
        } else if (event->type() == QEvent::KeyRelease) {
            const auto* release = static_cast<QKeyEvent*>(event);
            // A release that Qt marks as a repeat is followed by the press.
            if (!release->isAutoRepeat()) pressesOfKeysDown.erase(KeyOf(*release));
        }
        return false;
    }
};

// A key's release may reach no window of the program: a key that goes up as
// the box it pressed in closes is sent while none has the focus. So whenever
// the server gives a window of the program the focus, a key the server has up
// is up. The server's word, not Qt's report of a change of window: Qt may have
// moved its focus to the next window while the key was still down, and says
// nothing as the server's focus comes back to that window.
void ForgetKeysTheServerHasUp()
{
    const std::optional<std::bitset<256>> down = XKeysDown();
    if (!down) return;
    std::erase_if(pressesOfKeysDown, [&](const auto& key) {
        const std::uint64_t code = key.first & ~kScanCode;
        return (key.first & kScanCode) != 0 && code < down->size() && !down->test(code);
    });
}

class FocusInWatch final : public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override
    {
        if (IsXFocusIn(eventType, message)) ForgetKeysTheServerHasUp();
        return false;
    }
};

}  // namespace

void WatchKeysDown()
{
    qGuiApp->installEventFilter(new KeysDownFilter(qGuiApp));
    // A key that goes up while another program has the keyboard sends the
    // program no release: it must not stay down.
    QObject::connect(qGuiApp, &QGuiApplication::applicationStateChanged, [](Qt::ApplicationState state) {
        if (state != Qt::ApplicationActive) pressesOfKeysDown.clear();
    });
    static FocusInWatch focusIn;
    qGuiApp->installNativeEventFilter(&focusIn);
    AskForDetectableAutoRepeat();
}

bool IsKeyRepeat(const QKeyEvent& press)
{
    if (press.isAutoRepeat()) return true;
    const auto down = pressesOfKeysDown.find(KeyOf(press));
    return down != pressesOfKeysDown.end() && down->second > 1;
}
