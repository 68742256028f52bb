/*
 * Shows forms, maps positions in controls to window coordinates and sends QTest mouse events to
 * the form's window rather than to a widget. A graphic control is located through its parent.
 * Mouse input throws unless the window is exposed, so ShowAndWait comes before it.
 */
#include "support/WindowInput.h"

#include <QCoreApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <stdexcept>

namespace {

Qt::MouseButton ToQtButton(TMouseButton button)
{
    switch (button) {
    case mbRight: return Qt::RightButton;
    case mbMiddle: return Qt::MiddleButton;
    default: return Qt::LeftButton;
    }
}

// Both checks throw before any event is sent, so a refused press leaves no button half pressed.
QWindow& TargetWindow(TForm& form, QPoint position)
{
    if (position.isNull()) throw std::invalid_argument("QTest would move a press at (0, 0) to the centre");
    QWindow* window = WindowOf(form);
    if (window == nullptr || !window->isExposed()) throw std::logic_error("mouse input needs a shown form");
    return *window;
}

}  // namespace

void ShowAndWait(TForm& form)
{
    form.Show();
    QWidget* window = form.Widget();
    if (!QTest::qWaitForWindowExposed(window)) throw std::runtime_error("the form's window was never shown");
}

const TWinControl& WindowedOf(const TControl& control)
{
    if (const auto* windowed = dynamic_cast<const TWinControl*>(&control)) return *windowed;
    if (control.Parent() == nullptr) throw std::logic_error("a graphic control without a parent is nowhere");
    return *control.Parent();
}

QWindow* WindowOf(const TControl& control) { return WindowedOf(control).Widget()->window()->windowHandle(); }

QPoint PointOf(const TControl& control, QPoint local)
{
    const TWinControl& windowed = WindowedOf(control);
    // A graphic control has no widget to map from, so its offset in the parent is added first: at
    // left 10, top 10, the local point (5, 5) becomes (15, 15).
    const QPoint inWindowed = &windowed == &control ? local : control.BoundsRect().topLeft() + local;
    const QWidget* widget = windowed.Widget();
    return widget->mapTo(widget->window(), inWindowed);
}

// The halves are whole numbers: an 80 x 20 control gives (40, 10), a 35 x 22 one (17, 11).
QPoint CentreOf(const TControl& control) { return PointOf(control, {control.Width() / 2, control.Height() / 2}); }

// Sends the press alone, so a test can look at the state in between before it calls ReleaseAt.
void PressAt(TForm& form, QPoint position, TMouseButton button)
{
    QTest::mousePress(&TargetWindow(form, position), ToQtButton(button), {}, position);
}

void ReleaseAt(TForm& form, QPoint position, TMouseButton button)
{
    QTest::mouseRelease(&TargetWindow(form, position), ToQtButton(button), {}, position);
}

void ClickAt(TForm& form, QPoint position, TMouseButton button)
{
    QTest::mouseClick(&TargetWindow(form, position), ToQtButton(button), {}, position);
}

bool FocusAndWait(const TWinControl& control)
{
    QWidget* widget = control.Widget();
    // Its window may have lost the focus, as to a box that has gone since.
    widget->activateWindow();
    widget->setFocus();
    // The window may become active only after events have been processed, so the focus is polled
    // for up to a second.
    return QTest::qWaitFor([&] { return widget->hasFocus(); }, 1000);
}

void ProcessEvents()
{
    QCoreApplication::processEvents();
    // Outside a running event loop, processEvents leaves deleteLater requests pending, so they are
    // sent explicitly.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
