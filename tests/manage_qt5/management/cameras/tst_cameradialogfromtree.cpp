// The camera dialogs as a user reaches them from the main window's tree: the
// camera properties dialog by a double click on a camera's name (a rename
// there reaches the database, the recording server and the tree), and the
// recording and storage dialog from the storage page.
#include "allstorageset.h"
#include "cameramodel.h"
#include "cameraproperties.h"
#include "ramodel.h"
#include "recordandarchive.h"
#include "cameraset.h"
#include "editbox.h"
#include "savetip.h"
#include "general.h"
#include "management.h"

#include "fakesteward.h"
#include "login.h"
#include "modalanswerer.h"
#include "opfixture.h"
#include "treeprobe.h"
#include "videownd.h"
#include "zkclientsdk.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTreeWidget>
#include <QtTest>

class CameraDialogFromTreeTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ZkInitClientSDK(); }
    void cleanupTestCase() { ZkClientSDKCleanup(); }
    void init();
    void cleanup() { m_fx.tearDown(); }

    void renameFromTheTree();
    void cameraPageSave();
    void storageDialogFromTheTree_data();
    void storageDialogFromTheTree();

private:
    OpFixture m_fx;
};

void CameraDialogFromTreeTest::init()
{
    QVERIFY2(m_fx.setUp(QStringLiteral("cameratree")), qPrintable(m_fx.error()));
    FakeSteward::reset();
    VideoWnd::clearJournal();
    currentUserName = QStringLiteral("root");
    currentUserType = 1;
}

void CameraDialogFromTreeTest::renameFromTheTree()
{
    TestDevice gate = makeDevice(QStringLiteral("Gate"), QStringLiteral("127.0.0.21"), 8000, 2);
    QVERIFY(m_fx.storeDevice(gate));
    std::vector<__tagZkStorageInfo> storage;
    for (const auto& c : gate.channels)
        storage.push_back(makeStorage(RecordField::text(c.channelGuid)));
    QCOMPARE(m_fx.info()->SetStorageInfo(ZK_REQ_STORAGE_ADD, storage.data(), 2), 0);
    QVERIFY2(m_fx.startServer(), qPrintable(m_fx.error()));
    const QString guid = RecordField::text(gate.channels[1].channelGuid);

    Management window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTreeWidget* tree = TreeProbe::tree(window);
    TreeProbe::clickTaskButton(window, QStringLiteral("m_BtnDeviceInfo"));
    TreeProbe::click(tree, TreeProbe::item(tree, QStringLiteral("Hardware Devices/Gate/Camera 2")));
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
    bool driven = false;
    QTimer poll;
    poll.setInterval(20);
    connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<CCameraProperties*>(QApplication::activeModalWidget());
        if (!dialog || driven)
            return;
        poll.stop();
        QCOMPARE(dialog->findChild<QLineEdit*>(QStringLiteral("edtGeneral"))->text(), QStringLiteral("Camera 2"));
        auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("edtGeneral"));
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, QStringLiteral("Back door"));
        field->clearFocus();
        for (QPushButton* b : dialog->findChildren<QPushButton*>()) {
            if (b->text() == QLatin1String("OK"))
                QTest::mouseClick(b, Qt::LeftButton);
        }
        driven = true;
    });
    poll.start();
    const QRect cell = table->visualItemRect(name);
    QVERIFY2(table->viewport()->rect().contains(cell.center()), "the camera's name is out of sight");
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    QTRY_VERIFY(driven);
    QTRY_VERIFY(!QApplication::activeModalWidget());

    QCOMPARE(RecordField::text(recordFrom<__tagZkChannelParam>(m_fx.rows(QStringLiteral("channels"),
                                   QStringLiteral("guid = '%1'").arg(guid)).value(0)).name),
             QStringLiteral("Back door"));
    QStringList calls;
    for (const auto& e : m_fx.journal())
        calls << QStringLiteral("%1 %2").arg(e.call).arg(e.code);
    QCOMPARE(calls, (QStringList { "storage 102", "device 2" }));
    // The tree was built again from the database.
    QTRY_VERIFY(TreeProbe::item(tree, QStringLiteral("Hardware Devices/Gate/Back door")));
    QVERIFY(!TreeProbe::item(tree, QStringLiteral("Hardware Devices/Gate/Camera 2")));
}

void CameraDialogFromTreeTest::cameraPageSave()
{
    TestDevice gate = makeDevice(QStringLiteral("Gate"), QStringLiteral("127.0.0.21"), 8000, 2);
    QVERIFY(m_fx.storeDevice(gate));
    std::vector<__tagZkStorageInfo> storage;
    for (const auto& c : gate.channels)
        storage.push_back(makeStorage(RecordField::text(c.channelGuid)));
    QCOMPARE(m_fx.info()->SetStorageInfo(ZK_REQ_STORAGE_ADD, storage.data(), 2), 0);
    QVERIFY2(m_fx.startServer(), qPrintable(m_fx.error()));

    Management window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTreeWidget* tree = TreeProbe::tree(window);
    TreeProbe::clickTaskButton(window, QStringLiteral("m_BtnDeviceInfo"));
    TreeProbe::click(tree, TreeProbe::item(tree, QStringLiteral("Hardware Devices/Gate/Camera 1")));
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
    QTest::qWait(50);
    QVERIFY(answerer.seen().isEmpty());
    const auto journal = m_fx.journal();
    QCOMPARE(journal.size(), 1);
    QCOMPARE(journal.at(0).records.size(), 1);
    const auto written = recordFrom<__tagZkStorageInfo>(journal.at(0).records.at(0));
    QCOMPARE(RecordField::text(written.channelGuid), RecordField::text(gate.channels[1].channelGuid));
    QCOMPARE(written.retentionMinutes, 180);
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
    QVERIFY(m_fx.storeDevice(gate));
    std::vector<__tagZkStorageInfo> storage;
    for (const auto& c : gate.channels)
        storage.push_back(makeStorage(RecordField::text(c.channelGuid)));
    QCOMPARE(m_fx.info()->SetStorageInfo(ZK_REQ_STORAGE_ADD, storage.data(), 2), 0);
    QVERIFY2(m_fx.startServer(), qPrintable(m_fx.error()));

    Management window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTreeWidget* tree = TreeProbe::tree(window);
    TreeProbe::clickTaskButton(window, QStringLiteral("m_BtnStorageInfo"));
    TreeProbe::click(tree, TreeProbe::item(tree, item));
    QCOMPARE(TreeProbe::pageInFront(window), QStringLiteral("CCameraStorageInfo"));
    QTableView* table = nullptr;
    for (QTableView* view : window.findChildren<QTableView*>()) {
        if (view->isVisible() && qobject_cast<CCameraModel*>(view->model()))
            table = view;
    }
    QVERIFY(table);
    QCOMPARE(table->model()->rowCount(), rows);
    QCOMPARE(table->model()->index(0, 3).data().toString(), QStringLiteral("1 Hour"));

    // The user sets the last row's retention to 2 hours in the dialog and presses OK.
    int dialogRows = -1;
    QTimer poll;
    poll.setInterval(20);
    connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<CAllStorageSet*>(QApplication::activeModalWidget());
        if (!dialog || dialogRows >= 0)
            return;
        poll.stop();
        CRAModel* model = dialog->pathsPage()->model();
        dialogRows = model->rowCount();
        model->setData(model->index(dialogRows - 1, 5), 120, Qt::DisplayRole);
        for (QPushButton* b : dialog->findChildren<QPushButton*>()) {
            if (b->text() == QLatin1String("OK"))
                QTest::mouseClick(b, Qt::LeftButton);
        }
    });
    poll.start();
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
    QCOMPARE(table->model()->index(rows - 1, 3).data().toString(), QStringLiteral("2 Hour"));
}

QTEST_MAIN(CameraDialogFromTreeTest)
#include "tst_cameradialogfromtree.moc"
