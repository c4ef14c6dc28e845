/*
 * Opens the time line's date picker by real mouse clicks on the date and time labels, changes day
 * and time in it, and checks where the middle moment ends up. Each test takes the same path: show
 * the widget, set a middle, click a label, wait for the pop-up, then press "Go to" or hide it.
 * Signal spies are created or cleared just before the step they judge, so that signals from
 * setting up do not count. The picker lives as a child object of the time line and is reached
 * through it, together with its table, editor and buttons.
 */
#include "calendar.h"
#include "calendarpicker.h"
#include "layoutcheck.h"
#include "layoutpicture.h"
#include "timelinetesting.h"
#include "widgettesting.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTimeEdit>
#include <QVBoxLayout>
#include <QtTest>

#include <ctime>

using namespace TimeLineTesting;

// The time line's calendar: a click on the date or time label opens the
// picker at the middle moment, "Go to" moves the middle and reports a jump.
class TestTimeLineCalendar : public QObject
{
    Q_OBJECT

private slots:
    void pickerIsAHiddenPopup();
    void labelClickOpensThePicker_data();
    void labelClickOpensThePicker();
    void chosenDateMovesTheMiddle();
    void pickerWithoutADayLeavesTheMiddle();
    void goToCommitsWhatTheEditorShows();
    void goToASkippedHourLandsAfterIt_data();
    void goToASkippedHourLandsAfterIt();
    void pickerOpensAboveNearTheScreenBottom();
    void rightClickOpensNothing();
    void screenshotWithThePickerOpen();

private:
    // The window system may add a frame of a few pixels to a pop-up's place.
    static bool near(const QPoint& a, const QPoint& b)
    {
        return qAbs(a.x() - b.x()) <= 4 && qAbs(a.y() - b.y()) <= 4;
    }
    static CalendarPicker* picker(TimeLine& t) { return t.findChild<CalendarPicker*>(); }
    static QLabel* label(TimeLine& t, const char* name) { return t.findChild<QLabel*>(QLatin1String(name)); }
    // The button is found by its visible text, so this works only while the untranslated English
    // text is shown.
    static QPushButton* goButton(CalendarPicker* p)
    {
        for (QPushButton* b : p->findChildren<QPushButton*>())
            if (b->text() == QLatin1String("Go to"))
                return b;
        return nullptr;
    }
};

void TestTimeLineCalendar::pickerIsAHiddenPopup()
{
    TimeLine t;
    CalendarPicker* p = picker(t);
    QVERIFY(p);
    // As a child object the picker is deleted with the time line, while its window type makes it a
    // top-level window of its own.
    QCOMPARE(p->parent(), &t);
    QCOMPARE(p->windowType(), Qt::Popup);
    QVERIFY(p->isHidden());
    QVERIFY(show(t, 1000, 80));
    // Showing a widget also shows its child widgets but not child windows, so the picker has to
    // stay hidden here.
    QVERIFY(!p->isVisible());
}

void TestTimeLineCalendar::labelClickOpensThePicker_data()
{
    QTest::addColumn<QString>("labelName");
    QTest::newRow("date label") << "dateLabel";
    QTest::newRow("time label") << "timeLabel";
}

void TestTimeLineCalendar::labelClickOpensThePicker()
{
    QFETCH(QString, labelName);
    TimeLine t;
    QVERIFY(show(t, 1000, 80));
    t.setMiddleDateTime(at(14, 30, 15, 0, QDate(2023, 5, 10)));
    // Both spies have to exist before the click, as a spy sees only signals sent after it was
    // made.
    QSignalSpy shown(&t, &TimeLine::calendarAboutToShow);
    QSignalSpy hidden(&t, &TimeLine::calendarHaveBeenHidden);
    // The temporary byte array lives until the end of this statement, long enough for label() to
    // read the pointer.
    QLabel* l = label(t, labelName.toLatin1().constData());
    QVERIFY(l);
    const QPoint click(10, 10);
    QTest::mouseClick(l, Qt::LeftButton, Qt::NoModifier, click);
    CalendarPicker* p = picker(t);
    QTRY_VERIFY(p->isVisible());
    QCOMPARE(shown.count(), 1);
    // pos() of a window is in screen coordinates, so the click is mapped from the label to the
    // screen before comparing: the pop-up's top left corner belongs where the mouse was.
    QVERIFY(near(p->pos(), l->mapToGlobal(click)));

    // It shows the middle: its day view is May 2023 with the 10th current,
    // and the middle's time.
    auto* days = p->findChild<QTableWidget*>(QStringLiteral("dayTableWidget"));
    QCOMPARE(days->currentItem()->text(), QStringLiteral("10"));
    // The month is shown without a leading zero, unlike in the date label.
    QCOMPARE(p->findChild<QPushButton*>(QStringLiteral("viewSwitchBtn"))->text(), QStringLiteral("2023-5"));
    QCOMPARE(p->findChild<QTimeEdit*>()->time().toString(QStringLiteral("HH:mm:ss")), QStringLiteral("14:30:15"));

    p->hide();
    QCOMPARE(hidden.count(), 1);
}

void TestTimeLineCalendar::chosenDateMovesTheMiddle()
{
    TimeLine t;
    QVERIFY(show(t, 1000, 80));
    t.setMiddleDateTime(at(14, 30, 15, 0, QDate(2023, 5, 10)));
    QSignalSpy changed(&t, &TimeLine::dateTimeChanged);
    QSignalSpy hidden(&t, &TimeLine::calendarHaveBeenHidden);
    QTest::mouseClick(label(t, "dateLabel"), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    CalendarPicker* p = picker(t);
    QTRY_VERIFY(p->isVisible());
    // Drops what was sent before the choice, so the last signal below must come from "Go to".
    changed.clear();

    auto* days = p->findChild<QTableWidget*>(QStringLiteral("dayTableWidget"));
    // Weeks start on Sunday and 1 May 2023 is a Monday, so the first row ends with the 6th. Row 3
    // then runs from the 21st to the 27th, and column 2 is the 23rd.
    WidgetTesting::clickCell(days, 3, 2); // 23 May 2023
    p->findChild<QTimeEdit*>()->setTime(QTime(8, 15, 0));
    QTest::mouseClick(goButton(p), Qt::LeftButton);

    const QDateTime expected(QDate(2023, 5, 23), QTime(8, 15, 0));
    QVERIFY(!p->isVisible());
    QCOMPARE(hidden.count(), 1);
    QCOMPARE(t.middleDateTime(), expected);
    QVERIFY(!changed.isEmpty());
    QCOMPARE(changed.last().at(0).toDateTime(), expected);
    // The second argument marks the change as a jump.
    QCOMPARE(changed.last().at(1).toBool(), true);
    // The label's text may follow the new middle only after some event processing, so the check is
    // repeated until it holds or times out.
    QTRY_COMPARE(label(t, "dateLabel")->text(), QStringLiteral("2023-05-23"));
}

void TestTimeLineCalendar::pickerWithoutADayLeavesTheMiddle()
{
    TimeLine t;
    QVERIFY(show(t, 1000, 80));
    // The 31st of March is chosen because the next month is shorter: one step forward leaves the
    // picker with no day to go to.
    const QDateTime middle = at(14, 30, 15, 0, QDate(2023, 3, 31));
    t.setMiddleDateTime(middle);
    QTest::mouseClick(label(t, "timeLabel"), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    CalendarPicker* p = picker(t);
    QTRY_VERIFY(p->isVisible());
    // Created once the picker is open, so a count of zero covers just the month change and the
    // refused "Go to".
    QSignalSpy changed(&t, &TimeLine::dateTimeChanged);

    // April has no 31st: "Go to" keeps the picker open and the middle where it was.
    QTest::mouseClick(p->findChild<QPushButton*>(QStringLiteral("rightArrowBtn")), Qt::LeftButton);
    QTest::mouseClick(goButton(p), Qt::LeftButton);
    QVERIFY(p->isVisible());
    QCOMPARE(t.middleDateTime(), middle);
    QCOMPARE(changed.count(), 0);
    p->hide();
}

// The editor shows seconds: what "Go to" commits is what it shows, not the
// milliseconds of the moment the picker was opened at.
void TestTimeLineCalendar::goToCommitsWhatTheEditorShows()
{
    TimeLine t;
    QVERIFY(show(t, 1000, 80));
    t.setMiddleDateTime(at(17, 15, 34, 683, QDate(2026, 3, 12)));
    QTest::mouseClick(label(t, "timeLabel"), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    CalendarPicker* p = picker(t);
    QTRY_VERIFY(p->isVisible());
    auto* editor = p->findChild<QTimeEdit*>();
    QCOMPARE(editor->text(), QStringLiteral("17:15:34"));
    QSignalSpy changed(&t, &TimeLine::dateTimeChanged);

    QTest::mouseClick(goButton(p), Qt::LeftButton);
    // The expected moment has no milliseconds, so a leftover .683 would fail here and again in the
    // label's .000.
    const QDateTime shown(QDate(2026, 3, 12), QTime(17, 15, 34));
    QVERIFY(!p->isVisible());
    QCOMPARE(t.middleDateTime(), shown);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toDateTime(), shown);
    QTRY_COMPARE(label(t, "timeLabel")->text(), QStringLiteral("17:15:34.000"));
}

// Local times the clocks skip when summer time starts: Berlin puts them from
// 02:00 on to 03:00, Samoa once skipped a whole day. A jump there is never
// dropped: it lands on the first moment after the skip, shown in the labels.
void TestTimeLineCalendar::goToASkippedHourLandsAfterIt_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QDate>("day");
    QTest::addColumn<QTime>("typed");
    // The landing is given in UTC because the rows are built before the test switches the time
    // zone; a local time here would be read in the machine's own zone.
    QTest::addColumn<QDateTime>("landing");
    QTest::addColumn<QString>("timeText");

    // Berlin is one hour ahead of UTC until the change, so the skip starts at 01:00 UTC. The first
    // moment after it is that same instant, read as 03:00 in summer time.
    QTest::newRow("Berlin 02:30") << QByteArray("Europe/Berlin") << QDate(2026, 3, 29) << QTime(2, 30)
                                  << QDateTime(QDate(2026, 3, 29), QTime(1, 0), Qt::UTC) << "03:00:00.000";
    QTest::newRow("Berlin 02:00, the first skipped second")
        << QByteArray("Europe/Berlin") << QDate(2026, 3, 29) << QTime(2, 0)
        << QDateTime(QDate(2026, 3, 29), QTime(1, 0), Qt::UTC) << "03:00:00.000";
    QTest::newRow("Berlin 02:59:59, the last") << QByteArray("Europe/Berlin") << QDate(2026, 3, 29) << QTime(2, 59, 59)
                                               << QDateTime(QDate(2026, 3, 29), QTime(1, 0), Qt::UTC) << "03:00:00.000";
    // The rows at 03:00 and 01:59:59 are the neighbours just outside the skip, which must be taken
    // as typed.
    QTest::newRow("Berlin 03:00 is there") << QByteArray("Europe/Berlin") << QDate(2026, 3, 29) << QTime(3, 0)
                                           << QDateTime(QDate(2026, 3, 29), QTime(1, 0), Qt::UTC) << "03:00:00.000";
    QTest::newRow("Berlin 01:59:59 is there") << QByteArray("Europe/Berlin") << QDate(2026, 3, 29) << QTime(1, 59, 59)
                                              << QDateTime(QDate(2026, 3, 29), QTime(0, 59, 59), Qt::UTC)
                                              << "01:59:59.000";
    // New York is five hours behind UTC in winter, so 02:00 there is 07:00 UTC, shown as 03:00
    // from then on.
    QTest::newRow("New York 02:30") << QByteArray("America/New_York") << QDate(2026, 3, 8) << QTime(2, 30)
                                    << QDateTime(QDate(2026, 3, 8), QTime(7, 0), Qt::UTC) << "03:00:00.000";
    // Samoa went from ten hours behind UTC to fourteen ahead at the end of 29 December. That
    // midnight is 10:00 UTC on the 30th, and the local clock then reads 00:00 on the 31st.
    QTest::newRow("Samoa's lost day") << QByteArray("Pacific/Apia") << QDate(2011, 12, 30) << QTime(12, 0)
                                      << QDateTime(QDate(2011, 12, 30), QTime(10, 0), Qt::UTC) << "00:00:00.000";
}

void TestTimeLineCalendar::goToASkippedHourLandsAfterIt()
{
    QFETCH(QByteArray, zone);
    QFETCH(QDate, day);
    QFETCH(QTime, typed);
    QFETCH(QDateTime, landing);
    QFETCH(QString, timeText);

    // Sets the time zone for the test and puts the old one back on leaving the scope. A destructor
    // does this because a failed QVERIFY or QCOMPARE returns from the function early.
    struct ZoneGuard
    {
        // Member initialisers run before the constructor's body, so the old value is read before
        // it is overwritten.
        QByteArray before = qgetenv("TZ");
        // Remembers whether the variable was set at all, so that an unset one is removed again
        // instead of being left behind empty.
        bool had = qEnvironmentVariableIsSet("TZ");
        explicit ZoneGuard(const QByteArray& zone)
        {
            qputenv("TZ", zone);
            // Makes the C library read the changed variable again.
            tzset();
        }
        ~ZoneGuard()
        {
            if (had)
                qputenv("TZ", before);
            else
                qunsetenv("TZ");
            tzset();
        }
    } guard(zone);

    TimeLine t;
    QVERIFY(show(t, 1000, 80));
    // Noon on the day before exists in each of these zones. The value must be built after the
    // guard, as it is local time.
    const QDateTime before(day.addDays(-1), QTime(12, 0));
    t.setMiddleDateTime(before);
    QTest::mouseClick(label(t, "dateLabel"), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    CalendarPicker* p = picker(t);
    QTRY_VERIFY(p->isVisible());
    // The next day in the table, and the time in the editor.
    auto* days = p->findChild<QTableWidget*>(QStringLiteral("dayTableWidget"));
    // The exact match keeps "8" from also finding 18 and 28. A single hit means that no day of a
    // neighbouring month with the same number is listed.
    const QList<QTableWidgetItem*> next = days->findItems(QString::number(day.day()), Qt::MatchExactly);
    QCOMPARE(next.size(), 1);
    WidgetTesting::clickCell(days, next.first()->row(), next.first()->column());
    p->findChild<QTimeEdit*>()->setTime(typed);
    QSignalSpy changed(&t, &TimeLine::dateTimeChanged);

    QTest::mouseClick(goButton(p), Qt::LeftButton);
    QVERIFY(!p->isVisible());
    // Qt treats a local time inside a skip as invalid, so the typed value must not reach the
    // middle unchanged.
    QVERIFY(t.middleDateTime().isValid());
    // Comparing in UTC checks the instant itself, apart from how the zone writes it.
    QCOMPARE(t.middleDateTime().toUTC(), landing);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(1).toBool(), true);
    QTRY_COMPARE(label(t, "timeLabel")->text(), timeText);
}

// With the window's top 60 px above the bottom of the screen there is no room to open downwards.
// The picker then stands above the click, with its lower edge at the click's height.
void TestTimeLineCalendar::pickerOpensAboveNearTheScreenBottom()
{
    TimeLine t;
    QVERIFY(show(t, 1000, 80));
    const int screenHeight = QGuiApplication::primaryScreen()->geometry().height();
    t.move(0, screenHeight - 60);
    // A window system may carry out the move later and a few pixels off, so the test waits for the
    // new place and allows 4 px.
    QTRY_VERIFY(qAbs(t.mapToGlobal(QPoint()).y() - (screenHeight - 60)) <= 4);
    QLabel* l = label(t, "dateLabel");
    QTest::mouseClick(l, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    CalendarPicker* p = picker(t);
    QTRY_VERIFY(p->isVisible());
    const QPoint g = l->mapToGlobal(QPoint(10, 10));
    QVERIFY(near(p->pos(), QPoint(g.x(), g.y() - p->height())));
    p->hide();
}

void TestTimeLineCalendar::rightClickOpensNothing()
{
    TimeLine t;
    QVERIFY(show(t, 1000, 80));
    QSignalSpy shown(&t, &TimeLine::calendarAboutToShow);
    QTest::mouseClick(label(t, "dateLabel"), Qt::RightButton, Qt::NoModifier, QPoint(10, 10));
    // Gives an opening that was only queued the chance to happen, or the checks below would pass
    // too early.
    QCoreApplication::processEvents();
    QVERIFY(!picker(t)->isVisible());
    QCOMPARE(shown.count(), 0);
}

void TestTimeLineCalendar::screenshotWithThePickerOpen()
{
    QWidget host;
    host.setStyleSheet(QStringLiteral(
        "QWidget { background: #26292e; color: white; }"
        "QFrame#calendarPicker { background: #2b2f35; border: 1px solid #5d6670; }"
        "QTableWidget, QHeaderView::section, QTimeEdit { background: #1d2024; color: white; }"
        "QTableWidget { selection-background-color: #3a7bd5; }"));
    auto* layout = new QVBoxLayout(&host);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* t = new TimeLine(&host);
    t->setBkColor(QColor(38, 41, 46));
    t->setTickMaskColor(QColor(170, 176, 184));
    layout->addWidget(t);
    // The stretch takes up the rest of the host's 420 px, which keeps the time line at the top
    // with free space below for the pop-up.
    layout->addStretch(1);
    host.resize(1000, 420);
    QVERIFY(WidgetTesting::showAndWait(host));
    t->setMiddleDateTime(at(14, 30, 15, 0, QDate(2023, 5, 10)));
    QTest::mouseClick(label(*t, "dateLabel"), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    CalendarPicker* p = picker(*t);
    QTRY_VERIFY(p->isVisible());

    // Host and pop-up in one picture, as the user sees them.
    QImage image(host.size(), QImage::Format_RGB32);
    QPainter painter(&image);
    painter.drawPixmap(0, 0, host.grab());
    // Grabbing the host leaves the pop-up out because it is a window of its own. It is drawn on
    // top, at its screen position mapped back into the host.
    painter.drawPixmap(host.mapFromGlobal(p->pos()), p->grab());
    // The painter has to be finished before the image it paints on is saved.
    painter.end();
    // What the picture shows is checked: the host, and the pop-up on its own.
    const QString language = QStringLiteral("en_US");
    const QString report = LayoutCheck::report(QStringLiteral("timeline-calendar"), language, LayoutCheck::check(&host))
                           + LayoutCheck::report(QStringLiteral("timeline-calendar"), language, LayoutCheck::check(p));
    // The two reports are joined, so the check passes only if both are empty, and otherwise prints
    // what was found.
    QVERIFY2(report.isEmpty(), qPrintable(report));
    const QString dir = LayoutPicture::folder(language);
    // mkpath() also succeeds when the folder is already there.
    QVERIFY(QDir().mkpath(dir));
    QVERIFY(image.save(dir + QStringLiteral("/timeline-calendar.png")));
    // On a real display, also the whole screen with its window manager's say.
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) {
        // Gives the window system a moment to finish drawing before the screen is read. Window 0
        // stands for the whole screen.
        QTest::qWait(200);
        const QPixmap screen = QGuiApplication::primaryScreen()->grabWindow(0);
        QVERIFY(screen.save(dir + QStringLiteral("/timeline-calendar-screen.png")));
    }
    p->hide();
}

// The pop-up, labels and buttons need a QApplication, which this main() creates before running the
// slots.
QTEST_MAIN(TestTimeLineCalendar)
#include "tst_timelinecalendar.moc"
