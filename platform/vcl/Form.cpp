#include <QCloseEvent>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <utility>

#include "vcl/EventDispatch.h"
#include "vcl/FormWidget.h"
#include "vcl/Forms.h"
#include "vcl/QtText.h"
#include "vcl/WindowFrame.h"

namespace {

// What the frame adds to the window's inside.
QSize FrameExtra(const QWidget& window)
{
    const QMargins frame = WindowFrame(window);
    return {frame.left() + frame.right(), frame.top() + frame.bottom()};
}

}  // namespace

TForm::TForm(TComponent* AOwner) : TWinControl(AOwner, &FormWidget::Make)
{
    SetVisible(false);
    ApplyGeometry();
}

void TForm::Close() { Widget()->close(); }

void TForm::Paint(QPainter& painter) const { painter.fillRect(Widget()->rect(), ColorToQColor(Color())); }

void TForm::ApplyGeometry()
{
    // Qt places a window by its frame but sizes it by its inside; what the
    // frame takes is known once the window system has framed the window.
    QWidget* window = Widget();
    frameExtra_ = FrameExtra(*window);
    window->move(Left(), Top());
    window->resize(std::max(1, Width() - frameExtra_.width()), std::max(1, Height() - frameExtra_.height()));
}

void TForm::FrameMayHaveChanged()
{
    // A maximized or full-screen window keeps the size the window system gave it.
    QWidget* window = Widget();
    if (window->windowState() != Qt::WindowNoState) return;
    if (FrameExtra(*window) != frameExtra_) ApplyGeometry();
}

void TForm::ApplyVisibility()
{
    QWidget* window = Widget();
    if (!Visible()) {
        window->hide();
        return;
    }
    if (window->isVisible()) return;
    if (OnShow) {
        const TNotifyEvent handler = OnShow;
        DispatchEvent(this, [&] { handler(this); });
    }
    window->show();
}

void TForm::CaptionChanged() { Widget()->setWindowTitle(ToQString(Caption())); }

void TForm::CloseRequested(QCloseEvent& event)
{
    ++closesInProgress_;
    CarryOutClose(event);
    if (--closesInProgress_ == 0 && std::exchange(freeWhenClosed_, false)) FreeLater();
}

void TForm::CarryOutClose(QCloseEvent& event)
{
    // The form itself carries out the action; Qt only reports the request.
    event.ignore();
    TCloseAction action = caHide;
    if (OnClose) {
        const TCloseEvent handler = OnClose;
        if (!DispatchEvent(this, [&] { handler(this, action); })) return;
    }
    if (action == caNone) return;

    if (Application->MainForm() == this) {
        // The loop ends with the main form still shown; Run frees it afterwards.
        if (action == caFree) Application->FreeAfterRun(this);
        Application->Terminate();
        return;
    }
    switch (action) {
    case caMinimize: Widget()->showMinimized(); break;
    case caFree:
        SetVisible(false);
        FreeLater();
        break;
    default: SetVisible(false); break;  // caHide
    }
}

void TForm::FreeLater()
{
    // Freed from the event loop, once the close has unwound.
    QTimer::singleShot(0, &context_, [this] {
        if (closesInProgress_ > 0) {
            freeWhenClosed_ = true;
            return;
        }
        delete this;
    });
}
