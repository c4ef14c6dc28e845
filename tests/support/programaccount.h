#ifndef PROGRAMACCOUNT_H
#define PROGRAMACCOUNT_H

#include <QString>
#include <QVariant>

// The account the programs log in to the configuration database with
// ("marlow" on the schema "farsight"), as they reach a server of their own.
class ProgramAccount
{
public:
    // The first value sql gives as that account on 127.0.0.1:port; an
    // invalid value, with error set, when it cannot log in or the query fails.
    static QVariant value(int port, const QString& sql, QString* error);
};

#endif
