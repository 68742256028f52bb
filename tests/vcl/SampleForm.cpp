/*
 * Builds the sample form in its constructor: two panels with their controls, then a popup menu
 * with a submenu, and last the handlers that write to Log. The form owns all the controls, while
 * their parent is a panel or the form itself. Several siblings overlap on purpose, so their
 * positions and the order in which they get their parent are part of what tests rely on.
 */
#include "SampleForm.h"

#include "rtl/Cp950.h"
#include "support/ButtonName.h"

namespace {

// Owner and parent are separate: the owner frees the control, the parent is where it appears. The
// name is what Log entries later show.
template <class T>
T* Place(TComponent* owner, TWinControl* parent, const char* name, int left, int top, int width, int height)
{
    T* control = new T(owner);
    control->SetName(name);
    control->SetParent(parent);
    control->SetBounds(left, top, width, height);
    return control;
}

TLabel* PlaceLabel(TComponent* owner, TWinControl* parent, const char* name, int left, int top, int width, int height)
{
    auto* label = new TLabel(owner);
    label->SetName(name);
    // Switched off before the bounds are set, so that a caption or font given later does not
    // resize the label.
    label->SetAutoSize(false);
    label->SetParent(parent);
    label->SetBounds(left, top, width, height);
    return label;
}

QImage OkPicture()
{
    // Silver, the transparent colour, around a red square.
    QImage picture(16, 16, QImage::Format_RGB32);
    picture.fill(QColor(192, 192, 192));
    // The square covers pixels 4 to 11 both ways, which leaves a border of 4 on each side.
    for (int y = 4; y < 12; ++y) {
        for (int x = 4; x < 12; ++x) picture.setPixel(x, y, qRgb(255, 0, 0));
    }
    return picture;
}

}  // namespace

// The row goes into the green byte in steps of 7 while blue stays the same: row 0 gives 0xC80000,
// row 1 0xC80700 and row 34 0xC8EE00. Rows above 36 would spill into the blue byte, as 37 * 7 is
// 259.
TColor ArrowRowColor(int row) { return SampleForm::kGlyphBlue | ((row * 7) << 8); }

QImage ArrowPicture()
{
    QImage picture(35, 35, QImage::Format_RGB32);
    picture.fill(Qt::white);
    for (int y = 0; y < 35; ++y) {
        const QColor color = ColorToQColor(ArrowRowColor(y));
        // Only columns 10 to 24 take the row's colour; 10 white columns remain on either side.
        for (int x = 10; x < 25; ++x) picture.setPixelColor(x, y, color);
    }
    return picture;
}

SampleForm::SampleForm(TComponent* AOwner) : TForm(AOwner)
{
    SetName("Sample");
    SetCaption("Sample");
    SetBounds(40, 30, 320, 240);
    SetColor(clBtnFace);

    Header = Place<TPanel>(this, this, "Header", 0, 0, 320, 60);
    Header->SetAlign(alTop);
    Header->SetColor(kHeaderPink);
    Title = PlaceLabel(this, Header, "Title", 10, 10, 80, 20);
    Title->SetCaption(Cp950FromUtf8("標題"));
    Title->SetColor(clYellow);
    Hidden = PlaceLabel(this, Header, "Hidden", 120, 10, 60, 20);
    Hidden->SetVisible(false);
    Arrow = Place<TSpeedButton>(this, Header, "Arrow", 10, 33, 35, 22);
    // The picture is 35 pixels high and the button only 22, so it cannot show all the rows at full
    // size.
    Arrow->Glyph().Image() = ArrowPicture();
    Ok = Place<TBitBtn>(this, Header, "Ok", 200, 10, 100, 40);
    Ok->SetCaption(Cp950FromUtf8("確 定"));
    Ok->Font().SetName(Cp950FromUtf8("細明體"));
    Ok->Font().SetHeight(-15);
    Ok->Glyph().Image() = OkPicture();
    // Spans x 180 to 219, so its right half lies within the bit button, which starts at x 200.
    UnderOk = PlaceLabel(this, Header, "UnderOk", 180, 15, 40, 20);
    UnderOk->SetColor(clNavy);

    Body = Place<TPanel>(this, this, "Body", 0, 60, 320, 180);
    Body->SetAlign(alClient);
    Body->SetColor(clWhite);
    Box = Place<TShape>(this, Body, "Box", 10, 10, 100, 40);
    Box->Brush().SetColor(clRed);
    // This label and the next lie wholly inside the red rectangle, at x 20 to 49 and 70 to 99, so
    // the colour around their text tells opaque from transparent.
    Opaque = PlaceLabel(this, Body, "Opaque", 20, 15, 30, 20);
    Clear = PlaceLabel(this, Body, "Clear", 70, 15, 30, 20);
    Clear->SetTransparent(true);
    Oval = Place<TShape>(this, Body, "Oval", 130, 10, 60, 40);
    Oval->SetShape(stEllipse);
    Oval->Brush().SetColor(clYellow);
    const TAlignment alignments[3] = {taLeftJustify, taCenter, taRightJustify};
    // Holds the addresses of the fields, so the loop can fill in the members themselves.
    TLabel** const aligned[3] = {&LeftText, &CentredText, &RightText};
    const char* const names[3] = {"LeftText", "CentredText", "RightText"};
    for (int i = 0; i < 3; ++i) {
        // The lefts are 10, 110 and 210; at a width of 90, a gap of 10 pixels stays between
        // neighbours.
        TLabel* label = PlaceLabel(this, Body, names[i], 10 + 100 * i, 70, 90, 30);
        label->SetCaption("|");
        label->Font().SetName("Verdana");
        label->Font().SetHeight(-16);
        label->Font().SetColor(clBlack);
        label->SetAlignment(alignments[i]);
        label->SetLayout(tlCenter);
        *aligned[i] = label;
    }

    Menu = new TPopupMenu(this);
    Menu->SetName("Menu");
    // Manual hotkeys keep the captions as given, without accelerators put in.
    Menu->SetAutoHotkeys(maManual);
    Plain = new TMenuItem(this);
    Plain->SetName("Plain");
    Plain->SetCaption(Cp950FromUtf8("甲 & 乙"));
    Menu->Items()->Add(Plain);
    Group = NewItem(Cp950FromUtf8("丙"), 0, false, true, nullptr, 0, "Group");
    Menu->Items()->Add(Group);
    GroupFirst = NewItem(Cp950FromUtf8("丁"), 0, false, true, nullptr, 0, "GroupFirst");
    GroupSecond = NewItem(Cp950FromUtf8("戊"), 0, false, true, nullptr, 0, "GroupSecond");
    Group->Add(GroupFirst);
    Group->Add(GroupSecond);
    Title->SetPopupMenu(Menu);

    // Comes last because the pointers in the list must be set by now. Oval and the three aligned
    // labels are not in it, so they add no entries of their own.
    for (TControl* control :
         std::initializer_list<TControl*>{this, Header, Body, Title, Hidden, Arrow, Ok, UnderOk, Box, Opaque, Clear}) {
        Record(control);
    }
}

// The name is read from Sender when the event arrives, so the same handlers fit each control. A
// left press on Title with X 12 and Y 5 adds "Title left 12,5".
void SampleForm::Record(TControl* control)
{
    control->OnMouseDown = [this](TObject* Sender, TMouseButton Button, TShiftState, int X, int Y) {
        Log.push_back(ObjectAs<TControl>(Sender)->Name() + " " + ButtonName(Button) + " " + std::to_string(X) + "," +
                      std::to_string(Y));
    };
    control->OnClick = [this](TObject* Sender) { Log.push_back(ObjectAs<TControl>(Sender)->Name() + " click"); };
}
