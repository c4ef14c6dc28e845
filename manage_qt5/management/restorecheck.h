// What a restore requires of a backup file before its tables may replace the
// configuration's: nothing but the statements an export writes, the
// database client's refusal of the file in the user's words, and the tables
// the file loaded into the scratch schema compared with the configuration's
// own.
#ifndef RESTORECHECK_H
#define RESTORECHECK_H

#include <QCoreApplication>
#include <QString>
#include <QStringList>

class QIODevice;
class QSqlDatabase;

class RestoreCheck
{
    Q_DECLARE_TR_FUNCTIONS(RestoreCheck)
public:
    // Why the database client stopped at a line of the file, from its error
    // output; empty when that output names no line.
    static QString clientRefusal(const QByteArray& errors);

    // Empty when every statement of the file, read as the database server
    // reads it, is of a kind the dump tool writes for this configuration:
    // its session settings, dropping, making, locking and altering a table
    // of schema (the one it is loaded into), and rows of plain values.
    // Otherwise why not, naming the line. Read before anything of the file
    // runs, a piece at a time.
    static QString statementRefusal(QIODevice& file, const QString& schema);
    static QString statementRefusal(const QByteArray& file, const QString& schema = QString());

    // Whether word is the long form of one of the database client's own
    // commands.
    static bool isClientCommand(const QByteArray& word);

    // Empty when the scratch schema holds tables only, each one that the
    // live schema has, with the same columns (name, type, collation,
    // nullability, order, generation), primary and unique keys, constraints,
    // engine and table options, and the same columns in any lookup index
    // of the same name. tables then gets their names. Otherwise why not,
    // naming the table or object, or why the schemas could not be read.
    static QString loadedTablesRefusal(const QSqlDatabase& db, const QString& live, const QString& scratch,
                                       QStringList* tables);

    // A schema or table name as a statement takes it.
    static QString quoted(const QString& name);
};

#endif
