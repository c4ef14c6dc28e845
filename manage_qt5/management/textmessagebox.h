// Message boxes with buttons given as texts, answered by the button's index.
#ifndef TEXTMESSAGEBOX_H
#define TEXTMESSAGEBOX_H

#include <QMessageBox>
#include <QString>
#include <QStringList>

class TextMessageBox
{
public:
    // Runs the box modally and returns the index of the button clicked, or
    // -1 when it closed otherwise. Without an escape button (-1) a box of
    // one button escapes through it; a box of more buttons closes only
    // through one of them.
    // detail, when not empty, is the box's detailed text: the reason behind
    // the message, for the user who wants to act on it. reason, when not
    // empty, is shown under the text itself.
    static int run(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text,
                   const QStringList& buttons, int defaultButton = 0, int escapeButton = -1,
                   const QString& detail = QString(), const QString& reason = QString());

    // The text with a zero-width break every few characters of a run too long
    // for any line (a folder's name): a label breaks lines only between
    // words, and would cut such a run at the box's edge. Words of a language
    // are never that long and stay whole.
    static QString breakable(const QString& text);

    static int information(QWidget* parent, const QString& title, const QString& text,
                           const QStringList& buttons, int defaultButton = 0, int escapeButton = -1)
    {
        return run(parent, QMessageBox::Information, title, text, buttons, defaultButton, escapeButton);
    }

    static int warning(QWidget* parent, const QString& title, const QString& text,
                       const QStringList& buttons, int defaultButton = 0, int escapeButton = -1)
    {
        return run(parent, QMessageBox::Warning, title, text, buttons, defaultButton, escapeButton);
    }

    // A failure: warning icon, the reason as detailed text, one button.
    static void failure(QWidget* parent, const QString& title, const QString& text, const QString& detail,
                        const QString& button)
    {
        run(parent, QMessageBox::Warning, title, text, { button }, 0, -1, detail);
    }

    // The same with the reason in plain sight under the text.
    static void failure(QWidget* parent, const QString& title, const QString& text, const QString& reason,
                        const QString& detail, const QString& button)
    {
        run(parent, QMessageBox::Warning, title, text, { button }, 0, -1, detail, reason);
    }
};

#endif
