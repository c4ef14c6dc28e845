/*
 * Works out the server's listening port from the settings file and the database it names. read()
 * takes the connection values from the file, connects, and walks the server records. Each obstacle
 * on the way ends in fallback(), which pairs the default port with the reason for the log.
 */
#include "storedport.h"

#include "recordfield.h"
#include "systeminfo.h"
#include "watchprotocol.h"

#include <QSettings>

namespace StoredPort {

namespace {

QByteArray text(const QSettings& settings, const char* key, const char* fallback)
{
    // A key that is present but empty counts as absent.
    const QString value = settings.value(QLatin1String(key)).toString();
    return value.isEmpty() ? QByteArray(fallback) : value.toUtf8();
}

Choice fallback(const QString& why)
{
    return {WatchProtocol::defaultPort, QStringLiteral("port %1 (%2)").arg(WatchProtocol::defaultPort).arg(why)};
}

} // namespace

Choice read(const QString& settingsFile)
{
    const QSettings settings(settingsFile, QSettings::IniFormat);
    const QString portText = settings.value(QStringLiteral("/SQL/PORT")).toString();
    bool numeric = true;
    // An empty value takes the default and leaves numeric true; "80x" sets it to false, and "0" or
    // "70000" fails the range check.
    const int databasePort = portText.isEmpty() ? 34176 : portText.toInt(&numeric, 10);
    // The program connects to no database with such a value, and so
    // neither does its server.
    if (!numeric || databasePort < 1 || databasePort > 65535)
        return fallback(QStringLiteral("/SQL/PORT in %1 is no port").arg(settingsFile));

    // The byte arrays made in the call's arguments live until the whole call expression ends, so
    // the pointers into them hold throughout the connect.
    CSystemInfo* info = CSystemInfo::CreateInstence();
    if (info->ConnectDatabase(text(settings, "/SQL/HOST", "127.0.0.1").constData(), databasePort,
                              text(settings, "/SQL/USER", "marlow").constData(),
                              text(settings, "/SQL/PASS", "739204").constData(),
                              text(settings, "/SQL/NAME", "farsight").constData())
        < 0)
        return fallback(QStringLiteral("the database of %1 cannot be reached").arg(settingsFile));
    const auto filter = RecordField::zeroed<__tagZkServerInfo>();
    __tagZkServerInfoList* servers = info->GetServerParam(ZK_REQ_SERVER_GET_ALL, &filter, 0, false);
    if (!servers)
        return fallback(QStringLiteral("the server records cannot be read"));
    // Stands when the list is empty. Otherwise each record overwrites the one before: local ports
    // 9000 and then 9100 give 9100. The value is passed on unchecked, so the caller tests its
    // range.
    Choice choice = fallback(QStringLiteral("no server record"));
    for (int i = 0; i < servers->count; ++i) {
        choice.port = servers->list[i].localPort;
        choice.origin = QStringLiteral("port %1 of the server record \"%2\"")
                            .arg(choice.port)
                            .arg(RecordField::text(servers->list[i].name));
    }
    // Only after the loop, as the name is read from the list; choice keeps its own copy of the
    // text.
    info->ReleaseServerParamList(servers);
    return choice;
}

} // namespace StoredPort
