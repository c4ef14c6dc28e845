#include "autocheckthread.h"

#include "defaultcredentials.h"
#include "deviceoperation.h"
#include "recordfield.h"
#include "zkclientsdk.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QMutex>
#include <QSet>
#include <QWaitCondition>
#include <QtDebug>

namespace {

QMutex s_mutex;
QWaitCondition s_allDone;
int s_running = 0;

} // namespace

CAutoCheckThread::CAutoCheckThread(ZK_DEVICE_PARAM device, QObject* parent)
    : QThread(parent)
    , m_device(device)
{
    qRegisterMetaType<ZK_DEVICE_PARAM>("ZK_DEVICE_PARAM");
    connect(this, &QThread::finished, this, &QObject::deleteLater);
    static const bool waitsAtExit = [] {
        if (QCoreApplication::instance())
            QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, [] { waitForAll(3000); });
        return true;
    }();
    Q_UNUSED(waitsAtExit)
}

void CAutoCheckThread::setDevice(ZK_DEVICE_PARAM device)
{
    if (!isRunning())
        m_device = device;
}

bool CAutoCheckThread::waitForAll(int msecs)
{
    QDeadlineTimer deadline(msecs);
    QMutexLocker lock(&s_mutex);
    while (s_running > 0) {
        if (!s_allDone.wait(&s_mutex, deadline))
            return false;
    }
    return true;
}

void CAutoCheckThread::start(Priority priority)
{
    if (isRunning())
        return;
    {
        QMutexLocker lock(&s_mutex);
        ++s_running;
    }
    QThread::start(priority);
}

int CAutoCheckThread::running()
{
    QMutexLocker lock(&s_mutex);
    return s_running;
}

void CAutoCheckThread::run()
{
    const QString address = RecordField::text(m_device.address);
    bool passed = false;
    for (const LoginConfigEntry& entry : DefaultCredentials::read()) {
        RecordField::setText(m_device.userName, DefaultCredentials::userName(entry));
        RecordField::setText(m_device.password, DefaultCredentials::password(entry));
        const QString user = RecordField::text(m_device.userName);
        const int handle = ZkSdkConnectDevice(&m_device, 1);
        qDebug().noquote() << "===========ConnectDevice==========>" << address << user << "******" << handle;
        if (handle < 0)
            continue;
        const int login = ZkSdkLoginDevice(handle);
        qDebug().noquote() << "===========LoginDevice==========>" << address << user << "******" << login;
        ZkSdkLogoutDevice(handle);
        ZkSdkDisConnectDevice(handle);
        if (login >= 0) {
            passed = true;
            break;
        }
    }
    if (!passed) {
        RecordField::setText(m_device.userName, QString());
        RecordField::setText(m_device.password, QString());
    }
    emit cnnStatus(m_device);
    QMutexLocker lock(&s_mutex);
    --s_running;
    s_allDone.wakeAll();
}
