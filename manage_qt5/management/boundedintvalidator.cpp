/*
 * Checks typed digits against an inclusive range and, when editing ends, raises text that is too
 * low.
 */
#include "boundedintvalidator.h"

CBoundedIntValidator::CBoundedIntValidator(int bottom, int top, QObject* parent)
    : QValidator(parent)
    , m_bottom(bottom)
    , m_top(top)
{
}

void CBoundedIntValidator::setRange(int bottom, int top)
{
    m_bottom = bottom;
    m_top = top;
    emit changed();
}

QValidator::State CBoundedIntValidator::validate(QString& input, int&) const
{
    if (input.isEmpty())
        return Intermediate;
    // A minus sign is refused too, so a negative number cannot be typed even if the bottom is
    // below zero.
    for (const QChar c : input) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return Invalid;
    }
    bool ok = false;
    // 64 bits let a number beyond int compare correctly; longer ones fail to convert. For 10 to
    // 50, "5" is Intermediate and "51" Invalid.
    const qlonglong value = input.toLongLong(&ok);
    if (!ok || value > m_top)
        return Invalid;
    return value < m_bottom ? Intermediate : Acceptable;
}

void CBoundedIntValidator::fixup(QString& input) const
{
    bool ok = false;
    const qlonglong value = input.toLongLong(&ok);
    if (!ok || value < m_bottom)
        input = QString::number(m_bottom);
}
