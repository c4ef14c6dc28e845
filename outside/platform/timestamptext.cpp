/*
 * Turns a time value into digits by way of localtime_r, with zero and unusable values answered
 * apart.
 */
#include "timestamptext.h"

#include <cstdio>
#include <ctime>
#include <limits>

QByteArray timeStampText(qint64 time)
{
    if (time == 0)
        return QByteArrayLiteral("0000-00-00 00:00:00");
    // Where time_t has 32 bits, the cast below would cut larger values.
    if (time < std::numeric_limits<time_t>::min() || time > std::numeric_limits<time_t>::max())
        return {};
    const time_t t = static_cast<time_t>(time);
    struct tm local;
    if (!localtime_r(&t, &local))
        return {};
    char text[32];
    // tm counts years from 1900 and months from 0: 117 and 3 give "201704".
    const int n = std::snprintf(text, sizeof(text), "%04d%02d%02d%02d%02d%02d", local.tm_year + 1900,
                                local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    if (n != 14) // a year beyond four digits would not fit the name
        return {};
    return QByteArray(text, n);
}
