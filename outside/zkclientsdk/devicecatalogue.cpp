/*
 * Reads the simulated devices from JSON, checks them and writes them back. load() passes the
 * file's bytes to parse(), which runs each entry through readDevice() and its field readers; the
 * first fault stops the reading with a message that names the device's index. save() goes the
 * other way through serialise() and writeDevice(). Each device keeps its original JSON object and
 * the catalogue keeps the other top-level keys, so a rewrite loses nothing it does not understand.
 */
#include "devicecatalogue.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSaveFile>
#include <QSet>

#include <cmath>

namespace {

// Text widths of the records the values travel in, terminator included.
constexpr int nameWidth = 64;
// One byte goes to the terminator, so a serial number has at most 23 bytes.
constexpr int serialWidth = 24;
constexpr int addressWidth = 1024;
constexpr int maskWidth = 16;
constexpr int dnsWidth = 32;

// A missing optional key leaves *out at its default, but a key set to null is refused, as null is
// not a text. The limit counts UTF-8 bytes, not characters: twelve letters of two bytes each make
// 24 and are too long for a serial number.
bool readText(const QJsonObject& o, const char* key, int width, bool required, QString* out, QString* error)
{
    const QJsonValue v = o.value(QLatin1String(key));
    if (v.isUndefined() && !required)
        return true;
    if (!v.isString()) {
        *error = QStringLiteral("\"%1\" must be a text").arg(QLatin1String(key));
        return false;
    }
    if (v.toString().toUtf8().size() >= width) {
        *error = QStringLiteral("\"%1\" is longer than %2 bytes").arg(QLatin1String(key)).arg(width - 1);
        return false;
    }
    *out = v.toString();
    return true;
}

// JSON numbers are read as doubles, so whole numbers must be checked for. With the range 0 to
// 65535, 80 passes while 80.5, 65536 and "80" are refused.
bool readInt(const QJsonObject& o, const char* key, int low, int high, bool required, int* out, QString* error)
{
    const QJsonValue v = o.value(QLatin1String(key));
    if (v.isUndefined() && !required)
        return true;
    // A value that is no number gives 0 here, which could lie in the range; only the isDouble()
    // test below catches it.
    const double d = v.toDouble();
    if (!v.isDouble() || d < low || d > high || d != std::floor(d)) {
        *error = QStringLiteral("\"%1\" must be a whole number from %2 to %3").arg(QLatin1String(key)).arg(low).arg(high);
        return false;
    }
    *out = int(d);
    return true;
}

// Takes only true and false, so 0 or 1 is an error. A missing key keeps the default.
bool readBool(const QJsonObject& o, const char* key, bool* out, QString* error)
{
    const QJsonValue v = o.value(QLatin1String(key));
    if (v.isUndefined())
        return true;
    if (!v.isBool()) {
        *error = QStringLiteral("\"%1\" must be true or false").arg(QLatin1String(key));
        return false;
    }
    *out = v.toBool();
    return true;
}

// Expects a fresh SimDevice: missing keys rely on its defaults, and protocols and accounts are
// appended to its lists.
bool readDevice(const QJsonObject& o, SimDevice* d, QString* error)
{
    // Kept whole, so that writeDevice() can bring back keys that are not read here.
    d->source = o;
    // The chain stops at the first bad field, and error then describes that one.
    if (!readText(o, "name", nameWidth, false, &d->name, error)
        || !readText(o, "serialNumber", serialWidth, true, &d->serialNumber, error)
        || !readInt(o, "kind", 1, 100000, true, &d->kind, error)
        || !readText(o, "address", addressWidth, false, &d->address, error)
        || !readInt(o, "port", 0, 65535, false, &d->port, error)
        || !readInt(o, "httpPort", 0, 65535, false, &d->httpPort, error)
        || !readInt(o, "rtspPort", 0, 65535, false, &d->rtspPort, error)
        || !readInt(o, "channels", 0, 4096, false, &d->channels, error)
        || !readText(o, "subnetMask", maskWidth, false, &d->subnetMask, error)
        || !readText(o, "gateway", maskWidth, false, &d->gateway, error)
        || !readText(o, "dns", dnsWidth, false, &d->dns, error)
        || !readBool(o, "dhcp", &d->dhcp, error)
        || !readBool(o, "reachable", &d->reachable, error))
        return false;
    // readText() accepts an empty text even for a required key, but the serial number is what
    // devices are looked up by.
    if (d->serialNumber.isEmpty()) {
        *error = QStringLiteral("\"serialNumber\" is empty");
        return false;
    }
    // A missing key is no array either, so it ends here too.
    const QJsonValue protocols = o.value(QLatin1String("protocols"));
    if (!protocols.isArray() || protocols.toArray().isEmpty()) {
        *error = QStringLiteral("\"protocols\" must list at least one protocol family");
        return false;
    }
    for (const QJsonValue& p : protocols.toArray()) {
        if (!p.isDouble()) {
            *error = QStringLiteral("\"protocols\" must hold numbers");
            return false;
        }
        d->protocols.append(p.toInt());
    }
    // Accounts may be left out. The loop below then sees an empty list, and the device has no
    // account to log in with.
    const QJsonValue accounts = o.value(QLatin1String("accounts"));
    if (!accounts.isUndefined() && !accounts.isArray()) {
        *error = QStringLiteral("\"accounts\" must be a list");
        return false;
    }
    for (const QJsonValue& a : accounts.toArray()) {
        // An entry that is no object turns into an empty one here and fails the next check.
        const QJsonObject account = a.toObject();
        if (!account.value(QLatin1String("user")).isString() || !account.value(QLatin1String("password")).isString()) {
            *error = QStringLiteral("each account needs a \"user\" and a \"password\" text");
            return false;
        }
        // Held as UTF-8 bytes, the form in which a login is compared with them.
        d->accounts.append({account.value(QLatin1String("user")).toString().toUtf8(),
                            account.value(QLatin1String("password")).toString().toUtf8()});
    }
    return true;
}

// Starts from the object the device was read from and overwrites the known keys, so unknown keys
// survive. Known keys that were missing from the file are written with their current values.
QJsonObject writeDevice(const SimDevice& d)
{
    QJsonObject o = d.source;
    o.insert(QStringLiteral("name"), d.name);
    o.insert(QStringLiteral("serialNumber"), d.serialNumber);
    o.insert(QStringLiteral("kind"), d.kind);
    QJsonArray protocols;
    for (int p : d.protocols)
        protocols.append(p);
    o.insert(QStringLiteral("protocols"), protocols);
    o.insert(QStringLiteral("address"), d.address);
    o.insert(QStringLiteral("port"), d.port);
    o.insert(QStringLiteral("httpPort"), d.httpPort);
    o.insert(QStringLiteral("rtspPort"), d.rtspPort);
    o.insert(QStringLiteral("channels"), d.channels);
    QJsonArray accounts;
    for (const auto& a : d.accounts)
        accounts.append(QJsonObject{{QStringLiteral("user"), QString::fromUtf8(a.first)},
                                    {QStringLiteral("password"), QString::fromUtf8(a.second)}});
    o.insert(QStringLiteral("accounts"), accounts);
    o.insert(QStringLiteral("subnetMask"), d.subnetMask);
    o.insert(QStringLiteral("gateway"), d.gateway);
    o.insert(QStringLiteral("dns"), d.dns);
    o.insert(QStringLiteral("dhcp"), d.dhcp);
    o.insert(QStringLiteral("reachable"), d.reachable);
    return o;
}

// Follows the system's link to the running executable, so it works without an application object
// and gives the program's real folder even when it was started through a symbolic link.
QString programFolder()
{
    return QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath()).absolutePath();
}

} // namespace

// The path from the environment is used as it stands, so a relative one depends on the working
// directory; the fallback does not.
QString DeviceCatalogue::defaultPath()
{
    if (pathIsExplicit())
        return qEnvironmentVariable("ORVEL_SIM_DEVICES");
    return QDir(programFolder()).filePath(QStringLiteral("sim/devices.json"));
}

// A variable that is set but empty counts as not set.
bool DeviceCatalogue::pathIsExplicit()
{
    return !qEnvironmentVariable("ORVEL_SIM_DEVICES").isEmpty();
}

// Parses into local variables and takes them over only on success, so a file that is faulty at its
// last device leaves no half-read list behind.
bool DeviceCatalogue::load(const QString& path)
{
    // Set before the file is opened, as save() writes to this path.
    m_path = path;
    m_devices.clear();
    m_error.clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        m_error = QStringLiteral("%1: %2").arg(path, file.errorString());
        return false;
    }
    QList<SimDevice> devices;
    QString error;
    QJsonObject others;
    if (!parse(file.readAll(), &devices, &error, &others)) {
        m_error = QStringLiteral("%1: %2").arg(path, error);
        return false;
    }
    m_devices = devices;
    m_others = others;
    return true;
}

// QSaveFile writes to a temporary file and puts it in place of the old one only on commit(), so a
// failure leaves the previous catalogue intact.
bool DeviceCatalogue::save()
{
    QSaveFile file(m_path);
    // The path is empty before the first load and after clear(), when there is no file to write
    // to.
    if (m_path.isEmpty() || !file.open(QIODevice::WriteOnly)) {
        m_error = QStringLiteral("%1: %2").arg(m_path, file.errorString());
        return false;
    }
    file.write(serialise(m_devices, m_others));
    // An error during write() also makes commit() fail, so this one check covers both.
    if (!file.commit()) {
        m_error = QStringLiteral("%1: %2").arg(m_path, file.errorString());
        return false;
    }
    return true;
}

// Forgets the path as well, so a later save() fails instead of emptying the file loaded before.
void DeviceCatalogue::clear()
{
    m_path.clear();
    m_devices.clear();
    m_others = QJsonObject();
}

// On failure *devices may already hold the entries before the faulty one, so use it only when the
// result is true. The index in the messages counts from 0.
bool DeviceCatalogue::parse(const QByteArray& json, QList<SimDevice>* devices, QString* error, QJsonObject* others)
{
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        *error = parseError.errorString();
        return false;
    }
    // A document that is no object gives an undefined value here, which the next check refuses.
    const QJsonValue list = doc.object().value(QLatin1String("devices"));
    if (!doc.isObject() || !list.isArray()) {
        *error = QStringLiteral("the catalogue must be an object with a \"devices\" list");
        return false;
    }
    devices->clear();
    QSet<QString> serials;
    int index = 0;
    for (const QJsonValue& v : list.toArray()) {
        SimDevice d;
        QString fieldError;
        if (!v.isObject() || !readDevice(v.toObject(), &d, &fieldError)) {
            *error = QStringLiteral("device %1: %2").arg(index).arg(v.isObject() ? fieldError : QStringLiteral("not an object"));
            return false;
        }
        // Serial numbers must be unique, because connections find their device by them and a
        // second one would never be reached.
        if (serials.contains(d.serialNumber)) {
            *error = QStringLiteral("device %1: the serial number %2 is used twice").arg(index).arg(d.serialNumber);
            return false;
        }
        serials.insert(d.serialNumber);
        devices->append(d);
        ++index;
    }
    // Copied only when the whole file was good; the devices are taken out because serialise() puts
    // in the current list.
    if (others) {
        *others = doc.object();
        others->remove(QStringLiteral("devices"));
    }
    return true;
}

// The reverse of parse(). Qt keeps the keys of an object sorted, so the order they had in a file
// edited by hand is not kept.
QByteArray DeviceCatalogue::serialise(const QList<SimDevice>& devices, const QJsonObject& others)
{
    QJsonArray list;
    for (const SimDevice& d : devices)
        list.append(writeDevice(d));
    QJsonObject document = others;
    document.insert(QStringLiteral("devices"), list);
    return QJsonDocument(document).toJson(QJsonDocument::Indented);
}

bool DeviceCatalogue::isIPv4(const QString& text, QString* canonical)
{
    const QStringList parts = text.split(QLatin1Char('.'));
    if (parts.size() != 4)
        return false;
    QStringList clean;
    for (const QString& part : parts) {
        if (part.isEmpty() || part.size() > 3)
            return false;
        for (const QChar c : part) {
            // Compared with 0 to 9 directly, so signs, spaces and digits of other scripts are
            // refused.
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return false;
        }
        // Cannot overflow, as at most three digits get this far.
        const int value = part.toInt();
        if (value > 255)
            return false;
        clean.append(QString::number(value));
    }
    if (canonical)
        *canonical = clean.join(QLatin1Char('.'));
    return true;
}
