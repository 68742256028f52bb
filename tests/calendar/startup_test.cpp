// The frame as start-up leaves it: the day cells, the geometry, the two popup
// menus and the process-wide date formats. "Today" is 8 February 2016, a
// Monday: that month fills cells 2 to 30 and leaves 1 and 31 to 37 untouched.
#include <QPoint>
#include <set>

#include "CalendarFixture.h"
#include "rtl/DateFormat.h"
#include "support/Cp950Printer.h"
#include "support/MessageBoxWatcher.h"

namespace {

using StartUp = CalendarFrameTest;

// 37 cells are enough for any month: at most six blank cells before day 1, plus 31 days. The
// arrays are read from index 1, so cell numbers and indexes agree.
TEST_F(StartUp, CreatesThirtySevenPairsOfCellLabelsOwnedByTheFrame)
{
    std::set<TLabel*> distinct;
    for (int i = 1; i <= 37; ++i) {
        SCOPED_TRACE(i);
        for (TLabel* label : {DayLabels[i], CnDayLabels[i]}) {
            ASSERT_NE(label, nullptr);
            // The set drops repeats, so a label stored in two places would leave fewer than 37 * 2
            // = 74 entries.
            distinct.insert(label);
            EXPECT_EQ(label->Owner(), &Frame());
            EXPECT_EQ(label->Parent(), Frame().pal_Calendar);
            EXPECT_EQ(label->Width(), 40);
            EXPECT_EQ(label->Height(), 17);
            EXPECT_FALSE(label->AutoSize());
            EXPECT_EQ(label->Alignment(), taCenter);
            // A cell takes only size, alignment and font from its template.
            EXPECT_EQ(label->Layout(), tlTop);
            EXPECT_TRUE(label->Transparent());
            EXPECT_EQ(label->Name(), "");
        }
        EXPECT_EQ(Readable(DayLabels[i]->Font().Name()), "Verdana");
        // A negative height measures the characters without their internal leading. At 96 dots per
        // inch, 12 points give 12 * 96 / 72 = 16, and the lunar label's 10 points give 13.
        EXPECT_EQ(DayLabels[i]->Font().Height(), -16);
        EXPECT_EQ(Readable(CnDayLabels[i]->Font().Name()), "細明體");
        EXPECT_EQ(CnDayLabels[i]->Font().Charset(), CHINESEBIG5_CHARSET);
        EXPECT_EQ(CnDayLabels[i]->Font().Height(), -13);
    }
    EXPECT_EQ(distinct.size(), 74u);
    // The 46 components of the layout and the 74 cell labels; the year items have no owner.
    EXPECT_EQ(Frame().ComponentCount(), 46 + 74);
    EXPECT_TRUE(Frame().FLabelsCreated);
}

TEST_F(StartUp, LaysTheCellsOutInSevenColumnsAndSixRows)
{
    struct Position {
        int cell;
        int left, top;
    };
    // Column is (cell - 1) % 7 and row is (cell - 1) / 7, with steps of 55 across and 40 down from
    // (15, 51). Cell 37 has column 1 and row 5, hence 15 + 55 = 70 and 51 + 200 = 251. The chosen
    // cells are the corners of the rows, where a wrong wrap would show.
    const Position cases[] = {{1, 15, 51}, {2, 70, 51}, {7, 345, 51}, {8, 15, 91}, {36, 15, 251}, {37, 70, 251}};
    for (const Position& c : cases) {
        SCOPED_TRACE(c.cell);
        EXPECT_EQ(QPoint(DayLabels[c.cell]->Left(), DayLabels[c.cell]->Top()), QPoint(c.left, c.top));
        EXPECT_EQ(QPoint(CnDayLabels[c.cell]->Left(), CnDayLabels[c.cell]->Top()), QPoint(c.left, c.top + 18));
    }
}

TEST_F(StartUp, HidesTheTemplatesAndSetsTheGeometry)
{
    EXPECT_FALSE(Frame().Choose_Day1->Visible());
    EXPECT_FALSE(Frame().Choose_CNday1->Visible());
    EXPECT_EQ(Frame().FRowHeight, 40);
    EXPECT_EQ(Frame().FBoxTop, 5);
    EXPECT_EQ(Frame().FBoxLeft, 2);
    EXPECT_EQ(Frame().FChooseIndex, 0);
}

// Empty captions and zero tags hold only after the first draw. A later, shorter month hides cells
// but leaves their old caption and tag, so this test must not draw another month first.
TEST_F(StartUp, LeavesTheCellsOutsideTodaysMonthHiddenAndEmpty)
{
    for (int i : {1, 31, 32, 33, 34, 35, 36, 37}) {
        SCOPED_TRACE(i);
        for (TLabel* label : {DayLabels[i], CnDayLabels[i]}) {
            EXPECT_FALSE(label->Visible());
            EXPECT_EQ(Text(*label), "");
            EXPECT_EQ(label->Tag(), 0);
        }
    }
    EXPECT_TRUE(DayLabels[2]->Visible());
    EXPECT_TRUE(DayLabels[30]->Visible());
}

TEST_F(StartUp, MoveChooseBoxPutsTheBoxAroundBothLabelsOfACell)
{
    struct BoxCase {
        int cell;
        int left, top;
    };
    // The box starts 2 left of and 5 above the day label: cell 37 at (70, 251) gives (68, 246).
    const BoxCase cases[] = {{1, 13, 46}, {7, 343, 46}, {8, 13, 86}, {37, 68, 246}};
    for (const BoxCase& c : cases) {
        SCOPED_TRACE(c.cell);
        Frame().MoveChooseBox(c.cell);
        const TShape& box = *Frame().Choose_Box;
        EXPECT_EQ(QPoint(box.Left(), box.Top()), QPoint(c.left, c.top));
        EXPECT_EQ(box.Width(), 43);
        EXPECT_EQ(box.Height(), 43);
        // The box runs from 5 above the day label to 38 below its top, and the lunar label ends at
        // 18 + 17 = 35, so both labels fit inside.
        EXPECT_LE(box.Top(), DayLabels[c.cell]->Top());
        EXPECT_GE(box.Top() + box.Height(), CnDayLabels[c.cell]->Top() + CnDayLabels[c.cell]->Height());
    }
}

TEST_F(StartUp, CaptionsTheMonthItemsWithTheLunarMonthNames)
{
    const char* const captions[12] = {"正月", "二月", "三月", "四月", "五月", "六月",
                                      "七月", "八月", "九月", "十月", "十一", "十二"};
    TMenuItem* top = Frame().MenuMonth->Items();
    // A wrong count ends the test here, before the loop indexes items that may not exist.
    ASSERT_EQ(top->Count(), 12);
    // A handler that fails shows its error in a box; this one reads and closes it.
    const MessageBoxWatcher boxes;
    for (int n = 1; n <= 12; ++n) {
        SCOPED_TRACE(n);
        // Items count from 0 while months and tags count from 1, hence n - 1.
        TMenuItem* item = top->Items(n - 1);
        EXPECT_EQ(Readable(item->Name()), "MenuMonth_" + std::to_string(n));
        EXPECT_EQ(Readable(item->Caption()), captions[n - 1]);
        EXPECT_EQ(item->Tag(), n);
        EXPECT_EQ(item->Count(), 0);
        // Every item reaches the month handler, which shows that month.
        item->Click();
        EXPECT_EQ(Text(*Frame().lbl_ChooseMonth), std::to_string(n));
    }
    EXPECT_EQ(boxes.Count(), 0) << boxes.Text();
    EXPECT_EQ(Frame().lbl_ChooseMonth->PopupMenu(), Frame().MenuMonth);
    // With automatic hotkeys the menu may insert "&" accelerators into the captions, which would
    // then no longer match the plain texts compared above.
    EXPECT_EQ(Frame().MenuMonth->AutoHotkeys(), maManual);
}

TEST_F(StartUp, BuildsTheYearMenuInFifteenGroupsOfTenYears)
{
    TMenuItem* top = Frame().MenuYear->Items();
    ASSERT_EQ(top->Count(), 15);
    for (int g = 0; g < 15; ++g) {
        SCOPED_TRACE(g);
        TMenuItem* group = top->Items(g);
        // A group is captioned with the year before its first item: g = 11 gives the caption 2010
        // and the items 2011 to 2020.
        const int decade = 1900 + 10 * g;
        EXPECT_EQ(Readable(group->Caption()), std::to_string(decade));
        EXPECT_EQ(group->Tag(), 0);
        // A group only opens its submenu; the year to show comes from the items below it, whose
        // tags hold the year itself.
        EXPECT_FALSE(group->OnClick);
        ASSERT_EQ(group->Count(), 10);
        for (int k = 0; k < 10; ++k) {
            TMenuItem* item = group->Items(k);
            const int year = decade + 1 + k;
            EXPECT_EQ(Readable(item->Caption()), std::to_string(year));
            EXPECT_EQ(item->Tag(), year);
            EXPECT_EQ(item->Owner(), nullptr);
            EXPECT_EQ(item->Parent(), group);
            EXPECT_EQ(item->Count(), 0);
        }
    }
    // 1900 itself is only a group's caption; the last year offered is 2050.
    EXPECT_EQ(top->Items(0)->Items(0)->Tag(), 1901);
    EXPECT_EQ(top->Items(14)->Items(9)->Tag(), 2050);
    EXPECT_EQ(Frame().lbl_ChooseYear->PopupMenu(), Frame().MenuYear);
    EXPECT_EQ(Frame().MenuYear->AutoHotkeys(), maManual);
}

// Clicks just the two ends of the offered range, 1901 and 2050, and reads the header's year to see
// that each one was drawn.
TEST_F(StartUp, YearItemsReachTheYearHandler)
{
    TMenuItem* top = Frame().MenuYear->Items();
    const MessageBoxWatcher boxes;
    top->Items(0)->Items(0)->Click();
    EXPECT_EQ(Text(*Frame().lbl_ChooseYear), "1901");
    top->Items(14)->Items(9)->Click();
    EXPECT_EQ(Text(*Frame().lbl_ChooseYear), "2050");
    // An error raised in a handler would appear as a message box, so the count must still be zero
    // after both clicks.
    EXPECT_EQ(boxes.Count(), 0) << boxes.Text();
}

// The system's settings before start-up use other separators and orders.
class StartUpOnForeignDateSettings : public CalendarFrameTest {
protected:
    // The constructor body runs before SetUp shows the host, so these values are already in place
    // when the start-up runs. Each differs from what the test expects, so a start-up that left one
    // alone would fail.
    StartUpOnForeignDateSettings()
    {
        FormatSettings.LongTimeFormat = "h:nn AM/PM";
        FormatSettings.ShortDateFormat = "dd.MM.yyyy";
        FormatSettings.DateSeparator = '.';
    }
};

TEST_F(StartUpOnForeignDateSettings, SetsTheProcessWideDateFormats)
{
    EXPECT_EQ(FormatSettings.LongTimeFormat, "HH:mm:ss");
    EXPECT_EQ(FormatSettings.ShortDateFormat, "yyyy/MM/dd");
    EXPECT_EQ(FormatSettings.DateSeparator, '/');
    // In a format string "/" stands for the current DateSeparator, not a literal slash; with the
    // '.' set above, the result would be "2016.02.08".
    EXPECT_EQ(FormatDateTime("yyyy/mm/dd", EncodeDate(2016, 2, 8)), "2016/02/08");
}

}  // namespace
