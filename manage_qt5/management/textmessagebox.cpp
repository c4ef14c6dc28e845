/*
 * Shows a modal message box and turns the button clicked back into its place in the caller's list.
 * Text and reason pass through breakable first so that long runs can wrap; title, labels and
 * detailed text go in as given.
 */
#include "textmessagebox.h"

#include <QAbstractButton>
#include <QList>
#include <QPushButton>

namespace {

constexpr int longestWord = 40;   // no word of a shipped language is longer
constexpr int breakEvery = 20;
const QChar zeroWidthBreak(0x200B);

} // namespace

QString TextMessageBox::breakable(const QString& text)
{
    QString out;
    out.reserve(text.size() + text.size() / breakEvery);
    int start = 0;
    while (start < text.size()) {
        int end = start;
        while (end < text.size() && !text.at(end).isSpace())
            ++end;
        const int length = end - start;
        // A run of 45 units gets breaks before offsets 20 and 40, counted from its own start; one
        // of exactly 40 stays whole.
        for (int i = start; i < end; ++i) {
            // Never between the halves of a character outside the basic plane.
            if (length > longestWord && i > start && (i - start) % breakEvery == 0 && !text.at(i).isLowSurrogate())
                out.append(zeroWidthBreak);
            out.append(text.at(i));
        }
        while (end < text.size() && text.at(end).isSpace())
            out.append(text.at(end++));
        start = end;
    }
    return out;
}

int TextMessageBox::run(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text,
                        const QStringList& buttons, int defaultButton, int escapeButton, const QString& detail,
                        const QString& reason)
{
    QMessageBox box(icon, title, breakable(text), QMessageBox::NoButton, parent);
    if (!reason.isEmpty())
        box.setInformativeText(breakable(reason));
    if (!detail.isEmpty())
        box.setDetailedText(detail);
    QList<QPushButton*> made;
    for (const QString& label : buttons)
        made.append(box.addButton(label, QMessageBox::ActionRole));
    // Without labels the standard OK button stands in and answers as index 0.
    if (made.isEmpty())
        made.append(box.addButton(QMessageBox::Ok));
    // value() gives null for an index outside the list, where at() would assert.
    box.setDefaultButton(made.value(defaultButton));
    if (escapeButton >= 0 && escapeButton < made.size())
        box.setEscapeButton(made.at(escapeButton));
    else if (made.size() == 1)
        box.setEscapeButton(made.first());
    box.exec();
    // The cast serves only to compare pointers; a button that is not in made gives -1.
    return made.indexOf(static_cast<QPushButton*>(box.clickedButton()));
}
