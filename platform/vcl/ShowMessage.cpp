#include <QEvent>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>

#include "vcl/Dialogs.h"
#include "vcl/Forms.h"
#include "vcl/QtText.h"

namespace {

// Qt's box finds its size only as it is shown, after Qt has placed it, and a
// window manager frames it later still; so it is centred, frame and all, as
// it is shown and again whenever its frame turns out other than it was.
class CentredMessageBox final : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    bool event(QEvent* event) override
    {
        const bool handled = QMessageBox::event(event);
        const QEvent::Type type = event->type();
        if (type == QEvent::Show || type == QEvent::Move || type == QEvent::Resize) CentreOnceFramed();
        return handled;
    }

private:
    void CentreOnceFramed()
    {
        if (!isVisible()) return;
        const QSize outer = frameGeometry().size();
        if (outer == centredSize_) return;
        centredSize_ = outer;
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        // A window is moved by its frame.
        move(screen.center() - QRect(QPoint(0, 0), outer).center());
    }

    QSize centredSize_;
};

}  // namespace

void ShowMessage(const AnsiString& text)
{
    CentredMessageBox box(QMessageBox::NoIcon, ToQString(Application->Title()), ToQString(text), QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}
