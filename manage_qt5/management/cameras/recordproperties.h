// Second page of the camera properties dialog: record mode, recording
// schedule and pre- and post-recording of one camera's storage row. Edits a
// copy; the dialog writes it.
#ifndef RECORDPROPERTIES_H
#define RECORDPROPERTIES_H

#include "cameraread.h"
#include "zkrecords.h"

#include <QString>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;

class CRecordProperties : public QWidget
{
    Q_OBJECT

public:
    explicit CRecordProperties(QWidget* parent = nullptr);

    void loadInfo(const QString& cameraName);
    // False when the camera has no storage row to edit.
    bool isLoaded() const { return m_status == CameraRead::Read; }
    CameraRead::Status readStatus() const { return m_status; }
    // The storage row as it was read.
    const __tagZkStorageInfo& loaded() const { return m_storage; }
    void getInfo(__tagZkStorageInfo* out);

public slots:
    void changeEnabled();
    void editSchedules(int index);
    void initInfo();

private:
    QWidget* createConditionalPanel();
    int checkedMode() const;
    QString scheduleName() const;
    void selectSchedule(const QString& storedName);

    __tagZkStorageInfo m_storage;
    QString m_cameraName;
    // The box's item before "Edit" was chosen; empty for none.
    QString m_chosenText;
    CameraRead::Status m_status = CameraRead::Missing;

    QRadioButton* m_always = nullptr;
    QRadioButton* m_never = nullptr;
    QRadioButton* m_conditionally = nullptr;
    QWidget* m_panel = nullptr;
    QRadioButton* m_motion = nullptr;
    QRadioButton* m_timer = nullptr;
    QComboBox* m_schedules = nullptr;
    QCheckBox* m_preEnabled = nullptr;
    QLineEdit* m_preSeconds = nullptr;
    QCheckBox* m_postEnabled = nullptr;
    QLineEdit* m_postSeconds = nullptr;
};

#endif
