/*
 * Takes over Qt's message handler, stores debug lines in a shared list and hands other message
 * types to the handler that was there before. The query methods work on a copy of that list, so
 * writers on other threads can go on meanwhile. A fault armed through atStep() is run from within
 * the handler itself, which places it between two steps of the code that is logging.
 */
#include "debuglines.h"

#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>

namespace {
QMutex s_mutex;
QStringList s_lines;
QtMessageHandler s_previous = nullptr;
QString s_step;
std::function<void()> s_fault;

void collect(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtDebugMsg) {
        std::function<void()> fault;
        {
            QMutexLocker lock(&s_mutex);
            s_lines << text;
            if (!s_step.isEmpty() && text.startsWith(s_step)) {
                // Disarmed before the fault runs, so its own debug lines can't set it off again,
                // and stepPending() is already false while it runs.
                s_step.clear();
                fault.swap(s_fault);
            }
        }
        // Outside the lock: the fault may write debug lines of its own.
        if (fault)
            fault();
        return;
    }
    if (s_previous)
        s_previous(type, context, text);
}
} // namespace

void DebugLines::install()
{
    // Once only: a second install would pass lines on to itself.
    static const QtMessageHandler previous = qInstallMessageHandler(collect);
    s_previous = previous;
}

void DebugLines::clear()
{
    QMutexLocker lock(&s_mutex);
    s_lines.clear();
}

QStringList DebugLines::all()
{
    QMutexLocker lock(&s_mutex);
    return s_lines;
}

QStringList DebugLines::steps(const QStringList& texts)
{
    // The rest of the line must be a number alone: for the text "saved", "saved 12" counts and
    // "saved 12 rows" does not.
    static const QRegularExpression number(QStringLiteral("^-?\\d+$"));
    QStringList out;
    for (const QString& line : all()) {
        for (const QString& text : texts) {
            // The stream puts one blank between the text and the number.
            if (line.startsWith(text + QLatin1Char(' ')) && number.match(line.mid(text.size() + 1)).hasMatch()) {
                out << text;
                break;
            }
        }
    }
    return out;
}

bool DebugLines::contains(const QString& part)
{
    return !containing(part).isEmpty();
}

QStringList DebugLines::containing(const QString& part)
{
    QStringList out;
    for (const QString& line : all())
        if (line.contains(part))
            out << line;
    return out;
}

void DebugLines::atStep(const QString& step, std::function<void()> fault)
{
    QMutexLocker lock(&s_mutex);
    // Step and fault are set or emptied together, since stepPending() looks at the step alone. A
    // new call replaces a fault still waiting.
    s_step = fault ? step : QString();
    s_fault = step.isEmpty() ? nullptr : std::move(fault);
}

bool DebugLines::stepPending()
{
    QMutexLocker lock(&s_mutex);
    return !s_step.isEmpty();
}
