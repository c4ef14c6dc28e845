// One check row of the manual road: the typed device under its connection
// test, with progress, Stop and Try again.
#ifndef MANUALCHECKMODEL_H
#define MANUALCHECKMODEL_H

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

class CManualCheckModel : public QWidget
{
    Q_OBJECT

public:
    explicit CManualCheckModel(QWidget* parent = nullptr);

    void setDevice(Manual_Device_Info device);
    // A line under the row's status until the user tries again.
    void setNote(const QString& note);
    void startCheck();

    bool passed() const { return m_passed; }
    bool finished() const { return m_finished; }
    bool isChecked() const;
    int state() const { return m_state; }
    QString statusText() const;
    Manual_Device_Info entry() const;
    QString address() const;
    QString portText() const;
    // What the device reported in its last passed test; empty before.
    QString serialNumber() const { return m_serial; }
    // Why the row may not be added although its device may answer: it is
    // stored already or another row has it. Empty when it is neither.
    QString repeatText() const { return m_repeat; }

    QCheckBox* selectBox() const { return m_selected; }
    QPushButton* tryAgainButton() const { return m_tryAgain; }
    QPushButton* stopButton() const { return m_stop; }
    QLineEdit* portEdit() const { return m_port; }
    QLabel* statusLabel() const { return m_status; }

    // The widths its cells need, in column order, and the columns they get.
    QVector<int> cellNeeds() const;
    void setColumnWidths(const TableColumns& columns);

signals:
    void btnState();
    // Before the row compares itself with the others: the table lists them
    // in the pending lists (address, port and, for passed rows, serial).
    void aboutToCheck();

public slots:
    void btnClicked();
    void setShowState(int state);
    void setDeviceType(int deviceKind, int protocol);
    void setChnEnabled(int index);

private:
    void setFieldsEnabled(bool enabled);
    void showEditable(const QString& text);
    // A device that passed with other channels than typed: the row says so.
    void showChannelNote();
    void showStatus(const QString& text);
    void testEnded(int state);
    // The row's message for a result of the duplicate checks, empty for 0.
    QString repeatMessage(int code) const;
    // Not tested, or not passed: the device would be a second copy.
    void refuse(const QString& text);
    QList<QWidget*> cells() const;

    bool m_passed = false;
    bool m_finished = false;
    int m_state = 0;
    QCheckBox* m_selected;
    QLineEdit* m_address;
    QLineEdit* m_port;
    QLineEdit* m_user;
    QLineEdit* m_password;
    QComboBox* m_driver;
    QLineEdit* m_channels;
    int m_deviceKind = 0;
    int m_protocol = 0;
    QString m_serial;
    // The channels the device said it has in its last passed test; 0 before
    // or when it would not say.
    int m_reportedChannels = 0;
    QString m_repeat;
    // Only this test speaks for the row; earlier ones are abandoned.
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
