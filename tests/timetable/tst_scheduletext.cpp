// The schedule text: writer and reader, their edge cases and their properties.
#include "scheduletext.h"
#include "weekdescription.h"

#include <QRandomGenerator>
#include <QtTest>

class TestScheduleText : public QObject
{
    Q_OBJECT

private slots:
    void times_data();
    void times();
    void write_data();
    void write();
    void read_data();
    void read();
    void readBytesMatchesReadText();
    void parseItem_data();
    void parseItem();
    void capacity();
    void randomWeeksSurviveWriteReadWrite();
    void arbitraryTextGivesWellFormedPeriods();
};

void TestScheduleText::times_data()
{
    QTest::addColumn<QString>("time");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<int>("mondaySlot");
    QTest::newRow("midnight") << "00:00" << 0 << 0;
    QTest::newRow("08:00") << "08:00" << 480 << 96;
    QTest::newRow("17:30") << "17:30" << 1050 << 210;
    // The minutes stay exact and just the slot is rounded: 607 / 5 gives 121, the slot of 10:05,
    // while timeText(607) must still give 10:07.
    QTest::newRow("off the grid is taken down") << "10:07" << 607 << 121;
    // 1440 / 5 is 288, which is also Tuesday 00:00. As minutes the two stay apart, so
    // timeText(1440) must say 24:00 and not 00:00.
    QTest::newRow("24:00 is the next day's first slot") << "24:00" << 1440 << 288;
}

void TestScheduleText::times()
{
    QFETCH(QString, time);
    QFETCH(int, minutes);
    QFETCH(int, mondaySlot);
    QCOMPARE(ScheduleText::minutesOf(time), minutes);
    QCOMPARE(ScheduleText::slotOf(0, minutes), mondaySlot);
    QCOMPARE(ScheduleText::slotOf(3, minutes), 3 * 288 + mondaySlot);
    QCOMPARE(ScheduleText::timeText(minutes), time);
}

void TestScheduleText::write_data()
{
    QTest::addColumn<QString>("week");
    QTest::addColumn<QString>("text");
    QTest::newRow("no markers") << "" << "(0,0)";
    QTest::newRow("Monday full day") << "0 00:00-24:00" << "(0,288)";
    QTest::newRow("Wednesday full day") << "2 00:00-24:00" << "(576,864)";
    QTest::newRow("Sunday to midnight ends at 2016") << "6 22:00-24:00" << "(1992,2016)";
    // Tuesday 08:00-17:30 is 288 + 96 = 384 to 288 + 210 = 498. It is given first but written
    // after Monday's period, because the writer goes day by day.
    QTest::newRow("days are written Monday first") << "1 08:00-17:30; 0 22:00-24:00" << "(264,288);(384,498)";
    QTest::newRow("a day keeps creation order") << "0 12:30-13:20; 0 08:20-10:00" << "(150,160);(100,120)";
    QTest::newRow("empty days add nothing") << "0 08:00-17:00; 4 08:00-17:00" << "(96,204);(1248,1356)";
    QTest::newRow("off-grid times are taken down") << "0 10:02-10:12" << "(120,122)";
    QTest::newRow("seven full days")
        << "0 00:00-24:00; 1 00:00-24:00; 2 00:00-24:00; 3 00:00-24:00; 4 00:00-24:00; 5 00:00-24:00; 6 00:00-24:00"
        << "(0,288);(288,576);(576,864);(864,1152);(1152,1440);(1440,1728);(1728,2016)";
}

void TestScheduleText::write()
{
    QFETCH(QString, week);
    QFETCH(QString, text);
    const ScheduleWeek w = weekFrom(week);
    QCOMPARE(ScheduleText::weekText(w), text);
    // The buffer starts filled so that the comparison fails if writeWeek appends to it instead of
    // replacing what it held.
    QByteArray bytes("left over from before");
    ScheduleText::writeWeek(w, &bytes);
    QCOMPARE(QString::fromLatin1(bytes), text);
}

void TestScheduleText::read_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("week");
    // (0,2016) does not stay one long period: the reader turns it into one full-day period for
    // each of the seven days.
    const QString fullWeek = QStringLiteral("0 00:00-24:00; 1 00:00-24:00; 2 00:00-24:00; 3 00:00-24:00; "
                                            "4 00:00-24:00; 5 00:00-24:00; 6 00:00-24:00");

    QTest::newRow("empty week") << "(0,0)" << "";
    QTest::newRow("New") << "New" << "";
    QTest::newRow("whole week") << "(0,2016)" << fullWeek;
    QTest::newRow("(0,0) first stops the reading") << "(0,0);(100,120)" << "";
    // (0,0) ends the reading but does not undo it: the item before it stays and (130,140) after it
    // is never reached.
    QTest::newRow("(0,0) later stops the reading") << "(100,120);(0,0);(130,140)" << "0 08:20-10:00";
    QTest::newRow("(0,2016) first: items after it ignored") << "(0,2016);(100,120)" << fullWeek;
    // What was read before (0,2016) is kept too, so Monday ends up with two periods, 08:20-10:00
    // and the full day, in text order.
    QTest::newRow("(0,2016) after an item")
        << "(100,120);(0,2016)"
        << "0 08:20-10:00; 0 00:00-24:00; 1 00:00-24:00; 2 00:00-24:00; 3 00:00-24:00; 4 00:00-24:00; "
           "5 00:00-24:00; 6 00:00-24:00";
    // Slot 288 is midnight between Monday and Tuesday. An item that runs over it is dropped whole,
    // not cut into two.
    QTest::newRow("crosses midnight") << "(280,300)" << "";
    QTest::newRow("Tuesday from 00:00") << "(288,300)" << "1 00:00-01:00";
    // An end on a day's border belongs to the day that is ending: 287 is 23:55 and 288 is read as
    // Monday 24:00, not Tuesday 00:00.
    QTest::newRow("Monday to 24:00") << "(287,288)" << "0 23:55-24:00";
    QTest::newRow("overlaps stay two") << "(100,120);(110,130)" << "0 08:20-10:00; 0 09:10-10:50";
    QTest::newRow("text order kept") << "(150,160);(100,120)" << "0 12:30-13:20; 0 08:20-10:00";
    QTest::newRow("Monday full day") << "(0,288)" << "0 00:00-24:00";
    QTest::newRow("Wednesday full day") << "(576,864)" << "2 00:00-24:00";
    QTest::newRow("Saturday first five minutes") << "(1440,1441)" << "5 00:00-00:05";
    QTest::newRow("Sunday to midnight") << "(1992,2016)" << "6 22:00-24:00";
    QTest::newRow("each day routed") << "(1248,1356);(96,204)" << "0 08:00-17:00; 4 08:00-17:00";
    QTest::newRow("beyond the week") << "(2016,2020)" << "";
    QTest::newRow("Sunday past the week's end") << "(1728,2017)" << "";
    QTest::newRow("empty text") << "" << "";
    QTest::newRow("trailing separator") << "(100,120);" << "0 08:20-10:00";
    QTest::newRow("empty items") << ";;(100,120);;" << "0 08:20-10:00";
    QTest::newRow("one number") << "(100);(110,130)" << "0 09:10-10:50";
    QTest::newRow("a lone 0 does not end the reading") << "(0);(110,130)" << "0 09:10-10:50";
    // The empty part reads as 0, which makes the item 100 to 0, and an end before the start is
    // dropped.
    QTest::newRow("empty second number") << "(100,)" << "";
    QTest::newRow("start after end") << "(120,100)" << "";
    QTest::newRow("start equals end") << "(100,100)" << "";
    QTest::newRow("negative start") << "(-5,10)" << "";
    QTest::newRow("negative end") << "(5,-10)" << "";
    QTest::newRow("third number ignored") << "(100,120,999)" << "0 08:20-10:00";
    QTest::newRow("third part ignored whatever it holds") << "(100,120,x-y)" << "0 08:20-10:00";
    // Text that is no number reads as 0, as the reader of other programs does.
    QTest::newRow("not a number reads 0") << "(1a0,120)" << "0 00:00-10:00";
    // "abc" reads as 0, so this item becomes (0,0) and works as the end mark; the good item behind
    // it is not read.
    QTest::newRow("non-number end ends the reading") << "(0,abc);(100,120)" << "";
    QTest::newRow("non-number start: all Monday") << "(abc,288)" << "0 00:00-24:00";
    QTest::newRow("empty start: the whole week") << "(,2016)" << fullWeek;
    QTest::newRow("blanks around a number") << "( 100 ,\t120 )" << "0 08:20-10:00";
    QTest::newRow("plus sign") << "(+100,120)" << "0 08:20-10:00";
    QTest::newRow("blank inside a number") << "(1 00,120)" << "0 00:00-10:00";
    QTest::newRow("no brackets") << "100,120" << "0 08:20-10:00";
    QTest::newRow("doubled brackets") << "((100,120))" << "0 08:20-10:00";
    QTest::newRow("leading zeros") << "(00100,0120)" << "0 08:20-10:00";
    // The two special items are recognised by their numbers and not by their spelling, so leading
    // zeros make no difference here or in the next row.
    QTest::newRow("(0,00) is the empty week") << "(0,00);(100,120)" << "";
    QTest::newRow("(0,02016) is the whole week") << "(0,02016)" << fullWeek;
    // The first number does not fit an int and reads as 0, which turns the item into (0,2016), the
    // whole week, and ends the reading before (100,120).
    QTest::newRow("beyond int reads 0") << "(99999999999999999999,2016);(100,120)" << fullWeek;
    // This number does fit an int, so it stays a start far above its end. The item is dropped and,
    // unlike the row above, reading goes on.
    QTest::newRow("large but an int") << "(2147483647,120);(100,120)" << "0 08:20-10:00";
    // With no ";" between them the two pairs are one item. Read apart they would give 00:05-00:10
    // and 00:15-00:20, so the empty result shows that they are not.
    QTest::newRow("brackets split a number") << "(1,2)x(3,4)" << "";
    // Both parts read as 0, so the text amounts to (0,0) and gives the empty week.
    QTest::newRow("not a schedule at all") << "hello, world" << "";
    QTest::newRow("non-ASCII item dropped") << QStringLiteral("(100,120);(\u00e9,\u4e2d)") << "0 08:20-10:00";
}

void TestScheduleText::read()
{
    QFETCH(QString, text);
    QFETCH(QString, week);
    const ScheduleWeek read = ScheduleText::readWeek(text);
    QCOMPARE(describeWeek(read), week);
}

void TestScheduleText::readBytesMatchesReadText()
{
    // The byte reader is the text reader over 8-bit text.
    const QList<QByteArray> texts { "(100,120);(110,130)", "(0,2016)", "(1,2)x(3,4)", "New", "(1992,2016);;(5,-1)",
                                    QByteArray("(100,120)\0(130,140)", 19) };
    for (const QByteArray& text : texts) {
        ScheduleWeek bytes;
        ScheduleText::readWeek(text.constData(), text.size(), &bytes);
        // The sizes are passed along because one text holds a zero byte in the middle; taken as a
        // plain C string it would end after its first 9 of 19 bytes.
        QCOMPARE(describeWeek(bytes), describeWeek(ScheduleText::readWeek(QString::fromLatin1(text.constData(), text.size()))));
    }
    // The week is filled first, so the zero count below shows that reading from a null pointer
    // clears the target, even with a length of 5.
    ScheduleWeek none = ScheduleText::readWeek(QStringLiteral("(100,120)"));
    ScheduleText::readWeek(nullptr, 5, &none);
    QCOMPARE(none.periodCount(), 0);
}

void TestScheduleText::parseItem_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::newRow("plain") << "96,204" << true << 96 << 204;
    QTest::newRow("bracketed") << "(96,204)" << true << 96 << 204;
    QTest::newRow("third ignored") << "1,2,3" << true << 1 << 2;
    QTest::newRow("one number") << "96" << false << 0 << 0;
    QTest::newRow("empty") << "" << false << 0 << 0;
    // parseItem splits and converts but does not judge the range: -1 comes back as it is, and it
    // is readWeek that drops such an item.
    QTest::newRow("signed") << "-1,5" << true << -1 << 5;
    QTest::newRow("letters read 0") << "a,b" << true << 0 << 0;
    QTest::newRow("empty parts") << "," << true << 0 << 0;
}

void TestScheduleText::parseItem()
{
    QFETCH(QString, item);
    QFETCH(bool, ok);
    QFETCH(int, first);
    QFETCH(int, second);
    // -7 is not among the expected values, so a call that reports success without setting both
    // numbers is noticed.
    int start = -7, end = -7;
    QCOMPARE(ScheduleText::parseItem(item, &start, &end), ok);
    if (ok) {
        QCOMPARE(start, first);
        QCOMPARE(end, second);
    }
}

void TestScheduleText::capacity()
{
    // 170 periods of the longest form fill the record; one more does not fit.
    ScheduleWeek week;
    for (int i = 0; i < 170; ++i)
        week.days[6].append({ 0, 1440 });
    const QString full = ScheduleText::weekText(week);
    // Sunday slots have four digits, so each item is "(1728,2016)", 11 characters, plus a
    // separator except after the last: 170 * 12 - 1 = 2039. One more item makes 2051.
    QCOMPARE(full.size(), 170 * 12 - 1);
    QVERIFY(ScheduleText::fitsRecord(full));
    week.days[6].append({ 0, 1440 });
    QVERIFY(!ScheduleText::fitsRecord(ScheduleText::weekText(week)));
}

namespace {

// Builds a week of up to 11 periods a day, which may overlap or repeat. Times are multiples of 5
// and the end is always above the start, so writing loses nothing and no item can come out as
// (0,0), which would stop the reader.
ScheduleWeek randomWeek(QRandomGenerator& random)
{
    ScheduleWeek week;
    for (DayPeriods& day : week.days) {
        const int count = random.bounded(0, 12);
        for (int i = 0; i < count; ++i) {
            const int start = random.bounded(0, 288) * 5;
            // The upper bound of bounded() is exclusive. For the last start, 1435, the call is
            // bounded(1, 2), which gives 1 and so an end of 1440; no period can pass midnight.
            const int end = start + random.bounded(1, 288 - start / 5 + 1) * 5;
            day.append({ start, end });
        }
    }
    return week;
}

// Items near the grammar (plausible slot pairs, some crossing midnights or
// reversed), mixed with garbage characters and odd separators.
QString randomText(QRandomGenerator& random)
{
    // The characters are the ones the grammar itself uses plus "x", so random strings often come
    // close to a real item. The index below leaves out the terminating zero with sizeof - 1.
    static const char garbage[] = "0123456789(),;-x ";
    QString text;
    const int items = random.bounded(0, 10);
    for (int i = 0; i < items; ++i) {
        if (i > 0)
            text += random.bounded(10) == 0 ? QStringLiteral(",;") : QStringLiteral(";");
        switch (random.bounded(4)) {
        case 0:
        case 1: {
            const int start = random.bounded(0, 2017);
            // The end lies from 20 slots before the start to 299 after it, so the pairs include
            // reversed, empty, midnight-crossing and past-the-week ones next to good ones.
            const int end = start + random.bounded(-20, 300);
            text += QStringLiteral("(%1,%2)").arg(start).arg(end);
            break;
        }
        case 2:
            for (int n = random.bounded(0, 12); n > 0; --n)
                text += QLatin1Char(garbage[random.bounded(int(sizeof garbage - 1))]);
            break;
        default:
            // The third part is one random character below the surrogate range. It can also be a
            // bracket, comma or ";", in which case it changes how the text splits.
            text += QStringLiteral("(%1,%2,%3)").arg(random.bounded(0, 300)).arg(random.bounded(0, 300))
                        .arg(QChar(random.bounded(1, 0xD7FF)));
            break;
        }
    }
    return text;
}

// The fixed default makes each run repeat the same sequence. The environment variable replaces it,
// and when that is unset or not a number, ok stays false and the default is used.
quint32 seed()
{
    bool ok = false;
    const quint32 given = qEnvironmentVariableIntValue("ORVEL_TEST_SEED", &ok);
    return ok ? given : 20240611u;
}

} // namespace

void TestScheduleText::randomWeeksSurviveWriteReadWrite()
{
    QRandomGenerator random(seed());
    for (int round = 0; round < 3000; ++round) {
        const ScheduleWeek week = randomWeek(random);
        const QString written = ScheduleText::weekText(week);
        const ScheduleWeek back = ScheduleText::readWeek(written);
        // Equality covers the order inside each day too. On a failure the written text is printed,
        // which is enough to repeat the case by hand.
        QVERIFY2(back == week, qPrintable(written));
        QCOMPARE(ScheduleText::weekText(back), written);
    }
}

void TestScheduleText::arbitraryTextGivesWellFormedPeriods()
{
    QRandomGenerator random(seed());
    int reachedADay = 0;
    for (int round = 0; round < 20000; ++round) {
        const QString text = randomText(random);
        const ScheduleWeek week = ScheduleText::readWeek(text);
        for (const DayPeriods& day : week.days)
            for (const SchedulePeriod& p : day) {
                // These are the promises readWeek makes for any input: a period lies inside one
                // day, is not empty and sits on the five-minute grid. Code that places periods on
                // a ruler can count on them.
                QVERIFY2(p.start >= 0 && p.start < p.end && p.end <= 1440, qPrintable(text));
                QVERIFY2(p.start % 5 == 0 && p.end % 5 == 0, qPrintable(text));
            }
        if (week.periodCount() > 0)
            ++reachedADay;
        // Whatever was read, written and read again is the same week.
        QVERIFY2(ScheduleText::readWeek(ScheduleText::weekText(week)) == week, qPrintable(text));
    }
    // The generator must actually exercise the day rules, not only drop items.
    QVERIFY2(reachedADay > 5000, qPrintable(QString::number(reachedADay)));
}

// The tests here work on text and plain data alone, so no application object is made and no
// display is needed.
QTEST_APPLESS_MAIN(TestScheduleText)
#include "tst_scheduletext.moc"
