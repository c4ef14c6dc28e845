/*
 * Carries corrected logins from one check page to the next. For each device, remember stores the
 * entry as handed over and as typed; startFor compares both with the new entry to decide which
 * login the row begins with.
 */
#include "checkpagecredentials.h"

#include <cstring>

namespace {

// The same device: the address and port, or the serial, as the entry page has it.
bool sameDevice(const Manual_Device_Info& a, const Manual_Device_Info& b)
{
    return std::strncmp(a.text, b.text, sizeof a.text) == 0 && a.port == b.port;
}

bool sameCredentials(const Manual_Device_Info& a, const Manual_Device_Info& b)
{
    return std::strncmp(a.userName, b.userName, sizeof a.userName) == 0
        && std::strncmp(a.password, b.password, sizeof a.password) == 0;
}

} // namespace

void CheckPageCredentials::remember(const Manual_Device_Info& handed, const Manual_Device_Info& typed)
{
    for (Row& row : m_rows) {
        if (sameDevice(row.handed, handed)) {
            // Replacing keeps one row per device, so startFor can stop at its first match.
            row = { handed, typed };
            return;
        }
    }
    m_rows.append({ handed, typed });
}

CheckPageCredentials::Start CheckPageCredentials::startFor(const Manual_Device_Info& entry) const
{
    Start start { entry, Untouched };
    for (const Row& row : m_rows) {
        if (!sameDevice(row.handed, entry))
            continue;
        // Say password a was handed over and b typed: an entry now at b needs nothing, one still
        // at a takes b, and one changed to c drops the correction.
        if (sameCredentials(row.typed, row.handed) || sameCredentials(row.typed, entry))
            break;
        if (sameCredentials(entry, row.handed)) {
            std::memcpy(start.entry.userName, row.typed.userName, sizeof start.entry.userName);
            std::memcpy(start.entry.password, row.typed.password, sizeof start.entry.password);
            start.outcome = Kept;
        } else {
            start.outcome = Dropped;
        }
        break;
    }
    return start;
}
