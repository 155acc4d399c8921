/*
 * Table-driven tests for two SQL text helpers. ParseNamedParams rewrites ':NAME' parameters to '?'
 * and reports the names in order. SplitScript cuts a script into statements, each with the line it
 * starts on. Each test compares the whole output for every row of its _data slot. So each row pins
 * one lexical rule: single quotes, double-quoted identifiers, both comment styles, q'{...}'
 * literals, SET TERM, or empty statements.
 */
#include "fbSqlText.h"

#include <QTest>

class TestFbSqlText : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void namedParams_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QStringList>("names");

        QTest::newRow("procedure call") << "EXECUTE PROCEDURE KL_DODAJ(:ID, :NAZWA)"
                                        << "EXECUTE PROCEDURE KL_DODAJ(?, ?)" << QStringList{"ID", "NAZWA"};
        // A repeated name is reported once per occurrence, so the name list has exactly one entry
        // per '?' in the output.
        QTest::newRow("repeated name") << "SELECT * FROM T WHERE A = :ID OR B = :ID AND C=:X"
                                       << "SELECT * FROM T WHERE A = ? OR B = ? AND C=?"
                                       << QStringList{"ID", "ID", "X"};
        // Names in the list are upper-cased, while the SQL text around them is kept as written.
        QTest::newRow("lower case upper-cased") << "select :id_klient from x"
                                                << "select ? from x" << QStringList{"ID_KLIENT"};
        // Text inside single quotes, including after a doubled '' escape, and inside double-quoted
        // identifiers is left alone.
        QTest::newRow("inside quotes and doubled quote")
            << "SELECT ':NOT', 'it''s :NOT', \":NOT\" FROM X WHERE Y = :YES"
            << "SELECT ':NOT', 'it''s :NOT', \":NOT\" FROM X WHERE Y = ?" << QStringList{"YES"};
        QTest::newRow("comments") << "SELECT 1 -- :NOT\nFROM X /* :NOT\n :NOT */ WHERE A = :A"
                                  << "SELECT 1 -- :NOT\nFROM X /* :NOT\n :NOT */ WHERE A = ?" << QStringList{"A"};
        // Inside a q'{...}' literal a single quote does not end the literal, so ':NOT' stays
        // untouched.
        QTest::newRow("alternative literal") << "SELECT q'{it's :NOT}' FROM X WHERE A=:A"
                                             << "SELECT q'{it's :NOT}' FROM X WHERE A=?" << QStringList{"A"};
        // An existing '?' is kept and gets an empty name, which keeps the list aligned with the
        // marker positions.
        QTest::newRow("positional marker kept") << "SELECT ? , :B FROM X"
                                                << "SELECT ? , ? FROM X" << QStringList{QString(), "B"};
        // A colon not followed by a name is not a parameter, and the name list stays empty.
        QTest::newRow("no parameters, colon alone") << "SELECT 1 FROM X WHERE A = ':' OR B = : "
                                                    << "SELECT 1 FROM X WHERE A = ':' OR B = : " << QStringList{};
        QTest::newRow("polish text around") << "SELECT 'zażółć' FROM X WHERE N = :NAZWA_PL"
                                            << "SELECT 'zażółć' FROM X WHERE N = ?" << QStringList{"NAZWA_PL"};
    }
    void namedParams()
    {
        QFETCH(QString, sql);
        QFETCH(QString, expected);
        QFETCH(QStringList, names);
        QStringList found;
        // The names come back through the pointer argument; the return value is the rewritten
        // text.
        QCOMPARE(TFbSqlText::ParseNamedParams(sql, &found), expected);
        QCOMPARE(found, names);
    }

    void splitScript_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QStringList>("statements");
        QTest::addColumn<QList<int>>("lines");

        QTest::newRow("plain") << "CREATE TABLE A (X INTEGER);\n\nINSERT INTO A VALUES (1);\n"
                               << QStringList{"CREATE TABLE A (X INTEGER)", "INSERT INTO A VALUES (1)"}
                               << QList<int>{1, 3};
        QTest::newRow("set term around a procedure")
            << "SET TERM ^ ;\nCREATE PROCEDURE P AS\nBEGIN\n  X = 1;\nEND^\nSET TERM ; ^\nCOMMENT ON TABLE A IS 'a';\n"
            << QStringList{"CREATE PROCEDURE P AS\nBEGIN\n  X = 1;\nEND", "COMMENT ON TABLE A IS 'a'"}
            << QList<int>{2, 7};
        // A remainder that holds only a comment produces no statement.
        QTest::newRow("terminators in quotes and comments")
            << "-- head; comment\nINSERT INTO A VALUES ('a;b', \"c;\"); /* x; y */\n/* only; a comment */\n"
            << QStringList{"INSERT INTO A VALUES ('a;b', \"c;\")"} << QList<int>{2};
        // Empty statements are dropped, and a last statement with no terminator is still returned.
        QTest::newRow("empty statements and last without terminator")
            << ";;\n  ;\nSELECT 1 FROM X\n"
            << QStringList{"SELECT 1 FROM X"} << QList<int>{3};
        // The terminator may be several characters long, and 'set term' is matched in lower case
        // too. With '!!' as terminator, 'A; B' stays one statement.
        QTest::newRow("multi-character terminator, lower case set term")
            << "set term !! ;\nA; B!!\nC!!\nset term ;!!\nD;" << QStringList{"A; B", "C", "D"} << QList<int>{2, 3, 5};
        QTest::newRow("leading comment dropped from the statement")
            << "/* about A */\n-- more\nCREATE TABLE A (X INTEGER);" << QStringList{"CREATE TABLE A (X INTEGER)"}
            << QList<int>{3};
    }
    void splitScript()
    {
        QFETCH(QString, script);
        QFETCH(QStringList, statements);
        QFETCH(QList<int>, lines);
        QStringList texts;
        QList<int> found;
        for (const TFbSqlText::TStatement &s : TFbSqlText::SplitScript(script)) {
            texts << s.text;
            found << s.line;
        }
        QCOMPARE(texts, statements);
        QCOMPARE(found, lines);
    }
};

QTEST_GUILESS_MAIN(TestFbSqlText)
#include "tst_fbSqlText.moc"
