/*
 * Settles on one tag in the environment, which child processes inherit, and at destruction ends
 * what still carries it and reports that on stderr.
 */
#include "programguard.h"

#include "leftovers.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

ProgramGuard::ProgramGuard()
{
    const char* given = std::getenv(Leftovers::tagVariable);
    // An empty variable counts as unset.
    if (given && *given) {
        m_tag = given;
        return;
    }
    // The process id and clock reading keep two runs by hand apart.
    m_tag = "by-hand-" + std::to_string(::getpid()) + "-"
        + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count());
    ::setenv(Leftovers::tagVariable, m_tag.c_str(), 1);
}

ProgramGuard::~ProgramGuard()
{
    bool stillRunning = false;
    const std::vector<Leftovers::Ended> ended = Leftovers::endTagged(m_tag, &stillRunning);
    for (const Leftovers::Ended& e : ended)
        std::fprintf(stderr, "ProgramGuard: ended %ld (%s), which the test left running\n", e.pid, e.name.c_str());
    if (stillRunning)
        std::fprintf(stderr, "ProgramGuard: some processes tagged %s would not end\n", m_tag.c_str());
}
