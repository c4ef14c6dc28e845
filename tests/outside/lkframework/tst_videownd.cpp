/*
 * Drives VideoWnd the way a host does and checks what it reports, paints and records. Records
 * built by device() and channel() go into startRealPlay(); the result is then read back through
 * the window's state, its texts, a grabbed image and its list of calls. The journal is static and
 * shared by all windows, so init() empties it before each test. The last test also uses the
 * process-wide LkLogic object, whose list of notifications it clears first.
 */
#include "autohidetoolbar.h"
#include "lklogic.h"
#include "recordfield.h"
#include "videownd.h"
#include "zkrecords.h"

#include <QFontMetrics>
#include <QSignalSpy>
#include <QtTest>

class TestVideoWnd : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void isAnAutoHidingClientElement();
    void previewCallsInTheHostsOrder();
    void playingPaintsTheCameraName();
    void longNameStaysInsideTheFrame_data();
    void longNameStaysInsideTheFrame();
    void switchedOffChannelShowsTheText();
    void missingRecordsPlayNothing();
    void autoStopIsHarmlessWhenIdle();
    void journalOutlivesTheWindow();
    void elementNotifiesTheLogicWhileItsDataLives();

private:
    static __tagZkDeviceParam device(const QString& guid, const QString& name);
    static __tagZkChannelParam channel(const QString& guid, const QString& name, int disabled = 0);
    static int pixelsOf(const QImage& image, const QColor& colour);
};

// Starts from a zeroed record, so each field not set here reads as zero rather than as stray
// memory.
__tagZkDeviceParam TestVideoWnd::device(const QString& guid, const QString& name)
{
    auto d = RecordField::zeroed<__tagZkDeviceParam>();
    RecordField::setText(d.deviceGuid, guid);
    RecordField::setText(d.name, name);
    return d;
}

__tagZkChannelParam TestVideoWnd::channel(const QString& guid, const QString& name, int disabled)
{
    auto c = RecordField::zeroed<__tagZkChannelParam>();
    RecordField::setText(c.channelGuid, guid);
    RecordField::setText(c.name, name);
    c.disabled = disabled;
    return c;
}

// Counts exact matches only. Smoothed letter edges have blended colours and are left out, so the
// tests ask for more than zero lettering pixels, not for a fixed number.
int TestVideoWnd::pixelsOf(const QImage& image, const QColor& colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += QColor(image.pixel(x, y)) == colour ? 1 : 0;
    return n;
}

// Qt Test runs this before each test function and each data row. Without it, entries of earlier
// windows would still be in the journal when a test compares the whole list.
void TestVideoWnd::init()
{
    VideoWnd::clearJournal();
}

void TestVideoWnd::isAnAutoHidingClientElement()
{
    QWidget page;
    // The page owns the window and deletes it when the test ends.
    auto* window = new VideoWnd(false, &page);
    QCOMPARE(window->parentWidget(), &page);
    QVERIFY(dynamic_cast<AutoHideSupportWidget*>(window));
    IClientUiElement* element = window;
    // Starts from the interface pointer, so the cast succeeds only if the object behind it really
    // is an IChild as well.
    QVERIFY(dynamic_cast<IChild*>(element));
    // A host's tool bar follows the window like any auto-hiding host.
    auto* bar = new AutoHideToolBar(window);
    // The spy has to be connected before the event is sent. sendEvent() delivers at once, so the
    // count can be read without running the event loop.
    QSignalSpy hided(bar, &AutoHideToolBar::toolBarIsHided);
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(window, &enter);
    QCOMPARE(hided.count(), 1);
}

void TestVideoWnd::previewCallsInTheHostsOrder()
{
    QWidget page;
    auto* window = new VideoWnd(false, &page);
    window->setTab(LK::TAB_LIVE);
    QCOMPARE(window->tab(), LK::TAB_LIVE);
    // Stopping a window that has not played yet is part of the sequence and leaves its own entry.
    window->autoStop();
    auto d = device("DEV-1", "Gate recorder");
    auto c = channel("CH-1", "Front door");
    QCOMPARE(window->startRealPlay(&d, 1, &c), 0);
    QVERIFY(window->isPlaying());
    QCOMPARE(window->cameraName(), QString("Front door"));
    // The list starts with the constructor and holds the arguments as passed, so both a changed
    // order and a changed value show up.
    QCOMPARE(window->calls(), (QStringList{"VideoWnd(false)", "setTab(1)", "autoStop()",
                                           "startRealPlay(DEV-1, 1, CH-1, Front door)"}));
}

void TestVideoWnd::playingPaintsTheCameraName()
{
    VideoWnd window(false);
    window.resize(240, 160);
    const QImage idle = window.grab().toImage();
    // grab() paints a window that was never shown. All 240 * 160 = 38400 pixels must have the
    // background colour, which presumes a device pixel ratio of 1.
    QCOMPARE(pixelsOf(idle, QColor(16, 16, 16)), 240 * 160); // an empty dark frame
    QVERIFY(window.shownText().isEmpty());

    auto d = device("DEV-1", "Gate recorder");
    auto c = channel("CH-1", "Front door");
    window.startRealPlay(&d, 1, &c);
    QCOMPARE(window.shownText(), QString("Front door"));
    const QImage playing = window.grab().toImage();
    // More than half, 19200 pixels, is enough: the lettering covers part of the frame.
    QVERIFY(pixelsOf(playing, QColor(28, 36, 44)) > 240 * 160 / 2); // the placeholder frame
    QVERIFY(pixelsOf(playing, QColor(230, 230, 230)) > 0);          // its lettering
}

void TestVideoWnd::longNameStaysInsideTheFrame_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("whole");
    // Both rows have the same width; only the height decides whether the name is broken into lines
    // or shortened.
    QTest::newRow("room for its lines") << QSize(320, 240) << true;
    QTest::newRow("room for one line") << QSize(320, 80) << false;
}

// A name with a word wider than the window breaks inside that word only, or,
// with no room for its lines, is shortened with the whole of it as tool tip;
// either way every painted text stays inside the window and off the note.
void TestVideoWnd::longNameStaysInsideTheFrame()
{
    QFETCH(QSize, size);
    QFETCH(bool, whole);
    const QString name = QStringLiteral("Überwachungskamerasystemeinfahrtsebene - Parkhaus Nord Kamera3");
    VideoWnd window(false);
    window.resize(size);
    auto d = device("DEV-1", "Parking Garage Recorder 12");
    auto c = channel("CH-1", name);
    window.startRealPlay(&d, 1, &c);
    const QVariantList texts = window.paintedTexts();
    // Entry 0 is the camera name, entry 1 the note.
    QCOMPARE(texts.size(), 2);
    QRect noteAt;
    // Runs backwards so that the note's place is known before the name is tested against it.
    for (int i = texts.size() - 1; i >= 0; --i) {
        const QVariantMap text = texts.at(i).toMap();
        const QRect room = text.value("rect").toRect();
        // Measures again with the font, rectangle and flags used for painting, which gives the
        // space the text really takes, even where that is more than its rectangle.
        const QRect needed = QFontMetrics(qvariant_cast<QFont>(text.value("font")))
                                 .boundingRect(room, text.value("flags").toInt(), text.value("text").toString());
        QVERIFY2(window.rect().contains(needed) && room.contains(needed), qPrintable(text.value("text").toString()));
        if (i == 1)
            noteAt = needed;
        else
            QVERIFY(!needed.intersects(noteAt));
    }
    const QString shown = texts.at(0).toMap().value("text").toString();
    if (whole) {
        QVERIFY2(shown.contains(QLatin1Char('\n')), qPrintable(shown));
        // A line break can stand for a space or fall inside a word, so both are removed on either
        // side: "Parkhaus\nNord" and "Parkhaus Nord" both become "ParkhausNord".
        QCOMPARE(QString(shown).remove(QLatin1Char('\n')).remove(QLatin1Char(' ')), QString(name).remove(QLatin1Char(' ')));
        // Words that fit a line stay whole.
        QVERIFY2(shown.contains(QStringLiteral("Parkhaus")) && shown.contains(QStringLiteral("Kamera3")), qPrintable(shown));
        // The tip holds only what is shortened (the note may be, at this width).
        QVERIFY(!window.toolTip().split(QLatin1Char('\n')).contains(name));
    } else {
        // The last character must be the ellipsis; what remains without it must be an unchanged
        // beginning of the name.
        QVERIFY2(shown.endsWith(QChar(0x2026)) && name.startsWith(shown.chopped(1)), qPrintable(shown));
        QVERIFY2(window.toolTip().split(QLatin1Char('\n')).contains(name), qPrintable(window.toolTip()));
    }
}

void TestVideoWnd::switchedOffChannelShowsTheText()
{
    VideoWnd window(false);
    window.resize(240, 160);
    auto d = device("DEV-1", "Gate recorder");
    auto c = channel("CH-1", "Front door");
    window.startRealPlay(&d, 1, &c);
    // Called while playing and without autoStop(), so showing the text has to end the playing
    // state by itself.
    window.showInfoText(VideoWnd::InfoType(19));
    QVERIFY(!window.isPlaying());
    QCOMPARE(int(window.infoType()), 19);
    QCOMPARE(window.shownText(), QString("The camera is switched off"));
    const QImage shown = window.grab().toImage();
    // Not one pixel of the placeholder may be left behind the text.
    QCOMPARE(pixelsOf(shown, QColor(28, 36, 44)), 0);
    QVERIFY(pixelsOf(shown, QColor(230, 230, 230)) > 0);
    QCOMPARE(window.calls().last(), QString("showInfoText(19)"));
}

void TestVideoWnd::missingRecordsPlayNothing()
{
    VideoWnd window(false);
    auto d = device("DEV-1", "Gate recorder");
    auto c = channel("CH-1", "Front door");
    QCOMPARE(window.startRealPlay(nullptr, 1, &c), -1);
    QCOMPARE(window.startRealPlay(&d, 1, nullptr), -1);
    QVERIFY(!window.isPlaying());
    QVERIFY(window.cameraName().isEmpty());
    // mid(1) skips the constructor's entry. Refused calls are recorded too, with "null" for the
    // missing record and without the camera name that a successful call adds.
    QCOMPARE(window.calls().mid(1), (QStringList{"startRealPlay(null, 1, CH-1)", "startRealPlay(DEV-1, 1, null)"}));
}

void TestVideoWnd::autoStopIsHarmlessWhenIdle()
{
    VideoWnd window(true);
    window.autoStop();
    window.autoStop();
    QVERIFY(!window.isPlaying());
    auto d = device("DEV-1", "Gate recorder");
    auto c = channel("CH-1", "Front door");
    // Playing must still work after stops on an idle window, and the next stop must clear the
    // name.
    window.startRealPlay(&d, 1, &c);
    window.autoStop();
    QVERIFY(!window.isPlaying());
    QVERIFY(window.shownText().isEmpty());
    QCOMPARE(window.calls().first(), QString("VideoWnd(true)"));
}

void TestVideoWnd::journalOutlivesTheWindow()
{
    {
        QWidget page;
        auto* window = new VideoWnd(false, &page);
        window->autoStop();
    }
    // Deleting the page deleted the window, so its own calls() is out of reach; the static journal
    // still has the entries, including the destructor's.
    QCOMPARE(VideoWnd::journal(), (QStringList{"VideoWnd(false)", "autoStop()", "~VideoWnd()"}));
    VideoWnd::clearJournal();
    QVERIFY(VideoWnd::journal().isEmpty());
}

void TestVideoWnd::elementNotifiesTheLogicWhileItsDataLives()
{
    LkLogic::instance()->clearNotified();
    VideoWnd window(false);
    int seen = -1;
    IClientUiElement* sender = nullptr;
    auto connection = connect(LkLogic::instance(), &LkLogic::notified, this,
                              [&](IClientUiElement* element, const LK::_NOTIFY_PARAM& param) {
                                  sender = element;
                                  // Reads the value inside the slot. The connection is direct
                                  // within one thread, so notify() returns only after this has run
                                  // and code still exists.
                                  seen = *static_cast<const int*>(param.data);
                              });
    {
        const int code = 42;
        window.notify(LK::NOTIFY_COMMAND, &code);
    }
    // The lambda refers to local variables while its context, the test object, lives on; left
    // connected, a later notification would write to dead variables.
    disconnect(connection);
    QCOMPARE(seen, 42);
    // The interface part may lie at another address than the window itself, so the pointer is
    // converted before comparing.
    QCOMPARE(sender, static_cast<IClientUiElement*>(&window));
    QCOMPARE(LkLogic::instance()->notifiedTypes(), QList<LK::NotifyType>{LK::NOTIFY_COMMAND});
    window.notify(nullptr); // nothing to report
    QCOMPARE(LkLogic::instance()->notifiedTypes().size(), 1);
}

QTEST_MAIN(TestVideoWnd)
#include "tst_videownd.moc"
