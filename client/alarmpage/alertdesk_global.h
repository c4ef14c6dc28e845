/*
 * Chooses export or import linkage for the alarm page library's classes.
 */
#ifndef ALERTDESK_GLOBAL_H
#define ALERTDESK_GLOBAL_H

#include <QtCore/qglobal.h>

#if defined(ALERTDESK_LIBRARY)
#  define ALERTDESK_EXPORT Q_DECL_EXPORT
#else
#  define ALERTDESK_EXPORT Q_DECL_IMPORT
#endif

#endif
