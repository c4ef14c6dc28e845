#include "serveraccessrules.h"

#include "recordfield.h"

namespace ServerAccessRules {

int port(int typed)
{
    if (typed < 1025 && typed != 80 && typed != 554)
        return 1025;
    return typed;
}

int shownInternetPort(int stored)
{
    return port(stored);
}

int maxClients(int typed)
{
    return typed < 1 ? 1 : typed;
}

bool merge(__tagZkServerInfo* stored, const __tagZkServerInfo& row)
{
    bool changed = false;
    if (RecordField::text(stored->name) != RecordField::text(row.name)) {
        RecordField::setText(stored->name, RecordField::text(row.name));
        changed = true;
    }
    if (stored->localPort != row.localPort) {
        stored->localPort = row.localPort;
        changed = true;
    }
    if (stored->internetAccess != row.internetAccess) {
        stored->internetAccess = row.internetAccess;
        changed = true;
    }
    if (RecordField::text(stored->internetAddress) != RecordField::text(row.internetAddress)) {
        RecordField::setText(stored->internetAddress, RecordField::text(row.internetAddress));
        changed = true;
    }
    if (stored->internetPort != row.internetPort) {
        stored->internetPort = row.internetPort;
        changed = true;
    }
    if (stored->maxClients != row.maxClients) {
        stored->maxClients = row.maxClients;
        changed = true;
    }
    return changed;
}

} // namespace ServerAccessRules
