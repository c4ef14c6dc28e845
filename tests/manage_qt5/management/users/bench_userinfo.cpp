// Not a test: the users page of a full installation (100 users with their
// rights on 64 devices of 4 cameras each: 25,600 rights rows), as the main
// window shows it, on an Xvfb of its own (QT_QPA_PLATFORM=offscreen for the
// second figure). Fills the users summary, fills one user's rights matrix of
// 256 cameras (another user every round), and saves one toggled right (the
// cell's check, then the bar's Yes); after a warm-up, round by round, the
// summary and the matrix taking turns at going first (the save always
// follows the matrix it saves). Every sample is checked: all rows shown, and
// exactly one rights row written by the save, one of the shown user's.
// Aims: each fill under 16 ms, the save under 50 ms.
// Run by hand against a database server:
//   tests/dbfixture.sh start /tmp/orvel-bench
//   ORVEL_TEST_DB_DIR=/tmp/orvel-bench build/tests/bench_userinfo [samples]   (default 15)
//   tests/dbfixture.sh stop /tmp/orvel-bench
#include "benchscreen.h"
#include "benchstats.h"
#include "login.h"
#include "opfixture.h"
#include "useraccessmodel.h"
#include "userinfo.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTableView>
#include <QTextStream>

#include <QHash>

#include <functional>

namespace {

double timed(const std::function<void()>& work)
{
    QElapsedTimer clock;
    clock.start();
    work();
    return clock.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char* argv[])
{
    // The write path's debug lines would drown the figures.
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
    const int rounds = argc > 1 ? qMax(1, QString::fromLocal8Bit(argv[1]).toInt()) : 15;
    if (TestDatabase::port() == 0) {
        out << "start a database server first: tests/dbfixture.sh start DIR, then ORVEL_TEST_DB_DIR=DIR\n";
        return 2;
    }
    OpFixture fx;
    if (!fx.setUp(QStringLiteral("bench_userinfo"))) {
        out << fx.error() << '\n';
        return 1;
    }
    std::vector<__tagZkChannelParam> channels;
    for (int d = 0; d < 64; ++d) {
        TestDevice device = makeDevice(QStringLiteral("Device %1").arg(d + 1), QStringLiteral("127.0.1.%1").arg(d + 1),
                                       8000, 4, d * 4 + 1);
        if (!fx.storeDevice(device))
            return 1;
        channels.insert(channels.end(), device.channels.begin(), device.channels.end());
    }
    std::vector<__tagZkUserInfo> users;
    users.push_back(makeUser(QStringLiteral("root"), 1));
    for (int u = 1; u < 100; ++u)
        users.push_back(makeUser(QStringLiteral("user%1").arg(u), u % 10 == 0 ? 2 : 5));
    for (auto& user : users)
        std::memset(&user.editSharedViews, 1, 6);
    if (!fx.addUsers(users))
        return 1;
    // Every user's rights on every camera.
    std::vector<__tagZkUserChannelRights> rights;
    QHash<QString, QString> userOfRight;
    for (const auto& user : users) {
        for (const auto& channel : channels) {
            auto row = zeroed<__tagZkUserChannelRights>();
            RecordField::setText(row.guid, newGuidText());
            std::memcpy(row.channelGuid, channel.channelGuid, ZK_GUID_LEN);
            std::memcpy(row.userGuid, user.guid, ZK_GUID_LEN);
            std::memset(&row.cameraRight, 1, ZK_RIGHT_FLAG_COUNT);
            rights.push_back(row);
            userOfRight.insert(RecordField::text(row.guid), RecordField::text(user.name));
        }
    }
    if (fx.info()->SetChannelRightsParam(ZK_REQ_RIGHTS_ADD, rights.data(), int(rights.size())) != 0)
        return 1;
    TestDatabase* db = fx.database();
    if (!db->exec(QStringLiteral("CREATE TABLE rights_updates (seq INT AUTO_INCREMENT PRIMARY KEY, guid TEXT)"))
        || !db->exec(QStringLiteral("CREATE TRIGGER audit_rights AFTER UPDATE ON channel_rights FOR EACH ROW "
                                    "INSERT INTO rights_updates (guid) VALUES (NEW.guid)")))
        return 1;
    currentUserName = QStringLiteral("root");
    currentUserType = 1;

    CUserInfo page;
    page.resize(1000, 700);
    page.show();
    auto* userTable = page.findChild<QTableView*>(QStringLiteral("userTable"));
    auto* cameraTable = page.findChild<QTableView*>(QStringLiteral("cameraTable"));
    auto* cameraModel = qobject_cast<QUserAccessModel*>(cameraTable->model());

    QVector<double> summary, matrix, save;
    bool ok = true;
    const int warmUp = 3;
    for (int round = 0; round < warmUp + rounds && ok; ++round) {
        double s = 0, m = 0, w = 0;
        // Users 1 .. 99 in a spread order, never the same twice running.
        const QString shown = QStringLiteral("user%1").arg(1 + (round * 37) % 99);
        const auto fillSummary = [&] {
            s = timed([&] {
                page.loadInfo(QString());
                QCoreApplication::processEvents();
            });
            if (userTable->model()->rowCount() != 100) {
                out << "round " << round << ": the summary shows " << userTable->model()->rowCount() << " users\n";
                ok = false;
            }
        };
        const auto fillMatrixAndSave = [&] {
            m = timed([&] {
                page.loadInfo(shown);
                QCoreApplication::processEvents();
            });
            if (cameraModel->rowCount() != 256) {
                out << "round " << round << ": the matrix shows " << cameraModel->rowCount() << " cameras\n";
                ok = false;
                return;
            }
            // The user's click: one right toggled, then the bar's Yes.
            const int before = fx.count(QStringLiteral("rights_updates"));
            const QModelIndex cell = cameraModel->index(round % 256, QUserAccessModel::PtzColumn);
            const bool checked = cell.data(Qt::CheckStateRole).toInt() == Qt::Checked;
            cameraModel->setData(cell, checked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
            w = timed([&] { page.saveConfig(true); });
            const int written = fx.count(QStringLiteral("rights_updates")) - before;
            const QString whose = userOfRight.value(
                fx.database()->scalar(QStringLiteral("SELECT guid FROM rights_updates ORDER BY seq DESC LIMIT 1")));
            if (written != 1 || whose != shown) {
                out << "round " << round << ": the save wrote " << written << " rights rows, the last of \""
                    << whose << "\", not one of \"" << shown << "\"\n";
                ok = false;
            }
        };
        if (round % 2 == 0) {
            fillSummary();
            fillMatrixAndSave();
        } else {
            fillMatrixAndSave();
            fillSummary();
        }
        if (round >= warmUp) {
            summary << s;
            matrix << m;
            save << w;
        }
    }
    if (!ok) {
        out << "WRONG: no figures\n";
        return 1;
    }
    out << "users page on " << screen.name() << ", 100 users with rights on 256 cameras, " << rounds
        << " samples after " << warmUp << " warm-up rounds;\n"
        << "every fill showed all rows, every save wrote one rights row of the shown user:\n"
        << "  users summary (aim under 16 ms):            " << BenchFigure::of(summary).text("ms", 2) << "\n"
        << "  rights matrix of one user (aim under 16 ms): " << BenchFigure::of(matrix).text("ms", 2) << "\n"
        << "  save of one toggled right (aim under 50 ms): " << BenchFigure::of(save).text("ms", 2) << "\n";
    return 0;
}
