#include <QCalendarWidget>
#include <QVBoxLayout>

#include "startup_reference.h"

// Qt's own calendar widget filling the window. The probe patches are
// children of the same top-level window, which Qt paints into one backing
// store and flushes to the screen as a whole, after every dirty child has
// been painted: the probe colours first reach the screen in the same flush
// as the calendar's first complete paint, never before it.
int main(int, char** argv)
{
    return RunReferenceWindow(argv[0], [](QWidget& window) {
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(new QCalendarWidget);
    });
}
