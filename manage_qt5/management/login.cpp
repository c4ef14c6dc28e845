/*
 * Asks for a name and password and admits the user, or has the first user created when LoginRules
 * finds a first run. The mode is chosen once, at the end of construction, and decides which
 * widgets show and which path login() takes. Both paths fill the three global user variables,
 * store the remembered names and only then accept the dialog; a failure shows a message and leaves
 * it open for another try. User lists come from CSystemInfo and have to be given back through
 * release() on every path.
 */
#include "login.h"

#include "deviceoperation.h"
#include "loginrules.h"
#include "recordfield.h"
#include "settingsarray.h"
#include "systeminfo.h"
#include "textcapvalidator.h"
#include "textmessagebox.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDebug>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>

#include <cstring>

// Set by addFirstUser() and checkUser() just before the dialog is accepted; a cancelled or failed
// login leaves them as they were.
QString currentUserId;
QString currentUserName;
int currentUserType = 0;

static const int kFieldLength = 21;

static QString namesFile()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/OrvelManagementConfig.ini");
}

// Returns null when there is no CSystemInfo instance, so callers must expect it. The filter is
// zeroed so that no field reaches the request uninitialised. The caller hands the list to
// release() when done.
static __tagZkUserInfoList* readAllUsers()
{
    CSystemInfo* info = CSystemInfo::GetInstence();
    if (!info)
        return nullptr;
    __tagZkUserInfo filter;
    std::memset(static_cast<void*>(&filter), 0, sizeof filter);
    return info->GetUserInfo(ZK_REQ_USER_GET_ALL, &filter, 0, false);
}

// Takes null as well, so callers need not test the list first.
static void release(__tagZkUserInfoList* users)
{
    if (users && CSystemInfo::GetInstence())
        CSystemInfo::GetInstence()->ReleaseUserInfo(users);
}

CLogin::CLogin(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Login to Management Application"));
    // The order matters: loadUserNames() fills a box made by createWidgets(), and chooseMode()
    // adds to the grid that layOut() creates.
    createWidgets();
    loadUserNames();
    layOut();
    // Both buttons lead to login(), which tells them apart by sender().
    connect(m_login, &QPushButton::clicked, this, &CLogin::login);
    connect(m_cancel, &QPushButton::clicked, this, &CLogin::login);
    chooseMode();
}

void CLogin::createWidgets()
{
    m_top = new QLabel(this);
    m_top->setObjectName(QStringLiteral("top"));
    m_firstRunNote = new QLabel(tr("The first landing of the system, please add users"), this);

    m_nameLabel = new QLabel(tr("User name: "), this);
    m_userName = new QComboBox(this);
    m_userName->setEditable(true);
    // Typed names join the list only through a successful login.
    m_userName->setInsertPolicy(QComboBox::NoInsert);
    CTextCapValidator::cap(m_userName, kFieldLength, int(sizeof(__tagZkUserInfo::name)), CTextCapValidator::NoBlanks);

    m_newUserName = new QLineEdit(this);
    // The first user must be able to log in later, and the login box takes no blanks.
    CTextCapValidator::cap(m_newUserName, kFieldLength, int(sizeof(__tagZkUserInfo::name)), CTextCapValidator::NoBlanks);

    m_passwordLabel = new QLabel(tr("Password: "), this);
    m_password = new QLineEdit(this);
    m_password->setEchoMode(QLineEdit::Password);
    CTextCapValidator::cap(m_password, kFieldLength, int(sizeof(__tagZkUserInfo::password)), CTextCapValidator::NoBlanks);

    m_confirmLabel = new QLabel(tr("Confirm Password:"), this);
    m_confirm = new QLineEdit(this);
    m_confirm->setEchoMode(QLineEdit::Password);
    CTextCapValidator::cap(m_confirm, kFieldLength, int(sizeof(__tagZkUserInfo::password)));

    m_saveName = new QCheckBox(tr("Save Username"), this);
    m_saveName->setFocusPolicy(Qt::NoFocus);

    m_separator = new QLabel(this);
    m_separator->setObjectName(QStringLiteral("vflb4"));
    m_separator->setMaximumHeight(3);

    m_login = new QPushButton(tr("Login"), this);
    m_cancel = new QPushButton(tr("Cancel"), this);
}

void CLogin::loadUserNames()
{
    QSettings settings(namesFile(), QSettings::IniFormat);
    // The group opened by this call is closed by endArray() below; each index in between selects
    // one stored name.
    const int size = SettingsArray::beginRead(settings, QStringLiteral("UserName"));
    for (int i = 0; i < size; ++i) {
        settings.setArrayIndex(i);
        m_userName->addItem(settings.value(QStringLiteral("Name")).toString());
    }
    settings.endArray();
    // The first stored name is offered, or nothing when there is none. The check box starts ticked
    // exactly when names were stored, so the earlier choice carries over to this login.
    m_userName->setCurrentIndex(m_userName->count() > 0 ? 0 : -1);
    m_saveName->setChecked(m_userName->count() > 0);
}

void CLogin::layOut()
{
    m_form = new QGridLayout;
    m_form->setContentsMargins(10, 15, 10, 0);
    m_form->setSpacing(5);
    // Row 1 has the name box for now; on a first run chooseMode() puts the new-name field into the
    // same cells. Hidden widgets take no room in the grid, so the note and the confirm row vanish
    // in normal mode.
    m_form->addWidget(m_firstRunNote, 0, 0, 1, 3);
    m_form->addWidget(m_nameLabel, 1, 0);
    m_form->addWidget(m_userName, 1, 1, 1, 2);
    m_form->addWidget(m_passwordLabel, 2, 0);
    m_form->addWidget(m_password, 2, 1, 1, 2);
    m_form->addWidget(m_confirmLabel, 3, 0);
    m_form->addWidget(m_confirm, 3, 1, 1, 2);
    m_form->addWidget(m_saveName, 4, 1);
    m_form->addWidget(m_separator, 5, 0, 1, 3);

    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(10, 5, 10, 5);
    buttons->setSpacing(5);
    buttons->addStretch(10);
    buttons->addWidget(m_login);
    buttons->addWidget(m_cancel);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addWidget(m_top);
    outer->addLayout(m_form);
    outer->addLayout(buttons);
}

void CLogin::chooseMode()
{
    // The list is needed just for this one decision and is given back at once; checkUser() reads a
    // fresh one at each attempt.
    __tagZkUserInfoList* users = readAllUsers();
    m_firstRun = LoginRules::isFirstRun(users);
    release(users);

    if (m_firstRun) {
        // Shares its cells with m_userName, so one of the two must be hidden in either mode or
        // they would overlap.
        m_form->addWidget(m_newUserName, 1, 1, 1, 2);
        m_userName->hide();
        m_newUserName->setFocus();
        m_login->setText(tr("Add"));
        // Equal minimum and maximum fix the height: 250 with the note and the confirm row, 200 in
        // the branch below without them.
        setStyleSheet(QStringLiteral("CLogin{min-height:250;max-height:250;}"));
    } else {
        m_newUserName->hide();
        m_firstRunNote->hide();
        m_confirmLabel->hide();
        m_confirm->hide();
        setStyleSheet(QStringLiteral("CLogin{min-height:200;max-height:200;}"));
    }
}

void CLogin::tell(const QString& text)
{
    TextMessageBox::information(this, tr("Orvel"), text, { tr("OK") });
}

void CLogin::login()
{
    // Any caller other than the Login button counts as Cancel, including a direct call, for which
    // sender() is null.
    if (sender() != m_login) {
        done(QDialog::Rejected);
        return;
    }

    // In normal mode only empty input is caught here; whether name and password match is left to
    // checkUser().
    if (!m_firstRun) {
        if (m_userName->currentText().isEmpty()) {
            tell(tr("Please input user name!"));
            return;
        }
        if (m_password->text().isEmpty()) {
            tell(tr("Please input password!"));
            return;
        }
        checkUser();
        return;
    }

    // On a first run the fields are checked from top to bottom and the first problem ends the
    // attempt, so the user sees one message at a time. The two passwords are compared last, when
    // both are known to be filled.
    if (m_newUserName->text().isEmpty()) {
        tell(tr("Please input user name!"));
        return;
    }
    if (m_password->text().isEmpty()) {
        tell(tr("Please input password!"));
        return;
    }
    if (m_confirm->text().isEmpty()) {
        tell(tr("Please input Confirm password!"));
        return;
    }
    if (m_password->text() != m_confirm->text()) {
        tell(tr("Password mismatch!"));
        return;
    }
    addFirstUser();
}

// Builds the record from the checked input, has it stored and logs the new user in without a
// second prompt.
void CLogin::addFirstUser()
{
    const QString name = m_newUserName->text();
    const QString password = m_password->text();

    __tagZkUserInfo user;
    // Fields not set below go to addUser() as zero bytes.
    std::memset(static_cast<void*>(&user), 0, sizeof user);
    // A name or password cut to fit its field could never be typed back in.
    const bool fits = RecordField::setText(user.name, name) && RecordField::setText(user.password, password);
    user.userType = 1;

    CDeviceOperation operation;
    // A text that does not fit stops the attempt before addUser() is called, so no shortened name
    // or password is stored. A negative result from addUser() ends in the same message.
    if (!fits || operation.addUser(&user) < 0) {
        qWarning().noquote() << "Login: adding the first user" << name << "failed";
        TextMessageBox::warning(this, tr("Orvel"), tr("Add user failure"), { tr("OK") });
        return;
    }
    // Read after addUser(), which was given the address of the record: nothing in this method sets
    // guid beyond the zeroing.
    currentUserId = RecordField::text(user.guid);
    currentUserName = name;
    currentUserType = 1;
    qDebug().noquote() << "Login: first user" << name << "added and logged in";
    saveUserName(name);
    done(QDialog::Accepted);
}

void CLogin::checkUser()
{
    __tagZkUserInfoList* users = readAllUsers();
    if (!users) {
        // Nobody's name or password is wrong when there is nothing to compare with.
        tell(tr("Connect to the database fails"));
        return;
    }
    // Gives the index of the matching entry in users->list, or a negative number when none
    // matches.
    const int found = LoginRules::findUser(users, m_userName->currentText(), m_password->text());
    if (found < 0) {
        release(users);
        qWarning().noquote() << "Login of" << m_userName->currentText() << "failed: unknown name or wrong password";
        TextMessageBox::warning(this, tr("Orvel"), tr("Failed to login.Check your user name and password."), { tr("OK") });
        return;
    }

    // A reference into the list, so everything needed from it must be read before release(). The
    // refusal below uses the typed name for that reason.
    const __tagZkUserInfo& user = users->list[found];
    if (!LoginRules::mayLogin(user.userType)) {
        release(users);
        qWarning().noquote() << "Login of" << m_userName->currentText() << "refused: a basic user";
        TextMessageBox::warning(this, tr("Orvel"), tr("Basic users can not login."), { tr("OK") });
        return;
    }
    // Name and id are taken over as strings of their own, so they outlive the list released below.
    // The name comes from the record, not from the box, and is the one remembered.
    currentUserId = RecordField::text(user.guid);
    currentUserName = RecordField::text(user.name);
    currentUserType = user.userType;
    release(users);
    qDebug().noquote() << "Login of" << currentUserName << "succeeded";
    saveUserName(currentUserName);
    done(QDialog::Accepted);
}

// Runs after a successful login in both modes. On a first run the name box is hidden but still
// serves as the list of known names.
void CLogin::saveUserName(const QString& name)
{
    // The comparison is exact, so "Anna" and "anna" are two entries. NoInsert affects only typed
    // text, not this addItem().
    if (m_userName->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0)
        m_userName->addItem(name);

    QStringList known;
    for (int i = 0; i < m_userName->count(); ++i)
        known.append(m_userName->itemText(i));
    // The rule gets all names in the order of the box, the current one and the state of the check
    // box, and returns what is to be written.
    const QStringList names = LoginRules::namesToStore(known, name, m_saveName->isChecked());

    QSettings settings(namesFile(), QSettings::IniFormat);
    // No size is given, so QSettings derives it from the highest index used: two names are stored
    // under 1 and 2 with size 2, and an empty list gives size 0.
    settings.beginWriteArray(QStringLiteral("UserName"));
    for (int i = 0; i < names.size(); ++i) {
        settings.setArrayIndex(i);
        settings.setValue(QStringLiteral("Name"), names.at(i));
    }
    settings.endArray();
}
