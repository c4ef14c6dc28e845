// The zoom button: its four signal pairs, its mask, its constructor's arguments.
#include "zoombutton.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

// Works the button with simulated mouse events and reads the outcome from a signal spy, the child
// widgets' geometry and the widget's mask. The two _data methods supply the rows for the tests of
// the same name.
class TestZoomButton : public QObject
{
    Q_OBJECT
private slots:
    void buttonsAndStyle();
    void pressAndRelease_data();
    void pressAndRelease();
    void maskFollowsAResize();
    void buttonsExistWhateverTheArguments_data();
    void buttonsExistWhateverTheArguments();
};

void TestZoomButton::buttonsAndStyle()
{
    ZoomButton zoom(QStringLiteral("Zoom"));
    QCOMPARE(zoom.zoomInButton()->text(), QStringLiteral("+"));
    QCOMPARE(zoom.zoomOutButton()->text(), QStringLiteral("-"));
    QCOMPARE(zoom.zoomInButton()->toolTip(), QStringLiteral("Zoom in"));
    QCOMPARE(zoom.zoomOutButton()->toolTip(), QStringLiteral("Zoom out"));
    QCOMPARE(zoom.zoomInButton()->size(), QSize(18, 18));
    QCOMPARE(zoom.findChild<QLabel*>()->text(), QStringLiteral("Zoom"));
    // A radius of 9 is half of the 18 pixel button size checked above, which makes the buttons
    // round.
    QVERIFY(zoom.styleSheet().startsWith(QStringLiteral("QPushButton{border-radius:9;")));
    // The tabs are part of the compared text, so even a change of white space in the style sheet
    // fails here.
    QVERIFY(zoom.styleSheet().contains(QStringLiteral("}\t\t\t\t\t\t QPushButton:hover{")));
    zoom.show();
    // The children get their final places when the layout runs on showing, so their x positions
    // are compared only afterwards.
    QVERIFY(QTest::qWaitForWindowExposed(&zoom));
    // "+" left of the label, "-" right of it.
    QVERIFY(zoom.zoomInButton()->x() < zoom.findChild<QLabel*>()->x());
    QVERIFY(zoom.findChild<QLabel*>()->x() < zoom.zoomOutButton()->x());
    // The mask is asked for by the second constructor argument, left out here; a widget without
    // one returns an empty region.
    QVERIFY(zoom.mask().isEmpty());
}

void TestZoomButton::pressAndRelease_data()
{
    QTest::addColumn<bool>("zoomIn");
    QTest::addColumn<int>("zoomType");
    // zoomType is the expected first argument of the signal: 0 for "+", 1 for "-".
    QTest::newRow("+") << true << 0;
    QTest::newRow("-") << false << 1;
}

void TestZoomButton::pressAndRelease()
{
    QFETCH(bool, zoomIn);
    QFETCH(int, zoomType);
    ZoomButton zoom(QStringLiteral("1x"));
    zoom.show();
    QVERIFY(QTest::qWaitForWindowExposed(&zoom));
    QSignalSpy spy(&zoom, &ZoomButton::zoomButtonClicked);
    QPushButton* button = zoomIn ? zoom.zoomInButton() : zoom.zoomOutButton();
    QTest::mousePress(button, Qt::LeftButton);
    QCOMPARE(spy.size(), 1);
    // The second argument tells the phase: 0 for the press, 1 for the release. Pressing "+" gives
    // (0, 0) and letting go gives (0, 1).
    QCOMPARE(spy.at(0), QVariantList({zoomType, 0}));
    // Held: nothing more until the release.
    QTest::qWait(50);
    QCOMPARE(spy.size(), 1);
    QTest::mouseRelease(button, Qt::LeftButton);
    QCOMPARE(spy.size(), 2);
    QCOMPARE(spy.at(1), QVariantList({zoomType, 1}));
}

void TestZoomButton::maskFollowsAResize()
{
    ZoomButton zoom(QStringLiteral("1x"), true);
    zoom.resize(120, 22);
    zoom.show();
    QVERIFY(QTest::qWaitForWindowExposed(&zoom));
    auto centreOf = [](QWidget* w) { return w->geometry().center(); };
    QVERIFY(zoom.mask().contains(centreOf(zoom.zoomInButton())));
    QVERIFY(zoom.mask().contains(centreOf(zoom.zoomOutButton())));
    // The mask covers the buttons but not the label between them, so the middle is neither drawn
    // nor clickable.
    QVERIFY(!zoom.mask().contains(centreOf(zoom.findChild<QLabel*>())));

    const QPoint oldOut = centreOf(zoom.zoomOutButton());
    zoom.resize(220, 22);
    // The layout may move the button only in a later event, so the check is repeated until the
    // centre has changed.
    QTRY_VERIFY(centreOf(zoom.zoomOutButton()) != oldOut);
    QVERIFY(zoom.mask().contains(centreOf(zoom.zoomOutButton())));
    // The old place must drop out, which shows that the mask was built anew and not just added to.
    QVERIFY(!zoom.mask().contains(oldOut));

    zoom.setBtnSize(QSize(24, 24));
    QCOMPARE(zoom.zoomInButton()->size(), QSize(24, 24));
    QCOMPARE(zoom.zoomOutButton()->size(), QSize(24, 24));
    zoom.resize(240, 28);
    const QRect bigger = zoom.zoomOutButton()->geometry();
    // Ten pixels from the centre is inside a 24 pixel button, whose half width is 12, but outside
    // the former 18 pixel one with 9. The check therefore fails if the mask still uses the old
    // size.
    QVERIFY(zoom.mask().contains(bigger.center() + QPoint(10, 0)));
}

void TestZoomButton::buttonsExistWhateverTheArguments_data()
{
    QTest::addColumn<QString>("in");
    QTest::addColumn<QString>("out");
    // The rows cover the four combinations of empty and given names, so a button that is created
    // in only one branch would be noticed.
    QTest::newRow("both empty") << "" << "";
    QTest::newRow("first given") << "in.png" << "";
    QTest::newRow("second given") << "" << "out.png";
    QTest::newRow("both given") << "in.png" << "out.png";
}

void TestZoomButton::buttonsExistWhateverTheArguments()
{
    QFETCH(QString, in);
    QFETCH(QString, out);
    ZoomButton zoom(QStringLiteral("x"), true, in, out);
    QVERIFY(zoom.zoomInButton());
    QVERIFY(zoom.zoomOutButton());
    zoom.setBtnSize(QSize(20, 20));
    zoom.resize(100, 24);
    // Called by hand before the first show, when the layout has not yet run for a visible window.
    zoom.createMask();
    QSignalSpy spy(&zoom, &ZoomButton::zoomButtonClicked);
    zoom.show();
    QVERIFY(QTest::qWaitForWindowExposed(&zoom));
    QTest::mouseClick(zoom.zoomOutButton(), Qt::LeftButton);
    // One click is a press and a release, and each of them emits the signal once.
    QCOMPARE(spy.size(), 2);
}

QTEST_MAIN(TestZoomButton)
#include "tst_zoombutton.moc"
