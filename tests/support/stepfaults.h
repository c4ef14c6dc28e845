// Faults injected between the steps of the code under test: the debug line a
// step writes runs the fault, which may end the program's database
// connections; and the stored rows of a table, to see that nothing changed.
#ifndef STEPFAULTS_H
#define STEPFAULTS_H

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <functional>

class TestDatabase;

// Runs a fault when the code under test writes the debug line of a step.
// While installed, debug lines are kept in lines and go no further.
struct StepHook {
    static QString step;   // cleared once the fault ran
    static std::function<void()> fault;
    static QStringList lines;
    static QtMessageHandler previous;

    static void handler(QtMsgType type, const QMessageLogContext& context, const QString& text);
    static void arm(const QString& text, std::function<void()> action);
    static void install();
    static void uninstall();

    // Installed for the life of a scope, disarmed at its end.
    struct Installed {
        Installed() { install(); }
        ~Installed() { uninstall(); }
        Installed(const Installed&) = delete;
        Installed& operator=(const Installed&) = delete;
    };
};

// Ends every connection of the program's account to this schema.
void killConnections(const TestDatabase* db);

// The count and a digest of a table's stored records in order: equal when
// and only when the table holds the same rows.
QString tableDigest(const TestDatabase* db, const QString& table);

#endif
