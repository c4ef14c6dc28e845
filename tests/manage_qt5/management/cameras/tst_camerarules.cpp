// The camera pages' rules without a window: retention in minutes against a
// number and a unit, the typing limits, the camera's own recordings folder
// and its deletion, and the reports of the camera dialog's OK.
#include "archiverules.h"
#include "boundedintvalidator.h"
#include "camerapropertiesrules.h"
#include "channelfolder.h"
#include "modeschedule.h"
#include "recordfield.h"
#include "retentionrules.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>

// Feeds plain values to the rules and compares what comes back, with a merged row folded into one
// line of text so that its fields are checked together. Qt Test pairs a test with the slot of the
// same name ending in _data and runs it once for each row there; a test without such a slot runs
// once. The class has no fields, and each run builds its own records and temporary folders, so no
// test leans on another's order. The merge tests share storedSchedules for the schedules that
// still exist, and the folder tests share writeFile.
class CameraRulesTest : public QObject
{
    Q_OBJECT

private slots:
    void retentionFromMinutes_data();
    void retentionFromMinutes();
    void retentionLimits();
    void validator_data();
    void validator();
    void channelFolderPath_data();
    void channelFolderPath();
    void removeTreeKeepsWhatLinksPointAt();
    void removeTreeOfMissingFolder();
    void removeTreeOfLinkedChannelFolder();
    void modeScheduleAsOneField_data();
    void modeScheduleAsOneField();
    void mergeOverFresh_data();
    void mergeOverFresh();
    void messages_data();
    void messages();
    void archiveInterval_data();
    void archiveInterval();
    void archivePadding();
};

namespace {

// Schedules as read from the database: each its name and "<name>-guid".
QList<__tagZkSchedulesInfo> storedSchedules(const QStringList& names)
{
    // The list stands for the schedules that exist at the time of the save. Leaving a name out is
    // how a test deletes that schedule.
    QList<__tagZkSchedulesInfo> schedules;
    for (const QString& name : names) {
        // Starts from all zero, so the fields not set here hold nothing by chance.
        auto schedule = RecordField::zeroed<__tagZkSchedulesInfo>();
        RecordField::setText(schedule.name, name);
        // The guid follows from the name, so a test can tell a schedule copied whole from one
        // where only the name was set.
        RecordField::setText(schedule.guid, name + QStringLiteral("-guid"));
        schedules << schedule;
    }
    return schedules;
}

} // namespace

// The expected unit is the largest one that divides the minutes without a rest: 1500 is no
// multiple of 1440 but is 25 * 60, so it shows as 25 hours, while 90 fits neither and stays in
// minutes.
void CameraRulesTest::retentionFromMinutes_data()
{
    QTest::addColumn<qint64>("minutes");
    QTest::addColumn<qint64>("number");
    QTest::addColumn<int>("unit");

    QTest::newRow("7200 is 5 days") << qint64(7200) << qint64(5) << int(RetentionRules::Day);
    QTest::newRow("1500 is 25 hours") << qint64(1500) << qint64(25) << int(RetentionRules::Hour);
    QTest::newRow("90 minutes") << qint64(90) << qint64(90) << int(RetentionRules::Minute);
    QTest::newRow("120 is 2 hours") << qint64(120) << qint64(2) << int(RetentionRules::Hour);
    QTest::newRow("10080 is 7 days") << qint64(10080) << qint64(7) << int(RetentionRules::Day);
    QTest::newRow("one day") << qint64(1440) << qint64(1) << int(RetentionRules::Day);
    QTest::newRow("one hour") << qint64(60) << qint64(1) << int(RetentionRules::Hour);
    QTest::newRow("59 minutes") << qint64(59) << qint64(59) << int(RetentionRules::Minute);
    QTest::newRow("one year") << qint64(525600) << qint64(365) << int(RetentionRules::Day);
    // Zero divides by every unit, so it needs a rule of its own: it is shown as 0 minutes, not 0
    // days.
    QTest::newRow("zero") << qint64(0) << qint64(0) << int(RetentionRules::Minute);
}

void CameraRulesTest::retentionFromMinutes()
{
    QFETCH(qint64, minutes);
    QFETCH(qint64, number);
    QFETCH(int, unit);
    const RetentionRules::Value value = RetentionRules::fromMinutes(minutes);
    QCOMPARE(value.number, number);
    QCOMPARE(value.unit, unit);
    // The way back must give the same minutes, or opening a page and saving it untouched would
    // alter the stored retention.
    QCOMPARE(RetentionRules::toMinutes(value.number, value.unit), minutes);
}

void CameraRulesTest::retentionLimits()
{
    // Days and hours reach one year; minutes stop at 52560.
    QCOMPARE(RetentionRules::toMinutes(RetentionRules::maximum(RetentionRules::Day), RetentionRules::Day), qint64(525600));
    // 8760 hours * 60 is 525600 minutes, the same year as 365 days * 1440.
    QCOMPARE(RetentionRules::toMinutes(RetentionRules::maximum(RetentionRules::Hour), RetentionRules::Hour), qint64(525600));
    QCOMPARE(RetentionRules::maximum(RetentionRules::Minute), 52560);
    // The same 9000 is cut or kept depending on the unit: to 365 as days, to 8760 as hours, and
    // left alone as minutes because it is below 52560.
    QCOMPARE(RetentionRules::clamp(9000, RetentionRules::Day), qint64(365));
    QCOMPARE(RetentionRules::clamp(9000, RetentionRules::Hour), qint64(8760));
    QCOMPARE(RetentionRules::clamp(9000, RetentionRules::Minute), qint64(9000));
    // A count too large for 32 bits must still come down to the unit's maximum.
    QCOMPARE(RetentionRules::clamp(Q_INT64_C(99999999999), RetentionRules::Minute), qint64(52560));
}

// Invalid means the key press is refused, Intermediate that the text may stand while typing goes
// on, Acceptable that it is in range. The last column is the text after fixup; rows expecting
// Invalid leave it empty because the test stops before reading it.
void CameraRulesTest::validator_data()
{
    QTest::addColumn<int>("bottom");
    QTest::addColumn<int>("top");
    QTest::addColumn<QString>("input");
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("fixed");

    const int bad = QValidator::Invalid, mid = QValidator::Intermediate, ok = QValidator::Acceptable;
    QTest::newRow("day 365") << 1 << 365 << "365" << ok << "365";
    // 400 has as many digits as the top but is above it, and typing more digits only makes it
    // larger, so it is refused at once instead of being left as unfinished.
    QTest::newRow("day 400 cannot be typed") << 1 << 365 << "400" << bad << "";
    QTest::newRow("day 366") << 1 << 365 << "366" << bad << "";
    // An empty field must be allowed, or the user could not clear it to type another number. Fixup
    // then fills in the bottom, here 1.
    QTest::newRow("day empty") << 1 << 365 << "" << mid << "1";
    // Zero is below the bottom of 1, so it is unfinished and not refused; fixup raises it to 1.
    // With a bottom of 0, as in the seconds rows, the same text is acceptable and stays.
    QTest::newRow("day 0") << 1 << 365 << "0" << mid << "1";
    QTest::newRow("letters") << 1 << 365 << "4a" << bad << "";
    QTest::newRow("minus") << 1 << 365 << "-4" << bad << "";
    // The number fits no 64-bit integer. QString's conversions return 0 when they fail, so a
    // validator that ignored the failure would take this for a harmless 0 and call it unfinished.
    QTest::newRow("huge") << 1 << 52560 << "99999999999999999999" << bad << "";
    QTest::newRow("hour 8760") << 1 << 8760 << "8760" << ok << "8760";
    QTest::newRow("hour 9000") << 1 << 8760 << "9000" << bad << "";
    QTest::newRow("seconds 255") << 0 << 255 << "255" << ok << "255";
    QTest::newRow("seconds 256") << 0 << 255 << "256" << bad << "";
    QTest::newRow("seconds 0") << 0 << 255 << "0" << ok << "0";
    QTest::newRow("seconds empty") << 0 << 255 << "" << mid << "0";
}

void CameraRulesTest::validator()
{
    QFETCH(int, bottom);
    QFETCH(int, top);
    QFETCH(QString, input);
    QFETCH(int, state);
    QFETCH(QString, fixed);

    CBoundedIntValidator v(bottom, top);
    int pos = input.size();
    // validate and fixup both take the text by reference and may rewrite it, so they work on a
    // copy of the row's input.
    QString text = input;
    QCOMPARE(int(v.validate(text, pos)), state);
    // Refused text never gets into the field, so there is nothing for fixup to mend.
    if (state == QValidator::Invalid)
        return;
    // Acceptable text goes through fixup too and must come out unchanged.
    v.fixup(text);
    QCOMPARE(text, fixed);
}

// An empty path means that there is no folder to use. It is the answer whenever the folder is
// blank or the channel could lead anywhere but to a direct sub-folder, since the path is later
// handed to a recursive deletion.
void CameraRulesTest::channelFolderPath_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("guid");
    QTest::addColumn<QString>("path");

    const QString guid = QStringLiteral("6F1C2B8E-0000-4000-8000-000000000001");
    QTest::newRow("camera's own sub-folder") << "/data/Orvel/Record" << guid << "/data/Orvel/Record/" + guid;
    // Folder and channel are joined with a slash and not tidied up, so the root gives a double
    // slash, which the file system reads as one.
    QTest::newRow("below the root") << "/" << guid << "//" + guid;
    QTest::newRow("no folder") << "" << guid << "";
    QTest::newRow("blank folder") << "   " << guid << "";
    QTest::newRow("no channel") << "/data/Orvel/Record" << "" << "";
    // Joined blindly, this would name /data/Orvel, the parent of every camera's recordings.
    QTest::newRow("parent as channel") << "/data/Orvel/Record" << ".." << "";
    QTest::newRow("channel with a slash") << "/data/Orvel/Record" << "../../etc" << "";
}

void CameraRulesTest::channelFolderPath()
{
    QFETCH(QString, folder);
    QFETCH(QString, guid);
    QFETCH(QString, path);
    QCOMPARE(ChannelFolder::path(folder, guid), path);
}

// Creates the parent folders first, because QFile does not. A failure of mkpath is not looked at
// here, as opening the file then fails and gives false. True means that all bytes were accepted.
static bool writeFile(const QString& path, const QByteArray& data = "frame")
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
}

// Builds a camera folder with links at two depths, deletes it, then checks that the folder is gone
// while the links' targets, the neighbouring camera and the common parent are still there.
void CameraRulesTest::removeTreeKeepsWhatLinksPointAt()
{
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    const QString outside = scratch.filePath(QStringLiteral("outside"));
    QVERIFY(writeFile(outside + QStringLiteral("/keep.mp4")));
    QVERIFY(writeFile(outside + QStringLiteral("/deep/keep2.mp4")));
    const QString record = scratch.filePath(QStringLiteral("Record"));
    const QString camera = ChannelFolder::path(record, QStringLiteral("GUID-A"));
    const QString other = ChannelFolder::path(record, QStringLiteral("GUID-B"));
    QVERIFY(writeFile(camera + QStringLiteral("/2026-12-12/00.mp4")));
    // A hidden file: QDir leaves these out of its listings unless asked, and one left behind would
    // keep the folder from being removed.
    QVERIFY(writeFile(camera + QStringLiteral("/.index")));
    QVERIFY(writeFile(other + QStringLiteral("/01.mp4")));
    // The link to a folder lies one level down, so the deletion must tell links from real folders
    // at each level and not only at the top. Following it would delete keep.mp4 and
    // deep/keep2.mp4.
    QVERIFY(QFile::link(outside, camera + QStringLiteral("/2026-12-12/linked-dir")));
    QVERIFY(QFile::link(outside + QStringLiteral("/keep.mp4"), camera + QStringLiteral("/linked-file")));
    // A link to nothing. QFileInfo::exists follows links and reports false for it, and QDir lists
    // it only with the System filter, so it is easily overlooked and would then block the removal
    // of its folder.
    QVERIFY(QFile::link(scratch.filePath(QStringLiteral("nowhere")), camera + QStringLiteral("/dangling")));

    QVERIFY(ChannelFolder::removeTree(camera));

    QVERIFY(!QFileInfo::exists(camera));
    // Asks for the link itself, since exists would give false here even if the link were still in
    // place.
    QVERIFY(!QFileInfo(camera + QStringLiteral("/dangling")).isSymLink());
    QVERIFY(QFileInfo::exists(outside + QStringLiteral("/keep.mp4")));
    QVERIFY(QFileInfo::exists(outside + QStringLiteral("/deep/keep2.mp4")));
    QVERIFY(QFileInfo::exists(other + QStringLiteral("/01.mp4")));
    QVERIFY(QFileInfo::exists(record));
}

// The result is false when there was no folder to remove, whether the path is missing, empty or a
// plain file.
void CameraRulesTest::removeTreeOfMissingFolder()
{
    QTemporaryDir scratch;
    QVERIFY(!ChannelFolder::removeTree(scratch.filePath(QStringLiteral("GUID-A"))));
    // The empty path is what ChannelFolder::path returns for a folder or channel it refuses. It
    // must not be taken for the current directory, which is how QDir reads an empty path.
    QVERIFY(!ChannelFolder::removeTree(QString()));
    // A file where the folder should be is not the camera's folder.
    QVERIFY(writeFile(scratch.filePath(QStringLiteral("GUID-B"))));
    QVERIFY(!ChannelFolder::removeTree(scratch.filePath(QStringLiteral("GUID-B"))));
    QVERIFY(QFileInfo::exists(scratch.filePath(QStringLiteral("GUID-B"))));
}

void CameraRulesTest::removeTreeOfLinkedChannelFolder()
{
    // The camera's folder itself a link: the link goes, not what it points at.
    QTemporaryDir scratch;
    const QString outside = scratch.filePath(QStringLiteral("outside"));
    QVERIFY(writeFile(outside + QStringLiteral("/keep.mp4")));
    const QString camera = scratch.filePath(QStringLiteral("Record/GUID-A"));
    // Only the parent is created, because the link made next must take the camera folder's own
    // name.
    QVERIFY(QDir().mkpath(scratch.filePath(QStringLiteral("Record"))));
    QVERIFY(QFile::link(outside, camera));
    // A link to a folder has to be removed as a file; removing it as a directory fails on Unix.
    // Success is still reported, as the camera's folder is gone.
    QVERIFY(ChannelFolder::removeTree(camera));
    QVERIFY(!QFileInfo(camera).isSymLink());
    QVERIFY(QFileInfo::exists(outside + QStringLiteral("/keep.mp4")));
}

// A record mode and its schedule are one field to every save: a page that
// changed either brings its pair whole, with the schedule as stored now; one
// that changed neither leaves the stored pair. A chosen schedule deleted
// meanwhile leaves no schedule, named as gone.
void CameraRulesTest::modeScheduleAsOneField_data()
{
    QTest::addColumn<QString>("loaded");   // mode/schedule as the page read them
    QTest::addColumn<QString>("edited");   // as the page holds them at the save
    QTest::addColumn<QString>("fresh");    // as stored now
    QTest::addColumn<QString>("result");   // the merged pair, "*" when it changed, and a gone schedule

    // Loaded and edited are equal, so the user touched nothing and the stored 0 with no schedule
    // wins over the page's older 3/Weekdays.
    QTest::newRow("untouched pair keeps the other's") << "3/Weekdays" << "3/Weekdays" << "0/" << "0/";
    QTest::newRow("mode changed over other's Always") << "3/Weekdays" << "2/Weekdays" << "0/" << "2/Weekdays *";
    QTest::newRow("schedule changed over other's mode") << "3/Weekdays" << "3/Night" << "2/Weekdays"
                                                       << "3/Night *";
    QTest::newRow("Never clears other's schedule") << "3/Weekdays" << "1/" << "2/Night" << "1/ *";
    // Mode 1 uses no schedule, so the name still held by the page is dropped and not looked up.
    QTest::newRow("Always to Never: schedule names no matter") << "0/" << "1/Weekdays" << "0/" << "1/ *";
    // The page did change its pair, but the stored row already holds the same one, so nothing is
    // written and no change is reported.
    QTest::newRow("same pair stored meanwhile") << "3/Weekdays" << "2/Night" << "2/Night" << "2/Night";
    QTest::newRow("chosen schedule deleted") << "1/" << "3/Gone" << "1/" << "3/ * gone=Gone";
    // Matching the stored row is not enough to leave it alone: the schedule is missing from the
    // list, so the row's stale copy must be cleared and reported.
    QTest::newRow("deleted, yet its copy stored meanwhile") << "1/" << "3/Gone" << "3/Gone" << "3/ * gone=Gone";
    // An empty name means none was chosen, which differs from a chosen one that has been deleted:
    // the pair is taken and no schedule is reported as gone.
    QTest::newRow("motion with no schedule chosen") << "1/" << "2/" << "1/" << "2/ *";
}

void CameraRulesTest::modeScheduleAsOneField()
{
    QFETCH(QString, loaded);
    QFETCH(QString, edited);
    QFETCH(QString, fresh);
    QFETCH(QString, result);

    // Gone is left out on purpose, which makes it the deleted schedule in the rows that choose it.
    const QList<__tagZkSchedulesInfo> schedules = storedSchedules({ "Weekdays", "Night" });
    auto row = RecordField::zeroed<__tagZkStorageInfo>();
    row.recordMode = fresh.section(QLatin1Char('/'), 0, 0).toInt();
    // Only the name is set and the guid stays empty, so a guid found afterwards must come from the
    // schedule list.
    RecordField::setText(row.schedule.name, fresh.section(QLatin1Char('/'), 1));
    // The row is the freshly stored one and is changed in place; the page's loaded pair only
    // serves to decide whether the edited pair is a change.
    const ModeSchedule::Taken taken = ModeSchedule::take(
        &row, loaded.section(QLatin1Char('/'), 0, 0).toInt(), loaded.section(QLatin1Char('/'), 1),
        edited.section(QLatin1Char('/'), 0, 0).toInt(), edited.section(QLatin1Char('/'), 1), schedules);

    // For 1/ edited to 3/Gone the row ends with mode 3 and an empty name, which gives "3/", then "
    // *" for the change and " gone=Gone" for the lost schedule.
    QString merged = QStringLiteral("%1/%2").arg(row.recordMode).arg(RecordField::text(row.schedule.name));
    if (taken.changed)
        merged += QStringLiteral(" *");
    if (!taken.goneSchedule.isEmpty())
        merged += QStringLiteral(" gone=") + taken.goneSchedule;
    QCOMPARE(merged, result);
    // A schedule taken is the stored one whole; none is all zero.
    const QString name = RecordField::text(row.schedule.name);
    // Checked only after a change, because an untouched row keeps the empty guid it was built
    // with.
    if (taken.changed)
        QCOMPARE(RecordField::text(row.schedule.guid), name.isEmpty() ? QString() : name + QStringLiteral("-guid"));
}

// The camera dialog's OK lays over the row read again only what a page
// changed since it read the row; a field another window changed meanwhile
// and the user left alone keeps the other window's value.
void CameraRulesTest::mergeOverFresh_data()
{
    QTest::addColumn<QString>("edit");     // what the user changed on a page
    QTest::addColumn<QString>("other");    // what another window stored meanwhile
    QTest::addColumn<QString>("stored");   // the merged row
    QTest::newRow("nothing changed") << "" << "" << "rec=/rec keep=60 mode=2/Weekdays pre=1/5";
    QTest::newRow("other window's retention stays") << "" << "keep=2880"
                                                    << "rec=/rec keep=2880 mode=2/Weekdays pre=1/5";
    QTest::newRow("own folder over other's retention") << "rec=/new" << "keep=2880"
                                                       << "rec=/new keep=2880 mode=2/Weekdays pre=1/5";
    QTest::newRow("own retention over other's") << "keep=120" << "keep=2880"
                                                << "rec=/rec keep=120 mode=2/Weekdays pre=1/5";
    QTest::newRow("Never clears the schedule") << "mode=1" << "keep=2880" << "rec=/rec keep=2880 mode=1/ pre=1/5";
    // The edit of the seconds and the other window's schedule are in different fields, so both
    // survive although the recording page still holds Weekdays.
    QTest::newRow("other's schedule stays") << "pre=7" << "schedule=Night"
                                            << "rec=/rec keep=60 mode=2/Night pre=1/7";
    // Mode and schedule are one field: the page's pair comes whole.
    QTest::newRow("own schedule over other's mode") << "schedule=Night" << "mode=3"
                                                    << "rec=/rec keep=60 mode=2/Night pre=1/5";
    // The other window's mode 0 has also cleared the stored schedule. The page's pair brings
    // Weekdays back with mode 3, where taking the mode alone would leave 3 without a schedule.
    QTest::newRow("own mode over other's Always") << "mode=3" << "mode=0"
                                                 << "rec=/rec keep=60 mode=3/Weekdays pre=1/5";
    QTest::newRow("own mode, its schedule deleted") << "mode=3" << "deleted"
                                                   << "rec=/rec keep=60 mode=3/ pre=1/5 gone=Weekdays";
    // The user left mode and schedule alone, so the stored pair is not looked up again: it stays
    // 2/Weekdays and no loss is reported, though the schedule is no longer in the list.
    QTest::newRow("other's mode, schedule deleted") << "keep=120" << "deleted"
                                                   << "rec=/rec keep=120 mode=2/Weekdays pre=1/5";
}

void CameraRulesTest::mergeOverFresh()
{
    QFETCH(QString, edit);
    QFETCH(QString, other);
    QFETCH(QString, stored);

    auto read = RecordField::zeroed<__tagZkStorageInfo>();
    RecordField::setText(read.channelGuid, QStringLiteral("G"));
    RecordField::setText(read.recordPath, QStringLiteral("/rec"));
    read.retentionMinutes = 60;
    read.recordMode = 2;
    RecordField::setText(read.schedule.name, QStringLiteral("Weekdays"));
    read.preRecordEnabled = 1;
    read.preRecordSeconds = 5;
    // Turns a "key=value" text into one change of a row, for the user's edits and the other
    // window's alike. An unknown key such as "deleted" changes nothing.
    const auto apply = [](__tagZkStorageInfo* row, const QString& change) {
        const QString key = change.section(QLatin1Char('='), 0, 0);
        const QString value = change.section(QLatin1Char('='), 1);
        if (key == QLatin1String("rec"))
            RecordField::setText(row->recordPath, value);
        else if (key == QLatin1String("keep"))
            row->retentionMinutes = value.toInt();
        else if (key == QLatin1String("mode"))
            row->recordMode = value.toInt();
        else if (key == QLatin1String("pre"))
            row->preRecordSeconds = value.toInt();
        else if (key == QLatin1String("schedule"))
            RecordField::setText(row->schedule.name, value);
        // Modes below 2 carry no schedule, so "mode=1" also empties it, as the expected "mode=1/"
        // shows.
        if (row->recordMode < 2)
            row->schedule = RecordField::zeroed<__tagZkSchedulesInfo>();
    };
    // The recording page edits its own copy, the paths page its own.
    auto recording = read;
    auto paths = read;
    // Folder and retention belong to the paths page, everything else to the recording page. The
    // copy not edited stays equal to the row read, so the merge must find no change in it.
    if (edit.startsWith(QLatin1String("rec")) || edit.startsWith(QLatin1String("keep")))
        apply(&paths, edit);
    else if (!edit.isEmpty())
        apply(&recording, edit);
    auto fresh = read;
    // "deleted" acts through this list alone: Weekdays is missing from it while the stored row
    // still names it.
    const QList<__tagZkSchedulesInfo> schedules = storedSchedules(
        other == QLatin1String("deleted") ? QStringList { "Night" } : QStringList { "Weekdays", "Night" });
    if (!other.isEmpty())
        apply(&fresh, other);

    // Each page's copy is passed after the row that page was loaded from, which is the same row
    // for both here. The fresh row receives the result, and the return value names a chosen
    // schedule that no longer exists.
    const QString gone = CameraPropertiesRules::mergeStorage(&fresh, read, recording, read, paths, schedules);
    QString merged = QStringLiteral("rec=%1 keep=%2 mode=%3/%4 pre=%5/%6")
                         .arg(RecordField::text(fresh.recordPath))
                         .arg(fresh.retentionMinutes)
                         .arg(fresh.recordMode)
                         .arg(RecordField::text(fresh.schedule.name))
                         .arg(fresh.preRecordEnabled)
                         .arg(fresh.preRecordSeconds);
    if (!gone.isEmpty())
        merged += QStringLiteral(" gone=") + gone;
    QCOMPARE(merged, stored);
    QCOMPARE(RecordField::text(fresh.channelGuid), QStringLiteral("G"));

    // The channel: a rename keeps a switch set meanwhile, and the reverse.
    auto channelRead = RecordField::zeroed<__tagZkChannelParam>();
    RecordField::setText(channelRead.name, QStringLiteral("Camera 1"));
    auto renamed = channelRead;
    RecordField::setText(renamed.name, QStringLiteral("Lobby"));
    auto freshChannel = channelRead;
    freshChannel.disabled = 1;
    // The renamed copy still holds disabled 0, equal to what was read, so that 0 is not an edit
    // and must not overwrite the 1 stored meanwhile.
    CameraPropertiesRules::mergeChannel(&freshChannel, channelRead, renamed);
    QCOMPARE(RecordField::text(freshChannel.name), QStringLiteral("Lobby"));
    QCOMPARE(freshChannel.disabled, 1);
}

// The two results are 0 for written, -1 for refused by the database and -2 for refused by the
// server. Only -1 leads to message boxes, and only -2 sets the server flag.
void CameraRulesTest::messages_data()
{
    QTest::addColumn<int>("storage");
    QTest::addColumn<int>("device");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<bool>("server");

    const QString first = QStringLiteral("Database error modify storage failure!");
    const QString none = QStringLiteral("\nNothing was saved.");
    QTest::newRow("both written") << 0 << 0 << QStringList() << false;
    // A refused storage write gives two boxes, its own and then the summary; a refused device
    // write appears in the summary alone.
    QTest::newRow("storage refused") << -1 << 0
                                     << QStringList { first, "Database error ,modify storage failure!" + none } << false;
    QTest::newRow("device refused") << 0 << -1 << QStringList { "Database error ,modify device device failure!" + none }
                                    << false;
    // The summary lists both parts in one sentence, so two failures still give two boxes and not
    // three.
    QTest::newRow("both refused") << -1 << -1
                                  << QStringList { first, "Database error ,modify storage,modify device device failure!" + none }
                                  << false;
    QTest::newRow("server refused storage") << -2 << 0 << QStringList() << true;
    QTest::newRow("server refused both") << -2 << -2 << QStringList() << true;
    // The kinds are kept apart: the summary names only the storage, as the device's -2 is told
    // through the flag.
    QTest::newRow("database and server") << -1 << -2
                                         << QStringList { first, "Database error ,modify storage failure!" + none } << true;
}

void CameraRulesTest::messages()
{
    QFETCH(int, storage);
    QFETCH(int, device);
    QFETCH(QStringList, boxes);
    QFETCH(bool, server);
    QCOMPARE(CameraPropertiesRules::databaseMessages(storage, device), boxes);
    QCOMPARE(CameraPropertiesRules::serverFailed(storage, device), server);
}

// Two times must be at least 3 hours apart, in either direction: 08:00:00 to 11:00:00 is exactly
// 10800 seconds and passes, 10:59:59 is 10799 and is refused.
void CameraRulesTest::archiveInterval_data()
{
    QTest::addColumn<QStringList>("times");
    QTest::addColumn<QString>("candidate");
    QTest::addColumn<bool>("refused");
    QTest::newRow("exactly 3 hours later") << QStringList { "08:00:00" } << "11:00:00" << false;
    QTest::newRow("a second short") << QStringList { "08:00:00" } << "10:59:59" << true;
    QTest::newRow("exactly 3 hours earlier") << QStringList { "11:00:00" } << "08:00:00" << false;
    // Across midnight these are 2 hours apart, but the rule compares them within one day, where
    // they are 22 hours apart.
    QTest::newRow("no wrap at midnight") << QStringList { "23:00:00" } << "01:00:00" << false;
    QTest::newRow("same time") << QStringList { "08:00:00" } << "08:00:00" << true;
    // The first time is 12 hours away and would pass, so the check has to go on to the second,
    // which is only 2 hours away.
    QTest::newRow("near the second") << QStringList { "02:00:00", "12:00:00" } << "14:00:00" << true;
    QTest::newRow("no times yet") << QStringList() << "14:00:00" << false;
}

void CameraRulesTest::archiveInterval()
{
    QFETCH(QStringList, times);
    QFETCH(QString, candidate);
    QFETCH(bool, refused);
    QCOMPARE(ArchiveRules::tooClose(times, candidate), refused);
}

void CameraRulesTest::archivePadding()
{
    // Each of the three parts is filled to two digits. Unpadded, "9:5:0" would sort after
    // "23:59:59" as text.
    QCOMPARE(ArchiveRules::padded(QStringLiteral("9:5:0")), QStringLiteral("09:05:00"));
    QCOMPARE(ArchiveRules::padded(QStringLiteral("23:59:59")), QStringLiteral("23:59:59"));
}

// Runs with a QCoreApplication only, so the tests need no display; a test that creates a widget
// could not run here.
QTEST_GUILESS_MAIN(CameraRulesTest)
#include "tst_camerarules.moc"
