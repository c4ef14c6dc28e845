/*
 * Builds the Administration bar from a table and turns each click into a command for the logic. A
 * button's clicked signal runs its slot, the slot passes one command number to sendCommand, and
 * that wraps it in a record and calls notify. The bar keeps no state of its own.
 */
#include "lktoolbaradmin.h"

#include "lknotifyrecords.h"
#include "toolbarparts.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

LkToolBarAdmin::LkToolBarAdmin(QWidget* parent)
    : QWidget(parent, Qt::WindowFlags())
{
    build();
}

LkToolBarAdmin::~LkToolBarAdmin() = default;

void LkToolBarAdmin::build()
{
    auto* bar = new QHBoxLayout(this);
    bar->setSpacing(0);
    bar->setContentsMargins(0, 0, 0, 0);
    bar->addWidget(ToolBarParts::leadIn(this));
    // One row makes one group with a single button; the slot pointer lets the loop connect them
    // all alike.
    const struct {
        QString title;
        const char* name;
        QString text;
        void (LkToolBarAdmin::*slot)();
    } groups[] = {
        {tr("Video"), "video_DownLoads", tr("Downloads"), &LkToolBarAdmin::btn_Video_Downloads_Clicked},
        {tr("Settings"), "settings_Views", tr("Views"), &LkToolBarAdmin::btn_Settings_Views_Clicked},
        {tr("System"), "system_Options", tr("Options"), &LkToolBarAdmin::btn_Settings_Options_Clicked},
    };
    for (const auto& g : groups) {
        QVBoxLayout* group = ToolBarParts::group(g.title, this);
        QPushButton* button = ToolBarParts::iconButton(g.name, g.text, this);
        button->setFixedSize(64, 64);
        connect(button, &QPushButton::clicked, this, g.slot);
        group->addWidget(button);
        bar->addLayout(group);
        bar->addWidget(ToolBarParts::separator(this));
    }
    // Takes up the spare width, so the groups stay together at the left.
    bar->addStretch();
}

void LkToolBarAdmin::sendCommand(int command)
{
    // Zeroed first, so the fields these commands do not use go out as zero.
    LK::CommandRecord record{};
    record.command = command;
    notify(LK::NOTIFY_COMMAND, &record);
}

void LkToolBarAdmin::btn_Video_Downloads_Clicked() { sendCommand(LK::COMMAND_DOWNLOADS); }
void LkToolBarAdmin::btn_Alarm_List_Clicked() { sendCommand(LK::COMMAND_ALARM_LIST); }
void LkToolBarAdmin::btn_Settings_Views_Clicked() { sendCommand(LK::COMMAND_VIEWS); }
void LkToolBarAdmin::btn_Settings_Options_Clicked() { sendCommand(LK::COMMAND_OPTIONS); }
