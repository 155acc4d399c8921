/*
 * Executes script text one statement at a time: SplitScript supplies the statements, isql client
 * commands are skipped, unsupported ones stop the run, and the rest go straight to the
 * attachment's execute inside one TFbTransaction that is started and committed around each
 * statement. RunScriptFolder calls RunFile for each listed name, and RunFile calls Run.
 */
#include "fbScript.h"
#include "fbConnection.h"
#include "fbError.h"
#include "fbSqlText.h"
#include "fbStatus.h"
#include "fbTransaction.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

bool IsClientCommand(const QString &statement)
{
    // COMMIT must be the whole statement, while a SET option needs only a word boundary after it;
    // SET TERM is absent because SplitScript already removed those statements.
    static const QRegularExpression client(
        QStringLiteral("^(SET\\s+(SQL\\s+DIALECT|NAMES|AUTODDL|AUTO|BAIL|ECHO|LIST|STATS|PLAN|PLANONLY|"
                       "WARNINGS|WNG|HEADING|BLOBDISPLAY|BLOB|COUNT|TIME|ROWCOUNT|WIDTH|SQLDA_DISPLAY)\\b"
                       "|COMMIT(\\s+WORK)?$)"),
        QRegularExpression::CaseInsensitiveOption);
    return client.match(statement).hasMatch();
}

bool IsUnsupported(const QString &statement)
{
    // Anchored at the start, so these words inside a procedure body do not match.
    static const QRegularExpression unsupported(
        QStringLiteral("^(CREATE\\s+(DATABASE|SCHEMA)|CONNECT|ROLLBACK|INPUT|OUTPUT|SHELL|QUIT|EXIT)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    return unsupported.match(statement).hasMatch();
}

QString ReadText(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw TFbError(QStringLiteral("Cannot read %1: %2").arg(path, file.errorString()));
    return QString::fromUtf8(file.readAll());
}

} // namespace

TFbScript::TFbScript(TFbConnection &connection) : Connection_(connection) {}

int TFbScript::Run(const QString &text, const QString &name)
{
    const QString scriptName = name.isEmpty() ? QStringLiteral("script") : name;
    TFbTransaction transaction(Connection_, QStringLiteral("script"));
    int executed = 0;
    for (const TFbSqlText::TStatement &statement : TFbSqlText::SplitScript(text)) {
        const QString context = QStringLiteral("%1, line %2: %3")
                                    .arg(scriptName)
                                    .arg(statement.line)
                                    .arg(statement.text.section(QLatin1Char('\n'), 0, 0).trimmed());
        if (IsClientCommand(statement.text))
            continue;
        if (IsUnsupported(statement.text))
            throw TFbError(QStringLiteral("%1\nThis statement is not supported in scripts").arg(context));
        try {
            transaction.Start();
            const QByteArray sql = statement.text.toUtf8();
            TFbStatus status;
            Connection_.Attachment()->execute(&status, transaction.Handle(), unsigned(sql.size()), sql.constData(), 3,
                                              nullptr, nullptr, nullptr, nullptr);
            transaction.Commit();
        } catch (const TFbError &e) {
            // The rollback ends the failed statement's transaction; statements committed before it
            // stay, and the rethrow stops the whole script.
            transaction.Rollback();
            throw e.WithContext(context);
        }
        ++executed;
    }
    return executed;
}

int TFbScript::RunFile(const QString &path)
{
    return Run(ReadText(path), QFileInfo(path).fileName());
}

int TFbScript::RunScriptFolder(TFbConnection &connection, const QString &folder)
{
    const QDir dir(folder);
    const QString list = ReadText(dir.filePath(QStringLiteral("scripts.txt")));
    TFbScript script(connection);
    int executed = 0;
    for (const QString &line : list.split(QLatin1Char('\n'))) {
        const QString name = line.trimmed();
        if (name.isEmpty() || name.startsWith(QLatin1Char('#')))
            continue;
        // Names are relative to the folder; a failing file throws, so the files after it do not
        // run.
        executed += script.RunFile(dir.filePath(name));
    }
    return executed;
}
