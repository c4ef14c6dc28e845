#ifndef CALENDARRULES_H
#define CALENDARRULES_H

#include "slidingrange.h"
#include "trellis_qt5_global.h"

#include <QDate>

// What the calendar shows and selects, without a window: the shown month,
// the selected day, the view, the page of years, the weekday and month-length
// arithmetic and where each day falls in the 6 x 7 table. The widget asks it
// and paints.
class TRELLIS_QT5_EXPORT CalendarRules
{
public:
    enum View { DayView = 0, MonthView = 1, YearView = 2 };

    static constexpr int FirstYear = 1989;
    static constexpr int YearCount = 60; // 1989 .. 2048
    static constexpr int FirstWindowYear = 2013;
    static constexpr int YearsPerPage = 12;
    static constexpr int DayRows = 6;
    static constexpr int DayColumns = 7;
    static constexpr int DayCells = DayRows * DayColumns;
    static constexpr int GridRows = 3; // month and year tables
    static constexpr int GridColumns = 4;

    // Weekday of a date, 0 Sunday .. 6 Saturday; -1 for a month outside
    // 1..12 or a day below 1.
    static int weekDay(int year, int month, int day);
    // Days of the month in the Gregorian calendar; 0 for a month outside 1..12.
    static int daysOfMonth(int year, int month);

    // Shows today's month with today selected.
    explicit CalendarRules(const QDate& today);

    View view() const { return m_view; }
    int year() const { return m_year; }
    int month() const { return m_month; }
    // The selected day number, or -1 for none. It is kept as it is when the
    // shown month changes, even where that month is shorter.
    int day() const { return m_day; }
    const CSlidingRange& yearWindow() const { return m_years; }
    int firstYear() const { return m_years.minimum(); }
    int lastYear() const { return m_years.maximum(); }

    // Cell of day 1 (its weekday) and the cell after the month's last day.
    int firstCell() const;
    int endCell() const;
    // Day number shown in a cell, 0 for an empty cell.
    int dayInCell(int cell) const;
    // Cell of the selected day, or -1 when no day of the shown month is
    // selected.
    int currentCell() const;
    // Year shown in a cell of the year table.
    int yearInCell(int row, int column) const;

    // False, with nothing changed, for a date outside the year range.
    bool setDate(const QDate& date);
    // False when no day is selected or the selected day does not exist in the
    // shown month, so that no invalid date is ever handed on.
    bool selectedDate(QDate& date) const;

    // Table clicks; a click on an empty day cell clears the selection.
    void clickDay(int row, int column);
    bool clickMonth(int row, int column);
    bool clickYear(int row, int column);
    // Day view to month view to year view; false in the year view.
    bool switchView();
    // The arrows of the bar; false where they do nothing (the range's ends).
    bool left();
    bool right();

private:
    // Pages the year window until it shows the shown year.
    void followYear();

    CSlidingRange m_years;
    View m_view = DayView;
    int m_year;
    int m_month;
    int m_day;
};

#endif
