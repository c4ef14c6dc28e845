// The recording tables without a database: texts, the models' cells by role,
// the delegates' editors and what they commit, the merge the recording and
// storage dialog writes, the drive sizes and the pie.
#include "cameratexts.h"
#include "drivelist.h"
#include "editbox.h"
#include "hardinfo.h"
#include "patheditbutton.h"
#include "radelegate.h"
#include "ramodel.h"
#include "camerastoragerow.h"
#include "storagemerge.h"
#include "vrdelegate.h"
#include "vrmodel.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableWidget>
#include <QtTest>

#include <memory>

namespace {

__tagZkSchedulesInfo schedule(const QString& name)
{
    auto s = RecordField::zeroed<__tagZkSchedulesInfo>();
    RecordField::setText(s.guid, name + QStringLiteral("-guid"));
    RecordField::setText(s.name, name);
    RecordField::setText(s.scheduleText, QStringLiteral("1,0,100"));
    s.kind = 3;
    return s;
}

__tagZkStorageInfo storage(const QString& guid, int mode = 0, const __tagZkSchedulesInfo* on = nullptr)
{
    auto s = RecordField::zeroed<__tagZkStorageInfo>();
    RecordField::setText(s.channelGuid, guid);
    RecordField::setText(s.recordPath, QStringLiteral("/rec"));
    RecordField::setText(s.archivePath, QStringLiteral("/arc"));
    s.retentionMinutes = 7200;
    s.recordMode = mode;
    s.preRecordSeconds = 3;
    s.postRecordSeconds = 3;
    if (on)
        s.schedule = *on;
    return s;
}

RecordArchiveRow* raRow(const __tagZkStorageInfo& record)
{
    auto* row = new RecordArchiveRow;
    row->cameraName = QStringLiteral("Camera ") + RecordField::text(record.channelGuid);
    row->recordPath = RecordField::text(record.recordPath);
    row->archivePath = RecordField::text(record.archivePath);
    row->streamIndex = record.streamIndex;
    row->retentionMinutes = record.retentionMinutes;
    row->record = record;
    return row;
}

VideoRecordRow* vrRow(const __tagZkStorageInfo& record)
{
    auto* row = new VideoRecordRow;
    row->cameraName = QStringLiteral("Camera ") + RecordField::text(record.channelGuid);
    row->recordMode = record.recordMode;
    row->scheduleName = RecordField::text(record.schedule.name);
    row->preRecordEnabled = record.preRecordEnabled;
    row->preRecordSeconds = record.preRecordSeconds;
    row->postRecordEnabled = record.postRecordEnabled;
    row->postRecordSeconds = record.postRecordSeconds;
    row->record = record;
    return row;
}

const QStringList kVrHeaders { "Apply\nTemplate", "Camera Name", "Record on", "Schedule", "Pre-\nrecording",
                               "Second(s)", "Post-\nrecording", "Second(s)", "" };
const QStringList kRaHeaders { "Apply\nTemplate", "Camera", "Recording Path", "Archiving Path", "Recording stream",
                               "Retention Time", "" };

bool release(QAbstractItemDelegate& delegate, QAbstractItemModel* model, const QModelIndex& index)
{
    QMouseEvent event(QEvent::MouseButtonRelease, QPointF(5, 5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    return delegate.editorEvent(&event, model, QStyleOptionViewItem(), index);
}

QColor pixel(const QPixmap& pixmap, int x, int y)
{
    return pixmap.toImage().pixelColor(x, y);
}

} // namespace

class StorageTablesTest : public QObject
{
    Q_OBJECT

private slots:
    void retentionText_data();
    void retentionText();
    void streams();
    void vrModelCells();
    void vrModelModeSetsSchedule_data();
    void vrModelModeSetsSchedule();
    void vrDelegate();
    void raModelCells();
    void raDelegate();
    void removeAllOnEmptySignalsNothing();
    void insertPositionIsKeptInRange();
    void merge_data();
    void merge();
    void mergeRefusesTooLongFolder();
    void mergeFindsRowsByChannel();
    void driveSizes_data();
    void driveSizes();
    void pie();
    void driveTable();
};

void StorageTablesTest::retentionText_data()
{
    QTest::addColumn<int>("minutes");
    QTest::addColumn<QString>("text");
    QTest::newRow("0") << 0 << "0 Minute(s)";
    QTest::newRow("59") << 59 << "59 Minute(s)";
    QTest::newRow("60") << 60 << "1 Hour(s)";
    QTest::newRow("90") << 90 << "90 Minute(s)";
    QTest::newRow("1440") << 1440 << "1 Day(s)";
    QTest::newRow("1500") << 1500 << "25 Hour(s)";
    QTest::newRow("1441") << 1441 << "1441 Minute(s)";
    QTest::newRow("7200") << 7200 << "5 Day(s)";
    QTest::newRow("negative") << -5 << "-5 Minute(s)";
}

void StorageTablesTest::retentionText()
{
    QFETCH(int, minutes);
    QFETCH(QString, text);
    QCOMPARE(CameraTexts::retention(minutes), text);
    QCOMPARE(CameraTexts::retentionMinutes(text), qint64(minutes));
}

void StorageTablesTest::streams()
{
    QCOMPARE(CameraTexts::stream(0), QStringLiteral("Main stream"));
    QCOMPARE(CameraTexts::stream(1), QStringLiteral("Sub stream"));
    QCOMPARE(CameraTexts::stream(2), QStringLiteral("Third stream"));
    QCOMPARE(CameraTexts::stream(7), QStringLiteral("Third stream"));
    QCOMPARE(CameraTexts::stream(-1), QStringLiteral("Third stream"));
}

void StorageTablesTest::vrModelCells()
{
    const auto weekdays = schedule(QStringLiteral("Weekdays"));
    auto record = storage(QStringLiteral("A"), 3, &weekdays);
    record.preRecordEnabled = 1;
    record.preRecordSeconds = 5;
    record.postRecordSeconds = 9;
    std::unique_ptr<VideoRecordRow> row(vrRow(record));
    CVRModel model(kVrHeaders);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QVERIFY(model.insertItem(0, row.get()));
    QCOMPARE(inserted.count(), 1);
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(model.columnCount(), 9);

    QStringList display, checks, flags;
    for (int c = 0; c < 9; ++c) {
        const QModelIndex i = model.index(0, c);
        display << i.data(Qt::DisplayRole).toString();
        checks << i.data(Qt::CheckStateRole).toString();
        flags << QString::number(int(model.flags(i)));
    }
    QCOMPARE(display, (QStringList { "", "Camera A", "Timer recording", "Weekdays", "", "5", "", "9", "Open" }));
    QCOMPARE(checks, (QStringList { "0", "", "", "", "2", "", "0", "", "" }));
    const QString check = QString::number(int(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable));
    const QString edit = QString::number(int(Qt::ItemIsEnabled | Qt::ItemIsEditable));
    const QString enabled = QString::number(int(Qt::ItemIsEnabled));
    QCOMPARE(flags, (QStringList { check, enabled, edit, edit, check, edit, check, edit, edit }));
    QCOMPARE(model.headerData(3, Qt::Horizontal).toString(), QStringLiteral("Schedule"));
    QVERIFY(!model.headerData(0, Qt::Vertical).isValid());
    QVERIFY(!model.data(model.index(0, 1), Qt::EditRole).isValid());

    // Roles that do not fit the column are refused.
    QVERIFY(!model.setData(model.index(0, 0), QStringLiteral("x"), Qt::DisplayRole));
    QVERIFY(!model.setData(model.index(0, 5), Qt::Checked, Qt::CheckStateRole));
    QVERIFY(model.setData(model.index(0, 6), Qt::Checked, Qt::CheckStateRole));
    QVERIFY(row->postRecordEnabled);
    QVERIFY(model.setData(model.index(0, 5), QStringLiteral("12"), Qt::DisplayRole));
    QCOMPARE(row->preRecordSeconds, 12);
}

void StorageTablesTest::vrModelModeSetsSchedule_data()
{
    QTest::addColumn<QString>("stored");      // the row's stored schedule name
    QTest::addColumn<QString>("shown");       // what the row showed before
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("after");
    QTest::newRow("always empties") << "Weekdays" << "Weekdays" << 0 << "";
    QTest::newRow("never empties") << "Weekdays" << "Weekdays" << 1 << "";
    QTest::newRow("motion keeps shown") << "Weekdays" << "Night" << 2 << "Night";
    QTest::newRow("motion takes stored") << "Weekdays" << "" << 2 << "Weekdays";
    QTest::newRow("stored ALWAYS") << "ALWAYS" << "" << 3 << "ALWAYS";
    QTest::newRow("nothing stored") << "" << "" << 2 << "ALWAYS";
}

void StorageTablesTest::vrModelModeSetsSchedule()
{
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    QFETCH(int, mode);
    QFETCH(QString, after);
    const auto s = schedule(stored);
    std::unique_ptr<VideoRecordRow> row(vrRow(storage(QStringLiteral("A"), 3, stored.isEmpty() ? nullptr : &s)));
    row->scheduleName = shown;
    CVRModel model(kVrHeaders);
    model.insertItem(0, row.get());
    QVERIFY(model.setData(model.index(0, 2), mode, Qt::DisplayRole));
    QCOMPARE(row->recordMode, mode);
    QCOMPARE(model.index(0, 3).data().toString(), after);
}

void StorageTablesTest::vrDelegate()
{
    std::unique_ptr<VideoRecordRow> always(vrRow(storage(QStringLiteral("A"), 0)));
    const auto weekdays = schedule(QStringLiteral("Weekdays"));
    std::unique_ptr<VideoRecordRow> timer(vrRow(storage(QStringLiteral("B"), 3, &weekdays)));
    CVRModel model(kVrHeaders);
    model.insertItem(0, always.get());
    model.insertItem(1, timer.get());
    CVRDelegate delegate;
    delegate.setScheduleList({ "Edit", "ALWAYS", "Weekdays" });
    QWidget parent;
    const QStyleOptionViewItem option;

    // Editors per column.
    QStringList kinds;
    for (int c = 0; c < 9; ++c) {
        QWidget* editor = delegate.createEditor(&parent, option, model.index(1, c));
        kinds << (editor ? QString::fromLatin1(editor->metaObject()->className()) : QStringLiteral("-"));
    }
    QCOMPARE(kinds, (QStringList { "-", "-", "QComboBox", "QComboBox", "-", "QLineEdit", "-", "QLineEdit", "QPushButton" }));

    // The pre-recording box of a row in mode "Always" does not change; of a conditional row it does.
    QVERIFY(!release(delegate, &model, model.index(0, 4)));
    QVERIFY(!always->preRecordEnabled);
    QVERIFY(release(delegate, &model, model.index(1, 4)));
    QVERIFY(timer->preRecordEnabled);
    QVERIFY(release(delegate, &model, model.index(0, 0)));
    QVERIFY(always->applyTemplate);
    QVERIFY(!release(delegate, &model, model.index(0, 1)));

    // "1" typed as seconds stores 3.
    auto* seconds = static_cast<QLineEdit*>(delegate.createEditor(&parent, option, model.index(1, 7)));
    delegate.setEditorData(seconds, model.index(1, 7));
    QVERIFY(!seconds->isEnabled());   // post-recording is off
    seconds->setText(QStringLiteral("1"));
    delegate.setModelData(seconds, &model, model.index(1, 7));
    QCOMPARE(timer->postRecordSeconds, 3);

    // The schedule editor of a row in mode "Always" is disabled; "Edit" asks for the editor and changes nothing.
    auto* schedules = static_cast<QComboBox*>(delegate.createEditor(&parent, option, model.index(0, 3)));
    delegate.setEditorData(schedules, model.index(0, 3));
    QVERIFY(!schedules->isEnabled());
    QSignalSpy asked(&delegate, &CVRDelegate::showSchedule);
    schedules = static_cast<QComboBox*>(delegate.createEditor(&parent, option, model.index(1, 3)));
    delegate.setEditorData(schedules, model.index(1, 3));
    QVERIFY(schedules->isEnabled());
    QCOMPARE(schedules->currentText(), QStringLiteral("Weekdays"));
    QCOMPARE(asked.count(), 0);
    schedules->setCurrentIndex(0);
    QCOMPARE(asked.count(), 1);
    QCOMPARE(asked.at(0).at(0).toString(), QStringLiteral("Camera B"));
    delegate.setModelData(schedules, &model, model.index(1, 3));
    QCOMPARE(timer->scheduleName, QStringLiteral("Weekdays"));
    schedules->setCurrentIndex(1);
    delegate.setModelData(schedules, &model, model.index(1, 3));
    QCOMPARE(timer->scheduleName, QStringLiteral("ALWAYS"));

    // The mode combo commits its index.
    auto* modes = static_cast<QComboBox*>(delegate.createEditor(&parent, option, model.index(1, 2)));
    delegate.setEditorData(modes, model.index(1, 2));
    QCOMPARE(modes->currentText(), QStringLiteral("Timer recording"));
    modes->setCurrentIndex(1);
    delegate.setModelData(modes, &model, model.index(1, 2));
    QCOMPARE(timer->recordMode, 1);
    QCOMPARE(timer->scheduleName, QString());
}

void StorageTablesTest::raModelCells()
{
    auto record = storage(QStringLiteral("A"));
    record.streamIndex = 1;
    record.retentionMinutes = 1500;
    std::unique_ptr<RecordArchiveRow> row(raRow(record));
    CRAModel model(kRaHeaders);
    model.insertItem(model.rowCount(), row.get());
    QStringList display;
    for (int c = 0; c < 7; ++c)
        display << model.index(0, c).data().toString();
    QCOMPARE(display, (QStringList { "", "Camera A", "/rec", "/arc", "Sub stream", "25 Hour(s)", "Open" }));
    QCOMPARE(model.index(0, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    QVERIFY(!(model.flags(model.index(0, 2)) & Qt::ItemIsSelectable));
    QCOMPARE(model.flags(model.index(0, 1)), Qt::ItemFlags(Qt::ItemIsEnabled));
    QVERIFY(!model.headerData(1, Qt::Vertical).isValid());
    QVERIFY(!model.setData(model.index(0, 0), 2, Qt::DisplayRole));
    QVERIFY(model.setData(model.index(0, 4), 2, Qt::DisplayRole));
    QCOMPARE(model.index(0, 4).data().toString(), QStringLiteral("Third stream"));

    // Six labels: no button column.
    CRAModel six(kRaHeaders.mid(0, 6));
    six.insertItem(0, row.get());
    QCOMPARE(six.columnCount(), 6);
}

void StorageTablesTest::raDelegate()
{
    auto record = storage(QStringLiteral("A"));
    record.retentionMinutes = 1500;
    std::unique_ptr<RecordArchiveRow> row(raRow(record));
    CRAModel model(kRaHeaders);
    model.insertItem(0, row.get());
    CRADelegate delegate;
    QWidget parent;
    const QStyleOptionViewItem option;

    QStringList kinds;
    for (int c = 0; c < 7; ++c) {
        QWidget* editor = delegate.createEditor(&parent, option, model.index(0, c));
        kinds << (editor ? QString::fromLatin1(editor->metaObject()->className()) : QStringLiteral("-"));
    }
    QCOMPARE(kinds, (QStringList { "-", "-", "QPathEditButton", "QPathEditButton", "QComboBox", "QEditBox", "QPushButton" }));

    // "25 Hour(s)" gives the duration editor 1500 minutes, and it commits minutes.
    auto* retention = static_cast<QEditBox*>(delegate.createEditor(&parent, option, model.index(0, 5)));
    delegate.setEditorData(retention, model.index(0, 5));
    QCOMPARE(retention->text(), QStringLiteral("1500"));
    retention->setText(QStringLiteral("10080"));
    delegate.setModelData(retention, &model, model.index(0, 5));
    QCOMPARE(row->retentionMinutes, 10080);
    QCOMPARE(model.index(0, 5).data().toString(), QStringLiteral("7 Day(s)"));

    // A stored folder shows unchecked; an emptied one is not committed.
    row->recordPath = QStringLiteral("/proc/not-writable");
    auto* path = static_cast<QPathEditButton*>(delegate.createEditor(&parent, option, model.index(0, 2)));
    delegate.setEditorData(path, model.index(0, 2));
    QCOMPARE(path->text(), QStringLiteral("/proc/not-writable"));
    path->setText(QString());
    delegate.setModelData(path, &model, model.index(0, 2));
    QCOMPARE(row->recordPath, QStringLiteral("/proc/not-writable"));
    path->setText(QStringLiteral("/srv/rec"));
    delegate.setModelData(path, &model, model.index(0, 2));
    QCOMPARE(row->recordPath, QStringLiteral("/srv/rec"));

    auto* stream = static_cast<QComboBox*>(delegate.createEditor(&parent, option, model.index(0, 4)));
    delegate.setEditorData(stream, model.index(0, 4));
    QCOMPARE(stream->currentText(), QStringLiteral("Main stream"));
    stream->setCurrentIndex(2);
    delegate.setModelData(stream, &model, model.index(0, 4));
    QCOMPARE(row->streamIndex, 2);

    // Only column 0 toggles.
    QVERIFY(release(delegate, &model, model.index(0, 0)));
    QVERIFY(row->applyTemplate);
    QVERIFY(release(delegate, &model, model.index(0, 0)));
    QVERIFY(!row->applyTemplate);
    QVERIFY(!release(delegate, &model, model.index(0, 2)));
}

void StorageTablesTest::removeAllOnEmptySignalsNothing()
{
    CVRModel vr(kVrHeaders);
    CRAModel ra(kRaHeaders);
    QSignalSpy vrRemoved(&vr, &QAbstractItemModel::rowsAboutToBeRemoved);
    QSignalSpy raRemoved(&ra, &QAbstractItemModel::rowsAboutToBeRemoved);
    QVERIFY(vr.removeAll());
    QVERIFY(ra.removeAll());
    QCOMPARE(vrRemoved.count(), 0);
    QCOMPARE(raRemoved.count(), 0);
    std::unique_ptr<VideoRecordRow> row(vrRow(storage(QStringLiteral("A"))));
    vr.insertItem(0, row.get());
    vr.removeAll();
    QCOMPARE(vrRemoved.count(), 1);
    QCOMPARE(vr.rowCount(), 0);
    QCOMPARE(row->cameraName, QStringLiteral("Camera A"));   // the row is the page's, not deleted
}

void StorageTablesTest::insertPositionIsKeptInRange()
{
    // Past the end appends, before the start puts first; a refresh keeps the rows.
    std::vector<std::unique_ptr<RecordArchiveRow>> rows;
    for (const char* name : { "A", "B", "C", "D" })
        rows.emplace_back(raRow(storage(QString::fromLatin1(name))));
    CRAModel model(kRaHeaders);
    QVERIFY(model.insertItem(7, rows[0].get()));
    QVERIFY(model.insertItem(-3, rows[1].get()));
    QVERIFY(model.insertItem(1, rows[2].get()));
    QVERIFY(model.insertItem(model.rowCount(), rows[3].get()));
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    model.refresh();
    QCOMPARE(reset.count(), 1);
    QStringList names;
    for (int r = 0; r < model.rowCount(); ++r)
        names << model.index(r, 1).data().toString();
    QCOMPARE(names, (QStringList { "Camera B", "Camera C", "Camera A", "Camera D" }));
    QCOMPARE(model.rows().at(2), rows[0].get());
    // A row number the model does not hold gives no data and takes none.
    CRAModel other(kRaHeaders);
    QVERIFY(!other.data(model.index(3, 1)).isValid());
    QVERIFY(!other.setData(model.index(3, 1), QStringLiteral("x"), Qt::EditRole));
}

void StorageTablesTest::merge_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QStringList>("written");   // channel GUIDs, in stored order
    QTest::addColumn<QString>("check");         // what the written B holds

    QTest::newRow("no edit") << "" << QStringList() << "";
    QTest::newRow("path of B") << "path" << QStringList { "B" } << "rec=/new";
    QTest::newRow("retention and stream of B") << "retention" << QStringList { "B" } << "keep=60 stream=2";
    QTest::newRow("B to never drops its schedule") << "never" << QStringList { "B" } << "mode=1 schedule=";
    QTest::newRow("B to the translated ALWAYS") << "always-schedule" << QStringList { "B" } << "mode=3 schedule=ALWAYS";
    QTest::newRow("schedule not stored: none, named") << "unknown" << QStringList { "B" } << "mode=3 schedule=";
    QTest::newRow("seconds of A and C") << "seconds" << QStringList { "A", "C" } << "";
}

void StorageTablesTest::merge()
{
    QFETCH(QString, edit);
    QFETCH(QStringList, written);
    QFETCH(QString, check);

    const QList<__tagZkSchedulesInfo> schedules { schedule(QStringLiteral("ALWAYS")), schedule(QStringLiteral("Weekdays")) };
    const std::vector<__tagZkStorageInfo> stored { storage(QStringLiteral("A"), 0), storage(QStringLiteral("B"), 3, &schedules[1]),
                                                   storage(QStringLiteral("C"), 2, &schedules[0]) };
    std::vector<std::unique_ptr<RecordArchiveRow>> ra;
    std::vector<std::unique_ptr<VideoRecordRow>> vr;
    QVector<RecordArchiveRow*> raRows;
    QVector<VideoRecordRow*> vrRows;
    // Rows in another order than the stored rows.
    for (int i : { 2, 0, 1 }) {
        ra.emplace_back(raRow(stored[i]));
        vr.emplace_back(vrRow(stored[i]));
        raRows << ra.back().get();
        vrRows << vr.back().get();
    }
    RecordArchiveRow* raB = raRows[2];
    VideoRecordRow* vrB = vrRows[2];
    if (edit == QLatin1String("path")) {
        raB->recordPath = QStringLiteral("/new");
    } else if (edit == QLatin1String("retention")) {
        raB->retentionMinutes = 60;
        raB->streamIndex = 2;
    } else if (edit == QLatin1String("never")) {
        vrB->recordMode = 1;
    } else if (edit == QLatin1String("always-schedule")) {
        vrB->scheduleName = QStringLiteral("ALWAYS");   // as shown, translated
    } else if (edit == QLatin1String("unknown")) {
        vrB->scheduleName = QStringLiteral("Gone");
    } else if (edit == QLatin1String("seconds")) {
        vrRows[1]->preRecordSeconds = 10;
        vrRows[0]->postRecordEnabled = true;
    }

    const StorageMerge::Result result = StorageMerge::merge(stored, raRows, vrRows, schedules);
    QVERIFY(result.tooLongFolder.isEmpty());
    QStringList guids;
    for (const auto& r : result.changed)
        guids << RecordField::text(r.channelGuid);
    QCOMPARE(guids, written);
    // Only the row left without a schedule is to be asked about, with the name it wanted.
    QCOMPARE(result.unscheduled.cameras, edit == QLatin1String("unknown") ? QStringList { "Camera B" } : QStringList());
    QCOMPARE(result.unscheduled.gone(), edit == QLatin1String("unknown") ? QStringList { "Gone" } : QStringList());
    if (check.isEmpty())
        return;
    const __tagZkStorageInfo& b = result.changed.front();
    QString text;
    if (check.startsWith(QLatin1String("rec=")))
        text = QStringLiteral("rec=") + RecordField::text(b.recordPath);
    else if (check.startsWith(QLatin1String("keep=")))
        text = QStringLiteral("keep=%1 stream=%2").arg(b.retentionMinutes).arg(b.streamIndex);
    else
        text = QStringLiteral("mode=%1 schedule=%2").arg(b.recordMode).arg(RecordField::text(b.schedule.name));
    QCOMPARE(text, check);
    if (edit == QLatin1String("never"))
        QVERIFY(RecordField::empty(b.schedule.guid) && RecordField::empty(b.schedule.scheduleText));
    if (edit == QLatin1String("always-schedule"))
        QCOMPARE(RecordField::text(b.schedule.guid), QStringLiteral("ALWAYS-guid"));
}

void StorageTablesTest::mergeRefusesTooLongFolder()
{
    const std::vector<__tagZkStorageInfo> stored { storage(QStringLiteral("A")), storage(QStringLiteral("B")) };
    std::unique_ptr<RecordArchiveRow> a(raRow(stored[0])), b(raRow(stored[1]));
    a->retentionMinutes = 60;
    b->archivePath = QLatin1Char('/') + QString(255, QLatin1Char('x'));
    const StorageMerge::Result result = StorageMerge::merge(stored, { a.get(), b.get() }, {}, {});
    QCOMPARE(result.tooLongFolder, b->archivePath);
    QVERIFY(result.changed.empty());
}

// Rows are found by their channel whatever their order: the first of two
// rows of one channel counts, a stored row without a page row keeps its
// values, a page row of a channel not stored writes nothing, and a channel
// GUID that fills its whole field still matches.
void StorageTablesTest::mergeFindsRowsByChannel()
{
    const QString full(47, QLatin1Char('F'));
    std::vector<__tagZkStorageInfo> stored { storage(QStringLiteral("A")), storage(QStringLiteral("B")),
                                             storage(QStringLiteral("C")), storage(QStringLiteral("B")),
                                             storage(full) };
    std::memset(stored[4].channelGuid, 'F', sizeof stored[4].channelGuid);   // no terminator
    const QString fullField(int(sizeof stored[4].channelGuid), QLatin1Char('F'));

    std::vector<std::unique_ptr<RecordArchiveRow>> ra;
    std::vector<std::unique_ptr<VideoRecordRow>> vr;
    QVector<RecordArchiveRow*> raRows;
    QVector<VideoRecordRow*> vrRows;
    for (const QString& guid : { QStringLiteral("B"), QStringLiteral("D"), QStringLiteral("B"), QStringLiteral("A") }) {
        ra.emplace_back(raRow(storage(guid)));
        vr.emplace_back(vrRow(storage(guid)));
        raRows << ra.back().get();
        vrRows << vr.back().get();
    }
    ra.emplace_back(raRow(stored[4]));
    raRows << ra.back().get();
    ra[0]->recordPath = QStringLiteral("/first");
    ra[2]->recordPath = QStringLiteral("/second");
    vr[2]->preRecordSeconds = 30;   // second row of B: not taken
    ra[1]->retentionMinutes = 1;     // D: not stored
    vr[3]->postRecordSeconds = 20;   // A
    ra[4]->retentionMinutes = 60;    // the full GUID

    const StorageMerge::Result pages = StorageMerge::merge(stored, raRows, vrRows, {});
    QStringList written;
    for (const auto& r : pages.changed)
        written << QStringLiteral("%1 %2 %3 %4 %5")
                       .arg(RecordField::text(r.channelGuid) == fullField ? QStringLiteral("full")
                                                                         : RecordField::text(r.channelGuid))
                       .arg(RecordField::text(r.recordPath))
                       .arg(r.preRecordSeconds)
                       .arg(r.postRecordSeconds)
                       .arg(r.retentionMinutes);
    QCOMPARE(written, (QStringList { "A /rec 3 20 7200", "B /first 3 3 7200", "B /first 3 3 7200",
                                     "full /rec 3 3 60" }));

    // The storage page's rows, the same way.
    std::vector<std::unique_ptr<CameraStorageRow>> cs;
    QVector<const CameraStorageRow*> csRows;
    for (const QString& guid : { QStringLiteral("C"), QStringLiteral("D"), QStringLiteral("C") }) {
        auto row = std::make_unique<CameraStorageRow>();
        row->record = storage(guid);
        row->recordPath = QStringLiteral("/rec");
        row->archivePath = QStringLiteral("/arc");
        row->retentionMinutes = 7200;
        csRows << row.get();
        cs.push_back(std::move(row));
    }
    cs[0]->archivePath = QStringLiteral("/first");
    cs[1]->archivePath = QStringLiteral("/d");
    cs[2]->archivePath = QStringLiteral("/second");
    const StorageMerge::Result page = StorageMerge::merge(stored, csRows, {});
    QCOMPARE(int(page.changed.size()), 1);
    QCOMPARE(RecordField::text(page.changed.front().channelGuid), QStringLiteral("C"));
    QCOMPARE(RecordField::text(page.changed.front().archivePath), QStringLiteral("/first"));
}

void StorageTablesTest::driveSizes_data()
{
    QTest::addColumn<quint64>("total");
    QTest::addColumn<quint64>("free");
    QTest::addColumn<quint64>("size");
    QTest::addColumn<quint64>("used");
    QTest::addColumn<quint64>("freeGb");
    const quint64 gb = 1024ull * 1024 * 1024;
    QTest::newRow("999 GB and a byte") << 999 * gb + 1 << 0ull << 999ull << 999ull << 0ull;
    QTest::newRow("100.9 with 50.9 free") << quint64(100.9 * gb) << quint64(50.9 * gb) << 100ull << 50ull << 50ull;
    QTest::newRow("below 1 GB") << gb - 1 << gb - 1 << 0ull << 0ull << 0ull;
    QTest::newRow("all free") << 20 * gb << 20 * gb << 20ull << 0ull << 20ull;
}

void StorageTablesTest::driveSizes()
{
    QFETCH(quint64, total);
    QFETCH(quint64, free);
    QFETCH(quint64, size);
    QFETCH(quint64, used);
    QFETCH(quint64, freeGb);
    const DriveInfo drive = DriveList::fromBytes(QStringLiteral("/data"), total, free);
    QCOMPARE(drive.sizeGb, size);
    QCOMPARE(drive.usedGb, used);
    QCOMPARE(drive.freeGb, freeGb);
}

void StorageTablesTest::pie()
{
    // Centre (92, 92), radius about 82: right of centre is 0 degrees; clockwise, used space first.
    const QPixmap quarter = CHardInfo::pie(100, 25, 75);
    QCOMPARE(pixel(quarter, 130, 120), QColor(Qt::red));     // below right: the first quarter clockwise
    QCOMPARE(pixel(quarter, 60, 120), QColor(Qt::green));    // below left
    QCOMPARE(pixel(quarter, 130, 60), QColor(Qt::green));    // above right: the end of the circle
    QCOMPARE(pixel(quarter, 2, 2).alpha(), 0);               // outside the pie
    const QPixmap free = CHardInfo::pie(20, 0, 20);
    QCOMPARE(pixel(free, 130, 120), QColor(Qt::green));
    QCOMPARE(pixel(free, 60, 60), QColor(Qt::green));
    const QPixmap empty = CHardInfo::pie(0, 0, 0);
    QCOMPARE(empty.size(), QSize(185, 185));
    QCOMPARE(pixel(empty, 92, 92).alpha(), 0);
}

void StorageTablesTest::driveTable()
{
    const quint64 gb = 1024ull * 1024 * 1024;
    CHardInfo page({ DriveList::fromBytes(QStringLiteral("/"), 100 * gb, 25 * gb),
                     DriveList::fromBytes(QStringLiteral("/small"), gb / 2, gb / 4) });
    auto* table = page.findChild<QTableWidget*>();
    QCOMPARE(table->rowCount(), 2);
    QStringList cells;
    for (int c = 0; c < 5; ++c)
        cells << table->item(0, c)->text();
    QCOMPARE(cells, (QStringList { "/", "/", "100 GB", "75 GB", "25 GB" }));
    QCOMPARE(table->item(1, 2)->text(), QStringLiteral("0 GB"));
    QCOMPARE(table->item(0, 3)->flags(), Qt::ItemFlags(Qt::ItemIsEnabled));
    QLabel* size = nullptr;
    QLabel* pieLabel = nullptr;
    for (QLabel* label : page.findChildren<QLabel*>()) {
        if (label->text().startsWith(QLatin1String("Drive Size")))
            size = label;
        if (!label->pixmap(Qt::ReturnByValue).isNull())
            pieLabel = label;
    }
    QVERIFY(size && pieLabel);
    QCOMPARE(size->text(), QStringLiteral("Drive Size - 100 GB"));
    QCOMPARE(pieLabel->pixmap(Qt::ReturnByValue).toImage().pixelColor(130, 120), QColor(Qt::red));
    // Another row: its pie, with no slice for a drive of 0 GB.
    table->setCurrentCell(1, 3);
    QCOMPARE(size->text(), QStringLiteral("Drive Size - 0 GB"));
    QCOMPARE(pieLabel->pixmap(Qt::ReturnByValue).toImage().pixelColor(92, 92).alpha(), 0);

    // No drive at all: no pie, no size text.
    CHardInfo none(QList<DriveInfo> {});
    for (QLabel* label : none.findChildren<QLabel*>()) {
        QVERIFY(label->pixmap(Qt::ReturnByValue).isNull());
        QVERIFY(!label->text().startsWith(QLatin1String("Drive Size")));
    }
}

QTEST_MAIN(StorageTablesTest)
#include "tst_storagetables.moc"
