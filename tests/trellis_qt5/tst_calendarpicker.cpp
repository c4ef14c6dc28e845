/*
 * Operates the two pickers from outside with clicks and keys while signal spies record what they
 * send. A moment goes in through setDateTime, may be changed in the embedded calendar or time
 * edit, and comes out through dateTimeCommited when "Go to" is pressed, which also hides the
 * picker. If a calendar has no usable day, nothing is sent and the picker stays open. Each test
 * builds its own picker and attaches its spies before the action they count; one test also changes
 * the time zone of the process and puts it back.
 */
#include "calendar.h"
#include "calendarpicker.h"
#include "twocalendarpicker.h"
#include "languageguard.h"
#include "widgettesting.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTimeEdit>
#include <QtTest>

#include <ctime>

using namespace WidgetTesting;

// The pickers around the calendar: showing and hiding, "Go to" with and
// without a usable selection, and the two-date range.
class TestCalendarPicker : public QObject
{
    Q_OBJECT

private slots:
    void constructedAsTheHostExpects();
    void showingAndHidingAreSignalled();
    void goToHandsOnTheChosenMoment();
    void goToWithoutADayStaysOpen_data();
    void goToWithoutADayStaysOpen();
    void goToCommitsTheHighlightedDay_data();
    void goToCommitsTheHighlightedDay();
    void twoPickerConstructed();
    void twoPickerPassesTheRangeOnAsItIs();
    void twoPickerNeedsBothDays();
    void twoPickerCommitsWhatItShows();
    void screenshots_data();
    void screenshots();

private:
    // Finds the button by its translated text, trying the context of both picker classes. It
    // therefore works only while the language in force is the one the picker was built with;
    // otherwise it returns null.
    static QPushButton* goButton(QWidget& w)
    {
        for (QPushButton* b : w.findChildren<QPushButton*>())
            if (b->text() == QCoreApplication::translate("CalendarPicker", "Go to")
                || b->text() == QCoreApplication::translate("TwoCalendarPicker", "Go to"))
                return b;
        return nullptr;
    }
};

void TestCalendarPicker::constructedAsTheHostExpects()
{
    CalendarPicker picker(nullptr);
    QCOMPARE(picker.objectName(), QStringLiteral("calendarPicker"));
    // Fixed: 200 x 320, or as much wider as its calendar is.
    const int calendar = picker.findChild<Calendar*>()->width();
    // With a calendar 176 wide, 176 + 20 = 196 and the minimum of 200 wins; one 190 wide gives
    // 210.
    QCOMPARE(picker.minimumSize(), QSize(qMax(200, calendar + 20), 320));
    QCOMPARE(picker.maximumSize(), picker.minimumSize());
    QVERIFY(picker.isHidden());
    auto* close = picker.findChild<QPushButton*>(QStringLiteral("closeBtn"));
    QVERIFY(close);
    QCOMPARE(close->property("buttonType").toString(), QStringLiteral("typeToolBtn"));
    QCOMPARE(close->maximumSize(), QSize(20, 20));
    QPushButton* go = goButton(picker);
    QVERIFY(go);
    QCOMPARE(go->minimumSize(), QSize(80, 22)); // larger where its words need it
    QCOMPARE(picker.findChildren<QFrame*>(QStringLiteral("hLine")).size(), 2);
    QCOMPARE(picker.findChildren<Calendar*>().size(), 1);
    QVERIFY(picker.findChild<QTimeEdit*>(QStringLiteral("timeEdit")));
    // Looks only at labels, because the button carries the same words and would otherwise satisfy
    // the check without a title.
    bool titled = false;
    for (QLabel* l : picker.findChildren<QLabel*>())
        titled = titled || l->text() == QLatin1String("Go to");
    QVERIFY(titled);
}

void TestCalendarPicker::showingAndHidingAreSignalled()
{
    CalendarPicker picker(nullptr);
    // Both spies are attached before the first show, or the first aboutToShow would be missed.
    QSignalSpy shown(&picker, &CalendarPicker::aboutToShow);
    QSignalSpy hidden(&picker, &CalendarPicker::haveBeenHidden);
    QVERIFY(showAndWait(picker));
    QCOMPARE(shown.count(), 1);
    QCOMPARE(hidden.count(), 0);

    QTest::mouseClick(picker.findChild<QPushButton*>(QStringLiteral("closeBtn")), Qt::LeftButton);
    QVERIFY(picker.isHidden());
    QCOMPARE(hidden.count(), 1);

    // The close button only hides the picker, so the same object can be shown again and goes on
    // signalling.
    picker.show();
    // Counted right after the call with no event loop in between, so the signal has to be sent
    // within show() itself; the same holds for hide() below.
    QCOMPARE(shown.count(), 2);
    picker.hide();
    QCOMPARE(hidden.count(), 2);
}

void TestCalendarPicker::goToHandsOnTheChosenMoment()
{
    CalendarPicker picker(nullptr);
    QSignalSpy committed(&picker, &CalendarPicker::dateTimeCommited);
    QDateTime dt(QDate(2023, 5, 10), QTime(14, 30, 15));
    picker.setDateTime(dt);
    QVERIFY(showAndWait(picker));

    // Cell 3 * 7 + 2 = 23, and 1 May 2023 is in cell 1, so cell and day numbers agree.
    clickCell(picker.findChild<QTableWidget*>(QStringLiteral("dayTableWidget")), 3, 2); // 23 May
    picker.findChild<QTimeEdit*>()->setTime(QTime(6, 7, 8));
    QTest::mouseClick(goButton(picker), Qt::LeftButton);
    QVERIFY(picker.isHidden());
    QCOMPARE(committed.count(), 1);
    // The first index picks the emission and the second its argument. The date comes from the
    // click and the time from the edit, so nothing of the 14:30:15 set earlier remains.
    QCOMPARE(committed.at(0).at(0).toDateTime(), QDateTime(QDate(2023, 5, 23), QTime(6, 7, 8)));

    // A year outside the range leaves the calendar as it was.
    QDateTime late(QDate(2060, 1, 1), QTime(1, 1, 1));
    picker.setDateTime(late);
    picker.show();
    QTest::mouseClick(goButton(picker), Qt::LeftButton);
    QCOMPARE(committed.count(), 2);
    // The picker gives no sign of the refusal: "Go to" commits the earlier choice again, with
    // neither the date nor the time of 2060.
    QCOMPARE(committed.at(1).at(0).toDateTime(), QDateTime(QDate(2023, 5, 23), QTime(6, 7, 8)));
}

void TestCalendarPicker::goToWithoutADayStaysOpen_data()
{
    QTest::addColumn<bool>("emptyCell"); // else: a day the next month lacks
    QTest::newRow("empty cell clicked") << true;
    QTest::newRow("31st in a 30-day month") << false;
}

void TestCalendarPicker::goToWithoutADayStaysOpen()
{
    QFETCH(bool, emptyCell);
    CalendarPicker picker(nullptr);
    QSignalSpy committed(&picker, &CalendarPicker::dateTimeCommited);
    QSignalSpy hidden(&picker, &CalendarPicker::haveBeenHidden);
    // The 31st serves both rows: March has it, while April, one press of the right arrow away,
    // ends at 30.
    QDateTime dt(QDate(2023, 3, 31), QTime(14, 30, 15));
    picker.setDateTime(dt);
    QVERIFY(showAndWait(picker));
    // 1 March 2023 is in cell 3 and the 31st in cell 33, so the clicked cell 5 * 7 + 6 = 41 lies
    // behind the month.
    if (emptyCell)
        clickCell(picker.findChild<QTableWidget*>(QStringLiteral("dayTableWidget")), 5, 6);
    else
        QTest::mouseClick(picker.findChild<QPushButton*>(QStringLiteral("rightArrowBtn")), Qt::LeftButton);

    QTest::mouseClick(goButton(picker), Qt::LeftButton);
    QVERIFY(picker.isVisible());
    QCOMPARE(committed.count(), 0);
    // A count of zero shows that the picker was not even hidden for a moment and shown again,
    // which isVisible() alone could not tell.
    QCOMPARE(hidden.count(), 0);
}

void TestCalendarPicker::goToCommitsTheHighlightedDay_data()
{
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QDate>("committed");
    // May 2023: the 10th is a Wednesday in the second row.
    QTest::newRow("right") << QList<int>{Qt::Key_Right} << QDate(2023, 5, 11);
    // Each key moves one cell: left and right change the day by one, up and down by seven, so
    // twice left from the 10th gives the 8th.
    QTest::newRow("left twice") << QList<int>{Qt::Key_Left, Qt::Key_Left} << QDate(2023, 5, 8);
    QTest::newRow("down") << QList<int>{Qt::Key_Down} << QDate(2023, 5, 17);
    QTest::newRow("up") << QList<int>{Qt::Key_Up} << QDate(2023, 5, 3);
    // Up again from the 3rd: the row above is empty there, the 3rd stays.
    QTest::newRow("up past the month") << QList<int>{Qt::Key_Up, Qt::Key_Up} << QDate(2023, 5, 3);
    // The control case: without a key the clicked day itself must be committed.
    QTest::newRow("no key") << QList<int>{} << QDate(2023, 5, 10);
}

void TestCalendarPicker::goToCommitsTheHighlightedDay()
{
    QFETCH(QList<int>, keys);
    QFETCH(QDate, committed);
    CalendarPicker picker(nullptr);
    QSignalSpy spy(&picker, &CalendarPicker::dateTimeCommited);
    // Starts on the 20th and not on the 10th, so that a click without effect would be noticed.
    QDateTime dt(QDate(2023, 5, 20), QTime(14, 30, 15));
    picker.setDateTime(dt);
    QVERIFY(showAndWait(picker));

    auto* days = picker.findChild<QTableWidget*>(QStringLiteral("dayTableWidget"));
    // Besides choosing row 1, column 3, this makes that cell the current one, from which the arrow
    // keys then move.
    clickCell(days, 1, 3); // the 10th
    for (int key : keys)
        QTest::keyClick(days, Qt::Key(key));
    // What the table shows is what "Go to" hands on.
    QTableWidgetItem* shown = days->currentItem();
    QVERIFY(shown);
    // Current and selected are separate states in a Qt table; the day counts as highlighted only
    // when the current cell is selected too.
    QVERIFY(shown->isSelected());
    QCOMPARE(shown->text(), QString::number(committed.day()));

    QTest::mouseClick(goButton(picker), Qt::LeftButton);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toDateTime(), QDateTime(committed, QTime(14, 30, 15)));
}

void TestCalendarPicker::twoPickerConstructed()
{
    TwoCalendarPicker picker(nullptr);
    QCOMPARE(picker.objectName(), QStringLiteral("twoCalendarPicker"));
    const int calendar = picker.findChild<Calendar*>()->width();
    // Two calendars of 176 give 2 * 176 + 24 = 376, so 400 applies; two of 200 give 424.
    QCOMPARE(picker.minimumSize(), QSize(qMax(400, 2 * calendar + 24), 320));
    QCOMPARE(picker.maximumSize(), picker.minimumSize());
    QCOMPARE(picker.findChildren<Calendar*>().size(), 2);
    QCOMPARE(picker.findChildren<QTimeEdit*>().size(), 2);
    QCOMPARE(picker.findChildren<QFrame*>(QStringLiteral("hLine")).size(), 2);
    QStringList labels;
    for (QLabel* l : picker.findChildren<QLabel*>())
        labels << l->text();
    QVERIFY(labels.contains(QStringLiteral("Start time")));
    QVERIFY(labels.contains(QStringLiteral("End time")));
    QVERIFY(goButton(picker));
    auto* close = picker.findChild<QPushButton*>(QStringLiteral("closeBtn"));
    // Shown first, because a widget that was never shown is hidden anyway and the check after the
    // click would prove nothing.
    QVERIFY(showAndWait(picker));
    QTest::mouseClick(close, Qt::LeftButton);
    QVERIFY(picker.isHidden());
}

void TestCalendarPicker::twoPickerPassesTheRangeOnAsItIs()
{
    TwoCalendarPicker picker(nullptr);
    QSignalSpy committed(&picker, &TwoCalendarPicker::dateTimeCommited);
    QDateTime start(QDate(2023, 6, 20), QTime(18, 0, 0));
    QDateTime end(QDate(2023, 6, 1), QTime(8, 0, 0)); // before the start
    picker.setDateTime(start, end);
    QVERIFY(showAndWait(picker));
    QTest::mouseClick(goButton(picker), Qt::LeftButton);
    QVERIFY(picker.isHidden());
    QCOMPARE(committed.count(), 1);
    // Both ends travel in one signal, start first. They are neither swapped nor refused although
    // the end lies before the start.
    QCOMPARE(committed.at(0).at(0).toDateTime(), start);
    QCOMPARE(committed.at(0).at(1).toDateTime(), end);
}

void TestCalendarPicker::twoPickerNeedsBothDays()
{
    TwoCalendarPicker picker(nullptr);
    QSignalSpy committed(&picker, &TwoCalendarPicker::dateTimeCommited);
    QDateTime start(QDate(2023, 6, 1), QTime(8, 0, 0));
    QDateTime end(QDate(2023, 6, 20), QTime(18, 0, 0));
    picker.setDateTime(start, end);
    QVERIFY(showAndWait(picker));
    const QList<Calendar*> calendars = picker.findChildren<Calendar*>();
    QCOMPARE(calendars.size(), 2);
    // Empties one calendar at a time, so each round shows that a missing day on either side is
    // enough to hold back the whole range.
    for (Calendar* emptied : calendars) {
        auto* days = emptied->findChild<QTableWidget*>(QStringLiteral("dayTableWidget"));
        // 1 June 2023 is a Thursday in cell 4, which puts the 30th in cell 33, well before the
        // clicked cell 41.
        clickCell(days, 5, 6); // June 2023 leaves the last row empty
        QTest::mouseClick(goButton(picker), Qt::LeftButton);
        QVERIFY(picker.isVisible());
        QCOMPARE(committed.count(), 0);
        // Fills the emptied calendar again; otherwise the second round would run with both days
        // missing.
        picker.setDateTime(start, end);
    }
    // With both days back the same button commits, so the earlier silence came from the missing
    // day.
    QTest::mouseClick(goButton(picker), Qt::LeftButton);
    QCOMPARE(committed.count(), 1);
}

// The range as its editors show it: whole seconds, and a start in the hour
// Berlin's clocks skip taken as the moment they went on to.
void TestCalendarPicker::twoPickerCommitsWhatItShows()
{
    const QByteArray zone = qgetenv("TZ");
    // Kept apart from the value, because qgetenv returns an empty array both for an unset variable
    // and for an empty one.
    const bool hadZone = qEnvironmentVariableIsSet("TZ");
    qputenv("TZ", "Europe/Berlin");
    // Makes the C library read TZ again, so that local times from here on follow Berlin.
    tzset();
    // Runs on every way out, including the early return of a failed check, so that later tests
    // keep their own time zone. Being declared before the picker, it acts after the picker is
    // gone.
    auto restoreZone = qScopeGuard([&] {
        if (hadZone)
            qputenv("TZ", zone);
        else
            qunsetenv("TZ");
        tzset();
    });
    TwoCalendarPicker picker(nullptr);
    QSignalSpy committed(&picker, &TwoCalendarPicker::dateTimeCommited);
    QDateTime start(QDate(2026, 3, 29), QTime(1, 0));
    QDateTime end(QDate(2026, 3, 29), QTime(17, 15, 34, 683));
    picker.setDateTime(start, end);
    QVERIFY(showAndWait(picker));
    // The checks rely on the order of the children: the start editor comes first, the end editor
    // second.
    const QList<QTimeEdit*> editors = picker.findChildren<QTimeEdit*>();
    QCOMPARE(editors.size(), 2);
    QCOMPARE(editors.at(1)->text(), QStringLiteral("17:15:34"));
    // On this day the clocks go from 02:00 straight to 03:00, so 02:30 does not exist as a local
    // time.
    editors.at(0)->setTime(QTime(2, 30));
    QTest::mouseClick(goButton(picker), Qt::LeftButton);
    QVERIFY(picker.isHidden());
    QCOMPARE(committed.count(), 1);
    const QDateTime from = committed.at(0).at(0).toDateTime();
    QVERIFY(from.isValid());
    // 03:00 summer time is two hours ahead of UTC, hence 01:00 UTC.
    QCOMPARE(from.toUTC(), QDateTime(QDate(2026, 3, 29), QTime(1, 0), Qt::UTC));
    // The 683 milliseconds passed in are gone, since the editor shows the time only down to the
    // second.
    QCOMPARE(committed.at(0).at(1).toDateTime(), QDateTime(QDate(2026, 3, 29), QTime(17, 15, 34)));
}

void TestCalendarPicker::screenshots_data()
{
    addClientLanguages();
}

// In each language the client carries: the pictures, and nothing cut.
void TestCalendarPicker::screenshots()
{
    QFETCH(QString, language);
    // Must come before both pickers and before goButton(), which compares against the translation
    // in force at the time of the call.
    const LanguageGuard texts(language, translationBases());
    QVERIFY2(texts.ok(), qPrintable(texts.error()));
    const QString style = QStringLiteral(
        "QFrame#calendarPicker, QFrame#twoCalendarPicker { background: #2b2f35; color: white; }"
        "QLabel { color: white; }");
    CalendarPicker one(nullptr);
    one.setStyleSheet(style);
    QDateTime dt(QDate(2023, 5, 10), QTime(14, 30, 15));
    one.setDateTime(dt);
    QVERIFY(showAndWait(one));
    QCOMPARE(saveScreenshot(one, QStringLiteral("calendarpicker"), language), QString());
    // The "Go to" button lies wholly inside the picker.
    QVERIFY(one.rect().contains(goButton(one)->geometry()));

    TwoCalendarPicker two(nullptr);
    two.setStyleSheet(style);
    QDateTime end(QDate(2023, 6, 2), QTime(9, 0));
    two.setDateTime(dt, end);
    QVERIFY(showAndWait(two));
    QCOMPARE(saveScreenshot(two, QStringLiteral("twocalendarpicker"), language), QString());
    // geometry() is given in the coordinates of the button's parent, so it can be held against
    // rect() directly as long as that parent is the picker.
    QVERIFY(two.rect().contains(goButton(two)->geometry()));
}

QTEST_MAIN(TestCalendarPicker)
#include "tst_calendarpicker.moc"
