// Return in a field of the main window's dialogs and wizards, as a user
// presses it to end an entry: the field takes what was typed, as on Tab, and
// the window stays open with nothing stored; no button is pressed for him.
#include "allstorageset.h"
#include "cameramodel.h"
#include "cameraproperties.h"
#include "deviceinfo.h"
#include "editbox.h"
#include "hardwareproperties.h"
#include "management.h"
#include "ramodel.h"
#include "recordandarchive.h"
#include "setcamera.h"
#include "userset.h"
#include "videorecord.h"

#include "deviceoperation.h"
#include "fakesteward.h"
#include "findwidgets.h"
#include "login.h"
#include "modalanswerer.h"
#include "opfixture.h"
#include "treeprobe.h"
#include "whenmodal.h"
#include "zkclientsdk.h"

#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTreeWidget>
#include <QtTest>

#include <functional>

namespace {

// stored() reads these tables in this order, so two snapshots compare table by table, and a
// changed row in one of the four counts as something stored.
const QStringList kTables = { QStringLiteral("storage"), QStringLiteral("devices"), QStringLiteral("channels"),
                              QStringLiteral("users") };

// The storage page's camera table, when it shows.
QTableView* storageTable(const Management& window)
{
    // Views of other pages are children of the same window, so the model's type picks out the
    // camera table and visibility rules out one on a page behind. Null when the storage page is
    // not in front; callers check for that before clicking.
    for (QTableView* view : window.findChildren<QTableView*>()) {
        if (view->isVisible() && qobject_cast<CCameraModel*>(view->model()))
            return view;
    }
    return nullptr;
}

// The plain click has to come first: QAbstractItemView takes a double click on a cell that was not
// the last one pressed as a mere press, and emits no doubleClicked. The rectangle is in viewport
// coordinates, so the events go to the viewport and not to the view.
void doubleClickCell(QAbstractItemView* view, const QModelIndex& index)
{
    const QRect cell = view->visualRect(index);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
}

// The line edit in that column of the one-row template table shown in the
// window (the template of the page in front); column -1: its first that
// takes typing.
QLineEdit* templateField(QWidget* window, int column)
{
    // A visible table of exactly one row is taken for the template, so the page wanted must be in
    // front before the call. Null when no such table has a usable field.
    for (QTableWidget* table : window->findChildren<QTableWidget*>()) {
        if (!table->isVisible() || table->rowCount() != 1)
            continue;
        for (int c = 0; c < table->columnCount(); ++c) {
            QWidget* cell = table->cellWidget(0, c);
            if (!cell || (column >= 0 && c != column))
                continue;
            // The cell's widget may be the line edit itself or a container around one, such as an
            // edit box with its own inner field.
            auto* edit = qobject_cast<QLineEdit*>(cell);
            if (!edit)
                edit = cell->findChild<QLineEdit*>();
            // A disabled field is passed over, since keys sent to it would change nothing. With
            // column 5 asked for and its field disabled, the search goes on to the next one-row
            // table and may end in null.
            if (edit && edit->isEnabled())
                return edit;
        }
    }
    return nullptr;
}

// The recording template's pre-recording seconds, switched on first as a user does.
QLineEdit* preRecordingField(QWidget* page)
{
    for (QTableWidget* table : page->findChildren<QTableWidget*>()) {
        if (!table->isVisible() || table->rowCount() != 1)
            continue;
        if (auto* box = qobject_cast<QCheckBox*>(table->cellWidget(0, 4))) {
            // A box already ticked is left alone, as a click would switch it off. The click lands
            // 5 pixels from the left edge, on the indicator: the middle of a wide cell may lie
            // beyond the label, where a check box does not react.
            if (!box->isChecked())
                QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(5, box->height() / 2));
        }
    }
    // Looked up after the click, because templateField skips the seconds field for as long as it
    // is disabled.
    return templateField(page, 5);
}

// First in the order of the window's child objects, which need not be the topmost on screen.
// Read-only fields are skipped because typing would leave them as they were. Null when nothing
// qualifies, which press() turns into a failure.
QLineEdit* firstShownField(QWidget* window)
{
    for (QLineEdit* edit : window->findChildren<QLineEdit*>()) {
        if (edit->isVisible() && edit->isEnabled() && !edit->isReadOnly())
            return edit;
    }
    return nullptr;
}

// Types into the field as a user does, after what it holds, and ends with Return.
void typeAndReturn(QLineEdit* field, const QString& text, bool replace)
{
    // Focus can arrive late while a window is still being activated, so it is waited for before
    // the keys. A failed wait returns from this helper alone; the caller carries on with its own
    // checks.
    field->setFocus();
    QTRY_VERIFY(field->hasFocus());
    if (replace)
        field->selectAll();
    else
        field->end(false);
    QTest::keyClicks(field, text);
    // A Return that the field does not accept travels up its parents to the QDialog, which clicks
    // its default button. This key is therefore what could close the window or turn a wizard's
    // page.
    QTest::keyClick(field, Qt::Key_Return);
}

} // namespace

// Each test or data row gets its own database and server from init(), takes a snapshot with
// stored(), opens a window through Management and types into it from a WhenModal callback. The
// callback notes what it saw in local flags, and the test body checks them once the window is
// gone.
class ManagementReturnKeyTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        DebugLines::install();
        ZkInitClientSDK();
    }
    void cleanupTestCase() { ZkClientSDKCleanup(); }
    void init();
    // Runs after each data row too, also when the row failed, so the next init() does not meet
    // this row's fixture.
    void cleanup() { m_fx.tearDown(); }

    void storageTemplateKeepsTheDialog();
    void returnPressesNoButton_data();
    void returnPressesNoButton();

private:
    // Read straight from the database through the fixture, so it shows what was really stored and
    // not what a page or model displays.
    QList<QList<QByteArray>> stored() const
    {
        QList<QList<QByteArray>> all;
        for (const QString& table : kTables)
            all << m_fx.rows(table);
        return all;
    }

    OpFixture m_fx;
    // Filled by storeRecorder() in init(); its channel GUIDs are the keys for looking up a
    // camera's storage row.
    TestDevice m_recorder;
    __tagZkSchedulesInfo m_always;
    __tagZkSchedulesInfo m_weekdays;
};

void ManagementReturnKeyTest::init()
{
    QVERIFY2(m_fx.setUp(QStringLiteral("returnkey")), qPrintable(m_fx.error()));
    FakeSteward::reset();
    QVERIFY2(m_fx.storeRecorder(3, -1, &m_recorder, &m_always, &m_weekdays), qPrintable(m_fx.error()));
    for (const auto& [name, type] : { std::pair<QString, int> { "root", 1 }, { "bob", 5 } }) {
        __tagZkUserInfo user = makeUser(name, type);
        CDeviceOperation operation;
        QCOMPARE(operation.addUser(&user), 0);
    }
    QVERIFY2(m_fx.startServer(), qPrintable(m_fx.error()));
    // The tests build Management directly, without going through a login, so the signed-in user is
    // set here. Name and type match the "root" row added above, type 1.
    currentUserName = QStringLiteral("root");
    currentUserType = 1;
}

// "Recording and Archiving Paths": Camera 1 ticked, 7 typed in the template's
// Retention Time and Return. The dialog stays with its tick and the 7 taken;
// "Set" then gives Camera 1 seven days, and only OK stores it.
void ManagementReturnKeyTest::storageTemplateKeepsTheDialog()
{
    Management window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(TreeProbe::open(window, QStringLiteral("m_BtnStorageInfo"), QStringLiteral("Storage Information")));
    QTableView* cameras = storageTable(window);
    QVERIFY(cameras);
    // Taken once the page is open and before the dialog, so a later difference can only come from
    // what happens in between.
    const QList<QList<QByteArray>> before = stored();

    ModalAnswerer answerer(ModalAnswerer::CloseUnexpected);
    // The WhenModal callback drives this dialog, so the answerer must leave it alone; other modal
    // windows are still its business.
    answerer.ignore(QStringLiteral("CAllStorageSet"));
    // These start out as failures: a callback that stops early, at a failed check inside it,
    // leaves them false and the checks below fail. A QVERIFY in the callback returns from the
    // callback alone.
    bool stayed = false;
    bool ticked = false;
    QString taken;
    bool unchanged = false;
    // Set up before the double click, because a modal dialog can hold that call until it is
    // closed, and nothing after it would run in the meantime.
    const WhenModal<CAllStorageSet> driven([&](CAllStorageSet* dialog) {
        CRecordAndArchive* paths = dialog->pathsPage();
        QVERIFY(paths->isVisible());
        QTableView* rows = paths->cameraTable();
        const QRect tick = rows->visualRect(paths->model()->index(0, 0));
        QTest::mouseClick(rows->viewport(), Qt::LeftButton, Qt::NoModifier, tick.center());
        // Confirms that the click really ticked the row; otherwise the later check that the tick
        // survived Return would mean nothing.
        QVERIFY(paths->model()->rows().at(0)->applyTemplate);

        QLineEdit* retention = templateField(dialog, 5);
        QVERIFY(retention);
        typeAndReturn(retention, QStringLiteral("7"), true);
        // Gives a close or a message box queued by Return time to happen before the state is read.
        QTest::qWait(100);
        // Being visible is not enough: a message box opened on top would leave the dialog visible
        // but no longer the active modal window.
        stayed = dialog->isVisible() && QApplication::activeModalWidget() == dialog;
        ticked = paths->model()->rows().at(0)->applyTemplate;
        taken = retention->text();
        unchanged = stored() == before;
        if (!stayed)
            return;
        // Copies the template to the ticked rows, here Camera 1 alone. It comes after the snapshot
        // comparison, so "unchanged" speaks for Return and not for these clicks.
        for (QPushButton* set : paths->findChildren<QPushButton*>()) {
            if (set->text() == QStringLiteral("Set"))
                QTest::mouseClick(set, Qt::LeftButton);
        }
        QTest::mouseClick(buttonByText(dialog, QStringLiteral("OK")), Qt::LeftButton);
    });
    doubleClickCell(cameras, cameras->model()->index(0, 0));
    QTRY_VERIFY(driven.done());
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QVERIFY(stayed);
    QVERIFY(ticked);
    QCOMPARE(taken, QStringLiteral("7"));
    QVERIFY(unchanged);
    QCOMPARE(answerer.texts(), QStringList());
    // Retention is stored in minutes: 7 days are 7 * 1440 = 10080. Camera 2 was not ticked and
    // keeps its 7200, which is 5 days.
    QCOMPARE(m_fx.storageRow(txt(m_recorder.channels[0].channelGuid)).retentionMinutes, 7 * 1440);
    QCOMPARE(m_fx.storageRow(txt(m_recorder.channels[1].channelGuid)).retentionMinutes, 7200);
}

// "window" chooses the branch that opens the window, partly by its prefix, so "storage recording"
// goes the same way as "storage dialog". "field" matters where one window has several fields to
// try, and a "typed" text beginning with a slash announces that a message box will follow.
void ManagementReturnKeyTest::returnPressesNoButton_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");

    QTest::newRow("storage dialog, template folder") << "storage dialog" << "template folder" << "/proc/nope";
    QTest::newRow("storage dialog, camera row's retention") << "storage dialog" << "row retention" << "3";
    QTest::newRow("storage dialog, recording template") << "storage recording" << "template" << "9";
    QTest::newRow("set-camera wizard, recording template") << "wizard recording" << "template" << "9";
    QTest::newRow("set-camera wizard, paths template retention") << "wizard paths" << "template retention" << "4";
    QTest::newRow("camera properties, name") << "camera properties" << "first" << "X";
    QTest::newRow("hardware properties, name") << "hardware properties" << "first" << "X";
    QTest::newRow("user properties, first field") << "user properties" << "first" << "X";
}

// Return after typing in a field: the window is still the one in front, on
// the same page, and the database holds what it held.
void ManagementReturnKeyTest::returnPressesNoButton()
{
    QFETCH(QString, window);
    QFETCH(QString, field);
    QFETCH(QString, typed);

    Management main;
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    const QList<QList<QByteArray>> before = stored();
    ModalAnswerer answerer(ModalAnswerer::CloseUnexpected);
    for (const char* driven : { "CAllStorageSet", "CSetCamera", "CCameraProperties", "CHardwareProperties", "CUserSet" })
        answerer.ignore(QLatin1String(driven));
    if (typed.startsWith(QLatin1Char('/')))
        answerer.answer(QStringLiteral("OK"));   // the folder is refused

    bool stayed = false;
    bool unchanged = false;
    QString pageBefore;
    QString pageAfter;
    // Shared by the branches below and called from inside the modal window. It has to end with the
    // window closed, or the code that opened it would not return.
    const auto press = [&](QDialog* dialog, QLineEdit* edit, bool replace) {
        // The dialog is rejected before the check fails, since the failing check leaves this
        // lambda at once and would otherwise leave the window open.
        if (!edit)
            dialog->reject();
        QVERIFY2(edit, "no field to type in");
        auto* stack = dialog->findChild<QStackedWidget*>();
        // The page is known by its class name, which shows whether Return moved a wizard on. A
        // window without a stack gives an empty name both times, so the later comparison holds.
        pageBefore = stack ? QString::fromLatin1(stack->currentWidget()->metaObject()->className()) : QString();
        typeAndReturn(edit, typed, replace);
        QTest::qWait(100);
        stayed = dialog->isVisible() && QApplication::activeModalWidget() == dialog;
        pageAfter = stack && stack->currentWidget() ? QString::fromLatin1(stack->currentWidget()->metaObject()->className())
                                                    : QString();
        unchanged = stored() == before;
        // The database is compared before this, and a window that Return has already closed is not
        // rejected again.
        if (stayed)
            dialog->reject();
    };

    if (window.startsWith(QLatin1String("storage"))) {
        QVERIFY(TreeProbe::open(main, QStringLiteral("m_BtnStorageInfo"), QStringLiteral("Storage Information")));
        QTableView* cameras = storageTable(main);
        QVERIFY(cameras);
        const WhenModal<CAllStorageSet> driven([&](CAllStorageSet* dialog) {
            if (window == QLatin1String("storage recording")) {
                auto* tree = dialog->findChild<QTreeWidget*>();
                // The recording page must be brought to the front first, because
                // preRecordingField() looks at visible tables only.
                tree->setCurrentItem(tree->topLevelItem(1));
                press(dialog, preRecordingField(dialog->recordingPage()), true);
            } else if (field == QLatin1String("template folder")) {
                press(dialog, templateField(dialog, 2), true);
            } else {
                QTableView* rows = dialog->pathsPage()->cameraTable();
                const QModelIndex cell = dialog->pathsPage()->model()->index(0, 5);
                // The click goes to the first camera's retention cell, and the editor is then
                // looked for among the viewport's children. If none is there, edit stays null and
                // press() reports it.
                QTest::mouseClick(rows->viewport(), Qt::LeftButton, Qt::NoModifier, rows->visualRect(cell).center());
                QLineEdit* edit = nullptr;
                for (QEditBox* box : rows->viewport()->findChildren<QEditBox*>())
                    edit = box->findChild<QLineEdit*>();
                press(dialog, edit, true);
            }
        });
        doubleClickCell(cameras, cameras->model()->index(0, 0));
        QTRY_VERIFY(driven.done());
    } else if (window.startsWith(QLatin1String("wizard"))) {
        QAction* command = nullptr;
        for (QAction* action : main.findChildren<QAction*>()) {
            if (action->text() == QStringLiteral("Configure storage..."))
                command = action;
        }
        QVERIFY(command);
        const WhenModal<CSetCamera> driven([&](CSetCamera* wizard) {
            // Counted from the page the wizard opens on: two clicks on Next reach the recording
            // page, three the paths page.
            const int pages = window == QLatin1String("wizard recording") ? 2 : 3;
            for (int page = 0; page < pages; ++page)
                QTest::mouseClick(wizard->nextButton(), Qt::LeftButton);
            QWidget* page = wizard->pages()->currentWidget();
            // Column 5 means different things here: pre-recording seconds in the recording
            // template, Retention Time in the paths template.
            press(wizard, window == QLatin1String("wizard recording") ? preRecordingField(page) : templateField(page, 5), true);
        });
        command->trigger();
        QTRY_VERIFY(driven.done());
    } else if (window == QLatin1String("camera properties")) {
        QVERIFY(TreeProbe::open(main, QStringLiteral("m_BtnDeviceInfo"), QStringLiteral("Hardware Devices/Recorder/Camera 1")));
        auto* table = main.findChild<QTableWidget*>(QStringLiteral("CameraTable"));
        const WhenModal<CCameraProperties> driven([&](CCameraProperties* dialog) {
            press(dialog, firstShownField(dialog), false);
        });
        doubleClickCell(table, table->model()->index(0, 0));
        QTRY_VERIFY(driven.done());
    } else if (window == QLatin1String("hardware properties")) {
        TreeProbe::clickTaskButton(main, QStringLiteral("m_BtnDeviceInfo"));
        // Searched for inside the device page, as the main window holds tables of other pages as
        // well.
        auto* table = main.findChild<CDeviceInfo*>()->findChild<QTableWidget*>();
        const WhenModal<CHardwareProperties> driven([&](CHardwareProperties* dialog) {
            press(dialog, firstShownField(dialog), false);
        });
        doubleClickCell(table, table->model()->index(0, CDeviceInfo::AddressColumn));
        QTRY_VERIFY(driven.done());
    } else {
        QTreeWidget* tree = TreeProbe::tree(main);
        TreeProbe::clickTaskButton(main, QStringLiteral("m_BtnUserInfo"));
        QTreeWidgetItem* bob = TreeProbe::item(tree, QStringLiteral("Users/bob"));
        QVERIFY(bob);
        TreeProbe::click(tree, bob);
        const WhenModal<CUserSet> driven([&](CUserSet* dialog) {
            press(dialog, firstShownField(dialog), false);
        });
        // bob is selected by the click above before his context menu is opened at the centre of
        // his item; the callback is already waiting when "Change User" brings up the dialog.
        TreeProbe::rightClick(tree, TreeProbe::centreOf(tree, bob), QStringLiteral("Change User"));
        QTRY_VERIFY(driven.done());
    }
    QTRY_VERIFY(!QApplication::activeModalWidget());
    // Also fails when the callback never got as far as setting it, for instance because no field
    // was found.
    QVERIFY2(stayed, "Return closed the window");
    QCOMPARE(pageAfter, pageBefore);
    QVERIFY(unchanged);
    // For the "/proc/nope" row this makes sure that the refusal message really appeared and was
    // answered with OK.
    QVERIFY(answerer.waitAllAnswered());
}

QTEST_MAIN(ManagementReturnKeyTest)
#include "tst_managementreturnkey.moc"
