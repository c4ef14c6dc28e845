#include "restorecheck.h"

#include <QMap>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <QVector>

#include <algorithm>
#include <cctype>

namespace {

// The long forms of the client's own commands, none of them SQL.
const char* const kClientCommands[] = {
    "clear", "connect", "edit", "ego", "exit", "go", "nopager", "notee", "nowarning", "pager",
    "print", "prompt", "quit", "rehash", "sandbox", "source", "status", "system", "tee", "warnings"};

// The first line of the dump tool's output: a comment the server skips,
// which turns the client's sandbox on.
const char kSandboxLine[] = "/*M!999999\\- enable the sandbox mode */";

// What the dump tool's session settings may set, and to which values.
const char* const kCharsetSettings[] = {"character_set_client", "character_set_results", "collation_connection"};
const char* const kNumberSettings[] = {"unique_checks", "foreign_key_checks", "sql_notes", "note_verbosity"};

struct Token
{
    enum Kind { Word, Text, Name, Mark };   // Text quoted with ' or ", Name with `
    Kind kind;
    QByteArray text;
    int line;
};

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

bool isWordByte(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '$' || static_cast<unsigned char>(c) >= 0x80;
}

// One statement of the file as the dump tool writes them, read word by word.
class Statement
{
public:
    explicit Statement(const QVector<Token>& tokens)
        : t(tokens)
    {
    }

    bool ofAKindAnExportWrites() const
    {
        const int n = t.size();
        if (word(0, "DROP") && word(1, "TABLE") && word(2, "IF") && word(3, "EXISTS") && name(4) && n == 5)
            return true;
        if (word(0, "CREATE") && word(1, "TABLE") && name(2) && mark(3, '('))
            return true;
        if (word(0, "LOCK") && word(1, "TABLES") && name(2) && word(3, "WRITE") && n == 4)
            return true;
        if (word(0, "UNLOCK") && word(1, "TABLES") && n == 2)
            return true;
        // Keys turned off and on around the rows; what else a table may be
        // altered to is for the tables' comparison after the load.
        if (word(0, "ALTER") && word(1, "TABLE") && name(2) && !mark(3, '.'))
            return true;
        if (word(0, "INSERT") && word(1, "INTO") && name(2))
            return plainRows(3);
        if (word(0, "SET"))
            return sessionSettings();
        return false;
    }

    bool word(int k, const char* w) const
    {
        return k < t.size() && t[k].kind == Token::Word && t[k].text.compare(w, Qt::CaseInsensitive) == 0;
    }

private:
    bool name(int k) const
    {
        return k < t.size() && (t[k].kind == Token::Name || (t[k].kind == Token::Word && !t[k].text.startsWith('@')));
    }
    bool mark(int k, char m) const
    {
        return k < t.size() && t[k].kind == Token::Mark && t[k].text.at(0) == m;
    }
    bool userVariable(int k) const
    {
        return k < t.size() && t[k].kind == Token::Word && t[k].text.startsWith('@') && !t[k].text.startsWith("@@");
    }

    // Rows of literal values only: what a dump holds is data, never an
    // expression that reads or calls anything.
    bool plainRows(int k) const
    {
        if (mark(k, '(')) {
            for (++k; k < t.size() && !mark(k, ')'); ++k) {
                if (!name(k) && !mark(k, ','))
                    return false;
            }
            ++k;
        }
        if (!word(k, "VALUES") || k + 1 >= t.size())
            return false;
        for (++k; k < t.size(); ++k) {
            const Token& x = t[k];
            if (x.kind == Token::Text)
                continue;
            if (x.kind == Token::Mark && QByteArray("(),-+.").contains(x.text.at(0)))
                continue;
            if (x.kind == Token::Word
                && (std::isdigit(static_cast<unsigned char>(x.text.at(0))) || x.text.startsWith('_')
                    || x.text.compare("NULL", Qt::CaseInsensitive) == 0 || x.text.compare("x", Qt::CaseInsensitive) == 0
                    || x.text.compare("b", Qt::CaseInsensitive) == 0))
                continue;
            return false;
        }
        return true;
    }

    // A character set the client and the server read the file alike in:
    // in others a quote or a backslash may be half of a character.
    static bool plainCharset(const QByteArray& text)
    {
        const QByteArray lower = text.toLower();
        for (const char* prefix : {"utf8", "latin1", "ascii", "binary"})
            if (lower.startsWith(prefix))
                return true;
        return false;
    }

    // The dump tool's session settings: those it saves in user variables
    // and sets back, each to a value it writes. Anything else (another
    // account's or one's own password, a global setting, a mode that reads
    // quotes otherwise) is no part of a dump.
    bool sessionSettings() const
    {
        const int n = t.size();
        int k = 1;
        for (;;) {
            if (word(k, "NAMES")) {
                if (k + 1 >= n || t[k + 1].kind == Token::Mark || !plainCharset(t[k + 1].text))
                    return false;
                k += 2;
                if (word(k, "COLLATE")) {
                    if (k + 1 >= n || t[k + 1].kind == Token::Mark || !plainCharset(t[k + 1].text))
                        return false;
                    k += 2;
                }
            } else if (userVariable(k)) {
                if (!mark(k + 1, '=') || k + 2 >= n || t[k + 2].kind != Token::Word || !t[k + 2].text.startsWith("@@"))
                    return false;
                k += 3;
            } else if (k < n && t[k].kind == Token::Word) {
                if (!mark(k + 1, '=') || k + 2 >= n)
                    return false;
                const QByteArray setting = t[k].text.toLower();
                const Token& value = t[k + 2];
                bool ok = userVariable(k + 2);
                for (const char* s : kCharsetSettings)
                    if (setting == s)
                        ok = ok || (value.kind != Token::Mark && value.kind != Token::Name && plainCharset(value.text));
                for (const char* s : kNumberSettings)
                    if (setting == s)
                        ok = ok || (value.kind == Token::Word && (value.text == "0" || value.text == "1"));
                if (setting == "sql_mode")
                    ok = ok || (value.kind == Token::Text && value.text.compare("NO_AUTO_VALUE_ON_ZERO", Qt::CaseInsensitive) == 0);
                if (setting == "time_zone") {
                    static const QRegularExpression offset(QStringLiteral("^([+-]\\d{1,2}:\\d\\d|SYSTEM)$"));
                    ok = ok || (value.kind == Token::Text && offset.match(QString::fromLatin1(value.text)).hasMatch());
                }
                if (!ok)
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

    const QVector<Token>& t;
};

struct TableShape
{
    QString type;
    QString engine;
    QString options;
    QStringList columns;
    QStringList keys;          // primary and unique
    QStringList constraints;   // foreign keys and checks
    QMap<QString, QString> lookupIndexes;   // the others: name, columns
};

struct SchemaContents
{
    QMap<QString, TableShape> tables;
    QStringList triggers;
    QStringList routines;
    QStringList events;
};

class SchemaReader
{
public:
    SchemaReader(const QSqlDatabase& db, const QString& schema)
        : m_db(db)
        , m_schema(schema)
    {
    }

    bool read(SchemaContents* out, bool withObjects)
    {
        QSqlQuery q(m_db);
        q.setForwardOnly(true);
        if (!select(q, "SELECT TABLE_NAME, TABLE_TYPE, COALESCE(ENGINE, ''), COALESCE(CREATE_OPTIONS, '') "
                       "FROM information_schema.TABLES WHERE TABLE_SCHEMA = ?"))
            return false;
        while (q.next()) {
            TableShape& t = out->tables[q.value(0).toString()];
            t.type = q.value(1).toString();
            t.engine = q.value(2).toString();
            t.options = q.value(3).toString().trimmed();
        }

        if (!select(q, "SELECT TABLE_NAME, COLUMN_NAME, COLUMN_TYPE, IS_NULLABLE, COALESCE(COLLATION_NAME, ''), "
                       "EXTRA, COALESCE(GENERATION_EXPRESSION, '') FROM information_schema.COLUMNS "
                       "WHERE TABLE_SCHEMA = ? ORDER BY TABLE_NAME, ORDINAL_POSITION"))
            return false;
        while (q.next()) {
            QStringList parts{RestoreCheck::quoted(q.value(1).toString()), q.value(2).toString()};
            if (!q.value(4).toString().isEmpty())
                parts << QStringLiteral("COLLATE") << q.value(4).toString();
            parts << (q.value(3).toString() == QLatin1String("YES") ? QStringLiteral("NULL") : QStringLiteral("NOT NULL"));
            if (!q.value(5).toString().isEmpty())
                parts << q.value(5).toString();
            if (!q.value(6).toString().isEmpty())
                parts << QStringLiteral("AS (%1)").arg(q.value(6).toString());
            out->tables[q.value(0).toString()].columns << parts.join(QLatin1Char(' '));
        }

        if (!select(q, "SELECT TABLE_NAME, INDEX_NAME, NON_UNIQUE, COLUMN_NAME, SUB_PART "
                       "FROM information_schema.STATISTICS WHERE TABLE_SCHEMA = ? "
                       "ORDER BY TABLE_NAME, INDEX_NAME, SEQ_IN_INDEX"))
            return false;
        // table -> index -> (unique, columns)
        QMap<QString, QMap<QString, QPair<bool, QStringList>>> indexes;
        while (q.next()) {
            QString column = RestoreCheck::quoted(q.value(3).toString());
            if (!q.value(4).isNull())
                column += QStringLiteral("(%1)").arg(q.value(4).toString());
            auto& index = indexes[q.value(0).toString()][q.value(1).toString()];
            index.first = q.value(2).toInt() == 0;
            index.second << column;
        }
        for (auto table = indexes.cbegin(); table != indexes.cend(); ++table) {
            TableShape& t = out->tables[table.key()];
            for (auto index = table->cbegin(); index != table->cend(); ++index) {
                const QString columns = QStringLiteral("(%1)").arg(index->second.join(QStringLiteral(", ")));
                if (!index->first)
                    t.lookupIndexes.insert(index.key().toLower(), columns);
                else if (index.key() == QLatin1String("PRIMARY"))
                    t.keys << QStringLiteral("PRIMARY KEY ") + columns;
                else
                    t.keys << QStringLiteral("UNIQUE ") + columns;
            }
            std::sort(t.keys.begin(), t.keys.end());
        }

        if (!select(q, "SELECT c.TABLE_NAME, c.CONSTRAINT_TYPE, c.CONSTRAINT_NAME, COALESCE(k.CHECK_CLAUSE, ''), "
                       "COALESCE(r.UNIQUE_CONSTRAINT_SCHEMA, ''), COALESCE(r.REFERENCED_TABLE_NAME, ''), "
                       "COALESCE(r.UPDATE_RULE, ''), COALESCE(r.DELETE_RULE, '') "
                       "FROM information_schema.TABLE_CONSTRAINTS c "
                       "LEFT JOIN information_schema.CHECK_CONSTRAINTS k ON k.CONSTRAINT_SCHEMA = c.CONSTRAINT_SCHEMA "
                       "AND k.TABLE_NAME = c.TABLE_NAME AND k.CONSTRAINT_NAME = c.CONSTRAINT_NAME "
                       "LEFT JOIN information_schema.REFERENTIAL_CONSTRAINTS r ON r.CONSTRAINT_SCHEMA = c.CONSTRAINT_SCHEMA "
                       "AND r.TABLE_NAME = c.TABLE_NAME AND r.CONSTRAINT_NAME = c.CONSTRAINT_NAME "
                       "WHERE c.TABLE_SCHEMA = ? AND c.CONSTRAINT_TYPE NOT IN ('PRIMARY KEY', 'UNIQUE')"))
            return false;
        while (q.next()) {
            QString text = q.value(1).toString() + QLatin1Char(' ') + RestoreCheck::quoted(q.value(2).toString());
            if (!q.value(3).toString().isEmpty())
                text += QStringLiteral(" (%1)").arg(q.value(3).toString());
            if (!q.value(5).toString().isEmpty()) {
                // A key into another schema says so; one into its own does not,
                // so that the same key reads alike in both schemas.
                const QString schema = q.value(4).toString();
                text += QStringLiteral(" REFERENCES %1%2 ON UPDATE %3 ON DELETE %4")
                            .arg(schema == m_schema ? QString() : RestoreCheck::quoted(schema) + QLatin1Char('.'),
                                 RestoreCheck::quoted(q.value(5).toString()), q.value(6).toString(), q.value(7).toString());
            }
            out->tables[q.value(0).toString()].constraints << text;
        }
        for (TableShape& t : out->tables)
            std::sort(t.constraints.begin(), t.constraints.end());

        if (!withObjects)
            return true;
        return names(q, "SELECT TRIGGER_NAME FROM information_schema.TRIGGERS WHERE TRIGGER_SCHEMA = ?", &out->triggers)
            && names(q, "SELECT ROUTINE_NAME FROM information_schema.ROUTINES WHERE ROUTINE_SCHEMA = ?", &out->routines)
            && names(q, "SELECT EVENT_NAME FROM information_schema.EVENTS WHERE EVENT_SCHEMA = ?", &out->events);
    }

    QString error() const { return m_error; }

private:
    bool select(QSqlQuery& q, const char* sql)
    {
        if (q.prepare(QLatin1String(sql))) {
            q.addBindValue(m_schema);
            if (q.exec())
                return true;
        }
        m_error = q.lastError().text();
        return false;
    }

    bool names(QSqlQuery& q, const char* sql, QStringList* out)
    {
        if (!select(q, sql))
            return false;
        while (q.next())
            *out << q.value(0).toString();
        std::sort(out->begin(), out->end());
        return true;
    }

    QSqlDatabase m_db;
    QString m_schema;
    QString m_error;
};

// The keys to compare: primary and unique keys, and the lookup indexes that
// both tables name alike. A lookup index only one of them has is the
// configuration library's business: it makes its own when it loads the
// tables and drops those of earlier versions.
QStringList keysBeside(const TableShape& table, const TableShape& other)
{
    QStringList keys = table.keys;
    for (auto index = table.lookupIndexes.cbegin(); index != table.lookupIndexes.cend(); ++index) {
        if (other.lookupIndexes.contains(index.key()))
            keys << QStringLiteral("INDEX %1 %2").arg(RestoreCheck::quoted(index.key()), index.value());
    }
    return keys;
}

} // namespace

QString RestoreCheck::quoted(const QString& name)
{
    QString text = name;
    return QLatin1Char('`') + text.replace(QLatin1Char('`'), QLatin1String("``")) + QLatin1Char('`');
}

QString RestoreCheck::clientRefusal(const QByteArray& errors)
{
    static const QRegularExpression errorLine(
        QStringLiteral("^ERROR(?: (\\d+) \\([0-9A-Z]+\\))? at line (\\d+)(?: in file: '[^']*')?: (.*)$"));
    const QStringList lines = QString::fromLocal8Bit(errors).split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        const QRegularExpressionMatch m = errorLine.match(lines.at(i));
        if (!m.hasMatch())
            continue;
        const QString code = m.captured(1);
        const QString line = m.captured(2);
        // The server's words may go on over the next lines.
        const QString words = (QStringList{m.captured(3)} + lines.mid(i + 1)).join(QLatin1Char(' ')).simplified();

        // In binary mode the client names its own backslash commands; their
        // long forms reach the server, which finds no statement in them.
        static const QRegularExpression unknownCommand(QStringLiteral("^Unknown command '(.+)'\\.?$"));
        static const QRegularExpression near(QStringLiteral("near '([^\\s;']+)"));
        QString command;
        if (code.isEmpty()) {
            command = unknownCommand.match(words).captured(1);
        } else if (code == QLatin1String("1064")) {
            const QString word = near.match(words).captured(1).toLower();
            for (const char* c : kClientCommands)
                if (word == QLatin1String(c))
                    command = word;
        }
        if (!command.isEmpty()) {
            return tr("Line %1 of the file holds the command %2 of the database client; a backup carries SQL only.")
                .arg(line, command);
        }
        if (code.isEmpty() && words.contains(QLatin1String("sandbox"))) {
            return tr("Line %1 of the file holds a command of the database client; a backup carries SQL only.").arg(line);
        }
        if (code == QLatin1String("4166") || code == QLatin1String("1148")) {
            return tr("Line %1 of the file reads a file of this computer (LOAD DATA LOCAL); a backup carries SQL only.")
                .arg(line);
        }
        return tr("Line %1 of the file was refused: %2").arg(line, words.left(400));
    }
    return QString();
}

QString RestoreCheck::statementRefusal(const QByteArray& s)
{
    const QString clientCommand =
        tr("Line %1 of the file holds the command %2 of the database client; a backup carries SQL only.");
    // The file is cut where the client cuts it, and read as the server
    // reads it: a comment that begins with "!" is run.
    const int n = s.size();
    int i = s.startsWith(kSandboxLine) ? int(sizeof kSandboxLine) - 1 : 0;
    int line = 1;
    int start = -1;            // where the statement being read begins
    bool runComment = false;
    QVector<Token> tokens;
    QString firstRefusal;      // the client's commands are named before it
    const auto notWritten = [&s](int lineOfIt, int at, int end) {
        QString text = QString::fromUtf8(s.mid(at, end - at)).simplified();
        if (text.size() > 60)
            text = text.left(60) + QChar(0x2026);
        return tr("Line %1 of the file holds a statement that no export writes (%2); a backup carries tables and "
                  "their rows only.")
            .arg(QString::number(lineOfIt), text);
    };
    const auto endStatement = [&](int end) -> QString {
        if (tokens.isEmpty())
            return QString();
        const QVector<Token> read = std::move(tokens);
        tokens.clear();
        const Statement statement(read);
        const QString first = QString::fromUtf8(read.first().text).toLower();
        const int at = read.first().line;
        if (statement.ofAKindAnExportWrites())
            return QString();
        for (const char* c : kClientCommands)
            if (first == QLatin1String(c))
                return clientCommand.arg(QString::number(at), first);
        if (statement.word(0, "LOAD") && statement.word(1, "DATA") && statement.word(2, "LOCAL"))
            return tr("Line %1 of the file reads a file of this computer (LOAD DATA LOCAL); a backup carries SQL only.")
                .arg(at);
        if (firstRefusal.isEmpty())
            firstRefusal = notWritten(at, start, end);
        return QString();
    };
    const auto token = [&](Token::Kind kind, const QByteArray& text, int at, int lineOfIt) {
        if (tokens.isEmpty())
            start = at;
        tokens << Token{kind, text, lineOfIt};
    };

    while (i < n) {
        const char c = s.at(i);
        if (c == '\n') {
            ++line;
            ++i;
        } else if (isSpace(c)) {
            ++i;
        } else if (c == '#' || (c == '-' && i + 1 < n && s.at(i + 1) == '-' && (i + 2 == n || isSpace(s.at(i + 2))))) {
            while (i < n && s.at(i) != '\n')
                ++i;
        } else if (c == '/' && i + 1 < n && s.at(i + 1) == '*') {
            if (runComment)
                return notWritten(line, start < 0 ? i : start, i + 2);
            int j = i + 2;
            if (j < n && (s.at(j) == '!' || (s.at(j) == 'M' && j + 1 < n && s.at(j + 1) == '!'))) {
                j += s.at(j) == '!' ? 1 : 2;
                while (j < n && std::isdigit(static_cast<unsigned char>(s.at(j))))
                    ++j;
                runComment = true;
                i = j;
                continue;
            }
            const int end = s.indexOf("*/", j);
            if (end < 0)
                return notWritten(line, i, n);
            line += s.mid(i, end - i).count('\n');
            i = end + 2;
        } else if (runComment && c == '*' && i + 1 < n && s.at(i + 1) == '/') {
            runComment = false;
            i += 2;
        } else if (c == ';') {
            const QString refusal = endStatement(i);
            if (!refusal.isEmpty())
                return refusal;
            ++i;
        } else if (c == '\\') {
            return clientCommand.arg(QString::number(line), QString::fromUtf8(s.mid(i, 2)).trimmed());
        } else if (c == '\'' || c == '"' || c == '`') {
            const int at = i;
            const int firstLine = line;
            QByteArray text;
            bool closed = false;
            int j = i + 1;
            while (j < n) {
                const char d = s.at(j);
                if (d == '\\') {
                    // Names never hold one; there the client and the
                    // server would not agree where the name ends.
                    if (c == '`' || j + 1 == n)
                        return tokens.isEmpty() ? notWritten(firstLine, at, j + 2)
                                                : notWritten(tokens.first().line, start, j + 2);
                    if (s.at(j + 1) == '\n')
                        ++line;
                    text += s.mid(j, 2);
                    j += 2;
                    continue;
                }
                if (d == '\n')
                    ++line;
                if (d == c) {
                    if (j + 1 < n && s.at(j + 1) == c) {
                        text += c;
                        j += 2;
                        continue;
                    }
                    closed = true;
                    ++j;
                    break;
                }
                text += d;
                ++j;
            }
            if (!closed)
                return tokens.isEmpty() ? notWritten(firstLine, at, n) : notWritten(tokens.first().line, start, n);
            token(c == '`' ? Token::Name : Token::Text, text, at, firstLine);
            i = j;
        } else if (c == '@' || isWordByte(c)) {
            int j = i;
            while (j < n && s.at(j) == '@' && j - i < 2)
                ++j;
            while (j < n && isWordByte(s.at(j)))
                ++j;
            token(Token::Word, s.mid(i, j - i), i, line);
            i = j;
        } else {
            token(Token::Mark, QByteArray(1, c), i, line);
            ++i;
        }
    }
    if (runComment)
        return notWritten(line, start < 0 ? n : start, n);
    const QString refusal = endStatement(n);
    return refusal.isEmpty() ? firstRefusal : refusal;
}

QString RestoreCheck::loadedTablesRefusal(const QSqlDatabase& db, const QString& live, const QString& scratch,
                                          QStringList* tables)
{
    SchemaContents loaded, own;
    SchemaReader loadedReader(db, scratch);
    SchemaReader ownReader(db, live);
    if (!loadedReader.read(&loaded, true) || !ownReader.read(&own, false)) {
        return tr("The tables cannot be compared: %1")
            .arg(loadedReader.error().isEmpty() ? ownReader.error() : loadedReader.error());
    }

    // They would move with their tables, or run later with other rights.
    if (!loaded.triggers.isEmpty())
        return tr("The file brings the trigger %1; a backup carries tables only.").arg(quoted(loaded.triggers.first()));
    if (!loaded.routines.isEmpty())
        return tr("The file brings the routine %1; a backup carries tables only.").arg(quoted(loaded.routines.first()));
    if (!loaded.events.isEmpty())
        return tr("The file brings the event %1; a backup carries tables only.").arg(quoted(loaded.events.first()));

    const QString none = tr("none");
    const auto listed = [&none](const QStringList& items) {
        return items.isEmpty() ? none : items.join(QStringLiteral(", "));
    };
    for (auto it = loaded.tables.cbegin(); it != loaded.tables.cend(); ++it) {
        const QString name = quoted(it.key());
        const TableShape& file = it.value();
        if (file.type == QLatin1String("VIEW"))
            return tr("The file brings the view %1; a backup carries tables only.").arg(name);
        if (file.type != QLatin1String("BASE TABLE"))
            return tr("The file brings %1, which is no plain table (%2); a backup carries tables only.")
                .arg(name, file.type.toLower());
        const auto ownTable = own.tables.constFind(it.key());
        if (ownTable == own.tables.cend() || ownTable->type != QLatin1String("BASE TABLE"))
            return tr("The file brings the table %1, which this configuration does not have.").arg(name);
        const TableShape& mine = ownTable.value();

        for (int i = 0; i < qMax(file.columns.size(), mine.columns.size()); ++i) {
            const QString theirs = file.columns.value(i, tr("no column"));
            const QString ours = mine.columns.value(i, tr("no column"));
            if (theirs != ours)
                return tr("The table %1 in the file differs from this configuration's table in column %2: %3 "
                          "instead of %4.")
                    .arg(name, QString::number(i + 1), theirs, ours);
        }
        QStringList theirKeys = keysBeside(file, mine), ourKeys = keysBeside(mine, file);
        std::sort(theirKeys.begin(), theirKeys.end());
        std::sort(ourKeys.begin(), ourKeys.end());
        if (theirKeys != ourKeys)
            return tr("The table %1 in the file has the keys %2 instead of %3.").arg(name, listed(theirKeys), listed(ourKeys));
        if (file.constraints != mine.constraints)
            return tr("The table %1 in the file has the constraints %2 instead of %3.")
                .arg(name, listed(file.constraints), listed(mine.constraints));
        if (file.engine != mine.engine)
            return tr("The table %1 in the file uses the engine %2 instead of %3.").arg(name, file.engine, mine.engine);
        if (file.options != mine.options)
            return tr("The table %1 in the file has the table options %2 instead of %3.")
                .arg(name, file.options.isEmpty() ? none : file.options, mine.options.isEmpty() ? none : mine.options);
    }
    *tables = loaded.tables.keys();
    return QString();
}
