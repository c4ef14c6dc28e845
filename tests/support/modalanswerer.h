#ifndef MODALANSWERER_H
#define MODALANSWERER_H

#include <QObject>
#include <QStringList>
#include <QTimer>

// Answers the modal message boxes and dialogs a test provokes, in order,
// by clicking the button with the given text, and records what they said.
class ModalAnswerer : public QObject
{
    Q_OBJECT
public:
    struct Seen {
        QString className;
        QString title;
        QString text;      // a message box's text; empty for other dialogs
        QString answer;    // the button clicked, empty when none matched
    };

    explicit ModalAnswerer(QObject* parent = nullptr);

    // Queue an answer for the next modal window that appears.
    void answer(const QString& buttonText);
    int pending() const { return m_answers.size(); }
    const QList<Seen>& seen() const { return m_seen; }
    // Waits (processing events) until every queued answer was given.
    bool waitAllAnswered(int timeoutMs = 5000);

private:
    void poll();

    QTimer m_timer;
    QStringList m_answers;
    QList<Seen> m_seen;
    QObject* m_lastAnswered = nullptr;
};

#endif
