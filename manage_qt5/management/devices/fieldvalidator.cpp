/*
 * Accepts text only while its UTF-8 bytes leave room for a terminator.
 */
#include "fieldvalidator.h"

FieldValidator::FieldValidator(int width, QObject* parent)
    : QValidator(parent)
    , m_width(width)
{
}

QValidator::State FieldValidator::validate(QString& input, int&) const
{
    return input.toUtf8().size() < m_width ? Acceptable : Invalid;
}
