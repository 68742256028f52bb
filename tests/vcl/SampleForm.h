#pragma once
#include <string>
#include <vector>

#include "vcl/Buttons.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Forms.h"
#include "vcl/Menus.h"
#include "vcl/StdCtrls.h"

// A small window with one of each control, laid out so that they overlap
// where the tests need it. Outer size 320 x 240, the inside what a frame leaves:
//   header panel, top 60 rows: an opaque yellow label with the popup menu, a
//     hidden label, a speed button, a bit button and a navy label parented
//     after it that reaches under it;
//   body panel, the rest: a red rectangle with an opaque and a transparent
//     label over it, a yellow ellipse, and three labels with a "|" aligned
//     left, centred and right.
// Every press and click is written to Log as "name button x,y" or "name click".
class SampleForm : public TForm {
public:
    explicit SampleForm(TComponent* AOwner);

    static constexpr TColor kHeaderPink = 0xC0CDFA;
    static constexpr TColor kGlyphBlue = 0xC80000;

    TPanel* Header;
    TLabel* Title;
    TLabel* Hidden;
    TSpeedButton* Arrow;
    TBitBtn* Ok;
    TLabel* UnderOk;
    TPanel* Body;
    TShape* Box;
    TLabel* Opaque;
    TLabel* Clear;
    TShape* Oval;
    TLabel* LeftText;
    TLabel* CentredText;
    TLabel* RightText;
    TPopupMenu* Menu;
    TMenuItem* Plain;
    TMenuItem* Group;
    TMenuItem* GroupFirst;
    TMenuItem* GroupSecond;

    std::vector<std::string> Log;

private:
    void Record(TControl* control);
};

// The speed button's picture: 35 x 35, white around a column whose blue
// grows row by row, so each row of the picture is told apart by its colour.
QImage ArrowPicture();
TColor ArrowRowColor(int row);
