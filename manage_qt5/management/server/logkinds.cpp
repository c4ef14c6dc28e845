/*
 * Supplies the texts for two linked selectors, a kind and its events. Position carries the
 * meaning: kinds() lists its entries in the order of the enum, so a selector's index can go
 * straight into events(). The macro only marks the literals for the translation tools and returns
 * them unchanged; the caller translates them when it shows them.
 */
#include "logkinds.h"

#include <QtGlobal>

namespace LogKinds {

// A new kind needs its enum value, its text at that position and a case in events().
std::vector<const char*> kinds()
{
    return {QT_TRANSLATE_NOOP("CLogs", "System log"), QT_TRANSLATE_NOOP("CLogs", "Operation log"),
            QT_TRANSLATE_NOOP("CLogs", "Alarm log")};
}

std::vector<const char*> events(int kind)
{
    switch (kind) {
    case System:
        return {QT_TRANSLATE_NOOP("CLogs", "All"), QT_TRANSLATE_NOOP("CLogs", "User Login"),
                QT_TRANSLATE_NOOP("CLogs", "User LogOut")};
    case Operation:
        return {QT_TRANSLATE_NOOP("CLogs", "All"),           QT_TRANSLATE_NOOP("CLogs", "Start LiveView"),
                QT_TRANSLATE_NOOP("CLogs", "Stop LiveView"), QT_TRANSLATE_NOOP("CLogs", "Start Record"),
                QT_TRANSLATE_NOOP("CLogs", "Stop Record"),   QT_TRANSLATE_NOOP("CLogs", "Start Playback"),
                QT_TRANSLATE_NOOP("CLogs", "Stop Playback"), QT_TRANSLATE_NOOP("CLogs", "Export Records"),
                QT_TRANSLATE_NOOP("CLogs", "PTZ Control"),   QT_TRANSLATE_NOOP("CLogs", "Add Group"),
                QT_TRANSLATE_NOOP("CLogs", "Delete Group"),  QT_TRANSLATE_NOOP("CLogs", "Add Device"),
                QT_TRANSLATE_NOOP("CLogs", "Modify Device"), QT_TRANSLATE_NOOP("CLogs", "Add Role"),
                QT_TRANSLATE_NOOP("CLogs", "Delete Role"),   QT_TRANSLATE_NOOP("CLogs", "Add User"),
                QT_TRANSLATE_NOOP("CLogs", "Delete User")};
    case Alarm:
        return {QT_TRANSLATE_NOOP("CLogs", "All"),           QT_TRANSLATE_NOOP("CLogs", "Video Loss"),
                QT_TRANSLATE_NOOP("CLogs", "External Alarm"), QT_TRANSLATE_NOOP("CLogs", "Motion Detect"),
                QT_TRANSLATE_NOOP("CLogs", "Camera Masking"), QT_TRANSLATE_NOOP("CLogs", "Disk Full"),
                QT_TRANSLATE_NOOP("CLogs", "Disk Error")};
    // Also takes -1, the index of a combo box with nothing selected.
    default:
        return {};
    }
}

} // namespace LogKinds
