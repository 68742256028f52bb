#pragma once
#include <array>

#include "rtl/AnsiString.h"
#include "rtl/DateValue.h"
#include "vcl/Buttons.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Forms.h"
#include "vcl/Menus.h"
#include "vcl/StdCtrls.h"

// The calendar frame: header with year, month and chosen day, the month grid
// of 37 day cells, and the information strip for the chosen day.
class Tframe_Calendar : public TFrame {
public:
    explicit Tframe_Calendar(TComponent* AOwner);

    // The components, in the order the layout declares them.
    TPanel* Panel1 = nullptr;
    TPanel* pal_Calendar = nullptr;
    TPanel* Panel3 = nullptr;
    TLabel* lbl_ChooseMonth = nullptr;
    TLabel* lbl_ChooseYear = nullptr;
    TSpeedButton* btn_PriorYear = nullptr;
    TSpeedButton* btn_NextYear = nullptr;
    TPopupMenu* MenuYear = nullptr;
    TPopupMenu* MenuMonth = nullptr;
    TMenuItem* MenuMonth_1 = nullptr;
    TMenuItem* MenuMonth_2 = nullptr;
    TMenuItem* MenuMonth_3 = nullptr;
    TMenuItem* MenuMonth_4 = nullptr;
    TMenuItem* MenuMonth_5 = nullptr;
    TMenuItem* MenuMonth_6 = nullptr;
    TMenuItem* MenuMonth_7 = nullptr;
    TMenuItem* MenuMonth_8 = nullptr;
    TMenuItem* MenuMonth_9 = nullptr;
    TMenuItem* MenuMonth_10 = nullptr;
    TMenuItem* MenuMonth_11 = nullptr;
    TMenuItem* MenuMonth_12 = nullptr;
    TLabel* Label1 = nullptr;
    TLabel* Label3 = nullptr;
    TLabel* Label5 = nullptr;
    TLabel* Label6 = nullptr;
    TLabel* Label7 = nullptr;
    TLabel* Label8 = nullptr;
    TLabel* Label9 = nullptr;
    TShape* Shape1 = nullptr;
    TLabel* Choose_Day1 = nullptr;
    TLabel* Choose_CNday1 = nullptr;
    TShape* Choose_Box = nullptr;
    TLabel* lbl_Star = nullptr;
    TLabel* lbl_ChnDateShow = nullptr;
    TLabel* lbl_Vaction = nullptr;
    TShape* Shape3 = nullptr;
    TLabel* lbl_Today = nullptr;
    TLabel* lbl_ChooseDay = nullptr;
    TSpeedButton* btn_PriorMonth = nullptr;
    TSpeedButton* btn_NextMonth = nullptr;
    TLabel* lbl_BackYear = nullptr;
    TLabel* lbl_BackMonth = nullptr;
    TLabel* Label2 = nullptr;
    TLabel* Label4 = nullptr;
    TBitBtn* BitBtn1 = nullptr;
    TBitBtn* BitBtn2 = nullptr;

    // Event handlers the layout binds.
    void Choose_Day1Click(TObject* Sender);
    void Choose_CNday1Click(TObject* Sender);
    void Choose_Day1MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void Choose_CNday1MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void MenuMonth_1Click(TObject* Sender);
    void btn_PriorMonthClick(TObject* Sender);
    void btn_NextMonthClick(TObject* Sender);
    void btn_PriorYearClick(TObject* Sender);
    void btn_NextYearClick(TObject* Sender);
    void lbl_TodayClick(TObject* Sender);

    void InitCalendar();
    void ShowCalendar(TDateTime ADate);
    void ShowDayInfo(TDateTime ADate);
    void BuildChooseDate();
    void MoveChooseBox(int Index);
    // The host form hands itself over when it closes.
    void DetachForm(TObject* Sender);

    int FRowHeight = 0;
    int FBoxTop = 0;
    int FBoxLeft = 0;
    int FChooseIndex = 0;
    AnsiString ChooseDate;
    bool FLabelsCreated = false;

private:
    void BuildLayout();
    void CreateDayLabels();
    void BindDayNumberEvents(TLabel* label);
    void BindLunarTextEvents(TLabel* label);
    void ShowChooseDay();
    void MenuYearClick(TObject* Sender);
    void BindMonthItems();
    void BuildYearMenu();
    void Redraw();
};

// The 37 day cells, index 1 to 37 (entry 0 unused): Gregorian day number and
// the lunar text under it. The frame owns the labels.
extern std::array<TLabel*, 38> DayLabels;
extern std::array<TLabel*, 38> CnDayLabels;

// Year, month and chosen day being shown; the day is kept across months and
// held within each month's length only when a date is made from it.
extern Word CurYear;
extern Word CurMonth;
extern Word CurDay;

// Days of the month, 0 for a month outside 1 to 12.
Word DaysOfMonth(Word AYear, Word AMonth);
Word DaysOfMonthOf(TDateTime ADate);
// The date of year, month and day, the day held to the month's length.
TDateTime SafeEncodeDate(Word AYear, Word AMonth, Word ADay);
