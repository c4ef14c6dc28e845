#include "savetip.h"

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
    auto* message = new QLabel(tr("You have made changes to the configuration. Save the changes to apply them to the system?"), this);
    m_yes = new QPushButton(tr("Yes"), this);
    m_yes->setObjectName(QStringLiteral("SaveYes"));
    m_no = new QPushButton(tr("No"), this);
    m_no->setObjectName(QStringLiteral("SaveNo"));

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(10, 0, 10, 0);
    layout->addWidget(m_time);
    layout->addWidget(icon);
    layout->addWidget(message);
    layout->addWidget(m_yes);
    layout->addWidget(m_no);

    connect(m_yes, &QPushButton::clicked, this, &CSaveTip::selSave);
    connect(m_no, &QPushButton::clicked, this, &CSaveTip::selSave);

    hide();
}

void CSaveTip::showTip()
{
    m_time->setText(timeText());
    show();
}

void CSaveTip::selSave()
{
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
