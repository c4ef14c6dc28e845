/*
 * Keeps a private copy of the alarm rows and shows it to views as centred text cells. followAlarms
 * hands stepTowards the number of the last alarm shown and the store's own count, gets back how
 * many old rows to drop and new ones to append, and wraps each change in the matching model
 * signals. setAlarmData steps outside that numbering, so the followAlarms after it begins with a
 * full reset.
 */
#include "alarmmodel.h"

#include <QDateTime>
#include <QSize>
#include <QTextDocument>

namespace {
// The width bounds the search for the terminator, so a field filled to its last byte is still read
// correctly.
QString fieldText(const char* field, std::size_t width)
{
    return QString::fromUtf8(field, int(qstrnlen(field, uint(width))));
}

// Names come from devices, not from us: a tip that guessed them to be markup
// would show "<b>Yard</b>" bold and drop "<Gate>", so it is written as escaped
// rich text and shows the name letter for letter.
QString plainTip(const QString& text)
{
    return text.isEmpty() ? QString() : Qt::convertFromPlainText(text, Qt::WhiteSpacePre);
}
} // namespace

AlarmModel::AlarmModel(QObject* parent)
    : QAbstractTableModel(parent)
    , m_titles{tr("ID"), tr("Processing Status"), tr("Alarm Type"), tr("Alarm Time"), tr("Device"), tr("Channel")}
{
}

AlarmModel::~AlarmModel() = default;

// With rows 200, shown 200, stored 200 and received 203, three alarms are fresh and 197 rows are
// kept: drop 3, append 3.
AlarmModel::Step AlarmModel::stepTowards(int rows, quint64 shown, int stored, quint64 received)
{
    Step step;
    // The count went backwards, there are more rows than alarms numbered so far, or the store
    // holds more than it says it received: in each case the numbers cannot be compared.
    if (received < shown || quint64(rows) > shown || received < quint64(stored)) {
        // Not the store these rows came from.
        step.reset = true;
        return step;
    }
    // The check above keeps this unsigned difference from wrapping. Comparing it with stored
    // before the cast to int keeps a huge value in range.
    const quint64 fresh = received - shown;
    // The rows that stay are the store's oldest alarms that the model shows already.
    const int kept = fresh >= quint64(stored) ? 0 : qMin(rows, stored - int(fresh));
    step.drop = rows - kept;
    step.append = stored - kept;
    return step;
}

void AlarmModel::setAlarmData(QVector<__tagZkAlarmData>* alarms)
{
    if (!alarms)
        return;
    beginResetModel();
    m_rows = *alarms;
    // m_shown is now stale; this flag makes followAlarms ignore it.
    m_following = false;
    endResetModel();
}

void AlarmModel::followAlarms(const QVector<__tagZkAlarmData>& stored, quint64 received)
{
    const Step step = m_following ? stepTowards(m_rows.size(), m_shown, stored.size(), received) : Step{true, 0, 0};
    if (step.reset) {
        beginResetModel();
        m_rows = stored;
        m_shown = received;
        m_following = true;
        endResetModel();
        return;
    }
    // Rows go before new ones come, so that first below is counted on the shortened table. The
    // ranges given to Qt include their last row, hence the - 1.
    if (step.drop > 0) {
        beginRemoveRows(QModelIndex(), 0, step.drop - 1);
        m_rows.erase(m_rows.begin(), m_rows.begin() + step.drop);
        endRemoveRows();
    }
    if (step.append > 0) {
        const int first = m_rows.size();
        beginInsertRows(QModelIndex(), first, first + step.append - 1);
        m_rows.append(stored.mid(stored.size() - step.append));
        endInsertRows();
    }
    m_shown = received;
}

void AlarmModel::clearAlarmData()
{
    beginResetModel();
    m_rows.clear();
    // Zero rows at number 0 is a valid place to follow from: a new store with 5 alarms received
    // then gives append 5 and no reset.
    m_shown = 0;
    m_following = true;
    endResetModel();
}

int AlarmModel::countWithStatus(int status) const
{
    int count = 0;
    for (const __tagZkAlarmData& alarm : m_rows)
        count += alarm.status == status ? 1 : 0;
    return count;
}

int AlarmModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a cell, and cells of a table have no children.
    return parent.isValid() ? 0 : m_rows.size();
}

int AlarmModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_titles.size();
}

Qt::ItemFlags AlarmModel::flags(const QModelIndex& index) const
{
    // The root is no cell: views and proxies take its flags for the table's.
    return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled : Qt::NoItemFlags;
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
    if (!index.isValid() || index.row() >= m_rows.size())
        return QVariant();
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignCenter);
    // Device and channel names may be shown shortened; the tip holds them whole.
    if (role == Qt::ToolTipRole && (index.column() == 4 || index.column() == 5))
        return plainTip(data(index, Qt::DisplayRole).toString());
    if (role != Qt::DisplayRole)
        return QVariant();
    const __tagZkAlarmData& alarm = m_rows.at(index.row());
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
