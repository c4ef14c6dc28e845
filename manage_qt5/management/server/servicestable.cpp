/*
 * Puts the recording service's row into the services table and keeps it in step with the service.
 * A timer calls getServiceStatus, which reads the status, sets the label and buttons, and then
 * looks for the marker file of a start that found its port taken. Both buttons lead to btnClicked,
 * where the start/stop button's action follows from the last polled status. Polls and clicks do
 * nothing while ServiceActions is busy, and m_polling keeps one poll from starting inside another.
 */
#include "servicestable.h"

#include "serviceactions.h"
#include "servicestatusrules.h"
#include "steward.h"
#include "textmessagebox.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

namespace Rules = ServiceStatusRules;

namespace {
const char* const kRecordingService = "Orvel_Server";
const int kPollMs = 1000;
} // namespace

// Looks for the program to register in the folder of the running application.
CServicesTable::CServicesTable(QTableWidget* table)
    : CServicesTable(table, QCoreApplication::applicationDirPath())
{
}

CServicesTable::CServicesTable(QTableWidget* table, const QString& programDir)
    : QWidget(table)
    , m_programDir(programDir)
    , m_timer(new QTimer(this))
{
    // Owned by the table whose row it carries, and never shown.
    setVisible(false);
    createRow(table);
    connect(m_timer, &QTimer::timeout, this, &CServicesTable::getServiceStatus);
    // The first poll comes one interval after construction; until then m_polled is false and
    // m_status holds no reading.
    m_timer->start(kPollMs);
}

CServicesTable::~CServicesTable()
{
    m_timer->stop();
}

void CServicesTable::createRow(QTableWidget* table)
{
    const int row = table->rowCount();
    table->insertRow(row);
    table->setRowHeight(row, 21);

    auto* name = new QTableWidgetItem(QString::fromLatin1(kRecordingService));
    // With only this flag the name can be neither selected nor edited.
    name->setFlags(Qt::ItemIsEnabled);
    table->setItem(row, 0, name);

    m_statusLabel = new QLabel(table);
    m_statusLabel->setAlignment(Qt::AlignCenter);
    m_startStop = new QPushButton(table);
    m_restart = new QPushButton(tr("Restart"), table);
    table->setCellWidget(row, 1, m_statusLabel);
    table->setCellWidget(row, 2, m_startStop);
    table->setCellWidget(row, 3, m_restart);

    connect(m_startStop, &QPushButton::clicked, this, &CServicesTable::btnClicked);
    connect(m_restart, &QPushButton::clicked, this, &CServicesTable::btnClicked);
}

int CServicesTable::widestCell(int column)
{
    QStringList texts;
    // Goes through the four status codes and not just the current one, so the column need not
    // change its width when the status does.
    for (int code : {SERVICE_STATUS_ERROR, SERVICE_STATUS_NOT_INSTALLED, SERVICE_STATUS_RUNNING, SERVICE_STATUS_STOPPED}) {
        Rules::RowView view;
        Rules::viewFor(code, &view);
        if (column == 1)
            texts << tr(view.status);
        else if (column == 2 && view.startStop)
            texts << tr(view.startStop);
    }
    if (column == 3)
        texts << m_restart->text();
    if (column == 1) {
        int widest = 0;
        for (const QString& text : texts)
            widest = qMax(widest, m_statusLabel->fontMetrics().horizontalAdvance(text));
        const QMargins margins = m_statusLabel->contentsMargins();
        // Adds the label's margins and the width of one x on each side: a text of 60 with no
        // margins and an x of 6 needs 72.
        return widest + margins.left() + margins.right() + 2 * m_statusLabel->margin()
               + 2 * m_statusLabel->fontMetrics().horizontalAdvance(QLatin1Char('x'));
    }
    // A button's own size for each text it can carry, then its text back.
    QPushButton* button = column == 2 ? m_startStop : m_restart;
    const QString shown = button->text();
    int widest = 0;
    for (const QString& text : texts) {
        // sizeHint measures the text the button holds at that moment, so each candidate has to be
        // set in turn.
        button->setText(text);
        widest = qMax(widest, button->sizeHint().width());
    }
    button->setText(shown);
    return widest;
}

QString CServicesTable::markerPath()
{
    // The service leaves it in the state folder, where it keeps its journal.
    const char* dir = StewardStateDir();
    return dir ? QString::fromLocal8Bit(dir) + QStringLiteral("/ServerPortExists.txt") : QString();
}

void CServicesTable::getServiceStatus()
{
    // While a service is being started or stopped, its state is in flux.
    if (m_polling || ServiceActions::isBusy())
        return;
    m_polling = true;

    m_status = CheckServiceStatus(kRecordingService);
    m_polled = true;
    Rules::RowView view;
    // When viewFor returns false, the label and the buttons keep what the last poll showed.
    if (Rules::viewFor(m_status, &view)) {
        m_statusLabel->setText(tr(view.status));
        // A view without a text for this button leaves the old one in place.
        if (view.startStop)
            m_startStop->setText(tr(view.startStop));
        m_startStop->setEnabled(view.startStopEnabled);
        m_restart->setEnabled(view.restartEnabled);
    }
    // Comes after the new status is stored, because checkMarker decides by m_status, and before
    // m_polling is cleared, because it may open a message box.
    checkMarker();

    m_polling = false;
}

void CServicesTable::checkMarker()
{
    const QString marker = markerPath();
    if (marker.isEmpty() || !QFile::exists(marker))
        return;
    QFile file(marker);
    // A marker that cannot be opened is handled like one without text.
    const QByteArray text = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    // The start that left it is still ending: its service is not down yet.
    if (Rules::markerWriterLives(text))
        return;
    if (m_status == SERVICE_STATUS_RUNNING) {
        // A later start took the port and serves: the marker belongs to a
        // start that is over, and the running service is left alone.
        qDebug().noquote() << "Services: the marker of an earlier start is removed, the service runs:"
                           << QString::fromUtf8(text.left(200)).trimmed();
        if (!QFile::remove(marker))
            qWarning().noquote() << "Services: cannot remove" << marker;
        return;
    }
    ServiceActions::stop(window(), kRecordingService, "its port is taken");
    // The marker goes before the message is shown, so that later polls do not report the same
    // start again.
    if (!QFile::remove(marker))
        qWarning().noquote() << "Services: cannot remove" << marker;
    tell(tr("Service failed to start, modify the service port"));
}

void CServicesTable::btnClicked()
{
    // The busy box over the window says what runs; this click waits for nothing.
    if (ServiceActions::isBusy())
        return;
    const QObject* button = sender();
    if (button == m_startStop) {
        // m_polled tells the rule whether m_status is a reading or still its initial 0.
        switch (Rules::startStopAction(m_polled, m_status)) {
        case Rules::Action::Register:
            registerService();
            break;
        case Rules::Action::Stop: {
            const ServiceActions::Outcome stopped = ServiceActions::stop(window(), kRecordingService, "the services page");
            // Success needs no message, as the next poll updates the label and the button.
            if (!stopped.succeeded)
                tell(tr("Stop Service Failed"), stopped.detail);
            break;
        }
        case Rules::Action::Start: {
            const ServiceActions::Outcome started = ServiceActions::start(window(), kRecordingService, "the services page");
            if (!started.succeeded)
                tell(tr("Start Service Failed"), started.detail);
            break;
        }
        case Rules::Action::None:
            break;
        }
    } else if (button == m_restart) {
        // A failure says what failed, as the menu's restart does.
        if (ServiceActions::restartAndReport(window(), kRecordingService, "the services page"))
            tell(tr("Restart Service successfully"));
    }
}

void CServicesTable::registerService()
{
    // A folder /opt/app gives "/opt/app/Orvel Watch". This form of arg replaces the three places
    // in one pass, so a folder name that itself contains %2 is left as it is.
    const QString program = QStringLiteral("%1%2%3").arg(m_programDir, QStringLiteral("/"), QStringLiteral("Orvel Watch"));
    // Tested first so that a missing program gets its own message and not the general one for a
    // failed registration.
    if (!QFile::exists(program)) {
        tell(tr("Service does not exist!"));
        return;
    }
    // execute blocks until the program ends. It gives -2 when the program cannot be started and -1
    // when it crashes, so these count as failures along with any nonzero exit code.
    if (QProcess::execute(program, {program}) != 0)
        tell(tr("Registration Service Failed"));
}

void CServicesTable::tell(const QString& text, const QString& detail)
{
    // A failure that comes without a reason is therefore shown in the plain information box.
    if (detail.isEmpty())
        TextMessageBox::information(nullptr, tr("Orvel"), text, {tr("OK")});
    else
        TextMessageBox::failure(nullptr, tr("Orvel"), text, detail, tr("OK"));
}
