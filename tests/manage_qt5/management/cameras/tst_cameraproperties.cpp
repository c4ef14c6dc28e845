// The camera properties dialog against the test database, the recording
// server's journal, the video window's record of calls and a scripted
// service manager: what its pages show, the rules they keep while the user
// edits, the schedule editor they open, the deletions, and what OK writes
// and reports.
#include "cameraproperties.h"
#include "general.h"
#include "rapathset.h"
#include "recordproperties.h"
#include "findwidgets.h"

#include "fakesteward.h"
#include "modalanswerer.h"
#include "opfixture.h"
#include "schedulecalls.h"
#include "timetable.h"
#include "videownd.h"
#include "zkclientsdk.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QMessageBox>
#include <QValidator>
#include <QtTest>

#include <cstring>

namespace {

// The calls writeFailures expects from FakeSteward for a server restart, in this order. The start
// follows only when the stop succeeded, so a failed stop leaves kStop alone in the list.
const QString kStop = QStringLiteral("stop Orvel_Server");
const QString kStart = QStringLiteral("start Orvel_Server");

// Each box becomes one "title|text|answer" string, so a single comparison covers how many boxes
// came, their order, their wording and the button pressed. An empty list means that no box was
// seen.
QStringList seenBoxes(const ModalAnswerer& answerer)
{
    QStringList out;
    for (const auto& seen : answerer.seen())
        out << QStringLiteral("%1|%2|%3").arg(seen.title, seen.text, seen.answer);
    return out;
}

// Items come in index order with "Edit" included, so comparing the list also pins "Edit" to index
// 0.
QStringList comboItems(const QComboBox* box)
{
    QStringList out;
    for (int i = 0; i < box->count(); ++i)
        out << box->itemText(i);
    return out;
}

// Buttons are found by their exact label, since both groups of the recording page hold plain radio
// buttons. Null comes back when no label matches; callers that use the result at once rely on the
// label being there.
QRadioButton* radio(QWidget* page, const QString& text)
{
    for (QRadioButton* r : page->findChildren<QRadioButton*>()) {
        if (r->text() == text)
            return r;
    }
    return nullptr;
}

// Types into a field as a user does and leaves it for another field.
void retype(QLineEdit* field, const QString& text)
{
    // Real key events pass through the field's validator, which setText would bypass; this is how
    // "256" can end up as "25". The focus is taken first because the page's rules run when the
    // field loses it, and that needs an active window.
    field->setFocus();
    field->selectAll();
    // Deletes the selection on its own, because keyClicks sends nothing for an empty text. Without
    // this key, retype(field, "") would leave the old text in place.
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, text);
    field->clearFocus();
}

// The fields the camera pages edit, for a readable difference.
QString storageText(const __tagZkStorageInfo& s)
{
    // okWritesEveryPage compares this text before the raw bytes, so that a difference names its
    // field. Fields left out here, such as streamIndex, are covered only by the byte comparison.
    return QStringLiteral("rec=%1 arc=%2 keep=%3 mode=%4 pre=%5/%6 post=%7/%8 schedule=%9")
        .arg(txt(s.recordPath), txt(s.archivePath)).arg(s.retentionMinutes).arg(s.recordMode)
        .arg(s.preRecordEnabled).arg(s.preRecordSeconds).arg(s.postRecordEnabled).arg(s.postRecordSeconds)
        .arg(txt(s.schedule.name));
}

// The parent folders are made first because QFile::open does not create them. The result is true
// only when the file opened and took the whole of the data.
bool writeFile(const QString& path, const QByteArray& data = "frame")
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
}

// Finds the widgets of one dialog by type and object name. The pointers belong to the dialog, so a
// Pages must not be used after it is gone, and any of them is null if the widget was not found.
// showsTheCamera checks the five stored pointers before using them.
struct Pages {
    explicit Pages(CCameraProperties& dialog)
        : general(dialog.findChild<CGeneral*>())
        , record(dialog.findChild<CRecordProperties*>())
        , paths(dialog.findChild<CRAPathSet*>())
        , tree(dialog.findChild<QTreeWidget*>())
        , ok(buttonByText(&dialog, QStringLiteral("OK")))
    {
    }
    QLineEdit* name() const { return general->findChild<QLineEdit*>(QStringLiteral("edtGeneral")); }
    QCheckBox* enabled() const { return general->findChild<QCheckBox*>(); }
    QComboBox* schedules() const { return record->findChild<QComboBox*>(); }
    // Index 0 is the pre-record box and index 1 the post-record box; seconds() uses the same
    // order, so equal indexes belong together.
    QList<QCheckBox*> prePost() const { return record->findChildren<QCheckBox*>(QStringLiteral("cbTimeRP")); }
    // The object name "btnOpenRAP" is shared with the browse buttons of the paths page. The widget
    // type and the page searched are what keep the two apart.
    QList<QLineEdit*> seconds() const { return record->findChildren<QLineEdit*>(QStringLiteral("btnOpenRAP")); }
    QList<QLineEdit*> pathFields() const { return paths->findChildren<QLineEdit*>(); }   // record, archive, retention
    QComboBox* unit() const { return paths->findChild<QComboBox*>(); }

    CGeneral* general;
    CRecordProperties* record;
    CRAPathSet* paths;
    QTreeWidget* tree;
    QPushButton* ok;
};

} // namespace

class CameraPropertiesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void showsTheCamera();
    void previewFollowsThePage();
    void previewOfSwitchedOffCamera();
    void previewWithoutDevice();
    void nameRule();
    void channelLimit_data();
    void channelLimit();
    void recordModes_data();
    void recordModes();
    void secondsBelowThreeBecomeThree_data();
    void secondsBelowThreeBecomeThree();
    void scheduleEditor();
    void editWithNoScheduleStored();
    void okWritesEveryPage();
    void okWithoutChangesWritesBoth();
    void writeFailures_data();
    void writeFailures();
    void unreadableCameraDoesNotOpen_data();
    void unreadableCameraDoesNotOpen();
    void tooLongFolderIsRefused();
    void chosenFolderShowsForwardSlashes();
    void deleteRecordings_data();
    void deleteRecordings();

private:
    // "Gate" with "Camera 1" and "Camera 2", each with a storage row;
    // schedules "ALWAYS" and "Weekdays"; Camera 1 records on "Weekdays".
    void seed(bool withStorage = true);
    __tagZkChannelParam storedChannel(const QString& channelGuid) const;

    OpFixture m_fx;
    // The records as seed() stored them. They double as the expected values for rows and journal
    // entries, so a test that changes one, as previewOfSwitchedOffCamera does, must write it back
    // to the database itself.
    TestDevice m_gate;
    __tagZkSchedulesInfo m_always;
    __tagZkSchedulesInfo m_weekdays;
    QString m_camera1;
    QString m_camera2;
};

void CameraPropertiesTest::initTestCase()
{
    // The client SDK is set up once for the whole run and released in cleanupTestCase, while the
    // fixture is set up and torn down around each test.
    ZkInitClientSDK();
}

void CameraPropertiesTest::cleanupTestCase()
{
    ZkClientSDKCleanup();
}

void CameraPropertiesTest::init()
{
    // A failed check here keeps the test function from running, so no test works on a half-made
    // fixture. The schedule calls are reset as well, because the tests compare the whole list of
    // calls and not just its end.
    QVERIFY2(m_fx.setUp(QStringLiteral("cameraprops")), qPrintable(m_fx.error()));
    ScheduleCalls::freshStart();
}

void CameraPropertiesTest::cleanup()
{
    m_fx.tearDown();
}

// The checks in here return from seed() only, not from the test that called it. A failure is still
// recorded against that test.
void CameraPropertiesTest::seed(bool withStorage)
{
    m_gate = makeDevice(QStringLiteral("Gate"), QStringLiteral("127.0.0.21"), 8000, 2);
    QVERIFY(m_fx.storeDevice(m_gate));
    m_camera1 = txt(m_gate.channels[0].channelGuid);
    m_camera2 = txt(m_gate.channels[1].channelGuid);
    m_always = makeSchedule(QStringLiteral("ALWAYS"), QStringLiteral("0,0,86400"));
    m_weekdays = makeSchedule(QStringLiteral("Weekdays"), QStringLiteral("1,28800,64800"));
    // The order matters: the combo box lists the schedules as stored, and the "always to motion:
    // first schedule" case expects "ALWAYS" because it comes first.
    const __tagZkSchedulesInfo schedules[] = { m_always, m_weekdays };
    QCOMPARE(m_fx.info()->SetSchedulesInfo(ZK_REQ_RECORD_SCHEDULE_ADD, schedules, 2), 0);
    // Leaves the channels and schedules in place without any storage row, which is the "no storage
    // row" case of unreadableCameraDoesNotOpen.
    if (!withStorage)
        return;
    __tagZkStorageInfo rows[] = { makeStorage(m_camera1, QStringLiteral("/data/rec")), makeStorage(m_camera2) };
    // Camera 1 gets values that differ from those of Camera 2, so the pages cannot pass by showing
    // defaults. Pre-recording is on and post-recording stays off with 10 seconds stored, which
    // tests a disabled field that still has a value.
    rows[0].recordMode = 3;
    rows[0].schedule = m_weekdays;
    rows[0].preRecordEnabled = 1;
    rows[0].preRecordSeconds = 5;
    rows[0].postRecordSeconds = 10;
    RecordField::setText(rows[0].archivePath, QStringLiteral("/data/arc"));
    rows[0].retentionMinutes = 10080;
    // No test edits this value. It is here so that the byte comparisons after OK catch a save that
    // drops fields the pages do not show.
    rows[0].streamIndex = 1;
    QCOMPARE(m_fx.info()->SetStorageInfo(ZK_REQ_STORAGE_ADD, rows, 2), 0);
}

__tagZkChannelParam CameraPropertiesTest::storedChannel(const QString& channelGuid) const
{
    for (const QByteArray& bytes : m_fx.rows(QStringLiteral("channels"))) {
        const auto row = recordFrom<__tagZkChannelParam>(bytes);
        if (txt(row.channelGuid) == channelGuid)
            return row;
    }
    // An all-zero record stands for "not found", so a comparison with a real channel fails instead
    // of reading a missing row.
    return zeroed<__tagZkChannelParam>();
}

// ---- what the pages show ----------------------------------------------------------

void CameraPropertiesTest::showsTheCamera()
{
    seed();
    CCameraProperties dialog(QStringLiteral("Camera 1"));
    Pages p(dialog);
    QVERIFY(p.general && p.record && p.paths && p.tree && p.ok);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Camera Properties"));

    // The number kept with each tree item is the index of its page in the stack. The checks below
    // hold both sides to the same order, since a page moved in only one of them would open under
    // the wrong heading.
    QStringList items;
    for (int i = 0; i < p.tree->topLevelItemCount(); ++i)
        items << QStringLiteral("%1=%2").arg(p.tree->topLevelItem(i)->text(0))
                     .arg(p.tree->topLevelItem(i)->data(0, Qt::UserRole).toInt());
    QCOMPARE(items, (QStringList { "General settings=0", "Recording settings=1", "Recording and Archiving Paths=2" }));
    auto* stack = dialog.findChild<QStackedWidget*>(QStringLiteral("lWidget"));
    QCOMPARE(stack->currentWidget(), p.general);
    QCOMPARE(stack->indexOf(p.record), 1);
    QCOMPARE(stack->indexOf(p.paths), 2);

    QCOMPARE(p.name()->text(), QStringLiteral("Camera 1"));
    {
        // 21 whole characters, as many as the field takes, and not one more.
        const QValidator* cap = p.name()->validator();
        QVERIFY(cap);
        // The character takes three bytes in UTF-8, so 21 of them make 63 bytes. One more letter
        // must be refused outright, even a single-byte one; Intermediate would not do, as it still
        // lets the text stand while typing.
        QString text(21, QChar(0x4E2D));
        int pos = 0;
        QCOMPARE(cap->validate(text, pos), QValidator::Acceptable);
        text += QLatin1Char('a');
        QCOMPARE(cap->validate(text, pos), QValidator::Invalid);
    }
    QVERIFY(p.enabled()->isChecked());
    // The count covers the switched-on channels in the database, here both channels of "Gate", and
    // not just the camera being shown.
    QCOMPARE(p.general->enabledChannels(), 2);

    // The stored mode is spread over two groups of radio buttons: 0 is "Always", 1 is "Never", 2
    // is "Conditionally" with "Motion detection", and 3 is "Conditionally" with "Timer recording".
    // Camera 1 has mode 3, so one button is checked in each group.
    QVERIFY(radio(p.record, "Conditionally")->isChecked());
    QVERIFY(radio(p.record, "Timer recording")->isChecked());
    QCOMPARE(comboItems(p.schedules()), (QStringList { "Edit", "ALWAYS", "Weekdays" }));
    QCOMPARE(p.schedules()->currentText(), QStringLiteral("Weekdays"));
    QVERIFY(p.schedules()->isEnabled());
    // A seconds field is enabled by its own check box, but shows the stored number either way:
    // post-recording is off, yet its 10 stays visible.
    QVERIFY(p.prePost().at(0)->isChecked() && !p.prePost().at(1)->isChecked());
    QCOMPARE(p.seconds().at(0)->text(), QStringLiteral("5"));
    QCOMPARE(p.seconds().at(1)->text(), QStringLiteral("10"));
    QVERIFY(p.seconds().at(0)->isEnabled() && !p.seconds().at(1)->isEnabled());

    QCOMPARE(p.pathFields().at(0)->text(), QStringLiteral("/data/rec"));
    QCOMPARE(p.pathFields().at(1)->text(), QStringLiteral("/data/arc"));
    // Retention is stored in minutes and shown with a unit: 10080 / (24 * 60) = 7 days.
    QCOMPARE(p.pathFields().at(2)->text(), QStringLiteral("7"));
    QCOMPARE(p.unit()->currentText(), QStringLiteral("Day(s)"));

    // Mode 0: "Always", with "Motion detection" preselected in the disabled panel.
    CCameraProperties second(QStringLiteral("Camera 2"));
    Pages q(second);
    QVERIFY(radio(q.record, "Always")->isChecked());
    QVERIFY(radio(q.record, "Motion detection")->isChecked());
    QVERIFY(!radio(q.record, "Motion detection")->isEnabled());
    // Camera 2 has no schedule, so nothing may be selected. Index 0 would be "Edit", which is a
    // command and not a schedule.
    QCOMPARE(q.schedules()->currentIndex(), -1);
    QCOMPARE(q.pathFields().at(2)->text(), QStringLiteral("1"));
    QCOMPARE(q.unit()->currentText(), QStringLiteral("Hour(s)"));
}

void CameraPropertiesTest::previewFollowsThePage()
{
    seed();
    const QString start = QStringLiteral("startRealPlay(%1, 1, %2, Camera 1)").arg(txt(m_gate.device.deviceGuid), m_camera1);
    {
        CCameraProperties dialog(QStringLiteral("Camera 1"));
        Pages p(dialog);
        // Playing starts in the constructor, as the dialog has not been shown at this point.
        QCOMPARE(VideoWnd::journal(), (QStringList { "VideoWnd(false)", "setTab(1)", start }));
        VideoWnd::clearJournal();
        // Visits pages 1 and 2 and then returns to 0. Only leaving the general page stops the
        // picture and only coming back starts it, so the step from page 1 to page 2 must add no
        // second autoStop().
        p.tree->setCurrentItem(p.tree->topLevelItem(1));
        p.tree->setCurrentItem(p.tree->topLevelItem(2));
        p.tree->setCurrentItem(p.tree->topLevelItem(0));
        QCOMPARE(VideoWnd::journal(), (QStringList { "autoStop()", start }));
        // Empties the record while the dialog still lives, so that whatever is found after the
        // closing brace comes from its destruction.
        VideoWnd::clearJournal();
    }
    // Stopped before the window goes with the dialog.
    QCOMPARE(VideoWnd::journal().value(0), QStringLiteral("autoStop()"));
    QVERIFY(VideoWnd::journal().contains(QStringLiteral("~VideoWnd()")));
}

void CameraPropertiesTest::previewOfSwitchedOffCamera()
{
    seed();
    // Switches off the second channel and writes the device back with both channels. The record of
    // video calls is cleared after this, so it holds just what the dialog does.
    m_gate.channels[1].disabled = 1;
    QCOMPARE(m_fx.info()->SetDeviceParam(ZK_REQ_DEVICE_MODIFY, &m_gate.device, 1, m_gate.channels.data(), 2), 0);
    VideoWnd::clearJournal();
    CCameraProperties dialog(QStringLiteral("Camera 2"));
    // The window is still created, but an information text takes the place of startRealPlay.
    QCOMPARE(VideoWnd::journal(), (QStringList { "VideoWnd(false)", "setTab(1)", "showInfoText(19)" }));
    QVERIFY(!Pages(dialog).enabled()->isChecked());
}

void CameraPropertiesTest::previewWithoutDevice()
{
    // A channel whose device record is gone: nothing plays, nothing is said.
    seed();
    // Only the device row goes. The channel and storage rows can still be read, so the dialog
    // loads and fails just at finding the device to play from.
    QVERIFY(m_fx.database()->exec(QStringLiteral("DELETE FROM devices")));
    ModalAnswerer answerer(ModalAnswerer::CloseUnexpected);
    CCameraProperties dialog(QStringLiteral("Camera 1"));
    QCOMPARE(VideoWnd::journal(), (QStringList { "VideoWnd(false)", "setTab(1)" }));
    // Runs the event loop for a moment, so that a box opened with a delay has time to appear
    // before the test states that there was none.
    QTest::qWait(50);
    QVERIFY(answerer.seen().isEmpty());
}

// ---- the general page's rules ---------------------------------------------------

void CameraPropertiesTest::nameRule()
{
    seed();
    CCameraProperties dialog(QStringLiteral("Camera 1"));
    dialog.show();
    // The dialog has to be on screen before retype() is used, because fields gain and lose focus
    // properly only in a shown window.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    Pages p(dialog);
    ModalAnswerer answerer(ModalAnswerer::CloseUnexpected);

    // An empty name is put back to the stored one without a message. The next step leaves the
    // camera's own name in the field, which must not count as a duplicate although the database
    // holds it.
    retype(p.name(), QString());
    QCOMPARE(p.name()->text(), QStringLiteral("Camera 1"));
    retype(p.name(), QStringLiteral("Camera 1"));
    QCOMPARE(p.name()->text(), QStringLiteral("Camera 1"));
    QTest::qWait(50);
    QCOMPARE(seenBoxes(answerer), QStringList());

    // The answer is queued before the field is left, because a modal box can hold up this function
    // inside retype() until it is closed.
    answerer.answer(QStringLiteral("OK"));
    retype(p.name(), QStringLiteral("Camera 2"));
    QVERIFY(answerer.waitAllAnswered());
    QCOMPARE(seenBoxes(answerer), QStringList { "Orvel|Name already exists, modify the invalid!|OK" });
    QCOMPARE(p.name()->text(), QStringLiteral("Camera 1"));

    answerer.clear();
    // 25 characters are typed and the field stops taking them after 21, at "Entrance north side
    // c". Cutting the name short this way raises no message.
    retype(p.name(), QStringLiteral("Entrance north side cam 2"));
    QCOMPARE(p.name()->text(), QStringLiteral("Entrance north side c"));
    QTest::qWait(50);
    QCOMPARE(seenBoxes(answerer), QStringList());

    // Names that cannot be read are not taken to be free. The dialog is
    // active again after the boxes, so that leaving the field is noticed.
    QApplication::setActiveWindow(&dialog);
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    // With the table renamed, the query for the name fails while the connection itself stays good.
    // The expected result is an error box and the old name, not an accepted one.
    QVERIFY(m_fx.database()->exec(QStringLiteral("RENAME TABLE channels TO channels_away")));
    answerer.answer(QStringLiteral("OK"));
    retype(p.name(), QStringLiteral("Gate camera"));
    // The result is kept and checked only after the table has its name back. A failing QVERIFY
    // returns at once and would leave the table renamed.
    const bool answered = answerer.waitAllAnswered();
    QVERIFY(m_fx.database()->exec(QStringLiteral("RENAME TABLE channels_away TO channels")));
    QVERIFY(answered);
    QCOMPARE(seenBoxes(answerer), QStringList { "Orvel|Database error, the name cannot be checked!|OK" });
    QCOMPARE(p.name()->text(), QStringLiteral("Camera 1"));
}

void CameraPropertiesTest::channelLimit_data()
{
    QTest::addColumn<bool>("cameraEnabled");   // this camera switched on at load
    QTest::addColumn<int>("othersEnabled");    // further switched-on channels in the database
    QTest::addColumn<bool>("refused");

    // The limit is 256 switched-on channels. With 256 others on, this camera would be the 257th
    // and is refused; with 255 others it becomes the 256th and is accepted.
    QTest::newRow("256 others on, camera off") << false << 256 << true;
    QTest::newRow("255 others on, camera off") << false << 255 << false;
    // Here the camera is already one of the 256. It is switched off and on again, which must work
    // because switching it off frees its own place.
    QTest::newRow("camera one of 256") << true << 255 << false;
}

void CameraPropertiesTest::channelLimit()
{
    QFETCH(bool, cameraEnabled);
    QFETCH(int, othersEnabled);
    QFETCH(bool, refused);

    // The last argument numbers the first channel, which gives the name "Camera 900". The channels
    // of the second device count from 1, so the names cannot meet.
    TestDevice camera = makeDevice(QStringLiteral("Door"), QStringLiteral("127.0.0.30"), 8000, 1, 900);
    camera.channels[0].disabled = cameraEnabled ? 0 : 1;
    QVERIFY(m_fx.storeDevice(camera));
    // Three further channels are stored switched off. A limit that counted all channels would see
    // at least 258 on this device and refuse the cases that must pass.
    TestDevice big = makeDevice(QStringLiteral("Recorder"), QStringLiteral("127.0.0.31"), 8000, othersEnabled + 3);
    for (int i = othersEnabled; i < othersEnabled + 3; ++i)
        big.channels[i].disabled = 1;
    QVERIFY(m_fx.storeDevice(big));

    CCameraProperties dialog(QStringLiteral("Camera 900"));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    Pages p(dialog);
    QCOMPARE(p.enabled()->isChecked(), cameraEnabled);
    ModalAnswerer answerer(ModalAnswerer::CloseUnexpected);
    // The count has to fall from 256 to 255 with this click, or the next click would be refused.
    if (cameraEnabled) {
        p.enabled()->click();
        QVERIFY(!p.enabled()->isChecked());
    }
    if (refused)
        answerer.answer(QStringLiteral("OK"));
    p.enabled()->click();
    QVERIFY(answerer.waitAllAnswered());
    QTest::qWait(50);
    if (refused) {
        QCOMPARE(seenBoxes(answerer), QStringList {
            "Orvel|Have exceeded the maximum number of channels supported, please disable other channels|OK" });
        QVERIFY(!p.enabled()->isChecked());
        // Both outcomes end at 256: when refused, it is the 256 others without this camera; when
        // accepted, it is 255 others and this one.
        QCOMPARE(p.general->enabledChannels(), 256);
    } else {
        QCOMPARE(seenBoxes(answerer), QStringList());
        QVERIFY(p.enabled()->isChecked());
        QCOMPARE(p.general->enabledChannels(), 256);
    }
}

// ---- the recording page -------------------------------------------------------------

void CameraPropertiesTest::recordModes_data()
{
    QTest::addColumn<QString>("camera");
    // The order counts, because the buttons for motion and timer are disabled until
    // "Conditionally" is chosen.
    QTest::addColumn<QStringList>("clicks");       // radio buttons, in order
    QTest::addColumn<QString>("choose");           // schedule combo text; empty: leave it
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("schedule");         // stored schedule name; empty: all zero

    // "Always" and "Never" use no schedule, so the stored one is wiped to zero bytes. The two
    // conditional modes keep one: going from timer to motion leaves "Weekdays" in place.
    QTest::newRow("timer to always") << "Camera 1" << QStringList { "Always" } << "" << 0 << "";
    QTest::newRow("timer to never") << "Camera 1" << QStringList { "Never" } << "" << 1 << "";
    QTest::newRow("timer to motion") << "Camera 1" << QStringList { "Motion detection" } << "" << 2 << "Weekdays";
    QTest::newRow("timer, other schedule") << "Camera 1" << QStringList() << "ALWAYS" << 3 << "ALWAYS";
    // Camera 2 has no schedule selected. Choosing a conditional mode without picking one stores
    // the first real schedule, "ALWAYS", and not "Edit".
    QTest::newRow("always to motion: first schedule") << "Camera 2" << QStringList { "Conditionally", "Motion detection" }
                                                       << "" << 2 << "ALWAYS";
    QTest::newRow("always to timer, chosen") << "Camera 2" << QStringList { "Conditionally", "Timer recording" }
                                             << "Weekdays" << 3 << "Weekdays";
    QTest::newRow("always stays") << "Camera 2" << QStringList() << "" << 0 << "";
}

void CameraPropertiesTest::recordModes()
{
    QFETCH(QString, camera);
    QFETCH(QStringList, clicks);
    QFETCH(QString, choose);
    QFETCH(int, mode);
    QFETCH(QString, schedule);

    seed();
    QVERIFY2(m_fx.startServer(), qPrintable(m_fx.error()));
    const QString guid = camera == QLatin1String("Camera 1") ? m_camera1 : m_camera2;
    // The row as stored is the basis for the expected one. Only the mode and the schedule are
    // replaced, so the byte comparison at the end fails if saving touches anything else.
    const __tagZkStorageInfo before = m_fx.storageRow(guid);

    CCameraProperties dialog(camera);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    Pages p(dialog);
    p.tree->setCurrentItem(p.tree->topLevelItem(1));
    for (const QString& text : clicks) {
        QRadioButton* r = radio(p.record, text);
        // The enabled state is checked before the click, because click() does nothing on a
        // disabled button and the case would go on with the wrong mode.
        QVERIFY2(r && r->isEnabled(), qPrintable(text));
        r->click();
    }
    // Modes 2 and 3 are the conditional ones, and the lower panel must be enabled for these and
    // disabled for 0 and 1.
    const bool conditional = mode >= 2;
    QCOMPARE(radio(p.record, "Motion detection")->isEnabled(), conditional);
    if (!choose.isEmpty())
        p.schedules()->setCurrentIndex(p.schedules()->findText(choose));
    QTest::mouseClick(p.ok, Qt::LeftButton);

    __tagZkStorageInfo expected = before;
    expected.recordMode = mode;
    // Seconds the user left alone stay as stored, even below 3.
    if (schedule.isEmpty())
        expected.schedule = zeroed<__tagZkSchedulesInfo>();
    else
        expected.schedule = schedule == QLatin1String("ALWAYS") ? m_always : m_weekdays;
    const __tagZkStorageInfo after = m_fx.storageRow(guid);
    // The mode and the schedule name are compared first because they give a readable message; the
    // bytes then cover the rest of the record.
    QCOMPARE(after.recordMode, mode);
    QCOMPARE(txt(after.schedule.name), schedule);
    QCOMPARE(bytesOf(after), bytesOf(expected));
}

void CameraPropertiesTest::secondsBelowThreeBecomeThree_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("empty") << "" << "3";
    QTest::newRow("0") << "0" << "3";
    QTest::newRow("2") << "2" << "3";
    // 3 is the smallest value kept as typed; anything lower, or an empty field, is raised to 3
    // when the field is left.
    QTest::newRow("3") << "3" << "3";
    QTest::newRow("255") << "255" << "255";
    // The keys arrive one at a time: "2" and "25" are taken, but the "6" would make 256, above the
    // highest value of 255, and is dropped.
    QTest::newRow("256 cannot be typed") << "256" << "25";
}

void CameraPropertiesTest::secondsBelowThreeBecomeThree()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);

    seed();
    QVERIFY2(m_fx.startServer(), qPrintable(m_fx.error()));
    CCameraProperties dialog(QStringLiteral("Camera 1"));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    Pages p(dialog);
    p.tree->setCurrentItem(p.tree->topLevelItem(1));
    retype(p.seconds().at(0), typed);
    QCOMPARE(p.seconds().at(0)->text(), shown);
    QTest::mouseClick(p.ok, Qt::LeftButton);
    // The row must hold what the field showed after it was left, for instance 25 when "256" was
    // typed.
    QCOMPARE(m_fx.storageRow(m_camera1).preRecordSeconds, qMax(3, shown.toInt()));
}

void CameraPropertiesTest::scheduleEditor()
{
    seed();
    CCameraProperties dialog(QStringLiteral("Camera 1"));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    Pages p(dialog);
    p.tree->setCurrentItem(p.tree->topLevelItem(1));
    // Unsaved edit on the page, discarded by the reload after a save.
    radio(p.record, "Motion detection")->click();

    QString title;
    // The hook runs while setCurrentIndex(0) below is still working, so the local variables it
    // captures by reference are alive. It plays the user's part inside the editor.
    ScheduleCalls::setHook([&](CTimetable* editor) {
        title = editor->windowTitle();
        // The user saves a new schedule in the editor, then closes it.
        const __tagZkSchedulesInfo night = makeSchedule(QStringLiteral("Night"), QStringLiteral("0,0,21600"));
        m_fx.info()->SetSchedulesInfo(ZK_REQ_RECORD_SCHEDULE_ADD, &night, 1);
        // This signal tells the properties dialog that something was saved, which makes it read
        // the schedules and the camera again.
        emit editor->isChange();
        // The closing is left to the event loop, so it takes effect after the hook has returned
        // and the editor is running.
        QTimer::singleShot(0, editor, &QDialog::reject);
    });
    p.schedules()->setCurrentIndex(0);
    // The second part is the schedule that was selected before "Edit" was chosen, so the editor
    // opens on "Weekdays". The camera's GUID comes after it.
    QCOMPARE(ScheduleCalls::calls(), QStringList { QStringLiteral("camera Camera 1|Weekdays|%1|2").arg(m_camera1) });
    QCOMPARE(title, QStringLiteral("Schedule Properties - Camera 1"));
    QCOMPARE(comboItems(p.schedules()), (QStringList { "Edit", "ALWAYS", "Weekdays", "Night" }));
    // "Night" was added to the list but not given to the camera, so the reload selects "Weekdays"
    // again. The click on "Motion detection" was never saved, and the stored mode 3 brings back
    // "Timer recording".
    QCOMPARE(p.schedules()->currentText(), QStringLiteral("Weekdays"));
    QVERIFY(radio(p.record, "Timer recording")->isChecked());

    // Filling the combo never opens the editor; neither does another schedule.
    ScheduleCalls::setHook([](CTimetable* editor) { QTimer::singleShot(0, editor, &QDialog::reject); });
    p.schedules()->setCurrentIndex(1);
    QCOMPARE(ScheduleCalls::calls().size(), 1);
}

// A fresh installation has no schedule: the box holds only "Edit", and
// choosing it still opens the editor. Closing the editor never leaves "Edit"
// chosen; a schedule it stored for the camera is then shown and chosen.
void CameraPropertiesTest::editWithNoScheduleStored()
{
    // Builds its own rows because seed() stores two schedules. The mode is 1, "Never", so the test
    // has to choose "Conditionally" before the schedule box can be used.
    m_gate = makeDevice(QStringLiteral("Gate"), QStringLiteral("127.0.0.21"), 8000, 1);
    QVERIFY(m_fx.storeDevice(m_gate));
    m_camera1 = txt(m_gate.channels[0].channelGuid);
    __tagZkStorageInfo row = makeStorage(m_camera1, QStringLiteral("/data/rec"));
    row.recordMode = 1;
    QCOMPARE(m_fx.info()->SetStorageInfo(ZK_REQ_STORAGE_ADD, &row, 1), 0);

    CCameraProperties dialog(QStringLiteral("Camera 1"));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    Pages p(dialog);
    p.tree->setCurrentItem(p.tree->topLevelItem(1));
    QVERIFY(ScheduleCalls::calls().isEmpty());
    radio(p.record, "Conditionally")->click();
    QVERIFY(p.schedules()->isEnabled());
    QCOMPARE(comboItems(p.schedules()), QStringList { "Edit" });

    // Closed without a change: the page keeps its edits and shows no "Edit".
    ScheduleCalls::setHook([](CTimetable* editor) { QTimer::singleShot(0, editor, &QDialog::reject); });
    p.schedules()->setCurrentIndex(0);
    // The part between the two bars is empty because no schedule was selected when the editor was
    // opened.
    QCOMPARE(ScheduleCalls::calls(), QStringList { QStringLiteral("camera Camera 1||%1|2").arg(m_camera1) });
    // Going back to -1 is more than appearance: a combo box reports a change only when its index
    // differs, so "Edit" left at index 0 could not be chosen a second time.
    QCOMPARE(p.schedules()->currentIndex(), -1);
    QVERIFY(radio(p.record, "Conditionally")->isChecked());

    // The user makes "Night" there; the editor stores it for the camera.
    const __tagZkSchedulesInfo night = makeSchedule(QStringLiteral("Night"), QStringLiteral("1,0,21600"));
    // This hook replaces the first one. It stores the new schedule and also the camera's row with
    // mode 2, before it signals the change, so the reload finds both.
    ScheduleCalls::setHook([&](CTimetable* editor) {
        m_fx.info()->SetSchedulesInfo(ZK_REQ_RECORD_SCHEDULE_ADD, &night, 1);
        __tagZkStorageInfo written = row;
        written.recordMode = 2;
        written.schedule = night;
        m_fx.info()->SetStorageInfo(ZK_REQ_STORAGE_MODIFY, &written, 1);
        emit editor->isChange();
        QTimer::singleShot(0, editor, &QDialog::reject);
    });
    p.schedules()->setCurrentIndex(0);
    QCOMPARE(ScheduleCalls::calls().size(), 2);
    QCOMPARE(comboItems(p.schedules()), (QStringList { "Edit", "Night" }));
    QCOMPARE(p.schedules()->currentText(), QStringLiteral("Night"));
    QVERIFY(radio(p.record, "Motion detection")->isChecked());
    // Asks the page directly for what a save would store, without pressing OK. This shows that the
    // selected schedule is held as a full record and not just shown as text.
    __tagZkStorageInfo out = zeroed<__tagZkStorageInfo>();
    p.record->getInfo(&out);
    QCOMPARE(out.recordMode, 2);
    QCOMPARE(txt(out.schedule.name), QStringLiteral("Night"));
}

// ---- OK -----------------------------------------------------------------------------------

void CameraPropertiesTest::okWritesEveryPage()
{
    seed();
    QVERIFY2(m_fx.startServer(), qPrintable(m_fx.error()));
    // Both rows are read before the dialog exists. The expected rows are copies with just the
    // edited fields changed, so a lost or altered field shows up in the byte comparisons.
    const __tagZkStorageInfo before = m_fx.storageRow(m_camera1);
    const __tagZkChannelParam channelBefore = storedChannel(m_camera1);

    CCameraProperties dialog(QStringLiteral("Camera 1"));
    QSignalSpy changed(&dialog, &CCameraProperties::dataChange);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    Pages p(dialog);
    ModalAnswerer answerer(ModalAnswerer::CloseUnexpected);
    retype(p.name(), QStringLiteral("Lobby"));
    p.enabled()->click();
    p.tree->setCurrentItem(p.tree->topLevelItem(1));
    // The box is ticked before the number is typed, because the post-record seconds are disabled
    // for this camera until then.
    p.prePost().at(1)->click();
    retype(p.seconds().at(1), QStringLiteral("30"));
    // "Never" clears the schedule, but the post-record setting is still stored: the expected row
    // has mode 1 together with 30 seconds.
    radio(p.record, "Never")->click();
    p.tree->setCurrentItem(p.tree->topLevelItem(2));
    retype(p.pathFields().at(0), QStringLiteral("/mnt/big/Record"));
    retype(p.pathFields().at(1), QStringLiteral("/mnt/big/Archives"));
    // Index 1 stands for hours. The 36 typed next is therefore stored as 36 * 60 = 2160 minutes.
    p.unit()->setCurrentIndex(1);
    retype(p.pathFields().at(2), QStringLiteral("36"));
    QTest::mouseClick(p.ok, Qt::LeftButton);

    QVERIFY(!dialog.isVisible());
    QCOMPARE(changed.count(), 1);
    QVERIFY2(seenBoxes(answerer).isEmpty(), qPrintable(seenBoxes(answerer).join(QLatin1Char('\n'))));
    // The server could be reached, so no restart was asked for.
    QCOMPARE(FakeSteward::calls(), QStringList());

    __tagZkStorageInfo storage = before;
    storage.recordMode = 1;
    storage.schedule = zeroed<__tagZkSchedulesInfo>();
    storage.postRecordEnabled = 1;
    storage.postRecordSeconds = 30;
    RecordField::setText(storage.recordPath, QStringLiteral("/mnt/big/Record"));
    RecordField::setText(storage.archivePath, QStringLiteral("/mnt/big/Archives"));
    storage.retentionMinutes = 36 * 60;
    QCOMPARE(storageText(m_fx.storageRow(m_camera1)), storageText(storage));
    QCOMPARE(bytesOf(m_fx.storageRow(m_camera1)), bytesOf(storage));
    // Saving one camera must leave the row of the other camera on the same device byte for byte as
    // it was.
    QCOMPARE(bytesOf(m_fx.storageRow(m_camera2)), bytesOf(makeStorage(m_camera2)));

    __tagZkChannelParam channel = channelBefore;
    RecordField::setText(channel.name, QStringLiteral("Lobby"));
    channel.disabled = 1;
    QCOMPARE(bytesOf(storedChannel(m_camera1)), bytesOf(channel));
    QCOMPARE(m_fx.rows(QStringLiteral("devices")), QList<QByteArray> { bytesOf(m_gate.device) });

    const auto journal = m_fx.journal();
    // The server is told of the storage first and of the device second, each once.
    QCOMPARE(ServerJournal::calls(journal), (QStringList { "storage 102", "device 2" }));
    QCOMPARE(journal.at(0).recordsOfType(QStringLiteral("storage")), QList<QByteArray> { bytesOf(storage) });
    QCOMPARE(journal.at(1).recordsOfType(QStringLiteral("device")), QList<QByteArray> { bytesOf(m_gate.device) });
    // What is sent equals what was stored, and the device message carries just the edited channel,
    // not both channels of "Gate".
    QCOMPARE(journal.at(1).recordsOfType(QStringLiteral("channel")), QList<QByteArray> { bytesOf(channel) });
}

void CameraPropertiesTest::okWithoutChangesWritesBoth()
{
    seed();
    QVERIFY2(m_fx.startServer(), qPrintable(m_fx.error()));
    const QList<QByteArray> storageBefore = m_fx.rows(QStringLiteral("storage"));
    const QList<QByteArray> channelsBefore = m_fx.rows(QStringLiteral("channels"));
    CCameraProperties dialog(QStringLiteral("Camera 1"));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTest::mouseClick(Pages(dialog).ok, Qt::LeftButton);
    // The messages show that OK writes even when nothing was edited. The unchanged rows of both
    // tables then show that loading and saving loses nothing.
    QCOMPARE(ServerJournal::calls(m_fx.journal()), (QStringList { "storage 102", "device 2" }));
    QCOMPARE(m_fx.rows(QStringLiteral("storage")), storageBefore);
    QCOMPARE(m_fx.rows(QStringLiteral("channels")), channelsBefore);
}

void CameraPropertiesTest::writeFailures_data()
{
    QTest::addColumn<QString>("refusedTable");   // the database refuses updates of it
    QTest::addColumn<QString>("server");         // "up" or "down"
    QTest::addColumn<int>("stopResult");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QStringList>("steward");
    QTest::addColumn<QStringList>("journal");

    const QString first = QStringLiteral("Database error modify storage failure!");
    const QString server = QStringLiteral("Server error, restart the server!");
    const QString none = QStringLiteral("\nNothing was saved.");
    // One transaction: a refused write keeps the other from being kept, and
    // the recording server hears of neither.
    QTest::newRow("storage refused") << "storage" << "up" << 1
                                     << QStringList { first, "Database error ,modify storage failure!" + none }
                                     << QStringList() << QStringList();
    // The second write is the one refused here, after the storage write has gone through. An empty
    // journal shows that the server is told only once both writes are kept.
    QTest::newRow("device refused") << "channels" << "up" << 1
                                    << QStringList { "Database error ,modify device device failure!" + none }
                                    << QStringList() << QStringList();
    // The database takes both writes and only the message to the server fails. The user sees one
    // box, and the service is stopped and then started.
    QTest::newRow("server down") << "" << "down" << 1 << QStringList { server } << QStringList { kStop, kStart }
                                 << QStringList();
    // A stop result of 0 means that the service did not stop, so no start is tried. The user reads
    // the same text as in the case before.
    QTest::newRow("server down, stop fails") << "" << "down" << 0 << QStringList { server } << QStringList { kStop }
                                             << QStringList();
    // Gives the same boxes as with the server up, because a refused write ends the saving before
    // the server is contacted. No restart is asked for either.
    QTest::newRow("storage refused, server down") << "storage" << "down" << 1
                                                  << QStringList { first, "Database error ,modify storage failure!" + none }
                                                  << QStringList() << QStringList();
}

void CameraPropertiesTest::writeFailures()
{
    QFETCH(QString, refusedTable);
    QFETCH(QString, server);
    QFETCH(int, stopResult);
    QFETCH(QStringList, boxes);
    QFETCH(QStringList, steward);
    QFETCH(QStringList, journal);

    seed();
    // Either a server that keeps a journal, or a port where nobody answers. In the second case the
    // journal stays empty.
    if (server == QLatin1String("up"))
        QVERIFY2(m_fx.startServer(), qPrintable(m_fx.error()));
    else
        QVERIFY(m_fx.pointAtDeadPort());
    if (!refusedTable.isEmpty())
        QVERIFY2(m_fx.refuse(refusedTable, QStringLiteral("UPDATE")), qPrintable(m_fx.error()));
    FakeSteward::setStopResult(QStringLiteral("Orvel_Server"), stopResult);

    CCameraProperties dialog(QStringLiteral("Camera 1"));
    QSignalSpy changed(&dialog, &CCameraProperties::dataChange);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    ModalAnswerer answerer(ModalAnswerer::CloseUnexpected);
    // One answer for each expected box, queued before the click because the boxes are modal and
    // come up one after another while OK is handled.
    for (int i = 0; i < boxes.size(); ++i)
        answerer.answer(QStringLiteral("OK"));
    QTest::mouseClick(Pages(dialog).ok, Qt::LeftButton);
    QVERIFY(answerer.waitAllAnswered());

    QStringList expected;
    for (const QString& text : boxes)
        expected << QStringLiteral("Orvel|%1|OK").arg(text);
    QCOMPARE(seenBoxes(answerer), expected);
    QCOMPARE(FakeSteward::calls(), steward);
    QCOMPARE(ServerJournal::calls(m_fx.journal()), journal);
    // Refused, nothing was kept: the dialog stays open to be saved again.
    const bool refused = !refusedTable.isEmpty();
    // A server that is down does not count as a failed save: the rows are stored, so the dialog
    // reports the change and closes. A refused table gives no signal and keeps the dialog open.
    QCOMPARE(changed.count(), refused ? 0 : 1);
    QCOMPARE(dialog.isVisible(), refused);
}

void CameraPropertiesTest::unreadableCameraDoesNotOpen_data()
{
    QTest::addColumn<bool>("withStorage");
    QTest::addColumn<QString>("camera");
    QTest::addColumn<bool>("databaseStopped");
    QTest::addColumn<QString>("reason");
    const QString gone = QStringLiteral("The camera is no longer stored.");
    // The first two cases reach the database and find no matching row; the third cannot reach it
    // at all. The two reasons are worded differently, so the dialog has to tell them apart.
    QTest::newRow("no storage row") << false << "Camera 1" << false << gone;
    QTest::newRow("no camera of that name") << true << "Nobody" << false << gone;
    QTest::newRow("database stopped") << true << "Camera 1" << true << "The database cannot be reached.";
}

// A camera that could not be read is never shown as blank pages that take
// edits: the user reads why, the dialog does not open, nothing is written.
void CameraPropertiesTest::unreadableCameraDoesNotOpen()
{
    QFETCH(bool, withStorage);
    QFETCH(QString, camera);
    QFETCH(bool, databaseStopped);
    QFETCH(QString, reason);
    seed(withStorage);
    QVERIFY2(m_fx.startServer(), qPrintable(m_fx.error()));
    // The tables are read before the database is stopped and compared after it has been restarted,
    // as neither is possible in between.
    const QList<QByteArray> channels = m_fx.rows(QStringLiteral("channels"));
    const QList<QByteArray> storage = m_fx.rows(QStringLiteral("storage"));
    if (databaseStopped)
        QVERIFY(m_fx.stopDatabase());

    // The dialog is constructed before there is anything to answer a box, so the message must come
    // from exec() and not from the constructor.
    CCameraProperties dialog(camera);
    QSignalSpy changed(&dialog, &CCameraProperties::dataChange);
    ModalAnswerer answerer(ModalAnswerer::CloseUnexpected);
    answerer.answer(QStringLiteral("OK"));
    // exec() must return Rejected by itself, once the message has been answered. The answers
    // queued here are for that one box only.
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    QVERIFY(answerer.waitAllAnswered());
    QCOMPARE(answerer.texts(), QStringList { "The camera settings could not be read!" });
    QCOMPARE(answerer.seen().at(0).informative, reason);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(changed.count(), 0);
    if (databaseStopped)
        QVERIFY(m_fx.restartDatabase());
    QCOMPARE(m_fx.rows(QStringLiteral("channels")), channels);
    QCOMPARE(m_fx.rows(QStringLiteral("storage")), storage);
    QCOMPARE(ServerJournal::calls(m_fx.journal()), QStringList());
}

void CameraPropertiesTest::tooLongFolderIsRefused()
{
    seed();
    QVERIFY2(m_fx.startServer(), qPrintable(m_fx.error()));
    CCameraProperties dialog(QStringLiteral("Camera 1"));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    Pages p(dialog);
    // 255 bytes fit with the terminator; 128 two-byte characters do not.
    const QString fits = QLatin1Char('/') + QString(254, QLatin1Char('a'));
    // Takes 1 + 128 * 2 = 257 bytes in UTF-8 but is only 129 characters long. A limit that counted
    // characters would let it pass, while the 255 plain characters above must be accepted.
    const QString tooLong = QLatin1Char('/') + QString(128, QChar(0x00E9));
    // setText is not filtered by a validator, so the long name reaches the check made on OK.
    p.pathFields().at(1)->setText(tooLong);
    ModalAnswerer answerer(ModalAnswerer::CloseUnexpected);
    answerer.answer(QStringLiteral("OK"));
    QTest::mouseClick(p.ok, Qt::LeftButton);
    QVERIFY(answerer.waitAllAnswered());
    QCOMPARE(answerer.texts(), QStringList { QStringLiteral("The folder name is too long to be stored: %1").arg(tooLong) });
    QVERIFY(dialog.isVisible());
    QCOMPARE(ServerJournal::calls(m_fx.journal()), QStringList());

    // Corrects the name in the same dialog, which shows that it can still be saved after a
    // refusal.
    p.pathFields().at(1)->setText(fits);
    QTest::mouseClick(p.ok, Qt::LeftButton);
    QCOMPARE(txt(m_fx.storageRow(m_camera1).archivePath), fits);
}

void CameraPropertiesTest::chosenFolderShowsForwardSlashes()
{
    seed();
    QTemporaryDir scratch;
    // A folder whose name holds a backslash, as a Windows path would.
    const QString chosen = scratch.filePath(QStringLiteral("Orvel\\Record"));
    QVERIFY(QDir().mkpath(chosen));
    CCameraProperties dialog(QStringLiteral("Camera 1"));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    Pages p(dialog);
    p.tree->setCurrentItem(p.tree->topLevelItem(2));
    // The line edits of the recording page have the same object name, so the search is limited to
    // push buttons on the paths page. Index 0 belongs to the record folder and index 1 to the
    // archive folder.
    auto browse = p.paths->findChildren<QPushButton*>(QStringLiteral("btnOpenRAP"));
    QCOMPARE(browse.size(), 2);
    ModalAnswerer answerer(ModalAnswerer::CloseUnexpected);
    answerer.chooseFile(chosen);
    QTest::mouseClick(browse.at(1), Qt::LeftButton);
    QVERIFY(answerer.waitAllAnswered());
    QCOMPARE(answerer.seen().value(0).title, QStringLiteral("Select Folder"));
    QCOMPARE(p.pathFields().at(1)->text(), scratch.filePath(QStringLiteral("Orvel/Record")));
    QCOMPARE(p.pathFields().at(0)->text(), QStringLiteral("/data/rec"));
}

void CameraPropertiesTest::deleteRecordings_data()
{
    QTest::addColumn<QString>("which");       // "Delete Record" or "Delete Archives"
    QTest::addColumn<QString>("answer");      // "Yes", "No", or "Return" pressed on the question
    QTest::addColumn<QString>("folder");      // "scratch", "empty" or "missing sub-folder"
    QTest::addColumn<bool>("gone");

    QTest::newRow("record, yes") << "Delete Record" << "Yes" << "scratch" << true;
    QTest::newRow("record, no") << "Delete Record" << "No" << "scratch" << false;
    QTest::newRow("archives, yes") << "Delete Archives" << "Yes" << "scratch" << true;
    // "Yes" is answered but there is nothing to delete, so a second box reports the failure. The
    // same is expected when the folder field is empty.
    QTest::newRow("record, no sub-folder") << "Delete Record" << "Yes" << "missing sub-folder" << false;
    QTest::newRow("record, empty folder") << "Delete Record" << "Yes" << "empty" << false;
    QTest::newRow("archives, empty folder") << "Delete Archives" << "Yes" << "empty" << false;
    // Nothing irreversible happens on Return.
    QTest::newRow("record, Return") << "Delete Record" << "Return" << "scratch" << false;
    QTest::newRow("archives, Return") << "Delete Archives" << "Return" << "scratch" << false;
}

void CameraPropertiesTest::deleteRecordings()
{
    QFETCH(QString, which);
    QFETCH(QString, answer);
    QFETCH(QString, folder);
    QFETCH(bool, gone);

    seed();
    // Declared before the dialog, so the dialog is destroyed first and the folder is removed after
    // it.
    QTemporaryDir scratch;
    const QString base = scratch.filePath(QStringLiteral("Orvel"));
    const QString outside = scratch.filePath(QStringLiteral("outside"));
    QVERIFY(writeFile(outside + QStringLiteral("/keep.mp4")));
    // Recordings lie in a sub-folder named by the channel's GUID below the chosen folder. Only
    // this sub-folder may be deleted.
    const QString mine = base + QLatin1Char('/') + m_camera1;
    const QString other = base + QLatin1Char('/') + m_camera2;
    if (folder != QLatin1String("missing sub-folder")) {
        QVERIFY(writeFile(mine + QStringLiteral("/00.mp4")));
        // A link inside the camera's own folder points outside it. Deleting has to remove the link
        // itself; following it would take keep.mp4 as well.
        QVERIFY(QFile::link(outside, mine + QStringLiteral("/linked")));
    }
    QVERIFY(writeFile(other + QStringLiteral("/01.mp4")));
    // A file directly in the chosen folder and the other camera's sub-folder must both survive,
    // which would not be so if the chosen folder itself were deleted.
    QVERIFY(writeFile(base + QStringLiteral("/loose.mp4")));

    CCameraProperties dialog(QStringLiteral("Camera 1"));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    Pages p(dialog);
    p.tree->setCurrentItem(p.tree->topLevelItem(2));
    const int field = which == QLatin1String("Delete Record") ? 0 : 1;
    // The path is only typed and not saved, so deleting works on what the page shows and not on
    // the stored "/data/rec". An empty field must not lead to any deletion.
    p.pathFields().at(field)->setText(folder == QLatin1String("empty") ? QString() : base);

    const bool byKey = answer == QLatin1String("Return");
    // For the Return cases the answerer must leave the question alone, because the key press below
    // is to close it.
    ModalAnswerer answerer(byKey ? ModalAnswerer::WaitForAnswers : ModalAnswerer::CloseUnexpected);
    QString keyedBox;
    QTimer keys;
    keys.setInterval(20);
    // The click further down does not return while the question is open, so the key has to come
    // from a timer. It looks every 20 ms until a message box is the active modal window.
    connect(&keys, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        // Stopped before the key is sent, so that no later tick presses Return on another box. The
        // text is also read first, as the box may be gone after the key.
        keys.stop();
        keyedBox = box->text();
        QTest::keyClick(box, Qt::Key_Return);
    });
    if (byKey)
        keys.start();
    else
        answerer.answer(answer);
    // A second box is expected only when the user confirmed and nothing was deleted. After "No"
    // there is just the question.
    const bool failure = answer == QLatin1String("Yes") && !gone;
    if (failure)
        answerer.answer(QStringLiteral("Ok"));
    QTest::mouseClick(buttonByText(p.paths, which), Qt::LeftButton);
    QVERIFY(answerer.waitAllAnswered());
    // No answer was queued in these cases, so the checks on seen boxes do not apply. Return must
    // have closed the question and left the recording in place.
    if (byKey) {
        QCOMPARE(keyedBox, QStringLiteral("This operation is not reversible, confirm the deletion?"));
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(QFileInfo::exists(mine + QStringLiteral("/00.mp4")));
        return;
    }

    QStringList boxes { QStringLiteral("%1|This operation is not reversible, confirm the deletion?|%2").arg(which, answer) };
    if (failure) {
        boxes << QStringLiteral("%1|%2|Ok").arg(which, field == 0
            ? QStringLiteral("It is recording or file does not exist, part delete failed")
            : QStringLiteral("It is Archiving or file does not exist, part delete failed"));
    }
    QCOMPARE(seenBoxes(answerer), boxes);
    // In the "missing sub-folder" case the folder was never made, so it must be absent although
    // nothing was deleted. In the other cases it is gone only when the deletion went through.
    QCOMPARE(QFileInfo::exists(mine), !gone && folder != QLatin1String("missing sub-folder"));
    QVERIFY(QFileInfo::exists(outside + QStringLiteral("/keep.mp4")));
    QVERIFY(QFileInfo::exists(other + QStringLiteral("/01.mp4")));
    QVERIFY(QFileInfo::exists(base + QStringLiteral("/loose.mp4")));
    // Deleting writes nothing.
    QCOMPARE(ServerJournal::calls(m_fx.journal()), QStringList());
}

// Supplies main() with an application object for the widgets. The class is declared in a source
// file, so its generated meta-object code has to be included below it.
QTEST_MAIN(CameraPropertiesTest)
#include "tst_cameraproperties.moc"
