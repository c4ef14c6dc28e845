/*
 * Drives the watch server through the simulated client SDK and over raw TCP, and checks that
 * accepted set calls reach the journal in order and byte for byte, while refused or malformed ones
 * leave no entry. Each test starts a WatchProcess on a new state folder, connects, sends calls and
 * then reads the journal in that folder with ServerJournal. The SDK is set up once, after its
 * device catalogue is in place. frame(), hello() and setCall() build messages by hand for clients
 * that break the protocol. SDK handles must be closed before a test ends, since cleanup() counts
 * them.
 */
#include "recordfield.h"
#include "serverjournal.h"
#include "steward.h"
#include "testfiles.h"
#include "watchprocess.h"
#include "zksdksim.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <cstring>

namespace {

// The account the server accepts when it is started without "--user" and "--password".
const QString defaultUser = QStringLiteral("syickzoftf");
const QString defaultPassword = QStringLiteral("vexholmstrider");

// Describes the server as a device record for ZkSdkConnectDevice(), with the same port in both
// port fields.
ZK_DEVICE_PARAM serverRecord(int port, const QString& user = defaultUser, const QString& password = defaultPassword)
{
    ZK_DEVICE_PARAM d;
    // Clears the whole record, padding included, so fields not set below are zero rather than
    // stray memory.
    std::memset(&d, 0, sizeof d);
    d.protocol = ZK_PROTOCOL_PRIVATE;
    d.deviceKind = ZK_KIND_SERVER;
    RecordField::setText(d.address, QStringLiteral("127.0.0.1"));
    d.port = port;
    d.httpPort = port;
    RecordField::setText(d.userName, user);
    RecordField::setText(d.password, password);
    return d;
}

// Records full of varied bytes, padding and unused fields included: the
// server must keep every byte, not only the fields it can read.
template <typename T>
std::vector<T> patterned(int count, int seed)
{
    std::vector<T> records;
    records.resize(size_t(count));
    auto* bytes = reinterpret_cast<unsigned char*>(records.data());
    // With seed 1 the bytes begin 17, 148, 23. The i >> 8 term keeps the pattern from repeating
    // every 256 bytes: byte 256 is 18, not 17 again. The seed shifts all values, so seed 2 begins
    // with 34 and records of different calls can be told apart.
    for (size_t i = 0; i < records.size() * sizeof(T); ++i)
        bytes[i] = static_cast<unsigned char>((i * 131 + size_t(seed) * 17 + (i >> 8)) & 0xff);
    return records;
}

// The byte order is fixed whatever the machine: 1001 gives E9 03 00 00.
QByteArray le32(quint32 v)
{
    char b[4];
    qToLittleEndian(v, b);
    return QByteArray(b, 4);
}

// The two-byte form, used for the text lengths in hello(): 10 gives 0A 00.
QByteArray le16(quint16 v)
{
    char b[2];
    qToLittleEndian(v, b);
    return QByteArray(b, 2);
}

// The length in front counts the body alone, not its own four bytes, so an empty body gives four
// zero bytes. readReply() reckons the same way.
QByteArray frame(const QByteArray& body)
{
    return le32(quint32(body.size())) + body;
}

// Builds the greeting: message type 1, the mark, then user and password, each behind its two-byte
// length. The mark is a parameter so that a row can send a wrong one.
QByteArray hello(const QByteArray& user, const QByteArray& password, const QByteArray& magic = "ORW1")
{
    return frame(QByteArray(1, '\x01') + magic + le16(quint16(user.size())) + user + le16(quint16(password.size()))
                 + password);
}

// One set call with one group of records.
QByteArray setCall(qint32 code, quint8 type, quint32 size, quint32 count, const QByteArray& bytes)
{
    // The 1 after the code is the number of groups. Size and count go out as given and are not
    // worked out from the bytes, which lets a row announce more than it sends. One record of 64
    // bytes makes a body of 15 + 64 = 79 bytes.
    return frame(QByteArray(1, '\x02') + le32(quint32(code)) + QByteArray(1, '\x01') + QByteArray(1, char(type))
                 + le32(size) + le32(count) + bytes);
}

// Reads one reply frame's status; false when the server closed the connection instead.
bool readReply(QTcpSocket* socket, qint32* status)
{
    QByteArray data;
    // TCP may deliver a frame in pieces, so this gathers until the length and the status, four
    // bytes each, are there.
    while (data.size() < 8) {
        // Bytes already received must be looked at first, because waitForReadyRead() waits for new
        // ones. Five seconds of silence give false too, which is why closedByServer() checks the
        // closing separately.
        if (!socket->bytesAvailable() && !socket->waitForReadyRead(5000))
            return false;
        data += socket->readAll();
    }
    const quint32 length = qFromLittleEndian<quint32>(data.constData());
    // The announced length leaves out its own four bytes, hence the 4 added here.
    while (quint32(data.size()) < length + 4) {
        if (!socket->waitForReadyRead(5000))
            return false;
        data += socket->readAll();
    }
    *status = qint32(qFromLittleEndian<quint32>(data.constData() + 4));
    return true;
}

// A connection that is already closed has nothing left to wait for. After the wait the state is
// asked again and decides.
bool closedByServer(QTcpSocket* socket)
{
    if (socket->state() == QAbstractSocket::UnconnectedState)
        return true;
    socket->waitForDisconnected(5000);
    return socket->state() == QAbstractSocket::UnconnectedState;
}

} // namespace

// Handles opened through connectServer() belong to the test that opened them; the test has to
// disconnect them itself.
class TestOrvelWatch : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void setCallsLandInTheJournalByteForByte();
    void accountIsCheckedOnConnect_data();
    void accountIsCheckedOnConnect();
    void refusedCodesAreNotJournalled();
    void stoppedServerFailsEveryCall();
    void journalGoesOnAcrossRestarts();
    void badClientsAreTurnedAway_data();
    void badClientsAreTurnedAway();
    void journalThatCannotBeWrittenRefuses();
    void registersItselfAsTheService();
    void portInUseEndsTheProgram();

private:
    int connectServer(int port, const QString& user = defaultUser, const QString& password = defaultPassword);

    // Holds the device catalogue for the whole run, since the SDK is set up just once; m_state
    // below is replaced for each data row.
    QTemporaryDir m_catalogueDir;
    QTemporaryDir* m_state = nullptr;
};

void TestOrvelWatch::initTestCase()
{
    QVERIFY2(QFileInfo(WatchProcess::programPath()).isExecutable(), qPrintable(WatchProcess::programPath()));
    // No devices are needed here.
    QVERIFY(m_catalogueDir.isValid());
    const QString catalogue = m_catalogueDir.filePath(QStringLiteral("devices.json"));
    QFile file(catalogue);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(R"({"devices": []})");
    // Closing writes the buffered text out before the SDK is set up with this file.
    file.close();
    // Must come before ZkInitClientSDK(), so that the variable is there when the SDK starts.
    qputenv("ORVEL_SIM_DEVICES", catalogue.toLocal8Bit());
    QCOMPARE(ZkInitClientSDK(), 0);
}

void TestOrvelWatch::init()
{
    // A new folder means no journal yet, which is why the tests can expect sequence numbers from 1
    // and exact entry counts.
    m_state = new QTemporaryDir;
    QVERIFY(m_state->isValid());
    // This process's own state folder too, for the service registry.
    qputenv("ORVEL_STATE_DIR", m_state->path().toLocal8Bit());
}

void TestOrvelWatch::cleanup()
{
    // Charges a handle left open to the test that left it, before the next one starts.
    QCOMPARE(ZkSimOpenHandles(), 0);
    delete m_state;
    m_state = nullptr;
}

// Gives a handle of 0 or more on success, otherwise the SDK's error code, which the tests compare
// directly.
int TestOrvelWatch::connectServer(int port, const QString& user, const QString& password)
{
    ZK_DEVICE_PARAM d = serverRecord(port, user, password);
    return ZkSdkConnectDevice(&d, 1);
}

void TestOrvelWatch::setCallsLandInTheJournalByteForByte()
{
    WatchProcess watch(m_state->path());
    QVERIFY2(watch.start(), qPrintable(watch.errorText()));
    const int handle = connectServer(watch.port());
    QVERIFY(handle >= 0);

    auto devices = patterned<ZK_DEVICE_PARAM>(2, 1);
    auto channels = patterned<ZK_CHANNEL_PARAM>(3, 2);
    // Real names are laid over the pattern in a few records, so that the text fields can be
    // checked as well as the raw bytes.
    RecordField::setText(devices[0].name, QStringLiteral("Lobby NVR"));
    RecordField::setText(channels[2].name, QStringLiteral("Camera 3"));
    auto rows = patterned<ZK_STORAGE_INFO>(2, 3);
    auto times = patterned<ZK_ARCHIVE_INFO>(1, 4);
    RecordField::setText(times[0].time, QStringLiteral("23:59:00"));

    // Two kinds of records in one call: they have to end up as one entry with five records, the
    // devices before the channels.
    QCOMPARE(ZkSdkSetDeviceParam(handle, ZK_REQ_DEVICE_ADD, devices.data(), 2, channels.data(), 3, nullptr, nullptr), 0);
    QCOMPARE(ZkSdkSetStorageParam(handle, ZK_REQ_STORAGE_MODIFY, rows.data(), 2, nullptr, nullptr), 0);
    QCOMPARE(ZkSdkSetArchiveParam(handle, ZK_REQ_ARCHIVE_ADD, times.data(), 1, nullptr, nullptr), 0);
    // An empty list is a valid call and reaches the server as one.
    QCOMPARE(ZkSdkSetDeviceParam(handle, ZK_REQ_DEVICE_DELETE, nullptr, 0, nullptr, 0, nullptr, nullptr), 0);
    QCOMPARE(ZkSdkSetDeviceParam(handle, ZK_REQ_DEVICE_DELETE, devices.data(), 1, nullptr, 0, nullptr, nullptr), 0);
    QCOMPARE(ZkSdkDisConnectDevice(handle), 0);

    ServerJournal journal(m_state->path());
    QVERIFY2(journal.read(), qPrintable(journal.error()));
    const auto& entries = journal.entries();
    // Five calls make five entries, the one with the empty list included.
    QCOMPARE(entries.size(), 5);
    QCOMPARE(entries[0].code, int(ZK_REQ_DEVICE_ADD));
    QCOMPARE(entries[0].call, QStringLiteral("device"));
    QCOMPARE(entries[0].types, (QStringList{"device", "device", "channel", "channel", "channel"}));
    QCOMPARE(entries[0].recordsOfType(QStringLiteral("device")),
             (QList<QByteArray>{bytesOf(devices[0]), bytesOf(devices[1])}));
    QCOMPARE(entries[0].recordsOfType(QStringLiteral("channel")),
             (QList<QByteArray>{bytesOf(channels[0]), bytesOf(channels[1]), bytesOf(channels[2])}));
    QCOMPARE(entries[1].code, int(ZK_REQ_STORAGE_MODIFY));
    QCOMPARE(entries[1].records, (QList<QByteArray>{bytesOf(rows[0]), bytesOf(rows[1])}));
    QCOMPARE(entries[2].code, int(ZK_REQ_ARCHIVE_ADD));
    QCOMPARE(entries[2].records, QList<QByteArray>{bytesOf(times[0])});
    QCOMPARE(entries[3].code, int(ZK_REQ_DEVICE_DELETE));
    // The empty list leaves an entry without records; it is not dropped.
    QVERIFY(entries[3].records.isEmpty());
    QCOMPARE(entries[4].records, QList<QByteArray>{bytesOf(devices[0])});
    // Numbers start at 1 and follow the order of the calls, so entry 0 has sequence 1 and entry 4
    // has sequence 5.
    for (int i = 0; i < entries.size(); ++i)
        QCOMPARE(entries[i].sequence, i + 1);

    // The readable fields are there for people reading the file.
    QFile file(journal.filePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Each entry is one JSON object on a line of its own, so the first line alone can be parsed.
    const QJsonObject first = QJsonDocument::fromJson(file.readLine()).object();
    const QJsonObject device = first.value(QStringLiteral("records")).toArray().at(0).toObject();
    QCOMPARE(device.value(QStringLiteral("name")).toString(), QStringLiteral("Lobby NVR"));
    QCOMPARE(device.value(QStringLiteral("type")).toString(), QStringLiteral("device"));
}

void TestOrvelWatch::accountIsCheckedOnConnect_data()
{
    QTest::addColumn<QStringList>("serverArguments");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("default account") << QStringList() << defaultUser << defaultPassword << true;
    // This is the right password cut short, so comparing just its beginning would let it in.
    QTest::newRow("wrong password") << QStringList() << defaultUser << "vexholm" << false;
    QTest::newRow("empty account") << QStringList() << "" << "" << false;
    QTest::newRow("user is case-sensitive") << QStringList() << "SYICKZOFTF" << defaultPassword << false;
    const QStringList configured{"--user", "watcher", "--password", "s3cret"};
    QTest::newRow("configured account") << configured << "watcher" << "s3cret" << true;
    // A configured account replaces the default one; it does not come in addition to it.
    QTest::newRow("default refused once configured") << configured << defaultUser << defaultPassword << false;
}

// A refused login must give the account error and leave the journal empty. An accepted one is
// proved by a set call that lands in the journal.
void TestOrvelWatch::accountIsCheckedOnConnect()
{
    QFETCH(QStringList, serverArguments);
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(bool, accepted);

    WatchProcess watch(m_state->path(), serverArguments);
    QVERIFY2(watch.start(), qPrintable(watch.errorText()));
    const int handle = connectServer(watch.port(), user, password);
    if (!accepted) {
        QCOMPARE(handle, int(ZK_SIM_ERR_ACCOUNT));
        QVERIFY(ServerJournal::load(m_state->path()).isEmpty());
        // No handle was given out, so there is nothing to disconnect.
        return;
    }
    QVERIFY(handle >= 0);
    ZK_ARCHIVE_INFO time;
    std::memset(&time, 0, sizeof time);
    QCOMPARE(ZkSdkSetArchiveParam(handle, ZK_REQ_ARCHIVE_DELETE, &time, 1, nullptr, nullptr), 0);
    QCOMPARE(ZkSdkDisConnectDevice(handle), 0);
    QCOMPARE(ServerJournal::load(m_state->path()).size(), 1);
}

void TestOrvelWatch::refusedCodesAreNotJournalled()
{
    // "--refuse" takes request codes separated by commas. The first two calls below must carry
    // these codes, and the ADD after them must not.
    WatchProcess watch(m_state->path(), {QStringLiteral("--refuse"), QStringLiteral("2,103")});
    QVERIFY2(watch.start(), qPrintable(watch.errorText()));
    const int handle = connectServer(watch.port());
    QVERIFY(handle >= 0);
    auto devices = patterned<ZK_DEVICE_PARAM>(1, 5);
    auto rows = patterned<ZK_STORAGE_INFO>(1, 6);
    QCOMPARE(ZkSdkSetDeviceParam(handle, ZK_REQ_DEVICE_MODIFY, devices.data(), 1, nullptr, 0, nullptr, nullptr),
             int(ZK_SIM_ERR_REFUSED));
    QCOMPARE(ZkSdkSetStorageParam(handle, ZK_REQ_STORAGE_DELETE, rows.data(), 1, nullptr, nullptr),
             int(ZK_SIM_ERR_REFUSED));
    // The connection survives a refusal.
    QCOMPARE(ZkSdkSetDeviceParam(handle, ZK_REQ_DEVICE_ADD, devices.data(), 1, nullptr, 0, nullptr, nullptr), 0);
    // The SDK's own refusal never reaches the server.
    ZkSimRefuseOperation(ZK_REQ_STORAGE_ADD, 1);
    // The same error as the server's refusal, so the result alone does not tell who refused; that
    // the journal has one entry is checked at the end.
    QCOMPARE(ZkSdkSetStorageParam(handle, ZK_REQ_STORAGE_ADD, rows.data(), 1, nullptr, nullptr), int(ZK_SIM_ERR_REFUSED));
    ZkSimReset();
    // The handle has to survive the reset above and still disconnect properly.
    QCOMPARE(ZkSdkDisConnectDevice(handle), 0);

    const auto entries = ServerJournal::load(m_state->path());
    // Of four calls just the DEVICE_ADD was accepted, so it is the sole entry.
    QCOMPARE(entries.size(), 1);
    QCOMPARE(entries[0].code, int(ZK_REQ_DEVICE_ADD));
}

void TestOrvelWatch::stoppedServerFailsEveryCall()
{
    WatchProcess watch(m_state->path());
    QVERIFY2(watch.start(), qPrintable(watch.errorText()));
    // Kept in a variable because it is needed again after the server has stopped.
    const int port = watch.port();
    const int handle = connectServer(port);
    QVERIFY(handle >= 0);
    QCOMPARE(watch.stop(), 0);    // ends cleanly on SIGTERM

    auto devices = patterned<ZK_DEVICE_PARAM>(1, 7);
    ZK_ARCHIVE_INFO time;
    std::memset(&time, 0, sizeof time);
    // The handle was opened while the server ran. It stays open, but calls through it have to
    // report that the server is out of reach.
    QCOMPARE(ZkSdkSetDeviceParam(handle, ZK_REQ_DEVICE_ADD, devices.data(), 1, nullptr, 0, nullptr, nullptr),
             int(ZK_SIM_ERR_SERVER_UNREACHABLE));
    QCOMPARE(ZkSdkSetArchiveParam(handle, ZK_REQ_ARCHIVE_ADD, &time, 1, nullptr, nullptr),
             int(ZK_SIM_ERR_SERVER_UNREACHABLE));
    // Disconnecting works without the server; otherwise the handle could not be released and
    // cleanup() would count it.
    QCOMPARE(ZkSdkDisConnectDevice(handle), 0);
    QCOMPARE(connectServer(port), int(ZK_SIM_ERR_SERVER_UNREACHABLE));
    QVERIFY(ServerJournal::load(m_state->path()).isEmpty());
}

void TestOrvelWatch::journalGoesOnAcrossRestarts()
{
    // Declared outside the loop, so afterwards it still holds the record of the second run for the
    // comparison at the end.
    ZK_ARCHIVE_INFO time;
    std::memset(&time, 0, sizeof time);
    for (int run = 0; run < 2; ++run) {
        // Each run has a server object of its own that ends with the loop body, on the same state
        // folder, so the second run finds the journal of the first.
        WatchProcess watch(m_state->path());
        QVERIFY2(watch.start(), qPrintable(watch.errorText()));
        const int handle = connectServer(watch.port());
        QVERIFY(handle >= 0);
        RecordField::setText(time.guid, QStringLiteral("run %1").arg(run));
        QCOMPARE(ZkSdkSetArchiveParam(handle, ZK_REQ_ARCHIVE_ADD, &time, 1, nullptr, nullptr), 0);
        QCOMPARE(ZkSdkDisConnectDevice(handle), 0);
    }
    const auto entries = ServerJournal::load(m_state->path());
    QCOMPARE(entries.size(), 2);
    QCOMPARE(entries[0].sequence, 1);
    // The second server carries on with 2 instead of starting at 1 again.
    QCOMPARE(entries[1].sequence, 2);
    QCOMPARE(entries[1].records.first(), bytesOf(time));
}

// Rows with status 1 break the framing or the greeting and are cut off without a reply. Rows with
// -3 are well framed but wrong in content, so the connection stays open. A set call before the
// greeting gets -5 and is then cut off.
void TestOrvelWatch::badClientsAreTurnedAway_data()
{
    QTest::addColumn<QByteArray>("greeting");
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<int>("expectedStatus");    // 1: no reply, the connection is closed
    QTest::addColumn<bool>("closed");

    const QByteArray okHello = hello("syickzoftf", "vexholmstrider");
    // With type 4, size 64 and code 1001 this makes a proper archive call; the set rows below each
    // get one thing wrong.
    const QByteArray oneArchive(64, 'a');
    // The length must be refused for its value: waiting for so many bytes would hold the
    // connection open.
    QTest::newRow("length beyond any frame") << QByteArray() << le32(0xffffffffu) + "xx" << 1 << true;
    QTest::newRow("unknown message") << QByteArray() << frame("\x09zzzz") << 1 << true;
    QTest::newRow("empty frame") << QByteArray() << frame(QByteArray()) << 1 << true;
    QTest::newRow("greeting with a wrong mark") << QByteArray() << hello("syickzoftf", "vexholmstrider", "XXXX") << 1
                                                << true;
    // The size 9 is given because the text contains a zero byte, where a plain C string would end.
    // The user is announced with 10 letters, but two follow.
    QTest::newRow("greeting cut short") << QByteArray() << frame(QByteArray("\x01ORW1\x0a\x00sy", 9)) << 1 << true;
    QTest::newRow("set before the greeting") << QByteArray() << setCall(1001, 4, 64, 1, oneArchive) << -5 << true;
    // Two records of 64 bytes are announced, 128 in all, and 64 bytes are sent.
    QTest::newRow("records shorter than announced") << okHello << setCall(1001, 4, 64, 2, oneArchive) << -3 << false;
    QTest::newRow("record size of another type") << okHello << setCall(1001, 4, 63, 1, oneArchive.left(63)) << -3
                                                 << false;
    QTest::newRow("records of another call") << okHello << setCall(1, 4, 64, 1, oneArchive) << -3 << false;
    QTest::newRow("unknown operation code") << okHello << setCall(1002, 4, 64, 1, oneArchive) << -3 << false;
}

void TestOrvelWatch::badClientsAreTurnedAway()
{
    QFETCH(QByteArray, greeting);
    QFETCH(QByteArray, request);
    QFETCH(int, expectedStatus);
    QFETCH(bool, closed);

    WatchProcess watch(m_state->path());
    QVERIFY2(watch.start(), qPrintable(watch.errorText()));
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, quint16(watch.port()));
    QVERIFY(socket.waitForConnected(5000));
    // A value that no row expects, so a status that was not filled in shows up in the comparison.
    qint32 status = 99;
    // An empty greeting means that the request is the first thing the server sees. With a
    // greeting, its reply is read first, so that it is not taken for the answer to the request.
    if (!greeting.isEmpty()) {
        socket.write(greeting);
        QVERIFY(readReply(&socket, &status));
        QCOMPARE(status, 0);
    }
    socket.write(request);
    socket.flush();
    // Here 1 is a marker of the table and not a status from the server: it stands for no reply.
    if (expectedStatus == 1) {
        QVERIFY(!readReply(&socket, &status));
    } else {
        QVERIFY(readReply(&socket, &status));
        QCOMPARE(status, expectedStatus);
    }
    if (closed)
        QVERIFY(closedByServer(&socket));
    else
        QCOMPARE(socket.state(), QAbstractSocket::ConnectedState);

    // Nothing was journalled, and the server still serves others.
    const int handle = connectServer(watch.port());
    QVERIFY(handle >= 0);
    ZK_ARCHIVE_INFO time;
    std::memset(&time, 0, sizeof time);
    QCOMPARE(ZkSdkSetArchiveParam(handle, ZK_REQ_ARCHIVE_ADD, &time, 1, nullptr, nullptr), 0);
    QCOMPARE(ZkSdkDisConnectDevice(handle), 0);
    // One entry, from the good call just made, shows that the bad request added none.
    QCOMPARE(ServerJournal::load(m_state->path()).size(), 1);
    QVERIFY(watch.isRunning());
}

// Swaps the journal for a link to a device that fails each write as a full disk would, and expects
// the call to be refused rather than accepted.
void TestOrvelWatch::journalThatCannotBeWrittenRefuses()
{
    WatchProcess watch(m_state->path());
    QVERIFY2(watch.start(), qPrintable(watch.errorText()));
    const int handle = connectServer(watch.port());
    QVERIFY(handle >= 0);
    ZK_ARCHIVE_INFO time;
    std::memset(&time, 0, sizeof time);
    // Makes the first server create the journal, which has to exist for the removal below.
    QCOMPARE(ZkSdkSetArchiveParam(handle, ZK_REQ_ARCHIVE_ADD, &time, 1, nullptr, nullptr), 0);

    // A full disk: the server must not answer "accepted" for what it could not record.
    const QString journal = ServerJournal(m_state->path()).filePath();
    // Linux provides this device; writing to it fails with "no space left on device".
    const QString full = QStringLiteral("/dev/full");
    QVERIFY(QFile::exists(full));
    QVERIFY(QFile::remove(journal));
    QVERIFY(QFile::link(full, journal));
    // Started after the swap, so this server meets the link under the journal's name from its
    // beginning.
    WatchProcess second(m_state->path());
    QVERIFY2(second.start(), qPrintable(second.errorText()));
    const int other = connectServer(second.port());
    QVERIFY(other >= 0);
    QCOMPARE(ZkSdkSetArchiveParam(other, ZK_REQ_ARCHIVE_ADD, &time, 1, nullptr, nullptr), int(ZK_SIM_ERR_REFUSED));
    QCOMPARE(ZkSdkDisConnectDevice(other), 0);
    // Both servers' handles were open at once, and cleanup() expects neither to remain.
    QCOMPARE(ZkSdkDisConnectDevice(handle), 0);
}

// The program registers itself when its single argument is its own path. Another path or no
// argument at all ends with code 2 and leaves the registry as it was.
void TestOrvelWatch::registersItselfAsTheService()
{
    const QString program = WatchProcess::programPath();
    QCOMPARE(CheckServiceStatus("Orvel_Server"), SERVICE_STATUS_NOT_INSTALLED);

    // Any other single argument is no install request.
    QCOMPARE(QProcess::execute(program, {QStringLiteral("/bin/sh")}), 2);
    QCOMPARE(QProcess::execute(program, {}), 2);
    QCOMPARE(CheckServiceStatus("Orvel_Server"), SERVICE_STATUS_NOT_INSTALLED);

    QCOMPARE(QProcess::execute(program, {program}), 0);
    // Registered, not started.
    QCOMPARE(CheckServiceStatus("Orvel_Server"), SERVICE_STATUS_STOPPED);
    QFile registry(QDir(m_state->path()).filePath(QStringLiteral("services.ini")));
    QVERIFY(registry.open(QIODevice::ReadOnly));
    const QByteArray text = registry.readAll();
    QVERIFY2(text.contains(QFileInfo(program).canonicalFilePath().toUtf8()), text.constData());
    // The registered command has to carry the switch that makes the program serve; started without
    // arguments it ends with code 2, as checked above.
    QVERIFY2(text.contains("--serve"), text.constData());
}

void TestOrvelWatch::portInUseEndsTheProgram()
{
    const QString marker = QDir(m_state->path()).filePath(QStringLiteral("ServerPortExists.txt"));
    WatchProcess first(m_state->path());
    QVERIFY2(first.start(), qPrintable(first.errorText()));
    QVERIFY(!QFile::exists(marker));
    QProcess second;
    second.start(WatchProcess::programPath(),
                 {QStringLiteral("--serve"), QStringLiteral("--port"), QString::number(first.port())});
    QVERIFY(second.waitForStarted());
    // Read while the process is known to have started, because QProcess gives 0 once it has
    // finished.
    const qint64 secondPid = second.processId();
    QVERIFY(second.waitForFinished(10000));
    // Code 3 sets a port that cannot be had apart from the 2 given for wrong arguments.
    QCOMPARE(second.exitCode(), 3);
    QVERIFY(second.readAllStandardError().contains("cannot listen"));
    QVERIFY(first.isRunning());
    // Left for the services page, which tells the administrator to change the
    // port; it names the process that could not take it.
    QFile left(marker);
    QVERIFY(left.open(QIODevice::ReadOnly));
    const QByteArray text = left.readAll();
    left.close();
    QVERIFY2(text.contains("cannot listen on 127.0.0.1:" + QByteArray::number(first.port())), text.constData());
    // The line breaks on both sides make the number match as a whole: 123 would otherwise also be
    // found in 1234.
    QVERIFY2(text.contains("\npid=" + QByteArray::number(secondPid) + "\n"), text.constData());

    // Once a start listens, the trouble the marker stood for is over.
    const int port = first.port();
    first.stop();
    QProcess third;
    third.start(WatchProcess::programPath(), {QStringLiteral("--serve"), QStringLiteral("--port"), QString::number(port)});
    // Output may come in pieces and the condition below runs many times, so each piece is added to
    // what was read before.
    QByteArray said;
    QTRY_VERIFY_WITH_TIMEOUT((said += third.readAllStandardOutput()).contains("listening on"), 10000);
    // By the time the program says that it listens, the marker must already be gone, as no further
    // wait is made here.
    QVERIFY(!QFile::exists(marker));
    third.terminate();
    QVERIFY(third.waitForFinished(5000));
}

QTEST_GUILESS_MAIN(TestOrvelWatch)
#include "tst_orvelwatch.moc"
