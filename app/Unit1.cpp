/*
 * Builds the window around one calendar frame and decides what the frame's two buttons do: the
 * first reports the chosen date, the second closes the window. Showing the form initialises the
 * calendar; closing it detaches the frame, asks for the form to be freed and clears Form1.
 */
#include "app/Unit1.h"

#include "rtl/Cp950.h"
#include "vcl/Dialogs.h"

TForm1* Form1 = nullptr;

TForm1::TForm1(TComponent* AOwner) : TForm(AOwner)
{
    SetName("Form1");
    SetBounds(192, 127, 935, 517);
    SetCaption("Form1");
    SetColor(clBtnFace);
    Font().SetName("MS Sans Serif");
    Font().SetHeight(-11);
    Font().SetCharset(DEFAULT_CHARSET);
    Font().SetColor(clWindowText);
    OnShow = [this](TObject* Sender) { FormShow(Sender); };
    OnClose = [this](TObject* Sender, TCloseAction& Action) { FormClose(Sender, Action); };

    fram_Calendar = new Tframe_Calendar(this);
    fram_Calendar->SetName("fram_Calendar");
    fram_Calendar->SetParent(this);
    fram_Calendar->SetLeft(224);
    fram_Calendar->SetTop(14);
    fram_Calendar->BitBtn1->OnClick = [this](TObject* Sender) { fram_CalendarBitBtn1Click(Sender); };
    fram_Calendar->BitBtn2->OnClick = [this](TObject* Sender) { fram_CalendarBitBtn2Click(Sender); };
}

void TForm1::FormShow(TObject*) { fram_Calendar->InitCalendar(); }

void TForm1::FormClose(TObject* Sender, TCloseAction& Action)
{
    fram_Calendar->DetachForm(Sender);
    Action = caFree;
    // Cleared because caFree disposes of the form, and the cancel handler tests this pointer
    // before it closes anything.
    Form1 = nullptr;
}

void TForm1::fram_CalendarBitBtn1Click(TObject*)
{
    // Converted once, on the first click: the literal is UTF-8, while the message text is put
    // together in code page 950.
    static const AnsiString prefix = Cp950FromUtf8("所選擇的日期:");
    ShowMessage(prefix + fram_Calendar->ChooseDate);
}

// A cancel that arrives after the window has closed finds no form and is ignored.
void TForm1::fram_CalendarBitBtn2Click(TObject*)
{
    if (Form1 != nullptr) Form1->Close();
}
