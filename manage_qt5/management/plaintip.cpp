/*
 * Escapes plain text into markup that renders as the same letters.
 */
#include "plaintip.h"

#include <QTextDocument>

QString plainTip(const QString& text)
{
    return text.isEmpty() ? QString() : Qt::convertFromPlainText(text, Qt::WhiteSpacePre);
}
