// The table model of both tables of the users page: the users' access
// summary (user mode) or one user's rights per camera (camera mode). Check
// boxes are check states 2 (checked) and 0.
#ifndef USERACCESSMODEL_H
#define USERACCESSMODEL_H

#include "useraccessrow.h"

#include <QAbstractTableModel>
#include <QStringList>

#include <memory>
#include <vector>

class QUserAccessModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    // User table columns.
    enum UserColumn {
        UserNameColumn, UserTypeColumn, LiveColumn, PlaybackColumn, EditViewsColumn,
        EditSharedViewsColumn, EditPrivateViewsColumn, CamerasColumn
    };
    // Camera table columns.
    enum CameraColumn {
        CameraColumn0, CameraLiveColumn, PtzColumn, ManualRecordColumn, CameraPlaybackColumn,
        AviExportColumn, SubscribeAlarmColumn
    };

    QUserAccessModel(const QStringList& headers, bool cameraMode, QObject* parent = nullptr);
    ~QUserAccessModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    void insertAccessRow(int position, std::unique_ptr<UserAccessRow> row);
    void removeAccessRow(int position);
    void removeAllRows();
    void reset();
    void setLockedColumn(int column);
    int lockedColumn() const { return m_lockedColumn; }
    bool isCameraMode() const { return m_cameraMode; }

    // Null outside the list.
    UserAccessRow* accessRow(int position) const;

signals:
    void changeData();
    void selectAll(bool checked);

private:
    unsigned char* flagAt(UserAccessRow& row, int column) const;

    std::vector<std::unique_ptr<UserAccessRow>> m_rows;
    QStringList m_headers;
    bool m_cameraMode;
    int m_lockedColumn = -1;
};

#endif
