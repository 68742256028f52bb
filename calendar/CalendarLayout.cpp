// The frame's component tree: every position, size, colour, font and caption
// of the calendar in one place, read top to bottom as the window is laid out.
#include "calendar/CalendarPictures.h"
#include "calendar/F_Calendar.h"
#include <type_traits>

#include "rtl/Cp950.h"
#include "rtl/IntText.h"

namespace {

// A font's settings as plain data. The name stays UTF-8 until ApplyFont converts it, and a
// negative height follows the Windows convention: character height in pixels, without the internal
// leading.
struct FontSpec {
    const char* name;  // UTF-8
    TFontCharset charset;
    int height;
    TFontStyles style;
    TColor color;
};

// Digits use Verdana with the ANSI character set; Chinese text needs a Chinese face with the Big5
// set, which matches the code page 950 bytes the captions are converted to.
const FontSpec kHeaderDigits{"Verdana", ANSI_CHARSET, -29, {fsBold}, clNavy};
const FontSpec kHeaderSlash{"微軟正黑體", CHINESEBIG5_CHARSET, -27, {fsBold}, clNavy};
const FontSpec kButtonText{"細明體", CHINESEBIG5_CHARSET, -15, {}, clBlack};
const FontSpec kWeekdayRed{"細明體", CHINESEBIG5_CHARSET, -16, {fsBold}, clRed};
const FontSpec kWeekdayBlack{"細明體", CHINESEBIG5_CHARSET, -16, {fsBold}, clBlack};
const FontSpec kBackMonth{"Verdana", ANSI_CHARSET, -96, {fsBold, fsItalic}, 14475482};
const FontSpec kBackYear{"Verdana", ANSI_CHARSET, -96, {fsBold, fsItalic}, 15265277};
const FontSpec kDayNumber{"Verdana", ANSI_CHARSET, -16, {}, clBlack};
const FontSpec kLunarText{"細明體", CHINESEBIG5_CHARSET, -13, {}, 8421631};
const FontSpec kStripWhite{"細明體", CHINESEBIG5_CHARSET, -15, {}, clWhite};
const FontSpec kStripPink{"細明體", CHINESEBIG5_CHARSET, -15, {}, 12635642};
const FontSpec kTodayText{"細明體", CHINESEBIG5_CHARSET, -15, {fsBold}, clBlack};

// TColor holds blue in the high byte and red in the low one: 12635642 is hex C0CDFA, which is
// FACDC0 as RGB. The benchmark probes in startup_probes.h hold the header pink and strip blue in
// RGB form, so change them together.
constexpr TColor kHeaderPink = 12635642;
constexpr TColor kStripBlue = 8404992;
constexpr TColor kBoxGreen = 8454016;

void ApplyFont(TFont& font, const FontSpec& look)
{
    font.SetName(Cp950FromUtf8(look.name));
    font.SetCharset(look.charset);
    font.SetHeight(look.height);
    font.SetStyle(look.style);
    font.SetColor(look.color);
}

// Creates a control with two separate ties: owner governs its lifetime, as usual in VCL, and
// parent is the control it appears in. Coordinates are relative to the parent.
template <class T>
T* Place(TComponent* owner, TWinControl* parent, const char* name, int left, int top, int width, int height)
{
    T* control = new T(owner);
    control->SetName(name);
    // Off before the bounds are set, so that a label keeps the size it is given; PlaceLabel turns
    // it on again where wanted.
    if constexpr (std::is_base_of_v<TLabel, T>) control->SetAutoSize(false);
    control->SetParent(parent);
    control->SetBounds(left, top, width, height);
    return control;
}

// The defaults describe a plain label: left, top, fixed size, opaque. Callers fill the fields by
// position, so a new field belongs at the end.
struct LabelSpec {
    const char* caption;  // UTF-8
    const FontSpec* font;
    TAlignment alignment = taLeftJustify;
    TTextLayout layout = tlTop;
    bool autoSize = false;
    bool transparent = false;
};

// Places a label at a fixed size first, then applies its look. With autoSize set, the width and
// height passed in are only a starting size.
TLabel* PlaceLabel(TComponent* owner, TWinControl* parent, const char* name, int left, int top, int width,
                   int height, const LabelSpec& look)
{
    TLabel* label = Place<TLabel>(owner, parent, name, left, top, width, height);
    label->SetCaption(Cp950FromUtf8(look.caption));
    ApplyFont(label->Font(), *look.font);
    label->SetAlignment(look.alignment);
    label->SetLayout(look.layout);
    label->SetTransparent(look.transparent);
    // Last, so that any automatic sizing works from the final caption and font.
    label->SetAutoSize(look.autoSize);
    return label;
}

TPanel* PlacePanel(TComponent* owner, TWinControl* parent, const char* name, TAlign align, int left, int top,
                   int width, int height, TColor color)
{
    TPanel* panel = Place<TPanel>(owner, parent, name, left, top, width, height);
    panel->SetAlign(align);
    panel->SetColor(color);
    // Keeps the panel on the colour just set instead of following its parent's.
    panel->SetParentColor(false);
    return panel;
}

// Arrow buttons share one size, 35 x 22, while their pictures are 35 x 35, so the top and bottom
// rows of a picture are cut off.
TSpeedButton* PlaceArrow(TComponent* owner, TWinControl* parent, const char* name, int left, int top,
                         const TBitmap& picture)
{
    TSpeedButton* button = Place<TSpeedButton>(owner, parent, name, left, top, 35, 22);
    button->Glyph() = picture;
    button->SetLayout(blGlyphRight);
    return button;
}

// Both buttons share left edge and size; only top differs. With tops of 5 and 47 and a height of
// 40 they end at 45 and 87, inside the 92-pixel header.
TBitBtn* PlaceBitBtn(TComponent* owner, TWinControl* parent, const char* name, int top, const char* caption,
                     int tabOrder, const TBitmap& picture)
{
    TBitBtn* button = Place<TBitBtn>(owner, parent, name, 307, top, 80, 40);
    button->SetCaption(Cp950FromUtf8(caption));
    ApplyFont(button->Font(), kButtonText);
    button->SetTabOrder(tabOrder);
    button->Glyph() = picture;
    return button;
}

}  // namespace

// Only builds the controls. The form calls InitCalendar later, when it is shown.
Tframe_Calendar::Tframe_Calendar(TComponent* AOwner) : TFrame(AOwner)
{
    BuildLayout();
}

// Order matters here: a panel must exist before the controls placed in it, and a menu before the
// label that opens it. The captions given are starting text.
void Tframe_Calendar::BuildLayout()
{
    SetName("frame_Calendar");
    SetBounds(0, 0, 400, 450);

    // The heights add up to the frame's: 92 + 295 + 63 = 450. The top and bottom panels keep their
    // heights by alignment and pal_Calendar takes what remains between them.
    Panel1 = PlacePanel(this, this, "Panel1", alTop, 0, 0, 400, 92, kHeaderPink);
    pal_Calendar = PlacePanel(this, this, "pal_Calendar", alClient, 0, 92, 400, 295, clWhite);
    Panel3 = PlacePanel(this, this, "Panel3", alBottom, 0, 387, 400, 63, kStripBlue);

    MenuYear = new TPopupMenu(this);
    MenuYear->SetName("MenuYear");
    // Manual hotkeys keep the menu from adding accelerator letters to the captions by itself.
    MenuYear->SetAutoHotkeys(maManual);
    MenuMonth = new TPopupMenu(this);
    MenuMonth->SetName("MenuMonth");
    MenuMonth->SetAutoHotkeys(maManual);
    const char* const monthCaptions[12] = {"一月", "二月", "三月", "四月", "五月",   "六月",
                                           "七月", "八月", "九月", "十月", "十一月", "十二月"};
    // Addresses of the frame's own fields, in month order, so that the loop can store each new
    // item in its named member: entry n - 1 belongs to month n.
    TMenuItem** const monthItems[12] = {&MenuMonth_1, &MenuMonth_2, &MenuMonth_3,  &MenuMonth_4,
                                        &MenuMonth_5, &MenuMonth_6, &MenuMonth_7,  &MenuMonth_8,
                                        &MenuMonth_9, &MenuMonth_10, &MenuMonth_11, &MenuMonth_12};
    for (int n = 1; n <= 12; ++n) {
        TMenuItem* item = new TMenuItem(this);
        item->SetName("MenuMonth_" + IntToStr(n));
        item->SetCaption(Cp950FromUtf8(monthCaptions[n - 1]));
        // The month as a number from 1 to 12, independent of the Chinese caption.
        item->SetTag(n);
        MenuMonth->Items()->Add(item);
        *monthItems[n - 1] = item;
    }
    MenuMonth_1->OnClick = [this](TObject* Sender) { MenuMonth_1Click(Sender); };

    // Header: year / month / day, each number between its two arrows.
    const TBitmap upArrow = MakeUpArrowPicture();
    const TBitmap downArrow = MakeDownArrowPicture();
    lbl_ChooseMonth = PlaceLabel(this, Panel1, "lbl_ChooseMonth", 143, 28, 42, 35, {"01", &kHeaderDigits, taCenter});
    lbl_ChooseMonth->SetPopupMenu(MenuMonth);
    lbl_ChooseYear =
        PlaceLabel(this, Panel1, "lbl_ChooseYear", 27, 28, 84, 35, {"2016", &kHeaderDigits, taRightJustify});
    // Unlike MenuMonth, MenuYear gets no items in this method.
    lbl_ChooseYear->SetPopupMenu(MenuYear);
    // The up arrow above the number goes with the prior year, the down arrow below it with the
    // next; the month arrows follow the same pattern.
    btn_PriorYear = PlaceArrow(this, Panel1, "btn_PriorYear", 56, 7, upArrow);
    btn_NextYear = PlaceArrow(this, Panel1, "btn_NextYear", 56, 63, downArrow);

    // Grid background, weekday header and the templates of the day cells.
    lbl_BackMonth = PlaceLabel(this, pal_Calendar, "lbl_BackMonth", 1, 166, 398, 118,
                               {"01", &kBackMonth, taCenter, tlCenter});
    lbl_BackYear = PlaceLabel(this, pal_Calendar, "lbl_BackYear", 1, 47, 398, 120,
                              {"2016", &kBackYear, taCenter, tlCenter});
    // Made after the two large background labels and before the day labels. Siblings of this kind
    // paint in creation order, so the box covers the background numbers but stays beneath the day
    // text.
    Choose_Box = Place<TShape>(this, pal_Calendar, "Choose_Box", 13, 46, 43, 43);
    Choose_Box->Brush().SetColor(kBoxGreen);
    const char* const weekdays[7] = {"日", "一", "二", "三", "四", "五", "六"};
    const char* const weekdayNames[7] = {"Label1", "Label3", "Label5", "Label6", "Label7", "Label8", "Label9"};
    TLabel** const weekdayLabels[7] = {&Label1, &Label3, &Label5, &Label6, &Label7, &Label8, &Label9};
    for (int column = 0; column < 7; ++column) {
        // The first and last columns, Sunday and Saturday, are red. Columns are 55 pixels apart
        // and 40 wide: the last starts at 15 + 55 * 6 = 345 and ends at 385, within the panel's
        // 400.
        const FontSpec* font = column == 0 || column == 6 ? &kWeekdayRed : &kWeekdayBlack;
        *weekdayLabels[column] = PlaceLabel(this, pal_Calendar, weekdayNames[column], 15 + 55 * column, 13, 40, 15,
                                            {weekdays[column], font, taCenter, tlCenter});
    }
    // A shape one pixel high serves as the line under the weekday names. Its outline takes up that
    // pixel, so the pen must be red as well as the brush.
    Shape1 = Place<TShape>(this, pal_Calendar, "Shape1", 10, 37, 380, 1);
    Shape1->Brush().SetColor(clRed);
    Shape1->Pen().SetColor(clRed);
    // Day number and lunar text stack within one cell, at rows 51 to 68 and 69 to 86, inside the
    // box that spans 46 to 89. Both are transparent so that the box shows through.
    Choose_Day1 = PlaceLabel(this, pal_Calendar, "Choose_Day1", 15, 51, 40, 17,
                             {"01", &kDayNumber, taCenter, tlCenter, false, true});
    BindDayNumberEvents(Choose_Day1);
    Choose_CNday1 = PlaceLabel(this, pal_Calendar, "Choose_CNday1", 15, 69, 40, 17,
                               {"初一", &kLunarText, taCenter, tlCenter, false, true});
    BindLunarTextEvents(Choose_CNday1);

    // Information strip.
    lbl_Star = PlaceLabel(this, Panel3, "lbl_Star", 16, 8, 32, 15, {"星座", &kStripWhite, taLeftJustify, tlTop, true});
    // The strip's text labels size themselves, so a caption longer than the starting one is not
    // cut at the width given here.
    lbl_ChnDateShow =
        PlaceLabel(this, Panel3, "lbl_ChnDateShow", 16, 37, 32, 15, {"農曆", &kStripWhite, taLeftJustify, tlTop, true});
    lbl_Vaction =
        PlaceLabel(this, Panel3, "lbl_Vaction", 120, 8, 64, 15, {"國定假日", &kStripPink, taLeftJustify, tlTop, true});
    // The Today button is made of two controls: this ellipse gives the yellow shape, and the
    // transparent label above it holds the text and takes the click.
    Shape3 = Place<TShape>(this, Panel3, "Shape3", 321, 8, 65, 41);
    Shape3->SetShape(stEllipse);
    Shape3->Brush().SetColor(clYellow);
    lbl_Today = PlaceLabel(this, Panel3, "lbl_Today", 322, 8, 65, 41,
                           {"今天", &kTodayText, taCenter, tlCenter, false, true});
    lbl_Today->SetColor(clYellow);
    lbl_Today->SetParentColor(false);
    lbl_Today->OnClick = [this](TObject* Sender) { lbl_TodayClick(Sender); };

    // The rest of the header.
    lbl_ChooseDay = PlaceLabel(this, Panel1, "lbl_ChooseDay", 222, 28, 42, 35, {"1", &kHeaderDigits});
    btn_PriorMonth = PlaceArrow(this, Panel1, "btn_PriorMonth", 147, 7, upArrow);
    btn_NextMonth = PlaceArrow(this, Panel1, "btn_NextMonth", 147, 63, downArrow);
    Label2 = PlaceLabel(this, Panel1, "Label2", 200, 28, 12, 35, {"/", &kHeaderSlash, taLeftJustify, tlTop, true});
    Label4 = PlaceLabel(this, Panel1, "Label4", 124, 28, 12, 35, {"/", &kHeaderSlash, taLeftJustify, tlTop, true});
    // These two get no click handler here: the form that holds the frame assigns them, as TForm1
    // does, and so decides what confirm and cancel mean.
    BitBtn1 = PlaceBitBtn(this, Panel1, "BitBtn1", 5, "確 定", 0, MakeTickPicture());
    BitBtn2 = PlaceBitBtn(this, Panel1, "BitBtn2", 47, "取 消", 1, MakeCrossPicture());

    // The handlers capture the frame itself, which also owns the buttons, so buttons and handlers
    // belong to the same lifetime.
    btn_PriorYear->OnClick = [this](TObject* Sender) { btn_PriorYearClick(Sender); };
    btn_NextYear->OnClick = [this](TObject* Sender) { btn_NextYearClick(Sender); };
    btn_PriorMonth->OnClick = [this](TObject* Sender) { btn_PriorMonthClick(Sender); };
    btn_NextMonth->OnClick = [this](TObject* Sender) { btn_NextMonthClick(Sender); };
}
