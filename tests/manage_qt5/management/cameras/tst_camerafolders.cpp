// Recording and archiving folders the recording server could not record
// into, given from the main window as a user does: in the camera properties
// dialog opened from the camera page (either folder, then OK) and in the
// camera page's own folder field. Each is refused with the reason (a full
// disk as full), nothing is stored or sent, nothing the check made is left
// on the disk, and the dialog stays open with the user's edits. The disks
// are small file systems of the test's own (scratchdisk.h), read-only or
// full even for root.
#include "cameraproperties.h"
#include "cameraset.h"
#include "management.h"
#include "patheditbutton.h"
#include "rapathset.h"
#include "savetip.h"

#include "findwidgets.h"
#include "login.h"
#include "modalanswerer.h"
#include "opfixture.h"
#include "scratchdisk.h"
#include "treeprobe.h"
#include "whenmodal.h"
#include "zkclientsdk.h"

#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

namespace {

// Initialised at namespace scope, so the call runs before main, and with it before QTEST_MAIN
// creates the application object.
const bool mountsOfItsOwn = ScratchDisk::ownMounts();

enum Route { PropertiesRecording, PropertiesArchiving, CameraPageTyped };
// ReadOnlyNew and FullNew both name a folder that does not exist yet on a scratch disk, while
// FullThere names one that does. UnderProc and Usable need no scratch disk.
enum Kind { UnderProc, ReadOnlyNew, FullThere, FullNew, Usable };

} // namespace

class CameraFoldersTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        DebugLines::install();
        ZkInitClientSDK();
    }
    void cleanupTestCase() { ZkClientSDKCleanup(); }
    // Qt Test runs this and cleanup() around every data row, so each combination of route and
    // folder starts from a freshly set up fixture, with the logged-in user set again through the
    // globals.
    void init()
    {
        QVERIFY2(m_fx.setUp(QStringLiteral("camerafolders")), qPrintable(m_fx.error()));
        currentUserName = QStringLiteral("root");
        currentUserType = 1;
    }
    void cleanup() { m_fx.tearDown(); }

    void refusedFolder_data();
    void refusedFolder();

private:
    OpFixture m_fx;
};

void CameraFoldersTest::refusedFolder_data()
{
    QTest::addColumn<int>("route");
    QTest::addColumn<int>("kind");
    const QString permission = QStringLiteral("You do not have permission to operate this path!");
    const QString full = QStringLiteral("The disk of this path is full!");
    const struct {
        const char* name;
        Route route;
    } routes[] = { { "properties recording", PropertiesRecording },
                   { "properties archiving", PropertiesArchiving },
                   { "camera page", CameraPageTyped } };
    const struct {
        const char* name;
        Kind kind;
    } kinds[] = { { "under /proc", UnderProc }, { "read-only disk", ReadOnlyNew }, { "full disk, folder there", FullThere },
                  { "full disk, new folder", FullNew }, { "usable new folder", Usable } };
    // Crosses 3 routes with 5 kinds into 15 rows, named like "camera page, full disk, new folder".
    // The enums travel as int because the columns are declared as int.
    for (const auto& r : routes)
        for (const auto& k : kinds)
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(r.name), QLatin1String(k.name))))
                << int(r.route) << int(k.kind);
}

void CameraFoldersTest::refusedFolder()
{
    QFETCH(int, route);
    QFETCH(int, kind);
    TestDevice gate = makeDevice(QStringLiteral("Gate"), QStringLiteral("127.0.0.21"), 8000, 2);
    QVERIFY2(m_fx.storeDeviceWithStorage(gate), qPrintable(m_fx.error()));
    QVERIFY2(m_fx.startServer(), qPrintable(m_fx.error()));
    const QString guid = txt(gate.channels[0].channelGuid);

    QTemporaryDir scratch;
    // Declared before the window on purpose or not, the order matters: locals die in reverse, so
    // the window is gone before the disk and the temporary directory, also when a failed check
    // returns early.
    std::unique_ptr<ScratchDisk> disk;
    if (kind == ReadOnlyNew || kind == FullThere || kind == FullNew) {
        disk.reset(new ScratchDisk(kind == ReadOnlyNew ? ScratchDisk::ReadOnly : ScratchDisk::Full));
        // A disk that cannot be made skips only this row; the /proc and usable rows never get
        // here.
        if (!disk->ok())
            QSKIP(qPrintable(disk->error()));
    }
    QString folder;
    switch (kind) {
    // The kernel lets nobody create directories under /proc, root included.
    case UnderProc: folder = QStringLiteral("/proc/nope/rec"); break;
    case FullThere: folder = disk->folder(); break;
    // Neither Orvel nor Record exists yet, so both levels have to be created before the folder can
    // be used.
    case Usable: folder = scratch.filePath(QStringLiteral("Orvel/Record")); break;
    default: folder = disk->folder() + QStringLiteral("/Camera 1/Record"); break;
    }
    const QStringList onDisk = disk ? disk->entries() : QStringList();
    // The expected message boxes, in order. An empty list means the folder should be accepted, and
    // the rest of the test branches on that.
    QStringList boxes;
    if (kind == FullThere || kind == FullNew)
        boxes << QStringLiteral("The disk of this path is full!");
    else if (kind != Usable)
        boxes << QStringLiteral("You do not have permission to operate this path!");
    const QList<QByteArray> storageBefore = m_fx.rows(QStringLiteral("storage"));

    Management window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(TreeProbe::open(window, QStringLiteral("m_BtnDeviceInfo"), QStringLiteral("Hardware Devices/Gate/Camera 1")));
    auto* page = window.findChild<CCameraSet*>();
    auto* table = page->findChild<QTableWidget*>(QStringLiteral("CameraTable"));
    QVERIFY(table);
    // One OK is queued per expected box. The properties dialog is modal as well, so it is exempted
    // here and left to the WhenModal callback below.
    ModalAnswerer answerer(ModalAnswerer::CloseUnexpected);
    answerer.ignore(QStringLiteral("CCameraProperties"));
    for (int i = 0; i < boxes.size(); ++i)
        answerer.answer(QStringLiteral("OK"));

    if (route == CameraPageTyped) {
        // Row 0 has to be the channel whose guid is looked up at the end, and column 4 holds its
        // folder editor.
        auto* field = qobject_cast<QPathEditButton*>(table->cellWidget(0, 4))->findChild<QLineEdit*>();
        const QString before = field->text();
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, folder);
        QTest::keyClick(field, Qt::Key_Return);
        QVERIFY(answerer.waitAllAnswered());
        QCOMPARE(answerer.texts(), boxes);
        // On this route a refusal puts the earlier path back, whereas the dialog keeps what was
        // typed.
        QCOMPARE(field->text(), boxes.isEmpty() ? folder : before);
        // An accepted path is not stored until the save tip is confirmed.
        if (boxes.isEmpty()) {
            QTest::mouseClick(page->findChild<CSaveTip*>()->findChild<QPushButton*>(QStringLiteral("SaveYes")),
                              Qt::LeftButton);
        }
    } else {
        // Results are carried out of the callback in flags, because a failing QVERIFY inside the
        // lambda would return from the lambda alone and let the test run on.
        bool stayedOpen = false;
        bool keptEdit = false;
        bool pathsInFront = false;
        // Set up before the double click that opens the dialog, since a modal dialog can hold that
        // click until it closes.
        const WhenModal<CCameraProperties> driven([&](CCameraProperties* dialog) {
            auto* pages = dialog->findChild<QTreeWidget*>();
            pages->setCurrentItem(pages->topLevelItem(2));
            auto* paths = dialog->findChild<CRAPathSet*>();
            // Relies on child order: the first line edit is the recording folder, the second the
            // archiving folder.
            const QList<QLineEdit*> fields = paths->findChildren<QLineEdit*>();
            QLineEdit* field = fields.value(route == PropertiesRecording ? 0 : 1);
            field->setFocus();
            field->selectAll();
            QTest::keyClicks(field, folder);
            // Looked at elsewhere first: the refusal must bring the folder back.
            pages->setCurrentItem(pages->topLevelItem(0));
            QTest::mouseClick(buttonByText(dialog, QStringLiteral("OK")), Qt::LeftButton);
            stayedOpen = dialog->isVisible();
            keptEdit = field->text() == folder;
            pathsInFront = dialog->findChild<QStackedWidget*>()->currentWidget() == paths;
            // A dialog left open would stay the active modal widget and fail the wait after this
            // branch.
            if (stayedOpen)
                QTest::mouseClick(buttonByText(dialog, QStringLiteral("Cancel")), Qt::LeftButton);
        });
        // visualItemRect() gives viewport coordinates, which is why the clicks go to the viewport
        // and not to the table.
        const QRect cell = table->visualItemRect(table->item(0, 0));
        QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
        QTRY_VERIFY(driven.done());
        QVERIFY(answerer.waitAllAnswered());
        QCOMPARE(answerer.texts(), boxes);
        QCOMPARE(stayedOpen, !boxes.isEmpty());
        QVERIFY(keptEdit);
        // An accepted folder leaves the page at index 0 in front, so false is expected there.
        QCOMPARE(pathsInFront, !boxes.isEmpty());
    }
    QTRY_VERIFY(!QApplication::activeModalWidget());

    // Compared with the listing taken before the window existed; for FullThere the folder that was
    // already there must remain.
    if (disk)
        QCOMPARE(disk->entries(), onDisk);
    if (!boxes.isEmpty()) {
        QCOMPARE(m_fx.rows(QStringLiteral("storage")), storageBefore);
        QCOMPARE(m_fx.journal().size(), 0);
        return;
    }
    // A folder the camera can record into is stored as before.
    const auto stored = recordFrom<__tagZkStorageInfo>(
        m_fx.rows(QStringLiteral("storage"), QStringLiteral("channel_guid = '%1'").arg(guid)).value(0));
    // Only the archiving route fills archivePath; both other routes set recordPath.
    QCOMPARE(route == PropertiesArchiving ? txt(stored.archivePath) : txt(stored.recordPath), folder);
    QVERIFY(QFileInfo(folder).isDir());
}

QTEST_MAIN(CameraFoldersTest)
#include "tst_camerafolders.moc"
