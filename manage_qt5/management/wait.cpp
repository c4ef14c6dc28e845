#include "wait.h"

#include "sqloperating.h"
#include "steward.h"
#include "textmessagebox.h"

#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>

namespace {
const char* const recordingService = "Orvel_Server";
// The file dialogs start at the root of the file system.
const char* const backupStart = "/BackupData.sql";
const char* const sqlFilter = "SQL(*.sql)";
} // namespace

CWait::CWait(QWidget* parent)
    : QDialog(parent)
    , m_label(new QLabel(this))
{
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setContentsMargins(0, 0, 0, 0);
    resize(200, 50);

    m_label->setAlignment(Qt::AlignCenter);
    m_label->setStyleSheet(QStringLiteral("QLabel{background-color:rgba(153,197,251,150);border:2;border-radius:5;}"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_label);
}

void CWait::setText(const QString& text)
{
    m_label->setText(text);
}

QString CWait::text() const
{
    return m_label->text();
}

bool CWait::exportOrImport(int mode)
{
    m_mode = mode;
    QString program;
    QString file;
    if (mode == 0) {
        file = QFileDialog::getSaveFileName(this, tr("Export Configuration"), QLatin1String(backupStart),
                                            QLatin1String(sqlFilter));
        if (file.isEmpty())
            return false;
        program = QStringLiteral("%1%2").arg(QDir::currentPath(), QStringLiteral("/Database/bin/mysqldump"));
    } else {
        const int answer = TextMessageBox::warning(this, tr("Orvel"),
                                                   tr("This action will overwrite the current data, to determine whether"),
                                                   {tr("Yes"), tr("No")});
        if (answer != 0)
            return false;
        file = QFileDialog::getOpenFileName(this, tr("Import Configuration"), QLatin1String(backupStart),
                                            QLatin1String(sqlFilter));
        if (file.isEmpty())
            return false;
        program = QStringLiteral("%1%2").arg(QDir::currentPath(), QStringLiteral("/Database/bin/mysql"));
    }

    // No parent: the worker outlives nothing it needs and deletes itself.
    // The box's mode decides, never the tool's path: an export run as an
    // import, or the other way round, would overwrite what the user chose.
    auto* worker = new CSQLOperating(program, file, mode == 0 ? CSQLOperating::Export : CSQLOperating::Import);
    connect(worker, &CSQLOperating::operationDone, this, &CWait::operationDone);
    connect(worker, &QThread::finished, this, &CWait::threadFinished);
    connect(worker, &QThread::finished, worker, &QObject::deleteLater);
    m_working = true;
    m_succeeded = false;
    worker->start(QThread::InheritPriority);
    return true;
}

void CWait::operationDone(bool succeeded)
{
    m_succeeded = succeeded;
}

void CWait::threadFinished()
{
    if (m_mode == 0) {
        TextMessageBox::information(this, tr("Orvel"),
                                    m_succeeded ? tr("Export Configuration Success!") : tr("Export Configuration failed!"),
                                    {tr("OK")});
    } else {
        TextMessageBox::information(this, tr("Orvel"),
                                    m_succeeded ? tr("Import Configuration Success!") : tr("Import Configuration failed!"),
                                    {tr("OK")});
        // A failed import has changed nothing: nothing to reload.
        if (m_succeeded) {
            m_label->setText(tr("Restart service..."));
            m_label->show();
            m_label->repaint();
            if (StopSevice(recordingService) != 0 && StartSevice(recordingService) != 0)
                m_label->setText(tr("Restart Service successfully!"));
        }
    }
    m_working = false;
    close();
}

void CWait::reject()
{
    if (m_working)
        return;
    QDialog::reject();
}
