#ifndef LOOKOUT_TIMESTAMP_H
#define LOOKOUT_TIMESTAMP_H

#include <QByteArray>
#include <QtGlobal>

namespace Lookout {

// The client's crash dumps are named "Orvel Client 6.1.42.4_", this stamp
// and ".dmp".
extern const char* const kDumpPrefix;

// The local time of a time value (seconds since 1970) as 14 digits, year
// to second; 0 gives fourteen zeros, a value without a local time an empty
// text.
QByteArray timeStampText(qint64 time);

} // namespace Lookout

#endif
