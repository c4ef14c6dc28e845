#include "savetip.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyleOption>
#include <QTime>

static QString timeText()
{
    return QTime::currentTime().toString(QStringLiteral("hh:mm:ss"));
}

CSaveTip::CSaveTip(QWidget* parent)
    : QWidget(parent)
{
    setStyleSheet(QStringLiteral("CSaveTip{min-height:30;max-height:30;border-width:1 1 1 1;border-style:solid;"
                                 "border-color:#cccccc;background-color:#FFFFE1;}"));

    m_time = new QLabel(timeText(), this);
    m_time->setObjectName(QStringLiteral("SaveTime"));
    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("SaveTip"));
    m_messageText = tr("You have made changes to the configuration. Save the changes to apply them to the system?");
    m_message = new QLabel(m_messageText, this);
    // Takes the width that is left, whatever its text would like, and no more.
    m_message->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_message->installEventFilter(this);
    m_yes = new QPushButton(tr("Yes"), this);
    m_yes->setObjectName(QStringLiteral("SaveYes"));
    m_no = new QPushButton(tr("No"), this);
    m_no->setObjectName(QStringLiteral("SaveNo"));

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(10, 0, 10, 0);
    layout->addWidget(m_time);
    layout->addWidget(icon);
    layout->addWidget(m_message, 1);
    layout->addWidget(m_yes);
    layout->addWidget(m_no);

    connect(m_yes, &QPushButton::clicked, this, &CSaveTip::selSave);
    connect(m_no, &QPushButton::clicked, this, &CSaveTip::selSave);

    QSizePolicy policy = sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    setSizePolicy(policy);
    hide();
}

void CSaveTip::showTip()
{
    m_time->setText(timeText());
    show();
}

int CSaveTip::wholeWidth() const
{
    // The layout leaves out the message's own hint (its width is Ignored):
    // its hint is what the other widgets, spacing and margins take. Two
    // pixels more for the bar's border.
    return layout()->sizeHint().width() + m_message->fontMetrics().horizontalAdvance(m_messageText)
        + 2 * m_message->margin() + 2;
}

void CSaveTip::selSave()
{
    // Hidden first: a page whose save fails shows the bar again.
    hide();
    const QObject* from = sender();
    // Hidden first: a save that keeps the edits shows the bar again.
    hide();
    if (from == m_yes)
        emit saveCfg(true);
    else if (from == m_no)
        emit saveCfg(false);
}

void CSaveTip::paintEvent(QPaintEvent*)
{
    // A plain QWidget subclass draws no style-sheet background or border by itself.
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}

bool CSaveTip::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_message && event->type() == QEvent::Resize)
        fitMessage();
    return QWidget::eventFilter(watched, event);
}

void CSaveTip::fitMessage()
{
    const QString shown = m_message->fontMetrics().elidedText(m_messageText, Qt::ElideRight,
                                                               m_message->contentsRect().width());
    m_message->setText(shown);
    m_message->setToolTip(shown == m_messageText ? QString() : m_messageText);
}
