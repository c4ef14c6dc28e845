// Reads of the camera dialogs that tell a database that could not answer
// from an answer without the record: the one is a failure to report, the
// other a camera that is gone.
#ifndef CAMERAREAD_H
#define CAMERAREAD_H

#include "zkrecords.h"

#include <QCoreApplication>
#include <QString>

#include <vector>

class CameraRead
{
    Q_DECLARE_TR_FUNCTIONS(CameraRead)

public:
    enum Status { Read, Missing, Unreadable };

    static Status channelByName(const QString& name, __tagZkChannelParam* out);
    static Status channelByGuid(const QString& channelGuid, __tagZkChannelParam* out);
    // The channel's first storage row.
    static Status storageOf(const QString& channelGuid, __tagZkStorageInfo* out);
    // Every channel (empty name), or those of that name (the first only when
    // firstOnly); false when the database could not answer.
    static bool channels(const QString& name, bool firstOnly, std::vector<__tagZkChannelParam>* out);
    // The storage rows of each channel, in the channels' order.
    static bool storageRowsOf(const std::vector<__tagZkChannelParam>& channels,
                              std::vector<std::vector<__tagZkStorageInfo>>* out);

    // What the user reads when a camera dialog cannot be shown.
    static QString failureText();
    static QString reason(Status status);
};

#endif
