// The dialog "Hardware Properties": one device's name, enabled channels,
// ports and account, written back through the write path.
#ifndef HARDWAREPROPERTIES_H
#define HARDWAREPROPERTIES_H

#include "channellimit.h"
#include "zkrecords.h"

#include <QDialog>
#include <QString>
#include <QVector>

class QCheckBox;
class QLineEdit;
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

signals:
    // After every write attempt, failed ones too.
    void dataChange();

public slots:
    void ShowItem(QTreeWidgetItem* current, QTreeWidgetItem* previous);
    void changeDevInfo();
    void repDevInfo();
    void stateChanged(int state);
    void itemCheck(QTableWidgetItem* item);

private:
    void buildPages();
    QWidget* buildNamePage();
    QWidget* buildNetworkPage();
    void readDevice();
    void fillChannels();
    // The name rule; false when the field had to be put back to a taken name's loaded value.
    bool enforceName();

    ChannelLimit m_limit;
    QString m_loadedName;
    QString m_deviceGuid;
    QString m_loadedHttpPort;
    QString m_loadedRtspPort;
    __tagZkDeviceParam m_device;
    __tagZkChannelParamList* m_channels = nullptr;
    QVector<bool> m_rowEnabled;    // each "Enable" box as last accepted

    QStackedLayout* m_pages = nullptr;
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
