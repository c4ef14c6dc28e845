#include "alertdesk.h"

#include "alarmdatamanager.h"
#include "alarmmodel.h"
#include "alarmprocesswidget.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPixmap>
#include <QSpacerItem>
#include <QTableView>

static void initAlertdeskResources()
{
    Q_INIT_RESOURCE(alertdesk);
}

Alertdesk::Alertdesk(QWidget* parent)
    : QWidget(parent)
{
    initAlertdeskResources();
    m_unsettled = counter(":/Resources/Unsettled.png");
    m_settled = counter(":/Resources/Settled.png");
    m_linkage = new QCheckBox(tr("Show Linkage Window"), this);
    m_suspension = new QCheckBox(tr("Show Suspension Window"), this);
    m_pause = new QCheckBox(tr("Pause Refreshing"), this);

    auto* status = new QHBoxLayout;
    status->setSpacing(0);
    status->addWidget(new QLabel(tr("Unsettled/Settled"), this));
    status->addItem(new QSpacerItem(60, 1));
    status->addWidget(m_unsettled);
    status->addWidget(m_settled);
    status->addStretch();
    status->addWidget(m_linkage);
    status->addWidget(m_suspension);
    status->addWidget(m_pause);

    m_table = new QTableView(this);
    m_model = new AlarmModel;
    m_table->setModel(m_model);
    m_table->horizontalHeader()->setStretchLastSection(true);
    auto* tableBox = new QHBoxLayout;
    tableBox->addWidget(m_table);

    m_process = new AlarmProcessWidget(this);

    auto* grid = new QGridLayout(this);
    grid->addLayout(status, 0, 0);
    grid->addLayout(tableBox, 1, 0);
    grid->addWidget(m_process, 2, 0);

    QPalette background = palette();
    background.setColor(QPalette::All, QPalette::Window, QColor(30, 30, 30));
    setPalette(background);
    setAutoFillBackground(true);

    AlarmDataManager* store = AlarmDataManager::instance();
    connect(store, &AlarmDataManager::alarmDataChanged, this, &Alertdesk::onAlarmDataChanged);
    // The model never points into a store that is gone.
    connect(store, &QObject::destroyed, m_model, &AlarmModel::clearAlarmData);
}

Alertdesk::~Alertdesk()
{
    m_table->setModel(nullptr);
    delete m_model;
}

QLabel* Alertdesk::counter(const QString& image)
{
    auto* label = new QLabel("0", this);
    label->setFixedSize(58, 23);
    label->setAlignment(Qt::AlignCenter);
    const QPixmap pixmap(image);
    if (!pixmap.isNull())
        label->setPixmap(pixmap.copy(0, 0, 58, 23));
    return label;
}

void Alertdesk::onAlarmDataChanged()
{
    if (!isVisible())
        return;
    m_model->setAlarmData(AlarmDataManager::instance()->alarmDatas());
    m_table->scrollToBottom();
}

void Alertdesk::showEvent(QShowEvent* event)
{
    // Changes that came while hidden show now.
    QWidget::showEvent(event);
    onAlarmDataChanged();
}
