#include "startup.h"

#include "clientsdkscope.h"
#include "firstpaintprobe.h"
#include "infoset.h"
#include "login.h"
#include "logmessagehandler.h"
#include "management.h"
#include "monitoringservice.h"
#include "scribe.h"
#include "sqlconnection.h"
#include "systeminfo.h"
#include "textmessagebox.h"
#include "vacapplication.h"
#include "wait.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QIcon>
#include <QLocale>
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTranslator>

namespace {

const char* const settingsFile = "OrvelManagementConfig.ini";
const char* const instanceName = "Orvel_Management";

} // namespace

bool Startup::restartRequested(const QStringList& arguments)
{
    return arguments.contains(QStringLiteral("Restart"), Qt::CaseSensitive);
}

QString Startup::interfaceLanguage(QSettings& settings)
{
    QString language = settings.value(QStringLiteral("Language/Language"), QString()).toString();
    if (!language.isEmpty() && !isLanguageCode(language)) {
        qWarning().noquote() << "Language/Language of" << settings.fileName() << "is no language code:" << language;
        language.clear();
    }
    if (language.isEmpty()) {
        language = localeLanguage(QLocale::system());
        settings.setValue(QStringLiteral("Language/Language"), language);
    }
    return language;
}

bool Startup::isLanguageCode(const QString& language)
{
    // Every form QLocale::name() gives: de, de_DE, fil_PH, es_419.
    static const QRegularExpression localeName(QStringLiteral("\\A[a-z]{2,3}(_([A-Z]{2}|[0-9]{3}))?\\z"));
    return localeName.match(language).hasMatch() || CInfoSet::languageCodes().contains(language);
}

QString Startup::localeLanguage(const QLocale& locale)
{
    if (locale.language() == QLocale::C)
        return QStringLiteral("en_US");
    return locale.name();
}

QStringList Startup::translationFiles(const QString& programDir, const QString& language)
{
    QStringList files;
    for (const char* pattern : {"%1/translation/Management/qt_%2.qm", "%1/translation/Management/m_%2.qm",
                                "%1/translation/Management/o_%2.qm", "%1/translation/Management/vw_%2.qm"})
        files << QString::fromLatin1(pattern).arg(programDir, language);
    return files;
}

QVector<bool> Startup::installTranslators(std::array<QTranslator, 4>& translators, const QStringList& files)
{
    QVector<bool> loaded;
    for (size_t i = 0; i < translators.size(); ++i)
        loaded << translators[i].load(files.value(int(i)));
    // Qt's own texts only when present; ours are installed regardless, an
    // empty translator simply passes texts through.
    if (loaded.at(0))
        QCoreApplication::installTranslator(&translators[0]);
    for (size_t i = 1; i < translators.size(); ++i)
        QCoreApplication::installTranslator(&translators[i]);
    return loaded;
}

int Startup::afterEventLoop(int exitCode, VacApplication& app, const QString& program)
{
    if (exitCode != restartExitCode)
        return exitCode;
    app.closeServer();
    // The fresh copy keeps our working folder, and with it the settings.
    qint64 pid = 0;
    if (!QProcess::startDetached(program, {QStringLiteral("Restart")}, QString(), &pid)) {
        qWarning().noquote() << "Restart failed: cannot start" << program;
        return -1;
    }
    qDebug().noquote() << "Restart: the new copy runs as process" << pid;
    return 0;
}

int Startup::run(VacApplication& app, const QStringList& arguments)
{
    Hw_Set_Log_File("Orvel_Management.log", 10485760, 20, "");
    Hw_Set_Log_Level(600);
    qInstallMessageHandler(logMessageHandler);

    const bool restart = restartRequested(arguments);
    qDebug().noquote() << QStringLiteral("Orvel Management %1 started, process %2%3")
                              .arg(QLatin1String(ORVEL_VERSION))
                              .arg(QCoreApplication::applicationPid())
                              .arg(restart ? QStringLiteral(", restarted") : QString());

    const QString programDir = QCoreApplication::applicationDirPath();
    QApplication::setWindowIcon(QIcon(programDir + QStringLiteral("/Skin/Management/main.ico")));
    QFile styleSheet(programDir + QStringLiteral("/Skin/Management/Default.css"));
    app.setStyleSheet(styleSheet.open(QIODevice::ReadOnly) ? QString::fromUtf8(styleSheet.readAll()) : QString());

    QSettings languageSettings(QLatin1String(settingsFile), QSettings::IniFormat);
    const QString language = interfaceLanguage(languageSettings);
    std::array<QTranslator, 4> translators;
    installTranslators(translators, translationFiles(programDir, language));

    if (app.isRunning(QLatin1String(instanceName)) == 1 && !restart)
        return -1;

    CWait wait(nullptr);
    wait.setText(QCoreApplication::translate("main", "Detect Services..."));
    wait.show();
    // Let the box paint before the checks block the event loop.
    QCoreApplication::processEvents();
    CMonitoringService monitor(nullptr);
    monitor.MysqlStatus();
    monitor.serverStatus();
    wait.close();

    ClientSdkScope clientSdk;

    QSettings sqlSettings(QLatin1String(settingsFile), QSettings::IniFormat);
    QStringList refused;
    const SqlConnection sql = SqlConnection::fromSettings(sqlSettings, &refused);
    SqlConnection::setCurrent(sql);
    // A value cut to fit, or replaced by its default, would reach some other
    // database: refuse it and say which key it is.
    const auto refusal = [](const QString& key) -> const char* {
        return key == QLatin1String("/SQL/PORT") ? QT_TRANSLATE_NOOP("main", "The value of %1 in %2 is no port number.")
                                                 : QT_TRANSLATE_NOOP("main", "The value of %1 in %2 is too long.");
    };
    for (const QString& key : refused) {
        qWarning().noquote() << QString::fromLatin1(refusal(key)).arg(key, QLatin1String(settingsFile))
                             << "The database is not connected.";
        QMessageBox::warning(nullptr, QCoreApplication::translate("main", "Warning"),
                             QCoreApplication::translate("main", refusal(key)).arg(key, QLatin1String(settingsFile)),
                             QMessageBox::Ok);
    }
    // The password stays out of the log.
    qDebug() << " LINK SQL " << sql.host << sql.port << sql.user << "******" << sql.database;

    CSystemInfo* systemInfo = CSystemInfo::CreateInstence();
    if (sql.complete)
        systemInfo->ConnectDatabase(sql.host, sql.port, sql.user, sql.password, sql.database);
    if (!sql.complete || systemInfo->LoadSystemInfo() < 0) {
        // The library keeps its reason to itself; a connection of our own
        // with the same values gets the driver's words for it. The log line
        // is in English, the box in the user's language.
        QString reason;
        QString logReason;
        if (!sql.complete) {
            QStringList shown;
            QStringList logged;
            for (const QString& key : refused) {
                shown << QCoreApplication::translate("main", refusal(key)).arg(key, QLatin1String(settingsFile));
                logged << QString::fromLatin1(refusal(key)).arg(key, QLatin1String(settingsFile));
            }
            reason = shown.join(QLatin1Char('\n'));
            logReason = logged.join(QLatin1Char(' '));
        } else {
            reason = logReason = sql.connectError();
            if (reason.isEmpty()) {
                const char* const readFailed =
                    QT_TRANSLATE_NOOP("main", "The database accepted the connection, but the configuration could "
                                              "not be read from it.");
                reason = QCoreApplication::translate("main", readFailed);
                logReason = QLatin1String(readFailed);
            }
        }
        qWarning().noquote() << "Connect to the database fails:" << logReason;
        TextMessageBox::failure(nullptr, QCoreApplication::translate("main", "Warning"),
                                QCoreApplication::translate("main", "Connect to the database fails"), reason,
                                QCoreApplication::translate("main", "OK"));
        // The values this log line has always been given; its format takes
        // no argument, so the line reads "Warning" (the reason is in the
        // message handler's lines around it).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-extra-args"
        Hw_Write_Log(600, "main", "Warning", "Connect to the database fails");
#pragma GCC diagnostic pop
    }

    // For the start-up benchmark and tests only: end where the login would
    // show, since nobody is there to answer it.
    if (qEnvironmentVariableIsSet("ORVEL_EXIT_BEFORE_LOGIN"))
        return 0;

    CLogin login(nullptr);
    // For the start-up benchmark: end at the login dialog's first paint.
    const bool paintProbe = FirstPaintProbe::installIfAsked(&login);
    if (login.exec() != QDialog::Accepted)
        return paintProbe ? 0 : -1;

    Management mainWindow(nullptr);
    mainWindow.show();
    const int exitCode = QApplication::exec();
    return afterEventLoop(exitCode, app, QCoreApplication::applicationFilePath());
}
