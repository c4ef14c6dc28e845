// The schedule dialog while another client (a connection of the test's own)
// renames, changes, deletes or uses the stored schedules between the load
// and the user's OK, Rename or Delete; and the names a schedule may not have.
#include "modalanswerer.h"
#include "mouse.h"
#include "programguard.h"
#include "recordfield.h"
#include "scale.h"
#include "scalegeometry.h"
#include "scheduleset.h"
#include "stepfaults.h"
#include "systeminfo.h"
#include "testdatabase.h"
#include "testworkdir.h"
#include "timetable.h"
#include "watchprocess.h"
#include "whenmodal.h"
#include "zkclientsdk.h"

#include <QComboBox>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

#include <memory>

namespace {

// Each test runs on a fresh database that init() seeds with two schedules and two camera rows,
// opens a CTimetable on it, finds its widgets through Parts and drives them as a user would.
// otherStores() and otherDeletes() play the other client with SQL run straight on the tables, so
// the dialog is not told of the change. Answers to prompts are prepared before the action that
// opens them, because a modal box holds up the code that caused it. Results are read back with
// stored() and storageRow(), or, where nothing may be written, by comparing digests() from before
// and after the user's action.
const QString kNights = QStringLiteral("SCH-NIGHTS");
const QString kWorkdays = QStringLiteral("SCH-WORKDAYS");
// One stretch repeated five times at a step of 288: 96 + 288 = 384 and 204 + 288 = 492, up to 1248
// and 1356. The sixth ruler, where Parts::draw() draws, has no period here, so a drawing there
// changes the week text.
const QString kWorkdaysText = QStringLiteral("(96,204);(384,492);(672,780);(960,1068);(1248,1356)");
const QString kNightsText = QStringLiteral("(264,288)");
// Differs from both seeded texts, so a test can tell whether the other client's periods survived
// or a loaded copy was written over them.
const QString kOtherText = QStringLiteral("(0,12)");
const QString kChannelA = QStringLiteral("CH-A");
const QString kChannelC = QStringLiteral("CH-C");

using RecordField::zeroed;

// Starts from a zeroed record and sets the fields the tests need. The whole struct is stored, not
// single fields, so the bytes not set here must have known values too.
__tagZkSchedulesInfo schedule(const QString& guid, const QString& name, const QString& text)
{
    auto record = zeroed<__tagZkSchedulesInfo>();
    RecordField::setText(record.guid, guid);
    RecordField::setText(record.name, name);
    RecordField::setText(record.scheduleText, text);
    record.kind = 3;
    return record;
}

// Turns the raw bytes of a record into hex digits for UNHEX() in an SQL statement, so that zero
// bytes and quotes inside the record need no escaping. This suits flat records only: a pointer
// member would be stored as an address.
QString hexOf(const void* data, int size)
{
    return QString::fromLatin1(QByteArray(static_cast<const char*>(data), size).toHex());
}

// The dialog's widgets, looked up by object name. The pointers belong to the dialog, so a Parts
// must not be used after its dialog is gone; the tests declare it after the dialog for that
// reason.
struct Parts
{
    explicit Parts(CTimetable& dialog)
        : profiles(dialog.findChild<QComboBox*>(QStringLiteral("cbSchedule")))
        , grid(dialog.findChild<CScheduleSet*>(QStringLiteral("ScheduleSet")))
        , rename(dialog.findChild<QPushButton*>(QStringLiteral("btnRename")))
        , remove(dialog.findChild<QPushButton*>(QStringLiteral("btnDelete")))
        , ok(dialog.findChild<QPushButton*>(QStringLiteral("btnOK")))
    {
    }
    // findChild() returns null for a name or type that does not match, and the other methods use
    // the pointers unchecked. Checking this first turns a renamed widget into a failed test
    // instead of a crash.
    bool complete() const { return profiles && grid && rename && remove && ok; }
    QStringList entries() const
    {
        QStringList result;
        for (int i = 0; i < profiles->count(); ++i)
            result << profiles->itemText(i);
        return result;
    }
    // Selecting "Add new..." opens the name prompt from within this call, so its answer must be
    // prepared beforehand. A text that is not in the list gives index -1, which clears the
    // selection, and selecting the entry that is already current emits no index change.
    void choose(const QString& text) { profiles->setCurrentIndex(profiles->findText(text)); }
    // Saturday 09:00 to 12:00 drawn on the ruler, as a user draws.
    void draw()
    {
        CScale* ruler = grid->ruler(5);
        // The geometry is built from the ruler's present size, so the dialog must be shown before
        // drawing. Tests take the expected periods from the grid afterwards and so do not depend
        // on how pixels round to times.
        const ScaleGeometry g(ruler->width(), ruler->height());
        Mouse::drag(ruler, QPoint(g.timeToPixel(QStringLiteral("09:00")) + 1, 30),
                    QPoint(g.timeToPixel(QStringLiteral("12:00")) + 1, 30));
    }

    QComboBox* profiles;
    CScheduleSet* grid;
    QPushButton* rename;
    QPushButton* remove;
    QPushButton* ok;
};

} // namespace

class TestTimetableOtherWriter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase() { ZkClientSDKCleanup(); }
    void init();
    void cleanup();

    void otherWritersChangesStay_data();
    void otherWritersChangesStay();
    void deletedElsewhereIsNeverStoredAgain_data();
    void deletedElsewhereIsNeverStoredAgain();
    void deleteChecksUseAtTheDelete();
    void periodsLeaveTheCamerasOwnPair_data();
    void periodsLeaveTheCamerasOwnPair();
    void nameTakenMeanwhileRefused_data();
    void nameTakenMeanwhileRefused();
    void namesLikeCommandsRefused_data();
    void namesLikeCommandsRefused();
    void shippedCommandWordsRefused();

private:
    // The other client's writes, through the test's own connection.
    bool otherStores(const __tagZkSchedulesInfo& record);
    // Removes only the schedule's own row. A camera that used the schedule keeps the copy inside
    // its storage row.
    bool otherDeletes(const QString& guid);
    bool otherStores(const __tagZkStorageInfo& row);

    __tagZkSchedulesInfo stored(const QString& guid) const;
    // Gives a zeroed row unless exactly one is found, so a missing row reads as a camera without a
    // schedule.
    __tagZkStorageInfo storageRow(const QString& channel) const;
    // One digest for the schedules table and one for the storage table. Equal lists before and
    // after an action show that it changed neither; take the first list after the other client's
    // write, or that write counts as a difference.
    QStringList digests() const;
    // A recording server for this test, with the server record pointing at it.
    bool startServer();

    ProgramGuard m_guard;
    std::unique_ptr<TestDatabase> m_db;
    std::unique_ptr<TestWorkDir> m_work;
    // Empty except in tests that call startServer(); resetting an empty pointer in cleanup() does
    // nothing.
    std::unique_ptr<WatchProcess> m_server;
    QTemporaryDir m_state;
};

void TestTimetableOtherWriter::initTestCase()
{
    QVERIFY(m_state.isValid());
    // Set before the CSystemInfo instance is created and the SDK is started, so that the directory
    // is already in the environment for whatever reads it. encodeName() gives the path in the
    // bytes the file system expects. The SDK start is paired with the cleanup in
    // cleanupTestCase().
    qputenv("ORVEL_STATE_DIR", QFile::encodeName(m_state.path()));
    CSystemInfo::CreateInstence();
    QVERIFY(ZkInitClientSDK() >= 0);
}

// Nights (unused) and Workdays (camera A's), camera C on none.
void TestTimetableOtherWriter::init()
{
    // Qt calls init() for each data row, and the rows of a test share its function name, hence the
    // database name. The old database must go first: reset(new ...) alone would construct the new
    // one while the old one still existed.
    m_db.reset();
    m_work.reset(new TestWorkDir);
    QVERIFY(m_work->isValid());
    m_db.reset(new TestDatabase(QString::fromLatin1(QTest::currentTestFunction())));
    QVERIFY2(m_db->isValid(), qPrintable(m_db->error()));
    CSystemInfo* info = CSystemInfo::GetInstence();
    // The CSystemInfo instance outlives the single tests, so it is connected to the new schema and
    // loaded again each time. Both steps come before the records are added through it.
    QCOMPARE(info->ConnectDatabase(TestDatabase::host(), TestDatabase::port(), TestDatabase::user(),
                                   TestDatabase::password(), m_db->schema().constData()), 0);
    QCOMPARE(info->LoadSystemInfo(), 0);
    const __tagZkSchedulesInfo schedules[] = { schedule(kNights, QStringLiteral("Nights"), kNightsText),
                                               schedule(kWorkdays, QStringLiteral("Workdays"), kWorkdaysText) };
    QCOMPARE(info->SetSchedulesInfo(ZK_REQ_RECORD_SCHEDULE_ADD, schedules, 2), 0);
    __tagZkStorageInfo rows[2] = { zeroed<__tagZkStorageInfo>(), zeroed<__tagZkStorageInfo>() };
    RecordField::setText(rows[0].channelGuid, kChannelA);
    rows[0].recordMode = 3;
    // A storage row holds a full copy of its schedule, not just the guid. That is why the tests
    // check both the schedule and the camera's copy after a save.
    rows[0].schedule = schedules[1];
    // Camera C gets only its guid, so its mode stays 0 and its schedule empty. Tests can give it a
    // schedule without first taking one away.
    RecordField::setText(rows[1].channelGuid, kChannelC);
    QCOMPARE(info->SetStorageInfo(ZK_REQ_STORAGE_ADD, rows, 2), 0);
}

void TestTimetableOtherWriter::cleanup()
{
    // The server is stopped first, then the database goes, then the work directory: the reverse of
    // the order in which they were set up.
    m_server.reset();
    m_db.reset();
    m_work.reset();
}

// Used by the tests whose OK is expected to succeed for a camera. Returns false when the server
// does not start, when there is no server record, or when the record cannot be changed.
bool TestTimetableOtherWriter::startServer()
{
    // The data tag is part of the path because the function name alone is the same for every row
    // of a test.
    m_server.reset(new WatchProcess(m_state.path() + QLatin1Char('/') + QString::fromLatin1(QTest::currentTestFunction())
                                    + QLatin1Char('-') + QString::fromLatin1(QTest::currentDataTag())));
    if (!m_server->start()) {
        qWarning().noquote() << m_server->errorText();
        return false;
    }
    CSystemInfo* info = CSystemInfo::GetInstence();
    __tagZkServerInfoList* list = info->GetServerParam(ZK_REQ_SERVER_GET_ALL, nullptr, 0, false);
    if (!list || list->count < 1) {
        info->ReleaseServerParamList(list);
        return false;
    }
    // The record is copied out before the list is released. Only the port is changed, so the other
    // fields go back as they were read.
    __tagZkServerInfo server = list->list[0];
    info->ReleaseServerParamList(list);
    server.localPort = m_server->port();
    return info->SetServerParam(ZK_REQ_SERVER_MODIFY, &server, 1) == 0;
}

// Writes the name column and the record together, since the name is held in both and they must
// agree. As an UPDATE it cannot bring back a deleted schedule or add a new one. The three-argument
// arg() fills all places in one pass, so a "%2" inside a name would not be taken for a
// placeholder.
bool TestTimetableOtherWriter::otherStores(const __tagZkSchedulesInfo& record)
{
    return m_db->exec(QStringLiteral("UPDATE record_schedules SET name = '%1', rec = UNHEX('%2') WHERE guid = '%3'")
                          .arg(RecordField::text(record.name), hexOf(&record, int(sizeof record)),
                               RecordField::text(record.guid)));
}

bool TestTimetableOtherWriter::otherDeletes(const QString& guid)
{
    return m_db->exec(QStringLiteral("DELETE FROM record_schedules WHERE guid = '%1'").arg(guid));
}

// Replaces the camera's whole record, mode and schedule copy at once. Callers therefore start from
// storageRow() and change only the fields they mean to change.
bool TestTimetableOtherWriter::otherStores(const __tagZkStorageInfo& row)
{
    return m_db->exec(QStringLiteral("UPDATE storage SET rec = UNHEX('%1') WHERE channel_guid = '%2'")
                          .arg(hexOf(&row, int(sizeof row)), RecordField::text(row.channelGuid)));
}

__tagZkSchedulesInfo TestTimetableOtherWriter::stored(const QString& guid) const
{
    CSystemInfo* info = CSystemInfo::GetInstence();
    __tagZkSchedulesInfoList* list = info->GetSchedulesInfo(ZK_REQ_RECORD_SCHEDULE_GET_ALL, nullptr, 0, false);
    auto record = zeroed<__tagZkSchedulesInfo>();
    // Set before the search and overwritten by a match, so it remains both for an unknown guid and
    // for a list that could not be read.
    RecordField::setText(record.name, QStringLiteral("<none>"));
    for (int i = 0; list && i < list->count; ++i)
        if (RecordField::text(list->list[i].guid) == guid)
            record = list->list[i];
    info->ReleaseSchedulesInfoList(list);
    return record;
}

__tagZkStorageInfo TestTimetableOtherWriter::storageRow(const QString& channel) const
{
    CSystemInfo* info = CSystemInfo::GetInstence();
    auto key = zeroed<__tagZkStorageInfo>();
    RecordField::setText(key.channelGuid, channel);
    __tagZkStorageInfoList* list = info->GetStorageInfo(ZK_REQ_STORAGE_GET, &key, 1, false);
    auto row = zeroed<__tagZkStorageInfo>();
    if (list && list->count == 1)
        row = list->list[0];
    info->ReleaseStorageInfoList(list);
    return row;
}

QStringList TestTimetableOtherWriter::digests() const
{
    return { tableDigest(m_db.get(), QStringLiteral("record_schedules")),
             tableDigest(m_db.get(), QStringLiteral("storage")) };
}

// Each row pairs a change made elsewhere with a different one made here, so saving the record as
// loaded would undo the first. In the first row, writing the loaded name back would leave
// "Workdays" where "Office" is expected. The plain literals become QString values when streamed
// into a row.
void TestTimetableOtherWriter::otherWritersChangesStay_data()
{
    QTest::addColumn<QString>("target");    // the schedule the other client changes
    QTest::addColumn<QString>("otherName"); // empty: the name stays
    QTest::addColumn<QString>("otherText"); // empty: the periods stay
    QTest::addColumn<QString>("user");      // "draw" on Workdays, or "rename" it "Late shift"
    QTest::addColumn<QString>("name");      // Workdays' name and periods at the end
    QTest::addColumn<bool>("drawn");
    QTest::newRow("renamed elsewhere, periods drawn here")
        << kWorkdays << "Office" << QString() << "draw" << "Office" << true;
    QTest::newRow("periods elsewhere, renamed here")
        << kWorkdays << QString() << kOtherText << "rename" << "Late shift" << false;
    QTest::newRow("another schedule's periods elsewhere")
        << kNights << QString() << kOtherText << "draw" << "Workdays" << true;
    QTest::newRow("another schedule renamed elsewhere")
        << kNights << "Late" << QString() << "draw" << "Workdays" << true;
}

// The dialog is open for camera A on Workdays; the other client changes a
// schedule; the user draws on Workdays or renames it, then presses OK.
// Whatever the user left alone is stored as the other client left it.
void TestTimetableOtherWriter::otherWritersChangesStay()
{
    QFETCH(QString, target);
    QFETCH(QString, otherName);
    QFETCH(QString, otherText);
    QFETCH(QString, user);
    QFETCH(QString, name);
    QFETCH(bool, drawn);
    QVERIFY(startServer());
    ModalAnswerer script(ModalAnswerer::CloseUnexpected);
    CTimetable dialog(false);
    dialog.setInfo(QStringLiteral("Camera 1"), QStringLiteral("Workdays"), kChannelA, 3);
    dialog.show();
    Parts parts(dialog);
    QVERIFY(parts.complete());

    // Read after the dialog has loaded, then changed in one field and written back whole, so the
    // other client's write differs from the loaded state in just that field.
    __tagZkSchedulesInfo other = stored(target);
    if (!otherName.isEmpty())
        RecordField::setText(other.name, otherName);
    if (!otherText.isEmpty())
        RecordField::setText(other.scheduleText, otherText);
    QVERIFY(otherStores(other));

    QString week = kWorkdaysText;
    if (user == QLatin1String("draw")) {
        parts.draw();
        // The week expected at the end is what the grid shows after drawing. The check below makes
        // sure the drag really added something; otherwise the later comparison would prove
        // nothing.
        week = parts.grid->weekText();
        QVERIFY(week != kWorkdaysText);
    } else {
        script.type(QStringLiteral("Late shift"));
        QTest::mouseClick(parts.rename, Qt::LeftButton);
        // At once: the new name over the periods stored now.
        QCOMPARE(RecordField::text(stored(kWorkdays).name), name);
        // Compared with otherText directly, so a row that renames here must also give periods from
        // the other client. An empty otherText would fail at this line.
        QCOMPARE(RecordField::text(stored(kWorkdays).scheduleText), otherText);
    }
    QTest::mouseClick(parts.ok, Qt::LeftButton);
    // A rename opens one box, the name prompt, and drawing opens none. One more would mean that
    // the save complained about the other client's change.
    QVERIFY2(script.seen().size() == (user == QLatin1String("rename") ? 1 : 0),
             qPrintable(script.texts().join(QLatin1Char('|'))));
    QVERIFY(!dialog.isVisible());

    const __tagZkSchedulesInfo workdays = stored(kWorkdays);
    QCOMPARE(RecordField::text(workdays.name), name);
    // Periods drawn here win. Otherwise the other client's periods count if it changed Workdays:
    // the rename row expects "(0,12)", not the loaded text.
    const QString expectedWeek = drawn ? week : (target == kWorkdays && !otherText.isEmpty() ? otherText : week);
    QCOMPARE(RecordField::text(workdays.scheduleText), expectedWeek);
    // The user never touched Nights, so it must hold the other client's change and keep the seeded
    // value in the field that client left alone.
    if (target == kNights) {
        const __tagZkSchedulesInfo nights = stored(kNights);
        QCOMPARE(RecordField::text(nights.name), otherName.isEmpty() ? QStringLiteral("Nights") : otherName);
        QCOMPARE(RecordField::text(nights.scheduleText), otherText.isEmpty() ? kNightsText : otherText);
    }
    // The camera's copy is the schedule as stored.
    const __tagZkStorageInfo row = storageRow(kChannelA);
    QCOMPARE(RecordField::text(row.schedule.guid), kWorkdays);
    QCOMPARE(RecordField::text(row.schedule.name), name);
    if (drawn)
        QCOMPARE(RecordField::text(row.schedule.scheduleText), week);
}

void TestTimetableOtherWriter::deletedElsewhereIsNeverStoredAgain_data()
{
    QTest::addColumn<QString>("act");
    QTest::addColumn<QString>("gone");
    QTest::newRow("periods drawn") << "draw" << "Workdays";
    QTest::newRow("camera switched to it") << "switch" << "Nights";
    QTest::newRow("renamed") << "rename" << "Workdays";
}

// The other client deletes the schedule the user works on. OK (or Rename)
// says so, writes nothing and keeps the dialog with its edits, as often as
// it is pressed.
void TestTimetableOtherWriter::deletedElsewhereIsNeverStoredAgain()
{
    QFETCH(QString, act);
    QFETCH(QString, gone);
    const QString goneGuid = gone == QLatin1String("Nights") ? kNights : kWorkdays;
    ModalAnswerer script(ModalAnswerer::CloseUnexpected);
    CTimetable dialog(false);
    // Camera C starts without a schedule, so choosing Nights is the whole edit in this row: only
    // the camera's assignment is pending, with no periods and no name.
    if (act == QLatin1String("switch"))
        dialog.setInfo(QStringLiteral("Camera 3"), QString(), kChannelC, 3);
    else
        dialog.setInfo(QStringLiteral("Camera 1"), QStringLiteral("Workdays"), kChannelA, 3);
    dialog.show();
    Parts parts(dialog);
    QSignalSpy changes(&dialog, &CTimetable::isChange);
    parts.choose(gone);
    if (act == QLatin1String("draw"))
        parts.draw();
    const QString week = parts.grid->weekText();
    QVERIFY(otherDeletes(goneGuid));
    // Taken after the other client's delete, so any difference found later comes from the dialog.
    const QStringList before = digests();

    const QString message = QStringLiteral("The schedule %1 was removed elsewhere; its changes were not saved.").arg(gone);
    // The second press shows that the first refusal did not drop the edits or turn the deleted
    // schedule into a new one to be added.
    for (int press = 0; press < 2; ++press) {
        script.clear();
        if (act == QLatin1String("rename"))
            script.type(QStringLiteral("Late shift"));
        script.answer(QStringLiteral("OK"));
        QTest::mouseClick(act == QLatin1String("rename") ? parts.rename : parts.ok, Qt::LeftButton);
        const QStringList texts = script.texts();
        // Only the last text is compared, because Rename shows its name prompt before the message
        // while OK shows the message alone.
        QVERIFY2(!texts.isEmpty() && texts.last() == message, qPrintable(texts.join(QLatin1Char('|'))));
        QCOMPARE(script.seen().last().title, QStringLiteral("Orvel"));
        QVERIFY(dialog.isVisible());
        QCOMPARE(parts.profiles->currentText(), gone);
        QCOMPARE(parts.grid->weekText(), week);
        QCOMPARE(digests(), before);
    }
    QCOMPARE(RecordField::text(stored(goneGuid).name), QStringLiteral("<none>"));
    // Counted over both presses: a refused save must not announce a change to the dialog's
    // listeners.
    QCOMPARE(changes.count(), 0);
}

// The user only draws periods of the camera's schedule; meanwhile the other
// client sets that camera to "Always", and later to another schedule. OK
// stores the periods and leaves the camera's mode and schedule as the other
// client stored them.
void TestTimetableOtherWriter::periodsLeaveTheCamerasOwnPair_data()
{
    QTest::addColumn<QString>("other");
    QTest::newRow("set to Always") << "Always";
    QTest::newRow("moved to another schedule") << "Nights";
}

void TestTimetableOtherWriter::periodsLeaveTheCamerasOwnPair()
{
    QFETCH(QString, other);
    QVERIFY(startServer());
    ModalAnswerer script(ModalAnswerer::CloseUnexpected);
    CTimetable dialog(false);
    dialog.setInfo(QStringLiteral("Camera 1"), QStringLiteral("Workdays"), kChannelA, 3);
    dialog.show();
    Parts parts(dialog);
    parts.choose(QStringLiteral("Workdays"));
    parts.draw();
    // Read before the save and kept as the expected state. Both rows move the mode away from the
    // loaded 3, to 0 or to 2, and change the schedule, so writing back either half of the loaded
    // pair is noticed.
    __tagZkStorageInfo row = storageRow(kChannelA);
    if (other == QLatin1String("Always")) {
        row.recordMode = 0;
        row.schedule = zeroed<__tagZkSchedulesInfo>();
    } else {
        row.recordMode = 2;
        row.schedule = stored(kNights);
    }
    QVERIFY(otherStores(row));

    QTest::mouseClick(parts.ok, Qt::LeftButton);
    QVERIFY2(script.texts().isEmpty(), qPrintable(script.texts().join(QLatin1Char('|'))));
    QCOMPARE(RecordField::text(stored(kWorkdays).scheduleText), parts.grid->weekText());
    const __tagZkStorageInfo after = storageRow(kChannelA);
    // In the "Always" row the guid and periods compared below are empty. In the other row they are
    // those of Nights, so the week drawn for Workdays must not reach the camera's copy.
    QCOMPARE(after.recordMode, row.recordMode);
    QCOMPARE(RecordField::text(after.schedule.guid), RecordField::text(row.schedule.guid));
    QCOMPARE(RecordField::text(after.schedule.scheduleText), RecordField::text(row.schedule.scheduleText));
}

// The question is answered slowly: meanwhile the other client gives the
// schedule to camera C. Yes then deletes nothing.
void TestTimetableOtherWriter::deleteChecksUseAtTheDelete()
{
    CTimetable dialog(false);
    dialog.setInfo(true);
    dialog.show();
    Parts parts(dialog);
    QSignalSpy changes(&dialog, &CTimetable::isChange);
    parts.choose(QStringLiteral("Nights"));

    QStringList texts;
    // Declared outside the first handler because the second box appears after that handler has set
    // it up, and the test waits on it further down.
    std::unique_ptr<WhenModal<QMessageBox>> refusal;
    // Runs while the question is open, which is the moment the test needs: the dialog has already
    // decided to ask, and the other client's write lands before the answer. A prepared answer
    // could not make that write in between.
    WhenModal<QMessageBox> question([&](QMessageBox* box) {
        texts << box->text();
        __tagZkStorageInfo row = storageRow(kChannelC);
        row.recordMode = 3;
        row.schedule = stored(kNights);
        QVERIFY(otherStores(row));
        // Set up before Yes is clicked, so it is already waiting when the refusal appears.
        refusal.reset(new WhenModal<QMessageBox>([&](QMessageBox* next) {
            texts << next->windowTitle() + QLatin1Char('|') + next->text();
            next->buttons().first()->click();
        }));
        for (QAbstractButton* button : box->buttons())
            if (button->text() == QLatin1String("Yes"))
                button->click();
    });
    QTest::mouseClick(parts.remove, Qt::LeftButton);
    // Keeps the event loop running until the refusal has been answered. The null check covers the
    // case where the question never came and nothing was set up.
    QTRY_VERIFY(refusal && refusal->done());

    QCOMPARE(texts, (QStringList { "Are you sure to delete the current schedule?",
                                   "Orvel|Schedule is in use, you can not delete" }));
    QCOMPARE(RecordField::text(stored(kNights).name), QStringLiteral("Nights"));
    QCOMPARE(RecordField::text(storageRow(kChannelC).schedule.guid), kNights);
    QCOMPARE(parts.entries(), (QStringList { "Add new...", "Nights", "Workdays" }));
    QCOMPARE(parts.profiles->currentText(), QStringLiteral("Nights"));
    QCOMPARE(changes.count(), 0);
}

void TestTimetableOtherWriter::nameTakenMeanwhileRefused_data()
{
    QTest::addColumn<QString>("route");
    QTest::newRow("added here, then OK") << "add";
    QTest::newRow("renamed here") << "rename";
}

// The other client stores a schedule of the name the user gives one here,
// after the dialog looked at its list: the save writes nothing and says so,
// and no two schedules share the name.
void TestTimetableOtherWriter::nameTakenMeanwhileRefused()
{
    QFETCH(QString, route);
    ModalAnswerer script(ModalAnswerer::CloseUnexpected);
    CTimetable dialog(false);
    dialog.setInfo(true);
    dialog.show();
    Parts parts(dialog);
    parts.choose(QStringLiteral("Nights"));
    // On this route the new schedule exists only in the dialog until OK, so the name is still free
    // in the database when the user types it.
    if (route == QLatin1String("add")) {
        script.type(QStringLiteral("Late shift"));
        parts.choose(QStringLiteral("Add new..."));
        QCOMPARE(parts.profiles->currentText(), QStringLiteral("Late shift"));
    }
    // Has a guid of its own and shares only the name, so the refusal must come from comparing
    // names. It is added through CSystemInfo because otherStores() can only update a row that
    // exists.
    const __tagZkSchedulesInfo other = schedule(QStringLiteral("{0f0f0f0f-0000-4000-8000-00000000beef}"),
                                                QStringLiteral("Late shift"), kNightsText);
    QCOMPARE(CSystemInfo::GetInstence()->SetSchedulesInfo(ZK_REQ_RECORD_SCHEDULE_ADD, &other, 1), 0);
    const QStringList before = digests();

    // Drops what was recorded while adding, so the texts checked below belong to the save alone.
    script.clear();
    if (route == QLatin1String("rename"))
        script.type(QStringLiteral("Late shift"));
    script.answer(QStringLiteral("OK"));
    QTest::mouseClick(route == QLatin1String("rename") ? parts.rename : parts.ok, Qt::LeftButton);
    const QStringList texts = script.texts();
    QVERIFY2(!texts.isEmpty() && texts.last() == QLatin1String("Name already exists"),
             qPrintable(texts.join(QLatin1Char('|'))));
    QVERIFY(dialog.isVisible());
    QCOMPARE(digests(), before);
    // On the rename route this shows that Nights kept its name; on the add route Nights was never
    // edited.
    QCOMPARE(RecordField::text(stored(kNights).name), QStringLiteral("Nights"));
}

// Both ways of naming a schedule get the same seven names. A tab counts as a space at the end, and
// a command word is refused only as the whole name: "Edit" is refused, "Edit hours" is taken.
void TestTimetableOtherWriter::namesLikeCommandsRefused_data()
{
    const QString spaces = QStringLiteral("A schedule name cannot begin or end with a space.");
    // The command word is filled in per row, so the message for Edit begins with the word in
    // quotes: "Edit" is a command of the schedule lists.
    const QString command = QStringLiteral("\"%1\" is a command of the schedule lists and cannot be a schedule name.");
    QTest::addColumn<QString>("route");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");   // empty: taken
    for (const char* route : { "add", "rename" }) {
        const QByteArray r(route);
        QTest::newRow(r + ": trailing space") << route << "Office hours " << spaces;
        QTest::newRow(r + ": leading space") << route << " Office hours" << spaces;
        QTest::newRow(r + ": tab") << route << "Office hours\t" << spaces;
        QTest::newRow(r + ": Edit") << route << "Edit" << command.arg(QStringLiteral("Edit"));
        QTest::newRow(r + ": Add new...") << route << "Add new..." << command.arg(QStringLiteral("Add new..."));
        QTest::newRow(r + ": a name with a space inside") << route << "Office hours" << QString();
        QTest::newRow(r + ": a name beginning with Edit") << route << "Edit hours" << QString();
    }
}

void TestTimetableOtherWriter::namesLikeCommandsRefused()
{
    QFETCH(QString, route);
    QFETCH(QString, name);
    QFETCH(QString, message);
    ModalAnswerer script(ModalAnswerer::CloseUnexpected);
    CTimetable dialog(false);
    dialog.setInfo(true);
    dialog.show();
    Parts parts(dialog);
    parts.choose(QStringLiteral("Nights"));
    const QStringList before = digests();
    script.type(name);
    // A name that is taken must bring no second box, so an answer is prepared only for the refused
    // ones.
    if (!message.isEmpty())
        script.answer(QStringLiteral("OK"));
    if (route == QLatin1String("add"))
        parts.choose(QStringLiteral("Add new..."));
    else
        QTest::mouseClick(parts.rename, Qt::LeftButton);

    if (message.isEmpty()) {
        QCOMPARE(script.texts(), QStringList { "Name:" });
        QCOMPARE(parts.profiles->currentText(), name);
        // The checks below are for refused names. Here the new name stays in the dialog and OK is
        // not pressed.
        return;
    }
    QCOMPARE(script.texts(), (QStringList { QStringLiteral("Name:"), message }));
    QCOMPARE(script.seen().last().title, QStringLiteral("Orvel"));
    QCOMPARE(parts.entries(), (QStringList { "Add new...", "Nights", "Workdays" }));
    QCOMPARE(parts.profiles->currentText(), QStringLiteral("Nights"));
    // OK after a refusal must find nothing to save, which shows that the refused name did not stay
    // behind as a pending edit.
    QTest::mouseClick(parts.ok, Qt::LeftButton);
    QCOMPARE(digests(), before);
}

// Every translation shipped for the lists' command words is refused too:
// a schedule of that name would stand beside the command in that language.
void TestTimetableOtherWriter::shippedCommandWordsRefused()
{
    // The translations are read from the source tree, so the variable must be set for this test;
    // without it the test fails instead of passing with no words.
    const QString root = qEnvironmentVariable("ORVEL_SOURCE_DIR");
    QVERIFY(!root.isEmpty());
    QStringList words;
    int files = 0;
    for (const QString& folder : { QStringLiteral("/manage_qt5/management/cameras/translation"),
                                   QStringLiteral("/timetable/translation") }) {
        const QDir dir(root + folder);
        for (const QString& name : dir.entryList({ QStringLiteral("*.ts") })) {
            QFile file(dir.filePath(name));
            QVERIFY(file.open(QIODevice::ReadOnly));
            ++files;
            QXmlStreamReader xml(&file);
            // Keeps the latest source text, because in a translation file the translation follows
            // its source within the same message. That is how a translation is matched to its
            // command word.
            QString source;
            while (!xml.atEnd()) {
                xml.readNext();
                if (!xml.isStartElement())
                    continue;
                if (xml.name() == QLatin1String("source"))
                    source = xml.readElementText();
                else if (xml.name() == QLatin1String("translation")
                         && (source == QLatin1String("Edit") || source == QLatin1String("Add new..."))) {
                    const QString word = xml.readElementText();
                    // Untranslated entries are empty and are skipped, and a word that occurs in
                    // several files is tried once.
                    if (!word.isEmpty() && !words.contains(word))
                        words << word;
                }
            }
            // atEnd() is also true after a parse error, so without this check a broken file would
            // pass as one with few words.
            QVERIFY2(!xml.hasError(), qPrintable(name + QStringLiteral(": ") + xml.errorString()));
        }
    }
    // A folder that does not exist gives an empty file list and no error. These two minimums keep
    // the loop below from passing on nothing after a move or a change of format.
    QVERIFY(files >= 6);
    QVERIFY2(words.size() >= 6, qPrintable(words.join(QLatin1Char('|'))));

    ModalAnswerer script(ModalAnswerer::CloseUnexpected);
    CTimetable dialog(false);
    dialog.setInfo(true);
    dialog.show();
    Parts parts(dialog);
    for (const QString& word : words) {
        script.clear();
        script.type(word);
        script.answer(QStringLiteral("OK"));
        // Works for word after word only because each refusal leaves another entry current. If
        // "Add new..." stayed selected, the next call would change nothing, no box would open and
        // the count of two texts would fail.
        parts.choose(QStringLiteral("Add new..."));
        QVERIFY2(script.texts().size() == 2 && script.texts().last().contains(QLatin1String("is a command")),
                 qPrintable(word + QStringLiteral(": ") + script.texts().join(QLatin1Char('|'))));
    }
    QCOMPARE(parts.entries(), (QStringList { "Add new...", "Nights", "Workdays" }));
}

QTEST_MAIN(TestTimetableOtherWriter)
#include "tst_timetableotherwriter.moc"
