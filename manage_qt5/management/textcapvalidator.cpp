/*
 * Refuses an edit outright when the new text would break a rule: validate never answers
 * Intermediate. holds goes through the text for broken surrogates and unwanted blanks, then checks
 * the UTF-8 size and last the character count. The cap functions attach a validator whose parent
 * is the widget it guards.
 */
#include "textcapvalidator.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTextBoundaryFinder>

namespace {

// QLineEdit's own top: no limit of its own left.
const int kNoLengthLimit = 32767;

} // namespace

CTextCapValidator::CTextCapValidator(int characters, int fieldWidth, Blanks blanks, QObject* parent)
    : QValidator(parent)
    , m_characters(characters)
    , m_fieldWidth(fieldWidth)
    , m_blanks(blanks)
{
}

QValidator::State CTextCapValidator::validate(QString& input, int&) const
{
    return holds(input) ? Acceptable : Invalid;
}

bool CTextCapValidator::holds(const QString& text) const
{
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A surrogate without its partner is half a character.
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            ++i;
            continue;
        }
        if (c.isSurrogate())
            return false;
        if (m_blanks == NoBlanks && c.isSpace())
            return false;
    }
    // Equality fails too, because the terminator needs a byte: a fieldWidth of 32 takes at most
    // 31, so ten three-byte characters fit and eleven do not.
    if (m_fieldWidth > 0 && text.toUtf8().size() >= m_fieldWidth)
        return false;
    return m_characters <= 0 || characterCount(text) <= m_characters;
}

CTextCapValidator* CTextCapValidator::cap(QLineEdit* edit, int characters, int fieldWidth, Blanks blanks)
{
    auto* validator = new CTextCapValidator(characters, fieldWidth, blanks, edit);
    edit->setMaxLength(kNoLengthLimit);
    edit->setValidator(validator);
    return validator;
}

CTextCapValidator* CTextCapValidator::cap(QComboBox* box, int characters, int fieldWidth, Blanks blanks)
{
    auto* validator = new CTextCapValidator(characters, fieldWidth, blanks, box);
    if (box->lineEdit())
        box->lineEdit()->setMaxLength(kNoLengthLimit);
    box->setValidator(validator);
    return validator;
}

int CTextCapValidator::characterCount(const QString& text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int count = 0;
    // The finder starts at 0 and answers -1 once no boundary is left, so an empty text counts 0.
    while (finder.toNextBoundary() > 0)
        ++count;
    return count;
}
