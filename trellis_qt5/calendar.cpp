/*
 * Shows the state of a CalendarRules object in three stacked tables and passes clicks back to it.
 * The rules own the chosen date, the current view and the window of years; the tables only mirror
 * them. A click or an arrow changes the rules first, and if they accept it, the affected table,
 * page and switch text are brought up to date from them. Pages are picked by the rules' view
 * number, so the order in which the tables join the stack must match those numbers.
 */
#include "calendar.h"

#include "localmoment.h"

#include <QFont>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QStyle>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTimeEdit>
#include <QVBoxLayout>

#include <climits>

namespace {

// Caps at INT_MAX, because a plain cast of a large value could come out negative: 4294967295 would
// become -1.
int toInt(unsigned int v)
{
    return v > static_cast<unsigned int>(INT_MAX) ? INT_MAX : static_cast<int>(v);
}

QTableWidgetItem* centredItem(const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignCenter);
    return item;
}

} // namespace

Calendar::Calendar(bool withTime, QWidget* parent)
    : QWidget(parent)
    , m_withTime(withTime)
    , m_rules(QDate::currentDate())
{
    // A first width; InitViews sets the final one when the weekday names can be measured.
    setFixedWidth(176);

    m_leftArrow = new QPushButton(this);
    m_leftArrow->setObjectName(QStringLiteral("leftArrowBtn"));
    m_leftArrow->setFixedSize(35, 19);
    m_viewSwitch = new QPushButton(this);
    m_viewSwitch->setObjectName(QStringLiteral("viewSwitchBtn"));
    m_viewSwitch->setFixedHeight(25);
    m_rightArrow = new QPushButton(this);
    m_rightArrow->setObjectName(QStringLiteral("rightArrowBtn"));
    m_rightArrow->setFixedSize(35, 19);

    auto* bar = new QHBoxLayout;
    bar->setSpacing(0);
    bar->setContentsMargins(0, 0, 0, 0);
    bar->addWidget(m_leftArrow);
    bar->addWidget(m_viewSwitch);
    bar->addWidget(m_rightArrow);

    m_viewStack = new QStackedWidget(this);
    auto* stackBox = new QVBoxLayout;
    stackBox->setContentsMargins(5, 0, 5, 0);
    stackBox->addWidget(m_viewStack);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(bar);
    layout->addLayout(stackBox);
    // Without a time edit m_timeEdit stays null, and that is what the date and time accessors
    // test.
    if (m_withTime) {
        m_timeEdit = new QTimeEdit(LocalMoment::wholeSeconds(QTime::currentTime()), this);
        m_timeEdit->setObjectName(QStringLiteral("timeEdit"));
        m_timeEdit->setDisplayFormat(QStringLiteral("HH:mm:ss"));
        m_timeEdit->setFixedSize(126, 28);
        layout->addWidget(m_timeEdit, 0, Qt::AlignHCenter);
    }

    connect(m_leftArrow, &QPushButton::clicked, this, &Calendar::btnLeftArrowClicked);
    connect(m_viewSwitch, &QPushButton::clicked, this, &Calendar::btnViewSwitchClicked);
    connect(m_rightArrow, &QPushButton::clicked, this, &Calendar::btnRightArrowClicked);

    // The order matters: InitViews creates the cells that updateDayView then fills.
    InitViews();
    updateDayView();
    showSwitchText();
}

Calendar::~Calendar() = default;

// With both scroll bars off, whatever does not fit cannot be reached by scrolling, so
// adjustTableItem has to size the rows and columns to the space there is.
QTableWidget* Calendar::createTable(const char* objectName, int rows, int columns)
{
    auto* table = new QTableWidget(rows, columns, m_viewStack);
    table->setObjectName(QLatin1String(objectName));
    table->setShowGrid(false);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Narrow columns: a clipped "10" reads better than an ellipsis.
    table->setTextElideMode(Qt::ElideNone);
    return table;
}

void Calendar::InitViews()
{
    m_dayTable = createTable("dayTableWidget", CalendarRules::DayRows, CalendarRules::DayColumns);
    m_monthTable = createTable("monthTableWidget", CalendarRules::GridRows, CalendarRules::GridColumns);
    m_yearTable = createTable("yearTableWidget", CalendarRules::GridRows, CalendarRules::GridColumns);

    for (QTableWidget* table : {m_monthTable, m_yearTable}) {
        table->horizontalHeader()->hide();
        table->verticalHeader()->hide();
        table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    }
    // A translation has to keep the twelve names and the semicolons between them. A missing name
    // leaves its cell empty, as value() returns an empty string past the end of the list.
    const QStringList months = tr("Jan;Feb;Mar;Apr;May;Jun;Jul;Aug;Sep;Oct;Nov;Dec").split(QLatin1Char(';'));
    for (int i = 0; i < CalendarRules::GridRows * CalendarRules::GridColumns; ++i)
        m_monthTable->setItem(i / CalendarRules::GridColumns, i % CalendarRules::GridColumns,
                              centredItem(months.value(i)));

    // Sunday comes first because the rules number weekdays from Sunday as 0 and use that number as
    // the column. A translation must name all seven days, since widthForDayNames reads the header
    // item of every column.
    m_dayTable->setHorizontalHeaderLabels(tr("Sun;Mon;Tue;Wed;Thu;Fri;Sat").split(QLatin1Char(';')));
    m_dayTable->verticalHeader()->hide();
    m_dayTable->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Lets the columns become narrower than the style's own minimum for header sections.
    m_dayTable->horizontalHeader()->setMinimumSectionSize(1);
    m_dayTable->horizontalHeader()->setTextElideMode(Qt::ElideNone);
    // Two-digit days in seven columns, four-digit years in four, of 176
    // pixels; a style sheet may choose another font.
    QFont small = m_dayTable->font();
    small.setPixelSize(11);
    for (QTableWidget* table : {m_dayTable, m_monthTable, m_yearTable})
        table->setFont(small);
    m_dayTable->horizontalHeader()->setFont(small);
    m_dayTable->horizontalHeader()->setHighlightSections(false);
    // Has to follow the labels and the header font, as both go into the measured width.
    setFixedWidth(widthForDayNames());
    // Every cell gets an item once, so updateDayView can change texts and flags without testing
    // for null.
    for (int cell = 0; cell < CalendarRules::DayCells; ++cell)
        m_dayTable->setItem(cell / CalendarRules::DayColumns, cell % CalendarRules::DayColumns,
                            centredItem(QString()));
    updateYearView();

    connect(m_dayTable, &QTableWidget::cellClicked, this, &Calendar::dayViewClicked);
    // The keys move the highlighted day without a click; it is still the
    // day that is chosen.
    connect(m_dayTable, &QTableWidget::currentCellChanged, this, &Calendar::dayCellMoved);
    connect(m_monthTable, &QTableWidget::cellClicked, this, &Calendar::monthViewClicked);
    connect(m_yearTable, &QTableWidget::cellClicked, this, &Calendar::yearViewClicked);

    m_viewStack->addWidget(m_dayTable);
    m_viewStack->addWidget(m_monthTable);
    m_viewStack->addWidget(m_yearTable);
    m_viewStack->setFixedHeight(162);
    m_viewStack->setCurrentIndex(CalendarRules::DayView);
    // The style's minimum row height could otherwise override the smaller rows that
    // adjustTableItem asks for.
    for (QTableWidget* table : {m_dayTable, m_monthTable, m_yearTable})
        table->verticalHeader()->setMinimumSectionSize(1);
    adjustTableItem();
}

void Calendar::updateDayView()
{
    for (int cell = 0; cell < CalendarRules::DayCells; ++cell) {
        QTableWidgetItem* item = m_dayTable->item(cell / CalendarRules::DayColumns,
                                                  cell % CalendarRules::DayColumns);
        // The rules give 0 for a cell before or after the month, which is then blank and cannot be
        // selected. In a month that begins on a Tuesday, cells 0 and 1 are blank and cell 2 shows
        // 1.
        const int d = m_rules.dayInCell(cell);
        item->setText(d > 0 ? QString::number(d) : QString());
        item->setFlags(d > 0 ? Qt::ItemIsSelectable | Qt::ItemIsEnabled : Qt::NoItemFlags);
    }
    // Showing the chosen day is no new choice: a day the shown month lacks
    // stays chosen for the next month.
    const QSignalBlocker quiet(m_dayTable);
    const int current = m_rules.currentCell();
    if (current < 0) {
        m_dayTable->setCurrentCell(-1, -1);
        m_dayTable->clearSelection();
    } else {
        m_dayTable->setCurrentCell(current / CalendarRules::DayColumns,
                                   current % CalendarRules::DayColumns);
    }
}

// Fills the table with the years of the rules' current window. setItem deletes the item it
// replaces, so repeated calls do not pile up items.
void Calendar::updateYearView()
{
    for (int row = 0; row < CalendarRules::GridRows; ++row)
        for (int column = 0; column < CalendarRules::GridColumns; ++column)
            m_yearTable->setItem(row, column,
                                 centredItem(QString::number(m_rules.yearInCell(row, column))));
}

void Calendar::adjustTableItem()
{
    // At a width of 176 a day column gets 176 / 7 - 1 = 24 pixels.
    for (int column = 0; column < CalendarRules::DayColumns; ++column)
        m_dayTable->setColumnWidth(column, width() / CalendarRules::DayColumns - 1);
    for (QTableWidget* table : {m_monthTable, m_yearTable})
        for (int column = 0; column < CalendarRules::GridColumns; ++column)
            table->setColumnWidth(column, width() / CalendarRules::GridColumns - 2);

    // Rows share the stack's fixed height, so that all six weeks show
    // whether or not the table has been laid out yet.
    const auto fitRows = [this](QTableWidget* table, int headerHeight) {
        // With a frame of 1 and a header of 20 pixels, the day table has 162 - 2 - 20 = 140 left,
        // which gives six rows of 23. The division rounds down, so the rows together do not
        // outgrow the space; qMax keeps them at least one pixel high.
        const int inner = m_viewStack->height() - 2 * table->frameWidth() - headerHeight;
        const int rowHeight = qMax(1, inner / table->rowCount());
        for (int row = 0; row < table->rowCount(); ++row)
            table->setRowHeight(row, rowHeight);
    };
    fitRows(m_dayTable, m_dayTable->horizontalHeader()->sizeHint().height());
    // The month and year tables hide their headers, so no height is taken off for one.
    fitRows(m_monthTable, 0);
    fitRows(m_yearTable, 0);
}

// 176 pixels, wider where a language's weekday names and the header's
// margins on either side need more in seven columns of width / 7 - 1.
int Calendar::widthForDayNames() const
{
    const QHeaderView* header = m_dayTable->horizontalHeader();
    const QFontMetrics metrics(header->font());
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    int widest = 0;
    for (int column = 0; column < CalendarRules::DayColumns; ++column)
        widest = qMax(widest, metrics.horizontalAdvance(m_dayTable->horizontalHeaderItem(column)->text()));
    // Turns the column formula of adjustTableItem around. With a widest name of 30 and a margin of
    // 4, the width is 7 * (30 + 8 + 1) = 273, and a column then gets 273 / 7 - 1 = 38, just the
    // name and its two margins.
    return qMax(176, CalendarRules::DayColumns * (widest + 2 * margin + 1));
}

void Calendar::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    adjustTableItem();
}

int Calendar::ReturnWeekDay(unsigned int year, unsigned int month, unsigned int day) const
{
    return CalendarRules::weekDay(toInt(year), toInt(month), toInt(day));
}

int Calendar::CountDaysOfMonth(unsigned int year, unsigned int month) const
{
    return CalendarRules::daysOfMonth(toInt(year), toInt(month));
}

// Changes the date and time but not the view, so a calendar showing years keeps showing years.
bool Calendar::SetCurSelDateTime(QDateTime& dt)
{
    if (!m_rules.setDate(dt.date()))
        return false;
    // The new date may have moved the window of years, so the year table is refilled even when
    // another page is showing.
    updateYearView();
    // The editor shows whole seconds; it holds no more than it shows.
    if (m_timeEdit)
        m_timeEdit->setTime(LocalMoment::wholeSeconds(dt.time()));
    updateDayView();
    showSwitchText();
    return true;
}

bool Calendar::GetCurSelDateTime(QDateTime& dt)
{
    QDate date;
    if (!m_rules.selectedDate(date))
        return false;
    // With a time edit, date and time are both replaced and just the time spec of the caller's dt
    // is kept. Without one, dt also keeps its time of day.
    if (m_timeEdit)
        dt = QDateTime(date, LocalMoment::wholeSeconds(m_timeEdit->time()), dt.timeSpec());
    else
        dt.setDate(date);
    return true;
}

void Calendar::showSwitchText()
{
    switch (m_rules.view()) {
    case CalendarRules::DayView:
        m_viewSwitch->setText(tr("%1-%2").arg(m_rules.year()).arg(m_rules.month()));
        break;
    case CalendarRules::MonthView:
        m_viewSwitch->setText(QString::number(m_rules.year()));
        break;
    case CalendarRules::YearView: {
        const QPair<int, int> w = m_rules.yearWindow().window();
        m_viewSwitch->setText(QString::asprintf("%d-%d", w.first, w.second));
        break;
    }
    }
}

void Calendar::btnLeftArrowClicked()
{
    // The rules refuse a step past either end of the range; nothing has changed then, so nothing
    // is redrawn.
    if (m_rules.left())
        showStep();
}

void Calendar::btnRightArrowClicked()
{
    if (m_rules.right())
        showStep();
}

void Calendar::showStep()
{
    // An arrow moves the month in the day view, the years otherwise.
    if (m_rules.view() == CalendarRules::DayView)
        updateDayView();
    else
        updateYearView();
    showSwitchText();
}

// Leads from days to months to years; in the year view a press does nothing. The way back down is
// to click a year and then a month.
void Calendar::btnViewSwitchClicked()
{
    if (!m_rules.switchView())
        return;
    m_viewStack->setCurrentIndex(m_rules.view());
    showSwitchText();
}

void Calendar::yearViewClicked(int row, int column)
{
    // The day table may still show the old year here. It is redrawn when a month is clicked, the
    // one way back to the day view.
    if (!m_rules.clickYear(row, column))
        return;
    m_viewStack->setCurrentIndex(m_rules.view());
    showSwitchText();
}

void Calendar::monthViewClicked(int row, int column)
{
    if (!m_rules.clickMonth(row, column))
        return;
    m_viewStack->setCurrentIndex(m_rules.view());
    updateDayView();
    showSwitchText();
}

void Calendar::dayViewClicked(int row, int column)
{
    // A click on a blank cell leaves the rules without a chosen day, so the highlight is removed
    // to match, and GetCurSelDateTime returns false until a day is chosen again.
    m_rules.clickDay(row, column);
    if (m_rules.currentCell() < 0) {
        const QSignalBlocker quiet(m_dayTable);
        m_dayTable->setCurrentCell(-1, -1);
        m_dayTable->clearSelection();
    }
}

void Calendar::dayCellMoved(int row, int column)
{
    // A negative cell means that the table has no current cell. Passing it on would make the rules
    // drop the chosen day.
    if (row >= 0 && column >= 0)
        m_rules.clickDay(row, column);
}
