// The camera settings summary page: one camera's settings, its live preview
// and the unsaved-changes bar.
#ifndef CAMERASET_H
#define CAMERASET_H

#include <QWidget>

class CCameraSet : public QWidget
{
    Q_OBJECT

public:
    explicit CCameraSet(QWidget* parent = nullptr);
    void loadInfo(const QString& channelName);
    void saveInfo();
    void stopPlay();

signals:
    void dataChange();

public slots:
    void saveConfig(bool save);
};

#endif
