/*
 * Prepares the calendar frame and draws the current month. InitCalendar fills the menus, takes
 * measurements from the template labels, builds 37 pairs of cell labels from them once and then
 * hands today's date to ShowCalendar. The label arrays and the CurYear, CurMonth and CurDay values
 * are globals that drawing, day selection and navigation share. The labels have to exist before
 * ShowCalendar runs, because it writes to them by index.
 */
#include "calendar/F_Calendar.h"
#include "datecn/U_DateCn.h"
#include "rtl/Clock.h"
#include "rtl/DateFormat.h"
#include "rtl/IntText.h"

std::array<TLabel*, 38> DayLabels{};
std::array<TLabel*, 38> CnDayLabels{};
Word CurYear = 0;
Word CurMonth = 0;
Word CurDay = 0;

namespace {

constexpr int kColumnPitch = 55;

// A cell label takes from its template only the size, the alignment and the font.
TLabel* MakeCellLabel(Tframe_Calendar* frame, TLabel* tmpl)
{
    TLabel* label = new TLabel(frame);
    label->SetParent(frame->pal_Calendar);
    label->SetAutoSize(false);
    label->SetWidth(tmpl->Width());
    label->SetHeight(tmpl->Height());
    label->SetAlignment(tmpl->Alignment());
    label->Font().Assign(tmpl->Font());
    label->SetTransparent(true);
    return label;
}

// Cell 1 stands on its template; each row starts under the one before, and
// each cell after the first of a row stands one column to the right.
void PlaceCell(TLabel* label, TLabel* tmpl, TLabel* previous, int index, int rowHeight)
{
    if (index == 1) {
        label->SetLeft(tmpl->Left());
        label->SetTop(tmpl->Top());
    } else if ((index - 1) % 7 == 0) {
        label->SetLeft(tmpl->Left());
        label->SetTop(previous->Top() + rowHeight);
    } else {
        label->SetLeft(previous->Left() + kColumnPitch);
        label->SetTop(previous->Top());
    }
}

}  // namespace

void Tframe_Calendar::InitCalendar()
{
    FormatSettings.LongTimeFormat = "HH:mm:ss";
    FormatSettings.ShortDateFormat = "yyyy/MM/dd";
    FormatSettings.DateSeparator = '/';

    BindMonthItems();
    BuildYearMenu();

    Choose_Day1->SetVisible(false);
    Choose_CNday1->SetVisible(false);

    FRowHeight = 40;
    // Margins between the box and the first cell, which MoveChooseBox subtracts again: with the
    // template at top 100 and the box at 95 the margin is 5, so a cell at 140 puts the box at 135.
    FBoxTop = Choose_Day1->Top() - Choose_Box->Top();
    FBoxLeft = Choose_Day1->Left() - Choose_Box->Left();
    if (!FLabelsCreated) CreateDayLabels();

    const TDateTime today = Date();
    DecodeDate(today, CurYear, CurMonth, CurDay);
    ShowCalendar(today);
}

void Tframe_Calendar::BindMonthItems()
{
    for (int n = 1; n <= 12; ++n) {
        auto* item = dynamic_cast<TMenuItem*>(FindComponent("MenuMonth_" + IntToStr(n)));
        if (item == nullptr) continue;
        item->SetCaption(CnMonthNames[n]);
        // One handler serves the twelve items and reads the month from this tag.
        item->SetTag(n);
        item->OnClick = [this](TObject* Sender) { MenuMonth_1Click(Sender); };
    }
}

void Tframe_Calendar::BuildYearMenu()
{
    // Each group is captioned with the year before its first: "1900" holds 1901 to 1910, and the
    // last, "2040", holds 2041 to 2050.
    for (int first = FirstYear; first <= LastYear; first += 10) {
        const AnsiString groupCaption = IntToStr(first - 1);
        TMenuItem* group = NewItem(groupCaption, 0, false, true, nullptr, 0, "MenuYear_" + groupCaption);
        MenuYear->Items()->Add(group);
        for (int year = first; year <= first + 9; ++year) {
            const AnsiString caption = IntToStr(year);
            TMenuItem* item = NewItem(caption, 0, false, true, [this](TObject* Sender) { MenuYearClick(Sender); },
                                      0, "MenuYear_" + caption);
            item->SetTag(year);
            group->Add(item);
        }
    }
}

void Tframe_Calendar::CreateDayLabels()
{
    // 37 cells are enough for a 31-day month that begins on a Saturday: six empty cells and 31
    // days.
    for (int i = 1; i <= 37; ++i) {
        TLabel* day = MakeCellLabel(this, Choose_Day1);
        BindDayNumberEvents(day);
        DayLabels[i] = day;

        TLabel* lunar = MakeCellLabel(this, Choose_CNday1);
        BindLunarTextEvents(lunar);
        CnDayLabels[i] = lunar;

        // Entry 0 is null, and PlaceCell does not touch the previous label for cell 1.
        PlaceCell(day, Choose_Day1, DayLabels[i - 1], i, FRowHeight);
        PlaceCell(lunar, Choose_CNday1, CnDayLabels[i - 1], i, FRowHeight);
        day->SetVisible(false);
        lunar->SetVisible(false);
    }
    FLabelsCreated = true;
}

void Tframe_Calendar::MoveChooseBox(int Index)
{
    Choose_Box->SetLeft(DayLabels[Index]->Left() - FBoxLeft);
    Choose_Box->SetTop(DayLabels[Index]->Top() - FBoxTop);
}
