/*
 * Polls every 5 ms for an exposed, active modal message box, notes its properties and dismisses it
 * with simulated input. Each new box overwrites what was noted of the last one, while the count
 * goes on rising.
 */
#include "support/MessageBoxWatcher.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QWindow>

QMessageBox* ShownMessageBox()
{
    // The cast also gives null when the modal widget is some other kind of dialog.
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || box->windowHandle() == nullptr || !box->windowHandle()->isExposed()) return nullptr;
    return box;
}

MessageBoxWatcher::MessageBoxWatcher(Dismiss dismiss) : dismiss_(dismiss)
{
    // The box runs its own event loop, in which this timer goes on firing.
    QObject::connect(&poll_, &QTimer::timeout, [this] { DismissOpenBox(); });
    poll_.start(5);
}

void MessageBoxWatcher::DismissOpenBox()
{
    QMessageBox* box = ShownMessageBox();
    if (box == nullptr) return;
    QAbstractButton* ok = box->button(QMessageBox::Ok);
    // A box without an OK button is left open and not counted.
    if (ok == nullptr) return;

    // Everything is read before the input is sent, since the input is what ends the box.
    ++count_;
    text_ = box->text().toStdString();
    title_ = box->windowTitle().toStdString();
    hadIcon_ = box->icon() != QMessageBox::NoIcon;
    buttonCount_ = static_cast<int>(box->buttons().size());
    geometry_ = box->frameGeometry();
    if (dismiss_ == Dismiss::PressReturn) {
        // The box's window stays until the box itself goes, after its loop.
        QWindow* window = box->windowHandle();
        QTest::keyPress(window, Qt::Key_Return);
        QTest::keyRelease(window, Qt::Key_Return);
        return;
    }
    // The click goes to the box's window, so the button's centre is mapped from the button to the
    // box.
    QTest::mouseClick(box->windowHandle(), Qt::LeftButton, {}, ok->mapTo(box, ok->rect().center()));
}
