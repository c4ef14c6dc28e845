/*
 * Drives the tool bar as an operator and as the client logic would, with mouse clicks, typed keys
 * and records passed to setNotify(), and checks the notifications that come out and the state of
 * the buttons. Before each test a fresh bar is built and a listener on the shared LkLogic instance
 * starts to copy every notification into one list, in order of arrival. A test reads that list
 * after its action. Since switching tabs also notifies, tests that prepare a tab first empty the
 * list before the step they measure. The logic object outlives the bars, so the listener has to be
 * disconnected and the export count reset between uses.
 */
#include "artbank.h"
#include "exporttasknumdecorator.h"
#include "lklogic.h"
#include "lknotifyrecords.h"
#include "lktabbar.h"
#include "lktoolbar.h"
#include "lktoolbaradmin.h"
#include "lktoolbarhelp.h"
#include "lktoolbarlive.h"
#include "lktoolbarrecorded.h"
#include "messageiconwidget.h"
#include "skinmgr.h"
#include "treenodeinfo.h"

#include <QDateEdit>
#include <QDateTime>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QSlider>
#include <QTimeEdit>
#include <QTranslator>
#include <QtTest>

// What one notification carried, copied while its data lived.
struct Seen {
    // Which of the other fields are filled depends on this: a command fills command, a PTZ
    // notification ptz, a tab or view mode change value. The rest keep their defaults.
    int type = -1;
    LK::CommandRecord command{};
    LK::PtzRecord ptz{};
    int value = -1; // an int's worth of data (types 5 and 31)
    // Kept only to compare addresses. What it points at may be gone once the notification has been
    // delivered, so it must not be read later.
    const void* data = nullptr;
    QDateTime when;  // command 12
};

class TestLkToolBar : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void everyButtonNotifies_data();
    void everyButtonNotifies();
    void frameHoldsFourBarsUnderItsTabs();
    void tabChangeNotifiesTheTabType_data();
    void tabChangeNotifiesTheTabType();
    void viewStateChoosesTabAndLayout_data();
    void viewStateChoosesTabAndLayout();
    void imageSizeStateReachesBothBars();
    void treeNodeSetsTheLayout();
    void layoutButtonsCheckOneAtATime();
    void layoutToolTipsCountCameras_data();
    void layoutToolTipsCountCameras();
    void ptzCarriesTheSpeed();
    void closeAllTogglesItsText();
    void goCarriesDateAndTimeTheLogicOwns();
    void goSendsTheTimeTheEditorShows();
    void exportShowsTheBadgeWithACount();
    void adminAndHelpBarsHaveTheirButtons();
    void tabImagesFollowHoverAndSelection();

private:
    QPushButton* button(const QString& bar, const QString& name) const;

    LkToolBar* m_toolBar = nullptr;
    QList<Seen> m_seen;
    // Held so that cleanup() can end exactly this connection; its receiver is the test object,
    // which lives through all tests.
    QMetaObject::Connection m_connection;
};

// The listener is connected before the bar is built and the list is emptied again once the bar is
// on screen, so a test starts with nothing recorded from the set-up.
void TestLkToolBar::init()
{
    m_seen.clear();
    m_connection = connect(LkLogic::instance(), &LkLogic::notified, this,
                           [this](IClientUiElement*, const LK::_NOTIFY_PARAM& param) {
                               // This runs inside the emit, while the sender's data still exists,
                               // so whatever a test wants to look at later is copied here.
                               Seen seen;
                               seen.type = param.type;
                               seen.data = param.data;
                               if (param.type == LK::NOTIFY_COMMAND) {
                                   // The type decides what the untyped data pointer is cast to.
                                   // The payload is read as a QDateTime for the go-to-time command
                                   // alone, since other commands carry none or something else.
                                   seen.command = *static_cast<const LK::CommandRecord*>(param.data);
                                   if (seen.command.command == LK::COMMAND_GO_TO_TIME)
                                       seen.when = *static_cast<const QDateTime*>(seen.command.payload);
                               } else if (param.type == LK::NOTIFY_PTZ) {
                                   seen.ptz = *static_cast<const LK::PtzRecord*>(param.data);
                               } else if (param.type == LK::NOTIFY_TAB_CHANGED
                                          || param.type == LK::NOTIFY_VIEW_MODE) {
                                   // Both of these types point at a plain int: the tab type for
                                   // one, the view mode for the other.
                                   seen.value = *static_cast<const int*>(param.data);
                               }
                               m_seen.append(seen);
                           });
    m_toolBar = new LkToolBar;
    m_toolBar->resize(1400, 125);
    m_toolBar->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_toolBar));
    m_seen.clear();
}

void TestLkToolBar::cleanup()
{
    // Without this the old listener would stay beside the one the next init() adds, and every
    // notification would be recorded twice, then three times. Doing it before the delete also
    // keeps the list free of anything sent while the bar is destroyed.
    disconnect(m_connection);
    delete m_toolBar;
    m_toolBar = nullptr;
}

// Looks inside one bar only, because names such as "imgSize_Normal" occur in both the live and the
// playback bar. A bar name other than "live", "playback" or "admin" means the help bar, and an
// unknown button gives null.
QPushButton* TestLkToolBar::button(const QString& bar, const QString& name) const
{
    QWidget* owner = bar == "live" ? static_cast<QWidget*>(m_toolBar->liveBar())
                     : bar == "playback" ? static_cast<QWidget*>(m_toolBar->playbackBar())
                     : bar == "admin" ? static_cast<QWidget*>(m_toolBar->adminBar())
                                      : static_cast<QWidget*>(m_toolBar->helpBar());
    return owner->findChild<QPushButton*>(name);
}

// type 6: command, layout code, argument; type 7: PTZ code (press, then
// release); type 31: view mode.
void TestLkToolBar::everyButtonNotifies_data()
{
    QTest::addColumn<QString>("bar");
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("layoutCode");
    QTest::addColumn<int>("argument");

    // The row is named after bar and button, such as "playback imgSize_1X", which keeps the names
    // distinct where two bars share a button. The tab is passed along because a button must be on
    // the current page to be clicked.
    auto row = [](const char* bar, int tab, const char* name, int type, int command, int layout, int argument) {
        QTest::addRow("%s %s", bar, name) << QString(bar) << tab << QString(name) << type << command << layout
                                          << argument;
    };
    row("live", 0, "view_Carousel", 31, 0, 0, 2);
    row("live", 0, "imgSize_Normal", 6, 1, 0, 0);
    row("live", 0, "imgSize_Stretch", 6, 1, 0, 1);
    row("live", 0, "imgSize_1X", 6, 1, 0, 2);
    row("live", 0, "imgSize_2X", 6, 1, 0, 3);
    row("live", 0, "imgSize_3X", 6, 1, 0, 4);
    // The codes do not follow the order or the size of the layouts: "camView_2x3" is 3,
    // "camView_3x2" is 4 and "camView_1and5" is 2. They run from 0 to 11 without a gap, and the
    // view state and tree node tests use the same codes.
    const struct {
        const char* name;
        int code;
    } layouts[] = {{"camView_1", 0},     {"camView_2x2", 1},   {"camView_3x2", 4},    {"camView_2x3", 3},
                   {"camView_1and5", 2}, {"camView_1and7", 5}, {"camView_3x3", 6},    {"camView_1and12", 7},
                   {"camView_4x4", 8},   {"camView_2and18", 9}, {"camView_5x5", 10},   {"camView_6x6", 11}};
    for (const auto& l : layouts)
        row("live", 0, l.name, 6, 2, l.code, 0);
    row("live", 0, "snapshot_Capture", 6, 4, 0, 0);
    row("live", 0, "video_Disable", 6, 5, 0, 0);
    // The codes run from 7 to 20 without a gap, though not in the order of the buttons. The row
    // puts them in the argument column, where the test compares them with ptzCode.
    const struct {
        const char* name;
        int code;
    } ptz[] = {{"ptz_leftup", 17},  {"ptz_up", 13},        {"ptz_rightup", 18},   {"ptz_left", 15},
               {"ptz_right", 16},   {"ptz_leftdown", 19},  {"ptz_down", 14},      {"ptz_rightdown", 20},
               {"ptz_zoomin", 7},   {"ptz_zoomout", 8},    {"ptz_focusfar", 10},  {"ptz_focusnear", 9},
               {"ptz_irisopen", 11}, {"ptz_irisclose", 12}};
    for (const auto& p : ptz)
        row("live", 0, p.name, 7, 0, 0, p.code);
    row("live", 0, "Advanced_FullScreen", 31, 0, 0, 3);

    row("playback", 1, "imgSize_Normal", 6, 1, 0, 0);
    row("playback", 1, "imgSize_Stretch", 6, 1, 0, 1);
    row("playback", 1, "imgSize_1X", 6, 1, 0, 2);
    row("playback", 1, "imgSize_2X", 6, 1, 0, 3);
    row("playback", 1, "imgSize_3X", 6, 1, 0, 4);
    row("playback", 1, "snapshot_Capture", 6, 4, 0, 0);
    row("playback", 1, "Modality_NvrSearch", 6, 13, 0, 0);
    row("playback", 1, "Advanced_FullScreen", 31, 0, 0, 3);

    row("admin", 2, "video_DownLoads", 6, 14, 0, 0);
    row("admin", 2, "settings_Views", 6, 16, 0, 0);
    row("admin", 2, "system_Options", 6, 17, 0, 0);
    row("help", 3, "help_About", 6, 18, 0, 0);
}

void TestLkToolBar::everyButtonNotifies()
{
    QFETCH(QString, bar);
    QFETCH(int, tab);
    QFETCH(QString, name);
    QFETCH(int, type);
    QFETCH(int, command);
    QFETCH(int, layoutCode);
    QFETCH(int, argument);

    // Brings the button's page to the front; on another page it would not be visible and the check
    // below would fail.
    m_toolBar->tabBar()->setCurrentIndex(tab);
    // PTZ records carry the speed the slider was moved to.
    m_toolBar->liveBar()->findChild<QSlider*>("ptzSpeed")->setValue(6);
    // Drops the notification of the tab change above, so that the counts below cover the click
    // alone.
    m_seen.clear();
    QPushButton* b = button(bar, name);
    QVERIFY2(b, qPrintable(name));
    QVERIFY(b->isVisible());
    QCOMPARE(b->property("buttonType").toString(), QString("typeIconBtn"));
    QTest::mouseClick(b, Qt::LeftButton);

    // A click is a press and a release, and a PTZ button reports both: action 1 first, then action
    // 2, with the same code and speed. The other buttons in the table report once per click.
    if (type == LK::NOTIFY_PTZ) {
        QCOMPARE(m_seen.size(), 2);
        QCOMPARE(m_seen.at(0).type, 7);
        QCOMPARE(m_seen.at(0).ptz.action, 1);
        QCOMPARE(m_seen.at(1).ptz.action, 2);
        for (const Seen& s : m_seen) {
            QCOMPARE(s.ptz.ptzCode, argument);
            QCOMPARE(s.ptz.speed, 6);
        }
        return;
    }
    QCOMPARE(m_seen.size(), 1);
    const Seen& s = m_seen.first();
    QCOMPARE(s.type, type);
    if (type == LK::NOTIFY_VIEW_MODE) {
        QCOMPARE(s.value, argument);
        return;
    }
    QCOMPARE(s.command.command, command);
    QCOMPARE(s.command.layoutCode, layoutCode);
    QCOMPARE(s.command.argument, argument);
    // The commands in this table carry no data of their own, so the payload must be null and the
    // reserved fields zero.
    QCOMPARE(s.command.payload, static_cast<const void*>(nullptr));
    QCOMPARE(s.command.reserved[0], 0);
    QCOMPARE(s.command.reserved[1], 0);
}

void TestLkToolBar::frameHoldsFourBarsUnderItsTabs()
{
    // 125 pixels high, with a row more for the sideways scroll bar while the
    // page is wider than the bar.
    auto* shown = qobject_cast<QScrollArea*>(m_toolBar->liveBar()->parentWidget()->parentWidget());
    QVERIFY(shown);
    QScrollBar* sideways = shown->horizontalScrollBar();
    // The height settles only after layout events, hence the retrying compare. With a scroll bar
    // hint of 16 pixels the frame is 141 high while the scroll bar shows and 125 otherwise.
    QTRY_COMPARE(m_toolBar->height(), 125 + (sideways->isVisibleTo(shown) ? sideways->sizeHint().height() : 0));
    // At 4000 pixels the page fits, so the sideways scroll bar must go and take its extra row with
    // it.
    m_toolBar->resize(4000, m_toolBar->height());
    QTRY_VERIFY(!sideways->isVisibleTo(shown));
    QTRY_COMPARE(m_toolBar->height(), 125);
    QCOMPARE(m_toolBar->tabBar()->count(), 4);
    const QStringList texts{"Live", "Playback", "Administration", "Help"};
    for (int i = 0; i < 4; ++i)
        QCOMPARE(m_toolBar->tabBar()->tabText(i), texts.at(i));
    QCOMPARE(m_toolBar->tabBar()->objectName(), QString("LkTabBar"));
    QCOMPARE(m_toolBar->currentPage(), 0);
    QVERIFY(m_toolBar->liveBar()->isVisible());
    QVERIFY(!m_toolBar->playbackBar()->isVisible());
    auto* area = qobject_cast<QScrollArea*>(m_toolBar->liveBar()->parentWidget()->parentWidget());
    QVERIFY(area);
    QVERIFY(area->widgetResizable());
    QVERIFY(m_seen.isEmpty()); // no notification for the first tab
}

// The number sent is not the tab's index: indexes 0 to 3 are reported as 1, 2, 7 and 8. Live is
// checked at the end of the test, as the way back from each of the others.
void TestLkToolBar::tabChangeNotifiesTheTabType_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("tabType");
    QTest::newRow("playback") << 1 << 2;
    QTest::newRow("administration") << 2 << 7;
    QTest::newRow("help") << 3 << 8;
}

void TestLkToolBar::tabChangeNotifiesTheTabType()
{
    QFETCH(int, index);
    QFETCH(int, tabType);
    // Clicks the middle of the tab, so the change comes through the mouse. The return to Live
    // below is made by code and must notify in the same way.
    QTest::mouseClick(m_toolBar->tabBar(), Qt::LeftButton, {}, m_toolBar->tabBar()->tabRect(index).center());
    QCOMPARE(m_toolBar->currentPage(), index);
    QCOMPARE(m_seen.size(), 1);
    QCOMPARE(m_seen.first().type, 5);
    QCOMPARE(m_seen.first().value, tabType);
    // Back to Live: 1.
    m_seen.clear();
    m_toolBar->tabBar()->setCurrentIndex(0);
    QCOMPARE(m_seen.size(), 1);
    QCOMPARE(m_seen.first().value, 1);
}

// The flag decides between live and playback for kind 1. Kind 5 goes to playback even with flag 0,
// kinds 2, 3, 4 and 6 go to administration, and kind 7 leaves the tab alone. Layout codes outside
// 0 to 11, here 12 and -1, leave no button checked.
void TestLkToolBar::viewStateChoosesTabAndLayout_data()
{
    QTest::addColumn<int>("startTab");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("flag");
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("checked");

    QTest::newRow("kind 1, flag 0: live") << 2 << 1 << 0 << 1 << 0 << "camView_2x2";
    QTest::newRow("kind 1, flag 1: playback") << 0 << 1 << 1 << 4 << 1 << "camView_3x2";
    QTest::newRow("kind 5: playback") << 0 << 5 << 0 << 11 << 1 << "camView_6x6";
    QTest::newRow("kind 2: administration") << 0 << 2 << 0 << 0 << 2 << "camView_1";
    QTest::newRow("kind 3: administration") << 0 << 3 << 0 << 0 << 2 << "camView_1";
    QTest::newRow("kind 4: administration") << 0 << 4 << 0 << 0 << 2 << "camView_1";
    QTest::newRow("kind 6: administration") << 0 << 6 << 0 << 0 << 2 << "camView_1";
    QTest::newRow("kind 7: tab stays") << 3 << 7 << 0 << 6 << 3 << "camView_3x3";
    QTest::newRow("layout 12: none checked") << 0 << 1 << 0 << 12 << 0 << "";
    QTest::newRow("same tab: no news") << 0 << 1 << 0 << -1 << 0 << "";
}

void TestLkToolBar::viewStateChoosesTabAndLayout()
{
    QFETCH(int, startTab);
    QFETCH(int, kind);
    QFETCH(int, flag);
    QFETCH(int, layout);
    QFETCH(int, tab);
    QFETCH(QString, checked);

    // Checks "camView_4x4" beforehand. A row that expects no checked button then proves that the
    // old check was taken away, not just that none was ever set.
    m_toolBar->liveBar()->setLayoutCode(8);
    m_toolBar->tabBar()->setCurrentIndex(startTab);
    // Going to the start tab may have notified, and that must not be counted with the answer to
    // the view state.
    m_seen.clear();
    LK::ViewStateRecord state{};
    state.viewKind = kind;
    state.flag = flag;
    state.layoutCode = layout;
    const LK::_NOTIFY_PARAM param{LK::NOTIFY_VIEW_STATE, &state};
    m_toolBar->setNotify(&param);

    QCOMPARE(m_toolBar->tabBar()->currentIndex(), tab);
    QCOMPARE(m_toolBar->currentPage(), tab);
    QStringList checkedNow;
    // The layout buttons are read from the live bar whatever tab is current, so the layout has to
    // arrive there even when the state leads to playback or administration.
    for (QPushButton* b : m_toolBar->liveBar()->layoutButtons())
        if (b->isChecked())
            checkedNow << b->objectName();
    QCOMPARE(checkedNow, checked.isEmpty() ? QStringList() : QStringList{checked});
    // A changed tab is reported once; an unchanged one not at all.
    if (tab != startTab) {
        QCOMPARE(m_seen.size(), 1);
        QCOMPARE(m_seen.first().type, 5);
    } else {
        QVERIFY(m_seen.isEmpty());
    }
}

void TestLkToolBar::imageSizeStateReachesBothBars()
{
    // Gives the pair (Normal checked, Stretch checked). Value 1 must yield (false, true) on both
    // bars and value 0 (true, false).
    auto state = [](QWidget* bar) {
        return QPair<bool, bool>(bar->findChild<QPushButton*>("imgSize_Normal")->isChecked(),
                                 bar->findChild<QPushButton*>("imgSize_Stretch")->isChecked());
    };
    int value = 1;
    LK::_NOTIFY_PARAM param{LK::NOTIFY_IMAGE_SIZE_STATE, &value};
    m_toolBar->setNotify(&param);
    QCOMPARE(state(m_toolBar->liveBar()), qMakePair(false, true));
    QCOMPARE(state(m_toolBar->playbackBar()), qMakePair(false, true));
    // The record holds the address of value, so changing the variable and sending the same record
    // again is enough.
    value = 0;
    m_toolBar->setNotify(&param);
    QCOMPARE(state(m_toolBar->liveBar()), qMakePair(true, false));
    QCOMPARE(state(m_toolBar->playbackBar()), qMakePair(true, false));
    // Null data and a null record change nothing.
    param.data = nullptr;
    m_toolBar->setNotify(&param);
    // Here the record itself is null, not just its data, and setNotify() has to return without
    // touching the buttons.
    m_toolBar->setNotify(nullptr);
    QCOMPARE(state(m_toolBar->liveBar()), qMakePair(true, false));
}

void TestLkToolBar::treeNodeSetsTheLayout()
{
    CTreeNodeInfo node;
    LK::_NOTIFY_PARAM param{LK::NOTIFY_TREE_NODE, &node};
    m_toolBar->setNotify(&param); // a node without a view: nothing
    // A new bar has no layout checked, and a node without view information must leave it so.
    for (QPushButton* b : m_toolBar->liveBar()->layoutButtons())
        QVERIFY(!b->isChecked());
    ViewLayoutRecord view{};
    // Code 10 is "camView_5x5" in the table of layout buttons.
    view.layoutCode = 10;
    node.setViewInfo(view);
    m_toolBar->setNotify(&param);
    QVERIFY(button("live", "camView_5x5")->isChecked());
    param.data = nullptr;
    // A null node does not clear the layout: the button checked by the previous node stays
    // checked.
    m_toolBar->setNotify(&param);
    QVERIFY(button("live", "camView_5x5")->isChecked());
    // A layout set from outside is not reported back, so taking over a tree node cannot start a
    // round of notifications.
    QVERIFY(m_seen.isEmpty());
}

void TestLkToolBar::layoutButtonsCheckOneAtATime()
{
    QTest::mouseClick(button("live", "camView_3x2"), Qt::LeftButton);
    QTest::mouseClick(button("live", "camView_4x4"), Qt::LeftButton);
    QStringList checked;
    for (QPushButton* b : m_toolBar->liveBar()->layoutButtons())
        if (b->isChecked())
            checked << b->objectName();
    QCOMPARE(checked, QStringList{"camView_4x4"});
    // A right-button release sends nothing.
    m_seen.clear();
    // No press of the left button is involved, so neither the check marks nor the logic may react.
    QTest::mouseClick(button("live", "camView_1"), Qt::RightButton);
    QVERIFY(m_seen.isEmpty());
    // Nor does a disabled button.
    button("live", "camView_1")->setEnabled(false);
    QTest::mouseClick(button("live", "camView_1"), Qt::LeftButton);
    QVERIFY(m_seen.isEmpty());
}

// The layout buttons' tool tips count the cameras in each shipped language.
void TestLkToolBar::layoutToolTipsCountCameras_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("one");
    QTest::addColumn<QString>("twenty");
    QTest::newRow("English") << "en_US" << "1 camera" << "20 cameras";
    QTest::newRow("Chinese") << "zh_CN" << QString::fromUtf8("1个摄像机") << QString::fromUtf8("20个摄像机");
}

void TestLkToolBar::layoutToolTipsCountCameras()
{
    QFETCH(QString, language);
    QFETCH(QString, one);
    QFETCH(QString, twenty);
    const Artbank resources;
    Q_UNUSED(resources);
    QTranslator translator;
    QVERIFY(translator.load(":/Resources/translation/" + language + ".qm"));
    QCoreApplication::installTranslator(&translator);
    // Built on its own while the translator is installed, because the bar from init() already has
    // its texts. The tool tips must therefore be fetched in the constructor.
    LkToolBarLive bar;
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(bar.findChild<QPushButton*>("camView_1")->toolTip(), one);
    QCOMPARE(bar.findChild<QPushButton*>("camView_2and18")->toolTip(), twenty);
    // replace() changes the string itself, so this has to be the last use of twenty. A layout of 3
    // by 2 has 6 places, and "20 cameras" becomes "6 cameras".
    QCOMPARE(bar.findChild<QPushButton*>("camView_3x2")->toolTip(), twenty.replace("20", "6"));
}

void TestLkToolBar::ptzCarriesTheSpeed()
{
    auto* slider = m_toolBar->liveBar()->findChild<QSlider*>("ptzSpeed");
    QCOMPARE(slider->minimum(), 1);
    QCOMPARE(slider->maximum(), 7);
    // A new bar starts at speed 2, so the 5 set below and the 6 used in the button table both
    // differ from the default and show that the slider is really read.
    QCOMPARE(slider->value(), 2);
    slider->setValue(5);
    QCOMPARE(m_toolBar->liveBar()->ptzSpeed(), 5);
    QVERIFY(m_seen.isEmpty()); // moving the slider sends nothing
    // Press and release are sent one by one here, and each must give a record of its own: 1 for
    // the press, 2 for the release.
    QTest::mousePress(button("live", "ptz_leftup"), Qt::LeftButton);
    QTest::mouseRelease(button("live", "ptz_leftup"), Qt::LeftButton);
    QCOMPARE(m_seen.size(), 2);
    QCOMPARE(m_seen.at(0).ptz.action, 1);
    QCOMPARE(m_seen.at(1).ptz.action, 2);
    for (const Seen& s : m_seen) {
        QCOMPARE(s.ptz.ptzCode, 17);
        QCOMPARE(s.ptz.speed, 5);
    }
}

void TestLkToolBar::closeAllTogglesItsText()
{
    QPushButton* b = button("live", "video_Disable");
    // The button changes its meaning with each click: the first sends command 5 and offers
    // "OpenAll", the second sends 6 and offers "CloseAll" again. The button table expects 5
    // because it clicks a fresh bar once.
    QTest::mouseClick(b, Qt::LeftButton);
    QCOMPARE(b->text(), QString("OpenAll"));
    QTest::mouseClick(b, Qt::LeftButton);
    QCOMPARE(b->text(), QString("CloseAll"));
    QCOMPARE(m_seen.size(), 2);
    QCOMPARE(m_seen.at(0).command.command, 5);
    QCOMPARE(m_seen.at(1).command.command, 6);
    // isHidden() is true only for a widget that is hidden itself, while isVisible() would also be
    // false just because its page is not shown.
    QVERIFY(button("live", "video_Info")->isHidden());
    QVERIFY(button("live", "video_Timeline")->isHidden());
}

void TestLkToolBar::goCarriesDateAndTimeTheLogicOwns()
{
    m_toolBar->tabBar()->setCurrentIndex(1);
    m_seen.clear();
    LkToolBarRecorded* bar = m_toolBar->playbackBar();
    // A leap day one second before midnight: a date or time shifted on the way would come out as
    // another day.
    bar->dateEdit()->setDate(QDate(2024, 2, 29));
    bar->timeEdit()->setTime(QTime(23, 59, 59));
    QCOMPARE(bar->dateEdit()->displayFormat(), QString("yyyy/MM/dd"));
    QCOMPARE(bar->timeEdit()->displayFormat(), QString("HH:mm:ss"));
    QTest::mouseClick(button("playback", "gtt_Go"), Qt::LeftButton);
    QTest::mouseClick(button("playback", "gtt_Go"), Qt::LeftButton);
    QCOMPARE(m_seen.size(), 2);
    for (const Seen& s : m_seen) {
        QCOMPARE(s.type, 6);
        QCOMPARE(s.command.command, 12);
        QCOMPARE(s.when, QDateTime(QDate(2024, 2, 29), QTime(23, 59, 59)));
    }
    // Two clicks with the same date and time must hand over two different objects, so the second
    // does not overwrite what the first gave out. The addresses are compared and not read.
    QVERIFY(m_seen.at(0).command.payload != m_seen.at(1).command.payload);
}

void TestLkToolBar::goSendsTheTimeTheEditorShows()
{
    m_toolBar->tabBar()->setCurrentIndex(1);
    LkToolBarRecorded* bar = m_toolBar->playbackBar();
    // The editor holds milliseconds it does not show (as a time taken from
    // the clock does); the operator types a time over it.
    bar->dateEdit()->setDate(QDate(2026, 12, 13));
    bar->timeEdit()->setTime(QTime(10, 0, 0, 510));
    // Keyboard focus needs an active window; without it setFocus() might not take effect before
    // the keys are typed.
    QApplication::setActiveWindow(m_toolBar);
    bar->timeEdit()->setFocus();
    // Typing starts in the hour section, and the editor moves on when a section is full, so
    // "041534" fills 04, 15 and 34 in turn.
    bar->timeEdit()->setSelectedSection(QDateTimeEdit::HourSection);
    QTest::keyClicks(bar->timeEdit(), "041534");
    QCOMPARE(bar->timeEdit()->text(), QString("04:15:34"));
    m_seen.clear();
    QTest::mouseClick(button("playback", "gtt_Go"), Qt::LeftButton);
    QCOMPARE(m_seen.size(), 1);
    // The expected time has no milliseconds. If the 510 set above were still in the value sent,
    // the two would differ although the editor shows the same text.
    QCOMPARE(m_seen.first().when, QDateTime(QDate(2026, 12, 13), QTime(4, 15, 34)));
    // A new bar starts at the time of day, with no hidden fraction of a second.
    LkToolBarRecorded fresh;
    QCOMPARE(fresh.timeEdit()->time().msec(), 0);
}

void TestLkToolBar::exportShowsTheBadgeWithACount()
{
    // The count lives in the shared logic object, not in the bar, so it would carry over from
    // earlier exports. It is set to 0 here and again at the end.
    LkLogic::instance()->setExportTaskCount(0);
    m_toolBar->tabBar()->setCurrentIndex(1);
    m_seen.clear();
    LkToolBarRecorded* bar = m_toolBar->playbackBar();
    ExportTaskNumDecorator* badge = bar->exportBadge();
    QCOMPARE(badge->parentWidget(), static_cast<QWidget*>(bar));
    QVERIFY(badge->isVisible());
    QVERIFY(!badge->messageIcon()->isVisible());

    QPushButton* exportButton = button("playback", "export_Export");
    // The button sits inside the badge widget, which in turn is a child of the playback bar.
    QCOMPARE(exportButton->parentWidget(), static_cast<QWidget*>(badge));
    QTest::mouseClick(exportButton, Qt::LeftButton);
    QCOMPARE(m_seen.size(), 1);
    QCOMPARE(m_seen.first().type, 4);
    // An export notification carries the clicked button itself as data, so comparing the address
    // is enough.
    QCOMPARE(m_seen.first().data, static_cast<const void*>(exportButton));
    // The logic counts the pending export: the badge shows it.
    QVERIFY(badge->messageIcon()->isVisible());
    QCOMPARE(badge->messageIcon()->message(), QString("1"));
    QTest::mouseClick(exportButton, Qt::LeftButton);
    QCOMPARE(badge->messageIcon()->message(), QString("2"));
    LkLogic::instance()->setExportTaskCount(0);
    QVERIFY(!badge->messageIcon()->isVisible());
}

void TestLkToolBar::adminAndHelpBarsHaveTheirButtons()
{
    QStringList admin;
    for (QPushButton* b : m_toolBar->adminBar()->findChildren<QPushButton*>())
        admin << b->objectName();
    // findChildren() lists children in the order they were added, so this fixes the order of the
    // buttons as well as their names.
    QCOMPARE(admin, (QStringList{"video_DownLoads", "settings_Views", "system_Options"}));
    QCOMPARE(m_toolBar->helpBar()->findChildren<QPushButton*>().size(), 1);
    // The alarm list has a command but no button.
    m_toolBar->adminBar()->btn_Alarm_List_Clicked();
    QCOMPARE(m_seen.size(), 1);
    QCOMPARE(m_seen.first().command.command, 15);
}

void TestLkToolBar::tabImagesFollowHoverAndSelection()
{
    // Images told apart by their widths: normal 10, hover ("pressed") 11, selected 12.
    QTemporaryDir root;
    QVERIFY(QDir(root.path()).mkpath("ToolBar"));
    for (const char* tab : {"live", "record", "admin", "help"}) {
        const struct {
            const char* state;
            int width;
        } states[] = {{"nor", 10}, {"pressed", 11}, {"selected", 12}};
        for (const auto& st : states) {
            QImage image(st.width, 8, QImage::Format_RGB32);
            image.fill(Qt::gray);
            QVERIFY(image.save(root.filePath(QString("ToolBar/tab_%1_%2.png").arg(tab, st.state))));
        }
    }
    const QString oldRoot = lkSkinMgr()->root();
    // The skin root is shared by the whole program. It points at the test pictures only while this
    // second bar is built and is put back at once, so the bar must load its pictures in the
    // constructor. The bar from init() was built with the old root.
    lkSkinMgr()->setRoot(root.path());
    LkToolBar toolBar;
    lkSkinMgr()->setRoot(oldRoot);
    toolBar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&toolBar));
    LkTabBar* tabs = toolBar.tabBar();
    // Gives -1 when a tab has no picture, which matches none of the three widths.
    auto width = [tabs](int i) { return tabs->imageOf(i) ? tabs->imageOf(i)->width() : -1; };
    auto moveTo = [tabs](int i) {
        // The event is handed straight to the tab bar, so the result does not depend on where the
        // real mouse pointer is.
        QMouseEvent move(QEvent::MouseMove, tabs->tabRect(i).center(), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(tabs, &move);
    };

    QCOMPARE(width(0), 12); // current: selected
    QCOMPARE(width(1), 10);
    moveTo(0);
    QCOMPARE(tabs->hoverIndex(), 0);
    QCOMPARE(width(0), 11); // hovered wins over selected
    moveTo(2);
    // Moving to another tab ends the hover on tab 0, which falls back to its selected picture
    // because it is still the current tab.
    QCOMPARE(width(0), 12);
    QCOMPARE(width(2), 11);
    // Leaving the tab bar must clear the hover index, or tab 2 would keep its hover picture of
    // width 11.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(tabs, &leave);
    QCOMPARE(tabs->hoverIndex(), -1);
    QCOMPARE(width(2), 10);
    tabs->setTabEnabled(3, false);
    QCOMPARE(width(3), 10); // Help's disabled image is its normal one
    tabs->setTabEnabled(2, false);
    QCOMPARE(width(2), 12); // the others use their selected one
    // The four tabs have indexes 0 to 3; an index past the last one gives null, and the width
    // helper above relies on such a null to return -1.
    QVERIFY(!tabs->imageOf(4));
}

QTEST_MAIN(TestLkToolBar)
#include "tst_lktoolbar.moc"
