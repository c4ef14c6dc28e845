// Not a test: the recording and storage dialog for installations of 256, 1024
// and 4096 cameras (one schema each), as the storage page opens it, on an
// Xvfb of its own (QT_QPA_PLATFORM=offscreen for the second figure). Times
// the dialog's opening until its camera table has painted, and OK after one
// edit. The sizes take turns in every round after the warm-up, the first of
// them changing from round to round; within a size the save follows the
// opening it saves in. Every sample is checked: the table painted, exactly
// the edited camera's storage row changed in the database to the new value,
// and exactly that row sent to the recording server. The edited camera and
// its new value change from round to round.
// Aims: the 1024-camera save within 4.5x of the 256-camera save (the work
// grows linearly), each figure at 256 cameras under 100 ms.
// Run by hand against a database server (see the README's Benchmarks):
//   bench_allstorageset [samples]   (default 15)
#include "allstorageset.h"
#include "ramodel.h"
#include "recordandarchive.h"

#include "benchpaintcounter.h"
#include "benchscreen.h"
#include "benchstats.h"
#include "opfixture.h"
#include "zkclientsdk.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTableView>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

// One installation: its schema, filled with devices of 16 cameras, a
// storage row each.
struct Installation {
    int cameras = 0;
    std::unique_ptr<TestDatabase> own;   // null for the fixture's schema
    QByteArray schema;
    QVector<double> open, save;
};

bool connectTo(const QByteArray& schema)
{
    CSystemInfo* info = CSystemInfo::GetInstence();
    return info->ConnectDatabase(TestDatabase::host(), TestDatabase::port(), TestDatabase::user(),
                                 TestDatabase::password(), schema.constData()) == 0;
}

bool fill(OpFixture& fx, int cameras)
{
    const int perDevice = 16;
    for (int d = 0; d < cameras / perDevice; ++d) {
        TestDevice device = makeDevice(QStringLiteral("Recorder %1").arg(d + 1),
                                       QStringLiteral("127.0.%1.%2").arg(d / 200 + 1).arg(d % 200 + 1), 8000,
                                       perDevice, d * perDevice + 1);
        if (!fx.storeDeviceWithStorage(device))
            return false;
    }
    return true;
}

// The stored storage rows, as the recording server gets them.
QList<QByteArray> storedRows()
{
    QList<QByteArray> rows;
    CSystemInfo* info = CSystemInfo::GetInstence();
    const auto filter = RecordField::zeroed<__tagZkStorageInfo>();
    __tagZkStorageInfoList* list = info->GetStorageInfo(ZK_REQ_STORAGE_GET_ALL, &filter, 1, false);
    if (!list)
        return rows;
    for (int i = 0; i < list->count; ++i)
        rows << QByteArray(reinterpret_cast<const char*>(&list->list[i]), int(sizeof list->list[i]));
    info->ReleaseStorageInfoList(list);
    return rows;
}

// Opens the dialog, edits one camera's retention, presses OK; false with
// the reason printed when any check fails.
bool sample(OpFixture& fx, Installation& inst, int round, double* openMs, double* saveMs)
{
    QElapsedTimer timer;
    timer.start();
    auto dialog = std::make_unique<CAllStorageSet>(QString());
    QTableView* table = dialog->pathsPage()->cameraTable();
    BenchPaintCounter painted;
    table->viewport()->installEventFilter(&painted);
    dialog->show();
    while (painted.paints == 0 && timer.elapsed() < 30000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    *openMs = timer.nsecsElapsed() / 1e6;
    CRAModel* model = dialog->pathsPage()->model();
    if (painted.paints == 0 || model->rowCount() != inst.cameras) {
        std::fprintf(stderr, "%d cameras, round %d: the table shows %d cameras, %s\n", inst.cameras, round,
                     model->rowCount(), painted.paints ? "painted" : "never painted");
        return false;
    }
    // A camera spread over the table, a value it never had.
    const int row = int((quint64(round) * 7919 + 13) % quint64(inst.cameras));
    const RecordArchiveRow* edited = model->rows().at(row);
    const int minutes = edited->retentionMinutes + 60;
    model->setData(model->index(row, 5), minutes, Qt::DisplayRole);
    const QList<QByteArray> before = storedRows();
    const int sent = fx.journal().size();
    QPushButton* ok = nullptr;
    for (QPushButton* button : dialog->findChildren<QPushButton*>(QString(), Qt::FindDirectChildrenOnly))
        ok = button->text() == QLatin1String("OK") ? button : ok;
    if (!ok) {
        std::fprintf(stderr, "the dialog has no OK button\n");
        return false;
    }
    timer.restart();
    ok->click();
    QCoreApplication::processEvents();
    *saveMs = timer.nsecsElapsed() / 1e6;

    const QList<QByteArray> after = storedRows();
    QList<QByteArray> changed;
    for (int r = 0; r < after.size() && after.size() == before.size(); ++r) {
        if (after.at(r) != before.at(r))
            changed << after.at(r);
    }
    const auto journal = fx.journal();
    const __tagZkStorageInfo written = recordFrom<__tagZkStorageInfo>(changed.value(0));
    const bool right = changed.size() == 1 && written.retentionMinutes == minutes
        && RecordField::text(written.channelGuid) == RecordField::text(edited->record.channelGuid);
    if (after.size() != inst.cameras || !right || journal.size() != sent + 1 || journal.last().records != changed
        || dialog->isVisible()) {
        std::fprintf(stderr, "%d cameras, round %d: %d storage rows changed%s, %d sent, the dialog %s\n",
                     inst.cameras, round, int(changed.size()), right ? "" : " (not the edited one)",
                     journal.size() > sent ? int(journal.last().records.size()) : 0,
                     dialog->isVisible() ? "stayed open" : "closed");
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    // The write path's debug lines would drown the figures.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type != QtDebugMsg && !text.contains(QLatin1String("propagateSizeHints")))
            std::fprintf(stderr, "%s\n", qPrintable(text));
    });
    BenchScreen screen;
    if (!screen.ok())
        return 1;
    QApplication app(argc, argv);
    const int samples = argc > 1 ? std::max(1, atoi(argv[1])) : 15;
    const int warmUp = 2;
    ZkInitClientSDK();
    OpFixture fx;
    if (!fx.setUp(QStringLiteral("bench_allstorage")) || !fx.startServer()) {
        std::fprintf(stderr, "setup failed: %s\n", qPrintable(fx.error()));
        return 1;
    }

    std::vector<Installation> sizes(3);
    const int cameras[] = {256, 1024, 4096};
    for (int s = 0; s < 3; ++s) {
        Installation& inst = sizes[s];
        inst.cameras = cameras[s];
        if (s == 0) {
            inst.schema = fx.database()->schema();
        } else {
            inst.own.reset(new TestDatabase(QStringLiteral("bench_allstorage%1").arg(inst.cameras)));
            inst.schema = inst.own->schema();
            if (!inst.own->isValid() || !connectTo(inst.schema) || CSystemInfo::GetInstence()->LoadSystemInfo() < 0
                || !fx.setServerPorts({fx.serverPort()})) {
                std::fprintf(stderr, "no schema for %d cameras\n", inst.cameras);
                return 1;
            }
        }
        if (!connectTo(inst.schema) || !fill(fx, inst.cameras)) {
            std::fprintf(stderr, "cannot store %d cameras\n", inst.cameras);
            return 1;
        }
    }

    for (int round = 0; round < warmUp + samples; ++round) {
        for (int k = 0; k < 3; ++k) {
            Installation& inst = sizes[(round + k) % 3];
            double openMs = 0, saveMs = 0;
            if (!connectTo(inst.schema) || !sample(fx, inst, round, &openMs, &saveMs))
                return 2;
            if (round >= warmUp) {
                inst.open << openMs;
                inst.save << saveMs;
            }
        }
    }
    std::printf("recording and storage dialog on %s, %d samples after %d warm-up rounds, sizes in turn; every\n"
                "sample painted the table, changed exactly the edited camera's storage row and sent exactly it:\n",
                qPrintable(screen.name()), samples, warmUp);
    for (const Installation& inst : sizes) {
        std::printf("  %4d cameras: opened to the table's first paint %s\n", inst.cameras,
                    qPrintable(BenchFigure::of(inst.open).text("ms")));
        std::printf("                OK after one edit                 %s\n",
                    qPrintable(BenchFigure::of(inst.save).text("ms")));
    }
    const double base = BenchFigure::of(sizes[0].save).median;
    std::printf("  OK, median against 256 cameras: 1024 %.2fx (aim within 4.5x), 4096 %.2fx (linear: about 16x);\n"
                "  at 256 cameras opening and OK aim under 100 ms each\n",
                BenchFigure::of(sizes[1].save).median / base, BenchFigure::of(sizes[2].save).median / base);
    connectTo(sizes[0].schema);
    fx.tearDown();
    ZkClientSDKCleanup();
    return 0;
}
