#include "autoadddevice.h"

#include "autotablemodel.h"
#include "channellimit.h"
#include "devicetable.h"
#include "ipfiltermodel.h"
#include "recordfield.h"
#include "systeminfo.h"
#include "textmessagebox.h"
#include "wizardheading.h"
#include "workslicer.h"
#include "zkclientsdk.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtDebug>

#include <cstring>

CAutoAddDevice::CAutoAddDevice(QWidget* parent)
    : QWidget(parent)
{
    buildWidgets();
    m_handling = new WorkSlicer(1, [this] { return handleNextReport(); }, this);
    connect(m_table, &CDeviceTable::changeCount, this, &CAutoAddDevice::countChanged);
    connect(m_scanAgain, &QPushButton::clicked, this, &CAutoAddDevice::beginSearch);
    connect(m_stopScan, &QPushButton::clicked, this, &CAutoAddDevice::stopSearch);

    // The installation's devices, once per page.
    CSystemInfo* info = CSystemInfo::GetInstence();
    auto filter = RecordField::zeroed<__tagZkDeviceParam>();
    RecordField::setText(filter.serverGuid, QStringLiteral(ZK_LOCAL_SERVER_GUID));
    QSet<QString> serials;
    if (__tagZkDeviceParamList* list = info ? info->GetDeviceParam(ZK_REQ_DEVICE_GET_ALL, &filter, 0, false)
                                            : nullptr) {
        for (int i = 0; i < list->count; ++i) {
            m_knownAddresses << RecordField::text(list->list[i].address);
            serials.insert(RecordField::text(list->list[i].serialNumber));
        }
        info->ReleaseDeviceParamList(list);
        m_storedDevicesKnown = true;
    }
    serials.remove(QString());
    m_filter.setKnownAddresses(QSet<QString>(m_knownAddresses.begin(), m_knownAddresses.end()));
    // A stored device that answers at a new address passes the filter; its row says it is stored.
    m_table->setStoredSerials(serials);
}

CAutoAddDevice::~CAutoAddDevice()
{
    endScan();
}

void CAutoAddDevice::buildWidgets()
{
    m_heading = new QLabel(WizardHeading::text(tr("Scanning for hardware devices...")), this);
    m_subtitle = new QLabel(tr("This may take several minutes."), this);
    // Long in some languages: it wraps rather than widen the wizard.
    m_subtitle->setWordWrap(true);
    m_progress = new QProgressBar(this);
    m_progress->setRange(0, 100);
    m_progress->setTextVisible(false);
    m_scanAgain = new QPushButton(tr("Scan again"), this);
    m_scanAgain->setObjectName(QStringLiteral("btnScanAgain"));
    m_scanAgain->hide();
    m_stopScan = new QPushButton(tr("Stop Scan"), this);
    m_stopScan->setObjectName(QStringLiteral("btnStopScan"));
    m_table = new CDeviceTable(this);
    m_table->setObjectName(QStringLiteral("tbDevice"));
    m_foundLabel = new QLabel(tr("%n device(s) found.", nullptr, 0), this);
    m_foundLabel->setObjectName(QStringLiteral("lbFound"));
    m_countLabel = new QLabel(tr("%1 of %n device(s) will be added to your system.", nullptr, 0).arg(0), this);
    m_countLabel->setObjectName(QStringLiteral("lbSelected"));

    auto* progressRow = new QHBoxLayout;
    progressRow->addWidget(m_progress, 10);
    progressRow->addWidget(m_scanAgain);
    progressRow->addWidget(m_stopScan);
    auto* countRow = new QHBoxLayout;
    countRow->addWidget(m_foundLabel);
    countRow->addStretch(10);
    countRow->addWidget(m_countLabel);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(25, 30, 25, 0);
    layout->addWidget(m_heading);
    layout->addWidget(m_subtitle);
    layout->addLayout(progressRow);
    layout->addWidget(m_table, 10);
    layout->addLayout(countRow);
}

void CAutoAddDevice::setIPRanges(QList<CIPFilterModel*> ranges)
{
    m_ranges = ranges;
}

void CAutoAddDevice::setManufacturers(const QString& names, bool multiSegment)
{
    m_manufacturers = names.split(QLatin1Char(','));
    m_multiSegment = multiSegment;
}

void CAutoAddDevice::endScan()
{
    stopSearch();
    m_searches.clear();
    if (m_operation) {
        // Its searches are closed: the SDK calls it no more.
        disconnect(m_operation, nullptr, this, nullptr);
        delete m_operation;
        m_operation = nullptr;
    }
}

void CAutoAddDevice::beginSearch()
{
    emit searchFinish(false, false);
    endScan();
    ++m_generation;
    {
        QMutexLocker lock(&m_inboxMutex);
        m_inbox.clear();
    }
    m_rowIndex.clear();
    QList<ScanFilter::Range> ranges;
    for (const CIPFilterModel* range : m_ranges)
        ranges.append({ range->from(), range->to(), range->port() });
    m_filter.setRanges(ranges);
    m_endedCount = 0;
    m_table->clearRows();
    m_progress->setValue(5);
    m_scanAgain->hide();
    m_stopScan->show();
    m_heading->setText(WizardHeading::text(tr("Scanning for hardware devices...")));
    m_subtitle->setText(tr("This may take several minutes."));
    m_scanning = true;

    m_operation = new CDeviceOperation;
    qRegisterMetaType<ZK_DEVICE_PARAM>("ZK_DEVICE_PARAM");
    qRegisterMetaType<ZK_DEVICE_NET_PARAM>("ZK_DEVICE_NET_PARAM");
    const int generation = m_generation;
    // Straight from the SDK's thread into the inbox (see postReport).
    connect(
        m_operation, &CDeviceOperation::deviceInfo, this,
        [this, generation](ZK_DEVICE_PARAM device, ZK_DEVICE_NET_PARAM search) {
            postReport(generation, device, search);
        },
        Qt::DirectConnection);

    QList<QPair<int, int>> planned;
    for (const QString& name : m_manufacturers) {
        if (name == QCoreApplication::translate("CManufacturer", "onvif"))
            planned.append({ ZK_KIND_IPC, ZK_PROTOCOL_ONVIF });
        else if (name == QCoreApplication::translate("CManufacturer", "Private"))
            planned.append({ ZK_KIND_IPC, ZK_PROTOCOL_PRIVATE });
    }
    m_plannedCount = planned.size();
    if (planned.isEmpty()) {
        // Nothing to search for: the scan is over at once.
        finishScan();
        return;
    }
    for (const auto& search : planned) {
        const int handle = m_operation->openSearchDevice(search.first, search.second, m_multiSegment ? 1 : 0);
        if (handle < 0) {
            auto marker = RecordField::zeroed<ZK_DEVICE_PARAM>();
            RecordField::setText(marker.deviceGuid, QStringLiteral("connection"));
            RecordField::setText(marker.name, QStringLiteral(ZK_SEARCH_END_NAME));
            deviceSearch(marker, RecordField::zeroed<ZK_DEVICE_NET_PARAM>());
        } else {
            m_searches.append({ search.first, search.second, handle });
        }
    }
}

void CAutoAddDevice::stopSearch()
{
    for (const Search& search : m_searches)
        qDebug().noquote() << "ZkSdkCloseSearchDevice" << ZkSdkCloseSearchDevice(search.handle);
    // Closed once: a second stop or the page's end does not close them again.
    m_searches.clear();
}

void CAutoAddDevice::finishScan()
{
    m_scanning = false;
    showCounts();
    m_heading->setText(WizardHeading::text(tr("Scan completed")));
    m_subtitle->setText(tr("You need to provide a user name and password for one or more of the cameras found"));
    m_scanAgain->show();
    m_stopScan->hide();
    m_progress->setValue(100);
    emit searchFinish(true, false);
    stopSearch();
}

void CAutoAddDevice::deviceSearch(ZK_DEVICE_PARAM device, ZK_DEVICE_NET_PARAM searchRecord)
{
    if (!m_scanning)
        return;
    const ScanFilter::Decision decision = m_filter.decide(device, m_rowIndex);
    switch (decision.action) {
    case ScanFilter::EndOfSearch:
        if (++m_endedCount >= m_plannedCount)
            finishScan();
        return;
    case ScanFilter::DropKnown:
        return;
    case ScanFilter::ReplaceRow: {
        // The index keeps the order rows were added in; the table may have been sorted since.
        m_rowIndex[decision.row].protocol = device.protocol;
        const int row = m_table->rowOfAddress(m_rowIndex.at(decision.row).address);
        if (row >= 0)
            m_table->updateDevice(device, searchRecord, row);
        return;
    }
    case ScanFilter::DropListed:
        return;
    case ScanFilter::Add:
        m_table->addDevice(device, searchRecord);
        m_rowIndex.append({ RecordField::text(device.address), device.protocol });
        break;
    case ScanFilter::DropOutside:
        break;
    }
    m_progress->setValue(qMin(m_table->rowCount(), 90));
    showCounts();
}

void CAutoAddDevice::postReport(int generation, const ZK_DEVICE_PARAM& device,
                                const ZK_DEVICE_NET_PARAM& searchRecord)
{
    bool first = false;
    {
        QMutexLocker lock(&m_inboxMutex);
        first = m_inbox.isEmpty();
        m_inbox.append({ generation, device, searchRecord });
    }
    if (first)
        QMetaObject::invokeMethod(m_handling, &WorkSlicer::start, Qt::QueuedConnection);
}

bool CAutoAddDevice::handleNextReport()
{
    Report report;
    bool more = false;
    {
        QMutexLocker lock(&m_inboxMutex);
        if (m_inbox.isEmpty())
            return false;
        report = m_inbox.takeFirst();
        more = !m_inbox.isEmpty();
    }
    // Reports of an earlier scan are ignored.
    if (report.generation == m_generation)
        deviceSearch(report.device, report.search);
    return more;
}

void CAutoAddDevice::showCounts()
{
    m_foundLabel->setText(tr("%n device(s) found.", nullptr, m_table->rowCount()));
    m_countLabel->setText(
        tr("%1 of %n device(s) will be added to your system.", nullptr, m_table->rowCount()).arg(checkedCount()));
}

int CAutoAddDevice::checkedCount() const
{
    return m_table->model()->checkedCount();
}

void CAutoAddDevice::countChanged(int)
{
    showCounts();
}

bool CAutoAddDevice::checkChannelLimit()
{
    // Channels, not devices: a recorder brings all of its channels.
    int chosen = 0;
    for (int i = 0; i < m_table->rowCount(); ++i) {
        if (m_table->isChecked(i))
            chosen += qMax(m_table->deviceAt(i).channelCount, 0);
    }
    return ChannelLimit::confirmAdding(this, chosen);
}
