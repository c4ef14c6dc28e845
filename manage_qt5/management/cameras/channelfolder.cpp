/*
 * Builds the path of a channel's sub-folder and deletes such a folder with its contents. An
 * unusable folder or GUID gives an empty path, which removeTree() refuses, so the result can be
 * passed on unchecked.
 */
#include "channelfolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

QString ChannelFolder::path(const QString& folder, const QString& channelGuid)
{
    if (folder.trimmed().isEmpty() || channelGuid.isEmpty() || channelGuid == QLatin1String(".")
        || channelGuid == QLatin1String("..") || channelGuid.contains(QLatin1Char('/'))
        || channelGuid.contains(QLatin1Char('\\')))
        return QString();
    return QStringLiteral("%1/%2").arg(folder, channelGuid);
}

static bool removeEntries(const QString& path)
{
    QDir dir(path);
    bool all = true;
    // Hidden and System list dot files and broken links too; an entry left out here would make the
    // later rmdir() fail.
    const QFileInfoList entries = dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden
                                                    | QDir::System, QDir::Unsorted);
    for (const QFileInfo& entry : entries) {
        const QString child = path + QLatin1Char('/') + entry.fileName();
        // Links are tested first because isDir() follows them, and the recursion would then empty
        // the link's target.
        if (entry.isSymLink()) {
            all = QFile::remove(child) && all;   // the link itself, whatever it points at
        } else if (entry.isDir()) {
            // The call stands left of && so that it still runs after an earlier failure.
            all = removeEntries(child) && all;
            all = QDir().rmdir(child) && all;
        } else {
            all = QFile::remove(child) && all;
        }
    }
    return all;
}

bool ChannelFolder::removeTree(const QString& path)
{
    if (path.isEmpty())
        return false;
    const QFileInfo top(path);
    if (top.isSymLink())
        return QFile::remove(path);
    if (!top.isDir())
        return false;
    removeEntries(path);
    // rmdir() fails when an entry stayed, so the result of removeEntries() is not needed. A folder
    // that vanished meanwhile counts as removed.
    return QDir().rmdir(path) || !QFileInfo::exists(path);
}
