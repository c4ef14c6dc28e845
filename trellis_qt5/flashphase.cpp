/*
 * Advances a counter and reports when a lit or dark phase ends.
 */
#include "flashphase.h"

namespace FlashPhase {

bool tick(unsigned int* counter, bool lit, unsigned int litTime, unsigned int darkTime)
{
    *counter += kTickMs;
    // From 0, a limit of 300 is reached on the third tick.
    if (*counter < (lit ? litTime : darkTime))
        return false;
    *counter = 0;
    return true;
}

} // namespace FlashPhase
