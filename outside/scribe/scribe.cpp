/*
 * Plain functions over the one Logbook, turning its true or false into 0 or -1.
 */
#include "scribe.h"

#include "logbook.h"

#include <cstdarg>
#include <cstdio>
#include <string>

int Hw_Set_Log_File(const char* fileName, int maxFileSize, int maxFiles, const char* /*reserved*/)
{
    if (!fileName)
        return -1;
    return Logbook::instance().setFile(fileName, maxFileSize, maxFiles) ? 0 : -1;
}

int Hw_Set_Log_Level(int level)
{
    Logbook::instance().setLevel(level);
    return 0;
}

int Hw_Write_Log(int level, const char* functionName, const char* format, ...)
{
    if (!format)
        return -1;
    va_list args;
    va_start(args, format);
    va_list again;
    // The measuring pass uses up args, so the second pass needs its own copy.
    va_copy(again, args);
    const int size = std::vsnprintf(nullptr, 0, format, args);
    va_end(args);
    if (size < 0) {
        va_end(again);
        return -1;
    }
    // One byte more for the NUL that vsnprintf writes: "abc" needs 4, and the resize below brings
    // the text back to 3.
    std::string text(static_cast<size_t>(size) + 1, '\0');
    std::vsnprintf(text.data(), text.size(), format, again);
    va_end(again);
    text.resize(static_cast<size_t>(size));
    return Logbook::instance().write(level, functionName, text) ? 0 : -1;
}
