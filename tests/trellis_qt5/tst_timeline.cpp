/*
 * Brings a time line widget to a known width, zoom level and middle moment, then reads back its
 * state, its drawing calls or its pixels. The expected numbers follow from one relation: the
 * milliseconds per pixel are the level's time range divided by the width, with the middle moment
 * at half the width. A probe subclass notes paint steps and tick calls, a recording paint device
 * keeps lines and texts with their coordinates, and grabbed images show the parts painted over
 * each other. The probe collects from the first paint on, so a test clears its lists just before
 * the drawing it wants to judge.
 */
#include "layoutpicture.h"
#include "probetimeline.h"
#include "recordingdatasource.h"
#include "recordingpaintdevice.h"
#include "simpletimeline.h"
#include "timelinetesting.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTranslator>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

using namespace TimeLineTesting;

namespace {

// The date and time labels, which hide while a selection handle is dragged.
void setMiddleLabelsShown(TimeLine& t, bool shown)
{
    // The labels are looked up by object name and used at once, so both names must stay as the
    // widget sets them.
    for (const char* name : {"dateLabel", "timeLabel"})
        t.findChild<QLabel*>(QLatin1String(name))->setVisible(shown);
}

// With these labels out of the way no tick label is left out, so a test sees the whole scale.
void hideMiddleLabels(TimeLine& t)
{
    setMiddleLabelsShown(t, false);
}

} // namespace

// The time line widget as a whole: construction, scale, ticks and labels,
// grooves and centre line, in drawing calls and in pixels.
class TestTimeLine : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the private slots as tests in this order; a slot ending in _data fills the
    // table of rows for the slot of the same name.
    void constructedAsTheHostExpects();
    void labelsStayAroundTheCentre();
    void resizingKeepsTheZoomLevel();
    void zoomLevelsOutsideTheTablesAreIgnored();
    void zeroWidthKeepsThePrecision();
    void precisionBelowOneMillisecondIsRefused();
    void narrowAndCoarseTimeLinesPaintAndFinish();
    void paintOrder();
    void tickAtTheMiddleDrawnOnce();
    void ticksAndLabelsAtLevel2();
    void dateLabels_data();
    void dateLabels();
    void tickLabelsLeaveTheMiddleLabelsAlone_data();
    void tickLabelsLeaveTheMiddleLabelsAlone();
    void labelsShowTheMiddle();
    void labelsHoldTheirTextsInTheClientsFonts_data();
    void labelsHoldTheirTextsInTheClientsFonts();
    void pixels();
    void screenshotWithRecordData();
};

void TestTimeLine::constructedAsTheHostExpects()
{
    TimeLine t;
    QCOMPARE(t.minimumHeight(), 60);
    // The widget has had no resize event yet, and already holds the 300 ms per pixel that level 0
    // gives at 1000 px.
    QCOMPARE(t.pixelPrecision(), 300);
    QCOMPARE(t.playControlType(), TimeLine::ControlStop);
    QVERIFY(!t.isSelectMode());
    const QDateTime now = QDateTime::currentDateTime();
    // The clock is read after the widget was built, so the two moments differ a little; five
    // seconds leave room for a slow machine.
    QVERIFY(qAbs(t.middleDateTime().msecsTo(now)) < 5000);

    auto* date = t.findChild<QLabel*>(QStringLiteral("dateLabel"));
    auto* time = t.findChild<QLabel*>(QStringLiteral("timeLabel"));
    QVERIFY(date && time);
    QCOMPARE(date->minimumWidth(), 80);
    QCOMPARE(date->maximumWidth(), 80);
    QCOMPARE(date->alignment(), Qt::AlignRight | Qt::AlignVCenter);
    QCOMPARE(date->margin(), 5);
    QCOMPARE(time->minimumWidth(), 110);
    QCOMPARE(time->maximumWidth(), 110);
    QCOMPARE(time->alignment(), Qt::AlignLeft | Qt::AlignVCenter);
    QCOMPARE(time->margin(), 5);

    // The tool tips are compared as untranslated source texts, which holds because this test
    // installs no translator.
    const struct
    {
        const char* name;
        const char* tip;
    } buttons[] = {{"leftQuickBtn", "Left to Middle"}, {"rightQuickBtn", "Right to Middle"}};
    for (const auto& b : buttons) {
        auto* button = t.findChild<QPushButton*>(QLatin1String(b.name));
        QVERIFY2(button, b.name);
        QCOMPARE(button->toolTip(), QString::fromLatin1(b.tip));
        QCOMPARE(button->property("buttonType").toString(), QStringLiteral("typeIconBtn"));
        QCOMPARE(button->size(), QSize(16, 16));
        QVERIFY(button->isHidden());
    }

    // The style sheet sets the colours through properties.
    QVERIFY(t.setProperty("bkColor", QColor(1, 2, 3)));
    // setProperty returns true only for a declared property, since an unknown name merely becomes
    // a dynamic one. Reading back through the getter shows that the property and the accessor
    // share one value.
    QCOMPARE(t.bkColor(), QColor(1, 2, 3));
    QLinearGradient g(0, 0, 1, 1);
    g.setColorAt(0, Qt::red);
    QVERIFY(t.setProperty("middleLineGradient", QVariant::fromValue(g)));
    QCOMPARE(t.middleLineGradient(), g);
    QVERIFY(t.setProperty("pixelPrecision", 1234));
    QCOMPARE(t.pixelPrecision(), 1234);
}

// The label places depend only on half the width. At 1000 px the date label covers columns 418 to
// 497, which is 80 px, and the time label columns 502 to 611, which is 110 px, leaving four
// columns between them for the centre line. A QRect made from two points includes both corners.
void TestTimeLine::labelsStayAroundTheCentre()
{
    TimeLine t;
    // A font in which the texts fit the labels' usual widths.
    QFont small = t.font();
    small.setPixelSize(11);
    t.setFont(small);
    // The odd width pins down the rounding: 641 / 2 is 320, so the date label ends at column 317
    // and the time label starts at 322.
    for (int width : {1000, 641}) {
        QVERIFY(show(t, width, 60));
        const int m = width / 2;
        QCOMPARE(t.findChild<QLabel*>(QStringLiteral("dateLabel"))->geometry(),
                 QRect(QPoint(m - 82, 4), QPoint(m - 3, 28)));
        QCOMPARE(t.findChild<QLabel*>(QStringLiteral("timeLabel"))->geometry(),
                 QRect(QPoint(m + 2, 4), QPoint(m + 111, 28)));
    }
}

// A resize keeps the time range and recomputes the precision. Level 5 spans 14400000 ms: 14400 ms
// per pixel at 1000 px, 10000 at 1440 px.
void TestTimeLine::resizingKeepsTheZoomLevel()
{
    TimeLine t;
    QVERIFY(show(t, 1000, 60));
    QCOMPARE(t.pixelPrecision(), 300); // level 0 at 1000 px
    t.updateTimeRange(5);
    QCOMPARE(t.pixelPrecision(), 14400);
    QVERIFY(show(t, 1440, 60));
    QCOMPARE(t.pixelPrecision(), 10000);
    QCOMPARE(t.timeLineLeftTime().msecsTo(t.timeLineRightTime()), TimeLine::TimeRangeMiliseconds[5]);
    // Level 15 spans 2419200000 ms, or 28 days, and 2419200000 / 1440 is 1680000. The range itself
    // is too large for a 32-bit int, so it has to be held in a wider type.
    t.updateTimeRange(15);
    QCOMPARE(t.pixelPrecision(), 1680000);
}

void TestTimeLine::zoomLevelsOutsideTheTablesAreIgnored()
{
    TimeLine t;
    QVERIFY(show(t, 1000, 60));
    t.updateTimeRange(3);
    // Valid levels run from 0 to 15, so -1 and 16 are the nearest ones outside. Each must leave
    // level 3 in force, with its 3600000 ms range and 3600 ms per pixel.
    for (int level : {-1, 16, 99}) {
        t.updateTimeRange(level);
        QCOMPARE(t.pixelPrecision(), 3600);
        QCOMPARE(t.timeLineLeftTime().msecsTo(t.timeLineRightTime()), TimeLine::TimeRangeMiliseconds[3]);
    }
}

// A range divided by a width of zero has no result, so the last precision stays in place while the
// level can still be changed.
void TestTimeLine::zeroWidthKeepsThePrecision()
{
    TimeLine t;
    t.resize(1200, 60);
    // The widget is never shown here, and Qt holds back the resize event of a hidden widget until
    // it is shown. The test therefore sends the events itself. Level 0 gives 300000 / 1200 = 250.
    QResizeEvent wide(QSize(1200, 60), QSize());
    QApplication::sendEvent(&t, &wide);
    QCOMPARE(t.pixelPrecision(), 250);
    t.resize(0, 60);
    QResizeEvent empty(QSize(0, 60), QSize(1200, 60));
    QApplication::sendEvent(&t, &empty);
    QCOMPARE(t.pixelPrecision(), 250);
    // The new level cannot give a precision at width 0, so 250 remains. The distance from left to
    // right time already follows level 4, which shows that it comes from the level and not from
    // precision times width.
    t.updateTimeRange(4);
    QCOMPARE(t.pixelPrecision(), 250);
    // The level is kept for when the widget gets a width again.
    QCOMPARE(t.timeLineLeftTime().msecsTo(t.timeLineRightTime()), TimeLine::TimeRangeMiliseconds[4]);
}

void TestTimeLine::precisionBelowOneMillisecondIsRefused()
{
    TimeLine t;
    // At 400 px level 0 gives 300000 / 400 = 750 ms per pixel, so reading 1 after passing 0 means
    // the value was raised to the minimum, not that the old one was kept.
    QVERIFY(show(t, 400, 60));
    for (int ms : {0, -10}) {
        t.setPixelPrecision(ms);
        QCOMPARE(t.pixelPrecision(), 1);
        t.setMiddleDateTime(at(10, 0, 0));
        t.grab(); // paints without dividing by zero
    }
}

void TestTimeLine::narrowAndCoarseTimeLinesPaintAndFinish()
{
    RecordingDataSource source;
    // The span covers the whole range of a 32-bit count of seconds, so there is record data under
    // the scale wherever the middle is put.
    source.spans.append({0, 0xffffffffu, 2, 1, true, QByteArray()});
    for (int width : {1, 2, 7, 29, 30, 55, 56, 300}) {
        for (int level : {0, 10, 15}) {
            ProbeTimeLine t;
            t.setTimeLineDataMgr(&source);
            QVERIFY(show(t, width, 60));
            t.updateTimeRange(level);
            t.setMiddleDateTime(at(0, 0, 0));
            // Showing the widget has already painted it, so the list is emptied to count only the
            // ticks of the grab below.
            t.tickCalls.clear();
            const QImage image = t.grab().toImage();
            QCOMPARE(image.width(), width);
            const long long p = TimeLineScale::precisionFor(level, width);
            // When a step of the level is shorter than one pixel, no tick may be drawn at all. In
            // the other cases the number of ticks is bounded by the width, so a coarse scale
            // cannot keep the painting busy for long.
            if (TimeLine::TimePrecision[level] < p)
                QVERIFY(t.tickCalls.isEmpty());
            QVERIFY(t.tickCalls.size() <= width + 24);
            // Each lock the painting takes on the source has to be released again, whatever the
            // width, or the count would not return to zero.
            QCOMPARE(source.lockDepth, 0);
        }
    }
    // 2419200000 ms per pixel does not fit the int accessor; it saturates.
    TimeLine t;
    // At a width of one pixel the precision equals the whole range, the largest value a level can
    // give.
    QVERIFY(show(t, 1, 60));
    t.updateTimeRange(15);
    QCOMPARE(t.pixelPrecision(), std::numeric_limits<int>::max());
    // The range is still exact, so it must not be worked out from the saturated precision.
    QCOMPARE(t.timeLineLeftTime().msecsTo(t.timeLineRightTime()), TimeLine::TimeRangeMiliseconds[15]);
}

// Later steps paint over earlier ones. The mask has to follow the records to dim them, and the
// centre line has to follow the mask to stay clear of it.
void TestTimeLine::paintOrder()
{
    ProbeTimeLine t;
    QVERIFY(show(t, 600, 70));
    t.steps.clear();
    // repaint() paints before it returns, where update() would only queue a paint, so the steps
    // can be compared on the next line.
    t.repaint();
    QCOMPARE(t.steps, QStringList({"ticks 0", "records 30", "mask 30", "middle", "panels"}));
}

// The moment 10:00:00 falls on a tick and is also the middle, at column 500, where the left and
// right halves of the scale meet. That tick belongs to both halves and may be drawn only once.
void TestTimeLine::tickAtTheMiddleDrawnOnce()
{
    ProbeTimeLine t;
    QVERIFY(show(t, 1000, 60));
    t.updateTimeRange(4);
    t.setMiddleDateTime(at(10, 0, 0));
    t.tickCalls.clear();
    t.repaint();
    int atMiddle = 0;
    for (const ProbeTimeLine::TickCall& c : t.tickCalls) {
        if (c.time == at(10, 0, 0)) {
            ++atMiddle;
            QCOMPARE(c.x, 500);
            QCOMPARE(c.y, 0);
        }
    }
    QCOMPARE(atMiddle, 1);
}

// At 1000 ms per pixel a column is a second, so column 600 + n stands for 10:02:00 plus n seconds.
// Labelled ticks come every two minutes, or 120 px, and are 10 px long. The tick half-way between
// two labels is 20 px long and has no label, and the rest are 5 px.
void TestTimeLine::ticksAndLabelsAtLevel2()
{
    // Level 2 at 1200 px: 1000 ms per pixel, a tick every 30 px.
    ProbeTimeLine t;
    QVERIFY(show(t, 1200, 60));
    t.updateTimeRange(2);
    t.setTickMaskColor(Ticks);
    t.setMiddleDateTime(at(10, 2, 0));
    hideMiddleLabels(t); // as while a handle is dragged: every label shows
    RecordingPaintDevice device(1200, 60);
    {
        // The block ends the painter before the recorded calls are read.
        QPainter painter(&device);
        t.drawTickMarks(QRect(0, 0, 1200, 60), painter);
    }
    // Vertical lines are kept by column, which leaves out the base line. A column without a tick
    // yields a default QLineF from value(), so a missing tick fails the comparison.
    QMap<int, QLineF> lineAt;
    for (const RecordingPaintDevice::Line& l : device.lines) {
        QCOMPARE(l.pen.color(), Ticks);
        if (l.line.x1() == l.line.x2())
            lineAt.insert(int(l.line.x1()), l.line);
    }
    // The base line along the top.
    QCOMPARE(device.lines.first().line, QLineF(0, 0, 1200, 0));
    QCOMPARE(lineAt.value(600), QLineF(600, 0, 600, 10)); // 10:02:00 labelled
    QCOMPARE(lineAt.value(660), QLineF(660, 0, 660, 20)); // 10:03:00 half-way
    QCOMPARE(lineAt.value(690), QLineF(690, 0, 690, 5));  // 10:03:30
    QCOMPARE(lineAt.value(540), QLineF(540, 0, 540, 20)); // 10:01:00

    const QVector<RecordingPaintDevice::Text> label = device.textsEqual(QStringLiteral("10:02"));
    QCOMPARE(label.size(), 1);
    // The text starts 15 px left of its tick: 600 - 15 = 585.
    QCOMPARE(label.first().baseline, QPointF(585, 21));
    QCOMPARE(label.first().pen.color(), Ticks);
    QCOMPARE(device.textsEqual(QStringLiteral("10:04")).size(), 1);
    // 10:03 has the long half-way tick but must stay without a label.
    QVERIFY(device.textsEqual(QStringLiteral("10:03")).isEmpty());
    // Every text on the band is a label of an even minute.
    for (const RecordingPaintDevice::Text& text : device.texts)
        QVERIFY2(QTime::fromString(text.text, QStringLiteral("HH:mm")).minute() % 2 == 0,
                 qPrintable(text.text));
}

// Day labels fall on each second day, counted so that the last day of a month has one. In a 31-day
// month these are the odd days, in a 30-day month the even ones. The parity column gives the
// expected day % 2, and both levels are tried with both month lengths.
void TestTimeLine::dateLabels_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QDate>("day");
    QTest::addColumn<int>("parity");
    QTest::newRow("level 14, 31-day May") << 14 << QDate(2023, 5, 16) << 1;
    QTest::newRow("level 14, 30-day June") << 14 << QDate(2023, 6, 15) << 0;
    QTest::newRow("level 15, 30-day April") << 15 << QDate(2023, 4, 15) << 0;
    QTest::newRow("level 15, 31-day July") << 15 << QDate(2023, 7, 16) << 1;
}

void TestTimeLine::dateLabels()
{
    QFETCH(int, level);
    QFETCH(QDate, day);
    QFETCH(int, parity);
    ProbeTimeLine t;
    QVERIFY(show(t, 1000, 60));
    t.updateTimeRange(level);
    t.setMiddleDateTime(QDateTime(day, QTime(12, 0)));
    hideMiddleLabels(t);
    // Only the ticks of the direct drawTickMarks() call below may count, as they are matched one
    // by one with the texts on the device.
    t.tickCalls.clear();
    RecordingPaintDevice device(1000, 60);
    {
        QPainter painter(&device);
        t.drawTickMarks(QRect(0, 0, 1000, 60), painter);
    }
    // Labels sit 25 px left of their tick; every text on the band is one.
    QMap<int, QString> labelAtTick;
    for (const RecordingPaintDevice::Text& text : device.texts) {
        QCOMPARE(text.baseline.y(), 23.0);
        // Adding the 25 px back gives the column of the tick, so texts and tick calls can be
        // matched by the same key.
        labelAtTick.insert(int(text.baseline.x()) + 25, text.text);
    }
    int labelled = 0;
    int labelledInMonth = 0;
    for (const ProbeTimeLine::TickCall& c : t.tickCalls) {
        const QDate d = c.time.date();
        const bool midnight = c.time.time() == QTime(0, 0);
        // A tick is labelled when it is at midnight and its day has the parity of its own month's
        // length. 29 May matches, as 29 % 2 and 31 % 2 are both 1, while 29 June does not, as 30 %
        // 2 is 0.
        const bool wanted = midnight && d.day() % 2 == d.daysInMonth() % 2;
        QCOMPARE(labelAtTick.contains(c.x), wanted);
        if (!wanted)
            continue;
        ++labelled;
        QCOMPARE(labelAtTick.value(c.x), c.time.toString(QStringLiteral("MM-dd")));
        // The scale may reach into neighbouring months with another length, so the row's parity is
        // held only against days in the month of the middle.
        if (d.month() == day.month()) {
            QCOMPARE(d.day() % 2, parity);
            ++labelledInMonth;
        }
    }
    // Equal counts mean that no text stands on the band without a tick that calls for it.
    QCOMPARE(labelAtTick.size(), labelled);
    // Without a minimum the loop would also pass on a scale that drew no labels.
    QVERIFY(labelledInMonth >= 5);
}

void TestTimeLine::tickLabelsLeaveTheMiddleLabelsAlone_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("stepMs");
    // Middles one step apart over two label periods, so that labels pass
    // under the date and time labels from one side to the other.
    QTest::newRow("clock labels, level 0") << 0 << 2500;
    QTest::newRow("clock labels, level 4") << 4 << 37000;
    QTest::newRow("day labels, level 14") << 14 << 2 * 3600 * 1000;
}

// The middle's labels stand over the scale. A tick label they would touch
// is left out whole, not shown in part ("19" of "20:19" reads as another
// time); every other label stays, and all show while the middle's labels
// are away.
void TestTimeLine::tickLabelsLeaveTheMiddleLabelsAlone()
{
    QFETCH(int, level);
    QFETCH(int, stepMs);
    ProbeTimeLine t;
    QVERIFY(show(t, 1000, 60));
    t.updateTimeRange(level);
    auto* date = t.findChild<QLabel*>(QStringLiteral("dateLabel"));
    auto* time = t.findChild<QLabel*>(QStringLiteral("timeLabel"));
    const QDateTime start = at(10, 0, 0);
    // A fifth of the range is one label period. Level 0 spans 300000 ms, so the sweep covers
    // 120000 ms, and steps of 2500 ms give 49 middles about 8 px apart.
    const qint64 period = 2 * TimeLine::TimeRangeMiliseconds[level] / 5;
    int partlyCovered = 0;
    for (qint64 offset = 0; offset <= period; offset += stepMs) {
        t.setMiddleDateTime(start.addMSecs(offset));
        // Draws the tick band with the middle's labels shown or hidden and returns the box of each
        // text, keyed by the text itself. Keying this way needs the labels in one view to differ
        // from each other.
        const auto drawn = [&t](bool labelsShown) {
            setMiddleLabelsShown(t, labelsShown);
            RecordingPaintDevice device(1000, 60);
            // The painter and the metrics must use the same font, and the metrics are made for the
            // recording device, or the boxes would not match what was drawn.
            QFont font;
            font.setPixelSize(13);
            {
                QPainter painter(&device);
                painter.setFont(font);
                t.drawTickMarks(QRect(0, 0, 1000, 60), painter);
            }
            QMap<QString, QRectF> inked;
            const QFontMetricsF metrics(font, &device);
            // boundingRect() is relative to the start of the baseline, so moving it by the
            // recorded baseline gives the box in widget coordinates, where the labels' geometry
            // can be held against it.
            for (const RecordingPaintDevice::Text& text : device.texts)
                inked.insert(text.text, metrics.boundingRect(text.text).translated(text.baseline));
            return inked;
        };
        // The drawing without the middle's labels is the reference: it says which tick labels
        // exist at this middle and where they stand.
        const QMap<QString, QRectF> all = drawn(false);
        QVERIFY(!all.isEmpty());
        const QMap<QString, QRectF> shown = drawn(true);
        const QRectF middle[2] = {QRectF(date->geometry()), QRectF(time->geometry())};
        const QString when = t.middleDateTime().toString(QStringLiteral("MM-dd HH:mm:ss.zzz"));
        for (auto it = all.cbegin(); it != all.cend(); ++it) {
            // Touching either label is enough to leave a tick label out. The comparison below
            // works both ways: a touched label must be missing and an untouched one must be
            // present.
            const bool touched = it.value().intersects(middle[0]) || it.value().intersects(middle[1]);
            QVERIFY2(shown.contains(it.key()) == !touched,
                     qPrintable(QStringLiteral("%1 at middle %2: %3").arg(it.key(), when,
                                                                          touched ? "drawn under the labels"
                                                                                  : "left out")));
            // Counts tick labels that stick out past the edge of a middle label, the ones that
            // would otherwise show in part.
            if (touched && !middle[0].contains(it.value()) && !middle[1].contains(it.value()))
                ++partlyCovered;
        }
        // Labels that stay must not have moved aside, so their boxes equal those of the reference.
        for (auto it = shown.cbegin(); it != shown.cend(); ++it)
            QCOMPARE(it.value(), all.value(it.key()));
    }
    // The sweep met labels the middle's labels would have cut.
    QVERIFY(partlyCovered > 0);
}

void TestTimeLine::labelsShowTheMiddle()
{
    TimeLine t;
    QVERIFY(show(t, 800, 60));
    // Each part of the time has fewer digits than its field, so the texts below also show the
    // padding with zeros, down to 065 for the milliseconds.
    t.setMiddleDateTime(at(9, 8, 7, 65));
    t.grab();
    QCOMPARE(t.findChild<QLabel*>(QStringLiteral("dateLabel"))->text(), QStringLiteral("2023-05-10"));
    QCOMPARE(t.findChild<QLabel*>(QStringLiteral("timeLabel"))->text(), QStringLiteral("09:08:07.065"));
}

// Every font size, family and weight the client's style sheet sets, in every
// language the client ships, on the date and time labels of both kinds of
// time line.
void TestTimeLine::labelsHoldTheirTextsInTheClientsFonts_data()
{
    QFile file(qEnvironmentVariable("ORVEL_SOURCE_DIR") + QStringLiteral("/client/resources/qss/stylesheet.css"));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    const QString sheet = QString::fromUtf8(file.readAll());
    QStringList sizes{QString()}; // the inherited size
    // Takes the first number with a px or pt unit from a font-size or font declaration. From
    // "font: bold 14px Arial" it captures 14px; font-family and font-weight do not match, as a
    // colon must follow.
    QRegularExpression sizeRule(QStringLiteral("font(?:-size)?\\s*:[^;}]*?(\\d+(?:\\.\\d+)?(?:px|pt))"));
    for (auto m = sizeRule.globalMatch(sheet); m.hasNext();)
        sizes << m.next().captured(1);
    QStringList families{QString()};
    // Captures the whole value up to the semicolon or brace, so a list of fallback families stays
    // together as one entry.
    QRegularExpression familyRule(QStringLiteral("font-family\\s*:\\s*([^;}]+)"));
    for (auto m = familyRule.globalMatch(sheet); m.hasNext();)
        families << m.next().captured(1).trimmed();
    // Repeated declarations would only repeat rows under the same name.
    sizes.removeDuplicates();
    families.removeDuplicates();
    // One entry, the inherited size, is there from the start. More than one proves that the
    // pattern still finds something in the sheet.
    QVERIFY2(sizes.size() > 1, "the client's style sheet sets font sizes");

    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("rule");
    QTest::addColumn<bool>("slim");
    // The rows are the full product of language, size, family, weight and kind of time line. An
    // inherited size or family adds no declaration to the rule.
    for (const char* language : {"en_US", "zh_CN"})
        for (const QString& size : sizes)
            for (const QString& family : families)
                for (const char* weight : {"normal", "bold"})
                    for (bool slim : {false, true}) {
                        QString rule;
                        if (!size.isEmpty())
                            rule += QStringLiteral("font-size: %1; ").arg(size);
                        if (!family.isEmpty())
                            rule += QStringLiteral("font-family: %1; ").arg(family);
                        rule += QStringLiteral("font-weight: %1;").arg(QLatin1String(weight));
                        QTest::addRow("%s %s%s", language, qPrintable(rule), slim ? " slim" : "")
                            << QString::fromLatin1(language) << rule << slim;
                    }
}

void TestTimeLine::labelsHoldTheirTextsInTheClientsFonts()
{
    QFETCH(QString, language);
    QFETCH(QString, rule);
    QFETCH(bool, slim);
    QTranslator translator;
    QVERIFY(translator.load(qEnvironmentVariable("TRELLIS_QM_DIR") + QStringLiteral("/trellis_%1.qm").arg(language)));
    QCoreApplication::installTranslator(&translator);
    // A default-constructed QLocale is a copy of the current default, so it has to be made before
    // setDefault() to be of use for restoring.
    const QLocale before;
    QLocale::setDefault(QLocale(language));

    QWidget host;
    host.setStyleSheet(QStringLiteral("TimeLine QLabel { %1 }").arg(rule));
    // The host's style sheet reaches the labels through the type selector, which also matches
    // subclasses, so the same rule serves both kinds. The host owns the time line and deletes it.
    TimeLine* t = slim ? new SimpleTimeLine(&host) : new TimeLine(&host);
    t->resize(600, 60);
    t->setMiddleDateTime(QDateTime(QDate(2026, 12, 13), QTime(4, 15, 34, 510)));
    host.resize(600, 60);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    t->grab();

    auto* date = t->findChild<QLabel*>(QStringLiteral("dateLabel"));
    auto* time = t->findChild<QLabel*>(QStringLiteral("timeLabel"));
    QCOMPARE(date->text(), QStringLiteral("2026-12-13"));
    QCOMPARE(time->text(), QStringLiteral("04:15:34.510"));
    for (QLabel* label : {date, time}) {
        const QFontMetrics fm(label->font());
        // The margin is taken off on both sides: a label 80 px wide without a frame and with a
        // margin of 5 has room for 70 px of text.
        const int room = label->contentsRect().width() - 2 * label->margin();
        QVERIFY2(fm.horizontalAdvance(label->text()) <= room,
                 qPrintable(QStringLiteral("%1 needs %2 px, has %3 (font %4 px)")
                                .arg(label->text())
                                .arg(fm.horizontalAdvance(label->text()))
                                .arg(room)
                                .arg(QFontInfo(label->font()).pixelSize())));
        QVERIFY(fm.height() <= label->height());
        QVERIFY(t->rect().contains(label->geometry()));
    }
    // Still either side of the centre line, the date ending 3 px before it.
    const int m = t->width() / 2;
    QCOMPARE(date->geometry().right(), m - 3);
    QCOMPARE(time->geometry().left(), m + 2);
    // The labels may grow beyond their usual widths for a large font, but not shrink below them.
    // As their inner edges are fixed, they grow away from the centre line.
    QVERIFY(date->minimumWidth() >= 80);
    QVERIFY(time->minimumWidth() >= 110);

    // The default locale and installed translators belong to the whole process, so they are put
    // back for the rows and tests that follow.
    QLocale::setDefault(before);
    QCoreApplication::removeTranslator(&translator);
}

void TestTimeLine::pixels()
{
    // Level 2 at 1200 px, middle 10:02:00 at column 600, 1000 ms per pixel.
    RecordingDataSource source;
    // Spans are given in whole seconds, and at this level a second is one column, so an offset
    // from t0 is also the offset from column 600.
    const unsigned int t0 = at(10, 2, 0).toSecsSinceEpoch();
    source.spans.append({t0 + 10, t0 + 20, 2, 1, true, QByteArray()});  // cols 610..620
    source.spans.append({t0 - 20, t0 - 10, 1, 1, false, QByteArray()}); // cols 580..590
    source.spans.append({t0 + 100, t0 + 110, 3, 2, true, QByteArray()}); // cols 700..710

    TimeLine t;
    // The checks below tell the parts apart by colour alone, so each part needs one of its own.
    paintDistinctly(t);
    t.setTimeLineDataMgr(&source);
    QVERIFY(show(t, 1200, 60));
    t.updateTimeRange(2);
    t.setMiddleDateTime(at(10, 2, 0));
    const QImage image = t.grab().toImage();

    QCOMPARE(pixel(image, 100, 0), Ticks);       // base line
    QCOMPARE(pixel(image, 690, 4), Ticks);       // 5-px tick
    QCOMPARE(pixel(image, 690, 7), Background);
    QCOMPARE(pixel(image, 660, 19), Ticks);      // 20-px tick
    QCOMPARE(pixel(image, 660, 22), Background);
    // Ticks stand every 30 px from column 600, here at 630 and 660, so column 645 lies in a gap.
    QCOMPARE(pixel(image, 645, 3), Background);  // between ticks

    // Rows 31 and 36 lie in the upper and lower half of the first groove, 47 and 52 in those of
    // the second. Row 42 between the grooves and row 56 below them stay background.
    for (int y : {31, 36, 47, 52})
        QCOMPARE(pixel(image, 100, y), Groove);  // two empty grooves
    QCOMPARE(pixel(image, 100, 42), Background);
    QCOMPARE(pixel(image, 100, 56), Background);

    QCOMPARE(pixel(image, 600, 42), CentreLine);
    // The line covers columns 599 and 600 and runs on below the grooves.
    QCOMPARE(pixel(image, 599, 58), CentreLine);
    QCOMPARE(pixel(image, 605, 42), Background);

    // First answer in the upper groove, lower half of it for type 2 ...
    QCOMPARE(pixel(image, 615, 36), QColor(0, 240, 0));
    QCOMPARE(pixel(image, 615, 31), Groove);
    // A span whose flag is true appears in both grooves, again in the lower half.
    QCOMPARE(pixel(image, 615, 52), QColor(0, 240, 0));
    // ... the second answer only in the lower groove, upper half for type 1 ...
    QCOMPARE(pixel(image, 585, 32), Groove);
    QCOMPARE(pixel(image, 585, 36), Groove);
    QCOMPARE(pixel(image, 585, 47), QColor(255, 160, 152));
    // ... and mode 2 red in the upper halves whatever its type.
    QCOMPARE(pixel(image, 705, 32), QColor(255, 0, 0));
    QCOMPARE(pixel(image, 705, 48), QColor(255, 0, 0));
    QCOMPARE(pixel(image, 705, 36), Groove);
}

void TestTimeLine::screenshotWithRecordData()
{
    RecordingDataSource source;
    const QDateTime middle = at(14, 30, 0);
    const unsigned int t0 = middle.toSecsSinceEpoch();
    // Four spans with gaps between them, relative to 14:30: from 3 hours to 1 hour before, from 40
    // to 25 minutes before, from 20 minutes before to 2 hours after, and from 2:15 to 3 hours
    // after.
    source.spans.append({t0 - 3 * 3600, t0 - 3600, 2, 1, true, QByteArray()});
    source.spans.append({t0 - 2400, t0 - 1500, 0, 2, true, QByteArray()});
    source.spans.append({t0 - 1200, t0 + 2 * 3600, 5, 1, false, QByteArray()});
    source.spans.append({t0 + 2 * 3600 + 900, t0 + 3 * 3600, 1, 1, true, QByteArray()});

    TimeLine t;
    t.setStyleSheet(QStringLiteral("QLabel { color: white; }"));
    t.setBkColor(QColor(38, 41, 46));
    t.setTickMaskColor(QColor(170, 176, 184));
    t.setDataGrooveBkColor(QColor(62, 66, 72));
    QLinearGradient g(0, 5, 0, 60);
    g.setColorAt(0, QColor(255, 210, 80));
    g.setColorAt(1, QColor(255, 120, 40));
    t.setMiddleLineGradient(g);
    t.setSemitransparentLayerColor(QColor(0, 0, 0, 110));
    t.setTimeLineDataMgr(&source);
    QVERIFY(show(t, 1000, 80));
    t.updateTimeRange(6);
    t.setMiddleDateTime(middle);
    t.setSelectMode(true);
    // The selection runs from 14:00 to 16:00 and so has the middle inside it.
    t.setTimeLineLeftHandleTime(middle.addSecs(-1800));
    t.setTimeLineRightHandleTime(middle.addSecs(5400));
    const QImage image = t.grab().toImage();

    // The result is a text of complaints, so an empty one means the picture passed the check and
    // was saved. The next step reads the file back and therefore has to come after it.
    QCOMPARE(LayoutPicture::checkAndSave(&t, QStringLiteral("timeline"), QStringLiteral("en_US")), QString());
    QCOMPARE(QImage(LayoutPicture::folder(QStringLiteral("en_US")) + QStringLiteral("/timeline.png")).size(),
             QSize(1000, 80));
    // Something of each part shows: the mask dims the left, a groove carries data.
    QVERIFY(pixel(image, 50, 75) != pixel(image, 600, 75));
    // Column 600 is right of the middle and inside the span that ends two hours after it, so this
    // is the colour of type 5.
    QCOMPARE(pixel(image, 600, 52), QColor(0, 128, 0));
}

// Supplies main() with the QApplication that widgets need. The moc output is included below it
// because the test class is declared in a .cpp file.
QTEST_MAIN(TestTimeLine)
#include "tst_timeline.moc"
