/*
 * Both scanners walk the text through one lexer step, Skip, which recognizes quoted text and
 * comments so they are copied or jumped over whole. ParseNamedParams rebuilds the SQL with :NAME
 * markers turned into '?' and collects the names in order; SplitScript cuts a script at the
 * current terminator, switches terminators on SET TERM and counts lines for each statement's
 * start.
 */
#include "fbSqlText.h"

#include <QRegularExpression>

namespace {

bool IsIdentStart(QChar c)
{
    return c.isLetter() || c == QLatin1Char('_');
}

// Digits and '$' are allowed only after the first character, so :P1 and :A$B are whole names while
// :1 is no marker.
bool IsIdentChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$');
}

enum class TSkip { None, Literal, Comment };

// When a literal, quoted identifier or comment starts at i, returns the
// index just past it (a line comment ends before its newline).
int Skip(const QString &s, int i, TSkip *kind)
{
    // Returns i unchanged, kind None, when nothing starts here; an unterminated literal or comment
    // runs to n.
    const int n = s.size();
    const QChar c = s.at(i);
    const QChar next = i + 1 < n ? s.at(i + 1) : QChar();
    *kind = TSkip::None;
    if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
        *kind = TSkip::Literal;
        int j = i + 1;
        while (j < n) {
            if (s.at(j) == c) {
                // In 'it''s' the pair at indexes 3 and 4 is skipped, so the literal ends at 7,
                // past the last quote.
                if (j + 1 < n && s.at(j + 1) == c) { // doubled quote inside
                    j += 2;
                    continue;
                }
                return j + 1;
            }
            ++j;
        }
        return n;
    }
    if (c == QLatin1Char('-') && next == QLatin1Char('-')) {
        *kind = TSkip::Comment;
        const int j = s.indexOf(QLatin1Char('\n'), i);
        return j < 0 ? n : j;
    }
    if (c == QLatin1Char('/') && next == QLatin1Char('*')) {
        *kind = TSkip::Comment;
        const int j = s.indexOf(QLatin1String("*/"), i + 2);
        return j < 0 ? n : j + 2;
    }
    // Alternative string literal: q'<delim>...<closing delim>'
    if ((c == QLatin1Char('q') || c == QLatin1Char('Q')) && next == QLatin1Char('\'') && i + 2 < n
        && (i == 0 || !IsIdentChar(s.at(i - 1)))) {
        *kind = TSkip::Literal;
        // The character after q' picks the closer: brackets map to their partners, others close
        // themselves, so q'{a'b}' ends after "}'".
        QChar close = s.at(i + 2);
        if (close == QLatin1Char('('))
            close = QLatin1Char(')');
        else if (close == QLatin1Char('{'))
            close = QLatin1Char('}');
        else if (close == QLatin1Char('['))
            close = QLatin1Char(']');
        else if (close == QLatin1Char('<'))
            close = QLatin1Char('>');
        for (int j = i + 3; j + 1 < n; ++j)
            if (s.at(j) == close && s.at(j + 1) == QLatin1Char('\''))
                return j + 2;
        return n;
    }
    return i;
}

} // namespace

QString TFbSqlText::ParseNamedParams(const QString &sql, QStringList *names)
{
    QString out;
    out.reserve(sql.size());
    const int n = sql.size();
    int i = 0;
    while (i < n) {
        TSkip kind;
        const int j = Skip(sql, i, &kind);
        if (j != i) {
            out += QStringView(sql).mid(i, j - i);
            i = j;
            continue;
        }
        const QChar c = sql.at(i);
        // A colon starts a marker only before a letter or '_', so "::" and ":1" are copied
        // unchanged.
        if (c == QLatin1Char(':') && i + 1 < n && IsIdentStart(sql.at(i + 1))) {
            int e = i + 1;
            while (e < n && IsIdentChar(sql.at(e)))
                ++e;
            // :id and :ID give the same name, ID.
            names->append(sql.mid(i + 1, e - i - 1).toUpper());
            out += QLatin1Char('?');
            i = e;
            continue;
        }
        // The empty entry keeps names aligned with the '?' marks in the output.
        if (c == QLatin1Char('?'))
            names->append(QString());
        out += c;
        ++i;
    }
    return out;
}

QList<TFbSqlText::TStatement> TFbSqlText::SplitScript(const QString &script)
{
    static const QRegularExpression setTerm(QStringLiteral("^SET\\s+TERM\\s+(\\S+)$"),
                                            QRegularExpression::CaseInsensitiveOption);

    QList<TStatement> result;
    QString term = QStringLiteral(";");
    const int n = script.size();
    int start = -1;      // first code character of the current statement
    int lineCounted = 0; // newlines are counted up to this index
    int line = 1;

    auto finish = [&](int end) {
        if (start < 0)
            return;
        // Lines are counted lazily up to the statement's start: in "a;\n\nb;" the second statement
        // starts after two newlines, so its line is 3.
        line += script.mid(lineCounted, start - lineCounted).count(QLatin1Char('\n'));
        lineCounted = start;
        TStatement statement;
        statement.text = script.mid(start, end - start).trimmed();
        statement.line = line;
        start = -1;
        // Matched after trimming; a SET TERM statement only switches the terminator and is not
        // returned.
        const QRegularExpressionMatch m = setTerm.match(statement.text);
        if (m.hasMatch()) {
            term = m.captured(1);
            return;
        }
        result.append(statement);
    };

    int i = 0;
    while (i < n) {
        TSkip kind;
        const int j = Skip(script, i, &kind);
        if (j != i) {
            // Only a literal or code starts a statement; comments before code do not, so they stay
            // out of its text.
            if (kind == TSkip::Literal && start < 0)
                start = i;
            i = j;
            continue;
        }
        if (QStringView(script).mid(i).startsWith(term)) {
            const int length = term.size(); // finish() may switch to a new terminator
            finish(i);
            i += length;
            continue;
        }
        if (start < 0 && !script.at(i).isSpace())
            start = i;
        ++i;
    }
    // Text after the last terminator becomes a statement only if it held code or a literal.
    finish(n);
    return result;
}
