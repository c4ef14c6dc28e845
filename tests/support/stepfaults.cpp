/*
 * Ends database connections and digests table rows with SQL sent through the fixture's
 * administrator connection, which the account filter leaves out of the kill list.
 */
#include "stepfaults.h"

#include "testdatabase.h"

bool killConnections(const TestDatabase* db, const QString& sparedId)
{
    const QString ids = db->scalar(QStringLiteral("SELECT GROUP_CONCAT(ID) FROM information_schema.PROCESSLIST "
                                                  "WHERE USER = '%1' AND DB = '%2' AND ID <> %3")
                                       .arg(QString::fromLatin1(TestDatabase::user()),
                                            QString::fromUtf8(db->schema()), sparedId));
    // GROUP_CONCAT over no rows is NULL, which scalar() returns as an empty string.
    if (ids.isEmpty())
        return false;
    for (const QString& id : ids.split(QLatin1Char(',')))
        db->exec(QStringLiteral("KILL CONNECTION %1").arg(id));
    return true;
}

QString tableDigest(const TestDatabase* db, const QString& table)
{
    // An empty table gives "0/-".
    return db->scalar(QStringLiteral("SELECT CONCAT(COUNT(*), '/', COALESCE(MD5(GROUP_CONCAT(HEX(rec) ORDER BY seq)), "
                                     "'-')) FROM `%1`")
                          .arg(table));
}
