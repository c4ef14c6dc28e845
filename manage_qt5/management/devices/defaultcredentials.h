// The user name and password pairs tried on every device a scan finds, kept
// as the array "DefaultUserInfo" of the settings file, in the order tried.
#ifndef DEFAULTCREDENTIALS_H
#define DEFAULTCREDENTIALS_H

#include <QString>
#include <QVector>

struct LoginConfigEntry {
    char userName[80];
    char password[80];
};
static_assert(sizeof(LoginConfigEntry) == 160, "one pair is 160 bytes");

class DefaultCredentials
{
public:
    // "OrvelManagementConfig.ini" in the working folder.
    static QString settingsFile();

    static LoginConfigEntry entry(const QString& userName, const QString& password);
    static QString userName(const LoginConfigEntry& entry);
    static QString password(const LoginConfigEntry& entry);

    // The pairs in file order, at most SettingsArray::kMaxEntries whatever size
    // the file claims; none when the file has no array. Values too
    // long for a pair's fields are cut at a character boundary.
    static QVector<LoginConfigEntry> read(const QString& file = settingsFile());
    // Replaces the array with these pairs, empty ones too.
    static void write(const QVector<LoginConfigEntry>& entries, const QString& file = settingsFile());
};

#endif
