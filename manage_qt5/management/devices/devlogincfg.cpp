/*
 * Lets the user edit a two-column list of user names and passwords. The constructor builds the
 * widgets, copies the stored pairs into the model and only then measures the table, as its size
 * depends on the texts it holds. After that, edits live in the model alone: OK passes the model's
 * whole list to DefaultCredentials and accepts, while Cancel closes without writing. Add, Remove
 * and OK share one slot, which tells them apart by the sender.
 */
#include "devlogincfg.h"

#include "columnfit.h"
#include "defaultcredentials.h"
#include "loginconfigdelegate.h"
#include "loginconfigmodel.h"
#include "returnconfirmsfield.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTableView>

#include <algorithm>

CDevLoginCfg::CDevLoginCfg(QWidget* parent)
    : QDialog(parent)
{
    ReturnConfirmsField::install(this);
    setWindowTitle(tr("Default User Names and Passwords"));
    buildWidgets();
    connect(m_addButton, &QPushButton::clicked, this, &CDevLoginCfg::OnClicked);
    connect(m_removeButton, &QPushButton::clicked, this, &CDevLoginCfg::OnClicked);
    connect(m_okButton, &QPushButton::clicked, this, &CDevLoginCfg::OnClicked);
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::close);
    loadDefaultUsers();
    // Comes after loadDefaultUsers, so that the stored names and passwords count in the column
    // widths.
    fitTable();
}

void CDevLoginCfg::buildWidgets()
{
    auto* label = new QLabel(tr("If you have changed the user name and password for a camera,"
                                "you should add them to this list"), this);
    label->setWordWrap(true);

    m_table = new QTableView(this);
    m_table->setObjectName(QStringLiteral("tbDefault"));
    m_model = new QLoginConfigModel({ tr("User Name"), tr("Password") }, this);
    m_delegate = new QLoginConfigDelegate(this);
    m_table->setModel(m_model);
    m_table->setItemDelegate(m_delegate);
    m_table->setFocusPolicy(Qt::NoFocus);
    // CurrentChanged opens an editor as soon as another cell becomes current, so a single click is
    // enough to start typing.
    m_table->setEditTriggers(QAbstractItemView::CurrentChanged | QAbstractItemView::DoubleClicked
                             | QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed
                             | QAbstractItemView::AnyKeyPressed);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);

    m_addButton = new QPushButton(tr("Add"), this);
    m_removeButton = new QPushButton(tr("Remove"), this);
    m_okButton = new QPushButton(tr("OK"), this);
    m_cancelButton = new QPushButton(tr("Cancel"), this);

    auto* grid = new QGridLayout(this);
    grid->addWidget(label, 0, 0, 1, 2);
    // The table spans grid rows 1 and 2, which puts both Add and Remove beside it; the stretch
    // goes to row 2, so Add stays at the top.
    grid->addWidget(m_table, 1, 0, 2, 1);
    grid->addWidget(m_addButton, 1, 1);
    grid->addWidget(m_removeButton, 2, 1, Qt::AlignTop);
    grid->addWidget(m_okButton, 4, 0, Qt::AlignRight);
    grid->addWidget(m_cancelButton, 4, 1);
    // The table takes the height the dialog has to spare, not the text above it.
    grid->setRowStretch(2, 1);
}

void CDevLoginCfg::fitTable()
{
    // Applies the style sheet now; before the first show the fonts and frame measured below could
    // still be the unstyled ones.
    m_table->ensurePolished();
    // Columns of at least 100 pixels, never narrower than their header's
    // text or the stored names and passwords.
    QHeaderView* header = m_table->horizontalHeader();
    int columns = 0;
    for (int c = 0; c < m_model->columnCount(); ++c) {
        // The widest of the three wins: a header of 130 and cells of 90 give 130, while 60 and 80
        // give 100.
        m_table->setColumnWidth(c, std::max({ 100, header->sectionSizeHint(c), ColumnFit::cellsWidth(m_table, c) }));
        // Read back instead of summing the requested widths, because the header may bound a
        // section's size.
        columns += m_table->columnWidth(c);
    }
    // Five pairs in view without scrolling, and both columns whole beside the
    // row numbers (with room for one digit more) and the scroll bar.
    const int frame = 2 * m_table->frameWidth();
    const int bar = m_table->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_table);
    QHeaderView* numbers = m_table->verticalHeader();
    m_table->setMinimumHeight(frame + header->sizeHint().height() + 5 * numbers->defaultSectionSize());
    const int numbersWidth = numbers->sizeHint().width() + numbers->fontMetrics().horizontalAdvance(QLatin1Char('0'));
    m_table->setMinimumWidth(frame + numbersWidth + columns + bar);
    // The text above wraps: the dialog is as tall as its width needs.
    const int width = qMax(380, minimumSizeHint().width());
    resize(width, qMax(300, layout()->totalHeightForWidth(width)));
}

void CDevLoginCfg::loadDefaultUsers()
{
    for (const LoginConfigEntry& entry : DefaultCredentials::read()) {
        m_model->insertEntry(m_model->rowCount(), entry, QModelIndex());
        m_model->refresh();
    }
}

// Works only as a slot: called directly, sender() is null and no branch runs.
void CDevLoginCfg::OnClicked()
{
    QObject* button = sender();
    if (button == m_addButton) {
        m_table->setEnabled(false);
        // Appended below the last row, so the rows already there keep their numbers.
        m_model->insertEntry(m_model->rowCount(), DefaultCredentials::entry(QString(), QString()), QModelIndex());
        m_model->refresh();
        m_table->setEnabled(true);
    } else if (button == m_removeButton) {
        // With no current cell the index is invalid and its row is -1, so nothing is removed.
        const QModelIndex current = m_table->currentIndex();
        if (current.row() >= 0)
            m_model->removeEntry(current.row(), QModelIndex());
    } else if (button == m_okButton) {
        // An editor still open holds the last typed value; the list takes it too.
        const QModelIndex current = m_table->currentIndex();
        // Has to happen before entries() is read, or the write could miss what still stands in the
        // editor.
        if (QWidget* editor = m_table->indexWidget(current))
            m_delegate->setModelData(editor, m_model, current);
        m_table->setEnabled(false);
        DefaultCredentials::write(m_model->entries());
        accept();
    }
}
