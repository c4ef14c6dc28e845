/*
 * Checks characters first, then length and value, so that empty text alone is Intermediate.
 */
#include "boundedintvalidator.h"

BoundedIntValidator::BoundedIntValidator(int top, QObject* parent)
    : QValidator(parent)
    , m_top(top)
{
}

QValidator::State BoundedIntValidator::validate(QString& input, int&) const
{
    if (input.isEmpty())
        return Intermediate;
    for (const QChar c : input) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return Invalid;
    }
    // Leading zeros would let a long text hide a value past the top.
    bool ok = false;
    // Ten digits suffice for the largest int, 2147483647. With eleven, as in 00000000005, ok stays
    // false and the text is Invalid.
    const qlonglong value = input.size() > 10 ? -1 : input.toLongLong(&ok);
    return ok && value <= m_top ? Acceptable : Invalid;
}

void BoundedIntValidator::fixup(QString& input) const
{
    if (input.isEmpty())
        input = QStringLiteral("0");
}
