#ifndef LOGBOOK_H
#define LOGBOOK_H

#include <atomic>
#include <memory>
#include <mutex>
#include <string>

namespace spdlog {
class logger;
}

// The process's one log: a rotating file and a level, safe to use from any
// thread.
class Logbook
{
public:
    static Logbook& instance();

    bool setFile(const std::string& fileName, int maxFileSize, int maxFiles);
    void setLevel(int level);
    bool write(int level, const char* functionName, const std::string& text);

private:
    Logbook() = default;

    std::mutex m_mutex; // guards m_logger, not the writing itself
    std::shared_ptr<spdlog::logger> m_logger;
    std::atomic<int> m_level{0};
};

#endif
