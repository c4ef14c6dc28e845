/*
 * Tests a device entry by connecting and logging in on a worker thread, then tells the row that
 * asked how it went. startForRow makes the thread the row's current one, wires its signals and
 * starts it; run then takes the peer-to-peer or the address path. Both paths keep the connection
 * in m_handle, which report needs open, so the device is queried between login and logout. Only a
 * Connected state is followed by deviceTpye.
 */
#include "connetthread.h"

#include "manualdrivers.h"
#include "recordfield.h"
#include "zkclientsdk.h"

#include <QtDebug>

CConnetThread::CConnetThread(Manual_Device_Info device, QObject* parent)
    : QThread(parent)
    , m_device(device)
{
    // The object lives in the thread that created it, so its deletion waits for that thread's
    // event loop. It must be made with new, and nothing else may delete it.
    connect(this, &QThread::finished, this, &QObject::deleteLater);
}

void CConnetThread::run()
{
    if (ManualDrivers::isPeerToPeer(m_device))
        runPeerToPeer();
    else
        runAddress();
}

void CConnetThread::runPeerToPeer()
{
    ZK_DEVICE_PARAM record = ManualDrivers::record(m_device);
    if (m_stop) {
        emit connectState(Stopped);
        return;
    }
    qDebug().noquote() << "ADD P2P " << RecordField::text(record.serialNumber);
    m_handle = ZkSdkConnectDevice(&record, 1);
    qDebug().noquote() << "ZkSdkConnectDevice" << m_handle;
    // Zero is a usable handle; only a negative result means the connection failed.
    if (m_handle >= 0) {
        const int login = ZkSdkLoginDevice(m_handle);
        qDebug().noquote() << "ZkSdkLoginDevice" << login;
        if (login >= 0) {
            report();
            emit connectState(Connected);
            emit deviceTpye(record.deviceKind, ZK_PROTOCOL_PRIVATE);
            ZkSdkLogoutDevice(m_handle);
            ZkSdkDisConnectDevice(m_handle);
            return;
        }
        ZkSdkLogoutDevice(m_handle);
        ZkSdkDisConnectDevice(m_handle);
    }
    emit connectState(Failed);
}

void CConnetThread::runAddress()
{
    ZK_DEVICE_PARAM record = ManualDrivers::record(m_device);
    const QString address = RecordField::text(record.address);
    // The pairs are tried in order until one logs in. If the first connects but is refused and the
    // second logs in, the row gets Connected and the second pair. A stop is noticed only between
    // attempts, so one requested during a login that succeeds still ends in Connected.
    for (const auto& driver : ManualDrivers::attempts(m_device.driverIndex)) {
        if (m_stop) {
            emit connectState(Stopped);
            return;
        }
        record.deviceKind = driver.first;
        record.protocol = driver.second;
        qDebug().noquote() << "ADD DEVICE " << address;
        m_handle = ZkSdkConnectDevice(&record, 1);
        qDebug().noquote() << "ZkSdkConnectDevice" << m_handle;
        if (m_handle < 0)
            continue;    // nothing to close
        const int login = ZkSdkLoginDevice(m_handle);
        qDebug().noquote() << "ZkSdkLoginDevice" << login;
        if (login >= 0)
            report();
        ZkSdkLogoutDevice(m_handle);
        ZkSdkDisConnectDevice(m_handle);
        if (login >= 0) {
            emit connectState(Connected);
            emit deviceTpye(driver.first, driver.second);
            return;
        }
    }
    emit connectState(Failed);
}

QString CConnetThread::channelNote(int reportedChannels, int typedChannels, bool countTypable)
{
    // A count of 0 means the device gave none. With 16 reported and 8 typed a note is due, and
    // each number has its own tr call because one call handles the plural of a single %n.
    if (reportedChannels <= 0 || reportedChannels == typedChannels)
        return QString();
    if (!countTypable)
        return tr("The device reports %n channel(s); it will be added with %1, as its driver takes.", nullptr,
                  reportedChannels)
            .arg(tr("%n channel(s)", nullptr, typedChannels));
    return tr("The device reports %n channel(s); it will be added with %1, as typed. To change that, go back.",
              nullptr, reportedChannels)
        .arg(tr("%n channel(s)", nullptr, typedChannels));
}

void CConnetThread::report()
{
    auto net = RecordField::zeroed<ZK_DEVICE_NET_PARAM>();
    const int read = ZkSdkGetNetParam(m_handle, ZK_REQ_NET_PARAM_GET, &net, 1, nullptr, nullptr);
    qDebug().noquote() << "ZkSdkGetNetParam" << read;
    // A failed read does not undo the login: the row still gets Connected, only without a serial.
    if (read >= 0)
        emit deviceReport(RecordField::text(net.serialNumber), qMax(net.channelCount, 0));
    else
        emit deviceReport(QString(), 0);
}

void CConnetThread::startForRow(Manual_Device_Info entry, QObject* row, QPointer<CConnetThread>* current,
                                std::function<void(int)> onState, std::function<void(int, int)> onType,
                                std::function<void(const QString&, int)> onReport)
{
    // Answers queued before this disconnect can still arrive, which is why the lambdas below also
    // compare their thread with the current one.
    if (*current)
        disconnect(*current, nullptr, row, nullptr);
    entry.deviceKind = 0;
    entry.protocol = 0;
    // Deletes itself when finished (see the constructor).
    auto* thread = new CConnetThread(entry, nullptr);
    *current = thread;
    connect(thread, &CConnetThread::connectState, row, [current, thread, onState](int state) {
        if (thread == *current)
            onState(state);
    });
    connect(thread, &CConnetThread::deviceTpye, row, [current, thread, onType](int kind, int protocol) {
        if (thread == *current)
            onType(kind, protocol);
    });
    if (onReport) {
        connect(thread, &CConnetThread::deviceReport, row,
                [current, thread, onReport](const QString& serial, int channels) {
                    if (thread == *current)
                        onReport(serial, channels);
                });
    }
    thread->start(QThread::InheritPriority);
}
