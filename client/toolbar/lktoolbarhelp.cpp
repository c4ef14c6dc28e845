/*
 * Builds a bar with a single button and reports its click to the logic as a command record, sent
 * with notify.
 */
#include "lktoolbarhelp.h"

#include "lknotifyrecords.h"
#include "toolbarparts.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

LkToolBarHelp::LkToolBarHelp(QWidget* parent)
    : QWidget(parent, Qt::WindowFlags())
{
    auto* bar = new QHBoxLayout(this);
    bar->setSpacing(0);
    bar->setContentsMargins(0, 0, 0, 0);
    bar->addWidget(ToolBarParts::leadIn(this));
    QVBoxLayout* group = ToolBarParts::group(tr("Program"), this);
    QPushButton* about = ToolBarParts::iconButton("help_About", tr("About"), this);
    about->setFixedSize(64, 64);
    connect(about, &QPushButton::clicked, this, &LkToolBarHelp::onAboutBtnClicked);
    group->addWidget(about);
    bar->addLayout(group);
    bar->addWidget(ToolBarParts::separator(this, 21));
    bar->addStretch();
}

LkToolBarHelp::~LkToolBarHelp() = default;

void LkToolBarHelp::onAboutBtnClicked()
{
    // The record is zeroed and lives on the stack, so its pointer is good only until notify
    // returns.
    LK::CommandRecord record{};
    record.command = LK::COMMAND_ABOUT;
    notify(LK::NOTIFY_COMMAND, &record);
}
