// Not a test: the storage page for a full installation (64 devices of 4
// cameras, one storage row each, five archiving times), as the main window
// uses it, on an Xvfb of its own (QT_QPA_PLATFORM=offscreen for the second
// figure): the page made once and shown, then in turn
//  - load: loadInfo for all cameras (the storage item of the tree), up to the
//    page painted;
//  - save: one camera's retention changed in the table, then "Yes" in the
//    unsaved-changes bar, up to its return (write, reload of the table).
// Every save must send exactly one storage row to the recording server and
// store it, and leave the five archiving times; otherwise the run fails.
// Run by hand:  bench_storageinfo [samples]   (default 15; see the README)
#include "cameramodel.h"
#include "savetip.h"
#include "storageinfo.h"

#include "benchscreen.h"
#include "benchstats.h"
#include "modalanswerer.h"
#include "opfixture.h"
#include "zkclientsdk.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTextStream>

namespace {

const int kDevices = 64;
const int kCamerasPerDevice = 4;
const int kCameras = kDevices * kCamerasPerDevice;
const char* const kTimes[] = { "00:30:00", "04:00:00", "08:00:00", "12:00:00", "18:00:00" };

bool seed(OpFixture& fx, std::vector<QString>& channelGuids, QTextStream& out)
{
    for (int d = 0; d < kDevices; ++d) {
        TestDevice device = makeDevice(QStringLiteral("Recorder %1").arg(d + 1),
                                       QStringLiteral("127.0.1.%1").arg(d + 1), 8000, kCamerasPerDevice,
                                       d * kCamerasPerDevice + 1);
        if (!fx.storeDevice(device)) {
            out << "cannot store device " << d + 1 << "\n";
            return false;
        }
        std::vector<__tagZkStorageInfo> rows;
        for (const auto& c : device.channels) {
            channelGuids.push_back(RecordField::text(c.channelGuid));
            auto row = makeStorage(channelGuids.back(), QStringLiteral("/srv/Orvel/Record"));
            RecordField::setText(row.archivePath, QStringLiteral("/srv/Orvel/Archives"));
            rows.push_back(row);
        }
        if (fx.info()->SetStorageInfo(ZK_REQ_STORAGE_ADD, rows.data(), int(rows.size())) != 0) {
            out << "cannot store the storage rows of device " << d + 1 << "\n";
            return false;
        }
    }
    __tagZkArchiveinfo times[5];
    for (int i = 0; i < 5; ++i) {
        times[i] = zeroed<__tagZkArchiveinfo>();
        RecordField::setText(times[i].guid, newGuidText());
        RecordField::setText(times[i].time, QString::fromLatin1(kTimes[i]));
    }
    if (fx.info()->SetArchiveParam(ZK_REQ_ARCHIVE_ADD, times, 5) != 0) {
        out << "cannot store the archiving times\n";
        return false;
    }
    return true;
}

// What one save must have done; empty when it did.
QString checkSave(OpFixture& fx, int journalBefore, const QString& guid, int minutes)
{
    const auto journal = fx.journal();
    int storageCalls = 0;
    int storageRows = 0;
    for (int i = journalBefore; i < journal.size(); ++i) {
        if (journal.at(i).call == QLatin1String("storage")) {
            ++storageCalls;
            storageRows += journal.at(i).records.size();
            const auto sent = recordFrom<__tagZkStorageInfo>(journal.at(i).records.value(0));
            if (RecordField::text(sent.channelGuid) != guid || sent.retentionMinutes != minutes)
                return QStringLiteral("the server got another row than the edited one");
        }
    }
    if (storageCalls != 1 || storageRows != 1)
        return QStringLiteral("%1 storage calls with %2 rows sent, not one row").arg(storageCalls).arg(storageRows);
    const auto stored = recordFrom<__tagZkStorageInfo>(
        fx.rows(QStringLiteral("storage"), QStringLiteral("channel_guid = '%1'").arg(guid)).value(0));
    if (stored.retentionMinutes != minutes)
        return QStringLiteral("the database holds %1 minutes, not %2").arg(stored.retentionMinutes).arg(minutes);
    if (fx.count(QStringLiteral("storage")) != kCameras || fx.count(QStringLiteral("archive_times")) != 5)
        return QStringLiteral("storage or archiving rows were lost or doubled");
    return QString();
}

} // namespace

int main(int argc, char** argv)
{
    BenchScreen screen;
    if (!screen.ok())
        return 1;
    QApplication app(argc, argv);
    QTextStream out(stdout);
    const int samples = argc > 1 ? qMax(3, atoi(argv[1])) : 15;
    const int warmUp = 3;
    if (TestDatabase::port() == 0 || qEnvironmentVariableIsEmpty("ORVEL_BIN_DIR")) {
        out << "Start a database server first (tests/dbfixture.sh start DIR), then run with\n"
               "ORVEL_TEST_DB_DIR=DIR ORVEL_BIN_DIR=<build>/bin\n";
        return 2;
    }
    // The page logs every written row; that is not what is measured here.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type != QtDebugMsg)
            QTextStream(stderr) << text << "\n";
    });
    ZkInitClientSDK();
    int status = 0;
    {
        OpFixture fx;
        std::vector<QString> guids;
        if (!fx.setUp(QStringLiteral("bench_storageinfo")) || !fx.startServer()) {
            out << "setup failed: " << fx.error() << "\n";
            return 1;
        }
        if (!seed(fx, guids, out))
            return 1;

        CCameraStorageInfo page;
        page.resize(1000, 700);
        page.show();
        if (!QTest::qWaitForWindowExposed(&page)) {
            out << "the page was not shown\n";
            return 1;
        }
        auto* model = page.findChild<CCameraModel*>();
        auto* yes = page.findChild<CSaveTip*>()->findChild<QPushButton*>(QStringLiteral("SaveYes"));
        // No box may come up on this road; one that does is closed and counted.
        ModalAnswerer answerer(ModalAnswerer::CloseUnexpected);

        QVector<double> load, save;
        int badSaves = 0;
        for (int round = 0; round < warmUp + samples; ++round) {
            QElapsedTimer clock;
            clock.start();
            page.loadInfo(QString());
            page.repaint();
            const double loadMs = clock.nsecsElapsed() / 1e6;
            if (model->rowCount() != kCameras) {
                out << "the page shows " << model->rowCount() << " rows, not " << kCameras << "\n";
                status = 1;
                break;
            }

            // A different camera each round, a new value each round.
            const int row = (round * 37 + 100) % kCameras;
            const int minutes = 60 * (round + 2);
            const QString guid = RecordField::text(model->row(row)->record.channelGuid);
            model->setData(model->index(row, 3), minutes, Qt::DisplayRole);
            const int journalBefore = fx.journal().size();
            clock.restart();
            QTest::mouseClick(yes, Qt::LeftButton);
            const double saveMs = clock.nsecsElapsed() / 1e6;
            const QString problem = checkSave(fx, journalBefore, guid, minutes);
            if (!problem.isEmpty() || !answerer.seen().isEmpty()) {
                out << "round " << round << ": " << (problem.isEmpty() ? answerer.texts().join(" / ") : problem) << "\n";
                answerer.clear();
                ++badSaves;
            }
            if (round >= warmUp) {
                load.append(loadMs);
                save.append(saveMs);
            }
        }
        if (status == 0) {
            out << "storage page on " << screen.name() << ", " << kCameras << " cameras, 5 archiving times; " << samples << " rounds after "
                << warmUp << " of warm-up, load and save in turn\n";
            out << "  load all cameras (aim under 50 ms):    " << BenchFigure::of(load).text("ms") << "\n";
            out << "  save one edit (aim under 100 ms):      " << BenchFigure::of(save).text("ms") << "\n";
            out << "  saves that did not send and store exactly one storage row: " << badSaves << "\n";
            if (badSaves)
                status = 2;
        }
        fx.tearDown();
    }
    ZkClientSDKCleanup();
    return status;
}
