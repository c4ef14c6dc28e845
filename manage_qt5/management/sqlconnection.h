// The configuration database's connection as the settings file gives it,
// held in the fixed buffers the configuration library takes.
#ifndef SQLCONNECTION_H
#define SQLCONNECTION_H

#include <QString>
#include <QStringList>

class QSettings;

struct SqlConnection
{
    char host[16];
    int port;
    char user[64];
    char password[64];
    char database[64];
    // False when a key was too long or the port no port number: then these
    // are not the settings' values and nothing may connect with them.
    bool complete;

    // "/SQL/HOST", "/SQL/PORT", "/SQL/USER", "/SQL/PASS" and "/SQL/NAME";
    // an absent or empty key takes its default. A text too long for its
    // buffer, and a port that is no decimal number from 1 to 65535, are
    // refused: the key is named in refusedKeys and the result is not complete.
    static SqlConnection fromSettings(QSettings& settings, QStringList* refusedKeys = nullptr);
    // The same from "OrvelManagementConfig.ini" in the working folder.
    static SqlConnection fromSettingsFile(QStringList* refusedKeys = nullptr);

    // The connection the program uses, as start-up made it: export and
    // import reach that database and no other. Until it is set, the
    // settings file's values.
    static void setCurrent(const SqlConnection& connection);
    static SqlConnection current();

    // Why a connection with these values fails, in the database driver's own
    // words ("Can't connect ...", "Access denied ..."); empty when one opens.
    // Tries a connection of its own, which waits a few seconds at most.
    QString connectError() const;
};

#endif
