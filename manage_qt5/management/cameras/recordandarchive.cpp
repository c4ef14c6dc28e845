/*
 * Shows a template table and a table of cameras, and copies the template's values into the cameras
 * that are checked. The constructor's order matters: the tables come first, then the template's
 * editor, which works on one of them, then the rows, and last the column widths. loadRows fills
 * the rows from the stored records and refreshCamera brings in what was stored later. Selecting,
 * clearing and applying work on the rows in memory.
 */
#include "recordandarchive.h"

#include "radelegate.h"
#include "ramodel.h"
#include "recordandarchivemodel.h"
#include "templaterows.h"

#include <QTableView>
#include <QTableWidget>

namespace {
// One width for each column, by position. The calls pass the count 6 separately, so a column added
// here has to be added there too.
const int kWidths[] = { 60, 80, 160, 160, 160, 100 };
}

CRecordAndArchive::CRecordAndArchive(const QString& cameraName, QWidget* parent)
    : QWidget(parent)
{
    buildTables();
    layOut();
    m_template = new CRecordAndArchiveModel(QString(), tr("Template->"), m_templateTable, this);
    loadRows(cameraName);
    TemplateRows::fitColumns(m_templateTable, m_cameraTable, kWidths, 6, { 1, 2, 3 });
}

CRecordAndArchive::~CRecordAndArchive()
{
    // The rows belong to this page and are destroyed before QWidget deletes the child tables.
    // Without its model the view cannot ask for rows that are gone.
    m_cameraTable->setModel(nullptr);
}

void CRecordAndArchive::buildTables()
{
    m_templateTable = new QTableWidget(0, 6, this);
    m_templateTable->setHorizontalHeaderLabels({ QString(), QString(), tr("Recording Path"), tr("Archiving Path"),
                                                 tr("Recording stream"), tr("Retention Time") });
    TemplateRows::setUpTemplateTable(m_templateTable, kWidths, 6);

    m_model = new CRAModel({ tr("Apply\nTemplate"), tr("Camera"), tr("Recording Path"), tr("Archiving Path"),
                             tr("Recording stream"), tr("Retention Time") },
                           this);
    m_delegate = new CRADelegate(this);
    m_cameraTable = TemplateRows::cameraTable(m_model, m_delegate, kWidths, 6, this);
}

void CRecordAndArchive::layOut()
{
    TemplateRows::layOut(this, tr("Recording"), m_templateTable, m_cameraTable);
}

void CRecordAndArchive::loadRows(const QString& cameraName)
{
    // The shown fields are copies of the record's, so an edit in a cell leaves the record as read
    // for refreshCamera to compare with.
    m_read = TemplateRows::loadRows(m_model, m_rows, cameraName, false,
                                    [](RecordArchiveRow& row, const __tagZkStorageInfo& record) {
                                        row.recordPath = RecordField::text(record.recordPath);
                                        row.archivePath = RecordField::text(record.archivePath);
                                        row.streamIndex = record.streamIndex;
                                        row.retentionMinutes = record.retentionMinutes;
                                    });
}

bool CRecordAndArchive::refreshCamera(const QString& cameraName)
{
    return TemplateRows::refreshRows(m_model, cameraName, [](RecordArchiveRow& row, const __tagZkStorageInfo& stored) {
        // Each follow call gets the value in the cell, the one read earlier and the one stored
        // now. A cell showing /b where /a was read holds an edit; one still showing /a does not.
        const __tagZkStorageInfo& read = row.record;
        TemplateRows::follow(row.recordPath, RecordField::text(read.recordPath), RecordField::text(stored.recordPath));
        TemplateRows::follow(row.archivePath, RecordField::text(read.archivePath),
                             RecordField::text(stored.archivePath));
        TemplateRows::follow(row.streamIndex, read.streamIndex, stored.streamIndex);
        TemplateRows::follow(row.retentionMinutes, read.retentionMinutes, stored.retentionMinutes);
    });
}

void CRecordAndArchive::SelectSAllItem()
{
    TemplateRows::checkAll(m_model, true);
}

void CRecordAndArchive::ClearSAllItem()
{
    TemplateRows::checkAll(m_model, false);
}

void CRecordAndArchive::ApplySItem()
{
    TemplateRows::applyToChecked(m_model, [this](RecordArchiveRow& row) {
        row.recordPath = m_template->recordPath();
        row.archivePath = m_template->archivePath();
        row.streamIndex = m_template->streamIndex();
        // The template gives its retention as text while the row keeps minutes as a number; text
        // that is not a number becomes 0.
        row.retentionMinutes = m_template->retentionMinutes().toInt();
    });
}
