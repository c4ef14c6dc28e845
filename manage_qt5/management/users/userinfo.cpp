/*
 * Shows either a summary of all listed users or one user with the rights on each camera, and
 * writes changed flags back. loadInfo fills two table models from the database, and edits in them
 * mark the page as changed and bring up the save bar. Saving reads the records again inside a
 * transaction, writes only what differs and then reloads the page. The shown name and GUID tie the
 * page to its user: an empty name means all users, and a name without a GUID means no user is
 * shown, in which case nothing is written.
 */
#include "userinfo.h"

#include "checkboxdelegate.h"
#include "deviceoperation.h"
#include "login.h"
#include "recordfield.h"
#include "savetip.h"
#include "systeminfo.h"
#include "textmessagebox.h"
#include "useraccesschanges.h"
#include "useraccessmodel.h"
#include "userrules.h"
#include "writetransaction.h"

#include <QCollator>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// A list read from the configuration library, released when it goes.
template <typename List>
class HeldList
{
public:
    // The release method is passed in because each kind of list has its own. The library instance
    // must outlive this object, since the destructor calls it.
    HeldList(CSystemInfo* info, List* list, void (CSystemInfo::*release)(List*))
        : m_info(info), m_list(list), m_release(release) {}
    ~HeldList() { if (m_list) (m_info->*m_release)(m_list); }
    // A copy would release the same list a second time.
    HeldList(const HeldList&) = delete;
    HeldList& operator=(const HeldList&) = delete;
    bool answered() const { return m_list != nullptr; }
    // Gives 0 for a failed read as well as for an empty list, so loops need no check of their own;
    // answered() tells the two apart.
    int count() const { return m_list && m_list->list ? m_list->count : 0; }
    auto* records() const { return m_list ? m_list->list : nullptr; }

private:
    CSystemInfo* m_info;
    List* m_list;
    void (CSystemInfo::*m_release)(List*);
};

// Full user records carry the password, so the copies made for a write are wiped in place once
// they are no longer needed.
void wipePasswords(QVector<__tagZkUserInfo>* users)
{
    for (__tagZkUserInfo& user : *users)
        UserRules::wipePassword(&user);
}

// The pointers lead into the model's own rows and hold only until rows are added or removed.
QVector<const UserAccessRow*> rowsOf(const QUserAccessModel* model)
{
    QVector<const UserAccessRow*> rows;
    for (int r = 0; r < model->rowCount(); ++r)
        rows.append(model->accessRow(r));
    return rows;
}

} // namespace

CUserInfo::CUserInfo(QWidget* parent)
    : QWidget(parent)
{
    // Created without a parent; adding it to the layout in layOut makes this page its owner.
    m_saveTip = new CSaveTip;
    connect(m_saveTip, &CSaveTip::saveCfg, this, &CUserInfo::saveConfig);
    // The loop runs over the addresses of the members, so that the new labels are stored in them
    // and not in copies.
    for (QLabel** label : { &m_userLabel, &m_cameraLabel }) {
        *label = new QLabel(this);
        (*label)->setContentsMargins(30, 0, 30, 0);
        (*label)->setWordWrap(true);
        (*label)->setAlignment(Qt::AlignTop);
    }
    // The tables and models have to exist before they can be laid out and connected.
    buildTables();
    layOut();
    connectModels();
}

void CUserInfo::buildTables()
{
    m_userModel = new QUserAccessModel({ tr("User Name"), tr("User Type"), tr("Live"), tr("Playback"),
                                         tr("Edit Views"), tr("Edit Shared\nViews"), tr("Edit Private\nViews"),
                                         tr("Access to Cameras") },
                                       false, this);
    m_userDelegate = new QCheckBoxDelegate(1, 8, this);
    m_userTable = new QTableView(this);
    m_userTable->setObjectName(QStringLiteral("userTable"));
    m_userTable->setModel(m_userModel);
    // A view does not take ownership of its delegate or model, so each of them is given a parent
    // that deletes it.
    m_userTable->setItemDelegate(m_userDelegate);

    m_cameraModel = new QUserAccessModel({ tr("Camera"), tr("Live"), tr("PTZ"), tr("Manual\nRecording"),
                                           tr("Playback"), tr("AVI\nExport"), tr("Subscribe\nAlarm") },
                                         true, this);
    m_cameraTable = new QTableView(this);
    m_cameraTable->setObjectName(QStringLiteral("cameraTable"));
    m_cameraTable->setModel(m_cameraModel);
    m_cameraTable->setItemDelegate(new QCheckBoxDelegate(-1, 7, m_cameraTable));

    for (QTableView* table : { m_userTable, m_cameraTable }) {
        table->setFocusPolicy(Qt::NoFocus);
        table->verticalHeader()->hide();
        table->setSelectionBehavior(QAbstractItemView::SelectRows);
        table->setSelectionMode(QAbstractItemView::SingleSelection);
        table->setEditTriggers(QAbstractItemView::NoEditTriggers);
        // This sets all columns, so the settings for single columns below have to follow it.
        table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    }
    // The names take the spare width, so that they show whole; the other
    // columns are as wide as their words.
    m_userTable->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    // Hidden, not removed: the column numbers used by the model and the delegate stay the same.
    m_userTable->setColumnHidden(QUserAccessModel::EditSharedViewsColumn, true);
    m_userTable->setColumnHidden(QUserAccessModel::EditPrivateViewsColumn, true);
    m_cameraTable->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Interactive);
    m_cameraTable->setColumnWidth(0, 165);
}

void CUserInfo::layOut()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 0, 10, 0);
    layout->setSpacing(0);
    layout->addWidget(m_saveTip);
    layout->addWidget(m_userLabel);
    // With both tables shown, spare height is shared 1 to 10: of 550 px about 50 go here and 500
    // to the cameras. With the camera table hidden, this one takes it all.
    layout->addWidget(m_userTable, 1);
    layout->addWidget(m_cameraLabel);
    layout->addWidget(m_cameraTable, 10);
}

void CUserInfo::connectModels()
{
    for (QUserAccessModel* model : { m_userModel, m_cameraModel }) {
        connect(model, &QUserAccessModel::changeData, this, &CUserInfo::dataChanged);
        connect(model, &QUserAccessModel::selectAll, this, &CUserInfo::selectAll);
    }
}

// The label shows rich text, so the words are escaped; a user name with a less-than sign in it
// then shows as typed instead of being read as a tag.
QString CUserInfo::heading(const QString& words)
{
    return QStringLiteral("<p style=\"font-size: 18px; font-weight:bold; color:black;\">\t\t<br>")
           + words.toHtmlEscaped() + QStringLiteral("<br></p>");
}

// Fills the page for one user, or for all when the name is empty. The old state is cleared before
// the first read, so each early return leaves an empty page or a message, never another user's
// rows.
void CUserInfo::loadInfo(const QString& userName)
{
    m_shownName = userName;
    // Stays empty until the user is found. A save on a page that failed to load then ends as
    // UserGone in writeChanges.
    m_shownGuid.clear();
    // What follows is what is stored: nothing is left unsaved.
    m_dirty = false;
    m_pending = false;
    m_saveTip->hide();
    // Nothing of an earlier user may stay behind, whatever the read gives.
    m_userModel->removeAllRows();
    m_cameraModel->removeAllRows();

    const bool allUsers = userName.isEmpty();
    if (allUsers) {
        m_userLabel->setText(heading(tr("User Access Summary:")));
        m_cameraLabel->setText(heading(tr("Group Access Summary:")));
        m_cameraLabel->hide();
        m_cameraTable->hide();
        // Without a camera table below, a change in this column would have no camera rows to act
        // on, so the delegate and the model both hold it fixed. The page of a single user lifts
        // both by passing -1 in place of a column.
        m_userDelegate->setBlocked(QUserAccessModel::CamerasColumn, 1);
        m_userModel->setLockedColumn(QUserAccessModel::CamerasColumn);
    } else {
        m_userLabel->setText(heading(tr("%1 Access Summary:").arg(userName)));
        m_cameraLabel->setText(heading(tr("Camera and Feature Access Details:")));
        m_cameraLabel->show();
        m_cameraTable->show();
        m_userDelegate->setBlocked(-1, 1);
        m_userModel->setLockedColumn(-1);
    }

    CSystemInfo* info = CSystemInfo::GetInstence();
    if (!info) {
        showUnreadable();
        return;
    }
    const auto filter = RecordField::zeroed<__tagZkUserInfo>();
    HeldList<__tagZkUserInfoList> users(info, info->GetUserInfo(ZK_REQ_USER_GET_ALL, &filter, 0, false),
                                        &CSystemInfo::ReleaseUserInfo);
    if (!users.answered()) {
        showUnreadable();
        return;
    }
    const QString allCameras = tr("All Cameras");
    auto typeText = [this](int type) {
        switch (type) {
        case UserRules::SuperUser: return tr("Super User");
        case UserRules::Administrator: return tr("Administrator");
        case UserRules::BasicUser: return tr("Basic");
        default: return QString();
        }
    };

    if (allUsers) {
        for (int u = 0; u < users.count(); ++u) {
            const __tagZkUserInfo& user = users.records()[u];
            // The same rule as in the add-users page decides which users are listed here.
            if (!UserRules::listsUser(currentUserType, currentUserName, RecordField::text(user.name), user.userType))
                continue;
            m_userModel->insertAccessRow(m_userModel->rowCount(),
                                         UserAccessChanges::userRow(user, typeText(user.userType), allCameras));
        }
        m_userModel->reset();
        return;
    }

    // The user is found by name, since that is all the caller passes; the GUID taken from the
    // record then serves for the rights and for saving.
    const __tagZkUserInfo* shown = nullptr;
    for (int u = 0; u < users.count() && !shown; ++u) {
        if (RecordField::text(users.records()[u].name) == userName)
            shown = &users.records()[u];
    }
    if (!shown) {
        // Removed elsewhere since the tree was built: no empty page to edit.
        m_userLabel->setText(heading(tr("The user %1 does not exist any more.").arg(userName)));
        m_cameraLabel->hide();
        m_cameraTable->hide();
        return;
    }
    m_shownGuid = RecordField::text(shown->guid);
    m_userModel->insertAccessRow(0, UserAccessChanges::userRow(*shown, typeText(shown->userType), allCameras));
    m_userModel->reset();

    auto rightsKey = RecordField::zeroed<__tagZkUserChannelRights>();
    RecordField::setText(rightsKey.userGuid, m_shownGuid);
    HeldList<__tagZkUserChannelRightsList> rights(
        info, info->GetChannelRightsParam(ZK_REQ_RIGHTS_GET, &rightsKey, 1, false),
        &CSystemInfo::ReleaseChannelRightsList);
    // One channel read for the whole matrix, looked up by GUID.
    const auto channelFilter = RecordField::zeroed<__tagZkChannelParam>();
    HeldList<__tagZkChannelParamList> channels(
        info, info->GetChannelParam(ZK_REQ_DEVICE_GET_ALL, &channelFilter, 0, false),
        &CSystemInfo::ReleaseChannelParamList);
    if (!rights.answered() || !channels.answered()) {
        // Half a user is no page to edit: his summary row goes too.
        showUnreadable();
        return;
    }
    // A right holds only the GUID of its channel, so the names are collected first and each right
    // needs one lookup instead of a search through all channels.
    QHash<QString, QString> channelNames;
    for (int c = 0; c < channels.count(); ++c)
        channelNames.insert(RecordField::text(channels.records()[c].channelGuid),
                            RecordField::text(channels.records()[c].name));
    // Cameras by name as a person counts them ("Camera 2" before "Camera 10");
    // rights of a channel that no longer exists come first, without a name.
    QVector<QPair<QString, int>> order;
    for (int r = 0; r < rights.count(); ++r) {
        if (RecordField::text(rights.records()[r].userGuid) == m_shownGuid)
            order.append({ channelNames.value(RecordField::text(rights.records()[r].channelGuid)), r });
    }
    QCollator collator;
    collator.setNumericMode(true);
    // Stable, so cameras with the same name keep the order in which their rights were read.
    std::stable_sort(order.begin(), order.end(), [&collator](const QPair<QString, int>& a, const QPair<QString, int>& b) {
        return collator.compare(a.first, b.first) < 0;
    });
    for (const auto& [name, r] : order)
        m_cameraModel->insertAccessRow(m_cameraModel->rowCount(), UserAccessChanges::cameraRow(rights.records()[r], name));
    m_cameraModel->reset();
}

// Also drops rows that were filled before a later read failed, and the GUID with them, so that no
// half-read page can be saved.
void CUserInfo::showUnreadable()
{
    m_userModel->removeAllRows();
    m_cameraModel->removeAllRows();
    m_shownGuid.clear();
    m_userLabel->setText(heading(tr("Connect to the database fails")));
    m_cameraLabel->hide();
    m_cameraTable->hide();
}

// Two flags are set: m_dirty says that there is something to save, m_pending that the user still
// has to be asked before it is written.
void CUserInfo::dataChanged()
{
    // The shared and private view columns follow "Edit Views": repaint them.
    m_userModel->reset();
    m_dirty = true;
    m_pending = true;
    m_saveTip->showTip();
}

// Keeps the user's camera flag and the camera rows in step, in the direction given by the sender.
// From the user table, the new state goes to all cameras. From the camera table, the user's flag
// is worked out from the rows and the argument is not used. It relies on sender(), so it works
// only as a slot called by one of the two models.
void CUserInfo::selectAll(bool checked)
{
    if (sender() == m_userModel) {
        for (int r = 0; r < m_cameraModel->rowCount(); ++r)
            m_cameraModel->accessRow(r)->cameraAccess = checked ? 1 : 0;
        m_cameraModel->reset();
        return;
    }
    UserAccessRow* user = m_userModel->accessRow(0);
    // Without cameras the loop below would find no row switched off and would turn the user's flag
    // on, so the flag is left alone.
    if (!user || m_cameraModel->rowCount() == 0)
        return;
    bool every = true;
    // Stops at the first camera without access: rows of 1, 0, 1 give 0 after two steps, and only
    // rows that are all 1 give 1.
    for (int r = 0; r < m_cameraModel->rowCount() && every; ++r)
        every = m_cameraModel->accessRow(r)->cameraAccess != 0;
    user->camerasAccess = every ? 1 : 0;
    m_userModel->reset();
}

// Returns false only when the database failed and the edits are kept for another try. True
// therefore also covers an unchanged page, a No and a user who is gone.
bool CUserInfo::saveInfo(bool skipRights)
{
    m_saveTip->hide();
    if (!m_dirty)
        return true;
    m_dirty = false;
    // With m_pending already cleared, as saveConfig does, the question is skipped. Any answer but
    // Yes returns without writing, and the page no longer counts as changed.
    if (m_pending
        && TextMessageBox::information(this, tr("Orvel"),
                                       tr("You have made changes to the configuration. Save the changes to apply "
                                          "them to the system?"),
                                       { tr("Yes"), tr("No") }, 0, 1) != 0)
        return true;
    m_pending = false;

    const SaveOutcome outcome = writeChanges(skipRights);
    switch (outcome) {
    case Saved:
        // The reload also renews the flags as read in each row, which the next save compares with
        // the edited ones.
        loadInfo(m_shownName);
        return true;
    case Unreachable:
    case Refused:
        TextMessageBox::failure(this, tr("Orvel"), tr("Database error, the changes were not saved!"),
                                outcome == Unreachable ? tr("The database cannot be reached.")
                                                       : tr("The database did not take the changes; none of them was kept."),
                                QString(), tr("OK"));
        // Nothing was kept, and the edits stay on the page, still unsaved,
        // for another Yes once the database answers again.
        m_dirty = true;
        // Set again so that a later call asks before it writes.
        m_pending = true;
        m_saveTip->show();
        return false;
    case UserGone:
        TextMessageBox::warning(this, tr("Orvel"),
                                tr("The user was changed or removed elsewhere, the changes were not saved!"),
                                { tr("OK") });
        // The edits belong to a user the database no longer holds as shown.
        loadInfo(m_shownName);
        return true;
    }
    return true;
}

// Reads the current records, applies the page's differences to them and writes the result. Each
// return before the commit leaves the transaction uncommitted.
CUserInfo::SaveOutcome CUserInfo::writeChanges(bool skipRights)
{
    CSystemInfo* info = CSystemInfo::GetInstence();
    if (!info)
        return Unreachable;
    // The users and their rights as one: from the first read to the last
    // write a single transaction, so a refused write keeps nothing.
    WriteTransaction transaction(info);
    if (!transaction.isOpen())
        return Unreachable;
    const auto filter = RecordField::zeroed<__tagZkUserInfo>();
    HeldList<__tagZkUserInfoList> users(info, info->GetUserInfo(ZK_REQ_USER_GET_ALL, &filter, 0, false),
                                        &CSystemInfo::ReleaseUserInfo);
    if (!users.answered())
        return Unreachable;
    // Both GUID and name must match. A user renamed elsewhere keeps the GUID but fails on the
    // name, and a new user under the old name fails on the GUID.
    if (!m_shownName.isEmpty()) {
        // The rights below belong to the user the page showed; if that user
        // was renamed or removed meanwhile, nothing is written for him.
        bool stillThere = false;
        for (int u = 0; u < users.count() && !stillThere; ++u) {
            stillThere = !m_shownGuid.isEmpty() && RecordField::text(users.records()[u].guid) == m_shownGuid
                         && RecordField::text(users.records()[u].name) == m_shownName;
        }
        if (!stillThere)
            return UserGone;
    }

    // The page's rows are compared with records read just now, not with those from loadInfo. These
    // copies hold passwords, so both ways out from here wipe them.
    QVector<__tagZkUserInfo> changedUsers = UserAccessChanges::changedUsers(users.records(), users.count(),
                                                                            rowsOf(m_userModel));
    QVector<__tagZkUserChannelRights> changedRights;
    // The summary of all users has no GUID and no camera rows, so there are no rights to compare.
    if (!skipRights && !m_shownGuid.isEmpty()) {
        auto rightsKey = RecordField::zeroed<__tagZkUserChannelRights>();
        RecordField::setText(rightsKey.userGuid, m_shownGuid);
        HeldList<__tagZkUserChannelRightsList> rights(
            info, info->GetChannelRightsParam(ZK_REQ_RIGHTS_GET, &rightsKey, 1, false),
            &CSystemInfo::ReleaseChannelRightsList);
        if (!rights.answered()) {
            wipePasswords(&changedUsers);
            return Unreachable;
        }
        changedRights = UserAccessChanges::changedRights(rights.records(), rights.count(), m_shownGuid,
                                                         rowsOf(m_cameraModel));
    }

    CDeviceOperation operation;
    // Nothing to change counts as written without a call. Unlike adding or deleting a user,
    // success here is exactly 0.
    bool written = changedUsers.isEmpty() || operation.modifyUser(changedUsers.data(), changedUsers.size()) == 0;
    wipePasswords(&changedUsers);
    // The rights are tried only if the users went through. If the users give 0 and the rights do
    // not, there is no commit and the outcome is Refused.
    written = written
              && (changedRights.isEmpty() || operation.modifyChannelRights(changedRights.data(), changedRights.size()) == 0);
    // Users and rights reach the database only: nothing waits for the recording server.
    if (!written || transaction.commit() != 0)
        return Refused;
    return Saved;
}

void CUserInfo::saveConfig(bool save)
{
    // The bar's Yes has asked already. A save that failed leaves the page
    // changed; a save that succeeded and No reload it, which leaves it clean.
    m_pending = false;
    // The page of all users shows no cameras, so its save skips the rights. No simply loads the
    // stored state again and drops the edits.
    if (save)
        saveInfo(m_shownName.isEmpty());
    else
        loadInfo(m_shownName);
}
