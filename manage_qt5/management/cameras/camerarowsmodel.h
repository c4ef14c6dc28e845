// What the recording and storage dialog's camera tables have in common: a
// list of camera rows the page owns, a header text per column, inserting
// one row, removing all and a reset after rows were changed in place. The
// row type's columns and their editing are the derived model's.
#ifndef CAMERAROWSMODEL_H
#define CAMERAROWSMODEL_H

#include <QAbstractTableModel>
#include <QStringList>
#include <QVector>

template <class Row>
class CameraRowsModel : public QAbstractTableModel
{
public:
    explicit CameraRowsModel(const QStringList& headers, QObject* parent = nullptr)
        : QAbstractTableModel(parent)
        , m_headers(headers)
    {
    }

    int rowCount(const QModelIndex& = QModelIndex()) const override { return m_rows.size(); }
    int columnCount(const QModelIndex& = QModelIndex()) const override { return m_headers.size(); }

    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override
    {
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
            return m_headers.value(section);
        return QVariant();
    }

    // The row stays the page's.
    bool insertItem(int row, Row* item, const QModelIndex& parent = QModelIndex())
    {
        row = qBound(0, row, m_rows.size());
        beginInsertRows(parent, row, row);
        m_rows.insert(row, item);
        endInsertRows();
        return true;
    }

    bool removeAll(const QModelIndex& parent = QModelIndex())
    {
        if (m_rows.isEmpty())
            return true;
        beginRemoveRows(parent, 0, m_rows.size() - 1);
        m_rows.clear();
        endRemoveRows();
        return true;
    }

    void refresh()
    {
        beginResetModel();
        endResetModel();
    }

    const QVector<Row*>& rows() const { return m_rows; }

protected:
    // The row behind a valid index, or null.
    Row* rowAt(const QModelIndex& index) const
    {
        return index.isValid() && index.row() < m_rows.size() ? m_rows.at(index.row()) : nullptr;
    }

private:
    QStringList m_headers;
    QVector<Row*> m_rows;
};

#endif
