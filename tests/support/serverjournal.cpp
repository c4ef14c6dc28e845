/*
 * Turns a journal file of JSON lines into entries with decoded record bytes. read() starts from
 * nothing each time, so calling it again picks up later lines, and it stops at the first bad line
 * with error() set. load() wraps it for a single reading, and calls() reduces entries to short
 * strings that are easy to compare.
 */
#include "serverjournal.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

QList<QByteArray> ServerJournal::Entry::recordsOfType(const QString& type) const
{
    QList<QByteArray> out;
    // read() fills both lists in step; the second bound covers an Entry put together elsewhere
    // with fewer types.
    for (int i = 0; i < records.size() && i < types.size(); ++i) {
        if (types.at(i) == type)
            out.append(records.at(i));
    }
    return out;
}

ServerJournal::ServerJournal(const QString& stateDir)
    : m_stateDir(stateDir)
{
}

QString ServerJournal::filePath() const
{
    return QDir(m_stateDir).filePath(fileName());
}

bool ServerJournal::read()
{
    m_entries.clear();
    m_error.clear();
    QFile file(filePath());
    if (!file.exists())
        return true;
    if (!file.open(QIODevice::ReadOnly)) {
        m_error = file.errorString();
        return false;
    }
    int lineNumber = 0;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine().trimmed();
        // Blank lines are counted too, so the number in an error matches the file.
        ++lineNumber;
        if (line.isEmpty())
            continue;
        QJsonParseError parseError;
        const QJsonDocument doc = QJsonDocument::fromJson(line, &parseError);
        if (!doc.isObject()) {
            m_error = QStringLiteral("line %1: %2").arg(lineNumber).arg(parseError.errorString());
            return false;
        }
        const QJsonObject object = doc.object();
        Entry entry;
        entry.sequence = object.value(QStringLiteral("seq")).toInt();
        entry.call = object.value(QStringLiteral("call")).toString();
        entry.code = object.value(QStringLiteral("code")).toInt();
        const QJsonArray records = object.value(QStringLiteral("records")).toArray();
        for (const QJsonValue& value : records) {
            const QJsonObject record = value.toObject();
            const QByteArray bytes = QByteArray::fromBase64(record.value(QStringLiteral("data")).toString().toLatin1(),
                                                            QByteArray::AbortOnBase64DecodingErrors);
            // Bad base64 decodes to an empty array, so it fails here unless the size is 0: "AQID"
            // with size 3 passes, with size 4 it does not.
            if (bytes.size() != record.value(QStringLiteral("size")).toInt()) {
                m_error = QStringLiteral("line %1: a record's bytes do not match its size").arg(lineNumber);
                return false;
            }
            entry.records.append(bytes);
            entry.types.append(record.value(QStringLiteral("type")).toString());
        }
        m_entries.append(entry);
    }
    return true;
}

QList<ServerJournal::Entry> ServerJournal::load(const QString& stateDir)
{
    ServerJournal journal(stateDir);
    // Entries read before a bad line stay in the journal object, but are not handed out here.
    if (!journal.read())
        return {};
    return journal.entries();
}

QStringList ServerJournal::calls(const QList<Entry>& entries)
{
    QStringList out;
    for (const auto& e : entries)
        out << QStringLiteral("%1 %2").arg(e.call).arg(e.code);
    return out;
}
