// First page of the camera properties dialog: the camera's name, its switch
// and its live picture. Edits a copy of the channel record; the dialog writes it.
#ifndef GENERAL_H
#define GENERAL_H

#include "cameraread.h"
#include "zkrecords.h"

#include <QString>
#include <QWidget>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class VideoWnd;

class CGeneral : public QWidget
{
    Q_OBJECT

public:
    explicit CGeneral(QWidget* parent = nullptr);
    ~CGeneral() override;

    void loadInfo(const QString& cameraName);
    // False when no channel of the name was loaded.
    bool isLoaded() const { return m_status == CameraRead::Read; }
    CameraRead::Status readStatus() const { return m_status; }
    // The channel as it was read.
    const __tagZkChannelParam& loaded() const { return m_channel; }
    void startPlay();
    void stopPlay();
    void getInfo(__tagZkChannelParam* out);

    int enabledChannels() const { return m_enabledChannels; }

public slots:
    void nameChange();
    void chnSet();

private:
    QGroupBox* createSettingsBox();
    QGroupBox* createPreviewBox();

    QString m_originalName;
    __tagZkChannelParam m_channel;
    CameraRead::Status m_status = CameraRead::Missing;
    int m_enabledChannels = 0;

    QCheckBox* m_enabled = nullptr;
    QLineEdit* m_name = nullptr;
    VideoWnd* m_video = nullptr;
};

#endif
