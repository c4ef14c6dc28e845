/*
 * Finds cameras whose record mode needs a schedule they lack, and asks whether to save them all
 * the same. saveConfirmed() runs the caller's save, which reports such cameras in a Found; after a
 * Yes their channels join the confirmed set and the save runs again. This repeats until nothing is
 * reported or the user says No.
 */
#include "missingschedule.h"

#include "recordfield.h"
#include "textmessagebox.h"

#include <QCoreApplication>

// The three lists run in parallel, one index for one camera, so they are extended together. A
// channel already listed is not added twice.
void MissingSchedule::Found::add(const __tagZkStorageInfo& merged, const QString& camera,
                                 const QString& goneSchedule)
{
    const QString channel = RecordField::text(merged.channelGuid);
    if (!lacksOne(merged.recordMode, RecordField::text(merged.schedule.name)) || channels.contains(channel))
        return;
    channels << channel;
    cameras << camera;
    goneSchedules << goneSchedule;
}

// Copies the entries whose channel is not yet confirmed, keeping the three lists in step.
MissingSchedule::Found MissingSchedule::Found::unconfirmed(const QSet<QString>& confirmedChannels) const
{
    Found left;
    for (int i = 0; i < channels.size(); ++i) {
        if (confirmedChannels.contains(channels.at(i)))
            continue;
        left.channels << channels.at(i);
        left.cameras << cameras.at(i);
        left.goneSchedules << goneSchedules.at(i);
    }
    return left;
}

QStringList MissingSchedule::Found::gone() const
{
    QStringList names;
    for (const QString& name : goneSchedules) {
        // An empty name means there is no deleted schedule to tell of. Two cameras that lost
        // "Night" give a single line.
        if (!name.isEmpty() && !names.contains(name))
            names << name;
    }
    return names;
}

bool MissingSchedule::lacksOne(int recordMode, const QString& scheduleName)
{
    // Modes 2 and 3 are motion detection and timer recording; a name of blanks counts as no
    // schedule.
    return recordMode >= 2 && scheduleName.trimmed().isEmpty();
}

bool MissingSchedule::saveAnyway(QWidget* parent, const QStringList& cameras, const QStringList& goneSchedules)
{
    const QString text = QCoreApplication::translate(
        "MissingSchedule", "%1: recording on motion or by timer needs a schedule. Without one the camera does not "
                           "record. Save anyway?").arg(cameras.join(QStringLiteral(", ")));
    // Why a schedule the user chose is missing: it was deleted meanwhile.
    QStringList reasons;
    for (const QString& name : goneSchedules)
        reasons << QCoreApplication::translate("MissingSchedule", "The schedule \"%1\" is not stored.").arg(name);
    return TextMessageBox::run(parent, QMessageBox::Warning, QCoreApplication::translate("MissingSchedule", "Orvel"),
                               text,
                               { QCoreApplication::translate("MissingSchedule", "Yes"),
                                 QCoreApplication::translate("MissingSchedule", "No") },
                               1, 1, QString(), reasons.join(QLatin1Char('\n')))
        == 0;
}

bool MissingSchedule::saveConfirmed(QWidget* parent,
                                    const std::function<void(const QSet<QString>& confirmed, Found* found)>& save)
{
    QSet<QString> confirmed;
    // The save has to leave confirmed channels out of its report, or the same question comes back.
    // A camera that loses its schedule between two passes is still asked about.
    for (;;) {
        Found found;
        save(confirmed, &found);
        if (found.isEmpty())
            return true;
        if (!saveAnyway(parent, found.cameras, found.gone()))
            return false;
        // Confirmed by channel GUID, the key unconfirmed() looks up, and not by the camera's name.
        for (const QString& channel : qAsConst(found.channels))
            confirmed.insert(channel);
    }
}
