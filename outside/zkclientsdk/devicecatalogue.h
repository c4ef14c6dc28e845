#ifndef DEVICECATALOGUE_H
#define DEVICECATALOGUE_H

#include "simdevice.h"

#include <QList>
#include <QString>

// The simulated devices, read from and written back to a JSON file:
// {"devices": [{"name", "serialNumber", "kind", "protocols", "address",
//   "port", "httpPort", "rtspPort", "channels", "accounts": [{"user",
//   "password"}], "subnetMask", "gateway", "dns", "dhcp", "reachable"}]}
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

    static bool parse(const QByteArray& json, QList<SimDevice>* devices, QString* error);
    static QByteArray serialise(const QList<SimDevice>& devices);
    // Dotted IPv4 text such as "192.168.1.5"; the canonical form in *canonical.
    static bool isIPv4(const QString& text, QString* canonical = nullptr);

private:
    QString m_path;
    QString m_error;
    QList<SimDevice> m_devices;
};

#endif
