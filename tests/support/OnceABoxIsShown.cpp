#include "support/OnceABoxIsShown.h"

#include <QApplication>
#include <QMessageBox>
#include <QWindow>

OnceABoxIsShown::OnceABoxIsShown(std::function<void(QMessageBox& box)> action)
{
    QObject::connect(&poll_, &QTimer::timeout, [this, action = std::move(action)] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || box->windowHandle() == nullptr || !box->windowHandle()->isExposed()) return;
        poll_.stop();
        action(*box);
    });
    poll_.start(5);
}
