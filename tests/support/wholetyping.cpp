/*
 * Sends key presses straight to a widget, one for each grapheme, and checks text for split
 * surrogate pairs.
 */
#include "wholetyping.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QTextBoundaryFinder>
#include <QWidget>

namespace WholeTyping {

void type(QWidget* field, const QString& text)
{
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    // toNextBoundary() gives -1 past the end, which stops the loop; "a" and a two-unit emoji go
    // out as 0 to 1 and 1 to 3.
    for (int from = 0, to = characters.toNextBoundary(); to > 0; from = to, to = characters.toNextBoundary()) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text.mid(from, to - from));
        QCoreApplication::sendEvent(field, &press);
    }
}

void repeat(QWidget* field, const QString& character, int count)
{
    for (int i = 0; i < count; ++i)
        type(field, character);
}

bool whole(const QString& text)
{
    for (int i = 0; i < text.size(); ++i) {
        // A pair is stepped over as one; a high surrogate at the very end falls to the failing
        // branch.
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        else if (text.at(i).isSurrogate())
            return false;
    }
    return true;
}

} // namespace WholeTyping
