/*
 * Emits its own signal before QLineEdit handles the focus event, so receivers act first.
 */
#include "pathedit.h"

CPathEdit::CPathEdit(QWidget* parent)
    : QLineEdit(parent)
{
}

void CPathEdit::focusInEvent(QFocusEvent* event)
{
    emit focusIn();
    QLineEdit::focusInEvent(event);
}

void CPathEdit::focusOutEvent(QFocusEvent* event)
{
    emit focusOut();
    QLineEdit::focusOutEvent(event);
}
