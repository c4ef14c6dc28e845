/*
 * Holds the rules for a device's edited values, apart from widgets and database. A save takes two
 * steps: apply and applyChannels lay the form over the records as loaded, then merge and
 * mergeChannels carry only the differences between loaded and edited onto freshly read records. A
 * change stored meanwhile in a field the user left alone thus survives.
 */
#include "hardwareedit.h"

#include "editmerge.h"
#include "recordfield.h"

#include <cstring>

bool HardwareEdit::isPeerToPeer(const __tagZkDeviceParam& device)
{
    return device.deviceKind == ZK_KIND_P2P_108 || device.deviceKind == ZK_KIND_P2P_110;
}

bool HardwareEdit::portAcceptable(const QString& text)
{
    if (text.isEmpty() || text.size() > 5 || text.at(0) == QLatin1Char('0'))
        return false;
    bool ok = false;
    const int port = text.toInt(&ok);
    // toInt also takes "+80" or " 80"; printing the number again and comparing refuses such forms.
    return ok && port >= 1 && port <= 65535 && QString::number(port) == text;
}

HardwareEdit::NameVerdict HardwareEdit::checkName(const QString& text, const QString& loadedName, bool unused)
{
    if (text.isEmpty())
        return NameRestored;
    if (!unused && text != loadedName)
        return NameTaken;
    return NameAccepted;
}

QString HardwareEdit::storedName(const QString& text)
{
    int end = text.size();
    // Only the end is trimmed: " Gate  " becomes " Gate".
    while (end > 0 && text.at(end - 1).isSpace())
        --end;
    return text.left(end);
}

__tagZkDeviceParam HardwareEdit::apply(const __tagZkDeviceParam& loaded, const HardwareForm& form)
{
    // Starts as a copy, so fields the form does not show keep their loaded values.
    __tagZkDeviceParam device = loaded;
    RecordField::setText(device.name, form.name);
    if (!isPeerToPeer(device)) {
        RecordField::setText(device.address, form.address);
        device.port = form.httpPort.toInt();
        device.httpPort = device.port;
        device.rtspPort = form.rtspPort.toInt();
    }
    RecordField::setText(device.userName, form.userName);
    RecordField::setText(device.password, form.password);
    return device;
}

std::vector<__tagZkChannelParam> HardwareEdit::applyChannels(const __tagZkChannelParam* channels, int count,
                                                             const QVector<bool>& enabledByRow)
{
    std::vector<__tagZkChannelParam> out;
    if (!channels || count <= 0)
        return out;
    out.assign(channels, channels + count);
    for (int i = 0; i < count && i < enabledByRow.size(); ++i)
        out[size_t(i)].disabled = enabledByRow.at(i) ? 0 : 1;
    return out;
}

__tagZkDeviceParam HardwareEdit::merge(const __tagZkDeviceParam& fresh, const __tagZkDeviceParam& loaded,
                                       const __tagZkDeviceParam& edited)
{
    __tagZkDeviceParam device = fresh;
    EditMerge::takeText(device.name, loaded.name, edited.name);
    EditMerge::takeText(device.address, loaded.address, edited.address);
    // Compared through httpPort on purpose. With port 8000 and httpPort 80 loaded, apply sets both
    // to 80 even in an untouched form; comparing port itself would take that for a change by the
    // user.
    EditMerge::take(device.port, loaded.httpPort, edited.httpPort);
    EditMerge::take(device.httpPort, loaded.httpPort, edited.httpPort);
    EditMerge::take(device.rtspPort, loaded.rtspPort, edited.rtspPort);
    EditMerge::takeText(device.userName, loaded.userName, edited.userName);
    EditMerge::takeText(device.password, loaded.password, edited.password);
    return device;
}

std::vector<__tagZkChannelParam> HardwareEdit::mergeChannels(const __tagZkChannelParam* fresh, int freshCount,
                                                             const __tagZkChannelParam* loaded, int loadedCount,
                                                             const std::vector<__tagZkChannelParam>& edited)
{
    std::vector<__tagZkChannelParam> out;
    if (!fresh || freshCount <= 0)
        return out;
    out.assign(fresh, fresh + freshCount);
    // edited runs parallel to loaded by position, so only positions present in both can be
    // compared.
    const int known = qMin(loadedCount, int(edited.size()));
    for (__tagZkChannelParam& channel : out) {
        for (int i = 0; loaded && i < known; ++i) {
            // Bounded by the field's size, so an identifier that fills it without a terminator is
            // compared safely within it. A channel not found among the loaded ones keeps its
            // stored flag.
            if (std::strncmp(loaded[i].channelGuid, channel.channelGuid, sizeof channel.channelGuid) == 0) {
                EditMerge::take(channel.disabled, loaded[i].disabled, edited[size_t(i)].disabled);
                break;
            }
        }
    }
    return out;
}
