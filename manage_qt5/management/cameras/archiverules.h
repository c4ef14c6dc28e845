// Archiving times: at most five times of day, at least three hours apart
// (times of day: 23:00 and 01:00 are 22 hours apart).
#ifndef ARCHIVERULES_H
#define ARCHIVERULES_H

#include <QStringList>

class ArchiveRules
{
public:
    static constexpr int maxTimes = 5;

    // True when the candidate lies less than three hours from one of the times.
    static bool tooClose(const QStringList& times, const QString& candidate);
    // "9:5:0" -> "09:05:00".
    static QString padded(const QString& time);
};

#endif
