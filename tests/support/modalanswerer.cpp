/*
 * Answers modal windows from a timer, so a test can queue its answers before it calls code that
 * blocks in exec(). Each tick of poll takes at most one window, gives it the oldest queued step
 * and records what it showed in m_seen, which texts and boxes read back. A window that meets no
 * step, or one that does not fit it, is closed.
 */
#include "modalanswerer.h"

#include "wholetyping.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>

ModalAnswerer::ModalAnswerer(Policy policy, QObject* parent)
    : QObject(parent)
    , m_policy(policy)
{
    // The management program's busy box closes by itself once its wait is
    // over; there is nothing to answer in it.
    m_ignored << QStringLiteral("CWait");
    m_timer.setInterval(10);
    connect(&m_timer, &QTimer::timeout, this, &ModalAnswerer::poll);
    // Here polling starts at once, so a window is closed even if nothing was ever queued;
    // otherwise queue() starts it.
    if (m_policy == CloseUnexpected)
        m_timer.start();
}

void ModalAnswerer::queue(Step::Kind kind, const QString& value)
{
    m_steps.append({ kind, value });
    m_timer.start();
}

void ModalAnswerer::answer(const QString& buttonText) { queue(Step::Click, buttonText); }
void ModalAnswerer::type(const QString& text) { queue(Step::Type, text); }
void ModalAnswerer::typeKeys(const QString& text) { queue(Step::Keys, text); }
void ModalAnswerer::chooseFile(const QString& path) { queue(Step::File, path); }
void ModalAnswerer::cancel() { queue(Step::Cancel, QString()); }

QStringList ModalAnswerer::texts() const
{
    QStringList result;
    for (const Seen& s : m_seen)
        result << s.text;
    return result;
}

bool ModalAnswerer::waitAllAnswered(int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    // qWait runs the event loop, which lets the timer fire. True means that every step was taken,
    // not that each one fitted its window.
    while (!m_steps.isEmpty() && clock.elapsed() < timeoutMs)
        QTest::qWait(10);
    return m_steps.isEmpty();
}

static QString plain(QString text)
{
    // Drops mnemonic marks on both sides of the comparison: "&Yes" matches "Yes".
    return text.remove(QLatin1Char('&'));
}

static bool clickButton(QWidget* window, const QString& text)
{
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (button->isVisible() && plain(button->text()) == plain(text)) {
            button->click();
            return true;
        }
    }
    return false;
}

static void closeWindow(QWidget* window)
{
    if (auto* dialog = qobject_cast<QDialog*>(window))
        dialog->reject();
    else
        window->close();
}

void ModalAnswerer::poll()
{
    // With no steps left there is nothing to wait for; the next queue() starts the timer again.
    if (m_steps.isEmpty() && m_policy == WaitForAnswers) {
        m_timer.stop();
        return;
    }
    // A window that was answered and hidden may be shown again (exec twice).
    if (m_lastAnswered && !m_lastAnswered->isVisible())
        m_lastAnswered = nullptr;
    QWidget* modal = QApplication::activeModalWidget();
    // A window just answered can still be visible at the next tick, and without this test it would
    // use up the step meant for the next one. Ignored windows take no step either.
    if (!modal || !modal->isVisible() || modal == m_lastAnswered
        || m_ignored.contains(QString::fromLatin1(modal->metaObject()->className())))
        return;
    m_lastAnswered = modal;

    auto* box = qobject_cast<QMessageBox*>(modal);
    auto* input = qobject_cast<QInputDialog*>(modal);
    auto* files = qobject_cast<QFileDialog*>(modal);
    Seen seen;
    seen.kind = box ? QStringLiteral("box") : input ? QStringLiteral("input")
              : files ? QStringLiteral("file") : QStringLiteral("dialog");
    seen.className = QString::fromLatin1(modal->metaObject()->className());
    seen.title = modal->windowTitle();
    // As read: the zero-width breaks a long folder name gets are not seen.
    const auto read = [](QString text) { return text.remove(QChar(0x200B)); };
    seen.text = read(box ? box->text() : input ? input->labelText() : QString());
    seen.detail = box ? box->detailedText() : QString();
    seen.informative = read(box ? box->informativeText() : QString());
    seen.icon = box ? int(box->icon()) : 0;
    if (files)
        seen.directory = files->directory().absolutePath();
    if (QWidget* owner = modal->parentWidget())
        seen.owner = QString::fromLatin1(owner->window()->metaObject()->className());

    if (m_steps.isEmpty()) {
        seen.expected = false;
        m_seen.append(seen);
        closeWindow(modal);
        return;
    }
    // The step is used up even if it does not fit: a Type step that meets a message box closes the
    // box, and the following step goes to the next window.
    const Step step = m_steps.takeFirst();
    if (step.kind == Step::Cancel || (step.kind == Step::File && step.value.isEmpty())) {
        m_seen.append(seen);
        closeWindow(modal);
        return;
    }
    if (input && step.kind == Step::Type) {
        seen.answer = step.value;
        m_seen.append(seen);
        input->setTextValue(step.value);
        input->accept();
        return;
    }
    if (input && step.kind == Step::Keys) {
        if (auto* field = input->findChild<QLineEdit*>()) {
            WholeTyping::type(field, step.value);
            // Read back from the field, since it may hold something other than what was typed.
            seen.answer = field->text();
        }
        m_seen.append(seen);
        input->accept();
        return;
    }
    if (files && step.kind == Step::File) {
        // Typed in full: the dialog fills its name field itself once its
        // folder has loaded, which can undo a selectFile() made before.
        if (auto* name = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
            name->setText(step.value);
        else
            files->selectFile(step.value);
        // selectedFiles() gives absolute paths, so a relative value leaves the answer unset
        // although the dialog is still accepted.
        if (files->selectedFiles() == QStringList { step.value })
            seen.answer = step.value;
        m_seen.append(seen);
        // QFileDialog declares accept() protected; the call through QDialog is allowed and, being
        // virtual, still runs the file dialog's own.
        static_cast<QDialog*>(files)->accept();
        return;
    }
    if (step.kind == Step::Click) {
        // Recorded first: the click may run the next window's event loop.
        seen.answer = step.value;
        m_seen.append(seen);
        if (clickButton(modal, step.value))
            return;
        // No button matched, so no click ran and the last entry is still the one appended above.
        m_seen.last().answer.clear();
    } else {
        m_seen.append(seen);
    }
    // The answer does not fit the window: close it so the test cannot hang.
    closeWindow(modal);
}

QStringList ModalAnswerer::boxes() const
{
    QStringList out;
    // Lists windows of every kind, unexpected ones too, as "Save|Overwrite?|Yes". One arg() call
    // fills all three places, so a "%1" inside a title or text stays as it is.
    for (const Seen& seen : m_seen)
        out << QStringLiteral("%1|%2|%3").arg(seen.title, seen.text, seen.answer);
    return out;
}
