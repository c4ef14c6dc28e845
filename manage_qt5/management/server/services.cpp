/*
 * Builds the services page: a heading above a table whose one row is filled and kept current by a
 * CServicesTable. The name column stretches, while the other three have fixed widths that are
 * measured anew whenever the page is shown.
 */
#include "services.h"

#include "servicestable.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
// At least this wide; wider where the words need it.
const int kColumnWidth = 120;
} // namespace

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
    // The name column takes whatever width the three fixed columns leave.
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int column = 1; column < 4; ++column) {
        header->setSectionResizeMode(column, QHeaderView::Fixed);
        m_table->setColumnWidth(column, kColumnWidth);
    }

    // The table must exist by now, since the constructor inserts its row there. The table also
    // becomes the parent of this object and deletes it.
    m_row = new CServicesTable(m_table);
}

void CServices::showEvent(QShowEvent* event)
{
    fitColumns();
    QWidget::showEvent(event);
}

void CServices::fitColumns()
{
    QHeaderView* header = m_table->horizontalHeader();
    for (int column = 1; column < 4; ++column) {
        // The header's own hint leaves room for its bold face, which a
        // header takes while a cell of its column is current.
        const int needed = qMax(header->sectionSizeHint(column), m_row->widestCell(column));
        // A header of 90 and a widest cell of 150 give 150, while 90 and 100 stay at the minimum
        // of 120.
        m_table->setColumnWidth(column, qMax(kColumnWidth, needed));
    }
}

void CServices::layOut()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 0, 10, 0);
    layout->setSpacing(0);
    layout->addWidget(m_header);
    layout->addWidget(m_table);
}
