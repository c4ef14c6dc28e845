/*
 * Drives a CSaveTip through its public calls and its child widgets, found by object name or text,
 * and checks what a user would see. Most tests place the bar on a page, show the page, call
 * showTip() and then look at visibility, texts or geometry. The choice comes back through the
 * saveCfg signal, whose bool is true for SaveYes and false for SaveNo. The layout tests record
 * sizes before the bar appears and compare them afterwards, so the order of those steps matters.
 */
#include "savetip.h"

#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTime>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// The time label's text lies between two readings of the clock.
bool isNow(const QString& text, const QTime& before, const QTime& after)
{
    // The text carries whole seconds, so the lower bound is cut to its second too. With before at
    // 10:15:30.700 and a label of 10:15:30, the uncut bound would reject a correct stamp.
    const QTime shown = QTime::fromString(text, QStringLiteral("hh:mm:ss"));
    return shown.isValid() && shown >= before.addMSecs(-before.msec()) && shown <= after;
}

} // namespace

class SaveTipTest : public QObject
{
    Q_OBJECT

private slots:
    void hiddenUntilShown();
    void showTipStampsTheTime();
    void choiceEmitsOnceAndHides_data();
    void choiceEmitsOnceAndHides();
    void paintsItsOwnBackground();
    void fitsAnyWidth_data();
    void fitsAnyWidth();
    void keepsItsRoomWhileHidden();
};

void SaveTipTest::hiddenUntilShown()
{
    QWidget page;
    CSaveTip tip(&page);
    page.show();
    // Showing a page also shows its children unless they were hidden explicitly, so this fails if
    // the bar does not hide itself.
    QVERIFY(!tip.isVisible());
    QVERIFY(tip.findChild<QLabel*>(QStringLiteral("SaveTip")));
    QVERIFY(tip.findChild<QLabel*>(QStringLiteral("SaveTime")));
    bool asks = false;
    for (QLabel* label : tip.findChildren<QLabel*>())
        asks |= label->text() == QLatin1String("You have made changes to the configuration. Save the changes to apply them to the system?");
    QVERIFY(asks);
    tip.showTip();
    QVERIFY(tip.isVisible());
}

void SaveTipTest::showTipStampsTheTime()
{
    QWidget page;
    CSaveTip tip(&page);
    page.show();
    auto* time = tip.findChild<QLabel*>(QStringLiteral("SaveTime"));

    // A stale stamp from an earlier edit is replaced by the latest one.
    time->setText(QStringLiteral("00:00:00"));
    // Read directly before showTip(), so that the accepted span is no wider than the call itself.
    QTime before = QTime::currentTime();
    tip.showTip();
    QVERIFY2(isNow(time->text(), before, QTime::currentTime()), qPrintable(time->text()));

    // The bar is already visible in this second round, so the stamp must come from showTip() and
    // not from the bar becoming visible.
    time->setText(QStringLiteral("00:00:00"));
    before = QTime::currentTime();
    tip.showTip();
    QVERIFY(tip.isVisible());
    QVERIFY2(isNow(time->text(), before, QTime::currentTime()), qPrintable(time->text()));
}

void SaveTipTest::choiceEmitsOnceAndHides_data()
{
    // The first column is a button's object name, the second the bool that saveCfg must carry.
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("save");

    QTest::newRow("Yes") << "SaveYes" << true;
    QTest::newRow("No") << "SaveNo" << false;
}

void SaveTipTest::choiceEmitsOnceAndHides()
{
    QFETCH(QString, button);
    QFETCH(bool, save);

    QWidget page;
    CSaveTip tip(&page);
    page.show();
    // The spy has to exist before the click, as it records just what is emitted after its
    // construction.
    QSignalSpy choices(&tip, &CSaveTip::saveCfg);
    tip.showTip();

    QTest::mouseClick(tip.findChild<QPushButton*>(button), Qt::LeftButton);
    QCOMPARE(choices.count(), 1);
    QCOMPARE(choices.first().first().toBool(), save);
    QVERIFY(!tip.isVisible());

    // Hidden, it stays hidden until the next edit shows it again.
    QTest::qWait(20);
    QVERIFY(!tip.isVisible());
    tip.showTip();
    QVERIFY(tip.isVisible());
    // Showing the bar again is no choice: the count stays at the one click.
    QCOMPARE(choices.count(), 1);
}

void SaveTipTest::paintsItsOwnBackground()
{
    // Without a parent the bar is a window of its own, so the grab holds nothing but the bar.
    CSaveTip tip;
    tip.resize(600, 30);
    tip.showTip();
    QVERIFY(QTest::qWaitForWindowExposed(&tip));
    const QImage image = tip.grab().toImage();
    // Inside the border, away from the labels and buttons: the bar's own yellow.
    const QColor inside = image.pixelColor(image.width() / 2, 2);
    const QColor border = image.pixelColor(image.width() / 2, 0);
    QCOMPARE(inside.name(), QStringLiteral("#ffffe1"));
    QCOMPARE(border.name(), QStringLiteral("#cccccc"));
}

void SaveTipTest::fitsAnyWidth_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("whole");
    QTest::newRow("wide") << 1400 << true;
    QTest::newRow("narrow") << 400 << false;
    QTest::newRow("narrowest") << 320 << false;
}

// The bar never asks its page for more width than it has: the question is
// shortened, and then the whole of it is the tool tip.
void SaveTipTest::fitsAnyWidth()
{
    QFETCH(int, width);
    QFETCH(bool, whole);
    const QString question = QStringLiteral("You have made changes to the configuration. Save the changes to apply them to the system?");
    QWidget page;
    auto* layout = new QVBoxLayout(&page);
    auto* tip = new CSaveTip(&page);
    layout->addWidget(tip);
    page.resize(width, 60);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // Taken while the bar is hidden. A bar with too large a minimum width would make the layout
    // widen the page.
    const QSize before = page.size();
    tip->showTip();
    // Gives posted layout and resize events time to run before the sizes are read.
    QTest::qWait(20);
    QCOMPARE(page.size(), before);
    QVERIFY(page.minimumSizeHint().width() <= width);
    // The question's label is the one without an object name; SaveTip and SaveTime are passed
    // over.
    QLabel* message = nullptr;
    for (QLabel* label : tip->findChildren<QLabel*>()) {
        if (label->objectName().isEmpty())
            message = label;
    }
    QVERIFY(message);
    QVERIFY(message->fontMetrics().horizontalAdvance(message->text()) <= message->contentsRect().width());
    if (whole) {
        QCOMPARE(message->text(), question);
        QVERIFY(message->toolTip().isEmpty());
    } else {
        QVERIFY(message->text() != question);
        QCOMPARE(message->toolTip(), question);
    }
    // Wider again, the whole question comes back.
    page.resize(1400, 60);
    // Polled, because the label gets its new width through later layout events.
    QTRY_COMPARE(message->text(), question);
    QVERIFY(message->toolTip().isEmpty());
}

// Hidden or shown, the bar takes the same room: what lies below never moves.
void SaveTipTest::keepsItsRoomWhileHidden()
{
    QWidget page;
    auto* layout = new QVBoxLayout(&page);
    auto* tip = new CSaveTip(&page);
    auto* below = new QLabel(QStringLiteral("below"), &page);
    layout->addWidget(tip);
    layout->addWidget(below);
    layout->addStretch(1);
    page.resize(600, 200);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // The stretch at the end takes the spare height, so this label would sit higher if the hidden
    // bar gave up its room.
    const QRect hidden = below->geometry();
    tip->showTip();
    QTest::qWait(20);
    QCOMPARE(below->geometry(), hidden);
    QTest::mouseClick(tip->findChild<QPushButton*>(QStringLiteral("SaveNo")), Qt::LeftButton);
    QTest::qWait(20);
    QCOMPARE(below->geometry(), hidden);
}

QTEST_MAIN(SaveTipTest)
#include "tst_savetip.moc"
