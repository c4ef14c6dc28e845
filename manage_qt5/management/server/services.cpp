#include "services.h"

#include "servicestable.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

CServices::CServices(QWidget* parent)
    : QWidget(parent)
{
    createWidgets();
    layOut();
}

void CServices::createWidgets()
{
    m_header = new QLabel(this);
    m_header->setText(QStringLiteral("<p style=\"font-size: 18px; font-weight:bold; color:black;\">")
                      + QString(8, QLatin1Char('\t')) + QStringLiteral("<br>") + tr("Service Control:")
                      + QStringLiteral("<br></p>"));
    m_header->setContentsMargins(30, 0, 30, 0);
    m_header->setWordWrap(true);
    m_header->setAlignment(Qt::AlignTop);

    m_table = new QTableWidget(0, 4, this);
    m_table->setHorizontalHeaderLabels({tr("Service Name"), tr("Status"), tr("Service Start/Stop"),
                                        tr("Service Restart")});
    m_table->verticalHeader()->setVisible(false);
    m_table->verticalHeader()->setMinimumSectionSize(21);
    m_table->verticalHeader()->setDefaultSectionSize(21);
    QHeaderView* header = m_table->horizontalHeader();
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int column = 1; column < 4; ++column) {
        header->setSectionResizeMode(column, QHeaderView::Fixed);
        m_table->setColumnWidth(column, 120);
    }

    m_row = new CServicesTable(m_table);
}

void CServices::layOut()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 0, 10, 0);
    layout->setSpacing(0);
    layout->addWidget(m_header);
    layout->addWidget(m_table);
}
