#include "trellis_qt5_global.h"
