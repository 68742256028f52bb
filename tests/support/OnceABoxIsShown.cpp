/*
 * Polls every 5 ms for a message box on the screen and hands the first one found to the action.
 */
#include "support/OnceABoxIsShown.h"

#include <QMessageBox>

#include "support/MessageBoxWatcher.h"

OnceABoxIsShown::OnceABoxIsShown(std::function<void(QMessageBox& box)> action)
{
    QObject::connect(&poll_, &QTimer::timeout, [this, action = std::move(action)] {
        QMessageBox* box = ShownMessageBox();
        if (box == nullptr) return;
        // Stopped first, or an action that runs an event loop could be entered again.
        poll_.stop();
        action(*box);
    });
    poll_.start(5);
}
