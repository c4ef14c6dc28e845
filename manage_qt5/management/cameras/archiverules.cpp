/*
 * Compares and formats times of day held as text.
 */
#include "archiverules.h"

#include <QTime>

bool ArchiveRules::tooClose(const QStringList& times, const QString& candidate)
{
    const QTime wanted = QTime::fromString(candidate, QStringLiteral("hh:mm:ss"));
    for (const QString& text : times) {
        // 10800000 ms is three hours, itself allowed: 09:00:00 to 12:00:00 passes, to 11:59:59
        // does not. An unparsable time gives 0 and counts as too close.
        const int d = QTime::fromString(text, QStringLiteral("hh:mm:ss")).msecsTo(wanted);
        if (d > -10800000 && d < 10800000)
            return true;
    }
    return false;
}

QString ArchiveRules::padded(const QString& time)
{
    QStringList parts = time.split(QLatin1Char(':'));
    for (QString& part : parts)
        part = part.rightJustified(2, QLatin1Char('0'));
    return parts.join(QLatin1Char(':'));
}
