// Runs before and after each test: ends whatever the test left running and
// removes its folders, however the test ended (a time-out kill included).
//   orvel_test_leftovers setup TAG SCRATCH [FOLDER...]    and makes SCRATCH afresh
//   orvel_test_leftovers cleanup TAG SCRATCH [FOLDER...]
// Exit code 1 when a process would not end or a folder would not go.
#include "leftovers.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

int main(int argc, char** argv)
{
    if (argc < 4 || (std::strcmp(argv[1], "setup") != 0 && std::strcmp(argv[1], "cleanup") != 0)) {
        std::fprintf(stderr, "usage: %s setup|cleanup TAG SCRATCH [FOLDER...]\n", argv[0]);
        return 2;
    }
    const bool setup = std::strcmp(argv[1], "setup") == 0;
    const std::string tag = argv[2];
    int code = 0;

    bool stillRunning = false;
    const std::vector<Leftovers::Ended> ended = Leftovers::endTagged(tag, &stillRunning);
    if (!ended.empty()) {
        std::string list;
        for (const Leftovers::Ended& e : ended)
            list += (list.empty() ? "" : ", ") + std::to_string(e.pid) + " (" + e.name + ")";
        std::printf("%s: ended what %s left running: %s\n", argv[1],
                    setup ? "an earlier run of the test" : "the test", list.c_str());
    }
    if (stillRunning) {
        std::fprintf(stderr, "%s: processes tagged %s would not end\n", argv[1], tag.c_str());
        code = 1;
    }
    for (int i = 3; i < argc; ++i) {
        std::string error;
        if (!Leftovers::removeFolder(argv[i], &error)) {
            std::fprintf(stderr, "%s: cannot remove %s\n", argv[1], error.c_str());
            code = 1;
        }
    }
    std::error_code made;
    if (setup && !std::filesystem::create_directories(argv[3], made)) {
        std::fprintf(stderr, "setup: cannot make %s: %s\n", argv[3], made.message().c_str());
        code = 1;
    }
    return code;
}
