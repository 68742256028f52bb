#pragma once
#include <QRect>
#include <QTimer>
#include <string>

class QMessageBox;

// The message box on the screen, or null.
QMessageBox* ShownMessageBox();

// Arm one before the action that may show a message box: while it lives,
// every box that opens is read and then dismissed, so the action returns: by
// a real click on its OK button, or by a press of Return and its release.
class MessageBoxWatcher {
public:
    enum class Dismiss { ClickOk, PressReturn };
    explicit MessageBoxWatcher(Dismiss dismiss = Dismiss::ClickOk);
    MessageBoxWatcher(const MessageBoxWatcher&) = delete;
    MessageBoxWatcher& operator=(const MessageBoxWatcher&) = delete;

    int Count() const { return count_; }

    // The last box seen: its text and title in UTF-8, whether it showed an
    // icon, how many buttons it had, where it stood on the screen.
    const std::string& Text() const { return text_; }
    const std::string& Title() const { return title_; }
    bool HadIcon() const { return hadIcon_; }
    int ButtonCount() const { return buttonCount_; }
    QRect Geometry() const { return geometry_; }

private:
    void DismissOpenBox();

    QTimer poll_;
    Dismiss dismiss_;
    int count_ = 0;
    std::string text_;
    std::string title_;
    bool hadIcon_ = false;
    int buttonCount_ = 0;
    QRect geometry_;
};
