/*
 * Puts a template row above a table of camera rows and edits those rows in memory. The page owns
 * the rows in m_rows, while the model presents them to the table and the row helpers. loadRows
 * fills them once during construction, and isRead tells whether that worked. Applying the template
 * overwrites the checked rows; nothing here writes to storage.
 */
#include "recordset.h"

#include "radelegate.h"
#include "ramodel.h"
#include "recordfield.h"
#include "savepathmodel.h"
#include "templaterows.h"
#include "templatetables.h"

#include <QTableView>
#include <QTableWidget>


namespace {
// One width per column, so the count must agree with the six headings of both tables and the 6
// passed to fitColumns.
const int kWidths[] = { 60, 100, 180, 180, 140, 99 };
}

CRecordSet::CRecordSet(QWidget* parent)
    : QWidget(parent)
{
    m_templateTable = CTemplateTables::templateTable(this, { QString(), QString(), tr("Recording Path"),
                                                             tr("Archiving Path"), tr("Recording stream"),
                                                             tr("Retention Time") });
    m_template = new CSavePathModel(QString(), tr("Template->"), m_templateTable, 0, this);

    m_model = new CRAModel({ tr("Apply\nTemplate"), tr("Camera"), tr("Recording Path"), tr("Archiving Path"),
                             tr("Recording stream"), tr("Retention Time") },
                           this);
    m_delegate = new CRADelegate(this);
    m_cameraTable = CTemplateTables::cameraTable(this, m_model, m_delegate);
    loadRows();
    TemplateRows::fitColumns(m_templateTable, m_cameraTable, kWidths, 6, { 1, 2, 3 });

    CTemplateTables::layOut(this,
                            tr("<P>&nbsp;&nbsp;Select recording and archiving path for each camera. \t\t\t\t\t\t\t\t"
                               "If you select other paths than the current paths of the cameras,<br>\t\t\t\t\t\t\t\t"
                               "&nbsp;&nbsp;what to do with any existing re cordings when the wizard finishes.</p>"),
                            tr("Recording and archiving"), m_templateTable, m_cameraTable);
}

CRecordSet::~CRecordSet()
{
    // m_rows is destroyed before QWidget deletes the child table and model. Detaching the model
    // first keeps the view from asking for rows that are gone.
    m_cameraTable->setModel(nullptr);
}

void CRecordSet::loadRows()
{
    // The callback copies the four editable values out of each storage record into the row that
    // the table shows.
    m_read = TemplateRows::loadRows(m_model, m_rows, QString(), false, [](RecordArchiveRow& row, const __tagZkStorageInfo& record) {
        row.recordPath = RecordField::text(record.recordPath);
        row.archivePath = RecordField::text(record.archivePath);
        row.streamIndex = record.streamIndex;
        row.retentionMinutes = record.retentionMinutes;
    });
}

void CRecordSet::SelectSAllItem()
{
    TemplateRows::checkAll(m_model, true);
}

void CRecordSet::ClearSAllItem()
{
    TemplateRows::checkAll(m_model, false);
}

void CRecordSet::ApplySItem()
{
    // The template is read at the moment of the click, so later edits to it do not reach rows
    // already set. Retention arrives as text, and toInt gives 0 for text that is not a number.
    TemplateRows::applyToChecked(m_model, [this](RecordArchiveRow& row) {
        row.recordPath = m_template->recordPath();
        row.archivePath = m_template->archivePath();
        row.streamIndex = m_template->streamIndex();
        row.retentionMinutes = m_template->retentionMinutes().toInt();
    });
}
