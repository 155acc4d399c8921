/*
 * Tests that TFbScript runs SQL script text, written in the isql style, against a freshly created
 * test database, and that a folder of scripts runs in the order its list file gives. Each test
 * builds a TTestDatabase, connects, and passes the text or folder to TFbScript. It then checks the
 * outcome through its own transactions and queries. A failure is expected as a TFbError whose
 * message names the script file and the line where the failing statement starts, and the
 * statements before it stay committed. The schema test loads the project's own script folder and
 * is skipped while its list file is absent.
 */
#include "fbQuery.h"
#include "fbRun.h"
#include "fbScript.h"
#include "fbTransaction.h"
#include "testDatabase.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Writes the text as UTF-8, replacing any earlier content. It returns false when the file cannot
// be opened or the write fails, so callers can wrap it in QVERIFY.
bool WriteText(const QString &path, const QString &text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) >= 0;
}

// Runs a single-value query in a transaction of its own and returns the first column as an int. It
// is meant for COUNT(*) queries. A third argument of true is the same form readOnlyRefusesWrites
// uses for a read-only transaction.
int CountRows(TFbConnection &connection, const QString &sql)
{
    TFbTransaction tr(connection, QString(), true);
    TFbQuery query(tr, sql);
    query.Execute();
    return query.Field(0).AsInt();
}

} // namespace

class TestFbScript : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // One row per database mode, taken from TTestDatabase::AddModeRows, so the test below runs
    // once for each mode.
    void runsIsqlScript_data() { TTestDatabase::AddModeRows(); }
    void runsIsqlScript()
    {
        QFETCH(TFbTestMode, mode);
        TREMOLA_REQUIRE_DB_MODE(mode);
        // The script covers these cases: a block comment and a trailing line comment that hold
        // ';'; SET TERM switching to '^' so the ';' inside the procedure body does not split it;
        // '^' inside a string; and a literal with ';', doubled quotes and '--'.
        const QString script =
            QStringLiteral("/* Header comment; with a terminator */\n"
                           "SET SQL DIALECT 3;\n"
                           "CREATE TABLE S_ITEMS (ID INTEGER NOT NULL, NAZWA VARCHAR(50)); -- trailing; comment\n"
                           "\n"
                           "SET TERM ^ ;\n"
                           "CREATE PROCEDURE S_ADD (ID INTEGER, NAZWA VARCHAR(50))\n"
                           "RETURNS (ILE INTEGER)\n"
                           "AS\n"
                           "BEGIN\n"
                           "  INSERT INTO S_ITEMS (ID, NAZWA) VALUES (:ID, :NAZWA || ';^');\n"
                           "  SELECT COUNT(*) FROM S_ITEMS INTO :ILE;\n"
                           "END^\n"
                           "SET TERM ; ^\n"
                           "INSERT INTO S_ITEMS (ID, NAZWA) VALUES (1, 'a;b ''quoted'' -- not a comment');\n"
                           "COMMIT WORK;\n");
        try {
            TTestDatabase db(mode);
            db.Create();
            auto connection = db.Connect();
            // Run returns a count of statements, and 3 is expected even though the text has seven
            // terminated lines, counting the SET and COMMIT ones.
            QCOMPARE(TFbScript(*connection).Run(script, QStringLiteral("items.sql")), 3);

            // Proves the procedure and table survived the script. Row 1 comes from the script and
            // row 2 is added here, so the procedure's COUNT returns 2. Both stored names come back
            // unchanged, including the ';^' that the procedure body appends.
            TFbTransaction tr(*connection);
            TFbQuery add(tr, "EXECUTE PROCEDURE S_ADD(:ID, :NAZWA)");
            TFbQuery read(tr, "SELECT NAZWA FROM S_ITEMS WHERE ID = :ID");
            // FbRunVoid returns false if anything inside throws, and QVERIFY turns that into a
            // failure.
            QVERIFY(FbRunVoid(tr, [&] {
                add.ParamByName("ID").SetInt(2);
                add.ParamByName("NAZWA").SetString(QStringLiteral("x"));
                add.Execute();
                QCOMPARE(add.FieldByName("ILE").AsInt(), 2);
                read.ParamByName("ID").SetInt(1);
                read.Execute();
                QCOMPARE(read.FieldByName("NAZWA").AsString(), QStringLiteral("a;b 'quoted' -- not a comment"));
                read.ParamByName("ID").SetInt(2);
                read.Execute();
                QCOMPARE(read.FieldByName("NAZWA").AsString(), QStringLiteral("x;^"));
            }));
        }
        TREMOLA_DB_CATCH
    }

    void errorNamesScriptLine()
    {
        const QString script = QStringLiteral("-- two good statements, then a bad one\n"
                                              "CREATE TABLE S_GOOD (ID INTEGER);\n"
                                              "INSERT INTO S_GOOD VALUES (1);\n"
                                              "\n"
                                              "CREATE TABLE S_BAD (\n"
                                              "  ID NO_SUCH_DOMAIN);\n"
                                              "CREATE TABLE S_NEVER (ID INTEGER);\n");
        try {
            TTestDatabase db(TFbTestMode::Local);
            db.Create();
            auto connection = db.Connect();
            try {
                TFbScript(*connection).Run(script, QStringLiteral("broken.sql"));
                QFAIL("the script ran through");
            } catch (const TFbError &e) {
                QVERIFY2(e.Message().startsWith(QLatin1String("broken.sql, line 5: CREATE TABLE S_BAD (\n")),
                         qPrintable(e.Message()));
                QVERIFY2(e.Message().contains(QLatin1String("NO_SUCH_DOMAIN")), qPrintable(e.Message()));
                QVERIFY(e.Code() != 0);
            }
            // Statements before the error stay committed, none after it ran.
            QCOMPARE(CountRows(*connection, QStringLiteral("SELECT COUNT(*) FROM S_GOOD")), 1);
            // S_NEVER missing from RDB$RELATIONS proves the statement after the failing one never
            // ran.
            QCOMPARE(CountRows(*connection, QStringLiteral("SELECT COUNT(*) FROM RDB$RELATIONS "
                                                           "WHERE RDB$RELATION_NAME = 'S_NEVER'")),
                     0);
        }
        TREMOLA_DB_CATCH
    }

    void runsFolderInListedOrder()
    {
        // The list file holds a '#' comment line, a blank line and a name with spaces around it.
        // The runner must skip the first two and trim the third.
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        // Alphabetical order would insert before the table exists.
        QVERIFY(WriteText(folder.filePath("scripts.txt"), "# order matters\nz_table.sql\n\n  a_rows.sql  \n"));
        QVERIFY(WriteText(folder.filePath("z_table.sql"), "CREATE TABLE S_LIST (NAZWA VARCHAR(20));\n"));
        // Cyrillic and Polish text checks that the scripts are read as UTF-8, matching how
        // WriteText encodes them.
        QVERIFY(
            WriteText(folder.filePath("a_rows.sql"),
                      QStringLiteral("INSERT INTO S_LIST VALUES ('Привет');\nINSERT INTO S_LIST VALUES ('gęś');\n")));
        try {
            TTestDatabase db(TFbTestMode::Local);
            db.Create();
            auto connection = db.Connect();
            // The count covers both listed files: one CREATE plus two INSERTs gives 3.
            QCOMPARE(TFbScript::RunScriptFolder(*connection, folder.path()), 3);
            QCOMPARE(CountRows(*connection, QStringLiteral("SELECT COUNT(*) FROM S_LIST "
                                                           "WHERE NAZWA IN ('Привет', 'gęś')")),
                     2);
            // A listed file that does not exist makes RunScriptFolder throw TFbError instead of
            // skipping it.
            QVERIFY(WriteText(folder.filePath("scripts.txt"), "missing.sql\n"));
            QVERIFY_THROWS_EXCEPTION(TFbError, TFbScript::RunScriptFolder(*connection, folder.path()));
        }
        TREMOLA_DB_CATCH
    }

    void projectSchemaLoads_data() { TTestDatabase::AddModeRows(); }
    void projectSchemaLoads()
    {
        QFETCH(TFbTestMode, mode);
        TREMOLA_REQUIRE_DB_MODE(mode);
        // Skipped, not failed, while the project's script list is absent.
        if (!QFile::exists(TTestDatabase::SchemaFolder() + QStringLiteral("/scripts.txt")))
            QSKIP("database/scripts.txt is not there yet");
        try {
            TTestDatabase db(mode);
            // CreateWithSchema loads the project schema. The test only requires at least one user
            // table and one user procedure, counting rows whose system flag is 0 or null.
            db.CreateWithSchema();
            auto connection = db.Connect();
            QVERIFY(CountRows(*connection, QStringLiteral("SELECT COUNT(*) FROM RDB$RELATIONS "
                                                          "WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0"))
                    > 0);
            QVERIFY(CountRows(*connection, QStringLiteral("SELECT COUNT(*) FROM RDB$PROCEDURES "
                                                          "WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0"))
                    > 0);
        }
        TREMOLA_DB_CATCH
    }
};

QTEST_GUILESS_MAIN(TestFbScript)
#include "tst_fbScript.moc"
