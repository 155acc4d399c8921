#pragma once

#include <QString>

class TFbConnection;

// Runs isql-style SQL scripts: statements end with the current terminator
// (';' until a "SET TERM x ;" line changes it), comments and quoted text
// may hold anything. Each statement runs in its own transaction, committed
// at once, so that objects created by DDL are usable by the statements
// after it. isql's client settings (SET SQL DIALECT, SET NAMES, SET AUTODDL
// and the like) and COMMIT are skipped.
//
// An error stops the script and throws TFbError whose message starts with
// the script name, the line where the statement begins and the statement's
// first line.
class TFbScript {
public:
    explicit TFbScript(TFbConnection &connection);

    // Returns the count of statements executed.
    int Run(const QString &text, const QString &name = QString());
    int RunFile(const QString &path);

    // Runs the scripts named in <folder>/scripts.txt, one file name per
    // line, in order (blank lines and lines starting with '#' skipped).
    // Returns the count of statements executed.
    static int RunScriptFolder(TFbConnection &connection, const QString &folder);

private:
    TFbConnection &Connection_;
};
