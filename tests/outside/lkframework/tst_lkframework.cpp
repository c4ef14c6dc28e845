/*
 * Checks the virtual table order of the element interfaces and the layout of the notification
 * records, then the run-time behaviour of the logic object, the main window, the export badge and
 * the skin manager. The layout tests compare numbers only; the others build real widgets and
 * pixmaps, so they rely on the QApplication that QTEST_MAIN creates. LkLogic::instance() is one
 * object for the whole process, so its state carries over from test to test. The tests therefore
 * compare its counter with an earlier reading or set the value they need first.
 */
#include "exporttasknumdecorator.h"
#include "iclient.h"
#include "iclientuielement.h"
#include "lklogic.h"
#include "mainwindow.h"
#include "messageiconwidget.h"
#include "skinmgr.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <cstring>

namespace {

// The virtual slot a pointer to a virtual member names (Itanium ABI: one
// plus the byte offset into the table).
template <typename F>
long slotOf(F f)
{
    // The copy below takes exactly two words, so another pointer size must stop the build rather
    // than read past f.
    static_assert(sizeof(F) == 2 * sizeof(long), "a pointer to member is two words");
    long words[2];
    std::memcpy(words, &f, sizeof words);
    // With 8-byte pointers the third slot is stored as 17: (17 - 1) / 8 = 2.
    return (words[0] - 1) / long(sizeof(void*));
}

} // namespace

class TestLkFramework : public QObject
{
    Q_OBJECT

private slots:
    void elementSlotsKeepTheFrameworksOrder();
    void notificationRecordsHoldTypeAndData();
    void logicInitNeedsAnApplication();
    void loginNamesTheArgumentAndShowsNothing();
    void restartEndsTheLoopWith773();
    void exportBadgeFollowsTheLogicsCount();
    void skinManagerReadsItsRootAndReportsWhatIsMissing();
};

// Each list is written in the expected order, so a virtual method added, removed or moved in an
// interface shifts the slots after it and fails here.
void TestLkFramework::elementSlotsKeepTheFrameworksOrder()
{
    // The destructor takes the first two slots here (complete and deleting).
    const QList<long> lk{slotOf(&IClientUiElement::preSetTab), slotOf(&IClientUiElement::preSetState),
                         slotOf(&IClientUiElement::setTab),    slotOf(&IClientUiElement::setState),
                         slotOf(&IClientUiElement::setMode),   slotOf(&IClientUiElement::init),
                         slotOf(&IClientUiElement::unInit),    slotOf(&IClientUiElement::setNotify),
                         slotOf(&IClientUiElement::setEvent),  slotOf(&IClientUiElement::rightControl),
                         slotOf(&IClientUiElement::menu)};
    // Entry 0 must be slot 2, right after the destructor pair, and entry 10, menu, slot 12.
    for (int i = 0; i < lk.size(); ++i)
        QCOMPARE(lk.at(i), long(i + 2));

    const QList<long> zk{slotOf(&IClient::preSetTab), slotOf(&IClient::preSetState), slotOf(&IClient::setTab),
                         slotOf(&IClient::setState),  slotOf(&IClient::setMode),     slotOf(&IClient::init),
                         slotOf(&IClient::unInit),    slotOf(&IClient::setNotify),   slotOf(&IClient::setEvent),
                         slotOf(&IClient::rightControl)};
    for (int i = 0; i < zk.size(); ++i)
        QCOMPARE(zk.at(i), long(i + 2));
}

void TestLkFramework::notificationRecordsHoldTypeAndData()
{
    const int value = 7;
    const LK::_NOTIFY_PARAM lk{LK::NOTIFY_TAB_CHANGED, &value};
    QCOMPARE(int(lk.type), 5);
    // Compares addresses, not values: the record only points at value, so the sender must keep it
    // alive while the record is read.
    QCOMPARE(static_cast<const int*>(lk.data), &value);
    QCOMPARE(sizeof(lk.type), size_t(4));
    QCOMPARE(int(LK::TAB_ADMIN), 7);
    QCOMPARE(int(LK::NOTIFY_VIEW_MODE), 31);
    const ZK::_NOTIFY_PARAM zk{3, &value};
    QCOMPARE(zk.type, 3);
    QCOMPARE(sizeof(zk.type), size_t(4));
}

void TestLkFramework::logicInitNeedsAnApplication()
{
    LkLogic* logic = LkLogic::instance();
    QCOMPARE(LkLogic::instance(), logic);
    const int before = logic->initCalls();
    QVERIFY(logic->init(qobject_cast<QApplication*>(QCoreApplication::instance())));
    // A null application is refused but still counted, hence before + 2.
    QVERIFY(!logic->init(nullptr));
    QCOMPARE(logic->initCalls(), before + 2);
}

void TestLkFramework::loginNamesTheArgumentAndShowsNothing()
{
    MainWindow window;
    // An empty argument leaves the bare title; a later one is appended after " - ".
    QCOMPARE(window.login(QString()), 1);
    QCOMPARE(window.windowTitle(), QString("Orvel Lookout"));
    QCOMPARE(window.login("crash_restart"), 1);
    QCOMPARE(window.windowTitle(), QString("Orvel Lookout - crash_restart"));
    QCOMPARE(window.loginCalls(), 2);
    QCOMPARE(window.loginArgument(), QString("crash_restart"));
    QVERIFY(!window.isVisible());
    QVERIFY(window.toolBar());
}

void TestLkFramework::restartEndsTheLoopWith773()
{
    MainWindow window;
    window.show();
    auto* restart = window.findChild<QAction*>("restartAction");
    QVERIFY(restart);
    // Queued, so that it fires once exec() is running; exit codes set before the loop starts are
    // lost.
    QTimer::singleShot(0, restart, &QAction::trigger);
    QCOMPARE(QApplication::exec(), 773);
}

void TestLkFramework::exportBadgeFollowsTheLogicsCount()
{
    // Set before the badge exists, so the first check proves that it reads the current count when
    // built, and the later ones that it follows changes.
    LkLogic::instance()->setExportTaskCount(2);
    QWidget bar;
    auto* button = new QWidget;
    auto* badge = new ExportTaskNumDecorator(button, &bar);
    bar.show();
    // isVisible() also needs the parents to be shown, which is why bar.show() comes first.
    QVERIFY(badge->messageIcon()->isVisible());
    QCOMPARE(badge->messageIcon()->message(), QString("2"));
    LkLogic::instance()->setExportTaskCount(5);
    QCOMPARE(badge->messageIcon()->message(), QString("5"));
    LkLogic::instance()->setExportTaskCount(0);
    QVERIFY(!badge->messageIcon()->isVisible());
}

void TestLkFramework::skinManagerReadsItsRootAndReportsWhatIsMissing()
{
    QTemporaryDir root;
    QVERIFY(QDir(root.path()).mkpath("ToolBar"));
    QImage grid(40, 20, QImage::Format_RGB32);
    grid.fill(Qt::red);
    // The temporary painter ends with this statement and releases the image before it is saved.
    // The left half stays red, the right half turns blue.
    QPainter(&grid).fillRect(20, 0, 20, 20, Qt::blue);
    QVERIFY(grid.save(root.filePath("ToolBar/tab_live_nor.png")));

    SkinMgr skins;
    skins.setRoot(root.path());
    // An empty size with -1, -1 asks for the uncut picture.
    const QPixmap whole = skins.getPixmap("ToolBar", "tab_live_nor.png", QSize(), -1, -1);
    QCOMPARE(whole.size(), QSize(40, 20));
    const QPixmap piece = skins.getPixmap("ToolBar", "tab_live_nor.png", QSize(20, 20), 0, 1);
    QCOMPARE(piece.size(), QSize(20, 20));
    // Pixel (5, 5) of the second 20 by 20 cell is (25, 5) of the grid, in the blue half.
    QCOMPARE(QColor(piece.toImage().pixel(5, 5)), QColor(Qt::blue));
    QVERIFY(skins.missing().isEmpty());

    QVERIFY(skins.getPixmap("ToolBar", "nothing.png", QSize(), -1, -1).isNull());
    QCOMPARE(skins.missing(), QStringList{root.path() + "/ToolBar/nothing.png"});
    QCOMPARE(lkSkinMgr(), lkSkinMgr());
}

QTEST_MAIN(TestLkFramework)
#include "tst_lkframework.moc"
