// The per-camera recording-and-archiving table: check, name, folders,
// stream, retention and "Open". The rows belong to the page.
#ifndef RAMODEL_H
#define RAMODEL_H

#include "camerarowsmodel.h"
#include "recordarchiverow.h"

class CRAModel : public CameraRowsModel<RecordArchiveRow>
{
    Q_OBJECT

public:
    explicit CRAModel(const QStringList& headers, QObject* parent = nullptr);

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
};

#endif
