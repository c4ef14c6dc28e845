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
    QCOMPARE(p->parent(), &t);
    QCOMPARE(p->windowType(), Qt::Popup);
    QVERIFY(p->isHidden());
    QVERIFY(show(t, 1000, 80));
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
    QSignalSpy shown(&t, &TimeLine::calendarAboutToShow);
    QSignalSpy hidden(&t, &TimeLine::calendarHaveBeenHidden);
    QLabel* l = label(t, labelName.toLatin1().constData());
    QVERIFY(l);
    const QPoint click(10, 10);
    QTest::mouseClick(l, Qt::LeftButton, Qt::NoModifier, click);
    CalendarPicker* p = picker(t);
    QTRY_VERIFY(p->isVisible());
    QCOMPARE(shown.count(), 1);
    QVERIFY(near(p->pos(), l->mapToGlobal(click)));

    // It shows the middle: its day view is May 2023 with the 10th current,
    // and the middle's time.
    auto* days = p->findChild<QTableWidget*>(QStringLiteral("dayTableWidget"));
    QCOMPARE(days->currentItem()->text(), QStringLiteral("10"));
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
    changed.clear();

    auto* days = p->findChild<QTableWidget*>(QStringLiteral("dayTableWidget"));
    WidgetTesting::clickCell(days, 3, 2); // 23 May 2023
    p->findChild<QTimeEdit*>()->setTime(QTime(8, 15, 0));
    QTest::mouseClick(goButton(p), Qt::LeftButton);

    const QDateTime expected(QDate(2023, 5, 23), QTime(8, 15, 0));
    QVERIFY(!p->isVisible());
    QCOMPARE(hidden.count(), 1);
    QCOMPARE(t.middleDateTime(), expected);
    QVERIFY(!changed.isEmpty());
    QCOMPARE(changed.last().at(0).toDateTime(), expected);
    QCOMPARE(changed.last().at(1).toBool(), true);
    QTRY_COMPARE(label(t, "dateLabel")->text(), QStringLiteral("2023-05-23"));
}

void TestTimeLineCalendar::pickerWithoutADayLeavesTheMiddle()
{
    TimeLine t;
    QVERIFY(show(t, 1000, 80));
    const QDateTime middle = at(14, 30, 15, 0, QDate(2023, 3, 31));
    t.setMiddleDateTime(middle);
    QTest::mouseClick(label(t, "timeLabel"), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    CalendarPicker* p = picker(t);
    QTRY_VERIFY(p->isVisible());
    QSignalSpy changed(&t, &TimeLine::dateTimeChanged);

    // April has no 31st: "Go to" keeps the picker open and the middle where it was.
    QTest::mouseClick(p->findChild<QPushButton*>(QStringLiteral("rightArrowBtn")), Qt::LeftButton);
    QTest::mouseClick(goButton(p), Qt::LeftButton);
    QVERIFY(p->isVisible());
    QCOMPARE(t.middleDateTime(), middle);
    QCOMPARE(changed.count(), 0);
    p->hide();
}

void TestTimeLineCalendar::pickerOpensAboveNearTheScreenBottom()
{
    TimeLine t;
    QVERIFY(show(t, 1000, 80));
    const int screenHeight = QGuiApplication::primaryScreen()->geometry().height();
    t.move(0, screenHeight - 60);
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
    painter.drawPixmap(host.mapFromGlobal(p->pos()), p->grab());
    painter.end();
    // What the picture shows is checked: the host, and the pop-up on its own.
    const QString language = QStringLiteral("en_US");
    const QString report = LayoutCheck::report(QStringLiteral("timeline-calendar"), language, LayoutCheck::check(&host))
                           + LayoutCheck::report(QStringLiteral("timeline-calendar"), language, LayoutCheck::check(p));
    QVERIFY2(report.isEmpty(), qPrintable(report));
    const QString dir = LayoutPicture::folder(language);
    QVERIFY(QDir().mkpath(dir));
    QVERIFY(image.save(dir + QStringLiteral("/timeline-calendar.png")));
    // On a real display, also the whole screen with its window manager's say.
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) {
        QTest::qWait(200);
        const QPixmap screen = QGuiApplication::primaryScreen()->grabWindow(0);
        QVERIFY(screen.save(dir + QStringLiteral("/timeline-calendar-screen.png")));
    }
    p->hide();
}

QTEST_MAIN(TestTimeLineCalendar)
#include "tst_timelinecalendar.moc"
