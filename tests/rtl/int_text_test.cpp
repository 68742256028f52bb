/*
 * Checks the conversion between integers and decimal text. The tables of good and bad texts go
 * through both StrToInt, which throws on a bad one, and StrToIntDef, which returns the caller's
 * default. FormatInt is held against fixed results and against snprintf.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>

#include "rtl/Exceptions.h"
#include "rtl/IntText.h"

namespace {

TEST(IntText, ReadsDecimalNumbers)
{
    const std::pair<const char*, int> cases[] = {
        {"0", 0}, {"08", 8}, {"2016", 2016}, {"-12", -12}, {"+7", 7}, {" 42", 42},
        {"2147483647", 2147483647}, {"-2147483648", -2147483647 - 1},
    };
    for (const auto& [text, value] : cases) {
        EXPECT_EQ(StrToInt(text), value) << text;
        // No case has the value 99, so a default returned by mistake would show.
        EXPECT_EQ(StrToIntDef(text, 99), value) << text;
    }
}

TEST(IntText, RejectsWhatIsNotANumber)
{
    // One step beyond either end of a 32-bit int is refused, not wrapped round.
    for (const char* text : {"", " ", "-", "12a", "a12", "1.5", "2147483648", "-2147483649", "1 2", "--5", "+-5",
                             "-+5", "++5", "- 5"}) {
        EXPECT_THROW(StrToInt(text), EConvertError) << '"' << text << '"';
        EXPECT_EQ(StrToIntDef(text, 1), 1) << '"' << text << '"';
    }
    try {
        StrToInt("abc");
        ADD_FAILURE() << "no exception";
    } catch (const EConvertError& e) {
        EXPECT_STREQ(e.what(), "'abc' is not a valid integer value");
    }
}

TEST(IntText, FormatsWithPrecision)
{
    EXPECT_EQ(IntToStr(-31), "-31");
    EXPECT_EQ(FormatInt("%.4d", 7), "0007");
    EXPECT_EQ(FormatInt("%.4d", 20160), "20160");
    EXPECT_EQ(FormatInt("%.2d", 8), "08");
    EXPECT_EQ(FormatInt("%.2d", 12), "12");
    EXPECT_EQ(FormatInt("%d", 5), "5");
    EXPECT_THROW(FormatInt("%s", 5), EConvertError);
    EXPECT_THROW(FormatInt("%.2x", 5), EConvertError);
}

// The C library's printf is the measure, signs and the extremes included.
TEST(IntText, FormatsAsPrintfDoes)
{
    // A precision of 0 matters for the value 0 alone, which "%.0d" prints as no characters at all.
    const char* const patterns[] = {"%d", "%.0d", "%.1d", "%.2d", "%.4d", "%.12d"};
    const int values[] = {0, 7, -7, 99, -100, 20160, INT_MAX, INT_MIN};
    for (const char* pattern : patterns) {
        for (int value : values) {
            char expected[64];
            std::snprintf(expected, sizeof expected, pattern, value);
            // The longest result is a sign and twelve digits, well inside the buffer.
            EXPECT_EQ(FormatInt(pattern, value), expected) << pattern << " of " << value;
        }
    }
}

}  // namespace
