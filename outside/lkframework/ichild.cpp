/*
 * Defines the empty constructor and destructor out of line, inside this library.
 */
#include "ichild.h"

IChild::IChild() = default;
IChild::~IChild() = default;
