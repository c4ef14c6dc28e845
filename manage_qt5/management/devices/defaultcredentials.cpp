/*
 * Converts login pairs between Qt strings and fixed-size records, and loads or saves the whole
 * list in an INI file. read builds each record through entry, and write takes the texts back out
 * through userName and password, so both directions share the same field handling. Order is kept
 * both ways.
 */
#include "defaultcredentials.h"

#include "recordfield.h"
#include "settingsarray.h"

#include <QSettings>

namespace {
const char* const arrayName = "DefaultUserInfo";
const char* const userKey = "Username";
const char* const passwordKey = "Password";
} // namespace

QString DefaultCredentials::settingsFile()
{
    return QStringLiteral("OrvelManagementConfig.ini");
}

LoginConfigEntry DefaultCredentials::entry(const QString& userName, const QString& password)
{
    auto e = RecordField::zeroed<LoginConfigEntry>();
    RecordField::setText(e.userName, userName);
    RecordField::setText(e.password, password);
    return e;
}

QString DefaultCredentials::userName(const LoginConfigEntry& entry)
{
    return RecordField::text(entry.userName);
}

QString DefaultCredentials::password(const LoginConfigEntry& entry)
{
    return RecordField::text(entry.password);
}

QVector<LoginConfigEntry> DefaultCredentials::read(const QString& file)
{
    QVector<LoginConfigEntry> entries;
    QSettings settings(file, QSettings::IniFormat);
    const int size = SettingsArray::beginRead(settings, QLatin1String(arrayName));
    for (int i = 0; i < size; ++i) {
        settings.setArrayIndex(i);
        // A missing key yields an empty string, so an incomplete pair keeps its place instead of
        // shifting those after it.
        entries.append(entry(settings.value(QLatin1String(userKey)).toString(),
                             settings.value(QLatin1String(passwordKey)).toString()));
    }
    settings.endArray();
    return entries;
}

void DefaultCredentials::write(const QVector<LoginConfigEntry>& entries, const QString& file)
{
    QSettings settings(file, QSettings::IniFormat);
    // Without this a shorter list would leave the old pairs' keys behind.
    settings.remove(QLatin1String(arrayName));
    // With no size given, QSettings records it in endArray from the highest index used. Two pairs
    // are stored under 1 and 2 with size 2, as the file counts from one.
    settings.beginWriteArray(QLatin1String(arrayName));
    for (int i = 0; i < entries.size(); ++i) {
        settings.setArrayIndex(i);
        settings.setValue(QLatin1String(userKey), userName(entries.at(i)));
        settings.setValue(QLatin1String(passwordKey), password(entries.at(i)));
    }
    settings.endArray();
    settings.sync();
}
