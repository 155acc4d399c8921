/*
 * Tests the transaction layer against a shared test database that holds T_LOG and the procedures
 * called here. It covers the FbRun and FbRunVoid wrappers, read-committed visibility, lock waits,
 * reconnecting after a lost attachment, TFbTransactionGuard and read-only transactions. Most tests
 * write a row through AddLog and then count it with CountLog in a separate transaction, so the
 * count sees only committed data. NextId_ gives each test a fresh id so rows left by earlier tests
 * in the shared database do not change the counts. The shared database is dropped once, in
 * cleanupTestCase.
 */
#include "fbQuery.h"
#include "fbRun.h"
#include "fbTransaction.h"
#include "fbTransactionGuard.h"
#include "testDatabase.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTest>

#include <stdexcept>

#include <ibase.h>

class TestFbTransaction : public QObject {
    Q_OBJECT

    int NextId_ = 1;

    // Returns TTestDatabase's shared instance for the mode. Tests reuse it, which is why ids come
    // from NextId_ rather than being fixed.
    static TTestDatabase &Db(TFbTestMode mode)
    {
        return TTestDatabase::Shared(mode, QStringLiteral(TREMOLA_TEST_OBJECTS));
    }

    // Rows of T_LOG with the id, counted by a transaction of its own.
    static int CountLog(TFbConnection &connection, int id)
    {
        // A transaction of its own, with the third argument true as for the read-only transaction
        // in readOnlyRefusesWrites. It is committed before returning.
        TFbTransaction tr(connection, QStringLiteral("count"), true);
        TFbQuery count(tr, "SELECT COUNT(*) AS N FROM T_LOG WHERE ID = :ID");
        count.ParamByName("ID").SetInt(id);
        count.Execute();
        const int n = count.FieldByName("N").AsInt();
        tr.Commit();
        return n;
    }

    // Adds one row through P_LOG_ADD in the caller's transaction without committing, so whether
    // the row is seen depends on how that transaction ends.
    static void AddLog(TFbTransaction &tr, int id)
    {
        TFbQuery add(tr, "EXECUTE PROCEDURE P_LOG_ADD(:ID, :NAZWA)");
        add.ParamByName("ID").SetInt(id);
        add.ParamByName("NAZWA").SetString(QStringLiteral("wiersz %1").arg(id));
        add.Execute();
    }

private Q_SLOTS:
    void cleanupTestCase() { TTestDatabase::DropShared(); }

    // Two rows per mode. With failId 0, P_FAIL returns 1 and the added row is committed. With
    // failId 1, P_FAIL raises, FbRun returns its default -7, and the row added inside is rolled
    // back.
    void fbRun_data()
    {
        QTest::addColumn<TFbTestMode>("mode");
        QTest::addColumn<int>("failId");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("rows");
        for (TFbTestMode mode : TTestDatabase::Modes()) {
            const QByteArray m = TTestDatabase::ModeName(mode).toLatin1();
            QTest::addRow("%s: success commits", m.constData()) << mode << 0 << 1 << 1;
            QTest::addRow("%s: failure rolls back", m.constData()) << mode << 1 << -7 << 0;
        }
    }
    void fbRun()
    {
        QFETCH(TFbTestMode, mode);
        QFETCH(int, failId);
        QFETCH(int, result);
        QFETCH(int, rows);
        TREMOLA_REQUIRE_DB_MODE(mode);
        try {
            auto connection = Db(mode).Connect();
            auto observer = Db(mode).Connect();
            TFbTransaction tr(*connection);
            // Left uncommitted before the operation: step 1 commits it.
            const int earlier = NextId_++;
            AddLog(tr, earlier);

            const int id = NextId_++;
            TFbQuery fail(tr, "EXECUTE PROCEDURE P_FAIL(:ID)");
            // The second argument is what FbRun returns when the lambda throws; the error is then
            // available from FbRunLastError.
            const int r = FbRun(tr, -7, [&] {
                AddLog(tr, id);
                fail.ParamByName("ID").SetInt(failId);
                fail.Execute();
                return fail.FieldByName("WYNIK").AsInt();
            });
            QCOMPARE(r, result);
            // Whatever the outcome, FbRun ends the transaction. The row added before the call is
            // committed in both cases, even when the operation itself rolls back.
            QVERIFY(!tr.IsActive());
            QCOMPARE(CountLog(*observer, id), rows);
            QCOMPARE(CountLog(*observer, earlier), 1);
            if (result < 0) {
                QVERIFY2(FbRunLastError().Message().contains(QLatin1String("Test failure")),
                         qPrintable(FbRunLastError().Message()));
                QCOMPARE(connection->Epoch(), quint64(1)); // not a lost connection: no reconnect
            }
        }
        TREMOLA_DB_CATCH
    }

    // Exceptions other than TFbError are caught too. The default comes back, the exception's text
    // reaches FbRunLastError, and the row added before the throw is not committed.
    void fbRunCatchesOtherExceptions()
    {
        try {
            auto connection = Db(TFbTestMode::Local).Connect();
            TFbTransaction tr(*connection);
            const int id = NextId_++;
            const QString r = FbRun(tr, QStringLiteral("failed"), [&] {
                AddLog(tr, id);
                throw std::runtime_error("not a database error");
                return QStringLiteral("done");
            });
            QCOMPARE(r, QStringLiteral("failed"));
            QVERIFY(FbRunLastError().Message().contains(QLatin1String("not a database error")));
            QCOMPARE(CountLog(*connection, id), 0);
        }
        TREMOLA_DB_CATCH
    }

    void readCommitted_data() { TTestDatabase::AddModeRows(); }
    // Two transactions on one connection. The reader first does not see the writer's uncommitted
    // row. After the writer commits, the same, still active reader sees it on re-execution, so the
    // reader is not a fixed snapshot.
    void readCommitted()
    {
        QFETCH(TFbTestMode, mode);
        TREMOLA_REQUIRE_DB_MODE(mode);
        try {
            auto connection = Db(mode).Connect();
            TFbTransaction writer(*connection, QStringLiteral("writer"));
            TFbTransaction reader(*connection, QStringLiteral("reader"));
            const int id = NextId_++;
            AddLog(writer, id);

            TFbQuery count(reader, "SELECT COUNT(*) AS N FROM T_LOG WHERE ID = :ID");
            count.ParamByName("ID").SetInt(id);
            count.Execute();
            QCOMPARE(count.FieldByName("N").AsInt(), 0);
            QVERIFY(writer.IsActive());
            QVERIFY(reader.IsActive());

            writer.Commit();
            count.Execute(); // the same, still active reader transaction
            QVERIFY(reader.IsActive());
            QCOMPARE(count.FieldByName("N").AsInt(), 1);
            reader.Commit();
        }
        TREMOLA_DB_CATCH
    }

    void lockConflictTimesOut_data() { TTestDatabase::AddModeRows(); }
    void lockConflictTimesOut()
    {
        QFETCH(TFbTestMode, mode);
        TREMOLA_REQUIRE_DB_MODE(mode);
        try {
            TFbConnectParams params = Db(mode).Params();
            // The server counts the timeout in whole seconds of its clock:
            // 2 s means a wait of 1 to 2 s.
            params.lockTimeoutSeconds = 2;
            // Two separate attachments, so the waiter's update competes with the holder's row lock
            // instead of sharing a connection.
            TFbConnection first, second;
            first.Attach(params);
            second.Attach(params);
            TFbTransaction holder(first);
            TFbTransaction waiter(second);
            const int id = NextId_++;
            AddLog(holder, id);
            // Committing first makes the row visible to the waiter. The holder transaction is then
            // used again for the locking update.
            holder.Commit();

            TFbQuery lock(holder, "UPDATE T_LOG SET NAZWA = :NAZWA WHERE ID = :ID");
            lock.ParamByName("ID").SetInt(id);
            lock.ParamByName("NAZWA").SetString(QStringLiteral("first"));
            lock.Execute(); // row locked until holder ends

            TFbQuery update(waiter, "UPDATE T_LOG SET NAZWA = :NAZWA WHERE ID = :ID");
            QElapsedTimer timer;
            timer.start();
            const bool done = FbRunVoid(waiter, [&] {
                update.ParamByName("ID").SetInt(id);
                update.ParamByName("NAZWA").SetString(QStringLiteral("second"));
                update.Execute();
            });
            // A bound of 900 ms instead of 2000 allows for the whole-second rounding described
            // above, where a 2 s timeout may end after about 1 s.
            const qint64 waited = timer.elapsed();
            QVERIFY(!done);
            const TFbError error = FbRunLastError();
            QVERIFY2(error.IsLockConflict(), qPrintable(error.Message()));
            // It waited for the lock (a no-wait transaction fails at once).
            QVERIFY2(waited >= 900, qPrintable(QString::number(waited)));
            // Rolling back the holder releases the lock, so the same update through the waiter
            // then succeeds.
            holder.Rollback();
            QVERIFY(FbRunVoid(waiter, [&] { update.Execute(); }));
        }
        TREMOLA_DB_CATCH
    }

    void reconnectAfterAttachmentKilled_data() { TTestDatabase::AddModeRows(); }
    // An admin connection deletes this attachment from MON$ATTACHMENTS, cutting it off on the
    // server. The next call fails with a lost connection and re-attaches, raising Epoch by one.
    // The call after that gets a new attachment id while reusing the same transaction and query
    // objects.
    void reconnectAfterAttachmentKilled()
    {
        QFETCH(TFbTestMode, mode);
        TREMOLA_REQUIRE_DB_MODE(mode);
        try {
            auto connection = Db(mode).Connect();
            auto admin = Db(mode).Connect();
            TFbTransaction tr(*connection);
            TFbQuery whoAmI(tr, "SELECT CURRENT_CONNECTION AS ID FROM RDB$DATABASE");
            // Returns 0 when the query fails, because that is the default given to FbRun.
            auto attachmentId = [&] {
                return FbRun(tr, qint64(0), [&] {
                    whoAmI.Execute();
                    return whoAmI.FieldByName("ID").AsBigInt();
                });
            };
            const qint64 before = attachmentId();
            QVERIFY(before > 0);
            const quint64 epoch = connection->Epoch();

            TFbTransaction adminTr(*admin);
            TFbQuery kill(adminTr, "DELETE FROM MON$ATTACHMENTS WHERE MON$ATTACHMENT_ID = :ID");
            QVERIFY(FbRunVoid(adminTr, [&] {
                kill.ParamByName("ID").SetBigInt(before);
                kill.Execute();
            }));

            // The first operation fails and re-attaches; it is not repeated.
            QCOMPARE(attachmentId(), qint64(0));
            QVERIFY2(FbRunLastError().IsConnectionLost(), qPrintable(FbRunLastError().Message()));
            QVERIFY(connection->IsConnected());
            QCOMPARE(connection->Epoch(), epoch + 1);

            // The next one runs on the new attachment with the same objects.
            const qint64 after = attachmentId();
            QVERIFY(after > 0);
            QVERIFY(after != before);
        }
        TREMOLA_DB_CATCH
    }

    // While the database cannot be reached the link stays lost; the first
    // operation after it is back attaches again before it runs, so it works.
    void firstOperationAfterTheServerIsBackWorks()
    {
        TREMOLA_REQUIRE_DB_MODE(TFbTestMode::Local);
        try {
            TTestDatabase db(TFbTestMode::Local);
            db.Create();
            const QString file = db.Params().database;
            // Renaming the file away makes the database unreachable without touching the server.
            QVERIFY(QFile::rename(file, file + QStringLiteral(".away")));
            TFbConnection connection;
            // The database is away: attaching, and attaching again, fail.
            QVERIFY_THROWS_EXCEPTION(TFbError, connection.Attach(db.Params()));
            // A failed first Attach does not count as a lost link; only the failed Reconnect sets
            // LinkLost.
            QVERIFY(!connection.LinkLost());
            QVERIFY_THROWS_EXCEPTION(TFbError, connection.Reconnect());
            QVERIFY(connection.LinkLost());
            TFbTransaction tr(connection);
            auto one = [&] {
                return FbRun(tr, 0, [&] {
                    TFbQuery q(tr, "SELECT 1 AS N FROM RDB$DATABASE");
                    q.Execute();
                    return q.FieldByName("N").AsInt();
                });
            };
            // While the file is away, the operation fails and FbRun returns its default 0, leaving
            // the link lost.
            QCOMPARE(one(), 0);
            QVERIFY(connection.LinkLost());

            QVERIFY(QFile::rename(file + QStringLiteral(".away"), file));
            const int n = one();
            QVERIFY2(n == 1, qPrintable(FbRunLastError().Message()));
            QVERIFY(!connection.LinkLost());
            QVERIFY(connection.IsConnected());
            connection.Detach();
            db.Drop();
        }
        TREMOLA_DB_CATCH
    }

    // A committed guard keeps the row. Leaving the scope without Commit discards it. Either way,
    // tr is no longer active afterwards.
    void transactionGuard_data()
    {
        QTest::addColumn<bool>("commit");
        QTest::newRow("committed") << true;
        QTest::newRow("left without commit") << false;
    }
    void transactionGuard()
    {
        QFETCH(bool, commit);
        try {
            auto connection = Db(TFbTestMode::Local).Connect();
            TFbTransaction tr(*connection);
            const int id = NextId_++;
            {
                TFbTransactionGuard guard(tr);
                AddLog(tr, id);
                if (commit)
                    guard.Commit();
            }
            QVERIFY(!tr.IsActive());
            QCOMPARE(CountLog(*connection, id), commit ? 1 : 0);
        }
        TREMOLA_DB_CATCH
    }

    // The third argument true makes the transaction read-only. The insert then fails with a server
    // message mentioning read-only, FbRunVoid returns false, and no row is written.
    void readOnlyRefusesWrites()
    {
        try {
            auto connection = Db(TFbTestMode::Local).Connect();
            TFbTransaction list(*connection, QStringLiteral("list"), true);
            const int id = NextId_++;
            QVERIFY(!FbRunVoid(list, [&] { AddLog(list, id); }));
            QVERIFY2(FbRunLastError().Message().contains(QLatin1String("read-only")),
                     qPrintable(FbRunLastError().Message()));
            QCOMPARE(CountLog(*connection, id), 0);
        }
        TREMOLA_DB_CATCH
    }
};

QTEST_GUILESS_MAIN(TestFbTransaction)
#include "tst_fbTransaction.moc"
