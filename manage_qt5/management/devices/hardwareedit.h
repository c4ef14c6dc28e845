// What the hardware properties dialog writes back, apart from its widgets.
#ifndef HARDWAREEDIT_H
#define HARDWAREEDIT_H

#include "zkrecords.h"

#include <QString>
#include <QVector>

#include <vector>

struct HardwareForm {
    QString name;
    QString address;
    QString httpPort;
    QString rtspPort;
    QString userName;
    QString password;
};

class HardwareEdit
{
public:
    enum NameVerdict { NameAccepted, NameRestored, NameTaken };

    static bool isPeerToPeer(const __tagZkDeviceParam& device);
    // 1 to 65535 in plain decimal.
    static bool portAcceptable(const QString& text);

    // The name rule: an empty field falls back to the loaded name silently; a
    // name another device has (unused false) is taken; a device may keep its own.
    static NameVerdict checkName(const QString& text, const QString& loadedName, bool unused);
    // The name as stored: a name typed past the field's cap is cut there and
    // may end in the blank before the cut; no name keeps blanks at its end.
    static QString storedName(const QString& text);

    // The loaded record with the form's values: the record as the user left
    // it. Peer-to-peer devices keep their address and ports as read: they
    // are reached by serial number.
    static __tagZkDeviceParam apply(const __tagZkDeviceParam& loaded, const HardwareForm& form);

    // Copies of the channels with the enable state of the table row at the
    // same position; channels beyond the rows keep their flag.
    static std::vector<__tagZkChannelParam> applyChannels(const __tagZkChannelParam* channels, int count,
                                                          const QVector<bool>& enabledByRow);

    // What a save writes: the device as stored now with only the fields the
    // user changed since the dialog read it (loaded against edited). A
    // changed HTTP port is the port the device is reached on as well.
    static __tagZkDeviceParam merge(const __tagZkDeviceParam& fresh, const __tagZkDeviceParam& loaded,
                                    const __tagZkDeviceParam& edited);
    // The channels as stored now, each with its enable state where the user
    // changed it (matched by channel identifier); names and the rest as stored.
    static std::vector<__tagZkChannelParam> mergeChannels(const __tagZkChannelParam* fresh, int freshCount,
                                                          const __tagZkChannelParam* loaded, int loadedCount,
                                                          const std::vector<__tagZkChannelParam>& edited);
};

#endif
