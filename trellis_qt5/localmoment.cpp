#include "localmoment.h"

namespace LocalMoment {

namespace {

// The wall-clock reading of a moment, as a number that orders like the
// reading itself.
qint64 wallClock(qint64 secs)
{
    const QDateTime local = QDateTime::fromSecsSinceEpoch(secs, Qt::LocalTime);
    return QDateTime(local.date(), local.time(), Qt::UTC).toSecsSinceEpoch();
}

// A zone's offset on a day near the skip, where the clock reads normally.
int offsetNear(const QDate& date, const QTime& time, int days)
{
    const QDateTime near(date.addDays(days), time, Qt::LocalTime);
    return near.isValid() ? near.offsetFromUtc() : 0;
}

} // namespace

QDateTime existing(const QDate& date, const QTime& time)
{
    if (!date.isValid() || !time.isValid())
        return QDateTime();
    const QDateTime plain(date, time, Qt::LocalTime);
    if (plain.isValid())
        return plain;
    // The skipped reading lies between the moments it would name with the
    // offsets before and after the change; the first moment whose clock
    // reads at least as much is where the clocks went on. A skip is whole
    // seconds long.
    const qint64 wanted = QDateTime(date, time.addMSecs(-time.msec()), Qt::UTC).toSecsSinceEpoch();
    qint64 low = wanted - qMax(offsetNear(date, time, -1), offsetNear(date, time, 1));
    qint64 high = wanted - qMin(offsetNear(date, time, -1), offsetNear(date, time, 1));
    if (wallClock(high) < wanted)
        return QDateTime();
    while (low < high) {
        const qint64 middle = low + (high - low) / 2;
        if (wallClock(middle) < wanted)
            low = middle + 1;
        else
            high = middle;
    }
    return QDateTime::fromSecsSinceEpoch(high, Qt::LocalTime);
}

QDateTime existing(const QDateTime& local)
{
    if (local.isValid())
        return local;
    if (local.timeSpec() != Qt::LocalTime)
        return QDateTime();
    return existing(local.date(), local.time());
}

QTime wholeSeconds(const QTime& time)
{
    return QTime(time.hour(), time.minute(), time.second());
}

} // namespace LocalMoment
