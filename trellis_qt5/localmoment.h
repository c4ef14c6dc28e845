// Local dates and times as the operator enters them, turned into moments.
#ifndef LOCALMOMENT_H
#define LOCALMOMENT_H

#include "trellis_qt5_global.h"

#include <QDateTime>

namespace LocalMoment {

// The local moment of a date and a time of day. A time that a clock change
// skips (the hour lost when summer time starts) is no moment at all: it
// becomes the first moment after the skip, the time the clocks were put
// forward to. Invalid only when the date or the time is.
TRELLIS_QT5_EXPORT QDateTime existing(const QDate& date, const QTime& time);

// The same for a local date-time that may lie in such a skip: its date and
// time of day are kept even where the date-time itself is invalid.
TRELLIS_QT5_EXPORT QDateTime existing(const QDateTime& local);

// What a time editor showing "HH:mm:ss" shows of a time: a time it held
// below that would be committed unseen.
TRELLIS_QT5_EXPORT QTime wholeSeconds(const QTime& time);

} // namespace LocalMoment

#endif
