/*
 * Tests how the calendar moves between months and years: by arrows, by the month and year popups
 * and by the today button. The chosen day, CurDay, is kept apart from the date shown. The date is
 * cut to the month's length while the chosen day stays, so a 31 returns once a month is long
 * enough. Most tests open the window on a fixed day, move, and compare the captions, the date text
 * and the variables. The last suite covers arrows that find a caption they cannot read as a
 * number.
 */
#include <QTest>
#include <QWindow>
#include <array>
#include <vector>

#include "CalendarWindow.h"
#include "WindowPositions.h"
#include "rtl/Cp950.h"
#include "support/GridGeometry.h"
#include "support/WindowInput.h"

namespace {

using Navigation = CalendarWindow;

// No arrow moves the calendar against its own direction: where the range
// ends (or a clock outside it puts the calendar past its end), the arrow
// leaves the calendar on the month it shows.
struct ArrowStep {
    const char* name;
    Word year, month;
    QPoint arrow;
    Word shownYear, shownMonth;
};
void PrintTo(const ArrowStep& row, std::ostream* out) { *out << row.name; }

class ArrowAtTheEnds : public CalendarWindow, public testing::WithParamInterface<ArrowStep> {};

// A user who clicks quickly to skip months makes double clicks: each of
// its clicks is a step.
TEST_F(Navigation, TwoQuickClicksOnAnArrowStepTwice)
{
    Open(2016, 2, 8);
    // A double click holds two presses and two releases. From 8 February 2016 two month steps give
    // April, and two year steps back from there give 2014.
    QTest::mouseDClick(WindowOf(Form()), Qt::LeftButton, {}, kNextMonthArrow);
    EXPECT_EQ(Shown().chooseDate, "20160408");
    QTest::mouseDClick(WindowOf(Form()), Qt::LeftButton, {}, kPriorYearArrow);
    EXPECT_EQ(Shown().chooseDate, "20140408");
}

TEST_P(ArrowAtTheEnds, MovesOnlyItsWay)
{
    const ArrowStep& step = GetParam();
    // Each month has a 15th, so no step in this suite cuts the day, and the date shows the month
    // step alone.
    Open(step.year, step.month, 15);
    Click(step.arrow);

    // The variables, the captions and the date text are compared one by one, so a step that
    // updates only some of them fails.
    const ShownDay shown = Shown();
    EXPECT_EQ(shown.year, step.shownYear);
    EXPECT_EQ(shown.month, step.shownMonth);
    EXPECT_EQ(shown.day, 15);
    EXPECT_EQ(shown.headerYear, std::to_string(step.shownYear));
    EXPECT_EQ(shown.headerMonth, std::to_string(step.shownMonth));
    EXPECT_EQ(shown.chooseDate, Digits(step.shownYear, step.shownMonth, 15));
}

// The month arrows also cross a year's end: back from January 1902 is December 1901, on from
// December 2049 is January 2050. At January 1901 and December 2050 there is no further step.
INSTANTIATE_TEST_SUITE_P(
    Range1901To2050, ArrowAtTheEnds,
    testing::Values(ArrowStep{"PriorMonthOnJanuary1901Stays", 1901, 1, kPriorMonthArrow, 1901, 1},
                    ArrowStep{"PriorMonthOnFebruary1901", 1901, 2, kPriorMonthArrow, 1901, 1},
                    ArrowStep{"PriorMonthOnJanuary1902", 1902, 1, kPriorMonthArrow, 1901, 12},
                    ArrowStep{"NextMonthOnDecember2050Stays", 2050, 12, kNextMonthArrow, 2050, 12},
                    ArrowStep{"NextMonthOnNovember2050", 2050, 11, kNextMonthArrow, 2050, 12},
                    ArrowStep{"NextMonthOnDecember2049", 2049, 12, kNextMonthArrow, 2050, 1},
                    ArrowStep{"PriorYearFrom1902", 1902, 6, kPriorYearArrow, 1901, 6},
                    ArrowStep{"PriorYearOn1901Stays", 1901, 6, kPriorYearArrow, 1901, 6},
                    ArrowStep{"NextYearFrom2049", 2049, 6, kNextYearArrow, 2050, 6},
                    ArrowStep{"NextYearOn2050Stays", 2050, 6, kNextYearArrow, 2050, 6}),
    RowName());

// Past an end, only the arrow that leads back towards the range moves, and by a single step: from
// January 2060 the prior month is December 2059, not a jump to 2050. Below the range it is the
// other way round, 1890 to 1891.
INSTANTIATE_TEST_SUITE_P(
    ClockOutsideTheRange, ArrowAtTheEnds,
    testing::Values(ArrowStep{"NextYearOn2060Stays", 2060, 1, kNextYearArrow, 2060, 1},
                    ArrowStep{"PriorYearFrom2060", 2060, 1, kPriorYearArrow, 2059, 1},
                    ArrowStep{"PriorMonthFromJanuary2060", 2060, 1, kPriorMonthArrow, 2059, 12},
                    ArrowStep{"NextMonthOnDecember2060Stays", 2060, 12, kNextMonthArrow, 2060, 12},
                    ArrowStep{"PriorYearOn1890Stays", 1890, 1, kPriorYearArrow, 1890, 1},
                    ArrowStep{"PriorMonthOnJanuary1890Stays", 1890, 1, kPriorMonthArrow, 1890, 1},
                    ArrowStep{"NextYearFrom1890", 1890, 1, kNextYearArrow, 1891, 1}),
    RowName());

// The chosen day stays chosen; only the date made from it is held to each
// month's length.
struct KeptDay {
    // arrows and chooseDates run in parallel: chooseDates[i] is the date expected after arrows[i],
    // so both need the same length.
    const char* name;
    Word year, month, day;
    std::vector<QPoint> arrows;
    std::vector<std::string> chooseDates;
};
void PrintTo(const KeptDay& row, std::ostream* out) { *out << row.name; }

class ChosenDayAcrossMonths : public CalendarWindow, public testing::WithParamInterface<KeptDay> {};

TEST_P(ChosenDayAcrossMonths, IsHeldToEachMonth)
{
    const KeptDay& kept = GetParam();
    Open(kept.year, kept.month, kept.day);
    for (std::size_t i = 0; i < kept.arrows.size(); ++i) {
        SCOPED_TRACE(kept.chooseDates[i]);
        Click(kept.arrows[i]);
        const ShownDay shown = Shown();
        EXPECT_EQ(shown.chooseDate, kept.chooseDates[i]);
        // The day is what follows the year and month: "20160229" from position 6 is "29".
        const Word shownDay = static_cast<Word>(std::stoi(kept.chooseDates[i].substr(6)));
        EXPECT_EQ(shown.headerDay, std::to_string(shownDay));
        // The box stands on the day shown, not on the day kept. For a kept 31 in February 2016
        // that is the 29th: 2 + 29 - 1 = cell 30.
        EXPECT_EQ(shown.box, BoxTopLeft(CellOf(shownDay)));
        // The chosen day is still the one the window opened on, though the date above may be
        // shorter.
        EXPECT_EQ(shown.day, kept.day);
    }
}

// The second step tells a kept day from an overwritten one. From 31 January 2016 the first gives
// 29 February and the second 31 March; had the 29 replaced the 31, it would be 29 March.
INSTANTIATE_TEST_SUITE_P(
    Clamped, ChosenDayAcrossMonths,
    testing::Values(KeptDay{"January31stThroughLeapFebruary", 2016, 1, 31, {kNextMonthArrow, kNextMonthArrow},
                            {"20160229", "20160331"}},
                    KeptDay{"January31stThroughFebruary", 2017, 1, 31, {kNextMonthArrow, kNextMonthArrow},
                            {"20170228", "20170331"}},
                    KeptDay{"March31stBackThroughFebruary", 2016, 3, 31, {kPriorMonthArrow, kPriorMonthArrow},
                            {"20160229", "20160131"}},
                    KeptDay{"March31stThroughApril", 2016, 3, 31, {kNextMonthArrow, kNextMonthArrow},
                            {"20160430", "20160531"}},
                    KeptDay{"LeapDayAcrossYears", 2016, 2, 29, {kNextYearArrow, kPriorYearArrow},
                            {"20170228", "20160229"}}),
    RowName());

// The day pressed, not the day the window opened on, is the one kept.
TEST_F(Navigation, PressedDayIsKeptAcrossMonths)
{
    // Opens on the 10th and presses the 31st. Had the opening day been kept, February would show
    // 20160210.
    Open(2016, 1, 10);
    Click(DayNumberOf(CellOf(31)));
    Click(kNextMonthArrow);
    EXPECT_EQ(Shown().chooseDate, "20160229");
    Click(kNextMonthArrow);
    EXPECT_EQ(Shown().chooseDate, "20160331");
}

// The items bear lunar month names but choose Gregorian months.
TEST_F(Navigation, MonthPopupShowsEachMonthOfTheYear)
{
    Open(2016, 1, 31);
    Tframe_Calendar& frame = Frame();
    const std::array<TMenuItem*, 12> items{frame.MenuMonth_1, frame.MenuMonth_2,  frame.MenuMonth_3,
                                           frame.MenuMonth_4, frame.MenuMonth_5,  frame.MenuMonth_6,
                                           frame.MenuMonth_7, frame.MenuMonth_8,  frame.MenuMonth_9,
                                           frame.MenuMonth_10, frame.MenuMonth_11, frame.MenuMonth_12};
    // The lengths of the months in 2016, a leap year, so February has 29.
    const std::array<Word, 12> lengths{31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The window opens on January, so counting down from December makes each pick a change of
    // month, January included. The unsigned counter ends at 0 and does not wrap.
    for (Word month = 12; month >= 1; --month) {
        SCOPED_TRACE(month);
        ChooseFromPopup(kMonthNumber, *frame.MenuMonth, *items[month - 1]);
        const ShownDay shown = Shown();
        EXPECT_EQ(shown.headerYear, "2016");
        EXPECT_EQ(shown.headerMonth, std::to_string(month));
        // The chosen 31 is cut to each month in turn: April gives 20160430, and March gives
        // 20160331 again.
        EXPECT_EQ(shown.chooseDate, Digits(2016, month, lengths[month - 1]));
        EXPECT_EQ(shown.day, 31);
    }
}

// A right press opens the menu of the control its release lands on: dragged
// off the year onto a day cell or into the window's margin, it opens none
// and changes nothing.
TEST_F(Navigation, ARightDragOffTheYearOpensNoMenu)
{
    Open(2016, 2, 8);
    QWindow* window = WindowOf(Form());
    // The first end point is a day cell; the second is on the form itself, left of the frame at x
    // 224.
    for (const QPoint end : {DayNumberOf(CellOf(20)), QPoint(100, 100)}) {
        // Press, move and release are sent one by one, because a click would press and release at
        // the same point.
        QTest::mousePress(window, Qt::RightButton, {}, kYearNumber);
        QTest::mouseMove(window, end);
        QTest::mouseRelease(window, Qt::RightButton, {}, end);
        EXPECT_EQ(Frame().MenuYear->Menu(), nullptr) << "released at " << end.x() << "," << end.y();
        EXPECT_EQ(Shown().chooseDate, "20160208");
    }
}

TEST_F(Navigation, YearPopupShowsTheMonthInThatYear)
{
    Open(2016, 2, 29);
    TPopupMenu& years = *Frame().MenuYear;
    // Each submenu holds ten years from 1901. For 2017 the distance is 116, so submenu 11, item 6;
    // for 2050 it is 149, so submenu 14, item 9.
    auto itemOf = [&](int year) { return years.Items()->Items((year - 1901) / 10)->Items((year - 1901) % 10); };
    // Three years without a 29 February come first, among them the first and last of the menu.
    // 2020 comes last and must show the 29th again, which works only if the chosen day outlived
    // the shorter months.
    for (const auto& [year, chooseDate] : {std::pair{2017, "20170228"}, {1901, "19010228"}, {2050, "20500228"},
                                          {2020, "20200229"}}) {
        SCOPED_TRACE(year);
        ChooseFromPopup(kYearNumber, years, *itemOf(year));
        const ShownDay shown = Shown();
        EXPECT_EQ(shown.headerYear, std::to_string(year));
        EXPECT_EQ(shown.headerMonth, "2");
        EXPECT_EQ(shown.chooseDate, chooseDate);
        EXPECT_EQ(shown.day, 29);
    }
}

struct Today {
    const char* name;
    Word year, month, day;
};
void PrintTo(const Today& row, std::ostream* out) { *out << row.name; }

class TodayAfterMovingAway : public CalendarWindow, public testing::WithParamInterface<Today> {};

// The day pressed on the way is forgotten: today is chosen again.
TEST_P(TodayAfterMovingAway, ReturnsToToday)
{
    // The snapshot of the freshly opened window is the reference for the one after the today
    // button.
    Open(GetParam().year, GetParam().month, GetParam().day);
    const ShownDay opened = Shown();
    // From 15 January 2060 these steps lead to January 2059, February 2059 and then the 3rd, so
    // year, month and day all differ from today.
    Click(kPriorYearArrow);
    Click(kNextMonthArrow);
    Click(DayNumberOf(CellOf(3)));
    // Without a real change first, a today button that does nothing would pass.
    ASSERT_NE(Shown(), opened);

    Click(kToday);
    EXPECT_EQ(Shown(), opened);
}

// The 2060 row has a today outside 1901 to 2050, and the button must return there too.
INSTANTIATE_TEST_SUITE_P(Clock, TodayAfterMovingAway,
                         testing::Values(Today{"LunarNewYear2016", 2016, 2, 8}, Today{"In2060", 2060, 1, 15},
                                         Today{"LastDayOfTheRange", 2050, 12, 31}),
                         RowName());

// Something other than the month drawing wrote the caption the arrow reads.
struct UnreadableCaption {
    const char* name;
    // A pointer to member, since the table is built before a form exists; the test applies it to
    // the open frame.
    TLabel* Tframe_Calendar::*label;
    const char* caption;
    QPoint arrow;
};
void PrintTo(const UnreadableCaption& row, std::ostream* out) { *out << row.name; }

class ArrowOnUnreadableCaption : public CalendarWindow, public testing::WithParamInterface<UnreadableCaption> {};

TEST_P(ArrowOnUnreadableCaption, DoesNothing)
{
    const UnreadableCaption& row = GetParam();
    Open(2016, 2, 8);
    (Frame().*row.label)->SetCaption(Cp950FromUtf8(row.caption));
    // Taken after the caption is replaced, so the comparison also demands that the arrow leaves
    // the odd caption as it is.
    const ShownDay before = Shown();

    Click(row.arrow);
    EXPECT_EQ(Shown(), before);
}

// Each row spoils the caption that its own arrow steps: the month's for the month arrows, the
// year's for the year arrows. "2016年" begins with digits but is not a number as a whole, so it
// must be refused too.
INSTANTIATE_TEST_SUITE_P(
    Captions, ArrowOnUnreadableCaption,
    testing::Values(UnreadableCaption{"PriorMonth", &Tframe_Calendar::lbl_ChooseMonth, "二", kPriorMonthArrow},
                    UnreadableCaption{"NextMonth", &Tframe_Calendar::lbl_ChooseMonth, "", kNextMonthArrow},
                    UnreadableCaption{"PriorYear", &Tframe_Calendar::lbl_ChooseYear, "2016年", kPriorYearArrow},
                    UnreadableCaption{"NextYear", &Tframe_Calendar::lbl_ChooseYear, "x", kNextYearArrow}),
    RowName());

}  // namespace
