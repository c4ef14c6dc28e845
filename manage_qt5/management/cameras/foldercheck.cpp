/*
 * Turns the result of a folder probe into a message for the user and checks lists of folders with
 * it.
 */
#include "foldercheck.h"

#include "folderprobe.h"
#include "textmessagebox.h"

QString FolderCheck::refusal(const QString& folder)
{
    switch (FolderProbe::check(folder)) {
    case FolderProbe::Writable:
        return QString();
    case FolderProbe::Full:
        return tr("The disk of this path is full!");
    // Both results share the permission message after the switch.
    case FolderProbe::CannotCreate:
    case FolderProbe::NotWritable:
        break;
    }
    return tr("You do not have permission to operate this path!");
}

void FolderCheck::tell(QWidget* parent, const QString& refusal)
{
    TextMessageBox::warning(parent, tr("Orvel"), refusal, { tr("OK") });
}

bool FolderCheck::usable(QWidget* parent, const QStringList& folders)
{
    for (const QString& folder : folders) {
        // The probe refuses an empty path, so an unchanged folder must be skipped before it.
        if (folder.isEmpty())
            continue;
        // The probe creates missing folders; those accepted earlier in the list stay when a later
        // one is refused.
        const QString refused = refusal(folder);
        if (!refused.isEmpty()) {
            tell(parent, refused);
            return false;
        }
    }
    return true;
}
