// The camera dialogs and the set-camera wizard as a user reaches them from the
// main window, with another writer changing the stored rows between the load
// and OK (directly, or through "Open" on a row), a camera that lacks a
// schedule, or the database gone: what is stored, and what the recording
// server heard.
#include "allstorageset.h"
#include "cameramodel.h"
#include "cameraproperties.h"
#include "cameraset.h"
#include "management.h"
#include "ramodel.h"
#include "rapathset.h"
#include "recordandarchive.h"
#include "recordproperties.h"
#include "recordset.h"
#include "retentionrules.h"
#include "schedulecalls.h"
#include "storageroutes.h"
#include "setcamera.h"
#include "timetable.h"
#include "videorecord.h"
#include "vrmodel.h"
#include "wizardstorageinfo.h"

#include "fakesteward.h"
#include "findwidgets.h"
#include "login.h"
#include "modalanswerer.h"
#include "opfixture.h"
#include "treeprobe.h"
#include "videownd.h"
#include "whenmodal.h"
#include "zkclientsdk.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTimeEdit>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

#include <functional>

namespace {

// The exact question the program asks, with the camera's name for %1. missingScheduleAsked
// compares the whole text, so a new wording in the program has to be repeated here.
const QString kMissing = QStringLiteral("%1: recording on motion or by timer needs a schedule. Without one the camera "
                                        "does not record. Save anyway?");

// Types into a field as a user does and leaves it.
void retype(QLineEdit* field, const QString& text)
{
    // The focus is needed for clearFocus() below to have an effect: a QLineEdit reports
    // editingFinished when it loses the focus, and a page may take the value only then.
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, text);
    field->clearFocus();
}

} // namespace

// The tests share one course: seed() stores two cameras, a main window loads them, and a callback
// that runs while the dialog is open makes the user's edit and the other writer's change. After OK
// or Finish the stored rows are compared with an expected record built in the test, and the
// server's journal shows which records were sent and in what order.
class CamerasOtherWriterTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ZkInitClientSDK(); }
    void cleanupTestCase() { ZkClientSDKCleanup(); }
    void init();
    void cleanup() { m_fx.tearDown(); }

    void storageRowsKeepOtherWriters_data();
    void storageRowsKeepOtherWriters();
    void wizardScheduleSaveKeepsRowEdits();
    void openShowsWhatItStored();
    void cameraPropertiesKeepOtherWriters_data();
    void cameraPropertiesKeepOtherWriters();
    void missingScheduleAsked_data();
    void missingScheduleAsked();
    void unreadableCamerasOfferNothing_data();
    void unreadableCamerasOfferNothing();
    void scheduleEditorKeepsOtherWritersRename();

private:
    // "Gate" with two cameras recording on motion with "Weekdays", kept 60
    // minutes; the only schedule is "Weekdays".
    void seed();
    // Cameras are counted from 0 here, so guid(0) belongs to "Camera 1" and guid(1) to "Camera 2".
    // Valid only after seed() has filled m_gate.
    QString guid(int camera) const { return txt(m_gate.channels[std::size_t(camera)].channelGuid); }
    // Reads the row from the database at each call, so it shows what is stored now and not what a
    // window has loaded.
    __tagZkStorageInfo storedRow(int camera) const { return m_fx.storageRow(guid(camera)); }
    // Plays the other writer: it stores past the open window and leaves no entry in the server's
    // journal, which is why the tests can count the entries there as the window's own. A failing
    // check leaves only this function.
    void storeRow(const __tagZkStorageInfo& row) { QCOMPARE(m_fx.info()->SetStorageInfo(ZK_REQ_STORAGE_MODIFY, &row, 1), 0); }
    OpFixture m_fx;
    // The device and channels as seeded. Later changes in the database do not reach this copy, so
    // tests take their starting records from it.
    TestDevice m_gate;
    __tagZkSchedulesInfo m_weekdays;
};

// Qt Test calls this before each test function and again before each data row, so every row begins
// with a fixture of its own.
void CamerasOtherWriterTest::init()
{
    QVERIFY2(m_fx.setUp(QStringLiteral("otherwriter")), qPrintable(m_fx.error()));
    // A later test compares the list of editor calls as a whole, so nothing from an earlier test
    // may remain in it.
    ScheduleCalls::freshStart();
    currentUserName = QStringLiteral("root");
    currentUserType = 1;
}

void CamerasOtherWriterTest::seed()
{
    m_gate = makeDevice(QStringLiteral("Gate"), QStringLiteral("127.0.0.21"), 8000, 2);
    QVERIFY(m_fx.storeDevice(m_gate));
    m_weekdays = makeSchedule(QStringLiteral("Weekdays"), QStringLiteral("1,28800,64800"));
    QCOMPARE(m_fx.info()->SetSchedulesInfo(ZK_REQ_RECORD_SCHEDULE_ADD, &m_weekdays, 1), 0);
    std::vector<__tagZkStorageInfo> storage;
    for (const auto& c : m_gate.channels) {
        storage.push_back(makeStorage(txt(c.channelGuid)));
        storage.back().recordMode = 2;
        // The row carries a full copy of the schedule, so renaming or editing a schedule must also
        // reach the rows that use it.
        storage.back().schedule = m_weekdays;
        storage.back().retentionMinutes = 60;
    }
    QCOMPARE(m_fx.info()->SetStorageInfo(ZK_REQ_STORAGE_ADD, storage.data(), 2), 0);
    // Started last, so that the cameras are already stored when the server comes up and the
    // journal holds only what the tests cause.
    QVERIFY2(m_fx.startServer(), qPrintable(m_fx.error()));
}

void CamerasOtherWriterTest::storageRowsKeepOtherWriters_data()
{
    // The word is handed to StorageRoutes::editRows, which picks the way to the rows by it.
    QTest::addColumn<QString>("where");
    QTest::newRow("recording and storage dialog") << "dialog";
    QTest::newRow("set-camera wizard") << "wizard";
}

// Camera 1's retention is changed on the page; meanwhile another window sets
// camera 2 to "Timer recording", kept two days. OK writes camera 1's change
// alone: camera 2 keeps what the other window stored.
void CamerasOtherWriterTest::storageRowsKeepOtherWriters()
{
    QFETCH(QString, where);
    seed();
    Management window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Any message box that appears would be closed and listed in seen(), which must stay empty.
    // The two dialogs named below are driven by the test itself, so the answerer has to leave them
    // alone.
    ModalAnswerer answerer(ModalAnswerer::CloseUnexpected);
    answerer.ignore(QStringLiteral("CAllStorageSet"));
    answerer.ignore(QStringLiteral("CSetCamera"));

    __tagZkStorageInfo other = storedRow(1);
    // Starts as the failing value, so a route that never reports back does not pass as a closed
    // dialog.
    bool stayedOpen = true;
    StorageRoutes::editRows(window, where, [&](QWidget*, CRAModel* paths, CVRModel*) {
        // Column 5 is the retention in minutes; camera 1 goes from 60 to 180.
        paths->setData(paths->index(0, 5), 180, Qt::DisplayRole);
        other.recordMode = 3;
        other.retentionMinutes = 2880;
        // Stored after the page has loaded its rows and before OK. A save of all loaded rows would
        // put camera 2 back to motion recording and 60 minutes.
        storeRow(other);
    }, &stayedOpen);

    QVERIFY(!stayedOpen);
    QVERIFY2(answerer.seen().isEmpty(), qPrintable(answerer.texts().join(QLatin1Char('\n'))));
    // The whole record is compared, so a single field written back from the page's older copy
    // fails the test.
    QCOMPARE(bytesOf(storedRow(1)), bytesOf(other));
    // Built from the seed values and not read back, so that the comparison also notices a change
    // to a field the user did not touch.
    __tagZkStorageInfo first = makeStorage(guid(0));
    first.recordMode = 2;
    first.schedule = m_weekdays;
    first.retentionMinutes = 180;
    QCOMPARE(bytesOf(storedRow(0)), bytesOf(first));
    const QList<ServerJournal::Entry> journal = m_fx.journal();
    QCOMPARE(ServerJournal::calls(journal), QStringList { "storage 102" });
    // One record in the call: camera 2 was not sent along, although it had changed in the
    // database.
    QCOMPARE(journal.at(0).records, QList<QByteArray> { bytesOf(first) });
}

// On the set-camera wizard's recording page camera 1 is set to "Never";
// then "Edit" in camera 2's schedule cell opens the schedule editor, which
// stores camera 2 under "ALWAYS". The page shows camera 2 as stored and keeps
// camera 1's change, which Finish writes alone.
void CamerasOtherWriterTest::wizardScheduleSaveKeepsRowEdits()
{
    seed();
    Management window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    ModalAnswerer answerer(ModalAnswerer::CloseUnexpected);
    answerer.ignore(QStringLiteral("CSetCamera"));

    __tagZkStorageInfo second = storedRow(1);
    second.recordMode = 3;
    // This schedule exists only inside camera 2's row; it is not added to the stored schedules.
    second.schedule = makeSchedule(QStringLiteral("ALWAYS"), QStringLiteral("0,0,86400"));
    bool editorSaved = false;
    // Set before the route begins, as the editor is opened from inside it. The hook stands in for
    // the user: it receives the editor and arranges for it to be closed.
    ScheduleCalls::setHook([&](CTimetable* editor) {
        // Once the editor is up: its OK stores the camera's row and says so.
        QTimer::singleShot(0, editor, [&, editor] {
            // The row has to be stored before isChange is emitted, because the page reads the
            // camera again on that signal.
            storeRow(second);
            emit editor->isChange();
            // Closes the editor without running its own OK, so the row stored above is the only
            // change.
            editor->reject();
            editorSaved = true;
        });
    });
    bool stayedOpen = true;
    StorageRoutes::editRows(window, QStringLiteral("wizard"), [&](QWidget* shown, CRAModel*, CVRModel* recording) {
        auto* wizard = qobject_cast<CSetCamera*>(shown);
        QVERIFY(wizard);
        // The route hands over the wizard on its last page; the recording page is one step back.
        QTest::mouseClick(wizard->backButton(), Qt::LeftButton);
        auto* page = qobject_cast<CStorageInfo*>(wizard->pages()->currentWidget());
        QVERIFY(page);
        recording->setData(recording->index(0, 2), 1, Qt::DisplayRole);   // camera 1: "Never"
        QTableView* view = page->cameraTable();
        // Row 1, column 3 is camera 2's schedule cell. It is made current before the combo box in
        // it is looked up.
        const QModelIndex cell = view->model()->index(1, 3);
        view->setCurrentIndex(cell);
        auto* box = qobject_cast<QComboBox*>(view->indexWidget(cell));
        QVERIFY(box);
        box->setCurrentIndex(0);   // "Edit"
        // The hook does its work from a timer, so the event loop has to run until it has finished.
        QTRY_VERIFY(editorSaved);
        // The page took over camera 2's new schedule, while the next check shows that reading it
        // again did not drop the unsaved "Never" of camera 1.
        QCOMPARE(recording->rows().at(1)->scheduleName, QStringLiteral("ALWAYS"));
        QCOMPARE(recording->rows().at(0)->recordMode, 1);
        QTest::mouseClick(wizard->nextButton(), Qt::LeftButton);   // back on the last page
    }, &stayedOpen);

    QVERIFY(!stayedOpen);
    QVERIFY2(answerer.seen().isEmpty(), qPrintable(answerer.texts().join(QLatin1Char('\n'))));
    QCOMPARE(bytesOf(storedRow(1)), bytesOf(second));
    const __tagZkStorageInfo first = storedRow(0);
    QCOMPARE(int(first.recordMode), 1);
    const QList<ServerJournal::Entry> journal = m_fx.journal();
    QCOMPARE(ServerJournal::calls(journal), QStringList { "storage 102" });
    // Finish sends camera 1 alone; sending camera 2 too would mean the page took the reloaded row
    // for an edit of the user.
    QCOMPARE(journal.at(0).records, QList<QByteArray> { bytesOf(first) });
}

// "Open" on camera 2 in the dialog stores a retention of two days: the
// dialog's rows show it at once, camera 1's pending edit stays, and OK
// writes camera 1 alone.
void CamerasOtherWriterTest::openShowsWhatItStored()
{
    seed();
    Management window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    ModalAnswerer answerer(ModalAnswerer::CloseUnexpected);
    answerer.ignore(QStringLiteral("CAllStorageSet"));
    answerer.ignore(QStringLiteral("CCameraProperties"));

    // The three values stay -1 if a check inside the callback fails, since that leaves only the
    // callback. The comparisons after the route then fail as well.
    int shownAfterOpen = -1;
    int editAfterOpen = -1;
    int modeAfterOpen = -1;
    bool stayedOpen = true;
    const auto act = [&](QWidget* dialog, CRAModel* paths, CVRModel* recording) {
        paths->setData(paths->index(0, 5), 180, Qt::DisplayRole);
        // Camera 2's mode is changed here too, then "Open" stores only its retention.
        recording->setData(recording->index(1, 2), 3, Qt::DisplayRole);
        // Prepared before the click on "Open", because that click does not return until the
        // properties dialog is closed again.
        const WhenModal<CCameraProperties> properties([&](CCameraProperties* camera) {
            auto* pages = camera->findChild<QTreeWidget*>();
            pages->setCurrentItem(pages->topLevelItem(2));
            auto* pathsPage = camera->findChild<CRAPathSet*>();
            // The unit is chosen before the number is typed: 2 with Day gives 2 x 1440 = 2880
            // minutes.
            pathsPage->findChild<QComboBox*>()->setCurrentIndex(RetentionRules::Day);
            retype(pathsPage->findChildren<QLineEdit*>().at(2), QStringLiteral("2"));
            QTest::mouseClick(buttonByText(camera, QStringLiteral("OK")), Qt::LeftButton);
        });
        // The cast is valid only because this test takes the "dialog" route; the wizard would pass
        // another class.
        QTableView* view = static_cast<CAllStorageSet*>(dialog)->recordingPage()->cameraTable();
        const QModelIndex open = view->model()->index(1, 8);
        view->setCurrentIndex(open);
        // The button in the "Open" column is reached through the cell's editor, so the cell is put
        // into editing first.
        view->edit(open);
        QPushButton* button = nullptr;
        // The viewport may hold more than one button; the loop keeps the last one found.
        for (QPushButton* b : view->viewport()->findChildren<QPushButton*>())
            button = b;
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(properties.done());
        QTRY_COMPARE(paths->rows().at(1)->retentionMinutes, 2880);
        // Checks the text as well as the stored number: 2880 minutes have to appear as two days,
        // not as 48 hours.
        shownAfterOpen = paths->data(paths->index(1, 5)).toString() == QLatin1String("2 Day(s)") ? 2880 : -1;
        editAfterOpen = paths->rows().at(0)->retentionMinutes;
        modeAfterOpen = recording->rows().at(1)->recordMode;
    };
    StorageRoutes::editRows(window, QStringLiteral("dialog"), act, &stayedOpen);

    QVERIFY(!stayedOpen);
    QVERIFY2(answerer.seen().isEmpty(), qPrintable(answerer.texts().join(QLatin1Char('\n'))));
    QCOMPARE(shownAfterOpen, 2880);
    QCOMPARE(editAfterOpen, 180);
    // A change "Open" did not touch stays the user's.
    QCOMPARE(modeAfterOpen, 3);
    // Camera 2 ends with both changes: the 2880 minutes stored by "Open" and the timer mode
    // written by OK. An OK working from the values first loaded would bring back 60 minutes.
    QCOMPARE(storedRow(1).retentionMinutes, 2880);
    QCOMPARE(storedRow(1).recordMode, 3);
    QCOMPARE(storedRow(0).retentionMinutes, 180);
    // "Open" sent camera 2 with its device; OK sent both changed rows once.
    const QList<ServerJournal::Entry> journal = m_fx.journal();
    QCOMPARE(ServerJournal::calls(journal), (QStringList { "storage 102", "device 2", "storage 102" }));
    // Entry 2 is the one from OK. Its records are compared with the rows as stored, so the server
    // must have heard camera 2 with its new retention.
    QCOMPARE(journal.at(2).records, (QList<QByteArray> { bytesOf(storedRow(0)), bytesOf(storedRow(1)) }));
}

void CamerasOtherWriterTest::cameraPropertiesKeepOtherWriters_data()
{
    QTest::addColumn<QString>("edit");    // the user's change in the dialog
    QTest::addColumn<QString>("other");   // what another window stores meanwhile
    // In each row the two writers touch different fields, so the expected result is both changes
    // together.
    QTest::newRow("rename; retention set meanwhile") << "name" << "retention";
    QTest::newRow("retention; switched off meanwhile") << "retention" << "switch";
    QTest::newRow("Never; folder set meanwhile") << "never" << "folder";
}

// Camera Properties from the camera page's double click: OK writes the
// field the user changed over what another window stored after the dialog
// opened; the recording server hears the rows as stored.
void CamerasOtherWriterTest::cameraPropertiesKeepOtherWriters()
{
    QFETCH(QString, edit);
    QFETCH(QString, other);
    seed();
    Management window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(TreeProbe::open(window, QStringLiteral("m_BtnDeviceInfo"), QStringLiteral("Hardware Devices/Gate/Camera 2")));
    auto* table = window.findChild<CCameraSet*>()->findChild<QTableWidget*>(QStringLiteral("CameraTable"));
    QVERIFY(table);
    ModalAnswerer answerer(ModalAnswerer::CloseUnexpected);
    answerer.ignore(QStringLiteral("CCameraProperties"));

    // These two collect the expected records. Each branch below adds the user's change to them and
    // then the other window's, while the database gets only the latter until OK is pressed.
    __tagZkStorageInfo storage = storedRow(1);
    __tagZkChannelParam channel = m_gate.channels[1];
    const WhenModal<CCameraProperties> driven([&](CCameraProperties* dialog) {
        auto* pages = dialog->findChild<QTreeWidget*>();
        if (edit == QLatin1String("name")) {
            retype(dialog->findChild<QLineEdit*>(QStringLiteral("edtGeneral")), QStringLiteral("Back door"));
            // The name belongs to the channel record, so a rename leaves the expected storage row
            // as it was.
            RecordField::setText(channel.name, QStringLiteral("Back door"));
        } else if (edit == QLatin1String("retention")) {
            pages->setCurrentItem(pages->topLevelItem(2));
            auto* paths = dialog->findChild<CRAPathSet*>();
            paths->findChild<QComboBox*>()->setCurrentIndex(RetentionRules::Hour);
            retype(paths->findChildren<QLineEdit*>().at(2), QStringLiteral("3"));
            // Three hours: 3 x 60 minutes.
            storage.retentionMinutes = 180;
        } else {
            pages->setCurrentItem(pages->topLevelItem(1));
            for (QRadioButton* r : dialog->findChild<CRecordProperties*>()->findChildren<QRadioButton*>()) {
                if (r->text() == QLatin1String("Never"))
                    r->click();
            }
            storage.recordMode = 1;
            // Choosing "Never" also clears the schedule in the row, so the expected record has an
            // empty one.
            storage.schedule = zeroed<__tagZkSchedulesInfo>();
        }
        // The other window, after the dialog read the camera.
        __tagZkStorageInfo row = storedRow(1);
        // For "never" with "folder", the database now holds motion recording with /mnt/other, and
        // the expected record holds mode 1 with /mnt/other. OK has to turn the first into the
        // second.
        if (other == QLatin1String("retention")) {
            row.retentionMinutes = 2880;
            storage.retentionMinutes = 2880;
        } else if (other == QLatin1String("folder")) {
            RecordField::setText(row.recordPath, QStringLiteral("/mnt/other"));
            RecordField::setText(storage.recordPath, QStringLiteral("/mnt/other"));
        }
        storeRow(row);
        // The switch is part of the channel record and not of the storage row, so it takes a
        // device call of its own; the row stored just above is unchanged in this case.
        if (other == QLatin1String("switch")) {
            __tagZkChannelParam off = m_gate.channels[1];
            off.disabled = 1;
            channel.disabled = 1;
            QCOMPARE(m_fx.info()->SetDeviceParam(ZK_REQ_DEVICE_MODIFY, &m_gate.device, 1, &off, 1), 0);
        }
        QTest::mouseClick(buttonByText(dialog, QStringLiteral("OK")), Qt::LeftButton);
    });
    const QRect cell = table->visualItemRect(table->item(0, 0));
    // A real double click begins with a single one, which also makes the cell current.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    QTRY_VERIFY(driven.done());
    // The callback ends inside the dialog's OK click, so the test also waits until no modal window
    // is left before it reads the result.
    QTRY_VERIFY(!QApplication::activeModalWidget());

    QVERIFY2(answerer.seen().isEmpty(), qPrintable(answerer.texts().join(QLatin1Char('\n'))));
    QCOMPARE(bytesOf(storedRow(1)), bytesOf(storage));
    const auto storedChannel = recordFrom<__tagZkChannelParam>(
        m_fx.rows(QStringLiteral("channels"), QStringLiteral("guid = '%1'").arg(guid(1))).value(0));
    QCOMPARE(txt(storedChannel.name), txt(channel.name));
    QCOMPARE(storedChannel.disabled, channel.disabled);
    const QList<ServerJournal::Entry> journal = m_fx.journal();
    // Both calls are expected in all three cases, even where the user changed only the name or
    // only the recording.
    QCOMPARE(ServerJournal::calls(journal), (QStringList { "storage 102", "device 2" }));
    QCOMPARE(journal.at(0).records, QList<QByteArray> { bytesOf(storage) });
    // The device entry carries more than one type of record; only the channel is picked out, and
    // it must be camera 2 alone.
    QCOMPARE(journal.at(1).recordsOfType(QStringLiteral("channel")),
             QList<QByteArray> { bytesOf(storedChannel) });
}

void CamerasOtherWriterTest::missingScheduleAsked_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<QString>("answer");
    QTest::newRow("dialog, No") << "dialog" << "No";
    QTest::newRow("dialog, Yes") << "dialog" << "Yes";
    QTest::newRow("wizard, No") << "wizard" << "No";
    QTest::newRow("wizard, Yes") << "wizard" << "Yes";
}

// Camera 1 records always; the user sets it to motion detection, which
// offers "ALWAYS", a schedule that is not stored: it would never record.
// The user is asked; "No" keeps him with his edits and writes nothing.
void CamerasOtherWriterTest::missingScheduleAsked()
{
    QFETCH(QString, where);
    QFETCH(QString, answer);
    seed();
    __tagZkStorageInfo always = storedRow(0);
    // Mode 0 needs no schedule, so the stored copy is emptied too. The later switch to motion then
    // finds no schedule in the row.
    always.recordMode = 0;
    always.schedule = zeroed<__tagZkSchedulesInfo>();
    storeRow(always);
    const QList<QByteArray> before = m_fx.rows(QStringLiteral("storage"));
    Management window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    ModalAnswerer answerer(ModalAnswerer::CloseUnexpected);
    answerer.ignore(QStringLiteral("CAllStorageSet"));
    answerer.ignore(QStringLiteral("CSetCamera"));
    // Given in advance, because the question is modal and holds up the test until it is answered.
    answerer.answer(answer);

    int modeAfter = -1;
    CVRModel* rows = nullptr;
    bool stayedOpen = false;
    // The last callback runs only when the dialog is still open after OK. So modeAfter becomes 2
    // for "No" and stays -1 for "Yes".
    StorageRoutes::editRows(window, where, [&](QWidget*, CRAModel*, CVRModel* recording) {
        recording->setData(recording->index(0, 2), 2, Qt::DisplayRole);
        // Kept for the last callback, which runs while the dialog and its model still exist; the
        // pointer is not used after the route ends.
        rows = recording;
    }, &stayedOpen, [&] { modeAfter = rows->rows().at(0)->recordMode; });

    // Exactly one question, naming camera 1 only: camera 2 records on motion too, but has
    // "Weekdays".
    QCOMPARE(answerer.texts(), QStringList { kMissing.arg(QStringLiteral("Camera 1")) });
    QCOMPARE(stayedOpen, answer == QLatin1String("No"));
    // "No" leaves the user with his edit.
    QCOMPARE(modeAfter, stayedOpen ? 2 : -1);
    if (answer == QLatin1String("No")) {
        QCOMPARE(m_fx.rows(QStringLiteral("storage")), before);
        QCOMPARE(ServerJournal::calls(m_fx.journal()), QStringList());
    } else {
        // "Yes" stores the motion mode in spite of the missing schedule, and the server is sent
        // the same row.
        QCOMPARE(storedRow(0).recordMode, 2);
        QCOMPARE(ServerJournal::calls(m_fx.journal()), QStringList { "storage 102" });
        QCOMPARE(m_fx.journal().at(0).records, QList<QByteArray> { bytesOf(storedRow(0)) });
    }
}

void CamerasOtherWriterTest::unreadableCamerasOfferNothing_data()
{
    QTest::addColumn<QString>("where");
    QTest::newRow("recording and storage dialog") << "dialog";
    QTest::newRow("camera properties") << "properties";
    QTest::newRow("set-camera wizard") << "wizard";
}

// The database stops after the main window showed the cameras: opening a
// camera dialog, or the wizard's next page, says why nothing can be shown
// and offers no blank rows to edit; nothing is written.
void CamerasOtherWriterTest::unreadableCamerasOfferNothing()
{
    QFETCH(QString, where);
    seed();
    const QList<QByteArray> before = m_fx.rows(QStringLiteral("storage"));
    Management window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    ModalAnswerer answerer(ModalAnswerer::CloseUnexpected);
    answerer.ignore(QStringLiteral("CSetCamera"));
    answerer.answer(QStringLiteral("OK"));

    bool shown = false;
    // Neither dialog may open once the database is gone. These two watchers only note that one
    // did, so the check further down can fail.
    const WhenModal<CAllStorageSet> storage([&](CAllStorageSet*) { shown = true; });
    const WhenModal<CCameraProperties> properties([&](CCameraProperties*) { shown = true; });
    QWidget* pageAfter = nullptr;
    int wizardPage = -1;
    if (where == QLatin1String("wizard")) {
        QAction* command = StorageRoutes::wizardCommand(window);
        QVERIFY(command);
        const WhenModal<CSetCamera> driven([&](CSetCamera* wizard) {
            // The first Next is pressed while the database still runs and leads to page 1. The
            // second needs the cameras and has to leave the wizard there.
            QTest::mouseClick(wizard->nextButton(), Qt::LeftButton);
            QVERIFY(m_fx.stopDatabase());
            QTest::mouseClick(wizard->nextButton(), Qt::LeftButton);
            wizardPage = wizard->pages()->currentIndex();
            pageAfter = wizard->pages()->currentWidget();
            // The wizard has two pages up to here; a third would be the one with the camera rows.
            shown = wizard->pages()->count() > 2;
            // Closes the wizard, as trigger() below does not return while it is open.
            QTest::mouseClick(wizard->cancelButton(), Qt::LeftButton);
        });
        command->trigger();
        QVERIFY(driven.done());
        QCOMPARE(wizardPage, 1);
        QVERIFY(pageAfter);
    } else if (where == QLatin1String("dialog")) {
        QVERIFY(TreeProbe::open(window, QStringLiteral("m_BtnStorageInfo"), QStringLiteral("Storage Information")));
        QTableView* table = StorageRoutes::storageTable(window);
        QVERIFY(table);
        // Stopped only after the page has filled its table, since the double click needs a row to
        // land on.
        QVERIFY(m_fx.stopDatabase());
        StorageRoutes::doubleClick(table, 0);
    } else {
        QVERIFY(TreeProbe::open(window, QStringLiteral("m_BtnDeviceInfo"),
                                QStringLiteral("Hardware Devices/Gate/Camera 2")));
        auto* table = window.findChild<CCameraSet*>()->findChild<QTableWidget*>(QStringLiteral("CameraTable"));
        QVERIFY(m_fx.stopDatabase());
        const QRect cell = table->visualItemRect(table->item(0, 0));
        QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    }
    QVERIFY(answerer.waitAllAnswered());
    QTRY_VERIFY(!QApplication::activeModalWidget());
    // Needed before the rows are read again below; the comparison with the earlier copy depends on
    // a running database.
    QVERIFY(m_fx.restartDatabase());

    QVERIFY2(!shown, "a window of blank cameras was offered");
    QCOMPARE(answerer.texts(), QStringList { "The camera settings could not be read!" });
    // The message also has to give the reason and not only say that reading failed.
    QCOMPARE(answerer.seen().at(0).informative, QStringLiteral("The database cannot be reached."));
    QCOMPARE(m_fx.rows(QStringLiteral("storage")), before);
    QCOMPARE(ServerJournal::calls(m_fx.journal()), QStringList());
}

// Camera 1's page, "Edit" in its Schedule cell: the schedule editor opens on
// "Office". Meanwhile another client renames "Office"; the user sets a
// period in the editor and presses OK. The other client's name stays, with
// the user's periods, in the schedule and in the camera's copy of it.
void CamerasOtherWriterTest::scheduleEditorKeepsOtherWritersRename()
{
    seed();
    const __tagZkSchedulesInfo office = makeSchedule(QStringLiteral("Office"), QStringLiteral("(96,204)"));
    QCOMPARE(m_fx.info()->SetSchedulesInfo(ZK_REQ_RECORD_SCHEDULE_ADD, &office, 1), 0);
    __tagZkStorageInfo first = storedRow(0);
    first.recordMode = 3;
    // The camera's row gets its own copy of "Office", which is the second place the rename has to
    // reach.
    first.schedule = office;
    storeRow(first);

    Management window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(TreeProbe::open(window, QStringLiteral("m_BtnDeviceInfo"), QStringLiteral("Hardware Devices/Gate/Camera 1")));
    auto* table = window.findChild<CCameraSet*>()->findChild<QTableWidget*>(QStringLiteral("CameraTable"));
    QVERIFY(table);
    auto* cell = qobject_cast<QComboBox*>(table->cellWidget(0, 2));
    QVERIFY(cell);
    QCOMPARE(cell->currentText(), QStringLiteral("Office"));

    QString week;
    ScheduleCalls::setHook([&](CTimetable* editor) {
        // Runs once the editor's event loop is going, so the rename falls between the editor's
        // loading of "Office" and its OK.
        QTimer::singleShot(0, editor, [&, editor] {
            __tagZkSchedulesInfo renamed = office;
            RecordField::setText(renamed.name, QStringLiteral("Front office"));
            // The name is held twice, in its own column and inside the record's bytes, so the
            // rename changes both. The bytes are passed as hex because they contain zeros.
            QVERIFY(m_fx.database()->exec(
                QStringLiteral("UPDATE record_schedules SET name = 'Front office', rec = UNHEX('%1') WHERE guid = '%2'")
                    .arg(QString::fromLatin1(bytesOf(renamed).toHex()), txt(office.guid))));
            // Saturday 10:00 to 11:00, typed.
            editor->findChild<QTimeEdit*>(QStringLiteral("teStart"))->setTime(QTime(10, 0));
            editor->findChild<QTimeEdit*>(QStringLiteral("teEnd"))->setTime(QTime(11, 0));
            editor->findChild<QComboBox*>(QStringLiteral("cbDay"))->setCurrentIndex(6);
            QTest::mouseClick(editor->findChild<QPushButton*>(QStringLiteral("btnSetPeriod")), Qt::LeftButton);
            // Positions count five-minute steps, 288 to a day: Saturday begins at 5 x 288 = 1440,
            // so 10:00 is 1440 + 120 = 1560 and 11:00 is 1572. The text also tells the test below
            // that the hook got this far.
            week = QStringLiteral("(96,204);(1560,1572)");
            QTest::mouseClick(editor->findChild<QPushButton*>(QStringLiteral("btnOK")), Qt::LeftButton);
        });
    });
    ModalAnswerer answerer(ModalAnswerer::CloseUnexpected);
    answerer.ignore(QStringLiteral("CTimetable"));
    cell->setCurrentIndex(0);   // "Edit"
    // If the rename fails, the hook stops early, the text stays empty and the wait ends in a
    // failure.
    QTRY_VERIFY(!week.isEmpty());
    QCOMPARE(ScheduleCalls::calls(), QStringList { QStringLiteral("camera Camera 1|Office|%1|3").arg(guid(0)) });
    QVERIFY2(answerer.seen().isEmpty(), qPrintable(answerer.texts().join(QLatin1Char('\n'))));

    __tagZkSchedulesInfoList* list = m_fx.info()->GetSchedulesInfo(ZK_REQ_RECORD_SCHEDULE_GET_ALL, nullptr, 0, false);
    QVERIFY(list);
    QString name, text;
    // Looked up by guid, as the name is the very thing that changed.
    for (int i = 0; i < list->count; ++i)
        if (txt(list->list[i].guid) == txt(office.guid)) {
            name = txt(list->list[i].name);
            text = txt(list->list[i].scheduleText);
        }
    // Released before the comparisons, because a failing QCOMPARE returns at once and would leave
    // the list behind.
    m_fx.info()->ReleaseSchedulesInfoList(list);
    QCOMPARE(name, QStringLiteral("Front office"));
    QCOMPARE(text, week);
    const __tagZkStorageInfo row = storedRow(0);
    QCOMPARE(txt(row.schedule.name), QStringLiteral("Front office"));
    // The copy in the camera's row has to follow the schedule in both name and periods.
    QCOMPARE(txt(row.schedule.scheduleText), week);
    // The same box that opened the editor now shows the other client's name, without the page
    // being opened again.
    QCOMPARE(cell->currentText(), QStringLiteral("Front office"));
}

QTEST_MAIN(CamerasOtherWriterTest)
#include "tst_camerasotherwriter.moc"
