// Whether the program may record into a folder: the folder is made when
// missing, then a file of a name nobody uses is written there and removed.
// Files already in the folder are never opened.
#ifndef FOLDERPROBE_H
#define FOLDERPROBE_H

#include <QString>

class FolderProbe
{
public:
    enum Result { Writable, CannotCreate, NotWritable };

    static Result check(const QString& folder);
};

#endif
