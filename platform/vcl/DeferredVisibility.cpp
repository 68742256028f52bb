#include "vcl/DeferredVisibility.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <vector>

#include "vcl/Controls.h"

namespace {

std::vector<TControl*>& Waiting()
{
    static std::vector<TControl*> controls;
    return controls;
}

// The windows asked to repaint since the last time all was applied.
std::vector<QPointer<QWidget>>& AskedToRepaint()
{
    static std::vector<QPointer<QWidget>> windows;
    return windows;
}

// Events after which Qt could tell a widget's visibility: its hit-testing of
// input, and its painting, which starts with an update request or an expose.
bool Observes(const QEvent& event)
{
    return event.isInputEvent() || event.type() == QEvent::UpdateRequest || event.type() == QEvent::Expose;
}

// Sees every event of the application before its receiver does.
class ApplyBeforeDelivery final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (!Waiting().empty() && Observes(*event)) DeferredVisibility::ApplyAll();
        return false;
    }
};

void InstallFilterOnce()
{
    static bool installed = false;
    if (installed) return;
    installed = true;
    // Lives with the Qt application, which start-up keeps to the end.
    QCoreApplication* application = QCoreApplication::instance();
    application->installEventFilter(new ApplyBeforeDelivery(application));
}

// The request Qt itself would post on hiding or showing a widget, posted
// before the change is applied: the filter applies it as the request
// arrives, and the same request then paints it, as soon as it would have.
void AskToRepaint(QWidget* window)
{
    std::vector<QPointer<QWidget>>& asked = AskedToRepaint();
    if (std::find(asked.begin(), asked.end(), window) != asked.end()) return;
    asked.emplace_back(window);
    QCoreApplication::postEvent(window, new QEvent(QEvent::UpdateRequest), Qt::LowEventPriority);
}

}  // namespace

void DeferredVisibility::Add(TControl& control)
{
    if (control.visibilityWaiting_) return;
    InstallFilterOnce();
    control.visibilityWaiting_ = true;
    Waiting().push_back(&control);
    AskToRepaint(control.widget_->window());
}

void DeferredVisibility::Remove(TControl& control)
{
    if (!control.visibilityWaiting_) return;
    control.visibilityWaiting_ = false;
    std::vector<TControl*>& waiting = Waiting();
    waiting.erase(std::find(waiting.begin(), waiting.end(), &control));
}

void DeferredVisibility::ApplyAll()
{
    // Showing and hiding send events of their own (the mouse entering what
    // now lies under it); those wait until the whole list is done.
    static bool applying = false;
    if (applying) return;
    applying = true;
    // Taken one by one off the list itself, which a control freed meanwhile leaves.
    std::vector<TControl*>& waiting = Waiting();
    while (!waiting.empty()) {
        TControl* control = waiting.back();
        waiting.pop_back();
        control->visibilityWaiting_ = false;
        control->ApplyVisibility();
    }
    AskedToRepaint().clear();
    applying = false;
}
