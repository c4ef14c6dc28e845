/*
 * Exports the library's symbols while it is built, imports them elsewhere.
 */
#ifndef ALMANAC_GLOBAL_H
#define ALMANAC_GLOBAL_H

#include <QtCore/qglobal.h>

#if defined(ALMANAC_LIBRARY)
#  define ALMANAC_EXPORT Q_DECL_EXPORT
#else
#  define ALMANAC_EXPORT Q_DECL_IMPORT
#endif

#endif
