#include "calendar/F_Calendar.h"
#include "datecn/U_DateCn.h"
#include "rtl/IntText.h"

// Any button selects: the press does the work, the click that follows a left
// press only repeats the index.
void Tframe_Calendar::Choose_Day1MouseDown(TObject* Sender, TMouseButton, TShiftState, int, int)
{
    FChooseIndex = ObjectAs<TLabel>(Sender)->Tag();
    ShowChooseDay();
}

void Tframe_Calendar::Choose_CNday1MouseDown(TObject* Sender, TMouseButton, TShiftState, int, int)
{
    FChooseIndex = ObjectAs<TLabel>(Sender)->Tag();
    ShowChooseDay();
}

void Tframe_Calendar::Choose_Day1Click(TObject* Sender) { FChooseIndex = ObjectAs<TLabel>(Sender)->Tag(); }

void Tframe_Calendar::Choose_CNday1Click(TObject* Sender) { FChooseIndex = ObjectAs<TLabel>(Sender)->Tag(); }

// The templates and every cell label they stand for share these handlers.
void Tframe_Calendar::BindDayNumberEvents(TLabel* label)
{
    label->OnClick = [this](TObject* Sender) { Choose_Day1Click(Sender); };
    label->OnMouseDown = [this](TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y) {
        Choose_Day1MouseDown(Sender, Button, Shift, X, Y);
    };
}

void Tframe_Calendar::BindLunarTextEvents(TLabel* label)
{
    label->OnClick = [this](TObject* Sender) { Choose_CNday1Click(Sender); };
    label->OnMouseDown = [this](TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y) {
        Choose_CNday1MouseDown(Sender, Button, Shift, X, Y);
    };
}

// Moves the choice to the pressed cell without redrawing the grid.
void Tframe_Calendar::ShowChooseDay()
{
    const int i = FChooseIndex;
    CurDay = static_cast<Word>(StrToIntDef(DayLabels[i]->Caption(), 1));
    MoveChooseBox(i);
    const TDateTime chosen = SafeEncodeDate(CurYear, CurMonth, CurDay);
    lbl_ChooseDay->SetCaption(IntToStr(CurDay));
    lbl_Star->SetCaption(GetStarSignOfDay(CurDay, chosen));
    ShowDayInfo(chosen);
    BuildChooseDate();
}
