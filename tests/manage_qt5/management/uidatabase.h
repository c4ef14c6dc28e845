// The configuration database behind the management screens in a test: a
// schema of its own, the configuration library connected to it, and a few
// ways to seed it.
#ifndef UIDATABASE_H
#define UIDATABASE_H

#include "systeminfo.h"
#include "testdatabase.h"

#include <QList>
#include <QString>

#include <memory>

class UiDatabase
{
public:
    ~UiDatabase();

    // False with error() when the test database server is missing.
    bool setUp(const QString& tag);
    QString error() const { return m_error; }
    CSystemInfo* info() const { return CSystemInfo::GetInstence(); }

    // Each returns the new record's GUID, empty when the write failed.
    QString addUser(const QString& name, const QString& password, int type);
    QString addDevice(const QString& name, int channelCount, QStringList* channelGuids = nullptr);
    bool addStorage(const QString& channelGuid, int recordMode);
    QString addSchedule(const QString& name, const QString& scheduleText);

    QList<__tagZkUserInfo> users() const;

    // Points the configuration library at a port where nobody listens, so
    // that every read returns no list.
    bool disconnect();

private:
    std::unique_ptr<TestDatabase> m_db;
    QString m_error;
};

#endif
