// Files stored in the database: byte-exact round trips through the update
// folder and "save as", a store failing half-way, description-only edits,
// safe names and modes in the update folder, noticing an edit, storing it
// back with every result, and a leftover offered at the next start.

#include "fbConnection.h"
#include "fbQuery.h"
#include "fbTransaction.h"
#include "modFileManager.h"
#include "modFileModule.h"
#include "testDatabase.h"
#include "zorIniManager.h"
#include "zorPaths.h"
#include "zorTestEnv.h"
#include "zorUpdateFolder.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {

// Script run into every available test database once in initTestCase, before any test uses it.
const QString Fixture = QStringLiteral(TREMOLA_SCALE_FIXTURE);
// Scale id that most tests attach their files to.
constexpr qint32 Scale1 = 11;
constexpr qint32 Scale2 = 12;

// Member order matters for teardown: members are destroyed in reverse, so Manager goes before
// Module, and Module before the Connection it was built on.
struct TFiles {
    std::unique_ptr<TFbConnection> Connection;
    std::unique_ptr<TModuleFileManager> Module;
    std::unique_ptr<TFileManager> Manager;
    // Filled by the FileOpener hook set in Open. Tests read the last entry to find the copy placed
    // in the update folder.
    QStringList Opened; // what the desktop was asked to open
};

// Builds a fresh connection, module and manager for one test. Nothing is launched on the desktop:
// FileOpener only records the path and reports success.
std::unique_ptr<TFiles> Open(TFbTestMode mode, TIniManager *ini)
{
    auto f = std::make_unique<TFiles>();
    f->Connection = TTestDatabase::Shared(mode).Connect();
    f->Module = std::make_unique<TModuleFileManager>(*f->Connection);
    f->Manager = std::make_unique<TFileManager>(*f->Module, ini);
    // The hook captures a pointer to the heap-held TFiles member. It stays valid for as long as
    // the returned unique_ptr owns that object, even if the unique_ptr itself is moved.
    QStringList *opened = &f->Opened;
    f->Manager->FileOpener = [opened](const QString &path) {
        opened->append(path);
        return true;
    };
    return f;
}

// A file of that many pseudo-random bytes; its SHA-256.
QByteArray MakeFile(const QString &path, qint64 size)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // Seeded with the size, so two files of equal size get equal bytes in every run.
    QRandomGenerator random{quint32(size)};
    // The file is built in chunks of 1 MiB, so a 200 MiB file never sits in memory whole.
    QByteArray chunk(1 << 20, Qt::Uninitialized);
    for (qint64 left = size; left > 0;) {
        const qint64 n = qMin<qint64>(left, chunk.size());
        // Fills four bytes per random word. The last step copies only what is left: for 65 537
        // bytes the step at i = 65 536 copies one byte.
        for (qint64 i = 0; i < n; i += 4) {
            const quint32 v = random.generate();
            memcpy(chunk.data() + i, &v, size_t(qMin<qint64>(4, n - i)));
        }
        f.write(chunk.constData(), n);
        // The digest covers exactly the bytes handed to write, so tests compare it with Sha256Of
        // of whatever copy comes back.
        hash.addData(QByteArrayView(chunk.constData(), n));
        left -= n;
    }
    return hash.result();
}

// Returns -1 when the query gives no row and -2 when the first field is null. Otherwise it returns
// that field as an int, reading in its own committed transaction.
qint32 ScalarInt(TFbConnection &c, const QString &sql)
{
    TFbTransaction tr(c);
    TFbQuery q(tr, sql);
    q.Open();
    const qint32 v = q.Next() ? (q.Field(0).IsNull() ? -2 : q.Field(0).AsInt()) : -1;
    q.Close();
    tr.Commit();
    return v;
}

// Gives some bytes, then fails as a disk or network share would.
class TFailingDevice : public QIODevice {
public:
    explicit TFailingDevice(qint64 goodBytes) : FGood(goodBytes) { open(QIODevice::ReadOnly); }
    bool isSequential() const override { return true; }
    // Never reports an end, so a reader keeps reading until the error rather than stopping early
    // with a short, seemingly complete file.
    bool atEnd() const override { return false; }

protected:
    qint64 readData(char *data, qint64 max) override
    {
        // Once the good bytes are used up, every read fails. The error string is what
        // storeFailingHalfWay expects to see in ErrorText.
        if (FGood <= 0) {
            setErrorString(QStringLiteral("I/O error"));
            return -1;
        }
        // With goodBytes 70000, reads hand out 'x' bytes until 70000 have gone, then fail.
        const qint64 n = qMin(max, FGood);
        memset(data, 'x', size_t(n));
        FGood -= n;
        return n;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    qint64 FGood;
};

// The mask keeps only the permission bits, so results compare directly with 0700 or 0600.
mode_t ModeOf(const QString &path)
{
    struct stat st {};
    ::stat(QFile::encodeName(path).constData(), &st);
    return st.st_mode & 0777;
}

} // namespace

// Every test shares one settings object and one temporary folder. Tests that change a setting set
// it back so later tests see the defaults.
class TestFileManager : public QObject {
    Q_OBJECT
    std::unique_ptr<TIniManager> FIni;
    QTemporaryDir FDir;

    QString Path(const QString &name) const { return FDir.filePath(name); }

    // Id 0 makes the record a new file. The fixed description lets a later description-only edit
    // show a change.
    TFileRecord Record(const QString &path, qint32 id = 0) const
    {
        TFileRecord r;
        r.Id = id;
        r.Path = path;
        r.Description = QStringLiteral("Świadectwo");
        return r;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Home is moved to a temporary folder so settings and the update folder never touch a real
        // user's files.
        const QString home = zorTestEnv::UseTemporaryHome();
        QVERIFY(zorPaths::EnsureDataFolders());
        const QString settings = home + QStringLiteral("/config_main.inizor");
        QVERIFY(TIniManager::CreateInitialFile(settings));
        FIni = std::make_unique<TIniManager>(settings);
        FIni->LoadSettings();
        // roundTrip_data's limit of 10 * 1024 * 1024 bytes relies on this default.
        QCOMPARE(FIni->MAX_FILE_SIZE_MB, 10);
        for (TFbTestMode mode : TTestDatabase::Modes()) {
            // A mode with a skip reason gets no database. Its tests are skipped by
            // TREMOLA_REQUIRE_DB_MODE.
            if (!TTestDatabase::SkipReason(mode).isEmpty())
                continue;
            try {
                TTestDatabase &db = TTestDatabase::Shared(mode);
                db.CreateWithSchema();
                db.RunScript(Fixture);
            }
            TREMOLA_DB_CATCH
        }
    }
    void cleanupTestCase() { TTestDatabase::DropShared(); }

    void roundTrip_data()
    {
        QTest::addColumn<TFbTestMode>("mode");
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("accepted");
        // Exactly the default limit in bytes. The cases check the limit itself is accepted and one
        // byte more is refused.
        const qint64 limit = 10 * 1024 * 1024;
        const struct {
            const char *Name;
            qint64 Size;
            bool Accepted;
        } cases[] = {
            {"empty", 0, true},
            {"1 byte", 1, true},
            {"65 535 bytes", 65535, true},
            {"65 536 bytes", 65536, true},
            {"65 537 bytes", 65537, true},
            {"the limit", limit, true},
            {"one byte over the limit", limit + 1, false},
        };
        for (const auto &c : cases)
            QTest::newRow(QByteArray("local: ") + c.Name) << TFbTestMode::Local << c.Size << c.Accepted;
        // One remote row checks that bytes stream the same way over the network connection.
        QTest::newRow("remote: 300 000 bytes") << TFbTestMode::Remote << qint64(300000) << true;
    }
    void roundTrip()
    {
        QFETCH(TFbTestMode, mode);
        QFETCH(qint64, size);
        QFETCH(bool, accepted);
        TREMOLA_REQUIRE_DB_MODE(mode);
        auto f = Open(mode, FIni.get());
        // The size in the name keeps each row's file distinct. The Polish letters and spaces check
        // that the name survives storing and opening.
        const QString source = Path(QStringLiteral("Świadectwo legalizacji %1.pdf").arg(size));
        const QByteArray digest = MakeFile(source, size);
        const TOutcome o = f->Manager->SaveScaleFile(Record(source), Scale1);
        if (!accepted) {
            // A refused file leaves no id behind for the caller.
            QCOMPARE(o.Status, TOutcomeStatus::FileTooLarge);
            QCOMPARE(f->Manager->LastFileId, 0);
            return;
        }
        QVERIFY2(o.Ok(), qPrintable(o.ErrorText));
        QCOMPARE(f->Manager->LastFileId, o.Id);
        // The size column must equal the bytes written, including 0 for the empty file.
        QCOMPARE(ScalarInt(*f->Connection, QStringLiteral("SELECT ROZMIAR FROM PLIKI WHERE ID = %1").arg(o.Id)),
                 qint32(size));

        // Opened from the update folder: the same bytes, handed to the desktop.
        QVERIFY(f->Manager->OpenStoredFile(o.Id));
        QCOMPARE(f->Opened.size(), 1);
        QCOMPARE(TUpdateFolder::Sha256Of(f->Opened.first()), digest);
        // Opening alone is no edit, since the copy still has the stored bytes.
        QVERIFY(!f->Manager->HasEditedFile());
        QCOMPARE(f->Manager->OpenedFileId(), o.Id);

        // Saved elsewhere: the same bytes again.
        const QString copy = Path(QStringLiteral("kopia.bin"));
        QCOMPARE(f->Manager->SaveStoredFileAs(o.Id, copy), TSaveAsResult::Saved);
        QCOMPARE(TUpdateFolder::Sha256Of(copy), digest);
        // The opened copy is discarded before the row is deleted, so no leftover reaches later
        // tests.
        QVERIFY(f->Manager->DiscardOpenedFile());
        QFile::remove(source);
        QFile::remove(copy);
        QVERIFY(f->Manager->DeleteScaleFile(o.Id, Scale1).Ok());
    }

    // A large drawing, with the limit raised: streamed both ways.
    void largeFile()
    {
        TREMOLA_REQUIRE_DB_MODE(TFbTestMode::Local);
        // 200 MiB exceeds the default limit of 10, so the limit is raised for this one store.
        FIni->MAX_FILE_SIZE_MB = 300;
        auto f = Open(TFbTestMode::Local, FIni.get());
        const QString source = Path(QStringLiteral("rysunek.dwg"));
        const QByteArray digest = MakeFile(source, qint64(200) * 1024 * 1024);
        const TOutcome s = f->Manager->SaveScaleFile(Record(source), Scale2);
        // Restored before the QVERIFY below. A failed check returns from the test, and this way it
        // cannot leave the raised limit to later tests.
        FIni->MAX_FILE_SIZE_MB = 10;
        QVERIFY2(s.Ok(), qPrintable(s.ErrorText));
        // The source is removed first, so the copy can only come from the database.
        QFile::remove(source);
        const QString copy = Path(QStringLiteral("rysunek-kopia.dwg"));
        QCOMPARE(f->Manager->SaveStoredFileAs(s.Id, copy), TSaveAsResult::Saved);
        QCOMPARE(TUpdateFolder::Sha256Of(copy), digest);
        QFile::remove(copy);
        QVERIFY(f->Manager->DeleteScaleFile(s.Id, Scale2).Ok());
    }

    // A source failing half-way: nothing stored, the old bytes stay.
    void storeFailingHalfWay()
    {
        TREMOLA_REQUIRE_DB_MODE(TFbTestMode::Local);
        auto f = Open(TFbTestMode::Local, FIni.get());
        const QString source = Path(QStringLiteral("protokol.txt"));
        const QByteArray digest = MakeFile(source, 100000);
        const TOutcome o = f->Manager->SaveScaleFile(Record(source), Scale1);
        QVERIFY(o.Ok());
        // Row count after the good store. Neither failing store may change it.
        const qint32 rows = ScalarInt(*f->Connection, QStringLiteral("SELECT COUNT(*) FROM PLIKI"));

        TFailingDevice failing(70000);
        TFileRecord r = Record(source, o.Id);
        r.Source = &failing;
        // Replacing the bytes of an existing row with a source that fails after 70000 of its
        // bytes.
        const TOutcome changed = f->Manager->SaveScaleFile(r, Scale1);
        QCOMPARE(changed.Status, TOutcomeStatus::ServerError);
        QVERIFY(changed.ErrorText.contains(QStringLiteral("I/O error")));
        QCOMPARE(f->Manager->LastFileId, 0);
        TFailingDevice failingNew(70000);
        // Id 0 turns the same failing record into a new file, which must not leave a partial row
        // either.
        r.Id = 0;
        r.Source = &failingNew;
        QVERIFY(!f->Manager->SaveScaleFile(r, Scale1).Ok());
        QCOMPARE(ScalarInt(*f->Connection, QStringLiteral("SELECT COUNT(*) FROM PLIKI")), rows);
        const QString copy = Path(QStringLiteral("protokol-kopia.txt"));
        // The stored bytes are still those of the first, complete store.
        QCOMPARE(f->Manager->SaveStoredFileAs(o.Id, copy), TSaveAsResult::Saved);
        QCOMPARE(TUpdateFolder::Sha256Of(copy), digest);

        // A chosen file gone by the save is an error, not a description-only save.
        QFile::remove(source);
        QCOMPARE(f->Manager->SaveScaleFile(Record(source, o.Id), Scale1).Status, TOutcomeStatus::FileUnreadable);
        // A new file without bytes is never sent.
        TFileRecord noFile = Record(QString());
        noFile.DescriptionOnly = true;
        QCOMPARE(f->Manager->SaveScaleFile(noFile, Scale1).Status, TOutcomeStatus::Refused);
    }

    void descriptionOnly()
    {
        TREMOLA_REQUIRE_DB_MODE(TFbTestMode::Local);
        auto f = Open(TFbTestMode::Local, FIni.get());
        const QString source = Path(QStringLiteral("zdjęcie wagi.jpg"));
        const QByteArray digest = MakeFile(source, 4321);
        const TOutcome o = f->Manager->SaveScaleFile(Record(source), Scale1);
        QVERIFY(o.Ok());
        // The source is gone before the description-only save, which shows the bytes are not read
        // again.
        QFile::remove(source);
        TFileRecord r = Record(QString(), o.Id);
        r.DescriptionOnly = true;
        r.Description = QStringLiteral("Nowy opis");
        // Id 0 creates a new file type, whose id the manager leaves in LastFileTypeId.
        QVERIFY(f->Manager->SaveFileType(0, QStringLiteral("Zdjęcie")).Ok());
        r.FileTypeId = f->Manager->LastFileTypeId;
        QVERIFY(f->Manager->SaveScaleFile(r, Scale1).Ok());
        TFbTransaction tr(*f->Connection);
        TFbQuery q(
            tr,
            QStringLiteral("SELECT NAZWA, ROZMIAR, NOTATKA, ID_TYP_PLIKU, SCIEZKA FROM PLIKI WHERE ID = %1").arg(o.Id));
        q.Open();
        QVERIFY(q.Next());
        // Name, size and path keep their first values; only the note and the type change.
        QCOMPARE(q.FieldByName("NAZWA").AsString(), QStringLiteral("zdjęcie wagi.jpg"));
        QCOMPARE(q.FieldByName("ROZMIAR").AsInt(), 4321);
        QCOMPARE(q.FieldByName("NOTATKA").AsString(), QStringLiteral("Nowy opis"));
        QCOMPARE(q.FieldByName("ID_TYP_PLIKU").AsInt(), f->Manager->LastFileTypeId);
        QCOMPARE(q.FieldByName("SCIEZKA").AsString(), source);
        q.Close();
        tr.Commit();
        const QString copy = Path(QStringLiteral("z.jpg"));
        QCOMPARE(f->Manager->SaveStoredFileAs(o.Id, copy), TSaveAsResult::Saved);
        QCOMPARE(TUpdateFolder::Sha256Of(copy), digest);
        // The type in use cannot go; a name again is a duplicate.
        QCOMPARE(f->Manager->DeleteFileType(r.FileTypeId).Status, TOutcomeStatus::InUse);
        QCOMPARE(f->Manager->SaveFileType(0, QStringLiteral("Zdjęcie")).Status, TOutcomeStatus::DuplicateName);
        QCOMPARE(f->Manager->FillFileTypes(r.FileTypeId), 0);

        // A file deleted at another workstation: its description cannot change.
        QVERIFY(f->Manager->DeleteScaleFile(o.Id, Scale1).Ok());
        // Same record as the successful description edit above, now against a deleted row.
        QCOMPARE(f->Manager->SaveScaleFile(r, Scale1).Status, TOutcomeStatus::NotFound);
        // Deleting twice reports NotFound rather than success.
        QCOMPARE(f->Manager->DeleteScaleFile(o.Id, Scale1).Status, TOutcomeStatus::NotFound);
    }

    // Files of an event: stored with the event, deleted only through it.
    void eventFiles()
    {
        TREMOLA_REQUIRE_DB_MODE(TFbTestMode::Local);
        auto f = Open(TFbTestMode::Local, FIni.get());
        qint32 eventId = 0;
        {
            TFbTransaction tr(*f->Connection);
            // Event row inserted directly with fixed column values, so the test has an event id to
            // attach a file to.
            TFbQuery q(tr, QStringLiteral("INSERT INTO ZDARZENIA (ID_TYP, ID_STATUS, DATA, OPIS, ID_AUTOR) "
                                          "VALUES (3, 3, CURRENT_TIMESTAMP, 'Serwis', 11) RETURNING ID"));
            q.Execute();
            eventId = q.FieldByName("ID").AsInt();
            tr.Commit();
        }
        const QString source = Path(QStringLiteral("Protokół serwisowy.txt"));
        MakeFile(source, 777);
        const TOutcome o = f->Manager->SaveEventFile(Record(source), eventId);
        QVERIFY2(o.Ok(), qPrintable(o.ErrorText));
        // ZDARZ_POBIERZ_PLIKI lists the event's files. Exactly one must carry the stored name.
        QCOMPARE(ScalarInt(*f->Connection, QStringLiteral("SELECT COUNT(*) FROM ZDARZ_POBIERZ_PLIKI(%1) WHERE NAZWA = "
                                                          "'Protokół serwisowy.txt'")
                                               .arg(eventId)),
                 1);
        // An event's file is not reachable through a scale, nor through another event's id.
        QCOMPARE(f->Manager->DeleteScaleFile(o.Id, Scale1).Status, TOutcomeStatus::NotFound);
        QCOMPARE(f->Manager->DeleteEventFile(o.Id, eventId + 1).Status, TOutcomeStatus::NotFound);
        QVERIFY(f->Manager->DeleteEventFile(o.Id, eventId).Ok());
    }

    void safeNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("safe");
        QTest::newRow("Polish letters, spaces, quotes")
            << QStringLiteral("Świadectwo \"Łódź\" 'ż'.pdf") << QStringLiteral("Świadectwo \"Łódź\" 'ż'.pdf");
        // Only the last path component survives, whether it is split by '/' or '\\'.
        QTest::newRow("../x") << QStringLiteral("../x") << QStringLiteral("x");
        QTest::newRow("/etc/passwd") << QStringLiteral("/etc/passwd") << QStringLiteral("passwd");
        QTest::newRow("a\\b") << QStringLiteral("a\\b") << QStringLiteral("b");
        // A name that is empty, "." or ".." becomes "plik".
        QTest::newRow(".") << QStringLiteral(".") << QStringLiteral("plik");
        QTest::newRow("..") << QStringLiteral("..") << QStringLiteral("plik");
        QTest::newRow("empty") << QString() << QStringLiteral("plik");
        // Device names get a leading underscore, in either case and with an extension too.
        QTest::newRow("CON") << QStringLiteral("CON") << QStringLiteral("_CON");
        QTest::newRow("com1.txt") << QStringLiteral("com1.txt") << QStringLiteral("_com1.txt");
        // A control character and a drive colon are dropped, not replaced.
        QTest::newRow("a newline") << QStringLiteral("a\nb.txt") << QStringLiteral("ab.txt");
        QTest::newRow("a drive") << QStringLiteral("C:raport.doc") << QStringLiteral("Craport.doc");
    }
    void safeNames()
    {
        QFETCH(QString, name);
        QTEST(TUpdateFolder::SafeName(name), "safe");
    }

    void longNamesKeepTheirExtension()
    {
        // Each U+0105 takes two bytes in UTF-8, so the name is 150 * 2 + 4 = 304 bytes, over the
        // 255-byte limit of a name.
        const QString name = QString(150, QChar(0x0105)) + QStringLiteral(".pdf"); // 300 bytes of "ą"
        const QString safe = TUpdateFolder::SafeName(name);
        QVERIFY(safe.toUtf8().size() <= 255);
        // Shortened from the stem: the extension stays and the name still starts with the original
        // letter.
        QVERIFY(safe.endsWith(QStringLiteral(".pdf")));
        QVERIFY(safe.startsWith(QChar(0x0105)));
    }

    // Owner-only whatever the umask; a second program takes its own folder.
    void folderModesAndLock()
    {
        // With umask 0, the modes checked below can only come from the code itself, not from a
        // restrictive umask.
        const mode_t old = ::umask(0);
        TUpdateFolder first(Path(QStringLiteral("upd")));
        TUpdateFolder second(Path(QStringLiteral("upd")));
        QVERIFY(first.Prepare());
        QVERIFY(second.Prepare());
        // Two folders on the same base get separate paths, so two running programs never share
        // files.
        QVERIFY(first.Path() != second.Path());
        QCOMPARE(ModeOf(first.Path()), mode_t(0700));
        TOpenedFileInfo info;
        info.FileId = 5;
        info.Name = QStringLiteral("a.txt");
        QVERIFY(first.WriteInfo(info));
        ::umask(old);
        QCOMPARE(ModeOf(first.InfoFile()), mode_t(0600));
        // Info written through the first folder is not visible through the second.
        QVERIFY(!QFile::exists(second.InfoFile()));

        // A plain file where the folder should be.
        QFile plain(Path(QStringLiteral("plain")));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();
        // A regular file at the folder's path makes Prepare fail instead of using or replacing it.
        TUpdateFolder blocked(plain.fileName());
        QVERIFY(!blocked.Prepare());
    }

    void openedFileModeAndEdits()
    {
        TREMOLA_REQUIRE_DB_MODE(TFbTestMode::Local);
        // Held at 0 across OpenStoredFile, so the copy's 0600 comes from the manager.
        const mode_t old = ::umask(0);
        auto f = Open(TFbTestMode::Local, FIni.get());
        const QString a = Path(QStringLiteral("a.txt"));
        const QString b = Path(QStringLiteral("b.txt"));
        MakeFile(a, 1000);
        MakeFile(b, 2000);
        const qint32 idA = f->Manager->SaveScaleFile(Record(a), Scale1).Id;
        const qint32 idB = f->Manager->SaveScaleFile(Record(b), Scale1).Id;
        QVERIFY(idA > 0 && idB > 0);
        QVERIFY(f->Manager->OpenStoredFile(idA));
        ::umask(old);
        QCOMPARE(ModeOf(f->Opened.last()), mode_t(0600));

        // Touched but the same contents: not edited; changed: edited.
        QFile edited(f->Opened.last());
        // Opened for writing but closed unwritten: the contents stay the same, and that is not an
        // edit.
        QVERIFY(edited.open(QIODevice::ReadWrite));
        edited.close();
        QVERIFY(!f->Manager->HasEditedFile());
        QVERIFY(edited.open(QIODevice::Append));
        edited.write("dopisek");
        edited.close();
        QVERIFY(f->Manager->HasEditedFile());

        // Open B after A: B is what Update stores.
        QVERIFY(f->Manager->DiscardOpenedFile());
        QVERIFY(f->Manager->OpenStoredFile(idB));
        QFile fb(f->Opened.last());
        QVERIFY(fb.open(QIODevice::Append));
        fb.write("zmiana B");
        fb.close();
        const QByteArray editedB = TUpdateFolder::Sha256Of(f->Opened.last());
        // Without a folder argument, Update stores the manager's own opened file.
        QCOMPARE(f->Manager->UpdateStoredFile(), zorUpdateResult::Updated);
        QVERIFY(!f->Manager->HasEditedFile());
        QCOMPARE(f->Manager->OpenedFileId(), 0);
        // Copied back over the path it came from, and stored.
        QCOMPARE(TUpdateFolder::Sha256Of(b), editedB);
        const QString copy = Path(QStringLiteral("b-kopia.txt"));
        QCOMPARE(f->Manager->SaveStoredFileAs(idB, copy), TSaveAsResult::Saved);
        QCOMPARE(TUpdateFolder::Sha256Of(copy), editedB);
    }

    void updateResults()
    {
        TREMOLA_REQUIRE_DB_MODE(TFbTestMode::Local);
        auto f = Open(TFbTestMode::Local, FIni.get());
        // A separate folder with a hand-written list file, for Update's results on malformed or
        // stale lists.
        TUpdateFolder folder(Path(QStringLiteral("results")));
        QVERIFY(folder.Prepare());
        // No list file.
        QCOMPARE(f->Manager->UpdateStoredFile(folder), zorUpdateResult::NothingToUpdate);
        auto writeList = [&](const QByteArray &text) {
            QFile l(folder.InfoFile());
            QVERIFY(l.open(QIODevice::WriteOnly | QIODevice::Truncate));
            l.write(text);
        };
        writeList("abc\nplik.txt\n");
        // An id line that is not a number.
        QCOMPARE(f->Manager->UpdateStoredFile(folder), zorUpdateResult::InfoUnreadable);
        writeList("12\n");
        // A valid id with no name line, and after it an empty list, both get as far as the
        // database.
        QCOMPARE(f->Manager->UpdateStoredFile(folder), zorUpdateResult::DatabaseFailed);
        writeList("");
        QCOMPARE(f->Manager->UpdateStoredFile(folder), zorUpdateResult::DatabaseFailed);
        writeList("12\nnie-ma.txt\n");
        QCOMPARE(f->Manager->UpdateStoredFile(folder), zorUpdateResult::DatabaseFailed);
        // A name leading out of the folder is read inside it.
        writeList("12\n../../etc/passwd\n");
        QCOMPARE(f->Manager->UpdateStoredFile(folder), zorUpdateResult::DatabaseFailed);

        // The stored folder is gone: -4, and both files stay.
        QDir().mkpath(Path(QStringLiteral("gone")));
        const QString source = Path(QStringLiteral("gone/c.txt"));
        MakeFile(source, 10);
        const qint32 id = f->Manager->SaveScaleFile(Record(source), Scale1).Id;
        QVERIFY(id > 0);
        // The folder the file was stored from is removed, so copying back has nowhere to go.
        QDir(Path(QStringLiteral("gone"))).removeRecursively();
        QFile c(QDir(folder.Path()).filePath(QStringLiteral("c.txt")));
        QVERIFY(c.open(QIODevice::WriteOnly));
        c.write("edited");
        c.close();
        writeList(QByteArray::number(id) + "\nc.txt\n");
        // Nothing is stored or removed: the list and the edited copy stay for a later try.
        QCOMPARE(f->Manager->UpdateStoredFile(folder), zorUpdateResult::WrongPath);
        QVERIFY(QFile::exists(folder.InfoFile()));
        QVERIFY(c.exists());

        // The stored path is a symbolic link now: refused.
        QDir().mkpath(Path(QStringLiteral("gone")));
        const QString elsewhere = Path(QStringLiteral("elsewhere.txt"));
        MakeFile(elsewhere, 3);
        // The original path now exists again, but as a link pointing at another file.
        QVERIFY(QFile::link(elsewhere, source));
        QCOMPARE(f->Manager->UpdateStoredFile(folder), zorUpdateResult::CopyFailed);
        // Still 3 bytes: nothing was written through the link.
        QCOMPARE(QFileInfo(elsewhere).size(), 3);

        // With copying back off: stored, the folder emptied.
        FIni->UPDATE_FILE_ON_DISK = false;
        QCOMPARE(f->Manager->UpdateStoredFile(folder), zorUpdateResult::Updated);
        FIni->UPDATE_FILE_ON_DISK = true;
        QVERIFY(!QFile::exists(folder.InfoFile()));
        QVERIFY(!c.exists());

        // The row deleted at another workstation.
        QVERIFY(c.open(QIODevice::WriteOnly));
        c.close();
        writeList(QByteArray::number(id) + "\nc.txt\n");
        QVERIFY(f->Manager->DeleteScaleFile(id, Scale1).Ok());
        // A deleted row gives NothingToUpdate, not an error.
        QCOMPARE(f->Manager->UpdateStoredFile(folder), zorUpdateResult::NothingToUpdate);
    }

    // A file opened without change rights is recorded as such: its edit is
    // never stored back (the database and the path it came from keep the
    // old bytes, the edit stays for the question that discards it), and it
    // is removed at the next start instead of being offered. With the
    // rights the edit is stored back and offered as before.
    void storeBackFollowsTheRights_data()
    {
        QTest::addColumn<bool>("mayStoreBack");
        QTest::addColumn<int>("result");
        QTest::newRow("with change rights") << true << zorUpdateResult::Updated;
        QTest::newRow("for reading only") << false << zorUpdateResult::OpenedReadOnly;
    }
    void storeBackFollowsTheRights()
    {
        QFETCH(bool, mayStoreBack);
        QFETCH(int, result);
        TREMOLA_REQUIRE_DB_MODE(TFbTestMode::Local);
        // The name differs per row, so the two rows never share a source file.
        const QString source = Path(QStringLiteral("rights %1.txt").arg(mayStoreBack));
        const QByteArray original = MakeFile(source, 3000);
        const QString copy = Path(QStringLiteral("rights-copy.txt"));
        // Removes any earlier copy first, so a stale copy cannot pass. A failed save gives an
        // empty array, which matches no digest.
        auto storedDigest = [&](TFileManager &m, qint32 id) {
            QFile::remove(copy);
            return m.SaveStoredFileAs(id, copy) == TSaveAsResult::Saved ? TUpdateFolder::Sha256Of(copy) : QByteArray();
        };
        auto edit = [](const QString &path) {
            QFile e(path);
            return e.open(QIODevice::Append) && e.write("typed by the user") > 0;
        };
        qint32 id = 0;
        {
            auto f = Open(TFbTestMode::Local, FIni.get());
            id = f->Manager->SaveScaleFile(Record(source), Scale1).Id;
            QVERIFY(id > 0);
            QVERIFY(f->Manager->OpenStoredFile(id, mayStoreBack));
            QCOMPARE(f->Manager->OpenedReadOnly(), !mayStoreBack);
            const QString opened = f->Opened.last();
            QVERIFY(edit(opened));
            const QByteArray edited = TUpdateFolder::Sha256Of(opened);
            QVERIFY(f->Manager->HasEditedFile());

            // With the rights the edit reaches the database and the source; without them both keep
            // the original bytes.
            QCOMPARE(f->Manager->UpdateStoredFile(), result);
            QCOMPARE(storedDigest(*f->Manager, id), mayStoreBack ? edited : original);
            QCOMPARE(TUpdateFolder::Sha256Of(source), mayStoreBack ? edited : original);
            // Refused: the edit and its list file stay until discarded.
            QCOMPARE(f->Manager->HasEditedFile(), !mayStoreBack);
            // A refused store keeps the opened id, so a later discard can still find the edit.
            QCOMPARE(f->Manager->OpenedFileId(), mayStoreBack ? 0 : id);

            // Opened and edited again; the program ends without a question.
            QVERIFY(f->Manager->OpenStoredFile(id, mayStoreBack));
            QVERIFY(edit(f->Opened.last()));
        }
        // Taken before the next start, to show the start stores nothing on its own.
        const QByteArray before = TUpdateFolder::Sha256Of(source);
        auto f = Open(TFbTestMode::Local, FIni.get());
        QCOMPARE(f->Manager->HasLeftoverToOffer(), mayStoreBack);
        // A read-only leftover is removed at start, list file included, and never offered.
        QCOMPARE(QFile::exists(f->Manager->UpdateFolder()->InfoFile()), mayStoreBack);
        QCOMPARE(f->Manager->HasEditedFile(), mayStoreBack);
        // After a restart the database still matches the source on disk: the first edit with
        // rights, the original without.
        QCOMPARE(storedDigest(*f->Manager, id), before);
        QVERIFY(f->Manager->DiscardOpenedFile());
        // The old way of opening is the one with the rights.
        QVERIFY(f->Manager->OpenStoredFile(id));
        QVERIFY(!f->Manager->OpenedReadOnly());
        QVERIFY(f->Manager->DiscardOpenedFile());
    }

    // The mark of a read-only open is a last line that earlier readers skip;
    // a list file without it (an earlier version's) may be stored back, and
    // a last line that is not a plain "0" keeps the file from it.
    void listFileReadOnlyLine_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("readOnly");
        // Six lines as an earlier version wrote them. Only the id on the first line and the name
        // on the second are checked.
        const QByteArray six = "7\na.txt\nbaza.fdb\n5\n2024-05-06T07:08:09.000\n00ff\n";
        QTest::newRow("two lines of the oldest version") << QByteArray("7\na.txt\n") << false;
        QTest::newRow("six lines of an earlier version") << six << false;
        QTest::newRow("may be stored back") << six + "0\n" << false;
        QTest::newRow("for reading only") << six + "1\n" << true;
        // Any last line other than a plain "0" counts as read-only, even a garbled one or one
        // without its newline.
        QTest::newRow("garbled mark") << six + "x\n" << true;
        QTest::newRow("mark without its newline") << six + "1" << true;
    }
    void listFileReadOnlyLine()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, readOnly);
        TUpdateFolder folder(Path(QStringLiteral("marks")));
        QVERIFY(folder.Prepare());
        {
            QFile l(folder.InfoFile());
            QVERIFY(l.open(QIODevice::WriteOnly | QIODevice::Truncate));
            l.write(text);
        }
        const TOpenedFileInfo info = folder.ReadInfo();
        QVERIFY(info.IdValid);
        QCOMPARE(info.FileId, 7);
        QCOMPARE(info.Name, QStringLiteral("a.txt"));
        QCOMPARE(info.ReadOnly, readOnly);

        // Written back: the first six lines as before, the mark last.
        QVERIFY(folder.WriteInfo(info));
        QFile l(folder.InfoFile());
        QVERIFY(l.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = l.readAll().split('\n');
        // Seven lines, each ending in '\n', split into eight pieces; the last piece is empty.
        QCOMPARE(lines.size(), 8);
        QCOMPARE(lines.at(0), QByteArray("7"));
        QCOMPARE(lines.at(1), QByteArray("a.txt"));
        QCOMPARE(lines.at(6), QByteArray(readOnly ? "1" : "0"));
        QCOMPARE(folder.ReadInfo().ReadOnly, readOnly);
    }

    void saveAs()
    {
        TREMOLA_REQUIRE_DB_MODE(TFbTestMode::Local);
        auto f = Open(TFbTestMode::Local, FIni.get());
        const QString source = Path(QStringLiteral("d.txt"));
        const QByteArray digest = MakeFile(source, 5000);
        const qint32 id = f->Manager->SaveScaleFile(Record(source), Scale1).Id;
        // An empty target path counts as a cancelled dialog.
        QCOMPARE(f->Manager->SaveStoredFileAs(id, QString()), TSaveAsResult::Cancelled);
        const QString target = Path(QStringLiteral("cel.txt"));
        MakeFile(target, 90000); // longer than the stored file: replaced whole
        QCOMPARE(f->Manager->SaveStoredFileAs(id, target), TSaveAsResult::Saved);
        // The old 90000 bytes are truncated away, not partly left behind the 5000 stored ones.
        QCOMPARE(QFileInfo(target).size(), 5000);
        QCOMPARE(TUpdateFolder::Sha256Of(target), digest);
        QCOMPARE(f->Manager->SaveStoredFileAs(999999, Path(QStringLiteral("x.txt"))), TSaveAsResult::NotFound);
        // An unknown id creates no target file.
        QVERIFY(!QFile::exists(Path(QStringLiteral("x.txt"))));
    }

    // An edited file left by a run that ended is offered at the next start
    // on the same database only; an unchanged one goes silently.
    void leftovers()
    {
        TREMOLA_REQUIRE_DB_MODE(TFbTestMode::Local);
        const QString source = Path(QStringLiteral("e.txt"));
        MakeFile(source, 500);
        qint32 id = 0;
        {
            auto f = Open(TFbTestMode::Local, FIni.get());
            id = f->Manager->SaveScaleFile(Record(source), Scale1).Id;
            QVERIFY(f->Manager->OpenStoredFile(id));
            // Declared after f, so this file is closed and its byte flushed before the manager
            // goes away.
            QFile e(f->Opened.last());
            QVERIFY(e.open(QIODevice::Append));
            e.write("!");
        }
        {
            auto f = Open(TFbTestMode::Local, FIni.get());
            QVERIFY(f->Manager->HasLeftoverToOffer());
            // The leftover's id is taken up as the opened file at start.
            QCOMPARE(f->Manager->OpenedFileId(), id);
        }
        if (TTestDatabase::SkipReason(TFbTestMode::Remote).isEmpty()) {
            auto other = Open(TFbTestMode::Remote, FIni.get());
            // Another database does not offer this leftover, and leaves its list file in place.
            QVERIFY(!other->Manager->HasLeftoverToOffer());
            QVERIFY(other->Manager->UpdateFolder() && QFile::exists(other->Manager->UpdateFolder()->InfoFile()));
        }
        {
            auto f = Open(TFbTestMode::Local, FIni.get());
            // Opening the same id again replaces the edited leftover with a fresh, unedited copy.
            QVERIFY(f->Manager->OpenStoredFile(id)); // unchanged now
        }
        {
            auto f = Open(TFbTestMode::Local, FIni.get());
            QVERIFY(!f->Manager->HasLeftoverToOffer());
            // An unchanged leftover is not offered at the next start, and no opened id remains.
            QCOMPARE(f->Manager->OpenedFileId(), 0);
        }
    }
};

// Runs without a GUI; FileOpener replaces any desktop call.
QTEST_GUILESS_MAIN(TestFileManager)
#include "tst_modFileManager.moc"
