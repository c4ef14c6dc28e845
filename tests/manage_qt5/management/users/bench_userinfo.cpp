// Not a test: the users page of a full installation (100 users, 64 devices
// with 4 cameras each). Fills the users summary, fills one user's rights
// matrix of 256 cameras, and saves one toggled right, the three alternated
// round by round after a warm-up; prints the median and the spread of each.
// Run by hand against a database server:
//   tests/dbfixture.sh start /tmp/orvel-bench
//   ORVEL_TEST_DB_DIR=/tmp/orvel-bench QT_QPA_PLATFORM=offscreen build/tests/bench_userinfo 25
//   tests/dbfixture.sh stop /tmp/orvel-bench
#include "login.h"
#include "opfixture.h"
#include "useraccessmodel.h"
#include "userinfo.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTableView>
#include <QTextStream>

#include <algorithm>
#include <functional>

namespace {

struct Samples {
    QString name;
    QVector<double> ms;

    QString summary() const
    {
        QVector<double> sorted = ms;
        std::sort(sorted.begin(), sorted.end());
        const auto at = [&sorted](double q) { return sorted.at(int(q * (sorted.size() - 1))); };
        return QStringLiteral("%1: median %2 ms, quartiles %3 to %4 ms, min %5 ms, max %6 ms (%7 samples)")
            .arg(name, -34)
            .arg(at(0.5), 0, 'f', 2)
            .arg(at(0.25), 0, 'f', 2)
            .arg(at(0.75), 0, 'f', 2)
            .arg(sorted.first(), 0, 'f', 2)
            .arg(sorted.last(), 0, 'f', 2)
            .arg(sorted.size());
    }
};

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
        if (type != QtDebugMsg)
            QTextStream(stderr) << text << '\n';
    });
    QApplication app(argc, argv);
    QTextStream out(stdout);
    const int rounds = argc > 1 ? qMax(3, QString::fromLocal8Bit(argv[1]).toInt()) : 15;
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
    // The shown user's rights on every camera.
    std::vector<__tagZkUserChannelRights> rights;
    for (const auto& channel : channels) {
        auto row = zeroed<__tagZkUserChannelRights>();
        RecordField::setText(row.guid, newGuidText());
        std::memcpy(row.channelGuid, channel.channelGuid, ZK_GUID_LEN);
        std::memcpy(row.userGuid, users[1].guid, ZK_GUID_LEN);
        std::memset(&row.cameraRight, 1, ZK_RIGHT_FLAG_COUNT);
        rights.push_back(row);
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
    const QString shown = QStringLiteral("user1");

    Samples summary { QStringLiteral("users summary, 100 users") };
    Samples matrix { QStringLiteral("rights matrix, 256 cameras") };
    Samples save { QStringLiteral("save of one toggled right") };
    bool ok = true;
    const int warmUp = 3;
    for (int round = 0; round < warmUp + rounds; ++round) {
        const double s = timed([&] {
            page.loadInfo(QString());
            QCoreApplication::processEvents();
        });
        ok &= userTable->model()->rowCount() == 100;
        const double m = timed([&] {
            page.loadInfo(shown);
            QCoreApplication::processEvents();
        });
        ok &= cameraModel->rowCount() == 256;
        // The user's click: one right toggled, then the bar's Yes.
        const int before = fx.count(QStringLiteral("rights_updates"));
        const QModelIndex cell = cameraModel->index(round % 256, QUserAccessModel::PtzColumn);
        const bool checked = cell.data(Qt::CheckStateRole).toInt() == Qt::Checked;
        cameraModel->setData(cell, checked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
        const double w = timed([&] { page.saveConfig(true); });
        ok &= fx.count(QStringLiteral("rights_updates")) == before + 1;
        if (round >= warmUp) {
            summary.ms << s;
            matrix.ms << m;
            save.ms << w;
        }
    }
    out << summary.summary() << '\n' << matrix.summary() << '\n' << save.summary() << '\n';
    out << (ok ? "every fill showed all rows and every save wrote exactly one rights row\n"
               : "WRONG: a fill missed rows or a save did not write exactly one rights row\n");
    return ok ? 0 : 1;
}
