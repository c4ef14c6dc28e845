/*
 * Turns the numeric codes and address fields of a device record into texts for display. The
 * overloads taking a record pick out one field and hand it to the overload taking a code, so each
 * mapping exists once.
 */
#include "devicenames.h"

#include "recordfield.h"

#include <QCoreApplication>

namespace {

// Both classes that show makers carry the one translated name.
const char* const ownMaker[] = {
    QT_TRANSLATE_NOOP("CDeviceInfo", "Zelkor"),
    QT_TRANSLATE_NOOP("CHardwareProperties", "Zelkor"),
    QT_TRANSLATE_NOOP("CAutoTableModel", "Zelkor"),
};

} // namespace

QString manufacturerName(int code, const char* context)
{
    // The position is the protocol code, so inserting or reordering names would relabel devices.
    static const char* const names[] = {
        "UNKNOWN", "HUWEI", "HIKON", "DAHUA", "PANASONIC", "JINGYANG", "CNB", "CNBDOME",
        "CNBONVIF", "ZHONGYU", "NFDL", "BOSCH", "BESEEN", nullptr, "ONVIF",
    };
    // Tested before the range check, so this protocol gets its name whatever its code is.
    if (code == ZK_PROTOCOL_PRIVATE)
        return QCoreApplication::translate(context, ownMaker[0]);
    // The 15 entries cover codes 0 to 14; 15 or -1 gives "UNKNOWN".
    if (code < 0 || code >= int(sizeof names / sizeof names[0]))
        return QStringLiteral("UNKNOWN");
    // Code 13 holds a null pointer, which fromLatin1 turns into an empty text.
    return QString::fromLatin1(names[code]);
}

QString manufacturerName(const __tagZkDeviceParam& device, const char* context)
{
    return manufacturerName(device.protocol, context);
}

QString deviceKindName(int kind)
{
    switch (kind) {
    case ZK_KIND_DVR: return QStringLiteral("DVR");
    case ZK_KIND_NVR: return QStringLiteral("NVR");
    case ZK_KIND_HVR: return QStringLiteral("HVR");
    case ZK_KIND_XVR: return QStringLiteral("XVR");
    case ZK_KIND_IPC: return QStringLiteral("IPC");
    case ZK_KIND_FISHEYE: return QStringLiteral("FISHEYE");
    default: return QString();
    }
}

QString deviceKindName(const __tagZkDeviceParam& device)
{
    return deviceKindName(device.deviceKind);
}

QString deviceWebAddress(const __tagZkDeviceParam& device)
{
    QString url = QStringLiteral("http://") + RecordField::text(device.address);
    // Port 8080 adds ":8080"; 0 adds nothing, which leaves the browser to use the HTTP default.
    if (device.httpPort != 0)
        url += QLatin1Char(':') + QString::number(device.httpPort);
    return url;
}
