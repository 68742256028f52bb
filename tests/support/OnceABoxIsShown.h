#pragma once
#include <QTimer>
#include <functional>

class QMessageBox;

// Arm one before the action that shows a message box: as soon as the box is
// on the screen, the action given here runs once, in the box's own event loop.
class OnceABoxIsShown {
public:
    explicit OnceABoxIsShown(std::function<void(QMessageBox& box)> action);
    OnceABoxIsShown(const OnceABoxIsShown&) = delete;
    OnceABoxIsShown& operator=(const OnceABoxIsShown&) = delete;

private:
    QTimer poll_;
};
