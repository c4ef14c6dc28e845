// The alarm lamp's blinking without a widget: one tick of a lamp on the
// elapsed-time counter that all lamps share.
#ifndef FLASHPHASE_H
#define FLASHPHASE_H

#include "trellis_qt5_global.h"

namespace FlashPhase {

constexpr unsigned int kTickMs = 100;

// Adds a tick to the counter; true when the lamp's phase is over, and then
// the counter starts again from 0.
TRELLIS_QT5_EXPORT bool tick(unsigned int* counter, bool lit, unsigned int litTime, unsigned int darkTime);

} // namespace FlashPhase

#endif
