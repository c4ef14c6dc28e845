#include "wait.h"

#include "serviceactions.h"
#include "sqloperating.h"
#include "textmessagebox.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>

namespace {
const char* const recordingService = "Orvel_Server";
const char* const backupName = "BackupData.sql";
const char* const sqlFilter = "SQL(*.sql)";

// The folder of the last file chosen for an export or import.
QString s_lastFolder;

// The file dialogs start in the folder used last, else in the user's home.
QString backupStart()
{
    const QString folder = !s_lastFolder.isEmpty() && QFileInfo(s_lastFolder).isDir() ? s_lastFolder : QDir::homePath();
    return QDir(folder).filePath(QLatin1String(backupName));
}

void remember(const QString& file)
{
    s_lastFolder = QFileInfo(file).absolutePath();
}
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
    // The box is not up yet: the question and the file dialogs stand over
    // the window that asked for them, where the user looks.
    QWidget* over = parentWidget() ? parentWidget() : this;
    if (mode == 0) {
        file = QFileDialog::getSaveFileName(over, tr("Export Configuration"), backupStart(), QLatin1String(sqlFilter));
        if (file.isEmpty())
            return false;
        remember(file);
        program = QStringLiteral("%1%2").arg(QDir::currentPath(), QStringLiteral("/Database/bin/mysqldump"));
    } else {
        const int answer = TextMessageBox::warning(over, tr("Orvel"),
                                                   tr("This action will overwrite the current data, to determine whether"),
                                                   {tr("Yes"), tr("No")});
        if (answer != 0)
            return false;
        file = QFileDialog::getOpenFileName(over, tr("Import Configuration"), backupStart(), QLatin1String(sqlFilter));
        if (file.isEmpty())
            return false;
        remember(file);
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

void CWait::operationDone(bool succeeded, const QString& reason)
{
    m_succeeded = succeeded;
    m_reason = reason;
}

void CWait::threadFinished()
{
    if (m_mode == 0) {
        if (m_succeeded)
            TextMessageBox::information(this, tr("Orvel"), tr("Export Configuration Success!"), {tr("OK")});
        else
            TextMessageBox::failure(this, tr("Orvel"), tr("Export Configuration failed!"), m_reason, tr("OK"));
    } else {
        if (m_succeeded)
            TextMessageBox::information(this, tr("Orvel"), tr("Import Configuration Success!"), {tr("OK")});
        else
            TextMessageBox::failure(this, tr("Orvel"), tr("Import Configuration failed!"), m_reason, tr("OK"));
        // A failed import has changed nothing: nothing to reload.
        if (m_succeeded) {
            m_label->setText(tr("Restart service..."));
            m_label->show();
            m_label->repaint();
            if (ServiceActions::restartAndReport(this, recordingService, "configuration import"))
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
