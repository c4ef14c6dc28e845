// Typing as a keyboard or an input method does: each character one key
// press, whole (QTest::keyClicks would send half an emoji at a time).
#ifndef WHOLETYPING_H
#define WHOLETYPING_H

#include <QString>

class QWidget;

namespace WholeTyping {

// Each character of text (as the user sees characters) in a key press of its own.
void type(QWidget* field, const QString& text);
// The same character count times.
void repeat(QWidget* field, const QString& character, int count);
// Nothing but whole characters: no surrogate without its partner.
bool whole(const QString& text);

} // namespace WholeTyping

#endif
