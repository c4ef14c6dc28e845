/*
 * Switches each library's classes between export and import: a library's own build defines its
 * LIBRARY macro and exports, while code that includes the header without that macro imports the
 * same classes.
 */
#ifndef LKFRAMEWORK_GLOBAL_H
#define LKFRAMEWORK_GLOBAL_H

#include <QtCore/qglobal.h>

// Each client framework library exports its own classes.
#if defined(LKLOGIC_LIBRARY)
#  define LKLOGIC_EXPORT Q_DECL_EXPORT
#else
#  define LKLOGIC_EXPORT Q_DECL_IMPORT
#endif

#if defined(LKPLAYVIEW_LIBRARY)
#  define LKPLAYVIEW_EXPORT Q_DECL_EXPORT
#else
#  define LKPLAYVIEW_EXPORT Q_DECL_IMPORT
#endif

#if defined(LKMAINFRAME_LIBRARY)
#  define LKMAINFRAME_EXPORT Q_DECL_EXPORT
#else
#  define LKMAINFRAME_EXPORT Q_DECL_IMPORT
#endif

#if defined(TRELLIS_LIBRARY)
#  define TRELLIS_EXPORT Q_DECL_EXPORT
#else
#  define TRELLIS_EXPORT Q_DECL_IMPORT
#endif

#endif
