// The storage page of the main window: the record and archive settings of
// one or all cameras, edited in place, the drives, and the archiving times.
// Edits wait for the unsaved-changes bar or for the main window leaving.
#ifndef STORAGEINFO_H
#define STORAGEINFO_H

#include "missingschedule.h"

#include <QModelIndex>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QWidget>

class CCameraDelegate;
class CCameraModel;
class CSaveTip;
class CTimetable;
class QLabel;
class QPushButton;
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
    // False when the database gave no answer.
    bool reloadRows();
    bool reloadArchives();
    // What is read and what may be edited follow whether the reads answered.
    void showReadResult(bool read);

    // What one save did: each write's result (0 also for a write not made)
    // and the commit's; a folder too long to store, or more archiving times
    // than may be kept, stops the save unwritten.
    struct SaveOutcome {
        int storage = 0;
        int deleted = 0;
        int added = 0;
        int committed = 0;
        QString tooLongFolder;
        bool tooManyTimes = false;
        bool failed() const
        {
            return storage == -1 || deleted == -1 || added == -1 || !tooLongFolder.isEmpty() || tooManyTimes;
        }
    };
    // Writes nothing, and names them in *found, when a merged row would
    // record without a schedule and its camera is not in confirmed.
    SaveOutcome writeChanges(const QSet<QString>& confirmed, MissingSchedule::Found* found);
    void report(const SaveOutcome& outcome);
    // A refused save: the edits stay, still to be saved. Always false.
    bool keepEdits();

    CSaveTip* m_saveTip = nullptr;
    // Why the page offers nothing to edit; hidden while what is stored shows.
    QLabel* m_notice = nullptr;
    bool m_readOk = false;
    // The archiving times as read, by GUID: a save deletes only those the
    // user removed and adds only those he added.
    QStringList m_loadedTimes;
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
    QPushButton* m_addButton = nullptr;
    QPushButton* m_deleteButton = nullptr;
};

#endif
