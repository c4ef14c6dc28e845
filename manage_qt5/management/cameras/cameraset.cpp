#include "cameraset.h"

#include "camerapreview.h"
#include "cameraproperties.h"
#include "camerarecords.h"
#include "recordfield.h"
#include "videownd.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

CCameraSet::CCameraSet(QWidget* parent)
    : QWidget(parent)
{
    auto* title = new QLabel(this);
    title->setTextFormat(Qt::RichText);
    title->setText(QStringLiteral("<br><b><font color=black style=\"font-size:18px\">%1</font></b>")
                       .arg(tr("Camera Settings Summary:").toHtmlEscaped()));
    title->setFixedHeight(60);
    title->setContentsMargins(30, 0, 30, 0);
    title->setWordWrap(true);
    title->setAlignment(Qt::AlignTop);

    createTable();
    m_preview = new VideoWnd(false, this);
    m_preview->setTab(LK::TAB_LIVE);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 0, 10, 10);
    layout->setSpacing(0);
    layout->addWidget(title);
    layout->addWidget(m_cameraTable);
    layout->addWidget(m_preview, 1);

    connect(m_cameraTable, &QTableWidget::itemDoubleClicked, this, &CCameraSet::showPropertiesSet);
}

CCameraSet::~CCameraSet()
{
    m_preview->autoStop();
}

void CCameraSet::createTable()
{
    m_cameraTable = new QTableWidget(0, 6, this);
    m_cameraTable->setObjectName(QStringLiteral("CameraTable"));
    m_cameraTable->setHorizontalHeaderLabels({ tr("Camera Name"), tr("Record On"), tr("Schedule"),
                                               tr("Retention Time"), tr("Recording Path"), tr("Archiving Path") });
    const int widths[] = { 100, 125, 125, 145, 145 };
    for (int column = 0; column < 5; ++column)
        m_cameraTable->setColumnWidth(column, widths[column]);
    m_cameraTable->horizontalHeader()->setStretchLastSection(true);
    m_cameraTable->verticalHeader()->hide();
    m_cameraTable->setMaximumHeight(60);
}

void CCameraSet::loadInfo(const QString& channelName)
{
    m_cameraTable->setRowCount(0);
    __tagZkChannelParam channel = RecordField::zeroed<__tagZkChannelParam>();
    if (!CameraRecords::channelByName(channelName, &channel)) {
        m_preview->autoStop();
        return;
    }
    m_cameraName = RecordField::text(channel.name);
    m_channelId = RecordField::text(channel.channelGuid);

    m_cameraTable->setRowCount(1);
    m_cameraTable->setRowHeight(0, 21);
    auto* name = new QTableWidgetItem(m_cameraName);
    name->setFlags(Qt::ItemIsEnabled);
    name->setData(Qt::UserRole, m_channelId);
    m_cameraTable->setItem(0, 0, name);

    // Stops what played before it starts this camera.
    CameraPreview::playCamera(m_preview, m_cameraName);
}

void CCameraSet::saveInfo()
{
}

void CCameraSet::stopPlay()
{
    m_preview->autoStop();
}

void CCameraSet::showPropertiesSet(QTableWidgetItem* item)
{
    if (!item)
        return;
    CCameraProperties dialog(item->text(), this);
    connect(&dialog, &CCameraProperties::dataChange, this, &CCameraSet::dataChange);
    dialog.exec();
}

void CCameraSet::saveConfig(bool)
{
}
