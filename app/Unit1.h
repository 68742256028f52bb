#pragma once
#include "calendar/F_Calendar.h"
#include "vcl/Forms.h"

// The program's one window: the calendar frame and what its two buttons mean.
class TForm1 : public TForm {
public:
    explicit TForm1(TComponent* AOwner);

    Tframe_Calendar* fram_Calendar = nullptr;

    void FormShow(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);
    void fram_CalendarBitBtn1Click(TObject* Sender);
    void fram_CalendarBitBtn2Click(TObject* Sender);
};

extern TForm1* Form1;
