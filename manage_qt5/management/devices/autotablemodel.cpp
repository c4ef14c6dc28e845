#include "autotablemodel.h"

#include "autocheckthread.h"
#include "devicenames.h"
#include "recordfield.h"
#include "scanfilter.h"
#include "workslicer.h"

#include <algorithm>
#include <functional>

CAutoTableModel::CAutoTableModel(QObject* parent)
    : QAbstractTableModel(parent)
    , m_applying(new WorkSlicer(1, [this] { return applyNextResult(); }, this))
{
}

CAutoTableModel::~CAutoTableModel()
{
    // Running checks go on alone and their results find no row; waiting ones are dropped.
    for (const auto& row : m_rows)
        forgetCheck(*row);
}

int CAutoTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int CAutoTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QString CAutoTableModel::goText()
{
    return tr("Go");
}

QStringList CAutoTableModel::statusTexts()
{
    return { tr("  Verifying the default user"), tr("  Verifying user"), tr("       Incorrect user name or password"),
             tr("  Device already exists") };
}

QString CAutoTableModel::statusText(int row) const
{
    if (row < 0 || row >= rowCount())
        return QString();
    switch (m_rows[std::size_t(row)]->state) {
    case Verifying: return tr("  Verifying the default user");
    case CheckingTyped: return tr("  Verifying user");
    // Its blanks kept room for a picture drawn under the text; the view draws the picture beside it.
    case WrongCredentials: return tr("       Incorrect user name or password").trimmed();
    case Stored: return tr("  Device already exists");
    default: return QString();
    }
}

QVariant CAutoTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return QVariant();
    const Row& row = *m_rows[std::size_t(index.row())];
    if (role == StateRole)
        return int(row.state);
    // The status in whole wherever the row is pointed at: the table may be
    // scrolled away from it.
    if (role == Qt::ToolTipRole) {
        const QString status = statusText(index.row()).trimmed();
        return status.isEmpty() ? QVariant() : QVariant(status);
    }
    switch (index.column()) {
    case MakerColumn:
        if (role == Qt::DisplayRole)
            return manufacturerName(row.device, "CAutoTableModel");
        if (role == Qt::CheckStateRole)
            return row.checked ? Qt::Checked : Qt::Unchecked;
        break;
    case ModelColumn:
        if (role == Qt::DisplayRole)
            return deviceKindName(row.device);
        break;
    case ChannelsColumn:
        if (role == Qt::DisplayRole)
            return QString::number(row.device.channelCount);
        break;
    case AddressColumn:
        if (role == Qt::DisplayRole)
            return RecordField::text(row.device.address);
        break;
    case PortColumn:
        if (role == Qt::DisplayRole)
            return QString::number(row.device.httpPort);
        break;
    case UserColumn:
        if (role == Qt::EditRole)
            return row.user;
        break;
    case PasswordColumn:
        // Never shown as text; the field masks it.
        if (role == Qt::EditRole)
            return row.password;
        break;
    case CheckColumn:
        if (role == Qt::DisplayRole)
            return statusText(index.row());
        break;
    default:
        break;
    }
    return QVariant();
}

Qt::ItemFlags CAutoTableModel::flags(const QModelIndex& index) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return Qt::NoItemFlags;
    const State state = m_rows[std::size_t(index.row())]->state;
    const bool typing = state == NeedsCredentials || state == WrongCredentials;
    switch (index.column()) {
    case MakerColumn:
        // As a disabled box, until its check passed.
        return state == Passed ? Qt::ItemIsEnabled | Qt::ItemIsUserCheckable : Qt::ItemIsUserCheckable;
    case UserColumn:
    case PasswordColumn:
        return typing ? Qt::ItemIsEnabled | Qt::ItemIsEditable : Qt::NoItemFlags;
    case CheckColumn:
        // The status reads as text; whether "Go" can be pressed is the state's.
        return Qt::ItemIsEnabled;
    default:
        return Qt::ItemIsEnabled;
    }
}

bool CAutoTableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || index.row() >= rowCount())
        return false;
    Row& row = *m_rows[std::size_t(index.row())];
    if (index.column() == MakerColumn && role == Qt::CheckStateRole) {
        if (row.state != Passed)
            return false;
        setChecked(row, value.toInt() == Qt::Checked);
        emit dataChanged(index, index);
        return true;
    }
    if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
        return false;
    if (index.column() == UserColumn)
        row.user = value.toString();
    else if (index.column() == PasswordColumn)
        row.password = value.toString();
    else
        return false;
    emit dataChanged(index, index);
    return true;
}

void CAutoTableModel::setHeaders(const QStringList& texts)
{
    m_headers = texts;
    emit headerDataChanged(Qt::Horizontal, 0, ColumnCount - 1);
}

QVariant CAutoTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return m_headers.value(section);
    if (orientation == Qt::Horizontal && role == Qt::TextAlignmentRole)
        return int((section == MakerColumn || section == AddressColumn ? Qt::AlignHCenter : Qt::AlignLeft)
                   | Qt::AlignVCenter);
    return QAbstractTableModel::headerData(section, orientation, role);
}

void CAutoTableModel::addDevice(const ZK_DEVICE_PARAM& device, const ZK_DEVICE_NET_PARAM& searchRecord)
{
    const int at = rowCount();
    beginInsertRows(QModelIndex(), at, at);
    auto row = std::make_unique<Row>();
    row->id = m_nextId++;
    row->device = device;
    row->search = searchRecord;
    m_rows.push_back(std::move(row));
    endInsertRows();
    startCheck(*m_rows.back());
}

void CAutoTableModel::updateDevice(int at, const ZK_DEVICE_PARAM& device, const ZK_DEVICE_NET_PARAM& searchRecord)
{
    if (at < 0 || at >= rowCount())
        return;
    Row& row = *m_rows[std::size_t(at)];
    row.device = device;
    row.search = searchRecord;
    // The new record comes without credentials, and those of the earlier
    // login were not tried on it: until its own check passes, the row is
    // verifying again and cannot be added.
    setChecked(row, false);
    row.state = Verifying;
    startCheck(row);
    rowChanged(at);
}

void CAutoTableModel::deviceMoved(int at, const ZK_DEVICE_NET_PARAM& settings, const QString& user,
                                  const QString& password)
{
    if (at < 0 || at >= rowCount())
        return;
    Row& row = *m_rows[std::size_t(at)];
    const bool elsewhere = RecordField::text(row.device.address) != RecordField::text(settings.address)
        || row.device.httpPort != settings.httpPort;
    row.search = settings;
    RecordField::setText(row.device.address, RecordField::text(settings.address));
    row.device.port = settings.httpPort;
    row.device.httpPort = settings.httpPort;
    row.device.rtspPort = settings.rtspPort;
    if (elsewhere) {
        // The login that passed was at the old place; until one passes at
        // the new one, the row cannot be added.
        setChecked(row, false);
        row.state = Verifying;
        RecordField::setText(row.device.userName, user);
        RecordField::setText(row.device.password, password);
        startCheck(row);
    }
    rowChanged(at);
}

ZK_DEVICE_PARAM CAutoTableModel::device(int row) const
{
    if (row < 0 || row >= rowCount())
        return RecordField::zeroed<ZK_DEVICE_PARAM>();
    return m_rows[std::size_t(row)]->device;
}

int CAutoTableModel::rowOfAddress(const QString& address) const
{
    // Byte by byte in the records: a scan asks this for every report.
    const QByteArray wanted = address.toUtf8();
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        const char* field = m_rows[i]->device.address;
        if (qstrncmp(field, wanted.constData(), sizeof m_rows[i]->device.address) == 0)
            return int(i);
    }
    return -1;
}

ZK_DEVICE_NET_PARAM CAutoTableModel::searchRecord(int row) const
{
    if (row < 0 || row >= rowCount())
        return RecordField::zeroed<ZK_DEVICE_NET_PARAM>();
    return m_rows[std::size_t(row)]->search;
}

bool CAutoTableModel::isChecked(int row) const
{
    return row >= 0 && row < rowCount() && m_rows[std::size_t(row)]->checked;
}

CAutoTableModel::State CAutoTableModel::state(int row) const
{
    return row >= 0 && row < rowCount() ? m_rows[std::size_t(row)]->state : Verifying;
}

bool CAutoTableModel::isChecking(int row) const
{
    if (row < 0 || row >= rowCount())
        return false;
    const Row& r = *m_rows[std::size_t(row)];
    return r.thread || r.resultPending;
}

int CAutoTableModel::checkingCount() const
{
    return int(std::count_if(m_rows.begin(), m_rows.end(),
                             [](const std::unique_ptr<Row>& r) { return r->thread || r->resultPending; }));
}

void CAutoTableModel::clear()
{
    beginResetModel();
    for (const auto& row : m_rows)
        forgetCheck(*row);
    m_rows.clear();
    m_results.clear();
    endResetModel();
}

void CAutoTableModel::startCheck(Row& row)
{
    forgetCheck(row);
    row.resultPending = false;
    row.thread = new CAutoCheckThread(row.device, nullptr);
    connect(row.thread, &CAutoCheckThread::cnnStatus, this, &CAutoTableModel::autoStatus);
    row.thread->startInTurn();
}

void CAutoTableModel::forgetCheck(Row& row)
{
    if (row.thread) {
        disconnect(row.thread, nullptr, this, nullptr);
        CAutoCheckThread::forget(row.thread);
    }
    row.thread.clear();
}

void CAutoTableModel::autoStatus(ZK_DEVICE_PARAM device)
{
    // Only the latest check of a row speaks for it.
    const QObject* check = sender();
    const auto it = std::find_if(m_rows.begin(), m_rows.end(),
                                 [check](const std::unique_ptr<Row>& r) { return r->thread && r->thread.data() == check; });
    if (it == m_rows.end())
        return;
    (*it)->thread.clear();
    (*it)->resultPending = true;
    m_results.append({ (*it)->id, device });
    m_applying->start();
}

bool CAutoTableModel::applyNextResult()
{
    if (m_results.isEmpty())
        return false;
    const Result result = m_results.takeFirst();
    const int at = rowOf(result.id);
    if (at >= 0) {
        Row& row = *m_rows[std::size_t(at)];
        // A check started since this result was taken speaks instead.
        if (!row.thread && row.resultPending) {
            row.resultPending = false;
            if (RecordField::empty(result.device.userName) || RecordField::empty(result.device.password)) {
                setChecked(row, false);
                row.state = NeedsCredentials;
            } else {
                passed(row, result.device);
            }
            rowChanged(at);
        }
    }
    return !m_results.isEmpty();
}

void CAutoTableModel::passed(Row& row, const ZK_DEVICE_PARAM& device)
{
    row.device = device;
    // The same device under a new address: its serial number tells it.
    const QString serial = RecordField::text(device.serialNumber);
    if (!serial.isEmpty() && m_storedSerials.contains(serial)) {
        setChecked(row, false);
        row.state = Stored;
        return;
    }
    row.state = Passed;
    setChecked(row, true);
}

void CAutoTableModel::setChecked(Row& row, bool checked)
{
    if (row.checked == checked)
        return;
    row.checked = checked;
    emit changeSelCount(checked ? 1 : -1);
}

void CAutoTableModel::checkTyped(int at)
{
    if (at < 0 || at >= rowCount())
        return;
    Row& row = *m_rows[std::size_t(at)];
    if (row.state != NeedsCredentials && row.state != WrongCredentials)
        return;
    row.state = CheckingTyped;
    rowChanged(at);
    RecordField::setText(row.device.password, row.password);
    RecordField::setText(row.device.userName, row.user);
    // The check blocks the GUI thread for the SDK's calls; nothing else runs meanwhile.
    CDeviceOperation operation;
    if (operation.checkDeviceLogin(row.device) < 0) {
        row.state = WrongCredentials;
    } else {
        passed(row, row.device);
    }
    rowChanged(at);
}

int CAutoTableModel::addableCount() const
{
    return int(std::count_if(m_rows.begin(), m_rows.end(),
                             [](const std::unique_ptr<Row>& r) { return r->state == Passed; }));
}

int CAutoTableModel::checkedCount() const
{
    // Only a row that passed is ever ticked.
    return int(std::count_if(m_rows.begin(), m_rows.end(), [](const std::unique_ptr<Row>& r) { return r->checked; }));
}

void CAutoTableModel::setAllChecked(bool checked)
{
    bool changed = false;
    for (const auto& row : m_rows) {
        if (row->state != Passed || row->checked == checked)
            continue;
        setChecked(*row, checked);
        changed = true;
    }
    if (changed)
        emit dataChanged(index(0, MakerColumn), index(rowCount() - 1, MakerColumn));
}

void CAutoTableModel::sortByColumn(int column)
{
    std::function<qint64(const ZK_DEVICE_PARAM&)> key;
    switch (column) {
    case MakerColumn: key = [](const ZK_DEVICE_PARAM& d) { return qint64(d.protocol); }; break;
    case ModelColumn: key = [](const ZK_DEVICE_PARAM& d) { return qint64(d.deviceKind); }; break;
    case ChannelsColumn: key = [](const ZK_DEVICE_PARAM& d) { return qint64(d.channelCount); }; break;
    case AddressColumn:
        key = [](const ZK_DEVICE_PARAM& d) { return qint64(ScanFilter::ipv4(RecordField::text(d.address))); };
        break;
    case PortColumn: key = [](const ZK_DEVICE_PARAM& d) { return qint64(d.httpPort); }; break;
    default: return;
    }
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    std::vector<int> order(m_rows.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = int(i);
    std::vector<qint64> keys(m_rows.size());
    for (std::size_t i = 0; i < keys.size(); ++i)
        keys[i] = key(m_rows[i]->device);
    std::stable_sort(order.begin(), order.end(), [&keys](int a, int b) { return keys[std::size_t(a)] < keys[std::size_t(b)]; });
    std::vector<int> newPlace(m_rows.size());
    std::vector<std::unique_ptr<Row>> sorted;
    sorted.reserve(m_rows.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        newPlace[std::size_t(order[i])] = int(i);
        sorted.push_back(std::move(m_rows[std::size_t(order[i])]));
    }
    m_rows.swap(sorted);
    // The current cell and an open editor stay with their device.
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    for (const QModelIndex& index : before)
        after << this->index(newPlace[std::size_t(index.row())], index.column());
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

int CAutoTableModel::rowOf(quint64 id) const
{
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        if (m_rows[i]->id == id)
            return int(i);
    }
    return -1;
}

void CAutoTableModel::rowChanged(int row)
{
    emit dataChanged(index(row, 0), index(row, ColumnCount - 1));
}
