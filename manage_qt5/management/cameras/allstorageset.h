// The recording and storage properties dialog: folders, streams and
// retention; record modes, schedules and pre/post recording; drives. OK
// writes every changed storage row in one call.
#ifndef ALLSTORAGESET_H
#define ALLSTORAGESET_H

#include <QDialog>
#include <QString>

class CHardInfo;
class CRecordAndArchive;
class CVideoRecord;
class QPushButton;
class QStackedWidget;
class QTreeWidget;
class QTreeWidgetItem;

class CAllStorageSet : public QDialog
{
    Q_OBJECT

public:
    // An empty name: all cameras.
    explicit CAllStorageSet(const QString& cameraName, QWidget* parent = nullptr);

    CRecordAndArchive* pathsPage() const { return m_paths; }
    CVideoRecord* recordingPage() const { return m_recording; }

public slots:
    // Shows nothing editable when the cameras could not be read: the user
    // is told why and the dialog does not open.
    int exec() override;
    void showSelItem(QTreeWidgetItem* current, QTreeWidgetItem* previous);
    void setStorage();
    // "Open" on a row stored the camera: both pages show what it stored.
    void reloadCamera(const QString& cameraName);

private:
    void layOut();

    QString m_cameraName;
    QTreeWidget* m_tree = nullptr;
    QStackedWidget* m_stack = nullptr;
    CRecordAndArchive* m_paths = nullptr;
    CVideoRecord* m_recording = nullptr;
    CHardInfo* m_drives = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
};

#endif
