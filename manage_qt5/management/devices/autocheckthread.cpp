#include "autocheckthread.h"

#include "defaultcredentials.h"
#include "deviceoperation.h"
#include "recordfield.h"
#include "zkclientsdk.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QList>
#include <QMutex>
#include <QPair>
#include <QPointer>
#include <QRunnable>
#include <QThreadPool>
#include <QWaitCondition>
#include <QtDebug>

namespace {

QMutex s_mutex;
QWaitCondition s_allDone;
int s_pending = 0;   // handed to the pool and not yet ended

QThreadPool& pool()
{
    // Its idle threads end after a while; at the program's end it waits for
    // none, since no check is left by then (see the constructor).
    static QThreadPool threads;
    static const bool sized = [] {
        threads.setMaxThreadCount(CAutoCheckThread::MaxRunning);
        return true;
    }();
    Q_UNUSED(sized)
    return threads;
}

} // namespace

CAutoCheckThread::CAutoCheckThread(ZK_DEVICE_PARAM device, QObject* parent)
    : QThread(parent)
    , m_device(device)
{
    qRegisterMetaType<ZK_DEVICE_PARAM>("ZK_DEVICE_PARAM");
    static const bool waitsAtExit = [] {
        if (QCoreApplication::instance())
            QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, [] {
                // Checks that never started are not started for a program that ends.
                pool().clear();
                waitForAll(3000);
            });
        return true;
    }();
    Q_UNUSED(waitsAtExit)
}

void CAutoCheckThread::setDevice(ZK_DEVICE_PARAM device)
{
    if (m_started.loadAcquire() == 0)
        m_device = device;
}

void CAutoCheckThread::startInTurn()
{
    if (!m_started.testAndSetOrdered(0, 1))
        return;
    // A task the pool deletes, whether it ran or was cleared away unrun;
    // either way the check's own object goes, and the count with it.
    struct Task : QRunnable {
        CAutoCheckThread* check = nullptr;
        bool ran = false;
        void run() override
        {
            {
                QMutexLocker lock(&s_mutex);
                check->m_task = nullptr;   // from now on it cannot be taken back
                ran = true;
            }
            check->run();
            // Queued behind the result, so that the check is still there
            // when its result is taken (a row listens to its own check only).
            CAutoCheckThread* done = check;
            QMetaObject::invokeMethod(done, [done] { done->deleteLater(); }, Qt::QueuedConnection);
        }
        ~Task() override
        {
            QMutexLocker lock(&s_mutex);
            if (!ran) {
                check->m_task = nullptr;
                check->deleteLater();
            }
            --s_pending;
            s_allDone.wakeAll();
        }
    };
    auto* task = new Task;
    task->check = this;
    {
        QMutexLocker lock(&s_mutex);
        ++s_pending;
        m_task = task;
    }
    pool().start(task);
}

void CAutoCheckThread::forget(CAutoCheckThread* thread)
{
    if (!thread)
        return;
    QRunnable* unrun = nullptr;
    {
        QMutexLocker lock(&s_mutex);
        // Only a task that has not begun is still set, and only it can be taken back.
        if (thread->m_task && pool().tryTake(thread->m_task))
            unrun = thread->m_task;
    }
    // Deleting the unrun task drops the check and its object.
    delete unrun;
}

bool CAutoCheckThread::waitForAll(int msecs)
{
    QDeadlineTimer deadline(msecs);
    QMutexLocker lock(&s_mutex);
    while (s_pending > 0) {
        if (!s_allDone.wait(&s_mutex, deadline))
            return false;
    }
    return true;
}

int CAutoCheckThread::running()
{
    QMutexLocker lock(&s_mutex);
    return s_pending;
}

void CAutoCheckThread::run()
{
    const QString address = RecordField::text(m_device.address);
    // A record that comes with an account that logged in before (the device
    // was since moved) tries that one first.
    QList<QPair<QString, QString>> accounts;
    if (!RecordField::empty(m_device.userName) && !RecordField::empty(m_device.password))
        accounts.append({ RecordField::text(m_device.userName), RecordField::text(m_device.password) });
    for (const LoginConfigEntry& entry : DefaultCredentials::read()) {
        const QPair<QString, QString> account(DefaultCredentials::userName(entry), DefaultCredentials::password(entry));
        // Each account once: a device that does not answer costs a time-out per try.
        if (!accounts.contains(account))
            accounts.append(account);
    }
    bool passed = false;
    for (const auto& account : accounts) {
        RecordField::setText(m_device.userName, account.first);
        RecordField::setText(m_device.password, account.second);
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
}
