// The schedule dialog against a real configuration database and, where a
// camera's storage row is switched, the recording server's journal.
#include "label.h"
#include "modalanswerer.h"
#include "mouse.h"
#include "programguard.h"
#include "recordfield.h"
#include "scale.h"
#include "scheduleset.h"
#include "serverjournal.h"
#include "debuglines.h"
#include "stepfaults.h"
#include "steward.h"
#include "systeminfo.h"
#include "testdatabase.h"
#include "testworkdir.h"
#include "timetable.h"
#include "watchprocess.h"
#include "zkclientsdk.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTimeEdit>
#include <QTreeWidget>
#include <QtTest>

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

const QString kAlways = QStringLiteral("SCH-ALWAYS");
const QString kNights = QStringLiteral("SCH-NIGHTS");
const QString kWorkdays = QStringLiteral("SCH-WORKDAYS");
const QString kOnlineA = QStringLiteral("SCH-ONLINE-A");
const QString kOnlineB = QStringLiteral("SCH-ONLINE-B");
// 08:00 to 17:00 from Monday to Friday: slots 96 to 204, with 288 added for each later day.
// Saturday and Sunday are empty, which leaves room for edits in the tests.
const QString kWorkdaysText = QStringLiteral("(96,204);(384,492);(672,780);(960,1068);(1248,1356)");
const QString kChannelA = QStringLiteral("CH-A");
const QString kChannelB = QStringLiteral("CH-B");
const QString kChannelC = QStringLiteral("CH-C");

using RecordField::zeroed;

// Starts from a zeroed record so that the fields not set here have a known value. The tests later
// compare whole records byte by byte, where leftover memory would show up.
__tagZkSchedulesInfo schedule(const QString& guid, const QString& name, const QString& text, int kind)
{
    auto record = zeroed<__tagZkSchedulesInfo>();
    RecordField::setText(record.guid, guid);
    RecordField::setText(record.name, name);
    RecordField::setText(record.scheduleText, text);
    record.kind = kind;
    return record;
}

// A storage row holds a full copy of its schedule, with guid, name and text, not a reference. That
// is why a changed schedule must be copied to the rows as well. With a null schedule the copy
// stays zeroed, which stands for a camera without one.
__tagZkStorageInfo storage(const QString& channel, const __tagZkSchedulesInfo* used, int mode)
{
    auto row = zeroed<__tagZkStorageInfo>();
    RecordField::setText(row.channelGuid, channel);
    RecordField::setText(row.recordPath, QStringLiteral("/Orvel/Record"));
    row.retentionMinutes = 7200;
    row.recordMode = mode;
    if (used)
        row.schedule = *used;
    return row;
}

// The widgets a user works with, found by their object names.
struct Parts
{
    // The page with these widgets does not exist before setInfo, so a Parts must be made after it.
    // The pointers belong to the dialog, and a name that is not found leaves a null that
    // complete() reports.
    explicit Parts(CTimetable& dialog)
        : profiles(dialog.findChild<QComboBox*>(QStringLiteral("cbSchedule")))
        , grid(dialog.findChild<CScheduleSet*>(QStringLiteral("ScheduleSet")))
        , rename(dialog.findChild<QPushButton*>(QStringLiteral("btnRename")))
        , remove(dialog.findChild<QPushButton*>(QStringLiteral("btnDelete")))
        , setPeriod(dialog.findChild<QPushButton*>(QStringLiteral("btnSetPeriod")))
        , ok(dialog.findChild<QPushButton*>(QStringLiteral("btnOK")))
        , cancel(dialog.findChild<QPushButton*>(QStringLiteral("btnCancel")))
        , start(dialog.findChild<QTimeEdit*>(QStringLiteral("teStart")))
        , end(dialog.findChild<QTimeEdit*>(QStringLiteral("teEnd")))
        , day(dialog.findChild<QComboBox*>(QStringLiteral("cbDay")))
    {
    }

    bool complete() const { return profiles && grid && rename && remove && setPeriod && ok && cancel && start && end && day; }
    QStringList entries() const
    {
        QStringList result;
        for (int i = 0; i < profiles->count(); ++i)
            result << profiles->itemText(i);
        return result;
    }
    // Picking "Add new..." opens a name prompt inside this call, so the script's answer has to be
    // queued beforehand. A text that is not in the list gives index -1, which clears the
    // selection.
    void choose(const QString& text) { profiles->setCurrentIndex(profiles->findText(text)); }
    // dayIndex is the position in the day box: 0 for all days, 1 for Monday up to 7 for Sunday.
    // The click may open a warning box and does not return until that is answered.
    void typePeriod(const QString& from, const QString& to, int dayIndex)
    {
        start->setTime(QTime::fromString(from, QStringLiteral("hh:mm")));
        end->setTime(QTime::fromString(to, QStringLiteral("hh:mm")));
        day->setCurrentIndex(dayIndex);
        QTest::mouseClick(setPeriod, Qt::LeftButton);
    }
    // A drag on one day's ruler from one time to another, as a user draws.
    void draw(int dayOfWeek, const QString& from, const QString& to)
    {
        // Days count from 0 for Monday here, as the rulers do, and not from 1 as in typePeriod:
        // Saturday is 5 in draw and 6 in typePeriod.
        CScale* ruler = grid->ruler(dayOfWeek);
        const ScaleGeometry g(ruler->width(), ruler->height());
        // One pixel right of a time's own pixel reads back as that time.
        Mouse::drag(ruler, QPoint(g.timeToPixel(from) + 1, 30), QPoint(g.timeToPixel(to) + 1, 30));
    }

    QComboBox* profiles;
    CScheduleSet* grid;
    QPushButton* rename;
    QPushButton* remove;
    QPushButton* setPeriod;
    QPushButton* ok;
    QPushButton* cancel;
    QTimeEdit* start;
    QTimeEdit* end;
    QComboBox* day;
};

// The faults of a write between the schedule and the storage rows: none, the
// storage rows refusing an update, the storage table gone, and the program's
// connection ended when it writes the debug line scheduleStep.
void addFaultRows(const QString& scheduleStep)
{
    // Adds the columns as well as the rows, so a caller must not add them again and can append
    // rows of its own with the same two values. The step is used by the "killed" fault and is
    // empty otherwise.
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("step");
    QTest::newRow("no fault") << "none" << QString();
    QTest::newRow("storage refuses the rows") << "refused" << QString();
    QTest::newRow("storage unreadable") << "unreadable" << QString();
    QTest::newRow("killed after the schedule write") << "killed" << scheduleStep;
}

} // namespace

// Each data row runs against its own database and work folder, made in init and seeded with the
// same profiles and cameras. The CSystemInfo instance, the client SDK and the state folder live
// for the whole run. A test drives the dialog through Parts, queues answers for its message boxes
// in a ModalAnswerer, then reads the database, the audit table and the server's journal to see
// what really happened.
class TestTimetable : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void framesByKind_data();
    void framesByKind();
    void opensTheCamerasProfile_data();
    void opensTheCamerasProfile();
    void readOnlyProfile();
    void typedPeriods_data();
    void typedPeriods();
    void cancelledNewProfileKeepsEdits();
    void duplicateNamesRefused();
    void newProfileIsStoredEmpty();
    void switchingKeepsEditsAndCancelWritesNothing();
    void requestTypesByKind_data();
    void requestTypesByKind();
    void profileInUseCannotBeDeleted();
    void deletingShowsTheProfileAbove();
    void deletingTheFirstAndLastProfiles();
    void renameStoresTheNameOnly();
    void renameReachesTheCameras_data();
    void renameReachesTheCameras();
    void refusedWritesChangeNothing_data();
    void refusedWritesChangeNothing();
    void refusedScheduleWriteAppliesNothing();
    void overlongWeekIsNeverStored();
    void boundedNames_data();
    void boundedNames();
    void boundedRename();
    void applyingSwitchesTheCamera();
    void changedScheduleFollowsOtherCameras();
    void serverRefusalRestartsTheServer();
    void saveIsKeptWholeOrNotAtAll_data();
    void saveIsKeptWholeOrNotAtAll();
    void styleSheetSizes();
    void modalAndWindowUse();
    void drawSaveAndReadBack();
    void screenshot();

private:
    // Made first and gone last: tags all the test starts, and ends what
    // the rest of the clean-up left running.
    ProgramGuard m_guard;

    bool seed();
    bool pointServerAt(int port);
    bool audit();
    QStringList requests() const;
    QString storedText(const QString& table, const QString& guid) const;
    QString storedName(const QString& table, const QString& guid) const;
    __tagZkStorageInfo storageRow(const QString& channel) const;
    QStringList digests() const;
    QStringList pushedChannels(const ServerJournal::Entry& entry) const;
    std::unique_ptr<WatchProcess> serverFor(const QString& name);
    void noteStoredWhenSent(const QString& channel, const QString& text, bool* stored);
    bool injectFault(const QString& fault, const QString& step);
    bool clearFault(const QString& fault);

    // Replaced for each data row. Hooks set through DebugLines keep a plain pointer to it, so they
    // must not fire after it is gone.
    std::unique_ptr<TestDatabase> m_db;
    std::unique_ptr<TestWorkDir> m_work;
    // Kept for the whole run, so servers of different tests use differently named folders below
    // it; otherwise one test would read the journal of another.
    QTemporaryDir m_state;
};

void TestTimetable::initTestCase()
{
    // The service registry and the recording server's journal stay inside this run.
    QVERIFY(m_state.isValid());
    qputenv("ORVEL_STATE_DIR", QFile::encodeName(m_state.path()));
    CSystemInfo::CreateInstence();
    // As the management program does at start-up, before any set call.
    QVERIFY(ZkInitClientSDK() >= 0);
}

void TestTimetable::init()
{
    // A failed init is not followed by cleanup: the previous folder goes first.
    m_db.reset();
    // Empties the pointer before the next line makes a new folder. reset(new ...) alone would
    // build the new one while the old one still exists and delete the old one last.
    m_work.reset();
    m_work.reset(new TestWorkDir);
    QVERIFY(m_work->isValid());
    m_db.reset(new TestDatabase(QString::fromLatin1(QTest::currentTestFunction())));
    QVERIFY2(m_db->isValid(), qPrintable(m_db->error()));
    CSystemInfo* info = CSystemInfo::GetInstence();
    QCOMPARE(info->ConnectDatabase(TestDatabase::host(), TestDatabase::port(), TestDatabase::user(),
                                   TestDatabase::password(), m_db->schema().constData()), 0);
    // Loading follows the connection because it reads from the database that was just connected.
    // Both calls return 0 on success.
    QCOMPARE(info->LoadSystemInfo(), 0);
    QVERIFY(seed());
    // Comes after the seeding on purpose: the seed's own inserts are not recorded, so requests()
    // is empty when a test starts.
    QVERIFY(audit());
}

void TestTimetable::cleanup()
{
    // A failed check must not leave this run's recording server behind.
    if (CheckServiceStatus("Orvel_Server") == SERVICE_STATUS_RUNNING)
        StopSevice("Orvel_Server");
    // The server is stopped first, then the database goes and the folder last, so nothing loses
    // what it is still using.
    m_db.reset();
    m_work.reset();
}

void TestTimetable::cleanupTestCase()
{
    ZkClientSDKCleanup();
}

// ALWAYS has kind 1 and the dialog shows it read-only; the other profiles have kind 3 and can be
// edited. Cameras A and B share Workdays, so a change to it must reach two rows, while C has no
// schedule and serves as the row that must stay as it is.
bool TestTimetable::seed()
{
    CSystemInfo* info = CSystemInfo::GetInstence();
    // The order counts: the dialog lists the profiles in this order, and the storage rows below
    // take recording[2], Workdays, by its index.
    const __tagZkSchedulesInfo recording[] = {
        schedule(kAlways, QStringLiteral("ALWAYS"), QStringLiteral("(0,2016)"), 1),
        schedule(kNights, QStringLiteral("Nights"), QStringLiteral("(264,288)"), 3),
        schedule(kWorkdays, QStringLiteral("Workdays"), kWorkdaysText, 3),
    };
    const __tagZkSchedulesInfo online[] = {
        schedule(kOnlineA, QStringLiteral("Online A"), QStringLiteral("(96,204)"), 3),
        schedule(kOnlineB, QStringLiteral("Online B"), QStringLiteral("(0,0)"), 3),
    };
    const __tagZkStorageInfo rows[] = {
        storage(kChannelA, &recording[2], 3),
        storage(kChannelB, &recording[2], 3),
        storage(kChannelC, nullptr, 0),
    };
    // The chain stops at the first failing write. The counts are written out by hand and must
    // match the arrays above when a record is added.
    return info->SetSchedulesInfo(ZK_REQ_RECORD_SCHEDULE_ADD, recording, 3) == 0
        && info->SetSchedulesInfo(ZK_REQ_ONLINE_SCHEDULE_ADD, online, 2) == 0
        && info->SetStorageInfo(ZK_REQ_STORAGE_ADD, rows, 3) == 0;
}

// Changes the port in the stored server record and leaves its other fields alone. Returns false
// when there is no record to change or the write fails.
bool TestTimetable::pointServerAt(int port)
{
    CSystemInfo* info = CSystemInfo::GetInstence();
    __tagZkServerInfoList* list = info->GetServerParam(ZK_REQ_SERVER_GET_ALL, nullptr, 0, false);
    if (!list || list->count < 1) {
        info->ReleaseServerParamList(list);
        return false;
    }
    // The record is copied out before the list is released, because its memory belongs to the
    // list.
    __tagZkServerInfo server = list->list[0];
    info->ReleaseServerParamList(list);
    server.localPort = port;
    return info->SetServerParam(ZK_REQ_SERVER_MODIFY, &server, 1) == 0;
}

// Every schedule write the database takes, as its request type.
bool TestTimetable::audit()
{
    if (!m_db->exec(QStringLiteral("CREATE TABLE schedule_audit (seq INT AUTO_INCREMENT PRIMARY KEY, "
                                   "code INT NOT NULL, guid VARCHAR(64) NOT NULL)")))
        return false;
    // The code is the table's base plus the event's unit, so a changed recording schedule is 380 +
    // 2 = 382 and a deleted online one is 300 + 3 = 303.
    const struct { const char* table; int base; } tables[] = { { "online_schedules", 300 }, { "record_schedules", 380 } };
    // A DELETE trigger can read the OLD row and no NEW one, which is why the row name is part of
    // the table.
    const struct { const char* event; int unit; const char* row; } events[] = {
        { "INSERT", 1, "NEW" }, { "UPDATE", 2, "NEW" }, { "DELETE", 3, "OLD" } };
    for (const auto& t : tables)
        for (const auto& e : events) {
            // The first arg() fills %1 and %2 together, and the later ones take the lowest number
            // still open, %3 and then %4. Changing the order of the calls would put the code where
            // the row name belongs.
            const QString sql = QStringLiteral("CREATE TRIGGER `audit_%1_%2` AFTER %2 ON `%1` FOR EACH ROW "
                                               "INSERT INTO schedule_audit (code, guid) VALUES (%3, %4.guid)")
                                    .arg(QLatin1String(t.table), QLatin1String(e.event))
                                    .arg(t.base + e.unit)
                                    .arg(QLatin1String(e.row));
            QString error;
            if (!m_db->exec(sql, &error)) {
                qWarning() << error;
                return false;
            }
        }
    return true;
}

QStringList TestTimetable::requests() const
{
    const QString list = m_db->scalar(QStringLiteral(
        "SELECT GROUP_CONCAT(CONCAT(code, ' ', guid) ORDER BY seq SEPARATOR '|') FROM schedule_audit"));
    // GROUP_CONCAT over no rows gives NULL. The empty case is handled by itself because splitting
    // an empty string gives a list with one empty entry, and the tests compare sizes.
    return list.isEmpty() ? QStringList() : list.split(QLatin1Char('|'));
}

// Reads the text back through CSystemInfo and not from the dialog, so it shows what was stored.
// Any table name but "online" means the recording schedules.
QString TestTimetable::storedText(const QString& table, const QString& guid) const
{
    CSystemInfo* info = CSystemInfo::GetInstence();
    __tagZkSchedulesInfoList* list = info->GetSchedulesInfo(
        table == QLatin1String("online") ? ZK_REQ_ONLINE_SCHEDULE_GET_ALL : ZK_REQ_RECORD_SCHEDULE_GET_ALL, nullptr, 0,
        false);
    // Stays when the guid is not found or no list came back, so a deleted profile can be told from
    // one with an empty text.
    QString text = QStringLiteral("<none>");
    for (int i = 0; list && i < list->count; ++i)
        if (RecordField::text(list->list[i].guid) == guid)
            text = RecordField::text(list->list[i].scheduleText);
    info->ReleaseSchedulesInfoList(list);
    return text;
}

QString TestTimetable::storedName(const QString& table, const QString& guid) const
{
    CSystemInfo* info = CSystemInfo::GetInstence();
    __tagZkSchedulesInfoList* list = info->GetSchedulesInfo(
        table == QLatin1String("online") ? ZK_REQ_ONLINE_SCHEDULE_GET_ALL : ZK_REQ_RECORD_SCHEDULE_GET_ALL, nullptr, 0,
        false);
    QString name = QStringLiteral("<none>");
    for (int i = 0; list && i < list->count; ++i)
        if (RecordField::text(list->list[i].guid) == guid)
            name = RecordField::text(list->list[i].name);
    info->ReleaseSchedulesInfoList(list);
    return name;
}

__tagZkStorageInfo TestTimetable::storageRow(const QString& channel) const
{
    CSystemInfo* info = CSystemInfo::GetInstence();
    auto key = zeroed<__tagZkStorageInfo>();
    RecordField::setText(key.channelGuid, channel);
    __tagZkStorageInfoList* list = info->GetStorageInfo(ZK_REQ_STORAGE_GET, &key, 1, false);
    // A zeroed row is returned unless exactly one record came back. A test that expects a guid or
    // text then fails on an empty string instead of reading stale data.
    auto row = zeroed<__tagZkStorageInfo>();
    if (list && list->count == 1)
        row = list->list[0];
    info->ReleaseStorageInfoList(list);
    return row;
}

// The stored schedules and storage rows, to tell "unchanged" from "changed".
QStringList TestTimetable::digests() const
{
    // The online schedules are not covered. Tests take these digests before a fault and compare
    // them after it, once the tables can be read again.
    return { tableDigest(m_db.get(), QStringLiteral("record_schedules")),
             tableDigest(m_db.get(), QStringLiteral("storage")) };
}

// The channels of one storage push, sorted; a record that is not the row the
// database now holds is marked.
QStringList TestTimetable::pushedChannels(const ServerJournal::Entry& entry) const
{
    QStringList channels;
    for (const QByteArray& bytes : entry.records) {
        __tagZkStorageInfo pushed = zeroed<__tagZkStorageInfo>();
        // The copy is limited to the shorter of the two sizes: a short record leaves the rest of
        // pushed zeroed and a long one cannot write past it. A wrong size still shows up below,
        // where the whole byte arrays are compared.
        std::memcpy(&pushed, bytes.constData(), std::min(sizeof pushed, std::size_t(bytes.size())));
        const QString channel = RecordField::text(pushed.channelGuid);
        const __tagZkStorageInfo stored = storageRow(channel);
        const bool same = bytes == QByteArray(reinterpret_cast<const char*>(&stored), int(sizeof stored));
        channels << (same ? channel : channel + QStringLiteral(" (not as stored)"));
    }
    // The server may be sent the rows in any order, so the names are sorted to compare with a
    // fixed list.
    channels.sort();
    return channels;
}

// A recording server for this test row, with the server record pointing at it;
// null when it does not start.
std::unique_ptr<WatchProcess> TestTimetable::serverFor(const QString& name)
{
    // The folder name joins the test's name and the data row's tag, as in "save-no fault", so each
    // row reads a journal of its own. The caller has to keep the returned pointer while the dialog
    // talks to the server.
    std::unique_ptr<WatchProcess> watch(new WatchProcess(
        m_state.path() + QLatin1Char('/') + name + QLatin1Char('-') + QString::fromLatin1(QTest::currentDataTag())));
    if (!watch->start()) {
        qWarning().noquote() << watch->errorText();
        return nullptr;
    }
    // The port is known after the start, so the server record is changed here and before the
    // dialog makes its first write.
    return pointServerAt(watch->port()) ? std::move(watch) : nullptr;
}

// When the program connects to the recording server, notes whether the
// database already holds text in the storage row of channel, as any other
// connection sees it.
void TestTimetable::noteStoredWhenSent(const QString& channel, const QString& text, bool* stored)
{
    const TestDatabase* db = m_db.get();
    // The hook runs at the moment the program writes this debug line, which happens after the call
    // here has returned. The texts are therefore captured by value, and the flag behind stored
    // must outlive the dialog's write. If the line never comes the flag stays false, so the
    // caller's check fails in that case too.
    DebugLines::atStep(QStringLiteral(" LINK SERVER "), [db, channel, text, stored] {
        *stored = db->scalar(QStringLiteral("SELECT COUNT(*) FROM storage WHERE channel_guid = '%1' "
                                            "AND LOCATE('%2', rec) > 0").arg(channel, text))
                  == QLatin1String("1");
    });
}

// A fault between the dialog's writes: "refused" (the storage rows refuse an
// update), "unreadable" (the storage table is gone), "killed" (the program's
// connection ends when it writes the debug line step) or "none".
bool TestTimetable::injectFault(const QString& fault, const QString& step)
{
    // The trigger refuses updates alone: the rows can still be read, so the dialog gets as far as
    // its write and fails there.
    if (fault == QLatin1String("refused"))
        return m_db->exec(QStringLiteral("CREATE TRIGGER refuse_storage BEFORE UPDATE ON storage FOR EACH ROW "
                                         "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'refused by the test'"));
    // Under its other name the table keeps its rows, but both reading and writing storage fail
    // until clearFault renames it back.
    if (fault == QLatin1String("unreadable"))
        return m_db->exec(QStringLiteral("RENAME TABLE storage TO storage_away"));
    if (fault == QLatin1String("killed")) {
        const TestDatabase* db = m_db.get();
        // Nothing is cut here yet; the connection ends later, inside the dialog's own write, when
        // the line appears. True therefore means that the fault is armed, and the tests ask
        // stepPending() afterwards whether it ran.
        DebugLines::atStep(step, [db] { QVERIFY2(killConnections(db), "no connection of the program found"); });
        return true;
    }
    // An unknown fault name returns false, so a misspelt data row fails at once instead of running
    // as if it had no fault.
    return fault == QLatin1String("none");
}

bool TestTimetable::clearFault(const QString& fault)
{
    // Takes away any pending hook, including the one set by noteStoredWhenSent. The "killed" fault
    // changed nothing in the tables, so it needs nothing more.
    DebugLines::atStep(QString(), nullptr);
    if (fault == QLatin1String("refused"))
        return m_db->exec(QStringLiteral("DROP TRIGGER refuse_storage"));
    if (fault == QLatin1String("unreadable"))
        return m_db->exec(QStringLiteral("RENAME TABLE storage_away TO storage"));
    return true;
}

void TestTimetable::framesByKind_data()
{
    QTest::addColumn<bool>("online");
    QTest::addColumn<QString>("period");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QStringList>("entries");
    QTest::newRow("recording") << false << "Record Period" << "Record schedule"
                               << QStringList { "Add new...", "ALWAYS", "Nights", "Workdays" };
    QTest::newRow("online") << true << "Online Period" << "Online schedule"
                            << QStringList { "Add new...", "Online A", "Online B" };
}

void TestTimetable::framesByKind()
{
    QFETCH(bool, online);
    QFETCH(QString, period);
    QFETCH(QString, box);
    QFETCH(QStringList, entries);
    CTimetable dialog(online);
    QCOMPARE(dialog.objectName(), QStringLiteral("CTimetable"));
    QVERIFY(dialog.styleSheet().contains(QLatin1String("#ScheduleSet")));
    QVERIFY(!dialog.findChild<QComboBox*>(QStringLiteral("cbSchedule")));   // no page before setInfo
    auto* tree = dialog.findChild<QTreeWidget*>();
    QVERIFY(tree);
    QCOMPARE(tree->currentItem()->text(0), period);
    QVERIFY(tree->isHeaderHidden());

    dialog.setInfo(true);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Schedule Properties"));
    Parts parts(dialog);
    QVERIFY(parts.complete());
    QCOMPARE(dialog.findChild<QGroupBox*>()->title(), box);
    QCOMPARE(parts.entries(), entries);
    QVERIFY(dialog.findChild<QWidget*>(QStringLiteral("rWidget")));
    QVERIFY(dialog.findChild<QWidget*>(QStringLiteral("lbTime")));
    QVERIFY(dialog.findChild<QWidget*>(QStringLiteral("btnOpen")));
    // Eight entries are "All" and the seven days, which is what makes the index of the day box
    // match the day number the grid expects.
    QCOMPARE(parts.day->count(), 8);
    QCOMPARE(parts.start->time(), QTime(0, 0));
    // A QTime cannot hold 24:00, so 23:59 is the latest end that can be typed. The dialog takes it
    // as the end of the day, as typedPeriods shows.
    QCOMPARE(parts.end->time(), QTime(23, 59));
}

void TestTimetable::opensTheCamerasProfile_data()
{
    QTest::addColumn<QString>("used");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("week");
    QTest::newRow("the camera's schedule") << "Nights" << "Nights" << "(264,288)";
    // With no match the first profile is shown, not the "Add new..." entry above it. ALWAYS is
    // stored as (0,2016) but reads back from the grid as seven full days, because the week is
    // written day by day.
    QTest::newRow("unknown name shows the first") << "Gone" << "ALWAYS"
        << "(0,288);(288,576);(576,864);(864,1152);(1152,1440);(1440,1728);(1728,2016)";
    QTest::newRow("names are case-sensitive") << "nights" << "ALWAYS"
        << "(0,288);(288,576);(576,864);(864,1152);(1152,1440);(1440,1728);(1728,2016)";
    // The combo box does hold an entry with this text. Selecting it would open the name prompt,
    // which the script would record.
    QTest::newRow("Add new... is never chosen") << "Add new..." << "ALWAYS"
        << "(0,288);(288,576);(576,864);(864,1152);(1152,1440);(1440,1728);(1728,2016)";
}

void TestTimetable::opensTheCamerasProfile()
{
    QFETCH(QString, used);
    QFETCH(QString, shown);
    QFETCH(QString, week);
    ModalAnswerer script(ModalAnswerer::CloseUnexpected);   // nothing may pop up
    CTimetable dialog(false);
    dialog.setInfo(QStringLiteral("Camera 1"), used, kChannelA, 3);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Schedule Properties - Camera 1"));
    Parts parts(dialog);
    QCOMPARE(parts.profiles->currentText(), shown);
    QCOMPARE(parts.grid->weekText(), week);
    QVERIFY2(script.seen().isEmpty(), qPrintable(script.texts().join(QLatin1Char('|'))));
}

void TestTimetable::readOnlyProfile()
{
    CTimetable dialog(false);
    dialog.setInfo(true);
    Parts parts(dialog);
    // Without a camera the first profile is shown, and that is ALWAYS, the one seeded with kind 1.
    QCOMPARE(parts.profiles->currentText(), QStringLiteral("ALWAYS"));
    QCOMPARE(parts.grid->ruler(3)->markers().size(), 1);   // shows its periods
    // The casts give the list one element type, without which the loop over widgets of different
    // classes would not compile.
    for (QWidget* w : { static_cast<QWidget*>(parts.grid), static_cast<QWidget*>(parts.rename),
                        static_cast<QWidget*>(parts.remove), static_cast<QWidget*>(parts.setPeriod),
                        static_cast<QWidget*>(parts.start), static_cast<QWidget*>(parts.day) })
        QVERIFY2(!w->isEnabled(), qPrintable(w->objectName()));
    // The profile box has to stay usable, or the user could not leave a read-only profile again.
    QVERIFY(parts.profiles->isEnabled());
    parts.choose(QStringLiteral("Nights"));
    QVERIFY(parts.grid->isEnabled());
    QVERIFY(parts.rename->isEnabled());
    QVERIFY(parts.setPeriod->isEnabled());
}

void TestTimetable::typedPeriods_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<int>("day");
    QTest::addColumn<QString>("week");     // empty: refused with the warning
    // 09:00 to 09:04 is one minute short of the five required; two rows on, 09:05 is just enough
    // and gives a period of a single slot, 108 to 109.
    QTest::newRow("four minutes") << "09:00" << "09:04" << 1 << QString();
    QTest::newRow("end before start") << "10:00" << "09:00" << 1 << QString();
    QTest::newRow("five minutes") << "09:00" << "09:05" << 1 << "(108,109);(300,310)";
    // 23:59 becomes 24:00, slot 288. Taken down like other times it would end at 287 and leave the
    // last five minutes of the day open.
    QTest::newRow("23:59 ends at 24:00") << "09:00" << "23:59" << 1 << "(108,288);(300,310)";
    // The start goes down to 10:00 and the end up to 10:10: slots 120 and 122, on Tuesday 408 and
    // 410. The grid by itself takes both times down, so the dialog has to round the end up before
    // it passes it on.
    QTest::newRow("end rounded up, start down") << "10:02" << "10:07" << 2 << "(100,120);(408,410)";
    QTest::newRow("all days")
        << "08:00" << "17:00" << 0 << "(96,204);(384,492);(672,780);(960,1068);(1248,1356);(1536,1644);(1824,1932)";
}

void TestTimetable::typedPeriods()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(int, day);
    QFETCH(QString, week);
    ModalAnswerer script(ModalAnswerer::CloseUnexpected);
    CTimetable dialog(false);
    dialog.setInfo(QStringLiteral("Camera 1"), QStringLiteral("Nights"), kChannelA, 3);
    dialog.show();
    Parts parts(dialog);
    // Puts known periods on Monday and Tuesday, so each row shows what is replaced on the typed
    // day and what stays on the other.
    parts.grid->setWeekText(QStringLiteral("(100,120);(300,310)"));
    // The answer is queued before the click because the warning box opens inside it and holds it
    // up until answered.
    if (week.isEmpty())
        script.answer(QStringLiteral("Ok"));
    parts.typePeriod(from, to, day);
    if (week.isEmpty()) {
        QCOMPARE(script.texts(), QStringList { "Start time can not be less than the end time, and the interval can "
                                               "not be less than 5 minutes" });
        QCOMPARE(script.seen().first().title, QStringLiteral("Orvel"));
        QCOMPARE(parts.grid->weekText(), QStringLiteral("(100,120);(300,310)"));
    } else {
        QVERIFY2(script.seen().isEmpty(), qPrintable(script.texts().join(QLatin1Char('|'))));
        QCOMPARE(parts.grid->weekText(), week);
    }
}

void TestTimetable::cancelledNewProfileKeepsEdits()
{
    ModalAnswerer script(ModalAnswerer::CloseUnexpected);
    CTimetable dialog(false);
    dialog.setInfo(QStringLiteral("Camera 1"), QStringLiteral("Workdays"), kChannelA, 3);
    dialog.show();
    Parts parts(dialog);
    parts.typePeriod(QStringLiteral("06:00"), QStringLiteral("07:00"), 6);
    const QString edited = parts.grid->weekText();
    // Makes sure the typed period really changed the week. If it had not, the later comparisons
    // could not tell kept edits from reloaded ones.
    QVERIFY(edited != kWorkdaysText);

    script.cancel();
    parts.choose(QStringLiteral("Add new..."));
    QCOMPARE(script.seen().size(), 1);
    QCOMPARE(script.seen().first().title, QStringLiteral("Add profile"));
    QCOMPARE(script.seen().first().text, QStringLiteral("Name:"));
    // The box had already moved to "Add new..." when the prompt opened, so a cancel must put the
    // old entry back, and doing so must not reload the stored week over the edits.
    QCOMPARE(parts.profiles->currentText(), QStringLiteral("Workdays"));
    QCOMPARE(parts.grid->weekText(), edited);

    // An empty name is a cancel too.
    script.type(QString());
    parts.choose(QStringLiteral("Add new..."));
    QCOMPARE(parts.profiles->currentText(), QStringLiteral("Workdays"));
    QCOMPARE(parts.grid->weekText(), edited);
    QCOMPARE(parts.profiles->count(), 4);
}

void TestTimetable::duplicateNamesRefused()
{
    ModalAnswerer script(ModalAnswerer::CloseUnexpected);
    CTimetable dialog(false);
    dialog.setInfo(QStringLiteral("Camera 1"), QStringLiteral("Nights"), kChannelA, 3);
    dialog.show();
    Parts parts(dialog);
    QSignalSpy changes(&dialog, &CTimetable::isChange);

    // Two answers are queued for one choice: the name typed into the prompt, then "OK" for the
    // message that refuses it.
    script.type(QStringLiteral("Workdays"));
    script.answer(QStringLiteral("OK"));
    parts.choose(QStringLiteral("Add new..."));
    QCOMPARE(parts.profiles->currentText(), QStringLiteral("Nights"));

    script.type(QStringLiteral("ALWAYS"));
    script.answer(QStringLiteral("OK"));
    QTest::mouseClick(parts.rename, Qt::LeftButton);

    QCOMPARE(script.texts(), (QStringList { "Name:", "Name already exists", "Name:", "Name already exists" }));
    QCOMPARE(script.seen().at(2).title, QStringLiteral("Rename profile"));
    QCOMPARE(parts.entries(), (QStringList { "Add new...", "ALWAYS", "Nights", "Workdays" }));
    QCOMPARE(storedName(QStringLiteral("record"), kNights), QStringLiteral("Nights"));
    // A refused name stops before any write: nothing in the audit table, and no isChange signal
    // that would tell the caller to reload.
    QVERIFY(requests().isEmpty());
    QCOMPARE(changes.count(), 0);
}

void TestTimetable::newProfileIsStoredEmpty()
{
    ModalAnswerer script(ModalAnswerer::CloseUnexpected);
    CTimetable dialog(false);
    dialog.setInfo(true);
    dialog.show();
    Parts parts(dialog);
    QSignalSpy changes(&dialog, &CTimetable::isChange);

    script.type(QStringLiteral("Weekend"));
    parts.choose(QStringLiteral("Add new..."));
    QCOMPARE(parts.profiles->currentText(), QStringLiteral("Weekend"));
    QCOMPARE(parts.grid->weekText(), QStringLiteral("(0,0)"));
    QVERIFY(parts.grid->isEnabled());
    QVERIFY(requests().isEmpty());   // only in memory until "OK"

    QTest::mouseClick(parts.ok, Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(changes.count(), 1);

    CSystemInfo* info = CSystemInfo::GetInstence();
    __tagZkSchedulesInfoList* list = info->GetSchedulesInfo(ZK_REQ_RECORD_SCHEDULE_GET_ALL, nullptr, 0, false);
    QVERIFY(list);
    QCOMPARE(list->count, 4);
    // The new profile comes fourth, after the three seeded ones. It is copied because the list is
    // released before the checks.
    const __tagZkSchedulesInfo added = list->list[3];
    info->ReleaseSchedulesInfoList(list);
    QCOMPARE(RecordField::text(added.name), QStringLiteral("Weekend"));
    QCOMPARE(RecordField::text(added.scheduleText), QStringLiteral("(0,0)"));
    QCOMPARE(added.kind, 3);
    // 36 characters are the length of a GUID in text form without braces: 32 hexadecimal digits
    // and 4 hyphens.
    QCOMPARE(RecordField::text(added.guid).size(), 36);
    QCOMPARE(requests(), QStringList { QStringLiteral("381 ") + RecordField::text(added.guid) });
}

void TestTimetable::switchingKeepsEditsAndCancelWritesNothing()
{
    ModalAnswerer script(ModalAnswerer::CloseUnexpected);
    CTimetable dialog(false);
    dialog.setInfo(QStringLiteral("Camera 1"), QStringLiteral("Workdays"), kChannelA, 3);
    dialog.show();
    Parts parts(dialog);
    QSignalSpy changes(&dialog, &CTimetable::isChange);

    parts.draw(5, QStringLiteral("09:00"), QStringLiteral("12:00"));
    // 09:00 on Saturday is 5 * 288 + 108 = 1548 and 12:00 is 1440 + 144 = 1584. Saturday was
    // empty, so the drawn period is added at the end of the text.
    const QString edited = kWorkdaysText + QStringLiteral(";(1548,1584)");
    QCOMPARE(parts.grid->weekText(), edited);
    parts.choose(QStringLiteral("Nights"));
    QCOMPARE(parts.grid->weekText(), QStringLiteral("(264,288)"));
    parts.choose(QStringLiteral("Workdays"));
    // The edited week comes back and not the stored one: leaving a profile keeps its edits in the
    // dialog, and they reach the database with "OK" alone.
    QCOMPARE(parts.grid->weekText(), edited);

    QTest::mouseClick(parts.cancel, Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
    QVERIFY(requests().isEmpty());
    QCOMPARE(storedText(QStringLiteral("record"), kWorkdays), kWorkdaysText);
    QCOMPARE(changes.count(), 0);
    QVERIFY2(script.seen().isEmpty(), qPrintable(script.texts().join(QLatin1Char('|'))));
}

void TestTimetable::requestTypesByKind_data()
{
    QTest::addColumn<bool>("online");
    QTest::addColumn<QString>("edited");
    QTest::addColumn<QString>("unused");
    QTest::addColumn<QString>("table");
    QTest::addColumn<int>("base");
    QTest::addColumn<QString>("saved");
    // 10:00 to 11:00 is slots 120 to 132 and replaces Monday's period. Online A has no other,
    // while Workdays in the next row keeps Tuesday to Friday.
    QTest::newRow("online schedules") << true << "Online A" << "Online B" << "online" << 300 << "(120,132)";
    QTest::newRow("recording schedules") << false << "Workdays" << "Nights" << "record" << 380
                                         << "(120,132);(384,492);(672,780);(960,1068);(1248,1356)";
}

void TestTimetable::requestTypesByKind()
{
    QFETCH(bool, online);
    QFETCH(QString, edited);
    QFETCH(QString, unused);
    QFETCH(QString, table);
    QFETCH(int, base);
    QFETCH(QString, saved);

    // Delete (x03) an unused profile at once.
    {
        // This script and dialog end with the block, so they cannot take part in the boxes of the
        // second dialog below.
        ModalAnswerer script(ModalAnswerer::CloseUnexpected);
        CTimetable dialog(online);
        dialog.setInfo(true);
        dialog.show();
        Parts parts(dialog);
        parts.choose(unused);
        script.answer(QStringLiteral("Yes"));
        QTest::mouseClick(parts.remove, Qt::LeftButton);
        QCOMPARE(script.texts(), QStringList { "Are you sure to delete the current schedule?" });
        // The deletion is already in the database here, although "OK" was never pressed: unlike
        // edits and new profiles it is written at once.
        QCOMPARE(requests().size(), 1);
        QVERIFY(requests().first().startsWith(QString::number(base + 3) + QLatin1Char(' ')));
    }
    m_db->exec(QStringLiteral("DELETE FROM schedule_audit"));

    // Modify (x02) an edited profile and add (x01) a new one in one save;
    // the cameras on an edited recording schedule follow it to the server.
    WatchProcess watch(m_state.path() + QStringLiteral("/kinds"));
    QVERIFY2(watch.start(), qPrintable(watch.errorText()));
    QVERIFY(pointServerAt(watch.port()));
    ModalAnswerer script(ModalAnswerer::CloseUnexpected);
    CTimetable dialog(online);
    dialog.setInfo(true);
    dialog.show();
    Parts parts(dialog);
    const QString guid = online ? kOnlineA : kWorkdays;
    parts.choose(edited);
    parts.typePeriod(QStringLiteral("10:00"), QStringLiteral("11:00"), 1);
    script.type(QStringLiteral("Fresh"));
    // Choosing "Add new..." also leaves the edited profile, so the save below has to write edits
    // that are no longer on the grid.
    parts.choose(QStringLiteral("Add new..."));
    QTest::mouseClick(parts.ok, Qt::LeftButton);
    QVERIFY2(script.seen().size() == 1, qPrintable(script.texts().join(QLatin1Char('|'))));
    const QStringList codes = requests();
    QCOMPARE(codes.size(), 2);
    // Changed profiles are written before new ones, so the audit shows 302 or 382 first and then
    // 301 or 381.
    QCOMPARE(codes.at(0), QString::number(base + 2) + QLatin1Char(' ') + guid);
    QVERIFY(codes.at(1).startsWith(QString::number(base + 1) + QLatin1Char(' ')));
    QCOMPARE(storedText(table, guid), saved);
}

void TestTimetable::profileInUseCannotBeDeleted()
{
    ModalAnswerer script(ModalAnswerer::CloseUnexpected);
    CTimetable dialog(false);
    // Opened for camera 3, which has no schedule. What blocks the deletion is therefore the use of
    // Workdays by cameras A and B and not the camera the dialog was opened for.
    dialog.setInfo(QStringLiteral("Camera 3"), QString(), kChannelC, 0);
    dialog.show();
    Parts parts(dialog);
    QSignalSpy changes(&dialog, &CTimetable::isChange);
    parts.choose(QStringLiteral("Workdays"));
    script.answer(QStringLiteral("OK"));
    QTest::mouseClick(parts.remove, Qt::LeftButton);
    // Refused before the question is asked.
    QCOMPARE(script.texts(), QStringList { "Schedule is in use, you can not delete" });
    QCOMPARE(parts.entries(), (QStringList { "Add new...", "ALWAYS", "Nights", "Workdays" }));
    QCOMPARE(storedName(QStringLiteral("record"), kWorkdays), QStringLiteral("Workdays"));
    QVERIFY(requests().isEmpty());
    QCOMPARE(changes.count(), 0);
}

void TestTimetable::deletingShowsTheProfileAbove()
{
    ModalAnswerer script(ModalAnswerer::CloseUnexpected);
    CTimetable dialog(false);
    dialog.setInfo(true);
    dialog.show();
    Parts parts(dialog);
    QSignalSpy changes(&dialog, &CTimetable::isChange);
    parts.choose(QStringLiteral("Nights"));

    // "No" keeps it.
    script.answer(QStringLiteral("No"));
    QTest::mouseClick(parts.remove, Qt::LeftButton);
    QCOMPARE(parts.profiles->count(), 4);
    QVERIFY(requests().isEmpty());

    script.answer(QStringLiteral("Yes"));
    QTest::mouseClick(parts.remove, Qt::LeftButton);
    QCOMPARE(parts.entries(), (QStringList { "Add new...", "ALWAYS", "Workdays" }));
    // Nights stood below ALWAYS, so ALWAYS takes its place. Its ruler is checked as well, since
    // the box could move on without the grid following.
    QCOMPARE(parts.profiles->currentText(), QStringLiteral("ALWAYS"));
    QCOMPARE(parts.grid->ruler(0)->markers().size(), 1);
    QCOMPARE(requests(), QStringList { QStringLiteral("383 ") + kNights });
    QCOMPARE(storedName(QStringLiteral("record"), kNights), QStringLiteral("<none>"));
    // The "No" before did not signal; the count of one belongs to the deletion that was carried
    // out.
    QCOMPARE(changes.count(), 1);

    // Switching on and saving writes nothing back for the deleted profile.
    parts.choose(QStringLiteral("Workdays"));
    QTest::mouseClick(parts.ok, Qt::LeftButton);
    QCOMPARE(requests(), QStringList { QStringLiteral("383 ") + kNights });
}

void TestTimetable::deletingTheFirstAndLastProfiles()
{
    ModalAnswerer script(ModalAnswerer::CloseUnexpected);
    CTimetable dialog(true);
    dialog.setInfo(true);
    dialog.show();
    Parts parts(dialog);
    QCOMPARE(parts.profiles->currentText(), QStringLiteral("Online A"));

    parts.typePeriod(QStringLiteral("01:00"), QStringLiteral("02:00"), 3);   // edits of a profile about to go
    script.answer(QStringLiteral("Yes"));
    QTest::mouseClick(parts.remove, Qt::LeftButton);
    QCOMPARE(parts.entries(), (QStringList { "Add new...", "Online B" }));
    // Above the first profile there is just "Add new...", which must not be chosen, so the next
    // profile moves up. The empty week also shows that the edits made to Online A did not carry
    // over.
    QCOMPARE(parts.profiles->currentText(), QStringLiteral("Online B"));
    QCOMPARE(parts.grid->weekText(), QStringLiteral("(0,0)"));

    script.answer(QStringLiteral("Yes"));
    QTest::mouseClick(parts.remove, Qt::LeftButton);
    QCOMPARE(parts.entries(), QStringList { "Add new..." });
    // No entry is selected, although "Add new..." is the one left. A combo box reports a change
    // when its index changes, so it has to stay off this entry for the user to be able to pick it.
    QCOMPARE(parts.profiles->currentIndex(), -1);
    QVERIFY(!parts.grid->isEnabled());
    QVERIFY2(script.seen().size() == 2, qPrintable(script.texts().join(QLatin1Char('|'))));

    // "Add new..." can still be chosen.
    script.type(QStringLiteral("Again"));
    parts.choose(QStringLiteral("Add new..."));
    QCOMPARE(parts.profiles->currentText(), QStringLiteral("Again"));
    QVERIFY(parts.grid->isEnabled());
    QTest::mouseClick(parts.ok, Qt::LeftButton);
    const QStringList codes = requests();
    // Two deletions and one addition. The edits made to Online A before it was deleted wrote
    // nothing.
    QCOMPARE(codes.size(), 3);
    QVERIFY(codes.at(2).startsWith(QStringLiteral("301 ")));
}

void TestTimetable::renameStoresTheNameOnly()
{
    // The rename also changes the copies in the storage rows of cameras A and B, which are sent to
    // the recording server, so one has to be running.
    const std::unique_ptr<WatchProcess> watch = serverFor(QStringLiteral("rename-only"));
    QVERIFY(watch);
    ModalAnswerer script(ModalAnswerer::CloseUnexpected);
    CTimetable dialog(false);
    dialog.setInfo(QStringLiteral("Camera 1"), QStringLiteral("Workdays"), kChannelA, 3);
    dialog.show();
    Parts parts(dialog);
    QSignalSpy changes(&dialog, &CTimetable::isChange);

    // Edits kept in memory by switching away and back...
    parts.typePeriod(QStringLiteral("06:00"), QStringLiteral("07:00"), 7);
    parts.choose(QStringLiteral("Nights"));
    parts.choose(QStringLiteral("Workdays"));
    // ...do not travel with a rename.
    script.type(QStringLiteral("Office hours"));
    // The log gets the write: what, how many, the result.
    QTest::ignoreMessage(QtDebugMsg, "Configuration write, rename schedule: 1 record(s), result 0");
    QTest::mouseClick(parts.rename, Qt::LeftButton);
    QCOMPARE(parts.profiles->currentText(), QStringLiteral("Office hours"));
    QCOMPARE(storedName(QStringLiteral("record"), kWorkdays), QStringLiteral("Office hours"));
    // The period typed for Sunday is still just in the dialog: the rename wrote the stored text
    // back together with the new name.
    QCOMPARE(storedText(QStringLiteral("record"), kWorkdays), kWorkdaysText);
    QCOMPARE(requests(), QStringList { QStringLiteral("382 ") + kWorkdays });
    QCOMPARE(changes.count(), 1);

    // Cancelled: nothing more.
    script.cancel();
    QTest::mouseClick(parts.rename, Qt::LeftButton);
    QTest::mouseClick(parts.cancel, Qt::LeftButton);
    QCOMPARE(storedText(QStringLiteral("record"), kWorkdays), kWorkdaysText);
    // Neither the cancelled prompt nor the dialog's Cancel writes anything, so the audit still has
    // the one entry from the rename.
    QCOMPARE(requests().size(), 1);
    QCOMPARE(changes.count(), 1);
}

void TestTimetable::renameReachesTheCameras_data()
{
    // This is the start of the line that logs the schedule write and its result. Cutting the
    // connection there hits the gap after the schedule is written and before the storage rows are.
    addFaultRows(QStringLiteral("Configuration write, rename schedule"));
}

// Every camera on a schedule keeps a copy of it, name included: a rename
// renames the copies with the schedule, or nothing at all, and the recording
// server hears of exactly the renamed rows once they are stored.
void TestTimetable::renameReachesTheCameras()
{
    QFETCH(QString, fault);
    QFETCH(QString, step);
    const std::unique_ptr<WatchProcess> watch = serverFor(QStringLiteral("rename"));
    QVERIFY(watch);
    // The debug lines have to be listened to before the dialog writes any, or a hook set with
    // atStep could not run.
    DebugLines::install();
    ModalAnswerer script(ModalAnswerer::CloseUnexpected);
    CTimetable dialog(false);
    dialog.setInfo(true);
    dialog.show();
    Parts parts(dialog);
    QSignalSpy changes(&dialog, &CTimetable::isChange);
    parts.choose(QStringLiteral("Workdays"));
    const QStringList before = digests();
    // The row of the camera without a schedule is kept to compare byte by byte later, which shows
    // that the rename touched no row it should not.
    const __tagZkStorageInfo unused = storageRow(kChannelC);

    QVERIFY(injectFault(fault, step));
    bool storedWhenSent = false;
    if (fault == QLatin1String("none"))
        noteStoredWhenSent(kChannelB, QStringLiteral("Office hours"), &storedWhenSent);
    script.type(QStringLiteral("Office hours"));
    // A failed rename shows a second box after the name prompt, so it needs a second answer.
    // Without a fault, an unexpected box would show up in the texts compared below.
    if (fault != QLatin1String("none"))
        script.answer(QStringLiteral("OK"));
    QTest::mouseClick(parts.rename, Qt::LeftButton);
    // Without this check a rename that failed for some other reason would pass as the planned cut
    // of the connection.
    if (fault == QLatin1String("killed"))
        QVERIFY2(!DebugLines::stepPending(), "the fault never ran");
    // Has to come before the digests are read: with "unreadable" the storage table still has its
    // other name.
    QVERIFY(clearFault(fault));

    const QList<ServerJournal::Entry> journal = ServerJournal::load(watch->stateDir());
    if (fault != QLatin1String("none")) {
        QCOMPARE(script.texts(), (QStringList { "Name:", "Rename the schedule failed!" }));
        QCOMPARE(parts.entries(), (QStringList { "Add new...", "ALWAYS", "Nights", "Workdays" }));
        // Equal digests of both tables show that the schedule's new name was taken back too,
        // although it was written before the storage rows failed.
        QCOMPARE(digests(), before);
        QVERIFY(journal.isEmpty());
        QCOMPARE(changes.count(), 0);
        return;
    }
    QCOMPARE(script.texts(), QStringList { "Name:" });
    QCOMPARE(parts.entries(), (QStringList { "Add new...", "ALWAYS", "Nights", "Office hours" }));
    QCOMPARE(storedName(QStringLiteral("record"), kWorkdays), QStringLiteral("Office hours"));
    for (const QString& channel : { kChannelA, kChannelB }) {
        const __tagZkStorageInfo row = storageRow(channel);
        QCOMPARE(RecordField::text(row.schedule.name), QStringLiteral("Office hours"));
        // The guid, text and mode are checked next to the name because the whole copy in the row
        // is written again, not its name alone.
        QCOMPARE(RecordField::text(row.schedule.guid), kWorkdays);
        QCOMPARE(RecordField::text(row.schedule.scheduleText), kWorkdaysText);
        QCOMPARE(row.recordMode, 3);
    }
    const __tagZkStorageInfo untouched = storageRow(kChannelC);
    QVERIFY(std::memcmp(&untouched, &unused, sizeof unused) == 0);
    QCOMPARE(journal.size(), 1);
    QCOMPARE(journal.first().code, 102);
    // Both rows arrive in one push. pushedChannels compares each with the stored row, so an
    // outdated copy would appear here with its mark.
    QCOMPARE(pushedChannels(journal.first()), (QStringList { kChannelA, kChannelB }));
    QVERIFY2(storedWhenSent, "the recording server heard before the rows were stored");
    QCOMPARE(changes.count(), 1);
}

void TestTimetable::refusedWritesChangeNothing_data()
{
    QTest::addColumn<QString>("event");
    QTest::addColumn<QString>("message");
    QTest::newRow("rename") << "UPDATE" << "Rename the schedule failed!";
    QTest::newRow("delete") << "DELETE" << "Delete schedule failed!";
}

void TestTimetable::refusedWritesChangeNothing()
{
    QFETCH(QString, event);
    QFETCH(QString, message);
    // The data row puts UPDATE or DELETE into the trigger, so the same test refuses either the
    // rename or the deletion at the database.
    QVERIFY(m_db->exec(QStringLiteral("CREATE TRIGGER refuse_it BEFORE %1 ON record_schedules FOR EACH ROW "
                                      "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'refused by the test'").arg(event)));
    ModalAnswerer script(ModalAnswerer::CloseUnexpected);
    CTimetable dialog(false);
    dialog.setInfo(true);
    dialog.show();
    Parts parts(dialog);
    QSignalSpy changes(&dialog, &CTimetable::isChange);
    parts.choose(QStringLiteral("Nights"));
    if (event == QLatin1String("UPDATE")) {
        script.type(QStringLiteral("Late"));
        script.answer(QStringLiteral("OK"));
        QTest::mouseClick(parts.rename, Qt::LeftButton);
    } else {
        // "Yes" answers the question and "OK" the error message that follows it. The rename above
        // likewise needs the name and then "OK".
        script.answer(QStringLiteral("Yes"));
        script.answer(QStringLiteral("OK"));
        QTest::mouseClick(parts.remove, Qt::LeftButton);
    }
    QCOMPARE(script.texts().last(), message);
    // The list still shows the old state, so the dialog must change its entries after the write
    // has succeeded and not before.
    QCOMPARE(parts.entries(), (QStringList { "Add new...", "ALWAYS", "Nights", "Workdays" }));
    QCOMPARE(parts.profiles->currentText(), QStringLiteral("Nights"));
    QCOMPARE(storedName(QStringLiteral("record"), kNights), QStringLiteral("Nights"));
    QCOMPARE(changes.count(), 0);
}

void TestTimetable::refusedScheduleWriteAppliesNothing()
{
    WatchProcess watch(m_state.path() + QStringLiteral("/refused"));
    QVERIFY2(watch.start(), qPrintable(watch.errorText()));
    QVERIFY(pointServerAt(watch.port()));
    QVERIFY(m_db->exec(QStringLiteral("CREATE TRIGGER refuse_update BEFORE UPDATE ON record_schedules FOR EACH ROW "
                                      "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'refused by the test'")));

    ModalAnswerer script(ModalAnswerer::CloseUnexpected);
    CTimetable dialog(false);
    // Mode 2 is passed while the stored row has mode 3. Should the camera be switched in spite of
    // the failed write, row.recordMode below would show it.
    dialog.setInfo(QStringLiteral("Camera 1"), QStringLiteral("Workdays"), kChannelA, 2);
    dialog.show();
    Parts parts(dialog);
    QSignalSpy changes(&dialog, &CTimetable::isChange);
    parts.typePeriod(QStringLiteral("06:00"), QStringLiteral("07:00"), 1);
    const QString edited = parts.grid->weekText();
    script.answer(QStringLiteral("OK"));
    QTest::mouseClick(parts.ok, Qt::LeftButton);

    QCOMPARE(script.texts(), QStringList { "Database error modify Schedule failure!" });
    QCOMPARE(script.seen().first().title, QStringLiteral("Orvel"));
    QCOMPARE(changes.count(), 0);
    QVERIFY(dialog.isVisible());                 // the edits are still there to save
    QCOMPARE(parts.grid->weekText(), edited);
    QCOMPARE(storedText(QStringLiteral("record"), kWorkdays), kWorkdaysText);
    const __tagZkStorageInfo row = storageRow(kChannelA);
    QCOMPARE(row.recordMode, 3);
    QCOMPARE(RecordField::text(row.schedule.scheduleText), kWorkdaysText);
    // The schedules are written first. Once that fails, no storage row is changed and nothing goes
    // to the server.
    QVERIFY(ServerJournal::load(watch.stateDir()).isEmpty());
}

void TestTimetable::overlongWeekIsNeverStored()
{
    ModalAnswerer script(ModalAnswerer::CloseUnexpected);
    CTimetable dialog(false);
    dialog.setInfo(QStringLiteral("Camera 1"), QStringLiteral("Nights"), kChannelA, 3);
    dialog.show();
    Parts parts(dialog);
    QSignalSpy changes(&dialog, &CTimetable::isChange);
    // 7 x 40 separate ten-minute periods: 280 of them, over 2047 characters.
    for (int day = 0; day < 7; ++day)
        for (int i = 0; i < 40; ++i)
            parts.grid->ruler(day)->addPeriod(SchedulePeriod { i * 30, i * 30 + 10 });
    // The periods were added on the rulers directly, since a typed period would replace the whole
    // day. From Tuesday to Thursday an item takes at least 10 characters and from Friday on 12,
    // which alone makes 2640.
    const QString week = parts.grid->weekText();
    QVERIFY(week.size() > 2047);

    script.answer(QStringLiteral("OK"));
    QTest::mouseClick(parts.ok, Qt::LeftButton);
    QCOMPARE(script.seen().size(), 1);
    QVERIFY(script.texts().first().contains(QLatin1String("too many periods")));
    // A refused save leaves the dialog open with the week as drawn, so the user can take periods
    // out and try again.
    QVERIFY(dialog.isVisible());
    QCOMPARE(parts.grid->weekText(), week);

    // Switching away would lose them: refused the same way.
    script.answer(QStringLiteral("OK"));
    parts.choose(QStringLiteral("Workdays"));
    QCOMPARE(script.seen().size(), 2);
    // The box has to go back to Nights. Otherwise it would name one profile while the grid shows
    // the periods of another.
    QCOMPARE(parts.profiles->currentText(), QStringLiteral("Nights"));
    QCOMPARE(parts.grid->weekText(), week);

    QCOMPARE(storedText(QStringLiteral("record"), kNights), QStringLiteral("(264,288)"));
    QVERIFY(requests().isEmpty());
    QCOMPARE(changes.count(), 0);

    // Back under the limit it saves.
    parts.typePeriod(QStringLiteral("00:00"), QStringLiteral("01:00"), 0);
    // The typed period replaced the 40 on each day with one, so the week is down to seven items
    // and fits the record.
    QTest::mouseClick(parts.ok, Qt::LeftButton);
    QCOMPARE(changes.count(), 1);
    QCOMPARE(storedText(QStringLiteral("record"), kNights),
             QStringLiteral("(0,12);(288,300);(576,588);(864,876);(1152,1164);(1440,1452);(1728,1740)"));
}

void TestTimetable::boundedNames_data()
{
    const QString han(QChar(0x4E2D));                                  // 3 bytes
    const QString grin = QString::fromUtf8("\xF0\x9F\x98\x80");       // 4 bytes
    const QString accented(QChar(0x00e9));                             // 2 bytes
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    QTest::newRow("letters: 63 bytes") << QString(70, QLatin1Char('a')) << QString(63, QLatin1Char('a'));
    // 31 letters take 62 bytes and a 32nd would make 64, one more than fits beside the terminator,
    // so a byte stays free.
    QTest::newRow("accented: 31 of 2 bytes") << accented.repeated(40) << accented.repeated(31);
    QTest::newRow("han: 21 of 3 bytes") << han.repeated(30) << han.repeated(21);
    // 61 letters leave two bytes and the next character needs three. It is left out whole, since
    // two of its bytes would not be valid UTF-8.
    QTest::newRow("han not split at the edge")
        << QString(61, QLatin1Char('a')) + han.repeated(2) << QString(61, QLatin1Char('a'));
    QTest::newRow("emoji: 15 of 4 bytes") << grin.repeated(20) << grin.repeated(15);
    // 59 + 4 is exactly 63, so the four-byte character still fits and just the "b" after it is
    // dropped. In a QString it takes two code units, so counting those would not give the right
    // limit.
    QTest::newRow("emoji ends at 63 bytes")
        << QString(59, QLatin1Char('a')) + grin + QStringLiteral("b") << QString(59, QLatin1Char('a')) + grin;
}

// The name field takes what the record's 64-byte name field holds with its
// terminator, in whole characters: what the user saw typed is what is stored.
void TestTimetable::boundedNames()
{
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    ModalAnswerer script(ModalAnswerer::CloseUnexpected);
    CTimetable dialog(false);
    dialog.setInfo(true);
    dialog.show();
    Parts parts(dialog);
    script.typeKeys(typed);
    parts.choose(QStringLiteral("Add new..."));
    QCOMPARE(script.seen().size(), 1);
    // The answer is compared before anything is saved: the limit already works in the prompt, not
    // when the record is filled.
    QCOMPARE(script.seen().first().answer, kept);
    QCOMPARE(parts.profiles->currentText(), kept);
    QTest::mouseClick(parts.ok, Qt::LeftButton);
    QCOMPARE(requests().size(), 1);
    // An entry reads "381 " followed by the guid, so skipping four characters leaves the guid.
    const QString guid = requests().first().mid(4);
    QCOMPARE(storedName(QStringLiteral("record"), guid), kept);
}

void TestTimetable::boundedRename()
{
    const std::unique_ptr<WatchProcess> watch = serverFor(QStringLiteral("rename-bounded"));
    QVERIFY(watch);
    ModalAnswerer script(ModalAnswerer::CloseUnexpected);
    CTimetable dialog(false);
    dialog.setInfo(QStringLiteral("Camera 1"), QStringLiteral("Workdays"), kChannelA, 3);
    dialog.show();
    Parts parts(dialog);
    const QString grin = QString::fromUtf8("\xF0\x9F\x98\x80");
    // 16 characters of four bytes are 64, one byte too many, so 15 with 60 bytes remain. This
    // shows that the rename prompt has the same limit as the one for new profiles.
    script.typeKeys(grin.repeated(16));
    QTest::mouseClick(parts.rename, Qt::LeftButton);
    QCOMPARE(script.seen().size(), 1);
    QCOMPARE(script.seen().first().answer, grin.repeated(15));
    QCOMPARE(parts.profiles->currentText(), grin.repeated(15));
    QCOMPARE(storedName(QStringLiteral("record"), kWorkdays), grin.repeated(15));
}

void TestTimetable::applyingSwitchesTheCamera()
{
    WatchProcess watch(m_state.path() + QStringLiteral("/apply"));
    QVERIFY2(watch.start(), qPrintable(watch.errorText()));
    QVERIFY(pointServerAt(watch.port()));

    ModalAnswerer script(ModalAnswerer::CloseUnexpected);
    CTimetable dialog(false);
    // The stored row has Workdays and mode 3, the dialog is given mode 2, and Nights is chosen
    // next. "OK" must bring both the schedule and the mode into the row.
    dialog.setInfo(QStringLiteral("Camera 1"), QStringLiteral("Workdays"), kChannelA, 2);
    dialog.show();
    Parts parts(dialog);
    QSignalSpy changes(&dialog, &CTimetable::isChange);
    parts.choose(QStringLiteral("Nights"));   // no period changed
    QTest::mouseClick(parts.ok, Qt::LeftButton);
    QVERIFY2(script.seen().isEmpty(), qPrintable(script.texts().join(QLatin1Char('|'))));
    QCOMPARE(changes.count(), 1);
    // The audit covers the two schedule tables and not storage, so an empty list means that no
    // profile was written, although the camera's row was.
    QVERIFY(requests().isEmpty());   // no schedule text changed

    const __tagZkStorageInfo row = storageRow(kChannelA);
    QCOMPARE(RecordField::text(row.schedule.guid), kNights);
    QCOMPARE(RecordField::text(row.schedule.name), QStringLiteral("Nights"));
    QCOMPARE(RecordField::text(row.schedule.scheduleText), QStringLiteral("(264,288)"));
    QCOMPARE(row.recordMode, 2);
    // Camera B stays on Workdays: choosing another profile moves just the camera the dialog was
    // opened for.
    QCOMPARE(RecordField::text(storageRow(kChannelB).schedule.guid), kWorkdays);

    const QList<ServerJournal::Entry> journal = ServerJournal::load(watch.stateDir());
    QCOMPARE(journal.size(), 1);
    QCOMPARE(journal.first().call, QStringLiteral("storage"));
    QCOMPARE(journal.first().code, 102);
    QCOMPARE(journal.first().records.size(), 1);
    // The record must have the full size of the structure, as the copy below reads that many bytes
    // from it.
    QCOMPARE(journal.first().records.first().size(), int(sizeof(__tagZkStorageInfo)));
    __tagZkStorageInfo pushed;
    std::memcpy(&pushed, journal.first().records.first().constData(), sizeof pushed);
    QCOMPARE(RecordField::text(pushed.channelGuid), kChannelA);
    QCOMPARE(RecordField::text(pushed.schedule.guid), kNights);
    QCOMPARE(pushed.recordMode, 2);
}

void TestTimetable::changedScheduleFollowsOtherCameras()
{
    WatchProcess watch(m_state.path() + QStringLiteral("/follow"));
    QVERIFY2(watch.start(), qPrintable(watch.errorText()));
    QVERIFY(pointServerAt(watch.port()));

    ModalAnswerer script(ModalAnswerer::CloseUnexpected);
    CTimetable dialog(false);
    dialog.setInfo(QStringLiteral("Camera 1"), QStringLiteral("Workdays"), kChannelA, 3);
    dialog.show();
    Parts parts(dialog);
    // Day 0 sets all seven days, so Workdays gets periods on Saturday and Sunday too and its text
    // differs from the seeded one.
    parts.typePeriod(QStringLiteral("08:00"), QStringLiteral("12:00"), 0);
    const QString week = parts.grid->weekText();
    QTest::mouseClick(parts.ok, Qt::LeftButton);
    QVERIFY2(script.seen().isEmpty(), qPrintable(script.texts().join(QLatin1Char('|'))));
    QCOMPARE(requests(), QStringList { QStringLiteral("382 ") + kWorkdays });

    const QList<ServerJournal::Entry> journal = ServerJournal::load(watch.stateDir());
    QCOMPARE(journal.size(), 1);
    QStringList channels;
    for (const QByteArray& bytes : journal.first().records) {
        __tagZkStorageInfo pushed;
        std::memcpy(&pushed, bytes.constData(), sizeof pushed);
        channels << RecordField::text(pushed.channelGuid);
        QCOMPARE(RecordField::text(pushed.schedule.scheduleText), week);
    }
    channels.sort();
    // The dialog was opened for camera A, yet B is in the same push, because its row holds a copy
    // of the schedule that was changed.
    QCOMPARE(channels, (QStringList { kChannelA, kChannelB }));
    QCOMPARE(RecordField::text(storageRow(kChannelA).schedule.scheduleText), week);
}

void TestTimetable::serverRefusalRestartsTheServer()
{
    // Listening on port 0 makes the system pick a free port. The probe is closed again so that the
    // server can take that port.
    QTcpServer probe;
    QVERIFY(probe.listen(QHostAddress(QStringLiteral("127.0.0.1")), 0));
    const QByteArray port = QByteArray::number(probe.serverPort());
    probe.close();
    const QByteArray program = QFile::encodeName(WatchProcess::programPath());
    // The list has to end with a null pointer. "--refuse 102" makes this server turn down the code
    // the journal shows for changed storage rows in the other tests.
    const char* const arguments[] = { "--serve", "--port", port.constData(), "--refuse", "102", nullptr };
    QVERIFY(RegisterService("Orvel_Server", program.constData(), arguments));
    // The start waits for the line "listen" with the port, for at most the 10000 ms set next, so
    // the dialog does not meet a server that is still starting.
    QVERIFY(SetServiceOption("Orvel_Server", "ready", ("listen " + port).constData()));
    QVERIFY(SetServiceOption("Orvel_Server", "start_timeout_ms", "10000"));
    QVERIFY(StartSevice("Orvel_Server"));
    QVERIFY(pointServerAt(port.toInt()));
    // Opens the registry file anew on each call, so that the process number written by a restart
    // is read and not one kept from before.
    const auto pid = [this] {
        QSettings registry(m_state.path() + QStringLiteral("/services.ini"), QSettings::IniFormat);
        return registry.value(QStringLiteral("Orvel_Server/pid")).toLongLong();
    };
    const qlonglong before = pid();
    QVERIFY(before > 0);

    ModalAnswerer script(ModalAnswerer::CloseUnexpected);
    CTimetable dialog(false);
    // Camera C has no schedule yet, so finding Nights in its row at the end can come from nothing
    // but this save.
    dialog.setInfo(QStringLiteral("Camera 3"), QString(), kChannelC, 3);
    dialog.show();
    Parts parts(dialog);
    QSignalSpy changes(&dialog, &CTimetable::isChange);
    parts.choose(QStringLiteral("Nights"));
    script.answer(QStringLiteral("OK"));
    QTest::mouseClick(parts.ok, Qt::LeftButton);

    QCOMPARE(script.texts(), QStringList { "Server error, restart the server!" });
    QCOMPARE(script.seen().first().icon, int(QMessageBox::Warning));
    // The change is signalled although the server refused it, since the database has the new row
    // and the caller's view is out of date.
    QCOMPARE(changes.count(), 1);
    QCOMPARE(CheckServiceStatus("Orvel_Server"), SERVICE_STATUS_RUNNING);
    const qlonglong after = pid();
    QVERIFY(after > 0);
    // A server that was never stopped would also count as running, so a different process number
    // is what shows the restart.
    QVERIFY2(after != before, "the server was not restarted");
    // The database took the row before the server refused it.
    QCOMPARE(RecordField::text(storageRow(kChannelC).schedule.guid), kNights);
    QVERIFY(StopSevice("Orvel_Server"));
}

void TestTimetable::saveIsKeptWholeOrNotAtAll_data()
{
    addFaultRows(QStringLiteral("Configuration write, modify schedules"));
    // Adds a second point for the cut, when the program logs that it is about to write the storage
    // rows. The schedules are written by then as well, so they have to be taken back here too.
    QTest::newRow("killed before the storage write") << "killed" << "SetStorageInfo to SQL ";
}

// "OK" stores the schedules and the cameras' copies of them together: a fault
// between the writes leaves the database as it was and the recording server
// untold, says so, and keeps the dialog open with the edits, which are not
// taken as stored. Without the fault the same "OK" stores everything, and the
// server hears exactly the changed rows once they are stored.
void TestTimetable::saveIsKeptWholeOrNotAtAll()
{
    QFETCH(QString, fault);
    QFETCH(QString, step);
    const std::unique_ptr<WatchProcess> watch = serverFor(QStringLiteral("save"));
    QVERIFY(watch);
    DebugLines::install();
    ModalAnswerer script(ModalAnswerer::CloseUnexpected);
    CTimetable dialog(false);
    dialog.setInfo(QStringLiteral("Camera 1"), QStringLiteral("Workdays"), kChannelA, 3);
    dialog.show();
    Parts parts(dialog);
    QSignalSpy changes(&dialog, &CTimetable::isChange);
    // Replaces the periods on all seven days, so the new week differs from the seeded text, and
    // both cameras on Workdays need a new copy.
    parts.typePeriod(QStringLiteral("08:00"), QStringLiteral("12:00"), 0);
    const QString week = parts.grid->weekText();
    QVERIFY(week != kWorkdaysText);
    const __tagZkStorageInfo unused = storageRow(kChannelC);

    if (fault != QLatin1String("none")) {
        // Taken before the fault is put in, because "unreadable" would hide the storage table from
        // the digest.
        const QStringList before = digests();
        QVERIFY(injectFault(fault, step));
        script.answer(QStringLiteral("OK"));
        QTest::mouseClick(parts.ok, Qt::LeftButton);
        if (fault == QLatin1String("killed"))
            QVERIFY2(!DebugLines::stepPending(), "the fault never ran");
        QVERIFY(clearFault(fault));
        QCOMPARE(script.texts(), QStringList { "Database error modify Schedule failure!" });
        QCOMPARE(script.seen().first().title, QStringLiteral("Orvel"));
        QCOMPARE(digests(), before);
        QVERIFY(ServerJournal::load(watch->stateDir()).isEmpty());
        QVERIFY(dialog.isVisible());
        QCOMPARE(parts.grid->weekText(), week);
        QCOMPARE(changes.count(), 0);

        // The dialog still takes the stored periods as stored: a rename keeps them.
        script.clear();
        script.type(QStringLiteral("Office hours"));
        // A rename writes the text the dialog believes to be stored. Had the failed save been
        // booked as done, the new week would reach the database here with the name.
        QTest::mouseClick(parts.rename, Qt::LeftButton);
        QCOMPARE(storedName(QStringLiteral("record"), kWorkdays), QStringLiteral("Office hours"));
        QCOMPARE(storedText(QStringLiteral("record"), kWorkdays), kWorkdaysText);
        QCOMPARE(RecordField::text(storageRow(kChannelB).schedule.scheduleText), kWorkdaysText);
        script.clear();
    }

    // In the fault rows the rename above has already been sent to the server, so the journal is
    // not empty here. Counting now lets the check below ask for exactly one more push.
    const int pushed = ServerJournal::load(watch->stateDir()).size();
    bool storedWhenSent = false;
    // clearFault took the earlier hook away, so this one is set right before the write it is meant
    // to watch.
    noteStoredWhenSent(kChannelB, week, &storedWhenSent);
    // After a fault this is the second "OK" in the same dialog, which shows that the kept edits
    // can still be saved, even when the program's connection was cut in between.
    QTest::mouseClick(parts.ok, Qt::LeftButton);
    QVERIFY2(script.seen().isEmpty(), qPrintable(script.texts().join(QLatin1Char('|'))));
    QVERIFY(!dialog.isVisible());
    QCOMPARE(storedText(QStringLiteral("record"), kWorkdays), week);
    for (const QString& channel : { kChannelA, kChannelB }) {
        const __tagZkStorageInfo row = storageRow(channel);
        QCOMPARE(RecordField::text(row.schedule.guid), kWorkdays);
        QCOMPARE(RecordField::text(row.schedule.scheduleText), week);
    }
    const __tagZkStorageInfo untouched = storageRow(kChannelC);
    // Camera C has no schedule, so its row must be the same to the last byte, in the fault rows as
    // well after both the rename and the save.
    QVERIFY(std::memcmp(&untouched, &unused, sizeof unused) == 0);
    const QList<ServerJournal::Entry> journal = ServerJournal::load(watch->stateDir());
    QCOMPARE(journal.size(), pushed + 1);
    QCOMPARE(journal.last().code, 102);
    QCOMPARE(pushedChannels(journal.last()), (QStringList { kChannelA, kChannelB }));
    QVERIFY2(storedWhenSent, "the recording server heard before the rows were stored");
}

void TestTimetable::styleSheetSizes()
{
    CTimetable dialog(false);
    dialog.setInfo(true);
    dialog.show();
    // The style sheet's sizes take effect when the widgets are polished and laid out for showing,
    // so they are measured after that.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.size(), QSize(965, 650));
    auto* top = dialog.findChild<QWidget*>(QStringLiteral("top"));
    auto* open = dialog.findChild<QWidget*>(QStringLiteral("btnOpen"));
    auto* time = dialog.findChild<QWidget*>(QStringLiteral("lbTime"));
    QVERIFY(top && open && time);
    // Outer sizes, borders included.
    QCOMPARE(top->height(), 59);
    QCOMPARE(open->width(), 67);
    QCOMPARE(time->size(), QSize(67, 20));
}

void TestTimetable::modalAndWindowUse()
{
    // Run locally with exec: Cancel ends it.
    {
        CTimetable dialog(false);
        dialog.setInfo(true);
        // exec() does not return until the dialog closes, so the click is put in the event queue
        // first and runs inside exec()'s own loop.
        QTimer::singleShot(0, &dialog, [&dialog] { Parts(dialog).cancel->click(); });
        dialog.exec();
        QVERIFY(!dialog.isVisible());
    }
    // Made with new under a parent, made modal and shown: the parent owns it.
    auto* parent = new QWidget;
    // A QPointer turns null when its object is destroyed, so the last check can see that deleting
    // the parent took the dialog with it.
    QPointer<CTimetable> dialog = new CTimetable(false, parent);
    dialog->setInfo(QStringLiteral("Camera 1"), QStringLiteral("Nights"), kChannelA, 3);
    dialog->setModal(true);
    dialog->show();
    QVERIFY(dialog->isModal());
    QCOMPARE(Parts(*dialog).profiles->currentText(), QStringLiteral("Nights"));
    delete parent;
    QVERIFY(!dialog);
}

void TestTimetable::drawSaveAndReadBack()
{
    ModalAnswerer script(ModalAnswerer::CloseUnexpected);
    CTimetable dialog(false);
    dialog.setInfo(true);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    Parts parts(dialog);

    script.type(QStringLiteral("Weekend watch"));
    parts.choose(QStringLiteral("Add new..."));
    parts.draw(5, QStringLiteral("08:00"), QStringLiteral("17:00"));
    parts.draw(6, QStringLiteral("20:00"), QStringLiteral("24:00"));
    // Drawn from right to left. The period must still come out with the earlier time first, 02:00
    // to 06:00.
    parts.draw(6, QStringLiteral("06:00"), QStringLiteral("02:00"));
    parts.draw(0, QStringLiteral("12:00"), QStringLiteral("13:30"));
    QTest::mouseClick(parts.ok, Qt::LeftButton);
    QVERIFY2(script.seen().size() == 1, qPrintable(script.texts().join(QLatin1Char('|'))));

    CSystemInfo* info = CSystemInfo::GetInstence();
    __tagZkSchedulesInfoList* list = info->GetSchedulesInfo(ZK_REQ_RECORD_SCHEDULE_GET_ALL, nullptr, 0, false);
    QVERIFY(list);
    QString text = QStringLiteral("<missing>");
    int kind = 0;
    for (int i = 0; i < list->count; ++i)
        if (RecordField::text(list->list[i].name) == QLatin1String("Weekend watch")) {
            text = RecordField::text(list->list[i].scheduleText);
            kind = list->list[i].kind;
        }
    info->ReleaseSchedulesInfoList(list);
    // Monday was drawn last but is written first: 12:00 to 13:30 is 144 to 162. Sunday keeps the
    // order of drawing, so 1968 to 2016 (20:00 to 24:00) stands before 1752 to 1800 (02:00 to
    // 06:00).
    QCOMPARE(text, QStringLiteral("(144,162);(1536,1644);(1968,2016);(1752,1800)"));
    QCOMPARE(kind, 3);

    // A new dialog shows it as drawn.
    CTimetable again(false);
    again.setInfo(QStringLiteral("Camera 2"), QStringLiteral("Weekend watch"), kChannelB, 3);
    QCOMPARE(Parts(again).grid->weekText(), text);
    // Index 1 is the second period drawn on Sunday, the one dragged backwards. The order within
    // the day therefore also survives being stored and read again.
    QCOMPARE(Parts(again).grid->ruler(6)->markers().at(1)->toolTip(), QStringLiteral("02:00 -> 06:00"));
}

void TestTimetable::screenshot()
{
    CTimetable dialog(false);
    dialog.setInfo(QStringLiteral("Camera 1"), QStringLiteral("Workdays"), kChannelA, 3);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.size(), QSize(965, 650));   // fixed by the style sheet
    Parts parts(dialog);
    parts.draw(5, QStringLiteral("09:00"), QStringLiteral("13:00"));
    parts.draw(6, QStringLiteral("18:30"), QStringLiteral("23:00"));
    parts.draw(2, QStringLiteral("19:00"), QStringLiteral("21:00"));
    // Wednesday now has two items, 672 to 780 from the profile and 804 to 828 (19:00 to 21:00)
    // from the drag: drawing adds to a day where a typed period replaces it.
    QCOMPARE(parts.grid->weekText(), QStringLiteral("(96,204);(384,492);(672,780);(804,828);(960,1068);(1248,1356);"
                                                    "(1548,1596);(1950,2004)"));
    const QImage image = dialog.grab().toImage();
    // The picture goes next to the test program and not into the work folder, which is deleted
    // after the test. Each run writes over the last one.
    const QString path = QCoreApplication::applicationDirPath() + QStringLiteral("/timetable_dialog.png");
    QVERIFY(image.save(path));
    qInfo().noquote() << "screenshot:" << path;

    // What the picture shows, in words.
    QStringList shown { dialog.windowTitle() };
    for (QWidget* w : dialog.findChildren<QWidget*>()) {
        // Widgets on a hidden page are passed over, so the list holds what can be seen in the
        // picture.
        if (!w->isVisibleTo(&dialog))
            continue;
        if (auto* label = qobject_cast<QLabel*>(w))
            shown << label->text();
        else if (auto* button = qobject_cast<QAbstractButton*>(w))
            shown << button->text();
        else if (auto* group = qobject_cast<QGroupBox*>(w))
            shown << group->title();
        else if (auto* box = qobject_cast<QComboBox*>(w))
            shown << box->currentText();
    }
    // contains() compares whole entries, not parts of them, so the group title "Record schedule"
    // and the label "Record schedule:" each have to be there. "Workdays" and "All" are the current
    // entries of the two combo boxes.
    for (const char* text : { "Schedule Properties - Camera 1", "Record schedule", "Record schedule:", "Rename", "Delete",
                              "Schedule legend:", "Set camera to start/stop on time", "Start time:", "End time:", "Day:",
                              "Set Period", "OK", "Cancel", "Workdays", "All", "Monday", "Sunday" })
        QVERIFY2(shown.contains(QLatin1String(text)), text);
}

QTEST_MAIN(TestTimetable)
#include "tst_timetable.moc"
