// The set-camera wizard: cameras, their recording settings, then their
// folders, stream and retention; Finish writes the changed storage rows.
#ifndef SETCAMERA_H
#define SETCAMERA_H

#include <QDialog>

class CCameraInfo;
class CRecordSet;
class CStorageInfo;
class CTextInfo;
class QPushButton;
class QStackedWidget;

class CSetCamera : public QDialog
{
    Q_OBJECT

public:
    explicit CSetCamera(QWidget* parent = nullptr);
    ~CSetCamera() override;

    QStackedWidget* pages() const { return m_pages; }
    QPushButton* backButton() const { return m_back; }
    QPushButton* nextButton() const { return m_next; }
    QPushButton* cancelButton() const { return m_cancel; }

signals:
    // A camera was changed through the properties dialog inside the wizard.
    void dataChange();

public slots:
    void onBtnClick();
    void done(int result) override;

private:
    void finish();
    // False, after telling the user, when a page's cameras could not be read.
    bool readOrTell(bool read);

    CTextInfo* m_header = nullptr;
    CCameraInfo* m_cameraPage = nullptr;
    CStorageInfo* m_recordingPage = nullptr;
    CRecordSet* m_pathsPage = nullptr;
    QStackedWidget* m_pages = nullptr;
    QPushButton* m_back = nullptr;
    QPushButton* m_next = nullptr;
    QPushButton* m_cancel = nullptr;
    bool m_changed = false;
};

#endif
