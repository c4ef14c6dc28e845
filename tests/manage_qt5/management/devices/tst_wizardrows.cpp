// The rows of the add-hardware wizard as a user reads and types into them,
// driven from the main window in every shipped language: a row's fields keep
// their place and width whatever the row says, each header label stands over
// its own fields, and no text is cut.
#include "addhardware.h"
#include "addtype.h"
#include "autoadddevice.h"
#include "autocheckthread.h"
#include "autotablemodel.h"
#include "defaultcredentials.h"
#include "addcomplete.h"
#include "devicetable.h"
#include "foundtable.h"
#include "layoutcheck.h"
#include "recordfield.h"
#include "devlogincfg.h"
#include "ipfilter.h"
#include "login.h"
#include "management.h"
#include "manualadddevice.h"
#include "manualcheckdevice.h"
#include "manualcheckmodel.h"
#include "manualdevicetable.h"
#include "manualtablemodel.h"
#include "manufacturer.h"
#include "p2pcheckmodel.h"
#include "p2pchecktable.h"
#include "p2ptable.h"
#include "p2ptablemodel.h"
#include "cedit.h"

#include "opfixture.h"
#include "screengrab.h"
#include "zkclientsdk.h"
#include "zksdksim.h"

#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTableView>
#include <QTranslator>
#include <QtTest>

#include <functional>

namespace {

// Describes one simulated device for devices.json. The serial number doubles as the name, and the
// single account is "admin" with the given password, so a test gets a failed login by typing
// another password. Tests that need a device found by serial number alone pass an empty address.
QJsonObject simDevice(const QString& serial, int kind, const QJsonArray& protocols, const QString& address,
                      const QString& password = QStringLiteral("admin123"))
{
    return QJsonObject{ { "name", serial }, { "serialNumber", serial }, { "kind", kind }, { "protocols", protocols },
                        { "address", address }, { "port", 37777 }, { "httpPort", 80 }, { "rtspPort", 554 },
                        { "channels", 1 },
                        { "accounts", QJsonArray{ QJsonObject{ { "user", "admin" }, { "password", password } } } },
                        { "subnetMask", "255.0.0.0" }, { "gateway", "" }, { "dns", "" }, { "dhcp", false },
                        { "reachable", true } };
}

// The program's own translation, installed while the object lives.
class Language
{
public:
    // Loads m_<name>.qm from the program folder given by ORVEL_BIN_DIR. A failed load installs
    // nothing and leaves the texts in their source language, so a test has to check loaded()
    // before it goes on.
    explicit Language(const QString& name)
    {
        m_loaded = m_translator.load(qEnvironmentVariable("ORVEL_BIN_DIR")
                                     + QStringLiteral("/translation/Management/m_") + name + QStringLiteral(".qm"));
        if (m_loaded)
            QCoreApplication::installTranslator(&m_translator);
    }
    // Takes the translation out when the test function ends, also when a failed check returns
    // early, so the next language row does not start with this one underneath.
    ~Language() { QCoreApplication::removeTranslator(&m_translator); }
    bool loaded() const { return m_loaded; }

private:
    QTranslator m_translator;
    bool m_loaded = false;
};


// Gives the widget's rectangle in the coordinates of ref, which makes widgets with different
// parents comparable. ref must be an ancestor of w, as mapTo() requires.
QRect rectIn(const QWidget* w, const QWidget* ref)
{
    return QRect(w->mapTo(ref, QPoint(0, 0)), w->size());
}

// Searches all descendants, not just direct children, and gives null when no widget has both this
// type and this object name.
template <typename T>
T* named(const QWidget* parent, const char* name)
{
    return parent->findChild<T*>(QLatin1String(name));
}

// Empty when the label shows its text whole.
QString cutText(const QLabel* label)
{
    // The label's margin is taken off on all four sides, because text is not drawn there. A label
    // 100 px wide with a margin of 4 and no frame has 92 px for its text.
    const QRect room = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(),
                                                      -label->margin());
    // A wrapping label can run out of height rather than width: it is measured by the height its
    // text takes at the present width.
    if (label->wordWrap()) {
        if (label->heightForWidth(label->width()) > label->height())
            return QStringLiteral("\"%1\" needs %2 px of height, has %3").arg(label->text())
                .arg(label->heightForWidth(label->width())).arg(label->height());
        return QString();
    }
    // A label on one line is measured by the advance of its text in the label's own font. At 120
    // px of text in 100 px of room the end would be cut.
    const int needed = label->fontMetrics().horizontalAdvance(label->text());
    if (needed > room.width())
        return QStringLiteral("\"%1\" needs %2 px, has %3").arg(label->text()).arg(needed).arg(room.width());
    return QString();
}

QString cutText(const QPushButton* button)
{
    // The size hint covers the text together with the style's frame and padding, so a button
    // narrower than its hint counts as cut even if the bare text would fit.
    if (button->width() < button->sizeHint().width())
        return QStringLiteral("button \"%1\" is %2 px, needs %3").arg(button->text()).arg(button->width())
            .arg(button->sizeHint().width());
    return QString();
}

// Empty when the widget lies wholly inside the scroll area's visible part.
QString outOfView(const QWidget* w, const QAbstractScrollArea* area, const QString& what)
{
    // The rectangle is taken relative to the viewport, so the scroll position counts. A widget
    // that is partly scrolled out fails like one wholly outside. The widget has to be inside the
    // viewport for the mapping to work.
    const QRect r = rectIn(w, area->viewport());
    if (!area->viewport()->rect().contains(r))
        return QStringLiteral("%1 at %2,%3 %4x%5 lies outside the visible %6x%7").arg(what).arg(r.x()).arg(r.y())
            .arg(r.width()).arg(r.height()).arg(area->viewport()->width()).arg(area->viewport()->height());
    return QString();
}

// One header label with the fields it stands over. The pointers belong to the table's widgets. The
// cells must run from left to right, since headerProblems() takes the left edge from the first and
// the right edge from the last.
struct Column
{
    QLabel* label;
    QList<QWidget*> cells;    // the fields under it, side by side
};

// Each label starts where its first field starts and ends where its last
// ends (a pixel either way), and shows its text whole.
QStringList headerProblems(const QWidget* table, const QList<Column>& columns)
{
    QStringList out;
    for (const Column& c : columns) {
        // Widgets are looked up by name and may come back null. Such a column is reported and
        // passed over before anything is read from it, so the other columns are still checked.
        if (!c.label || c.cells.isEmpty() || c.cells.contains(nullptr)) {
            out << QStringLiteral("a header label or its field is missing");
            continue;
        }
        const QRect label = rectIn(c.label, table);
        const int left = rectIn(c.cells.first(), table).left();
        const int right = rectIn(c.cells.last(), table).right();
        // With fields at x 100 to 199, a label at 101 to 200 passes and one at 102 to 199 is
        // reported.
        if (qAbs(label.left() - left) > 1 || qAbs(label.right() - right) > 1)
            out << QStringLiteral("header \"%1\" spans x %2..%3, its fields %4..%5").arg(c.label->text())
                       .arg(label.left()).arg(label.right()).arg(left).arg(right);
        const QString cut = cutText(c.label);
        if (!cut.isEmpty())
            out << QStringLiteral("header ") + cut;
    }
    return out;
}

// The fields' rectangles in the table, by object name.
// A field of a row by its object name; a check row's progress bar shares
// its name with the status under it.
QWidget* field(const QWidget* row, const QString& name)
{
    // A lookup by plain QWidget could return the status label of the same name, so for this name
    // the type is narrowed to the progress bar. statusOf() fetches the label.
    if (name == QLatin1String("HeadStatus"))
        return row->findChild<QProgressBar*>(name);
    return row->findChild<QWidget*>(name);
}

// Takes a snapshot of where the named fields lie, for moved() to compare with a later one. A field
// that is not found is stored as an empty rectangle, so one that exists in just one of two
// snapshots shows up as a change of width.
QMap<QString, QRect> fieldRects(const QWidget* row, const QWidget* table, const QStringList& names)
{
    QMap<QString, QRect> out;
    for (const QString& name : names) {
        const QWidget* w = field(row, name);
        out.insert(name, w ? rectIn(w, table) : QRect());
    }
    return out;
}

// Compares two snapshots by x and width. Vertical position and height are left out, since a
// message or status under the fields may make a row taller. A field that went from x 200, width 80
// to x 200, width 60 is reported; one that moved down by 20 px is not.
QStringList moved(const QMap<QString, QRect>& before, const QMap<QString, QRect>& after, const QString& when)
{
    QStringList out;
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        const QRect now = after.value(it.key());
        if (now.x() != it->x() || now.width() != it->width())
            out << QStringLiteral("%1 %2: x %3 width %4 became x %5 width %6").arg(when, it.key()).arg(it->x())
                       .arg(it->width()).arg(now.x()).arg(now.width());
    }
    return out;
}

// A click where the user sees a field, then typing: the text goes wherever
// the click put the focus.
QWidget* clickAndType(QWidget* table, const QPoint& at, const QString& text)
{
    // childAt() finds the innermost visible child at the point, the widget a real click would hit.
    // With none there, nothing is clicked or typed and the caller gets null.
    QWidget* target = table->childAt(at);
    if (!target)
        return nullptr;
    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->mapFrom(table, at));
    // Focus is read after the click and returned, so the caller can compare it with the field it
    // meant to hit. The old text is selected first, so typing replaces it instead of adding to it.
    QWidget* focus = QApplication::focusWidget();
    if (auto* edit = qobject_cast<QLineEdit*>(focus))
        edit->selectAll();
    if (focus)
        QTest::keyClicks(focus, text);
    return focus;
}

// A check row's status, under its fields.
QLabel* statusOf(const QWidget* row)
{
    return row->findChild<QLabel*>(QStringLiteral("HeadStatus"));
}

// An entry row's Remove; a click on a missing one shows as a row not removed.
QPushButton* removeOf(const QWidget* row)
{
    return row->findChild<QPushButton*>(QStringLiteral("btnRemoveRow"));
}

// Ignores a null button. The caller's later check on the number of rows then reports the failure,
// where a direct click on null would end the whole run.
void click(QPushButton* button)
{
    if (button)
        QTest::mouseClick(button, Qt::LeftButton);
}

// Fills a field that must exist in the row. The focus is set and the event loop gets a turn before
// the old text is cleared, so whatever the focus change has queued runs before the typing. Real
// key events are sent, so the row reacts as it does to a user.
void typeInto(QWidget* row, const char* field, const QString& text)
{
    auto* edit = row->findChild<QLineEdit*>(QLatin1String(field));
    edit->setFocus(Qt::MouseFocusReason);
    QTest::qWait(0);
    edit->clear();
    QTest::keyClicks(edit, text);
}

// The order matters in these four lists: headerOf() pairs the label at index i with the field at
// index i, so both have to run from left to right.
const QStringList addressEntryFields { "edtHeadIP", "edtHeadPort", "edtHeadUser", "edtHeadPass", "edtChnCount",
                                       "edtHeadType" };
const QStringList p2pEntryFields { "edtP2PNo", "edtHeadUser", "edtHeadPass", "edtChnCount", "edtHeadType" };
// MSDevice comes first and has no header label of its own. It is watched for movement, but the
// header checks leave it out with mid(1).
const QStringList addressCheckFields { "MSDevice", "edtHeadIPck", "edtHeadPort", "edtHeadUser", "edtHeadPass",
                                       "edtChnCount", "edtHeadType", "HeadStatus" };
const QStringList p2pCheckFields { "MSDevice", "edtP2PNoCK", "edtHeadUser", "edtHeadPass", "edtChnCount",
                                   "edtHeadType", "HeadStatus" };

// Pairs labels and fields by index and stops at the shorter list. lastCell, if given, widens the
// last column, so its label has to reach the end of that widget too. Labels are looked up among
// the table's direct children, so a label of the same name inside a row is not taken by mistake.
QList<Column> headerOf(const QWidget* table, const QWidget* row, const QStringList& labels,
                       const QStringList& fields, QWidget* lastCell = nullptr)
{
    QList<Column> out;
    for (int i = 0; i < labels.size() && i < fields.size(); ++i) {
        QList<QWidget*> cells { field(row, fields.at(i)) };
        if (i == labels.size() - 1 && lastCell)
            cells << lastCell;
        out << Column{ table->findChild<QLabel*>(labels.at(i), Qt::FindDirectChildrenOnly), cells };
    }
    return out;
}

// Measures the header against the first row, so the table must have one. The same holds for the
// three functions after it.
QList<Column> addressEntryHeader(const CManualDeviceTable* table)
{
    return headerOf(table, table->row(0),
                    { "tbHeadIP", "tbHeadPort", "tbHeadName", "tbHeadPass", "tbHeadChnCount", "tbHeadDriver" },
                    addressEntryFields);
}

QList<Column> p2pEntryHeader(const CP2PTable* table)
{
    return headerOf(table, table->row(0), { "p2pNo", "tbHeadName", "tbHeadPass", "p2pChnCount", "p2pDriver" },
                    p2pEntryFields);
}

QList<Column> addressCheckHeader(const CManualDeviceTable* table)
{
    const CManualCheckModel* row = table->checkRow(0);
    // The status column runs from the progress bar to the end of the widget that holds Try again.
    // mid(1) drops MSDevice, so tbHeadIP meets edtHeadIPck, and the seventh label, tbHeadStatus,
    // meets HeadStatus.
    return headerOf(table, row,
                    { "tbHeadIP", "tbHeadPort", "tbHeadName", "tbHeadPass", "tbHeadChnCount", "tbHeadDriver",
                      "tbHeadStatus" },
                    addressCheckFields.mid(1), row->tryAgainButton()->parentWidget());
}

QList<Column> p2pCheckHeader(const CP2PCheckTable* table)
{
    const CP2PCheckModel* row = table->row(0);
    // The label p2pDriver stands over the status here, and p2pckdri over edtHeadType. On the entry
    // table p2pDriver is the one over edtHeadType, so the two lists are not interchangeable.
    return headerOf(table, row, { "p2pNo", "tbHeadName", "tbHeadPass", "p2pChnCount", "p2pckdri", "p2pDriver" },
                    p2pCheckFields.mid(1), row->tryAgainButton()->parentWidget());
}

// Puts the stage reached in front of the problems collected up to then. When the wizard never
// finishes, these are the main clue to the page it hung on.
QString stoppedAt(int stage, const QStringList& problems)
{
    return QStringLiteral("the wizard stopped at stage %1\n").arg(stage) + problems.join(QLatin1Char('\n'));
}

QScrollArea* scrollOf(const QWidget* table)
{
    return table->findChild<QScrollArea*>(QStringLiteral("saTB"));
}

} // namespace

// Each test hands the wizard a step function that works as a small state machine: it looks at the
// current page, acts on it and moves its stage on, or returns false to be called again at the next
// tick. Faults are collected in m_problems rather than asserted on the spot, because a QVERIFY
// inside the step could not end the test. They are asserted once the wizard has closed. Most
// layout checks return an empty string when all is well, so empty entries are removed first.
class tst_WizardRows : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void checkPage_failedRowKeepsItsFields_data() { languages(); }
    void checkPage_failedRowKeepsItsFields();
    void entryPage_messageKeepsFieldsAndRowsCanGo_data() { languages(); }
    void entryPage_messageKeepsFieldsAndRowsCanGo();
    void p2pTables_headersOverTheirFields_data() { languages(); }
    void p2pTables_headersOverTheirFields();
    void foundTable_wrongPasswordShownWhole_data() { languages(); }
    void foundTable_wrongPasswordShownWhole();
    void foundTable_emptyHeaderReadable_data() { languages(); }
    void foundTable_emptyHeaderReadable();
    void foundTable_storedDeviceAtNewAddress_data() { languages(); }
    void foundTable_storedDeviceAtNewAddress();
    void foundTable_selectAllWithoutAddableRow();
    void defaultCredentials_tableShowsItsRows_data() { languages(); }
    void defaultCredentials_tableShowsItsRows();
    void entryPage_describesWhatItDoes_data() { languages(); }
    void entryPage_describesWhatItDoes();

private:
    // Shared by the _data slots: adds one row per shipped language, so the test function runs once
    // in each.
    void languages();
    bool useNetwork(const QJsonArray& devices);
    // Opens the wizard from the main window's menu and calls step with the
    // wizard and its current page every 20 ms until step returns true or
    // the wizard closes; false when it had to be closed after 30 s.
    bool runWizard(const std::function<bool(CAddHardware*, QWidget*)>& step);
    bool scanToResult(const std::function<bool(CAddHardware*, CAutoAddDevice*)>& onResult);

    OpFixture m_fx;
    // Holds devices.json, which useNetwork() overwrites at each call. The folder goes away with
    // the test object.
    QTemporaryDir m_dir;
    // Filled by the steps and emptied by init(), so that one language's faults do not count
    // against the next.
    QStringList m_problems;
};

void tst_WizardRows::languages()
{
    QTest::addColumn<QString>("language");
    // The row's text is the part of the translation's file name after "m_": "de_DE" loads
    // m_de_DE.qm.
    QTest::newRow("English") << "en_US";
    QTest::newRow("German") << "de_DE";
    QTest::newRow("Chinese") << "zh_CN";
}

void tst_WizardRows::initTestCase()
{
    // A check that fails in this slot keeps Qt Test from running the test functions. Without the
    // skin, the widths measured later would not be those the user sees.
    DebugLines::install();
    QVERIFY(m_dir.isValid());
    QVERIFY(ScreenGrab::applySkin());
}

void tst_WizardRows::cleanupTestCase()
{
    // Login checks run in threads of their own. They get up to 5 seconds to end before the client
    // SDK is shut down.
    CAutoCheckThread::waitForAll(5000);
    ZkClientSDKCleanup();
}

// Runs before each data row, not just once per test function. The signed-in user and the pending
// addresses and ports are globals that outlive a test, so they are set afresh here; otherwise a
// device left pending by one row could affect the next.
void tst_WizardRows::init()
{
    QVERIFY2(m_fx.setUp(QString::fromLatin1(QTest::currentTestFunction())), qPrintable(m_fx.error()));
    std::vector<__tagZkUserInfo> users { makeUser("root", 1) };
    QVERIFY(m_fx.addUsers(users));
    currentUserName = QStringLiteral("root");
    currentUserType = 1;
    pendingDeviceAddresses.clear();
    pendingDevicePorts.clear();
    m_problems.clear();
}

void tst_WizardRows::cleanup()
{
    // The gate is opened first. A test that fails while it is closed leaves login checks held in
    // their connect, and the wait after this would run out its 5 seconds.
    ZkSimOpenGate(ZK_SIM_GATE_CONNECT);
    QVERIFY(CAutoCheckThread::waitForAll(5000));
    // Lets the event loop deliver what the finished threads have queued for the main thread before
    // the fixture is taken down.
    QTest::qWait(100);
    m_fx.tearDown();
}

// Replaces the simulated network. The file is written and closed and the environment variable set
// before the SDK is shut down, reset and started again, so the fresh start finds the new list. It
// returns false when the file cannot be opened or the SDK does not start with 0. An empty array
// gives a network without devices.
bool tst_WizardRows::useNetwork(const QJsonArray& devices)
{
    QFile file(m_dir.filePath(QStringLiteral("devices.json")));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    file.write(QJsonDocument(QJsonObject{ { "devices", devices } }).toJson());
    file.close();
    qputenv("ORVEL_SIM_DEVICES", file.fileName().toLocal8Bit());
    ZkClientSDKCleanup();
    ZkSimReset();
    return ZkInitClientSDK() == 0;
}

bool tst_WizardRows::runWizard(const std::function<bool(CAddHardware*, QWidget*)>& step)
{
    // The main window lives as long as this call, so each test begins with a new window and a new
    // wizard. It has to be exposed before its menu is used.
    Management window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return false;
    bool done = false;
    bool stuck = false;
    // Steps wait with qWait(), which runs the event loop, so the timer can fire again in the
    // middle of a step. This flag makes such a tick return at once; without it a step would start
    // a second time inside itself.
    bool busy = false;
    QElapsedTimer clock;
    clock.start();
    QTimer driver;
    connect(&driver, &QTimer::timeout, this, [&] {
        // While no wizard is open, or another modal dialog is in front of it, the cast gives null
        // and the tick passes without calling the step.
        auto* wizard = qobject_cast<CAddHardware*>(QApplication::activeModalWidget());
        if (!wizard || busy || done)
            return;
        busy = true;
        // The time runs from before the menu is used. Closing the wizard is what lets trigger()
        // return, so a step that never finishes fails its test instead of hanging the run.
        if (clock.elapsed() > 30000) {
            stuck = true;
            wizard->close();
        } else {
            // Typed keys and focusWidget() depend on the active window, so the wizard is made
            // active before each step.
            QApplication::setActiveWindow(wizard);
            if (step(wizard, wizard->findChild<QStackedWidget*>()->currentWidget())) {
                // Set before the wizard is closed, so a tick that arrives during the closing does
                // not run the step again.
                done = true;
                wizard->close();
            }
        }
        busy = false;
    });
    driver.start(20);
    QAction* add = nullptr;
    // The menu entry is found by its text in the language now installed, so the Language object
    // must exist before runWizard() is called.
    for (QAction* action : window.findChild<QMenuBar*>()->findChildren<QAction*>())
        if (action->text() == QCoreApplication::translate("CMenuAndToolBar", "Add Hardware..."))
            add = action;
    if (!add)
        return false;
    // The wizard is modal: this call comes back when it has closed, and meanwhile the timer above
    // does the driving from the wizard's own event loop.
    add->trigger();
    driver.stop();
    // A wizard that closed before the step returned true counts as a failure, just like one closed
    // for taking too long.
    return done && !stuck;
}

// ---- the manual check page ---------------------------------------------------

void tst_WizardRows::checkPage_failedRowKeepsItsFields()
{
    QFETCH(QString, language);
    Language lang(language);
    QVERIFY(lang.loaded());
    // One device is reached by address, the other has an empty address and is reached by its
    // serial number. That gives one row in each of the two check tables.
    QVERIFY(useNetwork({ simDevice("SN-ONVIF", 201, { 14 }, "127.0.40.1"), simDevice("P2P1", 108, { 13 }, "") }));

    int stage = 0;
    int ticks = 0;
    // The fields' places while the tests still run. They serve twice: to see whether the failure
    // moves anything, and as the points clicked later.
    QMap<QString, QRect> addressTesting;
    QMap<QString, QRect> p2pTesting;
    const bool ok = runWizard([&](CAddHardware* wizard, QWidget* page) {
        ++ticks;
        QPushButton* next = named<QPushButton>(wizard, "btnNext");
        if (stage == 0 && qobject_cast<CAddType*>(page)) {
            QTest::mouseClick(named<QLabel>(wizard, "lbManual"), Qt::LeftButton);
            stage = 1;
        } else if (stage == 1) {
            auto* entry = qobject_cast<CManualAddDevice*>(page);
            if (!entry)
                return false;
            CManualTableModel* row = entry->addressTable()->row(0);
            typeInto(row, "edtHeadIP", QStringLiteral("127.0.40.1"));
            typeInto(row, "edtHeadUser", QStringLiteral("admin"));
            // The simulated account has the password "admin123", so this login fails and the row
            // ends in the state the test is about.
            typeInto(row, "edtHeadPass", QStringLiteral("wrong"));
            row->driverBox()->setCurrentIndex(1);
            CP2PTableModel* serial = entry->p2pTable()->row(0);
            typeInto(serial, "edtP2PNo", QStringLiteral("P2P1"));
            typeInto(serial, "edtHeadUser", QStringLiteral("admin"));
            typeInto(serial, "edtHeadPass", QStringLiteral("wrong"));
            // The tests wait in their connect: the rows are seen while testing.
            ZkSimCloseGate(ZK_SIM_GATE_CONNECT);
            // The gate has to be closed before this click. If it were closed after it, a quick
            // login could fail before the first snapshot was taken, and there would be nothing to
            // compare.
            QTest::mouseClick(next, Qt::LeftButton);
            stage = 2;
            ticks = 0;
        } else if (stage == 2) {
            auto* check = qobject_cast<CManualCheckDevice*>(page);
            // Both logins, one per table, must be held at the gate, and at least three ticks of 20
            // ms must have passed, so the page is laid out before it is measured.
            if (!check || ZkSimHeld(ZK_SIM_GATE_CONNECT) < 2 || ticks < 3)
                return false;
            CManualDeviceTable* table = check->addressTable();
            CP2PCheckTable* p2p = check->p2pTable();
            addressTesting = fieldRects(table->checkRow(0), table, addressCheckFields);
            p2pTesting = fieldRects(p2p->row(0), p2p, p2pCheckFields);
            m_problems << headerProblems(table, addressCheckHeader(table));
            m_problems << headerProblems(p2p, p2pCheckHeader(p2p));
            // Opened once both snapshots are taken; the two held logins then go on and fail on the
            // wrong password.
            ZkSimOpenGate(ZK_SIM_GATE_CONNECT);
            stage = 3;
            ticks = 0;
        } else if (stage == 3) {
            auto* check = qobject_cast<CManualCheckDevice*>(page);
            CManualDeviceTable* table = check->addressTable();
            CP2PCheckTable* p2p = check->p2pTable();
            CManualCheckModel* row = table->checkRow(0);
            CP2PCheckModel* p2pRow = p2p->row(0);
            // Both rows must have reached this state, since either login may end first.
            if (row->state() != 1002 || p2pRow->state() != 1002)
                return false;
            if (++ticks < 3)
                return false;    // laid out with the status shown
            m_problems << moved(addressTesting, fieldRects(row, table, addressCheckFields), "failed address row");
            m_problems << moved(p2pTesting, fieldRects(p2pRow, p2p, p2pCheckFields), "failed P2P row");
            m_problems << headerProblems(table, addressCheckHeader(table));
            // Each status is paired with its own table, because the two tables scroll separately
            // and a status has to be visible in the one it belongs to.
            const QList<QPair<QLabel*, QWidget*>> statuses { { statusOf(row), table }, { statusOf(p2pRow), p2p } };
            for (const auto& status : statuses) {
                if (status.first->isHidden())
                    m_problems << QStringLiteral("the failure is not shown");
                m_problems << cutText(status.first);
                m_problems << outOfView(status.first, scrollOf(status.second), QStringLiteral("the status"));
            }
            // The texts differ in length by language, so the button is checked for being visible,
            // for showing its text whole and, after the loop, for lying in the scrolled view.
            for (QPushButton* again : { row->tryAgainButton(), p2pRow->tryAgainButton() }) {
                if (!again->isVisible())
                    m_problems << QStringLiteral("Try again is hidden");
                m_problems << cutText(again);
            }
            m_problems << outOfView(row->tryAgainButton(), scrollOf(table), QStringLiteral("Try again"));
            m_problems << outOfView(p2pRow->tryAgainButton(), scrollOf(p2p), QStringLiteral("Try again"));
            if (language == QLatin1String("de_DE"))
                m_problems << ScreenGrab::save(wizard, QStringLiteral("add-hardware-manual-check-failed-de.png"));
            // Where the password was seen while testing, the right one is typed.
            const QPoint password = addressTesting.value(QStringLiteral("edtHeadPass")).center();
            // The point comes from the snapshot taken while testing, not from the field's present
            // place. If the failure had shifted the row, the click would land on another widget,
            // just as it would for a user.
            QWidget* typed = clickAndType(table, password, QStringLiteral("admin123"));
            if (typed != row->findChild<QLineEdit*>(QStringLiteral("edtHeadPass")))
                m_problems << QStringLiteral("a click on the password landed in %1")
                                  .arg(typed ? QString::fromLatin1(typed->metaObject()->className()) + " "
                                                   + typed->objectName()
                                             : QStringLiteral("nothing"));
            typed = clickAndType(p2p, p2pTesting.value(QStringLiteral("edtHeadPass")).center(),
                                 QStringLiteral("admin123"));
            if (typed != p2pRow->findChild<QLineEdit*>(QStringLiteral("edtHeadPass")))
                m_problems << QStringLiteral("a click on the P2P password landed elsewhere");
            // Both rows now hold the right password, so trying again should succeed without going
            // back to the entry page.
            QTest::mouseClick(row->tryAgainButton(), Qt::LeftButton);
            QTest::mouseClick(p2pRow->tryAgainButton(), Qt::LeftButton);
            stage = 4;
        } else if (stage == 4) {
            auto* check = qobject_cast<CManualCheckDevice*>(page);
            // Next is waited for as well as the two rows, so the test ends when the page as a
            // whole takes the check as done. If the second try failed, the stage would stay 4
            // until the time limit.
            if (!check->addressTable()->checkRow(0)->passed() || !check->p2pTable()->row(0)->connected()
                || !next->isEnabled())
                return false;
            return true;
        }
        return false;
    });
    m_problems.removeAll(QString());
    // Whether the wizard finished is checked first, because its message carries the stage and the
    // problems found so far. The second check then covers a run that finished but found faults.
    QVERIFY2(ok, qPrintable(stoppedAt(stage, m_problems)));
    QVERIFY2(m_problems.isEmpty(), qPrintable(m_problems.join(QLatin1Char('\n'))));
}

// ---- the manual entry page ---------------------------------------------------

void tst_WizardRows::entryPage_messageKeepsFieldsAndRowsCanGo()
{
    QFETCH(QString, language);
    Language lang(language);
    QVERIFY(lang.loaded());
    QVERIFY(useNetwork({ simDevice("SN-ONVIF", 201, { 14 }, "127.0.40.1") }));
    TestDevice stored = makeDevice("Stored", "127.0.10.12", 80, 1);
    QVERIFY(m_fx.storeDevice(stored));
    TestDevice relay = makeDevice("Relay", "relay", 80, 1);
    relay.device.deviceKind = ZK_KIND_P2P_110;
    RecordField::setText(relay.device.serialNumber, QStringLiteral("P2PKNOWN"));
    QVERIFY(m_fx.storeDevice(relay));

    int stage = 0;
    const bool ok = runWizard([&](CAddHardware* wizard, QWidget* page) {
        QPushButton* next = named<QPushButton>(wizard, "btnNext");
        if (stage == 0 && qobject_cast<CAddType*>(page)) {
            QTest::mouseClick(named<QLabel>(wizard, "lbManual"), Qt::LeftButton);
            stage = 1;
            return false;
        }
        if (stage == 1) {
            auto* entry = qobject_cast<CManualAddDevice*>(page);
            if (!entry)
                return false;
            CManualDeviceTable* table = entry->addressTable();
            m_problems << headerProblems(table, addressEntryHeader(table));
            typeInto(table->row(0), "edtHeadIP", QStringLiteral("127.0.40.1"));
            typeInto(table->row(0), "edtHeadUser", QStringLiteral("admin"));
            typeInto(table->row(0), "edtHeadPass", QStringLiteral("admin123"));
            // The second row, before and after it names a stored device.
            QTest::qWait(50);
            // The table gains an empty second row once the first is filled in; the wait above
            // gives it time to appear and be laid out.
            CManualTableModel* duplicate = table->row(1);
            // Taken while the row is empty and unmarked. It has to come before the typing, since
            // it is the measure for the marked row.
            const QMap<QString, QRect> plain = fieldRects(duplicate, table, addressEntryFields);
            typeInto(duplicate, "edtHeadIP", QStringLiteral("127.0.10.12"));
            QTest::qWait(50);
            // The leading blanks are part of the source text. Without them the lookup would find
            // no translation and give back the text as passed in.
            if (duplicate->message() != QCoreApplication::translate("CManualTableModel", "  Device already exists"))
                m_problems << QStringLiteral("no duplicate mark: \"%1\"").arg(duplicate->message());
            m_problems << moved(plain, fieldRects(duplicate, table, addressEntryFields), "marked row");
            m_problems << cutText(duplicate->findChild<QLabel*>());
            m_problems << outOfView(duplicate->findChild<QLabel*>(), scrollOf(table), QStringLiteral("the mark"));
            // The user types the password where the password was.
            QWidget* typed
                = clickAndType(table, plain.value(QStringLiteral("edtHeadPass")).center(), QStringLiteral("x"));
            // The expected field belongs to the marked row itself. A click that ended in the first
            // row's password or in the mark is reported with the name of the widget that took it.
            if (typed != duplicate->findChild<QLineEdit*>(QStringLiteral("edtHeadPass")))
                m_problems << QStringLiteral("a click on the marked row's password landed in %1")
                                  .arg(typed ? typed->objectName() : QStringLiteral("nothing"));
            // Without a user name it cannot be completed: Next waits, until the row goes.
            if (next->isEnabled())
                m_problems << QStringLiteral("Next enabled beside an incomplete row");
            QPushButton* remove = removeOf(duplicate);
            QPushButton* lastRemove = removeOf(table->row(table->rowCount() - 1));
            // Remove belongs to filled rows; the empty row at the end is the place for the next
            // entry and must not offer it.
            if (!remove || !remove->isVisible() || !lastRemove || lastRemove->isVisible())
                m_problems << QStringLiteral("Remove is not on every row but the empty last one");
            else
                m_problems << cutText(remove);
            click(remove);
            QTest::qWait(0);
            // Two rows are right after the removal: the filled one, untouched, and the empty one
            // for the next entry. Checking the addresses as well shows that the marked row went,
            // and not its neighbour.
            if (table->rowCount() != 2 || table->row(0)->address() != QLatin1String("127.0.40.1")
                || !table->row(1)->address().isEmpty())
                m_problems << QStringLiteral("the marked row was not removed: %1 rows, the second \"%2\"")
                                  .arg(table->rowCount()).arg(table->row(1)->address());
            if (!next->isEnabled())
                m_problems << QStringLiteral("Next stayed disabled after the marked row was removed");

            // The same on the peer-to-peer table.
            CP2PTable* p2p = entry->p2pTable();
            CP2PTableModel* known = p2p->row(0);
            // The snapshot is of the empty row. The address table is back to one complete row by
            // now, so from here Next depends on the P2P row alone.
            const QMap<QString, QRect> p2pPlain = fieldRects(known, p2p, p2pEntryFields);
            known->serialEdit()->setFocus(Qt::MouseFocusReason);
            QTest::qWait(0);
            typeInto(known, "edtP2PNo", QStringLiteral("P2PKNOWN"));
            QTest::qWait(50);
            if (known->message().isEmpty())
                m_problems << QStringLiteral("no duplicate mark on the P2P row");
            m_problems << moved(p2pPlain, fieldRects(known, p2p, p2pEntryFields), "marked P2P row");
            m_problems << cutText(known->findChild<QLabel*>());
            // The known serial number stands there without a user name, so the row is incomplete
            // and has to hold Next back.
            if (next->isEnabled())
                m_problems << QStringLiteral("Next enabled beside an incomplete P2P row");
            click(removeOf(known));
            QTest::qWait(0);
            // One row remains because the table keeps an empty row to type into.
            if (p2p->rowCount() != 1)
                m_problems << QStringLiteral("the marked P2P row was not removed");
            if (!next->isEnabled())
                m_problems << QStringLiteral("Next stayed disabled after the marked P2P row was removed");
            if (language == QLatin1String("de_DE")) {
                // The mark is brought back just for the picture. The row is removed again
                // afterwards, since an incomplete row would keep Next disabled and the wizard
                // would not go on.
                typeInto(table->row(1), "edtHeadIP", QStringLiteral("127.0.10.12"));
                m_problems << ScreenGrab::save(wizard, QStringLiteral("add-hardware-manual-entry-marked-de.png"));
                click(removeOf(table->row(1)));
                QTest::qWait(0);
            }
            QTest::mouseClick(next, Qt::LeftButton);
            stage = 2;
            return false;
        }
        if (stage == 2) {
            auto* check = qobject_cast<CManualCheckDevice*>(page);
            if (!check)
                return false;
            // One row in total: the filled address row. The empty rows of both tables and the two
            // removed ones must not reach the check page.
            if (check->total() != 1 || check->addressTable()->checkRowCount() != 1)
                m_problems << QStringLiteral("%1 rows went to the check page").arg(check->total());
            return true;
        }
        return false;
    });
    m_problems.removeAll(QString());
    QVERIFY2(ok, qPrintable(stoppedAt(stage, m_problems)));
    QVERIFY2(m_problems.isEmpty(), qPrintable(m_problems.join(QLatin1Char('\n'))));
}

// ---- the peer-to-peer tables ---------------------------------------------------

void tst_WizardRows::p2pTables_headersOverTheirFields()
{
    QFETCH(QString, language);
    Language lang(language);
    QVERIFY(lang.loaded());
    QVERIFY(useNetwork({ simDevice("P2P1", 108, { 13 }, "") }));

    int stage = 0;
    const bool ok = runWizard([&](CAddHardware* wizard, QWidget* page) {
        if (stage == 0 && qobject_cast<CAddType*>(page)) {
            QTest::mouseClick(named<QLabel>(wizard, "lbManual"), Qt::LeftButton);
            stage = 1;
        } else if (stage == 1 && qobject_cast<CManualAddDevice*>(page)) {
            CP2PTable* p2p = qobject_cast<CManualAddDevice*>(page)->p2pTable();
            // The header is measured here over the empty row and once more after the row is
            // filled, because a filled row brings its Remove button and a further row, which must
            // not push the columns out from under their labels.
            m_problems << headerProblems(p2p, p2pEntryHeader(p2p));
            CP2PTableModel* row = p2p->row(0);
            row->serialEdit()->setFocus(Qt::MouseFocusReason);
            QTest::qWait(0);
            typeInto(row, "edtP2PNo", QStringLiteral("P2P1"));
            typeInto(row, "edtHeadUser", QStringLiteral("admin"));
            typeInto(row, "edtHeadPass", QStringLiteral("admin123"));
            QTest::qWait(50);
            m_problems << headerProblems(p2p, p2pEntryHeader(p2p));
            QTest::mouseClick(named<QPushButton>(wizard, "btnNext"), Qt::LeftButton);
            stage = 2;
        } else if (stage == 2 && qobject_cast<CManualCheckDevice*>(page)) {
            CP2PCheckTable* p2p = qobject_cast<CManualCheckDevice*>(page)->p2pTable();
            // Next becomes enabled when the login check is over. The header is measured then, with
            // the row in its final state.
            if (!named<QPushButton>(wizard, "btnNext")->isEnabled())
                return false;
            // The login succeeds in this test, so it covers the passed row, where the manual check
            // test covers the row while testing and after a failure.
            m_problems << headerProblems(p2p, p2pCheckHeader(p2p));
            return true;
        }
        return false;
    });
    m_problems.removeAll(QString());
    QVERIFY2(ok, qPrintable(stoppedAt(stage, m_problems)));
    QVERIFY2(m_problems.isEmpty(), qPrintable(m_problems.join(QLatin1Char('\n'))));
}

// ---- the scan road: found devices and default credentials ---------------------

// The scan road as far as its result page: every login check shown, then
// onResult with the page, until it returns true.
bool tst_WizardRows::scanToResult(const std::function<bool(CAddHardware*, CAutoAddDevice*)>& onResult)
{
    // The stage moves by one for each page: type, address filter, manufacturer, result. The two
    // pages in the middle are left as they open, and Next is clicked.
    int stage = 0;
    const bool ok = runWizard([&](CAddHardware* wizard, QWidget* page) {
        QPushButton* next = named<QPushButton>(wizard, "btnNext");
        if (stage == 0 && qobject_cast<CAddType*>(page)) {
            QTest::mouseClick(named<QLabel>(wizard, "lbAuto"), Qt::LeftButton);
            stage = 1;
        } else if (stage == 1 && qobject_cast<CIPFilter*>(page)) {
            QTest::mouseClick(next, Qt::LeftButton);
            stage = 2;
        } else if (stage == 2 && qobject_cast<CManufacturer*>(page)) {
            QTest::mouseClick(next, Qt::LeftButton);
            stage = 3;
        } else if (stage == 3) {
            auto* scan = qobject_cast<CAutoAddDevice*>(page);
            // Three things have to be over: the scan, the threads that try logins, and the rows
            // still marked as being checked. A thread may have ended before its result reaches the
            // row, so the count of threads alone would be too early.
            if (!scan || scan->scanning() || CAutoCheckThread::running() > 0
                || scan->table()->model()->checkingCount() > 0)
                return false;
            // A page that is ready may be passed to onResult more than once: while it returns
            // false it is called again at the next tick.
            return onResult(wizard, scan);
        }
        return false;
    });
    // The stage goes in front of the problems, so callers can print m_problems as it is and need
    // no stage of their own.
    if (!ok)
        m_problems.prepend(QStringLiteral("the wizard stopped at stage %1").arg(stage));
    return ok;
}

// Each header text of the found-device table whole, apart from its
// neighbours, over its own column, and every column in view.
static QStringList foundHeaderProblems(CDeviceTable* table)
{
    QStringList out;
    // Seen from the table's left edge, where the box stands.
    table->view()->horizontalScrollBar()->setValue(0);
    QHeaderView* header = table->view()->horizontalHeader();
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    int end = 0;
    for (int c = 0; c < header->count(); ++c) {
        const QString text = header->model()->headerData(c, Qt::Horizontal).toString();
        const int at = header->sectionPosition(c);
        // The sections must follow each other without gap or overlap. With widths 90 and 120 the
        // second has to start at 90, and the end is then 210.
        if (at != end)
            out << QStringLiteral("header \"%1\" starts at %2, its column at %3").arg(text).arg(at).arg(end);
        end = at + header->sectionSize(c);
        // The style's margin either side of the text: neighbours never touch.
        const int needed = header->fontMetrics().horizontalAdvance(text) + 2 * margin;
        // Two measures are applied: the bare text with a margin on both sides, and the section's
        // own size hint, which may also count room for other things the header draws.
        if (header->sectionSize(c) < needed || header->sectionSize(c) < header->sectionSizeHint(c))
            out << QStringLiteral("header \"%1\" is %2 px, its text needs %3").arg(text).arg(header->sectionSize(c))
                       .arg(qMax(needed, header->sectionSizeHint(c)));
        if (table->view()->columnWidth(c) != header->sectionSize(c))
            out << QStringLiteral("column %1 is not as wide as its header").arg(c);
    }
    // Columns past the table's side are there to scroll to.
    QScrollBar* bar = table->view()->horizontalScrollBar();
    // Columns wider than the table are allowed as long as scrolling reaches them: 900 px of
    // columns pass with 700 px visible and a scroll range of 200, but not with a range of 150.
    if (end > header->viewport()->width() + bar->maximum())
        out << QStringLiteral("the columns need %1 px, the table shows %2 and scrolls %3").arg(end)
                   .arg(header->viewport()->width()).arg(bar->maximum());
    // The select-all box stands left of the first header's text.
    QCheckBox* all = table->selectAllBox();
    const QString first = header->model()->headerData(0, Qt::Horizontal).toString();
    // The header text is taken as centred. In a section 100 px wide, a text of 40 px starts at 30,
    // so the box has to end before x 30.
    const int firstText = (header->sectionSize(0) - header->fontMetrics().horizontalAdvance(first)) / 2;
    if (!all->isVisibleTo(table) || all->geometry().right() >= header->sectionViewportPosition(0) + firstText)
        out << QStringLiteral("the select-all box is not left of \"%1\"").arg(first);
    return out;
}

void tst_WizardRows::foundTable_wrongPasswordShownWhole()
{
    QFETCH(QString, language);
    Language lang(language);
    QVERIFY(lang.loaded());
    // The device takes the password "other", while the default credentials written next try
    // "admin123". The automatic login therefore fails, and the row is left for the user to fill
    // in.
    QVERIFY(useNetwork({ simDevice("Lock", 201, { 14 }, "127.0.10.14", QStringLiteral("other")) }));
    DefaultCredentials::write(
        QVector<LoginConfigEntry>(1, DefaultCredentials::entry(QStringLiteral("admin"), QStringLiteral("admin123"))));

    const bool ok = scanToResult([&](CAddHardware* wizard, CAutoAddDevice* scan) {
        CDeviceTable* table = scan->table();
        // Not a failure yet: the step is called again until the one row is there and its Go can be
        // used, or the time limit ends the wizard.
        if (table->rowCount() != 1 || !FoundTable::goEnabled(table, 0))
            return false;
        if (!FoundTable::typeInto(table, 0, CAutoTableModel::UserColumn, QStringLiteral("admin"))
            || !FoundTable::typeInto(table, 0, CAutoTableModel::PasswordColumn, QStringLiteral("bad"))) {
            // Returning true ends the wizard at once with the problem noted. Returning false would
            // repeat the typing until the time limit.
            m_problems << QStringLiteral("the credential fields took no typing");
            return true;
        }
        FoundTable::clickGo(table, 0);
        QTest::qWait(50);
        // The source text with its leading blanks is the lookup key. They are trimmed from the
        // result afterwards, since they only push the text aside and the status is compared
        // without them.
        const QString wrong
            = QCoreApplication::translate("CAutoTableModel", "       Incorrect user name or password").trimmed();
        if (FoundTable::status(table, 0) != wrong) {
            m_problems << QStringLiteral("no wrong-password text, but \"%1\"").arg(FoundTable::status(table, 0));
            return true;
        }
        // The picture it is drawn with is one the program has.
        if (qobject_cast<FoundDeviceDelegate*>(table->view()->itemDelegate())->errorPicture().isNull())
            m_problems << QStringLiteral("the wrong-credentials picture is not in the program's folder");
        m_problems << foundHeaderProblems(table);
        // The status whole beside "Go", in the cell as drawn: the layout check reads it.
        const QString faults = LayoutCheck::report(QStringLiteral("scan"), language, LayoutCheck::check(wizard));
        // The report is empty when the layout check finds nothing, so a line is added just for
        // real faults.
        if (!faults.isEmpty())
            m_problems << faults;
        if (language == QLatin1String("de_DE"))
            m_problems << ScreenGrab::save(wizard, QStringLiteral("add-hardware-scan-wrong-password-de.png"));
        return true;
    });
    m_problems.removeAll(QString());
    // scanToResult() has already put the stage in front of the problems, so stoppedAt() is not
    // needed.
    QVERIFY2(ok, qPrintable(m_problems.join(QLatin1Char('\n'))));
    QVERIFY2(m_problems.isEmpty(), qPrintable(m_problems.join(QLatin1Char('\n'))));
}

// A scan that finds no new device: the table's header reads as separate
// words over their columns, not run together, on a 1024 x 768 screen too.
void tst_WizardRows::foundTable_emptyHeaderReadable()
{
    QFETCH(QString, language);
    Language lang(language);
    QVERIFY(lang.loaded());
    TestDevice stored = makeDevice(QStringLiteral("Stored"), QStringLiteral("127.0.10.15"), 80, 1);
    QVERIFY2(m_fx.startServer(), qPrintable(m_fx.error()));
    QVERIFY(m_fx.storeDevice(stored));
    QVERIFY(useNetwork({ simDevice("Stored", 201, { 13, 14 }, "127.0.10.15") }));

    const bool ok = scanToResult([&](CAddHardware* wizard, CAutoAddDevice* scan) {
        CDeviceTable* table = scan->table();
        // Noted without ending the step, so the header is still measured and the picture still
        // taken when an unwanted row appears.
        if (table->rowCount() != 0)
            m_problems << QStringLiteral("%1 rows for a stored device").arg(table->rowCount());
        m_problems << foundHeaderProblems(table);
        const QString faults = LayoutCheck::report(QStringLiteral("scan"), language, LayoutCheck::check(wizard));
        if (!faults.isEmpty())
            m_problems << faults;
        // The page asks for no more room than the wizard opened with.
        if (scan->minimumSizeHint().width() > scan->width())
            m_problems << QStringLiteral("the page needs %1 px, has %2").arg(scan->minimumSizeHint().width())
                              .arg(scan->width());
        // Saved in each language, with the language in the file name, so one run's pictures do not
        // overwrite each other.
        m_problems << ScreenGrab::save(wizard, QStringLiteral("add-hardware-scan-nothing-new-%1.png").arg(language));
        return true;
    });
    m_problems.removeAll(QString());
    QVERIFY2(ok, qPrintable(m_problems.join(QLatin1Char('\n'))));
    QVERIFY2(m_problems.isEmpty(), qPrintable(m_problems.join(QLatin1Char('\n'))));
}

// A stored device answering at a new address: its row says it exists and
// cannot be ticked, the count leaves it out, and Next adds only the new one.
void tst_WizardRows::foundTable_storedDeviceAtNewAddress()
{
    QFETCH(QString, language);
    Language lang(language);
    QVERIFY(lang.loaded());
    TestDevice stored = makeDevice(QStringLiteral("Moved"), QStringLiteral("127.0.10.15"), 80, 1);
    RecordField::setText(stored.device.serialNumber, QStringLiteral("SN-MOVED"));
    QVERIFY2(m_fx.startServer(), qPrintable(m_fx.error()));
    QVERIFY(m_fx.storeDevice(stored));
    QVERIFY(useNetwork({ simDevice("SN-MOVED", 201, { 14 }, "127.0.10.25"), simDevice("SN-NEW", 201, { 14 }, "127.0.10.26") }));
    DefaultCredentials::write(
        QVector<LoginConfigEntry>(1, DefaultCredentials::entry(QStringLiteral("admin"), QStringLiteral("admin123"))));

    QString countText;
    bool added = false;
    int stage = 0;
    const bool ok = runWizard([&](CAddHardware* wizard, QWidget* page) {
        QPushButton* next = named<QPushButton>(wizard, "btnNext");
        if (stage == 0 && qobject_cast<CAddType*>(page)) {
            QTest::mouseClick(named<QLabel>(wizard, "lbAuto"), Qt::LeftButton);
            stage = 1;
        } else if ((stage == 1 && qobject_cast<CIPFilter*>(page)) || (stage == 2 && qobject_cast<CManufacturer*>(page))) {
            // The address filter and manufacturer pages both need nothing but Next. Each click
            // raises the stage by one, so the result page is met at stage 3.
            QTest::mouseClick(next, Qt::LeftButton);
            ++stage;
        } else if (stage == 3) {
            auto* scan = qobject_cast<CAutoAddDevice*>(page);
            if (!scan || scan->scanning() || CAutoCheckThread::running() > 0
                || scan->table()->model()->checkingCount() > 0)
                return false;
            CDeviceTable* table = scan->table();
            // Scan answers may come in any order. Sorted by address, the moved device at .25 is
            // row 0 and the new one at .26 is row 1; all the row numbers below rely on this.
            table->sortRows(CDeviceTable::ByAddress);
            if (table->rowCount() != 2) {
                m_problems << QStringLiteral("%1 rows").arg(table->rowCount());
                return true;
            }
            const QString exists = QCoreApplication::translate("CAutoTableModel", "  Device already exists");
            // Three signs must agree: the row is not ticked, its box cannot be used, and its
            // status says why.
            if (table->isChecked(0) || FoundTable::boxEnabled(table, 0) || FoundTable::status(table, 0) != exists)
                m_problems << QStringLiteral("the moved device's row: ticked %1, box enabled %2, says \"%3\"")
                                  .arg(table->isChecked(0)).arg(FoundTable::boxEnabled(table, 0))
                                  .arg(FoundTable::status(table, 0));
            if (!table->isChecked(1))
                m_problems << QStringLiteral("the new device is not ticked");
            // The select-all box speaks for the one row that can be added;
            // no click of it ticks the stored device.
            QCheckBox* all = table->selectAllBox();
            // Two things are the same after every click and so are not parameters: the box stays
            // enabled, because one row can be added, and the stored device in row 0 stays
            // unticked.
            const auto expect = [&](const char* when, bool boxTicked, bool newTicked) {
                if (all->isChecked() != boxTicked || !all->isEnabled() || table->isChecked(0)
                    || table->isChecked(1) != newTicked)
                    m_problems << QStringLiteral("%1: box ticked %2 enabled %3, rows ticked %4 and %5")
                                      .arg(QLatin1String(when)).arg(all->isChecked()).arg(all->isEnabled())
                                      .arg(table->isChecked(0)).arg(table->isChecked(1));
            };
            expect("found", true, true);
            QTest::mouseClick(all, Qt::LeftButton);
            expect("select-all clicked", false, false);
            QTest::mouseClick(all, Qt::LeftButton);
            expect("select-all clicked again", true, true);
            // With a single addable row, unticking it by hand leaves nothing selected, so the
            // select-all box has to follow; ticking it again has to bring the box back.
            FoundTable::clickBox(table, 1);
            expect("the new device unticked by hand", false, false);
            FoundTable::clickBox(table, 1);
            expect("the new device ticked again", true, true);
            // Kept for after the wizard, because the label is gone by then. It is read last, when
            // the new device is ticked again.
            countText = named<QLabel>(scan, "lbSelected")->text();
            const QString faults = LayoutCheck::report(QStringLiteral("scan"), language, LayoutCheck::check(wizard));
            if (!faults.isEmpty())
                m_problems << faults;
            if (language == QLatin1String("de_DE"))
                m_problems << ScreenGrab::save(wizard, QStringLiteral("add-hardware-scan-stored-de.png"));
            QTest::mouseClick(next, Qt::LeftButton);
            stage = 4;
        } else if (stage == 4 && qobject_cast<CAddComplete*>(page)) {
            // The last page appears before the adding is over. The step waits for this button
            // before it lets the wizard close, so the database is counted when the work is done.
            if (!named<QPushButton>(wizard, "btnCancel")->isVisible())
                return false;
            added = true;
            return true;
        }
        return false;
    });
    m_problems.removeAll(QString());
    QVERIFY2(ok, qPrintable(m_problems.join(QLatin1Char('\n'))));
    QVERIFY2(m_problems.isEmpty(), qPrintable(m_problems.join(QLatin1Char('\n'))));
    // The %n number is 2, the devices found, and also selects the plural form; %1 is the 1 that
    // will be added. In English this reads "1 of 2 device(s)".
    QCOMPARE(countText,
             QCoreApplication::translate("CAutoAddDevice", "%1 of %n device(s) will be added to your system.", nullptr, 2)
                 .arg(1));
    QVERIFY(added);
    // Only the new device was stored; the moved one is there once, at its old address.
    QCOMPARE(m_fx.count("devices"), 2);
    QCOMPARE(m_fx.count("devices", QStringLiteral("address = '127.0.10.26'")), 1);
    QCOMPARE(m_fx.count("devices", QStringLiteral("address = '127.0.10.25'")), 0);
}

// A scan that finds only a stored device: there is nothing to select.
void tst_WizardRows::foundTable_selectAllWithoutAddableRow()
{
    TestDevice stored = makeDevice(QStringLiteral("Moved"), QStringLiteral("127.0.10.15"), 80, 1);
    RecordField::setText(stored.device.serialNumber, QStringLiteral("SN-MOVED"));
    QVERIFY2(m_fx.startServer(), qPrintable(m_fx.error()));
    QVERIFY(m_fx.storeDevice(stored));
    // The serial number is that of the stored device, at another address, so the scan yields
    // exactly one row and that row cannot be added.
    QVERIFY(useNetwork({ simDevice("SN-MOVED", 201, { 14 }, "127.0.10.25") }));
    DefaultCredentials::write(
        QVector<LoginConfigEntry>(1, DefaultCredentials::entry(QStringLiteral("admin"), QStringLiteral("admin123"))));

    int stage = 0;
    // All three start as true, the opposite of what is expected, so values that were never read
    // from the page cannot pass the checks at the end.
    bool boxTicked = true;
    bool boxEnabled = true;
    bool rowTicked = true;
    const bool ok = runWizard([&](CAddHardware* wizard, QWidget* page) {
        if (stage == 0 && qobject_cast<CAddType*>(page)) {
            QTest::mouseClick(named<QLabel>(wizard, "lbAuto"), Qt::LeftButton);
            stage = 1;
        } else if ((stage == 1 && qobject_cast<CIPFilter*>(page)) || (stage == 2 && qobject_cast<CManufacturer*>(page))) {
            QTest::mouseClick(named<QPushButton>(wizard, "btnNext"), Qt::LeftButton);
            ++stage;
        } else if (stage == 3) {
            auto* scan = qobject_cast<CAutoAddDevice*>(page);
            if (!scan || scan->scanning() || CAutoCheckThread::running() > 0
                || scan->table()->model()->checkingCount() > 0 || scan->table()->rowCount() != 1)
                return false;
            CDeviceTable* table = scan->table();
            // The click goes to a box that should be disabled. It has to change nothing, neither
            // the box nor the row.
            QTest::mouseClick(table->selectAllBox(), Qt::LeftButton);
            boxTicked = table->selectAllBox()->isChecked();
            boxEnabled = table->selectAllBox()->isEnabled();
            rowTicked = table->isChecked(0);
            return true;
        }
        return false;
    });
    QVERIFY(ok);
    QVERIFY(!boxTicked);
    QVERIFY(!boxEnabled);
    QVERIFY(!rowTicked);
}

void tst_WizardRows::defaultCredentials_tableShowsItsRows()
{
    QFETCH(QString, language);
    Language lang(language);
    QVERIFY(lang.loaded());
    QVERIFY(useNetwork({}));
    QVector<LoginConfigEntry> pairs;
    // Six pairs are one more than the five the table has to show without scrolling, so the height
    // is tested with a list that is longer than the view.
    for (int i = 1; i <= 6; ++i)
        pairs << DefaultCredentials::entry(QStringLiteral("user%1").arg(i), QStringLiteral("pass%1").arg(i));
    DefaultCredentials::write(pairs);

    int stage = 0;
    bool dialogSeen = false;
    const bool ok = runWizard([&](CAddHardware* wizard, QWidget* page) {
        if (stage == 0 && qobject_cast<CAddType*>(page)) {
            QTest::mouseClick(named<QLabel>(wizard, "lbAuto"), Qt::LeftButton);
            stage = 1;
        } else if (stage == 1 && qobject_cast<CIPFilter*>(page)) {
            QTest::mouseClick(named<QPushButton>(wizard, "btnNext"), Qt::LeftButton);
            stage = 2;
        } else if (stage == 2 && qobject_cast<CManufacturer*>(page)) {
            // The stage is raised before the dialog opens, so later ticks do not open it a second
            // time.
            stage = 3;
            QLabel* link = named<QLabel>(page, "lbDefaultUser");
            // The dialog runs modally: it is looked at from a later tick.
            QTimer::singleShot(0, link, [link] { emit link->linkActivated(QStringLiteral("setDefaultUser")); });
            // This timer is started before the dialog opens and fires inside the dialog's own
            // event loop. The runWizard() timer cannot do the job, since it passes its ticks while
            // another modal dialog is in front.
            QTimer::singleShot(300, this, [this, &dialogSeen, &language] {
                auto* dialog = qobject_cast<CDevLoginCfg*>(QApplication::activeModalWidget());
                // dialogSeen stays false here, so the wizard runs into its time limit and the test
                // fails with this message in the list.
                if (!dialog) {
                    m_problems << QStringLiteral("the dialog did not open");
                    return;
                }
                auto* table = named<QTableView>(dialog, "tbDefault");
                if (table->model()->rowCount() != 6)
                    m_problems << QStringLiteral("%1 pairs shown").arg(table->model()->rowCount());
                // Index 4 is the fifth row; its lower edge within the viewport is its top plus its
                // height. With rows of 30 px starting at 0, five rows need 150 px.
                const int fifth = table->rowViewportPosition(4) + table->rowHeight(4);
                if (fifth > table->viewport()->height())
                    m_problems << QStringLiteral("five pairs need %1 px, the table shows %2").arg(fifth)
                                      .arg(table->viewport()->height());
                QLabel* text = nullptr;
                // The explanation is recognised as the dialog's wrapping label, since the others
                // stay on one line.
                for (QLabel* l : dialog->findChildren<QLabel*>())
                    if (l->wordWrap())
                        text = l;
                // The lower edge is worked out from the height the text needs, not from the
                // label's own height. A label stretched by the layout would otherwise hide the
                // empty space below its text.
                const int textBottom = text->y() + text->heightForWidth(text->width());
                const int gap = table->y() - textBottom;
                const int spacing = static_cast<QGridLayout*>(dialog->layout())->verticalSpacing();
                // With a spacing of 6 px, up to 12 px between text and table pass. The layout has
                // to be a grid for the cast above to hold.
                if (gap > 2 * spacing)
                    m_problems << QStringLiteral("%1 px between the text and the table").arg(gap);
                m_problems << cutText(text);
                QHeaderView* header = table->horizontalHeader();
                for (int c = 0; c < 2; ++c)
                    if (header->sectionSize(c) < header->sectionSizeHint(c))
                        m_problems << QStringLiteral("header \"%1\" is cut")
                                          .arg(table->model()->headerData(c, Qt::Horizontal).toString());
                // The header's length is the sum of its columns, so this finds a table whose
                // columns would have to be scrolled sideways.
                if (table->viewport()->width() < header->length())
                    m_problems << QStringLiteral("the columns do not fit the table");
                for (QPushButton* b : dialog->findChildren<QPushButton*>())
                    m_problems << cutText(b);
                if (language == QLatin1String("de_DE"))
                    m_problems << ScreenGrab::save(dialog, QStringLiteral("device-default-credentials-de.png"));
                dialogSeen = true;
                // Closing the dialog makes the wizard the front modal window again, so the next
                // tick reaches the step and finds dialogSeen set.
                dialog->reject();
            });
            return false;
        } else if (stage == 3 && dialogSeen) {
            // Reached after the dialog has been looked at; returning true is what closes the
            // wizard.
            return true;
        }
        return false;
    });
    m_problems.removeAll(QString());
    QVERIFY2(ok, qPrintable(stoppedAt(stage, m_problems)));
    QVERIFY2(m_problems.isEmpty(), qPrintable(m_problems.join(QLatin1Char('\n'))));
}

// ---- the entry page's description -------------------------------------------------

void tst_WizardRows::entryPage_describesWhatItDoes()
{
    QFETCH(QString, language);
    Language lang(language);
    QVERIFY(lang.loaded());
    QVERIFY(useNetwork({}));
    QString description;
    const bool ok = runWizard([&](CAddHardware* wizard, QWidget* page) {
        // No stage is kept here: the page itself tells what to do, and the click is repeated at
        // each tick that still finds the first page.
        if (qobject_cast<CAddType*>(page)) {
            QTest::mouseClick(named<QLabel>(wizard, "lbManual"), Qt::LeftButton);
            return false;
        }
        if (!qobject_cast<CManualAddDevice*>(page))
            return false;
        // Just the page's own labels are searched, so labels inside the two tables are left out.
        // The description is the one that wraps.
        for (QLabel* label : page->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly))
            if (label->wordWrap())
                description = label->text();
        m_problems << cutText(page->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly).value(1));
        return true;
    });
    QVERIFY(ok);
    // An empty text would contain none of the words below and so pass every check after this one.
    QVERIFY(!description.isEmpty());
    // The page has no import and no choice of makers; it names neither.
    const QStringList promises { "CSV", "manufacturer", "Hersteller", QString::fromUtf8("制造商"), "import",
                                 "importieren", QString::fromUtf8("导入") };
    // The words of all three languages are looked for in each of them, ignoring case, so an
    // English or German word left in another translation is found too.
    for (const QString& word : promises)
        QVERIFY2(!description.contains(word, Qt::CaseInsensitive), qPrintable(description));
    // In German and Chinese, these English words would mean that the description had come through
    // untranslated.
    if (language != QLatin1String("en_US"))
        QVERIFY2(!description.contains(QLatin1String("Type the")), qPrintable(description));
    m_problems.removeAll(QString());
    QVERIFY2(m_problems.isEmpty(), qPrintable(m_problems.join(QLatin1Char('\n'))));
}

// Provides main() with a QApplication and runs the class's private slots. The .moc file included
// after it holds the meta-object code, which is needed here because the Q_OBJECT class is declared
// in a .cpp file.
QTEST_MAIN(tst_WizardRows)
#include "tst_wizardrows.moc"
