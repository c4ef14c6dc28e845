// The per-camera video-recording table: check, name, record mode, schedule,
// pre- and post-recording, "Open". The rows belong to the page.
#ifndef VRMODEL_H
#define VRMODEL_H

#include "camerarowsmodel.h"
#include "videorecordrow.h"

class CVRModel : public CameraRowsModel<VideoRecordRow>
{
    Q_OBJECT

public:
    explicit CVRModel(const QStringList& headers, QObject* parent = nullptr);

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
};

#endif
