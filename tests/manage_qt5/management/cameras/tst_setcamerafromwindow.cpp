// The set-camera wizard as a user reaches it: the main window's command, the
// three pages on a 16-camera installation, the template applied to every
// camera, Finish. Grabs each page into the "screens" folder on the way.
#include "camerainfo.h"
#include "cameraproperties.h"
#include "management.h"
#include "ramodel.h"
#include "recordset.h"
#include "setcamera.h"
#include "wizardstorageinfo.h"

#include "fakesteward.h"
#include "login.h"
#include "opfixture.h"
#include "treeprobe.h"
#include "videownd.h"
#include "whenmodal.h"
#include "zkclientsdk.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

// Both tests run the wizard modally: triggering the command does not return until the wizard
// closes, so the steps inside it are driven by code that was set up beforehand and runs from the
// wizard's own event loop.
class SetCameraFromWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ZkInitClientSDK(); }
    void cleanupTestCase() { ZkClientSDKCleanup(); }
    void init();
    // QtTest calls this after a failed test too. A failing QVERIFY returns at once from the test
    // function, so teardown written at the end of a test would be skipped.
    void cleanup() { m_fx.tearDown(); }

    void commandToFinish();
    void renameInsideTheWizard();

private:
    OpFixture m_fx;
};

void SetCameraFromWindowTest::init()
{
    QVERIFY2(m_fx.setUp(QStringLiteral("setcamerawindow")), qPrintable(m_fx.error()));
    // The steward and the video window keep static records that outlive the fixture. Without these
    // two resets a test would see the calls of the one before it.
    FakeSteward::reset();
    VideoWnd::clearJournal();
    // The current user is global state as well, and has to be set before a test constructs
    // Management.
    currentUserName = QStringLiteral("root");
    currentUserType = 1;
}

void SetCameraFromWindowTest::commandToFinish()
{
    const int cameras = 16;
    TestDevice device = makeDevice(QStringLiteral("Hall"), QStringLiteral("127.0.0.31"), 8000, cameras);
    QVERIFY(m_fx.storeDevice(device));
    // The stored rows start with a folder and a retention of 1440 minutes (one day) that both
    // differ from what the wizard is expected to write, so a camera it left out shows up in the
    // last loop.
    std::vector<__tagZkStorageInfo> storage;
    for (const auto& c : device.channels) {
        auto row = makeStorage(RecordField::text(c.channelGuid), QStringLiteral("/data/old"));
        row.retentionMinutes = 1440;
        storage.push_back(row);
    }
    // Stored before startServer(); the journal read at the end is expected to hold one entry, the
    // wizard's own.
    QCOMPARE(m_fx.info()->SetStorageInfo(ZK_REQ_STORAGE_ADD, storage.data(), cameras), 0);
    QVERIFY2(m_fx.startServer(), qPrintable(m_fx.error()));
    const QString screens = QCoreApplication::applicationDirPath() + QStringLiteral("/../screens");
    QVERIFY(QDir().mkpath(screens));

    Management window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QAction* command = nullptr;
    // The command is found by its visible text, so a reworded menu entry leaves the pointer null
    // and ends the test at the QVERIFY below.
    for (QAction* action : window.findChildren<QAction*>()) {
        if (action->text() == QStringLiteral("Configure storage..."))
            command = action;
    }
    QVERIFY(command);

    // Findings are collected here and compared after the wizard has closed. A failing QCOMPARE
    // inside the lambda would return from the lambda only and leave the wizard open.
    QStringList seen;
    // Has to exist before trigger(), which blocks while the wizard is up.
    const WhenModal<CSetCamera> driven([&](CSetCamera* wizard) {
        // The short wait runs the event loop so that the page is laid out and painted before it is
        // grabbed. A picture that cannot be written adds an entry to the list, and the comparison
        // with exactly two entries then fails.
        auto grab = [&](const QString& name) {
            QTest::qWait(50);
            if (!wizard->grab().save(screens + QLatin1Char('/') + name))
                seen << QStringLiteral("cannot write ") + name;
        };
        grab(QStringLiteral("wizard-start.png"));
        QTest::mouseClick(wizard->nextButton(), Qt::LeftButton);
        auto* cameraPage = qobject_cast<CCameraInfo*>(wizard->pages()->currentWidget());
        QTreeWidgetItem* hall = cameraPage->tree()->topLevelItem(0);
        seen << QString::number(hall->childCount());
        // Children count from zero, so child 3 is the fourth camera; the video window's journal is
        // later searched for "Camera 4".
        cameraPage->tree()->setCurrentItem(hall->child(3));
        grab(QStringLiteral("wizard-cameras.png"));
        QTest::mouseClick(wizard->nextButton(), Qt::LeftButton);
        grab(QStringLiteral("wizard-recording.png"));
        QTest::mouseClick(wizard->nextButton(), Qt::LeftButton);
        auto* paths = qobject_cast<CRecordSet*>(wizard->pages()->currentWidget());
        // The buttons are clicked in the order findChildren() returns them, not in the order of
        // the condition.
        for (QPushButton* b : paths->findChildren<QPushButton*>()) {
            if (b->text() == QStringLiteral("Select All") || b->text() == QStringLiteral("Apply"))
                QTest::mouseClick(b, Qt::LeftButton);
        }
        grab(QStringLiteral("wizard-paths.png"));
        // Read before the last click: on the fourth page the same button has to say "Finish", and
        // clicking it closes the wizard.
        seen << wizard->nextButton()->text();
        QTest::mouseClick(wizard->nextButton(), Qt::LeftButton);
    });
    command->trigger();
    QVERIFY(driven.done());
    QCOMPARE(seen, (QStringList { QString::number(cameras), QStringLiteral("Finish") }));
    QVERIFY(VideoWnd::journal().join(QLatin1Char('\n')).contains(QStringLiteral("Camera 4")));

    const auto journal = m_fx.journal();
    QCOMPARE(journal.size(), 1);
    QCOMPARE(journal.at(0).call, QStringLiteral("storage"));
    QCOMPARE(journal.at(0).code, 102);
    // One call carries all 16 rows; a save that sent each camera separately would already fail the
    // size check above.
    QCOMPARE(journal.at(0).recordsOfType(QStringLiteral("storage")).size(), cameras);
    // rootPath() ends with a slash, so none is added: on Linux this gives "/Orvel/Record".
    const QString recordFolder = QDir::rootPath() + QStringLiteral("Orvel/Record");
    for (const QByteArray& bytes : m_fx.rows(QStringLiteral("storage"))) {
        const auto row = recordFrom<__tagZkStorageInfo>(bytes);
        QCOMPARE(RecordField::text(row.recordPath), recordFolder);
        // 7200 minutes are five days, against the one day stored at the start.
        QCOMPARE(row.retentionMinutes, 7200);
    }
}

// A camera renamed through "Open Settings Dialog..." on the camera page: the
// wizard's tree shows the new name at once, and the main window's tree once
// the wizard is closed.
void SetCameraFromWindowTest::renameInsideTheWizard()
{
    TestDevice gate = makeDevice(QStringLiteral("Gate"), QStringLiteral("127.0.0.21"), 8000, 2);
    QVERIFY2(m_fx.storeDeviceWithStorage(gate), qPrintable(m_fx.error()));
    QVERIFY2(m_fx.startServer(), qPrintable(m_fx.error()));
    // The guid stays the same when the camera is renamed, so it can find the row again at the end
    // of the test.
    const QString guid = RecordField::text(gate.channels[1].channelGuid);

    Management window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTreeWidget* mainTree = TreeProbe::tree(window);
    TreeProbe::clickTaskButton(window, QStringLiteral("m_BtnDeviceInfo"));
    QVERIFY(TreeProbe::item(mainTree, QStringLiteral("Hardware Devices/Gate/Camera 2")));
    QAction* command = nullptr;
    for (QAction* action : window.findChildren<QAction*>()) {
        if (action->text() == QStringLiteral("Configure storage..."))
            command = action;
    }
    QVERIFY(command);

    // Each step waits for the window it drives; a click that opens a modal
    // dialog is queued, so that this timer keeps running inside it.
    enum Step { Wizard, Properties, Renamed, Done };
    // The step lets each branch run once. The timer keeps firing while the same dialog is still
    // active, and without the step the next tick would repeat the clicks.
    Step step = Wizard;
    QStringList seen;
    QTimer poll;
    poll.setInterval(20);
    // With no modal window, or one of another class, both casts give null and the tick does
    // nothing.
    connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        auto* wizard = qobject_cast<CSetCamera*>(modal);
        auto* properties = qobject_cast<CCameraProperties*>(modal);
        if (step == Wizard && wizard) {
            QTest::mouseClick(wizard->nextButton(), Qt::LeftButton);
            auto* page = qobject_cast<CCameraInfo*>(wizard->pages()->currentWidget());
            page->tree()->setCurrentItem(page->tree()->topLevelItem(0)->child(1));
            auto* open = page->findChild<QPushButton*>(QStringLiteral("btnOpenSet"));
            // Selecting a camera is expected to bring up inner page 1, the one with the settings
            // button.
            seen << open->text() << QString::number(page->innerPages()->currentIndex());
            step = Properties;
            QMetaObject::invokeMethod(open, "click", Qt::QueuedConnection);
        } else if (step == Properties && properties) {
            auto* field = properties->findChild<QLineEdit*>(QStringLiteral("edtGeneral"));
            seen << field->text();
            field->setFocus();
            // With the old name selected, typing replaces it; otherwise the new text would be
            // added to "Camera 2". Taking the focus away afterwards makes the line edit emit
            // editingFinished().
            field->selectAll();
            QTest::keyClicks(field, QStringLiteral("Back door"));
            field->clearFocus();
            // Moved on before the click, so that a tick during the handling of OK cannot type the
            // name a second time.
            step = Renamed;
            for (QPushButton* b : properties->findChildren<QPushButton*>()) {
                if (b->text() == QLatin1String("OK"))
                    QTest::mouseClick(b, Qt::LeftButton);
            }
        } else if (step == Renamed && wizard) {
            // The wizard is the active modal window again once the properties dialog has closed.
            // Its tree should now list "Camera 1" and "Back door", with the inner pages back at 0.
            auto* page = qobject_cast<CCameraInfo*>(wizard->pages()->currentWidget());
            QTreeWidgetItem* device = page->tree()->topLevelItem(0);
            for (int i = 0; i < device->childCount(); ++i)
                seen << device->child(i)->text(0);
            seen << QString::number(page->innerPages()->currentIndex());
            // The main window has not been told yet.
            seen << (TreeProbe::item(mainTree, QStringLiteral("Hardware Devices/Gate/Camera 2")) ? "old name"
                                                                                                 : "new name");
            step = Done;
            QTest::mouseClick(wizard->cancelButton(), Qt::LeftButton);
        }
    });
    poll.start();
    command->trigger();
    poll.stop();
    // Done is set only in the last branch, so this shows that all three steps ran.
    QCOMPARE(step, Done);
    QCOMPARE(seen, (QStringList { "Open Settings Dialog...", "1", "Camera 2", "Camera 1", "Back door", "0",
                                  "old name" }));

    QCOMPARE(RecordField::text(recordFrom<__tagZkChannelParam>(m_fx.rows(QStringLiteral("channels"),
                                   QStringLiteral("guid = '%1'").arg(guid)).value(0)).name),
             QStringLiteral("Back door"));
    // The properties dialog wrote; the cancelled wizard did not.
    QStringList calls;
    // A wizard that saved in spite of Cancel would add a further entry to these two.
    for (const auto& e : m_fx.journal())
        calls << QStringLiteral("%1 %2").arg(e.call).arg(e.code);
    QCOMPARE(calls, (QStringList { "storage 102", "device 2" }));
    // The main tree may be refreshed from the event loop, hence the retry. Once the new name is
    // there, the old one can be checked without waiting.
    QTRY_VERIFY(TreeProbe::item(mainTree, QStringLiteral("Hardware Devices/Gate/Back door")));
    QVERIFY(!TreeProbe::item(mainTree, QStringLiteral("Hardware Devices/Gate/Camera 2")));
}

// Creates the QApplication the widgets need. The moc file is included below because the Q_OBJECT
// class is defined in this source file.
QTEST_MAIN(SetCameraFromWindowTest)
#include "tst_setcamerafromwindow.moc"
