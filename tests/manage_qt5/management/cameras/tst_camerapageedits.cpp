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
#include <QLabel>
#include <QStackedWidget>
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
    void refusedFolderLeavesNoBar_data();
    void refusedFolderLeavesNoBar();
    void previewFollowsRename();
    void refusedStorageLeaveShowsItsItem_data();
    void refusedStorageLeaveShowsItsItem();
    void modeWithoutScheduleWarns();
    void editOpensTheEditorWithNoSchedule();
    void failedReadOffersNothingToEdit();
    void refusedSaveOnLeavingKeepsThePage_data();
    void refusedSaveOnLeavingKeepsThePage();
    void storageSaveWritesOnlyTheTimesChanged();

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
    // The storage page's camera table, when it shows.
    static QTableView* storageTable(const Management& window);
    // Chooses a record mode in the storage page's cell of that row, as a user does.
    static void chooseStorageMode(QTableView* table, int row, int mode);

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
    ScheduleCalls::freshStart();
    currentUserName = QStringLiteral("root");
    currentUserType = 1;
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
    QTRY_COMPARE(answerer.seen().size(), 2);
    QCOMPARE(txt(stored(0).recordPath), typed);
    QCOMPARE(txt(stored(0).archivePath), QStringLiteral("/arc"));
    QCOMPARE(m_fx.journal().size(), 1);
    QVERIFY(!p.tip->isVisible());
}

void CameraPageEditsTest::refusedFolderLeavesNoBar_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("otherEdit");   // the retention changed before
    QTest::newRow("recording folder") << 4 << false;
    QTest::newRow("archiving folder") << 5 << false;
    QTest::newRow("recording folder, retention changed") << 4 << true;
}

// A folder typed and refused goes back to the loaded one: with nothing else
// changed there is nothing to save, so no bar, and leaving asks nothing.
// Another change keeps the bar.
void CameraPageEditsTest::refusedFolderLeavesNoBar()
{
    QFETCH(int, column);
    QFETCH(bool, otherEdit);
    seedGate();
    QVERIFY2(m_fx.startServer(), qPrintable(m_fx.error()));
    const QList<QByteArray> before = m_fx.rows(QStringLiteral("storage"));
    Management window;
    QVERIFY(showCamera(window, QStringLiteral("Camera 1")));
    const Page p = cameraPage(window);
    const QString loaded = p.folder(column)->text();
    if (otherEdit)
        typeRetention(p, QStringLiteral("3"));

    ModalAnswerer answerer(ModalAnswerer::CloseUnexpected);
    answerer.answer(QStringLiteral("OK"));
    auto* field = p.folder(column)->findChild<QLineEdit*>();
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("/proc/nope/rec"));
    QTest::keyClick(field, Qt::Key_Return);
    QVERIFY(answerer.waitAllAnswered());
    QCOMPARE(answerer.texts(), QStringList { QStringLiteral("You do not have permission to operate this path!") });
    QCOMPARE(field->text(), loaded);
    QCOMPARE(p.tip->isVisible(), otherEdit);

    // Away to Camera 2: a question only when something is left to save.
    if (otherEdit)
        answerer.answer(QStringLiteral("No"));
    QTreeWidget* tree = TreeProbe::tree(window);
    TreeProbe::click(tree, TreeProbe::item(tree, QStringLiteral("Hardware Devices/Gate/Camera 2")));
    QVERIFY(answerer.waitAllAnswered());
    QTest::qWait(50);
    QCOMPARE(answerer.seen().size(), otherEdit ? 2 : 1);
    QCOMPARE(cameraPage(window).table->item(0, 0)->text(), QStringLiteral("Camera 2"));
    QCOMPARE(m_fx.rows(QStringLiteral("storage")), before);
}

// Camera Properties renames the camera shown: the row and the live picture
// under it name it anew.
void CameraPageEditsTest::previewFollowsRename()
{
    seedGate();
    QVERIFY2(m_fx.startServer(), qPrintable(m_fx.error()));
    Management window;
    QVERIFY(showCamera(window, QStringLiteral("Camera 2")));
    const Page p = cameraPage(window);
    auto* preview = p.page->findChild<VideoWnd*>();
    QVERIFY(preview);
    QCOMPARE(preview->cameraName(), QStringLiteral("Camera 2"));

    ModalAnswerer answerer(ModalAnswerer::CloseUnexpected);
    answerer.ignore(QStringLiteral("CCameraProperties"));
    const WhenModal<CCameraProperties> driven([&](CCameraProperties* dialog) {
        QLineEdit* name = nullptr;
        for (QLineEdit* edit : dialog->findChildren<QLineEdit*>()) {
            if (!name && edit->isVisible() && edit->text() == QStringLiteral("Camera 2"))
                name = edit;
        }
        QVERIFY(name);
        name->setFocus();
        name->selectAll();
        QTest::keyClicks(name, QStringLiteral("Cam Two"));
        QTest::mouseClick(buttonByText(dialog, QStringLiteral("OK")), Qt::LeftButton);
    });
    const QRect cell = p.table->visualItemRect(p.table->item(0, 0));
    QTest::mouseClick(p.table->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    QTest::mouseDClick(p.table->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    QTRY_VERIFY(driven.done());
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QCOMPARE(answerer.texts(), QStringList());
    QCOMPARE(txt(recordFrom<__tagZkChannelParam>(m_fx.rows(QStringLiteral("channels"), QStringLiteral("guid = '%1'").arg(guid(1))).value(0)).name),
             QStringLiteral("Cam Two"));
    QCOMPARE(p.table->item(0, 0)->text(), QStringLiteral("Cam Two"));
    QVERIFY(preview->isPlaying());
    QCOMPARE(preview->cameraName(), QStringLiteral("Cam Two"));
    QVERIFY(preview->shownText().contains(QStringLiteral("Cam Two")));
}

void CameraPageEditsTest::refusedStorageLeaveShowsItsItem_data()
{
    // How the page was reached: its item clicked, or only the task button,
    // from the start or from another group's page (the root is then current).
    QTest::addColumn<QString>("reached");
    QTest::addColumn<QString>("shownItem");
    // A tree item, a task button ("#name") or "close" for the window's own.
    QTest::addColumn<QString>("target");
    const QString all = QStringLiteral("Storage Information");
    const QString one = QStringLiteral("Storage Information/Camera 1");
    const QString two = QStringLiteral("Storage Information/Camera 2");
    QTest::newRow("all cameras, to a camera") << "item" << all << two;
    QTest::newRow("a camera, to another") << "item" << one << two;
    QTest::newRow("a camera, to all cameras") << "item" << one << all;
    QTest::newRow("a camera, to the root") << "item" << one << "";
    QTest::newRow("button, to a camera") << "button" << all << two;
    QTest::newRow("button, to the root") << "button" << all << "";
    QTest::newRow("button, by Hardware Devices") << "button" << all << "#m_BtnDeviceInfo";
    QTest::newRow("button, by Getting Started") << "button" << all << "#m_BtncfgWizard";
    QTest::newRow("button, closing") << "button" << all << "close";
    QTest::newRow("button after a device, to a camera") << "button after a device" << all << two;
    QTest::newRow("button after a device, by Services") << "button after a device" << all << "#m_BtnServics";
}

// The storage page left with a change, "Yes", and the database refuses the
// write: the page stays, and its tree item is the one drawn chosen, also for
// the summary a task button brought forward with no item of its own chosen.
void CameraPageEditsTest::refusedStorageLeaveShowsItsItem()
{
    QFETCH(QString, reached);
    QFETCH(QString, shownItem);
    QFETCH(QString, target);
    seedGate();
    Management window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTreeWidget* tree = TreeProbe::tree(window);
    if (reached == QLatin1String("item")) {
        QVERIFY(TreeProbe::open(window, QStringLiteral("m_BtnStorageInfo"), shownItem));
    } else {
        if (reached == QLatin1String("button after a device"))
            QVERIFY(TreeProbe::open(window, QStringLiteral("m_BtnDeviceInfo"), QStringLiteral("Hardware Devices/Gate")));
        TreeProbe::clickTaskButton(window, QStringLiteral("m_BtnStorageInfo"));
    }
    QTableView* storage = storageTable(window);
    QVERIFY(storage);
    chooseStorageMode(storage, 0, 0);
    QVERIFY(m_fx.failStorageWrite(QStringLiteral("database")));

    ModalAnswerer answerer(ModalAnswerer::CloseUnexpected);
    answerer.answer(QStringLiteral("Yes"));
    answerer.answer(QStringLiteral("OK"));
    if (target == QLatin1String("close"))
        window.close();
    else if (target.startsWith(QLatin1Char('#')))
        TreeProbe::clickTaskButton(window, target.mid(1));
    else
        TreeProbe::click(tree, TreeProbe::item(tree, target));
    QVERIFY(answerer.waitAllAnswered());
    QTest::qWait(100);
    QVERIFY2(answerer.texts().value(1).startsWith(QLatin1String("Database error")),
             qPrintable(answerer.texts().join(QLatin1Char('|'))));
    QVERIFY(window.isVisible());
    QVERIFY(tree->isVisible());
    QCOMPARE(window.findChild<QStackedWidget*>()->currentWidget(), window.findChild<CCameraStorageInfo*>());

    QTreeWidgetItem* shown = TreeProbe::item(tree, shownItem);
    QVERIFY(shown);
    QCOMPARE(tree->currentItem(), shown);
    QCOMPARE(tree->selectedItems(), QList<QTreeWidgetItem*> { shown });
    // As drawn: the shown item's row in the selection's colour, the target's not.
    const QImage drawn = tree->viewport()->grab().toImage();
    const auto colourAt = [&](QTreeWidgetItem* item) {
        const QRect row = tree->visualItemRect(item);
        return drawn.pixelColor(row.right() - 2, row.center().y());
    };
    // Leaving by a command, the root is the item that might wrongly show.
    QTreeWidgetItem* other = TreeProbe::item(tree, target.startsWith(QLatin1Char('#')) || target == QLatin1String("close")
                                                       ? QString() : target);
    QVERIFY(colourAt(shown) != colourAt(other));
    QCOMPARE(colourAt(shown), tree->palette().color(QPalette::Active, QPalette::Highlight));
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

QTableView* CameraPageEditsTest::storageTable(const Management& window)
{
    for (QTableView* view : window.findChild<CCameraStorageInfo*>()->findChildren<QTableView*>()) {
        if (view->isVisible() && qobject_cast<CCameraModel*>(view->model()))
            return view;
    }
    return nullptr;
}

void CameraPageEditsTest::chooseStorageMode(QTableView* table, int row, int mode)
{
    const QModelIndex cell = table->model()->index(row, 1);
    table->setCurrentIndex(cell);
    table->edit(cell);
    QComboBox* box = nullptr;
    for (QComboBox* b : table->viewport()->findChildren<QComboBox*>())
        box = b;
    QVERIFY(box);
    box->setCurrentIndex(mode);
    const QString chosen = box->itemText(mode);
    // The editor closes with the key.
    QTest::keyClick(box, Qt::Key_Return);
    QTRY_COMPARE(table->model()->index(row, 1).data().toString(), chosen);
}

// The database stops while the camera page is saved. The failed save keeps
// the edit on the page, not a blank row; a page that cannot read says so and
// offers nothing to edit, until a read succeeds again.
void CameraPageEditsTest::failedReadOffersNothingToEdit()
{
    seedGate();
    QVERIFY2(m_fx.startServer(), qPrintable(m_fx.error()));
    const QList<QByteArray> before = m_fx.rows(QStringLiteral("storage"));
    Management window;
    QVERIFY(showCamera(window, QStringLiteral("Camera 1")));
    QTreeWidget* tree = TreeProbe::tree(window);
    const Page p = cameraPage(window);
    auto* notice = p.page->findChild<QLabel*>(QStringLiteral("readNotice"));
    QVERIFY(notice);
    QVERIFY(!notice->isVisible());
    typeRetention(p, QStringLiteral("2"));

    QVERIFY(m_fx.stopDatabase());
    ModalAnswerer answerer(ModalAnswerer::CloseUnexpected);
    answerer.answer(QStringLiteral("OK"));
    QTest::mouseClick(p.tip->findChild<QPushButton*>(QStringLiteral("SaveYes")), Qt::LeftButton);
    QVERIFY(answerer.waitAllAnswered());
    QCOMPARE(answerer.texts(), QStringList { "Database error modify storage failure!" });
    QCOMPARE(m_fx.rows(QStringLiteral("storage")), before);
    // The row as the user left it, still to be saved.
    QVERIFY(p.tip->isVisible());
    QCOMPARE(p.table->rowCount(), 1);
    QCOMPARE(cameraPage(window).retention()->text(), QStringLiteral("120"));
    QCOMPARE(cameraPage(window).mode()->currentText(), QStringLiteral("Never"));

    // "No" while the database is still away: nothing stored can be shown.
    const QString unreadable = QStringLiteral("Connect to the database fails\nThe stored settings could not be read.");
    QTest::mouseClick(p.tip->findChild<QPushButton*>(QStringLiteral("SaveNo")), Qt::LeftButton);
    QVERIFY(!p.tip->isVisible());
    QCOMPARE(p.table->rowCount(), 0);
    QVERIFY(notice->isVisible());
    QCOMPARE(notice->text(), unreadable);
    // Another camera chosen meanwhile: the same.
    TreeProbe::click(tree, TreeProbe::item(tree, QStringLiteral("Hardware Devices/Gate/Camera 2")));
    QCOMPARE(p.table->rowCount(), 0);
    QCOMPARE(notice->text(), unreadable);
    QVERIFY(notice->isVisible());
    QCOMPARE(answerer.seen().size(), 1);

    // Back: the camera's row shows what is stored.
    QVERIFY(m_fx.restartDatabase());
    TreeProbe::click(tree, TreeProbe::item(tree, QStringLiteral("Hardware Devices/Gate/Camera 1")));
    QCOMPARE(p.table->rowCount(), 1);
    QVERIFY(!notice->isVisible());
    QCOMPARE(cameraPage(window).retention()->text(), QStringLiteral("60"));
    QVERIFY(cameraPage(window).retention()->isEnabled());
    QCOMPARE(answerer.seen().size(), 1);
}

void CameraPageEditsTest::refusedSaveOnLeavingKeepsThePage_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("refusal");
    for (const char* page : { "camera", "storage" }) {
        for (const char* refusal : { "folder too long", "no schedule", "database stopped" })
            QTest::newRow(qPrintable(QStringLiteral("%1 page, %2").arg(QLatin1String(page), QLatin1String(refusal))))
                << page << refusal;
    }
}

// Leaving Camera 1 for Camera 2 through the tree, "Yes", and the save is
// refused: the page stays on Camera 1 with its edit and its bar, the tree
// shows Camera 1 chosen, nothing is written. Mended, the next try stores it
// and Camera 2 shows without a bar.
void CameraPageEditsTest::refusedSaveOnLeavingKeepsThePage()
{
    QFETCH(QString, page);
    QFETCH(QString, refusal);
    seedGate();
    QVERIFY2(m_fx.startServer(), qPrintable(m_fx.error()));
    const QList<QByteArray> before = m_fx.rows(QStringLiteral("storage"));
    QTemporaryDir scratch;
    const QString part(100, QChar(0x00E9));
    const QString tooLong = scratch.filePath(part + QLatin1Char('/') + part);
    QVERIFY(QDir().mkpath(tooLong));
    const QString usable = scratch.filePath(QStringLiteral("archive"));
    QVERIFY(QDir().mkpath(usable));
    const bool camera = page == QLatin1String("camera");

    Management window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTreeWidget* tree = TreeProbe::tree(window);
    const QString group = camera ? QStringLiteral("Hardware Devices/Gate/") : QStringLiteral("Storage Information/");
    QVERIFY(TreeProbe::open(window, camera ? QStringLiteral("m_BtnDeviceInfo") : QStringLiteral("m_BtnStorageInfo"),
                            group + QStringLiteral("Camera 1")));
    QWidget* shown = window.findChild<QStackedWidget*>()->currentWidget();
    auto* tip = shown->findChild<CSaveTip*>();
    const Page p = cameraPage(window);
    QTableView* storage = camera ? nullptr : storageTable(window);
    QVERIFY(camera || storage);
    // The archive folder as the "..." button or the cell's editor puts it.
    const auto setArchive = [&](const QString& folder) {
        if (camera)
            p.folder(5)->validPath(folder);
        else
            storage->model()->setData(storage->model()->index(0, 5), folder, Qt::DisplayRole);
    };
    const auto shownCamera = [&] {
        return camera ? cameraPage(window).table->item(0, 0)->text()
                      : storage->model()->index(0, 0).data().toString();
    };

    QString refusalText;
    if (refusal == QLatin1String("folder too long")) {
        setArchive(tooLong);
        refusalText = QStringLiteral("The folder name is too long to be stored: %1").arg(tooLong);
    } else if (refusal == QLatin1String("no schedule")) {
        if (camera)
            p.mode()->setCurrentIndex(2);
        else
            chooseStorageMode(storage, 0, 2);
        refusalText = QStringLiteral("Camera 1: recording on motion or by timer needs a schedule. Without one the "
                                     "camera does not record. Save anyway?");
    } else {
        if (camera)
            typeRetention(p, QStringLiteral("2"));
        else
            chooseStorageMode(storage, 0, 0);
        QVERIFY(m_fx.stopDatabase());
        refusalText = camera ? QStringLiteral("Database error modify storage failure!")
                             : QStringLiteral("Database error, modify storage failure!\nNothing was saved.");
    }
    QVERIFY(tip->isVisible());

    const QString question =
        QStringLiteral("You have made changes to the configuration. Save the changes to apply them to the system?");
    ModalAnswerer answerer(ModalAnswerer::CloseUnexpected);
    answerer.answer(QStringLiteral("Yes"));
    answerer.answer(refusal == QLatin1String("no schedule") ? QStringLiteral("No") : QStringLiteral("OK"));
    TreeProbe::click(tree, TreeProbe::item(tree, group + QStringLiteral("Camera 2")));
    QVERIFY(answerer.waitAllAnswered());
    QTest::qWait(50);
    QCOMPARE(answerer.texts(), (QStringList { question, refusalText }));
    QCOMPARE(window.findChild<QStackedWidget*>()->currentWidget(), shown);
    QCOMPARE(shownCamera(), QStringLiteral("Camera 1"));
    QVERIFY(tip->isVisible());
    QCOMPARE(m_fx.rows(QStringLiteral("storage")), before);
    QCOMPARE(m_fx.journal().size(), 0);
    // The tree shows the camera whose page is shown.
    QCOMPARE(TreeProbe::path(tree->currentItem()), group + QStringLiteral("Camera 1"));
    QCOMPARE(tree->selectedItems().size(), 1);
    QCOMPARE(TreeProbe::path(tree->selectedItems().first()), group + QStringLiteral("Camera 1"));

    // Mended: the next try stores the edit and moves on.
    answerer.clear();
    answerer.answer(QStringLiteral("Yes"));
    if (refusal == QLatin1String("folder too long"))
        setArchive(usable);
    else if (refusal == QLatin1String("no schedule"))
        answerer.answer(QStringLiteral("Yes"));
    else
        QVERIFY(m_fx.restartDatabase());
    TreeProbe::click(tree, TreeProbe::item(tree, group + QStringLiteral("Camera 2")));
    QVERIFY(answerer.waitAllAnswered());
    QTest::qWait(50);
    QCOMPARE(answerer.seen().size(), refusal == QLatin1String("no schedule") ? 2 : 1);
    const __tagZkStorageInfo saved = stored(0);
    if (refusal == QLatin1String("folder too long"))
        QCOMPARE(txt(saved.archivePath), usable);
    else if (refusal == QLatin1String("no schedule"))
        QCOMPARE(saved.recordMode, 2);
    else if (camera)
        QCOMPARE(saved.retentionMinutes, 120);
    else
        QCOMPARE(saved.recordMode, 0);
    QCOMPARE(m_fx.rows(QStringLiteral("storage")).value(1), before.value(1));
    QCOMPARE(shownCamera(), QStringLiteral("Camera 2"));
    QCOMPARE(TreeProbe::path(tree->currentItem()), group + QStringLiteral("Camera 2"));
    QVERIFY(!tip->isVisible());
}

// The storage page's "Yes" writes the archiving times the user removed or
// added, nothing else: a time another window stored meanwhile stays, an
// unchanged time keeps its record, and a save of a camera row alone sends
// the recording server no archiving time at all.
void CameraPageEditsTest::storageSaveWritesOnlyTheTimesChanged()
{
    seedGate();
    QVERIFY2(m_fx.startServer(), qPrintable(m_fx.error()));
    __tagZkArchiveinfo times[2];
    for (int i = 0; i < 2; ++i) {
        times[i] = zeroed<__tagZkArchiveinfo>();
        RecordField::setText(times[i].guid, newGuidText());
        RecordField::setText(times[i].time, i == 0 ? QStringLiteral("02:00:00") : QStringLiteral("08:00:00"));
    }
    QCOMPARE(m_fx.info()->SetArchiveParam(ZK_REQ_ARCHIVE_ADD, times, 2), 0);
    const QList<QByteArray> stored = m_fx.rows(QStringLiteral("archive_times"));

    Management window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(TreeProbe::open(window, QStringLiteral("m_BtnStorageInfo"), QStringLiteral("Storage Information")));
    auto* page = window.findChild<CCameraStorageInfo*>();
    auto* tip = page->findChild<CSaveTip*>();
    QTableWidget* shownTimes = page->findChildren<QTableWidget*>().value(1);
    QCOMPARE(shownTimes->rowCount(), 2);

    // Another window adds 20:00; the user deletes 08:00.
    __tagZkArchiveinfo evening = zeroed<__tagZkArchiveinfo>();
    RecordField::setText(evening.guid, newGuidText());
    RecordField::setText(evening.time, QStringLiteral("20:00:00"));
    QCOMPARE(m_fx.info()->SetArchiveParam(ZK_REQ_ARCHIVE_ADD, &evening, 1), 0);
    const QByteArray eveningRow = m_fx.rows(QStringLiteral("archive_times")).value(2);
    shownTimes->setCurrentCell(1, 0);
    QTest::mouseClick(buttonByText(page, QStringLiteral("Delete")), Qt::LeftButton);
    QVERIFY(tip->isVisible());
    ModalAnswerer answerer(ModalAnswerer::CloseUnexpected);
    QTest::mouseClick(tip->findChild<QPushButton*>(QStringLiteral("SaveYes")), Qt::LeftButton);
    QTRY_COMPARE(ServerJournal::calls(m_fx.journal()), QStringList { "archive 1003" });
    QVERIFY(answerer.seen().isEmpty());
    QCOMPARE(m_fx.rows(QStringLiteral("archive_times")), (QList<QByteArray> { stored.value(0), eveningRow }));
    QCOMPARE(m_fx.journal().value(0).records, QList<QByteArray> { stored.value(1) });
    QCOMPARE(shownTimes->rowCount(), 2);

    // A camera row alone: its row is written, no archiving time.
    chooseStorageMode(storageTable(window), 0, 0);
    QVERIFY(tip->isVisible());
    QTest::mouseClick(tip->findChild<QPushButton*>(QStringLiteral("SaveYes")), Qt::LeftButton);
    QTRY_COMPARE(ServerJournal::calls(m_fx.journal()), (QStringList { "archive 1003", "storage 102" }));
    QVERIFY(answerer.seen().isEmpty());
    QCOMPARE(m_fx.rows(QStringLiteral("archive_times")), (QList<QByteArray> { stored.value(0), eveningRow }));
    QCOMPARE(this->stored(0).recordMode, 0);
    QVERIFY(!tip->isVisible());
}

QTEST_MAIN(CameraPageEditsTest)
#include "tst_camerapageedits.moc"
