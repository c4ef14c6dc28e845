// The storage page's camera table: name, record mode, schedule, retention
// and folders of each camera's storage row. Owns its rows.
#ifndef CAMERAMODEL_H
#define CAMERAMODEL_H

#include "camerastoragerow.h"

#include <QAbstractTableModel>
#include <QStringList>
#include <QVector>

#include <memory>
#include <vector>

// Table model over a vector of CameraStorageRow objects that it owns, with the column titles
// handed in at construction. Rows come in through insertCameraRow as plain pointers and are looked
// at through row(), which lends a const pointer.
class CCameraModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit CCameraModel(const QStringList& headers, QObject* parent = nullptr);
    ~CCameraModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // The model takes the row.
    bool insertCameraRow(int position, CameraStorageRow* row, const QModelIndex& parent = QModelIndex());
    bool removeAllRows(const QModelIndex& parent = QModelIndex());
    void refresh();
    const CameraStorageRow* row(int index) const;

signals:
    void textChanged();
    // Shares its name with the slot below, so a connect by member pointer has to pick the
    // overload, for example with qOverload.
    void showSchedule(const QString& cameraName, const QString& scheduleName, const QString& channelId, int recordMode);

public slots:
    void showSchedule(const QString& cameraName);

private:
    QStringList m_headers;
    // Erasing an element deletes its row, so a pointer got from row() must not outlive the row's
    // place here.
    std::vector<std::unique_ptr<CameraStorageRow>> m_rows;
};

#endif
