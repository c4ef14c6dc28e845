/*
 * Sorts the dialog's schedules by a three-way comparison of the copy first read, the edited copy
 * and the record stored now. All of it happens in the constructor: the loop fills the result lists
 * and the current record, then findTaken() checks the names they would leave behind. The accessors
 * only hand out these results, and nothing here writes to the database.
 */
#include "schedulemerge.h"

#include "editmerge.h"
#include "recordfield.h"

namespace {

QString guidOf(const __tagZkSchedulesInfo& record) { return RecordField::text(record.guid); }

// The result points into the caller's array, so that array must outlive its use.
const __tagZkSchedulesInfo* findStored(const __tagZkSchedulesInfo* stored, int count, const QString& guid)
{
    for (int i = 0; i < count; ++i)
        if (guidOf(stored[i]) == guid)
            return &stored[i];
    return nullptr;
}

} // namespace

ScheduleMerge::ScheduleMerge(const std::vector<__tagZkSchedulesInfo>& working,
                             const QHash<QString, __tagZkSchedulesInfo>& loaded, const __tagZkSchedulesInfo* stored,
                             int storedCount, const QString& currentGuid)
    : m_current(RecordField::zeroed<__tagZkSchedulesInfo>())
{
    for (const __tagZkSchedulesInfo& edited : working) {
        const QString guid = guidOf(edited);
        // The empty test keeps a record without a GUID from counting as current when no schedule
        // is applied.
        const bool isCurrent = !currentGuid.isEmpty() && guid == currentGuid;
        const auto before = loaded.constFind(guid);
        if (before == loaded.constEnd()) {
            m_added.push_back(edited);
            if (isCurrent) {
                m_current = edited;
                m_hasCurrent = true;
            }
            continue;
        }
        const __tagZkSchedulesInfo* now = findStored(stored, storedCount, guid);
        // Compared with the copy first read, not the stored one, so another window's change does
        // not count as an edit here.
        const bool edits = RecordField::text(before->scheduleText) != RecordField::text(edited.scheduleText)
                           || RecordField::text(before->name) != RecordField::text(edited.name);
        if (!now) {
            // Storing it again would bring back what another window deleted,
            // without the cameras that used it.
            if (edits || isCurrent)
                m_gone << RecordField::text(edited.name);
            continue;
        }
        __tagZkSchedulesInfo merged = *now;
        bool differs = EditMerge::takeText(merged.scheduleText, before->scheduleText, edited.scheduleText);
        // takeText() stands left of the || because a text change would otherwise short-circuit it
        // and lose the new name.
        differs = EditMerge::takeText(merged.name, before->name, edited.name) || differs;
        if (differs)
            m_changed.push_back(merged);
        // Set even when nothing differs: the caller needs the applied record although changed()
        // lacks it.
        if (isCurrent) {
            m_current = merged;
            m_hasCurrent = true;
        }
    }
    findTaken(stored, storedCount);
}

void ScheduleMerge::findTaken(const __tagZkSchedulesInfo* stored, int storedCount)
{
    // Each schedule's name as the save would leave it, by GUID.
    QHash<QString, QString> names;
    for (int i = 0; i < storedCount; ++i)
        names.insert(guidOf(stored[i]), RecordField::text(stored[i].name));
    // Inserting replaces the stored name under the same GUID, so two schedules that swap names do
    // not clash.
    for (const auto* written : { &m_changed, &m_added })
        for (const __tagZkSchedulesInfo& record : *written)
            names.insert(guidOf(record), RecordField::text(record.name));
    // Only a name the save brings: one stored twice already is not the user's doing.
    for (const auto* written : { &m_changed, &m_added })
        for (const __tagZkSchedulesInfo& record : *written) {
            const QString name = RecordField::text(record.name);
            const __tagZkSchedulesInfo* now = findStored(stored, storedCount, guidOf(record));
            // The record itself accounts for one key, so a clash needs a second GUID with that
            // name.
            if ((!now || RecordField::text(now->name) != name) && names.keys(name).size() > 1
                && !m_taken.contains(name))
                m_taken << name;
        }
}

const __tagZkSchedulesInfo* ScheduleMerge::current() const
{
    return m_hasCurrent ? &m_current : nullptr;
}
