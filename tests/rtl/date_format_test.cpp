/*
 * Checks how FormatDateTime turns a date into text by its pattern, and that a slash prints
 * FormatSettings.DateSeparator. That setting belongs to the whole process, so the fixture puts it
 * back after each test.
 */
#include <gtest/gtest.h>

#include "rtl/DateFormat.h"

namespace {

class DateFormat : public testing::Test {
protected:
    void TearDown() override { FormatSettings = saved_; }
    // Copied while the fixture is built, before the test body can change the settings.
    TFormatSettings saved_ = FormatSettings;
};

TEST_F(DateFormat, FieldsArePaddedByTheirPattern)
{
    const TDateTime date = EncodeDate(2016, 2, 8);
    const std::pair<const char*, const char*> cases[] = {
        {"yyyy", "2016"}, {"mm", "02"}, {"dd", "08"}, {"m", "2"}, {"d", "8"}, {"yy", "16"},
        {"YYYY-MM-DD", "2016-02-08"}, {"yyyymmdd", "20160208"}, {"\"d\"d", "d8"},
    };
    for (const auto& [pattern, expected] : cases) {
        EXPECT_EQ(FormatDateTime(pattern, date), expected) << pattern;
    }
    EXPECT_EQ(FormatDateTime("yyyy", EncodeDate(7, 1, 1)), "0007");
}

TEST_F(DateFormat, SlashPrintsTheProcessWideSeparator)
{
    const TDateTime date = EncodeDate(2016, 12, 31);
    FormatSettings.DateSeparator = '-';
    EXPECT_EQ(FormatDateTime("yyyy/mm/dd", date), "2016-12-31");
    FormatSettings.DateSeparator = '/';
    EXPECT_EQ(FormatDateTime("yyyy/mm/dd", date), "2016/12/31");
}

}  // namespace
