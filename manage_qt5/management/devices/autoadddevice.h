// Scan page of the add-hardware wizard: one search per chosen protocol, the
// reports filtered into the found-device table, progress and counts.
#ifndef AUTOADDDEVICE_H
#define AUTOADDDEVICE_H

#include "deviceoperation.h"
#include "scanfilter.h"

#include <QList>
#include <QMutex>
#include <QPair>
#include <QStringList>
#include <QWidget>

class CDeviceTable;
class CIPFilterModel;
class QLabel;
class QProgressBar;
class QPushButton;

class CAutoAddDevice : public QWidget
{
    Q_OBJECT

public:
    struct Search {
        int deviceKind;
        int protocol;
        int handle;
    };

    explicit CAutoAddDevice(QWidget* parent = nullptr);
    ~CAutoAddDevice() override;

    void setIPRanges(QList<CIPFilterModel*> ranges);
    void setManufacturers(const QString& names, bool multiSegment);
    bool checkChannelLimit();
    CDeviceTable* table() const { return m_table; }
    // The ticked rows, as the table holds them.
    int checkedCount() const;
    bool scanning() const { return m_scanning; }
    // Whether the stored devices could be read when the page opened; if not,
    // a stored device found is not marked (adding it is still refused).
    bool storedDevicesKnown() const { return m_storedDevicesKnown; }

signals:
    void searchFinish(bool nextEnabled, bool last);

public slots:
    void beginSearch();
    void stopSearch();
    void deviceSearch(ZK_DEVICE_PARAM device, ZK_DEVICE_NET_PARAM searchRecord);
    void countChanged(int delta);

private:
    // Reports come on the client SDK's thread into the inbox; a burst of
    // hundreds costs the GUI thread one wake-up, not one event each. They
    // are handled a few milliseconds at a time, so that a burst never holds
    // the GUI thread for long.
    void postReport(int generation, const ZK_DEVICE_PARAM& device, const ZK_DEVICE_NET_PARAM& searchRecord);
    bool handleNextReport();
    void buildWidgets();
    void showCounts();
    void finishScan();
    // Closes the searches of the scan in hand and lets its operation go.
    void endScan();

    CDeviceTable* m_table;
    bool m_storedDevicesKnown = false;
    QStringList m_knownAddresses;
    QList<CIPFilterModel*> m_ranges;
    QStringList m_manufacturers;
    bool m_multiSegment = false;
    int m_endedCount = 0;
    int m_plannedCount = 0;
    bool m_scanning = false;
    QList<Search> m_searches;
    CDeviceOperation* m_operation = nullptr;
    // Reports of an earlier scan carry an older number and are ignored.
    int m_generation = 0;
    struct Report {
        int generation;
        ZK_DEVICE_PARAM device;
        ZK_DEVICE_NET_PARAM search;
    };
    QMutex m_inboxMutex;
    QList<Report> m_inbox;      // guarded by m_inboxMutex
    class WorkSlicer* m_handling;
    ScanFilter m_filter;
    QList<ScanFilter::Row> m_rowIndex;    // address and protocol of each row, in the order added

    QLabel* m_heading;
    QLabel* m_subtitle;
    QProgressBar* m_progress;
    QPushButton* m_scanAgain;
    QPushButton* m_stopScan;
    QLabel* m_foundLabel;
    QLabel* m_countLabel;
};

#endif
