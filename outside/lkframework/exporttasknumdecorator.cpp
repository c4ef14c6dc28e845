/*
 * Copies the logic's present export count once, since the signal reports changes only; the cast
 * picks the int overload of setMessage().
 */
#include "exporttasknumdecorator.h"

#include "lklogic.h"

ExportTaskNumDecorator::ExportTaskNumDecorator(QWidget* decorated, QWidget* parent)
    : MessageDecorator(decorated, parent)
{
    LkLogic* logic = LkLogic::instance();
    setMessage(logic->exportTaskCount());
    connect(logic, &LkLogic::exportTaskCountChanged, this,
            static_cast<void (MessageDecorator::*)(int)>(&MessageDecorator::setMessage));
}
