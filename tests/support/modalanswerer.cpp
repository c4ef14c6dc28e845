#include "modalanswerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QTest>

ModalAnswerer::ModalAnswerer(QObject* parent)
    : QObject(parent)
{
    m_timer.setInterval(10);
    connect(&m_timer, &QTimer::timeout, this, &ModalAnswerer::poll);
}

void ModalAnswerer::answer(const QString& buttonText)
{
    m_answers.append(buttonText);
    m_timer.start();
}

bool ModalAnswerer::waitAllAnswered(int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!m_answers.isEmpty() && clock.elapsed() < timeoutMs)
        QTest::qWait(10);
    return m_answers.isEmpty();
}

static QString plain(QString text)
{
    return text.remove(QLatin1Char('&'));
}

void ModalAnswerer::poll()
{
    if (m_answers.isEmpty()) {
        m_timer.stop();
        return;
    }
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible() || modal == m_lastAnswered)
        return;

    Seen seen;
    seen.className = QString::fromLatin1(modal->metaObject()->className());
    seen.title = modal->windowTitle();
    if (auto* box = qobject_cast<QMessageBox*>(modal))
        seen.text = box->text();

    const QString wanted = m_answers.takeFirst();
    for (QAbstractButton* button : modal->findChildren<QAbstractButton*>()) {
        if (button->isVisible() && plain(button->text()) == plain(wanted)) {
            seen.answer = wanted;
            m_lastAnswered = modal;
            m_seen.append(seen);
            QPointer<QWidget> guard(modal);
            button->click();
            // A dialog that stays open after the click is answered no twice.
            if (!guard || !guard->isVisible())
                m_lastAnswered = nullptr;
            return;
        }
    }
    // No such button: record it and close the window so the test cannot hang.
    m_seen.append(seen);
    if (auto* dialog = qobject_cast<QDialog*>(modal))
        dialog->reject();
    else
        modal->close();
}
