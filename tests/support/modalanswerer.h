#ifndef MODALANSWERER_H
#define MODALANSWERER_H

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>

// Answers the modal windows a test provokes, in order: clicks a button by its
// text, types into an input dialog, gives a file dialog a path, or cancels;
// and records what each window said.
class ModalAnswerer : public QObject
{
    Q_OBJECT
public:
    enum Policy {
        WaitForAnswers,   // windows nobody queued an answer for are left alone
        CloseUnexpected   // ... are recorded and closed, so a test fails instead of hanging
    };

    struct Seen {
        QString kind;      // "box", "input", "file" or "dialog"
        bool expected = true;   // false: nothing was queued for it, so it was closed
        QString className;
        QString title;
        QString text;      // a message box's text or an input dialog's label
        QString answer;    // the button clicked, text typed or path given; empty when none matched
        QString detail;    // a message box's detailed text
        QString informative;   // a message box's informative text, shown under its text
        int icon = 0;      // a message box's QMessageBox::Icon
        QString owner;     // class of the window it was parented to; empty for none
        QString directory; // a file dialog's folder when it came up
    };

    explicit ModalAnswerer(Policy policy = WaitForAnswers, QObject* parent = nullptr);

    // Queue an answer for the next modal window that appears.
    void answer(const QString& buttonText);
    void type(const QString& text);            // an input dialog: type and accept
    // An input dialog: each character typed as one key press, so the field's
    // own checks apply; the answer seen is what the field then held.
    void typeKeys(const QString& text);
    void chooseFile(const QString& path);      // a file dialog: the path typed in full; empty cancels
    void cancel();                             // reject whatever window comes
    // Windows of this class are the test's own business: never answered or recorded.
    void ignore(const QString& className) { m_ignored << className; }

    int pending() const { return m_steps.size(); }
    const QList<Seen>& seen() const { return m_seen; }
    // "title|text|answer" of each window seen, in order.
    QStringList boxes() const;
    QStringList texts() const;                 // the text of every window seen, in order
    void clear() { m_seen.clear(); }
    // Waits (processing events) until every queued answer was given.
    bool waitAllAnswered(int timeoutMs = 5000);

private:
    struct Step {
        enum Kind { Click, Type, Keys, File, Cancel } kind;
        QString value;
    };

    void queue(Step::Kind kind, const QString& value);
    void poll();

    Policy m_policy;
    QTimer m_timer;
    QList<Step> m_steps;
    QList<Seen> m_seen;
    QStringList m_ignored;
    // Guarded: the next window may be made where the last one was freed.
    QPointer<QWidget> m_lastAnswered;
};

#endif
