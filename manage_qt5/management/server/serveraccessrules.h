// What a row of the server access page may hold and what a save writes,
// without a window.
#ifndef SERVERACCESSRULES_H
#define SERVERACCESSRULES_H

#include "zkrecords.h"

#include <QString>

namespace ServerAccessRules {

// Edit limits.
constexpr int kNameLength = 21;
constexpr int kPortTop = 65535;
constexpr int kClientsTop = 500;

// A port below 1025 is kept only when it is 80 or 554; any other becomes 1025.
int port(int typed);
// The Internet port an edit shows for a stored one (the record keeps its own
// until the edit is finished).
int shownInternetPort(int stored);
// At least one client.
int maxClients(int typed);

// Lays over the record as stored now each access field the user changed on
// the row since it was loaded; true when the record changed by it (it is
// then to be written). Fields left alone keep what is stored, even when
// another window changed them meanwhile.
bool merge(__tagZkServerInfo* stored, const __tagZkServerInfo& loaded, const __tagZkServerInfo& edited);

} // namespace ServerAccessRules

#endif
