// The per-camera recording-and-archiving table: check, name, folders,
// stream, retention and "Open". The rows belong to the page.
#ifndef RAMODEL_H
#define RAMODEL_H

#include "recordarchiverow.h"

#include <QAbstractTableModel>
#include <QStringList>
#include <QVector>

class CRAModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit CRAModel(const QStringList& headers, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    bool insertItem(int row, RecordArchiveRow* item, const QModelIndex& parent = QModelIndex());
    bool removeAll(const QModelIndex& parent = QModelIndex());
    void refresh();
    const QVector<RecordArchiveRow*>& rows() const { return m_rows; }

private:
    QStringList m_headers;
    QVector<RecordArchiveRow*> m_rows;
};

#endif
