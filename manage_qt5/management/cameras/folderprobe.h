// Whether the program may record into a folder: the folder is made when
// missing, then a file of a name nobody uses is written there and removed.
// Files already in the folder are never opened; folders made for a probe
// that fails go again.
#ifndef FOLDERPROBE_H
#define FOLDERPROBE_H

#include <QString>

class FolderProbe
{
public:
    // Full: the disk that holds the folder has no room left, whatever the
    // rights on it.
    enum Result { Writable, CannotCreate, NotWritable, Full };

    static Result check(const QString& folder);
};

#endif
