/*
 * Gives a test a service registry of its own by pointing ORVEL_STATE_DIR at a temporary folder,
 * registers the recording program there on a free loopback port, and stops the service when the
 * test ends.
 */
#include "servicefixture.h"

#include "steward.h"
#include "watchprocess.h"

#include <QDir>
#include <QHostAddress>
#include <QSettings>
#include <QTcpServer>

ServiceFixture::ServiceFixture()
    : m_previous(qgetenv("ORVEL_STATE_DIR"))
{
    if (m_state.isValid())
        qputenv("ORVEL_STATE_DIR", m_state.path().toLocal8Bit());
}

ServiceFixture::~ServiceFixture()
{
    // Stopped while the variable still names the temporary folder, because the registration lives
    // there.
    StopSevice("Orvel_Server");
    qputenv("ORVEL_STATE_DIR", m_previous);
}

QString ServiceFixture::markerPath() const
{
    return QDir(m_state.path()).filePath(QStringLiteral("ServerPortExists.txt"));
}

int ServiceFixture::freePort()
{
    // Port 0 lets the system choose. The probe closes on return, which leaves the port for the
    // service to bind.
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, 0))
        return 0;
    return probe.serverPort();
}

bool ServiceFixture::registerOnFreePort()
{
    m_port = freePort();
    if (m_port == 0)
        return false;
    const QByteArray program = WatchProcess::programPath().toLocal8Bit();
    const QByteArray port = QByteArray::number(m_port);
    const char* const arguments[] = {"--serve", "--port", port.constData(), nullptr};
    return RegisterService("Orvel_Server", program.constData(), arguments) != 0
        && SetServiceOption("Orvel_Server", "ready", ("listen " + port).constData()) != 0
        && SetServiceOption("Orvel_Server", "start_timeout_ms", "15000") != 0;
}

long ServiceFixture::pid() const
{
    const QSettings registry(QDir(m_state.path()).filePath(QStringLiteral("services.ini")), QSettings::IniFormat);
    return registry.value(QStringLiteral("Orvel_Server/pid")).toLongLong();
}
