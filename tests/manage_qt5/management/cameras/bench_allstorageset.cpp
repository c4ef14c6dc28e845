// Not a test: the recording and storage dialog for a full installation (256
// cameras). Reports the time to fill its tables and the time of OK after one
// edit (median and spread over several samples after a warm-up, the two
// alternated), and checks that the save sends exactly one storage row.
// Run by hand against a database server (see the README's Benchmarks).
#include "allstorageset.h"
#include "ramodel.h"
#include "recordandarchive.h"

#include "opfixture.h"
#include "zkclientsdk.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

struct Stats {
    double median, low, high;
};

Stats stats(std::vector<double> samples)
{
    std::sort(samples.begin(), samples.end());
    return { samples[samples.size() / 2], samples.front(), samples.back() };
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int samples = argc > 1 ? std::max(3, atoi(argv[1])) : 15;
    const int warmUp = 3;
    ZkInitClientSDK();
    OpFixture fx;
    if (!fx.setUp(QStringLiteral("bench_allstorage")) || !fx.startServer()) {
        std::fprintf(stderr, "setup failed: %s\n", qPrintable(fx.error()));
        return 1;
    }
    // 64 devices of 4 cameras, one storage row each.
    for (int d = 0; d < 64; ++d) {
        TestDevice device = makeDevice(QStringLiteral("Recorder %1").arg(d + 1), QStringLiteral("127.0.1.%1").arg(d + 1),
                                       8000, 4, d * 4 + 1);
        if (!fx.storeDevice(device))
            return 1;
        std::vector<__tagZkStorageInfo> rows;
        for (const auto& c : device.channels)
            rows.push_back(makeStorage(RecordField::text(c.channelGuid)));
        if (fx.info()->SetStorageInfo(ZK_REQ_STORAGE_ADD, rows.data(), int(rows.size())) != 0)
            return 1;
    }

    std::vector<double> fill, save;
    int badSaves = 0;
    for (int i = 0; i < warmUp + samples; ++i) {
        QElapsedTimer timer;
        timer.start();
        auto dialog = std::make_unique<CAllStorageSet>(QString());
        const double fillMs = timer.nsecsElapsed() / 1e6;
        CRAModel* model = dialog->pathsPage()->model();
        // One edit: camera 100's retention, a new value every round.
        model->setData(model->index(99, 5), 60 * (i + 2), Qt::DisplayRole);
        const int before = fx.journal().size();
        timer.restart();
        dialog->setStorage();
        const double saveMs = timer.nsecsElapsed() / 1e6;
        const auto journal = fx.journal();
        if (journal.size() != before + 1 || journal.last().records.size() != 1)
            ++badSaves;
        if (i >= warmUp) {
            fill.push_back(fillMs);
            save.push_back(saveMs);
        }
    }
    const Stats f = stats(fill), s = stats(save);
    std::printf("cameras: 256, samples: %d (after %d warm-up)\n", samples, warmUp);
    std::printf("fill tables: median %.1f ms (min %.1f, max %.1f)\n", f.median, f.low, f.high);
    std::printf("save one edit: median %.1f ms (min %.1f, max %.1f)\n", s.median, s.low, s.high);
    std::printf("saves that did not send exactly one storage row: %d\n", badSaves);
    fx.tearDown();
    ZkClientSDKCleanup();
    return badSaves == 0 ? 0 : 2;
}
