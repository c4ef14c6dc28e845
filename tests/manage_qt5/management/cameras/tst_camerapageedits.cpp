// The camera page and the storage page as a user edits them from the main
// window: what another window stored meanwhile is neither hidden nor written
// over, the bar follows the edits, and no edit is dropped without a word.
#include "cameraproperties.h"
#include "cameraset.h"
#include "editbox.h"
#include "management.h"
#include "patheditbutton.h"
#include "savetip.h"
#include "schedulecalls.h"
#include "timetable.h"
#include "storageinfo.h"
#include "cameramodel.h"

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
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTreeWidget>
#include <QtTest>

class CameraPageEditsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase() { ZkClientSDKCleanup(); }
    void init();
    void cleanup() { m_fx.tearDown(); }

    void pageShowsWhatADialogStored();
    void saveKeepsWhatOthersStored();
    void barFollowsTheAnswer_data();
    void barFollowsTheAnswer();
    void refusedSaveKeepsTheEdits();
    void storageComboChoiceIsAnEdit();
    void typedFolderIsCheckedAndSaved();
    void modeWithoutScheduleWarns();
    void editOpensTheEditorWithNoSchedule();

private:
    // "Gate" with two cameras recording "Never", no schedules stored.
    void seedGate();
    QString guid(int camera) const { return txt(m_gate.channels[std::size_t(camera)].channelGuid); }
    __tagZkStorageInfo stored(int camera) const { return m_fx.storageRow(guid(camera)); }
    void storeRow(const __tagZkStorageInfo& row)
    {
        QCOMPARE(m_fx.info()->SetStorageInfo(ZK_REQ_STORAGE_MODIFY, &row, 1), 0);
    }

    struct Page {
        CCameraSet* page = nullptr;
        CSaveTip* tip = nullptr;
        QTableWidget* table = nullptr;
        QComboBox* mode() const { return qobject_cast<QComboBox*>(table->cellWidget(0, 1)); }
        QComboBox* schedule() const { return qobject_cast<QComboBox*>(table->cellWidget(0, 2)); }
        QEditBox* retention() const { return qobject_cast<QEditBox*>(table->cellWidget(0, 3)); }
        QPathEditButton* folder(int column) const { return qobject_cast<QPathEditButton*>(table->cellWidget(0, column)); }
    };
    Page cameraPage(const Management& window) const;
    // The window shown and the camera's page opened from the tree, as a user does.
    static bool showCamera(Management& window, const QString& camera);
    // Types a number of the retention's current unit, as a user does.
    static void typeRetention(const Page& p, const QString& number);

    OpFixture m_fx;
    TestDevice m_gate;
};

void CameraPageEditsTest::initTestCase()
{
    DebugLines::install();
    ZkInitClientSDK();
}

void CameraPageEditsTest::init()
{
    QVERIFY2(m_fx.setUp(QStringLiteral("camedits")), qPrintable(m_fx.error()));
    FakeSteward::reset();
    VideoWnd::clearJournal();
    currentUserName = QStringLiteral("root");
    currentUserType = 1;
    ScheduleCalls::clear();
    ScheduleCalls::setHook(nullptr);
}

void CameraPageEditsTest::seedGate()
{
    m_gate = makeDevice(QStringLiteral("Gate"), QStringLiteral("127.0.0.21"), 8000, 2);
    QVERIFY(m_fx.storeDevice(m_gate));
    std::vector<__tagZkStorageInfo> storage;
    for (const auto& c : m_gate.channels) {
        storage.push_back(makeStorage(txt(c.channelGuid)));
        storage.back().recordMode = 1;
    }
    QCOMPARE(m_fx.info()->SetStorageInfo(ZK_REQ_STORAGE_ADD, storage.data(), 2), 0);
}

CameraPageEditsTest::Page CameraPageEditsTest::cameraPage(const Management& window) const
{
    Page p;
    p.page = window.findChild<CCameraSet*>();
    if (p.page) {
        p.tip = p.page->findChild<CSaveTip*>();
        p.table = p.page->findChild<QTableWidget*>(QStringLiteral("CameraTable"));
    }
    return p;
}

bool CameraPageEditsTest::showCamera(Management& window, const QString& camera)
{
    window.show();
    return QTest::qWaitForWindowExposed(&window)
           && TreeProbe::open(window, QStringLiteral("m_BtnDeviceInfo"), QStringLiteral("Hardware Devices/Gate/") + camera);
}

void CameraPageEditsTest::typeRetention(const Page& p, const QString& number)
{
    auto* field = p.retention()->findChild<QLineEdit*>();
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, number);
}

// The camera properties dialog, opened from the page and cancelled, leaves
// behind what its schedule editor stored: mode and schedule. The page shows
// them, and an edit of another field saves over them, not over the page's
// old copy.
void CameraPageEditsTest::pageShowsWhatADialogStored()
{
    seedGate();
    QVERIFY2(m_fx.startServer(), qPrintable(m_fx.error()));
    Management window;
    QVERIFY(showCamera(window, QStringLiteral("Camera 1")));
    const Page p = cameraPage(window);
    QVERIFY(p.table);
    QCOMPARE(p.mode()->currentText(), QStringLiteral("Never"));

    const __tagZkSchedulesInfo night = makeSchedule(QStringLiteral("Night"), QStringLiteral("1,0,21600"));
    const WhenModal<CCameraProperties> driven([&](CCameraProperties* dialog) {
        // What the schedule editor inside the dialog stores, then Cancel.
        m_fx.info()->SetSchedulesInfo(ZK_REQ_RECORD_SCHEDULE_ADD, &night, 1);
        __tagZkStorageInfo row = stored(0);
        row.recordMode = 2;
        row.schedule = night;
        m_fx.info()->SetStorageInfo(ZK_REQ_STORAGE_MODIFY, &row, 1);
        QTest::mouseClick(buttonByText(dialog, QStringLiteral("Cancel")), Qt::LeftButton);
    });
    const QRect cell = p.table->visualItemRect(p.table->item(0, 0));
    QTest::mouseClick(p.table->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    QTest::mouseDClick(p.table->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    QTRY_VERIFY(driven.done());
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QCOMPARE(stored(0).recordMode, 2);

    QCOMPARE(p.mode()->currentText(), QStringLiteral("Motion detection"));
    QCOMPARE(p.schedule()->currentText(), QStringLiteral("Night"));
    QVERIFY(p.schedule()->isEnabled());
    QVERIFY(!p.tip->isVisible());

    typeRetention(p, QStringLiteral("3"));   // 3 hours
    QVERIFY(p.tip->isVisible());
    ModalAnswerer answerer(ModalAnswerer::CloseUnexpected);
    QTest::mouseClick(p.tip->findChild<QPushButton*>(QStringLiteral("SaveYes")), Qt::LeftButton);
    QTest::qWait(50);
    QVERIFY(answerer.seen().isEmpty());
    const __tagZkStorageInfo after = stored(0);
    QCOMPARE(after.retentionMinutes, 180);
    QCOMPARE(after.recordMode, 2);
    QCOMPARE(txt(after.schedule.name), QStringLiteral("Night"));
    QCOMPARE(txt(after.schedule.scheduleText), QStringLiteral("1,0,21600"));
}

// A row stored by another window while the page holds edits: the save writes
// only the fields the user changed, over the newer row.
void CameraPageEditsTest::saveKeepsWhatOthersStored()
{
    seedGate();
    QVERIFY2(m_fx.startServer(), qPrintable(m_fx.error()));
    Management window;
    QVERIFY(showCamera(window, QStringLiteral("Camera 2")));
    const Page p = cameraPage(window);
    typeRetention(p, QStringLiteral("5"));

    const __tagZkSchedulesInfo night = makeSchedule(QStringLiteral("Night"), QStringLiteral("1,0,21600"));
    QCOMPARE(m_fx.info()->SetSchedulesInfo(ZK_REQ_RECORD_SCHEDULE_ADD, &night, 1), 0);
    __tagZkStorageInfo newer = stored(1);
    newer.recordMode = 3;
    newer.schedule = night;
    RecordField::setText(newer.archivePath, QStringLiteral("/elsewhere"));
    storeRow(newer);

    ModalAnswerer answerer(ModalAnswerer::CloseUnexpected);
    QTest::mouseClick(p.tip->findChild<QPushButton*>(QStringLiteral("SaveYes")), Qt::LeftButton);
    QTest::qWait(50);
    QVERIFY(answerer.seen().isEmpty());
    const __tagZkStorageInfo after = stored(1);
    QCOMPARE(after.retentionMinutes, 300);
    QCOMPARE(after.recordMode, 3);
    QCOMPARE(txt(after.schedule.name), QStringLiteral("Night"));
    QCOMPARE(txt(after.archivePath), QStringLiteral("/elsewhere"));
    QCOMPARE(txt(after.recordPath), QStringLiteral("/rec"));
    // The server heard the row as stored.
    const auto journal = m_fx.journal();
    QCOMPARE(journal.size(), 1);
    QCOMPARE(journal.at(0).records.value(0), m_fx.rows(QStringLiteral("storage"), QStringLiteral("channel_guid = '%1'").arg(guid(1))).value(0));
    // And the page shows it.
    QCOMPARE(cameraPage(window).mode()->currentText(), QStringLiteral("Timer recording"));
    QCOMPARE(cameraPage(window).folder(5)->text(), QStringLiteral("/elsewhere"));
}

void CameraPageEditsTest::barFollowsTheAnswer_data()
{
    QTest::addColumn<QString>("answer");
    QTest::newRow("No") << "No";
    QTest::newRow("Yes") << "Yes";
}

// Leaving a camera with changes asks; whatever the answer, the next camera
// shows without the bar, since it has nothing to save.
void CameraPageEditsTest::barFollowsTheAnswer()
{
    QFETCH(QString, answer);
    seedGate();
    QVERIFY2(m_fx.startServer(), qPrintable(m_fx.error()));
    Management window;
    QVERIFY(showCamera(window, QStringLiteral("Camera 1")));
    QTreeWidget* tree = TreeProbe::tree(window);
    const Page p = cameraPage(window);
    typeRetention(p, QStringLiteral("2"));
    QVERIFY(p.tip->isVisible());

    ModalAnswerer answerer(ModalAnswerer::CloseUnexpected);
    answerer.answer(answer);
    TreeProbe::click(tree, TreeProbe::item(tree, QStringLiteral("Hardware Devices/Gate/Camera 2")));
    QVERIFY(answerer.waitAllAnswered());
    QCOMPARE(answerer.texts(),
             QStringList { "You have made changes to the configuration. Save the changes to apply them to the system?" });
    QCOMPARE(p.table->item(0, 0)->text(), QStringLiteral("Camera 2"));
    QVERIFY(!p.tip->isVisible());
    QCOMPARE(stored(0).retentionMinutes, answer == QLatin1String("Yes") ? 120 : 60);
    // Nothing to ask when leaving the untouched camera.
    TreeProbe::click(tree, TreeProbe::item(tree, QStringLiteral("Hardware Devices/Gate/Camera 1")));
    QTest::qWait(50);
    QCOMPARE(answerer.seen().size(), 1);
}

// A save refused before anything was written keeps the page's edits and its
// bar: leaving afterwards still asks.
void CameraPageEditsTest::refusedSaveKeepsTheEdits()
{
    seedGate();
    QVERIFY2(m_fx.startServer(), qPrintable(m_fx.error()));
    const QList<QByteArray> before = m_fx.rows(QStringLiteral("storage"));
    QTemporaryDir scratch;
    // A folder the system makes, whose name the record cannot hold.
    const QString part(100, QChar(0x00E9));
    const QString tooLong = scratch.filePath(part + QLatin1Char('/') + part);
    QVERIFY(QDir().mkpath(tooLong));

    Management window;
    QVERIFY(showCamera(window, QStringLiteral("Camera 1")));
    const Page p = cameraPage(window);
    QPathEditButton* archive = p.folder(5);
    ModalAnswerer answerer(ModalAnswerer::CloseUnexpected);
    // What the "..." button does with the folder the user picked.
    archive->validPath(tooLong);
    QCOMPARE(archive->text(), tooLong);
    QVERIFY(p.tip->isVisible());

    answerer.answer(QStringLiteral("OK"));
    QTest::mouseClick(p.tip->findChild<QPushButton*>(QStringLiteral("SaveYes")), Qt::LeftButton);
    QVERIFY(answerer.waitAllAnswered());
    QCOMPARE(answerer.texts().value(0), QStringLiteral("The folder name is too long to be stored: %1").arg(tooLong));
    QCOMPARE(m_fx.rows(QStringLiteral("storage")), before);
    QCOMPARE(m_fx.journal().size(), 0);
    QCOMPARE(cameraPage(window).folder(5)->text(), tooLong);
    QVERIFY(p.tip->isVisible());

    answerer.answer(QStringLiteral("No"));
    // The first click after a closed message box reaches nothing offscreen:
    // the task button takes it, as in the user's way to the tree.
    QVERIFY(TreeProbe::open(window, QStringLiteral("m_BtnDeviceInfo"), QStringLiteral("Hardware Devices/Gate/Camera 2")));
    QVERIFY(answerer.waitAllAnswered());
    QCOMPARE(answerer.texts().value(1),
             QStringLiteral("You have made changes to the configuration. Save the changes to apply them to the system?"));
    QCOMPARE(m_fx.rows(QStringLiteral("storage")), before);
}

// On the storage page, a record mode chosen in its cell is an edit at once:
// the bar shows before the cell loses the focus, and leaving saves it.
void CameraPageEditsTest::storageComboChoiceIsAnEdit()
{
    seedGate();
    QVERIFY2(m_fx.startServer(), qPrintable(m_fx.error()));
    Management window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTreeWidget* tree = TreeProbe::tree(window);
    QVERIFY(TreeProbe::open(window, QStringLiteral("m_BtnStorageInfo"), QStringLiteral("Storage Information")));
    auto* page = window.findChild<CCameraStorageInfo*>();
    QTableView* table = nullptr;
    for (QTableView* view : page->findChildren<QTableView*>()) {
        if (view->isVisible() && qobject_cast<CCameraModel*>(view->model()))
            table = view;
    }
    QVERIFY(table);
    auto* tip = page->findChild<CSaveTip*>();

    const QModelIndex mode = table->model()->index(1, 1);
    table->setCurrentIndex(mode);
    table->edit(mode);
    QComboBox* box = nullptr;
    for (QComboBox* b : table->viewport()->findChildren<QComboBox*>())
        box = b;
    QVERIFY(box);
    box->setFocus();
    QCOMPARE(box->currentText(), QStringLiteral("Never"));
    QTest::keyClick(box, Qt::Key_Up);   // "Always"
    QCOMPARE(box->currentText(), QStringLiteral("Always"));
    QVERIFY(box->hasFocus());
    QVERIFY(tip->isVisible());

    ModalAnswerer answerer(ModalAnswerer::CloseUnexpected);
    answerer.answer(QStringLiteral("Yes"));
    TreeProbe::click(tree, TreeProbe::item(tree, QStringLiteral("Storage Information/Camera 1")));
    QVERIFY(answerer.waitAllAnswered());
    QCOMPARE(stored(1).recordMode, 0);
    QCOMPARE(stored(0).recordMode, 1);
}

// A folder typed into the row is an edit like any other and is checked as a
// chosen one: one that cannot be made is refused at once, and one that can no
// longer be used when the user saves is refused before anything is written.
void CameraPageEditsTest::typedFolderIsCheckedAndSaved()
{
    seedGate();
    QVERIFY2(m_fx.startServer(), qPrintable(m_fx.error()));
    const QList<QByteArray> before = m_fx.rows(QStringLiteral("storage"));
    QTemporaryDir scratch;
    const QString typed = scratch.filePath(QStringLiteral("typed"));
    const QString permission = QStringLiteral("You do not have permission to operate this path!");

    Management window;
    QVERIFY(showCamera(window, QStringLiteral("Camera 1")));
    const Page p = cameraPage(window);
    auto* field = p.folder(4)->findChild<QLineEdit*>();
    ModalAnswerer answerer(ModalAnswerer::CloseUnexpected);

    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("/proc/nope/rec"));
    answerer.answer(QStringLiteral("OK"));
    QTest::keyClick(field, Qt::Key_Return);
    QVERIFY(answerer.waitAllAnswered());
    QCOMPARE(answerer.texts(), QStringList { permission });
    QCOMPARE(field->text(), QStringLiteral("/rec"));
    QVERIFY(!QFileInfo::exists(QStringLiteral("/proc/nope")));

    field->selectAll();
    QTest::keyClicks(field, typed);
    QVERIFY(p.tip->isVisible());
    QTest::keyClick(field, Qt::Key_Return);
    QCOMPARE(field->text(), typed);
    QCOMPARE(answerer.seen().size(), 1);

    // Gone and replaced by a file before the save: refused, nothing written.
    QVERIFY(QDir(typed).removeRecursively());
    QFile blocker(typed);
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    answerer.answer(QStringLiteral("OK"));
    QTest::mouseClick(p.tip->findChild<QPushButton*>(QStringLiteral("SaveYes")), Qt::LeftButton);
    QVERIFY(answerer.waitAllAnswered());
    QCOMPARE(answerer.texts().mid(1), QStringList { permission });
    QCOMPARE(m_fx.rows(QStringLiteral("storage")), before);
    QCOMPARE(m_fx.journal().size(), 0);
    QVERIFY(p.tip->isVisible());
    QCOMPARE(cameraPage(window).folder(4)->text(), typed);

    QVERIFY(QFile::remove(typed));
    QTest::mouseClick(p.tip->findChild<QPushButton*>(QStringLiteral("SaveYes")), Qt::LeftButton);
    QTest::qWait(50);
    QCOMPARE(answerer.seen().size(), 2);
    QCOMPARE(txt(stored(0).recordPath), typed);
    QCOMPARE(txt(stored(0).archivePath), QStringLiteral("/arc"));
    QCOMPARE(m_fx.journal().size(), 1);
    QVERIFY(!p.tip->isVisible());
}

// "Motion detection" with no schedule stored: the save warns that the camera
// will not record; "No" writes nothing and keeps the edit, "Yes" saves it.
void CameraPageEditsTest::modeWithoutScheduleWarns()
{
    seedGate();
    QVERIFY2(m_fx.startServer(), qPrintable(m_fx.error()));
    const QList<QByteArray> before = m_fx.rows(QStringLiteral("storage"));
    Management window;
    QVERIFY(showCamera(window, QStringLiteral("Camera 1")));
    const Page p = cameraPage(window);
    p.mode()->setCurrentIndex(2);
    QCOMPARE(p.schedule()->currentText(), QString());
    QVERIFY(p.tip->isVisible());

    const QString warning = QStringLiteral(
        "Camera 1: recording on motion or by timer needs a schedule. Without one the camera does not record. Save anyway?");
    ModalAnswerer answerer(ModalAnswerer::CloseUnexpected);
    answerer.answer(QStringLiteral("No"));
    QTest::mouseClick(p.tip->findChild<QPushButton*>(QStringLiteral("SaveYes")), Qt::LeftButton);
    QVERIFY(answerer.waitAllAnswered());
    QCOMPARE(answerer.texts(), QStringList { warning });
    QCOMPARE(m_fx.rows(QStringLiteral("storage")), before);
    QCOMPARE(m_fx.journal().size(), 0);
    QVERIFY(p.tip->isVisible());
    QCOMPARE(cameraPage(window).mode()->currentText(), QStringLiteral("Motion detection"));

    answerer.answer(QStringLiteral("Yes"));
    QTest::mouseClick(p.tip->findChild<QPushButton*>(QStringLiteral("SaveYes")), Qt::LeftButton);
    QVERIFY(answerer.waitAllAnswered());
    QCOMPARE(stored(0).recordMode, 2);
    QVERIFY(!p.tip->isVisible());
}

// With no schedule stored the camera page's box holds only "Edit"; choosing
// it opens the editor all the same.
void CameraPageEditsTest::editOpensTheEditorWithNoSchedule()
{
    seedGate();
    QVERIFY2(m_fx.startServer(), qPrintable(m_fx.error()));
    Management window;
    QVERIFY(showCamera(window, QStringLiteral("Camera 1")));
    const Page p = cameraPage(window);
    p.mode()->setCurrentIndex(2);
    QCOMPARE(p.schedule()->count(), 1);
    QVERIFY(p.schedule()->isEnabled());

    // The user makes "Night" in the editor and saves it for this camera.
    const __tagZkSchedulesInfo night = makeSchedule(QStringLiteral("Night"), QStringLiteral("1,0,21600"));
    ScheduleCalls::setHook([&](CTimetable* editor) {
        m_fx.info()->SetSchedulesInfo(ZK_REQ_RECORD_SCHEDULE_ADD, &night, 1);
        __tagZkStorageInfo row = stored(0);
        row.recordMode = 2;
        row.schedule = night;
        m_fx.info()->SetStorageInfo(ZK_REQ_STORAGE_MODIFY, &row, 1);
        emit editor->isChange();
        QTimer::singleShot(0, editor, &QDialog::reject);
    });
    p.schedule()->setCurrentIndex(0);
    QCOMPARE(ScheduleCalls::calls(), QStringList { QStringLiteral("camera Camera 1||%1|2").arg(guid(0)) });
    QCOMPARE(p.mode()->currentText(), QStringLiteral("Motion detection"));
    QCOMPARE(p.schedule()->currentText(), QStringLiteral("Night"));

}

QTEST_MAIN(CameraPageEditsTest)
#include "tst_camerapageedits.moc"
