/*
 * Keeps the credential pairs in a vector and serves them to a view, column 0 as user name and
 * column 1 as password. Edits reach the stored entry through setData, while rows come and go
 * through insertEntry and removeEntry, which bracket the change with Qt's begin and end calls so
 * that attached views stay in step.
 */
#include "loginconfigmodel.h"

#include "plaintip.h"
#include "recordfield.h"

QLoginConfigModel::QLoginConfigModel(const QStringList& headers, QObject* parent)
    : QAbstractTableModel(parent)
    , m_headers(headers)
{
}

int QLoginConfigModel::rowCount(const QModelIndex& parent) const
{
    // The table is flat: a valid parent is a cell, and cells have no children.
    return parent.isValid() ? 0 : m_entries.size();
}

int QLoginConfigModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_headers.size();
}

QVariant QLoginConfigModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_entries.size())
        return QVariant();
    // A name or password typed longer than its column ends in "…": the tip holds it whole.
    if (role == Qt::ToolTipRole) {
        // Asks this same method for the display text, so the tip always matches the cell.
        const QString text = data(index, Qt::DisplayRole).toString();
        return plainTip(text);
    }
    // Qt::EditRole gets an empty value as well, so an editor has to be filled from the display
    // role.
    if (role != Qt::DisplayRole)
        return QVariant();
    const LoginConfigEntry& entry = m_entries.at(index.row());
    if (index.column() == 0)
        return DefaultCredentials::userName(entry);
    if (index.column() == 1)
        return DefaultCredentials::password(entry);
    return QVariant();
}

bool QLoginConfigModel::setData(const QModelIndex& index, const QVariant& value, int)
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_entries.size())
        return false;
    LoginConfigEntry& entry = m_entries[index.row()];
    if (index.column() == 0)
        RecordField::setText(entry.userName, value.toString());
    else if (index.column() == 1)
        RecordField::setText(entry.password, value.toString());
    return true;
}

QVariant QLoginConfigModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return section >= 0 && section < m_headers.size() ? m_headers.at(section) : QString();
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags QLoginConfigModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsEditable;
}

bool QLoginConfigModel::insertEntry(int row, const LoginConfigEntry& entry, const QModelIndex& parent)
{
    // Out-of-range positions are clamped, not refused: with 3 entries, row 10 becomes 3 (append)
    // and -1 becomes 0.
    row = qBound(0, row, m_entries.size());
    beginInsertRows(parent, row, row);
    m_entries.insert(row, entry);
    endInsertRows();
    return true;
}

bool QLoginConfigModel::removeEntry(int row, const QModelIndex& parent)
{
    // Unlike insertion, a bad row is refused here, since clamping would delete some other entry.
    if (row < 0 || row >= m_entries.size())
        return false;
    beginRemoveRows(parent, row, row);
    m_entries.remove(row);
    endRemoveRows();
    return true;
}

void QLoginConfigModel::refresh()
{
    beginResetModel();
    endResetModel();
}
