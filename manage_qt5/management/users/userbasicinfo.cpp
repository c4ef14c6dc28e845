/*
 * Builds the form page for one user record, with the name and the type shown read-only and the
 * password in two masked edits. The edits are filled straight from the record, and a flag starts
 * to tell typed passwords from loaded ones once the page is built. Nothing is written back here; a
 * caller reads the edits and the flag.
 */
#include "userbasicinfo.h"
#include "plaintip.h"

#include "recordfield.h"
#include "textcapvalidator.h"
#include "userrules.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QVBoxLayout>

namespace {

// A field the user cannot edit cannot be scrolled either: it is as wide as
// its whole text, which starts at its left edge.
void showWhole(QLineEdit* edit)
{
    // The style adds its own frame and padding to the bare text size. A text 60 px wide without
    // text margins asks for 60 + 4 + 1 = 65 px before that.
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.lineWidth = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit);
    const QMargins margins = edit->textMargins();
    // QLineEdit keeps 2 px either side of its text, and a pixel for the cursor.
    const QSize text(edit->fontMetrics().horizontalAdvance(edit->text()) + 2 * 2 + 1 + margins.left() + margins.right(),
                     edit->fontMetrics().height());
    edit->setMinimumWidth(edit->style()->sizeFromContents(QStyle::CT_LineEdit, &option, text, edit).width());
    edit->setCursorPosition(0);
    edit->setToolTip(plainTip(edit->text()));
}

} // namespace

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
    // The second limit is the size of the record's own array, so it follows the record if the
    // array changes.
    CTextCapValidator::cap(m_userName, UserRules::kTextLength, int(sizeof user->name), CTextCapValidator::NoBlanks);
    for (QLineEdit* edit : { m_password, m_repeat })
        CTextCapValidator::cap(edit, UserRules::kTextLength, int(sizeof user->password), CTextCapValidator::NoBlanks);
    // The literals are only marked for translation here and looked up by tr() below. A type other
    // than the two named ones is shown as a basic user.
    const char* type = user->userType == UserRules::SuperUser       ? QT_TR_NOOP("Super Administrator Users")
                       : user->userType == UserRules::Administrator ? QT_TR_NOOP("Administrator Users")
                                                                    : QT_TR_NOOP("Basic Users");
    m_type = new QLineEdit(tr(type), group);
    m_type->setEnabled(false);
    for (QLineEdit* edit : { m_userName, m_type }) {
        // Polishing applies the style sheet first; without it the width would be measured with a
        // font the edit may not keep.
        edit->ensurePolished();
        showWhole(edit);
    }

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

    // textEdited comes only from the user's typing, not from text set by code, so filling the
    // fields leaves the flag false.
    for (QLineEdit* edit : { m_password, m_repeat })
        connect(edit, &QLineEdit::textEdited, this, [this] { m_passwordEdited = true; });
}
