// One check row of the peer-to-peer table: the serial under its connection
// test, with progress, Stop and Try again.
#ifndef P2PCHECKMODEL_H
#define P2PCHECKMODEL_H

#include "manualdeviceinfo.h"

#include <QPointer>
#include <QVector>
#include <QWidget>

class CConnetThread;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QHBoxLayout;
class QPushButton;
class TableColumns;

class CP2PCheckModel : public QWidget
{
    Q_OBJECT

public:
    explicit CP2PCheckModel(QWidget* parent = nullptr);

    void setDevice(Manual_Device_Info device);
    // A line under the row's status until the user tries again.
    void setNote(const QString& note);
    bool connected() const { return m_connected; }
    bool finished() const { return m_finished; }
    bool isChecked() const;
    int state() const { return m_state; }
    QString statusText() const;
    Manual_Device_Info entry() const;
    QPushButton* tryAgainButton() const { return m_tryAgain; }
    QPushButton* stopButton() const { return m_stop; }
    QLabel* statusLabel() const { return m_status; }

    // The widths its cells need, in column order, and the columns they get.
    QVector<int> cellNeeds() const;
    void setColumnWidths(const TableColumns& columns);

signals:
    void btnState();

public slots:
    void setShowState(int state);
    void setDeviceType(int deviceKind, int protocol);
    void setChnEnabled(int index);
    void btnClicked();

private:
    void startCheck();
    void setFieldsEnabled(bool enabled);
    // A device that passed with other channels than typed: the row says so.
    void showChannelNote();
    void showStatus(const QString& text);
    QList<QWidget*> cells() const;

    bool m_connected = false;
    bool m_finished = false;
    int m_state = 0;
    QCheckBox* m_selected;
    QLineEdit* m_serial;
    QLineEdit* m_user;
    QLineEdit* m_password;
    QComboBox* m_type;
    QLineEdit* m_channels;
    int m_deviceKind = 0;
    int m_protocol = 0;
    int m_reportedChannels = 0;
    QPointer<CConnetThread> m_thread;
    QLabel* m_status;
    QString m_statusText;
    QString m_note;
    QProgressBar* m_progress;
    QPushButton* m_tryAgain;
    QPushButton* m_stop;
    QWidget* m_buttons;
    QHBoxLayout* m_statusLine;
};

#endif
