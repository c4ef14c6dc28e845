#ifndef ARTBANK_H
#define ARTBANK_H

#include <QtCore/qglobal.h>

#if defined(ARTBANK_LIBRARY)
#  define ARTBANK_EXPORT Q_DECL_EXPORT
#else
#  define ARTBANK_EXPORT Q_DECL_IMPORT
#endif

// The client's style sheet, images and translations under ":/Resources",
// registered while this library is loaded. The class only gives the
// client's libraries something to link against.
class ARTBANK_EXPORT Artbank
{
public:
    Artbank();
    ~Artbank();
    Artbank& operator=(const Artbank& other);
};

#endif
