// Logging: lines with a level, the calling function's name and a printf
// text, in a log file that rotates by size.
#ifndef SCRIBE_H
#define SCRIBE_H

#if defined(SCRIBE_LIBRARY)
#  define SCRIBE_API extern "C" __attribute__((visibility("default")))
#else
#  define SCRIBE_API extern "C"
#endif

// Sets (or replaces) the log file: at most maxFiles files of at most
// maxFileSize bytes each; the oldest goes first. reserved is not used.
// 0 on success, -1 when the file cannot be opened or a number is not positive.
SCRIBE_API int Hw_Set_Log_File(const char* fileName, int maxFileSize, int maxFiles, const char* reserved);
// Lines of a lower level than this are not written (all are, until set).
SCRIBE_API int Hw_Set_Log_Level(int level);
// 0 when the line was written or filtered out by its level, -1 when there is
// no log file or no format.
SCRIBE_API int Hw_Write_Log(int level, const char* functionName, const char* format, ...)
    __attribute__((format(printf, 3, 4)));

#endif
