// Faults injected between the steps of the code under test (armed with
// DebugLines::atStep): ending the program's database connections; and the
// stored rows of a table, to see that nothing changed.
#ifndef STEPFAULTS_H
#define STEPFAULTS_H

#include <QString>

class TestDatabase;

// Ends every connection of the program's account to this schema but the one
// spared; false when there was none to end.
bool killConnections(const TestDatabase* db, const QString& sparedId = QStringLiteral("0"));

// The count and a digest of a table's stored records in order: equal when
// and only when the table holds the same rows.
QString tableDigest(const TestDatabase* db, const QString& table);

#endif
