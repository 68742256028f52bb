#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMargins>
#include <QMessageBox>
#include <QScreen>
#include <QWindow>

#include "vcl/Dialogs.h"
#include "vcl/Forms.h"
#include "vcl/KeysDown.h"
#include "vcl/QtText.h"
#include "vcl/WindowFrame.h"

namespace {

// Until the box has a frame of its own, the frame of another window of the
// program's tells what it will get.
QMargins ExpectedFrame(const QWidget& box)
{
    const QMargins own = WindowFrame(box);
    if (!own.isNull()) return own;
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        if (window == &box || !window->isVisible()) continue;
        const QMargins frame = WindowFrame(*window);
        if (!frame.isNull()) return frame;
    }
    return {};
}

// Qt's box finds its size only as it is shown, and a window manager frames
// it only after that; so it is centred, frame and all, as it is shown, and
// again whenever its size or frame turns out other than it was centred for.
// Return or keypad Enter closes it, but not by the repeats of a key held down:
// a Return whose press opened the box would close it again at once.
class CentredMessageBox final : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    bool event(QEvent* event) override
    {
        const bool handled = QMessageBox::event(event);
        switch (event->type()) {
        case QEvent::Show:
            // The window sees a key before the focused button does.
            windowHandle()->installEventFilter(this);
            Centre();
            break;
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::ActivationChange:
            if (isVisible() && (size() != centredSize_ || ExpectedFrame(*this) != centredFrame_)) Centre();
            break;
        default: break;
        }
        return handled;
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (IsKeyRepeat(*key) && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) return true;
        }
        return QMessageBox::eventFilter(watched, event);
    }

private:
    void Centre()
    {
        centredSize_ = size();
        centredFrame_ = ExpectedFrame(*this);
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        const QRect outer(QPoint(0, 0), centredSize_.grownBy(centredFrame_));
        const QPoint frameTopLeft = screen.center() - outer.center();
        // Placed by its inside, which the window manager leaves where it is.
        setGeometry(QRect(frameTopLeft + QPoint(centredFrame_.left(), centredFrame_.top()), centredSize_));
    }

    QSize centredSize_;
    QMargins centredFrame_;
};

}  // namespace

void ShowMessage(const AnsiString& text)
{
    CentredMessageBox box(QMessageBox::NoIcon, ToQString(Application->Title()), ToQString(text), QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}
