#include "crashdump.h"
#include "startup.h"
#include "vacapplication.h"

#include <QtGlobal>

int main(int argc, char* argv[])
{
    // Before anything else, so that even a crash during start-up leaves a dump
    // ("Orvel Management 7.1.12.5_<time>.dmp" in the program's folder).
    CrashDump::install("Orvel Management 7.1.12.5_");
    // The program draws no OpenGL: without this, Qt on X loads the GL driver
    // stack at start-up only to find out what it offers.
    if (!qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION"))
        qputenv("QT_XCB_GL_INTEGRATION", "none");
    VacApplication app(argc, argv);
    return Startup::run(app, QCoreApplication::arguments());
}
