/*
 * Runs a wizard over two stacked pages, an introduction and the user page, with one slot serving
 * the three buttons and telling them apart by sender(). That slot keeps the Back button's state
 * and the Next or Finish text in step with the page index. Finishing goes through accept() and
 * cancelling through reject(); both end in done(), which emits the change signal before the dialog
 * closes.
 */
#include "adduser.h"

#include "returnconfirmsfield.h"
#include "textinfo.h"
#include "useredit.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

CAddUser::CAddUser(QWidget* parent)
    : QDialog(parent)
{
    ReturnConfirmsField::install(this);
    setWindowTitle(tr("Add New Users"));

    m_stack = new QStackedWidget(this);
    m_stack->addWidget(new CTextInfo(
        tr("<p><span style=\"font-size: 18px;font-weight:bold;\">Add New Users</p>"),
        tr("<p>This wizard will help you add individual users so they can access<br>"
           "\t\t\t\t\t  the system using the Zelkor Client applications.</p>")));
    // Made without a parent; the stack takes ownership when the page is added.
    m_userEdit = new CUserEdit;
    m_stack->addWidget(m_userEdit);

    auto* bottom = new QWidget(this);
    bottom->setObjectName(QStringLiteral("bottomwg"));
    m_back = new QPushButton(tr("Back"), bottom);
    m_next = new QPushButton(tr("Next"), bottom);
    m_cancel = new QPushButton(tr("Cancel"), bottom);
    m_back->setEnabled(false);
    auto* buttons = new QHBoxLayout(bottom);
    buttons->setContentsMargins(10, 10, 10, 10);
    buttons->setSpacing(10);
    buttons->addStretch(10);
    buttons->addWidget(m_back);
    buttons->addWidget(m_next);
    buttons->addWidget(m_cancel);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_stack);
    layout->addWidget(bottom);

    // Room for the user list's name column beside the form.
    resize(1000, 520);

    for (QPushButton* button : { m_back, m_next, m_cancel })
        connect(button, &QPushButton::clicked, this, &CAddUser::onBtnClick);
}

void CAddUser::onBtnClick()
{
    QObject* button = sender();
    const int index = m_stack->currentIndex();
    const int last = m_stack->count() - 1;
    if (button == m_back) {
        if (index > 0) {
            m_stack->setCurrentIndex(index - 1);
            m_next->setText(tr("Next"));
        }
        // index is still the page being left: going back from 1 lands on 0, where nothing lies
        // further back.
        if (index < 2)
            m_back->setEnabled(false);
    } else if (button == m_next) {
        m_back->setEnabled(true);
        // Finish is the same button on the last page, so this must return before the index is
        // moved past the end.
        if (index == last) {
            accept();
            return;
        }
        m_stack->setCurrentIndex(index + 1);
        // With two pages last is 1, so a click on page 0 gives 0 + 1 == 1 and the text changes.
        if (index + 1 == last)
            m_next->setText(tr("Finish"));
    } else if (button == m_cancel) {
        // Users added before Cancel stay added.
        reject();
    }
}

void CAddUser::done(int result)
{
    // The flag is set before the signal, so a slot that closes the dialog again cannot cause a
    // second one.
    if (!m_announced) {
        m_announced = true;
        emit dataChange();
    }
    QDialog::done(result);
}
