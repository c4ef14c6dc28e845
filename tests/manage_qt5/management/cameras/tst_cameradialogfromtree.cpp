// The camera dialogs and pages as a user reaches them from the main window's
// tree: the camera properties dialog by a double click on a camera's name (a
// rename there reaches the database, the recording server and the tree), the
// recording and storage dialog and the schedule editor from the storage page,
// the camera page's bar, schedule editor and failed saves, and leaving either
// page with unsaved changes.
#include "allstorageset.h"
#include "cameramodel.h"
#include "cameraproperties.h"
#include "ramodel.h"
#include "recordproperties.h"
#include "recordandarchive.h"
#include "cameraset.h"
#include "camerastoragemodel.h"
#include "editbox.h"
#include "savetip.h"
#include "scheduleset.h"
#include "general.h"
#include "management.h"
#include "schedulecalls.h"
#include "storageinfo.h"
#include "timetable.h"

#include "fakesteward.h"
#include "findwidgets.h"
#include "login.h"
#include "modalanswerer.h"
#include "opfixture.h"
#include "treeprobe.h"
#include "videownd.h"
#include "whenmodal.h"
#include "zkclientsdk.h"

#include <QComboBox>
#include <QRadioButton>
#include <QTimeEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTimeEdit>
#include <QTreeWidget>
#include <QtTest>

#include <functional>

class CameraDialogFromTreeTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase() { ZkClientSDKCleanup(); }
    void init();
    void cleanup()
    {
        DebugLines::atStep(QString(), nullptr);
        m_fx.tearDown();
    }

    void renameFromTheTree();
    void cameraPageSave();
    void cameraPageOfNamesakes();
    void storageDialogFromTheTree_data();
    void storageDialogFromTheTree();
    void storageScheduleEditor();
    void storagePageLeftWithChanges();
    void cameraScheduleEditor();
    void cameraScheduleEditorSaveRefused();
    void cameraPageBarNo();
    void cameraPageSaveFailures_data();
    void cameraPageSaveFailures();
    void storagePageSaveIsWhole_data();
    void storagePageSaveIsWhole();
    void cameraDialogOkIsWhole_data();
    void cameraDialogOkIsWhole();

private:
    // "Gate" with two cameras, both recording on motion with "Weekdays";
    // two archiving times.
    void seedScheduledGate();
    QTableView* storageTable(const Management& window) const;
    // Sets up the fault of a save: "none", "server down", "<table> refuses
    // <STATEMENT>", "connection lost after <step>" (the debug line of the
    // write before), or "<table> unreadable" (undo() puts the table back).
    void injectFault(const QString& fault, std::function<void()>* undo);
    QStringList storedTimes() const;
    // After a save under a fault: the recording server heard calls when
    // nothing failed and nothing otherwise; the service was restarted only
    // for a server that was down.
    void expectServerHeard(const QString& fault, const QStringList& calls);
    QString guid(int camera) const { return RecordField::text(m_gate.channels[std::size_t(camera)].channelGuid); }
    __tagZkStorageInfo storedRow(int camera) const
    {
        return recordFrom<__tagZkStorageInfo>(
            m_fx.rows(QStringLiteral("storage"), QStringLiteral("channel_guid = '%1'").arg(guid(camera))).value(0));
    }

    OpFixture m_fx;
    TestDevice m_gate;
};

void CameraDialogFromTreeTest::initTestCase()
{
    DebugLines::install();
    ZkInitClientSDK();
}

void CameraDialogFromTreeTest::init()
{
    QVERIFY2(m_fx.setUp(QStringLiteral("cameratree")), qPrintable(m_fx.error()));
    ScheduleCalls::freshStart();
    currentUserName = QStringLiteral("root");
    currentUserType = 1;
    DebugLines::atStep(QString(), nullptr);
}

void CameraDialogFromTreeTest::seedScheduledGate()
{
    m_gate = makeDevice(QStringLiteral("Gate"), QStringLiteral("127.0.0.21"), 8000, 2);
    QVERIFY(m_fx.storeDevice(m_gate));
    const __tagZkSchedulesInfo weekdays = makeSchedule(QStringLiteral("Weekdays"), QStringLiteral("1,28800,64800"));
    QCOMPARE(m_fx.info()->SetSchedulesInfo(ZK_REQ_RECORD_SCHEDULE_ADD, &weekdays, 1), 0);
    std::vector<__tagZkStorageInfo> storage;
    for (const auto& c : m_gate.channels) {
        storage.push_back(makeStorage(RecordField::text(c.channelGuid)));
        storage.back().recordMode = 2;
        storage.back().schedule = weekdays;
    }
    QCOMPARE(m_fx.info()->SetStorageInfo(ZK_REQ_STORAGE_ADD, storage.data(), 2), 0);
    __tagZkArchiveinfo times[2];
    for (int i = 0; i < 2; ++i) {
        times[i] = zeroed<__tagZkArchiveinfo>();
        RecordField::setText(times[i].guid, newGuidText());
        RecordField::setText(times[i].time, i == 0 ? QStringLiteral("02:00:00") : QStringLiteral("08:00:00"));
    }
    QCOMPARE(m_fx.info()->SetArchiveParam(ZK_REQ_ARCHIVE_ADD, times, 2), 0);
}

QTableView* CameraDialogFromTreeTest::storageTable(const Management& window) const
{
    for (QTableView* view : window.findChildren<QTableView*>()) {
        if (view->isVisible() && qobject_cast<CCameraModel*>(view->model()))
            return view;
    }
    return nullptr;
}

void CameraDialogFromTreeTest::renameFromTheTree()
{
    TestDevice gate = makeDevice(QStringLiteral("Gate"), QStringLiteral("127.0.0.21"), 8000, 2);
    QVERIFY2(m_fx.storeDeviceWithStorage(gate), qPrintable(m_fx.error()));
    QVERIFY2(m_fx.startServer(), qPrintable(m_fx.error()));
    const QString guid = RecordField::text(gate.channels[1].channelGuid);

    Management window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTreeWidget* tree = TreeProbe::tree(window);
    QVERIFY(TreeProbe::open(window, QStringLiteral("m_BtnDeviceInfo"), QStringLiteral("Hardware Devices/Gate/Camera 2")));
    QCOMPARE(TreeProbe::pageInFront(window), QStringLiteral("CCameraSet"));
    auto* table = window.findChild<QTableWidget*>(QStringLiteral("CameraTable"));
    QVERIFY(table);
    QCOMPARE(table->rowCount(), 1);
    QTableWidgetItem* name = table->item(0, 0);
    QCOMPARE(name->text(), QStringLiteral("Camera 2"));
    QCOMPARE(name->data(Qt::UserRole).toString(), guid);
    QVERIFY(VideoWnd::journal().contains(QStringLiteral("startRealPlay(%1, 1, %2, Camera 2)")
                                             .arg(RecordField::text(gate.device.deviceGuid), guid)));

    // The user renames the camera in the dialog and presses OK.
    bool renamed = false;
    const WhenModal<CCameraProperties> driven([&](CCameraProperties* dialog) {
        QCOMPARE(dialog->findChild<QLineEdit*>(QStringLiteral("edtGeneral"))->text(), QStringLiteral("Camera 2"));
        auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("edtGeneral"));
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, QStringLiteral("Back door"));
        field->clearFocus();
        QTest::mouseClick(buttonByText(dialog, QStringLiteral("OK")), Qt::LeftButton);
        renamed = true;
    });
    const QRect cell = table->visualItemRect(name);
    QVERIFY2(table->viewport()->rect().contains(cell.center()), "the camera's name is out of sight");
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    QTRY_VERIFY(renamed);
    QTRY_VERIFY(!QApplication::activeModalWidget());

    QCOMPARE(RecordField::text(recordFrom<__tagZkChannelParam>(m_fx.rows(QStringLiteral("channels"),
                                   QStringLiteral("guid = '%1'").arg(guid)).value(0)).name),
             QStringLiteral("Back door"));
    QStringList calls;
    for (const auto& e : m_fx.journal())
        calls << QStringLiteral("%1 %2").arg(e.call).arg(e.code);
    QCOMPARE(calls, (QStringList { "storage 102", "device 2" }));
    // The tree was built again from the database, with the camera still
    // chosen and its page in front under its new name.
    QTRY_VERIFY(TreeProbe::item(tree, QStringLiteral("Hardware Devices/Gate/Back door")));
    QVERIFY(!TreeProbe::item(tree, QStringLiteral("Hardware Devices/Gate/Camera 2")));
    QCOMPARE(TreeProbe::path(tree->currentItem()), QStringLiteral("Hardware Devices/Gate/Back door"));
    QCOMPARE(tree->selectedItems(), QList<QTreeWidgetItem*> { tree->currentItem() });
    QCOMPARE(TreeProbe::pageInFront(window), QStringLiteral("CCameraSet"));
    QCOMPARE(table->item(0, 0)->text(), QStringLiteral("Back door"));
}

void CameraDialogFromTreeTest::cameraPageSave()
{
    TestDevice gate = makeDevice(QStringLiteral("Gate"), QStringLiteral("127.0.0.21"), 8000, 2);
    QVERIFY2(m_fx.storeDeviceWithStorage(gate), qPrintable(m_fx.error()));
    QVERIFY2(m_fx.startServer(), qPrintable(m_fx.error()));

    Management window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTreeWidget* tree = TreeProbe::tree(window);
    QVERIFY(TreeProbe::open(window, QStringLiteral("m_BtnDeviceInfo"), QStringLiteral("Hardware Devices/Gate/Camera 1")));
    auto* page = window.findChild<CCameraSet*>();
    auto* tip = page->findChild<CSaveTip*>();
    QVERIFY(!tip->isVisible());
    // Leaving an untouched page asks nothing and writes nothing.
    ModalAnswerer answerer(ModalAnswerer::CloseUnexpected);
    TreeProbe::click(tree, TreeProbe::item(tree, QStringLiteral("Hardware Devices/Gate/Camera 2")));
    QTest::qWait(50);
    QVERIFY(answerer.seen().isEmpty());
    QCOMPARE(m_fx.journal().size(), 0);

    // An edit shows the bar; its "Yes" writes that camera's row once.
    auto* table = page->findChild<QTableWidget*>(QStringLiteral("CameraTable"));
    auto* retention = qobject_cast<QEditBox*>(table->cellWidget(0, 3));
    QVERIFY(retention);
    QCOMPARE(retention->text(), QStringLiteral("60"));
    auto* number = retention->findChild<QLineEdit*>();
    number->setFocus();
    number->selectAll();
    QTest::keyClicks(number, QStringLiteral("3"));
    QVERIFY(tip->isVisible());
    QTest::mouseClick(tip->findChild<QPushButton*>(QStringLiteral("SaveYes")), Qt::LeftButton);
    QTRY_COMPARE(m_fx.journal().size(), 1);
    QVERIFY(answerer.seen().isEmpty());
    const auto journal = m_fx.journal();
    QCOMPARE(journal.at(0).records.size(), 1);
    const auto written = recordFrom<__tagZkStorageInfo>(journal.at(0).records.at(0));
    QCOMPARE(RecordField::text(written.channelGuid), RecordField::text(gate.channels[1].channelGuid));
    QCOMPARE(written.retentionMinutes, 180);
}

// Two cameras of one name on two devices: each tree item shows its own
// camera's settings, and a save writes that camera's row.
void CameraDialogFromTreeTest::cameraPageOfNamesakes()
{
    TestDevice gate = makeDevice(QStringLiteral("Gate"), QStringLiteral("127.0.0.21"), 8000, 1);
    TestDevice yard = makeDevice(QStringLiteral("Yard"), QStringLiteral("127.0.0.22"), 8000, 1);
    QVERIFY(m_fx.storeDevice(gate));
    QVERIFY(m_fx.storeDevice(yard));
    __tagZkStorageInfo rows[2] = { makeStorage(RecordField::text(gate.channels[0].channelGuid), QStringLiteral("/gate")),
                                   makeStorage(RecordField::text(yard.channels[0].channelGuid), QStringLiteral("/yard")) };
    rows[1].retentionMinutes = 120;
    QCOMPARE(m_fx.info()->SetStorageInfo(ZK_REQ_STORAGE_ADD, rows, 2), 0);
    QVERIFY2(m_fx.startServer(), qPrintable(m_fx.error()));

    Management window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* page = window.findChild<CCameraSet*>();
    auto* table = page->findChild<QTableWidget*>(QStringLiteral("CameraTable"));
    const struct {
        const char* path;
        const TestDevice* device;
        const char* retention;
    } chosen[] = { { "Hardware Devices/Yard/Camera 1", &yard, "120" }, { "Hardware Devices/Gate/Camera 1", &gate, "60" } };
    for (const auto& c : chosen) {
        QVERIFY(TreeProbe::open(window, QStringLiteral("m_BtnDeviceInfo"), QString::fromLatin1(c.path)));
        QCOMPARE(table->rowCount(), 1);
        QCOMPARE(table->item(0, 0)->data(Qt::UserRole).toString(), RecordField::text(c.device->channels[0].channelGuid));
        auto* retention = qobject_cast<QEditBox*>(table->cellWidget(0, 3));
        QVERIFY(retention);
        QCOMPARE(retention->text(), QString::fromLatin1(c.retention));
        // The picture below is that camera's, from its own device.
        auto* preview = page->findChild<VideoWnd*>();
        QVERIFY(preview && preview->isPlaying());
        QCOMPARE(preview->calls().last(), QStringLiteral("startRealPlay(%1, 1, %2, Camera 1)")
                                              .arg(RecordField::text(c.device->device.deviceGuid),
                                                   RecordField::text(c.device->channels[0].channelGuid)));
    }

    // The Yard's camera again: its edit is written to its own row.
    QVERIFY(TreeProbe::open(window, QStringLiteral("m_BtnDeviceInfo"), QStringLiteral("Hardware Devices/Yard/Camera 1")));
    auto* number = qobject_cast<QEditBox*>(table->cellWidget(0, 3))->findChild<QLineEdit*>();
    number->setFocus();
    number->selectAll();
    QTest::keyClicks(number, QStringLiteral("5"));
    auto* tip = page->findChild<CSaveTip*>();
    QVERIFY(tip->isVisible());
    ModalAnswerer answerer(ModalAnswerer::CloseUnexpected);
    QTest::mouseClick(tip->findChild<QPushButton*>(QStringLiteral("SaveYes")), Qt::LeftButton);
    QTest::qWait(50);
    QVERIFY(answerer.seen().isEmpty());
    const auto journal = m_fx.journal();
    QCOMPARE(journal.size(), 1);
    QCOMPARE(journal.at(0).records.size(), 1);
    const auto written = recordFrom<__tagZkStorageInfo>(journal.at(0).records.at(0));
    QCOMPARE(RecordField::text(written.channelGuid), RecordField::text(yard.channels[0].channelGuid));
    QCOMPARE(RecordField::text(written.recordPath), QStringLiteral("/yard"));
    QCOMPARE(written.retentionMinutes, 300);
    QCOMPARE(m_fx.storageRow(RecordField::text(gate.channels[0].channelGuid)).retentionMinutes, 60);
}

void CameraDialogFromTreeTest::storageDialogFromTheTree_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("rows");        // camera rows on the page and in the dialog
    QTest::newRow("all cameras") << "Storage Information" << 2;
    QTest::newRow("one camera") << "Storage Information/Camera 2" << 1;
}

void CameraDialogFromTreeTest::storageDialogFromTheTree()
{
    QFETCH(QString, item);
    QFETCH(int, rows);

    TestDevice gate = makeDevice(QStringLiteral("Gate"), QStringLiteral("127.0.0.21"), 8000, 2);
    QVERIFY2(m_fx.storeDeviceWithStorage(gate), qPrintable(m_fx.error()));
    QVERIFY2(m_fx.startServer(), qPrintable(m_fx.error()));

    Management window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(TreeProbe::open(window, QStringLiteral("m_BtnStorageInfo"), item));
    QCOMPARE(TreeProbe::pageInFront(window), QStringLiteral("CCameraStorageInfo"));
    QTableView* table = nullptr;
    for (QTableView* view : window.findChildren<QTableView*>()) {
        if (view->isVisible() && qobject_cast<CCameraModel*>(view->model()))
            table = view;
    }
    QVERIFY(table);
    QCOMPARE(table->model()->rowCount(), rows);
    QCOMPARE(table->model()->index(0, 3).data().toString(), QStringLiteral("1 Hour(s)"));

    // The user sets the last row's retention to 2 hours in the dialog and presses OK.
    int dialogRows = -1;
    const WhenModal<CAllStorageSet> driven([&](CAllStorageSet* dialog) {
        CRAModel* model = dialog->pathsPage()->model();
        dialogRows = model->rowCount();
        model->setData(model->index(dialogRows - 1, 5), 120, Qt::DisplayRole);
        QTest::mouseClick(buttonByText(dialog, QStringLiteral("OK")), Qt::LeftButton);
    });
    const QRect cell = table->visualRect(table->model()->index(rows - 1, 0));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    QTRY_COMPARE(dialogRows, rows);
    QTRY_VERIFY(!QApplication::activeModalWidget());

    QStringList calls;
    const auto journal = m_fx.journal();
    for (const auto& e : journal)
        calls << QStringLiteral("%1 %2").arg(e.call).arg(e.code);
    QCOMPARE(calls, QStringList { "storage 102" });
    QCOMPARE(journal.at(0).records.size(), 1);
    // The page shows what was stored.
    QCOMPARE(table->model()->index(rows - 1, 3).data().toString(), QStringLiteral("2 Hour(s)"));
}

// "Edit" in a schedule cell of the storage page opens the schedule editor for
// that row's camera and returns at once; the next one replaces it.
void CameraDialogFromTreeTest::storageScheduleEditor()
{
    seedScheduledGate();
    Management window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(TreeProbe::open(window, QStringLiteral("m_BtnStorageInfo"), QStringLiteral("Storage Information")));
    QTableView* table = storageTable(window);
    QVERIFY(table);
    auto* page = window.findChild<CCameraStorageInfo*>();
    QCOMPARE(table->model()->index(1, 2).data().toString(), QStringLiteral("Weekdays"));

    const auto chooseEdit = [&](int row) -> bool {
        const QModelIndex cell = table->model()->index(row, 2);
        table->setCurrentIndex(cell);
        table->edit(cell);
        auto* box = table->indexWidget(cell) ? qobject_cast<QComboBox*>(table->indexWidget(cell)) : nullptr;
        if (!box) {
            for (QComboBox* b : table->viewport()->findChildren<QComboBox*>())
                box = b;
        }
        if (!box || box->itemText(0) != QLatin1String("Edit"))
            return false;
        box->setCurrentIndex(0);
        return true;
    };

    QVERIFY(chooseEdit(1));
    // The call came back with the editor still open.
    QCOMPARE(ScheduleCalls::calls(), QStringList { QStringLiteral("camera Camera 2|Weekdays|%1|2").arg(guid(1)) });
    QList<CTimetable*> editors = page->findChildren<CTimetable*>();
    QCOMPARE(editors.size(), 1);
    QPointer<CTimetable> first = editors.at(0);
    QVERIFY(first->isVisible());
    QVERIFY(first->isModal());
    // "Edit" is never taken as the cell's schedule.
    QCOMPARE(table->model()->index(1, 2).data().toString(), QStringLiteral("Weekdays"));

    // The editor stores a schedule for camera 2 and says so: the page shows it.
    const __tagZkSchedulesInfo night = makeSchedule(QStringLiteral("Night"), QStringLiteral("0,0,21600"));
    QCOMPARE(m_fx.info()->SetSchedulesInfo(ZK_REQ_RECORD_SCHEDULE_ADD, &night, 1), 0);
    __tagZkStorageInfo row = storedRow(1);
    row.schedule = night;
    QCOMPARE(m_fx.info()->SetStorageInfo(ZK_REQ_STORAGE_MODIFY, &row, 1), 0);
    emit first->isChange();
    QCOMPARE(table->model()->index(1, 2).data().toString(), QStringLiteral("Night"));
    first->reject();

    // The next "Edit" replaces the closed editor instead of adding one.
    QVERIFY(chooseEdit(0));
    QCOMPARE(ScheduleCalls::calls().value(1), QStringLiteral("camera Camera 1|Weekdays|%1|2").arg(guid(0)));
    QVERIFY(!first);
    editors = page->findChildren<CTimetable*>();
    QCOMPARE(editors.size(), 1);
    QVERIFY(editors.at(0)->isVisible());
    editors.at(0)->reject();
    // Opening the editor is no edit of the page.
    QVERIFY(!page->findChild<CSaveTip*>()->isVisible());
}

// Leaving the storage page through the tree with an edit asks; "No" writes
// nothing, and the page shows what is stored when it comes back.
void CameraDialogFromTreeTest::storagePageLeftWithChanges()
{
    seedScheduledGate();
    QVERIFY2(m_fx.startServer(), qPrintable(m_fx.error()));
    const QList<QByteArray> storageBefore = m_fx.rows(QStringLiteral("storage"));
    const QList<QByteArray> archivesBefore = m_fx.rows(QStringLiteral("archive_times"));

    Management window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTreeWidget* tree = TreeProbe::tree(window);
    QVERIFY(TreeProbe::open(window, QStringLiteral("m_BtnStorageInfo"), QStringLiteral("Storage Information")));
    QTableView* table = storageTable(window);
    QVERIFY(table);
    auto* tip = window.findChild<CCameraStorageInfo*>()->findChild<CSaveTip*>();

    // The user sets camera 2 to "Never" in its cell and confirms with Enter.
    const QModelIndex mode = table->model()->index(1, 1);
    table->setCurrentIndex(mode);
    table->edit(mode);
    QComboBox* box = nullptr;
    for (QComboBox* b : table->viewport()->findChildren<QComboBox*>())
        box = b;
    QVERIFY(box);
    box->setCurrentIndex(1);
    QTest::keyClick(box, Qt::Key_Return);
    QTRY_COMPARE(table->model()->index(1, 1).data().toString(), QStringLiteral("Never"));
    QCOMPARE(table->model()->index(1, 2).data().toString(), QString());
    QVERIFY(tip->isVisible());

    ModalAnswerer answerer(ModalAnswerer::CloseUnexpected);
    answerer.answer(QStringLiteral("No"));
    TreeProbe::click(tree, TreeProbe::item(tree, QStringLiteral("Storage Information/Camera 2")));
    QVERIFY(answerer.waitAllAnswered());
    QCOMPARE(answerer.texts(),
             QStringList { "You have made changes to the configuration. Save the changes to apply them to the system?" });
    QCOMPARE(m_fx.rows(QStringLiteral("storage")), storageBefore);
    QCOMPARE(m_fx.rows(QStringLiteral("archive_times")), archivesBefore);
    QCOMPARE(m_fx.journal().size(), 0);
    QVERIFY(!tip->isVisible());
    // The camera's own page shows the stored row; back on all cameras nothing is asked.
    QCOMPARE(table->model()->rowCount(), 1);
    QCOMPARE(table->model()->index(0, 1).data().toString(), QStringLiteral("Motion detection"));
    TreeProbe::click(tree, TreeProbe::item(tree, QStringLiteral("Storage Information")));
    QTRY_COMPARE(table->model()->index(1, 1).data().toString(), QStringLiteral("Motion detection"));
    QCOMPARE(answerer.seen().size(), 1);
    QCOMPARE(table->model()->index(1, 2).data().toString(), QStringLiteral("Weekdays"));
    QCOMPARE(m_fx.journal().size(), 0);
}

// "Edit" in the camera page's schedule box runs the editor for the camera, then
// shows the schedule chosen before, also when the editor was cancelled.
void CameraDialogFromTreeTest::cameraScheduleEditor()
{
    seedScheduledGate();
    Management window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTreeWidget* tree = TreeProbe::tree(window);
    QVERIFY(TreeProbe::open(window, QStringLiteral("m_BtnDeviceInfo"), QStringLiteral("Hardware Devices/Gate/Camera 2")));
    auto* page = window.findChild<CCameraSet*>();
    auto* table = page->findChild<QTableWidget*>(QStringLiteral("CameraTable"));
    auto* schedules = qobject_cast<QComboBox*>(table->cellWidget(0, 2));
    QVERIFY(schedules);
    QCOMPARE(schedules->currentText(), QStringLiteral("Weekdays"));

    bool wasModal = false;
    bool running = false;
    QObject* owner = nullptr;
    ScheduleCalls::setHook([&](CTimetable* editor) {
        owner = editor->parent();
        // The user adds a schedule in the editor, then closes it.
        const __tagZkSchedulesInfo night = makeSchedule(QStringLiteral("Night"), QStringLiteral("0,0,21600"));
        m_fx.info()->SetSchedulesInfo(ZK_REQ_RECORD_SCHEDULE_ADD, &night, 1);
        emit editor->isChange();
        QTimer::singleShot(0, editor, [editor, &wasModal, &running] {
            wasModal = editor->isModal();
            running = editor->isVisible();
            editor->reject();
        });
    });
    schedules->setCurrentIndex(0);
    QCOMPARE(ScheduleCalls::calls(), QStringList { QStringLiteral("camera Camera 2|Weekdays|%1|2").arg(guid(1)) });
    QVERIFY(running);
    QVERIFY(wasModal);
    QVERIFY(qobject_cast<CCameraStorageModel*>(owner));
    QCOMPARE(schedules->currentText(), QStringLiteral("Weekdays"));
    QStringList items;
    for (int i = 0; i < schedules->count(); ++i)
        items << schedules->itemText(i);
    QCOMPARE(items, (QStringList { "Edit", "Weekdays", "Night" }));

    // Cancelled at once: the previous schedule again, and the page unchanged.
    ScheduleCalls::setHook([](CTimetable* editor) { QTimer::singleShot(0, editor, &QDialog::reject); });
    schedules->setCurrentIndex(0);
    QCOMPARE(ScheduleCalls::calls().size(), 2);
    QCOMPARE(schedules->currentText(), QStringLiteral("Weekdays"));
    QVERIFY(!page->findChild<CSaveTip*>()->isVisible());
    ModalAnswerer answerer(ModalAnswerer::CloseUnexpected);
    TreeProbe::click(tree, TreeProbe::item(tree, QStringLiteral("Hardware Devices/Gate/Camera 1")));
    QTest::qWait(50);
    QVERIFY(answerer.seen().isEmpty());
}

// "No" in the camera page's bar puts the stored values back and writes nothing.
void CameraDialogFromTreeTest::cameraPageBarNo()
{
    seedScheduledGate();
    QVERIFY2(m_fx.startServer(), qPrintable(m_fx.error()));
    const QList<QByteArray> before = m_fx.rows(QStringLiteral("storage"));
    Management window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTreeWidget* tree = TreeProbe::tree(window);
    QVERIFY(TreeProbe::open(window, QStringLiteral("m_BtnDeviceInfo"), QStringLiteral("Hardware Devices/Gate/Camera 1")));
    auto* page = window.findChild<CCameraSet*>();
    auto* tip = page->findChild<CSaveTip*>();
    auto* table = page->findChild<QTableWidget*>(QStringLiteral("CameraTable"));

    qobject_cast<QComboBox*>(table->cellWidget(0, 1))->setCurrentIndex(1);   // "Never"
    auto* number = qobject_cast<QEditBox*>(table->cellWidget(0, 3))->findChild<QLineEdit*>();
    number->setFocus();
    number->selectAll();
    QTest::keyClicks(number, QStringLiteral("7"));
    QVERIFY(tip->isVisible());
    QVERIFY(!qobject_cast<QComboBox*>(table->cellWidget(0, 2))->isEnabled());

    ModalAnswerer answerer(ModalAnswerer::CloseUnexpected);
    QTest::mouseClick(tip->findChild<QPushButton*>(QStringLiteral("SaveNo")), Qt::LeftButton);
    QVERIFY(!tip->isVisible());
    QCOMPARE(table->rowCount(), 1);
    QCOMPARE(qobject_cast<QComboBox*>(table->cellWidget(0, 1))->currentText(), QStringLiteral("Motion detection"));
    QCOMPARE(qobject_cast<QComboBox*>(table->cellWidget(0, 2))->currentText(), QStringLiteral("Weekdays"));
    QCOMPARE(qobject_cast<QEditBox*>(table->cellWidget(0, 3))->text(), QStringLiteral("60"));
    // Nothing is left to save when the user moves on.
    TreeProbe::click(tree, TreeProbe::item(tree, QStringLiteral("Hardware Devices/Gate/Camera 2")));
    QTest::qWait(50);
    QVERIFY(answerer.seen().isEmpty());
    QCOMPARE(m_fx.rows(QStringLiteral("storage")), before);
    QCOMPARE(m_fx.journal().size(), 0);
}

void CameraDialogFromTreeTest::cameraPageSaveFailures_data()
{
    QTest::addColumn<QString>("failure");
    QTest::addColumn<int>("stopResult");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QStringList>("steward");
    const QString stop = QStringLiteral("stop Orvel_Server"), start = QStringLiteral("start Orvel_Server");
    QTest::newRow("database refuses") << "database" << 1 << "Database error modify storage failure!" << QStringList();
    QTest::newRow("server down") << "server" << 1 << "Server error, restart the server!" << QStringList { stop, start };
    QTest::newRow("server down, stop fails") << "server" << 0 << "Server error, restart the server!"
                                             << QStringList { stop };
    QTest::newRow("stored rows unreadable") << "unreadable" << 1 << "Database error modify storage failure!"
                                            << QStringList();
}

// A refused save of the camera page is reported, the service restarted for a
// server failure, and the row shows what the database holds afterwards.
void CameraDialogFromTreeTest::cameraPageSaveFailures()
{
    QFETCH(QString, failure);
    QFETCH(int, stopResult);
    QFETCH(QString, box);
    QFETCH(QStringList, steward);
    seedScheduledGate();
    const bool unreadable = failure == QLatin1String("unreadable");
    if (!unreadable)
        QVERIFY2(m_fx.failStorageWrite(failure), qPrintable(m_fx.error()));
    else
        QVERIFY2(m_fx.startServer(), qPrintable(m_fx.error()));
    FakeSteward::setStopResult(QStringLiteral("Orvel_Server"), stopResult);

    Management window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(TreeProbe::open(window, QStringLiteral("m_BtnDeviceInfo"), QStringLiteral("Hardware Devices/Gate/Camera 2")));
    auto* page = window.findChild<CCameraSet*>();
    auto* table = page->findChild<QTableWidget*>(QStringLiteral("CameraTable"));
    const QStringList stewardBefore = FakeSteward::startsAndStops();
    auto* number = qobject_cast<QEditBox*>(table->cellWidget(0, 3))->findChild<QLineEdit*>();
    number->setFocus();
    number->selectAll();
    QTest::keyClicks(number, QStringLiteral("5"));
    // What is stored cannot be read when the save compares with it.
    if (unreadable)
        QVERIFY(m_fx.database()->exec(QStringLiteral("RENAME TABLE storage TO storage_away")));

    ModalAnswerer answerer(ModalAnswerer::CloseUnexpected);
    answerer.answer(QStringLiteral("OK"));
    QTest::mouseClick(page->findChild<CSaveTip*>()->findChild<QPushButton*>(QStringLiteral("SaveYes")), Qt::LeftButton);
    QVERIFY(answerer.waitAllAnswered());
    QTest::qWait(50);
    if (unreadable)
        QVERIFY(m_fx.database()->exec(QStringLiteral("RENAME TABLE storage_away TO storage")));
    QCOMPARE(answerer.texts(), QStringList { box });
    QCOMPARE(answerer.seen().at(0).title, QStringLiteral("Orvel"));
    QCOMPARE(FakeSteward::startsAndStops().mid(stewardBefore.size()), steward);
    const bool kept = failure == QLatin1String("server");
    QCOMPARE(storedRow(1).retentionMinutes, kept ? 300 : 60);
    QCOMPARE(storedRow(0).retentionMinutes, 60);
    // What is stored after a kept save; the edit, still to be saved, after a refused one.
    auto* tip = page->findChild<CSaveTip*>();
    QCOMPARE(qobject_cast<QEditBox*>(table->cellWidget(0, 3))->text(), QStringLiteral("300"));
    QCOMPARE(tip->isVisible(), !kept);
    if (kept)
        return;
    // The database answers again: the edit is saved as it was made.
    if (!unreadable)
        QVERIFY(m_fx.database()->exec(QStringLiteral("DROP TRIGGER refuse_storage_UPDATE")));
    QTest::mouseClick(tip->findChild<QPushButton*>(QStringLiteral("SaveYes")), Qt::LeftButton);
    QTRY_COMPARE(storedRow(1).retentionMinutes, 300);
    QCOMPARE(answerer.seen().size(), 1);
    QVERIFY(!tip->isVisible());
}

// Periods typed into the editor that the camera page's "Edit" runs. Both
// cameras record on "Weekdays", so a change of its periods changes both storage
// rows. The first "OK" meets storage rows that refuse the update: the user is
// told, the editor stays open with the periods, and neither the database nor
// the recording server has anything of it. The second "OK", with the rows
// writable again, stores the schedule and both rows and sends exactly those.
void CameraDialogFromTreeTest::cameraScheduleEditorSaveRefused()
{
    seedScheduledGate();
    QVERIFY2(m_fx.startServer(), qPrintable(m_fx.error()));
    const QList<QByteArray> storedRows = m_fx.rows(QStringLiteral("storage"));
    const QList<QByteArray> storedSchedules = m_fx.rows(QStringLiteral("record_schedules"));
    QVERIFY2(m_fx.refuse(QStringLiteral("storage"), QStringLiteral("UPDATE")), qPrintable(m_fx.error()));

    Management window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(TreeProbe::open(window, QStringLiteral("m_BtnDeviceInfo"), QStringLiteral("Hardware Devices/Gate/Camera 2")));
    auto* table = window.findChild<CCameraSet*>()->findChild<QTableWidget*>(QStringLiteral("CameraTable"));
    QVERIFY(table);
    auto* schedules = qobject_cast<QComboBox*>(table->cellWidget(0, 2));
    QVERIFY(schedules);
    QCOMPARE(schedules->currentText(), QStringLiteral("Weekdays"));

    ModalAnswerer answerer(ModalAnswerer::CloseUnexpected);
    bool openAfterFailure = false;
    QString week;
    QString weekAfterFailure;
    QList<QByteArray> rowsAfterFailure;
    QList<QByteArray> schedulesAfterFailure;
    int pushesAfterFailure = -1;
    bool savedAgain = false;
    ScheduleCalls::setHook([&](CTimetable* editor) {
        QTimer::singleShot(0, editor, [&, editor] {
            // Monday 06:00 to 07:00, typed in and set.
            editor->findChild<QTimeEdit*>(QStringLiteral("teStart"))->setTime(QTime(6, 0));
            editor->findChild<QTimeEdit*>(QStringLiteral("teEnd"))->setTime(QTime(7, 0));
            editor->findChild<QComboBox*>(QStringLiteral("cbDay"))->setCurrentIndex(1);
            QTest::mouseClick(editor->findChild<QPushButton*>(QStringLiteral("btnSetPeriod")), Qt::LeftButton);
            auto* grid = editor->findChild<CScheduleSet*>(QStringLiteral("ScheduleSet"));
            auto* ok = editor->findChild<QPushButton*>(QStringLiteral("btnOK"));
            week = grid->weekText();

            answerer.answer(QStringLiteral("OK"));
            QTest::mouseClick(ok, Qt::LeftButton);
            openAfterFailure = editor->isVisible();
            weekAfterFailure = grid->weekText();
            rowsAfterFailure = m_fx.rows(QStringLiteral("storage"));
            schedulesAfterFailure = m_fx.rows(QStringLiteral("record_schedules"));
            pushesAfterFailure = m_fx.journal().size();
            if (!openAfterFailure)
                return;

            m_fx.database()->exec(QStringLiteral("DROP TRIGGER refuse_storage_UPDATE"));
            QTest::mouseClick(ok, Qt::LeftButton);
            savedAgain = !editor->isVisible();
            if (!savedAgain)
                editor->reject();
        });
    });
    schedules->setCurrentIndex(0);   // "Edit": the editor runs until it is closed
    QCOMPARE(ScheduleCalls::calls(),
             QStringList { QStringLiteral("camera Camera 2|Weekdays|%1|2").arg(guid(1)) });

    QCOMPARE(answerer.texts(), QStringList { "Database error modify Schedule failure!" });
    QVERIFY2(openAfterFailure, "the editor closed after a failed save");
    QCOMPARE(weekAfterFailure, week);
    QCOMPARE(rowsAfterFailure, storedRows);
    QCOMPARE(schedulesAfterFailure, storedSchedules);
    QCOMPARE(pushesAfterFailure, 0);

    QVERIFY(savedAgain);
    QCOMPARE(week, QStringLiteral("(72,84)"));
    const auto schedule = recordFrom<__tagZkSchedulesInfo>(m_fx.rows(QStringLiteral("record_schedules")).value(0));
    QCOMPARE(RecordField::text(schedule.scheduleText), week);
    const QList<ServerJournal::Entry> journal = m_fx.journal();
    QCOMPARE(ServerJournal::calls(journal), QStringList { "storage 102" });
    const QList<QByteArray> rows = m_fx.rows(QStringLiteral("storage"));
    QCOMPARE(rows.size(), 2);
    for (const QByteArray& bytes : rows) {
        const auto row = recordFrom<__tagZkStorageInfo>(bytes);
        QCOMPARE(RecordField::text(row.schedule.scheduleText), week);
        QCOMPARE(row.recordMode, 2);
        QVERIFY(journal.first().records.contains(bytes));
    }
    QCOMPARE(journal.first().records.size(), 2);
    // The page shows what is stored.
    QCOMPARE(schedules->currentText(), QStringLiteral("Weekdays"));
}

QStringList CameraDialogFromTreeTest::storedTimes() const
{
    QStringList out;
    for (const QByteArray& bytes : m_fx.rows(QStringLiteral("archive_times")))
        out << txt(recordFrom<__tagZkArchiveinfo>(bytes).time);
    return out;
}

void CameraDialogFromTreeTest::injectFault(const QString& fault, std::function<void()>* undo)
{
    *undo = [] {};
    if (fault == QLatin1String("server down")) {
        QVERIFY(m_fx.pointAtDeadPort());
        return;
    }
    QVERIFY2(m_fx.startServer(), qPrintable(m_fx.error()));
    const QStringList words = fault.split(QLatin1Char(' '));
    if (words.value(1) == QLatin1String("refuses")) {
        QVERIFY2(m_fx.refuse(words.value(0), words.value(2)), qPrintable(m_fx.error()));
    } else if (fault.startsWith(QLatin1String("connection lost after "))) {
        DebugLines::atStep(fault.mid(int(qstrlen("connection lost after "))),
                           [this] { QVERIFY2(m_fx.killProgramConnections(), "no connection of the program"); });
    } else if (words.value(1) == QLatin1String("unreadable")) {
        const QString table = words.value(0);
        QVERIFY(m_fx.database()->exec(QStringLiteral("RENAME TABLE %1 TO %1_away").arg(table)));
        TestDatabase* db = m_fx.database();
        *undo = [db, table] { db->exec(QStringLiteral("RENAME TABLE %1_away TO %1").arg(table)); };
    } else {
        QVERIFY2(fault == QLatin1String("none"), qPrintable(fault));
    }
}

// The columns of a save under a fault (injectFault), and the end of a
// database failure's text.
static QString addSaveFaultColumns()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<bool>("kept");
    return QStringLiteral("\nNothing was saved.");
}

void CameraDialogFromTreeTest::expectServerHeard(const QString& fault, const QStringList& calls)
{
    QCOMPARE(ServerJournal::calls(m_fx.journal()), fault == QLatin1String("none") ? calls : QStringList());
    // Status checks come from the window's own timers; only a restart counts here.
    QStringList restarts;
    for (const QString& call : FakeSteward::calls()) {
        if (!call.startsWith(QLatin1String("check ")))
            restarts << call;
    }
    const QStringList restart { "stop Orvel_Server", "start Orvel_Server" };
    QCOMPARE(restarts, fault == QLatin1String("server down") ? restart : QStringList());
}

void CameraDialogFromTreeTest::storagePageSaveIsWhole_data()
{
    const QString none = addSaveFaultColumns();
    const QString deleteFailed = QStringLiteral("Database error, ,delete Archive failure!") + none;
    const QString addFailed = QStringLiteral("Database error, ,add Archive failure!") + none;
    QTest::newRow("saved") << "none" << QStringList() << true;
    QTest::newRow("new times refused") << "archive_times refuses INSERT" << QStringList { addFailed } << false;
    QTest::newRow("old times refused") << "archive_times refuses DELETE" << QStringList { deleteFailed } << false;
    QTest::newRow("times unreadable") << "archive_times unreadable" << QStringList { deleteFailed } << false;
    QTest::newRow("connection lost after the rows") << "connection lost after SetStorageInfo: "
                                                    << QStringList { deleteFailed } << false;
    QTest::newRow("connection lost after the old times") << "connection lost after dleArchive"
                                                         << QStringList { addFailed } << false;
    QTest::newRow("server down") << "server down" << QStringList { "Server error, restart the server!" } << true;
}

// "Yes" in the storage page's bar after a camera was set to "Never", one
// archiving time deleted and one added: the rows and the times are stored
// together or not at all, the recording server hears exactly what was kept,
// the user reads which, and the page shows what is stored.
void CameraDialogFromTreeTest::storagePageSaveIsWhole()
{
    QFETCH(QString, fault);
    QFETCH(QStringList, boxes);
    QFETCH(bool, kept);
    seedScheduledGate();
    const QList<QByteArray> storageBefore = m_fx.rows(QStringLiteral("storage"));
    const QList<QByteArray> timesBefore = m_fx.rows(QStringLiteral("archive_times"));

    Management window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(TreeProbe::open(window, QStringLiteral("m_BtnStorageInfo"), QStringLiteral("Storage Information")));
    QTableView* table = storageTable(window);
    QVERIFY(table);
    auto* page = window.findChild<CCameraStorageInfo*>();
    auto* tip = page->findChild<CSaveTip*>();
    QTableWidget* times = page->findChildren<QTableWidget*>().value(1);
    QCOMPARE(times->rowCount(), 2);

    const QModelIndex mode = table->model()->index(1, 1);
    table->setCurrentIndex(mode);
    table->edit(mode);
    QComboBox* box = nullptr;
    for (QComboBox* b : table->viewport()->findChildren<QComboBox*>())
        box = b;
    QVERIFY(box);
    box->setCurrentIndex(1);
    QTest::keyClick(box, Qt::Key_Return);
    QTRY_COMPARE(table->model()->index(1, 1).data().toString(), QStringLiteral("Never"));
    times->setCurrentCell(1, 0);
    QTest::mouseClick(buttonByText(page, QStringLiteral("Delete")), Qt::LeftButton);
    page->findChild<QTimeEdit*>()->setTime(QTime(14, 0));
    ModalAnswerer answerer(ModalAnswerer::CloseUnexpected);
    answerer.answer(QStringLiteral("Yes"));
    QTest::mouseClick(buttonByText(page, QStringLiteral("Add")), Qt::LeftButton);
    QVERIFY(answerer.waitAllAnswered());
    answerer.clear();
    QCOMPARE(times->rowCount(), 2);
    QVERIFY(tip->isVisible());

    std::function<void()> undo;
    injectFault(fault, &undo);
    for (int i = 0; i < boxes.size(); ++i)
        answerer.answer(QStringLiteral("OK"));
    QTest::mouseClick(tip->findChild<QPushButton*>(QStringLiteral("SaveYes")), Qt::LeftButton);
    QVERIFY(answerer.waitAllAnswered());
    QTest::qWait(50);
    undo();
    QVERIFY2(!DebugLines::stepPending(), "the fault never ran");

    if (kept) {
        QCOMPARE(storedRow(1).recordMode, 1);
        QCOMPARE(bytesOf(storedRow(1).schedule), bytesOf(zeroed<__tagZkSchedulesInfo>()));
        QCOMPARE(bytesOf(storedRow(0)), storageBefore.at(0));
        QCOMPARE(storedTimes(), (QStringList { "02:00:00", "14:00:00" }));
    } else {
        QCOMPARE(m_fx.rows(QStringLiteral("storage")), storageBefore);
        QCOMPARE(m_fx.rows(QStringLiteral("archive_times")), timesBefore);
    }
    QCOMPARE(answerer.texts(), boxes);
    expectServerHeard(fault, { "storage 102", "archive 1003", "archive 1001" });
    if (QTest::currentTestFailed())
        return;
    if (fault == QLatin1String("none")) {
        // Only the time deleted and the time added: 02:00 stays as it was.
        const QList<ServerJournal::Entry> journal = m_fx.journal();
        QCOMPARE(journal.at(0).records, QList<QByteArray> { bytesOf(storedRow(1)) });
        QCOMPARE(journal.at(1).records, QList<QByteArray> { timesBefore.at(1) });
        QCOMPARE(m_fx.rows(QStringLiteral("archive_times")).value(0), timesBefore.at(0));
        QCOMPARE(journal.at(2).records, QList<QByteArray> { m_fx.rows(QStringLiteral("archive_times")).value(1) });
    }
    // What is stored after a kept save; the edits, still to be saved, after a refused one.
    QCOMPARE(table->model()->index(1, 1).data().toString(), QStringLiteral("Never"));
    QStringList shown;
    for (int row = 0; row < times->rowCount(); ++row)
        shown << times->item(row, 0)->text();
    QCOMPARE(shown, (QStringList { "02:00:00", "14:00:00" }));
    QCOMPARE(tip->isVisible(), !kept);
}

void CameraDialogFromTreeTest::cameraDialogOkIsWhole_data()
{
    const QString none = addSaveFaultColumns();
    const QString deviceFailed = QStringLiteral("Database error ,modify device device failure!") + none;
    QTest::newRow("saved") << "none" << QStringList() << true;
    QTest::newRow("channel refused") << "channels refuses UPDATE" << QStringList { deviceFailed } << false;
    QTest::newRow("storage refused") << "storage refuses UPDATE"
                                     << QStringList { "Database error modify storage failure!",
                                                      "Database error ,modify storage failure!" + none }
                                     << false;
    QTest::newRow("connection lost after the storage row") << "connection lost after SetStorageInfo: "
                                                           << QStringList { deviceFailed } << false;
    QTest::newRow("server down") << "server down" << QStringList { "Server error, restart the server!" } << true;
}

// OK in the camera properties dialog, opened from the camera page, after a
// rename and "Never": the storage row and the channel are stored together or
// not at all, the recording server hears exactly what was kept, the boxes say
// which, and the tree shows the stored name.
void CameraDialogFromTreeTest::cameraDialogOkIsWhole()
{
    QFETCH(QString, fault);
    QFETCH(QStringList, boxes);
    QFETCH(bool, kept);
    seedScheduledGate();
    const QList<QByteArray> storageBefore = m_fx.rows(QStringLiteral("storage"));
    const QList<QByteArray> channelsBefore = m_fx.rows(QStringLiteral("channels"));
    const QList<QByteArray> devicesBefore = m_fx.rows(QStringLiteral("devices"));
    std::function<void()> undo;
    injectFault(fault, &undo);

    Management window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTreeWidget* tree = TreeProbe::tree(window);
    QVERIFY(TreeProbe::open(window, QStringLiteral("m_BtnDeviceInfo"), QStringLiteral("Hardware Devices/Gate/Camera 2")));
    auto* table = window.findChild<CCameraSet*>()->findChild<QTableWidget*>(QStringLiteral("CameraTable"));
    ModalAnswerer answerer(ModalAnswerer::CloseUnexpected);
    answerer.ignore(QStringLiteral("CCameraProperties"));
    for (int i = 0; i < boxes.size(); ++i)
        answerer.answer(QStringLiteral("OK"));
    bool stayedOpen = false;
    bool keptEdits = false;
    const WhenModal<CCameraProperties> driven([&](CCameraProperties* dialog) {
        auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("edtGeneral"));
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, QStringLiteral("Back door"));
        field->clearFocus();
        auto* pages = dialog->findChild<QTreeWidget*>();
        pages->setCurrentItem(pages->topLevelItem(1));
        for (QRadioButton* r : dialog->findChild<CRecordProperties*>()->findChildren<QRadioButton*>()) {
            if (r->text() == QLatin1String("Never"))
                r->click();
        }
        QTest::mouseClick(buttonByText(dialog, QStringLiteral("OK")), Qt::LeftButton);
        // A refused save keeps the dialog with the edits; the user gives up.
        stayedOpen = dialog->isVisible();
        keptEdits = dialog->findChild<QLineEdit*>(QStringLiteral("edtGeneral"))->text() == QLatin1String("Back door");
        if (stayedOpen)
            QTest::mouseClick(buttonByText(dialog, QStringLiteral("Cancel")), Qt::LeftButton);
    });
    const QRect cell = table->visualItemRect(table->item(0, 0));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    QTRY_VERIFY(driven.done());
    QVERIFY(answerer.waitAllAnswered());
    QTRY_VERIFY(!QApplication::activeModalWidget());
    undo();
    QVERIFY2(!DebugLines::stepPending(), "the fault never ran");

    const auto channel = recordFrom<__tagZkChannelParam>(
        m_fx.rows(QStringLiteral("channels"), QStringLiteral("guid = '%1'").arg(guid(1))).value(0));
    if (kept) {
        QCOMPARE(txt(channel.name), QStringLiteral("Back door"));
        QCOMPARE(storedRow(1).recordMode, 1);
        QCOMPARE(bytesOf(storedRow(0)), storageBefore.at(0));
    } else {
        QCOMPARE(m_fx.rows(QStringLiteral("storage")), storageBefore);
        QCOMPARE(m_fx.rows(QStringLiteral("channels")), channelsBefore);
    }
    QCOMPARE(m_fx.rows(QStringLiteral("devices")), devicesBefore);
    QCOMPARE(answerer.texts(), boxes);
    QCOMPARE(stayedOpen, !kept);
    QVERIFY(keptEdits);
    expectServerHeard(fault, { "storage 102", "device 2" });
    if (QTest::currentTestFailed())
        return;
    if (fault == QLatin1String("none")) {
        const QList<ServerJournal::Entry> journal = m_fx.journal();
        QCOMPARE(journal.at(0).records, QList<QByteArray> { bytesOf(storedRow(1)) });
        QCOMPARE(journal.at(1).recordsOfType(QStringLiteral("channel")), QList<QByteArray> { bytesOf(channel) });
    }
    // The tree is built again from what is stored, the camera still chosen.
    const QString shown = kept ? QStringLiteral("Back door") : QStringLiteral("Camera 2");
    QTRY_VERIFY(TreeProbe::item(tree, QStringLiteral("Hardware Devices/Gate/") + shown));
    QVERIFY(!TreeProbe::item(tree, QStringLiteral("Hardware Devices/Gate/") + (kept ? QStringLiteral("Camera 2")
                                                                                      : QStringLiteral("Back door"))));
    QCOMPARE(TreeProbe::path(tree->currentItem()), QStringLiteral("Hardware Devices/Gate/") + shown);
    QCOMPARE(TreeProbe::pageInFront(window), QStringLiteral("CCameraSet"));
    QCOMPARE(table->item(0, 0)->text(), shown);
}

QTEST_MAIN(CameraDialogFromTreeTest)
#include "tst_cameradialogfromtree.moc"
