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
#include <QScrollBar>
#include <QShowEvent>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QSpacerItem>
#include <QTableView>
#include <QTimer>

static void initAlertdeskResources()
{
    Q_INIT_RESOURCE(alertdesk);
}

Alertdesk::Alertdesk(QWidget* parent)
    : QWidget(parent)
{
    initAlertdeskResources();
    m_unsettled = counter("unsettledCounter");
    m_settled = counter("settledCounter");
    m_linkage = new QCheckBox(tr("Show Linkage Window"), this);
    m_suspension = new QCheckBox(tr("Show Suspension Window"), this);
    m_pause = new QCheckBox(tr("Pause Refreshing"), this);

    auto* status = new QHBoxLayout;
    status->setSpacing(0);
    auto* counters = new QLabel(tr("Unsettled/Settled"), this);
    counters->setObjectName("countersLabel");
    status->addWidget(counters);
    status->addItem(new QSpacerItem(60, 1));
    status->addWidget(m_unsettled->parentWidget());
    status->addWidget(m_settled->parentWidget());
    status->addStretch();
    status->addWidget(m_linkage);
    status->addWidget(m_suspension);
    status->addWidget(m_pause);

    m_table = new QTableView(this);
    m_model = new AlarmModel;
    m_table->setModel(m_model);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->verticalHeader()->hide();
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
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

    // The table follows new alarms while it shows the newest and nothing is
    // selected, also when its size changes, as on the first showing.
    QScrollBar* bar = m_table->verticalScrollBar();
    connect(bar, &QScrollBar::valueChanged, this, [this, bar](int value) { m_atNewest = value == bar->maximum(); });
    connect(bar, &QScrollBar::rangeChanged, this, [this, bar](int, int maximum) {
        if (m_atNewest && !m_table->selectionModel()->hasSelection())
            bar->setValue(maximum);
    });

    m_refresh = new QTimer(this);
    m_refresh->setSingleShot(true);
    m_refresh->setInterval(RefreshDelayMs);
    connect(m_refresh, &QTimer::timeout, this, &Alertdesk::refresh);

    AlarmDataManager* store = AlarmDataManager::instance();
    connect(store, &AlarmDataManager::alarmDataChanged, this, &Alertdesk::onAlarmDataChanged);
    // A store that goes away takes its alarms with it.
    connect(store, &QObject::destroyed, m_model, &AlarmModel::clearAlarmData);
}

Alertdesk::~Alertdesk()
{
    m_table->setModel(nullptr);
    delete m_model;
}

// The counter is its picture; the number stands over the picture's plain
// right part, clear of the sign on its left, and not on a background the
// style draws under the text.
QLabel* Alertdesk::counter(const char* objectName)
{
    const QString image = QByteArray(objectName) == "unsettledCounter" ? ":/Resources/Unsettled.png"
                                                                       : ":/Resources/Settled.png";
    auto* picture = new QLabel(this);
    picture->setObjectName(objectName);
    picture->setFixedSize(58, 23);
    picture->setPixmap(QPixmap(image).copy(0, 0, 58, 23));
    auto* number = new QLabel("0", picture);
    number->setObjectName(QString(objectName) + "Number");
    number->setGeometry(18, 0, 40, 23);
    number->setAlignment(Qt::AlignCenter);
    number->setStyleSheet("QLabel { color: white; font-weight: bold; background: transparent; }");
    return number;
}

// Columns as wide as their titles and the widest texts they hold, so that
// nothing is elided; measured once, since the rows change all the time.
void Alertdesk::fitColumns()
{
    QHeaderView* header = m_table->horizontalHeader();
    header->ensurePolished();
    m_table->ensurePolished();
    const QFontMetrics titles = header->fontMetrics();
    const QFontMetrics cells = m_table->fontMetrics();
    QStringList statuses;
    for (int status = 0; status <= 4; ++status)
        statuses << AlarmModel::statusText(status);
    QStringList types;
    for (int type = 1; type <= 4; ++type)
        types << AlarmModel::typeText(type);
    types << AlarmModel::typeText(99);
    const QList<QStringList> samples{{"0000000"}, statuses, types, {"0000-00-00 00:00:00"}, {}, {}};
    for (int column = 0; column + 1 < m_model->columnCount(); ++column) {
        int width = titles.horizontalAdvance(m_model->headerData(column, Qt::Horizontal).toString()) + 24;
        for (const QString& text : samples.value(column))
            width = qMax(width, cells.horizontalAdvance(text) + 16);
        header->resizeSection(column, qMax(width, header->sectionSizeHint(column)));
    }
    // The titles' own height with the style's padding, where the model's 30 px are too few.
    int height = 0;
    for (int column = 0; column < m_model->columnCount(); ++column) {
        QStyleOptionHeader option;
        option.initFrom(header);
        option.section = column;
        option.text = m_model->headerData(column, Qt::Horizontal).toString();
        height = qMax(height, header->style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), header).height());
    }
    header->setMinimumHeight(height);
}

void Alertdesk::onAlarmDataChanged()
{
    if (isVisible() && !m_refresh->isActive())
        m_refresh->start();
}

void Alertdesk::refresh()
{
    if (!isVisible())
        return;
    const bool following = m_atNewest && !m_table->selectionModel()->hasSelection();
    const QPersistentModelIndex top = m_table->indexAt(QPoint(0, 0));
    AlarmDataManager* store = AlarmDataManager::instance();
    m_model->followAlarms(*store->alarmDatas(), store->received());
    if (following)
        m_table->scrollToBottom();
    else if (top.isValid())
        m_table->scrollTo(top, QAbstractItemView::PositionAtTop);
    m_unsettled->setText(QString::number(m_model->countWithStatus(0)));
    m_settled->setText(QString::number(m_model->countWithStatus(1)));
}

void Alertdesk::showEvent(QShowEvent* event)
{
    // Changes that came while hidden show now.
    QWidget::showEvent(event);
    if (!m_columnsFitted) {
        // Measured with the fonts the host's style sheet gives, which apply once shown.
        fitColumns();
        m_columnsFitted = true;
    }
    m_refresh->stop();
    refresh();
}
