#include <benchmark/benchmark.h>

#include <QCalendarWidget>
#include <QTest>
#include <QToolButton>
#include <QWindow>
#include <cstdlib>

#include "app/Unit1.h"
#include "datecn/U_DateCn.h"
#include "support/PinnedToday.h"
#include "support/WindowInput.h"
#include "vcl/Startup.h"

namespace {

constexpr int kMonthsInRange = (LastYear - FirstYear + 1) * 12;

// The window as the program shows it, on a pinned first day of the range.
struct ShownForm {
    ShownForm()
    {
        const PinnedToday clock(EncodeDate(FirstYear, 1, 15));
        ShowAndWait(form);
    }
    TForm1 form{nullptr};
    Tframe_Calendar& frame = *form.fram_Calendar;
};

// Drawing alone, without input or repaint, month by month over the range.
void BM_ShowCalendarEveryMonth(benchmark::State& state)
{
    ShownForm shown;
    for (auto _ : state) {
        for (Word year = FirstYear; year <= LastYear; ++year)
            for (Word month = 1; month <= 12; ++month) shown.frame.ShowCalendar(EncodeDate(year, month, 15));
        // The repaints the drawing asked for are not its cost.
        state.PauseTiming();
        ProcessEvents();
        state.ResumeTiming();
    }
    const auto months = static_cast<double>(state.iterations()) * kMonthsInRange;
    state.counters["per_month"] = benchmark::Counter(months, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ShowCalendarEveryMonth)->Unit(benchmark::kMillisecond);

// One step as the user sees it: a click on the next-month arrow, then the
// whole calendar painted afresh.
void BM_NextMonthShown(benchmark::State& state)
{
    ShownForm shown;
    const QPoint arrow = CentreOf(*shown.frame.btn_NextMonth);
    for (auto _ : state) {
        if (CurYear == LastYear && CurMonth == 12) {
            state.PauseTiming();
            const PinnedToday clock(EncodeDate(FirstYear, 1, 15));
            shown.frame.lbl_TodayClick(nullptr);
            state.ResumeTiming();
        }
        ClickAt(shown.form, arrow);
        // Grabbed as Qt's calendar is below, without a conversion of the picture.
        benchmark::DoNotOptimize(shown.frame.Widget()->grab());
    }
}
BENCHMARK(BM_NextMonthShown)->Unit(benchmark::kMicrosecond);

// The same step on Qt's own calendar of the same size, from the same month.
void BM_QtCalendarNextMonthShown(benchmark::State& state)
{
    QCalendarWidget calendar;
    calendar.resize(400, 450);
    calendar.setSelectedDate(QDate(FirstYear, 1, 15));
    calendar.show();
    if (!QTest::qWaitForWindowExposed(&calendar)) {
        state.SkipWithError("Qt's calendar was never shown");
        return;
    }
    const auto* next = calendar.findChild<QToolButton*>(QStringLiteral("qt_calendar_nextmonth"));
    const QPoint arrow = next->mapTo(&calendar, next->rect().center());
    for (auto _ : state) {
        QTest::mouseClick(calendar.windowHandle(), Qt::LeftButton, {}, arrow);
        benchmark::DoNotOptimize(calendar.grab());
    }
}
BENCHMARK(BM_QtCalendarNextMonthShown)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    benchmark::Initialize(&argc, argv);
    StartVcl(argv[0]);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
