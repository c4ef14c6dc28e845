// The week grid: typed periods on one day or all days, and the week text
// through the seven rulers.
#include "label.h"
#include "mouse.h"
#include "scale.h"
#include "scheduleset.h"

#include <QLabel>
#include <QtTest>

namespace {
// Gives a ruler's markers as "start-end" strings in the order markers() lists them, so one
// comparison checks the times, the number of periods and their order.
QStringList spans(const CScale* ruler)
{
    QStringList result;
    for (const CLabel* marker : ruler->markers())
        result << marker->startTime() + QLatin1Char('-') + marker->endTime();
    return result;
}
}

class TestScheduleSet : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void layout();
    void setPeriodOnAllDays();
    void setPeriodOnOneDay();
    void setPeriodTakesTimesDown();
    void setPeriodReplacesDrawnPeriods();
    void setPeriodIgnoresUnknownDays();
    void weekText_data();
    void weekText();
    void newIsEmpty();

private:
    CScheduleSet* m_grid = nullptr;
};

void TestScheduleSet::init()
{
    // Each test gets a new grid. It is sized and shown because the drag test turns times into
    // pixels from the ruler's real width, which the layout has to settle first.
    m_grid = new CScheduleSet;
    m_grid->resize(900, 400);
    m_grid->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_grid));
}

void TestScheduleSet::cleanup()
{
    delete m_grid;
    m_grid = nullptr;
}

void TestScheduleSet::layout()
{
    QCOMPARE(m_grid->objectName(), QStringLiteral("ScheduleSet"));
    QStringList names;
    // Labels nested deeper, such as those inside a ruler, stay out of the list. The comparison
    // below also pins the order in which the day names were added.
    for (const QLabel* label : m_grid->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly))
        names << label->text();
    QCOMPARE(names, (QStringList { "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday" }));
    for (int day = 0; day < 7; ++day) {
        QCOMPARE(m_grid->ruler(day)->day(), day);
        QCOMPARE(m_grid->ruler(day)->parentWidget(), m_grid);
    }
    // Monday on top, Sunday at the bottom, rulers right of the day names.
    QVERIFY(m_grid->ruler(0)->y() < m_grid->ruler(6)->y());
    QVERIFY(m_grid->ruler(0)->x() > 0);
    QVERIFY(m_grid->ruler(0)->width() > m_grid->width() * 3 / 4);
    QCOMPARE(m_grid->ruler(7), nullptr);
}

void TestScheduleSet::setPeriodOnAllDays()
{
    // The old week has two overlapping Monday periods and one on Sunday, so the call must clear
    // days with several periods, one period and none.
    m_grid->setWeekText(QStringLiteral("(100,120);(110,130);(1800,1900)"));
    m_grid->setPeriod(QStringLiteral("08:00"), QStringLiteral("17:00"), 0);
    for (int day = 0; day < 7; ++day)
        QCOMPARE(spans(m_grid->ruler(day)), QStringList { "08:00-17:00" });
    // 08:00 is minute 480, slot 96, and 17:00 is slot 204. Each later day adds 288, so Tuesday
    // starts at 384 and Sunday at 1728 + 96 = 1824.
    QCOMPARE(m_grid->weekText(),
             QStringLiteral("(96,204);(384,492);(672,780);(960,1068);(1248,1356);(1536,1644);(1824,1932)"));
}

void TestScheduleSet::setPeriodOnOneDay()
{
    m_grid->setWeekText(QStringLiteral("(100,120);(1750,1760);(1800,1900)"));
    // Days count from 1 here, with 0 for all days, while ruler() counts from 0: day 7 lands on
    // ruler(6). 22:00 is slot 264, so Sunday gives 1728 + 264 = 1992, and 24:00 gives 2016.
    m_grid->setPeriod(QStringLiteral("22:00"), QStringLiteral("24:00"), 7);
    QCOMPARE(spans(m_grid->ruler(6)), QStringList { "22:00-24:00" });
    QCOMPARE(spans(m_grid->ruler(0)), QStringList { "08:20-10:00" });
    QCOMPARE(m_grid->weekText(), QStringLiteral("(100,120);(1992,2016)"));
    m_grid->setPeriod(QStringLiteral("01:00"), QStringLiteral("02:00"), 1);
    QCOMPARE(m_grid->weekText(), QStringLiteral("(12,24);(1992,2016)"));
}

void TestScheduleSet::setPeriodTakesTimesDown()
{
    // 602 minutes fall in slot 120 and 612 in slot 122, so the times become 10:00 and 10:10. Both
    // ends go down here, the end too.
    m_grid->setPeriod(QStringLiteral("10:02"), QStringLiteral("10:12"), 3);
    QCOMPARE(spans(m_grid->ruler(2)), QStringList { "10:00-10:10" });
}

void TestScheduleSet::setPeriodReplacesDrawnPeriods()
{
    CScale* tuesday = m_grid->ruler(1);
    m_grid->setPeriod(QStringLiteral("08:00"), QStringLiteral("09:00"), 2);
    const ScaleGeometry g(tuesday->width(), tuesday->height());
    Mouse::drag(tuesday, QPoint(g.timeToPixel("14:00"), 30), QPoint(g.timeToPixel("18:00"), 30));
    // Shows that the drag really added a second period. Without this the last check would pass
    // with nothing drawn to replace.
    QCOMPARE(tuesday->markers().size(), 2);
    m_grid->setPeriod(QStringLiteral("08:00"), QStringLiteral("09:00"), 2);
    QCOMPARE(spans(tuesday), QStringList { "08:00-09:00" });
}

void TestScheduleSet::setPeriodIgnoresUnknownDays()
{
    m_grid->setWeekText(QStringLiteral("(100,120)"));
    // 8 and -1 lie just outside the valid 0 to 7. Neither may touch the week or be taken for "all
    // days".
    m_grid->setPeriod(QStringLiteral("08:00"), QStringLiteral("09:00"), 8);
    m_grid->setPeriod(QStringLiteral("08:00"), QStringLiteral("09:00"), -1);
    QCOMPARE(m_grid->weekText(), QStringLiteral("(100,120)"));
}

void TestScheduleSet::weekText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("written");
    QTest::newRow("empty week") << "(0,0)" << "(0,0)";
    QTest::newRow("creation order within a day") << "(150,160);(100,120)" << "(150,160);(100,120)";
    QTest::newRow("whole week")
        << "(0,2016)" << "(0,288);(288,576);(576,864);(864,1152);(1152,1440);(1440,1728);(1728,2016)";
    // Slot 400 lies in Tuesday (288 to 576) and slot 10 in Monday, so the text is regrouped by
    // day, while the row above shows that order inside a day is kept.
    QTest::newRow("days come out Monday first") << "(400,410);(10,20)" << "(10,20);(400,410)";
    QTest::newRow("crossing items are dropped") << "(280,300);(300,310)" << "(300,310)";
}

void TestScheduleSet::weekText()
{
    QFETCH(QString, text);
    QFETCH(QString, written);
    m_grid->setWeekText(text);
    QCOMPARE(m_grid->weekText(), written);
}

void TestScheduleSet::newIsEmpty()
{
    m_grid->setWeekText(QStringLiteral("(100,120);(400,410)"));
    // Text without any item must empty a filled grid, not leave the old periods standing.
    m_grid->setWeekText(QStringLiteral("New"));
    for (int day = 0; day < 7; ++day)
        QVERIFY(m_grid->ruler(day)->markers().isEmpty());
    QCOMPARE(m_grid->weekText(), QStringLiteral("(0,0)"));
}

QTEST_MAIN(TestScheduleSet)
#include "tst_scheduleset.moc"
