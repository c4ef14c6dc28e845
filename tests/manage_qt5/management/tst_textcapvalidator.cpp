// The one length cap of the program's text fields: whole characters as a
// reader counts them, the bytes of the record field the text ends in, never
// half a character, and what a field holds is what it showed.
#include "textcapvalidator.h"

#include <QComboBox>
#include <QLineEdit>
#include <QtTest>

namespace {

const QString kGrin = QString::fromUtf8("\xF0\x9F\x98\x80");                      // 4 bytes, 2 UTF-16 units
const QString kFlag = QString::fromUtf8("\xF0\x9F\x87\xA9\xF0\x9F\x87\xAA");      // two code points, one flag
const QString kAccented = QStringLiteral("e") + QChar(0x0301);                   // e and a combining accent
const QChar kHan(0x4E2D);                                                        // 3 bytes

QString times(const QString& text, int n)
{
    QString out;
    for (int i = 0; i < n; ++i)
        out += text;
    return out;
}

// Types each character as one key press, as a keyboard or an input method
// delivers it, whole.
void typeCharacters(QLineEdit* edit, const QString& text, int count)
{
    for (int i = 0; i < count; ++i) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
        QCoreApplication::sendEvent(edit, &press);
    }
}

} // namespace

class TextCapValidatorTest : public QObject
{
    Q_OBJECT

private slots:
    void counts_data();
    void counts();
    void holds_data();
    void holds();
    void editTakesWholeCharactersOnly_data();
    void editTakesWholeCharactersOnly();
    void comboBoxToo();
};

void TextCapValidatorTest::counts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("characters");
    QTest::newRow("empty") << QString() << 0;
    QTest::newRow("ascii") << "admin" << 5;
    QTest::newRow("emoji") << times(kGrin, 3) << 3;
    QTest::newRow("flags") << times(kFlag, 2) << 2;
    QTest::newRow("accents") << times(kAccented, 4) << 4;
    QTest::newRow("han") << QString(5, kHan) << 5;
}

void TextCapValidatorTest::counts()
{
    QFETCH(QString, text);
    QFETCH(int, characters);
    QCOMPARE(CTextCapValidator::characterCount(text), characters);
}

void TextCapValidatorTest::holds_data()
{
    QTest::addColumn<int>("characters");
    QTest::addColumn<int>("fieldWidth");
    QTest::addColumn<bool>("noBlanks");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("held");
    // A user name: 21 characters in an 80-byte field.
    QTest::newRow("21 letters") << 21 << 80 << true << QString(21, QLatin1Char('a')) << true;
    QTest::newRow("22 letters") << 21 << 80 << true << QString(22, QLatin1Char('a')) << false;
    QTest::newRow("21 han, 63 bytes") << 21 << 80 << true << QString(21, kHan) << true;
    QTest::newRow("19 emoji, 76 bytes") << 21 << 80 << true << times(kGrin, 19) << true;
    QTest::newRow("20 emoji, 80 bytes do not fit") << 21 << 80 << true << times(kGrin, 20) << false;
    QTest::newRow("21 accented letters") << 21 << 80 << true << times(kAccented, 21) << true;
    QTest::newRow("22 accented letters") << 21 << 80 << true << times(kAccented, 22) << false;
    QTest::newRow("half an emoji") << 21 << 80 << true << QString(kGrin.at(0)) << false;
    QTest::newRow("the other half") << 21 << 80 << true << QStringLiteral("a") + kGrin.at(1) << false;
    QTest::newRow("a blank") << 21 << 80 << true << "a b" << false;
    QTest::newRow("a blank where allowed") << 21 << 80 << false << "a b" << true;
    QTest::newRow("a tab") << 21 << 80 << true << "a\tb" << false;
    QTest::newRow("empty") << 21 << 80 << true << QString() << true;
    // The Internet address: bytes only, 35 with the terminator.
    QTest::newRow("34 bytes fit") << 0 << 35 << false << QString(34, QLatin1Char('a')) << true;
    QTest::newRow("35 bytes do not") << 0 << 35 << false << QString(35, QLatin1Char('a')) << false;
    QTest::newRow("11 han, 33 bytes") << 0 << 35 << false << QString(11, kHan) << true;
    QTest::newRow("12 han, 36 bytes") << 0 << 35 << false << QString(12, kHan) << false;
    QTest::newRow("32 bytes and an emoji") << 0 << 35 << false << QString(32, QLatin1Char('a')) + kGrin << false;
    QTest::newRow("30 bytes and an emoji") << 0 << 35 << false << QString(30, QLatin1Char('a')) + kGrin << true;
    // Characters only.
    QTest::newRow("flags count once") << 2 << 0 << false << times(kFlag, 2) << true;
    QTest::newRow("three flags") << 2 << 0 << false << times(kFlag, 3) << false;
}

void TextCapValidatorTest::holds()
{
    QFETCH(int, characters);
    QFETCH(int, fieldWidth);
    QFETCH(bool, noBlanks);
    QFETCH(QString, text);
    QFETCH(bool, held);
    const CTextCapValidator cap(characters, fieldWidth,
                                noBlanks ? CTextCapValidator::NoBlanks : CTextCapValidator::BlanksAllowed, nullptr);
    QCOMPARE(cap.holds(text), held);
    int pos = text.size();
    QString input = text;
    QCOMPARE(cap.validate(input, pos), held ? QValidator::Acceptable : QValidator::Invalid);
    QCOMPARE(input, text);
}

void TextCapValidatorTest::editTakesWholeCharactersOnly_data()
{
    QTest::addColumn<QString>("character");
    QTest::addColumn<int>("typed");
    QTest::addColumn<int>("kept");
    QTest::newRow("letters") << "a" << 25 << 21;
    QTest::newRow("han") << QString(kHan) << 25 << 21;
    QTest::newRow("emoji: the bytes end it") << kGrin << 21 << 19;
    QTest::newRow("flags") << kFlag << 21 << 9;
}

// Typed one by one into an edit capped at 21 characters in an 80-byte
// field: whole characters come in until the next would not fit.
void TextCapValidatorTest::editTakesWholeCharactersOnly()
{
    QFETCH(QString, character);
    QFETCH(int, typed);
    QFETCH(int, kept);
    QLineEdit edit;
    CTextCapValidator::cap(&edit, 21, 80, CTextCapValidator::NoBlanks);
    typeCharacters(&edit, character, typed);
    QCOMPARE(edit.text(), times(character, kept));
    // A paste that does not fit comes in not at all, rather than in part.
    edit.clear();
    edit.insert(times(character, typed));
    QCOMPARE(edit.text(), typed == kept ? times(character, kept) : QString());
    edit.insert(times(character, kept));
    QCOMPARE(edit.text(), times(character, kept));
}

void TextCapValidatorTest::comboBoxToo()
{
    QComboBox box;
    box.setEditable(true);
    CTextCapValidator::cap(&box, 21, 80, CTextCapValidator::NoBlanks);
    typeCharacters(box.lineEdit(), kGrin, 21);
    QCOMPARE(box.currentText(), times(kGrin, 19));
    typeCharacters(box.lineEdit(), QStringLiteral(" "), 1);
    QCOMPARE(box.currentText(), times(kGrin, 19));
}

QTEST_MAIN(TextCapValidatorTest)
#include "tst_textcapvalidator.moc"
