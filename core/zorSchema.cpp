/*
 * Checks and records the database schema version, and builds the tool command and message shown
 * when a database is behind. Check reads the version in its own transaction and rolls back.
 * WriteVersion stores Version in row ID 1 and commits.
 */
#include "zorSchema.h"

#include "fbError.h"
#include "fbQuery.h"
#include "fbTransaction.h"
#include "zorLog.h"
#include "zorPaths.h"
#include "zorResources.h"

#include <QFileInfo>

namespace zorSchema {

TState Check(TFbConnection &connection, int *found)
{
    // found is zeroed first, so it reads 0 after any failure.
    if (found)
        *found = 0;
    try {
        TFbTransaction tr(connection, QStringLiteral("TransSchema"), true);
        TFbQuery q(tr, QStringLiteral("SELECT WERSJA FROM SCHEMAT_POBIERZ_WERSJE"));
        q.Open();
        // No row counts as version 0, which is Incomplete; any version at or above Version is
        // Complete.
        const int version = q.Next() ? q.FieldByName("WERSJA").AsInt() : 0;
        q.Close();
        tr.Rollback();
        if (found)
            *found = version;
        return version >= Version ? TState::Complete : TState::Incomplete;
    } catch (const TFbError &e) {
        zorLog::Write(QStringLiteral("Schema check"), e.Message());
        // A missing procedure or table is an unfinished database; a lost
        // link tells nothing about it.
        return e.IsConnectionLost() ? TState::Unreadable : TState::Incomplete;
    } catch (...) {
        // Any other exception is treated as telling nothing about the schema.
        return TState::Unreadable;
    }
}

void WriteVersion(TFbConnection &connection)
{
    TFbTransaction tr(connection, QStringLiteral("TransSchema"));
    TFbQuery q(tr,
               QStringLiteral("UPDATE OR INSERT INTO SCHEMAT_WERSJA (ID, WERSJA) VALUES (1, :WERSJA) MATCHING (ID)"));
    q.ParamByName("WERSJA").SetInt(Version);
    // Database errors are not caught here and reach the caller; the commit only runs when the
    // statement succeeded.
    q.Execute();
    tr.Commit();
}

QString RecreateCommand(bool local, const QString &host, const QString &database)
{
    const QString tool = QStringLiteral("tremola-dbtool");
    // Paths are compared in absolute form, so a relative path to the default local database also
    // gets first-start.
    if (local && QFileInfo(database).absoluteFilePath() == QFileInfo(zorPaths::LocalDatabaseFile()).absoluteFilePath())
        return tool + QStringLiteral(" first-start");
    if (local)
        return tool + QStringLiteral(" create-local ") + database;
    return tool + QStringLiteral(" create-remote ") + host + u' ' + database;
}

QString IncompleteMessage(bool local, const QString &host, const QString &database, int language)
{
    const QString name = local ? database : host + u':' + database;
    const QString text =
        language > 0 ? zorResources::TextIn(language, QStringLiteral("strtxtSchema_001")) : strtxtSchema_001;
    return zorFormat(text, name, RecreateCommand(local, host, database));
}

} // namespace zorSchema
