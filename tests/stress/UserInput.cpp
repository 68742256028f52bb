/*
 * Turns an event into mouse clicks on the form. Arrows, cells and the today label take one click;
 * a month or year takes a right click on its label, a wait until the popup is exposed, and the
 * choice of an item. The event loop runs once more before Deliver returns.
 */
#include "stress/UserInput.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QMenu>
#include <QWindow>
#include <stdexcept>

#include "datecn/U_DateCn.h"
#include "support/GridGeometry.h"
#include "support/MenuInput.h"
#include "support/PinnedToday.h"
#include "support/WindowInput.h"

namespace {

// Spins the event loop rather than sleeping between looks, which would add
// milliseconds to every one of thousands of popups.
void WaitUntilOpen(const TPopupMenu& popup)
{
    // A popup that never opens ends in an exception after five seconds instead of hanging the run.
    const QDeadlineTimer deadline(5000);
    auto open = [&] {
        const QMenu* menu = popup.Menu();
        return menu != nullptr && menu->windowHandle() != nullptr && menu->windowHandle()->isExposed();
    };
    while (!open()) {
        if (deadline.hasExpired()) throw std::runtime_error("the popup menu did not open");
        QCoreApplication::processEvents();
    }
}

void ChooseFromPopup(TForm1& form, TLabel& owner, TMenuItem& item)
{
    TPopupMenu& popup = *owner.PopupMenu();
    ClickAt(form, CentreOf(owner), mbRight);
    WaitUntilOpen(popup);
    ChooseMenuItem(popup, item);
}

}  // namespace

void Deliver(TForm1& form, const UserEvent& event)
{
    Tframe_Calendar& frame = *form.fram_Calendar;
    switch (event.kind) {
    case UserEvent::PriorYear: ClickAt(form, CentreOf(*frame.btn_PriorYear)); break;
    case UserEvent::NextYear: ClickAt(form, CentreOf(*frame.btn_NextYear)); break;
    case UserEvent::PriorMonth: ClickAt(form, CentreOf(*frame.btn_PriorMonth)); break;
    case UserEvent::NextMonth: ClickAt(form, CentreOf(*frame.btn_NextMonth)); break;
    case UserEvent::MonthItem:
        ChooseFromPopup(form, *frame.lbl_ChooseMonth, *frame.MenuMonth->Items()->Items(event.month - 1));
        break;
    case UserEvent::YearItem: {
        // The year popup holds one submenu for each ten years from FirstYear. If that is 1901, the
        // year 2016 has offset 115: submenu 11, item 5.
        const int offset = event.year - FirstYear;
        TMenuItem& decade = *frame.MenuYear->Items()->Items(offset / 10);
        ChooseFromPopup(form, *frame.lbl_ChooseYear, *decade.Items(offset % 10));
        break;
    }
    case UserEvent::CellClick: {
        // Worked out from the cell number, not from a label, so that a cell whose labels are
        // hidden can be clicked too.
        const QRect place = event.onLunar ? LunarTextRect(event.cell) : DayNumberRect(event.cell);
        ClickAt(form, PointOf(*frame.pal_Calendar, place.center()), event.button);
        break;
    }
    case UserEvent::Today: {
        // Lives to the end of this block, so the click is made while the clock is pinned.
        const PinnedToday clock(event.today);
        ClickAt(form, CentreOf(*frame.lbl_Today));
        break;
    }
    }
    // Closed menus are freed from the event loop.
    ProcessEvents();
}
