/*
 * Holds the calendar's date, view and window of years as plain values, without any widget. A day
 * of -1 means that none is chosen. Paging keeps the chosen day even through a month too short for
 * it, so 31 vanishes in April and is back in May. When setDate or an arrow changes the year,
 * followYear brings the window along.
 */
#include "calendarrules.h"

CalendarRules::CalendarRules(const QDate& today)
    : m_years(YearCount, FirstYear, FirstWindowYear, YearsPerPage)
    , m_year(today.year())
    , m_month(today.month())
    , m_day(today.day())
{
    // Today outside the range still shows a month the arrows can leave.
    if (m_year < firstYear() || m_year > lastYear() || !today.isValid()) {
        // A clock set to 1980 shows today's month in 1989 with no day chosen; an invalid date
        // shows January 1989.
        m_year = qBound(firstYear(), m_year, lastYear());
        m_month = qBound(1, m_month, 12);
        m_day = -1;
    }
    followYear();
}

int CalendarRules::weekDay(int year, int month, int day)
{
    if (month < 1 || month > 12 || day < 1)
        return -1;
    // Zeller's congruence, with January and February counted as months 13
    // and 14 of the year before.
    if (month < 3) {
        month += 12;
        year -= 1;
    }
    const int k = year % 100;
    const int j = year / 100;
    // The final - 1 shifts Zeller's Saturday = 0 to Sunday = 0. For 1 March 2024, k is 24 and j is
    // 20: 1 + 10 + 24 + 6 + 5 - 40 - 1 = 5, a Friday.
    const int w = day + (26 * (month + 1)) / 10 + k + k / 4 + j / 4 - 2 * j - 1;
    // In C++ the remainder of a negative sum is negative, so -1 has to be brought round to 6.
    return ((w % 7) + 7) % 7;
}

int CalendarRules::daysOfMonth(int year, int month)
{
    switch (month) {
    case 1: case 3: case 5: case 7: case 8: case 10: case 12:
        return 31;
    case 4: case 6: case 9: case 11:
        return 30;
    case 2:
        return ((year % 4 == 0 && year % 100 != 0) || year % 400 == 0) ? 29 : 28;
    default:
        return 0;
    }
}

int CalendarRules::firstCell() const
{
    return weekDay(m_year, m_month, 1);
}

int CalendarRules::endCell() const
{
    // One past the last day's cell. March 2024 begins in cell 5 and ends before 5 + 31 = 36, which
    // takes all six rows.
    return firstCell() + daysOfMonth(m_year, m_month);
}

int CalendarRules::dayInCell(int cell) const
{
    if (cell < firstCell() || cell >= endCell())
        return 0;
    return cell - firstCell() + 1;
}

int CalendarRules::currentCell() const
{
    if (m_day < 1 || m_day > daysOfMonth(m_year, m_month))
        return -1;
    return firstCell() + m_day - 1;
}

int CalendarRules::yearInCell(int row, int column) const
{
    return m_years.window().first + row * GridColumns + column;
}

bool CalendarRules::setDate(const QDate& date)
{
    if (!date.isValid() || date.year() < firstYear() || date.year() > lastYear())
        return false;
    m_year = date.year();
    m_month = date.month();
    m_day = date.day();
    followYear();
    return true;
}

bool CalendarRules::selectedDate(QDate& date) const
{
    if (m_day < 1 || m_day > daysOfMonth(m_year, m_month))
        return false;
    date = QDate(m_year, m_month, m_day);
    return date.isValid();
}

void CalendarRules::clickDay(int row, int column)
{
    const bool inTable = row >= 0 && row < DayRows && column >= 0 && column < DayColumns;
    const int d = row * DayColumns + column - firstCell() + 1;
    // Without the inTable test, column 7 of row 0 would pass for the first cell of row 1.
    m_day = (inTable && d >= 1 && d <= daysOfMonth(m_year, m_month)) ? d : -1;
}

bool CalendarRules::clickMonth(int row, int column)
{
    if (row < 0 || row >= GridRows || column < 0 || column >= GridColumns)
        return false;
    // Row 1, column 2 is 1 * 4 + 2 + 1 = 7, July. The chosen day is left alone, even if this month
    // lacks it.
    m_month = row * GridColumns + column + 1;
    m_view = DayView;
    return true;
}

bool CalendarRules::clickYear(int row, int column)
{
    if (row < 0 || row >= GridRows || column < 0 || column >= GridColumns)
        return false;
    const int year = yearInCell(row, column);
    if (year < firstYear() || year > lastYear())
        return false;
    // No followYear is needed, as the clicked year came from the window itself.
    m_year = year;
    m_view = MonthView;
    return true;
}

bool CalendarRules::switchView()
{
    if (m_view == DayView)
        m_view = MonthView;
    else if (m_view == MonthView)
        m_view = YearView;
    else
        return false;
    return true;
}

bool CalendarRules::left()
{
    switch (m_view) {
    case DayView:
        if (m_month == 1) {
            if (m_year <= firstYear())
                return false;
            m_month = 12;
            --m_year;
        } else {
            --m_month;
        }
        break;
    case MonthView:
        if (m_year <= firstYear())
            return false;
        --m_year;
        break;
    // Moves just the window, not the chosen year. It returns before followYear, which would page
    // straight back to that year.
    case YearView:
        return m_years.pageBackward(false);
    }
    followYear();
    return true;
}

bool CalendarRules::right()
{
    switch (m_view) {
    case DayView:
        if (m_month == 12) {
            if (m_year >= lastYear())
                return false;
            m_month = 1;
            ++m_year;
        } else {
            ++m_month;
        }
        break;
    case MonthView:
        if (m_year >= lastYear())
            return false;
        ++m_year;
        break;
    // Returns early for the same reason as in left().
    case YearView:
        return m_years.pageForward(false);
    }
    followYear();
    return true;
}

void CalendarRules::followYear()
{
    // Bounded: every page moves the window a whole window size or, at the
    // range's end, clamps to it; the range holds few pages.
    for (int guard = 0; guard <= YearCount && !m_years.isInWindow(m_year); ++guard) {
        const bool ok = m_year < m_years.window().first ? m_years.pageBackward(false)
                                                        : m_years.pageForward(false);
        // When paging is refused, the window is asked to go straight to the year; if that fails
        // too, the loop gives up.
        if (!ok && !m_years.moveWindowTo(m_year))
            break;
    }
}
