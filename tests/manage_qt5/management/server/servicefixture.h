// The recording service "Orvel_Server" for a test: a state folder of its own
// (registry, marker), and the real "Orvel Watch" registered on a free
// loopback port so that tests never meet another program on the default one.
#ifndef SERVICEFIXTURE_H
#define SERVICEFIXTURE_H

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

class ServiceFixture
{
public:
    ServiceFixture();
    ~ServiceFixture();

    bool isValid() const { return m_state.isValid(); }
    QString stateDir() const { return m_state.path(); }
    QString markerPath() const;
    int port() const { return m_port; }

    // Registers "Orvel Watch" as the service on a free port; stopped.
    bool registerOnFreePort();
    // The pid of the service's running process from the registry, 0 when none.
    long pid() const;

    static int freePort();

private:
    QTemporaryDir m_state;
    QByteArray m_previous;
    int m_port = 0;
};

#endif
