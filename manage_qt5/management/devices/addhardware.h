// The add-hardware wizard: a type page, then the pages of the scan or the
// manual road, created on the way forward and deleted on the way back.
// dataChange() follows every change to the devices.
#ifndef ADDHARDWARE_H
#define ADDHARDWARE_H

#include "checkpagecredentials.h"

#include <QDialog>

class CAddComplete;
class CAddType;
class CAutoAddDevice;
class CIPFilter;
class CManualAddDevice;
class CManualCheckDevice;
class CManufacturer;
class QPushButton;
class QStackedWidget;

class CAddHardware : public QDialog
{
    Q_OBJECT

public:
    explicit CAddHardware(QWidget* parent = nullptr);

    int type() const { return m_type; }

signals:
    void dataChange();

public slots:
    void setType(int type);
    void onBtnClick();
    void setBtnState(bool a, bool b);
    void backClick();

private:
    void previous();
    void next();
    void nextOnScanRoad(int index);
    void nextOnManualRoad(int index);
    void tellStoredDevicesUnread();
    template <typename Page> Page* push(Page* page);

    int m_type = 0;
    QStackedWidget* m_pages;
    QWidget* m_buttonBar;
    CAddType* m_typePage;
    CIPFilter* m_ipFilter = nullptr;
    CManufacturer* m_manufacturer = nullptr;
    CAutoAddDevice* m_autoAdd = nullptr;
    CAddComplete* m_complete = nullptr;
    CManualAddDevice* m_manualAdd = nullptr;
    CManualCheckDevice* m_manualCheck = nullptr;
    // Typed on the check page, for the next one after Back and Next.
    CheckPageCredentials m_checkCredentials;
    QPushButton* m_previous;
    QPushButton* m_next;
    QPushButton* m_cancel;
};

#endif
