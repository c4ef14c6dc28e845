/*
 * Makes classes exported while TRELLIS_QT5_LIBRARY is defined and imported otherwise.
 */
#ifndef TRELLIS_QT5_GLOBAL_H
#define TRELLIS_QT5_GLOBAL_H

#include <QtCore/qglobal.h>

#if defined(TRELLIS_QT5_LIBRARY)
#  define TRELLIS_QT5_EXPORT Q_DECL_EXPORT
#else
#  define TRELLIS_QT5_EXPORT Q_DECL_IMPORT
#endif

#endif
