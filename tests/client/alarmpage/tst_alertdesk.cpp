/*
 * Checks the alarm store, the table model and the page that shows them, from single records up to
 * painted pixels. Alarms are built as raw records and handed to the one shared store, whose change
 * signal leads a visible page to bring its model level after a short delay. For that reason,
 * checks that depend on the page's refresh poll with QTRY_COMPARE, while those on the store alone
 * compare at once. The store outlives a test function unless it is released, so cleanup() drops it
 * and the next function begins with no alarms.
 */
#include "alarmdatamanager.h"
#include "alarmmodel.h"
#include "alarmprocesswidget.h"
#include "alertdesk.h"
#include "itemviewcells.h"
#include "tiptext.h"

#include <QAbstractItemModelTester>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLoggingCategory>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableView>
#include <QToolTip>
#include <QtTest>

#include <cstring>

namespace {

// Filled by keepDebug() and emptied by init(), so it holds the lines of the running test function
// or data row only.
QStringList g_debugLines;
QtMessageHandler g_previous = nullptr;

// Sits in Qt's message chain for the whole run. Debug lines starting with "addAlarm()" are kept
// for comparison and not printed; everything else goes on to the handler that was there before, so
// warnings and test output still appear.
void keepDebug(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtDebugMsg && text.startsWith("addAlarm()"))
        g_debugLines << text;
    else if (g_previous)
        g_previous(type, context, text);
}

// Builds a record with just the given fields set. Zeroing it first matters: the GUID is copied
// without its terminator, and the zeros behind it end the string. alarm(7) gives "GUID-7" followed
// by zero bytes.
__tagZkAlarmData alarm(int id, int type = 1, int status = 0)
{
    __tagZkAlarmData a;
    std::memset(&a, 0, sizeof a);
    a.id = id;
    a.alarmType = type;
    a.status = status;
    const QByteArray guid = QString("GUID-%1").arg(id).toLatin1();
    std::memcpy(a.guid, guid.constData(), size_t(guid.size()));
    return a;
}

// Adds the ids from first to last, both included, all of type 1. The loop never returns to the
// event loop, so a timer in a page cannot fire before the whole run is in the store.
void addAlarms(int first, int last, int status = 0)
{
    for (int id = first; id <= last; ++id) {
        const auto a = alarm(id, 1, status);
        AlarmDataManager::instance()->addAlarm(&a);
    }
}

// Rests the pointer on a cell and returns what its tool tip reads.
QString tipOfCell(QTableView* table, const QModelIndex& index)
{
    const QRect cell = table->visualRect(index);
    // A cell scrolled out of view cannot be hovered. The bracketed texts returned here and below
    // stand in for a tip, so a failed comparison says which step went wrong.
    if (!table->viewport()->rect().intersects(cell))
        return QStringLiteral("<cell not shown>");
    // The centre of the visible part, not of the cell: a wide cell may reach past the viewport,
    // and its own centre could then lie outside.
    const QPoint at = cell.intersected(table->viewport()->rect()).center();
    QHelpEvent hover(QEvent::ToolTip, at, table->viewport()->mapToGlobal(at));
    QApplication::sendEvent(table->viewport(), &hover);
    // The tip may not be up as soon as the event has been handled, so its appearance is waited
    // for.
    if (!QTest::qWaitFor([] { return QToolTip::isVisible(); }))
        return QStringLiteral("<no tool tip>");
    const QString text = shownToolTip();
    QToolTip::hideText();
    // hideText() takes the tip down after a short delay. Without this wait the next call could
    // find the old tip still visible and read its text.
    const bool gone = QTest::qWaitFor([] { return !QToolTip::isVisible(); });
    return gone ? text : QStringLiteral("<tool tip stays>");
}

// Reads the id from column 0. A row the model doesn't have gives an invalid value and so 0, which
// lets QTRY_COMPARE poll for row 199 while the model is still shorter.
int idAt(const QAbstractItemModel* model, int row)
{
    return model->data(model->index(row, 0)).toInt();
}

} // namespace

// Qt Test runs the private slots in the order they are declared. A slot ending in _data supplies
// the rows for the slot of the same name, and init() and cleanup() run around each of those rows.
class TestAlertdesk : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void storeKeepsTheNewest200InOrder();
    void nullAlarmDoesNothing();
    void guidIsReadWithinItsField();
    void releaseTwiceIsHarmless();
    void noLinePerAlarmUnlessAskedFor();
    void modelHeadersAndRows();
    void modelStepsTowardsTheStore_data();
    void modelStepsTowardsTheStore();
    void modelForgetsAStoreThatIsGone();
    void pageRefreshesOnlyWhenShown();
    void hiddenPageRowsChangeOnlyWithSignals();
    void burstOfAlarmsIsOneRefresh();
    void selectionAndPlaceSurviveNewAlarms();
    void tableAtItsNewestFollowsNewAlarms();
    void countersShowTheirNumbers();
    void columnsHoldTheirTexts();
    void shortenedCellsTipTheirWholeText_data();
    void shortenedCellsTipTheirWholeText();
    void tipsShowNamesLetterForLetter_data();
    void tipsShowNamesLetterForLetter();
    void pageLayout();
    void processPanelStartsCollapsed();
};

void TestAlertdesk::initTestCase()
{
    // Installed before the first test so that no store line is missed. The handler returned here
    // is needed twice: to pass other messages on, and to be put back at the end.
    g_previous = qInstallMessageHandler(keepDebug);
    // Turns on the category the store writes its line per alarm to. The tests that read
    // g_debugLines depend on this rule.
    QLoggingCategory::setFilterRules("orvel.alarms.debug=true");
}

void TestAlertdesk::cleanupTestCase()
{
    qInstallMessageHandler(g_previous);
}

void TestAlertdesk::init()
{
    g_debugLines.clear();
}

void TestAlertdesk::cleanup()
{
    // Also runs after a failed test, since a failing QCOMPARE only leaves the test function. Pages
    // are locals of the test functions and are gone by now.
    AlarmDataManager::ReleaseInstance();
}

// Fills the store to its limit of 200 and adds one more, then checks the count, the signals, the
// debug lines and the vector the page reads.
void TestAlertdesk::storeKeepsTheNewest200InOrder()
{
    AlarmDataManager* store = AlarmDataManager::instance();
    QSignalSpy changed(store, &AlarmDataManager::alarmDataChanged);
    for (int i = 1; i <= 200; ++i) {
        const auto a = alarm(i);
        store->addAlarm(&a);
    }
    QCOMPARE(store->count(), 200);
    QCOMPARE(store->alarmDatas()->size(), 200);
    const auto last = alarm(201, 3);
    store->addAlarm(&last);
    // One signal per alarm, also for the one that pushed another out.
    QCOMPARE(changed.count(), 201);
    QCOMPARE(store->count(), 200);
    // The size in the line is the count before the alarm is added: 0 for the first alarm and 200
    // for the 201st, which found the store full.
    QCOMPARE(g_debugLines.last(), QString("addAlarm(),size:200,guid:GUID-201,type:3"));
    QCOMPARE(g_debugLines.first(), QString("addAlarm(),size:0,guid:GUID-1,type:1"));
    // The vector the page reads follows the list: oldest dropped, arrival order.
    const QVector<__tagZkAlarmData>& shown = *store->alarmDatas();
    QCOMPARE(shown.size(), 200);
    QCOMPARE(shown.first().id, 2);
    QCOMPARE(shown.last().id, 201);
    // Neighbouring ids differ by exactly one, so nothing is missing, doubled or out of order
    // between 2 and 201.
    for (int i = 1; i < shown.size(); ++i)
        QCOMPARE(shown.at(i).id, shown.at(i - 1).id + 1);
    // Compares the whole record byte by byte, including the fields that alarm() left at zero.
    QCOMPARE(std::memcmp(&shown.last(), &last, sizeof last), 0);
}

void TestAlertdesk::nullAlarmDoesNothing()
{
    AlarmDataManager* store = AlarmDataManager::instance();
    QSignalSpy changed(store, &AlarmDataManager::alarmDataChanged);
    store->addAlarm(nullptr);
    QCOMPARE(changed.count(), 0);
    QVERIFY(g_debugLines.isEmpty());
    QCOMPARE(store->count(), 0);
}

// The GUID field holds 48 characters and may be full, with no zero at its end. The logged text
// must then stop at the field's size.
void TestAlertdesk::guidIsReadWithinItsField()
{
    auto a = alarm(1);
    std::memset(a.guid, 'G', sizeof a.guid); // no terminator in the field
    // Gives another field a text of its own, so characters read from there would show up in the
    // logged line.
    std::memcpy(a.deviceName, "NEXT", 5);
    AlarmDataManager::instance()->addAlarm(&a);
    QCOMPARE(g_debugLines.size(), 1);
    QCOMPARE(g_debugLines.first(), QString("addAlarm(),size:0,guid:%1,type:1").arg(QString(48, 'G')));
}

void TestAlertdesk::releaseTwiceIsHarmless()
{
    const auto a = alarm(1);
    AlarmDataManager::instance()->addAlarm(&a);
    AlarmDataManager::ReleaseInstance();
    AlarmDataManager::ReleaseInstance();
    // After a release, instance() hands out a fresh store with no alarms rather than the old one.
    QCOMPARE(AlarmDataManager::instance()->count(), 0);
    QVERIFY(AlarmDataManager::instance()->alarmDatas()->isEmpty());
}

void TestAlertdesk::noLinePerAlarmUnlessAskedFor()
{
    // Empty rules take back what initTestCase() switched on, leaving the category at its default,
    // in which the store must stay silent.
    QLoggingCategory::setFilterRules(QString());
    addAlarms(1, 50);
    // Put back before the checks, because a failing check leaves the function at once and later
    // tests would then run without their debug lines.
    QLoggingCategory::setFilterRules("orvel.alarms.debug=true");
    QCOMPARE(AlarmDataManager::instance()->count(), 50);
    QVERIFY(g_debugLines.isEmpty());
}

void TestAlertdesk::modelHeadersAndRows()
{
    AlarmModel model;
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(model.columnCount(), 6);
    const QStringList titles{"ID", "Processing Status", "Alarm Type", "Alarm Time", "Device", "Channel"};
    for (int c = 0; c < 6; ++c) {
        QCOMPARE(model.headerData(c, Qt::Horizontal).toString(), titles.at(c));
        // 132 is Qt::AlignCenter, 4 for the horizontal centre plus 128 for the vertical one.
        QCOMPARE(model.headerData(c, Qt::Horizontal, Qt::TextAlignmentRole).toInt(), 132);
        QCOMPARE(model.headerData(c, Qt::Horizontal, Qt::SizeHintRole).toSize(), QSize(150, 30));
        QVERIFY(!model.headerData(c, Qt::Horizontal, Qt::ToolTipRole).isValid());
    }
    QVERIFY(!model.headerData(0, Qt::Vertical).isValid());
    // Columns run from 0 to 5, so 6 is the first one past the end.
    QVERIFY(!model.headerData(6, Qt::Horizontal).isValid());

    QVector<__tagZkAlarmData> alarms{alarm(7, 2)};
    std::memcpy(alarms[0].deviceName, "Gate", 5);
    std::memset(alarms[0].channelName, 'C', sizeof alarms[0].channelName); // unterminated
    model.setAlarmData(nullptr); // ignored
    QCOMPARE(model.rowCount(), 0);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    // Loads the rows with a single reset. The model keeps its own copy, so the caller may change
    // or drop the vector afterwards.
    model.setAlarmData(&alarms);
    QCOMPARE(reset.count(), 1);
    QCOMPARE(model.rowCount(), 1);
    alarms.append(alarm(8)); // a copy: the vector may change behind it
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(model.data(model.index(0, 0)).toInt(), 7);
    QCOMPARE(model.data(model.index(0, 2)).toString(), QString("Video loss"));
    QCOMPARE(model.data(model.index(0, 4)).toString(), QString("Gate"));
    // The channel name fills its 64 characters without a terminator, and the model must return
    // just those 64.
    QCOMPARE(model.data(model.index(0, 5)).toString(), QString(64, 'C'));
    QCOMPARE(model.flags(model.index(0, 1)), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    // The table is for reading only: the flags lack ItemIsEditable, and writing to a cell is
    // refused.
    QVERIFY(!model.setData(model.index(0, 0), 1));
}

// rows and the last alarm shown, the store's count and alarms received:
// rows dropped at the top, alarms appended, or a reset.
void TestAlertdesk::modelStepsTowardsTheStore_data()
{
    QTest::addColumn<int>("rows");
    // The two running totals are qulonglong, so the values below need the ull suffix: Qt Test
    // checks that each value has exactly its column's type.
    QTest::addColumn<qulonglong>("shown");
    QTest::addColumn<int>("stored");
    QTest::addColumn<qulonglong>("received");
    QTest::addColumn<bool>("reset");
    QTest::addColumn<int>("drop");
    QTest::addColumn<int>("append");
    QTest::newRow("empty, store empty") << 0 << 0ull << 0 << 0ull << false << 0 << 0;
    QTest::newRow("empty, first alarms") << 0 << 0ull << 12 << 12ull << false << 0 << 12;
    QTest::newRow("level") << 12 << 12ull << 12 << 12ull << false << 0 << 0;
    QTest::newRow("three new, room left") << 12 << 12ull << 15 << 15ull << false << 0 << 3;
    QTest::newRow("full, one new") << 200 << 200ull << 200 << 201ull << false << 1 << 1;
    QTest::newRow("full, a burst of 50") << 200 << 1000ull << 200 << 1050ull << false << 50 << 50;
    // 230 - 190 = 40 alarms are new. 190 + 40 makes 230 rows, 30 more than the store keeps, so 30
    // go at the top and 40 come at the bottom.
    QTest::newRow("filling up past full") << 190 << 190ull << 200 << 230ull << false << 30 << 40;
    QTest::newRow("all 200 replaced") << 200 << 200ull << 200 << 400ull << false << 200 << 200;
    // 4800 alarms were missed but the store has only the last 200 of them, so append stops at 200
    // and every old row goes.
    QTest::newRow("more than 200 missed") << 200 << 200ull << 200 << 5000ull << false << 200 << 200;
    // All 5 old rows have left the store, so drop is limited to the rows there are, not to the 695
    // alarms that fell out.
    QTest::newRow("hidden long, few rows") << 5 << 5ull << 200 << 900ull << false << 5 << 200;
    // The total went down from 900 to 3, which one store cannot do. The rows belong to an earlier
    // store, and only a reset is right.
    QTest::newRow("a new store") << 200 << 900ull << 3 << 3ull << true << 0 << 0;
    // 5 rows cannot come from 2 alarms. Numbers that contradict each other lead to a reset instead
    // of a step worked out from them.
    QTest::newRow("more rows than alarms") << 5 << 2ull << 5 << 5ull << true << 0 << 0;
    QTest::newRow("one row more than alarms shown") << 3 << 2ull << 3 << 3ull << true << 0 << 0;
    QTest::newRow("a store holding one more than received") << 2 << 2ull << 3 << 2ull << true << 0 << 0;
    // 199 alarms are new, so exactly one old row stays. This is the last case before a full
    // replacement.
    QTest::newRow("all but one of 200 replaced") << 200 << 200ull << 200 << 399ull << false << 199 << 199;
}

void TestAlertdesk::modelStepsTowardsTheStore()
{
    QFETCH(int, rows);
    QFETCH(qulonglong, shown);
    QFETCH(int, stored);
    QFETCH(qulonglong, received);
    QFETCH(bool, reset);
    QFETCH(int, drop);
    QFETCH(int, append);
    const AlarmModel::Step step = AlarmModel::stepTowards(rows, shown, stored, received);
    QCOMPARE(step.reset, reset);
    QCOMPARE(step.drop, drop);
    QCOMPARE(step.append, append);
    // A step without a reset must end level with the store, as in 190 - 30 + 40 = 200. A reset
    // reloads everything, so its drop and append are not part of this sum.
    if (!reset)
        QCOMPARE(rows - drop + append, stored);
}

// Releases the store while a page still shows its rows. The model must be empty as soon as
// ReleaseInstance() returns, hence no waiting in the checks after it.
void TestAlertdesk::modelForgetsAStoreThatIsGone()
{
    Alertdesk page;
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    const auto a = alarm(1);
    AlarmDataManager::instance()->addAlarm(&a);
    QTRY_COMPARE(page.model()->rowCount(), 1);
    AlarmDataManager::ReleaseInstance();
    QCOMPARE(page.model()->rowCount(), 0);
    QVERIFY(!page.model()->data(page.model()->index(0, 0)).isValid());
}

void TestAlertdesk::pageRefreshesOnlyWhenShown()
{
    Alertdesk page;
    QSignalSpy inserted(page.model(), &QAbstractItemModel::rowsInserted);
    addAlarms(1, 1);
    // Twice the refresh delay, so a refresh wrongly started by the hidden page would have happened
    // by now.
    QTest::qWait(2 * Alertdesk::RefreshDelayMs);
    QCOMPARE(inserted.count(), 0); // hidden: the model is left alone
    QCOMPARE(page.model()->rowCount(), 0);

    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // Compared without polling: showing the page brings the model level itself and doesn't wait
    // for the delay.
    QCOMPARE(page.model()->rowCount(), 1); // at once on showing
    addAlarms(2, 2);
    QTRY_COMPARE(page.model()->rowCount(), 2);
    QCOMPARE(idAt(page.model(), 1), 2);

    page.hide();
    // The spy has counted since the start, so hiding is judged by the count not growing rather
    // than by zero.
    const int before = inserted.count();
    addAlarms(3, 3);
    QTest::qWait(2 * Alertdesk::RefreshDelayMs);
    QCOMPARE(inserted.count(), before);
}

// Shown once and hidden, the page's model must not change under its view:
// the rows it reports stay those it announced.
void TestAlertdesk::hiddenPageRowsChangeOnlyWithSignals()
{
    Alertdesk page;
    // Watches the model's signals throughout and fails the test if rows change without being
    // announced or the model breaks another rule of its interface.
    QAbstractItemModelTester tester(page.model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    addAlarms(1, 200);
    QTRY_COMPARE(page.model()->rowCount(), 200);
    page.hide();
    QSignalSpy inserted(page.model(), &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(page.model(), &QAbstractItemModel::rowsRemoved);
    QSignalSpy reset(page.model(), &QAbstractItemModel::modelReset);
    // The store moves on to alarms 31 to 230 while the hidden model must go on reporting 1 to 200.
    addAlarms(201, 230);
    QTest::qWait(2 * Alertdesk::RefreshDelayMs);
    QCOMPARE(inserted.count() + removed.count() + reset.count(), 0);
    QCOMPARE(page.model()->rowCount(), 200);
    QCOMPARE(idAt(page.model(), 0), 1);
    QCOMPARE(idAt(page.model(), 199), 200);
    // Shown again: the newest 200, by removing and inserting rows.
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // The spy was set up while the page was hidden, so it covers the catching up on showing. A
    // reset there would lose the selection and the scroll position.
    QCOMPARE(reset.count(), 0);
    QCOMPARE(page.model()->rowCount(), 200);
    // 230 alarms received, of which the last 200 are kept: 31 to 230.
    QCOMPARE(idAt(page.model(), 0), 31);
    QCOMPARE(idAt(page.model(), 199), 230);
}

void TestAlertdesk::burstOfAlarmsIsOneRefresh()
{
    Alertdesk page;
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    addAlarms(1, 200);
    QTRY_COMPARE(page.model()->rowCount(), 200);
    // Set up after the first 200 rows have arrived, so the spies count only what the burst causes.
    QSignalSpy inserted(page.model(), &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(page.model(), &QAbstractItemModel::rowsRemoved);
    QSignalSpy reset(page.model(), &QAbstractItemModel::modelReset);
    // 500 alarms reach the store before the event loop runs again. Once the delay is over, a
    // single refresh removes the 200 old rows and inserts alarms 501 to 700.
    addAlarms(201, 700);
    QTRY_COMPARE(idAt(page.model(), 199), 700);
    QCOMPARE(reset.count(), 0);
    QCOMPARE(inserted.count(), 1);
    QCOMPARE(removed.count(), 1);
    QCOMPARE(idAt(page.model(), 0), 501);
}

// New alarms push rows out at the top, so what the operator looks at changes its row number. The
// checks therefore compare alarm ids, not rows.
void TestAlertdesk::selectionAndPlaceSurviveNewAlarms()
{
    Alertdesk page;
    page.resize(900, 500);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    addAlarms(1, 200);
    QTRY_COMPARE(page.model()->rowCount(), 200);
    QTableView* table = page.table();
    // The operator scrolls up to alarm 60 and selects alarm 64.
    table->scrollTo(page.model()->index(59, 0), QAbstractItemView::PositionAtTop);
    // With ids starting at 1 and nothing dropped yet, row 59 holds alarm 60 and row 63 holds alarm
    // 64.
    QCOMPARE(idAt(page.model(), table->indexAt(QPoint(0, 0)).row()), 60);
    table->selectRow(63);
    QSignalSpy reset(page.model(), &QAbstractItemModel::modelReset);
    // Alarms 1 to 5 drop out, so alarm 64 moves from row 63 to row 58 and alarm 60 from row 59 to
    // row 54. The selection, the current cell and the scroll position must all move along.
    addAlarms(201, 205);
    QTRY_COMPARE(idAt(page.model(), 199), 205);
    QCOMPARE(reset.count(), 0);
    const QModelIndexList selected = table->selectionModel()->selectedRows();
    QCOMPARE(selected.size(), 1);
    QCOMPARE(idAt(page.model(), selected.first().row()), 64);
    QCOMPARE(idAt(page.model(), table->currentIndex().row()), 64);
    QCOMPARE(idAt(page.model(), table->indexAt(QPoint(0, 0)).row()), 60);
    // Even when the table stood at its newest alarm: a selection holds it still.
    table->scrollToBottom();
    // Noted after scrolling down, as the alarm that must still be at the top once three more have
    // arrived.
    const int topId = idAt(page.model(), table->indexAt(QPoint(0, 0)).row());
    addAlarms(206, 208);
    QTRY_COMPARE(idAt(page.model(), 199), 208);
    QCOMPARE(idAt(page.model(), table->indexAt(QPoint(0, 0)).row()), topId);
    // value(0) gives an invalid index if the selection was lost. idAt() then returns 0 and the
    // comparison fails, where first() on an empty list would not be allowed.
    QCOMPARE(idAt(page.model(), table->selectionModel()->selectedRows().value(0).row()), 64);
}

// The counterpart of the test before: nothing is selected and the table stands at its end, so it
// must stay at the newest alarm, both on first showing and when more arrive.
void TestAlertdesk::tableAtItsNewestFollowsNewAlarms()
{
    Alertdesk page;
    page.resize(900, 500);
    addAlarms(1, 200); // before the page is first shown
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QCOMPARE(page.model()->rowCount(), 200);
    QTableView* table = page.table();
    // Wait for a real scroll range. While the maximum is still 0, the next comparison would hold
    // without the table having scrolled.
    QTRY_VERIFY(table->verticalScrollBar()->maximum() > 0);
    QCOMPARE(table->verticalScrollBar()->value(), table->verticalScrollBar()->maximum());
    addAlarms(201, 203);
    QTRY_COMPARE(idAt(page.model(), 199), 203);
    // Lets work already queued for the view finish before the scroll bar is read.
    QCoreApplication::processEvents();
    QCOMPARE(table->verticalScrollBar()->value(), table->verticalScrollBar()->maximum());
    // Checks the same from the cell's side: the middle of the last row must lie inside the visible
    // area.
    const QRect last = table->visualRect(page.model()->index(199, 0));
    QVERIFY(table->viewport()->rect().contains(last.center()));
}

void TestAlertdesk::countersShowTheirNumbers()
{
    Alertdesk page;
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    auto* unsettled = page.findChild<QLabel*>("unsettledCounterNumber");
    auto* settled = page.findChild<QLabel*>("settledCounterNumber");
    QVERIFY(unsettled && settled);
    QCOMPARE(unsettled->text(), QString("0"));
    addAlarms(1, 7, 0);
    addAlarms(8, 10, 1);
    // Status 2 belongs to neither counter: of the 11 alarms, 7 count as unsettled and 3 as
    // settled.
    addAlarms(11, 11, 2);
    QTRY_COMPARE(unsettled->text(), QString("7"));
    // No polling here: the refresh that set the first number must have set this one as well.
    QCOMPARE(settled->text(), QString("3"));
    for (QLabel* number : {unsettled, settled}) {
        auto* counter = qobject_cast<QLabel*>(number->parentWidget());
        QCOMPARE(counter->size(), QSize(58, 23));
        QVERIFY(!counter->pixmap(Qt::ReturnByValue).isNull());
        // The number stands on the picture's plain part, right of its sign.
        QVERIFY(counter->rect().contains(number->geometry()));
        QCOMPARE(number->x(), 18);
        // It is drawn in a colour that stands out from the picture under it.
        const QImage shot = counter->grab().toImage();
        const QRect digits = number->geometry();
        QSet<QRgb> colours;
        // bottom() and right() of a QRect are the last row and column inside it, hence the <= in
        // both loops.
        for (int y = digits.top(); y <= digits.bottom(); ++y)
            for (int x = digits.left(); x <= digits.right(); ++x)
                colours.insert(shot.pixel(x, y));
        // At least one pixel under the number must be pure white.
        QVERIFY2(colours.contains(qRgb(255, 255, 255)), qPrintable(counter->objectName()));
    }
    // A store that drops its oldest alarms counts only the ones it keeps.
    addAlarms(12, 210, 1);
    // 210 alarms were added and 11 to 210 are kept. Alarm 11 has status 2, which leaves the 199
    // from 12 to 210, and the seven unsettled ones are gone.
    QTRY_COMPARE(settled->text(), QString("199"));
    QCOMPARE(unsettled->text(), QString("0"));
}

void TestAlertdesk::columnsHoldTheirTexts()
{
    Alertdesk page;
    page.resize(1000, 400);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    auto a = alarm(123456, 1, 2);
    // 14 bytes are the 13 letters and the terminator.
    std::memcpy(a.deviceName, "Gate recorder", 14);
    std::memcpy(a.channelName, "Channel 1", 10);
    // Two digits in month, day, hour, minute and second, so the time text is a long one for its
    // column.
    a.time = QDateTime(QDate(2026, 12, 13), QTime(23, 59, 59)).toSecsSinceEpoch();
    AlarmDataManager::instance()->addAlarm(&a);
    QTRY_COMPARE(page.model()->rowCount(), 1);
    QHeaderView* header = page.table()->horizontalHeader();
    for (int column = 0; column < page.model()->columnCount(); ++column) {
        const QString title = page.model()->headerData(column, Qt::Horizontal).toString();
        const QString cell = page.model()->data(page.model()->index(0, column)).toString();
        // Title and cell are measured separately, as header and table may use different fonts.
        // Each needs 8 pixels beyond its text.
        QVERIFY2(header->sectionSize(column) >= header->fontMetrics().horizontalAdvance(title) + 8, qPrintable(title));
        QVERIFY2(header->sectionSize(column) >= page.table()->fontMetrics().horizontalAdvance(cell) + 8,
                 qPrintable(cell));
    }
}

void TestAlertdesk::shortenedCellsTipTheirWholeText_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("1024x768") << QSize(1024, 768);
    QTest::newRow("1280x1024") << QSize(1280, 1024);
}

// Names as long as their fields hold, without a terminator: the cells show
// what fits, and a pointer resting on one shows all of it.
void TestAlertdesk::shortenedCellsTipTheirWholeText()
{
    QFETCH(QSize, size);
    Alertdesk page;
    page.resize(size);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    auto a = alarm(77, 1, 0);
    std::memset(a.deviceName, 'W', sizeof a.deviceName);
    std::memset(a.channelName, 'W', sizeof a.channelName);
    AlarmDataManager::instance()->addAlarm(&a);
    QTRY_COMPARE(page.model()->rowCount(), 1);
    QTableView* table = page.table();
    // 56 and 64 are the sizes of the two name fields, filled completely above.
    const QString device(56, 'W');
    const QString channel(64, 'W');
    QCOMPARE(page.model()->data(page.model()->index(0, 4)).toString(), device);
    // The device column is too narrow for it: the cell is shortened.
    QVERIFY(table->horizontalHeader()->sectionSize(4) < table->fontMetrics().horizontalAdvance(device));

    const QList<CutCell> cut = ItemViewCells::cut(table);
    QStringList report;
    // Collects row, column and text of each reported cell, so a failure names them all at once.
    for (const CutCell& cell : cut)
        report << QStringLiteral("row %1 column %2: %3").arg(cell.row).arg(cell.column).arg(cell.text);
    QVERIFY2(cut.isEmpty(), qPrintable(report.join(QLatin1Char('\n'))));

    QCOMPARE(tipOfCell(table, page.model()->index(0, 4)), device);
    QCOMPARE(tipOfCell(table, page.model()->index(0, 5)), channel);
}

void TestAlertdesk::tipsShowNamesLetterForLetter_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<QString>("channel");
    // QToolTip takes text that looks like HTML as rich text. Shown unescaped, this name would lose
    // its tags and turn bold.
    QTest::newRow("markup") << QStringLiteral("<b>Yard</b> &amp; <Gate>") << QStringLiteral("<i>Lane</i><br>2");
    // No tags here, only entities, which must not be turned into the characters they stand for.
    QTest::newRow("entities only") << QStringLiteral("Yard &amp; Gate &lt;1&gt;") << QStringLiteral("&nbsp;North");
    // Rich text runs spaces together and drops them at the start, so double, leading and trailing
    // ones are tried.
    QTest::newRow("spaces kept") << QStringLiteral("Gate  2   North") << QStringLiteral(" Lane 2 ");
    // The channel is two characters in six bytes of UTF-8, so a mix-up of bytes and characters
    // would show.
    QTest::newRow("plain") << QStringLiteral("Hoftor") << QString::fromUtf8("\xe5\x8c\x97\xe9\x97\xa8");
}

// Names come from the devices: a tip shows exactly what the cell shows.
void TestAlertdesk::tipsShowNamesLetterForLetter()
{
    QFETCH(QString, device);
    QFETCH(QString, channel);
    Alertdesk page;
    page.resize(1280, 1024);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    auto a = alarm(78, 1, 0);
    // The records carry names as UTF-8. The bytes must fit the 56 and 64 of the fields, with the
    // zeros from alarm() ending them.
    const QByteArray deviceBytes = device.toUtf8();
    const QByteArray channelBytes = channel.toUtf8();
    std::memcpy(a.deviceName, deviceBytes.constData(), size_t(deviceBytes.size()));
    std::memcpy(a.channelName, channelBytes.constData(), size_t(channelBytes.size()));
    AlarmDataManager::instance()->addAlarm(&a);
    QTRY_COMPARE(page.model()->rowCount(), 1);
    const QModelIndex deviceCell = page.model()->index(0, 4);
    const QModelIndex channelCell = page.model()->index(0, 5);
    QCOMPARE(page.model()->data(deviceCell).toString(), device);
    QCOMPARE(page.model()->data(channelCell).toString(), channel);
    QCOMPARE(tipOfCell(page.table(), deviceCell), device);
    QCOMPARE(tipOfCell(page.table(), channelCell), channel);
}

void TestAlertdesk::pageLayout()
{
    Alertdesk page;
    QCOMPARE(page.palette().color(QPalette::Window), QColor(30, 30, 30));
    // Without this flag a widget placed inside another doesn't paint its own window colour, and
    // the palette entry would have no effect there.
    QVERIFY(page.autoFillBackground());
    QStringList boxes;
    for (QCheckBox* box : page.findChildren<QCheckBox*>())
        boxes << box->text();
    // The list is compared in order, so the boxes must also be created in this sequence.
    QCOMPARE(boxes, (QStringList{"Show Linkage Window", "Show Suspension Window", "Pause Refreshing"}));
    // The two counters, 58 x 23, showing their pictures.
    for (const char* name : {"unsettledCounter", "settledCounter"}) {
        auto* counter = page.findChild<QLabel*>(name);
        QVERIFY2(counter, name);
        QCOMPARE(counter->size(), QSize(58, 23));
        const QImage picture = QPixmap(QString(":/Resources/%1.png").arg(name[0] == 'u' ? "Unsettled" : "Settled")).toImage();
        // Only the top left 58 x 23 of the picture file is expected on the counter, whatever the
        // size of the file.
        QCOMPARE(counter->pixmap(Qt::ReturnByValue).toImage(), picture.copy(0, 0, 58, 23));
    }
    // The cast gives both sides the same pointer type, which QCOMPARE needs.
    QCOMPARE(page.table()->model(), static_cast<QAbstractItemModel*>(page.model()));
    // A resource that is missing or cannot be read gives a null pixmap without an error, so each
    // picture is loaded here once.
    for (const char* image : {":/Resources/Unsettled.png", ":/Resources/Settled.png", ":/Resources/down-arrow.png",
                              ":/Resources/down-arrow_hover.png", ":/Resources/up-arrow.png", ":/Resources/up-arrow_hover.png"})
        QVERIFY2(!QPixmap(image).isNull(), image);
}

// The button's checked state stands for collapsed: checked with the content hidden at the start,
// unchecked with the content visible after one click.
void TestAlertdesk::processPanelStartsCollapsed()
{
    Alertdesk page;
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    AlarmProcessWidget* panel = page.processWidget();
    QPushButton* collapse = panel->collapseButton();
    QVERIFY(collapse->isChecked());
    QVERIFY(!panel->content()->isVisible());
    QCOMPARE(collapse->toolTip(), QString("Expand"));
    QCOMPARE(collapse->size(), QSize(24, 13));
    // A real click rather than setChecked(), so the way from the mouse to the shown content is
    // tested too.
    QTest::mouseClick(collapse, Qt::LeftButton);
    QVERIFY(!collapse->isChecked());
    QVERIFY(panel->content()->isVisible());
    QCOMPARE(collapse->toolTip(), QString("Callapse"));
    QStringList buttons;
    for (QPushButton* b : panel->content()->findChildren<QPushButton*>()) {
        QCOMPARE(b->objectName(), QString("normalBtn"));
        // 50 x 22 at least; wider where the words need it (the layout test measures them).
        QVERIFY2(b->width() >= 50 && b->height() >= 22, qPrintable(b->text()));
        buttons << b->text();
    }
    // Exactly these two buttons, in this order, and no others inside the content.
    QCOMPARE(buttons, (QStringList{"OK", "Reset"}));
}

// Supplies main() with a QApplication, which the widgets need. The .moc include after it is
// required because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TestAlertdesk)
#include "tst_alertdesk.moc"
