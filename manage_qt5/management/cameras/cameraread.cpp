/*
 * Reads channels and storage rows through CSystemInfo and keeps a null list, reported as
 * Unreadable or false, apart from a list without the wanted record. Every list that was received
 * is released after its records have been copied out, so callers hold plain copies. The
 * single-record reads leave the caller's record untouched unless they return Read.
 */
#include "cameraread.h"

#include "recordfield.h"
#include "systeminfo.h"

#include <QHash>

#include <cstring>

using RecordField::zeroed;

namespace {

// Reads all channels and tests them one by one with match; the first hit wins, so of two channels
// with the same name the earlier in the list is taken.
template <typename Match>
CameraRead::Status findChannel(Match match, __tagZkChannelParam* out)
{
    CSystemInfo* info = CSystemInfo::GetInstence();
    const auto filter = zeroed<__tagZkChannelParam>();
    __tagZkChannelParamList* list = info->GetChannelParam(ZK_REQ_DEVICE_GET_ALL, &filter, 0, false);
    // A null list holds nothing to release, so leaving here is complete.
    if (!list)
        return CameraRead::Unreadable;
    CameraRead::Status status = CameraRead::Missing;
    // The status doubles as the stop sign: it leaves Missing at the first match and ends the loop.
    for (int i = 0; i < list->count && status == CameraRead::Missing; ++i) {
        if (match(list->list[i])) {
            *out = list->list[i];
            status = CameraRead::Read;
        }
    }
    info->ReleaseChannelParamList(list);
    return status;
}

} // namespace

CameraRead::Status CameraRead::channelByName(const QString& name, __tagZkChannelParam* out)
{
    return findChannel([&](const __tagZkChannelParam& c) { return RecordField::text(c.name) == name; }, out);
}

CameraRead::Status CameraRead::channelByGuid(const QString& channelGuid, __tagZkChannelParam* out)
{
    // Without this, an empty guid would match a channel whose own guid field is empty.
    if (channelGuid.isEmpty())
        return Missing;
    return findChannel([&](const __tagZkChannelParam& c) { return RecordField::text(c.channelGuid) == channelGuid; },
                       out);
}

CameraRead::Status CameraRead::storageOf(const QString& channelGuid, __tagZkStorageInfo* out)
{
    if (channelGuid.isEmpty())
        return Missing;
    CSystemInfo* info = CSystemInfo::GetInstence();
    auto filter = zeroed<__tagZkStorageInfo>();
    RecordField::setText(filter.channelGuid, channelGuid);
    __tagZkStorageInfoList* list = info->GetStorageInfo(ZK_REQ_STORAGE_GET, &filter, 1, false);
    if (!list)
        return Unreadable;
    // The status is settled and the row copied before the release, after which the list must not
    // be touched.
    const Status status = list->count > 0 ? Read : Missing;
    if (status == Read)
        *out = list->list[0];
    info->ReleaseStorageInfoList(list);
    return status;
}

bool CameraRead::channels(const QString& name, bool firstOnly, std::vector<__tagZkChannelParam>* out)
{
    out->clear();
    CSystemInfo* info = CSystemInfo::GetInstence();
    const auto filter = zeroed<__tagZkChannelParam>();
    __tagZkChannelParamList* list = info->GetChannelParam(ZK_REQ_DEVICE_GET_ALL, &filter, 0, false);
    if (!list)
        return false;
    for (int i = 0; i < list->count; ++i) {
        if (!name.isEmpty() && RecordField::text(list->list[i].name) != name)
            continue;
        out->push_back(list->list[i]);
        // firstOnly has no effect with an empty name: all channels are then returned.
        if (firstOnly && !name.isEmpty())
            break;
    }
    info->ReleaseChannelParamList(list);
    return true;
}

bool CameraRead::storageRowsOf(const std::vector<__tagZkChannelParam>& channels,
                               std::vector<std::vector<__tagZkStorageInfo>>* out)
{
    // Sized before any return, so out has one entry per channel even when the read fails.
    out->assign(channels.size(), {});
    if (channels.empty())
        return true;
    CSystemInfo* info = CSystemInfo::GetInstence();
    auto filter = zeroed<__tagZkStorageInfo>();
    // One camera: a keyed read; several: one read of all rows.
    const bool one = channels.size() == 1;
    // Both fields hold the same guid, so the bytes are copied as they are, without a detour
    // through QString.
    if (one)
        std::memcpy(filter.channelGuid, channels.front().channelGuid, sizeof filter.channelGuid);
    __tagZkStorageInfoList* list
        = info->GetStorageInfo(one ? ZK_REQ_STORAGE_GET : ZK_REQ_STORAGE_GET_ALL, &filter, one ? 1 : 0, false);
    if (!list)
        return false;
    // Maps each guid to its place in channels, so one pass over the rows is enough. With channels
    // A and B and rows B, A, B, the first entry gets one row and the second gets two.
    QHash<QString, std::size_t> index;
    for (std::size_t c = 0; c < channels.size(); ++c)
        index.insert(RecordField::text(channels[c].channelGuid), c);
    for (int i = 0; i < list->count; ++i) {
        const auto found = index.constFind(RecordField::text(list->list[i].channelGuid));
        // The read of all rows also brings those of channels not asked for; they are passed over.
        if (found != index.constEnd())
            (*out)[found.value()].push_back(list->list[i]);
    }
    info->ReleaseStorageInfoList(list);
    return true;
}

QString CameraRead::failureText()
{
    return tr("The camera settings could not be read!");
}

// Meant for a failed status: everything but Unreadable, Read included, gives the text of a camera
// that is gone.
QString CameraRead::reason(Status status)
{
    return status == Unreadable ? tr("The database cannot be reached.") : tr("The camera is no longer stored.");
}
