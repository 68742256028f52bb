#pragma once
#include <QPoint>
#include <QRect>

// Where the window lays out day cell 1 to 37 on the grid panel: seven
// columns from Sunday, 55 pixels apart, rows 40 pixels apart.
constexpr QRect DayNumberRect(int cell)
{
    const int column = (cell - 1) % 7, row = (cell - 1) / 7;
    return {15 + 55 * column, 51 + 40 * row, 40, 17};
}

constexpr QRect LunarTextRect(int cell) { return DayNumberRect(cell).translated(0, 18); }

// The selection box frames the day number and the lunar text.
constexpr QPoint BoxTopLeft(int cell) { return DayNumberRect(cell).topLeft() - QPoint(2, 5); }
