#include "serverinfo.h"

#include "columnroom.h"
#include "deviceoperation.h"
#include "recordfield.h"
#include "restartpause.h"
#include "savetip.h"
#include "serveraccessrules.h"
#include "servermodel.h"
#include "serviceactions.h"
#include "systeminfo.h"
#include "textmessagebox.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QScreen>
#include <QTableWidget>
#include <QToolTip>
#include <QVBoxLayout>

#include <vector>

namespace {

const char* const kRecordingService = "Orvel_Server";
const int kRestartWaitMs = 5000;

// All server records, or null; freed through the library on scope exit.
struct ServerList
{
    ServerList()
        : info(CSystemInfo::GetInstence())
    {
        if (!info)
            return;
        const auto filter = RecordField::zeroed<__tagZkServerInfo>();
        list = info->GetServerParam(ZK_REQ_SERVER_GET_ALL, &filter, 0, false);
    }
    ~ServerList()
    {
        if (list)
            info->ReleaseServerParamList(list);
    }
    ServerList(const ServerList&) = delete;
    ServerList& operator=(const ServerList&) = delete;

    int count() const { return list ? list->count : 0; }
    __tagZkServerInfo& at(int i) const { return list->list[i]; }

    CSystemInfo* info;
    __tagZkServerInfoList* list = nullptr;
};

} // namespace

CServerInfo::CServerInfo(QWidget* parent)
    : QWidget(parent)
    , m_pause(new RestartPause)
{
    createWidgets();
    layOut();
}

CServerInfo::~CServerInfo()
{
    qDeleteAll(m_rows);
}

void CServerInfo::createWidgets()
{
    m_saveTip = new CSaveTip(this);
    connect(m_saveTip, &CSaveTip::saveCfg, this, &CServerInfo::saveConfig);

    m_header = new QLabel(this);
    m_header->setText(QStringLiteral("<p style=\"font-size: 18px; font-weight:bold; color:black;\">")
                      + QString(8, QLatin1Char('\t')) + QStringLiteral("<br>")
                      + tr("Server Access Summary:") + QStringLiteral("<br></p>"));
    m_header->setContentsMargins(30, 0, 30, 0);
    m_header->setWordWrap(true);
    m_header->setAlignment(Qt::AlignTop);

    m_table = new QTableWidget(0, 6, this);
    m_table->setHorizontalHeaderLabels({tr("Server Name"), tr("Local Port"), tr("Internet Access"),
                                        tr("Internet Address"), tr("Internet Port"), tr("Max. No. of Clients")});
    m_table->verticalHeader()->setVisible(false);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->resizeColumnsToContents();
    m_table->setEditTriggers(QAbstractItemView::AllEditTriggers);
    m_table->verticalHeader()->setMinimumSectionSize(21);
    m_table->verticalHeader()->setDefaultSectionSize(21);
    // Where a language's headers need more room, the address column gives way first.
    ColumnRoom::install(m_table, { { 3, 210 }, { 0, 200 } });
}

void CServerInfo::layOut()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 0, 10, 10);
    layout->setSpacing(0);
    layout->addWidget(m_saveTip);
    layout->addWidget(m_header);
    layout->addWidget(m_table);
}

void CServerInfo::setRestartPause(std::unique_ptr<RestartPause> pause)
{
    if (pause)
        m_pause = std::move(pause);
}

void CServerInfo::loadInfo()
{
    // The rows' editors go with the table's rows; the rows themselves after.
    m_table->setRowCount(0);
    qDeleteAll(m_rows);
    m_rows.clear();

    const ServerList servers;
    for (int i = 0; i < servers.count(); ++i) {
        auto* row = new CServerModel(servers.at(i), m_table);
        connect(row, &CServerModel::isChange, this, &CServerInfo::isChange);
        m_rows.append(row);
    }
    m_dirty = false;
    m_pending = false;
    m_saveTip->hide();
}

void CServerInfo::isChange()
{
    m_dirty = true;
    m_pending = true;
    m_saveTip->showTip();
}

bool CServerInfo::saveInfo()
{
    m_saveTip->hide();
    if (!m_dirty || m_saving)
        return true;
    m_dirty = false;

    if (m_pending) {
        const int answer = TextMessageBox::information(
            this, tr("Orvel"),
            tr("You have made changes to the configuration. Save the changes to apply them to the system?"),
            {tr("Yes"), tr("No")});
        if (answer != 0)
            return true;
    }

    m_saving = true;
    {
        const ServerList servers;
        std::vector<__tagZkServerInfo> changed;
        for (int i = 0; i < servers.count(); ++i) {
            __tagZkServerInfo record = servers.at(i);
            bool differs = false;
            for (const CServerModel* row : qAsConst(m_rows)) {
                if (RecordField::text(row->record().guid) == RecordField::text(record.guid))
                    differs = ServerAccessRules::merge(&record, row->record()) || differs;
            }
            if (differs)
                changed.push_back(record);
        }
        if (!changed.empty()) {
            // A refused write is not followed by a restart that would only
            // bring the service back with the old values.
            const int count = int(changed.size());
            const int result = CDeviceOperation::logWrite(
                "modify server access", count, servers.info->SetServerParam(ZK_REQ_SERVER_MODIFY, changed.data(), count));
            if (result < 0)
                TextMessageBox::information(this, tr("Orvel"), tr("Database error, modify server access failure!"),
                                            {tr("OK")});
            else
                restartService();
        }
    }
    m_saving = false;
    loadInfo();
    return true;
}

void CServerInfo::restartService()
{
    const ServiceActions::Outcome stopped = ServiceActions::stop(this, kRecordingService, "server access changed");
    if (!stopped.succeeded) {
        TextMessageBox::failure(this, tr("Orvel"), tr("Restart Service failed"), stopped.detail, tr("OK"));
        return;
    }
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QPoint centre = screen ? screen->availableGeometry().center() : QPoint();
    QToolTip::showText(centre, tr("Service Restart..."), this, QRect(centre, QSize(100, 50)));
    m_pause->wait(kRestartWaitMs);
    QToolTip::hideText();
    const ServiceActions::Outcome started = ServiceActions::start(this, kRecordingService, "server access changed");
    if (!started.succeeded)
        TextMessageBox::failure(this, tr("Orvel"), tr("Restart Service failed"), started.detail, tr("OK"));
}

void CServerInfo::saveConfig(bool save)
{
    if (save) {
        // An edit still open finishes first and stores its value.
        m_table->setFocus();
        m_pending = false;
        saveInfo();
    } else {
        loadInfo();
    }
    m_dirty = false;
}
