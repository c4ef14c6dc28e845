#include "vacapplication.h"

#include "textmessagebox.h"
#include "windowonscreen.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>

VacApplication::VacApplication(int& argc, char** argv)
    : QApplication(argc, argv)
{
    // Dialogs laid out for long names and languages may open larger than a
    // small screen: none leaves its buttons off it.
    WindowOnScreen::keepEveryWindow();
}

VacApplication::~VacApplication()
{
    closeServer();
}

QString VacApplication::serverPath(const QString& key)
{
    if (QDir::isAbsolutePath(key))
        return key;
    // The user's own runtime folder (mode 700): every account has its copy,
    // and no other account can take or block the name.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return folder + QLatin1Char('/') + key;
}

int VacApplication::isRunning(const QString& key)
{
    const QString path = serverPath(key);
    closeServer();

    // The lock decides which copy runs: of copies started at the same moment
    // exactly one gets it. A crashed copy's lock counts as free.
    auto lock = std::make_unique<QLockFile>(path + QStringLiteral(".lock"));
    lock->setStaleLockTime(0);
    bool another = !lock->tryLock(0) && lock->error() == QLockFile::LockFailedError;
    if (!another) {
        QLocalSocket socket;
        socket.connectToServer(path, QIODevice::ReadWrite);
        another = socket.waitForConnected(500);
    } else {
        // Let the running copy know (it writes "new process startup").
        QLocalSocket socket;
        socket.connectToServer(path, QIODevice::ReadWrite);
        socket.waitForConnected(500);
    }
    if (another) {
        TextMessageBox::information(nullptr, tr("Orvel"), tr("The program is already running"), {tr("ok")});
        return 1;
    }
    m_lock = std::move(lock);

    // A copy that crashed leaves its socket behind.
    QLocalServer::removeServer(path);
    m_localServer = new QLocalServer(this);
    m_localServer->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_localServer, &QLocalServer::newConnection, this, &VacApplication::newLocalSocketConnection);
    if (!m_localServer->listen(path)) {
        if (m_localServer->serverError() == QAbstractSocket::AddressInUseError && QFile::exists(path)) {
            QFile::remove(path);
            m_localServer->listen(path);
        }
    }
    return 0;
}

void VacApplication::closeServer()
{
    if (m_localServer) {
        m_localServer->close();
        delete m_localServer;
        m_localServer = nullptr;
    }
    m_lock.reset();
}

void VacApplication::newLocalSocketConnection()
{
    qDebug() << "new process startup";
}
