// Grabs the camera properties dialog's three pages and the wizards' header
// page, styled as the program styles them, into PNG files in the "screens"
// folder beside the test folders, for a person to look at.
#include "allstorageset.h"
#include "cameraproperties.h"
#include "cameraset.h"
#include "storageinfo.h"
#include "textinfo.h"

#include "login.h"
#include "managementskin.h"
#include "management.h"
#include "opfixture.h"
#include "treeprobe.h"
#include "zkclientsdk.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTreeWidget>
#include <QtTest>

namespace {

// Counts the distinct colours in a sample of every second pixel on every second row, so a 600 by
// 360 image is judged by 54,000 of its 216,000 pixels. An empty image gives 0.
int colourCount(const QImage& image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 2) {
        for (int x = 0; x < image.width(); x += 2)
            colours.insert(image.pixel(x, y));
    }
    return colours.size();
}

} // namespace

// The tests put their widgets through save(), which returns an empty string or the reason for
// failing. Three of them fill a database through m_fx first, each under its own tag, while
// wizardHeader needs no stored rows. The fixture is torn down once, after the last test.
class CameraScreensTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cameraProperties();
    void wizardHeader();
    void storageDialog();
    void pagesInTheWindow();

private:
    void seed16(const QString& tag);
    QString save(QWidget* widget, const QString& name);
    QString m_previousDir;
    QString m_screens;
    OpFixture m_fx;
};

void CameraScreensTest::initTestCase()
{
    ZkInitClientSDK();
    // Remembered before the skin is applied, so that cleanupTestCase can put the working folder
    // back.
    m_previousDir = QDir::currentPath();
    QVERIFY2(ManagementSkin::apply(), "the skin is not beside the test");
    // Built from the program's own folder, so the pictures land in the same place wherever the
    // test is started from.
    m_screens = QCoreApplication::applicationDirPath() + QStringLiteral("/../screens");
    QVERIFY(QDir().mkpath(m_screens));
}

void CameraScreensTest::cleanupTestCase()
{
    // The fixture goes first, while the SDK is still initialised.
    m_fx.tearDown();
    ZkClientSDKCleanup();
    QDir::setCurrent(m_previousDir);
}

// Returns the problem as text instead of checking it here, because QVERIFY2 contains a bare return
// and cannot stand in a function that returns a value. Callers pass the text to QVERIFY2
// themselves.
QString CameraScreensTest::save(QWidget* widget, const QString& name)
{
    widget->show();
    if (!QTest::qWaitForWindowExposed(widget))
        return QStringLiteral("not exposed");
    // Lets the event loop run a little longer, so that pending layout and paint events are handled
    // before the grab.
    QTest::qWait(50);
    // grab() renders the widget itself and not the screen, so a window lying on top does not spoil
    // the picture.
    const QImage image = widget->grab().toImage();
    const QString path = m_screens + QLatin1Char('/') + name;
    if (!image.save(path))
        return QStringLiteral("cannot write ") + path;
    // By now the file is written, so a picture rejected here can still be looked at.
    if (colourCount(image) < 8)
        return name + QStringLiteral(" is nearly blank");
    return QString();
}

void CameraScreensTest::cameraProperties()
{
    QVERIFY2(m_fx.setUp(QStringLiteral("camerascreens")), qPrintable(m_fx.error()));
    TestDevice gate = makeDevice(QStringLiteral("Gate"), QStringLiteral("127.0.0.21"), 8000, 2);
    QVERIFY(m_fx.storeDevice(gate));
    const __tagZkSchedulesInfo weekdays = makeSchedule(QStringLiteral("Weekdays"), QStringLiteral("1,28800,64800"));
    // The schedule is stored on its own and then copied whole into the camera's row below; the row
    // holds no mere reference to it.
    QCOMPARE(m_fx.info()->SetSchedulesInfo(ZK_REQ_RECORD_SCHEDULE_ADD, &weekdays, 1), 0);
    auto storage = makeStorage(RecordField::text(gate.channels[0].channelGuid), QStringLiteral("/srv/Orvel/Record"));
    RecordField::setText(storage.archivePath, QStringLiteral("/srv/Orvel/Archives"));
    storage.recordMode = 2;
    storage.schedule = weekdays;
    storage.preRecordEnabled = 1;
    storage.preRecordSeconds = 5;
    storage.postRecordSeconds = 10;
    // Seven days: 7 x 1440 minutes.
    storage.retentionMinutes = 10080;
    QCOMPARE(m_fx.info()->SetStorageInfo(ZK_REQ_STORAGE_ADD, &storage, 1), 0);

    CCameraProperties dialog(QStringLiteral("Camera 1"));
    auto* tree = dialog.findChild<QTreeWidget*>();
    const char* names[] = { "camera-general.png", "camera-recording.png", "camera-paths.png" };
    // The file names follow the order of the tree's top-level items, so a page moved in the dialog
    // would be saved under another page's name.
    for (int page = 0; page < 3; ++page) {
        tree->setCurrentItem(tree->topLevelItem(page));
        const QString problem = save(&dialog, QString::fromLatin1(names[page]));
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }
}

void CameraScreensTest::wizardHeader()
{
    CTextInfo page(QStringLiteral("<b>Configure Video and Recording</b>"),
                   QStringLiteral("This wizard sets the recording of your cameras:<br>the cameras, "
                                  "their recording and their folders."));
    page.resize(600, 360);
    const QString problem = save(&page, QStringLiteral("wizard-header.png"));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    // The style sheet gives the picture strip its width and image.
    QCOMPARE(page.findChild<QWidget*>(QStringLiteral("vflb1"))->width(), 160);
}

// A 16-camera installation: four recorders of four cameras, every record
// mode, three archiving times.
void CameraScreensTest::seed16(const QString& tag)
{
    // A failing check leaves only seed16, not the test that called it, so callers must look at
    // QTest::currentTestFailed() afterwards.
    QVERIFY2(m_fx.setUp(tag), qPrintable(m_fx.error()));
    const __tagZkSchedulesInfo schedules[] = { makeSchedule(QStringLiteral("ALWAYS"), QStringLiteral("0,0,86400")),
                                               makeSchedule(QStringLiteral("Weekdays"), QStringLiteral("1,28800,64800")) };
    QCOMPARE(m_fx.info()->SetSchedulesInfo(ZK_REQ_RECORD_SCHEDULE_ADD, schedules, 2), 0);
    for (int d = 0; d < 4; ++d) {
        // For d = 2 this is "Recorder 3" at 127.0.0.52. The last argument runs 1, 5, 9, 13, a step
        // of four for the four cameras of each recorder.
        TestDevice device = makeDevice(QStringLiteral("Recorder %1").arg(d + 1), QStringLiteral("127.0.0.%1").arg(50 + d),
                                       8000, 4, d * 4 + 1);
        QVERIFY(m_fx.storeDevice(device));
        std::vector<__tagZkStorageInfo> rows;
        for (std::size_t c = 0; c < device.channels.size(); ++c) {
            auto row = makeStorage(RecordField::text(device.channels[c].channelGuid), QStringLiteral("/srv/Orvel/Record"));
            RecordField::setText(row.archivePath, QStringLiteral("/srv/Orvel/Archives"));
            // One to four days over a recorder's cameras: 1440, 2880, 4320 and 5760 minutes.
            row.retentionMinutes = (c + 1) * 1440;
            // The channel index doubles as the mode: 0 records always, 1 never, 2 on motion, 3 by
            // timer.
            row.recordMode = int(c);
            // Only the motion and timer modes use a schedule: channel 2 gets "ALWAYS", channel 3
            // gets "Weekdays".
            if (c >= 2)
                row.schedule = schedules[c - 2];
            row.preRecordSeconds = 5;
            row.postRecordSeconds = 10;
            row.streamIndex = int(c % 2);
            rows.push_back(row);
        }
        QCOMPARE(m_fx.info()->SetStorageInfo(ZK_REQ_STORAGE_ADD, rows.data(), int(rows.size())), 0);
    }
    __tagZkArchiveinfo times[3];
    for (int i = 0; i < 3; ++i) {
        times[i] = zeroed<__tagZkArchiveinfo>();
        RecordField::setText(times[i].guid, newGuidText());
        // Padded to two digits, which gives 02:00:00, 08:00:00 and 14:00:00.
        RecordField::setText(times[i].time, QStringLiteral("%1:00:00").arg(2 + 6 * i, 2, 10, QLatin1Char('0')));
    }
    QCOMPARE(m_fx.info()->SetArchiveParam(ZK_REQ_ARCHIVE_ADD, times, 3), 0);
}

void CameraScreensTest::storageDialog()
{
    seed16(QStringLiteral("storagescreens"));
    if (QTest::currentTestFailed())
        return;
    {
        CCameraStorageInfo storagePage;
        storagePage.resize(900, 600);
        storagePage.loadInfo(QString());
        QString problem = save(&storagePage, QStringLiteral("storage-page.png"));
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        CCameraSet cameraPage;
        cameraPage.resize(900, 500);
        // The first recorder's last camera: timer recording with "Weekdays", kept four days.
        cameraPage.loadInfo(QStringLiteral("Camera 4"));
        problem = save(&cameraPage, QStringLiteral("camera-page.png"));
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }
    // The braces matter: with round brackets, this line would declare a function instead of a
    // dialog.
    CAllStorageSet dialog { QString() };
    dialog.resize(1000, 600);
    auto* tree = dialog.findChild<QTreeWidget*>();
    const char* names[] = { "storage-paths.png", "storage-recording.png", "storage-drives.png" };
    for (int page = 0; page < 3; ++page) {
        tree->setCurrentItem(tree->topLevelItem(page));
        const QString problem = save(&dialog, QString::fromLatin1(names[page]));
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }
}

// Both pages as the main window shows them when the user picks the storage
// item and a camera in the tree.
void CameraScreensTest::pagesInTheWindow()
{
    seed16(QStringLiteral("windowscreens"));
    if (QTest::currentTestFailed())
        return;
    // Set before the window is built, since no login dialog runs in this test.
    currentUserName = QStringLiteral("root");
    currentUserType = 1;
    Management window;
    window.resize(1280, 800);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTreeWidget* tree = TreeProbe::tree(window);
    TreeProbe::clickTaskButton(window, QStringLiteral("m_BtnStorageInfo"));
    TreeProbe::click(tree, TreeProbe::item(tree, QStringLiteral("Storage Information")));
    // The page is checked by its class name before the grab, so a picture of the wrong page is not
    // taken for this one.
    QCOMPARE(TreeProbe::pageInFront(window), QStringLiteral("CCameraStorageInfo"));
    QString problem = save(&window, QStringLiteral("window-storage-page.png"));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    TreeProbe::clickTaskButton(window, QStringLiteral("m_BtnDeviceInfo"));
    TreeProbe::click(tree, TreeProbe::item(tree, QStringLiteral("Hardware Devices/Recorder 1/Camera 4")));
    QCOMPARE(TreeProbe::pageInFront(window), QStringLiteral("CCameraSet"));
    problem = save(&window, QStringLiteral("window-camera-page.png"));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

// The class with Q_OBJECT is defined in this source file, so the moc output has to be included
// after it.
QTEST_MAIN(CameraScreensTest)
#include "tst_camerascreens.moc"
