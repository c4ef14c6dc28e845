// The rules behind the device pages, without windows: name tables, what the
// properties dialog writes back, the channel limit, the network settings a
// device is sent, and the validators of the record fields.
#include "addplan.h"
#include "channellimit.h"
#include "checkpagecredentials.h"
#include "devicenames.h"
#include "textcapvalidator.h"
#include "hardwareedit.h"
#include "netsettingsform.h"
#include "portvalidator.h"
#include "recordfield.h"
#include "selectallrule.h"
#include "systeminfo.h"
#include "testfiles.h"

#include "devlogincfg.h"
#include "hardwareproperties.h"

#include <QTranslator>
#include <QtTest>

#include <cstring>

using RecordField::zeroed;

namespace {

// Builds a plausible stored record in which only protocol and kind vary. It starts zeroed because
// several tests compare whole records byte by byte, and leftover memory would make equal records
// differ. Each call gives the same device GUID, so a test that needs distinct devices must replace
// it.
__tagZkDeviceParam device(int protocol, int kind)
{
    auto d = zeroed<__tagZkDeviceParam>();
    RecordField::setText(d.deviceGuid, QStringLiteral("11111111-2222-3333-4444-555555555555"));
    RecordField::setText(d.serverGuid, QStringLiteral(ZK_LOCAL_SERVER_GUID));
    d.protocol = protocol;
    d.deviceKind = kind;
    RecordField::setText(d.serialNumber, QStringLiteral("SN-0042"));
    RecordField::setText(d.name, QStringLiteral("Gate"));
    RecordField::setText(d.address, QStringLiteral("127.0.0.9"));
    // port and httpPort start out equal. Tests that tell the two apart change one of them first.
    d.port = 80;
    d.httpPort = 80;
    d.rtspPort = 554;
    RecordField::setText(d.userName, QStringLiteral("admin"));
    RecordField::setText(d.password, QStringLiteral("old"));
    d.channelCount = 2;
    return d;
}

} // namespace

// Qt Test does not run a slot ending in _data as a test; it calls it to fill the table for the
// slot of the same name without the suffix, which then runs once per row. The two names must stay
// in step, or the test finds no data to fetch.
class tst_DeviceRules : public QObject
{
    Q_OBJECT

private slots:
    void manufacturerNames_data();
    void manufacturerNames();
    void deviceKindNames_data();
    void deviceKindNames();
    void webAddress();

    void portAcceptable_data();
    void portAcceptable();
    void portValidator_refusesWhatCannotBeAPort();
    void fieldValidator_keepsTextWithinTheField();
    void nameRule_data();
    void nameRule();
    void apply_writesTheFormIntoTheLoadedRecord();
    void apply_keepsPeerToPeerNetworkAsRead_data();
    void apply_keepsPeerToPeerNetworkAsRead();
    void apply_cutsLongTextsAtCharacterBoundary();
    void applyChannels_byPosition();
    void merge_takesOnlyWhatTheUserChanged();
    void mergeChannels_takesOnlyTheEnableStatesTheUserChanged();
    void channelLimit();
    void selectAllRule_data();
    void checkPageCredentials_data();
    void checkPageCredentials();
    void selectAllRule();
    void addPlan_wholeDevicesOnceUnderFreeNames();

    void netSettingsProblem_data();
    void netSettingsProblem();
    void netSettingsApply_onvifTakesOnlyAddressAndMask();
    void netSettingsApply_otherDevices();
    void netSettingsConnection_usesTheScannedAddressAndPort();
    void translations_data();
    void translations();
};

void tst_DeviceRules::manufacturerNames_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("name");
    // The position in this array is the protocol code, so the order matters: 0 is "UNKNOWN", 3 is
    // "DAHUA" and 14 is "ONVIF". The loop bound of 14 has to follow when a name is added.
    const char* names[] = { "UNKNOWN", "HUWEI", "HIKON", "DAHUA", "PANASONIC", "JINGYANG", "CNB", "CNBDOME",
                            "CNBONVIF", "ZHONGYU", "NFDL", "BOSCH", "BESEEN", "Zelkor", "ONVIF" };
    for (int code = 0; code <= 14; ++code)
        QTest::addRow("%d", code) << code << QString::fromLatin1(names[code]);
    // Codes just outside the range on both sides, and some far beyond it, must fall back to
    // "UNKNOWN" and not index past the names.
    for (int code : { -1, 15, 99, 201 })
        QTest::addRow("unknown %d", code) << code << QStringLiteral("UNKNOWN");
}

void tst_DeviceRules::manufacturerNames()
{
    QFETCH(int, code);
    QFETCH(QString, name);
    // Only the protocol is set, so the name cannot come from another field of the record. The
    // overload that takes a bare code has to agree with the one that takes the record.
    auto d = zeroed<__tagZkDeviceParam>();
    d.protocol = code;
    QCOMPARE(manufacturerName(d), name);
    QCOMPARE(manufacturerName(code, "CHardwareProperties"), name);
}

void tst_DeviceRules::deviceKindNames_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("name");
    // Qt Test turns a plain string literal streamed into a row into a QString, so it fits the
    // QString column without a conversion.
    QTest::newRow("101") << 101 << "DVR";
    QTest::newRow("102") << 102 << "NVR";
    QTest::newRow("106") << 106 << "HVR";
    QTest::newRow("107") << 107 << "XVR";
    QTest::newRow("201") << 201 << "IPC";
    QTest::newRow("208") << 208 << "FISHEYE";
    // Kinds without a name give empty text, unlike unknown manufacturers, which give "UNKNOWN".
    // Both peer-to-peer kinds, 108 and 110, are among them.
    for (int kind : { 108, 110, 902, 0, -1, 50, 103 })
        QTest::addRow("nameless %d", kind) << kind << QString();
}

void tst_DeviceRules::deviceKindNames()
{
    QFETCH(int, kind);
    QFETCH(QString, name);
    auto d = zeroed<__tagZkDeviceParam>();
    d.deviceKind = kind;
    QCOMPARE(deviceKindName(d), name);
}

void tst_DeviceRules::webAddress()
{
    auto d = device(ZK_PROTOCOL_ONVIF, ZK_KIND_IPC);
    // The record's port stays 80 while httpPort becomes 8080, so the expected address shows which
    // of the two is used.
    d.httpPort = 8080;
    QCOMPARE(deviceWebAddress(d), QStringLiteral("http://127.0.0.9:8080"));
    // Port 0 means that no port is given: the colon is left out with it, instead of writing ":0".
    d.httpPort = 0;
    QCOMPARE(deviceWebAddress(d), QStringLiteral("http://127.0.0.9"));
}

// Covers both ends of the range 1 to 65535 and the values just outside it, then texts that a
// number parser might accept but the field must not, such as "080", "+80" and " 80".
void tst_DeviceRules::portAcceptable_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("acceptable");
    QTest::newRow("1") << "1" << true;
    QTest::newRow("80") << "80" << true;
    QTest::newRow("65535") << "65535" << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("0") << "0" << false;
    QTest::newRow("65536") << "65536" << false;
    QTest::newRow("leading zero") << "080" << false;
    QTest::newRow("sign") << "+80" << false;
    QTest::newRow("blank") << " 80" << false;
    QTest::newRow("letters") << "8a" << false;
}

// The same table checks the function used on the finished text and the validator used while
// typing, so the two cannot drift apart. For the validator, Intermediate and Invalid both count as
// not acceptable here; the next test tells them apart.
void tst_DeviceRules::portAcceptable()
{
    QFETCH(QString, text);
    QFETCH(bool, acceptable);
    QCOMPARE(HardwareEdit::portAcceptable(text), acceptable);
    PortValidator validator(nullptr);
    // validate takes both arguments by non-const reference, so the position has to be a variable
    // even though its value is not looked at.
    int pos = 0;
    QCOMPARE(validator.validate(text, pos) == QValidator::Acceptable, acceptable);
}

void tst_DeviceRules::portValidator_refusesWhatCannotBeAPort()
{
    PortValidator validator(nullptr);
    int pos = 0;
    QString text;
    // Empty text has to be Intermediate: if it were Invalid, a line edit with this validator would
    // refuse to let the user delete the last digit.
    QCOMPARE(validator.validate(text, pos), QValidator::Intermediate);    // still to be typed
    // Invalid makes a line edit reject the keystroke. "0" is refused at once, because no further
    // digit can turn it into an acceptable port when leading zeros are not allowed.
    for (const char* refused : { "0", "65536", "99999", "123456", "-1", "1x" }) {
        text = QString::fromLatin1(refused);
        QVERIFY2(validator.validate(text, pos) == QValidator::Invalid, refused);
    }
    QCOMPARE(validator.bottom(), 1);
    QCOMPARE(validator.top(), 65535);
}

// The 64 is the size of the record's field in bytes, terminating zero included. That leaves 63
// bytes for text, so 63 letters pass and 64 do not.
void tst_DeviceRules::fieldValidator_keepsTextWithinTheField()
{
    CTextCapValidator validator(0, 64, CTextCapValidator::BlanksAllowed, nullptr);
    int pos = 0;
    QString fits(63, QLatin1Char('a'));
    QCOMPARE(validator.validate(fits, pos), QValidator::Acceptable);
    QString tooLong(64, QLatin1Char('a'));
    QCOMPARE(validator.validate(tooLong, pos), QValidator::Invalid);
    // Characters of two bytes: 31 fit, 32 do not.
    QString wide(31, QChar(0x00E9));
    // The limit counts UTF-8 bytes, not characters: 31 times 2 is 62 and fits in 63, while one
    // more makes 64.
    QCOMPARE(validator.validate(wide, pos), QValidator::Acceptable);
    wide.append(QChar(0x00E9));
    QCOMPARE(validator.validate(wide, pos), QValidator::Invalid);
}

// The unused column says whether the typed name is free among the stored devices, which the rule
// is told and does not look up. The device being edited is called "Gate" in all rows.
void tst_DeviceRules::nameRule_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("unused");
    QTest::addColumn<int>("verdict");
    QTest::newRow("empty field") << "" << true << int(HardwareEdit::NameRestored);
    QTest::newRow("new free name") << "Yard" << true << int(HardwareEdit::NameAccepted);
    QTest::newRow("another device's name") << "Porch" << false << int(HardwareEdit::NameTaken);
    // A device's own name is in the store and so not free, but keeping it must be accepted;
    // otherwise the dialog could not be confirmed without renaming.
    QTest::newRow("its own name") << "Gate" << false << int(HardwareEdit::NameAccepted);
    // The comparison with the own name is exact. "gate" is not "Gate", so the answer depends on
    // whether that name is free, and here it is not.
    QTest::newRow("own name in other case is another name") << "gate" << false << int(HardwareEdit::NameTaken);
}

void tst_DeviceRules::nameRule()
{
    QFETCH(QString, text);
    QFETCH(bool, unused);
    QFETCH(int, verdict);
    QCOMPARE(int(HardwareEdit::checkName(text, QStringLiteral("Gate"), unused)), verdict);
}

void tst_DeviceRules::apply_writesTheFormIntoTheLoadedRecord()
{
    const auto loaded = device(ZK_PROTOCOL_PRIVATE, ZK_KIND_NVR);
    HardwareForm form { QStringLiteral("Yard"), QStringLiteral("127.0.0.10"), QStringLiteral("8080"),
                        QStringLiteral("8554"), QStringLiteral("root"), QStringLiteral("secret") };
    const auto written = HardwareEdit::apply(loaded, form);

    // The expected record starts as a copy of the loaded one. Comparing all bytes then proves two
    // things at once: the form's values arrived, and no field outside the form was touched.
    auto expected = loaded;
    RecordField::setText(expected.name, QStringLiteral("Yard"));
    RecordField::setText(expected.address, QStringLiteral("127.0.0.10"));
    expected.port = 8080;      // the HTTP port is the port the device is reached on
    expected.httpPort = 8080;
    expected.rtspPort = 8554;
    RecordField::setText(expected.userName, QStringLiteral("root"));
    RecordField::setText(expected.password, QStringLiteral("secret"));
    QCOMPARE(bytesOf(written), bytesOf(expected));
}

void tst_DeviceRules::apply_keepsPeerToPeerNetworkAsRead_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("108") << 108;
    QTest::newRow("110") << 110;
}

void tst_DeviceRules::apply_keepsPeerToPeerNetworkAsRead()
{
    QFETCH(int, kind);
    // Apart from the new name, the form holds what such a device shows in fields the user cannot
    // edit, with the serial number in place of the address. None of that may reach the record.
    const auto loaded = device(ZK_PROTOCOL_PRIVATE, kind);
    // What the disabled network fields of such a device show.
    HardwareForm form { QStringLiteral("Renamed"), QStringLiteral("SN-0042"), QStringLiteral("80"),
                        QStringLiteral("554"), QStringLiteral("admin"), QStringLiteral("old") };
    // An empty HTTP port and an RTSP port of "0" would do damage if they were converted and
    // stored. The checks below expect the loaded 80 and 554 instead.
    form.httpPort.clear();
    form.rtspPort = QStringLiteral("0");
    const auto written = HardwareEdit::apply(loaded, form);
    // The name is still taken from the form, so apply skips the network fields for these kinds and
    // not the whole form.
    QCOMPARE(RecordField::text(written.name), QStringLiteral("Renamed"));
    QCOMPARE(RecordField::text(written.address), QStringLiteral("127.0.0.9"));
    QCOMPARE(written.port, 80);
    QCOMPARE(written.httpPort, 80);
    QCOMPARE(written.rtspPort, 554);
}

void tst_DeviceRules::apply_cutsLongTextsAtCharacterBoundary()
{
    const auto loaded = device(ZK_PROTOCOL_PRIVATE, ZK_KIND_IPC);
    // The name is 40 characters of three bytes, 120 bytes in all. Of the 63 available bytes, 21
    // whole characters use exactly 63, so the cut falls between two characters and not inside one.
    HardwareForm form { QString(40, QChar(0x4E2D)), QStringLiteral("127.0.0.9"), QStringLiteral("80"),
                        QStringLiteral("554"), QString(100, QLatin1Char('u')), QString(100, QLatin1Char('p')) };
    const auto written = HardwareEdit::apply(loaded, form);
    // 21 three-byte characters fit the 64-byte name; the field stays terminated.
    QCOMPARE(RecordField::text(written.name), QString(21, QChar(0x4E2D)));
    QCOMPARE(RecordField::text(written.userName), QString(63, QLatin1Char('u')));
    QCOMPARE(RecordField::text(written.password), QString(63, QLatin1Char('p')));
    // The last byte of the 64 stays zero although 100 letters were given, so the text can be read
    // as a C string; the reserved field must keep its zero as well.
    QCOMPARE(written.password[63], '\0');
    QCOMPARE(written.reserved1360[0], '\0');
}

void tst_DeviceRules::applyChannels_byPosition()
{
    // Two cameras of one name: each takes its own row's box.
    std::vector<__tagZkChannelParam> channels(3, zeroed<__tagZkChannelParam>());
    // The names are equal and the channel GUIDs are left empty, so position is the only thing that
    // can link a box to its channel.
    for (size_t i = 0; i < channels.size(); ++i) {
        RecordField::setText(channels[i].name, QStringLiteral("Camera"));
        channels[i].channelIndex = int(i);
        channels[i].disabled = i == 2 ? 1 : 0;
    }
    // The list holds enable states while the record stores the opposite, so false becomes disabled
    // = 1. Two boxes for three channels leave the third as it was, which is why it starts out
    // disabled: a default would show.
    const auto out = HardwareEdit::applyChannels(channels.data(), 3, { false, true });
    QCOMPARE(int(out.size()), 3);
    QCOMPARE(out[0].disabled, 1);
    QCOMPARE(out[1].disabled, 0);
    QCOMPARE(out[2].disabled, 1);    // no row: kept
    QCOMPARE(out[2].channelIndex, 2);
    // With no channels a surplus box must be ignored, not used to reach into a null array.
    QVERIFY(HardwareEdit::applyChannels(nullptr, 0, { true }).empty());
}

// Over the device as stored now go only the fields the user changed in the
// dialog; what another window stored meanwhile in the others stays.
void tst_DeviceRules::merge_takesOnlyWhatTheUserChanged()
{
    const auto loaded = device(ZK_PROTOCOL_PRIVATE, ZK_KIND_IPC);
    HardwareForm form { QStringLiteral("Gate"), QStringLiteral("127.0.0.9"), QStringLiteral("8080"),
                        QStringLiteral("554"), QStringLiteral("admin"), QStringLiteral("old") };
    // One form field changes two record fields here, since apply stores the HTTP port as both port
    // and httpPort. Merge has to carry both over.
    const auto edited = HardwareEdit::apply(loaded, form);    // only the HTTP port changed
    auto fresh = loaded;
    RecordField::setText(fresh.name, QStringLiteral("Gate North"));
    RecordField::setText(fresh.userName, QStringLiteral("operator"));
    fresh.rtspPort = 8554;

    // rtspPort shows the rule: it is 554 in loaded and in edited, so the user did not change it
    // and the 8554 in fresh stays. The port differs between loaded and edited, so 8080 replaces
    // the 80 in fresh.
    auto expected = fresh;
    expected.port = 8080;
    expected.httpPort = 8080;
    QCOMPARE(bytesOf(HardwareEdit::merge(fresh, loaded, edited)), bytesOf(expected));

    // Nothing changed in the dialog: the stored record as it is.
    QCOMPARE(bytesOf(HardwareEdit::merge(fresh, loaded, loaded)), bytesOf(fresh));
    // A field changed both here and elsewhere: the user's value.
    auto renamed = loaded;
    // fresh says "Gate North" and the user typed "Gate East". The value differs from loaded on
    // both sides, and the dialog's own wins.
    RecordField::setText(renamed.name, QStringLiteral("Gate East"));
    QCOMPARE(RecordField::text(HardwareEdit::merge(fresh, loaded, renamed).name), QStringLiteral("Gate East"));
}

void tst_DeviceRules::mergeChannels_takesOnlyTheEnableStatesTheUserChanged()
{
    std::vector<__tagZkChannelParam> loaded(3, zeroed<__tagZkChannelParam>());
    for (size_t i = 0; i < loaded.size(); ++i) {
        // The channels need distinct GUIDs here, because the fresh list comes in another order and
        // position no longer tells which channel is which.
        RecordField::setText(loaded[i].channelGuid, QStringLiteral("channel-%1").arg(i));
        RecordField::setText(loaded[i].name, QStringLiteral("Camera %1").arg(i + 1));
    }
    // The user turned the second camera off.
    const auto edited = HardwareEdit::applyChannels(loaded.data(), 3, { true, false, true });
    // Meanwhile the first was renamed, the third turned off, and the list came back in another order.
    std::vector<__tagZkChannelParam> fresh { loaded[2], loaded[0], loaded[1] };
    // fresh[0] is the third camera. The user left it enabled, as it was loaded, so this newer
    // state must survive the merge, as must the new name of the first camera.
    fresh[0].disabled = 1;
    RecordField::setText(fresh[1].name, QStringLiteral("Lobby"));

    const auto merged = HardwareEdit::mergeChannels(fresh.data(), 3, loaded.data(), 3, edited);
    QCOMPARE(int(merged.size()), 3);
    // The result keeps the order of the fresh list. The second camera, the one the user turned
    // off, is at index 2 there, and it alone changes.
    auto expected = fresh;
    expected[2].disabled = 1;
    for (size_t i = 0; i < merged.size(); ++i)
        QCOMPARE(bytesOf(merged[i]), bytesOf(expected[i]));
    // A channel the dialog never read keeps its state; nothing read, nothing written.
    QCOMPARE(int(HardwareEdit::mergeChannels(fresh.data(), 3, nullptr, 0, {}).size()), 3);
    // The result has one entry per fresh channel, so channels that are no longer stored are not
    // brought back by the edits made to them.
    QVERIFY(HardwareEdit::mergeChannels(nullptr, 0, loaded.data(), 3, edited).empty());
}

// Starts at 255 so that one step reaches the limit of 256. A refused enable must not count, or the
// disable after it would bring the count down only to 256 and the next enable would fail.
void tst_DeviceRules::channelLimit()
{
    ChannelLimit limit(255);
    QVERIFY(limit.enable());
    QCOMPARE(limit.enabled(), 256);
    QVERIFY(!limit.enable());
    QCOMPARE(limit.enabled(), 256);
    limit.disable();
    QVERIFY(limit.enable());
    ChannelLimit empty;
    // Disabling with nothing enabled stays at 0. Going to -1 would allow one channel too many
    // later on.
    empty.disable();
    QCOMPARE(empty.enabled(), 0);
}

void tst_DeviceRules::selectAllRule_data()
{
    // addable and ticked are the input; the other three columns are what the rule must answer. A
    // ticked box needs at least one addable row, so 0 of 0 leaves it unticked and disabled.
    QTest::addColumn<int>("addable");
    QTest::addColumn<int>("ticked");
    QTest::addColumn<bool>("boxTicked");
    QTest::addColumn<bool>("boxEnabled");
    QTest::addColumn<bool>("clickTicks");
    // Rows that cannot be added (stored, failed, still checking) are not counted at all.
    QTest::newRow("no row can be added") << 0 << 0 << false << false << true;
    QTest::newRow("the only addable row ticked") << 1 << 1 << true << true << false;
    QTest::newRow("the only addable row unticked") << 1 << 0 << false << true << true;
    QTest::newRow("all addable rows ticked") << 3 << 3 << true << true << false;
    // With 2 of 3 ticked, the box shows unticked and a click ticks the missing row too; it does
    // not clear the two.
    QTest::newRow("one addable row unticked by hand") << 3 << 2 << false << true << true;
    QTest::newRow("none of them ticked") << 3 << 0 << false << true << true;
}

void tst_DeviceRules::selectAllRule()
{
    QFETCH(int, addable);
    QFETCH(int, ticked);
    QFETCH(bool, boxTicked);
    QFETCH(bool, boxEnabled);
    QFETCH(bool, clickTicks);
    // The last check of this test feeds the result of a click back into the rule. It skips 0
    // addable rows, where a click would tick but leave no row to tick, so the box stays unticked.
    const SelectAllRule rule(addable, ticked);
    QCOMPARE(rule.boxTicked(), boxTicked);
    QCOMPARE(rule.boxEnabled(), boxEnabled);
    QCOMPARE(rule.clickTicks(), clickTicks);
    // After the click the rows are all ticked or all unticked, and the box says which.
    if (addable > 0)
        QCOMPARE(SelectAllRule(addable, rule.clickTicks() ? addable : 0).boxTicked(), rule.clickTicks());
}

namespace {

// Makes a row of the kind the pages exchange. The tests use port 0 together with a serial number
// as text, and a real port together with an address.
Manual_Device_Info typedRow(const QString& text, int port, const QString& user, const QString& password)
{
    auto info = zeroed<Manual_Device_Info>();
    RecordField::setText(info.text, text);
    info.port = port;
    RecordField::setText(info.userName, user);
    RecordField::setText(info.password, password);
    return info;
}

} // namespace

void tst_DeviceRules::checkPageCredentials_data()
{
    QTest::addColumn<int>("entryPort");          // the row on the entry page now
    QTest::addColumn<QString>("entryText");
    QTest::addColumn<QString>("entryUser");
    QTest::addColumn<QString>("entryPassword");
    QTest::addColumn<QString>("typedPassword");  // on the check page, for P2P1 / 127.0.0.5:80 as admin / wrong
    QTest::addColumn<QString>("startUser");
    QTest::addColumn<QString>("startPassword");
    QTest::addColumn<int>("outcome");
    // Held as int because the column is declared as int: Qt Test checks the type of each value
    // streamed into a row, and an enumerator would not match.
    const int untouched = CheckPageCredentials::Untouched;
    const int kept = CheckPageCredentials::Kept;
    const int dropped = CheckPageCredentials::Dropped;
    QTest::newRow("nothing corrected") << 0 << "P2P1" << "admin" << "wrong" << "wrong" << "admin" << "wrong" << untouched;
    // The entry page still says admin/wrong, the values the correction was made for, so the
    // corrected password "ok" is used from here on.
    QTest::newRow("corrected, entry as it was") << 0 << "P2P1" << "admin" << "wrong" << "ok" << "admin" << "ok" << kept;
    // The entry was edited after the check page, so it is the newer input: the correction is
    // discarded and "other" is used.
    QTest::newRow("entry's password changed") << 0 << "P2P1" << "admin" << "other" << "ok" << "admin" << "other" << dropped;
    QTest::newRow("entry's user name changed") << 0 << "P2P1" << "guest" << "wrong" << "ok" << "guest" << "wrong" << dropped;
    // The entry no longer matches what was first tried, but it already equals the correction, so
    // there is nothing to replace and nothing was lost. This has to be told apart from a dropped
    // correction.
    QTest::newRow("entry changed to the correction") << 0 << "P2P1" << "admin" << "ok" << "ok" << "admin" << "ok" << untouched;
    QTest::newRow("another serial") << 0 << "P2P2" << "admin" << "wrong" << "ok" << "admin" << "wrong" << untouched;
    QTest::newRow("address, same port") << 80 << "127.0.0.5" << "admin" << "wrong" << "ok" << "admin" << "ok" << kept;
    QTest::newRow("address, another port") << 81 << "127.0.0.5" << "admin" << "wrong" << "ok" << "admin" << "wrong" << untouched;
}

void tst_DeviceRules::checkPageCredentials()
{
    QFETCH(int, entryPort);
    QFETCH(QString, entryText);
    QFETCH(QString, entryUser);
    QFETCH(QString, entryPassword);
    QFETCH(QString, typedPassword);
    QFETCH(QString, startUser);
    QFETCH(QString, startPassword);
    QFETCH(int, outcome);
    CheckPageCredentials typed;
    // The first argument is the row as it was tried, the second the same row with the password
    // typed on the check page. Two rows are remembered in each run, so a lookup that ignores text
    // or port would pick the wrong one.
    typed.remember(typedRow("P2P1", 0, "admin", "wrong"), typedRow("P2P1", 0, "admin", typedPassword));
    typed.remember(typedRow("127.0.0.5", 80, "admin", "wrong"), typedRow("127.0.0.5", 80, "admin", typedPassword));
    Manual_Device_Info entry = typedRow(entryText, entryPort, entryUser, entryPassword);
    // Set on the entry alone, to show that the returned row is the entry with replaced credentials
    // and not the remembered row, whose channel count is 0.
    entry.channelCount = 4;
    const CheckPageCredentials::Start start = typed.startFor(entry);
    QCOMPARE(int(start.outcome), outcome);
    QCOMPARE(RecordField::text(start.entry.userName), startUser);
    QCOMPARE(RecordField::text(start.entry.password), startPassword);
    // Only the credentials come from the check page.
    QCOMPARE(RecordField::text(start.entry.text), entryText);
    QCOMPARE(start.entry.port, entryPort);
    QCOMPARE(start.entry.channelCount, 4);
}

// One plan receives all cases in turn, so each result depends on those before it: names,
// addresses, serial numbers and channels taken by an accepted device count for the next. Inserting
// or moving a case changes the expected results after it.
void tst_DeviceRules::addPlan_wholeDevicesOnceUnderFreeNames()
{
    auto make = [](const QString& name, const QString& address, int port, const QString& serial, int channels,
                   int kind = ZK_KIND_NVR) {
        __tagZkDeviceParam d = device(ZK_PROTOCOL_PRIVATE, kind);
        // device() gives the same GUID every time; a new one is needed because the channels are
        // assigned to their devices by GUID further down.
        CSystemInfo::GetGuid(d.deviceGuid, int(sizeof d.deviceGuid));
        RecordField::setText(d.name, name);
        RecordField::setText(d.address, address);
        RecordField::setText(d.serialNumber, serial);
        d.port = port;
        d.channelCount = channels;
        return d;
    };
    // The first stored device carries an address as its name but is reached at a different one.
    // That lets the cases hit its name, its address and its serial number separately.
    StoredDevices stored;
    stored.add(make("127.0.0.5", "127.0.0.9", 80, "SN-OLD", 1));
    stored.add(make("Relay cam", "relay.example", 80, "P2POLD", 1, ZK_KIND_P2P_108));
    // 248 channels are in use already, which leaves 8 up to 256. The accepted devices bring 2, 1,
    // 3, 0, 0, 1 and 1, so the total runs 250, 251, 254, 254, 254, 255, 256 and the last device
    // finds no room.
    AddPlan plan({ "Camera 1" }, 248, stored);

    // Longer than the 63 bytes a name can hold. The second device with it needs ":81" to differ,
    // so the name is cut to 60 characters first; appended to 63, the port would be cut off and the
    // names would clash.
    const QString longName(70, QLatin1Char('x'));
    const struct {
        __tagZkDeviceParam device;
        AddPlan::Outcome outcome;
        QString storedAs;
        const char* what;
    } cases[] = {
        { make("127.0.0.7", "127.0.0.7", 8000, "SN-OLD", 1), AddPlan::Duplicate, {}, "serial stored" },
        { make("127.0.0.9", "127.0.0.9", 80, "", 1), AddPlan::Duplicate, {}, "address and port stored" },
        { make("127.0.0.5", "127.0.0.5", 37777, "SN-A", 2), AddPlan::Added, "127.0.0.5:37777", "stored name taken" },
        { make("127.0.0.6", "127.0.0.6", 80, "SN-A", 1), AddPlan::Duplicate, {}, "serial in this plan" },
        { make("Other", "127.0.0.5", 37777, "SN-X", 1), AddPlan::Duplicate, {},
          "address and port in this plan, other serial" },
        { make("Blank", "127.0.0.5", 37777, "", 1), AddPlan::Duplicate, {}, "address and port in this plan, empty serial" },
        { make("127.0.0.5", "127.0.0.4", 37777, "SN-B", 1), AddPlan::Added, "127.0.0.5 (2)",
          "name and name:port taken" },
        { make("Big", "127.0.0.3", 80, "SN-BIG", 8), AddPlan::NoRoom, {}, "251 + 8 > 256" },
        { make("Three", "127.0.0.2", 80, "SN-C", 3), AddPlan::Added, "Three", "254: still fits" },
        { make(longName, "127.0.0.8", 80, "SN-D", 0), AddPlan::Added, longName.left(63), "long name cut" },
        { make(longName, "127.0.0.10", 81, "SN-E", 0), AddPlan::Added, longName.left(60) + ":81",
          "long name cut before its port" },
        // Peer-to-peer devices share the relay's address; only their serial numbers tell them apart.
        { make("P2P1", "relay.example", 80, "P2P1", 1, ZK_KIND_P2P_108), AddPlan::Added, "P2P1", "relay address stored" },
        { make("P2P2", "relay.example", 80, "P2P2", 1, ZK_KIND_P2P_110), AddPlan::Added, "P2P2",
          "relay address in this plan" },
        { make("P2POLD", "relay.example", 80, "P2POLD", 1, ZK_KIND_P2P_108), AddPlan::Duplicate, {},
          "peer-to-peer serial stored" },
        { make("Last", "127.0.0.11", 80, "SN-F", 1), AddPlan::NoRoom, {}, "exactly full" },
    };
    // Indexed by the outcome value, so the order must be that of the enumerators: added, no room,
    // duplicate.
    const char* const outcomes[] = { "added", "no room", "duplicate" };
    QStringList storedNames;
    for (const auto& c : cases) {
        const AddPlan::Outcome outcome = plan.addDevice(c.device);
        QVERIFY2(outcome == c.outcome, qPrintable(QStringLiteral("%1: %2 instead of %3")
                                                      .arg(QLatin1String(c.what), QLatin1String(outcomes[outcome]),
                                                           QLatin1String(outcomes[c.outcome]))));
        if (c.outcome == AddPlan::Added)
            storedNames << c.storedAs;
    }
    QStringList names;
    for (const auto& d : plan.devices())
        names << RecordField::text(d.name);
    // The accepted devices are listed in the order they were added and under the names they will
    // be stored with, not the ones they came with.
    QCOMPARE(names, storedNames);
    QCOMPARE(plan.channelTotal(), 256);
    // Every device goes with all of its channels.
    int channels = 0;
    // Counts each device's channels by GUID. A device is taken whole or not at all, so the count
    // must equal its channelCount, which is 0 for the two long-named ones.
    for (const auto& d : plan.devices()) {
        int own = 0;
        for (const auto& c : plan.channels())
            own += std::strcmp(c.deviceGuid, d.deviceGuid) == 0 ? 1 : 0;
        QCOMPARE(own, d.channelCount);
        channels += own;
    }
    // The sum over the devices equals the whole list, so no channel belongs to a refused device.
    QCOMPARE(int(plan.channels().size()), channels);
    QStringList leftOut;
    for (const AddPlan::LeftOut& l : plan.leftOut())
        leftOut << QStringLiteral("%1 %2").arg(l.name).arg(l.reason == AddPlan::NoRoom ? "room" : "twice");
    // Refused devices appear in the order they were tried, under their original names. "Big"
    // needed 8 channels with 5 left and is refused, yet smaller devices after it are still
    // accepted.
    QCOMPARE(leftOut, QStringList({ "127.0.0.7 twice", "127.0.0.9 twice", "127.0.0.6 twice", "Other twice",
                                    "Blank twice", "Big room", "P2POLD twice", "Last room" }));
}

void tst_DeviceRules::netSettingsProblem_data()
{
    QTest::addColumn<bool>("onvif");
    QTest::addColumn<QStringList>("fields");    // address, mask, gateway, dns, http, rtsp
    QTest::addColumn<int>("problem");
    const QStringList good { "192.168.1.5", "255.255.255.0", "192.168.1.1", "8.8.8.8", "80", "554" };
    // Returns a copy of the good settings with one field replaced, so each row fails for one
    // reason only. The positions are those named beside the fields column.
    auto with = [&good](int index, const QString& value) {
        QStringList f = good;
        f[index] = value;
        return f;
    };
    QTest::newRow("complete") << false << good << int(NetSettingsForm::Complete);
    // Three dots are what an address field with an input mask returns when nothing has been typed,
    // so blank cannot be tested by empty text.
    QTest::newRow("address blank") << false << with(0, "...") << int(NetSettingsForm::IncompleteAddress);
    QTest::newRow("address one part missing") << false << with(0, "192.168..5") << int(NetSettingsForm::IncompleteAddress);
    QTest::newRow("address above 255") << false << with(0, "192.168.1.300") << int(NetSettingsForm::IncompleteAddress);
    QTest::newRow("mask blank") << false << with(1, "...") << int(NetSettingsForm::IncompleteAddress);
    // The gateway is optional: wholly blank is complete, but a half-typed one is still reported,
    // since it is more likely a slip than a wish for none.
    QTest::newRow("gateway blank") << false << with(2, "...") << int(NetSettingsForm::Complete);
    QTest::newRow("gateway half") << false << with(2, "192.168..") << int(NetSettingsForm::IncompleteAddress);
    QTest::newRow("dns half") << false << with(3, "8...") << int(NetSettingsForm::IncompleteAddress);
    QTest::newRow("http port empty") << false << with(4, "") << int(NetSettingsForm::MissingPort);
    QTest::newRow("rtsp port empty") << false << with(5, "") << int(NetSettingsForm::MissingPort);
    // For ONVIF only address and mask count. An empty port or a half-typed gateway is no obstacle,
    // because apply does not send these fields to such a device.
    QTest::newRow("onvif without ports") << true << with(4, "") << int(NetSettingsForm::Complete);
    QTest::newRow("onvif gateway half") << true << with(2, "1...") << int(NetSettingsForm::Complete);
    QTest::newRow("onvif address blank") << true << with(0, "...") << int(NetSettingsForm::IncompleteAddress);
}

void tst_DeviceRules::netSettingsProblem()
{
    QFETCH(bool, onvif);
    QFETCH(QStringList, fields);
    QFETCH(int, problem);
    NetSettingsForm form;
    form.address = fields[0];
    form.subnetMask = fields[1];
    form.gateway = fields[2];
    form.dns = fields[3];
    form.httpPort = fields[4];
    form.rtspPort = fields[5];
    QCOMPARE(int(form.problem(onvif)), problem);
}

// Fills the record with values that are not zero, even the reserved bytes, so that a field lost or
// cleared by apply shows in a byte comparison. DHCP is on, to reveal whether it gets turned off.
static ZK_DEVICE_NET_PARAM scanned(int protocol)
{
    auto s = zeroed<ZK_DEVICE_NET_PARAM>();
    s.protocol = protocol;
    s.deviceKind = ZK_KIND_IPC;
    RecordField::setText(s.serialNumber, QStringLiteral("SN-1"));
    RecordField::setText(s.subnetMask, QStringLiteral("255.0.0.0"));
    RecordField::setText(s.gateway, QStringLiteral("127.0.0.1"));
    RecordField::setText(s.name, QStringLiteral("Lobby"));
    RecordField::setText(s.address, QStringLiteral("127.0.10.11"));
    s.httpPort = 8081;
    s.rtspPort = 5554;
    RecordField::setText(s.dns, QStringLiteral("127.0.0.53"));
    s.channelCount = 4;
    s.dhcp = 1;
    s.searchExtra = 77;
    std::memset(s.reserved1204, 0x5A, sizeof s.reserved1204);
    return s;
}

void tst_DeviceRules::netSettingsApply_onvifTakesOnlyAddressAndMask()
{
    // The form differs from the scanned record in every field, including DHCP, so the unchanged
    // rest of the expected record shows that gateway, DNS, ports and DHCP were really left alone.
    const auto before = scanned(ZK_PROTOCOL_ONVIF);
    NetSettingsForm form { QStringLiteral("127.0.10.99"), QStringLiteral("255.255.0.0"), QStringLiteral("1.1.1.1"),
                           QStringLiteral("2.2.2.2"), QStringLiteral("81"), QStringLiteral("82"), false };
    auto expected = before;
    RecordField::setText(expected.address, QStringLiteral("127.0.10.99"));
    RecordField::setText(expected.subnetMask, QStringLiteral("255.255.0.0"));
    QCOMPARE(bytesOf(form.apply(before)), bytesOf(expected));
}

void tst_DeviceRules::netSettingsApply_otherDevices()
{
    const auto before = scanned(ZK_PROTOCOL_PRIVATE);
    // As a masked field reads: blanks inside a part, and a blank gateway.
    NetSettingsForm form { QStringLiteral("127.0.10.99"), QStringLiteral("255.255.0.0"), QStringLiteral("..."),
                           QStringLiteral("127.0.0.2"), QStringLiteral("81"), QStringLiteral("82"), false };
    auto expected = before;
    RecordField::setText(expected.address, QStringLiteral("127.0.10.99"));
    RecordField::setText(expected.subnetMask, QStringLiteral("255.255.0.0"));
    // A blank gateway is stored as empty text, not as the three dots of the mask.
    RecordField::setText(expected.gateway, QString());
    RecordField::setText(expected.dns, QStringLiteral("127.0.0.2"));
    expected.httpPort = 81;
    expected.rtspPort = 82;
    // The scan said DHCP was on; the form's false turns it off here, while an ONVIF device keeps
    // it.
    expected.dhcp = 0;
    QCOMPARE(bytesOf(form.apply(before)), bytesOf(expected));
}

void tst_DeviceRules::netSettingsConnection_usesTheScannedAddressAndPort()
{
    // The connection is a new record and not a copy of the scan: the HTTP port 8081 becomes its
    // port, and fields such as serial number, name and RTSP port stay zero, which the byte
    // comparison confirms.
    const auto s = scanned(ZK_PROTOCOL_PRIVATE);
    const ZK_DEVICE_PARAM d = NetSettingsForm::connection(s, QStringLiteral("admin"), QStringLiteral("pw"));
    auto expected = zeroed<ZK_DEVICE_PARAM>();
    expected.protocol = ZK_PROTOCOL_PRIVATE;
    expected.deviceKind = ZK_KIND_IPC;
    RecordField::setText(expected.address, QStringLiteral("127.0.10.11"));
    expected.port = 8081;
    RecordField::setText(expected.userName, QStringLiteral("admin"));
    RecordField::setText(expected.password, QStringLiteral("pw"));
    QCOMPARE(bytesOf(d), bytesOf(expected));
}

// The title differs between the languages, so it proves that the file was loaded and used, while
// the manufacturer name has to be the same in both.
void tst_DeviceRules::translations_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("credentialsTitle");
    QTest::addColumn<QString>("ownMaker");
    QTest::newRow("German") << "de_DE" << QString::fromUtf8("Standard-Benutzernamen und -Kennwörter") << "Zelkor";
    QTest::newRow("Chinese") << "zh_CN" << QString::fromUtf8("默认用户名和密码") << "Zelkor";
}

// The program's translation files carry the device screens' texts.
void tst_DeviceRules::translations()
{
    QFETCH(QString, language);
    QFETCH(QString, credentialsTitle);
    QFETCH(QString, ownMaker);
    QTranslator translator;
    // Needs ORVEL_BIN_DIR in the environment, pointing to the folder that holds the built
    // translation files. Without it the load fails and the test stops here.
    QVERIFY(translator.load(QString::fromLocal8Bit(qgetenv("ORVEL_BIN_DIR"))
                            + QStringLiteral("/translation/Management/m_%1.qm").arg(language)));
    // Must come before the dialog is constructed and before the name is looked up, since both take
    // their texts from the translators installed at that moment.
    QCoreApplication::installTranslator(&translator);
    CDevLoginCfg dialog;
    // Title and name are copied while the translator is installed, because removing it sends a
    // language change that may reset the dialog's texts. Removal comes before the comparisons, as
    // a failed one returns at once.
    const QString title = dialog.windowTitle();
    const QString maker = manufacturerName(ZK_PROTOCOL_PRIVATE, "CHardwareProperties");
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(title, credentialsTitle);
    QCOMPARE(maker, ownMaker);
}

// The full QApplication is needed for the dialog that the translations test builds, even though
// the other tests show no window.
QTEST_MAIN(tst_DeviceRules)
#include "tst_devicerules.moc"
