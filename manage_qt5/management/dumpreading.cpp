#include "dumpreading.h"

#include "dumpstatement.h"
#include "restorecheck.h"

#include <QIODevice>
#include <QVector>

#include <cctype>
#include <cstring>
#include <string>
#include <vector>

namespace {

// The first line of the dump tool's output: a comment the server skips,
// which turns the client's sandbox on.
const char kSandboxLine[] = "/*M!999999\\- enable the sandbox mode */";

// A word's text beyond this is forgotten.
const size_t kTextLimit = 256;
// Of a statement's text, what a refusal may quote.
const size_t kRawLimit = 4096;

bool isDigit(int c)
{
    return c >= '0' && c <= '9';
}

// No export writes one outside a text. The server takes "--" and one of
// them as the start of a comment, where the client does not.
bool isControl(int c)
{
    return (c >= 0 && c < 0x20 && c != '\t' && c != '\n' && c != '\r') || c == 0x7f;
}

bool isBlank(int c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// The file, a piece at a time, with a look a few bytes ahead.
class ByteSource
{
public:
    explicit ByteSource(QIODevice& device)
        : m_device(device)
        , m_buffer(1 << 20)
    {
    }

    int peek(int ahead = 0)
    {
        if (m_pos + ahead >= m_end && !fill(ahead + 1))
            return -1;
        return static_cast<unsigned char>(m_buffer[size_t(m_pos + ahead)]);
    }

    int get()
    {
        const int c = peek();
        if (c < 0)
            return c;
        ++m_pos;
        if (c == '\n')
            ++m_line;
        if (m_raw && m_raw->size() < kRawLimit)
            m_raw->push_back(char(c));
        return c;
    }

    void skip(int count)
    {
        while (count-- > 0)
            get();
    }

    bool startsWith(const char* text)
    {
        const int n = int(std::strlen(text));
        for (int k = 0; k < n; ++k)
            if (peek(k) != static_cast<unsigned char>(text[k]))
                return false;
        return true;
    }

    int line() const { return m_line; }
    bool failed() const { return m_failed; }
    // Where the bytes read from now on are copied to (up to a limit); none
    // when null.
    void capture(std::string* raw) { m_raw = raw; }

private:
    bool fill(int need)
    {
        if (m_atEnd)
            return false;
        const int left = m_end - m_pos;
        std::memmove(m_buffer.data(), m_buffer.data() + m_pos, size_t(left));
        m_pos = 0;
        m_end = left;
        while (m_end < need) {
            const qint64 read = m_device.read(m_buffer.data() + m_end, qint64(m_buffer.size()) - m_end);
            if (read <= 0) {
                m_failed = read < 0;
                m_atEnd = true;
                return false;
            }
            m_end += int(read);
        }
        return true;
    }

    QIODevice& m_device;
    std::vector<char> m_buffer;
    int m_pos = 0;
    int m_end = 0;
    int m_line = 1;
    bool m_atEnd = false;
    bool m_failed = false;
    std::string* m_raw = nullptr;
};

// The file read as the server reads it: comments of every form, the
// comments it runs, texts and names, cut into statements where it cuts
// them.
class Reader
{
public:
    Reader(QIODevice& file, const QByteArray& schema)
        : m_in(file)
        , m_statement(schema)
    {
    }

    QString refusal();

private:
    enum class Run { None, Always, Depends };

    QString notWritten(int line) const
    {
        QString text = m_capturing ? QString::fromUtf8(m_raw.data(), int(m_raw.size())).simplified() : QString();
        if (text.size() > 60)
            text = text.left(60) + QChar(0x2026);
        return RestoreCheck::tr("Line %1 of the file holds a statement that no export writes (%2); a backup carries "
                                "tables and their rows only.")
            .arg(QString::number(line), text);
    }
    QString control(int c) const
    {
        return RestoreCheck::tr("Line %1 of the file holds the control character %2, which no export writes outside a "
                                "text.")
            .arg(m_in.line())
            .arg(QStringLiteral("0x%1").arg(c, 2, 16, QLatin1Char('0')));
    }
    QString clientCommand(int line, const QString& command) const
    {
        return RestoreCheck::tr("Line %1 of the file holds the command %2 of the database client; a backup carries SQL "
                                "only.")
            .arg(QString::number(line), command);
    }
    // Where this or the statement it belongs to begins.
    int lineOfIt(int here) const { return m_statement.isEmpty() ? here : m_statement.line(); }

    // A token begins: its statement's text is kept from its first one on.
    void beginToken()
    {
        if (m_statement.isEmpty() && !m_capturing) {
            m_raw.clear();
            m_in.capture(&m_raw);
            m_capturing = true;
        }
    }
    void addToken(DumpStatement::Kind kind, int line)
    {
        m_statement.add(kind, m_text, m_cut, line);
        m_text.clear();
        m_cut = false;
    }
    void keep(int c)
    {
        if (m_text.size() < kTextLimit)
            m_text.push_back(char(c));
        else
            m_cut = true;
    }
    QString endStatement();
    // Up to the end of the line; a control byte on the way is refused.
    QString skipLine();
    QString readComment();
    QString readQuoted(int quote);
    QString readWord();
    void readNumber();

    ByteSource m_in;
    DumpStatement m_statement;
    std::string m_raw;
    bool m_capturing = false;
    std::string m_text;
    bool m_cut = false;
    Run m_run = Run::None;
    // A comment whose code runs on some servers only closed here: its
    // statement must end now, so that elsewhere it is an empty one.
    bool m_mustEnd = false;
    QString m_firstRefusal;   // the client's commands are named before it
};

QString Reader::endStatement()
{
    m_mustEnd = false;
    QString refusal;
    if (m_statement.isEmpty()) {
        m_in.capture(nullptr);
        m_capturing = false;
        return refusal;
    }
    if (m_statement.namesClientDelimiter()) {
        refusal = clientCommand(m_statement.line(), QStringLiteral("delimiter"));
    } else if (!m_statement.ofAKindAnExportWrites()) {
        const QByteArray first = m_statement.firstWord().toLower();
        if (RestoreCheck::isClientCommand(first))
            refusal = clientCommand(m_statement.line(), QString::fromUtf8(first));
        else if (m_statement.word(0, "LOAD") && m_statement.word(1, "DATA") && m_statement.word(2, "LOCAL"))
            refusal = RestoreCheck::tr("Line %1 of the file reads a file of this computer (LOAD DATA LOCAL); a backup "
                                       "carries SQL only.")
                          .arg(m_statement.line());
        else if (m_firstRefusal.isEmpty())
            m_firstRefusal = notWritten(m_statement.line());
    }
    m_statement.clear();
    m_in.capture(nullptr);
    m_capturing = false;
    return refusal;
}

QString Reader::skipLine()
{
    for (int c = m_in.peek(); c >= 0 && c != '\n'; c = m_in.peek()) {
        if (isControl(c))
            return control(c);
        m_in.get();
    }
    return QString();
}

QString Reader::readComment()
{
    const int line = m_in.line();
    if (m_run != Run::None) {   // the server reads no comment inside one it runs
        beginToken();
        m_in.skip(2);
        return notWritten(lineOfIt(line));
    }
    const bool runs = m_in.peek(2) == '!' || (m_in.peek(2) == 'M' && m_in.peek(3) == '!');
    if (!runs) {
        if (m_statement.isEmpty()) {
            beginToken();   // quoted should it never close
        }
        m_in.skip(2);
        for (;;) {
            const int c = m_in.peek();
            if (c < 0)
                return notWritten(lineOfIt(line));
            if (isControl(c))
                return control(c);
            m_in.get();
            if (c == '*' && m_in.peek() == '/') {
                m_in.get();
                break;
            }
        }
        if (m_statement.isEmpty()) {
            m_in.capture(nullptr);
            m_capturing = false;
        }
        return QString();
    }
    // "/*!" or "/*M!", then a version of five or six digits, or none. The
    // server runs the code inside unless it is older than the version; for
    // "/*!" versions 50700 to 99999 never run.
    const bool maria = m_in.peek(2) == 'M';
    const int head = maria ? 4 : 3;
    int digits = 0;
    while (digits < 5 && isDigit(m_in.peek(head + digits)))
        ++digits;
    if (digits == 5 && isDigit(m_in.peek(head + 5)))
        digits = 6;
    m_run = Run::Always;
    if (digits >= 5) {
        long version = 0;
        for (int k = 0; k < digits; ++k)
            version = version * 10 + (m_in.peek(head + k) - '0');
        if (!maria && digits == 5 && version >= 50700) {
            // Never runs, where the client reads it as code.
            beginToken();
            m_in.skip(head + digits);
            return notWritten(lineOfIt(line));
        }
        if (maria || digits == 6)
            m_run = Run::Depends;
    } else {
        digits = 0;
    }
    if (m_run == Run::Depends) {
        // Elsewhere the statement is empty: it must consist of this comment.
        const bool alone = m_statement.isEmpty();
        beginToken();
        m_in.skip(head + digits);
        if (!alone)
            return notWritten(m_statement.line());
        return QString();
    }
    m_in.skip(head + digits);
    return QString();
}

QString Reader::readQuoted(int quote)
{
    const int line = m_in.line();
    beginToken();
    if (m_run == Run::Depends || m_mustEnd) {
        m_in.get();
        return notWritten(lineOfIt(line));
    }
    m_in.get();
    for (;;) {
        const int c = m_in.get();
        if (c < 0)
            return notWritten(lineOfIt(line));
        if (c == '\\') {
            // Names never hold one; there the client and the server would
            // not agree where the name ends.
            const int next = m_in.get();
            if (quote == '`' || next < 0)
                return notWritten(lineOfIt(line));
            keep(c);
            keep(next);
            continue;
        }
        if (quote == '`' && isControl(c))
            return control(c);
        if (c == quote) {
            if (m_in.peek() == quote) {
                m_in.get();
                keep(c);
                continue;
            }
            break;
        }
        keep(c);
    }
    addToken(quote == '`' ? DumpStatement::Name : DumpStatement::Text, line);
    return QString();
}

QString Reader::readWord()
{
    const int line = m_in.line();
    int ats = 0;
    while (m_in.peek() == '@' && ats < 2) {
        keep(m_in.get());
        ++ats;
    }
    while (DumpStatement::isWordByte(m_in.peek()))
        keep(m_in.get());
    // x'1F', b'01', N'text': one literal.
    if (ats == 0 && m_text.size() == 1 && std::strchr("xXbBnN", m_text[0]) && m_in.peek() == '\'') {
        m_text.clear();
        return readQuoted('\'');
    }
    addToken(DumpStatement::Word, line);
    return QString();
}

void Reader::readNumber()
{
    const int line = m_in.line();
    const int base = m_in.peek(1);
    if (m_in.peek() == '0' && (base == 'x' || base == 'X') && std::isxdigit(m_in.peek(2))) {
        m_in.skip(2);
        keep('0');
        keep(base);
        while (std::isxdigit(m_in.peek()))
            keep(m_in.get());
    } else if (m_in.peek() == '0' && (base == 'b' || base == 'B') && (m_in.peek(2) == '0' || m_in.peek(2) == '1')) {
        m_in.skip(2);
        keep('0');
        keep(base);
        while (m_in.peek() == '0' || m_in.peek() == '1')
            keep(m_in.get());
    } else {
        while (isDigit(m_in.peek()))
            keep(m_in.get());
        if (m_in.peek() == '.') {
            keep(m_in.get());
            while (isDigit(m_in.peek()))
                keep(m_in.get());
        }
        const int e = m_in.peek();
        if ((e == 'e' || e == 'E')
            && (isDigit(m_in.peek(1)) || ((m_in.peek(1) == '+' || m_in.peek(1) == '-') && isDigit(m_in.peek(2))))) {
            keep(m_in.get());
            keep(m_in.get());
            while (isDigit(m_in.peek()))
                keep(m_in.get());
        }
    }
    // Digits the server reads as the start of a name: "1abc".
    if (DumpStatement::isWordByte(m_in.peek())) {
        while (DumpStatement::isWordByte(m_in.peek()))
            keep(m_in.get());
        addToken(DumpStatement::Word, line);
        return;
    }
    addToken(DumpStatement::Number, line);
}

QString Reader::refusal()
{
    if (m_in.startsWith(kSandboxLine))
        m_in.skip(int(sizeof kSandboxLine) - 1);
    for (;;) {
        const int c = m_in.peek();
        if (c < 0)
            break;
        const int next = m_in.peek(1);
        QString refusal;
        if (isBlank(c)) {
            m_in.get();
            continue;
        }
        if (isControl(c))
            return control(c);
        const bool dashes = c == '-' && next == '-';
        if (m_run == Run::Depends
            && (c == '#' || c == ';' || c == '\\' || dashes || (c == '/' && next == '*'))) {
            beginToken();
            m_in.get();
            return notWritten(lineOfIt(m_in.line()));
        }
        if (c == '#' || (dashes && (m_in.peek(2) < 0 || isBlank(m_in.peek(2)) || isControl(m_in.peek(2))))) {
            if (dashes && isControl(m_in.peek(2)))
                return control(m_in.peek(2));
            refusal = skipLine();
        } else if (c == '/' && next == '*') {
            refusal = readComment();
        } else if (m_run != Run::None && c == '*' && next == '/') {
            m_in.skip(2);
            m_mustEnd = m_run == Run::Depends;
            m_run = Run::None;
        } else if (c == ';') {
            refusal = endStatement();
            m_in.get();
        } else if (c == '\\') {
            const int line = m_in.line();
            m_in.get();
            const int command = m_in.peek();
            return clientCommand(line, (QStringLiteral("\\") + (command > ' ' ? QChar(command) : QChar())).trimmed());
        } else if (m_mustEnd) {
            beginToken();
            m_in.get();
            return notWritten(m_statement.isEmpty() ? m_in.line() : m_statement.line());
        } else if (c == '\'' || c == '"' || c == '`') {
            refusal = readQuoted(c);
        } else if (isDigit(c) || (c == '.' && isDigit(next) && !m_statement.afterName())) {
            beginToken();
            readNumber();
        } else if (c == '@' || DumpStatement::isWordByte(c)) {
            beginToken();
            refusal = readWord();
        } else {
            beginToken();
            const int line = m_in.line();
            keep(m_in.get());
            addToken(DumpStatement::Mark, line);
        }
        if (!refusal.isEmpty())
            return refusal;
    }
    if (m_in.failed())
        return RestoreCheck::tr("The file cannot be read to its end.");
    if (m_run != Run::None)
        return notWritten(lineOfIt(m_in.line()));
    const QString refusal = endStatement();
    return refusal.isEmpty() ? m_firstRefusal : refusal;
}

} // namespace

DumpReading::DumpReading(QIODevice& file, const QString& schema)
    : m_file(file)
    , m_schema(schema.toUtf8())
{
}

QString DumpReading::refusal()
{
    Reader reader(m_file, m_schema);
    return reader.refusal();
}
