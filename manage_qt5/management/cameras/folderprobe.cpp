#include "folderprobe.h"

#include <QDir>
#include <QTemporaryFile>

FolderProbe::Result FolderProbe::check(const QString& folder)
{
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return CannotCreate;
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".orvel-probe-XXXXXX")));
    if (!probe.open())
        return NotWritable;
    const bool written = probe.write("1", 1) == 1 && probe.flush();
    probe.close();
    // The temporary file removes itself when it goes.
    return written ? Writable : NotWritable;
}
