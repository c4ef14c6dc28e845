// The length cap of a text field: at most so many characters as a reader
// counts them and, where the text ends in a record field, no more UTF-8
// bytes than the field holds with its terminator. Input over the cap is
// refused whole, so a field never holds half a character and what it shows
// is what is stored.
#ifndef TEXTCAPVALIDATOR_H
#define TEXTCAPVALIDATOR_H

#include <QValidator>

class QComboBox;
class QLineEdit;

class CTextCapValidator : public QValidator
{
    Q_OBJECT

public:
    enum Blanks { BlanksAllowed, NoBlanks };

    // characters: the most characters, 0 for no such cap; fieldWidth: the
    // record field's size in bytes with its terminator, 0 for none.
    CTextCapValidator(int characters, int fieldWidth, Blanks blanks, QObject* parent);

    State validate(QString& input, int& pos) const override;
    bool holds(const QString& text) const;

    // Caps the edit in place of its length limit, which counts UTF-16 units
    // and so can cut a character in two.
    static CTextCapValidator* cap(QLineEdit* edit, int characters, int fieldWidth, Blanks blanks = BlanksAllowed);
    static CTextCapValidator* cap(QComboBox* box, int characters, int fieldWidth, Blanks blanks = BlanksAllowed);

    // Characters as a reader counts them: a letter with its accents, an
    // emoji with its modifiers, a flag are one each.
    static int characterCount(const QString& text);

private:
    int m_characters;
    int m_fieldWidth;
    Blanks m_blanks;
};

#endif
