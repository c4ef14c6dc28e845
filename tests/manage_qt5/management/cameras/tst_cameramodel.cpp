// The storage page's camera table without a database: the model's cells by
// role, what setting a value does, the schedule request, and the delegate's
// editors and what they commit.
#include "cameradelegate.h"
#include "cameramodel.h"
#include "editbox.h"
#include "patheditbutton.h"

#include <QComboBox>
#include <QSignalSpy>
#include <QtTest>

namespace {

// The tests address cells by position in this list: 0 name, 1 mode, 2 schedule, 3 retention, 4
// recording folder, 5 archiving folder. Reordering it means changing the column numbers used
// throughout.
const QStringList kHeaders { "Camera Name", "Record On", "Schedule", "Retention Time", "Recording Path", "Archiving Path" };

// The stored schedule name always goes into the record, but into the shown scheduleName only for
// modes 2 and up. A row made with mode 0 and "Weekdays" would therefore show no schedule and still
// carry one to come back to.
CameraStorageRow* makeRow(const QString& name, int mode, const QString& stored, int minutes = 7200)
{
    auto* row = new CameraStorageRow;
    row->cameraName = name;
    row->recordMode = mode;
    row->scheduleName = mode >= 2 ? stored : QString();
    row->retentionMinutes = minutes;
    row->recordPath = QStringLiteral("/rec");
    row->archivePath = QStringLiteral("/arc");
    // The guid is derived from the name, so "Camera 2" gets "Camera 2-guid", the value
    // scheduleRequest() expects back in the signal.
    RecordField::setText(row->record.channelGuid, name + QStringLiteral("-guid"));
    RecordField::setText(row->record.schedule.name, stored);
    return row;
}

} // namespace

// Qt Test runs each slot once per row of the _data slot of the same name, or once without one.
// Each test builds its own model, so none depends on another having run.
class CameraModelTest : public QObject
{
    Q_OBJECT

private slots:
    void retentionText_data();
    void retentionText();
    void cells();
    void modeSetsSchedule_data();
    void modeSetsSchedule();
    void scheduleRequest();
    void removeAllRows();
    void delegate();
};

void CameraModelTest::retentionText_data()
{
    QTest::addColumn<int>("minutes");
    QTest::addColumn<QString>("text");
    // The text uses the largest unit that divides the minutes evenly: 2880 is 2 x 1440, so days;
    // 1500 is no multiple of 1440 but is 25 x 60, so hours; 90 is neither, so minutes. Zero
    // divides by every unit and is still expected in minutes.
    QTest::newRow("1440") << 1440 << "1 Day(s)";
    QTest::newRow("2880") << 2880 << "2 Day(s)";
    QTest::newRow("1500") << 1500 << "25 Hour(s)";
    QTest::newRow("120") << 120 << "2 Hour(s)";
    QTest::newRow("90") << 90 << "90 Minute(s)";
    QTest::newRow("59") << 59 << "59 Minute(s)";
    QTest::newRow("0") << 0 << "0 Minute(s)";
}

void CameraModelTest::retentionText()
{
    QFETCH(int, minutes);
    QFETCH(QString, text);
    CCameraModel model(kHeaders);
    model.insertCameraRow(0, makeRow(QStringLiteral("Camera 1"), 0, QString(), minutes));
    QCOMPARE(model.index(0, 3).data().toString(), text);
}

void CameraModelTest::cells()
{
    CCameraModel model(kHeaders);
    // The spy has to exist before the first insert, or the two signals counted below would be
    // missed.
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    model.insertCameraRow(0, makeRow(QStringLiteral("Camera 1"), 3, QStringLiteral("Weekdays"), 1500));
    model.insertCameraRow(1, makeRow(QStringLiteral("Camera 2"), 7, QString()));
    QCOMPARE(inserted.count(), 2);
    QCOMPARE(model.columnCount(), 6);
    QStringList shown;
    for (int c = 0; c < 6; ++c)
        shown << model.index(0, c).data().toString();
    QCOMPARE(shown, (QStringList { "Camera 1", "Timer recording", "Weekdays", "25 Hour(s)", "/rec", "/arc" }));
    QCOMPARE(model.index(1, 1).data().toString(), QString());   // a mode outside 0..3
    QVERIFY(!model.index(0, 0).data(Qt::EditRole).isValid());
    // Row 5 lies past the two rows inserted, and the model must answer with an invalid value.
    QVERIFY(!model.data(model.index(5, 0)).isValid());
    // The flags are compared whole, so adding another one, such as ItemIsSelectable, would fail
    // here.
    QCOMPARE(model.flags(model.index(0, 0)), Qt::ItemFlags(Qt::ItemIsEnabled));
    QCOMPARE(model.flags(model.index(0, 4)), Qt::ItemFlags(Qt::ItemIsEnabled | Qt::ItemIsEditable));
    QCOMPARE(model.headerData(2, Qt::Horizontal).toString(), QStringLiteral("Schedule"));
    QVERIFY(!model.headerData(2, Qt::Vertical).isValid());

    QSignalSpy changed(&model, &CCameraModel::textChanged);
    // Writes are accepted under DisplayRole and refused under EditRole, which is the default role
    // of setData(). A caller that leaves the role out changes nothing, and no textChanged is sent.
    QVERIFY(!model.setData(model.index(0, 4), QStringLiteral("/x"), Qt::EditRole));
    QCOMPARE(changed.count(), 0);
    QVERIFY(model.setData(model.index(0, 4), QStringLiteral("/x"), Qt::DisplayRole));
    // Retention is written as a number of minutes and read back as text: 60 becomes "1 Hour(s)".
    QVERIFY(model.setData(model.index(0, 3), 60, Qt::DisplayRole));
    QCOMPARE(changed.count(), 2);
    QCOMPARE(model.row(0)->recordPath, QStringLiteral("/x"));
    QCOMPARE(model.index(0, 3).data().toString(), QStringLiteral("1 Hour(s)"));
}

void CameraModelTest::modeSetsSchedule_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("restored");
    // The restored name is the one in the record, and "ALWAYS" stands in when the record has none.
    QTest::newRow("stored schedule") << "Weekdays" << "Weekdays";
    QTest::newRow("none stored") << "" << "ALWAYS";
    QTest::newRow("ALWAYS stored") << "ALWAYS" << "ALWAYS";
}

void CameraModelTest::modeSetsSchedule()
{
    QFETCH(QString, stored);
    QFETCH(QString, restored);
    CCameraModel model(kHeaders);
    model.insertCameraRow(0, makeRow(QStringLiteral("Camera 1"), 2, stored));
    // Mode 1 blanks the schedule cell but must not lose the name in the record, because going back
    // to mode 2 takes the schedule from there.
    model.setData(model.index(0, 1), 1, Qt::DisplayRole);
    QCOMPARE(model.index(0, 2).data().toString(), QString());
    model.setData(model.index(0, 1), 2, Qt::DisplayRole);
    QCOMPARE(model.index(0, 2).data().toString(), restored);
}

void CameraModelTest::scheduleRequest()
{
    CCameraModel model(kHeaders);
    model.insertCameraRow(0, makeRow(QStringLiteral("Camera 1"), 0, QString()));
    model.insertCameraRow(1, makeRow(QStringLiteral("Camera 2"), 3, QStringLiteral("Weekdays")));
    // showSchedule also has a form taking just a name, called below, so the four-argument signal
    // must be picked by its signature.
    QSignalSpy asked(&model, qOverload<const QString&, const QString&, const QString&, int>(&CCameraModel::showSchedule));
    model.showSchedule(QStringLiteral("Camera 2"));
    QCOMPARE(asked.count(), 1);
    QCOMPARE(asked.at(0), (QList<QVariant> { "Camera 2", "Weekdays", "Camera 2-guid", 3 }));
    // A name that matches no row sends no signal, so the count stays at 1.
    model.showSchedule(QStringLiteral("Nobody"));
    QCOMPARE(asked.count(), 1);
}

void CameraModelTest::removeAllRows()
{
    CCameraModel model(kHeaders);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsAboutToBeRemoved);
    // Emptying an empty model succeeds without announcing a removal; beginRemoveRows() must not be
    // given a last row before the first.
    QVERIFY(model.removeAllRows());
    QCOMPARE(removed.count(), 0);
    model.insertCameraRow(0, makeRow(QStringLiteral("Camera 1"), 0, QString()));
    QVERIFY(model.removeAllRows());
    QCOMPARE(removed.count(), 1);
    QCOMPARE(model.rowCount(), 0);
}

void CameraModelTest::delegate()
{
    CCameraModel model(kHeaders);
    model.insertCameraRow(0, makeRow(QStringLiteral("Camera 1"), 0, QString(), 1500));
    model.insertCameraRow(1, makeRow(QStringLiteral("Camera 2"), 3, QStringLiteral("Weekdays")));
    CCameraDelegate delegate;
    // "Edit" comes first, so index 0 in the schedule box is the command and index 1 is "ALWAYS";
    // the steps below rely on that order.
    delegate.setScheduleList({ "Edit", "ALWAYS", "Weekdays" });
    QWidget parent;
    const QStyleOptionViewItem option;

    QStringList kinds;
    for (int c = 0; c < 6; ++c) {
        QWidget* editor = delegate.createEditor(&parent, option, model.index(1, c));
        // The name column gets no editor and is noted as "-". The class names checked here are
        // what make the static_casts below valid.
        kinds << (editor ? QString::fromLatin1(editor->metaObject()->className()) : QStringLiteral("-"));
    }
    QCOMPARE(kinds, (QStringList { "-", "QComboBox", "QComboBox", "QEditBox", "QPathEditButton", "QPathEditButton" }));

    auto* retention = static_cast<QEditBox*>(delegate.createEditor(&parent, option, model.index(0, 3)));
    delegate.setEditorData(retention, model.index(0, 3));
    // The editor holds the bare minutes, not the "25 Hour(s)" the cell shows, so the text can be
    // committed as a number.
    QCOMPARE(retention->text(), QStringLiteral("1500"));
    retention->setText(QStringLiteral("2880"));
    delegate.setModelData(retention, &model, model.index(0, 3));
    QCOMPARE(model.row(0)->retentionMinutes, 2880);

    // The schedule of a row in mode "Always" cannot be chosen.
    auto* schedules = static_cast<QComboBox*>(delegate.createEditor(&parent, option, model.index(0, 2)));
    delegate.setEditorData(schedules, model.index(0, 2));
    QVERIFY(!schedules->isEnabled());

    // "Edit" asks for the editor of the row opened last and leaves the cell.
    QSignalSpy asked(&delegate, &CCameraDelegate::showSchedule);
    schedules = static_cast<QComboBox*>(delegate.createEditor(&parent, option, model.index(1, 2)));
    delegate.setEditorData(schedules, model.index(1, 2));
    QVERIFY(schedules->isEnabled());
    QCOMPARE(schedules->currentText(), QStringLiteral("Weekdays"));
    // Filling the box from the model also moves its index, and that must not count as the user
    // choosing "Edit".
    QCOMPARE(asked.count(), 0);
    schedules->setCurrentIndex(0);
    QCOMPARE(asked.count(), 1);
    QCOMPARE(asked.at(0).at(0).toString(), QStringLiteral("Camera 2"));
    // Committing while "Edit" is selected must leave the row alone, or the command's label would
    // be stored as a schedule name.
    delegate.setModelData(schedules, &model, model.index(1, 2));
    QCOMPARE(model.row(1)->scheduleName, QStringLiteral("Weekdays"));
    schedules->setCurrentIndex(1);
    delegate.setModelData(schedules, &model, model.index(1, 2));
    QCOMPARE(model.row(1)->scheduleName, QStringLiteral("ALWAYS"));

    auto* modes = static_cast<QComboBox*>(delegate.createEditor(&parent, option, model.index(1, 1)));
    delegate.setEditorData(modes, model.index(1, 1));
    QCOMPARE(modes->currentText(), QStringLiteral("Timer recording"));
    // The box's index is the mode number, so index 0 commits mode 0. The same commit clears the
    // "ALWAYS" set just before, since that mode uses no schedule.
    modes->setCurrentIndex(0);
    delegate.setModelData(modes, &model, model.index(1, 1));
    QCOMPARE(model.row(1)->recordMode, 0);
    QCOMPARE(model.row(1)->scheduleName, QString());

    // A stored folder shows unchecked; an emptied one is not committed.
    auto* path = static_cast<QPathEditButton*>(delegate.createEditor(&parent, option, model.index(1, 5)));
    delegate.setEditorData(path, model.index(1, 5));
    QCOMPARE(path->text(), QStringLiteral("/arc"));
    path->setText(QString());
    delegate.setModelData(path, &model, model.index(1, 5));
    QCOMPARE(model.row(1)->archivePath, QStringLiteral("/arc"));
}

QTEST_MAIN(CameraModelTest)
#include "tst_cameramodel.moc"
