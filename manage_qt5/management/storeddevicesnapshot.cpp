/*
 * Keeps the living snapshots in a chain through m_previous, with s_current at its newest end.
 * Construction puts a snapshot on the chain and reads the devices at once; destruction takes it
 * out again. readAll does the database work and touches no snapshot.
 */
#include "storeddevicesnapshot.h"

#include "recordfield.h"
#include "systeminfo.h"

namespace {
// GUI thread only, as the wizard's pages.
StoredDeviceSnapshot* s_current = nullptr;
}

StoredDeviceSnapshot::StoredDeviceSnapshot()
    : m_previous(s_current)
{
    s_current = this;
    read();
}

StoredDeviceSnapshot::~StoredDeviceSnapshot()
{
    // Pages close in any order: unlink this one wherever it stands.
    if (s_current == this) {
        s_current = m_previous;
        return;
    }
    // With A, B and C made in that order, destroying B makes C point to A, so that C's end later
    // restores A.
    for (StoredDeviceSnapshot* later = s_current; later; later = later->m_previous) {
        if (later->m_previous == this) {
            later->m_previous = m_previous;
            return;
        }
    }
}

bool StoredDeviceSnapshot::read()
{
    // A local list, so that a failed read leaves m_devices and m_known as they were.
    QVector<__tagZkDeviceParam> devices;
    if (!readAll(&devices))
        return false;
    m_devices.swap(devices);
    m_known = true;
    return true;
}

bool StoredDeviceSnapshot::readAll(QVector<__tagZkDeviceParam>* devices)
{
    CSystemInfo* info = CSystemInfo::GetInstence();
    auto filter = RecordField::zeroed<__tagZkDeviceParam>();
    RecordField::setText(filter.serverGuid, QStringLiteral(ZK_LOCAL_SERVER_GUID));
    __tagZkDeviceParamList* list = info ? info->GetDeviceParam(ZK_REQ_DEVICE_GET_ALL, &filter, 0, false) : nullptr;
    if (!list)
        return false;
    devices->clear();
    for (int i = 0; list->list && i < list->count; ++i)
        devices->append(list->list[i]);
    info->ReleaseDeviceParamList(list);
    return true;
}

const StoredDeviceSnapshot* StoredDeviceSnapshot::current()
{
    return s_current;
}
