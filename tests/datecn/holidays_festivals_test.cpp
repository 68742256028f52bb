#include <gtest/gtest.h>

#include "datecn/U_DateCn.h"
#include "datecn_testing.h"
#include "rtl/Exceptions.h"

namespace {

// Short and long texts of every fixed day; the date passed is the 1st of the
// month, because only Day counts.
TEST(HolidaysAndFestivals, FixedDays)
{
    const struct {
        int month;
        int day;
        const char* holidayShort;
        const char* holidayLong;
        const char* festivalShort;
        const char* festivalLong;
    } cases[] = {
        {1, 1, "元旦", "元旦", "", ""},
        {2, 14, "", "", "情人節", "情人節"},
        {2, 28, "228日", "228紀念日", "", ""},
        {3, 8, "", "", "婦女節", "婦女節"},
        {3, 29, "", "", "青年節", "青年節"},
        {4, 1, "", "", "愚人節", "愚人節"},
        {4, 5, "清明節", "清明節", "", ""},
        {8, 8, "", "", "父親節", "父親節"},
        {9, 28, "", "", "教師節", "教師節"},
        {10, 10, "雙十節", "雙十節", "", ""},
        {10, 31, "", "", "萬聖節", "蔣公誕辰/萬聖節"},
        {11, 12, "", "", "國父誕辰", "國父誕辰紀念日"},
        {12, 24, "", "", "平安夜", "平安夜"},
        {12, 25, "行憲紀念", "行憲紀念", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.month << "-" << c.day);
        const TDateTime date = EncodeDate(2016, static_cast<Word>(c.month), 1);
        EXPECT_EQ(Utf8(GetNationalHoliday(false, c.day, date)), c.holidayShort);
        EXPECT_EQ(Utf8(GetNationalHoliday(true, c.day, date)), c.holidayLong);
        EXPECT_EQ(Utf8(GetGregorianFestival(false, c.day, date)), c.festivalShort);
        EXPECT_EQ(Utf8(GetGregorianFestival(true, c.day, date)), c.festivalLong);
    }
}

// The month drawing picks its font by these byte lengths.
TEST(HolidaysAndFestivals, ByteLengthsOfMixedTexts)
{
    EXPECT_EQ(GetNationalHoliday(false, 28, EncodeDate(2016, 2, 1)).size(), 5u);
    EXPECT_EQ(GetNationalHoliday(true, 28, EncodeDate(2016, 2, 1)).size(), 9u);
    EXPECT_EQ(GetGregorianFestival(true, 31, EncodeDate(2016, 10, 1)).size(), 15u);
    EXPECT_EQ(GetGregorianFestival(false, 24, EncodeDate(2016, 12, 1)).size(), 6u);
}

TEST(HolidaysAndFestivals, OnlyDayCountsNotTheDayOfTheDate)
{
    EXPECT_EQ(Utf8(GetNationalHoliday(false, 25, EncodeDate(2016, 12, 1))), "行憲紀念");
    EXPECT_EQ(Utf8(GetNationalHoliday(false, 1, EncodeDate(2016, 12, 25))), "");
    EXPECT_EQ(Utf8(GetGregorianFestival(false, 1, EncodeDate(2016, 12, 24))), "");
}

TEST(HolidaysAndFestivals, AnyYearOutsideTheLunarRange)
{
    EXPECT_EQ(Utf8(GetNationalHoliday(false, 1, EncodeDate(1900, 1, 1))), "元旦");
    EXPECT_EQ(Utf8(GetGregorianFestival(false, 14, EncodeDate(2100, 2, 1))), "情人節");
}

// Over a whole year each rule falls on its one day and no day carries both a
// holiday and a festival; June and July carry nothing.
TEST(HolidaysAndFestivals, CountsOverAYear)
{
    int holidays = 0;
    int festivals = 0;
    ForEachDay(EncodeDate(2016, 1, 1), EncodeDate(2016, 12, 31), [&](TDateTime date) {
        const int day = GetDayNum(date);
        const bool holiday = !GetNationalHoliday(true, day, date).empty();
        const bool festival = !GetGregorianFestival(true, day, date).empty();
        holidays += holiday;
        festivals += festival;
        ASSERT_FALSE(holiday && festival) << DateText(date);
        const int month = GetMonthNum(date);
        if (month == 6 || month == 7) {
            ASSERT_FALSE(holiday || festival) << DateText(date);
        }
    });
    if (HasFailure()) return;  // the loop stopped at the failing day; its counts mean nothing
    EXPECT_EQ(holidays, 6);
    EXPECT_EQ(festivals, 10);
}

TEST(MothersDay, IsTheSecondSundayOfMay)
{
    const struct {
        Ymd date;
        bool mothersDay;
    } cases[] = {
        {{2016, 5, 1}, false},   // a Sunday, but in the first week
        {{2016, 5, 8}, true},
        {{2016, 5, 15}, false},  // the third Sunday
        {{2017, 5, 7}, false},
        {{2017, 5, 14}, true},
        {{2017, 5, 13}, false},  // the second Saturday
        {{1901, 5, 12}, true},
    };
    for (const auto& c : cases) {
        const TDateTime date = ToDate(c.date);
        EXPECT_EQ(Utf8(GetGregorianFestival(false, c.date.day, date)), c.mothersDay ? "母親節" : "")
            << DateText(c.date);
    }
    EXPECT_EQ(Utf8(GetNationalHoliday(false, 1, EncodeDate(2016, 5, 1))), "勞動節");
}

TEST(MothersDay, ADayThatMayLacksIsAnError)
{
    const TDateTime may = EncodeDate(2016, 5, 1);
    EXPECT_THROW(GetGregorianFestival(false, 0, may), EConvertError);
    EXPECT_THROW(GetGregorianFestival(true, 32, may), EConvertError);
    // Other months match no rule and raise nothing.
    EXPECT_EQ(GetGregorianFestival(false, 32, EncodeDate(2016, 4, 1)), "");
    EXPECT_EQ(GetNationalHoliday(false, 32, may), "");
}

}  // namespace
