/*
 * Builds and reads the message bodies and the length-prefixed frames that carry them. A sender
 * makes a body with one of the Body functions and wraps it with frame; a receiver appends incoming
 * bytes to a buffer, calls takeFrame until it returns false, and passes each body to the matching
 * parse function. The parse functions read through Reader, which checks the remaining length
 * before each step. Nothing is kept between calls, so the caller owns the receive buffer.
 */
#include "watchprotocol.h"

#include "zkrecords.h"

#include <QtEndian>

namespace WatchProtocol {

namespace {

// Four bytes without a closing null, so the length must be given wherever this is used.
const char helloMagic[4] = {'O', 'R', 'W', '1'};

void putU16(QByteArray* out, quint16 v)
{
    char b[2];
    qToLittleEndian(v, b);
    out->append(b, 2);
}

void putU32(QByteArray* out, quint32 v)
{
    char b[4];
    qToLittleEndian(v, b);
    out->append(b, 4);
}

// Reads from body at *pos, advancing it; false when the body is too short.
class Reader
{
public:
    explicit Reader(const QByteArray& body) : m_body(body) {}

    bool u8(quint8* v)
    {
        if (remaining() < 1)
            return false;
        *v = quint8(m_body.at(m_pos++));
        return true;
    }
    bool u16(quint16* v)
    {
        if (remaining() < 2)
            return false;
        *v = qFromLittleEndian<quint16>(m_body.constData() + m_pos);
        m_pos += 2;
        return true;
    }
    bool u32(quint32* v)
    {
        if (remaining() < 4)
            return false;
        *v = qFromLittleEndian<quint32>(m_body.constData() + m_pos);
        m_pos += 4;
        return true;
    }
    // n is 64 bits wide so that a large product can be compared before it is narrowed; once it
    // fits in the body, it also fits in an int.
    bool bytes(qint64 n, QByteArray* v)
    {
        if (n < 0 || remaining() < n)
            return false;
        *v = m_body.mid(m_pos, int(n));
        m_pos += int(n);
        return true;
    }
    qint64 remaining() const { return qint64(m_body.size()) - m_pos; }
    QByteArray rest() const { return m_body.mid(m_pos); }

private:
    // A reference, not a copy: the body must outlive the Reader.
    const QByteArray& m_body;
    int m_pos = 0;
};

} // namespace

// These are in-memory struct sizes, padding included, so both ends must be built with the same
// record layout.
quint32 recordSize(quint8 type)
{
    switch (type) {
    case DeviceRecord: return sizeof(ZK_DEVICE_PARAM);
    case ChannelRecord: return sizeof(ZK_CHANNEL_PARAM);
    case StorageRecord: return sizeof(ZK_STORAGE_INFO);
    case ArchiveRecord: return sizeof(ZK_ARCHIVE_INFO);
    default: return 0;
    }
}

const char* recordTypeName(quint8 type)
{
    switch (type) {
    case DeviceRecord: return "device";
    case ChannelRecord: return "channel";
    case StorageRecord: return "storage";
    case ArchiveRecord: return "archive";
    default: return "";
    }
}

QByteArray frame(const QByteArray& body)
{
    QByteArray out;
    out.reserve(body.size() + 4);
    putU32(&out, quint32(body.size()));
    out.append(body);
    return out;
}

// A length of 0 yields true with an empty body, so callers must test for that before reading the
// type byte. After an oversized length the buffer is left as it was, and calling again gives the
// same result.
bool takeFrame(QByteArray* buffer, QByteArray* body, bool* oversized)
{
    *oversized = false;
    if (buffer->size() < 4)
        return false;
    const quint32 length = qFromLittleEndian<quint32>(buffer->constData());
    if (length > maxBody) {
        *oversized = true;
        return false;
    }
    // The header counts too: a length of 5 needs 9 bytes in the buffer, and those 9 are removed
    // together.
    if (quint64(buffer->size()) < quint64(length) + 4)
        return false;
    *body = buffer->mid(4, int(length));
    buffer->remove(0, int(length) + 4);
    return true;
}

QByteArray helloBody(const QByteArray& user, const QByteArray& password)
{
    QByteArray out;
    out.append(char(Hello));
    out.append(helloMagic, 4);
    // The length field has 16 bits, so the number and the bytes are both cut at 65535 to keep them
    // in agreement.
    putU16(&out, quint16(qMin(user.size(), 0xffff)));
    out.append(user.left(0xffff));
    putU16(&out, quint16(qMin(password.size(), 0xffff)));
    out.append(password.left(0xffff));
    return out;
}

// Writes size, count and bytes as given. The caller must keep bytes at size * count and pass at
// most 255 groups, as the group count travels in one byte.
QByteArray setBody(qint32 code, const QList<RecordGroup>& groups)
{
    QByteArray out;
    out.append(char(Set));
    putU32(&out, quint32(code));
    out.append(char(quint8(groups.size())));
    for (const RecordGroup& g : groups) {
        out.append(char(g.type));
        putU32(&out, g.size);
        putU32(&out, g.count);
        out.append(g.bytes);
    }
    return out;
}

QByteArray replyBody(qint32 status, const QByteArray& text)
{
    QByteArray out;
    putU32(&out, quint32(status));
    out.append(text);
    return out;
}

// The outputs count only when this returns true; user may already be filled when the password
// turns out to be short.
bool parseHello(const QByteArray& body, QByteArray* user, QByteArray* password)
{
    Reader r(body);
    quint8 type = 0;
    QByteArray magic;
    quint16 n = 0;
    if (!r.u8(&type) || type != Hello || !r.bytes(4, &magic) || magic != QByteArray(helloMagic, 4))
        return false;
    if (!r.u16(&n) || !r.bytes(n, user) || !r.u16(&n) || !r.bytes(n, password))
        return false;
    return r.remaining() == 0;
}

bool parseSet(const QByteArray& body, qint32* code, QList<RecordGroup>* groups)
{
    Reader r(body);
    quint8 type = 0;
    quint32 rawCode = 0;
    quint8 groupCount = 0;
    if (!r.u8(&type) || type != Set || !r.u32(&rawCode) || !r.u8(&groupCount))
        return false;
    *code = qint32(rawCode);
    groups->clear();
    for (int i = 0; i < groupCount; ++i) {
        RecordGroup g;
        if (!r.u8(&g.type) || !r.u32(&g.size) || !r.u32(&g.count))
            return false;
        // recordSize gives 0 for an unknown type, so without the first test an unknown type with
        // size 0 would pass.
        if (g.size == 0 || g.size != recordSize(g.type))
            return false;
        // Multiplied in 64 bits: in 32 bits, size 256 times count 16777216 would wrap to 0 and
        // pass as an empty group. A count of 0 is valid and takes no bytes.
        if (!r.bytes(qint64(g.size) * qint64(g.count), &g.bytes))
            return false;
        groups->append(g);
    }
    return r.remaining() == 0;
}

// Any body of at least 4 bytes is accepted; the text is whatever follows and may be empty.
bool parseReply(const QByteArray& body, qint32* status, QByteArray* text)
{
    Reader r(body);
    quint32 raw = 0;
    if (!r.u32(&raw))
        return false;
    *status = qint32(raw);
    *text = r.rest();
    return true;
}

QList<quint8> groupsForCode(qint32 code)
{
    switch (code) {
    case ZK_REQ_DEVICE_ADD:
    case ZK_REQ_DEVICE_MODIFY:
    case ZK_REQ_DEVICE_DELETE:
        return {DeviceRecord, ChannelRecord};
    case ZK_REQ_STORAGE_ADD:
    case ZK_REQ_STORAGE_MODIFY:
    case ZK_REQ_STORAGE_DELETE:
        return {StorageRecord};
    case ZK_REQ_ARCHIVE_ADD:
    case ZK_REQ_ARCHIVE_DELETE:
        return {ArchiveRecord};
    default:
        return {};
    }
}

} // namespace WatchProtocol
