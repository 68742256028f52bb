/*
 * Drives the calendar form with a long run of random clicks and moves a model by the same events.
 * After each event the form's captions, places and globals are compared with the model and the
 * expected texts, and at intervals the screen is compared as well. One generator supplies the
 * starting clock and then the events, so a seed is enough to replay a run. The loop ends at the
 * first event that leaves a failure, and the report names the seed and the latest events.
 */
#include <gtest/gtest.h>

#include <QPoint>
#include <QtGlobal>

#include <cstdlib>
#include <deque>
#include <iostream>
#include <memory>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "app/Unit1.h"
#include "datecn/U_DateCn.h"
#include "rtl/IntText.h"
#include "stress/CalendarModel.h"
#include "stress/ExpectedStrip.h"
#include "stress/ExpectedTexts.h"
#include "stress/UserEvent.h"
#include "stress/UserInput.h"
#include "support/Cp950Printer.h"
#include "support/GridGeometry.h"
#include "support/Pixels.h"
#include "support/PinnedToday.h"
#include "support/WindowInput.h"

// Positions in failure messages as x,y.
static void PrintTo(const QPoint& point, std::ostream* out) { *out << point.x() << "," << point.y(); }

namespace {

#ifndef STRESS_EVENT_COUNT
// A build may define its own count, which then takes the place of this one.
#define STRESS_EVENT_COUNT 20000
#endif

constexpr std::uint32_t kDefaultSeed = 20161108;
constexpr std::size_t kEventsShownOnFailure = 25;
// The screen is compared with a fresh drawing of the window after every tenth
// event and after the last, so that one seed checks the same events on every
// machine: 2,000 comparisons in 20,000 events (500 in the sanitize build's
// 5,000), about a third of the run's time.
constexpr int kEventsPerComparison = 10;

// CALENDAR_STRESS_SEED replays or explores another run.
std::uint32_t Seed()
{
    // Text that does not start with a number is read as 0, so it runs seed 0 and not the default
    // one.
    const char* text = std::getenv("CALENDAR_STRESS_SEED");
    return text != nullptr ? static_cast<std::uint32_t>(std::strtoul(text, nullptr, 10)) : kDefaultSeed;
}

// Qt's offscreen screen says at every popup that it cannot grab the keyboard
// or raise the menu; thousands of those lines would bury a failure.
QtMessageHandler passOn = nullptr;

// Qt takes a plain function here, which can carry no state of its own; the handler that was there
// before is therefore kept in passOn, and other messages go on to it.
void DropOffscreenNotices(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.startsWith(QLatin1String("This plugin does not support"))) return;
    passOn(type, context, message);
}

class RandomUse : public testing::Test {
protected:
    void SetUp() override
    {
        passOn = qInstallMessageHandler(DropOffscreenNotices);
        // Collects what reaches the application's handler, so that ExpectShows can fail on it
        // after the event that caused it.
        Application->OnException = [this](TObject*, const std::exception& error) {
            escaped.push_back(error.what());
        };
    }

    void TearDown() override
    {
        // The handler holds a pointer to this fixture and must not outlive it.
        Application->OnException = nullptr;
        qInstallMessageHandler(passOn);
    }

    // The frame shows exactly what the model says, on every part of the window.
    void ExpectShows(const Tframe_Calendar& frame, const CalendarModel& model)
    {
        EXPECT_EQ(CurYear, model.year);
        EXPECT_EQ(CurMonth, model.month);
        // CurDay is the kept day, not the one shown: going from 31 January to February leaves it
        // at 31 while lbl_ChooseDay reads 28 or 29.
        EXPECT_EQ(CurDay, model.day);
        EXPECT_EQ(frame.lbl_ChooseYear->Caption(), IntToStr(model.year));
        EXPECT_EQ(frame.lbl_ChooseMonth->Caption(), IntToStr(model.month));
        EXPECT_EQ(frame.lbl_BackYear->Caption(), IntToStr(model.year));
        EXPECT_EQ(frame.lbl_BackMonth->Caption(), IntToStr(model.month));

        const Word shown = model.ShownDay();
        // Made from the shown day, because the kept one may not exist in this month and EncodeDate
        // would throw, as for 31 April.
        const TDateTime chosen = EncodeDate(model.year, model.month, shown);
        // In a month that starts in cell 2, day 8 is in cell 2 + 8 - 1 = 9.
        const int chosenCell = model.FirstCell() + shown - 1;
        EXPECT_EQ(frame.lbl_ChooseDay->Caption(), IntToStr(shown));
        EXPECT_EQ(QPoint(frame.Choose_Box->Left(), frame.Choose_Box->Top()), BoxTopLeft(chosenCell));
        EXPECT_EQ(Readable(frame.lbl_Star->Caption()), Readable(GetStarSignOfDay(shown, chosen)));
        EXPECT_EQ(Readable(frame.lbl_ChnDateShow->Caption()), Readable(ExpectedLunarDateLine(chosen)));
        EXPECT_EQ(Readable(frame.lbl_Vaction->Caption()), Readable(ExpectedAnnotations(chosen)));
        EXPECT_EQ(frame.ChooseDate, ExpectedChooseDate(model.year, model.month, shown));

        for (int cell = 1; cell <= 37; ++cell) {
            const TLabel& number = *DayLabels[cell];
            const TLabel& lunar = *CnDayLabels[cell];
            // The same sum turned round: 0 or less before the month begins, more than Length()
            // after it ends.
            const int day = cell - model.FirstCell() + 1;
            const bool inMonth = day >= 1 && day <= model.Length();
            EXPECT_EQ(number.Visible(), inMonth) << "day number of cell " << cell;
            EXPECT_EQ(lunar.Visible(), inMonth) << "lunar text of cell " << cell;
            // A cell outside the month has no date to encode, so its caption and place are left
            // unchecked.
            if (!inMonth) continue;
            const TDateTime date = EncodeDate(model.year, model.month, static_cast<Word>(day));
            EXPECT_EQ(number.Caption(), IntToStr(day)) << "cell " << cell;
            EXPECT_EQ(Readable(lunar.Caption()), Readable(ExpectedLunarText(date))) << "day " << day;
            EXPECT_EQ(QPoint(number.Left(), number.Top()), DayNumberRect(cell).topLeft()) << "day " << day;
            EXPECT_EQ(QPoint(lunar.Left(), lunar.Top()), LunarTextRect(cell).topLeft()) << "day " << day;
        }
        // The message is evaluated only when the check fails, so front() is never called on an
        // empty list.
        EXPECT_TRUE(escaped.empty()) << "an event handler let out: " << escaped.front();
    }

    std::vector<std::string> escaped;
};

TEST_F(RandomUse, EveryEventLeavesTheWindowShowingTheChosenDayOfTheMonthOnShow)
{
    const std::uint32_t seed = Seed();
    std::cout << "seed " << seed << " (set CALENDAR_STRESS_SEED to replay another), " << STRESS_EVENT_COUNT
              << " events\n";
    RecordProperty("seed", static_cast<int>(seed));
    std::mt19937 random(seed);

    // The run starts on a "today" of its own, anywhere the clock may be.
    UserEvent start;
    // This event is never delivered; it holds the starting clock in a form that Describe() can put
    // into the report.
    start.kind = UserEvent::Today;
    start.today = RandomClock(random);
    std::unique_ptr<TForm1> form;
    {
        // The clock is pinned while the form is built and shown, so that it opens on the same day
        // the model starts from. The pin ends with the block, before the first event.
        const PinnedToday clock(start.today);
        form = std::make_unique<TForm1>(nullptr);
        ShowAndWait(*form);
    }
    CalendarModel model = CalendarModel::At(start.today);
    std::deque<std::string> recent;
    // The opening state is checked too; a failure here keeps the loop from starting.
    ExpectShows(*form->fram_Calendar, model);

    int comparisons = 0;
    for (int n = 1; n <= STRESS_EVENT_COUNT && !HasFailure(); ++n) {
        const UserEvent event = RandomEvent(random);
        // Noted before it is delivered, so the failing event is the last line of the report.
        recent.push_back(std::to_string(n) + ": " + event.Describe());
        if (recent.size() > kEventsShownOnFailure) recent.pop_front();
        Deliver(*form, event);
        model.Apply(event);
        ExpectShows(*form->fram_Calendar, model);
        // With a count of 25 the screen would be compared after events 10, 20 and 25.
        if (n % kEventsPerComparison == 0 || n == STRESS_EVENT_COUNT) {
            EXPECT_TRUE(ShowsAsDrawn(*form)) << "the window shows what it showed before a repaint was lost";
            ++comparisons;
        }
    }
    std::cout << comparisons << " comparisons of the screen with a fresh drawing\n";
    if (HasFailure()) {
        std::string replay;
        for (const std::string& line : recent) replay += "\n  " + line;
        ADD_FAILURE() << "seed " << seed << ", started with " << start.Describe()
                      << "; the last events, the failing one last:" << replay;
    }
}

}  // namespace
