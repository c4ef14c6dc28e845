// A test in miniature for tst_leftovers: starts what real tests start (a
// child program, a service through the service manager, which runs detached
// from it, and a temporary folder), notes them in NOTES, and then hangs
// until killed or returns.
//   leftovers_victim hang|return NOTES
//   leftovers_victim sleep             the programs it starts
#include "programguard.h"
#include "serviceprocess.h"
#include "serviceregistry.h"
#include "steward.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cstring>
#include <unistd.h>

namespace {

QByteArray note(qint64 pid)
{
    return QByteArray::number(pid) + ' ' + QByteArray::number(ServiceProcess::startTicks(pid)) + '\n';
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 2 && std::strcmp(argv[1], "sleep") == 0) {
        for (;;)
            ::pause();
    }
    if (argc != 3 || (std::strcmp(argv[1], "hang") != 0 && std::strcmp(argv[1], "return") != 0))
        return 2;
    QCoreApplication app(argc, argv);
    ProgramGuard guard;

    QTemporaryDir folder;
    if (!folder.isValid())
        return 1;
    const QByteArray self = QCoreApplication::applicationFilePath().toLocal8Bit();
    QProcess child;
    child.start(QString::fromLocal8Bit(self), {QStringLiteral("sleep")});
    if (!child.waitForStarted())
        return 1;
    const char* const arguments[] = {"sleep", nullptr};
    if (!RegisterService("Victim", self.constData(), arguments) || !SetServiceOption("Victim", "ready", "running")
        || !StartSevice("Victim"))
        return 1;
    ServiceRegistry registry(StewardStateDir());
    const ServiceEntry* service = registry.load() ? registry.find("Victim") : nullptr;
    if (!service)
        return 1;

    QFile notes(QString::fromLocal8Bit(argv[2]));
    if (!notes.open(QIODevice::WriteOnly))
        return 1;
    notes.write(note(QCoreApplication::applicationPid()) + note(child.processId()) + note(service->pid)
                + folder.path().toLocal8Bit() + '\n');
    notes.close();

    if (std::strcmp(argv[1], "hang") == 0) {
        for (;;)
            ::pause();
    }
    return 0;
}
