/*
 * Keeps the journal file: open() prepares the folder, counts the lines already there and reopens
 * the file for appending, and append() turns one operation into one JSON line. Known record types
 * get some readable fields through readable(), and each record also carries its full bytes as
 * base64. The sequence number moves on only after a complete write, so open() must have succeeded
 * before the first append().
 */
#include "watchjournal.h"

#include "recordfield.h"
#include "zkrecords.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstring>

namespace {

// Copies the record out, since the byte array promises no alignment for T. The caller must make
// sure that index + 1 whole records are there, and T must be plain data.
template <typename T>
T recordAt(const QByteArray& bytes, int index)
{
    T r;
    std::memcpy(&r, bytes.constData() + index * int(sizeof(T)), sizeof(T));
    return r;
}

// The offset comes from the size of the struct here but from g.size in append(), so the two must
// agree for the fields and the base64 data to describe the same record.
QJsonObject readable(quint8 type, const QByteArray& bytes, int index)
{
    QJsonObject o;
    switch (type) {
    case WatchProtocol::DeviceRecord: {
        const auto d = recordAt<ZK_DEVICE_PARAM>(bytes, index);
        o.insert(QStringLiteral("guid"), RecordField::text(d.deviceGuid));
        o.insert(QStringLiteral("name"), RecordField::text(d.name));
        o.insert(QStringLiteral("address"), RecordField::text(d.address));
        o.insert(QStringLiteral("port"), d.port);
        o.insert(QStringLiteral("kind"), d.deviceKind);
        o.insert(QStringLiteral("protocol"), d.protocol);
        break;
    }
    case WatchProtocol::ChannelRecord: {
        const auto c = recordAt<ZK_CHANNEL_PARAM>(bytes, index);
        o.insert(QStringLiteral("guid"), RecordField::text(c.channelGuid));
        o.insert(QStringLiteral("deviceGuid"), RecordField::text(c.deviceGuid));
        o.insert(QStringLiteral("name"), RecordField::text(c.name));
        o.insert(QStringLiteral("index"), c.channelIndex);
        o.insert(QStringLiteral("disabled"), c.disabled);
        break;
    }
    case WatchProtocol::StorageRecord: {
        const auto s = recordAt<ZK_STORAGE_INFO>(bytes, index);
        o.insert(QStringLiteral("channelGuid"), RecordField::text(s.channelGuid));
        o.insert(QStringLiteral("recordPath"), RecordField::text(s.recordPath));
        o.insert(QStringLiteral("archivePath"), RecordField::text(s.archivePath));
        o.insert(QStringLiteral("recordMode"), s.recordMode);
        o.insert(QStringLiteral("retentionMinutes"), s.retentionMinutes);
        o.insert(QStringLiteral("scheduleName"), RecordField::text(s.schedule.name));
        break;
    }
    case WatchProtocol::ArchiveRecord: {
        const auto a = recordAt<ZK_ARCHIVE_INFO>(bytes, index);
        o.insert(QStringLiteral("guid"), RecordField::text(a.guid));
        o.insert(QStringLiteral("time"), RecordField::text(a.time));
        break;
    }
    // An unknown type yields no readable fields; append() still adds its type, size and data.
    default:
        break;
    }
    return o;
}

QString callName(qint32 code)
{
    // An operation is named after its first record group, and a code without groups gets an empty
    // name.
    const QList<quint8> groups = WatchProtocol::groupsForCode(code);
    return groups.isEmpty() ? QString() : QString::fromLatin1(WatchProtocol::recordTypeName(groups.first()));
}

} // namespace

bool WatchJournal::open(const QString& folder)
{
    if (!QDir().mkpath(folder)) {
        // Set on failure too, so that filePath() can name the journal in the error message.
        m_file.setFileName(QDir(folder).filePath(fileName()));
        return false;
    }
    m_file.setFileName(QDir(folder).filePath(fileName()));
    // Sequence numbers go on from what an earlier run left.
    m_sequence = 0;
    // On a first run there is no file yet and the count stays 0. With three non-blank lines it
    // becomes 3, and the next entry gets number 4.
    if (QFileInfo(m_file.fileName()).isFile() && m_file.open(QIODevice::ReadOnly)) {
        while (!m_file.atEnd()) {
            if (!m_file.readLine().trimmed().isEmpty())
                ++m_sequence;
        }
        // QFile must be closed before it can be opened again in another mode.
        m_file.close();
    }
    return m_file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered);
}

bool WatchJournal::append(qint32 code, const QList<WatchProtocol::RecordGroup>& groups)
{
    QJsonArray records;
    for (const WatchProtocol::RecordGroup& g : groups) {
        for (quint32 i = 0; i < g.count; ++i) {
            // With a size of 100, record 2 is the 100 bytes from offset 200.
            const QByteArray bytes = g.bytes.mid(int(i * g.size), int(g.size));
            QJsonObject record = readable(g.type, g.bytes, int(i));
            record.insert(QStringLiteral("type"), QString::fromLatin1(WatchProtocol::recordTypeName(g.type)));
            record.insert(QStringLiteral("size"), int(g.size));
            record.insert(QStringLiteral("data"), QString::fromLatin1(bytes.toBase64()));
            records.append(record);
        }
    }
    QJsonObject line;
    // Only a proposal until the write succeeds: after a failure the next entry uses the same
    // number, which leaves no gap.
    line.insert(QStringLiteral("seq"), m_sequence + 1);
    line.insert(QStringLiteral("time"), QDateTime::currentDateTime().toString(Qt::ISODateWithMs));
    line.insert(QStringLiteral("call"), callName(code));
    line.insert(QStringLiteral("code"), code);
    line.insert(QStringLiteral("records"), records);

    // One unbuffered write per line, so a concurrent reader never sees half
    // of it; a failed write is cut off again so the next line starts clean.
    const QByteArray text = QJsonDocument(line).toJson(QJsonDocument::Compact) + '\n';
    // Taken before the write, as the length to cut back to if only part of the line gets out.
    const qint64 before = m_file.size();
    if (m_file.write(text) != text.size()) {
        m_file.resize(before);
        return false;
    }
    ++m_sequence;
    return true;
}
