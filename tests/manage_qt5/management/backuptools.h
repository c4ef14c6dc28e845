// What the export and import tests share: the database tools they run in
// place of the program's, the connection export and import reach, and the
// worker run to its end.
#ifndef BACKUPTOOLS_H
#define BACKUPTOOLS_H

#include <QByteArray>
#include <QString>

class CSQLOperating;
class TestDatabase;

namespace BackupTools {

// The client tool of that name, or of the other (the distribution's second name).
QString realTool(const QString& name, const QString& other);
// A stand-in tool at path: notes its arguments and the option file it was
// given into path + ".calls", then does what behaviour says (shell text).
bool writeTool(const QString& path, const QString& behaviour);
// Runs the real tool with the arguments it was given.
QString realBehaviour(const QString& tool);
// Export and import reach the database the program is connected to: here
// the test's own schema.
void useDatabase(const TestDatabase& db);
// Runs the worker to its report; false when it failed or did not end in time.
bool runWorker(CSQLOperating& worker, QString* reason = nullptr, int timeoutMs = 120000);
// Whether the import account logs in with the program's password.
bool importAccountLogsIn(QString* error = nullptr);
// The dump with statements run after all of its own, before its last line.
QByteArray dumpFollowedBy(const QByteArray& dump, const QByteArray& statements);

} // namespace BackupTools

#endif
