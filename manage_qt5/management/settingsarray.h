// Reading an array of the settings file whose stored size cannot be trusted:
// the file is the user's to edit, and a size of two billion must not make the
// program allocate for two billion entries.
#ifndef SETTINGSARRAY_H
#define SETTINGSARRAY_H

#include <QString>

class QSettings;

class SettingsArray
{
public:
    // More entries than anyone keeps by hand; the rest of a longer array is ignored.
    static constexpr int kMaxEntries = 100;

    // Opens the array like QSettings::beginReadArray and returns its size,
    // bounded to 0..kMaxEntries. The caller ends it with endArray().
    static int beginRead(QSettings& settings, const QString& name);
};

#endif
