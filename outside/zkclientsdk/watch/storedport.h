// The port the recording server listens on when none is given: the local
// port of its access record in the configuration database, found as the
// management program's server login finds it (the last record's port wins),
// and 8685 only when no record can be read.
#ifndef STOREDPORT_H
#define STOREDPORT_H

#include <QString>

namespace StoredPort {

struct Choice
{
    int port = 0;          // may lie outside 1..65535 when stored so
    QString origin;        // where it came from, for the server's own log
};

// settingsFile: the management program's settings file, whose "/SQL/..."
// keys name the database (absent keys take the program's defaults).
Choice read(const QString& settingsFile);

} // namespace StoredPort

#endif
