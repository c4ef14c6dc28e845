#ifndef SERVERJOURNAL_H
#define SERVERJOURNAL_H

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// Reads what the recording server ("Orvel Watch") accepted: one JSON line per
// operation in "server-journal.jsonl" of its state folder.
class ServerJournal
{
public:
    struct Entry
    {
        int sequence = 0;
        QString call;                 // "device", "storage" or "archive"
        int code = 0;                 // operation code
        QList<QByteArray> records;    // every record's bytes, in the order sent
        QStringList types;            // per record: "device", "channel", "storage", "archive"

        QList<QByteArray> recordsOfType(const QString& type) const;
    };

    explicit ServerJournal(const QString& stateDir);

    static QString fileName() { return QStringLiteral("server-journal.jsonl"); }
    QString filePath() const;

    // Reads the file as it is now; a missing file is an empty journal. A line
    // that is not a well-formed entry makes the read fail (false, error()).
    bool read();
    const QList<Entry>& entries() const { return m_entries; }
    QString error() const { return m_error; }

    // Convenience: read() and the entries, or an empty list on failure.
    static QList<Entry> load(const QString& stateDir);
    // "call code" per entry, in order: "device 3", "storage 102".
    static QStringList calls(const QList<Entry>& entries);

private:
    QString m_stateDir;
    QList<Entry> m_entries;
    QString m_error;
};

#endif
