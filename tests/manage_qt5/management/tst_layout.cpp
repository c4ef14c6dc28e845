// The management program's own windows (login, main window and the pages its
// task buttons and tree bring forward, settings, about, the busy box), the
// users and server pages and dialogs, and the schedule editor, each opened
// as a user opens it, with long names and counts of several digits, at the
// size it opens with, in every shipped language: no text cut, nothing
// covered or out of place, every column in view. Each window checked is also
// written as a picture (see the README).
#include "about.h"
#include "adduser.h"
#include "infoset.h"
#include "layoutcheck.h"
#include "login.h"
#include "logs.h"
#include "management.h"
#include "missingschedule.h"
#include "recordfield.h"
#include "textmessagebox.h"
#include "timetable.h"
#include "treeprobe.h"
#include "windowonscreen.h"
#include "useraccessmodel.h"
#include "uidatabase.h"
#include "userset.h"
#include "wait.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QStackedWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

namespace {

const char* const kLanguages[] = { "en_US", "de_DE", "zh_CN" };

// The longest names the program takes, and enough of them that counts run
// to several digits.
// Names have no space to break at; the Chinese user's takes 63 bytes, the
// schedule's all its field holds.
const QString kLongUser = QStringLiteral("Verwaltungsassistenz1");
const QString kChineseUser = QString::fromUtf8("\u505c\u8f66\u573a\u5317\u5165\u53e3\u7b2c\u4e09\u5c42\u76d1"
                                               "\u63a7\u503c\u73ed\u7ba1\u7406\u5458\u5907\u7528\u8d26\u53f7\u4e8c");
const QString kLongDevice = QStringLiteral("EingangshalleNordfluegelRekorderHauptgebaeudeEbene");
const int kBannerWords = 215;
const QString kLongSchedule = QStringLiteral("WochenendundFeiertagsaufzeichnungParkhausNordEbeneDreiTagschich");

QStringList translationBases()
{
    const QString folder = qEnvironmentVariable("ORVEL_BIN_DIR") + QStringLiteral("/translation/Management/");
    return { folder + QStringLiteral("qt_"), folder + QStringLiteral("m_"), folder + QStringLiteral("o_"),
             folder + QStringLiteral("vw_") };
}

QString group(const char* name)
{
    return QCoreApplication::translate("Management", name);
}

} // namespace

class LayoutTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void windows_data();
    void windows();

private:
    // A window's name and one finding on it.
    using Finding = QPair<QString, LayoutFinding>;

    // Checks the window as it shows now; the findings join m_findings.
    void check(const QString& name, QWidget* window);
    bool openPage(Management& main, const QString& page);
    bool seed(bool users);
    QString reportOf(const QList<Finding>& findings) const;

    UiDatabase m_db;
    QString m_language;
    QList<Finding> m_findings;
    QString m_channel;
    QString m_previousDir;
};

void LayoutTest::initTestCase()
{
    // The program runs in its own folder; the style sheet names pictures relative to it.
    // As the program's application does: every window keeps itself on its screen.
    WindowOnScreen::keepEveryWindow();
    m_previousDir = QDir::currentPath();
    QVERIFY(QDir::setCurrent(QCoreApplication::applicationDirPath()));
    QFile css(QStringLiteral("Skin/Management/Default.css"));
    QVERIFY2(css.open(QIODevice::ReadOnly), "the skin is not beside the test");
    qApp->setStyleSheet(QString::fromUtf8(css.readAll()));
}

void LayoutTest::cleanupTestCase()
{
    QFile::remove(QStringLiteral("OrvelManagementConfig.ini"));
    QDir::setCurrent(m_previousDir);
}

bool LayoutTest::seed(bool users)
{
    if (!m_db.setUp(QStringLiteral("layout")))
        return false;
    QStringList channels;
    if (m_db.addDevice(kLongDevice, 16, &channels).isEmpty() || m_db.addDevice(QStringLiteral("Gate"), 4).isEmpty())
        return false;
    m_channel = channels.value(0);
    if (m_db.addSchedule(kLongSchedule, QStringLiteral("1,28800,64800")).isEmpty())
        return false;
    QSettings settings(QStringLiteral("OrvelManagementConfig.ini"), QSettings::IniFormat);
    settings.remove(QStringLiteral("UserName"));
    if (!users)
        return true;
    if (m_db.addUser(QStringLiteral("root"), QStringLiteral("pw"), 1).isEmpty()
        || m_db.addUser(kLongUser, QStringLiteral("pw"), 5).isEmpty()
        || m_db.addUser(kChineseUser, QStringLiteral("pw"), 5).isEmpty())
        return false;
    for (int i = 1; i <= 12; ++i) {
        if (m_db.addUser(QStringLiteral("Beobachter%1").arg(i, 2, 10, QLatin1Char('0')), QStringLiteral("pw"), 5).isEmpty())
            return false;
    }
    settings.beginWriteArray(QStringLiteral("UserName"));
    settings.setArrayIndex(0);
    settings.setValue(QStringLiteral("Name"), kLongUser);
    settings.endArray();
    currentUserName = QStringLiteral("root");
    currentUserType = 1;
    return true;
}

void LayoutTest::check(const QString& name, QWidget* window)
{
    if (!window->isVisible()) {
        window->show();
        QVERIFY2(QTest::qWaitForWindowExposed(window), qPrintable(name));
    }
    // Layouts settle on the next turns of the event loop.
    QTest::qWait(20);
    // A picture of what was checked, for a person to look at: in
    // $ORVEL_SCREENS_DIR, or "screens" beside the test programs.
    QString pictures = qEnvironmentVariable("ORVEL_SCREENS_DIR");
    if (pictures.isEmpty())
        pictures = QCoreApplication::applicationDirPath() + QStringLiteral("/../screens");
    pictures += QLatin1Char('/') + m_language;
    if (QDir().mkpath(pictures)) {
        QString file = name;
        file.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_.-]+")), QStringLiteral("-"));
        window->grab().save(pictures + QLatin1Char('/') + file + QStringLiteral(".png"));
    }
    for (const LayoutFinding& finding : LayoutCheck::check(window))
        m_findings.append({ name, finding });
    // The banner picture's words ("Orvel Management") end at x 214 of it:
    // a banner narrower than that cuts them.
    for (const QLabel* banner : window->findChildren<QLabel*>(QStringLiteral("top"))) {
        if (banner->isVisible() && banner->width() < kBannerWords)
            m_findings.append({ name, { QStringLiteral("QLabel#top"),
                                        QStringLiteral("banner %1 px wide cuts its picture's words, %2 px")
                                            .arg(banner->width()).arg(kBannerWords) } });
    }
}

QString LayoutTest::reportOf(const QList<Finding>& findings) const
{
    QStringList lines;
    for (const Finding& finding : findings)
        lines << LayoutCheck::report(finding.first, m_language, { finding.second });
    return lines.join(QLatin1Char('\n'));
}

void LayoutTest::windows_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("window");
    const char* const windows[] = { "login", "login, first run", "main window", "getting started", "server access",
                                    "server access, unsaved changes", "services", "users summary",
                                    "users summary, unsaved changes", "one user", "log query", "schedule editor",
                                    "schedule templates", "about", "settings", "busy", "failure box",
                                    "folder name box", "no schedule box",
                                    "user properties", "add users" };
    for (const char* language : kLanguages) {
        for (const char* window : windows)
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(language), QLatin1String(window))))
                << language << window;
    }
}

// Brings the page forward in the main window as its task button or tree item
// does, and makes the first edit on it when asked; false when it is not there.
bool LayoutTest::openPage(Management& main, const QString& page)
{
    if (page == QLatin1String("main window"))
        return true;
    if (page == QLatin1String("log query")) {
        // No task button leads to it yet; it shows where the pages show.
        main.findChild<QStackedWidget*>()->setCurrentWidget(main.findChild<CLogs*>());
        return true;
    }
    if (page == QLatin1String("one user"))
        return TreeProbe::open(main, QStringLiteral("m_BtnUserInfo"), group("Users") + QLatin1Char('/') + kLongUser);
    const QHash<QString, QString> buttons {
        { QStringLiteral("getting started"), QStringLiteral("m_BtncfgWizard") },
        { QStringLiteral("server access"), QStringLiteral("m_BtnServerAccess") },
        { QStringLiteral("services"), QStringLiteral("m_BtnServics") },
        { QStringLiteral("users summary"), QStringLiteral("m_BtnUserInfo") },
    };
    const QString base = page.section(QLatin1Char(','), 0, 0);
    if (!buttons.contains(base))
        return false;
    TreeProbe::clickTaskButton(main, buttons.value(base));
    if (!page.endsWith(QLatin1String("unsaved changes")))
        return true;
    QWidget* shown = main.findChild<QStackedWidget*>()->currentWidget();
    if (base == QLatin1String("users summary")) {
        auto* users = shown->findChild<QTableView*>(QStringLiteral("userTable"));
        if (!users || users->model()->rowCount() < 2)
            return false;
        const QRect cell = users->visualRect(users->model()->index(1, QUserAccessModel::PlaybackColumn));
        QTest::mouseClick(users->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
        return true;
    }
    auto* servers = shown->findChild<QTableWidget*>();
    auto* name = servers && servers->rowCount() > 0 ? qobject_cast<QLineEdit*>(servers->cellWidget(0, 0)) : nullptr;
    if (!name)
        return false;
    name->setFocus();
    name->end(false);
    QTest::keyClicks(name, QStringLiteral("2"));
    QTest::keyClick(name, Qt::Key_Return);
    return true;
}

void LayoutTest::windows()
{
    QFETCH(QString, language);
    QFETCH(QString, window);
    m_language = language;
    m_findings.clear();
    QVERIFY2(seed(window != QLatin1String("login, first run")), qPrintable(m_db.error()));
    LanguageGuard texts(language, translationBases());
    QVERIFY2(texts.ok(), qPrintable(texts.error()));

    if (window.startsWith(QLatin1String("login"))) {
        CLogin dialog;
        check(window, &dialog);
    } else if (window.startsWith(QLatin1String("schedule"))) {
        CTimetable editor(false);
        if (window == QLatin1String("schedule editor"))
            editor.setInfo(QStringLiteral("%1 camera 1").arg(kLongDevice), kLongSchedule, m_channel, 3);
        else
            editor.setInfo(true);
        check(window, &editor);
    } else if (window == QLatin1String("about")) {
        CAbout about;
        check(window, &about);
    } else if (window == QLatin1String("settings")) {
        CInfoSet settings;
        check(window, &settings);
    } else if (window == QLatin1String("busy")) {
        CWait busy;
        busy.setText(QCoreApplication::translate("main", "Detect Services..."));
        check(window, &busy);
    } else if (window == QLatin1String("failure box") || window == QLatin1String("folder name box")
               || window == QLatin1String("no schedule box")) {
        // With its reason and its details open, as the service restart shows it.
        QWidget owner;
        owner.resize(700, 500);
        owner.show();
        bool checked = false;
        QTimer::singleShot(100, &owner, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            // The failure box opens its details; the folder box has none.
            for (QAbstractButton* button : box->buttons()) {
                if (window == QLatin1String("failure box") && box->buttonRole(button) == QMessageBox::ActionRole)
                    button->click();
            }
            check(window, box);
            checked = true;
            box->done(0);
        });
        if (window == QLatin1String("no schedule box")) {
            // Two cameras of the longest names, each wanting a schedule of a
            // name as long as it may be, with no space in it.
            const QString camera = QStringLiteral("%1 camera 16").arg(kLongDevice);
            MissingSchedule::saveAnyway(&owner, { camera, camera.left(20) },
                                        { QStringLiteral("Wochenendnachtschichtaufnahme").repeated(2).left(63),
                                          QStringLiteral("W").repeated(63) });
        } else if (window == QLatin1String("folder name box")) {
            // A folder name the record cannot hold has no space to break a line at.
            const QString part(100, QChar(0x00E9));
            TextMessageBox::information(
                &owner, QCoreApplication::translate("CCameraSet", "Orvel"),
                QCoreApplication::translate("CCameraSet", "The folder name is too long to be stored: %1")
                    .arg(QStringLiteral("/srv/orvel/") + part + QLatin1Char('/') + part),
                { QCoreApplication::translate("CCameraSet", "OK") });
        } else {
            TextMessageBox::failure(
                &owner, QCoreApplication::translate("Management", "Orvel"),
                QCoreApplication::translate("ServiceActions", "The service %1 was stopped but could not be started again.")
                    .arg(QStringLiteral("Orvel_Server")),
                QStringLiteral("Orvel Watch: cannot listen on 127.0.0.1:8685: The bound address is already in use"),
                QStringLiteral("Last messages of the service (/root/.local/state/orvel/Orvel_Server.log):\n"
                               "Orvel Watch: cannot listen on 127.0.0.1:8685: The bound address is already in use"),
                QCoreApplication::translate("Management", "OK"));
        }
        QVERIFY(checked);
    } else if (window == QLatin1String("user properties")) {
        const QList<__tagZkUserInfo> users = m_db.users();
        const QString guid = users.size() > 1 ? RecordField::text(users.at(1).guid) : QString();
        QVERIFY(!guid.isEmpty());
        CUserSet properties(guid);
        check(window, &properties);
        QTreeWidget* tree = properties.navigation();
        QVERIFY(tree->topLevelItemCount() > 1);
        // Its items are no widgets of their own: each must show whole all the same.
        for (int i = 0; i < tree->topLevelItemCount(); ++i) {
            const QString text = tree->topLevelItem(i)->text(0);
            const int needed = tree->sizeHintForIndex(tree->model()->index(i, 0)).width();
            const QRect shown = tree->visualItemRect(tree->topLevelItem(i));
            if (shown.left() + needed > tree->viewport()->width())
                m_findings.append({ window, { QStringLiteral("navigation item \"%1\"").arg(text),
                                              QStringLiteral("needs %1 px from %2, the tree shows %3")
                                                  .arg(needed).arg(shown.left()).arg(tree->viewport()->width()) } });
        }
        for (int i = 1; i < tree->topLevelItemCount(); ++i) {
            tree->setCurrentItem(tree->topLevelItem(i));
            check(window + QStringLiteral(", ") + tree->topLevelItem(i)->text(0), &properties);
        }
    } else if (window == QLatin1String("add users")) {
        CAddUser wizard;
        check(window, &wizard);
        QPushButton* next = nullptr;
        for (QPushButton* button : wizard.findChildren<QPushButton*>()) {
            if (button->text() == QCoreApplication::translate("CAddUser", "Next"))
                next = button;
        }
        QVERIFY(next);
        QTest::mouseClick(next, Qt::LeftButton);
        check(window + QStringLiteral(", user page"), &wizard);
    } else {
        Management main;
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        QVERIFY2(openPage(main, window), qPrintable(window));
        check(window, &main);
    }

    // A line each as well: a failure's own message is cut at about a thousand characters.
    for (const Finding& finding : qAsConst(m_findings))
        qWarning().noquote() << reportOf({ finding });
    QVERIFY2(m_findings.isEmpty(), qPrintable(QLatin1Char('\n') + reportOf(m_findings)));
}

QTEST_MAIN(LayoutTest)
#include "tst_layout.moc"
