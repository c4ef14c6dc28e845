/*
 * Builds the log query page: a time range, a kind selector with a dependent event selector, a
 * search button and a result table. The constructor creates the widgets, arranges them and
 * connects the signals; from then on each change of the kind refills the events from LogKinds.
 */
#include "logs.h"

#include "logkinds.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
const char* const kDateTimeFormat = "yyyy-MM-dd hh:mm:ss";
} // namespace

CLogs::CLogs(QWidget* parent)
    : QWidget(parent)
{
    // The order matters: the layouts and connections use the pointers that createWidgets() sets.
    createWidgets();
    layOut();
    connect(m_kind, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &CLogs::setTypeSelect);
    connect(m_search, &QPushButton::clicked, this, &CLogs::searchLog);
    // The kind selector took its first entry before it was connected, so the matching events are
    // filled in by hand.
    setTypeSelect(LogKinds::System);
}

// Needs m_form to exist, as the label becomes its child.
QLabel* CLogs::fieldLabel(const QString& text)
{
    auto* label = new QLabel(text, m_form);
    label->setObjectName(QStringLiteral("logslb"));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

void CLogs::createWidgets()
{
    m_header = new QLabel(this);
    m_header->setText(QStringLiteral("<p style=\"font-size: 18px; font-weight:bold; color:black;\">")
                      + QString(8, QLatin1Char('\t')) + QStringLiteral("<br>") + tr("Logs Control:")
                      + QStringLiteral("<br></p>"));
    m_header->setContentsMargins(30, 0, 30, 0);
    m_header->setAlignment(Qt::AlignTop);

    m_form = new QGroupBox(this);
    // Taken once, so both ends fall on the same day: the range opens as the whole of today,
    // 00:00:00 to 23:59:59.
    const QDate today = QDate::currentDate();
    m_start = new QDateTimeEdit(QDateTime(today, QTime(0, 0, 0)), m_form);
    m_end = new QDateTimeEdit(QDateTime(today, QTime(23, 59, 59)), m_form);
    for (QDateTimeEdit* edit : {m_start, m_end}) {
        edit->setDisplayFormat(QString::fromLatin1(kDateTimeFormat));
        edit->setCalendarPopup(true);
    }

    m_kind = new QComboBox(m_form);
    // Added in the order of the enum, so that the index is the kind.
    for (const char* kind : LogKinds::kinds())
        m_kind->addItem(tr(kind));
    m_event = new QComboBox(m_form);
    m_search = new QPushButton(tr("Search"), m_form);

    m_gap = new QLabel(this);
    m_gap->setMaximumHeight(10);

    m_results = new QTableWidget(this);
}

void CLogs::layOut()
{
    auto* times = new QHBoxLayout;
    times->addWidget(fieldLabel(tr("Start Time")));
    times->addWidget(m_start);
    times->addWidget(fieldLabel(tr("End Time")));
    times->addWidget(m_end);

    auto* kinds = new QHBoxLayout;
    kinds->addWidget(fieldLabel(tr("Log Type")));
    kinds->addWidget(m_kind);
    kinds->addWidget(m_event);
    // Takes the spare width and keeps the search button at the right edge.
    kinds->addStretch(10);
    kinds->addWidget(m_search);

    auto* form = new QVBoxLayout(m_form);
    form->addLayout(times);
    form->addLayout(kinds);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 0, 10, 10);
    layout->setSpacing(0);
    layout->addWidget(m_header);
    layout->addWidget(m_form);
    layout->addWidget(m_gap);
    layout->addWidget(m_results);
}

void CLogs::setTypeSelect(int kind)
{
    const std::vector<const char*> events = LogKinds::events(kind);
    // An unknown kind, such as -1, leaves the present events in place.
    if (events.empty())
        return;
    // Without this the new events would follow the old ones; going from Operation to System leaves
    // just three entries.
    m_event->clear();
    for (const char* event : events)
        m_event->addItem(tr(event));
}

void CLogs::searchLog()
{
    // The kind is all a query would start from; there is no log source to ask.
    const int kind = m_kind->currentIndex();
    Q_UNUSED(kind)
}
