/*
 * Shows the drives in a table beside a pie of the current one. Both constructors go through
 * build(), which fills the table, connects the change of the current cell and draws the first
 * drive itself. The sizes travel from fillDrives() to setPieview() as numbers under Qt::UserRole,
 * so the translated cell texts need not be parsed.
 */
#include "hardinfo.h"

#include "columnfit.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QTableWidget>
#include <QVBoxLayout>

CHardInfo::CHardInfo(QWidget* parent)
    : QWidget(parent)
{
    build(DriveList::mounted());
}

CHardInfo::CHardInfo(const QList<DriveInfo>& drives, QWidget* parent)
    : QWidget(parent)
{
    build(drives);
}

void CHardInfo::build(const QList<DriveInfo>& drives)
{
    // The five columns are also counted in the loops below and in the arrays of fillDrives(); they
    // have to change together.
    m_drives = new QTableWidget(0, 5, this);
    m_drives->setHorizontalHeaderLabels({ tr("Drive"), tr("Path"), tr("Drive\nSize"), tr("Other\nData"),
                                          tr("Free\nSpace") });
    for (int c = 0; c < 5; ++c)
        m_drives->setColumnWidth(c, 100);
    m_drives->horizontalHeader()->setStretchLastSection(true);
    m_drives->verticalHeader()->hide();
    m_pie = new QLabel(this);
    m_size = new QLabel(this);
    m_size->setAlignment(Qt::AlignCenter);

    fillDrives(m_drives, drives);
    // Sizes show whole; a long mount path is shortened, whole in its tip.
    for (int c = 2; c < 5; ++c)
        m_drives->setColumnWidth(c, qMax(m_drives->columnWidth(c), ColumnFit::cellsWidth(m_drives, c)));
    // Every column of every drive in view, in every language.
    ColumnFit::showAll(m_drives);

    auto* legend = new QVBoxLayout;
    legend->setContentsMargins(20, 0, 20, 0);
    legend->setSpacing(10);
    legend->addWidget(m_pie);
    legend->addWidget(m_size);
    legend->addWidget(new QLabel(tr("Legend"), this));
    auto* free = new QLabel(tr("Free space"), this);
    free->setObjectName(QStringLiteral("lbr2"));
    auto* other = new QLabel(tr("Other space"), this);
    other->setObjectName(QStringLiteral("lbr3"));
    legend->addWidget(free);
    legend->addWidget(other);
    legend->addStretch(5);

    auto* box = new QGroupBox(tr("Storage information"), this);
    auto* row = new QHBoxLayout(box);
    row->addWidget(m_drives);
    row->addLayout(legend);
    auto* page = new QHBoxLayout(this);
    page->setSpacing(10);
    page->setContentsMargins(0, 10, 10, 10);
    page->addWidget(box);

    connect(m_drives, &QTableWidget::currentItemChanged, this, &CHardInfo::setPieview);
    // Filling the table makes no cell current, so the first drive is drawn by a direct call. With
    // no drives the pie and the size stay blank.
    if (m_drives->rowCount() > 0)
        setPieview(m_drives->item(0, 0), m_drives->item(0, 1));
}

void CHardInfo::fillDrives(QTableWidget* table, const QList<DriveInfo>& drives)
{
    // Dropping the rows also deletes their items, which the table owns.
    table->setRowCount(0);
    for (const DriveInfo& drive : drives) {
        const int row = table->rowCount();
        table->setRowCount(row + 1);
        table->setRowHeight(row, 21);
        const QString cells[] = { drive.root, drive.root, tr("%1 GB").arg(drive.sizeGb), tr("%1 GB").arg(drive.usedGb),
                                  tr("%1 GB").arg(drive.freeGb) };
        // The two zeros only keep the indexes in step with the columns; they are not stored.
        const quint64 values[] = { 0, 0, drive.sizeGb, drive.usedGb, drive.freeGb };
        for (int c = 0; c < 5; ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            // Enabled alone lets a cell become current, which drives the pie, but not be selected
            // or edited.
            item->setFlags(Qt::ItemIsEnabled);
            // The size columns carry their number for the pie; drive and path carry the full path
            // as a tip, since they may be shortened.
            if (c >= 2)
                item->setData(Qt::UserRole, QVariant::fromValue(values[c]));
            else
                item->setToolTip(drive.root);
            table->setItem(row, c, item);
        }
    }
}

QPixmap CHardInfo::pie(quint64 sizeGb, quint64 usedGb, quint64 freeGb, int side)
{
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::transparent);
    // Returns the transparent square before the division by the size below.
    if (sizeGb == 0)
        return pixmap;
    QPainter painter(&pixmap);
    painter.setPen(QPen(QBrush(Qt::black), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    const QRect rect(10, 10, side - 20, side - 20);
    // Degrees for each gigabyte; drawPie() counts in sixteenths of a degree, hence the factor 16.
    // A drive of 8 GB with 2 used and 6 free gives 45 degrees a gigabyte, so spans of 1440 and
    // 4320, together the full 5760.
    const float perGb = 360.0f / float(sizeGb);
    const float usedSpan = float(usedGb) * perGb * 16;
    const float freeSpan = float(freeGb) * perGb * 16;
    painter.setBrush(QBrush(Qt::red));
    // Negative spans run clockwise. The free slice starts where the used one ends, at -1440 in
    // that example.
    painter.drawPie(rect, 0, -int(usedSpan));
    painter.setBrush(QBrush(Qt::green));
    painter.drawPie(rect, -int(usedSpan), -int(freeSpan));
    return pixmap;
}

void CHardInfo::setPieview(QTableWidgetItem* current, QTableWidgetItem*)
{
    // There is no current cell once the rows are gone.
    if (!current)
        return;
    // Only the row matters, so any cell of a drive brings up its pie.
    const int row = current->row();
    const quint64 size = m_drives->item(row, 2)->data(Qt::UserRole).toULongLong();
    const quint64 used = m_drives->item(row, 3)->data(Qt::UserRole).toULongLong();
    const quint64 free = m_drives->item(row, 4)->data(Qt::UserRole).toULongLong();
    m_pie->setPixmap(pie(size, used, free));
    m_size->setText(tr("Drive Size - %1 GB").arg(size));
}
