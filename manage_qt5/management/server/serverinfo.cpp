/*
 * Loads the server access records into table rows, notes when the user changes them, and writes
 * them back in one transaction followed by a restart of the recording service. A row's isChange
 * signal raises the save tip, whose answer reaches saveConfig, which then saves or reloads. In
 * saveInfo, the outcome of writeChanges decides whether the edits are kept for another try, the
 * service is restarted, or the page is only reloaded. m_dirty says there is something to save,
 * m_pending that the user must still be asked, and m_saving holds off a second save while the
 * first one runs.
 */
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
#include "writetransaction.h"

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
    explicit ServerList(CSystemInfo* library = CSystemInfo::GetInstence())
        : info(library)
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
    // A copy would release the same list a second time.
    ServerList(const ServerList&) = delete;
    ServerList& operator=(const ServerList&) = delete;

    // Gives 0 for a null list as well as for an empty one, so a caller that must tell a failed
    // read apart tests list itself.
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
    // The rows are widgets created without a parent, so neither the table nor the page's own child
    // cleanup frees them.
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

    m_readFailure = new QLabel(this);
    m_readFailure->setObjectName(QStringLiteral("readFailure"));
    m_readFailure->setContentsMargins(30, 0, 30, 0);
    m_readFailure->setWordWrap(true);
    m_readFailure->setAlignment(Qt::AlignTop);
    m_readFailure->hide();

    m_table = new QTableWidget(0, 6, this);
    // The order of these titles must match the cell numbers that CServerModel::createEditors uses.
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
    layout->addWidget(m_readFailure);
    layout->addWidget(m_table, 1);
    // Without the table the texts stay together at the top.
    layout->addStretch();
}

void CServerInfo::setRestartPause(std::unique_ptr<RestartPause> pause)
{
    // A null pause is ignored, because restartService uses m_pause without testing it.
    if (pause)
        m_pause = std::move(pause);
}

void CServerInfo::loadInfo()
{
    // The rows' editors go with the table's rows; the rows themselves after.
    m_table->setRowCount(0);
    qDeleteAll(m_rows);
    // qDeleteAll frees the rows but leaves their pointers in the list.
    m_rows.clear();
    m_dirty = false;
    m_pending = false;
    m_saveTip->hide();

    const ServerList servers;
    // An unanswered read is no empty list: nothing is offered for editing
    // until a read succeeds.
    const bool read = servers.list != nullptr;
    m_readFailure->setVisible(!read);
    m_table->setVisible(read);
    if (!read) {
        m_readFailure->setText(tr("Database error, the server access records cannot be read!") + QLatin1Char('\n')
                               + tr("The database cannot be reached."));
        return;
    }
    for (int i = 0; i < servers.count(); ++i) {
        // The row takes the record by value, so it stays valid after servers releases the list at
        // the end of this function.
        auto* row = new CServerModel(servers.at(i), m_table);
        connect(row, &CServerModel::isChange, this, &CServerInfo::isChange);
        m_rows.append(row);
    }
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
    // Nothing to save and a save already under way both return true, since false is kept for a
    // refused save.
    if (!m_dirty || m_saving)
        return true;
    m_dirty = false;

    // Skipped when saveConfig calls with Yes from the tip, because it has cleared m_pending: the
    // user is not asked twice.
    if (m_pending) {
        const int answer = TextMessageBox::information(
            this, tr("Orvel"),
            tr("You have made changes to the configuration. Save the changes to apply them to the system?"),
            {tr("Yes"), tr("No")});
        // 0 is the place of Yes in the list above; any other answer returns before the database is
        // touched.
        if (answer != 0)
            return true;
    }
    m_pending = false;

    m_saving = true;
    QStringList gone;
    const SaveOutcome outcome = writeChanges(&gone);
    if (outcome == Unreachable || outcome == Refused) {
        m_saving = false;
        TextMessageBox::failure(this, tr("Orvel"), tr("Database error, modify server access failure!"),
                                outcome == Unreachable
                                    ? tr("The database cannot be reached.")
                                    : tr("The database did not take the changes; none of them was kept."),
                                QString(), tr("OK"));
        // Nothing was kept: the edits stay, still unsaved, for another Yes
        // once the database answers again.
        m_dirty = true;
        // A direct call of saveInfo will ask again, while Yes on the tip clears the flag first and
        // goes straight to writing.
        m_pending = true;
        m_saveTip->show();
        return false;
    }
    // The service hears of the new values only once they are committed.
    // The page reloads after the restart, so it takes no edit meanwhile:
    // one made during the wait would be shown, offered and then lost.
    if (outcome == Saved) {
        m_table->setEnabled(false);
        restartService();
        m_table->setEnabled(true);
    }
    m_saving = false;
    // This can follow a successful save too: one row may be written while the server of another
    // edited row is gone.
    if (!gone.isEmpty())
        TextMessageBox::warning(this, tr("Orvel"),
                                tr("The server %1 was removed elsewhere; its changes were not saved.")
                                    .arg(gone.join(QStringLiteral(", "))),
                                {tr("OK")});
    // Reached after Saved and Unchanged alike. The new rows get fresh loaded copies, so the next
    // save measures its edits against the current records and not against those from before this
    // one.
    loadInfo();
    return true;
}

CServerInfo::SaveOutcome CServerInfo::writeChanges(QStringList* gone)
{
    CSystemInfo* info = CSystemInfo::GetInstence();
    if (!info)
        return Unreachable;
    // From the fresh read to the last write one transaction: what is laid
    // over is what is stored when it is written.
    WriteTransaction transaction(info);
    if (!transaction.isOpen())
        return Unreachable;
    const ServerList servers(info);
    if (!servers.list)
        return Unreachable;

    std::vector<__tagZkServerInfo> changed;
    for (const CServerModel* row : qAsConst(m_rows)) {
        const QString guid = RecordField::text(row->loaded().guid);
        int found = -1;
        // Rows are matched by guid and not by position, since servers may have been added or
        // removed since the page was loaded.
        for (int i = 0; i < servers.count() && found < 0; ++i) {
            if (RecordField::text(servers.at(i).guid) == guid)
                found = i;
        }
        // For a server no longer stored, the merge runs over the loaded copy just to learn whether
        // the row was edited. An untouched row is then skipped without a message, and an edited
        // one is named in gone.
        __tagZkServerInfo record = found >= 0 ? servers.at(found) : row->loaded();
        // If the port was loaded as 8000 and edited to 9000 while another window renamed the
        // server, the record gets port 9000 and keeps the new name.
        if (!ServerAccessRules::merge(&record, row->loaded(), row->record()))
            continue;
        if (found < 0)
            gone->append(RecordField::text(row->loaded().name));
        else
            changed.push_back(record);
    }
    // Without a write there is no restart either, as saveInfo restarts the service only on Saved.
    if (changed.empty())
        return Unchanged;
    const int count = int(changed.size());
    const int result = CDeviceOperation::logWrite("modify server access", count,
                                                  info->SetServerParam(ZK_REQ_SERVER_MODIFY, changed.data(), count));
    // The commit is tried only after the write went through; a negative result from either one
    // means Refused.
    if (result < 0 || transaction.commit() < 0)
        return Refused;
    return Saved;
}

void CServerInfo::restartService()
{
    const ServiceActions::Outcome stopped = ServiceActions::stop(this, kRecordingService, "server access changed");
    // Without a successful stop there is neither a wait nor a start, and the user sees the reason.
    if (!stopped.succeeded) {
        TextMessageBox::failure(this, tr("Orvel"), tr("Restart Service failed"), stopped.detail, tr("OK"));
        return;
    }
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen the tip falls back to the point (0, 0).
    const QPoint centre = screen ? screen->availableGeometry().center() : QPoint();
    QToolTip::showText(centre, tr("Service Restart..."), this, QRect(centre, QSize(100, 50)));
    // The event loop runs during these 5000 ms, so the window goes on repainting and events can
    // reach this page again. The disabled table and m_saving, both set by saveInfo, keep edits and
    // a second save out until the service is started.
    m_pause->wait(kRestartWaitMs);
    QToolTip::hideText();
    // The new values are committed by now, so a failed start is reported and nothing is rolled
    // back.
    const ServiceActions::Outcome started = ServiceActions::start(this, kRecordingService, "server access changed");
    if (!started.succeeded)
        TextMessageBox::failure(this, tr("Orvel"), tr("Restart Service failed"), started.detail, tr("OK"));
}

void CServerInfo::saveConfig(bool save)
{
    if (save) {
        // An edit still open finishes first and stores its value.
        m_table->setFocus();
        // Must follow setFocus: the edit that closes there may emit isChange, which sets m_pending
        // again and would make saveInfo repeat the question the tip has just answered.
        m_pending = false;
        // A refused save keeps its edits and leaves the page changed.
        saveInfo();
    } else {
        // Declining drops the edits, because the reload deletes the rows that hold them.
        loadInfo();
    }
}
