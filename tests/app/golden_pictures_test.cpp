#include <QFile>
#include <QImage>
#include <cstdlib>
#include <optional>

#include "CalendarWindow.h"
#include "WindowPositions.h"
#include "support/Pixels.h"

namespace {

// The calendar as the program's window draws it for a fixed clock, compared
// pixel for pixel with a committed picture. scripts/render-golden.sh writes
// the pictures anew; look at every changed one before committing it.
struct Golden {
    const char* name;
    Word year, month, day;
    std::optional<Word> pressedDay;
};
void PrintTo(const Golden& row, std::ostream* out) { *out << row.name; }

const Golden kGoldens[] = {
    // The README's picture: lunar new year on a Monday, with the eve, a
    // Gregorian festival, a solar term and both weekend columns.
    {"LunarNewYear2016", 2016, 2, 8, std::nullopt},
    // Six rows, and a leap month starting on the 23rd.
    {"LeapMonthInSixRows2020", 2020, 5, 23, std::nullopt},
    {"FirstDayOfTheRange1901", 1901, 1, 1, std::nullopt},
    {"LastDayOfTheRange2050", 2050, 12, 31, std::nullopt},
    {"ClockOutsideTheRange2060", 2060, 10, 10, std::nullopt},
    // A press moves the box, the header day and the strip; the month's
    // holiday, lunar festival, solar terms and lunar month name stay.
    {"NationalDayPressed2023", 2023, 10, 1, Word{10}},
    // The long holiday names drawn at the small size.
    {"LongHolidayNames2023", 2023, 12, 25, std::nullopt},
};

const char* const kWriteVariable = "CALENDAR_WRITE_GOLDEN";

QString GoldenPath(const char* name) { return QStringLiteral(GOLDEN_DIR "/%1.png").arg(QLatin1String(name)); }

std::string FirstDifference(const QImage& drawn, const QImage& expected)
{
    if (drawn.size() != expected.size()) return "the sizes differ";
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            if (drawn.pixel(x, y) != expected.pixel(x, y)) {
                return "first at (" + std::to_string(x) + ", " + std::to_string(y) + ")";
            }
        }
    }
    return "in format only";
}

class GoldenPicture : public CalendarWindow, public testing::WithParamInterface<Golden> {};

TEST_P(GoldenPicture, MatchesTheCommittedPicture)
{
    const Golden& golden = GetParam();
    Open(golden.year, golden.month, golden.day);
    if (golden.pressedDay) Click(DayNumberOf(CellOf(*golden.pressedDay)));
    const QImage drawn = Grab(Frame());
    const QString path = GoldenPath(golden.name);

    if (std::getenv(kWriteVariable) != nullptr) {
        ASSERT_TRUE(drawn.save(path, "PNG")) << "cannot write " << path.toStdString();
        GTEST_SKIP() << "wrote " << path.toStdString();
    }

    const QImage expected = QImage(path).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(expected.isNull()) << "no picture " << path.toStdString();
    if (drawn == expected) return;

    const QString actualPath = QStringLiteral("%1.actual.png").arg(QLatin1String(golden.name));
    drawn.save(actualPath, "PNG");
    ADD_FAILURE() << "the drawing differs from " << path.toStdString() << ", " << FirstDifference(drawn, expected)
                  << "; it was written to " << actualPath.toStdString() << " in the test's directory";
}

INSTANTIATE_TEST_SUITE_P(FixedDays, GoldenPicture, testing::ValuesIn(kGoldens), RowName());

TEST(ReadmePicture, IsTheGoldenPictureOfLunarNewYear2016)
{
    QFile readme(QStringLiteral(README_PICTURE));
    QFile golden(GoldenPath("LunarNewYear2016"));
    ASSERT_TRUE(readme.open(QIODevice::ReadOnly));
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
    EXPECT_TRUE(readme.readAll() == golden.readAll()) << "scripts/render-golden.sh copies it to docs/";
}

}  // namespace
