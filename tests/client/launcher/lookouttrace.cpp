// Linked into the traced build of the client: every outside call of the
// start-up is written to the file $LOOKOUT_TRACE_FILE as "<pid> <call>"
// before it runs, so a test sees the order across the restarted copies too.
// $LOOKOUT_TRACE_PLAN steers the outside answers per start argument:
//   "<argument or ->:<action>,<action>;..." with the actions init=<0|1>,
//   login=<n>, exit=<n> (the event loop ends with n at once) and crash
//   (a null-pointer write in the event loop). Without a plan the loop ends
//   with 0.
#include "lklogic.h"
#include "mainwindow.h"

#include <QApplication>
#include <QProcess>
#include <QTimer>

#include <QFile>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Appends one line to the trace file. The file is opened and closed on each call, so nothing is
// held between calls and copies with different process ids can share it. Whatever fails here is
// passed over silently, and the wrappers below still go on to the real call.
void trace(const QString& call)
{
    const char* file = std::getenv("LOOKOUT_TRACE_FILE");
    if (!file)
        return;
    // The whole line is built first so that it goes out in a single write, for example "4711
    // ZkInitClientSDK()" and a newline.
    const QByteArray line = QByteArray::number(qint64(::getpid())) + ' ' + call.toUtf8() + '\n';
    // O_APPEND puts each write at the current end of the file, even when another copy has written
    // since the open. O_CLOEXEC keeps the descriptor out of programs started meanwhile.
    const int fd = ::open(file, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0)
        return;
    ssize_t ignored = ::write(fd, line.constData(), size_t(line.size()));
    (void)ignored;
    ::close(fd);
}

// The key under which this copy looks up its plan. It is read from /proc, so it needs no argc or
// argv, and the static keeps the first result for the life of the process.
QString startArgument()
{
    static QString argument = [] {
        QFile cmdline("/proc/self/cmdline");
        if (!cmdline.open(QIODevice::ReadOnly))
            return QString("-");
        const QList<QByteArray> parts = cmdline.readAll().split('\0');
        // Each argument ends in a NUL, so the split leaves one empty part at the end: a bare
        // "client" gives 2 parts and "client a" gives 3. Hence more than 2 are needed, and an
        // empty first argument also counts as "-".
        return parts.size() > 2 && !parts.at(1).isEmpty() ? QString::fromLocal8Bit(parts.at(1)) : QString("-");
    }();
    return argument;
}

// The action's value for this copy, or fallback.
QString planned(const QString& action, const QString& fallback)
{
    const QString plan = QString::fromLocal8Bit(qgetenv("LOOKOUT_TRACE_PLAN"));
    // With the plan "-:init=0;a:exit=3", a copy started with "a" gets "3" for exit and the
    // fallback for init. If a matching entry lacks the action, later entries for the same argument
    // are still searched.
    for (const QString& entry : plan.split(';', Qt::SkipEmptyParts)) {
        if (entry.section(':', 0, 0) != startArgument())
            continue;
        for (const QString& step : entry.section(':', 1).split(',', Qt::SkipEmptyParts)) {
            // A bare action answers "yes", which suits crash. For init that is not "1" and so
            // means false, and for login or exit it converts to 0.
            if (step == action)
                return "yes";
            if (step.section('=', 0, 0) == action)
                return step.section('=', 1);
        }
    }
    return fallback;
}

// Runs when the program is loaded, before main, so the "run" line comes ahead of the calls that
// main makes.
__attribute__((constructor)) void traceStart()
{
    QFile cmdline("/proc/self/cmdline");
    QStringList args;
    if (cmdline.open(QIODevice::ReadOnly))
        for (const QByteArray& part : cmdline.readAll().split('\0').mid(1))
            args << QString::fromLocal8Bit(part);
    // Drops the empty part after the last NUL, and with it any empty arguments at the very end;
    // empty ones in the middle stay.
    while (!args.isEmpty() && args.last().isEmpty())
        args.removeLast();
    trace("run(" + args.join(", ") + ")");
}

} // namespace

extern "C" {

// The name pairs follow the linker's --wrap option: calls to the plain name land in __wrap_, and
// __real_ reaches the wrapped function. C linkage keeps these names unmangled, so they must match
// the symbols letter for letter.
int __real_Hw_Set_Log_File(const char*, int, int, const char*);
int __wrap_Hw_Set_Log_File(const char* fileName, int maxFileSize, int maxFiles, const char* reserved)
{
    trace(QString("Hw_Set_Log_File(%1, %2, %3, %4)")
              .arg(QString::fromLocal8Bit(fileName)).arg(maxFileSize).arg(maxFiles).arg(reserved));
    return __real_Hw_Set_Log_File(fileName, maxFileSize, maxFiles, reserved);
}

int __real_Hw_Set_Log_Level(int);
int __wrap_Hw_Set_Log_Level(int level)
{
    trace(QString("Hw_Set_Log_Level(%1)").arg(level));
    return __real_Hw_Set_Log_Level(level);
}

int __real_Hw_Write_Log(int, const char*, const char*, ...);
int __wrap_Hw_Write_Log(int level, const char* functionName, const char* format, ...)
{
    char text[1024];
    va_list args;
    va_start(args, format);
    // Variable arguments cannot be handed on to another "..." function, so the text is formatted
    // here. At most 1023 bytes fit; a longer message is cut in the trace and in the real log
    // alike.
    std::vsnprintf(text, sizeof(text), format, args);
    va_end(args);
    trace(QString("Hw_Write_Log(%1, %2, %3)").arg(level).arg(functionName).arg(QString::fromLocal8Bit(text)));
    // The finished text goes through "%s", so a percent sign in it is not taken for a conversion
    // again.
    return __real_Hw_Write_Log(level, functionName, "%s", text);
}

int __real_ZkInitClientSDK();
int __wrap_ZkInitClientSDK()
{
    trace("ZkInitClientSDK()");
    return __real_ZkInitClientSDK();
}

int __real_ZkClientSDKCleanup();
int __wrap_ZkClientSDKCleanup()
{
    trace("ZkClientSDKCleanup()");
    return __real_ZkClientSDKCleanup();
}

int __real_ZkSdkRegisterNetAccessPlugin(int, int, const char*);
int __wrap_ZkSdkRegisterNetAccessPlugin(int protocol, int deviceKind, const char* file)
{
    trace(QString("ZkSdkRegisterNetAccessPlugin(%1, %2, %3)").arg(protocol).arg(deviceKind).arg(file));
    return __real_ZkSdkRegisterNetAccessPlugin(protocol, deviceKind, file);
}

int __real_ZkSdkRegisterCodecOutputPlugin(int, int, const char*);
int __wrap_ZkSdkRegisterCodecOutputPlugin(int protocol, int index, const char* file)
{
    trace(QString("ZkSdkRegisterCodecOutputPlugin(%1, %2, %3)").arg(protocol).arg(index).arg(file));
    return __real_ZkSdkRegisterCodecOutputPlugin(protocol, index, file);
}

// QApplication::QApplication(int&, char**, int)
void __real__ZN12QApplicationC1ERiPPci(QApplication*, int&, char**, int);
// A constructor takes its object as a hidden first argument, written out here as self. argc stays
// a reference because QApplication keeps referring to the caller's variable.
void __wrap__ZN12QApplicationC1ERiPPci(QApplication* self, int& argc, char** argv, int flags)
{
    // What Qt will load for drawing on X is decided here.
    const QByteArray gl = qgetenv("QT_XCB_GL_INTEGRATION");
    trace("QApplication(GL integration: " + (gl.isNull() ? QString("unset") : QString::fromLocal8Bit(gl)) + ")");
    __real__ZN12QApplicationC1ERiPPci(self, argc, argv, flags);
}

// CrashDump::install(const char*)
bool __real__ZN9CrashDump7installEPKc(const char*);
bool __wrap__ZN9CrashDump7installEPKc(const char* prefix)
{
    trace(QString("CrashDump::install(%1)").arg(prefix));
    return __real__ZN9CrashDump7installEPKc(prefix);
}

// CrashDump::setRestart(const char*, long long)
bool __real__ZN9CrashDump10setRestartEPKcx(const char*, long long);
bool __wrap__ZN9CrashDump10setRestartEPKcx(const char* argument, long long earliest)
{
    // The time is reduced to "0" or "later", so the trace line does not change with the exact
    // value.
    trace(QString("CrashDump::setRestart(%1, %2)").arg(argument).arg(earliest == 0 ? "0" : "later"));
    return __real__ZN9CrashDump10setRestartEPKcx(argument, earliest);
}

// QCoreApplication::setOrganizationName / setOrganizationDomain / setApplicationName
void __real__ZN16QCoreApplication19setOrganizationNameERK7QString(const QString&);
// Static members have no object, so these wrappers take no self.
void __wrap__ZN16QCoreApplication19setOrganizationNameERK7QString(const QString& name)
{
    trace("setOrganizationName(" + name + ")");
    __real__ZN16QCoreApplication19setOrganizationNameERK7QString(name);
}

void __real__ZN16QCoreApplication21setOrganizationDomainERK7QString(const QString&);
void __wrap__ZN16QCoreApplication21setOrganizationDomainERK7QString(const QString& domain)
{
    trace("setOrganizationDomain(" + domain + ")");
    __real__ZN16QCoreApplication21setOrganizationDomainERK7QString(domain);
}

void __real__ZN16QCoreApplication18setApplicationNameERK7QString(const QString&);
void __wrap__ZN16QCoreApplication18setApplicationNameERK7QString(const QString& name)
{
    trace("setApplicationName(" + name + ")");
    __real__ZN16QCoreApplication18setApplicationNameERK7QString(name);
}

// LkLogic::init(QApplication*)
bool __real__ZN7LkLogic4initEP12QApplication(LkLogic*, QApplication*);
bool __wrap__ZN7LkLogic4initEP12QApplication(LkLogic* self, QApplication* app)
{
    // The real init runs first and always, as its answer is the fallback; this line therefore
    // follows those of any wrapped calls made inside it. A plan of init=0 changes only what the
    // caller is told.
    const bool real = __real__ZN7LkLogic4initEP12QApplication(self, app);
    const bool result = planned("init", real ? "1" : "0") == "1";
    trace(QString("LkLogic::init(%1) -> %2").arg(app == qApp ? "app" : "other").arg(result));
    return result;
}

// MainWindow::login(const QString&)
int __real__ZN10MainWindow5loginERK7QString(MainWindow*, const QString&);
int __wrap__ZN10MainWindow5loginERK7QString(MainWindow* self, const QString& argument)
{
    const int real = __real__ZN10MainWindow5loginERK7QString(self, argument);
    const int result = planned("login", QString::number(real)).toInt();
    // Visibility is read after the real login, so it shows the state that login left behind.
    trace(QString("MainWindow::login(%1) -> %2 %3").arg(argument).arg(result).arg(self->isVisible() ? "shown" : "hidden"));
    return result;
}

// MainWindow::~MainWindow()
void __real__ZN10MainWindowD1Ev(MainWindow*);
void __wrap__ZN10MainWindowD1Ev(MainWindow* self)
{
    trace("~MainWindow()");
    __real__ZN10MainWindowD1Ev(self);
}

// QApplication::exec()
int __real__ZN12QApplication4execEv();
int __wrap__ZN12QApplication4execEv()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    // The window is found by its class name among the top-level widgets, since exec has no window
    // passed to it.
    const bool shown = std::any_of(windows.cbegin(), windows.cend(), [](QWidget* w) {
        return w->inherits("MainWindow") && w->isVisible();
    });
    // Crash is asked first, so a plan with both crash and exit=3 crashes.
    if (planned("crash", "no") == "yes") {
        trace(QString("QApplication::exec() %1 crash").arg(shown ? "shown" : "hidden"));
        // The zero timer fires only once the loop runs, which puts the crash inside it. Without
        // volatile the compiler could drop the write.
        QTimer::singleShot(0, [] { *static_cast<volatile int*>(nullptr) = 1; });
    } else {
        const int code = planned("exit", "0").toInt();
        trace(QString("QApplication::exec() %1 exit %2").arg(shown ? "shown" : "hidden").arg(code));
        // Exit has to be called from within the running loop, as a call before exec would have no
        // effect. With exit=3 the real exec below then returns 3.
        QTimer::singleShot(0, [code] { QApplication::exit(code); });
    }
    return __real__ZN12QApplication4execEv();
}

// QProcess::startDetached(const QString&, const QStringList&)
bool __real__ZN8QProcess13startDetachedERK7QStringRK11QStringList(const QString&, const QStringList&);
bool __wrap__ZN8QProcess13startDetachedERK7QStringRK11QStringList(const QString& program, const QStringList& args)
{
    trace("QProcess::startDetached(" + program + ", " + args.join(", ") + ")");
    // The started program inherits the environment, so another traced copy appends to the same
    // file and reads the same plan under its own argument.
    return __real__ZN8QProcess13startDetachedERK7QStringRK11QStringList(program, args);
}

} // extern "C"
