// The camera windows, opened as the user opens them with camera and schedule
// names as long as their fields take and counts of several digits, in every
// shipped language: no text cut (painted ones and text fields included), no
// widget covering another or lying outside its parent, every table column in
// view at the size the window opens with; the storage page full and empty.
#include "allstorageset.h"
#include "camerainfo.h"
#include "cameraproperties.h"
#include "cameraset.h"
#include "savetip.h"
#include "setcamera.h"
#include "storageinfo.h"
#include "timetable.h"
#include "wizardstorageinfo.h"

#include "devices/screengrab.h"
#include "layoutrun.h"
#include "login.h"
#include "management.h"
#include "opfixture.h"
#include "treeprobe.h"
#include "windowonscreen.h"
#include "zkclientsdk.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QTableWidget>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QtTest>

#include <algorithm>

class CameraLayoutTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup() { m_fx.tearDown(); }
    void windows_data();
    void windows();

private:
    void cameraPage();
    void cameraProperties();
    void storageDialog();
    void setCameraWizard();
    void storagePage(bool empty);
    void cameraPageUnsaved();
    void wizardScheduleEditor();
    void openMain(Management& window);

    OpFixture m_fx;
    LayoutRun::Walk* m_walk = nullptr;
};

namespace {
const QString kRecorder = QStringLiteral("Parking Garage Recorder 12");
// As long as a name the user may give: the camera tables must still show their
// columns. The third camera's name takes the whole field (63 bytes) with no
// space to break at, the fourth as many bytes in Chinese (21 characters).
QString cameraName(int number)
{
    if (number == 3)
        return QStringLiteral("UeberwachungskamerasystemeinfahrtsebeneParkhausNordKameraDrei03");
    if (number == 4)
        return QString::fromUtf8("\u505c\u8f66\u573a\u5317\u5165\u53e3\u7b2c\u4e09\u5c42\u76d1\u63a7\u6444"
                                 "\u50cf\u673a\u5907\u7528\u901a\u9053\u56db\u53f7\u673a");
    return QStringLiteral("Parking Garage Entrance Camera %1").arg(number);
}
// A schedule name as long as its field takes (63 bytes), with no space.
const QString kLongSchedule = QStringLiteral("WochenendundFeiertagsaufzeichnungParkhausNordEbeneDreiTagschich");
} // namespace

void CameraLayoutTest::initTestCase()
{
    // As the program's application does: every window keeps itself on its screen.
    WindowOnScreen::keepEveryWindow();
    ZkInitClientSDK();
    QVERIFY2(ScreenGrab::applySkin(), "the skin is not beside the test");
}

void CameraLayoutTest::cleanupTestCase()
{
    ZkClientSDKCleanup();
}

// Twelve cameras of long names on one recorder: every record mode, retention
// in days, hours and minutes of three digits, the longest pre- and
// post-recording times.
void CameraLayoutTest::init()
{
    QVERIFY2(m_fx.setUp(QStringLiteral("layoutcameras")), qPrintable(m_fx.error()));
    const __tagZkSchedulesInfo schedules[] = {
        makeSchedule(QStringLiteral("ALWAYS"), QStringLiteral("0,0,86400")),
        makeSchedule(QStringLiteral("Night shift"), QStringLiteral("1,28800,64800")),
        makeSchedule(kLongSchedule, QStringLiteral("1,28800,64800"))
    };
    QCOMPARE(m_fx.info()->SetSchedulesInfo(ZK_REQ_RECORD_SCHEDULE_ADD, schedules, 3), 0);
    QCOMPARE(QByteArray(schedules[2].name), kLongSchedule.toUtf8());
    QCOMPARE(cameraName(3).toUtf8().size(), 63);
    QCOMPARE(cameraName(4).toUtf8().size(), 63);
    QCOMPARE(kLongSchedule.toUtf8().size(), 63);
    TestDevice device = makeDevice(kRecorder, QStringLiteral("127.0.0.52"), 8000, 12);
    for (std::size_t c = 0; c < device.channels.size(); ++c)
        RecordField::setText(device.channels[c].name, cameraName(int(c) + 1));
    QVERIFY(m_fx.storeDevice(device));
    const qint64 retention[] = { 365 * 1440, 100 * 60, 525599 };
    std::vector<__tagZkStorageInfo> rows;
    for (std::size_t c = 0; c < device.channels.size(); ++c) {
        auto row = makeStorage(RecordField::text(device.channels[c].channelGuid),
                               QStringLiteral("/srv/Orvel/Record/Parking Garage"));
        RecordField::setText(row.archivePath, QStringLiteral("/srv/Orvel/Archives/Parking Garage"));
        row.retentionMinutes = int(retention[c % 3]);
        row.recordMode = int(c % 4);
        if (c % 4 >= 2)
            row.schedule = c == 2 ? schedules[2] : schedules[1];
        row.preRecordEnabled = 1;
        row.preRecordSeconds = 255;
        row.postRecordEnabled = 1;
        row.postRecordSeconds = 255;
        row.streamIndex = int(c % 3);
        rows.push_back(row);
    }
    QCOMPARE(m_fx.info()->SetStorageInfo(ZK_REQ_STORAGE_ADD, rows.data(), int(rows.size())), 0);
}

void CameraLayoutTest::windows_data()
{
    LayoutRun::addRows({ "camera page", "camera page, unsaved changes", "camera properties", "recording and storage",
                         "set-camera wizard", "set-camera wizard, schedule editor", "storage page",
                         "storage page, no cameras" });
}

void CameraLayoutTest::windows()
{
    QFETCH(QString, language);
    QFETCH(QString, window);
    LayoutRun::Walk walk(language);
    QVERIFY2(walk.textsLoaded(), qPrintable(walk.textsError()));
    m_walk = &walk;
    if (window == QLatin1String("camera page"))
        cameraPage();
    else if (window == QLatin1String("camera page, unsaved changes"))
        cameraPageUnsaved();
    else if (window == QLatin1String("storage page"))
        storagePage(false);
    else if (window == QLatin1String("storage page, no cameras"))
        storagePage(true);
    else if (window == QLatin1String("set-camera wizard, schedule editor"))
        wizardScheduleEditor();
    else if (window == QLatin1String("camera properties"))
        cameraProperties();
    else if (window == QLatin1String("recording and storage"))
        storageDialog();
    else
        setCameraWizard();
    m_walk = nullptr;
    const QStringList faults = walk.faults();
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

// The page the main window shows for a camera picked in the tree, at the
// window's opening size; only the page is this test's concern.
void CameraLayoutTest::cameraPage()
{
    currentUserName = QStringLiteral("root");
    currentUserType = 1;
    Management window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The window opens wider only where the camera's columns need it, and
    // then no wider than a common screen.
    QCOMPARE(window.height(), 700);
    if (m_walk->language() == QLatin1String("zh_CN"))
        QCOMPARE(window.width(), 1000);
    else
        QVERIFY2(window.width() > 1000 && window.width() <= 1280, qPrintable(QString::number(window.width())));
    const int opened = window.width();
    QTreeWidget* tree = TreeProbe::tree(window);
    TreeProbe::clickTaskButton(window, QStringLiteral("m_BtnDeviceInfo"));
    const QString devices = QCoreApplication::translate("Management", "Hardware Devices");
    TreeProbe::click(tree, TreeProbe::item(tree, devices + QLatin1Char('/') + kRecorder + QLatin1Char('/') + cameraName(3)));
    QCOMPARE(TreeProbe::pageInFront(window), QStringLiteral("CCameraSet"));
    auto* page = window.findChild<CCameraSet*>();
    QTest::qWait(20);
    // Reaching the camera moves nothing: the window stays as it opened.
    QCOMPARE(window.width(), opened);
    m_walk->checkShown(page, QStringLiteral("camera page"));
    // The tree beside it holds the recorder's and cameras' long names.
    m_walk->checkShown(tree, QStringLiteral("camera page, navigation tree"));
}

void CameraLayoutTest::cameraProperties()
{
    CCameraProperties dialog(cameraName(3));
    auto* tree = dialog.findChild<QTreeWidget*>();
    for (int page = 0; page < tree->topLevelItemCount(); ++page) {
        tree->setCurrentItem(tree->topLevelItem(page));
        m_walk->check(&dialog, QStringLiteral("camera properties, ") + tree->topLevelItem(page)->text(0));
    }
}

void CameraLayoutTest::storageDialog()
{
    CAllStorageSet dialog { QString() };
    auto* tree = dialog.findChild<QTreeWidget*>();
    for (int page = 0; page < tree->topLevelItemCount(); ++page) {
        tree->setCurrentItem(tree->topLevelItem(page));
        m_walk->check(&dialog, QStringLiteral("recording and storage, ") + tree->topLevelItem(page)->text(0));
    }
}

void CameraLayoutTest::setCameraWizard()
{
    CSetCamera wizard;
    // Each "Next" builds the page it shows: the camera page, then the
    // recording and the paths tables.
    for (int page = 0; page < 4; ++page) {
        if (page > 0)
            QTest::mouseClick(wizard.nextButton(), Qt::LeftButton);
        QCOMPARE(wizard.pages()->currentIndex(), page);
        m_walk->check(&wizard, QStringLiteral("set-camera wizard, page %1").arg(page + 1));
        auto* cameras = qobject_cast<CCameraInfo*>(wizard.pages()->currentWidget());
        if (!cameras)
            continue;
        // The camera of the longest name, picked in the tree: its live picture names it.
        QTreeWidget* tree = cameras->tree();
        tree->expandAll();
        const QList<QTreeWidgetItem*> found = tree->findItems(cameraName(3), Qt::MatchExactly | Qt::MatchRecursive);
        QCOMPARE(found.size(), 1);
        TreeProbe::click(tree, found.first());
        QTest::qWait(20);
        m_walk->check(&wizard, QStringLiteral("set-camera wizard, page %1, one camera").arg(page + 1));
    }
}

void CameraLayoutTest::openMain(Management& window)
{
    currentUserName = QStringLiteral("root");
    currentUserType = 1;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
}

// The page "Storage Information" shows for all cameras and for one, in the
// main window at its opening size; with no camera at all its table is empty.
void CameraLayoutTest::storagePage(bool empty)
{
    if (empty) {
        QVERIFY(m_fx.database()->exec(QStringLiteral("DELETE FROM storage")));
        QVERIFY(m_fx.database()->exec(QStringLiteral("DELETE FROM channels")));
        QVERIFY(m_fx.database()->exec(QStringLiteral("DELETE FROM devices")));
    }
    Management window;
    openMain(window);
    const QString group = QCoreApplication::translate("Management", "Storage Information");
    QVERIFY(TreeProbe::open(window, QStringLiteral("m_BtnStorageInfo"), group));
    QCOMPARE(TreeProbe::pageInFront(window), QStringLiteral("CCameraStorageInfo"));
    QTest::qWait(20);
    const QString name = empty ? QStringLiteral("storage page, no cameras") : QStringLiteral("storage page");
    m_walk->checkShown(&window, name);
    if (empty)
        return;
    QTreeWidget* tree = TreeProbe::tree(window);
    TreeProbe::click(tree, TreeProbe::item(tree, group + QLatin1Char('/') + cameraName(3)));
    QCOMPARE(TreeProbe::pageInFront(window), QStringLiteral("CCameraStorageInfo"));
    QTest::qWait(20);
    m_walk->checkShown(&window, name + QStringLiteral(", one camera"));
}

// The unsaved-changes bar over the camera page, in the main window at the
// width it opens with.
void CameraLayoutTest::cameraPageUnsaved()
{
    Management window;
    openMain(window);
    QTreeWidget* tree = TreeProbe::tree(window);
    TreeProbe::clickTaskButton(window, QStringLiteral("m_BtnDeviceInfo"));
    const QString devices = QCoreApplication::translate("Management", "Hardware Devices");
    TreeProbe::click(tree, TreeProbe::item(tree, devices + QLatin1Char('/') + kRecorder + QLatin1Char('/') + cameraName(1)));
    auto* page = window.findChild<CCameraSet*>();
    auto* table = page->findChild<QTableWidget*>(QStringLiteral("CameraTable"));
    QVERIFY(table && table->rowCount() == 1);
    auto* mode = qobject_cast<QComboBox*>(table->cellWidget(0, 1));
    QVERIFY(mode);
    mode->setCurrentIndex(mode->currentIndex() == 0 ? 1 : 0);
    QTest::qWait(20);
    m_walk->checkShown(&window, QStringLiteral("camera page, unsaved changes"));
    // On a screen that has the room, the window opens wide enough for the
    // bar's whole question, not a shortened one behind a tool tip.
    const QString question = QCoreApplication::translate(
        "CSaveTip", "You have made changes to the configuration. Save the changes to apply them to the system?");
    QLabel* message = nullptr;
    for (QLabel* label : page->findChild<CSaveTip*>()->findChildren<QLabel*>()) {
        if (label->objectName().isEmpty())
            message = label;
    }
    QVERIFY(message && message->isVisible());
    // A 1024 px screen leaves the bar too little room in some languages: it
    // shortens the question there and holds it whole as its tool tip.
    if (window.screen()->availableGeometry().width() < 1280 && message->text() != question) {
        QVERIFY2(message->text().endsWith(QChar(0x2026)), qPrintable(message->text()));
        QCOMPARE(message->toolTip(), question);
    } else {
        QCOMPARE(message->text(), question);
        QVERIFY(message->toolTip().isEmpty());
    }
    // Leaving asks about the edit; the walk's answerer closes that box.
    window.hide();
}

// "Edit" in a camera's schedule cell of the set-camera wizard's recording
// page opens the schedule editor over the wizard.
void CameraLayoutTest::wizardScheduleEditor()
{
    m_walk->expect(QStringLiteral("CTimetable"));
    CSetCamera wizard;
    wizard.show();
    QVERIFY(QTest::qWaitForWindowExposed(&wizard));
    for (int page = 1; page < 3; ++page)
        QTest::mouseClick(wizard.nextButton(), Qt::LeftButton);
    auto* recording = qobject_cast<CStorageInfo*>(wizard.pages()->currentWidget());
    QVERIFY(recording);
    QTableView* view = recording->cameraTable();
    const QModelIndex cell = view->model()->index(0, 3);
    view->setCurrentIndex(cell);
    auto* box = qobject_cast<QComboBox*>(view->indexWidget(cell));
    QVERIFY(box);
    box->setCurrentIndex(0);   // "Edit"
    auto* editor = recording->findChild<CTimetable*>();
    QVERIFY(editor);
    QVERIFY(QTest::qWaitForWindowExposed(editor));
    QTest::qWait(20);
    m_walk->checkShown(editor, QStringLiteral("set-camera wizard, schedule editor"));
    editor->close();
}

QTEST_MAIN(CameraLayoutTest)
#include "tst_layoutcameras.moc"
