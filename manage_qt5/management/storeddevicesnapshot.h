// The stored devices as the duplicate checks of the add-hardware wizard
// compare with them while a page of it shows: read when the page opens, not
// at every keystroke, so that typing never waits for the database. While
// one exists, checkDeviceRepeat, checkP2PDeviceRepeat and checkSerialRepeat
// use the latest made instead of reading.
#ifndef STOREDDEVICESNAPSHOT_H
#define STOREDDEVICESNAPSHOT_H

#include "deviceoperation_global.h"
#include "zkrecords.h"

#include <QVector>

class DEVICEOPERATION_EXPORT StoredDeviceSnapshot
{
public:
    // Reads at once; see known().
    StoredDeviceSnapshot();
    ~StoredDeviceSnapshot();
    StoredDeviceSnapshot(const StoredDeviceSnapshot&) = delete;
    StoredDeviceSnapshot& operator=(const StoredDeviceSnapshot&) = delete;

    // Reads again; false when the database did not answer, and then what an
    // earlier read found is kept.
    bool read();
    // Some read answered: the devices are what was stored then.
    bool known() const { return m_known; }
    const QVector<__tagZkDeviceParam>& devices() const { return m_devices; }

    // The devices of this server as stored now; false, with *devices as it
    // was, when the database did not answer.
    static bool readAll(QVector<__tagZkDeviceParam>* devices);

    // The latest snapshot still alive, or null.
    static const StoredDeviceSnapshot* current();

private:
    QVector<__tagZkDeviceParam> m_devices;
    bool m_known = false;
    StoredDeviceSnapshot* m_previous = nullptr;
};

#endif
