/*
 * Draws random calendar events and clock days, and puts an event into words for the failure
 * report. RandomEvent draws a kind by weight and then just the fields that kind uses; the rest
 * keep their defaults. The randomness comes from the caller's generator alone, so any change in
 * the number or order of draws changes the run that a seed gives.
 */
#include "stress/UserEvent.h"

#include <array>

#include "datecn/U_DateCn.h"
#include "support/ButtonName.h"

namespace {

// Modulo on the raw engine output, so a seed gives the same events with any
// standard library.
int Below(std::mt19937& random, int bound) { return static_cast<int>(random() % static_cast<unsigned>(bound)); }

int Between(std::mt19937& random, int low, int high) { return low + Below(random, high - low + 1); }

std::string DateText(TDateTime date)
{
    Word year = 0, month = 0, day = 0;
    DecodeDate(date, year, month, day);
    return std::to_string(year) + "-" + std::to_string(month) + "-" + std::to_string(day);
}

}  // namespace

std::string UserEvent::Describe() const
{
    switch (kind) {
    case PriorYear: return "prior year";
    case NextYear: return "next year";
    case PriorMonth: return "prior month";
    case NextMonth: return "next month";
    case MonthItem: return "month popup item " + std::to_string(month);
    case YearItem: return "year popup item " + std::to_string(year);
    case CellClick:
        return std::string(ButtonName(button)) + " click on cell " + std::to_string(cell) +
               (onLunar ? " (lunar text)" : " (day number)");
    case Today: return "today, clock at " + DateText(today);
    }
    return "?";
}

TDateTime RandomClock(std::mt19937& random)
{
    static const TDateTime first = EncodeDate(1895, 1, 1);
    static const TDateTime last = EncodeDate(2060, 12, 31);
    // Below stops short of its bound, so the added 1 lets the last day be drawn.
    return first + Below(random, static_cast<int>(last - first) + 1);
}

UserEvent RandomEvent(std::mt19937& random)
{
    // Percent of the events of each kind.
    constexpr std::array<std::pair<UserEvent::Kind, int>, 8> kWeights{{
        {UserEvent::PriorYear, 11},
        {UserEvent::NextYear, 11},
        {UserEvent::PriorMonth, 14},
        {UserEvent::NextMonth, 14},
        {UserEvent::MonthItem, 8},
        {UserEvent::YearItem, 8},
        {UserEvent::CellClick, 28},
        {UserEvent::Today, 6},
    }};
    // The weights add up to 100, so every roll meets a kind. With a smaller sum the rolls left
    // over would keep the default, PriorYear.
    int roll = Below(random, 100);
    UserEvent event;
    for (const auto& [kind, weight] : kWeights) {
        if (roll < weight) {
            event.kind = kind;
            break;
        }
        // A roll of 30 loses 11 and 11, and the 8 left is under 14: a prior month.
        roll -= weight;
    }
    switch (event.kind) {
    case UserEvent::MonthItem: event.month = Between(random, 1, 12); break;
    case UserEvent::YearItem: event.year = Between(random, FirstYear, LastYear); break;
    case UserEvent::CellClick:
        // A month of 31 days that starts in cell 7 ends in cell 37, the last one.
        event.cell = Between(random, 1, 37);
        event.onLunar = Below(random, 2) == 1;
        event.button = static_cast<TMouseButton>(Below(random, 3));
        break;
    case UserEvent::Today: event.today = RandomClock(random); break;
    default: break;
    }
    return event;
}
