/*
 * Checks the conversion between UTF-8 and code page 950 both ways. The strict forms are tested for
 * exact bytes and lengths and must throw on text without a counterpart. The substituting forms
 * never stop at such text in these cases: they put in U+FFFD towards UTF-8 and a question mark
 * towards code page 950, then carry on.
 */
#include <gtest/gtest.h>

#include "rtl/Cp950.h"
#include "rtl/Exceptions.h"

namespace {

TEST(Cp950, ChineseCharactersTakeTwoBytesAndAsciiOne)
{
    const AnsiString spring = Cp950FromUtf8("春節");
    EXPECT_EQ(spring.size(), 4u);
    // Three digits of one byte and three characters of two: 3 + 6 = 9.
    EXPECT_EQ(Cp950FromUtf8("228紀念日").size(), 9u);
    EXPECT_EQ(Cp950FromUtf8("蔣公誕辰/萬聖節").size(), 15u);
    EXPECT_EQ(Cp950FromUtf8("所選擇的日期:").size(), 13u);
    EXPECT_EQ(Cp950FromUtf8("一"), "\xA4\x40");
    EXPECT_EQ(Cp950ToUtf8(spring), "春節");
}

TEST(Cp950, TextWithoutACounterpartIsAnError)
{
    EXPECT_THROW(Cp950FromUtf8("\xF0\x9F\x98\x80"), EConvertError);  // an emoji
    EXPECT_THROW(Cp950ToUtf8("\xA4"), EConvertError);               // half a character
    // A failed conversion leaves nothing behind for the next one.
    EXPECT_EQ(Cp950ToUtf8("\xA4\x40"), "一");
    EXPECT_EQ(Cp950FromUtf8("一"), "\xA4\x40");
}

struct SubstitutionCase {
    const char* what;
    std::string cp950;
    std::string utf8;
};

TEST(Cp950, TheSubstitutingFormsStandInForWhatTheOtherSideLacks)
{
    // A literal such as "\xA4" "1a" is split because a hex escape takes in every hex digit that
    // follows it.
    const SubstitutionCase towardUtf8[] = {
        {"valid text", "\xAC\x4B\xB8\x60 228", "春節 228"},
        {"a lone lead byte at the end", "\xA4\x40\xA4", "一\uFFFD"},
        // '1' is no second byte of Big5, so it shows as itself.
        {"a lead byte before an ASCII byte", "\xA4" "1a", "\uFFFD" "1a"},
        {"an invalid byte amid text", "a\xFF\xA4\x40", "a\uFFFD一"},
    };
    for (const SubstitutionCase& c : towardUtf8) {
        EXPECT_EQ(Cp950ToUtf8Substituting(c.cp950), c.utf8) << c.what;
    }

    // Here utf8 is the input and cp950 the expected result. A character cut off after two of its
    // three bytes gives one question mark, not two.
    const SubstitutionCase towardCp950[] = {
        {"valid text", "\xAC\x4B\xB8\x60 228", "春節 228"},
        {"a simplified character", "?\xA4\xEB", "农月"},
        {"an emoji amid text", "a?\xA4\x40", "a\xF0\x9F\x98\x80一"},
        {"a character cut off at the end", "a?", "a\xE6\x9C"},
        {"a lead byte before an ASCII byte", "?b", "\xE6" "b"},
    };
    for (const SubstitutionCase& c : towardCp950) {
        EXPECT_EQ(Cp950FromUtf8Substituting(c.utf8), c.cp950) << c.what;
    }
}

}  // namespace
