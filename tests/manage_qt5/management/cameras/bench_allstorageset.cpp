// Not a test: the recording and storage dialog for a full installation (256
// cameras), as the storage page opens it. Times the dialog's opening until its
// first paint (its tables filled) and OK after one edit, several samples after
// a warm-up (the save follows the opening it saves in, so the two cannot take
// turns). Every sample is checked: exactly one storage row changed in the
// database, and exactly that row sent to the recording server.
// Aims: each under 100 ms; the save sends exactly one row.
// Run by hand against a database server (see the README's Benchmarks):
//   bench_allstorageset [samples]   (default 15)
#include "allstorageset.h"
#include "ramodel.h"
#include "recordandarchive.h"

#include "benchstats.h"
#include "opfixture.h"
#include "zkclientsdk.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>

#include <algorithm>
#include <cstdio>
#include <memory>

int main(int argc, char** argv)
{
    // The write path's debug lines would drown the figures.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type != QtDebugMsg && !text.contains(QLatin1String("propagateSizeHints")))
            std::fprintf(stderr, "%s\n", qPrintable(text));
    });
    QApplication app(argc, argv);
    const int samples = argc > 1 ? std::max(1, atoi(argv[1])) : 15;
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

    QVector<double> fill, save;
    for (int i = 0; i < warmUp + samples; ++i) {
        QElapsedTimer timer;
        timer.start();
        auto dialog = std::make_unique<CAllStorageSet>(QString());
        dialog->show();
        QCoreApplication::processEvents();
        const double fillMs = timer.nsecsElapsed() / 1e6;
        CRAModel* model = dialog->pathsPage()->model();
        if (model->rowCount() != 256) {
            std::fprintf(stderr, "sample %d: the dialog shows %d cameras, not 256\n", i, model->rowCount());
            return 2;
        }
        // One edit: camera 100's retention, a new value every round.
        model->setData(model->index(99, 5), 60 * (i + 2), Qt::DisplayRole);
        const QList<QByteArray> rowsBefore = fx.rows(QStringLiteral("storage"));
        const int before = fx.journal().size();
        QPushButton* ok = nullptr;
        for (QPushButton* button : dialog->findChildren<QPushButton*>(QString(), Qt::FindDirectChildrenOnly))
            ok = button->text() == QLatin1String("OK") ? button : ok;
        if (!ok) {
            std::fprintf(stderr, "the dialog has no OK button\n");
            return 2;
        }
        timer.restart();
        ok->click();
        QCoreApplication::processEvents();
        const double saveMs = timer.nsecsElapsed() / 1e6;
        const QList<QByteArray> rowsAfter = fx.rows(QStringLiteral("storage"));
        QList<QByteArray> changed;
        for (int r = 0; r < rowsAfter.size() && rowsAfter.size() == rowsBefore.size(); ++r) {
            if (rowsAfter.at(r) != rowsBefore.at(r))
                changed << rowsAfter.at(r);
        }
        const auto journal = fx.journal();
        if (rowsAfter.size() != 256 || changed.size() != 1 || journal.size() != before + 1
            || journal.last().records != changed || dialog->isVisible()) {
            std::fprintf(stderr, "sample %d: %d storage rows changed, %d sent, the dialog %s\n", i,
                         int(changed.size()), journal.size() > before ? int(journal.last().records.size()) : 0,
                         dialog->isVisible() ? "stayed open" : "closed");
            return 2;
        }
        if (i >= warmUp) {
            fill << fillMs;
            save << saveMs;
        }
    }
    std::printf("recording and storage dialog, 256 cameras, %d samples after %d warm-up; every save changed\n"
                "exactly one storage row and sent exactly that row:\n",
                samples, warmUp);
    std::printf("  opened, tables filled, painted (aim under 100 ms): %s\n",
                qPrintable(BenchFigure::of(fill).text("ms")));
    std::printf("  OK after one edit (aim under 100 ms):              %s\n",
                qPrintable(BenchFigure::of(save).text("ms")));
    fx.tearDown();
    ZkClientSDKCleanup();
    return 0;
}
