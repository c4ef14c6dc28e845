#include "recordset.h"

#include "camerarecords.h"
#include "radelegate.h"
#include "ramodel.h"
#include "recordfield.h"
#include "savepathmodel.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
const int kWidths[] = { 60, 100, 180, 180, 140, 99 };
}

CRecordSet::CRecordSet(QWidget* parent)
    : QWidget(parent)
{
    auto* top = new QLabel(tr("<P>&nbsp;&nbsp;Select recording and archiving path for each camera. \t\t\t\t\t\t\t\t"
                              "If you select other paths than the current paths of the cameras,<br>\t\t\t\t\t\t\t\t"
                              "&nbsp;&nbsp;what to do with any existing re cordings when the wizard finishes.</p>"),
                           this);
    top->setObjectName(QStringLiteral("top"));

    m_templateTable = new QTableWidget(0, 6, this);
    m_templateTable->setHorizontalHeaderLabels({ QString(), QString(), tr("Recording Path"), tr("Archiving Path"),
                                                 tr("Recording stream"), tr("Retention Time") });
    m_templateTable->setMaximumHeight(60);
    m_templateTable->verticalHeader()->hide();
    // One row: a scroll bar would cover it.
    m_templateTable->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_templateTable->horizontalHeader()->setStretchLastSection(true);
    m_templateTable->verticalHeader()->setDefaultSectionSize(21);
    for (int c = 0; c < 5; ++c)
        m_templateTable->setColumnWidth(c, kWidths[c]);
    m_template = new CSavePathModel(QString(), tr("Template->"), m_templateTable, 0, this);

    m_cameraTable = new QTableView(this);
    m_cameraTable->verticalHeader()->hide();
    m_cameraTable->horizontalHeader()->setStretchLastSection(true);
    m_cameraTable->setEditTriggers(QAbstractItemView::AllEditTriggers);
    m_cameraTable->verticalHeader()->setDefaultSectionSize(21);
    m_model = new CRAModel({ tr("Apply\nTemplate"), tr("Camera"), tr("Recording Path"), tr("Archiving Path"),
                             tr("Recording stream"), tr("Retention Time") },
                           this);
    m_delegate = new CRADelegate(this);
    m_cameraTable->setModel(m_model);
    m_cameraTable->setItemDelegate(m_delegate);
    m_cameraTable->resizeColumnsToContents();
    for (int c = 0; c < 6; ++c)
        m_cameraTable->setColumnWidth(c, kWidths[c]);
    // Several cameras in view at once; the dialog takes its size from its pages.
    m_cameraTable->setMinimumHeight(m_cameraTable->horizontalHeader()->sizeHint().height() + 8 * 21 + 4);
    loadRows();

    auto* selectAll = new QPushButton(tr("Select All"), this);
    auto* clearAll = new QPushButton(tr("Clear All"), this);
    auto* apply = new QPushButton(tr("Apply"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(selectAll);
    buttons->addWidget(clearAll);
    buttons->addStretch(10);
    buttons->addWidget(new QLabel(tr("Apply template on selected cameras:"), this));
    buttons->addWidget(apply);
    connect(selectAll, &QPushButton::clicked, this, &CRecordSet::SelectSAllItem);
    connect(clearAll, &QPushButton::clicked, this, &CRecordSet::ClearSAllItem);
    connect(apply, &QPushButton::clicked, this, &CRecordSet::ApplySItem);

    auto* box = new QGroupBox(tr("Recording and archiving"), this);
    auto* column = new QVBoxLayout(box);
    column->addWidget(m_templateTable);
    column->addWidget(m_cameraTable);
    column->addLayout(buttons);
    auto* around = new QHBoxLayout;
    around->setContentsMargins(10, 10, 10, 10);
    around->addWidget(box);
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    page->addWidget(top);
    page->addLayout(around);
}

CRecordSet::~CRecordSet()
{
    m_cameraTable->setModel(nullptr);
}

void CRecordSet::loadRows()
{
    // Every camera: one read of the channels, one of the storage rows.
    const std::vector<__tagZkChannelParam> channels = CameraRecords::channels();
    const std::vector<std::vector<__tagZkStorageInfo>> storage = CameraRecords::storageRowsOf(channels);
    for (std::size_t c = 0; c < channels.size(); ++c) {
        for (const __tagZkStorageInfo& record : storage[c]) {
            auto row = std::make_unique<RecordArchiveRow>();
            row->cameraName = RecordField::text(channels[c].name);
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

void CRecordSet::SelectSAllItem()
{
    for (RecordArchiveRow* row : m_model->rows())
        row->applyTemplate = true;
    m_model->refresh();
}

void CRecordSet::ClearSAllItem()
{
    for (RecordArchiveRow* row : m_model->rows())
        row->applyTemplate = false;
    m_model->refresh();
}

void CRecordSet::ApplySItem()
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
