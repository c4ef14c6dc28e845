// The set-camera wizard against the test database, the recording server's
// journal and a scripted service manager: page order and buttons, the
// template rows' Apply, and what Finish writes.
#include "camerainfo.h"
#include "ramodel.h"
#include "recordset.h"
#include "savepathmodel.h"
#include "setcamera.h"
#include "storagemodel.h"
#include "textinfo.h"
#include "videorecordmodel.h"
#include "videownd.h"
#include "vrmodel.h"
#include "wizardstorageinfo.h"

#include "fakesteward.h"
#include "modalanswerer.h"
#include "opfixture.h"
#include "schedulecalls.h"
#include "timetable.h"
#include "zkclientsdk.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QScrollBar>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTreeWidget>
#include <QtTest>

// Drives the set-camera wizard and its pages with clicks and model edits, then checks the result
// in the widgets, in the storage rows of the test database and in the recording server's journal.
// init gives every test a new fixture, and all but templateScheduleGone then call seed to store
// one recorder, its cameras and two schedules. Storing comes before a wizard or page is built,
// because a page has its rows as soon as it is constructed. seed also fills m_device, whose
// channel GUIDs are the keys the tests use to find a camera's storage row again. Tests that expect
// a save to reach the server start it before pressing Finish, and read the journal afterwards.
class SetCameraTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this once before the first test and cleanupTestCase once after the last, so
    // all tests share one initialised SDK, while the fixture is set up and torn down around each
    // of them.
    void initTestCase() { ZkInitClientSDK(); }
    void cleanupTestCase() { ZkClientSDKCleanup(); }
    void init();
    // Runs after every test function and every data row, also when a check failed and the test
    // returned early, so tests need no tear-down of their own.
    void cleanup() { m_fx.tearDown(); }

    void pageOrderAndButtons();
    void recordingApplyCopiesIntoCheckedRows();
    void pathsApplyCopiesIntoCheckedRows();
    void finishWritesChangedRowsOnce();
    void finishFailures_data();
    void finishFailures();
    void finishUnreadableStorageKeepsWizardOpen();
    void openCellEditorsCommittedAtFinish_data();
    void openCellEditorsCommittedAtFinish();
    void switchedOffCameraShowsInfoText();
    void everyColumnInView();
    void templateScheduleChoice_data();
    void templateScheduleChoice();
    void templateScheduleGone();
    void scheduleEditorFromCameraRow();
    void scheduleEditorFromTemplate_data();
    void scheduleEditorFromTemplate();

private:
    // disabledCamera is a zero-based index, and -1 leaves all cameras switched on: seed(3, 1)
    // stores three cameras with the second one switched off.
    void seed(int cameras = 3, int disabledCamera = -1);
    void toLastPage(CSetCamera& wizard);

    OpFixture m_fx;
    TestDevice m_device;
    __tagZkSchedulesInfo m_always;
    __tagZkSchedulesInfo m_weekdays;
};

// A failed check here makes Qt Test skip the test function it was preparing. The schedule tests
// compare ScheduleCalls::calls() with a complete list, so entries left by an earlier test would
// make them fail.
void SetCameraTest::init()
{
    QVERIFY2(m_fx.setUp(QStringLiteral("setcamera")), qPrintable(m_fx.error()));
    ScheduleCalls::freshStart();
}

void SetCameraTest::seed(int cameras, int disabledCamera)
{
    QVERIFY2(m_fx.storeRecorder(cameras, disabledCamera, &m_device, &m_always, &m_weekdays),
             qPrintable(m_fx.error()));
}

// Expects a shown wizard on its first page. Three clicks lead from page 0 (intro) over 1 (cameras)
// and 2 (recording) to 3 (paths), where the same button has become Finish, so one more click
// saves.
void SetCameraTest::toLastPage(CSetCamera& wizard)
{
    for (int i = 0; i < 3; ++i)
        QTest::mouseClick(wizard.nextButton(), Qt::LeftButton);
    QCOMPARE(wizard.pages()->currentIndex(), 3);
}

// Walks forward through all four pages, back to the first and then cancels. The storage rows are
// captured before the wizard exists, so the last comparison covers everything it did.
void SetCameraTest::pageOrderAndButtons()
{
    seed();
    const QList<QByteArray> before = m_fx.rows(QStringLiteral("storage"));
    CSetCamera wizard;
    wizard.show();
    QVERIFY(QTest::qWaitForWindowExposed(&wizard));
    QCOMPARE(wizard.windowTitle(), QStringLiteral("Configure Video and Recording"));
    QVERIFY(qobject_cast<CTextInfo*>(wizard.pages()->currentWidget()));
    QVERIFY(!wizard.backButton()->isEnabled());
    QCOMPARE(wizard.nextButton()->text(), QStringLiteral("Next"));

    QTest::mouseClick(wizard.nextButton(), Qt::LeftButton);
    auto* cameras = qobject_cast<CCameraInfo*>(wizard.pages()->currentWidget());
    QVERIFY(cameras);
    QVERIFY(wizard.backButton()->isEnabled());
    // The tree has one top-level item for the recorder, with its cameras as children in the order
    // of m_device.channels.
    QCOMPARE(cameras->tree()->topLevelItemCount(), 1);
    QCOMPARE(cameras->tree()->topLevelItem(0)->text(0), QStringLiteral("Recorder"));
    QCOMPARE(cameras->tree()->topLevelItem(0)->childCount(), 3);
    QCOMPARE(cameras->tree()->topLevelItem(0)->child(1)->text(0), txt(m_device.channels[1].name));
    // The inner page follows the selected tree item: 0 is shown for the recorder, 1 for a camera.
    QCOMPARE(cameras->innerPages()->currentIndex(), 0);
    cameras->tree()->setCurrentItem(cameras->tree()->topLevelItem(0)->child(0));
    QCOMPARE(cameras->innerPages()->currentIndex(), 1);
    cameras->tree()->setCurrentItem(cameras->tree()->topLevelItem(0));
    QCOMPARE(cameras->innerPages()->currentIndex(), 0);

    QTest::mouseClick(wizard.nextButton(), Qt::LeftButton);
    auto* recording = qobject_cast<CStorageInfo*>(wizard.pages()->currentWidget());
    QVERIFY(recording);
    QCOMPARE(recording->model()->rowCount(), 3);
    QTest::mouseClick(wizard.nextButton(), Qt::LeftButton);
    // A QPointer turns null when its object is destroyed, which is how the test notices that Back
    // has deleted this page.
    QPointer<CRecordSet> paths = qobject_cast<CRecordSet*>(wizard.pages()->currentWidget());
    QVERIFY(paths);
    QCOMPARE(paths->model()->rowCount(), 3);
    QCOMPARE(wizard.nextButton()->text(), QStringLiteral("Finish"));

    // Back deletes the page left; going forward builds it afresh.
    paths->model()->setData(paths->model()->index(0, 5), 60, Qt::DisplayRole);
    // The page must be gone as soon as the click returns, since no event loop runs before the next
    // check. The page count drops from 4 to 3 with it.
    QTest::mouseClick(wizard.backButton(), Qt::LeftButton);
    QVERIFY(paths.isNull());
    QCOMPARE(wizard.pages()->count(), 3);
    QCOMPARE(wizard.nextButton()->text(), QStringLiteral("Next"));
    QVERIFY(wizard.backButton()->isEnabled());
    QTest::mouseClick(wizard.nextButton(), Qt::LeftButton);
    paths = qobject_cast<CRecordSet*>(wizard.pages()->currentWidget());
    // The 60 set before Back was held only by the deleted page's model, so the rebuilt page shows
    // 7200 again.
    QCOMPARE(paths->model()->rows().at(0)->retentionMinutes, 7200);

    // Each Back removes the page it leaves, so after three of them only the intro remains and
    // there is nothing to go back to.
    for (int i = 0; i < 3; ++i)
        QTest::mouseClick(wizard.backButton(), Qt::LeftButton);
    QCOMPARE(wizard.pages()->currentIndex(), 0);
    QCOMPARE(wizard.pages()->count(), 1);
    QVERIFY(!wizard.backButton()->isEnabled());

    QTest::mouseClick(wizard.cancelButton(), Qt::LeftButton);
    QVERIFY(!wizard.isVisible());
    QCOMPARE(ServerJournal::calls(m_fx.journal()), QStringList());
    QCOMPARE(m_fx.rows(QStringLiteral("storage")), before);
}

// Uses the recording page alone, without the wizard. The template row sets the values,
// applyTemplate marks the rows that take them, and ApplySItem does the copying.
void SetCameraTest::recordingApplyCopiesIntoCheckedRows()
{
    seed();
    CStorageInfo page;
    QCOMPARE(page.model()->rowCount(), 3);
    auto* table = page.findChild<QTableWidget*>();
    // The template's cells are real widgets in row 0 of the table: column 2 holds the record mode,
    // 3 the schedule, 4 the pre-recording switch, 5 its seconds and 7 the post-recording seconds.
    auto* mode = qobject_cast<QComboBox*>(table->cellWidget(0, 2));
    auto* schedule = qobject_cast<QComboBox*>(table->cellWidget(0, 3));
    auto* pre = qobject_cast<QCheckBox*>(table->cellWidget(0, 4));
    auto* preSeconds = qobject_cast<QLineEdit*>(table->cellWidget(0, 5));
    auto* postSeconds = qobject_cast<QLineEdit*>(table->cellWidget(0, 7));
    // A fresh template row.
    QCOMPARE(mode->currentText(), QStringLiteral("Motion detection"));
    QCOMPARE(schedule->currentText(), QStringLiteral("ALWAYS"));
    QVERIFY(!pre->isChecked());
    QCOMPARE(preSeconds->text(), QStringLiteral("3"));
    // The seconds field is enabled only together with its check box, which starts unchecked.
    QVERIFY(!preSeconds->isEnabled());

    // Nothing checked: nothing changes.
    page.ApplySItem();
    // Camera 1 is stored with mode 0 while the template stands on motion detection, index 2, so a
    // copy into an unchecked row would show here.
    QCOMPARE(page.model()->rows().at(0)->recordMode, 0);

    // Mode 3 is timer recording, which leaves the schedule box enabled for the choice on the next
    // line.
    mode->setCurrentIndex(3);
    schedule->setCurrentIndex(schedule->findText(QStringLiteral("Weekdays")));
    pre->setChecked(true);
    preSeconds->setText(QStringLiteral("1"));   // below 3: applied as 3
    // Post-recording itself stays unchecked. Apply still copies the 200 and leaves
    // postRecordEnabled false, so switch and seconds travel independently.
    postSeconds->setText(QStringLiteral("200"));
    page.model()->rows().at(0)->applyTemplate = true;
    page.model()->rows().at(2)->applyTemplate = true;
    // Copied by value, because rows() hands out pointers to the live rows and a pointer would show
    // any later change on both sides of the comparison.
    const VideoRecordRow untouched = *page.model()->rows().at(1);
    page.ApplySItem();
    for (int r : { 0, 2 }) {
        const VideoRecordRow* row = page.model()->rows().at(r);
        QCOMPARE(row->recordMode, 3);
        QCOMPARE(row->scheduleName, QStringLiteral("Weekdays"));
        QVERIFY(row->preRecordEnabled);
        QCOMPARE(row->preRecordSeconds, 3);
        QVERIFY(!row->postRecordEnabled);
        QCOMPARE(row->postRecordSeconds, 200);
        // Apply leaves the marks in place, so a second Apply would reach the same rows.
        QVERIFY(row->applyTemplate);
    }
    const VideoRecordRow* middle = page.model()->rows().at(1);
    QCOMPARE(middle->recordMode, untouched.recordMode);
    QCOMPARE(middle->preRecordSeconds, untouched.preRecordSeconds);
    QCOMPARE(middle->scheduleName, untouched.scheduleName);

    // "Always" empties and disables the schedule and the seconds.
    mode->setCurrentIndex(0);
    QVERIFY(!schedule->isEnabled());
    QCOMPARE(schedule->currentIndex(), -1);
    QVERIFY(!pre->isEnabled());
}

// The same contract as on the recording page, for folders, stream and retention, and with the two
// calls that mark or unmark all rows at once.
void SetCameraTest::pathsApplyCopiesIntoCheckedRows()
{
    seed();
    CRecordSet page;
    QCOMPARE(page.model()->rowCount(), 3);
    // QDir::rootPath() already ends with a slash, so on Unix the default is "/Orvel/Record", and
    // on Windows it starts with the drive.
    QCOMPARE(page.templateRow()->recordPath(), QDir::rootPath() + QStringLiteral("Orvel/Record"));
    QCOMPARE(page.templateRow()->archivePath(), QDir::rootPath() + QStringLiteral("Orvel/Archives"));
    QCOMPARE(page.templateRow()->streamIndex(), 0);
    QCOMPARE(page.templateRow()->retentionMinutes(), QStringLiteral("7200"));

    // No row is marked yet, so Apply must leave camera 1 with its stored folder.
    page.ApplySItem();
    QCOMPARE(page.model()->rows().at(0)->recordPath, QStringLiteral("/data/rec1"));

    page.model()->rows().at(1)->applyTemplate = true;
    const RecordArchiveRow first = *page.model()->rows().at(0);
    page.ApplySItem();
    const RecordArchiveRow* row = page.model()->rows().at(1);
    QCOMPARE(row->recordPath, QDir::rootPath() + QStringLiteral("Orvel/Record"));
    QCOMPARE(row->archivePath, QDir::rootPath() + QStringLiteral("Orvel/Archives"));
    QCOMPARE(row->streamIndex, 0);
    QCOMPARE(row->retentionMinutes, 7200);
    QVERIFY(row->applyTemplate);
    QCOMPARE(page.model()->rows().at(0)->recordPath, first.recordPath);
    QCOMPARE(page.model()->rows().at(0)->archivePath, first.archivePath);

    // Marking all rows is checked through its effect: cameras 1 and 3 still had their stored
    // folders and take the template's only now.
    page.SelectSAllItem();
    page.ApplySItem();
    for (const RecordArchiveRow* r : page.model()->rows())
        QCOMPARE(r->recordPath, QDir::rootPath() + QStringLiteral("Orvel/Record"));
    page.ClearSAllItem();
    for (const RecordArchiveRow* r : page.model()->rows())
        QVERIFY(!r->applyTemplate);
}

// Edits one camera on the recording page and another on the paths page, and expects a single save
// with just those two rows. Camera 1 is left alone as the control.
void SetCameraTest::finishWritesChangedRowsOnce()
{
    seed();
    QVERIFY2(m_fx.startServer(), qPrintable(m_fx.error()));
    const QString first = txt(m_device.channels[0].channelGuid);
    const QString second = txt(m_device.channels[1].channelGuid);
    const QString third = txt(m_device.channels[2].channelGuid);
    // The rows as stored before the wizard opens are the base from which the expected rows are
    // built.
    const __tagZkStorageInfo firstBefore = m_fx.storageRow(first);
    const __tagZkStorageInfo secondBefore = m_fx.storageRow(second);
    const __tagZkStorageInfo thirdBefore = m_fx.storageRow(third);

    CSetCamera wizard;
    QSignalSpy changed(&wizard, &CSetCamera::dataChange);
    wizard.show();
    QVERIFY(QTest::qWaitForWindowExposed(&wizard));
    QTest::mouseClick(wizard.nextButton(), Qt::LeftButton);
    QTest::mouseClick(wizard.nextButton(), Qt::LeftButton);
    auto* recording = qobject_cast<CStorageInfo*>(wizard.pages()->currentWidget());
    recording->model()->setData(recording->model()->index(1, 2), 1, Qt::DisplayRole);   // camera 2: "Never"
    QTest::mouseClick(wizard.nextButton(), Qt::LeftButton);
    auto* paths = qobject_cast<CRecordSet*>(wizard.pages()->currentWidget());
    paths->model()->setData(paths->model()->index(2, 5), 60, Qt::DisplayRole);   // camera 3: an hour
    // No answer is queued, so whatever box Finish might open ends up in seen(), which has to be
    // empty at the end.
    ModalAnswerer answerer(ModalAnswerer::CloseUnexpected);
    QTest::mouseClick(wizard.nextButton(), Qt::LeftButton);
    QVERIFY(!wizard.isVisible());

    // Only the edited fields are changed in the expected rows. Choosing "Never" also clears the
    // whole schedule structure, not just its name. Comparing the bytes then catches a change to
    // any other field.
    __tagZkStorageInfo secondAfter = secondBefore;
    secondAfter.recordMode = 1;
    secondAfter.schedule = zeroed<__tagZkSchedulesInfo>();
    __tagZkStorageInfo thirdAfter = thirdBefore;
    thirdAfter.retentionMinutes = 60;
    QCOMPARE(bytesOf(m_fx.storageRow(first)), bytesOf(firstBefore));
    QCOMPARE(bytesOf(m_fx.storageRow(second)), bytesOf(secondAfter));
    QCOMPARE(bytesOf(m_fx.storageRow(third)), bytesOf(thirdAfter));
    const auto journal = m_fx.journal();
    // Edits from two pages reach the server in one call with two records, in row order, and the
    // untouched camera is not among them.
    QCOMPARE(ServerJournal::calls(journal), QStringList { "storage 102" });
    QCOMPARE(journal.at(0).recordsOfType(QStringLiteral("storage")),
             (QList<QByteArray> { bytesOf(secondAfter), bytesOf(thirdAfter) }));
    QVERIFY(answerer.seen().isEmpty());
    QCOMPARE(changed.count(), 0);   // no camera changed through the properties dialog
}

// Each row names the write to break, the scripted result of stopping the service, the message
// expected and the service manager calls expected. A refused database write leads to no restart at
// all.
void SetCameraTest::finishFailures_data()
{
    QTest::addColumn<QString>("failure");
    QTest::addColumn<int>("stopResult");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QStringList>("steward");
    const QString stop = QStringLiteral("stop Orvel_Server");
    const QString start = QStringLiteral("start Orvel_Server");
    QTest::newRow("database refuses") << "database" << 1 << "Database error, modify storage failure!" << QStringList();
    QTest::newRow("server down") << "server" << 1 << "Server error, restart the server!" << QStringList { stop, start };
    // The start depends on the stop: with result 1 both calls are made, with 0 the sequence ends
    // after the stop.
    QTest::newRow("server down, stop fails") << "server" << 0 << "Server error, restart the server!" << QStringList { stop };
}

// One message box is expected in every row, so exactly one OK is queued before Finish is pressed.
void SetCameraTest::finishFailures()
{
    QFETCH(QString, failure);
    QFETCH(int, stopResult);
    QFETCH(QString, box);
    QFETCH(QStringList, steward);
    seed();
    QVERIFY2(m_fx.failStorageWrite(failure), qPrintable(m_fx.error()));
    // The service manager's result has to be set before Finish, since the restart happens while
    // that click is handled.
    FakeSteward::setStopResult(QStringLiteral("Orvel_Server"), stopResult);
    CSetCamera wizard;
    wizard.show();
    QVERIFY(QTest::qWaitForWindowExposed(&wizard));
    toLastPage(wizard);
    auto* paths = qobject_cast<CRecordSet*>(wizard.pages()->currentWidget());
    // Finish writes only changed rows, so without this edit there would be no write to fail.
    paths->model()->setData(paths->model()->index(0, 4), 2, Qt::DisplayRole);
    ModalAnswerer answerer(ModalAnswerer::CloseUnexpected);
    answerer.answer(QStringLiteral("OK"));
    QTest::mouseClick(wizard.nextButton(), Qt::LeftButton);
    QVERIFY(answerer.waitAllAnswered());
    QCOMPARE(answerer.texts(), QStringList { box });
    QCOMPARE(answerer.seen().at(0).title, QStringLiteral("Orvel"));
    QCOMPARE(FakeSteward::calls(), steward);
    QCOMPARE(ServerJournal::calls(m_fx.journal()), QStringList());
    // A refused save keeps nothing: the wizard stays on its last page with the edit.
    QCOMPARE(wizard.isVisible(), failure == QLatin1String("database"));
    // In the "server" rows the wizard has closed, but it lives on the stack and still owns its
    // pages, so paths can be read here.
    QCOMPARE(paths->model()->rows().at(0)->streamIndex, 2);
}

// Covers a save that cannot even read the stored rows. The server is running, so an empty journal
// means that nothing was sent, not that nobody was listening.
void SetCameraTest::finishUnreadableStorageKeepsWizardOpen()
{
    seed();
    QVERIFY2(m_fx.startServer(), qPrintable(m_fx.error()));
    const QList<QByteArray> before = m_fx.rows(QStringLiteral("storage"));
    CSetCamera wizard;
    wizard.show();
    QVERIFY(QTest::qWaitForWindowExposed(&wizard));
    toLastPage(wizard);
    auto* paths = qobject_cast<CRecordSet*>(wizard.pages()->currentWidget());
    paths->model()->setData(paths->model()->index(0, 5), 60, Qt::DisplayRole);
    // Replaces the working connection with one that fails. This must come after toLastPage,
    // because the pages need the database to fill their rows. m_fx.rows() further down still
    // returns the stored rows, so it does not depend on this connection.
    QVERIFY(m_fx.info()->ConnectDatabase("127.0.0.1", 1, "nobody", "", "nothing") < 0);
    ModalAnswerer answerer(ModalAnswerer::CloseUnexpected);
    answerer.answer(QStringLiteral("OK"));
    QTest::mouseClick(wizard.nextButton(), Qt::LeftButton);
    QVERIFY(answerer.waitAllAnswered());
    QCOMPARE(answerer.texts(), QStringList { "Database error, modify storage failure!" });
    QVERIFY(wizard.isVisible());
    QCOMPARE(wizard.pages()->currentWidget(), paths);
    QCOMPARE(m_fx.rows(QStringLiteral("storage")), before);
    QCOMPARE(ServerJournal::calls(m_fx.journal()), QStringList());
}

// The cell the user is typing in when Finish is pressed, on the paths page and
// the one left open on the recording page, is what is written.
void SetCameraTest::openCellEditorsCommittedAtFinish_data()
{
    QTest::addColumn<bool>("mouse");
    QTest::newRow("buttons clicked") << true;
    // As by the buttons' keys: the focus stays in the cells.
    QTest::newRow("buttons pressed in place") << false;
}

void SetCameraTest::openCellEditorsCommittedAtFinish()
{
    QFETCH(bool, mouse);
    // A mouse click can move the focus to the button, which by itself closes an open cell editor.
    // QPushButton::click() leaves the focus in the cell, so there the wizard has to commit the
    // text on its own.
    const auto press = [mouse](QPushButton* button) {
        if (mouse)
            QTest::mouseClick(button, Qt::LeftButton);
        else
            button->click();
    };
    seed();
    QVERIFY2(m_fx.startServer(), qPrintable(m_fx.error()));
    const QString first = txt(m_device.channels[0].channelGuid);
    const QString second = txt(m_device.channels[1].channelGuid);
    CSetCamera wizard;
    wizard.show();
    QVERIFY(QTest::qWaitForWindowExposed(&wizard));
    QTest::mouseClick(wizard.nextButton(), Qt::LeftButton);
    QTest::mouseClick(wizard.nextButton(), Qt::LeftButton);

    auto* recording = qobject_cast<CStorageInfo*>(wizard.pages()->currentWidget());
    QTableView* recordingView = recording->cameraTable();
    // Camera 2 records on its timer; its pre-recording is switched on first.
    recordingView->model()->setData(recordingView->model()->index(1, 4), Qt::Checked, Qt::CheckStateRole);
    const QModelIndex seconds = recordingView->model()->index(1, 5);
    // Making a cell current opens its editor, which indexWidget then returns.
    recordingView->setCurrentIndex(seconds);
    auto* secondsField = qobject_cast<QLineEdit*>(recordingView->indexWidget(seconds));
    QVERIFY(secondsField);
    // Enabled only because pre-recording was switched on for this row just before.
    QVERIFY(secondsField->isEnabled());
    secondsField->setFocus();
    // Typing replaces the selected text; without the selection the 42 would be added to the 5
    // already there.
    secondsField->selectAll();
    QTest::keyClicks(secondsField, QStringLiteral("42"));
    QCOMPARE(recording->model()->rows().at(1)->preRecordSeconds, 5);   // not yet committed
    // Leaves the recording page while its cell still holds the uncommitted 42. The stored row is
    // checked for it only after Finish.
    press(wizard.nextButton());

    auto* paths = qobject_cast<CRecordSet*>(wizard.pages()->currentWidget());
    QTableView* pathsView = paths->cameraTable();
    const QModelIndex folder = pathsView->model()->index(0, 2);
    pathsView->setCurrentIndex(folder);
    // The folder editor is a composite widget, so the text field has to be looked up inside it.
    QWidget* folderEditor = pathsView->indexWidget(folder);
    QVERIFY(folderEditor);
    auto* folderField = folderEditor->findChild<QLineEdit*>();
    QVERIFY(folderField);
    folderField->setFocus();
    folderField->selectAll();
    QTest::keyClicks(folderField, QStringLiteral("/data/typed"));
    QCOMPARE(paths->model()->rows().at(0)->recordPath, QStringLiteral("/data/rec1"));   // not yet committed

    ModalAnswerer answerer(ModalAnswerer::CloseUnexpected);
    press(wizard.nextButton());
    QVERIFY(!wizard.isVisible());
    QVERIFY(answerer.seen().isEmpty());
    // Both typed values are read back from the database: 42 seconds for camera 2 and the folder
    // for camera 1, written with a single server call.
    const __tagZkStorageInfo secondAfter = m_fx.storageRow(second);
    QVERIFY(secondAfter.preRecordEnabled != 0);
    QCOMPARE(int(secondAfter.preRecordSeconds), 42);
    QCOMPARE(txt(m_fx.storageRow(first).recordPath), QStringLiteral("/data/typed"));
    QCOMPARE(ServerJournal::calls(m_fx.journal()), QStringList { "storage 102" });
}

// A switched-off camera shows the preview's text, not video; a device item
// stops whatever the preview showed and brings the intro back.
void SetCameraTest::switchedOffCameraShowsInfoText()
{
    // Index 1 is the camera that is switched off, child(1) of the recorder's item below.
    seed(3, 1);
    CCameraInfo page;
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    auto* preview = page.findChild<VideoWnd*>();
    QVERIFY(preview);
    QTreeWidgetItem* device = page.tree()->topLevelItem(0);
    const QString deviceGuid = txt(m_device.device.deviceGuid);

    page.tree()->setCurrentItem(device->child(1));
    QCOMPARE(page.innerPages()->currentIndex(), 1);
    QCOMPARE(preview->infoType(), VideoWnd::INFO_CHANNEL_DISABLED);
    QVERIFY(!preview->isPlaying());
    QCOMPARE(preview->shownText(), VideoWnd::infoText(VideoWnd::INFO_CHANNEL_DISABLED));
    // The preview's log mixes calls of several methods and is filtered by name. For this camera
    // playback must not have been started at all, and the text must have been shown exactly once.
    QCOMPARE(preview->calls().filter(QStringLiteral("startRealPlay")), QStringList());
    QCOMPARE(preview->calls().filter(QStringLiteral("showInfoText")), QStringList { "showInfoText(19)" });

    page.tree()->setCurrentItem(device->child(0));
    QVERIFY(preview->isPlaying());
    // The log runs on from when the page was opened, so this single entry also confirms that the
    // switched-off camera never started playback.
    QCOMPARE(preview->calls().filter(QStringLiteral("startRealPlay")),
             QStringList { QStringLiteral("startRealPlay(%1, 1, %2, Camera 1)")
                               .arg(deviceGuid, txt(m_device.channels[0].channelGuid)) });

    // Selecting the recorder has to undo both states: playback stops and no info text is left.
    page.tree()->setCurrentItem(device);
    QCOMPARE(page.innerPages()->currentIndex(), 0);
    QVERIFY(!preview->isPlaying());
    QCOMPARE(preview->infoType(), VideoWnd::INFO_NONE);
}

// The template tables have no scroll bar: the wizard grows until every
// column of both tables is in view.
void SetCameraTest::everyColumnInView()
{
    seed(12);
    CSetCamera wizard;
    wizard.show();
    QVERIFY(QTest::qWaitForWindowExposed(&wizard));
    // This click leads to page 1, so the first click inside the loop reaches page 2 and the loop
    // variable matches the page shown.
    QTest::mouseClick(wizard.nextButton(), Qt::LeftButton);
    QStringList cut;
    for (int page = 2; page <= 3; ++page) {
        QTest::mouseClick(wizard.nextButton(), Qt::LeftButton);
        // Lets the event loop run briefly so that pending layout and resizing are done before
        // widths are measured.
        QTest::qWait(20);
        QWidget* current = wizard.pages()->currentWidget();
        auto* templateTable = current->findChild<QTableWidget*>();
        auto* recording = qobject_cast<CStorageInfo*>(current);
        auto* paths = qobject_cast<CRecordSet*>(current);
        // Just one of the two casts succeeds on a given page and supplies the camera table. If
        // neither did, the null pointer would fail the check below.
        QTableView* cameraTable = recording ? recording->cameraTable() : paths ? paths->cameraTable() : nullptr;
        QVERIFY(templateTable && cameraTable);
        // Without a scroll bar to ask, the template table is measured: its columns are cut when
        // the header is longer than the viewport is wide. The camera table is cut when its scroll
        // bar has any range. Findings are collected, so one failure lists all cut tables.
        if (templateTable->horizontalHeader()->length() > templateTable->viewport()->width())
            cut << QStringLiteral("template %1").arg(page);
        if (cameraTable->horizontalScrollBar()->maximum() > 0)
            cut << QStringLiteral("cameras %1").arg(page);
    }
    QCOMPARE(cut, QStringList());
}

// Which schedule a template row shows when its record mode turns to motion
// or timer recording: the wizard's goes back to the schedule chosen last, the
// recording and storage dialog's only when that mode was the last one.
void SetCameraTest::templateScheduleChoice_data()
{
    QTest::addColumn<bool>("wizard");
    QTest::addColumn<QStringList>("shown");   // after each step below
    // The wizard keeps "Weekdays" through both switches between motion and timer. Only "Never"
    // makes it forget, so the last step falls back to the first schedule.
    QTest::newRow("wizard") << true << QStringList { "Weekdays", "Weekdays", "Weekdays", "", "ALWAYS" };
    // The dialog's row loses the choice at once: going from motion to timer changes the mode, so
    // "ALWAYS" is shown, and going back to motion does not restore "Weekdays".
    QTest::newRow("dialog") << false << QStringList { "Weekdays", "ALWAYS", "ALWAYS", "", "ALWAYS" };
}

void SetCameraTest::templateScheduleChoice()
{
    QFETCH(bool, wizard);
    QFETCH(QStringList, shown);
    seed();
    // Starts without rows; the model built below adds row 0 and its widgets. The table is declared
    // first so that it is destroyed after the model that uses it.
    QTableWidget table(0, 8);
    std::unique_ptr<CVideoRecordModel> row;
    if (wizard)
        row = std::make_unique<CStorageModel>(QString(), QStringLiteral("Template->"), &table, 0);
    else
        row = std::make_unique<CVideoRecordModel>(QString(), QStringLiteral("Template->"), &table);
    auto* mode = qobject_cast<QComboBox*>(table.cellWidget(0, 2));
    auto* schedule = qobject_cast<QComboBox*>(table.cellWidget(0, 3));
    QCOMPARE(mode->currentIndex(), 2);
    QCOMPARE(schedule->currentText(), QStringLiteral("ALWAYS"));

    QStringList seen;
    schedule->setCurrentIndex(schedule->findText(QStringLiteral("Weekdays")));
    seen << schedule->currentText();
    mode->setCurrentIndex(3);   // motion -> timer
    seen << schedule->currentText();
    mode->setCurrentIndex(2);   // timer -> motion
    seen << schedule->currentText();
    mode->setCurrentIndex(1);   // "Never": no schedule
    seen << schedule->currentText();
    QVERIFY(!schedule->isEnabled());
    mode->setCurrentIndex(3);   // none chosen since: the first schedule
    seen << schedule->currentText();
    QVERIFY(schedule->isEnabled());
    QCOMPARE(seen, shown);
    // The model must report the schedule the box shows, not one it remembers.
    QCOMPARE(row->scheduleName(), shown.last());
}

// The schedule chosen last was deleted and the page read again: motion or
// timer recording still shows a schedule, the first one.
void SetCameraTest::templateScheduleGone()
{
    // Stores its own two schedules instead of calling seed, so there is no "ALWAYS" and "Weekdays"
    // is the first one offered.
    const __tagZkSchedulesInfo weekdays = makeSchedule(QStringLiteral("Weekdays"), QStringLiteral("1,28800,64800"));
    const __tagZkSchedulesInfo night = makeSchedule(QStringLiteral("Night"), QStringLiteral("0,0,21600"));
    const __tagZkSchedulesInfo schedules[] = { weekdays, night };
    QCOMPARE(m_fx.info()->SetSchedulesInfo(ZK_REQ_RECORD_SCHEDULE_ADD, schedules, 2), 0);
    CStorageInfo page;
    auto* table = page.findChild<QTableWidget*>();
    auto* mode = qobject_cast<QComboBox*>(table->cellWidget(0, 2));
    auto* schedule = qobject_cast<QComboBox*>(table->cellWidget(0, 3));
    schedule->setCurrentIndex(schedule->findText(QStringLiteral("Night")));
    QCOMPARE(schedule->currentText(), QStringLiteral("Night"));

    QCOMPARE(m_fx.info()->SetSchedulesInfo(ZK_REQ_RECORD_SCHEDULE_DELETE, &night, 1), 0);
    // Reads the page again in place. The boxes fetched above are refilled, not replaced, so mode
    // and schedule can still be used.
    page.initInfo();
    QCOMPARE(schedule->count(), 2);   // "Edit", "Weekdays"
    // Switching to timer asks for the remembered "Night", which is gone, so the first entry after
    // "Edit" is taken and the box is not left empty.
    mode->setCurrentIndex(3);
    QCOMPARE(schedule->currentText(), QStringLiteral("Weekdays"));
}

// "Edit" in a camera row's schedule cell opens the editor for that camera,
// modal but not blocking; a schedule saved there reaches the camera's row and
// the page is read again, dropping what was not written.
void SetCameraTest::scheduleEditorFromCameraRow()
{
    seed();
    QVERIFY2(m_fx.startServer(), qPrintable(m_fx.error()));
    const QString second = txt(m_device.channels[1].channelGuid);
    CStorageInfo page;
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // An edit on a different camera than the one whose schedule is changed, to see at the end what
    // re-reading the page does to it.
    page.model()->setData(page.model()->index(0, 2), 1, Qt::DisplayRole);   // unwritten: camera 1 "Never"
    QCOMPARE(page.model()->rows().at(0)->recordMode, 1);

    QPointer<CTimetable> shown;
    // The hook hands over the editor when it is opened. The QPointer guards against an editor that
    // is deleted on closing.
    ScheduleCalls::setHook([&](CTimetable* editor) { shown = editor; });
    QTableView* view = page.cameraTable();
    const QModelIndex cell = view->model()->index(1, 3);
    view->setCurrentIndex(cell);   // every trigger edits: the cell's editor opens
    auto* box = qobject_cast<QComboBox*>(view->indexWidget(cell));
    QVERIFY(box);
    QCOMPARE(box->currentText(), QStringLiteral("Weekdays"));
    // Index 0 is an action rather than a schedule: selecting it opens the editor.
    box->setCurrentIndex(0);   // "Edit"
    QCOMPARE(ScheduleCalls::calls(), QStringList { QStringLiteral("camera Camera 2|Weekdays|%1|3").arg(second) });
    QVERIFY(shown);
    // The editor is still open although setCurrentIndex has returned, which a blocking exec()
    // would not allow. That is why the test can operate it directly from here.
    QVERIFY(shown->isVisible());
    QVERIFY(shown->isModal());
    QCOMPARE(shown->parent(), &page);
    QCOMPARE(shown->windowTitle(), QStringLiteral("Schedule Properties - Camera 2"));

    // The user picks "ALWAYS" in the editor and presses OK.
    ModalAnswerer answerer(ModalAnswerer::CloseUnexpected);
    auto* profiles = shown->findChild<QComboBox*>(QStringLiteral("cbSchedule"));
    QVERIFY(profiles);
    QCOMPARE(profiles->currentText(), QStringLiteral("Weekdays"));
    profiles->setCurrentIndex(profiles->findText(QStringLiteral("ALWAYS")));
    QTest::mouseClick(shown->findChild<QPushButton*>(QStringLiteral("btnOK")), Qt::LeftButton);
    // Closing may take a few turns of the event loop, so this polls. The pointer is tested first
    // because the editor may already be deleted.
    QTRY_VERIFY(!shown || !shown->isVisible());
    QVERIFY(answerer.seen().isEmpty());

    // The new schedule is checked in the database and then in the re-read model. Mode 3 shows that
    // only the schedule changed, not the way the camera records.
    const __tagZkStorageInfo stored = m_fx.storageRow(second);
    QCOMPARE(txt(stored.schedule.name), QStringLiteral("ALWAYS"));
    QCOMPARE(int(stored.recordMode), 3);
    QCOMPARE(page.model()->rowCount(), 3);
    QCOMPARE(page.model()->data(page.model()->index(1, 3)).toString(), QStringLiteral("ALWAYS"));
    QCOMPARE(page.model()->rows().at(1)->scheduleName, QStringLiteral("ALWAYS"));
    // Camera 1's unwritten "Never" is the user's and stays for Finish.
    QCOMPARE(page.model()->rows().at(0)->recordMode, 1);
}

void SetCameraTest::scheduleEditorFromTemplate_data()
{
    QTest::addColumn<bool>("save");
    QTest::addColumn<QString>("shownAfter");
    // Closed without a change: the schedule chosen before. Saved: the page and
    // its template are read again.
    QTest::newRow("closed") << false << "Weekdays";
    QTest::newRow("saved") << true << "ALWAYS";
}

void SetCameraTest::scheduleEditorFromTemplate()
{
    QFETCH(bool, save);
    QFETCH(QString, shownAfter);
    seed();
    CStorageInfo page;
    auto* table = page.findChild<QTableWidget*>();
    auto* schedule = qobject_cast<QComboBox*>(table->cellWidget(0, 3));
    // A real schedule is chosen first, so that closing the editor without a change has something
    // to return to.
    schedule->setCurrentIndex(schedule->findText(QStringLiteral("Weekdays")));
    page.model()->setData(page.model()->index(0, 2), 1, Qt::DisplayRole);   // unwritten

    QString title;
    bool modal = false;
    QObject* owner = nullptr;
    // Runs while setCurrentIndex(0) below is still being handled, before the editor starts to
    // block. From the template the editor is blocking, so the hook must also arrange for it to
    // close, or the test would never get past that call.
    ScheduleCalls::setHook([&](CTimetable* editor) {
        title = editor->windowTitle();
        owner = editor->parent();
        if (save) {
            // Stands for a save made in the editor: the schedule goes straight into the database
            // and isChange tells the page to read again.
            const __tagZkSchedulesInfo night = makeSchedule(QStringLiteral("Night"), QStringLiteral("0,0,21600"));
            m_fx.info()->SetSchedulesInfo(ZK_REQ_RECORD_SCHEDULE_ADD, &night, 1);
            emit editor->isChange();
        }
        // The zero timer fires inside the editor's own event loop, the only moment at which it is
        // the active modal widget. With the editor as context object, the timer is dropped if the
        // editor is destroyed first.
        QTimer::singleShot(0, editor, [&modal, editor] {
            modal = editor->isModal() && QApplication::activeModalWidget() == editor;
            editor->reject();
        });
    });
    schedule->setCurrentIndex(0);   // "Edit"
    QCOMPARE(ScheduleCalls::calls(), QStringList { "template false" });
    QCOMPARE(title, QStringLiteral("Schedule Properties"));
    QCOMPARE(owner, page.templateRow());
    QVERIFY(modal);
    // When closed, the box goes from "Edit" back to "Weekdays". When saved, the template starts
    // afresh on the first schedule, "ALWAYS".
    QCOMPARE(schedule->currentText(), shownAfter);

    QStringList items;
    for (int i = 0; i < schedule->count(); ++i)
        items << schedule->itemText(i);
    const QStringList expected = save ? QStringList { "Edit", "ALWAYS", "Weekdays", "Night" }
                                      : QStringList { "Edit", "ALWAYS", "Weekdays" };
    QCOMPARE(items, expected);
    // The camera rows offer the same schedules; a save read them again.
    QTableView* view = page.cameraTable();
    const QModelIndex cell = view->model()->index(1, 3);
    // Opens the cell's editor explicitly, so its box is filled from the schedules the page knows
    // at this point.
    view->edit(cell);
    auto* box = qobject_cast<QComboBox*>(view->indexWidget(cell));
    QVERIFY(box);
    QStringList rowItems;
    for (int i = 0; i < box->count(); ++i)
        rowItems << box->itemText(i);
    QCOMPARE(rowItems, expected);
    // A save reads the rows again and keeps what the user changed on them.
    QCOMPARE(page.model()->rows().at(0)->recordMode, 1);
}

// Creates the QApplication that the widgets need and runs the slots. The moc output is included
// below because a Q_OBJECT class defined in a .cpp file has its meta-object code compiled along
// with it.
QTEST_MAIN(SetCameraTest)
#include "tst_setcamera.moc"
