/*
 * Shows a form that adds a user next to a table of the users the logged-in user may see. The
 * form's input passes the checks of the user rules before a record is built and written, and a
 * click on a table cell opens the user's properties or deletes the user. Each table row carries
 * GUID and type on its name item, and the click handlers work from these. The table is rebuilt
 * from the database after a change, which destroys its items, so no item pointer may be used after
 * a reload.
 */
#include "useredit.h"

#include "columnroom.h"
#include "login.h"
#include "plaintip.h"
#include "recordfield.h"
#include "systeminfo.h"
#include "textcapvalidator.h"
#include "textmessagebox.h"
#include "useraddition.h"
#include "userdeletion.h"
#include "userrules.h"
#include "userset.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The pictures are looked up beside the executable, not in the program's resources. An unknown
// type gets an empty icon, so the row still shows its name.
QIcon typeIcon(int userType)
{
    QString file;
    switch (userType) {
    case UserRules::Administrator: file = QStringLiteral("27.png"); break;
    case UserRules::BasicUser: file = QStringLiteral("25.png"); break;
    case UserRules::SuperUser: file = QStringLiteral("25-1.png"); break;
    default: return QIcon();
    }
    return QIcon(QCoreApplication::applicationDirPath() + QStringLiteral("/Skin/Management/tree/") + file);
}

// Enabled but neither selectable nor editable: a click still reaches itemEdit, and no cell can be
// typed into.
QTableWidgetItem* plainItem(const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled);
    return item;
}

} // namespace

CUserEdit::CUserEdit(QWidget* parent)
    : QWidget(parent)
{
    auto* top = new QLabel(this);
    top->setObjectName(QStringLiteral("top"));
    top->setText(tr("<p>&nbsp;<span style=\"font-size: 18px; font-weight:bold;\">Add users</span><br>"
                    "\t\t\t\t\t\t\t\t&nbsp;choose \"Basic Users\",it can be used for client login\"<br>"
                    "\t\t\t\t\t\t\t\t&nbsp;choose \"Administrator Users\",it can be used for landing and "
                    "configuration management\"</p>"));
    // As high as the banner and the words below it; the room left goes to
    // the form and the table.
    top->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    auto* group = new QGroupBox(tr("Add user"), this);
    auto* form = new QGridLayout(group);
    m_name = new QLineEdit(group);
    m_password = new QLineEdit(group);
    m_password->setEchoMode(QLineEdit::Password);
    m_confirm = new QLineEdit(group);
    m_confirm->setEchoMode(QLineEdit::Password);
    const QStringList labels { tr("User name:"), tr("Password:"), tr("Confirm Password:") };
    const QList<QLineEdit*> edits { m_name, m_password, m_confirm };
    for (int row = 0; row < edits.size(); ++row) {
        // Row 0 is the name and rows 1 and 2 the passwords, so each edit gets the byte size of the
        // record field it will fill.
        CTextCapValidator::cap(edits.at(row), UserRules::kTextLength,
                               int(row == 0 ? sizeof(__tagZkUserInfo::name) : sizeof(__tagZkUserInfo::password)),
                               CTextCapValidator::NoBlanks);
        form->addWidget(new QLabel(labels.at(row), group), row, 0, Qt::AlignRight);
        form->addWidget(edits.at(row), row, 1, 1, 2);
    }
    m_administrator = new QRadioButton(tr("Administrator Users"), group);
    m_basic = new QRadioButton(tr("Basic Users"), group);
    // One of the two buttons is checked from the start, so an add has a type even if the user
    // never touches them.
    m_basic->setChecked(true);
    // An administrator adds basic users only.
    if (currentUserType == UserRules::Administrator)
        m_administrator->setEnabled(false);
    // The three edits fill rows 0 to 2 across two columns; the buttons share those two columns in
    // the row below.
    form->addWidget(m_administrator, 3, 1);
    form->addWidget(m_basic, 3, 2);
    auto* add = new QPushButton(tr("Add User"), group);
    add->setObjectName(QStringLiteral("btnAddBasicUser"));
    form->addWidget(add, 4, 1);

    m_table = new QTableWidget(0, 3, this);
    m_table->setObjectName(QStringLiteral("trUserList"));
    m_table->setHorizontalHeaderLabels({ tr("User name"), tr("Editor"), tr("Delete") });
    m_table->verticalHeader()->hide();
    // The call without a column number sets all columns, so the one for column 0 has to come after
    // it.
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Interactive);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->verticalHeader()->setDefaultSectionSize(21);
    ColumnRoom::install(m_table, { { 0, 280 } });

    auto* grid = new QGridLayout;
    grid->setSpacing(10);
    grid->setContentsMargins(10, 10, 10, 10);
    grid->addWidget(group, 0, 0, 2, 1);
    grid->addWidget(m_table, 0, 1, 2, 1);
    grid->setColumnStretch(1, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(top);
    layout->addLayout(grid);

    connect(m_table, &QTableWidget::itemClicked, this, &CUserEdit::itemEdit);
    connect(add, &QPushButton::clicked, this, &CUserEdit::addBasicUser);
    // Needed although loadUserList does the same at its end: after a failed read it returns early,
    // and the table would have no minimum width.
    keepColumnsWhole();
    loadUserList();
}

void CUserEdit::loadUserList()
{
    // A failed read leaves a span across the first row; it has to go before a real user is put
    // there.
    m_table->clearSpans();
    m_table->setRowCount(0);
    CSystemInfo* info = CSystemInfo::GetInstence();
    const auto filter = RecordField::zeroed<__tagZkUserInfo>();
    // A missing library instance and a failed read both give null and end in the same line of text
    // below.
    __tagZkUserInfoList* users = info ? info->GetUserInfo(ZK_REQ_USER_GET_ALL, &filter, 0, false) : nullptr;
    if (!users) {
        // Not "no users": the list could not be read. One line across the
        // table says so, and names no user to edit or delete.
        m_table->insertRow(0);
        QTableWidgetItem* unreadable = plainItem(tr("Connect to the database fails"));
        unreadable->setToolTip(unreadable->text());
        m_table->setItem(0, 0, unreadable);
        m_table->setSpan(0, 0, 1, m_table->columnCount());
        return;
    }
    for (int u = 0; u < users->count && users->list; ++u) {
        const __tagZkUserInfo& user = users->list[u];
        const QString name = RecordField::text(user.name);
        // Users hidden from the logged-in user are skipped, so table rows and list positions
        // differ; the row number comes from the table instead.
        if (!UserRules::listsUser(currentUserType, currentUserName, name, user.userType))
            continue;
        const int row = m_table->rowCount();
        m_table->insertRow(row);
        QTableWidgetItem* nameItem = plainItem(name);
        nameItem->setIcon(typeIcon(user.userType));
        // Where the table has no room for the whole name it ends in "…".
        nameItem->setToolTip(plainTip(name));
        // itemEdit and deleteRow take the user from these roles. The GUID names the record even
        // where two names look alike.
        nameItem->setData(GuidRole, RecordField::text(user.guid));
        nameItem->setData(TypeRole, user.userType);
        m_table->setItem(row, 0, nameItem);
        m_table->setItem(row, 1, plainItem(tr("Editor")));
        m_table->setItem(row, 2, plainItem(tr("Delete")));
    }
    info->ReleaseUserInfo(users);
    keepColumnsWhole();
}

void CUserEdit::keepColumnsWhole()
{
    // Measured as the style sheet will show it.
    m_table->ensurePolished();
    // The scroll bar is counted even while it is hidden, so that its appearing does not take room
    // from a column. A frame of 1, a scroll bar of 14 and columns of 100, 50 and 50 give 2 + 14 +
    // 200 = 216.
    int width = 2 * m_table->frameWidth() + m_table->verticalScrollBar()->sizeHint().width();
    for (int column = 0; column < m_table->columnCount(); ++column)
        width += ColumnRoom::need(m_table, column);
    m_table->setMinimumWidth(width);
    ColumnRoom::refit(m_table);
}

void CUserEdit::clearEdits()
{
    m_name->clear();
    m_password->clear();
    m_confirm->clear();
}

// Checks go from cheap to costly: the form's own text first, then a database read for the name,
// then the write. A problem in the text leaves the form as typed for correction, while a taken
// name empties it.
void CUserEdit::addBasicUser()
{
    auto warn = [this](const QString& text) {
        TextMessageBox::warning(this, tr("Orvel"), text, { tr("OK") });
    };
    switch (UserRules::addProblem(m_name->text(), m_password->text(), m_confirm->text())) {
    case UserRules::NoName:
        warn(tr("Please input user name!"));
        return;
    case UserRules::NoPassword:
    case UserRules::NoConfirmation:
        warn(tr("Please input password!"));
        return;
    case UserRules::Mismatch:
        warn(tr("Password mismatch!"));
        return;
    case UserRules::NoProblem:
        break;
    }
    switch (UserRules::nameUse(m_name->text())) {
    case UserRules::NameTaken:
        warn(tr("The user already exists!"));
        clearEdits();
        return;
    case UserRules::UsersUnreadable:
        // Whether the name is taken cannot be known, so nothing was tried.
        tellFailure(UserAddition::Unreachable);
        return;
    case UserRules::NameFree:
        break;
    }

    // The record is filled by newUser. If that returns false, no add is tried and the outcome
    // stays Refused.
    __tagZkUserInfo user;
    UserAddition::Outcome outcome = UserAddition::Refused;
    if (UserRules::newUser(&user, m_name->text(), m_password->text(), m_administrator->isChecked()))
        outcome = UserAddition::add(&user);
    // Wiped on success and failure alike, and before a message box opens, so the password does not
    // stay in memory while the box waits.
    UserRules::wipePassword(&user);
    if (outcome != UserAddition::Added)
        tellFailure(outcome);
    else
        TextMessageBox::information(this, tr("Orvel"), tr("Add user successfully"), { tr("OK") });
    // The table is read again after a failure too, so it shows what the database holds now.
    loadUserList();
    clearEdits();
}

void CUserEdit::tellFailure(UserAddition::Outcome outcome)
{
    TextMessageBox::failure(this, tr("Orvel"), UserAddition::message(outcome), UserAddition::reason(outcome),
                            UserAddition::detail(outcome), tr("OK"));
}

void CUserEdit::itemEdit(QTableWidgetItem* item)
{
    if (!item)
        return;
    const int row = item->row();
    const QTableWidgetItem* nameItem = m_table->item(row, 0);
    // The line that reports a failed read has no GUID, so a click on it ends here.
    if (!nameItem || nameItem->data(GuidRole).toString().isEmpty())
        return;
    // Column 1 opens the properties and column 2 deletes; a click on the name does nothing.
    if (item->column() == 1) {
        CUserSet properties(nameItem->data(GuidRole).toString(), this);
        properties.exec();
        // Reloaded however the dialog was closed. Both item and nameItem are gone after this call.
        loadUserList();
    } else if (item->column() == 2) {
        deleteRow(row);
    }
}

// The verdict comes from the logged-in user and from the name and type stored in the row, before
// any question is asked. The caller has checked that the row has a name item with a GUID.
void CUserEdit::deleteRow(int row)
{
    const QTableWidgetItem* nameItem = m_table->item(row, 0);
    switch (UserRules::deleteVerdict(currentUserType, currentUserName, nameItem->text(),
                                     nameItem->data(TypeRole).toInt())) {
    case UserRules::NoPermission:
        TextMessageBox::warning(this, tr("Orvel"), tr("No permission!"), { tr("Ok") });
        return;
    case UserRules::SuperUserKept:
        TextMessageBox::warning(this, tr("Orvel"), tr("Super users can not delete!"), { tr("Ok") });
        return;
    case UserRules::AskFirst:
        break;
    }
    // The result is the index of the button: 0 is Yes, and anything else leaves the user alone.
    if (TextMessageBox::run(this, QMessageBox::Question, tr("Orvel"), tr("Delete this user?"),
                            { tr("Yes"), tr("No") }, 0, 1) != 0)
        return;
    const UserDeletion::Outcome outcome = UserDeletion::remove(nameItem->data(GuidRole).toString());
    if (outcome != UserDeletion::Deleted)
        TextMessageBox::failure(this, tr("Orvel"), UserDeletion::message(outcome), UserDeletion::reason(outcome),
                                tr("OK"));
    // A partly deleted user is gone as well, so the row must go. After a refusal or without an
    // answer the user is taken as still there, and the table stays as it is.
    if (outcome != UserDeletion::Refused && outcome != UserDeletion::Unreachable)
        loadUserList();
}
