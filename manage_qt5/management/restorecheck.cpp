/*
 * Answers each question about a backup with a translated reason, or with an empty string when
 * there is no objection. The client's error output is parsed with patterns, the statements go to
 * DumpReading, and the loaded tables are judged by letting one SchemaReader per schema fill a
 * SchemaContents from information_schema. The reader turns columns, keys and constraints into text
 * of one fixed form, so comparing two tables is plain string equality and the same text can be
 * shown in the message. The first objection found ends a check.
 */
#include "restorecheck.h"

#include "dumpreading.h"

#include <QBuffer>
#include <QMap>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>

namespace {

// The long forms of the client's own commands, none of them SQL.
const char* const kClientCommands[] = {
    "charset", "clear", "connect", "delimiter", "edit", "ego", "exit", "go", "nopager", "notee", "nowarning",
    "pager", "print", "prompt", "quit", "rehash", "sandbox", "source", "status", "system", "tee", "warnings"};

// One table reduced to comparable text. columns keeps the table's own order, because a different
// order counts as a difference; keys and constraints are sorted, because their order means
// nothing.
struct TableShape
{
    QString type;
    // Empty where the server reports NULL, as it does for a view.
    QString engine;
    QString options;
    QStringList columns;
    // Without the key's name, so a unique key that is only named differently compares equal.
    QStringList keys;          // primary and unique
    QStringList constraints;   // foreign keys and checks
    // The name is in lower case here, so that names differing only in case meet in keysBeside.
    QMap<QString, QString> lookupIndexes;   // the others: name, columns
};

// The map sorts the tables by name, so the same schemas give the same first objection each time.
// The three lists stay empty when read() is told to leave the objects out.
struct SchemaContents
{
    QMap<QString, TableShape> tables;
    QStringList triggers;
    QStringList routines;
    QStringList events;
};

// Reads one schema over a connection the caller has opened. error() has something to say only
// after read() returned false.
class SchemaReader
{
public:
    SchemaReader(const QSqlDatabase& db, const QString& schema)
        : m_db(db)
        , m_schema(schema)
    {
    }

    // Runs the queries one after another and gathers their rows by table name. It appends to what
    // out already holds, so out must start empty: a second read into it would double columns and
    // keys. After false, out may be partly filled and is not to be compared.
    bool read(SchemaContents* out, bool withObjects)
    {
        QSqlQuery q(m_db);
        // Each result is walked once from start to end, so the driver need not keep rows for going
        // back.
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
            // The parts follow a fixed order: name, type, collation, nullability, extra,
            // expression. A row of id, int(11), NO, no collation and auto_increment becomes "`id`
            // int(11) NOT NULL auto_increment".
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
        // There is one row for each column of an index, sorted by its place in the index, so
        // appending keeps the column order: (a, b) and (b, a) stay different keys.
        while (q.next()) {
            QString column = RestoreCheck::quoted(q.value(3).toString());
            // SUB_PART is NULL when the whole column is indexed; a prefix of 10 characters of name
            // gives "`name`(10)".
            if (!q.value(4).isNull())
                column += QStringLiteral("(%1)").arg(q.value(4).toString());
            auto& index = indexes[q.value(0).toString()][q.value(1).toString()];
            // The server stores the negative, so 0 means unique.
            index.first = q.value(2).toInt() == 0;
            index.second << column;
        }
        for (auto table = indexes.cbegin(); table != indexes.cend(); ++table) {
            TableShape& t = out->tables[table.key()];
            for (auto index = table->cbegin(); index != table->cend(); ++index) {
                const QString columns = QStringLiteral("(%1)").arg(index->second.join(QStringLiteral(", ")));
                // Lookup indexes keep their names, since only those named alike on both sides are
                // compared; for the other keys the columns alone count.
                if (!index->first)
                    t.lookupIndexes.insert(index.key().toLower(), columns);
                else if (index.key() == QLatin1String("PRIMARY"))
                    t.keys << QStringLiteral("PRIMARY KEY ") + columns;
                else
                    t.keys << QStringLiteral("UNIQUE ") + columns;
            }
            // The map ran by index name, which the texts no longer carry. Unsorted, the same two
            // unique keys under other names could come out in another order and look different.
            std::sort(t.keys.begin(), t.keys.end());
        }

        // A row is either a check or a foreign key, so one of the two joins finds nothing and
        // COALESCE makes its columns empty strings, which the loop below tests. The table name is
        // part of both joins because a constraint name can occur in more than one table.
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
            // A foreign key fk_dev to the table device of the same schema reads "FOREIGN KEY
            // `fk_dev` REFERENCES `device` ON UPDATE CASCADE ON DELETE RESTRICT", given those
            // rules.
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
        // The query sets no order, and the lists are later compared element by element.
        for (TableShape& t : out->tables)
            std::sort(t.constraints.begin(), t.constraints.end());

        if (!withObjects)
            return true;
        // The first query that fails stops the chain, so m_error keeps its message.
        return names(q, "SELECT TRIGGER_NAME FROM information_schema.TRIGGERS WHERE TRIGGER_SCHEMA = ?", &out->triggers)
            && names(q, "SELECT ROUTINE_NAME FROM information_schema.ROUTINES WHERE ROUTINE_SCHEMA = ?", &out->routines)
            && names(q, "SELECT EVENT_NAME FROM information_schema.EVENTS WHERE EVENT_SCHEMA = ?", &out->events);
    }

    QString error() const { return m_error; }

private:
    // Binds the schema name as a value, never as part of the SQL text; each sql passed in
    // therefore needs exactly one placeholder. Preparing q again drops its previous result, so the
    // caller must have read those rows first.
    bool select(QSqlQuery& q, const char* sql)
    {
        if (q.prepare(QLatin1String(sql))) {
            q.addBindValue(m_schema);
            if (q.exec())
                return true;
        }
        // Reached by a failed prepare as well as a failed exec; lastError() belongs to whichever
        // came last.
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
    // Called once for each side with the arguments swapped, so a shared index enters both lists.
    // If it covers (a) here and (b) there, the lists differ; if only one side has it, neither list
    // mentions it.
    for (auto index = table.lookupIndexes.cbegin(); index != table.lookupIndexes.cend(); ++index) {
        if (other.lookupIndexes.contains(index.key()))
            keys << QStringLiteral("INDEX %1 %2").arg(RestoreCheck::quoted(index.key()), index.value());
    }
    return keys;
}

} // namespace

// Doubles each backtick inside the name, so that it cannot end the quoting early: a`b becomes
// `a``b`. The copy is needed because replace() changes the string in place.
QString RestoreCheck::quoted(const QString& name)
{
    QString text = name;
    return QLatin1Char('`') + text.replace(QLatin1Char('`'), QLatin1String("``")) + QLatin1Char('`');
}

// Only the first line that looks like an error is used, with all later lines taken as the rest of
// its message.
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
        // Takes the first word the server quotes and stops at a blank, a semicolon or a quote:
        // "near 'source x.sql'" gives source.
        static const QRegularExpression near(QStringLiteral("near '([^\\s;']+)"));
        QString command;
        if (code.isEmpty()) {
            command = unknownCommand.match(words).captured(1);
        } else if (code == QLatin1String("1064")) {
            // A syntax error counts as a client command only if that word is in the list;
            // otherwise command stays empty and the general message at the end applies.
            const QString word = near.match(words).captured(1).toLower();
            if (isClientCommand(word.toUtf8()))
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
        // The server may quote a long piece of the statement, so its words are cut at 400
        // characters.
        return tr("Line %1 of the file was refused: %2").arg(line, words.left(400));
    }
    return QString();
}

// Compares the whole word without regard to case: SOURCE matches, sources does not.
bool RestoreCheck::isClientCommand(const QByteArray& word)
{
    for (const char* c : kClientCommands)
        if (word.compare(c, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

QString RestoreCheck::statementRefusal(QIODevice& file, const QString& schema)
{
    return DumpReading(file, schema).refusal();
}

// Wraps the bytes in a buffer that lives for this call. The data is set first, since an open
// QBuffer does not accept new data.
QString RestoreCheck::statementRefusal(const QByteArray& file, const QString& schema)
{
    QBuffer buffer;
    buffer.setData(file);
    buffer.open(QIODevice::ReadOnly);
    return statementRefusal(buffer, schema);
}

// Runs from the broadest objection to the finest: unreadable schemas, foreign objects, then table
// by table. tables is written only when everything matched, and is left alone on a refusal.
QString RestoreCheck::loadedTablesRefusal(const QSqlDatabase& db, const QString& live, const QString& scratch,
                                          QStringList* tables)
{
    SchemaContents loaded, own;
    SchemaReader loadedReader(db, scratch);
    SchemaReader ownReader(db, live);
    // If the scratch schema cannot be read, the live one is not tried and its error stays empty;
    // the message picks the reader that failed. Triggers, routines and events matter only in the
    // file, so they are not read for the live schema.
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
    // Walks the file's tables only, so a live table that the file lacks is no objection.
    for (auto it = loaded.tables.cbegin(); it != loaded.tables.cend(); ++it) {
        const QString name = quoted(it.key());
        const TableShape& file = it.value();
        if (file.type == QLatin1String("VIEW"))
            return tr("The file brings the view %1; a backup carries tables only.").arg(name);
        if (file.type != QLatin1String("BASE TABLE"))
            return tr("The file brings %1, which is no plain table (%2); a backup carries tables only.")
                .arg(name, file.type.toLower());
        // The name must match exactly, case included, and a live view of that name does not count
        // as a table.
        const auto ownTable = own.tables.constFind(it.key());
        if (ownTable == own.tables.cend() || ownTable->type != QLatin1String("BASE TABLE"))
            return tr("The file brings the table %1, which this configuration does not have.").arg(name);
        const TableShape& mine = ownTable.value();

        // Runs to the longer list, and value() fills the shorter one. With five columns in the
        // file and six here, i = 5 compares "no column" with the sixth and the message names
        // column 6.
        for (int i = 0; i < qMax(file.columns.size(), mine.columns.size()); ++i) {
            const QString theirs = file.columns.value(i, tr("no column"));
            const QString ours = mine.columns.value(i, tr("no column"));
            if (theirs != ours)
                return tr("The table %1 in the file differs from this configuration's table in column %2: %3 "
                          "instead of %4.")
                    .arg(name, QString::number(i + 1), theirs, ours);
        }
        // The shared lookup indexes were appended behind the sorted keys, so both lists are sorted
        // again before they are compared.
        QStringList theirKeys = keysBeside(file, mine), ourKeys = keysBeside(mine, file);
        std::sort(theirKeys.begin(), theirKeys.end());
        std::sort(ourKeys.begin(), ourKeys.end());
        if (theirKeys != ourKeys)
            return tr("The table %1 in the file has the keys %2 instead of %3.").arg(name, listed(theirKeys), listed(ourKeys));
        // Both lists left the reader sorted, so they can be compared as they are.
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
