#ifndef FINDWIDGETS_H
#define FINDWIDGETS_H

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

#endif
