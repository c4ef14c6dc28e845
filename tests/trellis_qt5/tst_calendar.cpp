/*
 * Drives a real Calendar widget with setters and simulated clicks, then reads the outcome from its
 * child widgets and from GetCurSelDateTime. Each test builds its own Calendar, so no selection
 * passes from one test to the next; parts() gathers the child widgets by object name and row()
 * turns a table row into texts that can be compared. A switch button leads from the day view up to
 * months and years, and picking a cell leads back down. Tests that click table cells show the
 * window first, while some that press only the arrows and the switch button leave it hidden.
 */
#include "calendar.h"
#include "languageguard.h"
#include "widgettesting.h"

#include <QHeaderView>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTimeEdit>
#include <QtTest>

using namespace WidgetTesting;

// The calendar widget: what it shows in its three views, and that clicks and
// arrows reach its rules.
class TestCalendar : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs the private slots as tests in the order of declaration, so a new test needs a
    // slot here as well as a body below.
    void constructedAtToday();
    void withoutTimeHasNoTimeEdit();
    void dayViewShowsTheMonth();
    void clickingDays();
    void switchingViewsAndPickingAYearAndMonth();
    void setCurSelDateTimeRefusesYearsOutsideTheRange();
    void dayMissingInTheNewMonthGivesNoDate();
    void arrowsAtTheRangeEnds();
    void arithmeticTakesUnsignedArguments();
    // QtTest pairs this slot with the one of the same name without _data and runs that one once
    // for each row added here.
    void screenshotsOfTheThreeViews_data();
    void screenshotsOfTheThreeViews();

private:
    // Borrowed pointers to children of one Calendar: they dangle once that Calendar is destroyed.
    // The order of the fields must match the brace list in parts().
    struct Parts
    {
        QPushButton* left;
        QPushButton* viewSwitch;
        QPushButton* right;
        QStackedWidget* stack;
        QTableWidget* days;
        QTableWidget* months;
        QTableWidget* years;
        QTimeEdit* time;
    };
    // findChild gives null when nothing matches, so a renamed object shows up as a null field. The
    // stack is looked up by type alone, which is clear only while the calendar has a single
    // QStackedWidget.
    static Parts parts(Calendar& c)
    {
        return {c.findChild<QPushButton*>(QStringLiteral("leftArrowBtn")),
                c.findChild<QPushButton*>(QStringLiteral("viewSwitchBtn")),
                c.findChild<QPushButton*>(QStringLiteral("rightArrowBtn")),
                c.findChild<QStackedWidget*>(),
                c.findChild<QTableWidget*>(QStringLiteral("dayTableWidget")),
                c.findChild<QTableWidget*>(QStringLiteral("monthTableWidget")),
                c.findChild<QTableWidget*>(QStringLiteral("yearTableWidget")),
                c.findChild<QTimeEdit*>(QStringLiteral("timeEdit"))};
    }
    // Needs an item in every cell of the row, because item() returns null for a cell without one.
    // Empty day cells therefore have to hold an item with an empty text.
    static QStringList row(QTableWidget* t, int r)
    {
        QStringList texts;
        for (int c = 0; c < t->columnCount(); ++c)
            texts << t->item(r, c)->text();
        return texts;
    }
};

void TestCalendar::constructedAtToday()
{
    const QDate today = QDate::currentDate();
    Calendar c(true, nullptr);
    const Parts p = parts(c);
    // QVERIFY leaves the test function on failure, so a missing child ends the test here and not
    // at a null pointer further down.
    QVERIFY(p.left && p.viewSwitch && p.right && p.stack && p.days && p.months && p.years && p.time);
    // Fixed: 176, or wider where the weekday names need it.
    QVERIFY(c.minimumWidth() >= 176);
    // Equal minimum and maximum are what make the width fixed; the value itself may depend on the
    // font.
    QCOMPARE(c.maximumWidth(), c.minimumWidth());
    QCOMPARE(p.left->minimumSize(), QSize(35, 19));
    QCOMPARE(p.right->maximumSize(), QSize(35, 19));
    QCOMPARE(p.viewSwitch->maximumHeight(), 25);
    QCOMPARE(p.viewSwitch->text(), QStringLiteral("%1-%2").arg(today.year()).arg(today.month()));
    QCOMPARE(p.stack->maximumHeight(), 162);
    QCOMPARE(p.stack->currentWidget(), p.days);
    QCOMPARE(p.stack->indexOf(p.months), 1);
    QCOMPARE(p.stack->indexOf(p.years), 2);
    QCOMPARE(p.time->displayFormat(), QStringLiteral("HH:mm:ss"));
    QCOMPARE(p.time->maximumSize(), QSize(126, 28));
    // The edit starts at the current time; the five seconds allow for the time spent between
    // building the widget and this line.
    QVERIFY(qAbs(p.time->time().secsTo(QTime::currentTime())) < 5);

    QCOMPARE(p.days->rowCount(), 6);
    QCOMPARE(p.days->columnCount(), 7);
    QCOMPARE(p.months->rowCount(), 3);
    QCOMPARE(p.years->columnCount(), 4);
    for (QTableWidget* t : {p.days, p.months, p.years}) {
        QVERIFY(!t->showGrid());
        QCOMPARE(t->editTriggers(), QAbstractItemView::NoEditTriggers);
        QCOMPARE(t->selectionMode(), QAbstractItemView::SingleSelection);
        QCOMPARE(t->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(t->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QVERIFY(t->verticalHeader()->isHidden());
    }
    // Only the day table keeps a header, since its columns stand for weekdays; month and year
    // cells carry their whole meaning in their own text.
    QVERIFY(p.months->horizontalHeader()->isHidden());
    QVERIFY(!p.days->horizontalHeader()->isHidden());
    QCOMPARE(row(p.months, 2), (QStringList{"Sep", "Oct", "Nov", "Dec"}));
    QCOMPARE(p.months->item(0, 0)->textAlignment(), int(Qt::AlignCenter));
    // Year pages are twelve long and counted from 1989, so 1989 + 3 * 12 = 2025 begins the page
    // shown for a current year from 2025 to 2036.
    QCOMPARE(row(p.years, 0), (QStringList{"2025", "2026", "2027", "2028"}));
    QStringList headers;
    for (int i = 0; i < 7; ++i)
        headers << p.days->horizontalHeaderItem(i)->text();
    // Sunday is column 0, the same numbering that ReturnWeekDay uses, so the weekday of the 1st is
    // also its column.
    QCOMPARE(headers, (QStringList{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"}));

    QDateTime dt;
    QVERIFY(c.GetCurSelDateTime(dt));
    QCOMPARE(dt.date(), today);
}

void TestCalendar::withoutTimeHasNoTimeEdit()
{
    Calendar c(false, nullptr);
    QVERIFY(!c.findChild<QTimeEdit*>());
    QDateTime in(QDate(2023, 5, 10), QTime(7, 8, 9));
    QVERIFY(c.SetCurSelDateTime(in));
    // Without a time edit the caller's time is kept.
    QDateTime out(QDate(2001, 1, 1), QTime(21, 22, 23));
    QVERIFY(c.GetCurSelDateTime(out));
    // The date comes from the calendar and 21:22:23 from what the out argument held before the
    // call; the 7:08:09 passed in earlier is not handed back.
    QCOMPARE(out, QDateTime(QDate(2023, 5, 10), QTime(21, 22, 23)));
}

void TestCalendar::dayViewShowsTheMonth()
{
    Calendar c(true, nullptr);
    const Parts p = parts(c);
    QDateTime dt(QDate(2023, 5, 10), QTime(14, 30, 15));
    QVERIFY(c.SetCurSelDateTime(dt));
    QCOMPARE(p.viewSwitch->text(), QStringLiteral("2023-5"));
    QCOMPARE(p.time->time(), QTime(14, 30, 15));
    // 1 May 2023 is a Monday.
    QCOMPARE(row(p.days, 0), (QStringList{"", "1", "2", "3", "4", "5", "6"}));
    // Row 4 begins at cell 4 * 7 = 28. With 1 May in cell 1, cell and day numbers agree, so the
    // 31st lands in column 3 and the rest stays empty.
    QCOMPARE(row(p.days, 4), (QStringList{"28", "29", "30", "31", "", "", ""}));
    QCOMPARE(row(p.days, 5), (QStringList{"", "", "", "", "", "", ""}));
    // Cells outside the month are neither selectable nor enabled, which keeps the highlight on
    // real days.
    QCOMPARE(p.days->item(0, 0)->flags(), Qt::NoItemFlags);
    QCOMPARE(p.days->item(0, 1)->flags(), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    QCOMPARE(p.days->item(4, 4)->flags(), Qt::NoItemFlags);
    // 10 May is cell 10: 10 / 7 = 1 gives the row and 10 % 7 = 3 the column.
    QCOMPARE(p.days->currentRow(), 1);
    QCOMPARE(p.days->currentColumn(), 3);
}

void TestCalendar::clickingDays()
{
    Calendar c(true, nullptr);
    const Parts p = parts(c);
    QDateTime dt(QDate(2023, 5, 10), QTime(14, 30, 15));
    QVERIFY(c.SetCurSelDateTime(dt));
    QVERIFY(showAndWait(c));

    clickCell(p.days, 2, 5); // 19 May
    QDateTime got;
    QVERIFY(c.GetCurSelDateTime(got));
    QCOMPARE(got, QDateTime(QDate(2023, 5, 19), QTime(14, 30, 15)));

    // Changed before the day is cleared, so the last check also proves that the edited time
    // outlives a spell with no day selected.
    p.time->setTime(QTime(1, 2, 3));
    clickCell(p.days, 0, 0); // empty
    // Reset to null so that the check after the failed call can tell whether anything was written
    // into it.
    got = QDateTime();
    QVERIFY(!c.GetCurSelDateTime(got));
    QVERIFY(got.isNull());
    QVERIFY(p.days->selectedItems().isEmpty());

    clickCell(p.days, 4, 3); // 31 May
    QVERIFY(c.GetCurSelDateTime(got));
    QCOMPARE(got, QDateTime(QDate(2023, 5, 31), QTime(1, 2, 3)));
}

void TestCalendar::switchingViewsAndPickingAYearAndMonth()
{
    Calendar c(true, nullptr);
    const Parts p = parts(c);
    QDateTime dt(QDate(2023, 5, 10), QTime(9, 0));
    QVERIFY(c.SetCurSelDateTime(dt));
    QVERIFY(showAndWait(c));

    QTest::mouseClick(p.viewSwitch, Qt::LeftButton);
    QCOMPARE(p.stack->currentWidget(), p.months);
    QCOMPARE(p.viewSwitch->text(), QStringLiteral("2023"));
    QTest::mouseClick(p.viewSwitch, Qt::LeftButton);
    QCOMPARE(p.stack->currentWidget(), p.years);
    // 2023 lies on the page 1989 + 2 * 12 = 2013 to 2024.
    QCOMPARE(p.viewSwitch->text(), QStringLiteral("2013-2024"));
    // The year view is the top level, so a third press changes nothing. The way back down is to
    // pick a year and then a month.
    QTest::mouseClick(p.viewSwitch, Qt::LeftButton);
    QCOMPARE(p.stack->currentWidget(), p.years);
    QCOMPARE(p.viewSwitch->text(), QStringLiteral("2013-2024"));

    QTest::mouseClick(p.right, Qt::LeftButton);
    QCOMPARE(p.viewSwitch->text(), QStringLiteral("2025-2036"));
    QCOMPARE(row(p.years, 2), (QStringList{"2033", "2034", "2035", "2036"}));
    // Four years to a row: 2025 + 2 * 4 + 1 = 2034. The pick also drops to the month view.
    clickCell(p.years, 2, 1); // 2034
    QCOMPARE(p.stack->currentWidget(), p.months);
    QCOMPARE(p.viewSwitch->text(), QStringLiteral("2034"));
    // The arrows follow the view: a page of twelve years in the year view, one year here, one
    // month in the day view.
    QTest::mouseClick(p.left, Qt::LeftButton);
    QCOMPARE(p.viewSwitch->text(), QStringLiteral("2033"));
    clickCell(p.months, 0, 1); // February
    QCOMPARE(p.stack->currentWidget(), p.days);
    QCOMPARE(p.viewSwitch->text(), QStringLiteral("2033-2"));
    // 1 February 2033 is a Tuesday; the day number 10 is kept.
    QCOMPARE(row(p.days, 0), (QStringList{"", "", "1", "2", "3", "4", "5"}));
    QDateTime got;
    QVERIFY(c.GetCurSelDateTime(got));
    QCOMPARE(got.date(), QDate(2033, 2, 10));
}

void TestCalendar::setCurSelDateTimeRefusesYearsOutsideTheRange()
{
    Calendar c(true, nullptr);
    const Parts p = parts(c);
    QDateTime start(QDate(2020, 6, 15), QTime(8, 0));
    QVERIFY(c.SetCurSelDateTime(start));

    QDateTime late(QDate(2050, 1, 1), QTime(12, 0));
    QVERIFY(!c.SetCurSelDateTime(late));
    QDateTime invalid;
    QVERIFY(!c.SetCurSelDateTime(invalid));
    // A refused moment is refused whole: neither the 2050 date nor its 12:00 reaches the widgets,
    // and the earlier selection can still be read.
    QCOMPARE(p.viewSwitch->text(), QStringLiteral("2020-6"));
    QCOMPARE(p.time->time(), QTime(8, 0));
    QDateTime got;
    QVERIFY(c.GetCurSelDateTime(got));
    QCOMPARE(got, start);

    QDateTime early(QDate(1990, 5, 10), QTime(10, 0));
    QVERIFY(c.SetCurSelDateTime(early));
    // 1990 is within the range but not on the page 2013-2024, so accepting it also turns the year
    // table back to 1989-2000.
    QCOMPARE(row(p.years, 0), (QStringList{"1989", "1990", "1991", "1992"}));
    QCOMPARE(p.viewSwitch->text(), QStringLiteral("1990-5"));
}

void TestCalendar::dayMissingInTheNewMonthGivesNoDate()
{
    Calendar c(true, nullptr);
    const Parts p = parts(c);
    QDateTime dt(QDate(2023, 1, 31), QTime(9, 0));
    QVERIFY(c.SetCurSelDateTime(dt));
    QCOMPARE(p.days->currentRow(), 4); // 31 January 2023: cell 30
    QTest::mouseClick(p.right, Qt::LeftButton);
    QCOMPARE(p.viewSwitch->text(), QStringLiteral("2023-2"));
    // February 2023 has no cell for a 31st, so the table must have no current cell at all instead
    // of falling back to the 28th.
    QCOMPARE(p.days->currentRow(), -1);
    QVERIFY(p.days->selectedItems().isEmpty());
    // Starts with a known value, so the comparison after the failed call proves that the argument
    // was left alone.
    QDateTime got = dt;
    QVERIFY(!c.GetCurSelDateTime(got));
    QCOMPARE(got, dt);
    // The day number 31 is remembered through February and becomes a date again as soon as March
    // offers it.
    QTest::mouseClick(p.right, Qt::LeftButton);
    QVERIFY(c.GetCurSelDateTime(got));
    QCOMPARE(got.date(), QDate(2023, 3, 31));
}

void TestCalendar::arrowsAtTheRangeEnds()
{
    Calendar c(true, nullptr);
    const Parts p = parts(c);
    QDateTime dt(QDate(1990, 1, 10), QTime(9, 0));
    QVERIFY(c.SetCurSelDateTime(dt));

    QTest::mouseClick(p.left, Qt::LeftButton);
    QCOMPARE(p.viewSwitch->text(), QStringLiteral("1989-12"));
    // Eleven steps lead from December 1989 to January 1989, the first month of the range; the
    // press after the loop must then have no effect.
    for (int i = 0; i < 11; ++i)
        QTest::mouseClick(p.left, Qt::LeftButton);
    QCOMPARE(p.viewSwitch->text(), QStringLiteral("1989-1"));
    QTest::mouseClick(p.left, Qt::LeftButton);
    QCOMPARE(p.viewSwitch->text(), QStringLiteral("1989-1"));

    QVERIFY(c.SetCurSelDateTime(dt));
    QTest::mouseClick(p.viewSwitch, Qt::LeftButton);
    QTest::mouseClick(p.left, Qt::LeftButton);
    QCOMPARE(p.viewSwitch->text(), QStringLiteral("1989"));
    QTest::mouseClick(p.left, Qt::LeftButton);
    QCOMPARE(p.viewSwitch->text(), QStringLiteral("1989"));

    QTest::mouseClick(p.viewSwitch, Qt::LeftButton);
    QCOMPARE(p.viewSwitch->text(), QStringLiteral("1989-2000"));
    QTest::mouseClick(p.left, Qt::LeftButton);
    QCOMPARE(p.viewSwitch->text(), QStringLiteral("1989-2000"));
    QCOMPARE(p.years->item(0, 0)->text(), QStringLiteral("1989"));
    // Four presses already lead from 1989 to 2037. The other two prove that the last page holds.
    for (int i = 0; i < 6; ++i)
        QTest::mouseClick(p.right, Qt::LeftButton);
    QCOMPARE(p.viewSwitch->text(), QStringLiteral("2037-2048"));
    QCOMPARE(p.years->item(2, 3)->text(), QStringLiteral("2048"));
}

void TestCalendar::arithmeticTakesUnsignedArguments()
{
    Calendar c(false, nullptr);
    QCOMPARE(c.ReturnWeekDay(2024, 1, 1), 1);
    QCOMPARE(c.ReturnWeekDay(2000, 3, 1), 3);
    QCOMPARE(c.ReturnWeekDay(2024, 0, 1), -1);
    // The largest unsigned value turns into -1 when converted to int, so this covers a month that
    // becomes negative on its way to the rules.
    QCOMPARE(c.ReturnWeekDay(2024, 0xFFFFFFFFu, 1), -1);
    QCOMPARE(c.CountDaysOfMonth(1900, 2), 28);
    QCOMPARE(c.CountDaysOfMonth(2000, 2), 29);
    QCOMPARE(c.CountDaysOfMonth(2023, 13), 0);
    QCOMPARE(c.CountDaysOfMonth(2023, 0xFFFFFFFFu), 0);
}

void TestCalendar::screenshotsOfTheThreeViews_data()
{
    addClientLanguages();
}

void TestCalendar::screenshotsOfTheThreeViews()
{
    QFETCH(QString, language);
    // Declared before the calendar, so it already exists when the calendar builds its texts and is
    // destroyed only after it.
    const LanguageGuard texts(language, translationBases());
    QVERIFY2(texts.ok(), qPrintable(texts.error()));
    Calendar c(true, nullptr);
    c.setStyleSheet(QStringLiteral("QTableWidget { selection-background-color: #3a7bd5; }"));
    const Parts p = parts(c);
    QDateTime dt(QDate(2023, 5, 10), QTime(14, 30, 15));
    QVERIFY(c.SetCurSelDateTime(dt));
    QVERIFY(showAndWait(c));
    // An empty string stands for success; comparing instead of testing for emptiness prints the
    // returned text when the check fails.
    QCOMPARE(saveScreenshot(c, QStringLiteral("calendar-days"), language), QString());
    // All six weeks fit: the sixth row ends inside the table.
    const QRect last = p.days->visualRect(p.days->model()->index(5, 0));
    // bottom() is the last pixel row inside the cell, so it has to be smaller than the height, not
    // equal to it.
    QVERIFY(last.bottom() < p.days->viewport()->height());
    QTest::mouseClick(p.viewSwitch, Qt::LeftButton);
    QCOMPARE(saveScreenshot(c, QStringLiteral("calendar-months"), language), QString());
    QTest::mouseClick(p.viewSwitch, Qt::LeftButton);
    QCOMPARE(saveScreenshot(c, QStringLiteral("calendar-years"), language), QString());
}

QTEST_MAIN(TestCalendar)
#include "tst_calendar.moc"
