#ifndef FINDWIDGETS_H
#define FINDWIDGETS_H

#include <QAction>
#include <QMenuBar>
#include <QPushButton>
#include <QString>
#include <QWidget>

// The first push button under parent that shows exactly this text, or null.
inline QPushButton* buttonByText(QWidget* parent, const QString& text)
{
    for (QPushButton* b : parent->findChildren<QPushButton*>()) {
        if (b->text() == text)
            return b;
    }
    return nullptr;
}

// The first action of window's menu bar with exactly this text, or null.
inline QAction* menuAction(const QWidget& window, const QString& text)
{
    for (QAction* action : window.findChild<QMenuBar*>()->findChildren<QAction*>()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

#endif
