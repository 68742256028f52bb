/*
 * Times the date engine in two ways: one LunarDateCode call on successive days, and a wide set of
 * queries for each day from FirstYear to LastYear. Both walk the same bounds and end in
 * ReportPerDate, which turns their different iteration sizes into a comparable time per date.
 * DoNotOptimize keeps the results in use, so the compiler cannot drop the calls being timed.
 */
#include <benchmark/benchmark.h>

#include "datecn/U_DateCn.h"
#include "rtl/DateValue.h"

namespace {

const TDateTime kFirstDay = EncodeDate(FirstYear, 1, 1);
const TDateTime kLastDay = EncodeDate(LastYear, 12, 31);
// Both ends count, hence the + 1: 1 January to 31 December of a common year differ by 364 but span
// 365 days.
const auto kDaysInRange = static_cast<std::int64_t>(kLastDay - kFirstDay) + 1;

// Time per date, as the budget states it.
void ReportPerDate(benchmark::State& state, std::int64_t datesPerIteration)
{
    const auto dates = static_cast<double>(state.iterations() * datesPerIteration);
    state.SetItemsProcessed(static_cast<std::int64_t>(dates));
    // An inverted rate is time per date: 1000 dates in 2 ms show as 2 microseconds.
    state.counters["per_date"] = benchmark::Counter(dates, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_LunarDateCode(benchmark::State& state)
{
    TDateTime date = kFirstDay;
    for (auto _ : state) {
        benchmark::DoNotOptimize(LunarDateCode(date));
        // Wraps to the first day after the last, so the date stays in range however many
        // iterations run.
        date = date < kLastDay ? date + 1 : kFirstDay;
    }
    ReportPerDate(state, 1);
}
BENCHMARK(BM_LunarDateCode);

// Everything the calendar asks of the engine, for every day of the range.
void BM_AllOperationsOverTheRange(benchmark::State& state)
{
    for (auto _ : state) {
        for (TDateTime date = kFirstDay; date <= kLastDay; date += 1) {
            const int day = GetDayNum(date);
            benchmark::DoNotOptimize(GetYearNum(date));
            benchmark::DoNotOptimize(GetMonthNum(date));
            benchmark::DoNotOptimize(DayOfYearNum(date));
            benchmark::DoNotOptimize(LunarDateCode(date));
            benchmark::DoNotOptimize(GetCnMonthName(date));
            benchmark::DoNotOptimize(GetCnDayName(date));
            benchmark::DoNotOptimize(GetBranchAnimal(date));
            benchmark::DoNotOptimize(GetStemBranch(date));
            benchmark::DoNotOptimize(GetSolarTerm(date));
            benchmark::DoNotOptimize(GetNationalHoliday(false, day, date));
            benchmark::DoNotOptimize(GetGregorianFestival(true, day, date));
            benchmark::DoNotOptimize(GetLunarFestival(date));
            benchmark::DoNotOptimize(GetStarSignOfDay(day, date));
            benchmark::DoNotOptimize(GetStarSign(date));
        }
    }
    ReportPerDate(state, kDaysInRange);
}
BENCHMARK(BM_AllOperationsOverTheRange)->Unit(benchmark::kMillisecond);

}  // namespace
