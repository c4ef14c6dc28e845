/*
 * Opens a connection under a name made from the port, fetches one value and removes the connection
 * again, so each call logs in afresh.
 */
#include "programaccount.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

QVariant ProgramAccount::value(int port, const QString& sql, QString* error)
{
    const QString name = QStringLiteral("program_account_%1").arg(port);
    QVariant result;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), name);
        db.setHostName(QStringLiteral("127.0.0.1"));
        db.setPort(port);
        db.setUserName(QStringLiteral("marlow"));
        db.setPassword(QStringLiteral("739204"));
        db.setDatabaseName(QStringLiteral("farsight"));
        if (!db.open()) {
            *error = db.lastError().text();
        } else {
            QSqlQuery q(db);
            if (q.exec(sql) && q.next())
                result = q.value(0);
            else
                *error = q.lastError().text();
        }
    }
    // The braces above have destroyed db and the query by now; Qt wants every copy gone before a
    // connection is removed.
    QSqlDatabase::removeDatabase(name);
    return result;
}
