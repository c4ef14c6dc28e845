// Reads a backup file as the database server reads it, statement by
// statement while the file is read, and says whether every statement is of
// a kind the dump tool writes. Memory stays bounded whatever the file's
// size: a statement keeps only its first words.
#ifndef DUMPREADING_H
#define DUMPREADING_H

#include <QString>

class QIODevice;

class DumpReading
{
public:
    // schema: the one the file is loaded into, the only one its names may
    // be qualified with.
    DumpReading(QIODevice& file, const QString& schema);

    // Empty when every statement is one an export writes; otherwise why
    // not, naming the line.
    QString refusal();

private:
    QIODevice& m_file;
    QByteArray m_schema;
};

#endif
