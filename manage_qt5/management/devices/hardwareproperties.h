// The dialog "Hardware Properties": one device's name, enabled channels,
// ports and account, written back through the write path.
#ifndef HARDWAREPROPERTIES_H
#define HARDWAREPROPERTIES_H

#include "channellimit.h"
#include "zkrecords.h"

#include <QDialog>
#include <QString>
#include <QVector>

#include <vector>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QStackedLayout;
class QTableWidget;
class QTableWidgetItem;
class QTreeWidgetItem;

class CHardwareProperties : public QDialog
{
    Q_OBJECT

public:
    CHardwareProperties(const QString& deviceGuid, QWidget* parent);
    ~CHardwareProperties() override;

    // A device that could not be read is not offered for editing: the
    // reason is shown instead and the dialog is not opened.
    int exec() override;

signals:
    // After a write the database kept, and when the device proved to be gone.
    void dataChange();

public slots:
    void ShowItem(QTreeWidgetItem* current, QTreeWidgetItem* previous);
    void changeDevInfo();
    void repDevInfo();
    void stateChanged(int state);
    void itemCheck(QTableWidgetItem* item);

private:
    enum ReadState { Read, Unreadable, Missing };
    enum SaveOutcome { Saved, ServerMissed, Unreachable, Refused, Gone };

    void buildPages();
    QWidget* buildNamePage();
    QWidget* buildNetworkPage();
    void readDevice();
    void fillChannels();
    // The name rule; false when the field had to be put back to a taken name's loaded value.
    bool enforceName();
    // The user's changes over the device and its channels as stored now, in one transaction.
    SaveOutcome writeChanges(const __tagZkDeviceParam& edited, const std::vector<__tagZkChannelParam>& channels);
    // Why the device cannot be edited or saved, for the user.
    QString reason(SaveOutcome outcome) const;

    ReadState m_read = Unreadable;
    ChannelLimit m_limit;
    QString m_loadedName;
    QString m_deviceGuid;
    QString m_loadedHttpPort;
    QString m_loadedRtspPort;
    __tagZkDeviceParam m_device;    // as read: what the user's edits are measured against
    __tagZkChannelParamList* m_channels = nullptr;
    QVector<bool> m_rowEnabled;    // each "Enable" box as last accepted

    QStackedLayout* m_pages = nullptr;
    QPushButton* m_ok = nullptr;
    QLineEdit* m_nameEdit = nullptr;
    QTableWidget* m_channelTable = nullptr;
    QLineEdit* m_addressEdit = nullptr;
    QLineEdit* m_httpPortEdit = nullptr;
    QCheckBox* m_defaultHttpBox = nullptr;
    QLineEdit* m_rtspPortEdit = nullptr;
    QCheckBox* m_defaultRtspBox = nullptr;
    QLineEdit* m_userEdit = nullptr;
    QLineEdit* m_passwordEdit = nullptr;
    QLineEdit* m_typeEdit = nullptr;
    QLineEdit* m_serialEdit = nullptr;
};

#endif
