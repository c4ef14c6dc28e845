// The template row of the video-recording page: record mode, schedule and
// pre/post recording that "Set" copies into the checked camera rows.
#ifndef VIDEORECORDMODEL_H
#define VIDEORECORDMODEL_H

#include <QString>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QTableWidget;

class CVideoRecordModel : public QWidget
{
    Q_OBJECT

public:
    CVideoRecordModel(const QString& channelGuid, const QString& caption, QTableWidget* table,
                      QWidget* parent = nullptr);

    int recordMode() const;
    QString scheduleName() const;
    bool preRecordEnabled() const;
    QString preRecordText() const;
    bool postRecordEnabled() const;
    QString postRecordText() const;

signals:
    void upSch();

public slots:
    void stateChange(int index);
    void textCheck();
    void initInfo();

protected:
    // The schedule item shown when the record mode turns to 2 or 3; this row
    // goes back to the last schedule only when that mode was the last one.
    // Called from the constructor too, where this class's rule answers.
    virtual int scheduleIndexFor(int mode) const;
    QComboBox* scheduleCombo() const { return m_schedule; }
    const QString& lastSchedule() const { return m_lastSchedule; }

private:
    QString m_channelGuid;
    QString m_caption;
    QString m_lastSchedule;
    int m_rememberedMode = -1;
    QComboBox* m_mode = nullptr;
    QComboBox* m_schedule = nullptr;
    QCheckBox* m_pre = nullptr;
    QLineEdit* m_preSeconds = nullptr;
    QCheckBox* m_post = nullptr;
    QLineEdit* m_postSeconds = nullptr;
};

#endif
