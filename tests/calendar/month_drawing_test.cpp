// The month drawing: which cells a month uses, what each lunar label shows
// and in which colour, size and weight, and the header, box, star sign,
// information strip and chosen-date text of the drawn day.
#include <QPoint>
#include <string>
#include <vector>

#include "CalendarFixture.h"

namespace {

constexpr TColor kLightRed = 8421631;
constexpr TColor kOrange = 33023;
constexpr TColor kAzure = 16744448;
constexpr int kTemplatePoints = 10;

struct YearMonthDay {
    Word year, month, day;
};

std::ostream& operator<<(std::ostream& out, const YearMonthDay& d)
{
    return out << d.year << "-" << d.month << "-" << d.day;
}

using MonthDrawing = CalendarFrameTest;

// The cells [first, last] show days 1 to last - first + 1, tagged with their
// cell number; every other cell is hidden.
void ExpectMonthInCells(int first, int last)
{
    for (int i = 1; i <= 37; ++i) {
        SCOPED_TRACE(testing::Message() << "cell " << i);
        const bool used = i >= first && i <= last;
        EXPECT_EQ(DayLabels[i]->Visible(), used);
        EXPECT_EQ(CnDayLabels[i]->Visible(), used);
        if (!used) continue;
        EXPECT_EQ(Text(*DayLabels[i]), std::to_string(i - first + 1));
        EXPECT_EQ(DayLabels[i]->Tag(), i);
        EXPECT_EQ(CnDayLabels[i]->Tag(), i);
        EXPECT_NE(Text(*CnDayLabels[i]), "");
    }
}

TEST_F(MonthDrawing, PutsDayOneUnderItsWeekday)
{
    struct Placement {
        std::vector<YearMonthDay> draws;  // the last one is checked
        int first, last;
    };
    const Placement cases[] = {
        {{{2016, 10, 15}}, 7, 37},                // a Saturday first, 31 days: the sixth row
        {{{2015, 2, 10}}, 1, 28},                 // a Sunday first, 28 days: four full rows
        {{{2016, 10, 15}, {2015, 2, 10}}, 1, 28}, // after a month that used cells 29 to 37
        {{{2016, 2, 29}}, 2, 30},                 // a leap February
    };
    for (const Placement& c : cases) {
        SCOPED_TRACE(testing::Message() << c.draws.back());
        for (const YearMonthDay& d : c.draws) Draw(d.year, d.month, d.day);
        ExpectMonthInCells(c.first, c.last);
    }
}

TEST_F(MonthDrawing, HiddenCellsKeepTheCaptionAndTagOfTheirLastUse)
{
    Draw(2016, 10, 15);
    Draw(2015, 2, 10);
    EXPECT_FALSE(DayLabels[37]->Visible());
    EXPECT_EQ(Text(*DayLabels[37]), "31");
    EXPECT_EQ(DayLabels[37]->Tag(), 37);
}

struct Annotation {
    YearMonthDay date;
    int cell;
    const char* lunar;
    TColor lunarColour;
    int points;
    bool bold;
    TColor dayColour;
};

std::ostream& operator<<(std::ostream& out, const Annotation& a) { return out << a.date; }

TEST_F(MonthDrawing, AnnotatesTheLunarLabelByPriority)
{
    const Annotation cases[] = {
        // Lunar new year: bold from the month name, text and colour from the festival.
        {{2016, 2, 8}, 9, "春節", kOrange, kTemplatePoints, true, clBlack},
        {{2017, 8, 22}, 24, "七月", clRed, kTemplatePoints, true, clBlack},
        // The first day of a leap month names it by "閏" alone.
        {{2017, 7, 23}, 29, "閏", clRed, kTemplatePoints, true, clRed},
        // The solar term wins over the national holiday 清明節.
        {{2015, 4, 5}, 8, "清明", kAzure, kTemplatePoints, false, clRed},
        // The solar term wins over 父親節.
        {{2015, 8, 8}, 14, "立秋", kAzure, kTemplatePoints, false, clRed},
        // The lunar festival wins over 情人節.
        {{2014, 2, 14}, 20, "元宵節", kOrange, kTemplatePoints, false, clBlack},
        // The lunar festival wins over the solar term 立春.
        {{2019, 2, 4}, 9, "除夕", kOrange, kTemplatePoints, false, clBlack},
        // Four characters, 8 bytes: drawn smaller.
        {{2016, 11, 12}, 14, "國父誕辰", kOrange, 8, false, clRed},
        {{2016, 12, 25}, 29, "行憲紀念", clRed, 8, false, clRed},
        // Three characters keep the template size.
        {{2016, 12, 24}, 28, "平安夜", kOrange, kTemplatePoints, false, clRed},
        {{2034, 1, 1}, 1, "元旦", clRed, kTemplatePoints, false, clRed},
        // 5 bytes: still the template size.
        {{2015, 2, 28}, 28, "228日", clRed, kTemplatePoints, false, clRed},
        // No annotation: the cell's column decides.
        {{2016, 2, 6}, 7, "廿八", clRed, kTemplatePoints, false, clRed},
        {{2016, 2, 2}, 3, "廿四", kLightRed, kTemplatePoints, false, clBlack},
    };
    for (const Annotation& c : cases) {
        SCOPED_TRACE(testing::Message() << c);
        Draw(c.date.year, c.date.month, c.date.day);
        const TLabel& lunar = *CnDayLabels[c.cell];
        EXPECT_EQ(Text(*DayLabels[c.cell]), std::to_string(c.date.day));
        EXPECT_EQ(Text(lunar), c.lunar);
        EXPECT_EQ(lunar.Font().Color(), c.lunarColour);
        EXPECT_EQ(lunar.Font().Size(), c.points);
        EXPECT_EQ(lunar.Font().Style().Contains(fsBold), c.bold);
        EXPECT_EQ(DayLabels[c.cell]->Font().Color(), c.dayColour);
        EXPECT_EQ(DayLabels[c.cell]->Font().Size(), 12);
        EXPECT_FALSE(DayLabels[c.cell]->Font().Style().Contains(fsBold));
    }
}

TEST_F(MonthDrawing, NoColourSizeOrWeightCarriesOverToTheNextDraw)
{
    // Start-up drew February 2016: cell 9 is the bold 春節.
    Draw(2016, 11, 12);  // cell 9: 7 November, 立冬; cell 14: 國父誕辰 at 8 points
    EXPECT_EQ(Text(*CnDayLabels[9]), "立冬");
    EXPECT_FALSE(CnDayLabels[9]->Font().Style().Contains(fsBold));
    ASSERT_EQ(CnDayLabels[14]->Font().Size(), 8);

    Draw(2016, 2, 8);  // cell 14: 13 February, a plain Saturday
    EXPECT_EQ(Text(*CnDayLabels[14]), "初六");
    EXPECT_EQ(CnDayLabels[14]->Font().Size(), kTemplatePoints);
    EXPECT_EQ(CnDayLabels[14]->Font().Color(), clRed);
    Draw(2016, 3, 8);  // cell 9: 7 March, a plain Monday
    EXPECT_EQ(CnDayLabels[9]->Font().Color(), kLightRed);
    EXPECT_FALSE(CnDayLabels[9]->Font().Style().Contains(fsBold));
}

TEST_F(MonthDrawing, ReadsTheTemplatesFontsAtEveryDraw)
{
    Frame().Choose_CNday1->Font().SetColor(clBlack);
    Frame().Choose_CNday1->Font().SetSize(9);
    Frame().Choose_Day1->Font().SetSize(14);
    Draw(2016, 2, 8);
    EXPECT_EQ(CnDayLabels[3]->Font().Color(), clBlack);  // 2 February, a plain Tuesday
    EXPECT_EQ(CnDayLabels[3]->Font().Size(), 9);
    EXPECT_EQ(CnDayLabels[15]->Font().Size(), 9);  // 情人節 takes the template size
    EXPECT_EQ(DayLabels[3]->Font().Size(), 14);
    EXPECT_EQ(CnDayLabels[7]->Font().Color(), clRed);  // the Saturday column stays red
}

struct DayDetails {
    YearMonthDay date;
    int cell;
    const char* lunarDate;
    const char* terms;
    const char* star;
    const char* chooseDate;
};

std::ostream& operator<<(std::ostream& out, const DayDetails& d) { return out << d.date; }

TEST_F(MonthDrawing, DescribesTheDrawnDayInHeaderBoxAndStrip)
{
    const DayDetails cases[] = {
        {{2016, 2, 8}, 9, "丙/申 農:正月初一", "春節", "水瓶座", "20160208"},
        {{2017, 8, 22}, 24, "丁/酉 農:七月初一", "", "獅子座", "20170822"},
        {{2017, 7, 23}, 29, "丁/酉 農:閏初一", "", "獅子座", "20170723"},
        {{2015, 8, 8}, 14, "乙/未 農:六月廿四", "立秋父親節", "獅子座", "20150808"},
        // Lunar festival before Gregorian festival; national holidays stay out.
        {{2014, 2, 14}, 20, "甲/午 農:正月十五", "元宵節情人節", "水瓶座", "20140214"},
        {{2015, 4, 5}, 8, "乙/未 農:二月十七", "清明", "牡羊座", "20150405"},
        // Solar term before lunar festival.
        {{2019, 2, 4}, 9, "戊/戌 農:十二三十", "立春除夕", "水瓶座", "20190204"},
        {{2016, 11, 12}, 14, "丙/申 農:十月十三", "國父誕辰紀念日", "天蠍座", "20161112"},
        {{2016, 12, 24}, 28, "丙/申 農:十一廿六", "平安夜", "摩羯座", "20161224"},
        // The leap 11th month running into 2034 still belongs to 癸丑.
        {{2034, 1, 1}, 1, "癸/丑 農:閏十一", "", "摩羯座", "20340101"},
        {{2034, 1, 19}, 19, "癸/丑 農:閏廿九", "", "摩羯座", "20340119"},
        // One-digit months and days have two digits only in the chosen date.
        {{2015, 1, 5}, 9, "甲/午 農:十一十五", "", "摩羯座", "20150105"},
    };
    for (const DayDetails& c : cases) {
        SCOPED_TRACE(testing::Message() << c);
        Draw(c.date.year, c.date.month, c.date.day);
        Tframe_Calendar& f = Frame();
        EXPECT_EQ(Text(*f.lbl_ChooseYear), std::to_string(c.date.year));
        EXPECT_EQ(Text(*f.lbl_ChooseMonth), std::to_string(c.date.month));
        EXPECT_EQ(Text(*f.lbl_ChooseDay), std::to_string(c.date.day));
        EXPECT_EQ(Text(*f.lbl_BackYear), std::to_string(c.date.year));
        EXPECT_EQ(Text(*f.lbl_BackMonth), std::to_string(c.date.month));
        EXPECT_EQ(Text(*f.lbl_ChnDateShow), c.lunarDate);
        EXPECT_EQ(Text(*f.lbl_Vaction), c.terms);
        EXPECT_EQ(Text(*f.lbl_Star), c.star);
        EXPECT_EQ(f.ChooseDate, c.chooseDate);
        EXPECT_EQ(QPoint(f.Choose_Box->Left(), f.Choose_Box->Top()),
                  QPoint(DayLabels[c.cell]->Left() - 2, DayLabels[c.cell]->Top() - 5));
    }
}

TEST_F(MonthDrawing, ChooseDateIsBuiltFromTheHeaderCaptions)
{
    Draw(999, 3, 7);
    EXPECT_EQ(Frame().ChooseDate, "09990307");

    Frame().lbl_ChooseDay->SetCaption("3");
    Frame().BuildChooseDate();
    EXPECT_EQ(Frame().ChooseDate, "09990303");
}

TEST_F(MonthDrawing, LeavesTheNavigationVariablesAlone)
{
    const Word year = CurYear, month = CurMonth, day = CurDay;
    Draw(2017, 7, 23);
    EXPECT_EQ(CurYear, year);
    EXPECT_EQ(CurMonth, month);
    EXPECT_EQ(CurDay, day);
}

class StartUpOnToday : public CalendarFrameTest {
protected:
    StartUpOnToday() : CalendarFrameTest(EncodeDate(2017, 7, 23)) {}
};

TEST_F(StartUpOnToday, DrawsTodaysMonthWithTodayChosen)
{
    EXPECT_EQ(CurYear, 2017);
    EXPECT_EQ(CurMonth, 7);
    EXPECT_EQ(CurDay, 23);
    EXPECT_EQ(Frame().ChooseDate, "20170723");
    EXPECT_EQ(Text(*Frame().lbl_ChooseDay), "23");
    EXPECT_EQ(Text(*Frame().lbl_ChnDateShow), "丁/酉 農:閏初一");
    ExpectMonthInCells(7, 37);
    EXPECT_EQ(QPoint(Frame().Choose_Box->Left(), Frame().Choose_Box->Top()), QPoint(13, 206));
}

}  // namespace
