#ifndef DEVICECATALOGUE_H
#define DEVICECATALOGUE_H

#include "simdevice.h"

#include <QJsonObject>
#include <QList>
#include <QString>

// The simulated devices, read from and written back to a JSON file:
// {"devices": [{"name", "serialNumber", "kind", "protocols", "address",
//   "port", "httpPort", "rtspPort", "channels", "accounts": [{"user",
//   "password"}], "subnetMask", "gateway", "dns", "dhcp", "reachable"}]}
// "port" is the device's own SDK port: a connection reaches the device on it
// or on "httpPort", but a scan reports only "httpPort" and "rtspPort", as
// such devices do. Other keys, at the top (such as the shipped file's
// "about") or in a device, are kept when the file is written back.
class DeviceCatalogue
{
public:
    // $ORVEL_SIM_DEVICES, else "sim/devices.json" beside the program.
    static QString defaultPath();
    static bool pathIsExplicit();

    // Replaces the devices with the file's. On failure the catalogue is empty
    // and errorText() says why.
    bool load(const QString& path);
    // Writes the devices back to the file they came from, atomically.
    bool save();
    void clear();

    QString path() const { return m_path; }
    QString errorText() const { return m_error; }

    QList<SimDevice>& devices() { return m_devices; }
    const QList<SimDevice>& devices() const { return m_devices; }

    // others, when given, receives the top-level keys besides "devices".
    static bool parse(const QByteArray& json, QList<SimDevice>* devices, QString* error,
                      QJsonObject* others = nullptr);
    static QByteArray serialise(const QList<SimDevice>& devices, const QJsonObject& others = QJsonObject());
    // Dotted IPv4 text such as "192.168.1.5"; the canonical form in *canonical.
    static bool isIPv4(const QString& text, QString* canonical = nullptr);

private:
    QString m_path;
    QString m_error;
    QList<SimDevice> m_devices;
    QJsonObject m_others;
};

#endif
