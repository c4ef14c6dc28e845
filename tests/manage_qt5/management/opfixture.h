// Shared setup of the write-path tests: a schema of its own, a recording
// server with a journal, the settings file in a temporary working folder,
// and the debug lines the code under test writes.
#ifndef OPFIXTURE_H
#define OPFIXTURE_H

#include "debuglines.h"
#include "recordfield.h"
#include "serverjournal.h"
#include "systeminfo.h"
#include "testfiles.h"
#include "testdatabase.h"
#include "testworkdir.h"
#include "watchprocess.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <cstring>
#include <memory>
#include <vector>

using RecordField::zeroed;

template <typename T>
T recordFrom(const QByteArray& bytes)
{
    T record = zeroed<T>();
    if (bytes.size() == int(sizeof record))
        std::memcpy(static_cast<void*>(&record), bytes.constData(), sizeof record);
    return record;
}

QString newGuidText();

// A record's text field as the program reads it.
template <std::size_t N>
QString txt(const char (&field)[N])
{
    return RecordField::text(field);
}

struct TestDevice {
    __tagZkDeviceParam device;
    std::vector<__tagZkChannelParam> channels;
};

// A device of the local server with its channels named "Camera n".
TestDevice makeDevice(const QString& name, const QString& address, int port, int channelCount,
                      int firstCameraNumber = 1, const QString& server = QStringLiteral(ZK_LOCAL_SERVER_GUID));
__tagZkUserInfo makeUser(const QString& name, int type = 5);
__tagZkStorageInfo makeStorage(const QString& channelGuid, const QString& recordPath = QStringLiteral("/rec"));
__tagZkSchedulesInfo makeSchedule(const QString& name, const QString& text);

class OpFixture
{
public:
    OpFixture();
    ~OpFixture();

    // Fresh schema, tables and working folder; false with error() when the
    // database server is missing.
    bool setUp(const QString& tag);
    void tearDown();
    QString error() const { return m_error; }

    CSystemInfo* info() const { return CSystemInfo::GetInstence(); }
    TestDatabase* database() const { return m_db.get(); }

    // Starts a recording server and points the server record at it.
    bool startServer(const QStringList& arguments = {});
    // Points the server record at a port where nobody listens.
    bool pointAtDeadPort();
    // As when the database service stops: the configuration library is
    // pointed at a port where nobody listens, and every call fails until the
    // next setUp. The fixture's own connection still reads the schema.
    bool stopDatabase();
    // As when the stopped database service is back: the configuration
    // library reaches the schema again.
    bool restartDatabase();
    bool setServerPorts(const QList<int>& ports);
    QList<ServerJournal::Entry> journal() const;
    int serverPort() const { return m_watch ? m_watch->port() : 0; }

    void writeSettings(const QString& key, const QString& value);

    // Makes the database refuse one kind of statement on a table.
    bool refuse(const QString& table, const QString& event);
    // Ends every connection of the program's account to this schema (the
    // fixture's own excepted); false when there was none.
    bool killProgramConnections();
    // Makes the next storage write fail: "database" refuses the storage
    // update (the recording server runs), anything else leaves the database
    // working and points the recording server record at a dead port.
    bool failStorageWrite(const QString& failure);
    // Records every deleted row of the given tables, even when the deleting
    // transaction is rolled back; undoOrder() gives the tables in the order
    // their rows were deleted, runs collapsed.
    bool auditDeletes(const QStringList& tables);
    QStringList undoOrder() const;

    // The stored record bytes of a table in insertion order.
    QList<QByteArray> rows(const QString& table, const QString& where = QString()) const;
    int count(const QString& table, const QString& where = QString()) const;

    bool addUsers(std::vector<__tagZkUserInfo>& users);
    bool storeDevice(TestDevice& device);
    // The device as storeDevice stores it, and a makeStorage row for each of its channels.
    bool storeDeviceWithStorage(TestDevice& device);
    // "Recorder" (127.0.0.40) with that many cameras, one of them disabled
    // unless -1; the record schedules ALWAYS and Weekdays; a storage row per
    // camera recording to /data/recN, kept 7200 minutes, 5 s before and
    // after, the second camera in mode 3 on Weekdays.
    bool storeRecorder(int cameras, int disabledCamera, TestDevice* device, __tagZkSchedulesInfo* always,
                       __tagZkSchedulesInfo* weekdays);
    // The stored storage row of a channel; zeroed when there is none.
    __tagZkStorageInfo storageRow(const QString& channelGuid) const;

private:
    std::unique_ptr<TestDatabase> m_db;
    std::unique_ptr<TestWorkDir> m_work;
    std::unique_ptr<QTemporaryDir> m_state;
    std::unique_ptr<WatchProcess> m_watch;
    QString m_connection;
    QString m_error;
};

#endif
