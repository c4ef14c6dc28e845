/*
 * Decides in memory which of the chosen devices can be added, under which names and with which
 * channels, and writes nothing itself. fromDatabase() loads the stored names, devices and channel
 * total; addDevice() then tests each device against these and against those already accepted.
 * Accepted devices raise the total and occupy their names, so the order of the calls affects the
 * outcome.
 */
#include "addplan.h"

#include "channellimit.h"
#include "hardwareedit.h"
#include "recordfield.h"
#include "systeminfo.h"

#include <cstring>

namespace {

// base and suffix within the name field, the base cut where it must be.
QString fitted(QString base, const QString& suffix)
{
    // One byte is kept for the terminating NUL. The length is measured in UTF-8 bytes, so a letter
    // can take more than one.
    const int room = int(sizeof(__tagZkDeviceParam::name)) - 1;
    while (!base.isEmpty() && (base + suffix).toUtf8().size() > room) {
        base.chop(1);
        // Cutting the second half of a surrogate pair leaves the first half alone, which is no
        // valid character, so it goes too.
        if (!base.isEmpty() && base.at(base.size() - 1).isHighSurrogate())
            base.chop(1);
    }
    return base + suffix;
}

} // namespace

AddPlan::AddPlan(const QStringList& takenNames, int channelTotal, const StoredDevices& stored)
    : m_taken(takenNames.begin(), takenNames.end())
    , m_total(channelTotal)
    , m_stored(stored)
{
}

// readable becomes true only when the channel list was obtained and the stored devices were read;
// otherwise the returned plan must not be used for adding.
AddPlan AddPlan::fromDatabase(bool* readable)
{
    QStringList names;
    int total = 0;
    StoredDevices devices;
    *readable = false;
    CSystemInfo* info = CSystemInfo::GetInstence();
    const auto filter = RecordField::zeroed<__tagZkChannelParam>();
    if (__tagZkChannelParamList* list = info ? info->GetChannelParam(ZK_REQ_DEVICE_GET_ALL, &filter, 0, false)
                                             : nullptr) {
        total = list->count;
        for (int i = 0; i < list->count; ++i)
            names << RecordField::text(list->list[i].name);
        info->ReleaseChannelParamList(list);
        *readable = devices.read();
    }
    return AddPlan(names, total, devices);
}

// Returns the lowest free number and marks it as taken at once. With "Camera 1" and "Camera 3"
// stored, two calls give "Camera 2" and "Camera 4".
QString AddPlan::nextChannelName()
{
    for (int n = 1;; ++n) {
        const QString name = QStringLiteral("Camera %1").arg(n);
        if (!m_taken.contains(name)) {
            m_taken.insert(name);
            return name;
        }
    }
}

__tagZkChannelParam AddPlan::channel(const __tagZkDeviceParam& device, int index)
{
    auto c = RecordField::zeroed<__tagZkChannelParam>();
    CSystemInfo::GetGuid(c.channelGuid, int(sizeof c.channelGuid));
    std::memcpy(c.deviceGuid, device.deviceGuid, sizeof c.deviceGuid);
    RecordField::setText(c.name, nextChannelName());
    c.channelIndex = index;
    c.field164 = 200;
    std::memcpy(c.channelGuidCopy, c.channelGuid, sizeof c.channelGuidCopy);
    c.withinLimit = 1;
    return c;
}

bool AddPlan::nameTaken(const QString& name) const
{
    return m_stored.hasName(name) || m_planned.hasName(name);
}

QString AddPlan::freeName(const __tagZkDeviceParam& device) const
{
    const QString name = RecordField::text(device.name);
    if (!nameTaken(name))
        return name;
    if (!HardwareEdit::isPeerToPeer(device)) {
        const QString withPort = fitted(name, QStringLiteral(":%1").arg(device.port));
        if (!nameTaken(withPort))
            return withPort;
    }
    for (int n = 2;; ++n) {
        const QString numbered = fitted(name, QStringLiteral(" (%1)").arg(n));
        if (!nameTaken(numbered))
            return numbered;
    }
}

// The device comes by value, so renaming it leaves the caller's record alone. Duplicates are
// tested before room, so a stored device is reported as such even when the system is full.
AddPlan::Outcome AddPlan::addDevice(__tagZkDeviceParam device)
{
    const QString serial = RecordField::text(device.serialNumber);
    const QString name = RecordField::text(device.name);
    if (m_stored.hasSerial(serial) || m_stored.hasAddress(device) || m_planned.hasSerial(serial)
        || m_planned.hasAddress(device)) {
        m_leftOut.append({ name, Duplicate });
        return Duplicate;
    }
    const int channels = qMax(device.channelCount, 0);
    // Reaching the maximum exactly is allowed. A device is taken with all its channels or not at
    // all, and a smaller one after it may still fit.
    if (m_total + channels > ChannelLimit::maximum) {
        m_leftOut.append({ name, NoRoom });
        return NoRoom;
    }
    const QString storedAs = freeName(device);
    if (storedAs != name)
        m_renamed.append({ name, storedAs });
    RecordField::setText(device.name, storedAs);
    // Added after the new name is set, so later devices are compared with the name that will be
    // stored.
    m_planned.add(device);
    m_devices.push_back(device);
    for (int n = 0; n < channels; ++n)
        m_channels.push_back(channel(device, n));
    m_total += channels;
    return Added;
}

// A found device is named after its address; the name in the row is dropped, and a later rename is
// reported against the address.
__tagZkDeviceParam AddPlan::scannedDevice(const __tagZkDeviceParam& row)
{
    __tagZkDeviceParam device = row;
    RecordField::setText(device.name, RecordField::text(row.address));
    return device;
}
