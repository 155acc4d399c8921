// The stored-file windows against a real database: the file detail's
// checks in their order (the size limit from the setting), a file that
// vanished since it was chosen, description-only saves until another file
// is chosen, choosing the type through the type list; the file type list
// on the dictionary pattern and its main window command; the file path
// window.

#include "dictWindowDriver.h"
#include "fileWindowFixture.h"
#include "frmFileDetail.h"
#include "frmFilePathDetail.h"
#include "frmFileTypeList.h"
#include "zorDictListModel.h"
#include "zorFileDialogs.h"
#include "zorFileDictActions.h"
#include "zorLocateGridRow.h"
#include "zorNotify.h"
#include "zorResources.h"
#include "zorTestEnv.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>

// Registers TMessageFace as a Qt meta-type so it can be held in a QVariant; the data tables below
// still carry the face as an int and turn it back with TMessageFace(face) when comparing.
Q_DECLARE_METATYPE(TMessageFace)

namespace {
// One mebibyte in bytes. initTestCase sets MAX_FILE_SIZE_MB to 1, so MiB (1048576) is the largest
// size the detail should accept and MiB + 1 the smallest it should refuse.
constexpr qint64 MiB = 1024 * 1024;
} // namespace

// Runs the file detail, the type list and the path window against the shared test database.
// initTestCase builds one fixture and two file types for the whole run. init clears messages,
// notices and scripted dialog answers before each test but deletes no rows, so tests measure
// counts relative to a value taken inside the test.
class TestFileWindows : public QObject {
    Q_OBJECT
    QString FHome;
    // Built once in initTestCase and released in cleanupTestCase before the shared database is
    // dropped; being held by pointer lets that order be controlled.
    std::unique_ptr<TFileWindowFixture> F;
    // Collects the notices the windows post, as message, entity and id. Take returns the list and
    // empties it, so each check sees only what happened since the last Take.
    TNoticeLog FLog;
    // Ids of the two types saved in initTestCase; they stay 0 until then.
    qint32 FTypeCertificate = 0; // "Świadectwo"
    qint32 FTypePhoto = 0;       // "Zdjęcie"

    // Opens a file detail for the first test scale: for a new file when file is null, otherwise
    // for editing that stored file. The window is shown and waited for so tests can check
    // visibility and focus on a real window; a window that fails to appear only warns, and a later
    // check fails instead.
    std::unique_ptr<TFormFileDetail> Detail(const TZorFile *file)
    {
        auto d =
            std::make_unique<TFormFileDetail>(*F->Files, TFileOwner::Scale, TFileWindowFixture::Scale1, file, &FLog);
        d->show();
        if (!QTest::qWaitForWindowExposed(d.get()))
            qWarning("detail window not exposed");
        return d;
    }
    // The file as the scale's list shows it.
    TZorFile Stored(qint32 id)
    {
        // Builds the record with one query per column through Column. For an id with no row every
        // column reads "", and FileTypeId becomes 0.
        TZorFile f;
        f.FileId = id;
        f.Name = F->Column(id, "NAZWA");
        f.Note = F->Column(id, "NOTATKA");
        f.FileTypeId = F->Column(id, "ID_TYP_PLIKU").toInt();
        f.OriginPath = F->Column(id, "SCIEZKA");
        return f;
    }
    // Counts the files of every scale, not only Scale1; tests compare it before and after an
    // action, so only the difference matters.
    int FileCount() { return F->Db->Int(QStringLiteral("SELECT COUNT(*) FROM PLIKI")); }

private Q_SLOTS:
    // Once per run: a temporary home, automatic message answers, Polish texts (all expected
    // strings are Polish), the fixture with its database, and two file types.
    void initTestCase()
    {
        FHome = zorTestEnv::UseTemporaryHome();
        zorMessageSeam::SetAutoAnswer(true);
        QVERIFY(TModuleDispacher::SetActiveLanguage(TModuleDispacher::Polish));
        // Building the fixture creates the database and runs the scale script; a database error
        // thrown here is caught by the TREMOLA_DB_CATCH block that closes this try.
        try {
            F = std::make_unique<TFileWindowFixture>(FHome);
        }
        TREMOLA_DB_CATCH
        FTypeCertificate = F->Files->SaveFileType(0, QStringLiteral("Świadectwo")).Id;
        FTypePhoto = F->Files->SaveFileType(0, QStringLiteral("Zdjęcie")).Id;
        // Stops the run early if either save did not give an id above 10.
        QVERIFY(FTypeCertificate > 10 && FTypePhoto > 10);
        // Small files stand for the limit: 1 MB.
        F->Db->Ini()->MAX_FILE_SIZE_MB = 1;
    }
    void cleanupTestCase()
    {
        // The fixture is released first, so the file manager and the connection are gone before
        // the shared database is dropped.
        F.reset();
        TTestDatabase::DropShared();
    }
    // Sets the language again and empties shown messages, notices, scripted dialog answers and the
    // record of dialogs asked, so each test compares only what it caused itself.
    void init()
    {
        QVERIFY(TModuleDispacher::SetActiveLanguage(TModuleDispacher::Polish));
        TakeMessages();
        FLog.Take();
        zorFileDialogs::ClearAnswers();
        zorFileDialogs::TakeAsked();
    }
    // Lets pending events run out before the next test starts.
    void cleanup() { QCoreApplication::processEvents(); }

    // OK checks the name, then the size against the setting, then the
    // description; the first failure alone is shown and nothing is saved.
    void detailChecksInOrder_data()
    {
        QTest::addColumn<qint64>("size"); // -1: no file chosen
        QTest::addColumn<int>("note");    // its length
        // -1 means OK succeeded with no message; otherwise the face expected for the one message.
        QTest::addColumn<int>("face");    // -1: saved
        QTest::addColumn<QString>("message");
        // Object name of the widget expected to hold focus after a refused OK.
        QTest::addColumn<QString>("focused");
        const int warning = int(TMessageFace::Warning);
        const QString tooLarge = QStringLiteral("Nie można dodać do bazy pliku większego niż 1 MB!");
        const QString noteTooLong = QStringLiteral("Treść notatki jest zbyt długa");
        // With no file, the name check fails first, so the 2500-character note is never reported.
        QTest::newRow("no file, long note") << qint64(-1) << 2500 << warning << "Wybierz plik!"
                                            << "BtnChooseFile";
        // Both the size and the note are over their limits, and only the size is reported. This
        // proves the size is checked before the note.
        QTest::newRow("one byte over the limit, long note")
            << MiB + 1 << 2500 << warning << tooLarge << "BtnChooseFile";
        // A 10-byte file passes, so the note alone is refused; 2500 characters is already too
        // long.
        QTest::newRow("note as long as its limit") << qint64(10) << 2500 << warning << noteTooLong << "ReNote";
        // Both values sit exactly at the edge: 1048576 bytes and 2499 characters are saved.
        QTest::newRow("the limit exactly, note one shorter") << MiB << 2499 << -1 << QString() << QString();
        // A file of 0 bytes still counts as chosen, and an empty note is allowed.
        QTest::newRow("an empty file") << qint64(0) << 0 << -1 << QString() << QString();
    }
    void detailChecksInOrder()
    {
        QFETCH(qint64, size);
        QFETCH(int, note);
        QFETCH(int, face);
        QFETCH(QString, message);
        QFETCH(QString, focused);
        const int before = FileCount();
        auto d = Detail(nullptr);
        QCOMPARE(d->windowTitle(), QStringLiteral("Dodaj nowy plik..."));
        QVERIFY(d->EditName()->isReadOnly());
        // The next file dialog answers with a freshly made file; choosing fills the read-only name
        // from the file's name.
        if (size >= 0) {
            zorFileDialogs::AnswerNext(F->MakeFile(QStringLiteral("Protokół odbioru.pdf"), size));
            d->ButtonChooseFile()->click();
            QCOMPARE(d->EditName()->text(), QStringLiteral("Protokół odbioru.pdf"));
        }
        d->EditNote()->setPlainText(QString(note, u'x'));
        d->ButtonOk()->click();
        // Taking the messages empties the list, so the comparison sees only what OK showed.
        const QList<TShownMessage> shown = TakeMessages();
        if (face < 0) {
            // The failure text is the first message shown, or empty when nothing was shown.
            QVERIFY2(shown.isEmpty(), shown.isEmpty() ? "" : qPrintable(shown.first().Text));
            QCOMPARE(d->result(), int(QDialog::Accepted));
            // The id of the row the detail just saved, as the file manager recorded it.
            const qint32 id = F->Files->LastFileId;
            QCOMPARE(FLog.Take(), (QList<TNotice>{{WM_RECORD_ADDED, enFile, id}}));
            // ROZMIAR holds the byte count; for the limit row it is 1048576.
            QCOMPARE(F->Column(id, "ROZMIAR").toLongLong(), size);
            QCOMPARE(F->Column(id, "NAZWA"), QStringLiteral("Protokół odbioru.pdf"));
            QCOMPARE(F->Column(id, "ID_WAGA").toInt(), TFileWindowFixture::Scale1);
            return;
        }
        QCOMPARE(shown, (QList<TShownMessage>{{TMessageFace(face), message}}));
        QVERIFY(d->isVisible());
        // Focus goes to the field that failed: BtnChooseFile for the name or the size, ReNote for
        // the note.
        QCOMPARE(d->focusWidget()->objectName(), focused);
        // Nothing was stored and no notice was posted, because the first failed check stops the
        // save.
        QCOMPARE(FileCount(), before);
        QVERIFY(FLog.Take().isEmpty());
    }

    // A file that is gone (or unreadable) by the time OK is pressed is an
    // error, never a save of the description alone; for a new file and for
    // a stored one whose file was being replaced.
    void vanishedFileIsAnError_data()
    {
        QTest::addColumn<bool>("stored");
        QTest::newRow("new file") << false;
        QTest::newRow("replacing a stored file") << true;
    }
    void vanishedFileIsAnError()
    {
        QFETCH(bool, stored);
        // Id 0 when adding; Stored(0) then gives an empty record, which the new-file case never
        // passes to the window.
        const qint32 id = stored ? F->StoreFile(QStringLiteral("stary.txt"), 100) : 0;
        const TZorFile file = Stored(id);
        const int before = FileCount();
        auto d = Detail(stored ? &file : nullptr);
        const QString chosen = F->MakeFile(QStringLiteral("znika.txt"), 50);
        zorFileDialogs::AnswerNext(chosen);
        d->ButtonChooseFile()->click();
        d->EditNote()->setPlainText(QStringLiteral("nowy opis"));
        // The file existed when it was chosen and is removed just before OK, so only the check at
        // OK can catch it.
        QVERIFY(QFile::remove(chosen));
        d->ButtonOk()->click();
        // The error text is formatted with the chosen path.
        QCOMPARE(TakeMessages(),
                 (QList<TShownMessage>{{TMessageFace::Error, zorFormat(strtxtFileDetail_023, chosen)}}));
        QVERIFY(d->isVisible());
        QCOMPARE(FileCount(), before);
        QVERIFY(FLog.Take().isEmpty());
        if (stored) {
            // Nothing of the row changed, the description neither.
            QCOMPARE(F->Column(id, "NAZWA"), QStringLiteral("stary.txt"));
            // NOTATKA is still empty even though "nowy opis" was typed; the whole save was
            // refused, the description included.
            QCOMPARE(F->Column(id, "NOTATKA"), QString());
            QCOMPARE(F->Column(id, "ROZMIAR").toInt(), 100);
        }
    }

    // A stored file: only the description and the type are saved (its own
    // file may be long gone from the disk) until another file is chosen,
    // which then replaces the bytes, name and size.
    void descriptionOnlyUntilAFileIsChosen()
    {
        const qint32 id = F->StoreFile(QStringLiteral("Świadectwo 2024.pdf"), 3000, TFileWindowFixture::Scale1,
                                       FTypeCertificate, QStringLiteral("stary opis"));
        QVERIFY(id > 0);
        // The stored bytes are taken now, so the check after the description-only save can prove
        // they are untouched.
        const QByteArray digest = F->StoredDigest(id);
        const QString origin = F->Column(id, "SCIEZKA");
        // Removes the file the row was stored from; the later save still succeeds, so it must not
        // read the file.
        QVERIFY(QFile::remove(origin));
        const TZorFile file = Stored(id);
        {
            // The block ends the window's life before the row is read back.
            auto d = Detail(&file);
            QCOMPARE(d->windowTitle(), QStringLiteral("Edytuj plik - \"Świadectwo 2024.pdf\""));
            QCOMPARE(d->EditName()->text(), file.Name);
            QCOMPARE(d->EditNote()->toPlainText(), QStringLiteral("stary opis"));
            QCOMPARE(d->SelectedTypeId(), FTypeCertificate);
            d->ComboFileType()->setCurrentIndex(d->ComboFileType()->findText(QStringLiteral("Zdjęcie")));
            // The spaces and the newline are trimmed; "nowy opis" is what is saved.
            d->EditNote()->setPlainText(QStringLiteral("  nowy opis \n"));
            d->ButtonOk()->click();
            QCOMPARE(TakeMessages(), QList<TShownMessage>());
            QCOMPARE(d->result(), int(QDialog::Accepted));
        }
        QCOMPARE(FLog.Take(), (QList<TNotice>{{WM_RECORD_CHANGED, enFile, id}}));
        QCOMPARE(F->Column(id, "NOTATKA"), QStringLiteral("nowy opis"));
        QCOMPARE(F->Column(id, "ID_TYP_PLIKU").toInt(), FTypePhoto);
        QCOMPARE(F->Column(id, "NAZWA"), QStringLiteral("Świadectwo 2024.pdf"));
        QCOMPARE(F->Column(id, "ROZMIAR").toInt(), 3000);
        // SCIEZKA still names the removed file, since no file was chosen.
        QCOMPARE(F->Column(id, "SCIEZKA"), origin);
        QCOMPARE(F->StoredDigest(id), digest);

        // Re-reads the row, so the second window starts from the saved description and type.
        const TZorFile edited = Stored(id);
        auto d = Detail(&edited);
        // 4000 bytes of 'b', so both its size and its digest differ from the first file's 3000
        // bytes of 'a'.
        const QString replacement = F->MakeFile(QStringLiteral("Świadectwo 2025.pdf"), 4000, 'b');
        zorFileDialogs::AnswerNext(replacement);
        d->ButtonChooseFile()->click();
        d->ButtonOk()->click();
        QCOMPARE(TakeMessages(), QList<TShownMessage>());
        QCOMPARE(FLog.Take(), (QList<TNotice>{{WM_RECORD_CHANGED, enFile, id}}));
        QCOMPARE(F->Column(id, "NAZWA"), QStringLiteral("Świadectwo 2025.pdf"));
        QCOMPARE(F->Column(id, "ROZMIAR").toInt(), 4000);
        QCOMPARE(F->Column(id, "SCIEZKA"), replacement);
        QCOMPARE(F->StoredDigest(id), TUpdateFolder::Sha256Of(replacement));
    }

    // "..." at the type opens the type list for choosing: OK selects the
    // chosen type, closing it otherwise keeps the one selected before.
    void typeChosenFromTheList_data()
    {
        QTest::addColumn<bool>("ok");
        QTest::newRow("OK on another type") << true;
        QTest::newRow("closed without a choice") << false;
    }
    void typeChosenFromTheList()
    {
        QFETCH(bool, ok);
        auto d = Detail(nullptr);
        d->ComboFileType()->setCurrentIndex(d->ComboFileType()->findText(QStringLiteral("Świadectwo")));
        bool choosing = false;
        // The callback runs on a later pass of the event loop. choosing is checked after the click
        // returns, which shows the click waits on the list. A failed QVERIFY inside it only leaves
        // the callback.
        QTimer::singleShot(0, [&] {
            TFormFileTypeList *w = TFormFileTypeList::Instance();
            QVERIFY(w);
            // The list must be open for choosing, not for browsing, and must start on the type the
            // detail had selected.
            choosing = !w->IsBrowsing() && w->CurrentId() == FTypeCertificate;
            LocateGridRow(w->Grid(), FTypePhoto);
            if (ok)
                w->ActOk()->trigger();
            else
                w->ActCancel()->trigger();
        });
        d->ButtonFileTypes()->click();
        QVERIFY(choosing);
        // OK brings back the photo type; Cancel leaves the certificate selected.
        QCOMPARE(d->SelectedTypeId(), ok ? FTypePhoto : FTypeCertificate);
    }

    // The type list on the dictionary pattern: add, a duplicate name
    // (compared without case), a type in use refused, an unused one deleted.
    void typeList()
    {
        TFormFileTypeList w(true, 0, F->Files.get(), &FLog);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.windowTitle(), QStringLiteral("Lista typów plików"));

        // The next detail the list opens gets the name typed and OK pressed; seen records its
        // title, whether it stayed open and whether the name had focus.
        auto seen = OnNextDetail(TypeAndOk(QStringLiteral("Protokół")));
        w.AddClick();
        QVERIFY(seen->Opened);
        QCOMPARE(seen->Title, QStringLiteral("Dodaj nowy typ pliku..."));
        QVERIFY(!seen->StayedOpen);
        const qint32 added = F->Files->LastFileTypeId;
        QCOMPARE(FLog.Take(), (QList<TNotice>{{WM_RECORD_ADDED, enFileType, added}}));
        // After adding, the list moves to the new row.
        QCOMPARE(w.CurrentId(), added);

        // The same name in capitals counts as a duplicate: the detail stays open with the name
        // focused, shows one Info message and posts no notice.
        seen = OnNextDetail(TypeAndOk(QStringLiteral("PROTOKÓŁ")));
        w.AddClick();
        QVERIFY(seen->StayedOpen);
        QVERIFY(seen->NameFocused);
        QCOMPARE(TakeMessages(),
                 (QList<TShownMessage>{{TMessageFace::Info, QStringLiteral("Typ pliku \"PROTOKÓŁ\" już istnieje!")}}));
        QVERIFY(FLog.Take().isEmpty());

        // A file of that type keeps it.
        const qint32 file = F->StoreFile(QStringLiteral("protokół.txt"), 10, TFileWindowFixture::Scale1, added);
        LocateGridRow(w.Grid(), added);
        // Yes answers the delete question, and the refusal then arrives as a separate error.
        zorMessageSeam::AnswerNext(TMessageResult::Yes);
        w.DeleteClick();
        QCOMPARE(
            TakeMessages(),
            (QList<TShownMessage>{{TMessageFace::Question, QStringLiteral("Czy chcesz usunąć typ pliku \"Protokół\"?")},
                                  {TMessageFace::Error, QStringLiteral("Nie można usunąć typu pliku \"Protokół\"!")}}));
        QVERIFY(FLog.Take().isEmpty());
        QCOMPARE(F->Db->Int(QStringLiteral("SELECT COUNT(*) FROM PLIKI_TYPY WHERE ID = %1").arg(added)), 1);

        // With its only file deleted, the type is no longer in use and can be deleted.
        QVERIFY(F->Files->DeleteScaleFile(file, TFileWindowFixture::Scale1).Ok());
        LocateGridRow(w.Grid(), added);
        zorMessageSeam::AnswerNext(TMessageResult::Yes);
        w.DeleteClick();
        // Only the notice and the row count matter here, so the question is dropped.
        TakeMessages();
        QCOMPARE(FLog.Take(), (QList<TNotice>{{WM_RECORD_DELETED, enFileType, added}}));
        QCOMPARE(F->Db->Int(QStringLiteral("SELECT COUNT(*) FROM PLIKI_TYPY WHERE ID = %1").arg(added)), 0);
    }

    // Ctrl+F of the main window opens the list for browsing, once.
    void commandOpensTheTypeList()
    {
        QWidget main;
        // The action is created on a plain widget, which becomes its owner and, as checked below,
        // the parent of the list window.
        QAction *command = CreateAkcTabFileTypes(&main, F->Files.get());
        QCOMPARE(command->objectName(), QStringLiteral("AkcTabFileTypes"));
        QCOMPARE(command->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F));
        QCOMPARE(command->text(), QStringLiteral("Typy plików"));
        QVERIFY(main.actions().contains(command));
        bool browsing = false;
        QObject *parent = nullptr;
        QTimer::singleShot(0, [&] {
            TFormFileTypeList *w = TFormFileTypeList::Instance();
            QVERIFY(w);
            // When browsing, the list hides OK, since nothing is being chosen.
            browsing = w->IsBrowsing() && !w->ActOk()->isVisible();
            parent = w->parent();
            w->ActClose()->trigger();
        });
        command->trigger();
        QVERIFY(browsing);
        QCOMPARE(parent, &main);
        // After ActClose, Instance() returns null.
        QVERIFY(!TFormFileTypeList::Instance());
    }

    // The path window shows the folder of the stored path, as the server
    // reads it (either separator), and stores a folder ending in one.
    void pathWindow_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        // A null string means the folder dialog answers "/srv/wybrany" instead of typing.
        QTest::addColumn<QString>("typed"); // null: the folder dialog answers
        QTest::addColumn<QString>("saved");
        // A stored file path shows as its folder with the trailing separator; typed text is
        // trimmed and given a trailing "/".
        QTest::newRow("a file's path, a folder typed") << "/home/jan/Dokumenty/plik.pdf"
                                                       << "/home/jan/Dokumenty/"
                                                       << "  /srv/wagi  "
                                                       << "/srv/wagi/";
        QTest::newRow("a folder, kept") << "/srv/wagi/"
                                        << "/srv/wagi/"
                                        << "/srv/wagi/"
                                        << "/srv/wagi/";
        // Backslashes count as separators too; a folder already ending in one is saved as it is.
        QTest::newRow("another workstation's path") << "C:\\Dokumenty\\plik.pdf"
                                                    << "C:\\Dokumenty\\"
                                                    << "C:\\Dokumenty\\"
                                                    << "C:\\Dokumenty\\";
        // With no separator there is no folder to show; spaces typed here are trimmed to an empty
        // path, which is saved as "".
        QTest::newRow("no folder, emptied") << "plik.pdf"
                                            << ""
                                            << "   "
                                            << "";
        // The chosen folder "/srv/wybrany" is saved with a trailing "/"; the dialog itself starts
        // at the shown folder "/a/".
        QTest::newRow("a folder chosen") << "/a/b.txt"
                                         << "/a/" << QString() << "/srv/wybrany/";
    }
    void pathWindow()
    {
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        QFETCH(QString, typed);
        QFETCH(QString, saved);
        const qint32 id = F->StoreFile(QStringLiteral("ścieżka.txt"), 5);
        // The window is given the stored path directly rather than reading it from the row.
        TFormFilePathDetail w(*F->Files, id, stored, &FLog);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.windowTitle(), QStringLiteral("Ścieżka do pliku..."));
        QCOMPARE(w.EditPath()->text(), shown);
        if (typed.isNull()) {
            zorFileDialogs::AnswerNext(QStringLiteral("/srv/wybrany"));
            w.ButtonChoose()->click();
            // The folder dialog was asked once, starting at the shown folder.
            QCOMPARE(zorFileDialogs::TakeAsked(), QStringList{shown});
        } else {
            w.EditPath()->setText(typed);
        }
        w.ButtonOk()->click();
        QCOMPARE(TakeMessages(), QList<TShownMessage>());
        QCOMPARE(w.result(), int(QDialog::Accepted));
        QCOMPARE(F->Column(id, "SCIEZKA"), saved);
        QCOMPARE(FLog.Take(), (QList<TNotice>{{WM_RECORD_CHANGED, enFile, id}}));
    }

    // A path the server refuses (the row deleted meanwhile) keeps the window open.
    void pathWindowRefused()
    {
        const qint32 id = F->StoreFile(QStringLiteral("usunięty.txt"), 5);
        // The row is deleted before the window opens, so its save cannot update anything.
        QVERIFY(F->Files->DeleteScaleFile(id, TFileWindowFixture::Scale1).Ok());
        TFormFilePathDetail w(*F->Files, id, QStringLiteral("/srv/"), &FLog);
        w.show();
        w.ButtonOk()->click();
        // The window reports the failed save, stays open and posts no notice.
        QCOMPARE(TakeMessages(), (QList<TShownMessage>{{TMessageFace::Error, strtxt_SaveFailed}}));
        QVERIFY(w.isVisible());
        QVERIFY(FLog.Take().isEmpty());
    }
};

// Creates the application and runs each private slot as a test; the moc file provides the Q_OBJECT
// code for a class declared in this source.
QTEST_MAIN(TestFileWindows)
#include "tst_frmFileWindows.moc"
