/*
 * Bounds the numbers typed on a server access row and lays the row's edits over a freshly read
 * record, field by field.
 */
#include "serveraccessrules.h"

#include "editmerge.h"

namespace ServerAccessRules {

int port(int typed)
{
    // Typed 0 or 1024 gives 1025, while 80, 554 and 1025 pass unchanged.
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

bool merge(__tagZkServerInfo* stored, const __tagZkServerInfo& loaded, const __tagZkServerInfo& edited)
{
    bool changed = EditMerge::takeText(stored->name, loaded.name, edited.name);
    // The call stands before "|| changed", so this field is still merged when an earlier one has
    // already changed.
    changed = EditMerge::take(stored->localPort, loaded.localPort, edited.localPort) || changed;
    changed = EditMerge::take(stored->internetAccess, loaded.internetAccess, edited.internetAccess) || changed;
    changed = EditMerge::takeText(stored->internetAddress, loaded.internetAddress, edited.internetAddress) || changed;
    changed = EditMerge::take(stored->internetPort, loaded.internetPort, edited.internetPort) || changed;
    changed = EditMerge::take(stored->maxClients, loaded.maxClients, edited.maxClients) || changed;
    return changed;
}

} // namespace ServerAccessRules
