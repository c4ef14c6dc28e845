// The camera page of the main window: the chosen camera's row and its live
// picture; a double click on the camera's name opens its properties.
#ifndef CAMERASET_H
#define CAMERASET_H

#include <QPointer>
#include <QString>
#include <QWidget>

class CCameraStorageModel;
struct CameraStorageRow;
class CSaveTip;
class QTableWidget;
class QTableWidgetItem;
class VideoWnd;

class CCameraSet : public QWidget
{
    Q_OBJECT

public:
    explicit CCameraSet(QWidget* parent = nullptr);
    ~CCameraSet() override;

    void loadInfo(const QString& channelName);
    // False when a save was refused and its edits stay on the page, unsaved.
    bool saveInfo();
    void stopPlay();
    // The page width that shows a camera's whole row, every column, without
    // scrolling, in the texts and schedules of now.
    int fullWidth();

signals:
    void dataChange();

public slots:
    void showPropertiesSet(QTableWidgetItem* item);
    void dataIsChange(const QString& text);
    void saveConfig(bool save);

private:
    void createTable();
    void createRow();
    // The row as stored, nothing left to save.
    void showStored();
    // False, after telling the user, when a folder the row changed cannot be used.
    bool foldersUsable(const CameraStorageRow& row);

    QString m_channelId;
    QString m_cameraName;
    CSaveTip* m_saveTip = nullptr;
    bool m_pending = false;
    bool m_dirty = false;
    QTableWidget* m_cameraTable = nullptr;
    QPointer<CCameraStorageModel> m_row;
    VideoWnd* m_preview = nullptr;
};

#endif
