#include "missingschedule.h"

#include "textmessagebox.h"

#include <QCoreApplication>

bool MissingSchedule::lacksOne(int recordMode, const QString& scheduleName)
{
    return recordMode >= 2 && scheduleName.trimmed().isEmpty();
}

bool MissingSchedule::saveAnyway(QWidget* parent, const QStringList& cameras)
{
    const QString text = QCoreApplication::translate(
        "MissingSchedule", "%1: recording on motion or by timer needs a schedule. Without one the camera does not "
                           "record. Save anyway?").arg(cameras.join(QStringLiteral(", ")));
    return TextMessageBox::warning(parent, QCoreApplication::translate("MissingSchedule", "Orvel"), text,
                                   { QCoreApplication::translate("MissingSchedule", "Yes"),
                                     QCoreApplication::translate("MissingSchedule", "No") },
                                   1, 1) == 0;
}
