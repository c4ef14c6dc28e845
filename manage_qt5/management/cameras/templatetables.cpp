#include "templatetables.h"

#include <QAbstractItemDelegate>
#include <QAbstractItemModel>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
const int kRowHeight = 21;
const int kRowsInView = 8;
}

QTableWidget* CTemplateTables::templateTable(QWidget* page, const QStringList& headers)
{
    auto* table = new QTableWidget(0, headers.size(), page);
    table->setHorizontalHeaderLabels(headers);
    table->verticalHeader()->hide();
    // One row: a scroll bar would cover it.
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->horizontalHeader()->setStretchLastSection(true);
    table->verticalHeader()->setDefaultSectionSize(kRowHeight);
    return table;
}

QTableView* CTemplateTables::cameraTable(QWidget* page, QAbstractItemModel* model, QAbstractItemDelegate* delegate)
{
    auto* table = new QTableView(page);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    table->setEditTriggers(QAbstractItemView::AllEditTriggers);
    table->verticalHeader()->setDefaultSectionSize(kRowHeight);
    table->setModel(model);
    table->setItemDelegate(delegate);
    // Several cameras in view at once (the columns' room is the page's to
    // fit, once its rows are in); the dialog takes its size from its pages.
    table->setMinimumHeight(table->horizontalHeader()->sizeHint().height() + kRowsInView * kRowHeight + 4);
    return table;
}

CTemplateTables::Buttons CTemplateTables::frame(QWidget* page, const QString& intro, const QString& boxTitle,
                                                QTableWidget* templateRows, QTableView* cameraRows)
{
    // The template's cells stand above the camera columns they fill; it has no
    // scroll bar, so it is as wide as the camera table.
    templateRows->setMinimumWidth(cameraRows->minimumWidth());

    auto* top = new QLabel(intro, page);
    top->setObjectName(QStringLiteral("top"));
    // As high as the banner and the words below it; the tables get the rest.
    top->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    Buttons buttons { new QPushButton(tr("Select All"), page), new QPushButton(tr("Clear All"), page),
                      new QPushButton(tr("Apply"), page) };
    auto* row = new QHBoxLayout;
    row->addWidget(buttons.selectAll);
    row->addWidget(buttons.clearAll);
    row->addStretch(10);
    row->addWidget(new QLabel(tr("Apply template on selected cameras:"), page));
    row->addWidget(buttons.apply);

    auto* box = new QGroupBox(boxTitle, page);
    auto* column = new QVBoxLayout(box);
    column->addWidget(templateRows);
    column->addWidget(cameraRows);
    column->addLayout(row);
    auto* around = new QHBoxLayout;
    around->setContentsMargins(10, 10, 10, 10);
    around->addWidget(box);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(top);
    layout->addLayout(around);
    return buttons;
}
