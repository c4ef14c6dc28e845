// The storage page of the main window: the record and archive settings of
// one or all cameras, edited in place, the drives, and the archiving times.
// Edits wait for the unsaved-changes bar or for the main window leaving.
#ifndef STORAGEINFO_H
#define STORAGEINFO_H

#include <QModelIndex>
#include <QPointer>
#include <QString>
#include <QWidget>

class CCameraDelegate;
class CCameraModel;
class CSaveTip;
class CTimetable;
class QLabel;
class QTableView;
class QTableWidget;
class QTableWidgetItem;
class QTimeEdit;

class CCameraStorageInfo : public QWidget
{
    Q_OBJECT

public:
    explicit CCameraStorageInfo(QWidget* parent = nullptr);
    ~CCameraStorageInfo() override;
    void loadInfo(const QString& cameraName);
    // False when a save was refused and its edits stay on the page, unsaved.
    bool saveInfo(bool group);

public slots:
    void showPropertiesSet(const QModelIndex& index);
    void setPieview(QTableWidgetItem* current, QTableWidgetItem* previous);
    void addArchive();
    void delArchive();
    void dataIsChange();
    void showSchedule(const QString& cameraName, const QString& scheduleName, const QString& channelId, int recordMode);
    void initInfo();
    void saveConfig(bool save);

private:
    QWidget* createTitle(const QString& text, Qt::Alignment alignment);
    void createCameraTable();
    QLayout* createStorageRow();
    void fillDrives();
    void markChanged();
    void reloadRows();
    void reloadArchives();

    // What one save did: each write's result (0 also for a write not made)
    // and the commit's; a folder too long to store stops the save unwritten.
    struct SaveOutcome {
        int storage = 0;
        int deleted = 0;
        int added = 0;
        int committed = 0;
        QString tooLongFolder;
    };
    SaveOutcome writeChanges();
    void report(const SaveOutcome& outcome);

    CSaveTip* m_saveTip = nullptr;
    bool m_pending = false;
    bool m_dirty = false;
    bool m_allCameras = false;
    QString m_cameraName;
    QPointer<CTimetable> m_scheduleEditor;
    QTableView* m_cameraTable = nullptr;
    CCameraModel* m_cameraModel = nullptr;
    CCameraDelegate* m_cameraDelegate = nullptr;
    QTableWidget* m_driveTable = nullptr;
    QLabel* m_pieLabel = nullptr;
    QTableWidget* m_archiveTable = nullptr;
    QTimeEdit* m_archiveTime = nullptr;
};

#endif
