// The configuration library: the only road to the configuration database.
#ifndef SYSTEMINFO_H
#define SYSTEMINFO_H

#include "almanac_global.h"
#include "zkrecords.h"

#include <list>
#include <memory>

class SystemStore;

class ALMANAC_EXPORT CSystemInfo
{
public:
    static CSystemInfo* CreateInstence();
    static CSystemInfo* GetInstence();

    // Writes a new identifier ("XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX") into
    // buffer, terminated within length. Safe from any thread.
    static void GetGuid(char* buffer, int length);

    // 0 when the server accepted the connection, below 0 otherwise.
    int ConnectDatabase(const char* host, int port, const char* user,
                        const char* password, const char* database);
    // Below 0 when the database is unusable; creates missing tables.
    int LoadSystemInfo();

    // Reads return null only when the database cannot answer; an empty
    // result is a list with count 0. Lists stay valid until released.
    // GetChannelParam by key (4) reads each filter's device's channels, or,
    // for a filter without a device, the channel of the filter's identifier.
    __tagZkDeviceParamList* GetDeviceParam(__enumZkDeviceReqType type, const __tagZkDeviceParam* filter,
                                           int count, bool flag);
    __tagZkChannelParamList* GetChannelParam(__enumZkDeviceReqType type, const __tagZkChannelParam* filter,
                                             int count, bool flag);
    __tagZkStorageInfoList* GetStorageInfo(__enumZkDeviceReqType type, const __tagZkStorageInfo* filter,
                                           int count, bool flag);
    __tagZkSchedulesInfoList* GetSchedulesInfo(__enumZkDeviceReqType type, const __tagZkSchedulesInfo* filter,
                                               int count, bool flag);
    __tagZkUserInfoList* GetUserInfo(__enumZkDeviceReqType type, const __tagZkUserInfo* filter,
                                     int count, bool flag);
    __tagZkUserChannelRightsList* GetChannelRightsParam(__enumZkDeviceReqType type,
                                                        const __tagZkUserChannelRights* filter,
                                                        int count, bool flag);
    __tagZkServerInfoList* GetServerParam(__enumZkDeviceReqType type, const __tagZkServerInfo* filter,
                                          int count, bool flag);
    __tagZkArchiveInfoList* GetArchiveParam(__enumZkDeviceReqType type, const __tagZkArchiveinfo* filter,
                                            int count, bool flag);
    // One record per channel; the records belong to this object and stay
    // valid until the next call of this function.
    std::list<__tagZkChannelScheduleInfo*> GetChannelScheduleInfo(__enumZkDeviceReqType type,
                                                                  const __tagZkChannelScheduleInfo* filter,
                                                                  int count, bool flag);

    void ReleaseDeviceParamList(__tagZkDeviceParamList* list);
    void ReleaseChannelParamList(__tagZkChannelParamList* list);
    void ReleaseStorageInfoList(__tagZkStorageInfoList* list);
    void ReleaseSchedulesInfoList(__tagZkSchedulesInfoList* list);
    void ReleaseUserInfo(__tagZkUserInfoList* list);
    void ReleaseChannelRightsList(__tagZkUserChannelRightsList* list);
    void ReleaseServerParamList(__tagZkServerInfoList* list);
    void ReleaseArchiveParamList(__tagZkArchiveInfoList* list);

    // Each write is one transaction: all its records or none. Below 0: refused.
    // When the connection breaks during a commit, a fresh connection finds
    // out whether the server kept the transaction: kept gives 0; when the
    // server cannot tell within a few seconds the result is below 0 and the
    // log says that the outcome is unknown.
    int SetDeviceParam(__enumZkDeviceReqType type, const __tagZkDeviceParam* devices, int deviceCount,
                       const __tagZkChannelParam* channels, int channelCount);
    int SetStorageInfo(__enumZkDeviceReqType type, const __tagZkStorageInfo* records, int count);
    int SetSchedulesInfo(__enumZkDeviceReqType type, const __tagZkSchedulesInfo* records, int count);
    int SetUserInfo(__enumZkDeviceReqType type, const __tagZkUserInfo* records, int count);
    int SetChannelRightsParam(__enumZkDeviceReqType type, const __tagZkUserChannelRights* records, int count);
    int SetServerParam(__enumZkDeviceReqType type, const __tagZkServerInfo* records, int count);
    int SetArchiveParam(__enumZkDeviceReqType type, const __tagZkArchiveinfo* records, int count);
    int SetChannelScheduleInfo(__enumZkDeviceReqType type, const __tagZkChannelScheduleInfo* records, int count);

    // Several Set calls as one: between BeginTransaction and CommitTransaction
    // every Set runs inside one database transaction (each Set still all or
    // nothing on its own), and RollbackTransaction takes all of them back.
    // A broken connection fails every call up to the rollback; nothing is
    // ever committed on a new connection. Other threads wait meanwhile.
    // 0 done, below 0 refused (a refused commit has kept nothing; for a
    // commit whose outcome stayed unknown, see the Set calls above).
    int BeginTransaction();
    int CommitTransaction();
    int RollbackTransaction();
    // Inside BeginTransaction: from now until the outermost transaction
    // ends, reads lock the rows they find and the room for rows of the same
    // keys. Another writer's row under those keys waits for the end, and a
    // read waits for one not yet committed (and fails when that takes
    // seconds), so a delete by the keys read removes exactly the rows read.
    // Below 0 outside a transaction.
    int LockReadsInTransaction();

    // Stores a group with its nested views, layouts and windows.
    int SetViewGroupData(const __tagZkViewGroup* group);
    // Deletes every group (with its nested records) owned by group->ownerGuid.
    int DeleteViewGroupData(const __tagZkViewGroup* group);

    ~CSystemInfo();

private:
    CSystemInfo();
    CSystemInfo(const CSystemInfo&) = delete;
    CSystemInfo& operator=(const CSystemInfo&) = delete;

    std::unique_ptr<SystemStore> m_store;
};

#endif
