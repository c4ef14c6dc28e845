// Grabs the login dialog and the main window, styled as the program styles
// them, into PNG files in the "screens" folder beside the test folders, for a
// person to look at.
#include "about.h"
#include "infoset.h"
#include "login.h"
#include "management.h"
#include "savetip.h"
#include "textmessagebox.h"

#include "uidatabase.h"
#include "languageguard.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest>

#include <algorithm>

namespace {

// More than a handful of colours: text, icons and the style sheet's shading drew.
int colourCount(const QImage& image)
{
    // Every second pixel in both directions is enough: a 600 by 400 image gives 300 times 200, or
    // 60000 samples.
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 2) {
        for (int x = 0; x < image.width(); x += 2)
            colours.insert(image.pixel(x, y));
    }
    return colours.size();
}

// The texts a person sees on the widget: the window title, labels, buttons,
// group titles and the status bar's message.
QStringList shownTexts(QWidget* widget)
{
    // The title comes first and may be empty; the children follow in the order findChildren()
    // returns them.
    QStringList texts { widget->windowTitle() };
    for (QWidget* w : widget->findChildren<QWidget*>()) {
        // Asks whether the child would be visible with the widget shown, so texts on pages that
        // are not in front do not count.
        if (!w->isVisibleTo(widget))
            continue;
        if (auto* label = qobject_cast<QLabel*>(w))
            texts << label->text();
        else if (auto* button = qobject_cast<QAbstractButton*>(w))
            texts << button->text();
        else if (auto* group = qobject_cast<QGroupBox*>(w))
            texts << group->title();
        else if (auto* status = qobject_cast<QStatusBar*>(w))
            texts << status->currentMessage();
    }
    return texts;
}

// Empty when every expected text is shown, else what is missing.
QString missingTexts(QWidget* widget, const QStringList& expected)
{
    const QStringList shown = shownTexts(widget);
    QStringList missing;
    // A text may stand inside a label's rich text.
    for (const QString& text : expected) {
        // A part of a text is enough and case counts: "Add" is also found in "Add Hardware". A
        // short expected text therefore proves less than a long one.
        if (!std::any_of(shown.begin(), shown.end(), [&text](const QString& s) { return s.contains(text); }))
            missing << text;
    }
    // Both values go into one arg() call, which replaces them in a single pass. With two chained
    // calls, a "%2" inside a missing text would be taken for a place marker.
    return missing.isEmpty() ? QString()
                             : QStringLiteral("not shown: \"%1\"; shown: \"%2\"")
                                   .arg(missing.join(QStringLiteral("\", \"")), shown.join(QStringLiteral("\", \"")));
}

} // namespace

// Each test builds a widget, hands it to save() for the picture and then to missingTexts() for the
// wording. Both helpers return an empty string when all is well and the reason otherwise, which
// QVERIFY2 prints.
class ScreensTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this once before the tests and cleanupTestCase() once after them; the other
    // slots run in the order they are declared.
    void initTestCase();
    void cleanupTestCase();
    void login();
    void firstRunLogin();
    void mainWindow();
    void smallerScreens();
    void mainWindowInGerman();
    void failureBox();

private:
    // Returns the problem instead of checking it here, since a failing QVERIFY leaves just the
    // function it stands in and the calling test would go on.
    QString save(QWidget* widget, const QString& name);
    // The working folder at the start, put back by cleanupTestCase().
    QString m_previousDir;
    // Folder for the pictures, set by initTestCase() before a test can call save().
    QString m_screens;
};

void ScreensTest::initTestCase()
{
    // The program runs in its own folder; the style sheet names pictures relative to it.
    m_previousDir = QDir::currentPath();
    // Has to come before the skin is opened, because that path is relative. The settings file
    // written in login() lands in this folder too.
    QVERIFY(QDir::setCurrent(QCoreApplication::applicationDirPath()));
    QFile css(QStringLiteral("Skin/Management/Default.css"));
    QVERIFY2(css.open(QIODevice::ReadOnly), "the skin is not beside the test");
    qApp->setStyleSheet(QString::fromUtf8(css.readAll()));
    m_screens = QCoreApplication::applicationDirPath() + QStringLiteral("/../screens");
    // mkpath() also succeeds when the folder exists, so a second run writes over the earlier
    // pictures.
    QVERIFY(QDir().mkpath(m_screens));
}

void ScreensTest::cleanupTestCase()
{
    // Removes the file login() wrote. The name is relative, so this must happen before the working
    // folder changes back.
    QFile::remove(QStringLiteral("OrvelManagementConfig.ini"));
    QDir::setCurrent(m_previousDir);
}

QString ScreensTest::save(QWidget* widget, const QString& name)
{
    widget->show();
    if (!QTest::qWaitForWindowExposed(widget))
        return QStringLiteral("not exposed");
    // An exposed window may still have layout and paint events waiting; they get 50 ms to run
    // before the grab.
    QTest::qWait(50);
    const QImage image = widget->grab().toImage();
    const QString path = m_screens + QLatin1Char('/') + name;
    if (!image.save(path))
        return QStringLiteral("cannot write ") + path;
    // The picture is already on disk at this point, so a nearly blank one can still be looked at
    // after the failure.
    if (colourCount(image) < 8)
        return name + QStringLiteral(" is nearly blank");
    return QString();
}

void ScreensTest::login()
{
    UiDatabase db;
    if (!db.setUp(QStringLiteral("screens_login")))
        QFAIL(qPrintable(db.error()));
    // With a user in the database the dialog comes up as a login; firstRunLogin() leaves the user
    // out and expects the form that adds one.
    QVERIFY(!db.addUser(QStringLiteral("boss"), QStringLiteral("pw"), 1).isEmpty());
    {
        // The inner block ends the life of the QSettings object, which writes the file before
        // CLogin is built. Qt counts array entries from 1 in the file, so index 0 is stored as
        // 1\Name, along with a size of 1.
        QSettings names(QStringLiteral("OrvelManagementConfig.ini"), QSettings::IniFormat);
        names.beginWriteArray(QStringLiteral("UserName"));
        names.setArrayIndex(0);
        names.setValue(QStringLiteral("Name"), QStringLiteral("boss"));
        names.endArray();
    }
    CLogin dialog;
    const QString problem = save(&dialog, QStringLiteral("login.png"));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    const QString missing = missingTexts(&dialog, { "Login to Management Application", "User name: ", "Password: ",
                                                   "Save Username", "Login", "Cancel" });
    QVERIFY2(missing.isEmpty(), qPrintable(missing));
}

void ScreensTest::firstRunLogin()
{
    UiDatabase db;
    if (!db.setUp(QStringLiteral("screens_first")))
        QFAIL(qPrintable(db.error()));
    // No user was added to this fresh database, so the dialog must ask for a first one, with a
    // second password field to confirm.
    CLogin dialog;
    const QString problem = save(&dialog, QStringLiteral("login-first-run.png"));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    const QString missing = missingTexts(&dialog, { "The first landing of the system, please add users", "User name: ",
                                                   "Password: ", "Confirm Password:", "Add", "Cancel" });
    QVERIFY2(missing.isEmpty(), qPrintable(missing));
}

void ScreensTest::mainWindow()
{
    UiDatabase db;
    if (!db.setUp(QStringLiteral("screens_main")))
        QFAIL(qPrintable(db.error()));
    // One device with 2 channels; the hardware page's summary, "There are 1 device 2 channel", is
    // checked against these numbers.
    QVERIFY(!db.addDevice(QStringLiteral("front door"), 2).isEmpty());

    Management window;
    QString problem = save(&window, QStringLiteral("main-window.png"));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    // The skin keeps the task buttons within the window's usual width.
    QVERIFY(window.minimumSizeHint().width() <= 1000);
    QString missing = missingTexts(&window, { "Orvel", "Getting Started", "Hardware Devices", "Storage Information",
                                              "Users", "Server Access", "Services", "Log Out", "Add Hardware",
                                              "Manage User Access" });
    QVERIFY2(missing.isEmpty(), qPrintable(missing));

    // Brings the hardware page to the front. Its summary is looked for after the click because
    // missingTexts() skips widgets that are not visible.
    QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("m_BtnDeviceInfo")), Qt::LeftButton);
    problem = save(&window, QStringLiteral("main-window-hardware.png"));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    missing = missingTexts(&window, { "There are 1 device 2 channel" });
    QVERIFY2(missing.isEmpty(), qPrintable(missing));
}

// Three widgets that are built here without a database; each gets its own picture and its own list
// of texts.
void ScreensTest::smallerScreens()
{
    CAbout about;
    QString problem = save(&about, QStringLiteral("about.png"));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QString missing = missingTexts(&about, { "About", "Orvel is made by Zelkor. All rights reserved.", "OK" });
    QVERIFY2(missing.isEmpty(), qPrintable(missing));

    CInfoSet settings;
    problem = save(&settings, QStringLiteral("settings.png"));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    missing = missingTexts(&settings, { "Settings", "Language", "OK",
                                        "The application must be restarted before the new language settings are applied." });
    QVERIFY2(missing.isEmpty(), qPrintable(missing));

    // Wide enough for the whole question; a narrower page elides it (tst_savetip).
    QWidget page;
    page.resize(1300, 60);
    auto* layout = new QVBoxLayout(&page);
    auto* tip = new CSaveTip(&page);
    layout->addWidget(tip);
    // The page is not on screen yet: the call marks the bar as shown, and it appears together with
    // the page when save() shows that.
    tip->showTip();
    problem = save(&page, QStringLiteral("savetip.png"));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    missing = missingTexts(&page, { "You have made changes to the configuration. Save the changes to apply them to the system?",
                                    "Yes", "No" });
    QVERIFY2(missing.isEmpty(), qPrintable(missing));
}

void ScreensTest::mainWindowInGerman()
{
    UiDatabase db;
    if (!db.setUp(QStringLiteral("screens_german")))
        QFAIL(qPrintable(db.error()));
    // The same device as in mainWindow(), so that the German summary can be compared with the same
    // numbers.
    QVERIFY(!db.addDevice(QStringLiteral("front door"), 2).isEmpty());
    // The program's own compiled translation, as start-up loads it.
    const LanguageGuard german(QStringLiteral("de_DE"),
                               { qEnvironmentVariable("ORVEL_BIN_DIR") + QStringLiteral("/translation/Management/m_") });
    QVERIFY2(german.ok(), qPrintable(german.error()));

    // Built after the translation is loaded, so texts set during construction are already German.
    // It is also destroyed before the translation, being declared later.
    Management window;
    QString problem = save(&window, QStringLiteral("main-window-de.png"));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    // German texts are longer: the task buttons fit the usual width all the same.
    QVERIFY(window.minimumSizeHint().width() <= 1000);
    // "Speicher" is met by a longer text that contains it, as parts of a text count.
    QString missing = missingTexts(&window, { "Erste Schritte", "Hardwaregeräte", "Speicher", "Benutzer",
                                              "Serverzugriff", "Dienste", "Abmelden", "Hardware hinzufügen" });
    QVERIFY2(missing.isEmpty(), qPrintable(missing));
    QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("m_BtnDeviceInfo")), Qt::LeftButton);
    // The numbers 1 and 2 come from the device added above and stand inside a translated sentence,
    // so this covers the text with its values filled in.
    missing = missingTexts(&window, { "Es gibt 1 Gerät mit 2 Kanälen" });
    QVERIFY2(missing.isEmpty(), qPrintable(missing));
}

void ScreensTest::failureBox()
{
    QWidget owner;
    owner.resize(700, 500);
    owner.show();
    // Stays in place if the timer finds no message box, so the test then fails with this reason
    // instead of passing unseen.
    QString problem = QStringLiteral("no box came");
    QString missing;
    // failure() does not return while its box is open, so the box is handled from a timer that
    // fires in the box's own event loop. The captured locals outlive that call, which makes taking
    // them by reference sound.
    QTimer::singleShot(100, &owner, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        // The details button has the action role. Clicking it opens the details and turns its
        // label into "Hide Details...", the text expected below.
        for (QAbstractButton* button : box->buttons()) {
            if (box->buttonRole(button) == QMessageBox::ActionRole)
                button->click();   // "Show Details..."
        }
        problem = save(box, QStringLiteral("failure-box.png"));
        missing = missingTexts(box, { "Orvel", "The service Orvel_Server was stopped but could not be started again.",
                                      "Hide Details...", "OK" });
        // Ends the box's event loop so that failure() returns. It comes last, because the picture
        // and the texts need the box still open.
        box->done(0);
    });
    TextMessageBox::failure(&owner, QStringLiteral("Orvel"),
                            QStringLiteral("The service Orvel_Server was stopped but could not be started again."),
                            QStringLiteral("Last messages of the service (/root/.local/state/orvel/Orvel_Server.log):\n"
                                           "Orvel Watch: cannot listen on 127.0.0.1:8685: The bound address is already in use"),
                            QStringLiteral("OK"));
    // Checked out here and not in the timer's function, where a failing check would leave just
    // that function.
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QVERIFY2(missing.isEmpty(), qPrintable(missing));
}

// Supplies a main() with a QApplication, which the style sheet and the widgets need.
QTEST_MAIN(ScreensTest)
#include "tst_screens.moc"
