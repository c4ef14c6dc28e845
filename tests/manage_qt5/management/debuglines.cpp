/*
 * Keeps the text of qDebug messages in one mutex-guarded list that tests can query, and passes
 * messages of other types to the handler that was active before. install() has to run first, or
 * nothing is collected. The searching methods work on a copy taken by all(), so the lock is not
 * held while they compare lines.
 */
#include "debuglines.h"

#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>

namespace {
QMutex s_mutex;
QStringList s_lines;
QtMessageHandler s_previous = nullptr;

void collect(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtDebugMsg) {
        QMutexLocker lock(&s_mutex);
        s_lines << text;
        return;
    }
    if (s_previous)
        s_previous(type, context, text);
}
} // namespace

void DebugLines::install()
{
    s_previous = qInstallMessageHandler(collect);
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
    static const QRegularExpression number(QStringLiteral("^-?\\d+$"));
    QStringList out;
    for (const QString& line : all()) {
        for (const QString& text : texts) {
            // The stream puts one blank between the text and the number.
            if (line.startsWith(text + QLatin1Char(' ')) && number.match(line.mid(text.size() + 1)).hasMatch()) {
                out << text;
                // A line counts once, under the first text that fits it.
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
