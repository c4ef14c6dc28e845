/*
 * Checks TimeLineScale, which turns a zoom level, a width and a middle moment into milliseconds
 * per pixel, visible edges, tick marks and the second shown by each column. Most tests build a
 * scale through scaleAt, ask it one thing and compare with a table or a worked value. The central
 * test rebuilds the list from ticks by walking with nextTick, one tick at a time, and demands the
 * same list in several time zones. ZoneGuard switches the zone of the whole process for such
 * tests, so local times must be built after it.
 */
#include "timeline.h"
#include "timelinescale.h"

#include <QtTest>

#include <ctime>
#include <limits>

namespace {

// Local time in the given zone until the guard goes; the zone before it
// comes back then.
class ZoneGuard
{
public:
    // The old value is saved in the initialisers, before the body overwrites TZ.
    explicit ZoneGuard(const QByteArray& zone)
        : m_before(qgetenv("TZ"))
        , m_hadZone(qEnvironmentVariableIsSet("TZ"))
    {
        use(zone);
    }
    ~ZoneGuard()
    {
        // An unset TZ and an empty one both read as an empty array, so the flag decides between
        // restoring the value and removing the variable.
        if (m_hadZone)
            use(m_before);
        else {
            qunsetenv("TZ");
            // Without tzset the C library could go on using the zone that has just been removed.
            tzset();
        }
    }
    // Static, so that a test can change zone again midway; the guard still restores the zone that
    // it saved. It acts on the whole process, not on one thread.
    static void use(const QByteArray& zone)
    {
        qputenv("TZ", zone);
        tzset();
    }

private:
    QByteArray m_before;
    bool m_hadZone;
};

} // namespace

class TestTimeLineScale : public QObject
{
    Q_OBJECT

private:
    static QDateTime at(int h, int m, int s, int ms = 0, const QDate& d = QDate(2023, 5, 10))
    {
        return QDateTime(d, QTime(h, m, s, ms));
    }
    // Starts from an origin three days earlier and 7 ms off, so that the results cannot lean on
    // the middle being the origin or on the origin being a round time.
    static TimeLineScale scaleAt(int level, long long precision, const QDateTime& middle)
    {
        TimeLineScale scale(middle.addDays(-3).addMSecs(7));
        // The result is dropped: a level outside 0 to 15 would be refused without notice, so
        // callers keep to the table.
        scale.setLevel(level);
        scale.setPrecision(precision);
        scale.setMiddle(middle);
        return scale;
    }

private slots:
    void zoomTables_data();
    void zoomTables();
    void precision_data();
    void precision();
    void levelsOutsideTheTablesAreRefused();
    void zeroWidthKeepsPrecision();
    void settingPrecisionNeverGoesBelowOneMillisecond();
    void draggedMiddleLiesOnWholePixels();
    void edgesFollowTheLevelSpanNotTheWidth();
    void nextTick_data();
    void nextTick();
    void tickAtTheMiddleIsDrawnOnceUnderTheCentre_data();
    void tickAtTheMiddleIsDrawnOnceUnderTheCentre();
    void tickColumnsCarryTheSummedTruncation();
    void ticksFallOnWholeStepsAndStayInTheBand();
    void narrowTimeLinesSkipTicksAndFinish();
    void ticksAreThoseOfTheStepwiseWalkInEveryZone_data();
    void ticksAreThoseOfTheStepwiseWalkInEveryZone();
    void edgesAreHalfTheSpanFromTheMiddleInEveryZone_data();
    void edgesAreHalfTheSpanFromTheMiddleInEveryZone();
    void tickKind_data();
    void tickKind();
    void dateLabelsFollowTheParityOfTheMonth_data();
    void dateLabelsFollowTheParityOfTheMonth();
    void recordSecondOfAColumn_data();
    void recordSecondOfAColumn();
    void columnOfAMoment_data();
    void columnOfAMoment();
    void recordSecondsOutsideTheRangeAreRefused();
};

void TestTimeLineScale::zoomTables_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<qlonglong>("span");
    QTest::addColumn<qlonglong>("tick");
    // The factors are 64-bit because 28 days are 2,419,200,000 ms, more than a signed 32-bit int
    // holds.
    const qlonglong minute = 60000, hour = 60 * minute, day = 24 * hour;
    // Each pair is the visible span and the tick step. Level 3, for instance, shows one hour with
    // a tick every two minutes, thus 30 steps.
    const qlonglong rows[16][2] = {
        {5 * minute, 10000},   {10 * minute, 15000},  {20 * minute, 30000},
        {hour, 2 * minute},    {2 * hour, 5 * minute}, {4 * hour, 5 * minute},
        {8 * hour, 10 * minute}, {12 * hour, 15 * minute}, {16 * hour, 30 * minute},
        {20 * hour, 30 * minute}, {day, 30 * minute},    {2 * day, hour},
        {4 * day, 2 * hour},   {7 * day, 4 * hour},    {14 * day, 12 * hour},
        {28 * day, 12 * hour}};
    for (int level = 0; level < 16; ++level)
        QTest::addRow("level %d", level) << level << rows[level][0] << rows[level][1];
}

void TestTimeLineScale::zoomTables()
{
    QFETCH(int, level);
    QFETCH(qlonglong, span);
    QFETCH(qlonglong, tick);
    // TimeLine and TimeLineScale each publish these tables. Both are checked against the same rows
    // so that they cannot drift apart.
    QCOMPARE(TimeLine::TimeRangeMiliseconds[level], span);
    QCOMPARE(TimeLine::TimePrecision[level], tick);
    QCOMPARE(TimeLineScale::SpanMs[level], span);
    QCOMPARE(TimeLineScale::TickMs[level], tick);
}

// Precision is the span divided by the width, truncated, and at least 1. At level 0, 300000 / 1920
// = 156.25 gives 156, and 300000 / 400000 = 0 is raised to 1.
void TestTimeLineScale::precision_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("width");
    QTest::addColumn<qlonglong>("precision");
    QTest::newRow("level 0, 1000 px") << 0 << 1000 << 300LL;
    QTest::newRow("level 15, 1000 px") << 15 << 1000 << 2419200LL;
    QTest::newRow("level 0, 1920 px truncates") << 0 << 1920 << 156LL;
    QTest::newRow("level 0, 300000 px") << 0 << 300000 << 1LL;
    // Wider than the span in milliseconds: would be 0 and divide by zero later.
    QTest::newRow("level 0, 400000 px clamps") << 0 << 400000 << 1LL;
    QTest::newRow("level 0, 1 px") << 0 << 1 << 300000LL;
    // Beyond 32 bits.
    QTest::newRow("level 15, 1 px") << 15 << 1 << 2419200000LL;
    QTest::newRow("level 15, 2 px") << 15 << 2 << 1209600000LL;
    QTest::newRow("level 15, 25 px") << 15 << 25 << 96768000LL;
}

void TestTimeLineScale::precision()
{
    QFETCH(int, level);
    QFETCH(int, width);
    QFETCH(qlonglong, precision);
    QCOMPARE(TimeLineScale::precisionFor(level, width), precision);

    // The static function and a scale fitted to the width must agree. The level is set first
    // because fitWidth takes the span from it.
    TimeLineScale scale(at(10, 0, 0));
    QVERIFY(scale.setLevel(level));
    QVERIFY(scale.fitWidth(width));
    QCOMPARE(scale.precision(), precision);
}

void TestTimeLineScale::levelsOutsideTheTablesAreRefused()
{
    TimeLineScale scale(at(10, 0, 0));
    QVERIFY(scale.setLevel(7));
    // 16 is the first index past the tables, and the lowest int catches a check that negates or
    // offsets the level first.
    for (int level : {-1, 16, 100, std::numeric_limits<int>::min()}) {
        QVERIFY(!scale.setLevel(level));
        QCOMPARE(scale.level(), 7);
        // An unknown level yields 0, unlike a very wide line, which yields 1; the two cases stay
        // distinguishable.
        QCOMPARE(TimeLineScale::precisionFor(level, 1000), 0LL);
    }
}

void TestTimeLineScale::zeroWidthKeepsPrecision()
{
    TimeLineScale scale(at(10, 0, 0));
    scale.setLevel(3);
    QVERIFY(scale.fitWidth(1200));
    // One hour over 1200 px is 3,600,000 / 1200 = 3000 ms per pixel. A refused width must leave
    // this value as it was.
    QCOMPARE(scale.precision(), 3000LL);
    QVERIFY(!scale.fitWidth(0));
    QVERIFY(!scale.fitWidth(-5));
    QCOMPARE(scale.precision(), 3000LL);
}

void TestTimeLineScale::settingPrecisionNeverGoesBelowOneMillisecond()
{
    TimeLineScale scale(at(10, 0, 0));
    // Zero and negative values alike end up as 1 ms per pixel, so five seconds after the origin
    // lie 5000 px away.
    for (long long ms : {0LL, -1LL, -300LL}) {
        scale.setPrecision(ms);
        QCOMPARE(scale.precision(), 1LL);
        // Mapping still works instead of dividing by zero.
        scale.setMiddle(at(10, 0, 5));
        QCOMPARE(scale.xOffset(), 5000LL);
    }
}

void TestTimeLineScale::draggedMiddleLiesOnWholePixels()
{
    const QDateTime origin = at(10, 0, 0);
    TimeLineScale scale(origin);
    scale.setPrecision(300);

    // An exact middle keeps its milliseconds; the offset is truncated.
    scale.setMiddle(at(10, 0, 1, 100));
    QCOMPARE(scale.middle(), at(10, 0, 1, 100));
    // 1100 ms / 300 is 3.67, cut to 3.
    QCOMPARE(scale.xOffset(), 3LL);
    // Before the origin the offset truncates toward zero too.
    scale.setMiddle(at(9, 59, 58, 900));
    QCOMPARE(scale.xOffset(), -3LL);

    // Moving by pixels snaps the middle onto origin + k x precision.
    scale.setXOffset(scale.xOffset() + 10);
    QCOMPARE(scale.xOffset(), 7LL);
    QCOMPARE(scale.middle(), origin.addMSecs(2100));
}

void TestTimeLineScale::edgesFollowTheLevelSpanNotTheWidth()
{
    // 17 ms per pixel matches no sensible width here, yet the edges are still half of level 3's
    // hour away on each side.
    TimeLineScale scale = scaleAt(3, 17, at(12, 0, 0));
    QCOMPARE(scale.leftTime(), at(11, 30, 0));
    QCOMPARE(scale.rightTime(), at(12, 30, 0));
}

// dx and dms are the way from dt to the next tick in pixels and milliseconds, negative going
// backwards. The pixels are dms / precision truncated toward zero: 6500 / 300 gives 21 and -3500 /
// 300 gives -11.
void TestTimeLineScale::nextTick_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<qlonglong>("precision");
    QTest::addColumn<QDateTime>("dt");
    QTest::addColumn<int>("x");
    QTest::addColumn<bool>("backwards");
    QTest::addColumn<int>("dx");
    QTest::addColumn<qlonglong>("dms");
    QTest::addColumn<bool>("wanted");

    QTest::newRow("forward inside a step") << 0 << 300LL << at(10, 0, 3, 500) << 500 << false << 21
                                           << 6500LL << true;
    // A start exactly on a tick moves a whole step in either direction; otherwise a walk would
    // stay where it is.
    QTest::newRow("forward from a tick skips it") << 0 << 300LL << at(10, 0, 10) << 500 << false
                                                  << 33 << 10000LL << true;
    QTest::newRow("backward inside a step") << 0 << 300LL << at(10, 0, 3, 500) << 500 << true
                                            << -11 << -3500LL << true;
    QTest::newRow("backward from a tick goes a whole step") << 0 << 300LL << at(10, 0, 10) << 500
                                                            << true << -33 << -10000LL << true;
    // The tick may lie up to 9 px outside the line: 977 + 33 = 1010 is refused, 976 + 33 = 1009 is
    // taken. On the left, 24 - 33 = -9 is taken and -10 refused.
    QTest::newRow("forward at the far edge") << 0 << 300LL << at(10, 0, 10) << 977 << false << 33
                                             << 10000LL << false;
    QTest::newRow("forward just inside the band") << 0 << 300LL << at(10, 0, 10) << 976 << false
                                                  << 33 << 10000LL << true;
    QTest::newRow("backward just inside the band") << 0 << 300LL << at(10, 0, 10) << 24 << true
                                                   << -33 << -10000LL << true;
    QTest::newRow("backward past the band") << 0 << 300LL << at(10, 0, 10) << 23 << true << -33
                                            << -10000LL << false;
    // Level 3 measures within the hour, level 11 within the day.
    QTest::newRow("level 3 within the hour") << 3 << 3600LL << at(10, 7, 30) << 500 << false << 8
                                             << 30000LL << true;
    // 13:15 is 45 minutes before the next whole hour: 2,700,000 / 172,800 = 15.6, cut to 15.
    QTest::newRow("level 11 within the day") << 11 << 172800LL << at(13, 15, 0) << 500 << false
                                             << 15 << 2700000LL << true;
    // Steps of twelve hours count from local midnight, so the tick before 13:00 is noon, one hour
    // back.
    QTest::newRow("level 14 half days") << 14 << 1209600LL << at(13, 0, 0) << 500 << true << -2
                                        << -3600000LL << true;
}

void TestTimeLineScale::nextTick()
{
    QFETCH(int, level);
    QFETCH(qlonglong, precision);
    QFETCH(QDateTime, dt);
    QFETCH(int, x);
    QFETCH(bool, backwards);
    QFETCH(int, dx);
    QFETCH(qlonglong, dms);
    QFETCH(bool, wanted);

    TimeLineScale scale = scaleAt(level, precision, dt);
    // The values start as something no row expects, so an output left unwritten shows up. They are
    // also compared in rows where no tick is wanted.
    int gotDx = 12345;
    long long gotDms = 12345;
    QCOMPARE(scale.nextTick(gotDx, gotDms, x, dt, backwards, 1000), wanted);
    QCOMPARE(gotDx, dx);
    QCOMPARE(gotDms, dms);
}

// Each middle is itself a tick of its level, the one moment that a walk in both directions could
// list twice or leave out.
void TestTimeLineScale::tickAtTheMiddleIsDrawnOnceUnderTheCentre_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QDateTime>("middle");
    QTest::newRow("level 4 at 10:00") << 4 << at(10, 0, 0);
    QTest::newRow("level 0 at 10:00:20") << 0 << at(10, 0, 20);
    QTest::newRow("level 15 at midnight") << 15 << at(0, 0, 0);
}

void TestTimeLineScale::tickAtTheMiddleIsDrawnOnceUnderTheCentre()
{
    QFETCH(int, level);
    QFETCH(QDateTime, middle);
    const int width = 1000;
    TimeLineScale scale = scaleAt(level, TimeLineScale::precisionFor(level, width), middle);
    int atCentre = 0;
    // Ticks are picked by time and not by column, so a middle tick drawn beside the centre fails
    // the test too.
    for (const TimeLineScale::Tick& tick : scale.ticks(width)) {
        if (tick.time == middle) {
            ++atCentre;
            QCOMPARE(tick.x, width / 2);
        }
    }
    QCOMPARE(atCentre, 1);
}

void TestTimeLineScale::tickColumnsCarryTheSummedTruncation()
{
    // 10-s ticks at 300 ms per pixel are 33.3 px apart; every step is
    // truncated on its own.
    TimeLineScale scale = scaleAt(0, 300, at(10, 0, 0));
    // Keyed by column. A missing column returns an invalid QDateTime, which then fails the
    // comparison.
    QMap<int, QDateTime> byX;
    for (const TimeLineScale::Tick& tick : scale.ticks(1000))
        byX.insert(tick.x, tick.time);
    QCOMPARE(byX.value(533), at(10, 0, 10));
    QCOMPARE(byX.value(566), at(10, 0, 20));
    // Fifteen steps of 33 px reach 995, while 150 s / 300 ms would be 500 px and reach 1000. The
    // error grows with the distance from the centre.
    QCOMPARE(byX.value(500 + 15 * 33), at(10, 2, 30));
    QCOMPARE(byX.value(467), at(9, 59, 50));
    QCOMPARE(byX.value(500 - 15 * 33), at(9, 57, 30));
    // The exact column of 10:02:30 would be 1000; the summed steps fall short.
    QVERIFY(!byX.contains(1000));
}

void TestTimeLineScale::ticksFallOnWholeStepsAndStayInTheBand()
{
    const int width = 1000;
    for (int level = 0; level < TimeLineScale::LevelCount; ++level) {
        // Off every tick step of every level, so each walk has to find its first tick from between
        // two.
        const QDateTime middle = at(13, 47, 11, 321);
        TimeLineScale scale = scaleAt(level, TimeLineScale::precisionFor(level, width), middle);
        const QVector<TimeLineScale::Tick> ticks = scale.ticks(width);
        QVERIFY2(!ticks.isEmpty(), qPrintable(QString::number(level)));
        QSet<QDateTime> seen;
        for (const TimeLineScale::Tick& tick : ticks) {
            // The phase is measured from the local start that suits the level, so no remainder
            // means the tick is a whole step.
            QCOMPARE(TimeLineScale::tickPhaseMs(level, tick.time) % TimeLineScale::TickMs[level], 0LL);
            // The same band as in nextTick: from -9 up to width + 9.
            QVERIFY(tick.x < width + 10);
            QVERIFY(tick.x >= -9);
            QVERIFY2(!seen.contains(tick.time), qPrintable(tick.time.toString()));
            seen.insert(tick.time);
        }
        // The ticks cover the visible span.
        QVERIFY(ticks.size() >= TimeLineScale::SpanMs[level] / TimeLineScale::TickMs[level] - 1);
    }
}

void TestTimeLineScale::narrowTimeLinesSkipTicksAndFinish()
{
    // Every level at every narrow width: the tick passes end and never
    // produce more ticks than columns.
    for (int level = 0; level < TimeLineScale::LevelCount; ++level) {
        for (int width = 1; width <= 120; ++width) {
            const long long p = TimeLineScale::precisionFor(level, width);
            TimeLineScale scale = scaleAt(level, p, at(0, 0, 0));
            const QVector<TimeLineScale::Tick> ticks = scale.ticks(width);
            // A step shorter than a pixel truncates to 0 px and would make no headway, so no ticks
            // are given. At level 0 this happens below 30 px: 300000 / 29 = 10344 ms per pixel
            // against a step of 10000.
            if (TimeLineScale::TickMs[level] < p)
                QVERIFY(ticks.isEmpty());
            // With at least one pixel between ticks, the band of width + 19 columns limits their
            // number; the bound leaves a little slack.
            QVERIFY(ticks.size() <= width + 24);
        }
    }
    // Level 15 at 1 px: more than 32 bits of milliseconds per pixel.
    TimeLineScale scale = scaleAt(15, TimeLineScale::precisionFor(15, 1), at(0, 0, 0));
    int dx = 0;
    long long dms = 0;
    // One pixel is 2,419,200,000 ms and a step 43,200,000 ms, so neither direction can advance.
    // Narrowing to a signed 32-bit int would turn the precision negative.
    QVERIFY(!scale.nextTick(dx, dms, 0, at(0, 0, 0), false, 1));
    QVERIFY(!scale.nextTick(dx, dms, 0, at(0, 0, 0), true, 1));
    // Level 0 at 30 px: a tick step of exactly one pixel still draws.
    scale = scaleAt(0, TimeLineScale::precisionFor(0, 30), at(0, 0, 0));
    QVERIFY(!scale.ticks(30).isEmpty());
}

void TestTimeLineScale::ticksAreThoseOfTheStepwiseWalkInEveryZone_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QTime>("time");
    QTest::addColumn<int>("width");
    // Berlin skips 02:00 to 03:00 on 26 March 2023 and has 02:30 twice on 29 October. Lord Howe
    // has 01:45 twice on 2 April and skips from 02:00 to 02:30 on 1 October. Kolkata is five and a
    // half hours from UTC, so its local hours are not UTC hours. The New York row lies 4 h 59 min
    // after the epoch in UTC, so only the wide levels reach before it.
    const QTime noon(12, 0, 0), odd(1, 47, 11, 321);
    // Quiet days, the days of a daylight-saving change (one hour, and half an
    // hour on Lord Howe), a day before one (wide levels reach across it), a
    // zone without changes, and times before 1970.
    const struct { const char* zone; QDate date; QTime time; } rows[] = {
        { "Europe/Berlin", QDate(2023, 5, 10), noon },
        { "Europe/Berlin", QDate(2023, 3, 26), QTime(1, 59, 59, 999) },
        { "Europe/Berlin", QDate(2023, 3, 26), QTime(3, 0, 0) },
        { "Europe/Berlin", QDate(2023, 10, 29), QTime(2, 30, 0) },
        { "Europe/Berlin", QDate(2023, 10, 28), odd },
        { "Australia/Lord_Howe", QDate(2023, 4, 2), QTime(1, 45, 0) },
        { "Australia/Lord_Howe", QDate(2023, 10, 1), odd },
        { "Asia/Kolkata", QDate(2023, 5, 10), odd },
        { "America/New_York", QDate(1969, 12, 31), QTime(23, 59, 0) },
        { "UTC", QDate(2023, 5, 10), odd },
    };
    // Each moment runs at an even width and an odd one, where the centre column is 333 / 2 = 166.
    for (const auto& r : rows)
        for (int width : { 1920, 333 })
            QTest::addRow("%s %s %s @%d", r.zone, qPrintable(r.date.toString(Qt::ISODate)),
                          qPrintable(r.time.toString(QStringLiteral("HH:mm:ss.zzz"))), width)
                << QByteArray(r.zone) << r.date << r.time << width;
}

void TestTimeLineScale::ticksAreThoseOfTheStepwiseWalkInEveryZone()
{
    QFETCH(QByteArray, zone);
    QFETCH(QDate, date);
    QFETCH(QTime, time);
    QFETCH(int, width);
    // Must be a named object made before the middle: a temporary would restore the zone at once,
    // and local times are worked out in the zone then in force.
    const ZoneGuard inZone(zone);
    const QDateTime middle(date, time);
    for (int level = 0; level < TimeLineScale::LevelCount; ++level) {
        const TimeLineScale scale = scaleAt(level, TimeLineScale::precisionFor(level, width), middle);
        // The reference: one local-time step per tick, as nextTick describes.
        QVector<TimeLineScale::Tick> expected;
        // First forwards, then backwards, each from the centre. The lists are compared by index,
        // so ticks has to return the same order.
        for (int pass = 0; pass < 2; ++pass) {
            int x = width / 2, dx = 0;
            long long dms = 0;
            // Going backwards starts 1 ms late, so a tick exactly at the middle is found by this
            // pass with dms = -1 and dx = 0, under the centre. The forward pass skips it, so it is
            // listed once.
            QDateTime t = pass ? middle.addMSecs(1) : middle;
            // nextTick fills dx and dms for the body and ends the pass by returning false. The
            // limit on n only stops a walk that would not end.
            for (int n = 0; n < width + 64 && scale.nextTick(dx, dms, x, t, pass == 1, width); ++n) {
                // Adding the truncated steps keeps the summed error in the reference, and ticks
                // must show the same one.
                x += dx;
                t = t.addMSecs(dms);
                expected.append({ x, t });
            }
        }
        const QVector<TimeLineScale::Tick> ticks = scale.ticks(width);
        QCOMPARE(ticks.size(), expected.size());
        for (int i = 0; i < ticks.size(); ++i) {
            const TimeLineScale::Tick& got = ticks.at(i);
            const TimeLineScale::Tick& want = expected.at(i);
            const QString where = QStringLiteral("level %1 tick %2 at %3").arg(level).arg(i).arg(want.time.toString(Qt::ISODateWithMs));
            QVERIFY2(got.x == want.x, qPrintable(where));
            QVERIFY2(got.time == want.time, qPrintable(where + QStringLiteral(" got ") + got.time.toString(Qt::ISODateWithMs)));
            // Equality of QDateTime compares instants. The text is compared as well because the
            // same instant could still carry a different local reading around a clock change.
            QVERIFY2(got.time.toString(QStringLiteral("MM-dd HH:mm:ss.zzz")) == want.time.toString(QStringLiteral("MM-dd HH:mm:ss.zzz")),
                     qPrintable(where));
            QVERIFY2(TimeLineScale::tickKind(level, got.time) == TimeLineScale::tickKind(level, want.time), qPrintable(where));
        }
    }
}

void TestTimeLineScale::edgesAreHalfTheSpanFromTheMiddleInEveryZone_data()
{
    // Uses the same zones, moments and widths, so a row added there is tested here as well.
    ticksAreThoseOfTheStepwiseWalkInEveryZone_data();
}

// The edges handed to the record-data source are the middle less and plus
// half the span, as instants and as wall-clock times, also when a
// daylight-saving change lies between, after a drag across one, and after a
// change of time zone.
void TestTimeLineScale::edgesAreHalfTheSpanFromTheMiddleInEveryZone()
{
    QFETCH(QByteArray, zone);
    QFETCH(QDate, date);
    QFETCH(QTime, time);
    QFETCH(int, width);
    const ZoneGuard inZone(zone);
    // Demands the same instant and the same wall-clock text; either could be right without the
    // other near a clock change.
    const auto same = [](const QDateTime& got, const QDateTime& want) {
        return got == want
            && got.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")) == want.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
    };
    const QDateTime middle(date, time);
    for (int level = 0; level < TimeLineScale::LevelCount; ++level) {
        TimeLineScale scale = scaleAt(level, TimeLineScale::precisionFor(level, width), middle);
        const long long half = TimeLineScale::SpanMs[level] / 2;
        const QString where = QStringLiteral("level %1").arg(level);
        // The edges are checked at the middle, two widths later, two widths earlier and at the
        // starting offset again, now snapped to whole pixels. A width is roughly one span, so wide
        // levels travel weeks and cross clock changes.
        for (int step = 0; step < 4; ++step) {
            QVERIFY2(same(scale.leftTime(), scale.middle().addMSecs(-half)), qPrintable(where));
            QVERIFY2(same(scale.rightTime(), scale.middle().addMSecs(half)), qPrintable(where));
            // Dragged by two widths, back and forth.
            scale.setXOffset(scale.xOffset() + (step % 2 ? -4 : 2) * width);
        }
        // Another zone, then the middle set anew.
        ZoneGuard::use(zone == "Asia/Kolkata" ? QByteArray("America/New_York") : QByteArray("Asia/Kolkata"));
        // Built anew because the earlier middle was made in the old zone; the same clock reading
        // is a different instant here.
        scale.setMiddle(QDateTime(date, time));
        QVERIFY2(same(scale.leftTime(), scale.middle().addMSecs(-half)), qPrintable(where + " in another zone"));
        QVERIFY2(same(scale.rightTime(), scale.middle().addMSecs(half)), qPrintable(where + " in another zone"));
        // The next level builds its scale from a middle of the row's zone, so that zone must be
        // back first.
        ZoneGuard::use(zone);
    }
}

// One moment changes its kind with the level: 10:30 is labelled at level 4, half-way at level 7
// and plain at level 10. The length follows from the kind alone, the half-way tick being the
// longest.
void TestTimeLineScale::tickKind_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QDateTime>("time");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("length");
    const int L = TimeLineScale::LabelledTick, H = TimeLineScale::HalfWayTick,
              P = TimeLineScale::PlainTick;
    QTest::newRow("0: minute") << 0 << at(10, 3, 0) << L << 10;
    QTest::newRow("0: half minute") << 0 << at(10, 3, 30) << H << 20;
    QTest::newRow("1: other") << 1 << at(10, 3, 45) << P << 5;
    QTest::newRow("2: even minute") << 2 << at(10, 2, 0) << L << 10;
    QTest::newRow("2: odd minute") << 2 << at(10, 3, 0) << H << 20;
    QTest::newRow("2: half minute") << 2 << at(10, 3, 30) << P << 5;
    QTest::newRow("3: ten minutes") << 3 << at(10, 20, 0) << L << 10;
    QTest::newRow("3: other") << 3 << at(10, 22, 0) << P << 5;
    QTest::newRow("4: half hour") << 4 << at(10, 30, 0) << L << 10;
    QTest::newRow("5: quarter") << 5 << at(10, 45, 0) << H << 20;
    QTest::newRow("5: other") << 5 << at(10, 50, 0) << P << 5;
    QTest::newRow("6: hour") << 6 << at(10, 0, 0) << L << 10;
    QTest::newRow("7: half hour") << 7 << at(10, 30, 0) << H << 20;
    QTest::newRow("7: quarter") << 7 << at(10, 15, 0) << P << 5;
    QTest::newRow("8: even hour") << 8 << at(10, 0, 0) << L << 10;
    QTest::newRow("9: odd hour") << 9 << at(11, 0, 0) << H << 20;
    QTest::newRow("10: half hour") << 10 << at(10, 30, 0) << P << 5;
    QTest::newRow("11: four hours") << 11 << at(8, 0, 0) << L << 10;
    QTest::newRow("11: even hour") << 11 << at(6, 0, 0) << H << 20;
    QTest::newRow("11: odd hour") << 11 << at(7, 0, 0) << P << 5;
    QTest::newRow("12: eight hours") << 12 << at(16, 0, 0) << L << 10;
    QTest::newRow("12: four hours") << 12 << at(12, 0, 0) << H << 20;
    QTest::newRow("12: two hours") << 12 << at(10, 0, 0) << P << 5;
    QTest::newRow("13: noon") << 13 << at(12, 0, 0) << L << 10;
    QTest::newRow("13: other") << 13 << at(8, 0, 0) << P << 5;
    // From level 14 on, labels belong to whole days, so noon is an ordinary tick, although level
    // 13 still labels it.
    QTest::newRow("14: noon") << 14 << at(12, 0, 0) << P << 5;
}

void TestTimeLineScale::tickKind()
{
    QFETCH(int, level);
    QFETCH(QDateTime, time);
    QFETCH(int, kind);
    QFETCH(int, length);
    const TimeLineScale::TickKind got = TimeLineScale::tickKind(level, time);
    QCOMPARE(int(got), kind);
    QCOMPARE(TimeLineScale::tickLength(got), length);
}

// At the two widest levels a midnight is labelled when its day number is odd or even like the
// length of its month. The last day of a month therefore has a label: the 31st, the 30th, and the
// 28th or 29th of February.
void TestTimeLineScale::dateLabelsFollowTheParityOfTheMonth_data()
{
    QTest::addColumn<QDate>("day");
    QTest::addColumn<bool>("labelled");
    QTest::newRow("31-day month, odd day") << QDate(2023, 1, 3) << true;
    QTest::newRow("31-day month, even day") << QDate(2023, 1, 4) << false;
    QTest::newRow("31-day month, 31st") << QDate(2023, 1, 31) << true;
    QTest::newRow("30-day month, even day") << QDate(2023, 4, 4) << true;
    QTest::newRow("30-day month, odd day") << QDate(2023, 4, 3) << false;
    QTest::newRow("28-day February, even day") << QDate(2023, 2, 28) << true;
    QTest::newRow("29-day February, odd day") << QDate(2024, 2, 29) << true;
    QTest::newRow("29-day February, even day") << QDate(2024, 2, 28) << false;
}

void TestTimeLineScale::dateLabelsFollowTheParityOfTheMonth()
{
    QFETCH(QDate, day);
    QFETCH(bool, labelled);
    for (int level : {14, 15}) {
        const TimeLineScale::TickKind kind = TimeLineScale::tickKind(level, QDateTime(day, QTime(0, 0)));
        // An unlabelled midnight becomes a half-way tick, not a plain one, so it still stands out
        // from noon.
        QCOMPARE(kind, labelled ? TimeLineScale::LabelledTick : TimeLineScale::HalfWayTick);
        QVERIFY(TimeLineScale::labelShowsDate(level));
    }
    // Level 13 labels ticks within a day, so its labels carry no date.
    QVERIFY(!TimeLineScale::labelShowsDate(13));
}

// The offset is the distance from column width / 2 times the precision, cut to whole seconds
// toward zero. Four columns of 300 ms are 1200 ms and give 1; three are 900 ms and give 0 on
// either side.
void TestTimeLineScale::recordSecondOfAColumn_data()
{
    QTest::addColumn<qlonglong>("precision");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("seconds");
    // Width 1000: the centre column 500 shows the middle's second.
    QTest::newRow("centre") << 300LL << 1000 << 500 << 0;
    QTest::newRow("first right, 300 ms") << 300LL << 1000 << 501 << 0;
    QTest::newRow("fourth right, 300 ms") << 300LL << 1000 << 504 << 1;
    QTest::newRow("fourth left, 300 ms") << 300LL << 1000 << 496 << -1;
    QTest::newRow("third left truncates toward the middle") << 300LL << 1000 << 497 << 0;
    // 500 columns x 2,419,200 ms are 1,209,600 s, the two weeks of half a span.
    QTest::newRow("right edge, level 15") << 2419200LL << 1000 << 1000 << 1209600;
    QTest::newRow("left edge, level 15") << 2419200LL << 1000 << 0 << -1209600;
    // An odd width has a true middle column: 150 of 301.
    QTest::newRow("centre of 301") << 300LL << 301 << 150 << 0;
    QTest::newRow("fourth right of 301") << 300LL << 301 << 154 << 1;
    QTest::newRow("fourth left of 301") << 300LL << 301 << 146 << -1;
}

void TestTimeLineScale::recordSecondOfAColumn()
{
    QFETCH(qlonglong, precision);
    QFETCH(int, width);
    QFETCH(int, x);
    QFETCH(int, seconds);
    // The extra 900 ms show that the middle's own milliseconds are dropped first: one column right
    // lies at 1.2 s of exact time, yet must still give the middle's second. Epoch seconds keep the
    // value independent of the local zone.
    const QDateTime middle = QDateTime::fromSecsSinceEpoch(1683712800).addMSecs(900);
    TimeLineScale scale = scaleAt(0, precision, middle);
    unsigned int second = 0;
    QVERIFY(scale.secondAtColumn(x, width, second));
    QCOMPARE(qint64(second), 1683712800 + seconds);
}

void TestTimeLineScale::columnOfAMoment_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<qlonglong>("fromMiddleMs");
    QTest::addColumn<qlonglong>("column");
    // 300 ms per column.
    QTest::newRow("middle of 1000") << 1000 << 0LL << 500LL;
    QTest::newRow("middle of 301") << 301 << 0LL << 150LL;
    QTest::newRow("one column right of the middle of 301") << 301 << 300LL << 151LL;
    // 299 ms are less than a column, so the moment stays in column 150 until the full 300.
    QTest::newRow("short of a column stays in the middle of 301") << 301 << 299LL << 150LL;
    QTest::newRow("left edge of 301") << 301 << -45000LL << 0LL;
    QTest::newRow("right edge of 301") << 301 << 45000LL << 300LL;
    QTest::newRow("middle of 1") << 1 << 0LL << 0LL;
}

void TestTimeLineScale::columnOfAMoment()
{
    QFETCH(int, width);
    QFETCH(qlonglong, fromMiddleMs);
    QFETCH(qlonglong, column);
    const QDateTime middle = QDateTime::fromSecsSinceEpoch(1683712800).addMSecs(900);
    const TimeLineScale scale = scaleAt(0, 300, middle);
    QCOMPARE(scale.columnOf(middle.addMSecs(fromMiddleMs), width), column);
}

void TestTimeLineScale::recordSecondsOutsideTheRangeAreRefused()
{
    // Two weeks left of a middle a day after 1970 lies before the epoch.
    TimeLineScale scale = scaleAt(15, 2419200, QDateTime::fromSecsSinceEpoch(86400));
    unsigned int second = 77;
    // Column 0 would be 86400 - 1209600, a negative second that an unsigned value cannot carry.
    // The call is refused and the caller's value stays at 77.
    QVERIFY(!scale.secondAtColumn(0, 1000, second));
    QCOMPARE(second, 77u);
    QVERIFY(scale.secondAtColumn(1000, 1000, second));
    QCOMPARE(second, 86400u + 1209600u);

    // At the ends themselves, 300 ms a column: the epoch's own second is
    // shown, the one before it is not; likewise the last second a record
    // can carry and the one after it.
    const TimeLineScale early = scaleAt(0, 300, QDateTime::fromSecsSinceEpoch(3));
    // Ten columns are 3000 ms, exactly back to second 0.
    QVERIFY(early.secondAtColumn(490, 1000, second));
    QCOMPARE(second, 0u);
    second = 77;
    // Fourteen columns are 4200 ms, cut to 4 s, which is one second before the epoch.
    QVERIFY(!early.secondAtColumn(486, 1000, second));
    QCOMPARE(second, 77u);
    // Seconds are handed out as unsigned int, so its largest value is the upper end of the range.
    const unsigned int last = std::numeric_limits<unsigned int>::max();
    const TimeLineScale late = scaleAt(0, 300, QDateTime::fromSecsSinceEpoch(last));
    QVERIFY(late.secondAtColumn(500, 1000, second));
    QCOMPARE(second, last);
    second = 77;
    // Columns 501 to 503 still round to the last second; 504 is 1200 ms on, the first that would
    // wrap around to 0.
    QVERIFY(!late.secondAtColumn(504, 1000, second));
    QCOMPARE(second, 77u);
}

// Runs without a GUI application, since only times and numbers are compared here.
QTEST_GUILESS_MAIN(TestTimeLineScale)
#include "tst_timelinescale.moc"
