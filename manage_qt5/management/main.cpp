#include "crashdump.h"
#include "drawingsetup.h"
#include "startup.h"
#include "vacapplication.h"

int main(int argc, char* argv[])
{
    // Before anything else, so that even a crash during start-up leaves a dump
    // ("Orvel Management 7.1.12.5_<time>.dmp" in the program's folder).
    CrashDump::install("Orvel Management 7.1.12.5_");
    DrawingSetup::withoutGlIntegration();
    VacApplication app(argc, argv);
    return Startup::run(app, QCoreApplication::arguments());
}
