#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Lexical helpers over SQL text: both know where string literals
// ('...', q'{...}'), quoted identifiers ("...") and comments (-- and /* */)
// begin and end, so that nothing inside them is taken for a parameter
// marker or a statement terminator.
class TFbSqlText {
public:
    struct TStatement {
        QString text; // without the terminator and leading comments, trimmed
        int line = 0; // 1-based line of the statement's first character
    };

    // Replaces every :NAME marker by '?' and appends the upper-cased name
    // to *names, one entry per marker in order; a '?' already in the text
    // is kept and gives an empty name.
    static QString ParseNamedParams(const QString &sql, QStringList *names);

    // Splits an isql-style script into statements on the current
    // terminator, following SET TERM lines (which are not returned).
    // Statements made only of comments are dropped. Text after the last
    // terminator counts as a statement when it holds any code.
    static QList<TStatement> SplitScript(const QString &script);
};
