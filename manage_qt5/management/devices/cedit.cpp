/*
 * Emits focusIn once, on the first focus event; the growing counter silences later ones.
 */
#include "cedit.h"

CEdit::CEdit(QWidget* parent)
    : QLineEdit(parent)
{
}

void CEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    if (m_focusIns == 0)
        emit focusIn();
    ++m_focusIns;
}

void CEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
}
