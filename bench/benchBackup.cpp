// Backup, its verification and a restore of a database with 20,000
// customers and 100 MB of stored files (random bytes, as photographs and
// PDF files hardly compress), through the backup manager.
//
//   tremola-bench-backup [customers] [megabytes] [remote]
//
// Local by default; "remote" uses the test server (TREMOLA_TEST_SYSDBA_PASSWORD).

#include "fbError.h"
#include "fbQuery.h"
#include "fbTransaction.h"
#include "modBackup.h"
#include "testDatabase.h"
#include "zorSchema.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// Inserts the customers in one transaction and then the stored files in a second one, each
// committed once after all of its rows. The single 1 MB buffer is refilled with new random bytes
// for every file.
void Fill(TFbConnection &c, int customers, int megabytes)
{
    {
        TFbTransaction tr(c, QStringLiteral("customers"));
        TFbQuery q(tr, QStringLiteral("INSERT INTO KLIENCI (ID, TYP, NAZWA, TELEFON) VALUES (:ID, 1, :NAZWA, :TEL)"));
        for (int i = 0; i < customers; ++i) {
            // IDs run up from 100000, e.g. 100000 to 119999 for the default 20,000 customers.
            q.ParamByName("ID").SetInt(100000 + i);
            q.ParamByName("NAZWA").SetString(QStringLiteral("Klient testowy nr %1 Sp. z o.o.").arg(i));
            // The phone number is i zero-padded to seven digits: customer 42 gets "12 0000042".
            q.ParamByName("TEL").SetString(QStringLiteral("12 %1").arg(i, 7, 10, QLatin1Char('0')));
            q.Execute();
        }
        tr.Commit();
    }
    // Files of 1 MB on the fixture's scale.
    TFbTransaction tr(c, QStringLiteral("files"));
    TFbQuery q(tr, QStringLiteral("INSERT INTO PLIKI (ID, ID_WAGA, NAZWA, PLIK, ROZMIAR) "
                                  "VALUES (:ID, 11, :NAZWA, :PLIK, :ROZMIAR)"));
    const int size = 1024 * 1024;
    QByteArray bytes(size, Qt::Uninitialized);
    for (int i = 0; i < megabytes; ++i) {
        // fillRange writes size/4 32-bit words, which covers exactly the 1,048,576 bytes because
        // the size is a multiple of 4.
        QRandomGenerator::global()->fillRange(reinterpret_cast<quint32 *>(bytes.data()), size / 4);
        q.ParamByName("ID").SetInt(100000 + i);
        q.ParamByName("NAZWA").SetString(QStringLiteral("skan-%1.pdf").arg(i));
        q.ParamByName("PLIK").SetBytes(bytes);
        q.ParamByName("ROZMIAR").SetInt(size);
        q.Execute();
    }
    tr.Commit();
}

double Seconds(const QElapsedTimer &t)
{
    return t.nsecsElapsed() / 1e9;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int customers = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 20000;
    const int megabytes = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 100;
    const TFbTestMode mode = argc > 3 && QByteArray(argv[3]) == "remote" ? TFbTestMode::Remote : TFbTestMode::Local;
    // When the test database cannot be used in this mode, prints the reason and exits with 2,
    // which keeps it apart from the failure code 1.
    if (!TTestDatabase::SkipReason(mode).isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(TTestDatabase::SkipReason(mode)));
        return 2;
    }
    try {
        TTestDatabase db(mode);
        db.CreateWithSchema();
        db.RunScript(QStringLiteral(TREMOLA_SCALE_FIXTURE));
        qint64 size = 0;
        {
            auto c = db.Connect();
            Fill(*c, customers, megabytes);
            zorSchema::WriteVersion(*c);
            size = QFileInfo(db.Params().database).size();
        }
        std::printf("%s database: %d customers, %d MB of stored files, file %.1f MB\n",
                    qPrintable(TTestDatabase::ModeName(mode)), customers, megabytes, size / 1048576.0);

        QTemporaryDir folder;
        TBackupManager manager(db.Params());
        int verifyStart = -1;
        QElapsedTimer total, stage;
        double backupSeconds = 0;
        // The progress callback splits the combined time. The first report at 50 percent or more
        // is taken as the end of the backup and the start of verification, so backupSeconds is the
        // stage timer's reading at that moment.
        manager.SetProgress([&](int percent, const QString &) {
            if (percent >= 50 && verifyStart < 0) {
                verifyStart = percent;
                backupSeconds = Seconds(stage);
            }
            return true;
        });
        total.start();
        stage.start();
        const TBackupOutcome b = manager.Backup(folder.path(), 14);
        // This total covers backup and verification together, and the verification time printed is
        // what remains after backupSeconds. If no report ever reaches 50, backupSeconds stays 0
        // and the whole time counts as verification.
        const double backupAndVerify = Seconds(total);
        if (!b.Ok()) {
            std::fprintf(stderr, "backup failed: %s\n", qPrintable(b.ErrorText));
            return 1;
        }
        std::printf("backup (engine + gzip):      %7.2f s, file %.1f MB\n", backupSeconds, b.Bytes / 1048576.0);
        std::printf("verification (restore+count): %7.2f s\n", backupAndVerify - backupSeconds);
        std::printf("backup and verification:     %7.2f s\n", backupAndVerify);

        const QString restored = manager.SiblingDatabase(QStringLiteral("-bench-restored.fdb"));
        // Clears the callback so the restore's reports no longer change verifyStart or
        // backupSeconds.
        manager.SetProgress({});
        total.restart();
        const TBackupOutcome r = manager.RestoreToNew(b.File, restored);
        const double restoreSeconds = Seconds(total);
        if (!r.Ok()) {
            std::fprintf(stderr, "restore failed: %s\n", qPrintable(r.ErrorText));
            return 1;
        }
        std::printf("restore (check + restore + open): %7.2f s\n", restoreSeconds);
        // The restored copy is attached and dropped here so the run leaves no extra database file
        // behind.
        TFbConnectParams p = db.Params();
        p.database = restored;
        TFbConnection c;
        c.Attach(p);
        c.DropDatabase();
    } catch (const TFbError &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
