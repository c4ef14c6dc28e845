// The recording and storage properties dialog against the test database, the
// recording server's journal and a scripted service manager: the rows of both
// pages, the template rows, the editors the rows open, and what OK writes.
#include "allstorageset.h"
#include "cameraproperties.h"
#include "ramodel.h"
#include "recordandarchive.h"
#include "recordandarchivemodel.h"
#include "videorecord.h"
#include "videorecordmodel.h"
#include "vrmodel.h"
#include "findwidgets.h"

#include "fakesteward.h"
#include "modalanswerer.h"
#include "opfixture.h"
#include "schedulecalls.h"
#include "timetable.h"
#include "zkclientsdk.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTreeWidget>
#include <QtTest>

namespace {

// Written the way FakeSteward::calls lists them, so whole lists can be compared, order included.
const QString kStop = QStringLiteral("stop Orvel_Server");
const QString kStart = QStringLiteral("start Orvel_Server");

} // namespace

// Drives the dialog through its buttons and models, and judges a save by the stored rows and the
// server's journal, not by the dialog alone. Before each test init makes a fresh fixture without
// cameras; every test calls seed before it builds a dialog, since the rows are read from a dialog
// right after it is constructed.
class AllStorageSetTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ZkInitClientSDK(); }
    void cleanupTestCase() { ZkClientSDKCleanup(); }
    void init();
    void cleanup() { m_fx.tearDown(); }

    void rowsOfAllCamerasOrOne();
    void pathsTemplate();
    void recordingTemplate();
    void okWithoutEditWritesNothing();
    void okWritesChangedRowsOnce();
    void okFailures_data();
    void okFailures();
    void okUnreadableStorageKeepsDialogOpen();
    void openFromRow();
    void scheduleEditorFromRow();
    void scheduleEditorFromTemplate();

private:
    void seed(int cameras = 3);

    OpFixture m_fx;
    // Filled by seed; the tests take the channel GUIDs from it to find a camera's storage row.
    TestDevice m_device;
    __tagZkSchedulesInfo m_always;
    __tagZkSchedulesInfo m_weekdays;
};

void AllStorageSetTest::init()
{
    // QVERIFY2 returns on failure, so freshStart runs only with a working fixture. It clears what
    // the previous test left in the process-wide journals and hook.
    QVERIFY2(m_fx.setUp(QStringLiteral("allstorage")), qPrintable(m_fx.error()));
    ScheduleCalls::freshStart();
}

void AllStorageSetTest::seed(int cameras)
{
    // A failure here returns from seed alone; the calling test runs on, already marked as failed.
    QVERIFY2(m_fx.storeRecorder(cameras, -1, &m_device, &m_always, &m_weekdays), qPrintable(m_fx.error()));
}

void AllStorageSetTest::rowsOfAllCamerasOrOne()
{
    seed();
    // Braces are needed: with round brackets around QString() this line would declare a function
    // instead of a dialog.
    CAllStorageSet all { QString() };
    QCOMPARE(all.windowTitle(), QStringLiteral("Recording and Storage Properties"));
    auto* tree = all.findChild<QTreeWidget*>();
    QStringList items;
    // Joins each item's text with its user data, so "Video Recording=1" checks both the name and
    // the number behind it.
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        items << QStringLiteral("%1=%2").arg(tree->topLevelItem(i)->text(0)).arg(tree->topLevelItem(i)->data(0, Qt::UserRole).toInt());
    QCOMPARE(items, (QStringList { "Recording and Archiving Paths=0", "Video Recording=1", "Storage Information=2" }));
    auto* stack = all.findChild<QStackedWidget*>(QStringLiteral("rWidget"));
    QCOMPARE(stack->currentWidget(), all.pathsPage());
    // Selecting the third item must turn the stack by itself. The page is compared by class name,
    // so its header is not needed here.
    tree->setCurrentItem(tree->topLevelItem(2));
    QCOMPARE(QString::fromLatin1(stack->currentWidget()->metaObject()->className()), QStringLiteral("CHardInfo"));

    QStringList names;
    for (const RecordArchiveRow* row : all.pathsPage()->model()->rows())
        names << row->cameraName + QLatin1Char('|') + row->recordPath;
    QCOMPARE(names, (QStringList { "Camera 1|/data/rec1", "Camera 2|/data/rec2", "Camera 3|/data/rec3" }));
    names.clear();
    // Only Camera 2 is seeded with a named schedule; the other two show that an empty name stays
    // empty.
    for (const VideoRecordRow* row : all.recordingPage()->model()->rows())
        names << row->cameraName + QLatin1Char('|') + row->scheduleName;
    QCOMPARE(names, (QStringList { "Camera 1|", "Camera 2|Weekdays", "Camera 3|" }));

    // A camera name instead of an empty text narrows both pages to that one camera.
    CAllStorageSet one(QStringLiteral("Camera 2"));
    QCOMPARE(one.pathsPage()->model()->rowCount(), 1);
    QCOMPARE(one.recordingPage()->model()->rowCount(), 1);
    QCOMPARE(one.recordingPage()->model()->rows().at(0)->cameraName, QStringLiteral("Camera 2"));
}

void AllStorageSetTest::pathsTemplate()
{
    seed();
    CAllStorageSet dialog { QString() };
    CRecordAndArchive* page = dialog.pathsPage();
    CRecordAndArchiveModel* t = page->templateRow();
    // On Linux rootPath is "/", so the default reads "/Orvel/Record".
    QCOMPARE(t->recordPath(), QDir::rootPath() + QStringLiteral("Orvel/Record"));
    QCOMPARE(t->archivePath(), QDir::rootPath() + QStringLiteral("Orvel/Archives"));
    QCOMPARE(t->streamIndex(), 0);
    // 7200 minutes are 5 days of 1440 minutes. The template gives the number as text, while the
    // rows hold it as a number.
    QCOMPARE(t->retentionMinutes(), QStringLiteral("7200"));

    // Taken before the first click and compared at the end: the template buttons may change the
    // model, but the database must wait for OK.
    const QList<QByteArray> before = m_fx.rows(QStringLiteral("storage"));
    QTest::mouseClick(buttonByText(page, QStringLiteral("Select All")), Qt::LeftButton);
    for (const RecordArchiveRow* row : page->model()->rows())
        QVERIFY(row->applyTemplate);
    QTest::mouseClick(buttonByText(page, QStringLiteral("Clear All")), Qt::LeftButton);
    for (const RecordArchiveRow* row : page->model()->rows())
        QVERIFY(!row->applyTemplate);
    // Nothing checked: "Set" changes nothing.
    QTest::mouseClick(buttonByText(page, QStringLiteral("Set")), Qt::LeftButton);
    QCOMPARE(page->model()->rows().at(0)->recordPath, QStringLiteral("/data/rec1"));

    CRAModel* model = page->model();
    // Rows 0 and 2 are checked and row 1 is left out, so the middle row shows whether "Set" keeps
    // to the checked ones.
    model->setData(model->index(0, 0), Qt::Checked, Qt::CheckStateRole);
    model->setData(model->index(2, 0), Qt::Checked, Qt::CheckStateRole);
    auto* table = page->findChildren<QTableWidget*>().value(0);
    // Cell 4 of the template row holds the stream choice. Index 1 differs from the seeded 0, which
    // proves that the stream is copied along with the paths.
    static_cast<QComboBox*>(table->cellWidget(0, 4))->setCurrentIndex(1);
    QTest::mouseClick(buttonByText(page, QStringLiteral("Set")), Qt::LeftButton);
    QStringList rows;
    for (const RecordArchiveRow* row : model->rows())
        rows << QStringLiteral("%1|%2|%3|%4|%5").arg(row->applyTemplate).arg(row->recordPath, row->archivePath)
                    .arg(row->streamIndex).arg(row->retentionMinutes);
    const QString root = QDir::rootPath();
    // The first field is the check mark, still 1 after "Set". Row 1 keeps its own "/data/rec2" and
    // "/arc" with stream 0.
    QCOMPARE(rows, (QStringList { QStringLiteral("1|%1Orvel/Record|%1Orvel/Archives|1|7200").arg(root),
                                  "0|/data/rec2|/arc|0|7200",
                                  QStringLiteral("1|%1Orvel/Record|%1Orvel/Archives|1|7200").arg(root) }));
    QCOMPARE(m_fx.rows(QStringLiteral("storage")), before);
}

void AllStorageSetTest::recordingTemplate()
{
    seed();
    CAllStorageSet dialog { QString() };
    CVideoRecord* page = dialog.recordingPage();
    // The template is the page's first QTableWidget, and its editors are reached by column. The
    // static casts check nothing, so a moved column would have to be changed here as well.
    auto* table = page->findChildren<QTableWidget*>().value(0);
    auto* mode = static_cast<QComboBox*>(table->cellWidget(0, 2));
    auto* schedule = static_cast<QComboBox*>(table->cellWidget(0, 3));
    auto* pre = static_cast<QCheckBox*>(table->cellWidget(0, 4));
    auto* preSeconds = static_cast<QLineEdit*>(table->cellWidget(0, 5));
    auto* postSeconds = static_cast<QLineEdit*>(table->cellWidget(0, 7));
    QCOMPARE(table->item(0, 1)->text(), QStringLiteral("Template->"));
    QCOMPARE(mode->currentText(), QStringLiteral("Motion detection"));
    QCOMPARE(schedule->currentText(), QStringLiteral("ALWAYS"));
    QVERIFY(!pre->isChecked());
    QCOMPARE(preSeconds->text(), QStringLiteral("3"));
    QCOMPARE(postSeconds->text(), QStringLiteral("3"));

    // Index 1 is "Never": with nothing to record the schedule is disabled and loses its selection,
    // and the pre-recording fields are disabled too.
    mode->setCurrentIndex(1);
    QVERIFY(!schedule->isEnabled());
    QCOMPARE(schedule->currentIndex(), -1);
    QVERIFY(!pre->isEnabled() && !preSeconds->isEnabled());
    mode->setCurrentIndex(3);
    QVERIFY(schedule->isEnabled());
    // Leaving "Never" selects entry 1 again. Entry 0 would not do as a default, because choosing
    // it opens the schedule editor.
    QCOMPARE(schedule->currentIndex(), 1);
    pre->setChecked(true);
    QVERIFY(preSeconds->isEnabled());
    schedule->setCurrentIndex(2);
    preSeconds->setText(QString());   // empty: applied as 3
    postSeconds->setText(QStringLiteral("40"));

    CVRModel* model = page->model();
    model->setData(model->index(1, 0), Qt::Checked, Qt::CheckStateRole);
    model->setData(model->index(2, 0), Qt::Checked, Qt::CheckStateRole);
    QTest::mouseClick(buttonByText(page, QStringLiteral("Set")), Qt::LeftButton);
    QStringList rows;
    for (const VideoRecordRow* row : model->rows())
        rows << QStringLiteral("%1|%2|%3|%4|%5|%6").arg(row->recordMode).arg(row->scheduleName).arg(row->preRecordEnabled)
                    .arg(row->preRecordSeconds).arg(row->postRecordEnabled).arg(row->postRecordSeconds);
    // The fields are mode, schedule, pre-recording on, its seconds, post-recording on, its
    // seconds. Row 0 is unchecked and keeps its 5 seconds. The 40 post-recording seconds are
    // copied although their switch is 0.
    QCOMPARE(rows, (QStringList { "0||0|5|0|5", "3|Weekdays|1|3|0|40", "3|Weekdays|1|3|0|40" }));

    // "Never" in the template gives the checked rows an empty schedule.
    mode->setCurrentIndex(1);
    // Rows 1 and 2 are still checked from the first "Set", so this one reaches them without
    // another selection.
    QTest::mouseClick(buttonByText(page, QStringLiteral("Set")), Qt::LeftButton);
    QCOMPARE(model->rows().at(1)->recordMode, 1);
    QCOMPARE(model->rows().at(1)->scheduleName, QString());
}

void AllStorageSetTest::okWithoutEditWritesNothing()
{
    seed();
    // The server runs although no call is expected; an empty journal would prove little if nothing
    // could receive a call.
    QVERIFY2(m_fx.startServer(), qPrintable(m_fx.error()));
    const QList<QByteArray> before = m_fx.rows(QStringLiteral("storage"));
    CAllStorageSet dialog { QString() };
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    ModalAnswerer answerer(ModalAnswerer::CloseUnexpected);
    QTest::mouseClick(buttonByText(&dialog, QStringLiteral("OK")), Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
    // Gives a late box or server call 50 ms to turn up before both are checked to be absent.
    QTest::qWait(50);
    QVERIFY(answerer.seen().isEmpty());
    QCOMPARE(ServerJournal::calls(m_fx.journal()), QStringList());
    QCOMPARE(m_fx.rows(QStringLiteral("storage")), before);
}

void AllStorageSetTest::okWritesChangedRowsOnce()
{
    seed();
    QVERIFY2(m_fx.startServer(), qPrintable(m_fx.error()));
    const QString second = txt(m_device.channels[1].channelGuid);
    const QString third = txt(m_device.channels[2].channelGuid);
    // Whole records are kept from before the edit, so the expected ones differ in the edited
    // fields alone and any other changed byte fails the comparison.
    const __tagZkStorageInfo secondBefore = m_fx.storageRow(second);
    const __tagZkStorageInfo thirdBefore = m_fx.storageRow(third);
    const __tagZkStorageInfo firstBefore = m_fx.storageRow(txt(m_device.channels[0].channelGuid));

    CAllStorageSet dialog { QString() };
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Camera 3: another retention; camera 2: "Never".
    CRAModel* paths = dialog.pathsPage()->model();
    // The two edits lie on different pages and different cameras, so OK has to gather the changes
    // of both models into one write.
    paths->setData(paths->index(2, 5), 60, Qt::DisplayRole);
    CVRModel* recording = dialog.recordingPage()->model();
    recording->setData(recording->index(1, 2), 1, Qt::DisplayRole);
    ModalAnswerer answerer(ModalAnswerer::CloseUnexpected);
    QTest::mouseClick(buttonByText(&dialog, QStringLiteral("OK")), Qt::LeftButton);
    QVERIFY(!dialog.isVisible());

    __tagZkStorageInfo secondAfter = secondBefore;
    secondAfter.recordMode = 1;
    // "Never" also empties the stored schedule. Camera 2 had "Weekdays", so leftover bytes of it
    // would show in the comparison.
    secondAfter.schedule = zeroed<__tagZkSchedulesInfo>();
    __tagZkStorageInfo thirdAfter = thirdBefore;
    thirdAfter.retentionMinutes = 60;
    QCOMPARE(bytesOf(m_fx.storageRow(second)), bytesOf(secondAfter));
    QCOMPARE(bytesOf(m_fx.storageRow(third)), bytesOf(thirdAfter));
    QCOMPARE(bytesOf(m_fx.storageRow(txt(m_device.channels[0].channelGuid))), bytesOf(firstBefore));
    const auto journal = m_fx.journal();
    // One call carries both cameras. Two calls, one for each page, would fail here even if the
    // database ended up right.
    QCOMPARE(ServerJournal::calls(journal), QStringList { "storage 102" });
    // The records arrive in camera order, 2 before 3, although camera 3 was edited first; camera 1
    // must not be among them.
    QCOMPARE(journal.at(0).recordsOfType(QStringLiteral("storage")),
             (QList<QByteArray> { bytesOf(secondAfter), bytesOf(thirdAfter) }));
    QVERIFY(answerer.seen().isEmpty());
}

void AllStorageSetTest::okFailures_data()
{
    QTest::addColumn<QString>("failure");   // "database", "server"
    // Result 0 makes the scripted stop fail. The database case expects no service call at all, so
    // its 1 has no effect.
    QTest::addColumn<int>("stopResult");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QStringList>("steward");
    QTest::newRow("database refuses") << "database" << 1 << "Database error, modify storage failure!" << QStringList();
    QTest::newRow("server down") << "server" << 1 << "Server error, restart the server!" << QStringList { kStop, kStart };
    // When the stop fails no start may follow, so the list ends after one entry; the user sees the
    // same box either way.
    QTest::newRow("server down, stop fails") << "server" << 0 << "Server error, restart the server!" << QStringList { kStop };
}

void AllStorageSetTest::okFailures()
{
    QFETCH(QString, failure);
    QFETCH(int, stopResult);
    QFETCH(QString, box);
    QFETCH(QStringList, steward);

    seed();
    // The failure is set before the dialog is built, and the dialog must still open with its rows.
    QVERIFY2(m_fx.failStorageWrite(failure), qPrintable(m_fx.error()));
    FakeSteward::setStopResult(QStringLiteral("Orvel_Server"), stopResult);
    CAllStorageSet dialog { QString() };
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    CRAModel* paths = dialog.pathsPage()->model();
    paths->setData(paths->index(0, 4), 2, Qt::DisplayRole);
    ModalAnswerer answerer(ModalAnswerer::CloseUnexpected);
    // The answer is queued before the click because the box is modal and may hold up the click
    // until it is closed. A further box would be closed and would show up in texts.
    answerer.answer(QStringLiteral("OK"));
    QTest::mouseClick(buttonByText(&dialog, QStringLiteral("OK")), Qt::LeftButton);
    QVERIFY(answerer.waitAllAnswered());
    QCOMPARE(answerer.texts(), QStringList { box });
    QCOMPARE(answerer.seen().at(0).title, QStringLiteral("Orvel"));
    QCOMPARE(FakeSteward::calls(), steward);
    QCOMPARE(ServerJournal::calls(m_fx.journal()), QStringList());
    // A refused save keeps nothing: the dialog stays open with the edit.
    QCOMPARE(dialog.isVisible(), failure == QLatin1String("database"));
    QCOMPARE(paths->rows().at(0)->streamIndex, 2);
}

// Without the stored rows nothing can be merged: the user is told, and the
// dialog stays open with the edits, to be written once the database is back.
void AllStorageSetTest::okUnreadableStorageKeepsDialogOpen()
{
    seed();
    QVERIFY2(m_fx.startServer(), qPrintable(m_fx.error()));
    const QString first = txt(m_device.channels[0].channelGuid);
    const QList<QByteArray> before = m_fx.rows(QStringLiteral("storage"));
    CAllStorageSet dialog { QString() };
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    CRAModel* paths = dialog.pathsPage()->model();
    paths->setData(paths->index(0, 5), 60, Qt::DisplayRole);
    // A failed connect, reported as a negative result, takes the place of the working connection,
    // so the OK below cannot read the stored rows. The dialog was built earlier and already has
    // its own.
    QVERIFY(m_fx.info()->ConnectDatabase("127.0.0.1", 1, "nobody", "", "nothing") < 0);

    ModalAnswerer answerer(ModalAnswerer::CloseUnexpected);
    answerer.answer(QStringLiteral("OK"));
    QTest::mouseClick(buttonByText(&dialog, QStringLiteral("OK")), Qt::LeftButton);
    QVERIFY(answerer.waitAllAnswered());
    QCOMPARE(answerer.texts(), QStringList { "Database error, modify storage failure!" });
    QCOMPARE(answerer.seen().at(0).title, QStringLiteral("Orvel"));
    QVERIFY(dialog.isVisible());
    // The fixture must still be able to read the table here, apart from the connection just
    // broken.
    QCOMPARE(m_fx.rows(QStringLiteral("storage")), before);
    QCOMPARE(ServerJournal::calls(m_fx.journal()), QStringList());

    QCOMPARE(m_fx.info()->ConnectDatabase(TestDatabase::host(), TestDatabase::port(), TestDatabase::user(),
                                          TestDatabase::password(), m_fx.database()->schema()),
             0);
    // No edit is repeated before this second OK, so the 60 minutes found afterwards can only come
    // from the edit the dialog kept.
    QTest::mouseClick(buttonByText(&dialog, QStringLiteral("OK")), Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(m_fx.storageRow(first).retentionMinutes, 60);
    QCOMPARE(ServerJournal::calls(m_fx.journal()), QStringList { "storage 102" });
    // Still the one box from the first attempt: the second save went through without a message.
    QCOMPARE(answerer.seen().size(), 1);
}

void AllStorageSetTest::openFromRow()
{
    seed();
    CAllStorageSet dialog { QString() };
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QString opened;
    QTimer poll;
    poll.setInterval(20);
    // The camera window is modal and may keep the click below from returning, so a timer reads its
    // name field and closes it from within the window's own event loop. Ticks before the window
    // appears do nothing.
    connect(&poll, &QTimer::timeout, [&] {
        auto* camera = qobject_cast<CCameraProperties*>(QApplication::activeModalWidget());
        if (!camera)
            return;
        opened = camera->findChild<QLineEdit*>(QStringLiteral("edtGeneral"))->text();
        camera->reject();
    });
    poll.start();
    // A click on the row's "Open" cell brings its button; a click on that opens the camera.
    // The paths page's table has no button column; the recording page's has.
    QCOMPARE(dialog.pathsPage()->model()->columnCount(), 6);
    QTableView* view = dialog.recordingPage()->cameraTable();
    const QModelIndex open = view->model()->index(1, 8);
    view->edit(open);
    // The view may give no button for the cell, or a widget of another kind. The search below then
    // takes the last button found in the viewport.
    auto* openButton = view->indexWidget(open) ? qobject_cast<QPushButton*>(view->indexWidget(open)) : nullptr;
    if (!openButton) {
        for (QPushButton* b : view->viewport()->findChildren<QPushButton*>())
            openButton = b;
    }
    QVERIFY(openButton);
    QCOMPARE(openButton->text(), QStringLiteral("Open"));
    QTest::mouseClick(openButton, Qt::LeftButton);
    // Waits for the timer to have seen the window. "Camera 2" is row 1, so the button opened the
    // camera of its own row.
    QTRY_COMPARE(opened, QStringLiteral("Camera 2"));
}

void AllStorageSetTest::scheduleEditorFromRow()
{
    seed();
    CAllStorageSet dialog { QString() };
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    CTimetable* shown = nullptr;
    // The hook only remembers the editor and leaves it open, so its state can be checked once the
    // combo box has reacted.
    ScheduleCalls::setHook([&](CTimetable* editor) { shown = editor; });
    QTableView* view = dialog.recordingPage()->cameraTable();
    const QModelIndex cell = view->model()->index(1, 3);
    view->edit(cell);
    QComboBox* box = nullptr;
    // The list exists only while the cell is being edited, hence the edit call first; the last
    // combo box found is taken.
    for (QComboBox* b : view->viewport()->findChildren<QComboBox*>())
        box = b;
    QVERIFY(box);
    box->setCurrentIndex(0);   // "Edit"
    // The editor gets the row's camera, schedule and channel GUID; the closing 3 is the mode
    // passed with them.
    QCOMPARE(ScheduleCalls::calls(),
             QStringList { QStringLiteral("camera Camera 2|Weekdays|%1|3").arg(txt(m_device.channels[1].channelGuid)) });
    // The editor is still visible when setCurrentIndex has returned, so opening it from a row does
    // not block, unlike a dialog run with exec.
    QVERIFY(shown && shown->isVisible() && shown->isModal());
    QCOMPARE(shown->parent(), dialog.recordingPage());
    shown->reject();
}

void AllStorageSetTest::scheduleEditorFromTemplate()
{
    seed();
    CAllStorageSet dialog { QString() };
    auto* table = dialog.recordingPage()->findChildren<QTableWidget*>().value(0);
    auto* schedule = static_cast<QComboBox*>(table->cellWidget(0, 3));
    schedule->setCurrentIndex(2);   // "Weekdays"
    // The hook runs inside setInfo, where the editor may not be shown yet. A zero timer puts off
    // the reject until an event loop runs, and with the editor as context it is dropped if the
    // editor goes first.
    ScheduleCalls::setHook([](CTimetable* editor) { QTimer::singleShot(0, editor, &QDialog::reject); });
    schedule->setCurrentIndex(0);
    QCOMPARE(ScheduleCalls::calls(), QStringList { "template false" });
    // "Edit" is a command and not a schedule: once the editor is closed the box must return to
    // entry 2, chosen before.
    QCOMPARE(schedule->currentText(), QStringLiteral("Weekdays"));
}

// The test class is declared in this source file, so the moc output with its slot table has to be
// included below it.
QTEST_MAIN(AllStorageSetTest)
#include "tst_allstorageset.moc"
