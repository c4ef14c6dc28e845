/*
 * Runs a page with a template row above a table of camera rows that are edited in memory. The
 * constructor reads the schedules and the rows, and m_read records whether both succeeded.
 * ApplySItem copies the template into the checked rows. A schedule saved from either the template
 * row or a camera row leads to initInfo, which reads everything anew after a failed start and
 * otherwise refreshes the rows in place. m_rows owns the rows and the model refers to them, so the
 * model has to let go first.
 */
#include "wizardstorageinfo.h"

#include "camerarecords.h"
#include "recordfield.h"
#include "storagemodel.h"
#include "textmessagebox.h"
#include "templaterows.h"
#include "templatetables.h"
#include "timetable.h"
#include "vrdelegate.h"
#include "vrmodel.h"

#include <QTableView>
#include <QTableWidget>


namespace {
const int kMinSeconds = 3;
const int kMaxSeconds = 255;
// One width per column; the count of 8 given to fitColumns has to match.
const int kWidths[] = { 60, 130, 140, 120, 90, 65, 90, 65 };
}

CStorageInfo::CStorageInfo(QWidget* parent)
    : QWidget(parent)
{
    m_templateTable = CTemplateTables::templateTable(this, { QString(), QString(), tr("Record on"), tr("Schedule"),
                                                             tr("Pre-recording"), tr("Second(s)"),
                                                             tr("Post-recording"), tr("Second(s)") });
    m_template = new CStorageModel(QString(), tr("Template->"), m_templateTable, 0, this);
    connect(m_template, &CStorageModel::upSch, this, &CStorageInfo::initInfo);

    // Eight headings, none of them for the "Open" column 8 of CVRModel, and the delegate's
    // cameraChanged is not connected here.
    m_model = new CVRModel({ tr("Apply\nTemplate"), tr("Camera Name"), tr("Record on"), tr("Schedule"),
                             tr("Pre-\nrecording"), tr("Second(s)"), tr("Post-\nrecording"), tr("Second(s)") },
                           this);
    m_delegate = new CVRDelegate(this);
    bool schedulesRead = false;
    m_delegate->setScheduleList(scheduleList(&schedulesRead));
    connect(m_delegate, &CVRDelegate::showSchedule, this, &CStorageInfo::showSchedule);
    m_cameraTable = CTemplateTables::cameraTable(this, m_model, m_delegate);
    // loadRows stands on the left so that it runs even when the schedules could not be read;
    // swapped, the table would stay empty in that case.
    m_read = loadRows() && schedulesRead;
    TemplateRows::fitColumns(m_templateTable, m_cameraTable, kWidths, 8, { 1, 3 });

    CTemplateTables::layOut(this,
                            tr("<P>&nbsp;&nbsp;Select liveand recording frame rate for each camera.<br>\t\t\t\t\t\t\t\t"
                               "&nbsp;&nbsp;Select pre- and post- recording and length if recording on video motion "
                               "detection.</p>"),
                            tr("Live and recording settings"), m_templateTable, m_cameraTable);
}

// Members are destroyed before the QWidget base deletes its children, so m_rows is gone while the
// view and model still exist.
CStorageInfo::~CStorageInfo()
{
    // The view may still ask the model about rows while it goes.
    m_cameraTable->setModel(nullptr);
}

QStringList CStorageInfo::scheduleList(bool* read) const
{
    // The fixed first entry keeps index 0 free of real schedules, as CVRDelegate::setModelData
    // requires.
    QStringList list { tr("Edit") };
    for (const __tagZkSchedulesInfo& schedule : CameraRecords::recordingSchedules(read))
        list << CameraRecords::shownScheduleName(RecordField::text(schedule.name));
    return list;
}

bool CStorageInfo::loadRows()
{
    return TemplateRows::loadRows(m_model, m_rows, QString(), false, [](VideoRecordRow& row, const __tagZkStorageInfo& record) {
        row.recordMode = record.recordMode;
        // The row keeps the name as shown, which for ALWAYS can differ from the stored one in the
        // record.
        row.scheduleName = CameraRecords::shownScheduleName(RecordField::text(record.schedule.name));
        row.preRecordEnabled = record.preRecordEnabled != 0;
        row.preRecordSeconds = record.preRecordSeconds;
        row.postRecordEnabled = record.postRecordEnabled != 0;
        row.postRecordSeconds = record.postRecordSeconds;
    });
}

void CStorageInfo::initInfo()
{
    bool schedulesRead = false;
    const QStringList schedules = scheduleList(&schedulesRead);
    // Once true, m_read stays true: a later failure only shows a message. Until then the rows are
    // rebuilt, and edits made in them are dropped.
    if (!m_read) {
        // Nothing was read yet: the page is read now, or still says why not.
        m_delegate->setScheduleList(schedules);
        m_template->initInfo();
        // The model forgets the rows before m_rows frees them; the other way round it would hold
        // dangling pointers.
        m_model->removeAll();
        m_rows.clear();
        m_read = loadRows() && schedulesRead;
        return;
    }
    // A schedule was saved: the rows show what it changed, and keep the
    // user's other changes, still to be written by Finish.
    if (!schedulesRead || !TemplateRows::refreshRows(m_model, QString(), &TemplateRows::followRecording)) {
        TextMessageBox::failure(this, tr("Orvel"), CameraRead::failureText(),
                                CameraRead::reason(CameraRead::Unreadable), QString(), tr("OK"));
        return;
    }
    // Reached only after both reads succeeded, so on a failure the delegate and the template row
    // keep their former schedule lists.
    m_delegate->setScheduleList(schedules);
    m_template->initInfo();
}

void CStorageInfo::SelectSAllItem()
{
    TemplateRows::checkAll(m_model, true);
}

void CStorageInfo::ClearSAllItem()
{
    TemplateRows::checkAll(m_model, false);
}

// Text above the range is cut as well: 300 gives 255, while 200 stays 200. The fields are written
// directly, not through CVRModel::setData, so its rule that clears or fills the schedule does not
// run; mode and schedule come from the template as a pair.
void CStorageInfo::ApplySItem()
{
    // Below 3 seconds, empty included, a camera records 3.
    const int pre = qBound(kMinSeconds, m_template->preRecordText().toInt(), kMaxSeconds);
    const int post = qBound(kMinSeconds, m_template->postRecordText().toInt(), kMaxSeconds);
    TemplateRows::applyToChecked(m_model, [&](VideoRecordRow& row) {
        row.recordMode = m_template->recordMode();
        row.scheduleName = m_template->scheduleName();
        row.preRecordEnabled = m_template->preRecordEnabled();
        row.preRecordSeconds = pre;
        row.postRecordEnabled = m_template->postRecordEnabled();
        row.postRecordSeconds = post;
    });
}

// Opens the schedule editor for a camera row, and does nothing if no row has that name. The editor
// receives the row's present mode and schedule, unsaved edits included, but the channel id from
// the stored record.
void CStorageInfo::showSchedule(const QString& cameraName)
{
    const VideoRecordRow* chosen = nullptr;
    for (const VideoRecordRow* row : m_model->rows()) {
        if (row->cameraName == cameraName)
            chosen = row;   // the last row of that name
    }
    if (!chosen)
        return;
    // On the heap because show() returns at once; a local object would be destroyed before the
    // user saw it.
    m_editor = new CTimetable(false, this);
    connect(m_editor, &CTimetable::isChange, this, &CStorageInfo::initInfo);
    // Has to come before show(), since modality set on a visible window does not take effect.
    m_editor->setModal(true);
    m_editor->setInfo(cameraName, chosen->scheduleName, RecordField::text(chosen->record.channelGuid),
                      chosen->recordMode);
    m_editor->show();
}
