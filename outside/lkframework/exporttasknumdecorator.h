#ifndef EXPORTTASKNUMDECORATOR_H
#define EXPORTTASKNUMDECORATOR_H

#include "lkframework_global.h"
#include "messagedecorator.h"

// Shows the number of pending export tasks of the logic on the decorated
// widget, and follows it as it changes.
class LKLOGIC_EXPORT ExportTaskNumDecorator : public MessageDecorator
{
    Q_OBJECT

public:
    ExportTaskNumDecorator(QWidget* decorated, QWidget* parent = nullptr);
};

#endif
