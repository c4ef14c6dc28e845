/*
 * Holds what the Live and Playback bars have in common: building the image-size and full-screen
 * groups, and packing commands for the logic. Widgets are made as children of m_bar, while notices
 * leave through m_element, so each bar reports under its own element.
 */
#include "viewbarcommon.h"

#include "iclientuielement.h"
#include "lknotifyrecords.h"
#include "toolbarparts.h"

#include <QBoxLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QVBoxLayout>

// Only stores the pointers, as the bars pass themselves while still under construction.
ViewBarCommon::ViewBarCommon(QWidget* bar, IClientUiElement* element)
    : m_bar(bar)
    , m_element(element)
{
}

QPushButton* ViewBarCommon::buildButton(const char* objectName, const QString& text)
{
    QPushButton* button = ToolBarParts::iconButton(objectName, text, m_bar);
    button->setFixedSize(64, 64);
    return button;
}

QList<QPushButton*> ViewBarCommon::buildImageSize(QBoxLayout* layout, const ImageSizeTexts& texts,
                                                  GroupSpacing spacing)
{
    QVBoxLayout* group = ToolBarParts::group(texts.at(0), m_bar);
    if (spacing == NoSpacing) {
        group->setSpacing(0);
        group->setContentsMargins(0, 0, 0, 0);
    }
    auto* row = new QHBoxLayout;
    const char* const names[] = {"imgSize_Normal", "imgSize_Stretch", "imgSize_1X", "imgSize_2X", "imgSize_3X"};
    QList<QPushButton*> buttons;
    // Text 0 is the title, so button i takes text i + 1: imgSize_1X has i = 2 and texts.at(3).
    for (int i = 0; i < 5; ++i) {
        buttons.append(buildButton(names[i], texts.at(i + 1)));
        row->addWidget(buttons.last());
    }
    // Checkable, so that the image-size state the logic reports shows.
    m_normal = buttons.at(0);
    m_stretch = buttons.at(1);
    m_normal->setCheckable(true);
    m_stretch->setCheckable(true);
    group->addLayout(row);
    layout->addLayout(group);
    layout->addWidget(ToolBarParts::separator(m_bar));
    return buttons;
}

QPushButton* ViewBarCommon::buildFullScreen(QBoxLayout* layout, const QString& title, const QString& text)
{
    QVBoxLayout* group = ToolBarParts::group(title, m_bar);
    QPushButton* fullScreen = buildButton("Advanced_FullScreen", text);
    group->addWidget(fullScreen);
    layout->addLayout(group);
    layout->addWidget(ToolBarParts::separator(m_bar));
    return fullScreen;
}

// Needs buildImageSize to have run, since it sets both pointers.
void ViewBarCommon::setImageSizeState(int value)
{
    m_normal->setChecked(value == 0);
    m_stretch->setChecked(value != 0);
}

// The record ends with this call; payload is passed on as a bare pointer and is not freed here.
void ViewBarCommon::sendCommand(int command, int layoutCode, int argument, const void* payload)
{
    LK::CommandRecord record{};
    record.command = command;
    record.layoutCode = layoutCode;
    record.argument = argument;
    record.payload = payload;
    m_element->notify(LK::NOTIFY_COMMAND, &record);
}

void ViewBarCommon::sendImageSize(int size)
{
    sendCommand(LK::COMMAND_IMAGE_SIZE, 0, size);
}

void ViewBarCommon::sendViewMode(int mode)
{
    // The data is the address of the argument itself, so the receiver must read the int before
    // notify returns.
    const LK::_NOTIFY_PARAM param{LK::NOTIFY_VIEW_MODE, &mode};
    m_element->notify(&param);
}
