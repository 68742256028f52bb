/*
 * Draws the month grid and the information strip for a date. ShowCalendar writes the header,
 * resets the cells and then fills one per day, with Annotate replacing the lunar day by whatever
 * ranks higher. ShowDayInfo writes the strip and also serves a press on a cell, which does not
 * redraw the grid. BuildChooseDate reads the year, month and day captions back, so it has to run
 * after they are set.
 */
#include "calendar/F_Calendar.h"
#include "datecn/U_DateCn.h"
#include "rtl/Cp950.h"
#include "rtl/Exceptions.h"
#include "rtl/IntText.h"

namespace {

constexpr TColor kFestivalOrange = 33023;
constexpr TColor kSolarTermBlue = 16744448;
// Festival and holiday names longer than three Chinese characters do not fit
// the cell at the template size.
constexpr size_t kLongTextBytes = 6;
constexpr int kLongTextPoints = 8;

const AnsiString& FirstDayName()
{
    static const AnsiString name = Cp950FromUtf8("初一");
    return name;
}

// The lunar label shows, by rising priority: the lunar day, the lunar month on
// its first day, a Gregorian festival, a national holiday, a solar term, a
// lunar festival. Each step that applies replaces text and colour.
void Annotate(TLabel* lunar, TLabel* lunarTemplate, int day, TDateTime shownDate, TDateTime cellDate)
{
    TFont& font = lunar->Font();
    auto sizeFor = [&](const AnsiString& text) {
        // Chinese characters take two bytes in code page 950: "行憲紀念" has 8 bytes and gets the
        // small size, "228日" has 5 and keeps the template's.
        return text.size() > kLongTextBytes ? kLongTextPoints : lunarTemplate->Font().Size();
    };
    // Works only because ShowCalendar has already put the lunar day in the caption. The bold set
    // here outlasts the later steps, so lunar new year's day reads "春節" in orange bold.
    if (lunar->Caption() == FirstDayName()) {
        lunar->SetCaption(GetCnMonthName(cellDate));
        font.SetColor(clRed);
        font.SetStyle({fsBold});
    }
    if (const AnsiString festival = GetGregorianFestival(false, day, shownDate); !festival.empty()) {
        lunar->SetCaption(festival);
        font.SetColor(kFestivalOrange);
        font.SetSize(sizeFor(festival));
    }
    if (const AnsiString holiday = GetNationalHoliday(false, day, shownDate); !holiday.empty()) {
        lunar->SetCaption(holiday);
        font.SetColor(clRed);
        font.SetSize(sizeFor(holiday));
    }
    if (const AnsiString term = GetSolarTerm(cellDate); !term.empty()) {
        lunar->SetCaption(term);
        font.SetColor(kSolarTermBlue);
    }
    if (const AnsiString festival = GetLunarFestival(cellDate); !festival.empty()) {
        lunar->SetCaption(festival);
        font.SetColor(kFestivalOrange);
    }
}

}  // namespace

void Tframe_Calendar::ShowDayInfo(TDateTime ADate)
{
    static const AnsiString lunarMark = Cp950FromUtf8(" 農:");
    // Two bytes are one character, so the text for 8 February 2016 begins "丙/申", the stem from one
    // text and the branch from the other.
    lbl_ChnDateShow->SetCaption(GetStemBranch(ADate).substr(0, 2) + "/" + GetBranchAnimal(ADate).substr(0, 2) +
                                lunarMark + GetCnMonthName(ADate) + GetCnDayName(ADate));

    Word year = 0, month = 0, day = 0;
    DecodeDate(ADate, year, month, day);
    lbl_Vaction->SetCaption(GetSolarTerm(ADate) + GetLunarFestival(ADate) + GetGregorianFestival(true, day, ADate));
}

void Tframe_Calendar::BuildChooseDate()
{
    // Year 2016, month 2 and day 8 give "20160208".
    ChooseDate = FormatInt("%.4d", StrToInt(lbl_ChooseYear->Caption())) +
                 FormatInt("%.2d", StrToInt(lbl_ChooseMonth->Caption())) +
                 FormatInt("%.2d", StrToInt(lbl_ChooseDay->Caption()));
}

void Tframe_Calendar::ShowCalendar(TDateTime ADate)
{
    ShowDayInfo(ADate);

    Word year = 0, month = 0, day = 0;
    DecodeDate(ADate, year, month, day);
    lbl_ChooseYear->SetCaption(IntToStr(year));
    lbl_ChooseMonth->SetCaption(IntToStr(month));
    lbl_BackYear->SetCaption(lbl_ChooseYear->Caption());
    lbl_BackMonth->SetCaption(lbl_ChooseMonth->Caption());

    // Annotate changes size, style and colour, so without this reset the marks of the month drawn
    // before would stay. Hiding the cells keeps those outside the month blank.
    for (int i = 1; i <= 37; ++i) {
        DayLabels[i]->Font().SetSize(Choose_Day1->Font().Size());
        CnDayLabels[i]->Font().SetSize(Choose_CNday1->Font().Size());
        CnDayLabels[i]->Font().SetStyle({});
        const bool weekend = i % 7 == 1 || i % 7 == 0;
        DayLabels[i]->Font().SetColor(weekend ? clRed : clBlack);
        CnDayLabels[i]->Font().SetColor(weekend ? clRed : Choose_CNday1->Font().Color());
        DayLabels[i]->SetVisible(false);
        CnDayLabels[i]->SetVisible(false);
    }

    const TDateTime first = EncodeDate(year, month, 1);
    const int firstWeekday = DayOfWeek(first);
    const int length = DaysOfMonthOf(first);
    try {
        for (int d = 1; d <= length; ++d) {
            // DayOfWeek counts from 1 for Sunday: February 2016 begins on a Monday, 2, so day 8
            // goes to cell 2 + 8 - 1 = 9.
            const int i = firstWeekday + d - 1;
            const TDateTime cellDate = EncodeDate(year, month, static_cast<Word>(d));
            DayLabels[i]->SetCaption(IntToStr(d));
            // The press handlers read the cell index from this tag, and ShowChooseDay uses it to
            // find the label.
            DayLabels[i]->SetTag(i);
            CnDayLabels[i]->SetCaption(GetCnDayName(cellDate));
            CnDayLabels[i]->SetTag(i);
            Annotate(CnDayLabels[i], Choose_CNday1, d, ADate, cellDate);
            if (d == day) {
                MoveChooseBox(i);
                lbl_Star->SetCaption(GetStarSignOfDay(day, cellDate));
                lbl_ChooseDay->SetCaption(IntToStr(d));
            }
            // Shown last, so a cell whose texts fail stays hidden.
            DayLabels[i]->SetVisible(true);
            CnDayLabels[i]->SetVisible(true);
        }
        BuildChooseDate();
    } catch (const EConvertError&) {
        // A guard: every date made here exists. Should one not, the grid stops
        // at the failing cell and no date counts as chosen.
        ChooseDate.clear();
    }
}
