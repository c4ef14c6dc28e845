#include "patheditbutton.h"

#include "folderprobe.h"
#include "pathedit.h"
#include "textmessagebox.h"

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

    m_browse = new QPushButton(QStringLiteral("..."), this);
    m_browse->setFixedWidth(21);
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
}

QString QPathEditButton::text() const
{
    return m_path->text();
}

void QPathEditButton::setText(const QString& path)
{
    m_path->setText(path);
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
    if (FolderProbe::check(path) != FolderProbe::Writable) {
        TextMessageBox::warning(this, tr("Orvel"), tr("You do not have permission to operate this path!"),
                                { tr("OK") });
        return;
    }
    m_path->setText(path);
    emit textChanged(path);
}
