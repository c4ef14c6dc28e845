// A record mode and its schedule are stored together, on every way a user
// saves a camera from the main window: while the user changes the mode,
// another writer sets the camera to "Always" or deletes its schedule. What is
// stored is the user's pair with the schedule as stored now; a camera left to
// record on motion or by timer without a schedule is stored only when the
// user said so, and "No" writes nothing and keeps the edits.
#include "cameraproperties.h"
#include "cameraset.h"
#include "ramodel.h"
#include "management.h"
#include "recordproperties.h"
#include "savetip.h"
#include "schedulecalls.h"
#include "storageinfo.h"
#include "storageroutes.h"
#include "vrmodel.h"

#include "fakesteward.h"
#include "findwidgets.h"
#include "login.h"
#include "modalanswerer.h"
#include "opfixture.h"
#include "treeprobe.h"
#include "whenmodal.h"
#include "zkclientsdk.h"

#include <QComboBox>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTableWidget>
#include <QTreeWidget>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

const QString kMissing = QStringLiteral("%1: recording on motion or by timer needs a schedule. Without one the camera "
                                        "does not record. Save anyway?");
const QString kGone = QStringLiteral("The schedule \"Weekdays\" is not stored.");

} // namespace

class CameraModeScheduleTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ZkInitClientSDK(); }
    void cleanupTestCase() { ZkClientSDKCleanup(); }
    void init();
    void cleanup() { m_fx.tearDown(); }

    void pairStoredWhole_data();
    void pairStoredWhole();
    void newCameraAskedAgain();

private:
    // "Gate" with two cameras, kept 60 minutes: camera 1 on timer by
    // "Weekdays", the only schedule, camera 2 never recording.
    void seed();
    QString guid(int camera) const { return txt(m_gate.channels[std::size_t(camera)].channelGuid); }
    __tagZkStorageInfo storedRow(int camera) const { return m_fx.storageRow(guid(camera)); }
    // What the other writer does between the user's edit and the save.
    void otherWriter(const QString& other);
    // The user's edit of camera 1 on that way, up to the save; true in
    // *keptEdit when, after the save, the window still showed the edit.
    void editAndSave(Management& window, const QString& route, int mode, const QString& other, bool* keptEdit);

    OpFixture m_fx;
    TestDevice m_gate;
    __tagZkSchedulesInfo m_weekdays;
    // The storage rows just before the save.
    QList<QByteArray> m_beforeSave;
};

void CameraModeScheduleTest::init()
{
    QVERIFY2(m_fx.setUp(QStringLiteral("modeschedule")), qPrintable(m_fx.error()));
    ScheduleCalls::freshStart();
    currentUserName = QStringLiteral("root");
    currentUserType = 1;
}

void CameraModeScheduleTest::seed()
{
    m_gate = makeDevice(QStringLiteral("Gate"), QStringLiteral("127.0.0.21"), 8000, 2);
    QVERIFY(m_fx.storeDevice(m_gate));
    m_weekdays = makeSchedule(QStringLiteral("Weekdays"), QStringLiteral("1,28800,64800"));
    QCOMPARE(m_fx.info()->SetSchedulesInfo(ZK_REQ_RECORD_SCHEDULE_ADD, &m_weekdays, 1), 0);
    std::vector<__tagZkStorageInfo> storage;
    for (const auto& c : m_gate.channels) {
        storage.push_back(makeStorage(txt(c.channelGuid)));
        storage.back().recordMode = 1;
        storage.back().retentionMinutes = 60;
    }
    storage.front().recordMode = 3;
    storage.front().schedule = m_weekdays;
    QCOMPARE(m_fx.info()->SetStorageInfo(ZK_REQ_STORAGE_ADD, storage.data(), 2), 0);
    QVERIFY2(m_fx.startServer(), qPrintable(m_fx.error()));
}

void CameraModeScheduleTest::otherWriter(const QString& other)
{
    if (other == QLatin1String("Always")) {
        __tagZkStorageInfo row = storedRow(0);
        row.recordMode = 0;
        row.schedule = zeroed<__tagZkSchedulesInfo>();
        QCOMPARE(m_fx.info()->SetStorageInfo(ZK_REQ_STORAGE_MODIFY, &row, 1), 0);
    } else {
        QCOMPARE(m_fx.info()->SetSchedulesInfo(ZK_REQ_RECORD_SCHEDULE_DELETE, &m_weekdays, 1), 0);
    }
    m_beforeSave = m_fx.rows(QStringLiteral("storage"));
}

void CameraModeScheduleTest::editAndSave(Management& window, const QString& route, int mode, const QString& other,
                                         bool* keptEdit)
{
    *keptEdit = false;
    const QString modeText = mode == 2 ? QStringLiteral("Motion detection") : QStringLiteral("Timer recording");
    if (route == QLatin1String("camera properties") || route == QLatin1String("camera page")) {
        QVERIFY(TreeProbe::open(window, QStringLiteral("m_BtnDeviceInfo"),
                                QStringLiteral("Hardware Devices/Gate/Camera 1")));
        auto* page = window.findChild<CCameraSet*>();
        auto* table = page->findChild<QTableWidget*>(QStringLiteral("CameraTable"));
        QVERIFY(table);
        if (route == QLatin1String("camera page")) {
            auto* modes = qobject_cast<QComboBox*>(table->cellWidget(0, 1));
            auto* schedules = qobject_cast<QComboBox*>(table->cellWidget(0, 2));
            QVERIFY(modes && schedules);
            modes->setCurrentIndex(mode);
            schedules->setCurrentIndex(schedules->findText(QStringLiteral("Weekdays")));
            otherWriter(other);
            auto* tip = page->findChild<CSaveTip*>();
            QTest::mouseClick(tip->findChild<QPushButton*>(QStringLiteral("SaveYes")), Qt::LeftButton);
            auto* shownModes = qobject_cast<QComboBox*>(table->cellWidget(0, 1));
            *keptEdit = tip->isVisible() && shownModes && shownModes->currentText() == modeText;
            return;
        }
        const WhenModal<CCameraProperties> driven([&](CCameraProperties* dialog) {
            auto* pages = dialog->findChild<QTreeWidget*>();
            pages->setCurrentItem(pages->topLevelItem(1));
            auto* recording = dialog->findChild<CRecordProperties*>();
            for (const QString& text : { QStringLiteral("Conditionally"), modeText }) {
                for (QRadioButton* r : recording->findChildren<QRadioButton*>()) {
                    if (r->text() == text)
                        QTest::mouseClick(r, Qt::LeftButton);
                }
            }
            auto* schedules = recording->findChild<QComboBox*>();
            QCOMPARE(schedules->currentText(), QStringLiteral("Weekdays"));
            otherWriter(other);
            QTest::mouseClick(buttonByText(dialog, QStringLiteral("OK")), Qt::LeftButton);
            if (dialog->isVisible()) {
                for (QRadioButton* r : recording->findChildren<QRadioButton*>()) {
                    if (r->text() == modeText)
                        *keptEdit = r->isChecked();
                }
                QTest::mouseClick(buttonByText(dialog, QStringLiteral("Cancel")), Qt::LeftButton);
            }
        });
        const QRect cell = table->visualItemRect(table->item(0, 0));
        QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
        QTRY_VERIFY(driven.done());
        QTRY_VERIFY(!QApplication::activeModalWidget());
    } else if (route == QLatin1String("storage page")) {
        QVERIFY(TreeProbe::open(window, QStringLiteral("m_BtnStorageInfo"), QStringLiteral("Storage Information")));
        QTableView* table = StorageRoutes::storageTable(window);
        QVERIFY(table);
        QAbstractItemModel* rows = table->model();
        QVERIFY(rows->setData(rows->index(0, 1), mode, Qt::DisplayRole));
        QVERIFY(rows->setData(rows->index(0, 2), QStringLiteral("Weekdays"), Qt::DisplayRole));
        otherWriter(other);
        auto* tip = window.findChild<CCameraStorageInfo*>()->findChild<CSaveTip*>();
        QTest::mouseClick(tip->findChild<QPushButton*>(QStringLiteral("SaveYes")), Qt::LeftButton);
        *keptEdit = tip->isVisible() && rows->index(0, 1).data().toString() == modeText
                    && rows->index(0, 2).data().toString() == QLatin1String("Weekdays");
    } else {
        CVRModel* rows = nullptr;
        bool stayedOpen = false;
        StorageRoutes::editRows(window, route == QLatin1String("set-camera wizard") ? "wizard" : "dialog",
                                [&](QWidget*, CRAModel*, CVRModel* recording) {
            rows = recording;
            QVERIFY(rows->setData(rows->index(0, 2), mode, Qt::DisplayRole));
            QCOMPARE(rows->rows().at(0)->scheduleName, QStringLiteral("Weekdays"));
            otherWriter(other);
        }, &stayedOpen, [&] { *keptEdit = rows->rows().at(0)->recordMode == mode; });
    }
}

void CameraModeScheduleTest::pairStoredWhole_data()
{
    QTest::addColumn<QString>("route");
    QTest::addColumn<int>("mode");        // what the user sets camera 1 to
    QTest::addColumn<QString>("other");   // "Always" on camera 1, or "Weekdays" deleted
    QTest::addColumn<QString>("answer");  // to the question; empty when none is to come
    const QStringList routes { "camera properties", "recording and storage dialog", "storage page",
                               "set-camera wizard", "camera page" };
    for (const QString& route : routes) {
        const QByteArray name = route.toUtf8();
        QTest::newRow(name + ", Always meanwhile") << route << 2 << "Always" << "";
        QTest::newRow(name + ", schedule deleted, No") << route << 2 << "deleted" << "No";
        QTest::newRow(name + ", schedule deleted, Yes") << route << 2 << "deleted" << "Yes";
    }
    // The way of a camera that recorded never: timer recording, and its schedule picked.
    QTest::newRow("camera page from Never, schedule deleted, No") << "camera page" << 3 << "deleted" << "No";
}

void CameraModeScheduleTest::pairStoredWhole()
{
    QFETCH(QString, route);
    QFETCH(int, mode);
    QFETCH(QString, other);
    QFETCH(QString, answer);
    seed();
    if (mode == 3) {
        __tagZkStorageInfo never = storedRow(0);
        never.recordMode = 1;
        never.schedule = zeroed<__tagZkSchedulesInfo>();
        QCOMPARE(m_fx.info()->SetStorageInfo(ZK_REQ_STORAGE_MODIFY, &never, 1), 0);
    }
    const __tagZkStorageInfo second = storedRow(1);
    Management window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    ModalAnswerer answerer(ModalAnswerer::CloseUnexpected);
    for (const char* own : { "CCameraProperties", "CAllStorageSet", "CSetCamera" })
        answerer.ignore(QString::fromLatin1(own));
    if (!answer.isEmpty())
        answerer.answer(answer);

    bool keptEdit = false;
    editAndSave(window, route, mode, other, &keptEdit);
    QVERIFY(answerer.waitAllAnswered());

    const __tagZkStorageInfo first = storedRow(0);
    const QList<ServerJournal::Entry> journal = m_fx.journal();
    if (answer.isEmpty()) {
        // The user's mode with its schedule as stored, over the other's "Always": nothing to ask.
        QVERIFY2(answerer.seen().isEmpty(), qPrintable(answerer.texts().join(QLatin1Char('\n'))));
        QCOMPARE(first.recordMode, mode);
        QCOMPARE(bytesOf(first.schedule), bytesOf(m_weekdays));
    } else {
        QCOMPARE(answerer.texts(), QStringList { kMissing.arg(QStringLiteral("Camera 1")) });
        QCOMPARE(answerer.seen().at(0).informative, kGone);
    }
    if (answer == QLatin1String("No")) {
        QVERIFY2(keptEdit, "a refused save left the user without his edit");
        QCOMPARE(m_fx.rows(QStringLiteral("storage")), m_beforeSave);
        QCOMPARE(ServerJournal::calls(journal), QStringList());
        return;
    }
    if (answer == QLatin1String("Yes")) {
        // As confirmed: the user's mode, no schedule.
        QCOMPARE(first.recordMode, mode);
        QCOMPARE(bytesOf(first.schedule), bytesOf(zeroed<__tagZkSchedulesInfo>()));
    }
    // Saved: the window closed, or the page shows what is stored, nothing left to save.
    QVERIFY(!keptEdit);
    QCOMPARE(bytesOf(storedRow(1)), bytesOf(second));
    QCOMPARE(first.retentionMinutes, 60);
    const QStringList calls = route == QLatin1String("camera properties") ? QStringList { "storage 102", "device 2" }
                                                                          : QStringList { "storage 102" };
    QCOMPARE(ServerJournal::calls(journal), calls);
    QCOMPARE(journal.at(0).records, QList<QByteArray> { bytesOf(first) });
}

// The question is asked with no transaction open, so another writer may
// store while it shows: "Yes" saves again over what is stored then, and a
// camera that now lacks a schedule is asked about in turn. "No" to it writes
// nothing, not even the camera confirmed before.
void CameraModeScheduleTest::newCameraAskedAgain()
{
    seed();
    Management window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QStringList asked;
    QStringList reasons;
    std::unique_ptr<WhenModal<QMessageBox>> second;
    const WhenModal<QMessageBox> first([&](QMessageBox* box) {
        asked << box->text();
        reasons << box->informativeText();
        __tagZkStorageInfo motion = storedRow(1);
        motion.recordMode = 2;
        QCOMPARE(m_fx.info()->SetStorageInfo(ZK_REQ_STORAGE_MODIFY, &motion, 1), 0);
        m_beforeSave = m_fx.rows(QStringLiteral("storage"));
        second = std::make_unique<WhenModal<QMessageBox>>([&](QMessageBox* again) {
            asked << again->text();
            reasons << again->informativeText();
            QTest::mouseClick(buttonByText(again, QStringLiteral("No")), Qt::LeftButton);
        });
        QTest::mouseClick(buttonByText(box, QStringLiteral("Yes")), Qt::LeftButton);
    });
    bool stayedOpen = false;
    StorageRoutes::editRows(window, QStringLiteral("dialog"), [&](QWidget*, CRAModel* paths, CVRModel* recording) {
        QVERIFY(recording->setData(recording->index(0, 2), 2, Qt::DisplayRole));
        QVERIFY(paths->setData(paths->index(1, 5), 180, Qt::DisplayRole));
        otherWriter(QStringLiteral("deleted"));
    }, &stayedOpen);

    QVERIFY(stayedOpen);
    QCOMPARE(asked,
             (QStringList { kMissing.arg(QStringLiteral("Camera 1")), kMissing.arg(QStringLiteral("Camera 2")) }));
    QCOMPARE(reasons, (QStringList { kGone, QString() }));
    QCOMPARE(m_fx.rows(QStringLiteral("storage")), m_beforeSave);
    QCOMPARE(ServerJournal::calls(m_fx.journal()), QStringList());
}

QTEST_MAIN(CameraModeScheduleTest)
#include "tst_cameramodeschedule.moc"
