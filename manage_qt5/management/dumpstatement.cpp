#include "dumpstatement.h"

#include <cstring>

namespace {

// A statement keeps this many of its words.
const int kHeadTokens = 256;

// The session settings the dump tool saves in a user variable of its own
// and sets back from it, and which variable it saves each one in.
struct SavedSetting
{
    const char* variable;
    const char* setting;
};
const SavedSetting kSavedSettings[] = {
    {"OLD_CHARACTER_SET_CLIENT", "character_set_client"}, {"saved_cs_client", "character_set_client"},
    {"OLD_CHARACTER_SET_RESULTS", "character_set_results"}, {"saved_cs_results", "character_set_results"},
    {"OLD_COLLATION_CONNECTION", "collation_connection"}, {"saved_col_connection", "collation_connection"},
    {"OLD_TIME_ZONE", "time_zone"},
    {"OLD_UNIQUE_CHECKS", "unique_checks"},
    {"OLD_FOREIGN_KEY_CHECKS", "foreign_key_checks"},
    {"OLD_SQL_MODE", "sql_mode"},
    {"OLD_SQL_NOTES", "sql_notes"},
    {"OLD_NOTE_VERBOSITY", "note_verbosity"},
};
// Character sets in which the client and the server read quotes and
// backslashes alike: in others a quote or a backslash may be half of a
// character.
const char* const kCharsets[] = {"utf8mb4", "utf8mb3", "utf8", "latin1", "binary"};
// Introducers of a text in the rows: "_binary '...'".
const char* const kIntroducers[] = {"_binary", "_utf8mb4", "_utf8mb3", "_utf8", "_latin1"};

bool isDigit(int c)
{
    return c >= '0' && c <= '9';
}

bool introducer(const std::string& text)
{
    for (const char* i : kIntroducers)
        if (DumpStatement::sameWord(text, i))
            return true;
    return false;
}

bool savedIn(const QByteArray& variable, const QByteArray& setting)
{
    for (const SavedSetting& s : kSavedSettings)
        if (DumpStatement::sameWord(variable, s.variable) && DumpStatement::sameWord(setting, s.setting))
            return true;
    return false;
}

} // namespace

DumpStatement::DumpStatement(const QByteArray& schema)
    : m_schema(schema)
{
}

void DumpStatement::clear()
{
    *this = DumpStatement(m_schema);
}

QByteArray DumpStatement::firstWord() const
{
    return m_head.isEmpty() ? QByteArray() : m_head.first().text;
}

bool DumpStatement::sameWord(const std::string& text, const char* word)
{
    return text.size() == std::strlen(word) && qstrnicmp(text.data(), word, uint(text.size())) == 0;
}

bool DumpStatement::sameWord(const QByteArray& text, const char* word)
{
    return text.compare(word, Qt::CaseInsensitive) == 0;
}

bool DumpStatement::isWordByte(int c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || isDigit(c) || c == '_' || c == '$' || c >= 0x80;
}

void DumpStatement::add(Kind kind, const std::string& text, bool cut, int line)
{
    if (m_count++ == 0)
        m_line = line;
    // A name qualified with another schema reaches beyond the tables the
    // file is loaded into.
    if (kind == Mark && text == "." && m_prevNameLike) {
        if (m_prevCut || m_prevText != m_schema.constData() || m_schema.isEmpty())
            m_elsewhere = true;
    }
    if (kind == Word && sameWord(text, "delimiter"))
        m_delimiter = true;
    if (m_inRows) {
        addToRows(kind, text, cut);
    } else if (kind == Word && sameWord(text, "VALUES") && insertHead()) {
        m_inRows = true;
    }
    m_prevNameLike = kind == Name || (kind == Word && text[0] != '@');
    m_prevText = text;
    m_prevCut = cut;
    if (m_head.size() < kHeadTokens)
        m_head << Token{kind, QByteArray(text.data(), int(text.size())), cut};
}

bool DumpStatement::ofAKindAnExportWrites() const
{
    if (m_elsewhere || m_delimiter)
        return false;
    if (word(0, "INSERT"))
        return m_inRows && m_rows > 0 && m_rowsPlain && !m_afterIntroducer;
    int k;
    if (word(0, "CREATE") && word(1, "TABLE") && (k = tableName(2)) > 0 && mark(k, '('))
        return true;
    // Keys turned off and on around the rows; what else a table may be
    // altered to is for the tables' comparison after the load.
    if (word(0, "ALTER") && word(1, "TABLE") && tableName(2) > 0)
        return true;
    if (m_count > m_head.size())
        return false;
    if (word(0, "DROP") && word(1, "TABLE") && word(2, "IF") && word(3, "EXISTS") && tableName(4) == m_count)
        return true;
    if (word(0, "LOCK") && word(1, "TABLES") && (k = tableName(2)) > 0 && word(k, "WRITE") && k + 1 == m_count)
        return true;
    if (word(0, "UNLOCK") && word(1, "TABLES") && m_count == 2)
        return true;
    if (word(0, "SET"))
        return sessionSettings();
    return false;
}

bool DumpStatement::word(int k, const char* w) const
{
    return k < m_head.size() && m_head[k].kind == Word && !m_head[k].cut && sameWord(m_head[k].text, w);
}

bool DumpStatement::name(int k) const
{
    return k < m_head.size() && !m_head[k].cut
        && (m_head[k].kind == Name || (m_head[k].kind == Word && !m_head[k].text.startsWith('@')));
}
bool DumpStatement::mark(int k, char m) const
{
    return k < m_head.size() && m_head[k].kind == Mark && m_head[k].text.at(0) == m;
}
// Where a table's name that begins at k ends; 0 when there is none.
// Qualified, it is of the file's own schema (others are refused).
int DumpStatement::tableName(int k) const
{
    if (!name(k))
        return 0;
    return mark(k + 1, '.') && name(k + 2) ? k + 3 : k + 1;
}
bool DumpStatement::userVariable(int k) const
{
    return k < m_head.size() && m_head[k].kind == Word && !m_head[k].cut
        && m_head[k].text.startsWith('@') && !m_head[k].text.startsWith("@@") && m_head[k].text.size() > 1;
}
bool DumpStatement::systemVariable(int k) const
{
    return k < m_head.size() && m_head[k].kind == Word && !m_head[k].cut && m_head[k].text.startsWith("@@");
}
bool DumpStatement::setting(int k) const
{
    return name(k) && m_head[k].kind == Word && !isDigit(m_head[k].text.at(0));
}

// INSERT INTO name [(names)] up to the VALUES now added.
bool DumpStatement::insertHead() const
{
    if (!word(0, "INSERT") || !word(1, "INTO") || m_count - 1 != m_head.size())
        return false;
    int k = tableName(2);
    if (k == 0)
        return false;
    if (mark(k, '(')) {
        for (++k; k < m_head.size() && !mark(k, ')'); ++k) {
            if (!name(k) && !mark(k, ','))
                return false;
        }
        ++k;
    }
    return k == m_head.size();
}

// Rows of literal values only: what a dump holds is data, never an
// expression that reads or calls anything.
void DumpStatement::addToRows(Kind kind, const std::string& text, bool cut)
{
    bool plain = false;
    if (m_afterIntroducer)
        plain = kind == Text;
    else if (kind == Text || kind == Number)
        plain = true;
    else if (kind == Mark)
        plain = std::strchr("(),-+", text[0]) != nullptr;
    else if (kind == Word && !cut)
        plain = sameWord(text, "NULL") || introducer(text);
    m_afterIntroducer = kind == Word && !cut && introducer(text);
    m_rowsPlain = m_rowsPlain && plain;
    ++m_rows;
}

bool DumpStatement::charset(int k) const
{
    if (k >= m_head.size() || m_head[k].cut || (m_head[k].kind != Word && m_head[k].kind != Text))
        return false;
    for (const char* c : kCharsets)
        if (sameWord(m_head[k].text, c))
            return true;
    return false;
}
bool DumpStatement::collation(int k) const
{
    if (k >= m_head.size() || m_head[k].cut || (m_head[k].kind != Word && m_head[k].kind != Text))
        return false;
    const QByteArray text = m_head[k].text.toLower();
    for (const char* c : kCharsets) {
        const QByteArray prefix = QByteArray(c) + '_';
        if (text.startsWith(prefix) && text.size() > prefix.size()) {
            for (const char b : text)
                if (!isWordByte(static_cast<unsigned char>(b)) || static_cast<unsigned char>(b) >= 0x80 || b == '$')
                    return false;
            return true;
        }
    }
    return false;
}
// The values the dump tool writes for a setting.
bool DumpStatement::writtenValue(const QByteArray& settingName, int k) const
{
    if (k >= m_head.size() || m_head[k].cut)
        return false;
    const Token& value = m_head[k];
    const QByteArray s = settingName.toLower();
    if (s == "character_set_client" || s == "character_set_results")
        return charset(k);
    if (s == "collation_connection")
        return collation(k);
    if (s == "unique_checks" || s == "foreign_key_checks" || s == "sql_notes" || s == "note_verbosity")
        return value.kind == Number && value.text == "0";
    if (s == "sql_mode")
        return value.kind == Text && sameWord(value.text, "NO_AUTO_VALUE_ON_ZERO");
    if (s == "time_zone")
        return value.kind == Text && value.text == "+00:00";
    return false;
}

// The dump tool's session settings: each one it saves in its own user
// variable and sets back from there, or sets to a value it writes.
// Anything else (another account's or one's own password, a global
// setting, a mode that reads quotes otherwise, a value taken from
// another setting) is no part of a dump.
bool DumpStatement::sessionSettings() const
{
    const int n = m_count;
    int k = 1;
    for (;;) {
        if (word(k, "NAMES")) {
            if (!charset(k + 1))
                return false;
            k += 2;
            if (word(k, "COLLATE")) {
                if (!collation(k + 1))
                    return false;
                k += 2;
            }
        } else if (userVariable(k)) {
            if (!mark(k + 1, '=') || !systemVariable(k + 2)
                || !savedIn(m_head[k].text.mid(1), m_head[k + 2].text.mid(2)))
                return false;
            k += 3;
        } else if (setting(k)) {
            if (!mark(k + 1, '='))
                return false;
            const bool fromSaved = userVariable(k + 2) && savedIn(m_head[k + 2].text.mid(1), m_head[k].text);
            if (!fromSaved && !writtenValue(m_head[k].text, k + 2))
                return false;
            k += 3;
        } else {
            return false;
        }
        if (k == n)
            return true;
        if (!mark(k, ','))
            return false;
        ++k;
    }
}

