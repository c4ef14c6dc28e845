// The storage summary page: record and archive settings of one or all cameras.
#ifndef STORAGEINFO_H
#define STORAGEINFO_H

#include <QWidget>

class CCameraStorageInfo : public QWidget
{
    Q_OBJECT

public:
    explicit CCameraStorageInfo(QWidget* parent = nullptr);
    void loadInfo(const QString& cameraName);
    void saveInfo(bool group);

public slots:
    void saveConfig(bool save);
};

#endif
