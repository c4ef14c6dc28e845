/*
 * Moves text between QString and fixed char fields as UTF-8. The unsigned char versions only cast
 * and pass on, so the rules for cutting and ending a text live in one place.
 */
#include "recordfield.h"

#include <QByteArray>
#include <cstring>

namespace RecordField {

bool copyText(char* field, std::size_t width, const QString& text)
{
    if (!field || width == 0)
        return text.isEmpty();
    std::memset(field, 0, width);
    const QByteArray utf8 = text.toUtf8();
    std::size_t length = std::size_t(utf8.size());
    const bool whole = length < width;
    if (!whole) {
        // Width 4 and a text of a, b and é (4 bytes) start at length 3; byte 3 continues é, so
        // length drops to 2 and only ab is copied.
        length = width - 1;
        // Never leave half a character behind: back off over continuation bytes.
        while (length > 0 && (static_cast<unsigned char>(utf8.at(int(length))) & 0xC0) == 0x80)
            --length;
    }
    std::memcpy(field, utf8.constData(), length);
    return whole;
}

bool copyText(unsigned char* field, std::size_t width, const QString& text)
{
    return copyText(reinterpret_cast<char*>(field), width, text);
}

QString readText(const char* field, std::size_t width)
{
    if (!field)
        return QString();
    const void* end = std::memchr(field, 0, width);
    const std::size_t length = end ? std::size_t(static_cast<const char*>(end) - field) : width;
    return QString::fromUtf8(field, int(length));
}

QString readText(const unsigned char* field, std::size_t width)
{
    return readText(reinterpret_cast<const char*>(field), width);
}

bool isEmpty(const char* field, std::size_t width)
{
    return !field || width == 0 || field[0] == '\0';
}

} // namespace RecordField
