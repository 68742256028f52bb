#pragma once
#include <QPoint>
#include <QRect>

#include "support/GridGeometry.h"

// Where a user clicks on the calendar window, in its client area: the middle
// of each control where the layout puts it. The frame stands at (224, 14);
// its header, grid and information strip at 0, 92 and 387 below its top.

constexpr QPoint Middle(const QRect& place)
{
    return {place.left() + place.width() / 2, place.top() + place.height() / 2};
}

constexpr QPoint kFrame{224, 14};
constexpr QPoint kHeader = kFrame;
constexpr QPoint kGrid = kFrame + QPoint(0, 92);
constexpr QPoint kStrip = kFrame + QPoint(0, 387);

constexpr QPoint kPriorYearArrow = kHeader + Middle({56, 7, 35, 22});
constexpr QPoint kNextYearArrow = kHeader + Middle({56, 63, 35, 22});
constexpr QPoint kPriorMonthArrow = kHeader + Middle({147, 7, 35, 22});
constexpr QPoint kNextMonthArrow = kHeader + Middle({147, 63, 35, 22});
constexpr QPoint kYearNumber = kHeader + Middle({27, 28, 84, 35});
constexpr QPoint kMonthNumber = kHeader + Middle({143, 28, 42, 35});
constexpr QPoint kConfirmButton = kHeader + Middle({307, 5, 80, 40});
constexpr QPoint kCancelButton = kHeader + Middle({307, 47, 80, 40});
constexpr QPoint kToday = kStrip + Middle({322, 8, 65, 41});

// Cell 1 to 37.
constexpr QPoint DayNumberOf(int cell) { return kGrid + Middle(DayNumberRect(cell)); }
constexpr QPoint LunarTextOf(int cell) { return kGrid + Middle(LunarTextRect(cell)); }
