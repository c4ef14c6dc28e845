#include "textmessagebox.h"

#include <QAbstractButton>
#include <QList>
#include <QPushButton>

int TextMessageBox::run(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text,
                        const QStringList& buttons, int defaultButton, int escapeButton, const QString& detail,
                        const QString& reason)
{
    QMessageBox box(icon, title, text, QMessageBox::NoButton, parent);
    if (!reason.isEmpty())
        box.setInformativeText(reason);
    if (!detail.isEmpty())
        box.setDetailedText(detail);
    QList<QPushButton*> made;
    for (const QString& label : buttons)
        made.append(box.addButton(label, QMessageBox::ActionRole));
    if (made.isEmpty())
        made.append(box.addButton(QMessageBox::Ok));
    box.setDefaultButton(made.value(defaultButton));
    if (escapeButton >= 0 && escapeButton < made.size())
        box.setEscapeButton(made.at(escapeButton));
    else if (made.size() == 1)
        box.setEscapeButton(made.first());
    box.exec();
    return made.indexOf(static_cast<QPushButton*>(box.clickedButton()));
}
