// The management program's start-up: its steps one by one, and whole runs up
// to a cancelled login against the test database.
#include "clientsdkscope.h"
#include "login.h"
#include "sqlconnection.h"
#include "startup.h"
#include "testdatabase.h"
#include "testworkdir.h"
#include "vacapplication.h"
#include "zksdksim.h"
#include "testfiles.h"

#include <QAbstractButton>
#include <QDir>
#include <QIcon>
#include <QImageReader>
#include <QLocalServer>
#include <QLocalSocket>
#include <QMessageBox>
#include <QSettings>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

namespace {

// Tells whether a server listens under the key's name, by connecting to it and waiting at most 500
// ms. The connection closes when the socket goes out of scope.
bool answers(const QString& key)
{
    QLocalSocket socket;
    socket.connectToServer(VacApplication::serverPath(key));
    return socket.waitForConnected(500);
}

// Answers whatever start-up shows: message boxes with their one button, the
// login dialog with "Cancel" (noting the SDK's plug-ins at that moment), and
// anything else by closing it. Records what it saw.
class StartupDriver : public QObject
{
public:
    // One window that came up. The kind is "box", "login" or, for other windows, the class name;
    // text and detail are filled for message boxes alone.
    struct Seen
    {
        QString kind;
        QString title;
        QString text;
        QString detail;
    };

    // Start-up blocks in modal dialogs, so the driver works from a timer that fires in their event
    // loops. It must therefore exist before Startup::run() is called.
    StartupDriver()
    {
        m_timer.setInterval(10);
        connect(&m_timer, &QTimer::timeout, this, &StartupDriver::poll);
        m_timer.start();
    }

    // In the order of appearance, which the tests rely on when they pick an entry by index.
    QList<Seen> seen;
    // Stays at -1 until a login dialog comes up, which keeps "no login seen" apart from "no
    // plug-ins registered".
    int pluginsAtLogin = -1;

    QStringList boxTexts() const
    {
        QStringList texts;
        for (const Seen& s : seen)
            if (s.kind == "box")
                texts << s.text;
        return texts;
    }
    bool sawLogin() const
    {
        for (const Seen& s : seen)
            if (s.kind == "login")
                return true;
        return false;
    }

private:
    // Handles at most one window per tick. After a window is closed, start-up goes on and the next
    // one is met on a later tick.
    void poll()
    {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || !w->isVisible() || w == m_last)
            return;
        // Noted before acting on the window, so that a tick arriving while it is still closing
        // does not record and click it a second time.
        m_last = w;
        // The login dialog is told apart first, as it needs a named button and the plug-in count.
        if (qobject_cast<CLogin*>(w)) {
            seen.append({"login", w->windowTitle(), QString(), QString()});
            // Counted before the click: "Cancel" ends start-up, and the plug-ins are gone after
            // that.
            pluginsAtLogin = ZkSimPluginCount();
            click(w, "Cancel");
        } else if (auto* box = qobject_cast<QMessageBox*>(w)) {
            seen.append({"box", box->windowTitle(), box->text(), box->detailedText()});
            // A single button is clicked whatever its label, so this works in any language. With
            // several buttons none is chosen, and the box is rejected.
            const QList<QAbstractButton*> buttons = box->buttons();
            if (buttons.size() == 1)
                buttons.first()->click();
            else
                box->reject();
        } else {
            seen.append({QString::fromLatin1(w->metaObject()->className()), w->windowTitle(), QString(), QString()});
            w->close();
        }
    }
    // Compares labels without the shortcut mark, so "&Cancel" matches "Cancel". If no visible
    // button fits, the window is closed instead, which keeps start-up from waiting for ever.
    static void click(QWidget* w, const QString& text)
    {
        for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
            if (b->isVisible() && b->text().remove('&') == text) {
                b->click();
                return;
            }
        w->close();
    }

    QTimer m_timer;
    // Used for comparison by address alone and never followed, since the window may be gone by the
    // next tick.
    QWidget* m_last = nullptr;
};

// A value in the escaped form Qt's INI writer uses for characters beyond ASCII.
QString escaped(const QString& text)
{
    // Characters below 0x80 pass unchanged; others become \x and four hexadecimal digits, so
    // U+00FC turns into \x00fc. The four digits keep a following letter or digit from being read
    // as part of the number.
    QString out;
    for (const QChar c : text)
        out += c.unicode() < 0x80 ? QString(c) : QStringLiteral("\\x%1").arg(c.unicode(), 4, 16, QChar('0'));
    return out;
}

QString translationDir()
{
    // The macro comes from the build. The folder holds the small catalogues named like qt_tt.qm
    // that translatorOrder() copies.
    return QStringLiteral(STARTUP_TR_DIR);
}

} // namespace

// Tests of single steps come first, whole runs of Startup::run() after them. They share one
// application object, and with it the name under which a running copy is known; most tests work in
// a TestWorkDir, so their settings and log files do not mix.
class TestStartup : public QObject
{
    Q_OBJECT
public:
    // The application belongs to main() and must outlive this object.
    explicit TestStartup(VacApplication* app) : m_app(app) {}

private slots:
    // Qt Test calls this before each test and each data row. It gives up a name taken earlier;
    // without it the second row of otherExitCodesPassThrough() would start with the name still
    // held.
    void init() { m_app->closeServer(); }

    void restartFlag_data();
    void restartFlag();
    void sqlSettings_data();
    void sqlSettings();
    void languageWrittenBackWhenEmpty();
    void languageKeptWhenSet();
    void languageThatIsNoCode_data();
    void languageThatIsNoCode();
    void localeWithoutLanguageIsEnglish();
    void translatorOrder_data();
    void translatorOrder();
    void shippedTranslations();
    void shippedSkin();
    void clientSdkPlugins();
    void restartAfterEventLoop();
    void otherExitCodesPassThrough_data();
    void otherExitCodesPassThrough();
    void restartThatCannotStart();

    void cancelledLogin();
    void secondCopyEnds();
    void secondCopyWithRestartGoesOn();
    void databaseFailureGoesOnToLogin_data();
    void databaseFailureGoesOnToLogin();
    void unusableSqlValueIsNamed_data();
    void unusableSqlValueIsNamed();

private:
    // Writes the connection settings into the current working folder, so a TestWorkDir has to be
    // in place first.
    void writeSqlSettings(int port, const QByteArray& schema);
    VacApplication* m_app;
};

// The word must be a whole argument in exactly this spelling, but may stand at any position, the
// program name's included.
void TestStartup::restartFlag_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("restart");
    QTest::newRow("none") << QStringList{"management"} << false;
    QTest::newRow("given") << QStringList{"management", "Restart"} << true;
    QTest::newRow("among others") << QStringList{"management", "x", "Restart", "y"} << true;
    QTest::newRow("program name counts") << QStringList{"Restart"} << true;
    QTest::newRow("lower case") << QStringList{"management", "restart"} << false;
    QTest::newRow("upper case") << QStringList{"management", "RESTART"} << false;
    QTest::newRow("trailing blank") << QStringList{"management", "Restart "} << false;
    QTest::newRow("dash") << QStringList{"management", "-Restart"} << false;
    QTest::newRow("part of a word") << QStringList{"management", "Restarted"} << false;
}

void TestStartup::restartFlag()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, restart);
    QCOMPARE(Startup::restartRequested(arguments), restart);
}

// One row holds the file's content, the five values expected from it and the keys that must be
// refused. A refused key still shows its default in the value columns.
void TestStartup::sqlSettings_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<QString>("host");
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("database");
    QTest::addColumn<QStringList>("refused");

    // The longest texts that fit: 15 bytes for the host, 63 for user, password and database name.
    // In the rows below one more byte is refused.
    const QString h15(15, 'h');
    // The limit is in bytes: 31 letters U+00FC take 62 bytes in UTF-8 and fit, 32 take 64 and do
    // not.
    const QString u63(63, 'u');
    // An empty array stands for "no file at all"; sqlSettings() then writes none.
    QTest::newRow("no file") << QByteArray() << "127.0.0.1" << 34176 << "marlow" << "739204" << "farsight" << QStringList();
    QTest::newRow("port absent") << QByteArray("[SQL]\nHOST=10.0.0.1\n") << "10.0.0.1" << 34176 << "marlow" << "739204"
                                 << "farsight" << QStringList();
    // A key without a value counts as absent: it takes the default and is not refused.
    QTest::newRow("port empty") << QByteArray("[SQL]\nPORT=\n") << "127.0.0.1" << 34176 << "marlow" << "739204"
                                << "farsight" << QStringList();
    // A port that is no port is refused as a text too long is, never read as 0 or passed on.
    for (const char* port : { "abc", "34176x", "99999", "0", "-1" }) {
        // Covers text, a number with a tail, and numbers outside 1 to 65535. Each expects the
        // default port in the result and /SQL/PORT among the refused keys.
        QTest::newRow(qPrintable(QStringLiteral("port %1").arg(QLatin1String(port))))
            << QByteArray("[SQL]\nPORT=") + port + "\n" << "127.0.0.1" << 34176 << "marlow" << "739204" << "farsight"
            << QStringList{"/SQL/PORT"};
    }
    // The highest port there is; it must be accepted.
    QTest::newRow("port 65535") << QByteArray("[SQL]\nPORT=65535\n") << "127.0.0.1" << 65535 << "marlow" << "739204"
                                << "farsight" << QStringList();
    QTest::newRow("port 3306 only") << QByteArray("[SQL]\nPORT=3306\n") << "127.0.0.1" << 3306 << "marlow" << "739204"
                                    << "farsight" << QStringList();
    QTest::newRow("all given") << QByteArray("[SQL]\nHOST=127.0.0.2\nPORT=1234\nUSER=ann\nPASS=secret\nNAME=other\n")
                               << "127.0.0.2" << 1234 << "ann" << "secret" << "other" << QStringList();
    QTest::newRow("empty texts take defaults") << QByteArray("[SQL]\nHOST=\nUSER=\nPASS=\nNAME=\n") << "127.0.0.1"
                                               << 34176 << "marlow" << "739204" << "farsight" << QStringList();
    // The marker %2 occurs three times and one argument fills all of them.
    QTest::newRow("longest that fit") << QStringLiteral("[SQL]\nHOST=%1\nUSER=%2\nPASS=%2\nNAME=%2\n").arg(h15, u63).toUtf8()
                                      << h15 << 34176 << u63 << u63 << u63 << QStringList();
    // Four values of one byte too many, 16 for the host and 64 for the rest. The refused keys are
    // compared as a list, so their order counts too.
    QTest::newRow("one byte too long")
        << QStringLiteral("[SQL]\nHOST=%1h\nUSER=%2u\nPASS=%2u\nNAME=%2u\n").arg(h15, u63).toUtf8() << "127.0.0.1" << 34176
        << "marlow" << "739204" << "farsight" << QStringList{"/SQL/HOST", "/SQL/USER", "/SQL/PASS", "/SQL/NAME"};
    // 32 characters but 64 bytes: the buffers count bytes. Written as Qt
    // writes such values.
    QTest::newRow("utf-8 counts bytes") << QStringLiteral("[SQL]\nUSER=%1\nNAME=%2\n").arg(escaped(QString(32, QChar(0xfc))), escaped(QString(31, QChar(0xfc)))).toLatin1()
                                        << "127.0.0.1" << 34176 << "marlow" << "739204" << QString(31, QChar(0xfc))
                                        << QStringList{"/SQL/USER"};
}

void TestStartup::sqlSettings()
{
    QFETCH(QByteArray, ini);
    QFETCH(QString, host);
    QFETCH(int, port);
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(QString, database);
    QFETCH(QStringList, refused);

    TestWorkDir dir;
    QVERIFY(dir.isValid());
    // Without this condition the "no file" row would create an empty file and test something else.
    if (!ini.isEmpty())
        QVERIFY(writeFile("OrvelManagementConfig.ini", ini));
    QStringList refusedKeys;
    // The refused keys come back through the pointer, and the returned values are checked one by
    // one so that a failure names the field.
    const SqlConnection c = SqlConnection::fromSettingsFile(&refusedKeys);
    QCOMPARE(QString::fromUtf8(c.host), host);
    QCOMPARE(c.port, port);
    QCOMPARE(QString::fromUtf8(c.user), user);
    QCOMPARE(QString::fromUtf8(c.password), password);
    QCOMPARE(QString::fromUtf8(c.database), database);
    QCOMPARE(refusedKeys, refused);
    // A refused key leaves the connection unusable, never one to the defaults.
    QCOMPARE(c.complete, refused.isEmpty());
    // Reading never writes the connection keys.
    QCOMPARE(readFile("OrvelManagementConfig.ini"), ini);
}

void TestStartup::languageWrittenBackWhenEmpty()
{
    TestWorkDir dir;
    QVERIFY(dir.isValid());
    // The key exists but is empty, which must be treated like a missing language.
    QVERIFY(writeFile("OrvelManagementConfig.ini", "[Language]\nLanguage=\n"));
    {
        // The block ends before the file is read again: the QSettings destructor writes pending
        // changes to disk, and the second object then shows what was stored.
        QSettings settings("OrvelManagementConfig.ini", QSettings::IniFormat);
        QCOMPARE(Startup::interfaceLanguage(settings), Startup::localeLanguage(QLocale::system()));
    }
    QSettings again("OrvelManagementConfig.ini", QSettings::IniFormat);
    QCOMPARE(again.value("/Language/Language").toString(), Startup::localeLanguage(QLocale::system()));
}

// The C and POSIX locales name no language, so a fixed one takes their place; real locales keep
// their own name.
void TestStartup::localeWithoutLanguageIsEnglish()
{
    QCOMPARE(Startup::localeLanguage(QLocale::c()), QString("en_US"));
    QCOMPARE(Startup::localeLanguage(QLocale(QStringLiteral("POSIX"))), QString("en_US"));
    QCOMPARE(Startup::localeLanguage(QLocale(QStringLiteral("de_DE"))), QString("de_DE"));
    QCOMPARE(Startup::localeLanguage(QLocale(QStringLiteral("zh_CN"))), QString("zh_CN"));
}

void TestStartup::languageKeptWhenSet()
{
    TestWorkDir dir;
    QVERIFY(dir.isValid());
    // "pt_PTe" does not look like an ordinary locale name, yet it is in use as a file suffix and
    // must come through unchanged.
    QVERIFY(writeFile("OrvelManagementConfig.ini", "[Language]\nLanguage=pt_PTe\n"));
    QSettings settings("OrvelManagementConfig.ini", QSettings::IniFormat);
    const QString language = Startup::interfaceLanguage(settings);
    QCOMPARE(language, QString("pt_PTe"));
    // The order qt, m, o, vw is part of the result. Qt asks the translator installed last first,
    // so a different order would change which file wins.
    QCOMPARE(Startup::translationFiles("/opt/orvel", language),
             (QStringList{"/opt/orvel/translation/Management/qt_pt_PTe.qm", "/opt/orvel/translation/Management/m_pt_PTe.qm",
                          "/opt/orvel/translation/Management/o_pt_PTe.qm", "/opt/orvel/translation/Management/vw_pt_PTe.qm"}));
}

// The stored value becomes part of file names, so a value that could lead to another folder must
// not get through. Kept are codes of two or three letters, with or without a region in capitals or
// digits, and "pt_PTe" in exactly that spelling.
void TestStartup::languageThatIsNoCode_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("kept");

    QTest::newRow("shipped") << "de_DE" << true;
    QTest::newRow("shipped, not a locale name") << "pt_PTe" << true;
    QTest::newRow("language only") << "de" << true;
    QTest::newRow("not shipped") << "nl_NL" << true;
    QTest::newRow("three letters") << "fil_PH" << true;
    QTest::newRow("region by number") << "es_419" << true;
    QTest::newRow("parent folders") << "../../../../tmp/evil" << false;
    QTest::newRow("after a code") << "de_DE/../../../x" << false;
    QTest::newRow("shipped code then more") << "pt_PTe/../../x" << false;
    QTest::newRow("absolute path") << "/etc/passwd" << false;
    QTest::newRow("backslashes") << "..\\..\\x" << false;
    QTest::newRow("trailing blank") << "de_DE " << false;
    QTest::newRow("line break") << "de_DE\nx" << false;
    QTest::newRow("file name") << "de_DE.qm" << false;
    QTest::newRow("lower-case region") << "de_de" << false;
    QTest::newRow("placeholder") << "%2" << false;
    QTest::newRow("shipped in other case") << "PT_PTE" << false;
}

void TestStartup::languageThatIsNoCode()
{
    QFETCH(QString, stored);
    QFETCH(bool, kept);
    // What a refused value must be replaced by, depending on the machine the test runs on.
    const QString fallback = Startup::localeLanguage(QLocale::system());

    TestWorkDir dir;
    QVERIFY(dir.isValid());
    {
        // Stored through QSettings and not as raw text, so that backslashes and the line break are
        // escaped and read back unchanged.
        QSettings settings("OrvelManagementConfig.ini", QSettings::IniFormat);
        settings.setValue("Language/Language", stored);
    }
    QString language;
    {
        QSettings settings("OrvelManagementConfig.ini", QSettings::IniFormat);
        // Qt Test fails the test if an announced message does not come, so this also demands the
        // warning. It has to be announced before the call that prints it.
        if (!kept)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("is no language code"));
        language = Startup::interfaceLanguage(settings);
    }
    QCOMPARE(language, kept ? stored : fallback);
    // A refused value is replaced in the file as an empty one is.
    QSettings again("OrvelManagementConfig.ini", QSettings::IniFormat);
    // For a kept value this shows that the file was left as it was; for a refused one, that the
    // fallback was stored.
    QCOMPARE(again.value("Language/Language").toString(), language);
    // Every translation file stays in the translations folder.
    for (const QString& file : Startup::translationFiles("/opt/orvel", language))
        QCOMPARE(QFileInfo(QDir::cleanPath(file)).path(), QString("/opt/orvel/translation/Management"));
}

void TestStartup::translatorOrder_data()
{
    QTest::addColumn<QStringList>("present");   // of qt, m, o, vw
    QTest::addColumn<QString>("hello");         // what "Hello" becomes
    QTest::addColumn<QString>("onlyQt");        // whether the qt file counts
    QTest::addColumn<QString>("onlyM");

    // "Hello" is in all four files and shows which is asked first. The other two texts show that a
    // text missing there is still found in a file installed earlier.
    QTest::newRow("all four: vw first") << QStringList{"qt", "m", "o", "vw"} << "from vw" << "only in qt" << "only in m";
    QTest::newRow("no vw: o next") << QStringList{"qt", "m", "o"} << "from o" << "only in qt" << "only in m";
    QTest::newRow("qt and m") << QStringList{"qt", "m"} << "from m" << "only in qt" << "only in m";
    // A text that no loaded file holds comes back as it stands in the source, here "Only m".
    QTest::newRow("only qt") << QStringList{"qt"} << "from qt" << "only in qt" << "Only m";
    QTest::newRow("no qt") << QStringList{"m", "o", "vw"} << "from vw" << "Only qt" << "only in m";
    // Missing files are no error: the flags are all false and the source texts remain.
    QTest::newRow("none") << QStringList() << "Hello" << "Only qt" << "Only m";
}

void TestStartup::translatorOrder()
{
    QFETCH(QStringList, present);
    QFETCH(QString, hello);
    QFETCH(QString, onlyQt);
    QFETCH(QString, onlyM);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The files must lie in the same subfolders as beside the program, because translationFiles()
    // adds that path itself.
    QDir().mkpath(dir.filePath("translation/Management"));
    // "tt" is the made-up language of these files; a name left out here is a file that start-up
    // will not find.
    for (const QString& name : present)
        QVERIFY(QFile::copy(QStringLiteral("%1/%2_tt.qm").arg(translationDir(), name),
                            dir.filePath(QStringLiteral("translation/Management/%1_tt.qm").arg(name))));

    // The same order as translationFiles() returns, so that index i means the same file in both.
    const char* names[] = {"qt", "m", "o", "vw"};
    {
        // The translators belong to this block. A QTranslator takes itself out of the application
        // when it is destroyed, which the last check relies on.
        std::array<QTranslator, 4> translators;
        // One flag for each file, in the order of the list, telling whether it was loaded.
        const QVector<bool> loaded = Startup::installTranslators(translators, Startup::translationFiles(dir.path(), "tt"));
        QCOMPARE(loaded.size(), 4);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(loaded.at(i), present.contains(names[i]));
        QCOMPARE(QCoreApplication::translate("Probe", "Hello"), hello);
        QCOMPARE(QCoreApplication::translate("Probe", "Only qt"), onlyQt);
        QCOMPARE(QCoreApplication::translate("Probe", "Only m"), onlyM);
    }
    // Gone with their owner.
    QCOMPARE(QCoreApplication::translate("Probe", "Hello"), QString("Hello"));
}

void TestStartup::shippedTranslations()
{
    // What the build puts beside the program: Qt's own files load with the
    // catalogues they depend on, and ours translate our texts.
    const QString bin = qEnvironmentVariable("ORVEL_BIN_DIR");
    QVERIFY(!bin.isEmpty());
    // They leave the application when this function ends, so the later tests meet the English
    // texts they compare with.
    std::array<QTranslator, 4> translators;
    const QVector<bool> loaded = Startup::installTranslators(translators, Startup::translationFiles(bin, "de_DE"));
    QCOMPARE(loaded, (QVector<bool>{true, true, true, true}));
    // One text from the program's own catalogue and, below, one from Qt's, so both kinds of file
    // are seen to work.
    QCOMPARE(QCoreApplication::translate("VacApplication", "The program is already running"),
             QString::fromUtf8("Das Programm läuft bereits"));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString("Abbrechen"));
    QVERIFY(QFile::exists(bin + "/translation/Management/m_en_US.qm"));
    QVERIFY(QFile::exists(bin + "/translation/Management/m_zh_CN.qm"));
}

void TestStartup::shippedSkin()
{
    const QString skin = qEnvironmentVariable("ORVEL_BIN_DIR") + "/Skin/Management/";
    // Reading the icon needs both the file and Qt's support for its format; a mere check that the
    // file exists would not notice the second one missing.
    QImageReader icon(skin + "main.ico");
    QVERIFY2(icon.canRead(), qPrintable(icon.errorString()));
    QVERIFY(!QIcon(skin + "main.ico").availableSizes().isEmpty());
    QVERIFY(QFile::exists(skin + "Default.css"));
}

void TestStartup::clientSdkPlugins()
{
    struct Expected
    {
        int type, protocol, kind;
        const char* file;
    };
    // The order counts: entry i is compared with the plug-in registered at position i.
    const Expected expected[] = {
        {ZK_SIM_PLUGIN_NET_ACCESS, 13, 902, "Partnergate.dll"}, {ZK_SIM_PLUGIN_NET_ACCESS, 13, 50, "Nestgate.dll"},
        {ZK_SIM_PLUGIN_NET_ACCESS, 14, 201, "Probegate.dll"},   {ZK_SIM_PLUGIN_NET_ACCESS, 13, 201, "Relaygate.dll"},
        {ZK_SIM_PLUGIN_NET_ACCESS, 13, 101, "Relaygate.dll"},   {ZK_SIM_PLUGIN_NET_ACCESS, 13, 208, "Relaygate.dll"},
        {ZK_SIM_PLUGIN_NET_ACCESS, 13, 102, "Streamgate.dll"},  {ZK_SIM_PLUGIN_NET_ACCESS, 13, 106, "Streamgate.dll"},
        {ZK_SIM_PLUGIN_NET_ACCESS, 13, 108, "Tunnelgate.dll"},  {ZK_SIM_PLUGIN_NET_ACCESS, 13, 110, "Tunnelgate.dll"},
        {ZK_SIM_PLUGIN_CODEC_OUTPUT, 0, 0, "Paintgate.dll"},
    };
    {
        // The constructor brings up the SDK with its plug-ins, and the end of the block shuts it
        // down before the final check.
        ClientSdkScope scope;
        QCOMPARE(ZkSimPluginCount(), 11);
        for (int i = 0; i < 11; ++i) {
            // Reset for each entry, so a value left over from the previous plug-in cannot pass as
            // this one's.
            int type = 0, protocol = 0, kind = 0;
            char file[64] = {};
            QCOMPARE(ZkSimPluginAt(i, &type, &protocol, &kind, file, sizeof(file)), 0);
            QCOMPARE(type, expected[i].type);
            QCOMPARE(protocol, expected[i].protocol);
            QCOMPARE(kind, expected[i].kind);
            QCOMPARE(QByteArray(file), QByteArray(expected[i].file));
        }
    }
    // The scope cleaned up: a second clean-up finds nothing to do.
    QVERIFY(ZkClientSDKCleanup() < 0);
}

void TestStartup::restartAfterEventLoop()
{
    TestWorkDir dir;
    QVERIFY(dir.isValid());
    // The blank in the name is deliberate: the program's path must reach the system as one piece.
    const QString program = dir.filePath("fresh copy");
    const QString record = dir.filePath("started.txt");
    // The script writes its working folder and its arguments, one to a line, into a side file and
    // then renames it. The record thus appears complete, and the wait below cannot read half of
    // it.
    QVERIFY(writeFile(program, QStringLiteral("#!/bin/sh\n{ pwd; printf '%s\\n' \"$@\"; } > '%1.part' && mv '%1.part' '%1'\n")
                                   .arg(record).toUtf8()));
    // Without the right to execute, the script could not be started.
    QVERIFY(QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

    const QString key = "Orvel_Test_Restart";
    // Zero means that no other copy was found; the name is then held by this process, as the next
    // check shows.
    QCOMPARE(m_app->isRunning(key), 0);
    QVERIFY(answers(key));

    // With the restart code the result is 0 if the fresh copy was started;
    // restartThatCannotStart() covers the failure.
    QCOMPARE(Startup::afterEventLoop(Startup::restartExitCode, *m_app, program), 0);
    // The name is free for the fresh copy, which runs in our working folder.
    QVERIFY(!answers(key));
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(record), 10000);
    const QStringList lines = QString::fromUtf8(readFile(record)).split('\n', Qt::SkipEmptyParts);
    // Two lines mean exactly one argument, "Restart". The canonical path is used because the
    // temporary folder may be reached through a symbolic link.
    QCOMPARE(lines, (QStringList{QDir(dir.path()).canonicalPath(), "Restart"}));
}

// Ordinary results and other numbers that are not the restart code; none of them may start a
// program.
void TestStartup::otherExitCodesPassThrough_data()
{
    QTest::addColumn<int>("code");
    QTest::newRow("0") << 0;
    QTest::newRow("1") << 1;
    QTest::newRow("-1") << -1;
    QTest::newRow("772") << 772;
    QTest::newRow("774") << 774;
}

void TestStartup::otherExitCodesPassThrough()
{
    QFETCH(int, code);
    TestWorkDir dir;
    QVERIFY(dir.isValid());
    const QString program = dir.filePath("fresh copy");
    // If started by mistake, this script leaves a file behind that the test can look for.
    QVERIFY(writeFile(program, QStringLiteral("#!/bin/sh\ntouch '%1'\n").arg(dir.filePath("started")).toUtf8()));
    QVERIFY(QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const QString key = "Orvel_Test_Other";
    QCOMPARE(m_app->isRunning(key), 0);

    QCOMPARE(Startup::afterEventLoop(code, *m_app, program), code);
    QVERIFY(answers(key));   // still ours
    // A program started by mistake would run on its own, so it gets 200 ms to leave its mark
    // before the check.
    QTest::qWait(200);
    QVERIFY(!QFile::exists(dir.filePath("started")));
}

void TestStartup::restartThatCannotStart()
{
    QTemporaryDir dir;
    // The folder exists but the program does not. The failed start is reported as -1, not as the 0
    // of a successful restart.
    QCOMPARE(Startup::afterEventLoop(Startup::restartExitCode, *m_app, dir.filePath("missing")), -1);
}

// User and password are left out on purpose, so the connection takes their defaults. The file is
// written when the function returns and the QSettings object is destroyed.
void TestStartup::writeSqlSettings(int port, const QByteArray& schema)
{
    QSettings settings("OrvelManagementConfig.ini", QSettings::IniFormat);
    settings.setValue("/SQL/HOST", "127.0.0.1");
    settings.setValue("/SQL/PORT", QString::number(port));
    settings.setValue("/SQL/NAME", QString::fromUtf8(schema));
}

void TestStartup::cancelledLogin()
{
    TestDatabase db("startup_cancel");
    QVERIFY2(db.isValid(), qPrintable(db.error()));
    TestWorkDir dir;
    QVERIFY(dir.isValid());
    // Needs the working folder of the line above, as the settings file's name is relative, and the
    // schema of the test database.
    writeSqlSettings(TestDatabase::port(), db.schema());

    StartupDriver driver;
    // Blocks until start-up has ended; meanwhile the driver answers its windows. A cancelled login
    // gives -1.
    const int code = Startup::run(*m_app, {"management"});
    // Puts Qt's default message handler back, so that messages from the checks below do not go
    // through one that start-up may have left in place.
    qInstallMessageHandler(nullptr);

    QCOMPARE(code, -1);
    // No service programs beside the test: both checks say so, database first.
    QCOMPARE(driver.boxTexts(), (QStringList{"Mysql service does not exist!", "Orvel Service does not exist!"}));
    QVERIFY(driver.sawLogin());
    // The same eleven plug-ins as in clientSdkPlugins(), so the SDK is already up when the login
    // appears.
    QCOMPARE(driver.pluginsAtLogin, 11);
    // A negative result means there was nothing left to clean up.
    QVERIFY2(ZkClientSDKCleanup() < 0, "the SDK was still running after start-up ended");
    // The database answered, so its tables exist now.
    QVERIFY(db.scalar("SELECT COUNT(*) FROM information_schema.tables WHERE table_schema = DATABASE()").toInt() > 0);

    const QString log = QString::fromUtf8(readFile("Orvel_Management.log"));
    // The log line shows the connection with six asterisks in place of the password. The first
    // arg() fills in the port, the second the schema.
    const QString linkLine = QStringLiteral(" LINK SQL  127.0.0.1 %1 marlow ****** %2 ").arg(TestDatabase::port()).arg(QString::fromUtf8(db.schema()));
    QVERIFY2(log.contains("<Debug:> " + linkLine), qPrintable(log));
    // The default password is in use here, since the settings name none, and must not reach the
    // log.
    QVERIFY(!log.contains("739204"));
    QSettings settings("OrvelManagementConfig.ini", QSettings::IniFormat);
    // The settings held no language, so start-up must have stored the one from the system's
    // locale.
    QCOMPARE(settings.value("Language/Language").toString(), Startup::localeLanguage(QLocale::system()));
}

void TestStartup::secondCopyEnds()
{
    TestWorkDir dir;
    QVERIFY(dir.isValid());
    // Plays the part of a copy already running, by listening under the program's name.
    QLocalServer other;
    QVERIFY(other.listen(VacApplication::serverPath("Orvel_Management")));

    StartupDriver driver;
    const int code = Startup::run(*m_app, {"management"});
    qInstallMessageHandler(nullptr);

    QCOMPARE(code, -1);
    // A single box: the checks for the services, which follow in other runs, are not reached.
    QCOMPARE(driver.boxTexts(), QStringList{"The program is already running"});
    QCOMPARE(driver.seen.at(0).title, QString("Orvel"));
    QVERIFY(!driver.sawLogin());
    // Start-up has to stop before it turns to the database, so the log has no connection line.
    QVERIFY(!readFile("Orvel_Management.log").contains("LINK SQL"));
}

void TestStartup::secondCopyWithRestartGoesOn()
{
    TestDatabase db("startup_restart");
    QVERIFY2(db.isValid(), qPrintable(db.error()));
    TestWorkDir dir;
    QVERIFY(dir.isValid());
    writeSqlSettings(TestDatabase::port(), db.schema());
    QLocalServer other;
    // The name is taken as in secondCopyEnds(); the argument "Restart" alone makes the difference.
    QVERIFY(other.listen(VacApplication::serverPath("Orvel_Management")));

    StartupDriver driver;
    const int code = Startup::run(*m_app, {"management", "Restart"});
    qInstallMessageHandler(nullptr);

    QCOMPARE(code, -1);
    // The notice still comes first, but start-up then goes on through its usual checks to the
    // login.
    QCOMPARE(driver.boxTexts(), (QStringList{"The program is already running", "Mysql service does not exist!",
                                              "Orvel Service does not exist!"}));
    QVERIFY(driver.sawLogin());
    QVERIFY(readFile("Orvel_Management.log").contains("LINK SQL"));
    // It ran without a name of its own, so a later start would not see it.
    other.close();
    QVERIFY(!answers("Orvel_Management"));
}

void TestStartup::databaseFailureGoesOnToLogin_data()
{
    // The reason column holds the beginning of the database client's own message, which tells the
    // two failures apart.
    QTest::addColumn<bool>("serverUp");
    QTest::addColumn<QString>("reason");
    QTest::newRow("nobody listens") << false << "Can't connect";
    QTest::newRow("wrong password") << true << "Access denied";
}

void TestStartup::databaseFailureGoesOnToLogin()
{
    QFETCH(bool, serverUp);
    QFETCH(QString, reason);
    TestWorkDir dir;
    QVERIFY(dir.isValid());
    int port = TestDatabase::port();
    if (serverUp) {
        // The port is 0 when no test server is running; the wrong password would then never be put
        // to the test.
        QVERIFY2(port != 0, "no test database server: run it through ctest, which starts one");
    } else {
        // A port nobody listens on.
        QTcpServer probe;
        // Without a port given, the system picks a free one. The probe closes at the end of the
        // block, so the number is known but nobody answers there.
        QVERIFY(probe.listen(QHostAddress::LocalHost));
        port = probe.serverPort();
    }
    writeSqlSettings(port, "farsight");
    if (serverUp) {
        QSettings settings("OrvelManagementConfig.ini", QSettings::IniFormat);
        // Added to the file that writeSqlSettings() has just written; host, port and name stay as
        // they are.
        settings.setValue("/SQL/PASS", "not-the-password");
    }

    StartupDriver driver;
    const int code = Startup::run(*m_app, {"management"});
    qInstallMessageHandler(nullptr);

    QCOMPARE(code, -1);
    // The failure is the third box, after the two service checks. A failing comparison ends the
    // test here, so the access to entry 2 below stays within the list.
    QCOMPARE(driver.boxTexts(), (QStringList{"Mysql service does not exist!", "Orvel Service does not exist!",
                                              "Connect to the database fails"}));
    QCOMPARE(driver.seen.at(2).title, QString("Warning"));
    // The driver's own words say what to mend: the server or the account.
    QVERIFY2(driver.seen.at(2).detail.contains(reason), qPrintable(driver.seen.at(2).detail));
    QVERIFY(driver.sawLogin());
    const QString log = QString::fromUtf8(readFile("Orvel_Management.log"));
    QVERIFY(log.contains("[600] [main] Warning"));
    QVERIFY2(log.contains("Connect to the database fails: " + reason), qPrintable(log));
    // The wrong password must stay out of the log as well, even though the failure is described
    // there.
    QVERIFY(!log.contains("not-the-password"));
}

// Each row names a key, a value that cannot be used and the full sentence shown for it. A host of
// 16 characters is one more than fits.
void TestStartup::unusableSqlValueIsNamed_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("told");
    QTest::newRow("port with a letter") << "/SQL/PORT" << "34176x"
                                       << "The value of /SQL/PORT in OrvelManagementConfig.ini is no port number.";
    QTest::newRow("port out of range") << "/SQL/PORT" << "99999"
                                       << "The value of /SQL/PORT in OrvelManagementConfig.ini is no port number.";
    QTest::newRow("host too long") << "/SQL/HOST" << QString(16, QLatin1Char('h'))
                                   << "The value of /SQL/HOST in OrvelManagementConfig.ini is too long.";
}

// A settings value that cannot be used is named with its key and file, and
// nothing connects: the database failure that follows gives the same reason.
void TestStartup::unusableSqlValueIsNamed()
{
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QString, told);
    TestWorkDir dir;
    QVERIFY(dir.isValid());
    // With a server up and its port known, the failure can be put down to the bad value and not to
    // a missing server.
    QVERIFY2(TestDatabase::port() != 0, "no test database server: run it through ctest, which starts one");
    writeSqlSettings(TestDatabase::port(), "farsight");
    {
        QSettings settings("OrvelManagementConfig.ini", QSettings::IniFormat);
        // Replaces one good value with the bad one; the others remain usable, so a single key is
        // to be named.
        settings.setValue(key, value);
    }

    StartupDriver driver;
    const int code = Startup::run(*m_app, {"management"});
    qInstallMessageHandler(nullptr);

    QCOMPARE(code, -1);
    // The bad value is reported before the failed connection that results from it, each in a box
    // of its own.
    QCOMPARE(driver.boxTexts(), (QStringList{"Mysql service does not exist!", "Orvel Service does not exist!", told,
                                              "Connect to the database fails"}));
    QCOMPARE(driver.seen.at(2).title, QString("Warning"));
    // Entry 3 is the database failure; its details repeat the sentence from the box before it.
    QCOMPARE(driver.seen.at(3).detail, told);
    QVERIFY(driver.sawLogin());
    const QString log = QString::fromUtf8(readFile("Orvel_Management.log"));
    QVERIFY2(log.contains("Connect to the database fails: " + told), qPrintable(log));
    // The connection line is logged in this case too, so its presence is no sign that a connection
    // was made.
    QVERIFY2(log.contains(" LINK SQL "), qPrintable(log));
}

// Written out in place of Qt's ready-made main(), because the tests need a VacApplication and a
// pointer to it.
int main(int argc, char** argv)
{
    // Socket names and services of this test stay in folders of its own.
    QTemporaryDir tmp;
    QTemporaryDir state;
    if (!tmp.isValid() || !state.isValid())
        return 1;
    // The variables are set before the application exists, so that whatever it reads from them
    // already points to these folders. Both folders are declared before the application and are
    // removed after it is gone.
    qputenv("TMPDIR", QFile::encodeName(tmp.path()));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(tmp.path()));
    qputenv("ORVEL_STATE_DIR", QFile::encodeName(state.path()));
    VacApplication app(argc, argv);
    TestStartup test(&app);
    // The result is the number of failed tests, so 0 means success.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_startup.moc"
