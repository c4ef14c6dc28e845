#include "userbasicinfo.h"

#include "recordfield.h"
#include "textcapvalidator.h"
#include "userrules.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

CUserBasicInfo::CUserBasicInfo(const __tagZkUserInfo* user, QWidget* parent)
    : QWidget(parent)
{
    auto* group = new QGroupBox(tr("User information"), this);
    auto* grid = new QGridLayout;
    grid->setContentsMargins(15, 10, 30, 0);

    m_userName = new QLineEdit(RecordField::text(user->name), group);
    m_userName->setEnabled(false);
    m_password = new QLineEdit(RecordField::text(user->password), group);
    m_password->setEchoMode(QLineEdit::Password);
    m_repeat = new QLineEdit(RecordField::text(user->password), group);
    m_repeat->setEchoMode(QLineEdit::Password);
    CTextCapValidator::cap(m_userName, UserRules::kTextLength, int(sizeof user->name), CTextCapValidator::NoBlanks);
    for (QLineEdit* edit : { m_password, m_repeat })
        CTextCapValidator::cap(edit, UserRules::kTextLength, int(sizeof user->password), CTextCapValidator::NoBlanks);
    const char* type = user->userType == UserRules::SuperUser       ? QT_TR_NOOP("Super Administrator Users")
                       : user->userType == UserRules::Administrator ? QT_TR_NOOP("Administrator Users")
                                                                    : QT_TR_NOOP("Basic Users");
    m_type = new QLineEdit(tr(type), group);
    m_type->setEnabled(false);

    const QStringList labels { tr("User name:"), tr("Password:"), tr("Password(repeat):"), tr("User type:") };
    const QList<QLineEdit*> edits { m_userName, m_password, m_repeat, m_type };
    for (int row = 0; row < edits.size(); ++row) {
        grid->addWidget(new QLabel(labels.at(row), group), row, 0, Qt::AlignRight);
        grid->addWidget(edits.at(row), row, 1);
    }
    auto* groupLayout = new QVBoxLayout(group);
    groupLayout->addLayout(grid);
    groupLayout->addStretch(10);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(group);

    for (QLineEdit* edit : { m_password, m_repeat })
        connect(edit, &QLineEdit::textEdited, this, [this] { m_passwordEdited = true; });
}
