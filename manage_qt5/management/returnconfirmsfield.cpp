#include "returnconfirmsfield.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QPushButton>

void ReturnConfirmsField::install(QDialog* dialog)
{
    dialog->installEventFilter(new ReturnConfirmsField(dialog));
}

ReturnConfirmsField::ReturnConfirmsField(QDialog* dialog)
    : QObject(dialog)
    , m_dialog(dialog)
{
    quietButtons(dialog);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { focusMoved(now); });
}

void ReturnConfirmsField::quietButtons(QWidget* within)
{
    // A dialog makes its push buttons default ones: the first of them, or
    // the one with the focus, would take every Return of the dialog.
    const QList<QPushButton*> buttons = within->findChildren<QPushButton*>();
    for (QPushButton* button : buttons) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
}

void ReturnConfirmsField::focusMoved(QWidget* now)
{
    // Only a focused button takes a Return itself; any other Return reaches
    // the dialog and ends there.
    auto* button = qobject_cast<QPushButton*>(now);
    if (button && button->window() == m_dialog) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
}

bool ReturnConfirmsField::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_dialog)
        return false;
    if (event->type() == QEvent::Show) {
        quietButtons(m_dialog);
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
        return false;
    // The field had the key first and took its entry (a line edit, a spin
    // box and a cell editor finish their editing on it, as on Tab); what
    // reaches the dialog is left over, and closes nothing.
    key->accept();
    return true;
}
