// The wire between the client SDK and the recording server "Orvel Watch":
// frames of a 4-byte little-endian body length followed by the body.
//
// Client bodies:  u8 type, then
//   Hello: u8[4] "ORW1", u16 user length, user, u16 password length, password
//   Set:   i32 operation code, u8 group count, per group:
//          u8 record type, u32 record size, u32 record count, count * size bytes
// Server bodies:  i32 status (0 accepted, below 0 refused), then a UTF-8 text.
// All integers little-endian. A connection greets once, then sends sets.
#ifndef WATCHPROTOCOL_H
#define WATCHPROTOCOL_H

#include <QByteArray>
#include <QList>
#include <QtGlobal>

namespace WatchProtocol {

constexpr int defaultPort = 8685;
// Far above any real batch (256 channels of storage rows is under 1 MiB), but
// keeps a corrupt length from making either side allocate without bound.
constexpr quint32 maxBody = 64u * 1024u * 1024u;

enum MessageType : quint8 { Hello = 1, Set = 2 };
enum RecordType : quint8 { DeviceRecord = 1, ChannelRecord = 2, StorageRecord = 3, ArchiveRecord = 4 };
enum Status : qint32 {
    Accepted = 0,
    AccountRefused = -1,
    OperationRefused = -2,
    BadRequest = -3,
    JournalFailed = -4,
    NotGreeted = -5
};

struct RecordGroup
{
    quint8 type = 0;
    quint32 size = 0;
    quint32 count = 0;
    QByteArray bytes;    // count * size
};

// Size of a record type's record, 0 for an unknown type.
quint32 recordSize(quint8 type);
// "device", "channel", "storage", "archive", or "" for an unknown type.
const char* recordTypeName(quint8 type);

QByteArray frame(const QByteArray& body);
// Takes one whole frame's body off the front of buffer. False when the
// buffer holds no whole frame yet; *oversized set when the length is beyond maxBody.
bool takeFrame(QByteArray* buffer, QByteArray* body, bool* oversized);

QByteArray helloBody(const QByteArray& user, const QByteArray& password);
QByteArray setBody(qint32 code, const QList<RecordGroup>& groups);
QByteArray replyBody(qint32 status, const QByteArray& text);

// Each parse refuses a body that is short, long, or inconsistent.
bool parseHello(const QByteArray& body, QByteArray* user, QByteArray* password);
bool parseSet(const QByteArray& body, qint32* code, QList<RecordGroup>* groups);
bool parseReply(const QByteArray& body, qint32* status, QByteArray* text);

// The record types a set with this code must carry, in order; empty when the
// code is no set call's. Devices go with their channels (codes 1 to 3).
QList<quint8> groupsForCode(qint32 code);

} // namespace WatchProtocol

#endif
