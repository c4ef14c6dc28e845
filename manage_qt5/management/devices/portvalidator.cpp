/*
 * Judges the whole text after every edit; each leading part of a valid port is itself Acceptable.
 */
#include "portvalidator.h"

PortValidator::PortValidator(QObject* parent)
    : QIntValidator(1, 65535, parent)
{
}

QValidator::State PortValidator::validate(QString& input, int&) const
{
    if (input.isEmpty())
        return Intermediate;
    // Five digits at most keep toInt() from overflowing.
    if (input.size() > 5 || input.at(0) == QLatin1Char('0'))
        return Invalid;
    for (const QChar c : input) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return Invalid;
    }
    return input.toInt() <= 65535 ? Acceptable : Invalid;
}
