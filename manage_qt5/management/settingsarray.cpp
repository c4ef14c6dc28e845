/*
 * Opens a settings array and clamps its size: 250 gives 100, -5 gives 0.
 */
#include "settingsarray.h"

#include <QSettings>
#include <QtGlobal>

int SettingsArray::beginRead(QSettings& settings, const QString& name)
{
    return qBound(0, settings.beginReadArray(name), kMaxEntries);
}
