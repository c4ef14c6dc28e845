/*
 * Marks symbols for export inside the library's build, for import elsewhere.
 */
#ifndef LKTOOLBAR_GLOBAL_H
#define LKTOOLBAR_GLOBAL_H

#include <QtCore/qglobal.h>

#if defined(LKTOOLBAR_LIBRARY)
#  define LKTOOLBAR_EXPORT Q_DECL_EXPORT
#else
#  define LKTOOLBAR_EXPORT Q_DECL_IMPORT
#endif

#endif
