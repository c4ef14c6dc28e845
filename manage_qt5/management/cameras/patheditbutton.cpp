/*
 * Joins a line edit and a browse button into one folder field and lets a new folder in when
 * FolderCheck does not refuse it. Typed text comes through checkTyped and a chosen folder through
 * selPath; both end in validPath, which stores the folder in m_accepted and emits textChanged, or
 * puts m_accepted back and emits textReverted. setText goes round the check, since it shows a
 * folder that is already stored.
 */
#include "patheditbutton.h"
#include "plaintip.h"

#include "foldercheck.h"
#include "pathedit.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QPushButton>

QPathEditButton::QPathEditButton(const QString& path, QWidget* parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setContentsMargins(0, 0, 0, 0);

    m_path = new CPathEdit(this);
    m_path->setStyleSheet(QStringLiteral("CPathEdit{border-radius: 0;min-height:19;}"));
    m_path->setText(path);
    m_accepted = path;

    m_browse = new QPushButton(QStringLiteral("..."), this);
    m_browse->setFixedWidth(21);
    // A click hands the focus to m_path, which keeps it. Otherwise the field would lose the focus
    // and setBtnHide would hide the button before the click was complete.
    m_browse->setFocusProxy(m_path);
    m_browse->hide();

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_path, 0, Qt::AlignVCenter);
    layout->addWidget(m_browse);

    connect(m_browse, &QPushButton::clicked, this, &QPathEditButton::selPath);
    connect(m_path, &CPathEdit::focusIn, this, &QPathEditButton::setBtnShow);
    connect(m_path, &CPathEdit::focusOut, this, &QPathEditButton::setBtnHide);
    connect(m_path, &QLineEdit::textEdited, this, &QPathEditButton::textEdited);
    connect(m_path, &QLineEdit::editingFinished, this, &QPathEditButton::checkTyped);
    // A folder longer than its cell shows its start, and whole as the tip.
    connect(m_path, &QLineEdit::textChanged, m_path, [edit = m_path](const QString& text) { edit->setToolTip(plainTip(text)); });
    m_path->setToolTip(plainTip(path));
    m_path->setCursorPosition(0);
}

QString QPathEditButton::text() const
{
    return m_path->text();
}

void QPathEditButton::setText(const QString& path)
{
    m_path->setText(path);
    m_path->setCursorPosition(0);
    m_accepted = path;
}

void QPathEditButton::checkTyped()
{
    const QString typed = m_path->text();
    // Return and then leaving the field both emit editingFinished. After validPath the text equals
    // m_accepted either way, so the second signal checks nothing.
    if (typed == m_accepted)
        return;
    // An emptied field keeps the folder it had.
    if (typed.isEmpty()) {
        m_path->setText(m_accepted);
        emit textReverted(m_accepted);
        return;
    }
    validPath(typed);
}

void QPathEditButton::selPath()
{
    QString folder = QFileDialog::getExistingDirectory(this, QString(), QString(), QFileDialog::ShowDirsOnly);
    if (folder.isEmpty())
        return;
    folder.replace(QLatin1Char('\\'), QLatin1Char('/'));
    validPath(folder);
}

void QPathEditButton::setBtnShow()
{
    m_browse->show();
}

void QPathEditButton::setBtnHide()
{
    m_browse->hide();
}

void QPathEditButton::validPath(const QString& path)
{
    const QString refused = FolderCheck::refusal(path);
    if (!refused.isEmpty()) {
        // A typed folder that cannot be used goes back to the last one taken.
        m_path->setText(m_accepted);
        // The old text is back before the message: if that takes the focus, checkTyped runs again
        // and finds nothing changed.
        FolderCheck::tell(this, refused);
        emit textReverted(m_accepted);
        return;
    }
    m_path->setText(path);
    m_accepted = path;
    emit textChanged(path);
}
