// One camera's row on the camera page: record mode, schedule, retention and
// folders, edited in place in the page's table.
#ifndef CAMERASTORAGEMODEL_H
#define CAMERASTORAGEMODEL_H

#include "camerastoragerow.h"

#include <QString>
#include <QWidget>

class QComboBox;
class QEditBox;
class QPathEditButton;
class QTableWidget;

class CCameraStorageModel : public QWidget
{
    Q_OBJECT

public:
    // Appends itself as the table's last row.
    CCameraStorageModel(const QString& channelId, const QString& cameraName, QTableWidget* table);

    // What the row holds now, over the storage row it was read from.
    CameraStorageRow edited() const;
    // The row shows a stored row: there is something to edit.
    bool loaded() const { return m_loaded; }
    // Some field shows other than what was read: there is something to save.
    bool holdsEdits() const;
    // The last read got no answer from the database; what the row shows
    // (the stored row of an earlier read and its edits, or nothing) stayed.
    bool readFailed() const { return m_readFailed; }
    // The camera was renamed elsewhere; the schedule editor names it so.
    void setCameraName(const QString& name) { m_cameraName = name; }

signals:
    void textChanged(const QString& text);

public slots:
    void stateChange(int index);
    void initInfo();

private:
    // Which fields show other than the row as last read.
    struct Edits {
        bool mode = false;
        bool schedule = false;
        bool retention = false;
        bool recordPath = false;
        bool archivePath = false;
    };
    Edits edits() const;
    // The schedule a stored row shows: none for "Always" and "Never".
    static QString storedShownSchedule(const __tagZkStorageInfo& record);

    QString m_channelId;
    QString m_cameraName;
    QString m_currentSchedule;
    __tagZkStorageInfo m_record;   // as last read
    bool m_loaded = false;
    bool m_readFailed = false;
    QComboBox* m_recordMode = nullptr;
    QComboBox* m_schedule = nullptr;
    QEditBox* m_retention = nullptr;
    QPathEditButton* m_recordPath = nullptr;
    QPathEditButton* m_archivePath = nullptr;
};

#endif
