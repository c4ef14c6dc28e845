// The storage page of the main window: the record and archive settings of
// one or all cameras; a double click opens the recording and storage
// properties dialog for them.
#ifndef STORAGEINFO_H
#define STORAGEINFO_H

#include <QModelIndex>
#include <QString>
#include <QWidget>

class QStandardItemModel;
class QTableView;

class CCameraStorageInfo : public QWidget
{
    Q_OBJECT

public:
    explicit CCameraStorageInfo(QWidget* parent = nullptr);
    void loadInfo(const QString& cameraName);
    void saveInfo(bool group);

public slots:
    void showPropertiesSet(const QModelIndex& index);
    void initInfo();
    void saveConfig(bool save);

private:
    QString m_cameraName;
    bool m_allCameras = false;
    QTableView* m_cameraTable = nullptr;
    QStandardItemModel* m_cameraModel = nullptr;
};

#endif
