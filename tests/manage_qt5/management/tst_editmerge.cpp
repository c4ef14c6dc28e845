// The rule every save follows: a field goes over the stored record only when
// the user changed it since the page read it.
#include "editmerge.h"

#include <QtTest>

// A field exists here in three copies: fresh is the record as stored now, loaded is what the page
// read, and edited is what the user left in it. The merge writes into fresh in place, and its
// verdict tells whether that altered the record.
class EditMergeTest : public QObject
{
    Q_OBJECT

private slots:
    void value_data();
    void value();
    void text_data();
    void text();
    void textTooLong();
    void fixedText();
};

void EditMergeTest::value_data()
{
    QTest::addColumn<int>("fresh");
    QTest::addColumn<int>("loaded");
    QTest::addColumn<int>("edited");
    QTest::addColumn<int>("after");
    QTest::addColumn<bool>("changed");
    // Another writer's value survives every field the user left alone.
    QTest::newRow("untouched, stored meanwhile") << 2 << 6 << 6 << 2 << false;
    QTest::newRow("untouched, nothing meanwhile") << 6 << 6 << 6 << 6 << false;
    QTest::newRow("edited, nothing meanwhile") << 6 << 6 << 9 << 9 << true;
    QTest::newRow("edited over another writer") << 2 << 6 << 9 << 9 << true;
    // The edit from 6 to 9 is real, but the record already holds 9, so nothing is written and no
    // change is reported.
    QTest::newRow("edited to what is stored now") << 9 << 6 << 9 << 9 << false;
}

void EditMergeTest::value()
{
    QFETCH(int, fresh);
    QFETCH(int, loaded);
    QFETCH(int, edited);
    QFETCH(int, after);
    QFETCH(bool, changed);
    // take() overwrites this variable, so it starts as the stored value and is compared with
    // "after" once the call returns.
    unsigned char field = static_cast<unsigned char>(fresh);
    QCOMPARE(EditMerge::take(field, static_cast<unsigned char>(loaded), edited), changed);
    QCOMPARE(int(field), after);
}

void EditMergeTest::text_data()
{
    QTest::addColumn<QString>("fresh");
    QTest::addColumn<QString>("loaded");
    QTest::addColumn<QString>("edited");
    QTest::addColumn<QString>("after");
    QTest::addColumn<bool>("changed");
    QTest::newRow("untouched, stored meanwhile") << "D:/new" << "C:/old" << "C:/old" << "D:/new" << false;
    QTest::newRow("edited over another writer") << "D:/new" << "C:/old" << "E:/mine" << "E:/mine" << true;
    QTest::newRow("edited to what is stored now") << "E:/mine" << "C:/old" << "E:/mine" << "E:/mine" << false;
    // An empty text counts as an edit like any other and clears the stored one.
    QTest::newRow("emptied") << "C:/old" << "C:/old" << "" << "" << true;
}

void EditMergeTest::text()
{
    QFETCH(QString, fresh);
    QFETCH(QString, loaded);
    QFETCH(QString, edited);
    QFETCH(QString, after);
    QFETCH(bool, changed);
    char field[16];
    RecordField::setText(field, fresh);
    bool didChange = false;
    QString tooLong;
    // The return value says whether the text fits, not whether it was taken: an untouched field
    // also returns true, with didChange left false.
    QVERIFY(EditMerge::takeText(field, loaded, edited, &didChange, &tooLong));
    QCOMPARE(didChange, changed);
    QCOMPARE(RecordField::text(field), after);
    QVERIFY(tooLong.isEmpty());
}

void EditMergeTest::textTooLong()
{
    char field[8];
    RecordField::setText(field, QStringLiteral("C:/a"));
    bool changed = false;
    QString tooLong;
    // Seven bytes and the terminator fit; eight do not, and nothing is cut into the field.
    QVERIFY(EditMerge::takeText(field, QStringLiteral("C:/a"), QStringLiteral("1234567"), &changed, &tooLong));
    QVERIFY(changed);
    // Cleared so that the refused call below is not judged by the true left from the first.
    changed = false;
    QVERIFY(!EditMerge::takeText(field, QStringLiteral("C:/a"), QStringLiteral("12345678"), &changed, &tooLong));
    QCOMPARE(tooLong, QStringLiteral("12345678"));
    QVERIFY(!changed);
    // The field still holds the text accepted first, because the refused one was only handed back
    // through tooLong.
    QCOMPARE(RecordField::text(field), QStringLiteral("1234567"));
}

void EditMergeTest::fixedText()
{
    // With three arrays of one size an edit cannot be too long, so this overload returns whether
    // the field changed.
    char fresh[8], loaded[8], edited[8];
    RecordField::setText(fresh, QStringLiteral("theirs"));
    RecordField::setText(loaded, QStringLiteral("old"));
    RecordField::setText(edited, QStringLiteral("old"));
    QVERIFY(!EditMerge::takeText(fresh, loaded, edited));
    QCOMPARE(RecordField::text(fresh), QStringLiteral("theirs"));
    // Now edited differs from loaded, so "mine" replaces "theirs" although another writer stored
    // that meanwhile.
    RecordField::setText(edited, QStringLiteral("mine"));
    QVERIFY(EditMerge::takeText(fresh, loaded, edited));
    QCOMPARE(RecordField::text(fresh), QStringLiteral("mine"));
}

QTEST_APPLESS_MAIN(EditMergeTest)
#include "tst_editmerge.moc"
