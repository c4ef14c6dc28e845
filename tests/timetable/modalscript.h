// Answers the modal windows the schedule dialog opens, in order: types a
// name into an input dialog, cancels it, or clicks a message box's button
// by its text; records what each window said. A window nobody expected is
// recorded and closed, so a test fails instead of hanging.
#ifndef MODALSCRIPT_H
#define MODALSCRIPT_H

#include <QAbstractButton>
#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QtTest>

class ModalScript
{
public:
    struct Seen
    {
        QString kind;   // "input", "box" or "unexpected"
        QString title;
        QString text;   // the box's text or the input dialog's label
    };

    ModalScript()
    {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { poll(); });
        m_timer.start();
    }

    void type(const QString& text) { m_steps.append({ Step::Type, text }); }
    void cancel() { m_steps.append({ Step::Cancel, QString() }); }
    void click(const QString& button) { m_steps.append({ Step::Click, button }); }

    int pending() const { return m_steps.size(); }
    const QList<Seen>& seen() const { return m_seen; }
    QStringList texts() const
    {
        QStringList result;
        for (const Seen& s : m_seen)
            result << s.text;
        return result;
    }
    void clear() { m_seen.clear(); }

private:
    struct Step
    {
        enum Kind { Type, Cancel, Click } kind;
        QString value;
    };

    void poll()
    {
        QWidget* modal = QApplication::activeModalWidget();
        auto* input = qobject_cast<QInputDialog*>(modal);
        auto* box = qobject_cast<QMessageBox*>(modal);
        if ((!input && !box) || !modal->isVisible() || modal == m_last)
            return;
        m_last = modal;
        Seen seen { input ? QStringLiteral("input") : QStringLiteral("box"), modal->windowTitle(),
                    input ? input->labelText() : box->text() };
        if (m_steps.isEmpty()) {
            seen.kind = QStringLiteral("unexpected");
            m_seen.append(seen);
            static_cast<QDialog*>(modal)->reject();
            return;
        }
        const Step step = m_steps.takeFirst();
        m_seen.append(seen);
        if (input) {
            if (step.kind == Step::Type) {
                input->setTextValue(step.value);
                input->accept();
            } else {
                input->reject();
            }
            return;
        }
        for (QAbstractButton* button : box->buttons())
            if (button->text().remove(QLatin1Char('&')) == step.value) {
                button->click();
                return;
            }
        m_seen.last().kind = QStringLiteral("unexpected");
        box->reject();
    }

    QTimer m_timer;
    QList<Step> m_steps;
    QList<Seen> m_seen;
    QPointer<QWidget> m_last;
};

#endif
