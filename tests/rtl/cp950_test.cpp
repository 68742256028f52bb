#include <gtest/gtest.h>

#include "rtl/Cp950.h"
#include "rtl/Exceptions.h"

namespace {

TEST(Cp950, ChineseCharactersTakeTwoBytesAndAsciiOne)
{
    const AnsiString spring = Cp950FromUtf8("春節");
    EXPECT_EQ(spring.size(), 4u);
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

}  // namespace
