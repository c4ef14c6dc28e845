// Both wizards opened from the main window on a 1024 x 768 screen drawn by an
// X server of the test's own, in every shipped language: whichever page
// they grow to, the whole window, its buttons along the bottom included,
// stays on the screen.
#include "addcomplete.h"
#include "addhardware.h"
#include "addtype.h"
#include "autoadddevice.h"
#include "autocheckthread.h"
#include "cedit.h"
#include "defaultcredentials.h"
#include "ipfilter.h"
#include "login.h"
#include "management.h"
#include "manualadddevice.h"
#include "manualcheckdevice.h"
#include "manualcheckmodel.h"
#include "manualdevicetable.h"
#include "manualtablemodel.h"
#include "manufacturer.h"
#include "setcamera.h"
#include "pagescrollarea.h"
#include "windowonscreen.h"

#include "benchscreen.h"
#include "fakesteward.h"
#include "layoutrun.h"
#include "opfixture.h"
#include "screengrab.h"
#include "whenmodal.h"
#include "wizardrunner.h"
#include "zkclientsdk.h"
#include "zksdksim.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QPixmap>
#include <QScreen>
#include <QScrollBar>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// The pixel numbers expected further down are worked out from this size, and initTestCase() checks
// that the X server really has it. Changing it means working those rectangles out again.
const QSize kScreen(1024, 768);
const QString kLongName = QStringLiteral("Parking Garage North Entrance Recorder");

QJsonObject simDevice(const QString& name, const QString& address, int channels)
{
    return QJsonObject{ { "name", name }, { "serialNumber", "SN" + address.section(QLatin1Char('.'), 3) },
                        { "kind", 102 }, { "protocols", QJsonArray{ 13, 14 } }, { "address", address },
                        { "port", 37777 }, { "httpPort", 8080 }, { "rtspPort", 554 }, { "channels", channels },
                        { "accounts", QJsonArray{ QJsonObject{ { "user", "administrator" },
                                                               { "password", "Admin#12345" } } } },
                        { "subnetMask", "255.255.255.0" }, { "gateway", "127.0.0.1" }, { "dns", "127.0.0.53" },
                        { "dhcp", false }, { "reachable", true } };
}

// The free area leaves out panels. A window without a screen gets an empty rectangle, which
// unfit() then reports, as any real size is more than 0 x 0.
QRect roomOf(QWidget* window)
{
    return window->screen() ? window->screen()->availableGeometry() : QRect();
}

// Empty when the window lies on its screen as far as its size lets it: wholly,
// or, when larger than the screen, from the screen's top left corner.
QString misplaced(QWidget* window, const QString& page)
{
    const QRect room = roomOf(window);
    const QRect frame = window->frameGeometry();
    // Judges one axis. A window of 300 that starts at 724 ends at 1024 and just fits a width of
    // 1024. One of 1050 cannot fit, so it has to start exactly at the screen's edge.
    auto placed = [](int start, int length, int roomStart, int roomLength) {
        return length <= roomLength ? start >= roomStart && start + length <= roomStart + roomLength
                                    : start == roomStart;
    };
    // The axes are judged apart: a window too wide for the screen must start at its left edge and
    // still lie wholly between top and bottom.
    if (placed(frame.x(), frame.width(), room.x(), room.width())
        && placed(frame.y(), frame.height(), room.y(), room.height()))
        return QString();
    return QStringLiteral("%1: the window lies at %2,%3 %4x%5, off the screen's %6x%7")
        .arg(page).arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height())
        .arg(room.width()).arg(room.height());
}

// Empty when the page lets the window fit the screen, every button it shows on it.
QString unfit(QWidget* window, const QString& page)
{
    const QRect room = roomOf(window);
    QStringList out;
    // The frame's size counts, with the title bar and borders where there are any, since they take
    // up screen space as well.
    const QSize size = window->frameGeometry().size();
    if (size.width() > room.width() || size.height() > room.height())
        out << QStringLiteral("%1: the window needs %2x%3, more than the screen's %4x%5")
                   .arg(page).arg(size.width()).arg(size.height()).arg(room.width()).arg(room.height());
    for (QPushButton* button : window->findChildren<QPushButton*>()) {
        // The search goes down through all descendants, so it also finds buttons on hidden pages
        // of a stack and in child dialogs. Neither belong to what this window shows now.
        if (!button->isVisible() || button->window() != window)
            continue;
        // A button's own position is relative to its parent, so it is mapped to the screen before
        // the comparison. A button scrolled out of sight still counts as visible to Qt and is
        // judged by where it would lie.
        const QRect onScreen(button->mapToGlobal(QPoint(0, 0)), button->size());
        if (!room.contains(onScreen))
            out << QStringLiteral("%1: \"%2\" lies at %3,%4 %5x%6, off the screen")
                       .arg(page, button->text()).arg(onScreen.x()).arg(onScreen.y()).arg(onScreen.width())
                       .arg(onScreen.height());
    }
    return out.join(QLatin1Char('\n'));
}

// The whole screen as the X server shows it, into the "screens" folder, for a
// person to look at; empty when written.
QString saveScreen(const QString& name)
{
    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/../screens");
    QDir().mkpath(folder);
    // Gives pending repaints time to reach the X server, as the picture is taken from there and
    // not from the widgets.
    QTest::qWait(50);
    // Window 0 is the root window, so the picture holds the whole screen and shows a window that
    // runs over the edge as cut off.
    const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(0);
    return shot.save(folder + QLatin1Char('/') + name) ? QString() : QStringLiteral("cannot write ") + name;
}

// Where each page left the window, and whether it fits there.
struct Seen {
    // Each look() adds one entry to both lists, an empty one when the page is in order. findings()
    // drops the empty ones, so no caller has to test for them.
    QStringList misplaced;
    QStringList unfit;
    QStringList problems;    // of the test itself

    void look(QWidget* window, const QString& page)
    {
        // The leading colons are needed: inside this struct the plain names mean the lists, which
        // hide the free functions.
        misplaced << ::misplaced(window, page);
        unfit << ::unfit(window, page);
    }

    // Everything seen amiss, the test's own problems first; empty when all is well.
    QString findings() const
    {
        QStringList lines;
        for (const QStringList* list : { &problems, &misplaced, &unfit }) {
            for (const QString& line : *list) {
                if (!line.isEmpty())
                    lines << line;
            }
        }
        return lines.join(QLatin1Char('\n'));
    }
};

} // namespace

class tst_WizardScreen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    // Qt Test finds a test's rows by the name with "_data" added, so each test run per language
    // needs such a function of its own, even though all of them share languages().
    void addHardware_scanRoad_data() { languages(); }
    void addHardware_scanRoad();
    void addHardware_manualRoad_data() { languages(); }
    void addHardware_manualRoad();
    void setCamera_everyPage_data() { languages(); }
    void setCamera_everyPage();
    void windowThatGrowsStaysOnScreen_data();
    void windowThatGrowsStaysOnScreen();
    void everyWindowOpensOnScreen();

private:
    void languages();

    // Built up by init() and taken down by cleanup() for each row, so no row sees another's
    // database or server.
    OpFixture m_fx;
    // Holds the device catalogue, so it has to last as long as the whole run and not just one row.
    QTemporaryDir m_dir;
};

void tst_WizardScreen::languages()
{
    QTest::addColumn<QString>("language");
    for (const QString& language : LayoutRun::languages())
        QTest::newRow(qPrintable(language)) << language;
}

void tst_WizardScreen::initTestCase()
{
    // Stops the run at once if the application draws on some other screen, where the positions
    // measured later would mean nothing.
    QCOMPARE(QGuiApplication::primaryScreen()->geometry().size(), kScreen);
    QVERIFY(ScreenGrab::applySkin());
    QVERIFY(m_dir.isValid());
    const QString catalogue = m_dir.filePath(QStringLiteral("devices.json"));
    // Set once, before the first init() resets the simulator, and the same for all rows.
    qputenv("ORVEL_SIM_DEVICES", catalogue.toLocal8Bit());
    QJsonArray devices;
    for (int i = 0; i < 10; ++i)
        devices.append(simDevice(kLongName + QStringLiteral(" %1").arg(i + 1),
                                 QStringLiteral("127.0.20.%1").arg(101 + i), 16));
    QFile file(catalogue);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QJsonDocument(QJsonObject{ { "devices", devices } }).toJson());
    file.close();
}

void tst_WizardScreen::cleanupTestCase()
{
    // Checks still running get time to end before the SDK they work with is closed.
    CAutoCheckThread::waitForAll(5000);
    ZkClientSDKCleanup();
}

// Brings the process back to one known state before each row. The order matters: the database
// comes before the server and the user that are stored in it, and the SDK is closed before the
// simulator is reset and then opened anew.
void tst_WizardScreen::init()
{
    QVERIFY2(m_fx.setUp(QStringLiteral("wizardscreen")), qPrintable(m_fx.error()));
    FakeSteward::reset();
    DefaultCredentials::write(
        QVector<LoginConfigEntry>(1, DefaultCredentials::entry(QStringLiteral("administrator"),
                                                               QStringLiteral("Admin#12345"))));
    ZkClientSDKCleanup();
    ZkSimReset();
    QCOMPARE(ZkInitClientSDK(), 0);
    QVERIFY2(m_fx.startServer(), qPrintable(m_fx.error()));
    std::vector<__tagZkUserInfo> users { makeUser("root", 1) };
    QVERIFY(m_fx.addUsers(users));
    currentUserName = QStringLiteral("root");
    currentUserType = 1;
    // These lists are global, so addresses left by an earlier row would otherwise still be pending
    // in this one.
    pendingDeviceAddresses.clear();
    pendingDevicePorts.clear();
}

void tst_WizardScreen::cleanup()
{
    // The check threads must be done before tearDown() takes the database and the server away. If
    // they are not, the row fails here, and the next setUp() does the tearing down.
    QVERIFY(CAutoCheckThread::waitForAll(5000));
    m_fx.tearDown();
}

void tst_WizardScreen::addHardware_scanRoad()
{
    QFETCH(QString, language);
    // Made before the main window, so that its texts come up in this language, and destroyed after
    // it.
    LanguageGuard texts(language, LayoutRun::programTexts());
    QVERIFY2(texts.ok(), qPrintable(texts.error()));
    Management window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QStringList steps;
    Seen seen;
    // Counts calls in a row in which the scan page is at rest. It lives outside the lambda because
    // it must last from one call to the next.
    int settledTicks = 0;
    // The runner calls the lambda again and again while the wizard is open. Each call looks at the
    // current page and does at most one step, and returning without a step means waiting for the
    // next call.
    const QString problem = WizardRunner::run(window, [&](CAddHardware* wizard) {
        QWidget* page = WizardRunner::currentPage(wizard);
        QPushButton* next = WizardRunner::button(wizard, "btnNext");
        const QString name = QString::fromLatin1(page->metaObject()->className());
        if (qobject_cast<CAddType*>(page) && !steps.contains("type")) {
            // Noted before the click, so that a call arriving while the click is still being
            // handled does not take the step twice.
            steps << "type";
            seen.look(wizard, name);
            QTest::mouseClick(page->findChild<QLabel*>(QStringLiteral("lbAuto")), Qt::LeftButton);
        } else if ((qobject_cast<CIPFilter*>(page) || qobject_cast<CManufacturer*>(page)) && next->isEnabled()) {
            steps << name;
            seen.look(wizard, name);
            QTest::mouseClick(next, Qt::LeftButton);
        } else if (qobject_cast<CAutoAddDevice*>(page) && !steps.contains("scan")) {
            // Once the scan is over and every row has its check's result.
            settledTicks = next->isEnabled() && CAutoCheckThread::running() == 0 ? settledTicks + 1 : 0;
            // Ten quiet calls in a row are needed, and a single busy one sets the count back to 0.
            // A short gap between two checks therefore does not pass for the end of the scan.
            if (settledTicks < 10)
                return;
            steps << "scan";
            seen.look(wizard, name);
            // One language is enough for the picture. A failure to write it goes in with the
            // problems and fails the row.
            if (language == QLatin1String("de_DE"))
                seen.problems << saveScreen(QStringLiteral("screen-1024-add-hardware-scan-de.png"));
            QTest::mouseClick(next, Qt::LeftButton);
        } else if (qobject_cast<CAddComplete*>(page) && !steps.contains("done")
                   && WizardRunner::button(wizard, "btnCancel")->isVisible()) {
            seen.look(wizard, name);
            // The step is noted only once pressOk() reports success. Until then each further call
            // looks at the page and presses again.
            if (WizardRunner::pressOk(wizard))
                steps << "done";
        }
    });
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    // The whole list is compared, so a page that was skipped, repeated or met out of order fails
    // the row even if each window fitted.
    QCOMPARE(steps, QStringList({ "type", "CIPFilter", "CManufacturer", "scan", "done" }));
    QVERIFY2(seen.findings().isEmpty(), qPrintable(seen.findings()));
}

void tst_WizardScreen::addHardware_manualRoad()
{
    QFETCH(QString, language);
    LanguageGuard texts(language, LayoutRun::programTexts());
    QVERIFY2(texts.ok(), qPrintable(texts.error()));
    Management window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QStringList steps;
    Seen seen;
    const QString problem = WizardRunner::run(window, [&](CAddHardware* wizard) {
        QWidget* page = WizardRunner::currentPage(wizard);
        QPushButton* next = WizardRunner::button(wizard, "btnNext");
        const QString name = QString::fromLatin1(page->metaObject()->className());
        if (qobject_cast<CAddType*>(page) && !steps.contains("type")) {
            steps << "type";
            // The type page is not measured on this road, as the scan road already does that in
            // the same languages.
            QTest::mouseClick(page->findChild<QLabel*>(QStringLiteral("lbManual")), Qt::LeftButton);
        } else if (auto* entry = qobject_cast<CManualAddDevice*>(page)) {
            if (steps.contains("entry"))
                return;
            steps << "entry";
            // Qt gives keyboard focus only within the active window, and the rows below are
            // entered by way of focus.
            QApplication::setActiveWindow(wizard);
            // One recorder that answers, one that refuses: its failure is the long text.
            const QStringList passwords { QStringLiteral("Admin#12345"), QStringLiteral("wrong") };
            for (int i = 0; i < passwords.size(); ++i) {
                CManualTableModel* row = entry->addressTable()->row(i);
                row->addressEdit()->setFocus(Qt::MouseFocusReason);
                // Lets the events set off by the change of focus run before the row's fields are
                // looked up and typed into.
                QTest::qWait(0);
                const QList<QPair<QString, QString>> fields {
                    { QStringLiteral("edtHeadIP"), QStringLiteral("127.0.20.10%1").arg(i + 1) },
                    { QStringLiteral("edtHeadPort"), QStringLiteral("37777") },
                    { QStringLiteral("edtHeadUser"), QStringLiteral("administrator") },
                    { QStringLiteral("edtHeadPass"), passwords.at(i) } };
                for (const auto& field : fields) {
                    auto* edit = row->findChild<QLineEdit*>(field.first);
                    // Typed keys add to what a field already holds, so a preset port or user name
                    // has to go first.
                    edit->clear();
                    QTest::keyClicks(edit, field.second);
                }
            }
            seen.look(wizard, name);
            QTest::mouseClick(next, Qt::LeftButton);
        } else if (auto* check = qobject_cast<CManualCheckDevice*>(page)) {
            CManualDeviceTable* table = check->addressTable();
            // The row count is tested before row 1 is asked for, so the second row is touched only
            // once it exists. Its result is waited for because its long failure text is what may
            // make the page grow.
            if (steps.contains("check") || !next->isEnabled() || table->checkRowCount() != 2
                || !table->checkRow(1)->finished())
                return;
            steps << "check";
            seen.look(wizard, name);
            QTest::mouseClick(next, Qt::LeftButton);
        } else if (qobject_cast<CAddComplete*>(page) && !steps.contains("done")
                   && WizardRunner::button(wizard, "btnCancel")->isVisible()) {
            seen.look(wizard, name);
            if (WizardRunner::pressOk(wizard))
                steps << "done";
        }
    });
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QCOMPARE(steps, QStringList({ "type", "entry", "check", "done" }));
    QVERIFY2(seen.findings().isEmpty(), qPrintable(seen.findings()));
}

void tst_WizardScreen::setCamera_everyPage()
{
    QFETCH(QString, language);
    LanguageGuard texts(language, LayoutRun::programTexts());
    QVERIFY2(texts.ok(), qPrintable(texts.error()));
    // Stored before the main window is made, with 16 cameras and a storage row for each, so that
    // the wizard has a full and long-named recorder to show.
    TestDevice recorder = makeDevice(kLongName, QStringLiteral("127.0.20.100"), 8000, 16);
    QVERIFY2(m_fx.storeDeviceWithStorage(recorder), qPrintable(m_fx.error()));
    Management window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QAction* command = nullptr;
    for (QAction* action : window.findChildren<QAction*>()) {
        // The menu entry is found by its text in the current language, so this works only while
        // the language guard's texts are installed.
        if (action->text() == QCoreApplication::translate("CMenuAndToolBar", "Configure storage..."))
            command = action;
    }
    QVERIFY(command);

    QStringList pages;
    Seen seen;
    // Has to stand before trigger(), which returns only when the modal wizard has closed. The
    // lambda runs in between, from the wizard's own event loop.
    const WhenModal<CSetCamera> driven([&](CSetCamera* wizard) {
        for (int page = 0; page < 4; ++page) {
            // Gives the new page time to be laid out and the window time to grow and move before
            // it is measured.
            QTest::qWait(50);
            const QString name = QString::fromLatin1(wizard->pages()->currentWidget()->metaObject()->className());
            pages << name;
            seen.look(wizard, name);
            if (page == 3 && language == QLatin1String("de_DE"))
                seen.problems << saveScreen(QStringLiteral("screen-1024-set-camera-paths-de.png"));
            if (page < 3)
                QTest::mouseClick(wizard->nextButton(), Qt::LeftButton);
        }
        // Closing the wizard on the fourth page, without a further click on its button, is what
        // lets trigger() return.
        wizard->close();
    });
    command->trigger();
    QVERIFY(driven.done());
    QCOMPARE(pages, QStringList({ "CTextInfo", "CCameraInfo", "CStorageInfo", "CRecordSet" }));
    QVERIFY2(seen.findings().isEmpty(), qPrintable(seen.findings()));
}

void tst_WizardScreen::windowThatGrowsStaysOnScreen_data()
{
    QTest::addColumn<QRect>("opened");
    QTest::addColumn<QSize>("grown");
    QTest::addColumn<QSize>("minimum");
    QTest::addColumn<QRect>("expected");
    // The screen is 1024 x 768 and has no panels: its free area is all of it.
    const QSize none(0, 0);
    // 600 + 500 is 1100, which is 76 past the edge, so the window moves left by 76 to 524. Its top
    // stays at 100, as 100 + 260 fits.
    QTest::newRow("past the right edge") << QRect(600, 100, 300, 200) << QSize(500, 260) << none
                                         << QRect(524, 100, 500, 260);
    // 500 + 400 is 900, or 132 below the screen, so the top moves up from 500 to 368 and the left
    // edge stays.
    QTest::newRow("past the bottom") << QRect(100, 500, 300, 200) << QSize(340, 400) << none
                                     << QRect(100, 368, 340, 400);
    QTest::newRow("past both") << QRect(700, 500, 300, 200) << QSize(500, 400) << none << QRect(524, 368, 500, 400);
    // Made as small as it lets itself be: the screen's size, or its least.
    QTest::newRow("larger than the screen") << QRect(200, 150, 300, 200) << QSize(1100, 800) << none
                                            << QRect(0, 0, 1024, 768);
    // The width cannot go below 1050, so it stays wider than the screen and starts at 0. The
    // height may go down to 700 and is cut from 800 to just 768.
    QTest::newRow("larger than the screen even at its least") << QRect(200, 150, 300, 200) << QSize(1100, 800)
                                                              << QSize(1050, 700) << QRect(0, 0, 1050, 768);
    QTest::newRow("only wider, past the right edge") << QRect(600, 500, 300, 200) << QSize(600, 200) << none
                                                     << QRect(424, 500, 600, 200);
    QTest::newRow("only taller, past the bottom") << QRect(600, 500, 300, 200) << QSize(300, 300) << none
                                                  << QRect(600, 468, 300, 300);
    QTest::newRow("grows within the screen") << QRect(100, 100, 300, 200) << QSize(500, 400) << none
                                             << QRect(100, 100, 500, 400);
    // Made smaller by the user where he dragged it partly away: it stays.
    QTest::newRow("shrinks off the edge") << QRect(900, 650, 300, 200) << QSize(250, 150) << none
                                          << QRect(900, 650, 250, 150);
}

// A window that grows moves as little as it must to lie on its screen.
void tst_WizardScreen::windowThatGrowsStaysOnScreen()
{
    QFETCH(QRect, opened);
    QFETCH(QSize, grown);
    QFETCH(QSize, minimum);
    QFETCH(QRect, expected);
    QWidget window;
    // Without a frame the outer rectangle equals the one set, so exact positions can be expected
    // whatever title bar a window manager would add.
    window.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    window.setGeometry(opened);
    WindowOnScreen::keep(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Waits until the window has come to the place it was opened at. keep() is expected to leave
    // that place alone even past the edge: the last row opens at 900 with a width of 300 and must
    // stay there.
    QTRY_COMPARE(window.frameGeometry().topLeft(), opened.topLeft());
    // Set only after the opening, as a minimum larger than the window would make it open at
    // another size.
    window.setMinimumSize(minimum);
    window.resize(grown);
    QTRY_COMPARE(window.frameGeometry(), expected);
    QTest::qWait(50);
    // Compared a second time after a pause, so that a window which reaches the right place and
    // then moves on is caught.
    QCOMPARE(window.frameGeometry(), expected);
}

// Windows the program opens, each kept from its first showing: one placed
// partly off the screen comes onto it, one larger than the screen is made
// as small as its layout lets it, and its buttons lie on the screen.
void tst_WizardScreen::everyWindowOpensOnScreen()
{
    // Not undone at the end of this test. Qt Test runs the slots in the order they are declared,
    // so this one comes after the rows that try keep() by itself.
    WindowOnScreen::keepEveryWindow();
    QDialog offEdge;
    offEdge.setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    offEdge.setGeometry(900, 700, 300, 200);
    offEdge.show();
    QVERIFY(QTest::qWaitForWindowExposed(&offEdge));
    // 900 + 300 is 176 more than 1024 and 700 + 200 is 132 more than 768, so the dialog moves to
    // 724,568 and keeps its size.
    QTRY_COMPARE(offEdge.frameGeometry(), QRect(724, 568, 300, 200));

    // Pages that want 1300 x 900, in a scroll area, above a row of buttons.
    QDialog large;
    large.setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    auto* pages = new QWidget;
    pages->setMinimumSize(1300, 900);
    auto* ok = new QPushButton(QStringLiteral("OK"));
    auto* column = new QVBoxLayout(&large);
    // The scroll area stands between the pages and the layout, so that their 1300 x 900 does not
    // become the least size of the dialog itself.
    column->addWidget(new PageScrollArea(pages));
    column->addWidget(ok);
    // Opened at the pages' size, as a dialog that remembers its size does.
    large.resize(1320, 950);
    large.show();
    QVERIFY(QTest::qWaitForWindowExposed(&large));
    QTRY_VERIFY(roomOf(&large).contains(large.frameGeometry()));
    // Measured only after the wait above, since the button moves when the dialog is made smaller.
    const QRect okOnScreen(ok->mapToGlobal(QPoint(0, 0)), ok->size());
    QVERIFY2(roomOf(&large).contains(okOnScreen), qPrintable(unfit(&large, QStringLiteral("large"))));

    // Pages wider than the two thirds of the screen Qt gives a window, but
    // narrower than the screen: the dialog opens as wide as they want, and
    // nothing scrolls.
    QDialog wide;
    auto* widePages = new QWidget;
    // Two thirds of 1024 are about 682, so 900 lies between what Qt would give and what the screen
    // has. No resize() follows, and the dialog has to find its width by itself.
    widePages->setMinimumSize(900, 300);
    auto* area = new PageScrollArea(widePages);
    auto* wideColumn = new QVBoxLayout(&wide);
    wideColumn->addWidget(area);
    wideColumn->addWidget(new QPushButton(QStringLiteral("OK")));
    wide.show();
    QVERIFY(QTest::qWaitForWindowExposed(&wide));
    // The viewport is what the pages really get, after the margins and any scroll bar are taken
    // off, so it says more than the dialog's own width.
    QVERIFY2(area->viewport()->width() >= 900, qPrintable(QString::number(area->viewport()->width())));
    QVERIFY(!area->horizontalScrollBar()->isVisible());
    QVERIFY(roomOf(&wide).contains(wide.frameGeometry()));
}

// The test draws on an X server of its own at the screen size it is about.
int main(int argc, char** argv)
{
    // Must come before QApplication, which connects to its display when it is made. Being declared
    // first, the screen also outlasts the application at the end.
    BenchScreen screen(BenchScreen::XvfbAlways, kScreen);
    if (!screen.ok())
        return 1;
    QApplication app(argc, argv);
    tst_WizardScreen test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_wizardscreen.moc"
