#include "addcomplete.h"

#include "addplan.h"
#include "channellimit.h"
#include "deviceoperation.h"
#include "devicetable.h"
#include "steward.h"
#include "textmessagebox.h"

#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

namespace {
const char* const recordingService = "Orvel_Server";
}

CAddComplete::CAddComplete(QWidget* parent)
    : QWidget(parent)
{
    m_title = new QLabel(QStringLiteral("<p style=\"font-size: 18px; color:#3E6C8C;\">%1</p>")
                             .arg(tr("Configuring your system...")),
                         this);
    m_text = new QLabel(tr("Setting up storage and adding cameras..."), this);
    m_text->setContentsMargins(0, 10, 0, 15);
    m_text->setWordWrap(true);
    m_progress = new QProgressBar(this);
    m_progress->setMinimum(0);
    m_progress->setValue(0);
    m_progress->setTextVisible(false);
    m_layout = new QVBoxLayout(this);
    m_layout->setSpacing(10);
    m_layout->setContentsMargins(25, 30, 25, 0);
    m_layout->addWidget(m_title);
    m_layout->addWidget(m_text);
    m_layout->addWidget(m_progress);
    m_layout->addStretch(10);
}

void CAddComplete::addDevices(CDeviceTable* table)
{
    const int rows = table ? table->rowCount() : 0;
    m_progress->setMaximum(qMax(rows, 1));
    m_progress->setValue(m_progress->value() + 1);

    AddPlan plan = AddPlan::fromDatabase();
    for (int i = 0; i < rows && !plan.full(); ++i) {
        if (table->isChecked(i))
            plan.addDevice(AddPlan::scannedDevice(table->deviceAt(i)));
    }
    write(plan, false);
}

void CAddComplete::write(AddPlan& plan, bool writeEmpty)
{
    auto& devices = plan.devices();
    auto& channels = plan.channels();
    m_deviceCount = 0;
    m_channelCount = 0;
    if (!devices.empty() || writeEmpty) {
        CDeviceOperation operation;
        const int result = operation.addDevice(devices.empty() ? nullptr : devices.data(), int(devices.size()),
                                               channels.empty() ? nullptr : channels.data(), int(channels.size()));
        if (result == -1) {
            // Nothing was kept: no device and no channel was added.
            TextMessageBox::information(this, tr("Orvel"), tr("Database error, add a device failure!"), { tr("OK") });
        } else {
            if (result == -2) {
                TextMessageBox::information(this, tr("Orvel"), tr("Server error, restart the server!"), { tr("OK") });
                if (StopSevice(recordingService) != 0)
                    StartSevice(recordingService);
            }
            m_deviceCount = int(devices.size());
            m_channelCount = int(channels.size());
        }
    }
    showResult();
    emit addFinish(true, true);
}

void CAddComplete::showResult()
{
    m_layout->insertStretch(1, 5);
    m_progress->hide();
    m_title->setText(QStringLiteral("<p style=\"font-size: 18px; color:#3E6C8C;\">%1</p>")
                         .arg(tr("Your devices are ready to use")));
    m_text->setText(tr("You have now successfully added %1 device(s) %2 channel(s) to your system. "
                       "Maximum %3 channels can be added.")
                        .arg(m_deviceCount)
                        .arg(m_channelCount)
                        .arg(ChannelLimit::maximum));
}

void CAddComplete::changeProgress(int result)
{
    ++m_finishedResults;
    if (result > 0)
        ++m_deviceCount;
    m_progress->setValue(m_progress->value() + 1);
    if (m_finishedResults == m_expectedResults) {
        showResult();
        emit addFinish(true, true);
    }
}
