/*
 * Checks how text is put into fixed-width character fields of records and read back, using an
 * 8-byte field between guard bytes and the fields of a real device record. The rules it pins down
 * are that a text is cut at a whole UTF-8 character, that a terminator and zeros follow it, and
 * that the return value tells whether all of it fitted.
 */
#include "recordfield.h"
#include "zkrecords.h"

#include <QtTest>
#include <cstring>

class TestRecordField : public QObject
{
    Q_OBJECT
private slots:
    // The widths are for a field of 8 bytes, of which 7 can hold text because the last one is kept
    // for the terminator.
    void copiesWithinTheField_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("whole");
        QTest::newRow("empty") << QString() << QString() << true;
        QTest::newRow("ascii fits") << "abc" << "abc" << true;
        QTest::newRow("exactly width-1") << "abcdefg" << "abcdefg" << true;
        QTest::newRow("exactly width") << "abcdefgh" << "abcdefg" << false;
        QTest::newRow("long ascii") << "abcdefghijklmnop" << "abcdefg" << false;
        // "é" is two bytes: the fourth would be cut in half, so it is left out.
        QTest::newRow("two-byte straddles") << QString::fromUtf8("abcdefé") << QString::fromUtf8("abcdef") << false;
        QTest::newRow("two-byte fits") << QString::fromUtf8("abcdé") << QString::fromUtf8("abcdé") << true;
        // A four-byte character never splits either.
        QTest::newRow("four-byte straddles") << QString::fromUtf8("abcd\xF0\x9F\x93\xB7") << "abcd" << false;
        // Two characters of three bytes after "ab" make 8 bytes, one too many; the second is
        // dropped whole and 5 bytes remain.
        QTest::newRow("three-byte straddles") << QString::fromUtf8("ab\xE6\x91\x84\xE5\x83\x8F") << QString::fromUtf8("ab\xE6\x91\x84") << false;
    }

    void copiesWithinTheField()
    {
        QFETCH(QString, text);
        QFETCH(QString, stored);
        QFETCH(bool, whole);
        struct {
            char before[4];
            char field[8];
            char after[4];
        } guarded;
        // A non-zero pattern everywhere, so that a byte written outside the field, or one left
        // unwritten inside it, shows up.
        std::memset(&guarded, 0x5A, sizeof guarded);
        QCOMPARE(RecordField::setText(guarded.field, text), whole);
        QCOMPARE(RecordField::text(guarded.field), stored);
        // Nothing outside the field is touched and the field ends terminated.
        for (char c : guarded.before)
            QCOMPARE(c, char(0x5A));
        for (char c : guarded.after)
            QCOMPARE(c, char(0x5A));
        QCOMPARE(guarded.field[7], '\0');
        // The rest of the field after the text is zero.
        const int used = stored.toUtf8().size();
        for (int i = used; i < 8; ++i)
            QCOMPARE(guarded.field[i], '\0');
    }

    void readingStopsAtTheFieldEndWithoutTerminator()
    {
        struct {
            char field[4];
            char next[4];
        } rec;
        // Fills all four bytes and leaves no terminator. A reader that ignored the field's width
        // would run on into the next one and give "ABCDXYZ".
        std::memcpy(rec.field, "ABCD", 4);
        std::memcpy(rec.next, "XYZ", 4);
        QCOMPARE(RecordField::text(rec.field), QStringLiteral("ABCD"));
    }

    void overwritesOldLongerText()
    {
        __tagZkDeviceParam device;
        std::memset(&device, 0, sizeof device);
        RecordField::setText(device.name, QStringLiteral("a long old device name"));
        RecordField::setText(device.name, QStringLiteral("new"));
        QCOMPARE(RecordField::text(device.name), QStringLiteral("new"));
        // Index 5 held the "g" of "long" before; a copy that only wrote "new" and one terminator
        // would leave it there.
        QCOMPARE(device.name[5], '\0');
        QVERIFY(RecordField::empty(device.userName));
        QVERIFY(!RecordField::empty(device.name));
        // 23 bytes fit and 24 do not, which sets the field at 24 bytes with one kept for the
        // terminator.
        QVERIFY(RecordField::fits(device.serialNumber, QString(23, QLatin1Char('x'))));
        QVERIFY(!RecordField::fits(device.serialNumber, QString(24, QLatin1Char('x'))));
    }
};

QTEST_APPLESS_MAIN(TestRecordField)
#include "tst_recordfield.moc"
