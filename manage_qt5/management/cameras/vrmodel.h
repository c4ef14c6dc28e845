// The per-camera video-recording table: check, name, record mode, schedule,
// pre- and post-recording, "Open". The rows belong to the page.
#ifndef VRMODEL_H
#define VRMODEL_H

#include "videorecordrow.h"

#include <QAbstractTableModel>
#include <QStringList>
#include <QVector>

class CVRModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit CVRModel(const QStringList& headers, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    bool insertItem(int row, VideoRecordRow* item, const QModelIndex& parent = QModelIndex());
    bool removeAll(const QModelIndex& parent = QModelIndex());
    void refresh();
    const QVector<VideoRecordRow*>& rows() const { return m_rows; }

private:
    QStringList m_headers;
    QVector<VideoRecordRow*> m_rows;
};

#endif
