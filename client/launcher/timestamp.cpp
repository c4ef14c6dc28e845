#include "timestamp.h"

#include "timestamptext.h"

namespace Lookout {

const char* const kDumpPrefix = "Orvel Client 6.1.42.4_";

QByteArray timeStampText(qint64 time)
{
    // The platform's stamp writes the zero time in its own form.
    if (time == 0)
        return QByteArray(14, '0');
    return ::timeStampText(time);
}

} // namespace Lookout
