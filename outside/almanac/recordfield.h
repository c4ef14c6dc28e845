// The one border between Qt values and the text fields of the outside records.
// Nothing else indexes into a record's text by hand.
#ifndef RECORDFIELD_H
#define RECORDFIELD_H

#include "almanac_global.h"

#include <QString>
#include <cstddef>
#include <cstring>

namespace RecordField {

// Zeroes the field, then copies the UTF-8 text in; a text too long for the
// field is cut at a character boundary. The field always ends terminated.
// Returns false when the text had to be cut.
ALMANAC_EXPORT bool copyText(char* field, std::size_t width, const QString& text);
ALMANAC_EXPORT bool copyText(unsigned char* field, std::size_t width, const QString& text);

// Reads up to the terminator or the field's end, whichever comes first.
ALMANAC_EXPORT QString readText(const char* field, std::size_t width);
ALMANAC_EXPORT QString readText(const unsigned char* field, std::size_t width);

// True when the field holds no text.
ALMANAC_EXPORT bool isEmpty(const char* field, std::size_t width);

template <std::size_t N>
inline bool setText(char (&field)[N], const QString& text) { return copyText(field, N, text); }

template <std::size_t N>
inline QString text(const char (&field)[N]) { return readText(field, N); }

template <std::size_t N>
inline bool empty(const char (&field)[N]) { return isEmpty(field, N); }

// A record with every byte zero, as every writer starts from.
template <typename Record>
inline Record zeroed()
{
    Record record;
    std::memset(static_cast<void*>(&record), 0, sizeof record);
    return record;
}

// True when the text fits its field whole (with its terminator).
template <std::size_t N>
inline bool fits(const char (&)[N], const QString& text) { return std::size_t(text.toUtf8().size()) < N; }

} // namespace RecordField

#endif
