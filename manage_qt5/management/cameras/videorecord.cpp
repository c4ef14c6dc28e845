/*
 * Shows the recording settings of one or more cameras as editable rows under a template row whose
 * values can be copied into the checked ones. Rows are loaded once in the constructor; edits then
 * live in those rows, and this page does not write them itself. When a schedule changes, initInfo
 * reads the schedules and stored rows again and merges them under the user's edits. The delegate's
 * signals open the schedule editor, whose own signal leads back to initInfo.
 */
#include "videorecord.h"

#include "cameraread.h"
#include "camerarecords.h"
#include "textmessagebox.h"
#include "templaterows.h"
#include "videorecordmodel.h"
#include "vrdelegate.h"
#include "vrmodel.h"
#include "timetable.h"

#include <QTableView>
#include <QTableWidget>

namespace {
const int kMinSeconds = 3;
const int kMaxSeconds = 255;
// One list for both tables: the template table uses the first 8 widths, the camera table all 9.
const int kWidths[] = { 60, 120, 120, 120, 80, 67, 80, 67, 60 };
}

// The order matters: the template row needs its table, the signals need the delegate, and the
// columns are fitted only when all rows are in.
CVideoRecord::CVideoRecord(const QString& cameraName, QWidget* parent)
    : QWidget(parent)
    , m_cameraName(cameraName)
{
    buildTables();
    layOut();
    m_template = new CVideoRecordModel(QString(), tr("Template->"), m_templateTable, this);
    connect(m_delegate, &CVRDelegate::showSchedule, this, &CVideoRecord::showSchedule);
    connect(m_delegate, &CVRDelegate::cameraChanged, this, &CVideoRecord::cameraChanged);
    connect(m_template, &CVideoRecordModel::upSch, this, &CVideoRecord::initInfo);
    bool schedulesRead = false;
    m_delegate->setScheduleList(scheduleList(&schedulesRead));
    // loadRows stands first so that the rows are loaded even when the schedules could not be read;
    // m_read is true only when both reads succeeded.
    m_read = loadRows(true) && schedulesRead;
    // Columns 1 and 3, camera name and schedule, do not widen to long texts in the camera table.
    TemplateRows::fitColumns(m_templateTable, m_cameraTable, kWidths, 9, { 1, 3 });
}

// The rows belong to m_rows, which is destroyed before QWidget deletes the child table and model,
// so the view is detached while the model's row pointers are still valid.
CVideoRecord::~CVideoRecord()
{
    // The view may still ask the model about rows while it goes.
    m_cameraTable->setModel(nullptr);
}

void CVideoRecord::buildTables()
{
    m_templateTable = new QTableWidget(0, 8, this);
    m_templateTable->setHorizontalHeaderLabels({ QString(), QString(), tr("Record on"), tr("Schedule"),
                                                 tr("Pre-\nrecording"), tr("Second(s)"), tr("Post-\nrecording"),
                                                 tr("Second(s)") });
    TemplateRows::setUpTemplateTable(m_templateTable, kWidths, 8);

    m_model = new CVRModel({ tr("Apply\nTemplate"), tr("Camera Name"), tr("Record on"), tr("Schedule"),
                             tr("Pre-\nrecording"), tr("Second(s)"), tr("Post-\nrecording"), tr("Second(s)"),
                             QString() },
                           this);
    m_delegate = new CVRDelegate(this);
    m_cameraTable = TemplateRows::cameraTable(m_model, m_delegate, kWidths, 9, this);
}

void CVideoRecord::layOut()
{
    TemplateRows::layOut(this, tr("Video recording"), m_templateTable, m_cameraTable);
}

// "Edit" always takes index 0, and the schedules follow from 1. The list is therefore never empty,
// even after a failed read, and a caller has to look at *read to tell.
QStringList CVideoRecord::scheduleList(bool* read) const
{
    QStringList list { tr("Edit") };
    for (const __tagZkSchedulesInfo& schedule : CameraRecords::recordingSchedules(read))
        list << CameraRecords::shownScheduleName(RecordField::text(schedule.name));
    return list;
}

bool CVideoRecord::loadRows(bool firstOnly)
{
    // The lambda fills only the shown columns. TemplateRows keeps the whole record beside them,
    // and a later refresh compares against it to find what the user changed.
    return TemplateRows::loadRows(m_model, m_rows, m_cameraName, firstOnly,
                           [](VideoRecordRow& row, const __tagZkStorageInfo& record) {
                               row.recordMode = record.recordMode;
                               row.scheduleName =
                                   CameraRecords::shownScheduleName(RecordField::text(record.schedule.name));
                               row.preRecordEnabled = record.preRecordEnabled != 0;
                               row.preRecordSeconds = record.preRecordSeconds;
                               row.postRecordEnabled = record.postRecordEnabled != 0;
                               row.postRecordSeconds = record.postRecordSeconds;
                           });
}

void CVideoRecord::initInfo()
{
    // A schedule was saved: the rows show what it changed, and keep the
    // user's other changes, still to be written by OK.
    bool schedulesRead = false;
    const QStringList schedules = scheduleList(&schedulesRead);
    // Both reads must succeed before the delegate's list or the template changes. If the schedules
    // fail, the rows are not even refreshed; if the rows fail, they stay as they were. The empty
    // name means every row.
    if (!schedulesRead || !refreshCamera(QString())) {
        TextMessageBox::failure(this, tr("Orvel"), CameraRead::failureText(),
                                CameraRead::reason(CameraRead::Unreadable), QString(), tr("OK"));
        return;
    }
    m_delegate->setScheduleList(schedules);
    m_template->initInfo();
}

bool CVideoRecord::refreshCamera(const QString& cameraName)
{
    return TemplateRows::refreshRows(m_model, cameraName, &TemplateRows::followRecording);
}

void CVideoRecord::SelectSAllItem()
{
    TemplateRows::checkAll(m_model, true);
}

void CVideoRecord::ClearSAllItem()
{
    TemplateRows::checkAll(m_model, false);
}

void CVideoRecord::ApplySItem()
{
    // Text that is no number converts to 0, so the bounds also cover bad input: an empty field
    // gives 3, "45" stays 45 and "300" becomes 255.
    TemplateRows::applyToChecked(m_model, [this](VideoRecordRow& row) {
        row.recordMode = m_template->recordMode();
        row.scheduleName = m_template->scheduleName();
        row.preRecordEnabled = m_template->preRecordEnabled();
        // Below 3 seconds, empty included, a camera records 3.
        row.preRecordSeconds = qBound(kMinSeconds, m_template->preRecordText().toInt(), kMaxSeconds);
        row.postRecordEnabled = m_template->postRecordEnabled();
        row.postRecordSeconds = qBound(kMinSeconds, m_template->postRecordText().toInt(), kMaxSeconds);
    });
}

// Opens the editor for the first row of that name, and does nothing when there is none.
void CVideoRecord::showSchedule(const QString& cameraName)
{
    for (VideoRecordRow* row : m_model->rows()) {
        if (row->cameraName != cameraName)
            continue;
        auto* editor = new CTimetable(false, this);
        connect(editor, &CTimetable::isChange, this, &CVideoRecord::initInfo);
        editor->setModal(true);
        // The schedule and mode come from the row as edited on screen, not from its stored record.
        editor->setInfo(cameraName, row->scheduleName, RecordField::text(row->record.channelGuid), row->recordMode);
        // show() returns at once although the editor is modal, so its result arrives later through
        // isChange, connected above.
        editor->show();
        return;
    }
}
