// Collects the debug lines that the code under test writes.
#ifndef DEBUGLINES_H
#define DEBUGLINES_H

#include <QString>
#include <QStringList>

#include <functional>

class DebugLines
{
public:
    static void install();
    static void clear();
    static QStringList all();
    // The lines that are one of the given step texts followed by a number,
    // reduced to their step text, in the order written.
    static QStringList steps(const QStringList& texts);
    static bool contains(const QString& part);
    // The lines that contain part, in the order written.
    static QStringList containing(const QString& part);

    // Injects a fault between two steps of the code under test: fault runs
    // once, on the writing thread, right after the first debug line that
    // starts with step. An empty step disarms.
    static void atStep(const QString& step, std::function<void()> fault);
    // True while the armed fault has not run.
    static bool stepPending();
};

#endif
