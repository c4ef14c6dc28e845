// Not a test: the main window of installations of 256, 1024 and 4096
// cameras (devices of 4), each with its storage rows, on an Xvfb of its own
// (QT_QPA_PLATFORM=offscreen for the second figure). The smaller two also
// have 100 users with their rights on every camera (25,600 and 102,400
// rights rows). Cases, after a warm-up, round by round, the installations
// taking turns at going first:
//  - a camera chosen in the hardware group, another every round: the click
//    until the camera page shows its row (aim: flat, the 4096-camera figure
//    within 1.5x of the 256-camera one);
//  - at 256 and 1024 cameras: the storage group built by its task button
//    and shown; one user's rights matrix filled by a click on the user; one
//    toggled right saved by the bar's "Yes" (aim: linear, 1024 within 4x of
//    256 each);
//  - at 256 and 1024 cameras: the storage group's page shown again by a
//    click on the group's item, after a camera of the group was shown: the
//    storage page of every camera and the hardware page refreshed behind it
//    (aim: the GUI thread's CPU under 33 ms at 1024 cameras).
// Wall clock and the GUI thread's own CPU time of each: the machine is
// shared, and the CPU time does not count the waits for other processes
// (nor the database server's work, which the wall clock holds).
// Every sample is checked: the page shows the chosen camera (by its
// identifier), the storage group every camera, the matrix every camera, the
// save exactly one rights row, of the shown user.
// Run by hand against a database server:
//   tests/dbfixture.sh start /tmp/orvel-bench
//   ORVEL_TEST_DB_DIR=/tmp/orvel-bench build/tests/bench_camerapage.d/bench_camerapage [samples]  (default 15)
//   tests/dbfixture.sh stop /tmp/orvel-bench
#include "cameramodel.h"
#include "deviceinfo.h"
#include "management.h"
#include "storageinfo.h"
#include "savetip.h"
#include "useraccessmodel.h"
#include "userinfo.h"

#include "benchscreen.h"
#include "benchstats.h"
#include "login.h"
#include "opfixture.h"
#include "treeprobe.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QTextStream>
#include <QTreeWidget>

#include <ctime>
#include <functional>
#include <memory>

namespace {

double threadCpuMs()
{
    timespec t {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

struct Timing {
    double wall = 0;
    double cpu = 0;
};

Timing timed(const std::function<void()>& work)
{
    QElapsedTimer clock;
    const double cpu = threadCpuMs();
    clock.start();
    work();
    QCoreApplication::processEvents();
    return { clock.nsecsElapsed() / 1e6, threadCpuMs() - cpu };
}

struct Figures {
    QVector<double> wall, cpu;
    void add(const Timing& t)
    {
        wall << t.wall;
        cpu << t.cpu;
    }
};

struct Installation {
    int cameras = 0;
    bool users = false;
    std::unique_ptr<OpFixture> fx;
    std::unique_ptr<Management> window;
    QHash<QString, QString> userOfRight;
    Figures click, storage, storageShow, matrix, save;
};

bool build(Installation& inst, QTextStream& out)
{
    inst.fx.reset(new OpFixture);
    if (!inst.fx->setUp(QStringLiteral("bench_cam%1").arg(inst.cameras))) {
        out << inst.fx->error() << '\n';
        return false;
    }
    std::vector<__tagZkChannelParam> channels;
    std::vector<__tagZkStorageInfo> storage;
    for (int d = 0; d < inst.cameras / 4; ++d) {
        TestDevice device = makeDevice(QStringLiteral("Device %1").arg(d + 1),
                                       QStringLiteral("127.0.%1.%2").arg(1 + d / 250).arg(1 + d % 250), 8000, 4, d * 4 + 1);
        if (!inst.fx->storeDevice(device))
            return false;
        for (const auto& c : device.channels) {
            channels.push_back(c);
            storage.push_back(makeStorage(RecordField::text(c.channelGuid)));
        }
    }
    if (inst.fx->info()->SetStorageInfo(ZK_REQ_STORAGE_ADD, storage.data(), int(storage.size())) != 0)
        return false;
    if (inst.users) {
        std::vector<__tagZkUserInfo> users;
        users.push_back(makeUser(QStringLiteral("root"), 1));
        for (int u = 1; u < 100; ++u)
            users.push_back(makeUser(QStringLiteral("user%1").arg(u), u % 10 == 0 ? 2 : 5));
        if (!inst.fx->addUsers(users))
            return false;
        std::vector<__tagZkUserChannelRights> rights;
        for (const auto& user : users) {
            for (const auto& channel : channels) {
                auto row = zeroed<__tagZkUserChannelRights>();
                RecordField::setText(row.guid, newGuidText());
                std::memcpy(row.channelGuid, channel.channelGuid, ZK_GUID_LEN);
                std::memcpy(row.userGuid, user.guid, ZK_GUID_LEN);
                std::memset(&row.cameraRight, 1, ZK_RIGHT_FLAG_COUNT);
                rights.push_back(row);
                inst.userOfRight.insert(RecordField::text(row.guid), RecordField::text(user.name));
            }
        }
        if (inst.fx->info()->SetChannelRightsParam(ZK_REQ_RIGHTS_ADD, rights.data(), int(rights.size())) != 0)
            return false;
        TestDatabase* db = inst.fx->database();
        if (!db->exec(QStringLiteral("CREATE TABLE rights_updates (seq INT AUTO_INCREMENT PRIMARY KEY, guid TEXT)"))
            || !db->exec(QStringLiteral("CREATE TRIGGER audit_rights AFTER UPDATE ON channel_rights FOR EACH ROW "
                                        "INSERT INTO rights_updates (guid) VALUES (NEW.guid)")))
            return false;
    }
    inst.window.reset(new Management);
    inst.window->show();
    if (!QTest::qWaitForWindowExposed(inst.window.get()))
        return false;
    inst.window->DeviceInfo();
    return true;
}

bool useDatabaseOf(const Installation& inst)
{
    return inst.fx->info()->ConnectDatabase(TestDatabase::host(), TestDatabase::port(), TestDatabase::user(),
                                            TestDatabase::password(), inst.fx->database()->schema()) == 0;
}

int countOfType(const Management& window, int type)
{
    int count = 0;
    for (const QString& line : TreeProbe::lines(TreeProbe::tree(window)))
        count += line.section(QLatin1Char('|'), 1, 1).trimmed().toInt() == type;
    return count;
}

QString cameraPage(Installation& inst, int round)
{
    Management& window = *inst.window;
    QTreeWidget* tree = TreeProbe::tree(window);
    QTreeWidgetItem* group = TreeProbe::item(tree, QStringLiteral("Hardware Devices"));
    if (!group || group->childCount() != inst.cameras / 4) {
        window.DeviceInfo();
        group = TreeProbe::item(tree, QStringLiteral("Hardware Devices"));
    }
    // A different device and camera every round, spread over the whole tree.
    QTreeWidgetItem* device = group ? group->child((round * 97 + 13) % (inst.cameras / 4)) : nullptr;
    QTreeWidgetItem* camera = device ? device->child(round % 4) : nullptr;
    if (!camera)
        return QStringLiteral("no camera item");
    const QString guid = camera->data(0, Qt::UserRole + 2).toString();
    TreeProbe::click(tree, device);   // unfolded and left, not timed
    QCoreApplication::processEvents();
    const Timing t = timed([&] { TreeProbe::click(tree, camera); });
    auto* table = window.findChild<QTableWidget*>(QStringLiteral("CameraTable"));
    if (!table || table->rowCount() != 1 || table->item(0, 0)->data(Qt::UserRole).toString() != guid)
        return QStringLiteral("the camera page does not show the chosen camera");
    inst.click.add(t);
    return QString();
}

QString storageGroup(Installation& inst)
{
    const Timing t = timed([&] { inst.window->StorageInfo(); });
    if (countOfType(*inst.window, 1007) != inst.cameras)
        return QStringLiteral("the storage group does not show every camera");
    inst.storage.add(t);
    return QString();
}

QString storagePage(Installation& inst, int round)
{
    Management& window = *inst.window;
    QTreeWidget* tree = TreeProbe::tree(window);
    QTreeWidgetItem* group = TreeProbe::item(tree, QStringLiteral("Storage Information"));
    if (!group || group->childCount() != inst.cameras) {
        window.StorageInfo();
        group = TreeProbe::item(tree, QStringLiteral("Storage Information"));
    }
    // Left for one camera of the group first, a different one every round.
    QTreeWidgetItem* camera = group ? group->child((round * 389 + 7) % inst.cameras) : nullptr;
    if (!camera)
        return QStringLiteral("no storage camera item");
    TreeProbe::click(tree, camera);
    QCoreApplication::processEvents();
    auto* cameras = window.findChild<CCameraStorageInfo*>()->findChild<CCameraModel*>();
    if (!cameras || cameras->rowCount() != 1)
        return QStringLiteral("the storage page does not show the one camera chosen");
    const Timing t = timed([&] { TreeProbe::click(tree, group); });
    auto* devices = window.findChild<CDeviceInfo*>()->findChild<QTableWidget*>();
    if (cameras->rowCount() != inst.cameras || TreeProbe::pageInFront(window) != "CCameraStorageInfo")
        return QStringLiteral("the storage group's page does not show every camera");
    if (!devices || devices->rowCount() != inst.cameras / 4)
        return QStringLiteral("the hardware page was not refreshed with every device");
    inst.storageShow.add(t);
    return QString();
}

QString rightsMatrix(Installation& inst, int round)
{
    Management& window = *inst.window;
    window.UserInfo();
    QCoreApplication::processEvents();
    const QString user = QStringLiteral("user%1").arg(1 + (round * 37) % 99);
    QTreeWidget* tree = TreeProbe::tree(window);
    QTreeWidgetItem* item = TreeProbe::item(tree, QStringLiteral("Users/") + user);
    if (!item)
        return QStringLiteral("no item of ") + user;
    const Timing fill = timed([&] { TreeProbe::click(tree, item); });
    auto* page = window.findChild<CUserInfo*>();
    auto* cameraTable = page->findChild<QTableView*>(QStringLiteral("cameraTable"));
    auto* model = qobject_cast<QUserAccessModel*>(cameraTable->model());
    if (model->rowCount() != inst.cameras)
        return QStringLiteral("the matrix shows %1 cameras").arg(model->rowCount());
    const int before = inst.fx->count(QStringLiteral("rights_updates"));
    const QModelIndex cell = model->index((round * 31) % inst.cameras, QUserAccessModel::PtzColumn);
    const bool checked = cell.data(Qt::CheckStateRole).toInt() == Qt::Checked;
    model->setData(cell, checked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
    auto* yes = page->findChild<CSaveTip*>() ? page->findChild<CSaveTip*>()->findChild<QPushButton*>(QStringLiteral("SaveYes"))
                                             : nullptr;
    if (!yes || !yes->isVisible())
        return QStringLiteral("no bar to save with");
    const Timing saved = timed([&] { QTest::mouseClick(yes, Qt::LeftButton); });
    const int written = inst.fx->count(QStringLiteral("rights_updates")) - before;
    const QString whose = inst.userOfRight.value(
        inst.fx->database()->scalar(QStringLiteral("SELECT guid FROM rights_updates ORDER BY seq DESC LIMIT 1")));
    if (written != 1 || whose != user)
        return QStringLiteral("the save wrote %1 rights rows, the last of \"%2\"").arg(written).arg(whose);
    inst.matrix.add(fill);
    inst.save.add(saved);
    return QString();
}

QString line(const char* what, const Figures& f)
{
    return QStringLiteral("    %1\n      wall clock %2\n      GUI thread CPU %3\n")
        .arg(QLatin1String(what), BenchFigure::of(f.wall).text("ms", 2), BenchFigure::of(f.cpu).text("ms", 2));
}

QString ratio(const char* what, const Figures& small, const Figures& large, double aim)
{
    const double wall = BenchFigure::of(large.wall).median / BenchFigure::of(small.wall).median;
    const double cpu = BenchFigure::of(large.cpu).median / BenchFigure::of(small.cpu).median;
    return QStringLiteral("  %1: wall clock %2x, CPU %3x (aim at most %4x)\n")
        .arg(QLatin1String(what)).arg(wall, 0, 'f', 2).arg(cpu, 0, 'f', 2).arg(aim, 0, 'f', 1);
}

} // namespace

int main(int argc, char* argv[])
{
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        // Debug lines, and the offscreen platform's notes on window hints.
        if (type != QtDebugMsg && !text.contains(QLatin1String("propagateSizeHints")))
            QTextStream(stderr) << text << '\n';
    });
    BenchScreen screen;
    if (!screen.ok())
        return 1;
    QApplication app(argc, argv);
    QTextStream out(stdout);
    const int samples = argc > 1 ? qMax(1, atoi(argv[1])) : 15;
    if (TestDatabase::port() == 0) {
        out << "start a database server first: tests/dbfixture.sh start DIR, then ORVEL_TEST_DB_DIR=DIR\n";
        return 2;
    }
    currentUserName = QStringLiteral("root");
    currentUserType = 1;

    Installation sizes[3];
    sizes[0].cameras = 256;
    sizes[0].users = true;
    sizes[1].cameras = 1024;
    sizes[1].users = true;
    sizes[2].cameras = 4096;
    for (Installation& inst : sizes) {
        if (!build(inst, out)) {
            out << "cannot prepare the installation of " << inst.cameras << " cameras\n";
            return 1;
        }
    }
    const int warmUp = 3;
    for (int round = 0; round < warmUp + samples; ++round) {
        for (int k = 0; k < 3; ++k) {
            Installation& inst = sizes[(round + k) % 3];
            if (!useDatabaseOf(inst)) {
                out << "cannot reach the database of " << inst.cameras << " cameras\n";
                return 1;
            }
            inst.window->raise();
            inst.window->activateWindow();
            QCoreApplication::processEvents();
            // The sample's own cases in turn as well.
            const std::function<QString()> cases[] = {
                [&] { return cameraPage(inst, round); },
                [&] { return inst.users ? storageGroup(inst) : QString(); },
                [&] { return inst.users ? rightsMatrix(inst, round) : QString(); },
                [&] { return inst.users ? storagePage(inst, round) : QString(); },
            };
            for (int c = 0; c < 4; ++c) {
                const QString wrong = cases[(round + c) % 4]();
                if (!wrong.isEmpty()) {
                    out << "round " << round << ", " << inst.cameras << " cameras: " << wrong << "\nWRONG: no figures\n";
                    return 1;
                }
            }
            if (round < warmUp) {
                inst.click = Figures();
                inst.storage = Figures();
                inst.storageShow = Figures();
                inst.matrix = Figures();
                inst.save = Figures();
            }
        }
    }
    out << "main window on " << screen.name() << ", " << samples << " samples after " << warmUp
        << " warm-up rounds, installations and cases in turn; every sample checked:\n";
    for (const Installation& inst : sizes) {
        out << "  " << inst.cameras << " cameras" << (inst.users ? ", 100 users:\n" : ":\n")
            << line("camera chosen in the tree, until its page shows it:", inst.click);
        if (inst.users)
            out << line("storage group built and shown:", inst.storage)
                << line("storage group's page shown by a click on its item (aim: CPU under 33 ms at 1024):",
                        inst.storageShow)
                << line("rights matrix of one user filled by a click on the user:", inst.matrix)
                << line("one toggled right saved by the bar's Yes:", inst.save);
    }
    out << ratio("camera page, 4096 against 256 cameras", sizes[0].click, sizes[2].click, 1.5)
        << ratio("camera page, 1024 against 256 cameras", sizes[0].click, sizes[1].click, 1.5)
        << ratio("storage group, 1024 against 256 cameras", sizes[0].storage, sizes[1].storage, 4)
        << ratio("storage group's page shown, 1024 against 256 cameras", sizes[0].storageShow, sizes[1].storageShow, 4)
        << ratio("rights matrix fill, 1024 against 256 cameras", sizes[0].matrix, sizes[1].matrix, 4)
        << ratio("right saved, 1024 against 256 cameras", sizes[0].save, sizes[1].save, 4);
    return 0;
}
