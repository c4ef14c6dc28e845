// Third page of the camera properties dialog: the camera's recording and
// archiving folders and retention time (edited copies the dialog writes),
// and the immediate deletion of the camera's recordings or archives.
#ifndef RAPATHSET_H
#define RAPATHSET_H

#include "cameraread.h"
#include "zkrecords.h"

#include <QString>
#include <QStringList>
#include <QWidget>

class CBoundedIntValidator;
class QComboBox;
class QLineEdit;
class QPushButton;

class CRAPathSet : public QWidget
{
    Q_OBJECT

public:
    explicit CRAPathSet(QWidget* parent = nullptr);

    void loadInfo(const QString& cameraName);
    bool isLoaded() const { return m_status == CameraRead::Read; }
    CameraRead::Status readStatus() const { return m_status; }
    // The storage row as it was read.
    const __tagZkStorageInfo& loaded() const { return m_storage; }
    // The first folder text that does not fit its record field, or empty.
    QString tooLongFolder() const;
    // The folders the user changed since the load; an unchanged one empty.
    QStringList changedFolders() const;
    void getInfo(__tagZkStorageInfo* out);
    bool deleteFolder(const QString& path);

public slots:
    void btnClicked();
    void lengthChange(int index);
    void textCheck();
    void textCheck(const QString& text);

private:
    QWidget* createSettingsBox();
    QPushButton* browseButton(QWidget* parent);
    void deleteRecordings(const QString& title, const QString& folder, const QString& failure);

    __tagZkStorageInfo m_storage;
    CameraRead::Status m_status = CameraRead::Missing;

    QLineEdit* m_recordPath = nullptr;
    QPushButton* m_recordBrowse = nullptr;
    QPushButton* m_deleteRecord = nullptr;
    QLineEdit* m_archivePath = nullptr;
    QPushButton* m_archiveBrowse = nullptr;
    QPushButton* m_deleteArchives = nullptr;
    QLineEdit* m_retention = nullptr;
    CBoundedIntValidator* m_retentionValidator = nullptr;
    QComboBox* m_unit = nullptr;
};

#endif
