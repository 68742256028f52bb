#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>

#include "vcl/Dialogs.h"
#include "vcl/Forms.h"
#include "vcl/QtText.h"

namespace {

// Qt's box finds its size only as it is shown, after Qt has placed it; so it
// is centred again then, before it reaches the screen.
class CentredMessageBox final : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* event) override
    {
        QMessageBox::showEvent(event);
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        // A window is moved by its frame.
        move(screen.center() - QRect(QPoint(0, 0), frameGeometry().size()).center());
    }
};

}  // namespace

void ShowMessage(const AnsiString& text)
{
    CentredMessageBox box(QMessageBox::NoIcon, ToQString(Application->Title()), ToQString(text), QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}
