/*
 * Checks typed network settings and turns them into the record to send to a device. problem() is
 * the gate and apply() the conversion: apply() copies the texts without checking them, so it
 * relies on problem() having returned Complete for the same kind of device. connection() ignores
 * what was typed and works from the scanned record.
 */
#include "netsettingsform.h"

#include "recordfield.h"

#include <QStringList>

namespace {

// A blank masked address stays blank in the record, not "...".
QString addressText(const QString& text)
{
    if (NetSettingsForm::isBlankAddress(text))
        return QString();
    QString compact = text;
    compact.remove(QLatin1Char(' '));
    return compact;
}

} // namespace

bool NetSettingsForm::isBlankAddress(const QString& text)
{
    QString rest = text;
    rest.remove(QLatin1Char('.'));
    return rest.trimmed().isEmpty();
}

bool NetSettingsForm::isCompleteAddress(const QString& text)
{
    // split() keeps empty parts, so "..." gives four and passes the count; the empty check below
    // turns it down. "10.0.1" gives three and fails here.
    const QStringList parts = text.split(QLatin1Char('.'));
    if (parts.size() != 4)
        return false;
    for (const QString& part : parts) {
        const QString digits = part.trimmed();
        bool ok = false;
        const int value = digits.toInt(&ok);
        if (digits.isEmpty() || !ok || value < 0 || value > 255)
            return false;
    }
    return true;
}

NetSettingsForm::Problem NetSettingsForm::problem(bool onvif) const
{
    if (!isCompleteAddress(address) || !isCompleteAddress(subnetMask))
        return IncompleteAddress;
    // Gateway, DNS and ports go unchecked for ONVIF because apply() leaves them as scanned.
    if (onvif)
        return Complete;
    for (const QString& optional : { gateway, dns }) {
        if (!isBlankAddress(optional) && !isCompleteAddress(optional))
            return IncompleteAddress;
    }
    if (httpPort.isEmpty() || rtspPort.isEmpty())
        return MissingPort;
    return Complete;
}

ZK_DEVICE_NET_PARAM NetSettingsForm::apply(const ZK_DEVICE_NET_PARAM& scanned) const
{
    ZK_DEVICE_NET_PARAM record = scanned;
    RecordField::setText(record.address, addressText(address));
    RecordField::setText(record.subnetMask, addressText(subnetMask));
    if (!isOnvif(scanned)) {
        RecordField::setText(record.gateway, addressText(gateway));
        RecordField::setText(record.dns, addressText(dns));
        record.httpPort = httpPort.toInt();
        record.rtspPort = rtspPort.toInt();
        record.dhcp = dhcp ? 1 : 0;
    }
    return record;
}

ZK_DEVICE_PARAM NetSettingsForm::connection(const ZK_DEVICE_NET_PARAM& scanned, const QString& user,
                                            const QString& password)
{
    auto device = RecordField::zeroed<ZK_DEVICE_PARAM>();
    device.protocol = scanned.protocol;
    device.deviceKind = scanned.deviceKind;
    RecordField::setText(device.address, RecordField::text(scanned.address));
    // The scanned port, not a newly typed one: the new port counts only after the device has taken
    // it.
    device.port = scanned.httpPort;
    RecordField::setText(device.userName, user);
    RecordField::setText(device.password, password);
    return device;
}
