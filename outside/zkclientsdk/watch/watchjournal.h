#ifndef WATCHJOURNAL_H
#define WATCHJOURNAL_H

#include "watchprotocol.h"

#include <QFile>
#include <QString>

// The recording server's record of what it accepted: one JSON line per
// operation, each record as base64 of its bytes with a few readable fields.
class WatchJournal
{
public:
    static QString fileName() { return QStringLiteral("server-journal.jsonl"); }

    // Opens (creating) the journal in the folder; false with errorText() on failure.
    bool open(const QString& folder);
    // Appends one line and flushes it, so that a reader sees it as soon as this returns.
    bool append(qint32 code, const QList<WatchProtocol::RecordGroup>& groups);

    QString filePath() const { return m_file.fileName(); }
    QString errorText() const { return m_file.errorString(); }

private:
    QFile m_file;
    int m_sequence = 0;
};

#endif
