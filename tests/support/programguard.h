#ifndef PROGRAMGUARD_H
#define PROGRAMGUARD_H

#include <string>

// Ends, when it goes, every program the test started and everything those
// started in turn, detached services and their servers included, so that a
// test that returns early leaves nothing running. It finds them by the
// test's tag in their environment (Leftovers). A test killed outright, as
// CTest kills one at its time-out, has its leftovers ended by the clean-up
// that runs after it.
// Make it before the test starts anything; as the first member of a test
// class it tags all the others start and goes after their own clean-up.
class ProgramGuard
{
public:
    // Takes the tag CTest gave the test, or tags a test run by hand itself.
    ProgramGuard();
    ~ProgramGuard();

    ProgramGuard(const ProgramGuard&) = delete;
    ProgramGuard& operator=(const ProgramGuard&) = delete;

    const std::string& tag() const { return m_tag; }

private:
    std::string m_tag;
};

#endif
