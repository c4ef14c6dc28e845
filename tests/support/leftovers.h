#ifndef LEFTOVERS_H
#define LEFTOVERS_H

#include <functional>
#include <string>
#include <vector>

// What a test can leave behind, found without its help: every process that
// carries the test's tag in its environment (what it started, and what those
// started in turn, detached services and their servers included: they all
// inherit the environment), and the test's folders.
class Leftovers
{
public:
    // The environment variable that holds a test's tag.
    static const char* const tagVariable;

    struct Ended {
        long pid;
        std::string name;
    };

    // Kills every process except the caller whose environment holds
    // tagVariable=tag, in passes until one finds none (bounded). Returns
    // those it ended; stillRunning is set when some would not go.
    // beforePass, when given, runs before each pass after the first, with
    // its number: what starts there is what starts while the clean-up runs.
    static std::vector<Ended> endTagged(const std::string& tag, bool* stillRunning = nullptr,
                                        const std::function<void(int pass)>& beforePass = {});

    // Removes a folder and everything in it; a missing one is fine.
    static bool removeFolder(const std::string& path, std::string* error);
};

#endif
