// The driver list of the manual rows, in the order of their indexes.
#ifndef MANUALDRIVERBOX_H
#define MANUALDRIVERBOX_H

#include <QCoreApplication>
#include <QStringList>

class ManualDriverBox
{
    Q_DECLARE_TR_FUNCTIONS(ManualDriverBox)

public:
    static QStringList names()
    {
        return { tr("Auto-detect"), tr("onvif IPC"), tr("Zelkor IPC"), tr("Zelkor DVR"), tr("Zelkor NVR"),
                 tr("Zelkor HVR"), tr("Zelkor Fisheye") };
    }
};

#endif
