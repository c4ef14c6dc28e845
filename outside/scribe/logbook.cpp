/*
 * Keeps one shared logger that setFile replaces and write uses. Both hold the mutex only to swap
 * or copy the pointer, so a slow write does not block a change of file.
 */
#include "logbook.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>

Logbook& Logbook::instance()
{
    static Logbook book;
    return book;
}

bool Logbook::setFile(const std::string& fileName, int maxFileSize, int maxFiles)
{
    // At least 1 file, or maxFiles - 1 would wrap to a huge size_t; 3 means the current file and
    // two old ones.
    if (fileName.empty() || maxFileSize <= 0 || maxFiles <= 0)
        return false;
    std::shared_ptr<spdlog::logger> logger;
    try {
        // The sink counts the files it rotates out beside the current one.
        auto sink = std::make_shared<spdlog::sinks::rotating_file_sink_mt>(
            fileName, static_cast<size_t>(maxFileSize), static_cast<size_t>(maxFiles - 1));
        logger = std::make_shared<spdlog::logger>("scribe", std::move(sink));
        logger->set_pattern("[%Y-%m-%d %H:%M:%S.%e] [%t] %v");
        logger->set_level(spdlog::level::trace);
        // Every line reaches the file at once: the last ones before a crash matter most.
        logger->flush_on(spdlog::level::trace);
    } catch (const std::exception&) {
        // The logger in use so far stays in place.
        return false;
    }
    // Declared outside the lock, so the old logger is let go only after the mutex is free.
    std::shared_ptr<spdlog::logger> old;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        old = std::exchange(m_logger, logger);
    }
    return true;
}

void Logbook::setLevel(int level)
{
    m_level = level;
}

bool Logbook::write(int level, const char* functionName, const std::string& text)
{
    // This copy keeps the logger alive if setFile swaps it during the write.
    std::shared_ptr<spdlog::logger> logger;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        logger = m_logger;
    }
    if (!logger)
        return false;
    // A line below the level is dropped and counts as success.
    if (level < m_level)
        return true;
    try {
        logger->info("[{}] [{}] {}", level, functionName ? functionName : "", text);
    } catch (const std::exception&) {
        return false;
    }
    return true;
}
