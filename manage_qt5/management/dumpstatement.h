// One statement of a backup file, given word by word as the file is read,
// against the kinds of statement the dump tool writes. It keeps only its
// first words; those after them are checked as they come and forgotten.
#ifndef DUMPSTATEMENT_H
#define DUMPSTATEMENT_H

#include <QByteArray>
#include <QVector>

#include <string>

class DumpStatement
{
public:
    enum Kind { Word, Number, Text, Name, Mark };   // Text quoted with ' or ", Name with `

    // schema: the one the file is loaded into, the only one a name may be
    // qualified with.
    explicit DumpStatement(const QByteArray& schema);

    // text: the word, or its first bytes when cut.
    void add(Kind kind, const std::string& text, bool cut, int line);
    void clear();

    bool isEmpty() const { return m_count == 0; }
    int line() const { return m_line; }   // of its first word
    QByteArray firstWord() const;
    bool word(int k, const char* w) const;
    // The client's command that changes where it cuts statements.
    bool namesClientDelimiter() const { return m_delimiter; }
    // Whether a "." now qualifies a name (rather than begins a number).
    bool afterName() const { return m_prevNameLike; }

    bool ofAKindAnExportWrites() const;

    static bool isWordByte(int c);
    static bool sameWord(const std::string& text, const char* word);
    static bool sameWord(const QByteArray& text, const char* word);

private:
    struct Token
    {
        Kind kind;
        QByteArray text;
        bool cut;
    };

    bool name(int k) const;
    bool mark(int k, char m) const;
    int tableName(int k) const;
    bool userVariable(int k) const;
    bool systemVariable(int k) const;
    bool setting(int k) const;
    bool insertHead() const;
    void addToRows(Kind kind, const std::string& text, bool cut);
    bool charset(int k) const;
    bool collation(int k) const;
    bool writtenValue(const QByteArray& settingName, int k) const;
    bool sessionSettings() const;

    QByteArray m_schema;
    QVector<Token> m_head;
    int m_count = 0;
    int m_line = 0;
    bool m_elsewhere = false;   // a name qualified with another schema
    bool m_delimiter = false;
    bool m_prevNameLike = false;
    bool m_prevCut = false;
    std::string m_prevText;
    bool m_inRows = false;      // after INSERT ... VALUES
    int m_rows = 0;
    bool m_rowsPlain = true;
    bool m_afterIntroducer = false;
};

#endif
