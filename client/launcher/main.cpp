/*
 * Runs the client from start to exit: drawing setup, application object, crash filter, log, SDK,
 * client logic, login, then the main window and its event loop. A failed start of the logic or a
 * login result other than 1 ends the program with code 0. An event loop that ends with
 * kRestartExitCode starts a new copy first.
 */
#include "clientsdksession.h"
#include "crashdump.h"
#include "drawingsetup.h"
#include "firstpaintprobe.h"
#include "lklogic.h"
#include "mainwindow.h"
#include "scribe.h"
#include "timestamp.h"

#include <QApplication>
#include <QDir>
#include <QProcess>

#include <cstring>
#include <ctime>

namespace {

// 10 x 1024 x 1024.
const int kLogFileSize = 10485760;
const int kLogFiles = 20;
const int kLogLevel = 300;
const int kInfoLevel = 600;
const int kRestartExitCode = 773;
// A copy started after a crash that crashes again this soon ends with its
// dump: a fault at start-up must not restart the client forever.
const int kCrashLoopSeconds = 10;

// Dumps beside the program; after one, the client starts again.
void installCrashFilter(int argc, char* argv[])
{
    if (!CrashDump::install(Lookout::kDumpPrefix))
        return;
    // Only a copy started with "crash_restart" gets a time limit, now + 10; other starts pass 0.
    const bool afterCrash = argc > 1 && std::strcmp(argv[1], "crash_restart") == 0;
    const long long now = static_cast<long long>(std::time(nullptr));
    CrashDump::setRestart("crash_restart", afterCrash ? now + kCrashLoopSeconds : 0);
}

} // namespace

int main(int argc, char* argv[])
{
    // Comes before QApplication, whose constructor loads the platform plug-in.
    DrawingSetup::withoutGlIntegration();
    QApplication app(argc, argv);
    installCrashFilter(argc, argv);

    const QByteArray logPath = QDir::toNativeSeparators(QApplication::applicationDirPath() + "/Lookout.log").toLocal8Bit();
    Hw_Set_Log_File(logPath.constData(), kLogFileSize, kLogFiles, "");
    Hw_Set_Log_Level(kLogLevel);
    Hw_Write_Log(kInfoLevel, "main", "Start Lookout IP: %s Port: %d", "", 0);

    QApplication::setOrganizationName("Zelkor");
    QApplication::setOrganizationDomain("zelkor.example");
    QApplication::setApplicationName("Lookout");

    // Declared before the window and so destroyed after it, on the early returns as well.
    ClientSdkSession sdk;

    if (!LkLogic::instance()->init(&app)) {
        Hw_Write_Log(kInfoLevel, "main", "The client logic did not start; Lookout ends.");
        return 0;
    }

    MainWindow window(nullptr);
    window.hide();
    const QString argument = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    const int loggedIn = window.login(argument);
    if (loggedIn != 1) {
        Hw_Write_Log(kInfoLevel, "main", "No user logged in (login result %d); Lookout ends.", loggedIn);
        return 0;
    }

    FirstPaintProbe::installIfAsked(&window);
    window.show();
    const int code = app.exec();
    if (code == kRestartExitCode) {
        // The argument differs from "crash_restart", so installCrashFilter treats the new copy as
        // an ordinary start.
        if (!QProcess::startDetached(QApplication::applicationFilePath(), QStringList{"user_restart"}))
            Hw_Write_Log(kInfoLevel, "main", "The restart of Lookout could not be started.");
        return 0;
    }
    return code;
}
