#include "alarmmodel.h"

#include <QDateTime>
#include <QSize>

namespace {
QString fieldText(const char* field, std::size_t width)
{
    return QString::fromUtf8(field, int(qstrnlen(field, uint(width))));
}
} // namespace

AlarmModel::AlarmModel(QObject* parent)
    : QAbstractTableModel(parent)
    , m_titles{tr("ID"), tr("Processing Status"), tr("Alarm Type"), tr("Alarm Time"), tr("Device"), tr("Channel")}
{
}

AlarmModel::~AlarmModel() = default;

void AlarmModel::setAlarmData(QVector<__tagZkAlarmData>* alarms)
{
    if (!alarms)
        return;
    beginResetModel();
    m_alarms = alarms;
    endResetModel();
}

void AlarmModel::clearAlarmData()
{
    beginResetModel();
    m_alarms = nullptr;
    endResetModel();
}

int AlarmModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid() || !m_alarms)
        return 0;
    return m_alarms->size();
}

int AlarmModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_titles.size();
}

Qt::ItemFlags AlarmModel::flags(const QModelIndex&) const
{
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
}

QVariant AlarmModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= m_titles.size())
        return QVariant();
    switch (role) {
    case Qt::DisplayRole: return m_titles.at(section);
    case Qt::TextAlignmentRole: return int(Qt::AlignCenter); // 132
    case Qt::SizeHintRole: return QSize(150, 30);
    default: return QVariant();
    }
}

QString AlarmModel::typeText(int alarmType)
{
    switch (alarmType) {
    case 1: return tr("Motion detection");
    case 2: return tr("Video loss");
    case 3: return tr("Alarm input");
    case 4: return tr("Disk error");
    default: return tr("Alarm %1").arg(alarmType);
    }
}

QString AlarmModel::statusText(int status)
{
    switch (status) {
    case 0: return tr("Unsettled");
    case 1: return tr("Settled");
    case 2: return tr("Processing");
    case 3: return tr("Mistake");
    case 4: return tr("Ignore");
    default: return QString::number(status);
    }
}

QVariant AlarmModel::data(const QModelIndex& index, int role) const
{
    if (!m_alarms || !index.isValid() || index.row() >= m_alarms->size())
        return QVariant();
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignCenter);
    if (role != Qt::DisplayRole)
        return QVariant();
    const __tagZkAlarmData& alarm = m_alarms->at(index.row());
    switch (index.column()) {
    case 0: return alarm.id;
    case 1: return statusText(alarm.status);
    case 2: return typeText(alarm.alarmType);
    case 3: return QDateTime::fromSecsSinceEpoch(alarm.time).toString("yyyy-MM-dd HH:mm:ss");
    case 4: return fieldText(alarm.deviceName, sizeof alarm.deviceName);
    case 5: return fieldText(alarm.channelName, sizeof alarm.channelName);
    default: return QVariant();
    }
}

bool AlarmModel::setData(const QModelIndex&, const QVariant&, int)
{
    return false;
}
