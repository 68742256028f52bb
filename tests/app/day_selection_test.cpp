/*
 * Checks what a mouse press on a day cell does to the calendar. The parameterised suites press
 * either label of a cell with different buttons and compare whole ShownDay snapshots, so a change
 * in a caption, a date variable or the box position shows up. Other tests compare the look of the
 * 37 cells before and after presses, and compare a day pressed after navigation with the same day
 * opened directly. Cells are numbered from 1, and a day's cell depends on the weekday its month
 * starts on.
 */
#include <QApplication>
#include <array>
#include <utility>

#include "CalendarWindow.h"
#include "WindowPositions.h"

namespace {

using DaySelection = CalendarWindow;

struct Press {
    const char* name;
    QPoint position;
    TMouseButton button;
};
// GoogleTest finds this by argument type and prints the row's name in place of its raw bytes.
void PrintTo(const Press& row, std::ostream* out) { *out << row.name; }

class PressOnTheEighth : public DaySelection, public testing::WithParamInterface<Press> {};

// 1 February 2016 is a Monday, so the 8th, the lunar new year, is cell 9.
TEST_P(PressOnTheEighth, ChoosesIt)
{
    Open(2016, 2, 20);
    Click(GetParam().position, GetParam().button);

    // The 1st is in cell 2, so the 8th is in 2 + 7 = 9, the cell that the rows below press.
    EXPECT_EQ(Frame().FChooseIndex, 9);
    const ShownDay expected{2016, 2, 8, "2016", "2", "8", "水瓶座", "丙/申 農:正月初一", "春節", "20160208", {68, 86}};
    EXPECT_EQ(Shown(), expected);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "no popup menu belongs to a cell";
}

INSTANTIATE_TEST_SUITE_P(AnyButtonOnEitherLabel, PressOnTheEighth,
                         testing::Values(Press{"LeftOnDayNumber", DayNumberOf(9), mbLeft},
                                         Press{"LeftOnLunarText", LunarTextOf(9), mbLeft},
                                         Press{"RightOnDayNumber", DayNumberOf(9), mbRight},
                                         Press{"RightOnLunarText", LunarTextOf(9), mbRight},
                                         Press{"MiddleOnDayNumber", DayNumberOf(9), mbMiddle},
                                         Press{"MiddleOnLunarText", LunarTextOf(9), mbMiddle}),
                         RowName());

class PressChangingNothing : public DaySelection, public testing::WithParamInterface<Press> {};

// February 2016 drawn after January: cells 31 to 36 are hidden but still hold
// January's last days, cell 1 has never been used.
TEST_P(PressChangingNothing, LeavesTheChoice)
{
    // January has to be drawn first to leave its days behind. 1 January 2016 is a Friday, cell 6,
    // so the 31st is in cell 36. February fills cells 2 to 30, which leaves 31 to 36 with 26 to 31
    // January.
    Open(2016, 1, 20);
    Click(kNextMonthArrow);
    // CellOf reads the month now on screen, so this is 20 February: 2 + 20 - 1 = cell 21, the one
    // the last row presses again.
    Click(DayNumberOf(CellOf(20)));
    // Taken after the set-up clicks, so only the press under test can make a difference.
    const ShownDay before = Shown();
    const int chosenCell = Frame().FChooseIndex;

    Click(GetParam().position, GetParam().button);

    EXPECT_EQ(Shown(), before);
    EXPECT_EQ(Frame().FChooseIndex, chosenCell);
}

// Cell 1 lies before February's first day, cells 31 and 36 hold hidden January days, and cell 37
// is used by neither month. Cell 21 is a visible day, but already the chosen one.
INSTANTIATE_TEST_SUITE_P(EmptyGridOrChosenCell, PressChangingNothing,
                         testing::Values(Press{"BeforeTheFirstDay", DayNumberOf(1), mbLeft},
                                         Press{"LunarTextBeforeTheFirstDay", LunarTextOf(1), mbRight},
                                         Press{"AfterTheLastDay", DayNumberOf(31), mbLeft},
                                         Press{"LunarTextInTheLastRow", LunarTextOf(36), mbLeft},
                                         Press{"LastCellOfTheGrid", DayNumberOf(37), mbMiddle},
                                         Press{"TheChosenCellAgain", DayNumberOf(21), mbLeft}),
                         RowName());

// How the drawing left a cell label: its font and its colours.
struct CellLook {
    std::string fontName;
    int fontHeight;
    TFontStyles fontStyle;
    TColor fontColor;
    TColor color;
    bool transparent;

    bool operator==(const CellLook&) const = default;
};

// The result holds its own values, so it still tells the earlier look after the label is drawn
// again.
CellLook LookOf(const TLabel& label)
{
    const TFont& font = label.Font();
    return {font.Name(), font.Height(), font.Style(), font.Color(), label.Color(), label.Transparent()};
}

// A press moves only the selection box: no cell takes another colour or font,
// neither the pressed one nor the one chosen before. February 2016 has
// weekdays, weekends, 春節, 情人節 and 雨水 (cells 3, 9, 15, 20); the 20th,
// cell 21, is chosen at the start.
TEST_F(DaySelection, PressesLeaveEveryCellAsDrawn)
{
    Open(2016, 2, 20);
    // Index 0 stays unused so that the index is the cell number, 1 to 37. Each pair holds the day
    // number's look, then the lunar text's.
    std::array<std::pair<CellLook, CellLook>, 38> drawn;
    for (int i = 1; i <= 37; ++i) drawn[i] = {LookOf(*DayLabels[i]), LookOf(*CnDayLabels[i])};

    // The presses build on each other in one window. The last returns to cell 21, so the cell
    // chosen at the start is both left and chosen again.
    const struct {
        const char* name;
        int cell;
        bool onLunar;
        TMouseButton button;
    } presses[] = {
        {"WeekdayNumber", 3, false, mbLeft},       {"LunarNewYearText", 9, true, mbRight},
        {"SolarTermNumber", 20, false, mbMiddle},  {"SundayFestivalText", 15, true, mbLeft},
        {"WeekdayText", 3, true, mbLeft},          {"ChosenAtTheStart", 21, false, mbLeft},
    };
    for (const auto& press : presses) {
        SCOPED_TRACE(press.name);
        Click(press.onLunar ? LunarTextOf(press.cell) : DayNumberOf(press.cell), press.button);
        // Stops here if the press did not choose its cell, as unchanged looks would then prove
        // nothing.
        ASSERT_EQ(Frame().FChooseIndex, press.cell);
        for (int i = 1; i <= 37; ++i) {
            EXPECT_TRUE(LookOf(*DayLabels[i]) == drawn[i].first) << "day number of cell " << i;
            EXPECT_TRUE(LookOf(*CnDayLabels[i]) == drawn[i].second) << "lunar text of cell " << i;
        }
    }
}

// A press shows what a window opened on that day shows, whatever way the
// month came on screen.
struct Route {
    // The window opens on the from date, move brings another month on screen, and pressedDay is
    // then pressed there. year and month name the month that move must arrive at.
    const char* name;
    Word fromYear, fromMonth, fromDay;
    void (*move)(CalendarWindow& window);
    Word pressedDay;
    Word year, month;
};
void PrintTo(const Route& row, std::ostream* out) { *out << row.name; }

class PressAfterMoving : public CalendarWindow, public testing::WithParamInterface<Route> {
public:
    static void PriorMonth(CalendarWindow& window) { window.Click(kPriorMonthArrow); }
    static void NextYear(CalendarWindow& window) { window.Click(kNextYearArrow); }
    static void YearPopup2017(CalendarWindow& window)
    {
        Tframe_Calendar& frame = window.Frame();
        // The submenus hold ten years each from 1901: 1901 + 11 * 10 + 6 = 2017.
        window.ChooseFromPopup(kYearNumber, *frame.MenuYear, *frame.MenuYear->Items()->Items(11)->Items(6));
    }
    static void MonthPopupAugust(CalendarWindow& window)
    {
        window.ChooseFromPopup(kMonthNumber, *window.Frame().MenuMonth, *window.Frame().MenuMonth_8);
    }
    static void AwayAndToday(CalendarWindow& window)
    {
        // Leaves the month first, so that the today button has to bring it back.
        window.Click(kNextYearArrow);
        window.Click(kToday);
    }
};

TEST_P(PressAfterMoving, AgreesWithTheMonthDrawing)
{
    const Route& route = GetParam();
    // The reference comes from a window opened straight on the target day. The second Open closes
    // that window, so the snapshot has to be taken in between.
    Open(route.year, route.month, route.pressedDay);
    const ShownDay drawn = Shown();

    Open(route.fromYear, route.fromMonth, route.fromDay);
    route.move(*this);
    // The cell is worked out after the move, from the captions then on screen. If the move ended
    // in another month, the comparison below fails on the date.
    Click(LunarTextOf(CellOf(route.pressedDay)));

    EXPECT_EQ(Shown(), drawn);
}

// The days the windows open on differ from the days pressed, so in each row the press has a choice
// to change. NextYear opens on 20 February 2016 and presses the 8th in February 2017, which starts
// on a Wednesday: 4 + 8 - 1 = cell 11, not 9.
INSTANTIATE_TEST_SUITE_P(
    Routes, PressAfterMoving,
    testing::Values(Route{"PriorMonthToNewYear", 2016, 3, 15, &PressAfterMoving::PriorMonth, 8, 2016, 2},
                    Route{"NextYear", 2016, 2, 20, &PressAfterMoving::NextYear, 8, 2017, 2},
                    Route{"YearPopup", 2016, 7, 3, &PressAfterMoving::YearPopup2017, 23, 2017, 7},
                    Route{"MonthPopup", 2017, 1, 31, &PressAfterMoving::MonthPopupAugust, 22, 2017, 8},
                    Route{"AwayAndToday", 2015, 8, 1, &PressAfterMoving::AwayAndToday, 8, 2015, 8}),
    RowName());

}  // namespace
