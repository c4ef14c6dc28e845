// A camera's recordings lie in a sub-folder named by its channel GUID below
// the recording and archiving folders. Deleting them touches that sub-folder
// only and never follows a symbolic link out of it.
#ifndef CHANNELFOLDER_H
#define CHANNELFOLDER_H

#include <QString>

class ChannelFolder
{
public:
    // "<folder>/<channel GUID>"; empty when either is empty or the GUID is
    // not a plain folder name.
    static QString path(const QString& folder, const QString& channelGuid);

    // Removes the folder with everything in it; links are removed, not
    // followed. False when the folder does not exist or something stayed
    // (a file in use, say), while everything else is gone.
    static bool removeTree(const QString& path);
};

#endif
