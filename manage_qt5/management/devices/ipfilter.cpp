/*
 * Shows a check box for the local network and a list of address rows that the user can add and
 * remove, and reports through stateChange whether the choices made so far are complete. A click
 * adds a row, and every later edit, removal or toggle ends in btnState, which works the answer out
 * afresh from m_rows. With no rows the check box alone decides; with rows, all of them must be
 * valid.
 */
#include "ipfilter.h"

#include "ipfiltermodel.h"
#include "wizardheading.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

CIPFilter::CIPFilter(QWidget* parent)
    : QWidget(parent)
{
    auto* heading = new QLabel(WizardHeading::text(tr("Where do you want Orvel to scan for hardware devices?")),
                               this);
    auto* explanation = new QLabel(tr("If you want to use cameras or other devices outside your local network,"
                                      "you can add additional IP addresses or IP ranges to be scanned."),
                                   this);
    explanation->setWordWrap(true);
    explanation->setContentsMargins(0, 10, 0, 15);
    m_localBox = new QCheckBox(tr("Scan local network"), this);
    // Set before the connections below, so building the page emits nothing.
    m_localBox->setChecked(true);
    m_addButton = new QPushButton(tr("     Add the IP addresses or IP ranges to be scanned"), this);
    m_addButton->setObjectName(QStringLiteral("btnAddIPRange"));
    m_addButton->setCursor(Qt::PointingHandCursor);

    m_layout = new QVBoxLayout(this);
    m_layout->setSpacing(10);
    m_layout->setContentsMargins(25, 30, 10, 0);
    m_layout->addWidget(heading);
    m_layout->addWidget(explanation);
    m_layout->addWidget(m_localBox);
    m_layout->addWidget(m_addButton, 0, Qt::AlignLeft);
    m_layout->addStretch(10);

    connect(m_addButton, &QPushButton::clicked, this, &CIPFilter::addIPRange);
    connect(m_localBox, &QCheckBox::stateChanged, this, &CIPFilter::btnState);
}

void CIPFilter::addIPRange()
{
    if (m_rows.size() >= maxRows)
        return;
    auto* row = new CIPFilterModel(this);
    // Indexes 0 to 2 hold the heading, explanation and check box, so the first row goes in at 3
    // and the third at 5, each pushing the button down.
    m_layout->insertWidget(m_rows.size() + 3, row);
    m_rows.append(row);
    connect(row->removeBox(), &QCheckBox::stateChanged, this, &CIPFilter::delIPRange);
    connect(row, &CIPFilterModel::stateChanged, this, &CIPFilter::btnState);
    // A new row has no addresses yet, so the page is incomplete at once.
    emit stateChange(false, false);
}

void CIPFilter::delIPRange(int)
{
    QObject* box = sender();
    for (int i = 0; i < m_rows.size(); ++i) {
        // The sender is a row's check box, whose parent is the row itself.
        if (box && m_rows.at(i) == box->parent()) {
            CIPFilterModel* row = m_rows.takeAt(i);
            row->hide();
            // The row's own check box is still emitting here, so deletion waits for the event
            // loop.
            row->deleteLater();
            break;
        }
    }
    if (m_rows.isEmpty())
        emit stateChange(m_localBox->isChecked(), false);
    btnState(0);
}

void CIPFilter::btnState(int)
{
    if (m_rows.isEmpty()) {
        emit stateChange(m_localBox->isChecked(), false);
        return;
    }
    // Listeners may get true and then false in one call; the last signal counts.
    emit stateChange(true, false);
    for (const CIPFilterModel* row : m_rows) {
        if (!row->isValid()) {
            emit stateChange(false, false);
            return;
        }
    }
}
