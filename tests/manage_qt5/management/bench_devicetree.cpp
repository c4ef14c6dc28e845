// Not a test: the navigation tree of a full installation (64 devices with 4
// channels each, 100 users) in the main window, on an Xvfb of its own
// (QT_QPA_PLATFORM=offscreen for the second figure), each group built by its
// task button's call and shown (the events it leaves handled), and the
// refresh of the hardware group after a change: one device renamed in the
// database, another every round, as its properties dialog does before the
// main window hears dataChange(). After a warm-up, round by round, the three
// groups take turns at going first (the refresh follows the hardware group
// it refreshes). Every sample's tree is counted: 64 devices and 256
// channels, 256 cameras under storage, 100 users; the refreshed tree shows
// the new name.
// Aim: the hardware group's refresh under 16 ms.
// Run by hand against a database server:
//   tests/dbfixture.sh start /tmp/orvel-bench
//   ORVEL_TEST_DB_DIR=/tmp/orvel-bench build/tests/bench_devicetree.d/bench_devicetree [samples]
//   tests/dbfixture.sh stop /tmp/orvel-bench
#include "management.h"

#include "benchscreen.h"
#include "benchstats.h"
#include "login.h"
#include "opfixture.h"
#include "treeprobe.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QTextStream>

#include <algorithm>
#include <functional>

namespace {

int countOfType(const Management& window, int type)
{
    int count = 0;
    for (const QString& line : TreeProbe::lines(TreeProbe::tree(window)))
        count += line.section(QLatin1Char('|'), 1, 1).trimmed().toInt() == type;
    return count;
}

double timed(const std::function<void()>& work)
{
    QElapsedTimer clock;
    clock.start();
    work();
    QCoreApplication::processEvents();
    return clock.nsecsElapsed() / 1e6;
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
    OpFixture fx;
    if (!fx.setUp(QStringLiteral("bench_tree"))) {
        out << fx.error() << '\n';
        return 1;
    }
    std::vector<TestDevice> devices;
    for (int d = 0; d < 64; ++d) {
        TestDevice device = makeDevice(QStringLiteral("Device %1").arg(d + 1), QStringLiteral("127.0.1.%1").arg(d + 1),
                                       8000, 4, d * 4 + 1);
        if (!fx.storeDevice(device)) {
            out << "cannot store the devices\n";
            return 1;
        }
        devices.push_back(device);
    }
    std::vector<__tagZkUserInfo> users;
    users.push_back(makeUser(QStringLiteral("root"), 1));
    for (int u = 1; u < 100; ++u)
        users.push_back(makeUser(QStringLiteral("user%1").arg(u), u % 10 == 0 ? 2 : 5));
    if (!fx.addUsers(users)) {
        out << "cannot store the users\n";
        return 1;
    }
    currentUserName = QStringLiteral("root");
    currentUserType = 1;

    Management window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        out << "the main window was not shown\n";
        return 1;
    }

    QVector<double> hardware, refresh, storage, usersGroup;
    bool ok = true;
    const auto expect = [&](int type, int count, int round, const char* what) {
        const int shown = countOfType(window, type);
        if (shown != count) {
            out << "round " << round << ": " << what << " shows " << shown << " entries, not " << count << "\n";
            ok = false;
        }
    };
    const int warmUp = 3;
    for (int round = 0; round < warmUp + samples && ok; ++round) {
        double h = 0, r = 0, s = 0, u = 0;
        const std::function<void()> cases[] = {
            [&] {
                h = timed([&] { window.DeviceInfo(); });
                expect(1004, 64, round, "the hardware group");
                expect(1005, 256, round, "the hardware group");
                // The change: a device renamed, another one every round.
                TestDevice& changed = devices[std::size_t((round * 29) % 64)];
                const QString name = QStringLiteral("Renamed %1").arg(round);
                RecordField::setText(changed.device.name, name);
                if (fx.info()->SetDeviceParam(ZK_REQ_DEVICE_MODIFY, &changed.device, 1, nullptr, 0) != 0) {
                    out << "round " << round << ": the rename was refused\n";
                    ok = false;
                    return;
                }
                r = timed([&] { window.upDeviceTree(); });
                expect(1004, 64, round, "the refreshed hardware group");
                expect(1005, 256, round, "the refreshed hardware group");
                const QStringList lines = TreeProbe::lines(TreeProbe::tree(window));
                const bool renamed = std::any_of(lines.begin(), lines.end(), [&](const QString& line) {
                    return line.trimmed().startsWith(name + QLatin1String(" |"));
                });
                if (!renamed) {
                    out << "round " << round << ": the refreshed tree does not show \"" << name << "\"\n";
                    ok = false;
                }
            },
            [&] {
                s = timed([&] { window.StorageInfo(); });
                expect(1007, 256, round, "the storage group");
            },
            [&] {
                u = timed([&] { window.UserInfo(); });
                expect(1009, 100, round, "the users group");
            },
        };
        for (int i = 0; i < 3; ++i)
            cases[(round + i) % 3]();
        if (round >= warmUp) {
            hardware << h;
            refresh << r;
            storage << s;
            usersGroup << u;
        }
    }
    if (!ok) {
        out << "WRONG: no figures\n";
        return 1;
    }
    out << "navigation tree on " << screen.name() << ", 64 devices x 4 channels, 100 users, " << samples
        << " samples after " << warmUp << " warm-up rounds; every tree counted, every refresh showed the renamed device:\n"
        << "  hardware group built:                      " << BenchFigure::of(hardware).text("ms", 2) << "\n"
        << "  hardware group refreshed (aim under 16 ms): " << BenchFigure::of(refresh).text("ms", 2) << "\n"
        << "  storage group built:                       " << BenchFigure::of(storage).text("ms", 2) << "\n"
        << "  users group built:                         " << BenchFigure::of(usersGroup).text("ms", 2) << "\n";
    return 0;
}
