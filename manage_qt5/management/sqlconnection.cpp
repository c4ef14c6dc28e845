/*
 * Reads the database settings into fixed buffers, keeps the connection in use for the whole
 * program and can try it out. Values pass through readText, which puts in a default where a key is
 * missing or refused, so the buffers are filled either way and complete alone tells the two apart.
 * setCurrent and current share one copy behind a mutex, so worker threads may ask for it.
 */
#include "sqlconnection.h"

#include <QByteArray>
#include <QMutex>
#include <QMutexLocker>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlError>

#include <cstring>

namespace {

// Copies text into buffer when it fits with its terminating NUL.
template <size_t N>
bool copyInto(char (&buffer)[N], const QString& text)
{
    // The limit is in UTF-8 bytes, not characters: a 16-byte host buffer takes 15 ASCII letters,
    // fewer when some are accented.
    const QByteArray bytes = text.toUtf8();
    if (size_t(bytes.size()) >= N)
        return false;
    std::memcpy(buffer, bytes.constData(), size_t(bytes.size()));
    buffer[bytes.size()] = '\0';
    return true;
}

// Returns false only for a stored text that is too long. An absent or empty key takes the fallback
// and still counts as complete.
template <size_t N>
bool readText(QSettings& settings, const char* key, const char* fallback, char (&buffer)[N],
              QStringList* refusedKeys)
{
    const QString text = settings.value(QLatin1String(key), QString()).toString();
    if (text.isEmpty() || !copyInto(buffer, text)) {
        if (!text.isEmpty() && refusedKeys)
            refusedKeys->append(QLatin1String(key));
        copyInto(buffer, QLatin1String(fallback));
        return text.isEmpty();
    }
    return true;
}

} // namespace

SqlConnection SqlConnection::fromSettings(QSettings& settings, QStringList* refusedKeys)
{
    SqlConnection c{};
    c.complete = readText(settings, "/SQL/HOST", "127.0.0.1", c.host, refusedKeys);
    const QString port = settings.value(QStringLiteral("/SQL/PORT"), QString()).toString();
    bool numeric = true;
    // An empty port keeps numeric true and takes the default, while "12x" makes toInt clear it and
    // is refused below.
    c.port = port.isEmpty() ? 34176 : port.toInt(&numeric, 10);
    // Read as 0, or passed on out of range, it would reach no database or
    // some other one: refused as a text too long is.
    if (!numeric || c.port < 1 || c.port > 65535) {
        if (refusedKeys)
            refusedKeys->append(QStringLiteral("/SQL/PORT"));
        c.port = 34176;
        c.complete = false;
    }
    // readText stands before the && so that it runs even after an earlier refusal; otherwise this
    // buffer would stay empty and its key would go unnamed.
    c.complete = readText(settings, "/SQL/USER", "marlow", c.user, refusedKeys) && c.complete;
    c.complete = readText(settings, "/SQL/PASS", "739204", c.password, refusedKeys) && c.complete;
    c.complete = readText(settings, "/SQL/NAME", "farsight", c.database, refusedKeys) && c.complete;
    return c;
}

SqlConnection SqlConnection::fromSettingsFile(QStringList* refusedKeys)
{
    QSettings settings(QStringLiteral("OrvelManagementConfig.ini"), QSettings::IniFormat);
    return fromSettings(settings, refusedKeys);
}

namespace {
// Guards both variables below, so no reader sees the flag set with a half-copied connection.
QMutex s_currentMutex;
bool s_currentSet = false;
SqlConnection s_current;
} // namespace

void SqlConnection::setCurrent(const SqlConnection& connection)
{
    QMutexLocker lock(&s_currentMutex);
    s_current = connection;
    s_currentSet = true;
}

SqlConnection SqlConnection::current()
{
    {
        QMutexLocker lock(&s_currentMutex);
        if (s_currentSet)
            return s_current;
    }
    // Read outside the lock and not kept: until setCurrent is called, each call reads the settings
    // file afresh.
    return fromSettingsFile();
}

QString SqlConnection::connectError() const
{
    const QString name = QStringLiteral("orvel_connect_check");
    QString reason;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), name);
        if (!db.isValid()) {
            reason = QStringLiteral("the MySQL driver of QtSql is missing");
        } else {
            db.setHostName(QString::fromUtf8(host));
            db.setPort(port);
            db.setUserName(QString::fromUtf8(user));
            db.setPassword(QString::fromUtf8(password));
            db.setDatabaseName(QString::fromUtf8(database));
            db.setConnectOptions(QStringLiteral("MYSQL_OPT_CONNECT_TIMEOUT=3;MYSQL_OPT_READ_TIMEOUT=3"));
            if (!db.open())
                reason = db.lastError().text().trimmed();
            db.close();
        }
    }
    // Comes after the inner block because Qt wants no QSqlDatabase handle left when a connection
    // is removed; db has gone out of scope by now.
    QSqlDatabase::removeDatabase(name);
    return reason;
}
