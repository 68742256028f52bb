#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QMargins>
#include <QMessageBox>
#include <QScreen>

#include "vcl/Dialogs.h"
#include "vcl/Forms.h"
#include "vcl/QtText.h"

namespace {

// The frame a window manager draws around a window.
QMargins FrameAround(const QWidget& window)
{
    const QRect inside = window.geometry();
    const QRect outer = window.frameGeometry();
    return {inside.left() - outer.left(), inside.top() - outer.top(), outer.right() - inside.right(),
            outer.bottom() - inside.bottom()};
}

// Until the box has a frame of its own, the frame of another window of the
// program's tells what it will get.
QMargins ExpectedFrame(const QWidget& box)
{
    if (box.frameGeometry() != box.geometry()) return FrameAround(box);
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        if (window != &box && window->isVisible() && window->frameGeometry() != window->geometry()) {
            return FrameAround(*window);
        }
    }
    return {};
}

// Qt's box finds its size only as it is shown, and a window manager frames
// it only after that; so it is centred, frame and all, as it is shown, and
// again whenever its size or frame turns out other than it was centred for.
class CentredMessageBox final : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    bool event(QEvent* event) override
    {
        const bool handled = QMessageBox::event(event);
        switch (event->type()) {
        case QEvent::Show: Centre(); break;
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::ActivationChange:
            if (isVisible() && (size() != centredSize_ || ExpectedFrame(*this) != centredFrame_)) Centre();
            break;
        default: break;
        }
        return handled;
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
