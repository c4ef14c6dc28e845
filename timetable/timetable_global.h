/*
 * Code built with TIMETABLE_LIBRARY defined exports the marked classes; other code imports them.
 */
#ifndef TIMETABLE_GLOBAL_H
#define TIMETABLE_GLOBAL_H

#include <QtCore/qglobal.h>

#if defined(TIMETABLE_LIBRARY)
#  define TIMETABLE_EXPORT Q_DECL_EXPORT
#else
#  define TIMETABLE_EXPORT Q_DECL_IMPORT
#endif

#endif
