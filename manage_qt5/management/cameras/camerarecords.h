// The reads the camera pages share: a camera's channel by its name, its
// storage row, its device, the recording schedules, the count of switched-on
// channels. Every list is released before these return.
#ifndef CAMERARECORDS_H
#define CAMERARECORDS_H

#include "zkrecords.h"

#include <QHash>
#include <QList>
#include <QString>

#include <vector>

// Where a read takes `read`, it is set false when the database could not
// answer: the empty result then is no answer, not an empty table.
class CameraRecords
{
public:
    // False when the database could not answer or no channel has that name.
    static bool channelByName(const QString& name, __tagZkChannelParam* out, bool* read = nullptr);
    // The channel of that identifier, read by its key: false when the
    // database could not answer or holds no such channel.
    static bool channelByGuid(const QString& channelGuid, __tagZkChannelParam* out, bool* read = nullptr);
    // Every channel (empty name), or those of that name (the first only
    // when firstOnly), in the database's order.
    static std::vector<__tagZkChannelParam> channels(const QString& name = QString(), bool firstOnly = false,
                                                     bool* read = nullptr);
    // Every storage row of the channel.
    static std::vector<__tagZkStorageInfo> storageRowsOf(const QString& channelGuid, bool* read = nullptr);
    // Every storage row by its channel GUID, from one read of all rows.
    static QHash<QString, std::vector<__tagZkStorageInfo>> storageRowsByChannel(bool* read = nullptr);
    // The storage rows of each channel, in the channels' order: one read of
    // all rows for several channels, a keyed read for one.
    static std::vector<std::vector<__tagZkStorageInfo>> storageRowsOf(const std::vector<__tagZkChannelParam>& channels,
                                                                      bool* read = nullptr);
    // The channel's storage row; false when there is none.
    static bool storageOf(const QString& channelGuid, __tagZkStorageInfo* out);
    // The device records a channel's device GUID selects (normally one); a
    // non-empty server GUID is set in the filter as well.
    static std::vector<__tagZkDeviceParam> devicesOf(const QString& deviceGuid, const QString& serverGuid = QString());
    // Channels whose switch is on; 0 when the database could not answer.
    static int enabledChannelCount();
    // Recording schedules in the order the database keeps them; *ok false
    // when it could not answer.
    static QList<__tagZkSchedulesInfo> recordingSchedules(bool* ok = nullptr);

    // "ALWAYS" is stored untranslated and shown translated.
    static QString shownScheduleName(const QString& storedName);
    static QString storedScheduleName(const QString& shownName);

    static constexpr int maxEnabledChannels = 256;
};

#endif
