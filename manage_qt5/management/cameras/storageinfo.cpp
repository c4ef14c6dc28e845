#include "storageinfo.h"

#include "allstorageset.h"
#include "camerarecords.h"
#include "cameratexts.h"
#include "recordfield.h"

#include <QHeaderView>
#include <QLabel>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

CCameraStorageInfo::CCameraStorageInfo(QWidget* parent)
    : QWidget(parent)
{
    auto* title = new QLabel(this);
    title->setTextFormat(Qt::RichText);
    title->setText(QStringLiteral("<br><b><font color=black style=\"font-size:18px\">%1</font></b>")
                       .arg(tr("Camera Summary:").toHtmlEscaped()));
    title->setFixedHeight(60);
    title->setContentsMargins(30, 0, 30, 0);
    title->setWordWrap(true);
    title->setAlignment(Qt::AlignTop);

    // Shown read-only here; editing in place belongs to the camera table model.
    m_cameraModel = new QStandardItemModel(0, 6, this);
    m_cameraModel->setHorizontalHeaderLabels({ tr("Camera Name"), tr("Record On"), tr("Schedule"), tr("Retention Time"),
                                               tr("Recording Path"), tr("Archiving Path") });
    m_cameraTable = new QTableView(this);
    m_cameraTable->setModel(m_cameraModel);
    m_cameraTable->verticalHeader()->hide();
    m_cameraTable->horizontalHeader()->setStretchLastSection(true);
    m_cameraTable->verticalHeader()->setDefaultSectionSize(21);
    m_cameraTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    const int widths[] = { 100, 115, 115, 115, 145, 145 };
    for (int c = 0; c < 6; ++c)
        m_cameraTable->setColumnWidth(c, widths[c]);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 0, 10, 0);
    layout->setSpacing(0);
    layout->addWidget(title);
    layout->addWidget(m_cameraTable);

    connect(m_cameraTable, &QTableView::doubleClicked, this, &CCameraStorageInfo::showPropertiesSet);
}

void CCameraStorageInfo::loadInfo(const QString& cameraName)
{
    m_cameraName = cameraName;
    initInfo();
}

void CCameraStorageInfo::initInfo()
{
    m_cameraModel->removeRows(0, m_cameraModel->rowCount());
    m_allCameras = m_cameraName.isEmpty();
    const std::vector<__tagZkChannelParam> channels = CameraRecords::channels(m_cameraName, true);
    const std::vector<std::vector<__tagZkStorageInfo>> storage = CameraRecords::storageRowsOf(channels);
    for (std::size_t c = 0; c < channels.size(); ++c) {
        for (const __tagZkStorageInfo& record : storage[c]) {
            QList<QStandardItem*> row;
            const QString texts[] = { RecordField::text(channels[c].name), CameraTexts::recordModes().value(record.recordMode),
                                      CameraRecords::shownScheduleName(RecordField::text(record.schedule.name)),
                                      CameraTexts::retention(record.retentionMinutes), RecordField::text(record.recordPath),
                                      RecordField::text(record.archivePath) };
            for (const QString& text : texts) {
                auto* item = new QStandardItem(text);
                item->setFlags(Qt::ItemIsEnabled);
                row << item;
            }
            m_cameraModel->appendRow(row);
        }
    }
}

void CCameraStorageInfo::showPropertiesSet(const QModelIndex& index)
{
    const QString name = m_allCameras ? QString() : m_cameraModel->index(index.row(), 0).data().toString();
    CAllStorageSet dialog(name, this);
    dialog.exec();
    initInfo();
}

void CCameraStorageInfo::saveInfo(bool)
{
}

void CCameraStorageInfo::saveConfig(bool)
{
}
