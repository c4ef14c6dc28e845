/*
 * Checks the logic below the calendar widget with plain values and no window. CSlidingRange keeps
 * a window of consecutive numbers inside a fixed range; CalendarRules uses one for its pages of
 * twelve years from 1989 to 2048 and adds the view, the shown year and month, and the chosen day
 * number. Calls that may be refused return a bool, and the tests check both that result and the
 * state left behind. The day number is kept apart from the shown month, so it can outlast a month
 * that lacks it.
 */
#include "calendarrules.h"
#include "slidingrange.h"

#include <QtTest>

// The calendar's arithmetic and rules without a window: weekdays, month
// lengths, the paged year window, selection and the arrows.
class TestCalendarRules : public QObject
{
    Q_OBJECT

private slots:
    // A slot ending in _data fills the table for the slot of the same name without it, which then
    // runs once per row.
    void weekDays_data();
    void weekDays();
    void weekDaysAgreeWithTheCalendarOverTheRange();
    void monthLengths_data();
    void monthLengths();
    void monthLengthsAgreeOverCenturies();

    void slidingRangePagesTheYears();
    void slidingRangeClamps();
    void slidingRangeMovesAndSlides_data();
    void slidingRangeMovesAndSlides();
    void slidingRangeKeepsItsWindowInside();

    void startsAtToday();
    void setDateInsideAndOutsideTheRange_data();
    void setDateInsideAndOutsideTheRange();
    void cellsOfAMonth();
    void clickingDays_data();
    void clickingDays();
    void dayMissingInTheShownMonthIsNoDate();
    void viewsAndTableClicks();
    void arrowsAtTheRangeEnds_data();
    void arrowsAtTheRangeEnds();
    void dayArrowsPageTheYearWindow();
};

void TestCalendarRules::weekDays_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    // 0 is Sunday and 6 Saturday; -1 is the answer for month 0, month 13 and day 0.
    QTest::addColumn<int>("weekday");
    QTest::newRow("2024-01-01 Monday") << 2024 << 1 << 1 << 1;
    QTest::newRow("2000-03-01 Wednesday, negative sum") << 2000 << 3 << 1 << 3;
    QTest::newRow("2000-01-01 Saturday, leap century") << 2000 << 1 << 1 << 6;
    QTest::newRow("2000-02-29 Tuesday") << 2000 << 2 << 29 << 2;
    QTest::newRow("1900-01-01 Monday") << 1900 << 1 << 1 << 1;
    QTest::newRow("1900-03-01 Thursday, common century") << 1900 << 3 << 1 << 4;
    QTest::newRow("1989-01-01 Sunday, first of range") << 1989 << 1 << 1 << 0;
    QTest::newRow("2048-12-31 Thursday, last of range") << 2048 << 12 << 31 << 4;
    QTest::newRow("month 0") << 2024 << 0 << 1 << -1;
    QTest::newRow("month 13") << 2024 << 13 << 1 << -1;
    QTest::newRow("day 0") << 2024 << 5 << 0 << -1;
}

void TestCalendarRules::weekDays()
{
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, day);
    QFETCH(int, weekday);
    QCOMPARE(CalendarRules::weekDay(year, month, day), weekday);
}

void TestCalendarRules::weekDaysAgreeWithTheCalendarOverTheRange()
{
    // Goes well beyond 1989 to 2048 so that the common centuries 1900 and 2100 are covered as well
    // as the leap century 2000.
    for (QDate d(1900, 1, 1); d <= QDate(2100, 12, 31); d = d.addDays(1)) {
        // The remainder turns only Qt's 7 for Sunday into 0 and leaves 1 to 6 as they are.
        const int expected = d.dayOfWeek() % 7; // Qt: 1 Monday .. 7 Sunday
        // A plain comparison with QFAIL stops at the first wrong day and names it, which a bare
        // mismatch of two weekday numbers would not do.
        if (CalendarRules::weekDay(d.year(), d.month(), d.day()) != expected)
            QFAIL(qPrintable(d.toString(Qt::ISODate)));
    }
}

void TestCalendarRules::monthLengths_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    // 0 marks a month outside 1 to 12, so a caller can tell it from a real length.
    QTest::addColumn<int>("days");
    QTest::newRow("February 1900, century") << 1900 << 2 << 28;
    QTest::newRow("February 2000, 400 years") << 2000 << 2 << 29;
    QTest::newRow("February 2024, leap") << 2024 << 2 << 29;
    QTest::newRow("February 2023") << 2023 << 2 << 28;
    QTest::newRow("April") << 2023 << 4 << 30;
    QTest::newRow("November") << 2023 << 11 << 30;
    QTest::newRow("December") << 2023 << 12 << 31;
    QTest::newRow("month 13") << 2023 << 13 << 0;
    QTest::newRow("month 0") << 2023 << 0 << 0;
    QTest::newRow("month -1") << 2023 << -1 << 0;
}

void TestCalendarRules::monthLengths()
{
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, days);
    QCOMPARE(CalendarRules::daysOfMonth(year, month), days);
}

void TestCalendarRules::monthLengthsAgreeOverCenturies()
{
    // Eight hundred years span two full cycles of the Gregorian leap rule, so each kind of century
    // occurs: 1700 is common, 2000 is leap.
    for (int y = 1600; y <= 2400; ++y)
        for (int m = 1; m <= 12; ++m)
            if (CalendarRules::daysOfMonth(y, m) != QDate(y, m, 1).daysInMonth())
                QFAIL(qPrintable(QStringLiteral("%1-%2").arg(y).arg(m)));
}

void TestCalendarRules::slidingRangePagesTheYears()
{
    // The arguments are the count, the minimum, the start of the window and its size. The maximum
    // follows as 1989 + 60 - 1 = 2048.
    CSlidingRange r(60, 1989, 2013, 12);
    QCOMPARE(r.minimum(), 1989);
    QCOMPARE(r.maximum(), 2048);
    QCOMPARE(r.windowSize(), 12);
    // Both ends belong to the window: 2013 + 12 - 1 = 2024.
    QCOMPARE(r.window(), qMakePair(2013, 2024));

    QList<QPair<int, int>> back;
    // The loop ends only because the call returns false once no whole page is left. From 2013 that
    // takes (2013 - 1989) / 12 = 2 steps.
    while (r.pageBackward(false))
        back.append(r.window());
    QCOMPARE(back, (QList<QPair<int, int>>{{2001, 2012}, {1989, 2000}}));
    QCOMPARE(r.window(), qMakePair(1989, 2000));
    QVERIFY(!r.pageBackward(true)); // already at the start: nothing to clamp to

    QList<QPair<int, int>> forward;
    while (r.pageForward(false))
        forward.append(r.window());
    // 60 years make five pages of twelve, so four steps lead from the first to the last.
    QCOMPARE(forward, (QList<QPair<int, int>>{{2001, 2012}, {2013, 2024}, {2025, 2036}, {2037, 2048}}));
    QVERIFY(!r.pageForward(true));
    QVERIFY(r.isInWindow(2037) && r.isInWindow(2048));
    QVERIFY(!r.isInWindow(2036) && !r.isInWindow(2049));
}

void TestCalendarRules::slidingRangeClamps()
{
    // 0 .. 9 in windows of 4: pages do not tile the range.
    CSlidingRange r(10, 0, 0, 4);
    QVERIFY(r.pageForward(false));
    QCOMPARE(r.window(), qMakePair(4, 7));
    // The next page would be 8 to 11, past the maximum 9. With false the call refuses and leaves
    // the window where it is.
    QVERIFY(!r.pageForward(false));
    QCOMPARE(r.window(), qMakePair(4, 7));
    // With true the window goes as far as it can and keeps its size: 9 - 4 + 1 = 6, so it covers 6
    // to 9.
    QVERIFY(r.pageForward(true));
    QCOMPARE(r.window(), qMakePair(6, 9));
    // Paging back starts from the clamped window, 6 - 4 = 2, so the pages no longer fall on 0, 4
    // and 8.
    QVERIFY(r.pageBackward(false));
    QCOMPARE(r.window(), qMakePair(2, 5));
    // 2 - 4 is below 0, so only the clamping call that follows can move on, and it stops at 0.
    QVERIFY(!r.pageBackward(false));
    QVERIFY(r.pageBackward(true));
    QCOMPARE(r.window(), qMakePair(0, 3));
}

void TestCalendarRules::slidingRangeMovesAndSlides_data()
{
    QTest::addColumn<QString>("op");
    QTest::addColumn<int>("arg");
    QTest::addColumn<bool>("result");
    // The end needs no column of its own, since the window keeps its twelve years and ends at
    // start + 11.
    QTest::addColumn<int>("start");
    // From the window 2013 .. 2024 of 1989 .. 2048.
    QTest::newRow("move below the range") << "move" << 1988 << false << 2013;
    QTest::newRow("move above the range") << "move" << 2049 << false << 2013;
    // The result tells whether the window moved, not whether the value can be seen: 2020 is
    // already inside, so the answer is false.
    QTest::newRow("move inside the window") << "move" << 2020 << false << 2013;
    QTest::newRow("move to the window's end") << "move" << 2024 << false << 2013;
    QTest::newRow("move behind the window") << "move" << 2025 << true << 2025;
    // The window begins at the value itself and not at a page boundary. CalendarRules::setDate
    // differs here: 1990 gives it the page from 1989.
    QTest::newRow("move before the window") << "move" << 1995 << true << 1995;
    // Beginning at 2045 the window would end at 2056, so it is pulled back to 2048 - 11 = 2037.
    QTest::newRow("move near the maximum ends at it") << "move" << 2045 << true << 2037;
    QTest::newRow("move to the minimum") << "move" << 1989 << true << 1989;
    // 2013 + 24 = 2037 ends exactly at 2048. One more step, as in the next row, is refused whole
    // and not shortened.
    QTest::newRow("slide forward to the maximum") << "forward" << 24 << true << 2037;
    QTest::newRow("slide forward past it") << "forward" << 25 << false << 2013;
    QTest::newRow("slide back to the minimum") << "backward" << 24 << true << 1989;
    QTest::newRow("slide back past it") << "backward" << 25 << false << 2013;
    QTest::newRow("slide by a negative count") << "forward" << -1 << false << 2013;
    // 2013 + INT_MAX does not fit an int, so the count has to be turned down without forming that
    // sum.
    QTest::newRow("slide by a huge count") << "forward" << INT_MAX << false << 2013;
    QTest::newRow("slide back by a huge count") << "backward" << INT_MAX << false << 2013;
}

void TestCalendarRules::slidingRangeMovesAndSlides()
{
    QFETCH(QString, op);
    QFETCH(int, arg);
    QFETCH(bool, result);
    QFETCH(int, start);
    CSlidingRange r(60, 1989, 2013, 12);
    bool got = false;
    // Whatever is neither "move" nor "forward" counts as "backward", so a misspelt op in the table
    // would run as a slide back.
    if (op == QLatin1String("move"))
        got = r.moveWindowTo(arg);
    else if (op == QLatin1String("forward"))
        got = r.slideForward(arg);
    else
        got = r.slideBackward(arg);
    QCOMPARE(got, result);
    QCOMPARE(r.window(), qMakePair(start, start + 11));
}

void TestCalendarRules::slidingRangeKeepsItsWindowInside()
{
    CSlidingRange r(10, 0, 8, 4); // a start that would end beyond the maximum
    QCOMPARE(r.window(), qMakePair(6, 9));
    // reset takes its arguments in the order of the constructor and returns the window size really
    // in use: 12 is cut to the 5 values that exist, and the start 0 is raised to the minimum 100.
    QCOMPARE(r.reset(5, 100, 0, 12), 5); // window larger than the range
    QCOMPARE(r.window(), qMakePair(100, 104));
    // A window that fills its range has nowhere to go, with or without clamping.
    QVERIFY(!r.pageForward(true) && !r.pageBackward(true));
    QCOMPARE(r.reset(60, 1989, 2013, 12), 12);
    QCOMPARE(r.window(), qMakePair(2013, 2024));
}

void TestCalendarRules::startsAtToday()
{
    CalendarRules c(QDate(2026, 12, 12));
    QCOMPARE(c.view(), CalendarRules::DayView);
    QCOMPARE(c.year(), 2026);
    QCOMPARE(c.month(), 12);
    QCOMPARE(c.day(), 12);
    // The page is found from 1989 in steps of twelve: 1989 + 3 * 12 = 2025.
    QCOMPARE(c.yearWindow().window(), qMakePair(2025, 2036));

    // A clock beyond the range shows its last month with nothing selected.
    CalendarRules late(QDate(2051, 3, 4));
    QCOMPARE(late.year(), 2048);
    // -1 stands for no chosen day, which is why selectedDate() fails below although a year and
    // month are shown.
    QCOMPARE(late.day(), -1);
    QCOMPARE(late.yearWindow().window(), qMakePair(2037, 2048));
    QDate d;
    QVERIFY(!late.selectedDate(d));
}

void TestCalendarRules::setDateInsideAndOutsideTheRange_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<bool>("accepted");
    // The expected first year after the call. The rules start in June 2020, on the page from 2013,
    // so a refused date must leave 2013.
    QTest::addColumn<int>("windowStart");
    QTest::newRow("2050-01-01") << QDate(2050, 1, 1) << false << 2013;
    QTest::newRow("1988-12-31") << QDate(1988, 12, 31) << false << 2013;
    QTest::newRow("invalid") << QDate() << false << 2013;
    QTest::newRow("1990-05-10 pages back") << QDate(1990, 5, 10) << true << 1989;
    QTest::newRow("1989-01-01") << QDate(1989, 1, 1) << true << 1989;
    // Reaching 2048 takes two pages, 2013 to 2025 to 2037, so setDate must not stop after one.
    QTest::newRow("2048-12-31") << QDate(2048, 12, 31) << true << 2037;
    QTest::newRow("2024-12-31 stays") << QDate(2024, 12, 31) << true << 2013;
    QTest::newRow("2025-01-01 pages on") << QDate(2025, 1, 1) << true << 2025;
}

void TestCalendarRules::setDateInsideAndOutsideTheRange()
{
    QFETCH(QDate, date);
    QFETCH(bool, accepted);
    QFETCH(int, windowStart);
    CalendarRules c(QDate(2020, 6, 15));
    QCOMPARE(c.setDate(date), accepted);
    QCOMPARE(c.yearWindow().window().first, windowStart);
    QDate got;
    QVERIFY(c.selectedDate(got));
    // Accepted or not, a date stays selected: a refusal leaves the former one in place and clears
    // nothing.
    QCOMPARE(got, accepted ? date : QDate(2020, 6, 15));
}

void TestCalendarRules::cellsOfAMonth()
{
    CalendarRules c(QDate(2023, 5, 10)); // 1 May 2023 is a Monday
    // Cells count row by row from 0, seven to a row, so the first cell equals the weekday number
    // of the 1st.
    QCOMPARE(c.firstCell(), 1);
    // One past the last day: 1 + 31 = 32. Cell 32 is therefore already empty, and dayInCell gives
    // 0 for it.
    QCOMPARE(c.endCell(), 32);
    QCOMPARE(c.dayInCell(0), 0);
    QCOMPARE(c.dayInCell(1), 1);
    QCOMPARE(c.dayInCell(31), 31);
    QCOMPARE(c.dayInCell(32), 0);
    QCOMPARE(c.currentCell(), 10);

    // A 31-day month starting on Saturday needs the sixth row.
    QVERIFY(c.setDate(QDate(2021, 10, 31)));
    // The 1st has weekday number 5, so the 31st lies in cell 5 + 31 - 1 = 35, the first cell of
    // the sixth row.
    QCOMPARE(c.firstCell(), 5);
    QCOMPARE(c.endCell(), 36);
    QCOMPARE(c.currentCell(), 35);
}

void TestCalendarRules::clickingDays_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("day");
    // May 2023: day 1 in cell 1.
    QTest::newRow("empty cell before day 1") << 0 << 0 << -1;
    QTest::newRow("day 1") << 0 << 1 << 1;
    QTest::newRow("day 31") << 4 << 3 << 31;
    QTest::newRow("empty cell after the month") << 4 << 4 << -1;
    QTest::newRow("last cell") << 5 << 6 << -1;
    // The table has rows 0 to 5. A position outside it clears the choice just as an empty cell
    // does.
    QTest::newRow("outside the table") << 6 << 0 << -1;
}

void TestCalendarRules::clickingDays()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(int, day);
    CalendarRules c(QDate(2023, 5, 10));
    c.clickDay(row, column);
    QCOMPARE(c.day(), day);
    QDate d;
    QCOMPARE(c.selectedDate(d), day > 0);
    if (day > 0)
        QCOMPARE(d, QDate(2023, 5, day));
    // The day can stand for the cell only because 1 May 2023 is in cell 1; other months need the
    // offset of their first cell.
    QCOMPARE(c.currentCell(), day > 0 ? day : -1);
}

void TestCalendarRules::dayMissingInTheShownMonthIsNoDate()
{
    CalendarRules c(QDate(2023, 1, 31));
    QVERIFY(c.right()); // February 2023 has no 31st
    QCOMPARE(c.month(), 2);
    // The arrow leaves the number 31 untouched. Whether it makes a date is decided only when
    // selectedDate() or currentCell() is asked.
    QCOMPARE(c.day(), 31);
    // A recognisable value, so that the comparison below shows that a failed call does not write
    // to its argument.
    QDate d(2000, 1, 1);
    QVERIFY(!c.selectedDate(d));
    QCOMPARE(d, QDate(2000, 1, 1));
    QCOMPARE(c.currentCell(), -1);
    QVERIFY(c.right()); // March has it again
    QVERIFY(c.selectedDate(d));
    QCOMPARE(d, QDate(2023, 3, 31));

    // 29 February exists only in leap years.
    QVERIFY(c.setDate(QDate(2024, 2, 29)));
    // From the month view the right arrow goes on by a whole year, to 2025; picking February then
    // returns to the day view, where the 29th is missing.
    QVERIFY(c.switchView());
    QVERIFY(c.right());
    QVERIFY(c.clickMonth(0, 1));
    QCOMPARE(c.year(), 2025);
    QVERIFY(!c.selectedDate(d));
}

void TestCalendarRules::viewsAndTableClicks()
{
    CalendarRules c(QDate(2023, 5, 10));
    QVERIFY(c.switchView());
    QCOMPARE(c.view(), CalendarRules::MonthView);
    QVERIFY(c.switchView());
    QCOMPARE(c.view(), CalendarRules::YearView);
    // False means that there is no higher view; switchView does not go round to the days again.
    QVERIFY(!c.switchView());
    QCOMPARE(c.view(), CalendarRules::YearView);

    QCOMPARE(c.yearInCell(0, 0), 2013);
    QCOMPARE(c.yearInCell(2, 3), 2024);
    QVERIFY(!c.clickYear(3, 0));
    QVERIFY(c.clickYear(1, 2)); // 2013 + 4 + 2
    QCOMPARE(c.year(), 2019);
    QCOMPARE(c.view(), CalendarRules::MonthView);

    // Column 4 must be refused by itself: 0 * 4 + 4 = 4 would otherwise pass for May.
    QVERIFY(!c.clickMonth(0, 4));
    // 2 * 4 + 3 = 11 counts from 0, so the month is 12.
    QVERIFY(c.clickMonth(2, 3));
    QCOMPARE(c.month(), 12);
    QCOMPARE(c.view(), CalendarRules::DayView);
    QDate d;
    QVERIFY(c.selectedDate(d)); // the selected day number is kept
    QCOMPARE(d, QDate(2019, 12, 10));
}

void TestCalendarRules::arrowsAtTheRangeEnds_data()
{
    QTest::addColumn<QDate>("start");
    // How often switchView is called before the arrow: 0 leaves the day view, 1 gives the month
    // view, 2 the year view.
    QTest::addColumn<int>("switches");
    QTest::addColumn<bool>("leftArrow");
    QTest::addColumn<bool>("moved");
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("windowStart");
    QTest::newRow("day view, January 1989, left") << QDate(1989, 1, 5) << 0 << true << false << 1989 << 1 << 1989;
    QTest::newRow("day view, February 1989, left") << QDate(1989, 2, 5) << 0 << true << true << 1989 << 1 << 1989;
    QTest::newRow("day view, December 2048, right") << QDate(2048, 12, 5) << 0 << false << false << 2048 << 12 << 2037;
    QTest::newRow("day view, December 2047, right") << QDate(2047, 12, 5) << 0 << false << true << 2048 << 1 << 2037;
    QTest::newRow("month view, 1990, left") << QDate(1990, 7, 1) << 1 << true << true << 1989 << 7 << 1989;
    QTest::newRow("month view, 1989, left") << QDate(1989, 7, 1) << 1 << true << false << 1989 << 7 << 1989;
    QTest::newRow("month view, 2048, right") << QDate(2048, 7, 1) << 1 << false << false << 2048 << 7 << 2037;
    // 2024 is the last year of its page, so a single step forward has to turn the year window as
    // well.
    QTest::newRow("month view, 2024, right pages") << QDate(2024, 7, 1) << 1 << false << true << 2025 << 7 << 2025;
    QTest::newRow("year view, 1989-2000, left") << QDate(1995, 7, 1) << 2 << true << false << 1995 << 7 << 1989;
    QTest::newRow("year view, 2037-2048, right") << QDate(2040, 7, 1) << 2 << false << false << 2040 << 7 << 2037;
    // In the year view an arrow turns the page only. The shown year stays 2015 although the window
    // is then 2001 to 2012.
    QTest::newRow("year view, 2013-2024, left") << QDate(2015, 7, 1) << 2 << true << true << 2015 << 7 << 2001;
}

void TestCalendarRules::arrowsAtTheRangeEnds()
{
    QFETCH(QDate, start);
    QFETCH(int, switches);
    QFETCH(bool, leftArrow);
    QFETCH(bool, moved);
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, windowStart);
    CalendarRules c(start);
    for (int i = 0; i < switches; ++i)
        QVERIFY(c.switchView());
    QCOMPARE(leftArrow ? c.left() : c.right(), moved);
    QCOMPARE(c.year(), year);
    QCOMPARE(c.month(), month);
    QCOMPARE(c.yearWindow().window().first, windowStart);
    // No arrow touches the chosen day number, in whichever view it is pressed.
    QCOMPARE(c.day(), start.day());
}

void TestCalendarRules::dayArrowsPageTheYearWindow()
{
    CalendarRules c(QDate(2013, 2, 3));
    // From February to January 2013 the year stays, and so does the page. Only the next step, into
    // 2012, turns it.
    QVERIFY(c.left());
    QCOMPARE(c.yearWindow().window().first, 2013);
    QVERIFY(c.left()); // December 2012
    QCOMPARE(c.year(), 2012);
    QCOMPARE(c.month(), 12);
    QCOMPARE(c.yearWindow().window(), qMakePair(2001, 2012));
    QVERIFY(c.right());
    QCOMPARE(c.year(), 2013);
    QCOMPARE(c.yearWindow().window(), qMakePair(2013, 2024));

    // Walking month by month across the whole range ends at its last month.
    CalendarRules walk(QDate(1989, 1, 1));
    int steps = 0;
    // Ends because right() returns false in the last month of the range.
    while (walk.right())
        ++steps;
    // 60 years hold 720 months, and going from the first to the last takes one step less, 719.
    QCOMPARE(steps, 60 * 12 - 1);
    QCOMPARE(walk.year(), 2048);
    QCOMPARE(walk.month(), 12);
    QCOMPARE(walk.yearWindow().window(), qMakePair(2037, 2048));
}

// Runs without an application object, which is enough because these classes need neither widgets
// nor an event loop here.
QTEST_APPLESS_MAIN(TestCalendarRules)
#include "tst_calendarrules.moc"
