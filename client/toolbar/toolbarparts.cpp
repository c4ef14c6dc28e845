/*
 * Makes the widgets and layouts from which the bars are put together. Widgets get the given
 * parent, which deletes them, and object names or properties by which a style sheet can select
 * them.
 */
#include "toolbarparts.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QVariant>

namespace ToolBarParts {

QPushButton* iconButton(const QString& objectName, const QString& text, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(objectName);
    button->setProperty("buttonType", "typeIconBtn");
    return button;
}

// The returned layout has no parent yet, so the caller must add it to another layout, which then
// owns it.
QVBoxLayout* group(const QString& title, QWidget* parent)
{
    auto* box = new QVBoxLayout;
    auto* label = new QLabel(title, parent);
    label->setObjectName("groupTitle");
    box->addWidget(label, 0, Qt::AlignTop);
    return box;
}

QFrame* separator(QWidget* parent, int width)
{
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Plain);
    line->setLineWidth(1);
    line->setFixedWidth(width);
    return line;
}

QFrame* leadIn(QWidget* parent)
{
    auto* frame = new QFrame(parent);
    frame->setFrameShape(QFrame::NoFrame);
    frame->setFrameShadow(QFrame::Plain);
    frame->setFixedWidth(11);
    return frame;
}

} // namespace ToolBarParts
