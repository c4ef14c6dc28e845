#include "vacapplication.h"

#include "textmessagebox.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>

VacApplication::VacApplication(int& argc, char** argv)
    : QApplication(argc, argv)
{
}

VacApplication::~VacApplication()
{
    closeServer();
}

QString VacApplication::serverPath(const QString& key)
{
    // Qt puts relative socket names into the temporary folder.
    if (QDir::isAbsolutePath(key))
        return key;
    return QDir::tempPath() + QLatin1Char('/') + key;
}

int VacApplication::isRunning(const QString& key)
{
    QLocalSocket socket;
    socket.connectToServer(key, QIODevice::ReadWrite);
    if (socket.waitForConnected(500)) {
        TextMessageBox::information(nullptr, tr("Orvel"), tr("The program is already running"), {tr("ok")});
        return 1;
    }

    closeServer();
    // A copy that crashed leaves its socket behind.
    QLocalServer::removeServer(key);
    m_localServer = new QLocalServer(this);
    connect(m_localServer, &QLocalServer::newConnection, this, &VacApplication::newLocalSocketConnection);
    if (!m_localServer->listen(key)) {
        if (m_localServer->serverError() == QAbstractSocket::AddressInUseError
            && QFile::exists(serverPath(key))) {
            QFile::remove(serverPath(key));
            m_localServer->listen(key);
        }
    }
    return 0;
}

void VacApplication::closeServer()
{
    if (!m_localServer)
        return;
    m_localServer->close();
    delete m_localServer;
    m_localServer = nullptr;
}

void VacApplication::newLocalSocketConnection()
{
    qDebug() << "new process startup";
}
