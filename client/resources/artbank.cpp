#include "artbank.h"

// The resource tree registers itself at load (the compiled resource file's
// own initializer) and unregisters at unload.

Artbank::Artbank() = default;

Artbank::~Artbank() = default;

Artbank& Artbank::operator=(const Artbank&)
{
    return *this;
}
