/*
 * Lets one user's record be edited on two pages and saved as a merge. The constructor reads the
 * record into m_user, which both pages point to and which stays the baseline for telling what was
 * edited. OK runs setInfo: it checks the form, copies m_user into an edited record and hands it to
 * writeUser, which reads the user again within a transaction and lays only the differences over
 * him. The outcome decides whether the dialog closes or stays open with a message.
 */
#include "userset.h"

#include "deviceoperation.h"
#include "recordfield.h"
#include "returnconfirmsfield.h"
#include "textmessagebox.h"
#include "useraccess.h"
#include "userbasicinfo.h"
#include "userrules.h"
#include "systeminfo.h"
#include "writetransaction.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <cstring>

CUserSet::CUserSet(const QString& userGuid, QWidget* parent)
    : QDialog(parent)
    , m_user(RecordField::zeroed<__tagZkUserInfo>())
{
    ReturnConfirmsField::install(this);
    // Comes before the widgets: the title needs m_userName, and the pages are handed a pointer to
    // m_user.
    readUser(userGuid);
    setWindowTitle(tr("User Properties - %1").arg(m_userName));

    auto* top = new QLabel(this);
    top->setObjectName(QStringLiteral("top"));

    auto* splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setHandleWidth(0);
    splitter->setContentsMargins(0, 0, 0, 0);
    m_tree = new QTreeWidget(splitter);
    m_tree->setFocusPolicy(Qt::NoFocus);
    m_tree->setHeaderHidden(true);
    auto* basicItem = new QTreeWidgetItem(m_tree, { tr("User Information") });
    // The item's data is the index of its page in m_stack, 0 here and 1 below; it has to follow
    // the order of the addWidget calls, since showSelItem uses it directly.
    basicItem->setData(0, Qt::UserRole, 0);
    auto* accessItem = new QTreeWidgetItem(m_tree, { tr("General Access Properties") });
    accessItem->setData(0, Qt::UserRole, 1);
    // As wide as its longest item in the language shown: nothing elided.
    m_tree->ensurePolished();
    // QTreeView makes sizeHintForColumn protected, while QAbstractItemView has it public; the
    // virtual call through the base pointer still measures the tree's own items.
    const QAbstractItemView* items = m_tree;
    m_tree->setMinimumWidth(items->sizeHintForColumn(0) + 2 * m_tree->frameWidth());
    m_stack = new QStackedWidget(splitter);
    m_stack->setObjectName(QStringLiteral("usWidget"));
    m_stack->setContentsMargins(0, 0, 0, 0);
    m_basic = new CUserBasicInfo(&m_user, m_stack);
    m_access = new CUserAccess(&m_user, m_stack);
    m_stack->addWidget(m_basic);
    m_stack->addWidget(m_access);
    splitter->addWidget(m_tree);
    splitter->addWidget(m_stack);
    for (int i = 0; i < 2; ++i) {
        splitter->setStretchFactor(i, 1);
        splitter->setCollapsible(i, false);
    }

    auto* ok = new QPushButton(tr("OK"), this);
    auto* cancel = new QPushButton(tr("Cancel"), this);
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(10, 5, 10, 5);
    buttons->setSpacing(10);
    buttons->addStretch(10);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(top);
    layout->addWidget(splitter);
    layout->addLayout(buttons);

    connect(m_tree, &QTreeWidget::currentItemChanged, this, &CUserSet::showSelItem);
    connect(ok, &QPushButton::clicked, this, &CUserSet::setInfo);
    connect(cancel, &QPushButton::clicked, this, &CUserSet::close);
    // Set after the connect, so that showSelItem runs for the first item too and brings up its
    // page.
    m_tree->setCurrentItem(basicItem);
}

CUserSet::~CUserSet()
{
    UserRules::wipePassword(&m_user);
}

// m_user serves as the search key first and receives the result afterwards. If no user comes back
// it still holds just the GUID, with m_userName empty.
void CUserSet::readUser(const QString& userGuid)
{
    RecordField::setText(m_user.guid, userGuid);
    CSystemInfo* info = CSystemInfo::GetInstence();
    if (!info)
        return;
    __tagZkUserInfoList* users = info->GetUserInfo(ZK_REQ_USER_GET, &m_user, 1, false);
    if (!users)
        return;
    // Set as soon as a list arrives, even one without rows: this flag tells a failed read from a
    // user who does not exist, and exec() refuses to open only for the former.
    m_read = true;
    for (int u = 0; u < users->count && users->list; ++u) {
        m_user = users->list[u];
        m_userName = RecordField::text(m_user.name);
    }
    info->ReleaseUserInfo(users);
}

int CUserSet::exec()
{
    if (!m_read) {
        TextMessageBox::failure(parentWidget(), tr("Orvel"), tr("The user could not be read!"),
                                tr("The database cannot be reached."), tr("OK"));
        return QDialog::Rejected;
    }
    return QDialog::exec();
}

void CUserSet::showSelItem(QTreeWidgetItem* current, QTreeWidgetItem*)
{
    if (current)
        m_stack->setCurrentIndex(current->data(0, Qt::UserRole).toInt());
}

// Each failed check returns with the dialog open and m_user untouched, so the user can correct the
// form and press OK again.
void CUserSet::setInfo()
{
    const QString name = m_basic->userNameEdit()->text();
    const QString password = m_basic->passwordEdit()->text();
    const QString repeat = m_basic->repeatEdit()->text();
    auto tell = [this](const QString& text) {
        TextMessageBox::information(this, tr("Orvel"), text, { tr("OK") });
    };
    if (name.isEmpty()) {
        tell(tr("Please input user name!"));
        return;
    }
    if (password.isEmpty()) {
        tell(tr("Please input password!"));
        return;
    }
    if (repeat != password) {
        tell(tr("Password mismatch!"));
        return;
    }
    // An unchanged name skips the lookup, because the user's own stored record would report it as
    // taken. If the users cannot be read, the save stops as well.
    if (name != RecordField::text(m_user.name)) {
        const UserRules::NameUse use = UserRules::nameUse(name);
        if (use != UserRules::NameFree) {
            TextMessageBox::warning(this, tr("Orvel"),
                                    use == UserRules::NameTaken ? tr("The user already exists!")
                                                                : tr("Database error, the changes were not saved!"),
                                    { tr("Ok") });
            return;
        }
    }

    // Starting from a copy of m_user keeps whatever the form does not set equal to the baseline,
    // so takeEdits sees no edit there.
    __tagZkUserInfo edited = m_user;
    RecordField::setText(edited.name, name);
    // A password the user did not touch stays exactly as stored, even one
    // longer than the edit takes.
    if (m_basic->passwordEdited())
        RecordField::setText(edited.password, password);
    edited.liveAccess = m_access->liveBox()->isChecked() ? 1 : 0;
    edited.playbackAccess = m_access->playbackBox()->isChecked() ? 1 : 0;
    edited.editViews = m_access->editViewsBox()->isChecked() ? 1 : 0;
    edited.editSharedViews = m_access->editSharedViewsBox()->isChecked() ? 1 : 0;
    edited.editPrivateViews = m_access->editPrivateViewsBox()->isChecked() ? 1 : 0;

    __tagZkUserInfo stored = RecordField::zeroed<__tagZkUserInfo>();
    const SaveOutcome outcome = writeUser(edited, &stored);
    UserRules::wipePassword(&edited);
    // On Saved the record is still needed below to become the new m_user; after any other outcome
    // its password has no further use.
    if (outcome != Saved)
        UserRules::wipePassword(&stored);
    switch (outcome) {
    case Saved:
        break;
    case Unreachable:
        TextMessageBox::failure(this, tr("Orvel"), tr("Modify the user fails!"), tr("The database cannot be reached."),
                                tr("The database cannot be reached; the user was not changed."), tr("Ok"));
        return;
    case Refused:
        TextMessageBox::failure(this, tr("Orvel"), tr("Modify the user fails!"),
                                tr("The database did not take the changes; none of them was kept."),
                                tr("The database refused to change the user; the user is kept as before."), tr("Ok"));
        return;
    case UserGone:
        TextMessageBox::warning(this, tr("Orvel"),
                                tr("The user was changed or removed elsewhere, the changes were not saved!"),
                                { tr("Ok") });
        // Whoever lists users shows what is stored now.
        emit dataChange();
        return;
    }
    // What is stored now is what the dialog holds from here on.
    m_user = stored;
    UserRules::wipePassword(&stored);
    emit dataChange();
    close();
}

// *stored is filled once the user is found, before anything is written, so the caller may rely on
// it as the database's state only when Saved is returned.
CUserSet::SaveOutcome CUserSet::writeUser(const __tagZkUserInfo& edited, __tagZkUserInfo* stored)
{
    CSystemInfo* info = CSystemInfo::GetInstence();
    if (!info)
        return Unreachable;
    // The user as stored now, read and written in one transaction: what
    // another window changed meanwhile in a field left alone here stays.
    WriteTransaction transaction(info);
    if (!transaction.isOpen())
        return Unreachable;
    auto key = RecordField::zeroed<__tagZkUserInfo>();
    // Just the GUID goes into the key, from m_user and not from edited: the user is looked up by
    // identity, whatever name the form now holds.
    std::memcpy(key.guid, m_user.guid, sizeof key.guid);
    __tagZkUserInfoList* users = info->GetUserInfo(ZK_REQ_USER_GET, &key, 1, false);
    if (!users)
        return Unreachable;
    bool found = false;
    for (int u = 0; u < users->count && users->list && !found; ++u) {
        // The GUID is compared again here, so a row for another user is not taken; without a match
        // the result is UserGone.
        if (RecordField::text(users->list[u].guid) == RecordField::text(m_user.guid)) {
            *stored = users->list[u];
            found = true;
        }
    }
    // The matching row was copied by value above, so the list can be released before the merge.
    info->ReleaseUserInfo(users);
    if (!found)
        return UserGone;
    // Nothing differs from the baseline: modifyUser and commit are skipped, and *stored already
    // holds the user as just read.
    if (!UserRules::takeEdits(stored, m_user, edited))
        return Saved;
    CDeviceOperation operation;
    // The order matters: a negative result from modifyUser short-circuits the test, so commit is
    // not called after a refused change. Either failure gives Refused.
    if (operation.modifyUser(stored, 1) < 0 || transaction.commit() != 0)
        return Refused;
    return Saved;
}
