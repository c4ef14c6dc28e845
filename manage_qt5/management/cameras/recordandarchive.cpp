#include "recordandarchive.h"

#include "camerarecords.h"
#include "radelegate.h"
#include "ramodel.h"
#include "recordandarchivemodel.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
const int kWidths[] = { 60, 80, 160, 160, 160, 100 };
}

CRecordAndArchive::CRecordAndArchive(const QString& cameraName, QWidget* parent)
    : QWidget(parent)
{
    buildTables();
    layOut();
    m_template = new CRecordAndArchiveModel(QString(), tr("Template->"), m_templateTable, this);
    loadRows(cameraName);
}

CRecordAndArchive::~CRecordAndArchive()
{
    m_cameraTable->setModel(nullptr);
}

void CRecordAndArchive::buildTables()
{
    m_templateTable = new QTableWidget(0, 6, this);
    m_templateTable->setHorizontalHeaderLabels({ QString(), QString(), tr("Recording Path"), tr("Archiving Path"),
                                                 tr("Recording stream"), tr("Retention Time") });
    m_templateTable->setMaximumHeight(75);
    m_templateTable->verticalHeader()->hide();
    // One row: a scroll bar would cover it.
    m_templateTable->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_templateTable->horizontalHeader()->setStretchLastSection(true);
    m_templateTable->verticalHeader()->setDefaultSectionSize(21);
    for (int c = 0; c < 6; ++c)
        m_templateTable->setColumnWidth(c, kWidths[c]);

    m_model = new CRAModel({ tr("Apply\nTemplate"), tr("Camera"), tr("Recording Path"), tr("Archiving Path"),
                             tr("Recording stream"), tr("Retention Time") },
                           this);
    m_delegate = new CRADelegate(this);
    m_cameraTable = new QTableView(this);
    m_cameraTable->verticalHeader()->hide();
    m_cameraTable->horizontalHeader()->setStretchLastSection(true);
    m_cameraTable->setEditTriggers(QAbstractItemView::AllEditTriggers);
    m_cameraTable->verticalHeader()->setDefaultSectionSize(21);
    m_cameraTable->setModel(m_model);
    m_cameraTable->setItemDelegate(m_delegate);
    for (int c = 0; c < 6; ++c)
        m_cameraTable->setColumnWidth(c, kWidths[c]);
}

void CRecordAndArchive::layOut()
{
    auto* selectAll = new QPushButton(tr("Select All"), this);
    auto* clearAll = new QPushButton(tr("Clear All"), this);
    auto* set = new QPushButton(tr("Set"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(selectAll);
    buttons->addWidget(clearAll);
    buttons->addStretch(10);
    buttons->addWidget(new QLabel(tr("Set all template values on selected cameras:"), this));
    buttons->addWidget(set);

    auto* box = new QGroupBox(tr("Recording"), this);
    auto* column = new QVBoxLayout(box);
    column->addWidget(new QLabel(tr("Template"), box));
    column->addWidget(m_templateTable);
    column->addWidget(m_cameraTable);
    column->addLayout(buttons);

    auto* page = new QHBoxLayout(this);
    page->setContentsMargins(0, 10, 10, 10);
    page->addWidget(box);

    connect(selectAll, &QPushButton::clicked, this, &CRecordAndArchive::SelectSAllItem);
    connect(clearAll, &QPushButton::clicked, this, &CRecordAndArchive::ClearSAllItem);
    connect(set, &QPushButton::clicked, this, &CRecordAndArchive::ApplySItem);
}

void CRecordAndArchive::loadRows(const QString& cameraName)
{
    const std::vector<__tagZkChannelParam> channels = CameraRecords::channels(cameraName);
    const std::vector<std::vector<__tagZkStorageInfo>> storage = CameraRecords::storageRowsOf(channels);
    for (std::size_t c = 0; c < channels.size(); ++c) {
        const __tagZkChannelParam& channel = channels[c];
        for (const __tagZkStorageInfo& record : storage[c]) {
            auto row = std::make_unique<RecordArchiveRow>();
            row->cameraName = RecordField::text(channel.name);
            row->recordPath = RecordField::text(record.recordPath);
            row->archivePath = RecordField::text(record.archivePath);
            row->streamIndex = record.streamIndex;
            row->retentionMinutes = record.retentionMinutes;
            row->record = record;
            m_model->insertItem(m_model->rowCount(), row.get());
            m_rows.push_back(std::move(row));
        }
    }
    m_model->refresh();
}

void CRecordAndArchive::SelectSAllItem()
{
    for (RecordArchiveRow* row : m_model->rows())
        row->applyTemplate = true;
    m_model->refresh();
}

void CRecordAndArchive::ClearSAllItem()
{
    for (RecordArchiveRow* row : m_model->rows())
        row->applyTemplate = false;
    m_model->refresh();
}

void CRecordAndArchive::ApplySItem()
{
    for (RecordArchiveRow* row : m_model->rows()) {
        if (!row->applyTemplate)
            continue;
        row->recordPath = m_template->recordPath();
        row->archivePath = m_template->archivePath();
        row->streamIndex = m_template->streamIndex();
        row->retentionMinutes = m_template->retentionMinutes().toInt();
    }
    m_model->refresh();
}
