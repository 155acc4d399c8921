// The files panel of a scale against a real database: its columns and
// their widths, delete, the question about an edited file before another
// one is opened and when the panel's window closes, "save as", the
// message of every result of storing a file back, the edit left by an
// earlier run offered at the next start, and the notifications it follows.

#include "fileWindowFixture.h"
#include "frmAppMessages.h"
#include "frmFilesPanel.h"
#include "modScale.h"
#include "modScaleModule.h"
#include "zorEditedFile.h"
#include "zorFileDialogs.h"
#include "zorNotify.h"
#include "zorResources.h"
#include "zorTestEnv.h"
#include "zorUpdateFolder.h"
#include "zorUpdateFolderWatcher.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QTreeWidget>
#include <QTest>
#include <QVBoxLayout>

Q_DECLARE_METATYPE(TMessageFace)
Q_DECLARE_METATYPE(TMessageResult)

inline bool operator==(const TShownMessage &a, const TShownMessage &b)
{
    return a.Face == b.Face && a.Text == b.Text;
}

namespace {
QList<TShownMessage> TakeMessages()
{
    QList<TShownMessage> m = zorMessageSeam::Shown();
    zorMessageSeam::ClearShown();
    return m;
}

// What storing back can meet, one case each.
enum TUpdateCase { Stored, FolderEmptied, ListGarbled, EditedFileGone, StoredFolderGone, StoredPathALink };
} // namespace

class TestFilesPanel : public QObject {
    Q_OBJECT
    QString FHome;
    std::unique_ptr<TFileWindowFixture> F;
    std::unique_ptr<TModuleScaleManager> FScaleModule;
    std::unique_ptr<TScale> FScale;
    TNoticeLog FLog;
    qint32 FTypeCertificate = 0;

    std::unique_ptr<TFilesPanel> Panel(QWidget *parent = nullptr)
    {
        auto p = std::make_unique<TFilesPanel>(*F->Files, TFileOwner::Scale, TFileWindowFixture::Scale1, &FLog, parent);
        p->ReadFiles = [this](QList<TZorFile> &files) {
            const bool read = FScale->LoadFiles();
            files = FScale->Files;
            return read;
        };
        p->OwnsFileOnServer = [this](qint32 id) { return FScale->HasFileOnServer(id); };
        p->Reload();
        return p;
    }
    static void Show(QWidget *w)
    {
        w->resize(900, 300);
        w->show();
        if (!QTest::qWaitForWindowExposed(w))
            qWarning("window not exposed");
    }
    // Selects the file and opens it from the panel.
    void Open(TFilesPanel &p, qint32 id)
    {
        QVERIFY(p.SelectFile(id));
        p.ActOpen()->trigger();
    }
    QString Question(const QString &name) { return zorFormat(strtxtFileDetail_026, name); }

private Q_SLOTS:
    void initTestCase()
    {
        FHome = zorTestEnv::UseTemporaryHome();
        zorMessageSeam::SetAutoAnswer(true);
        QVERIFY(TModuleDispacher::SetActiveLanguage(TModuleDispacher::Polish));
        try {
            F = std::make_unique<TFileWindowFixture>(FHome);
        }
        TREMOLA_DB_CATCH
        FScaleModule = std::make_unique<TModuleScaleManager>(F->Db->Connection());
        FScale = std::make_unique<TScale>(*FScaleModule, TFileWindowFixture::Scale1);
        FTypeCertificate = F->Files->SaveFileType(0, QStringLiteral("Świadectwo")).Id;
        QVERIFY(FTypeCertificate > 10);
    }
    void cleanupTestCase()
    {
        FScale.reset();
        FScaleModule.reset();
        F.reset();
        TTestDatabase::DropShared();
    }
    void init()
    {
        QVERIFY(TModuleDispacher::SetActiveLanguage(TModuleDispacher::Polish));
        F->Db->Exec(QStringLiteral("DELETE FROM PLIKI"));
        F->Db->Ini()->UPDATE_FILE_ON_DISK = true;
        QVERIFY(F->Files->DiscardOpenedFile());
        F->Opened.clear();
        TakeMessages();
        FLog.Take();
        zorFileDialogs::ClearAnswers();
        zorFileDialogs::TakeAsked();
    }
    void cleanup() { QCoreApplication::processEvents(); }

    // Name, type, description, size in kB and the file's own time; the
    // size and date columns keep their widths, the rest is shared 29.5 %,
    // 30.5 % and 40 %.
    void listShowsTheFiles()
    {
        const qint32 pdf = F->StoreFile(QStringLiteral("Świadectwo legalizacji.pdf"), 2048, TFileWindowFixture::Scale1,
                                        FTypeCertificate, QStringLiteral("Ważne do końca 2026"));
        F->StoreFile(QStringLiteral("Zdjęcie wagi.jpg"), 1536);
        F->StoreFile(QStringLiteral("Waga innego klienta.txt"), 10, TFileWindowFixture::Scale2);
        F->Db->Exec(QStringLiteral("UPDATE PLIKI SET DATA_MODYFIKACJI = '2024-05-06 07:08:09' WHERE ID = %1").arg(pdf));
        auto p = Panel();
        Show(p.get());
        QTreeWidget *list = p->List();
        QCOMPARE(list->topLevelItemCount(), 2);
        QStringList headers;
        for (int c = 0; c < TFilesPanel::ColumnCount; ++c)
            headers << list->headerItem()->text(c);
        QCOMPARE(headers, (QStringList{"Nazwa", "Typ pliku", "Opis", "Rozmiar [kB]", "Data modyfikacji"}));
        QTreeWidgetItem *item =
            list->findItems(QStringLiteral("Świadectwo legalizacji.pdf"), Qt::MatchExactly).value(0);
        QVERIFY(item);
        QCOMPARE(item->text(TFilesPanel::ColFileType), QStringLiteral("Świadectwo"));
        QCOMPARE(item->text(TFilesPanel::ColNote), QStringLiteral("Ważne do końca 2026"));
        QCOMPARE(item->text(TFilesPanel::ColSize), QLocale().toString(2.0, 'f', 2));
        QCOMPARE(item->text(TFilesPanel::ColDate), QStringLiteral("2024-05-06 07:08:09"));

        for (int width : {900, 640}) {
            p->resize(width, 300);
            QApplication::processEvents();
            const int left = list->viewport()->width() - TFilesPanel::SizeColumnWidth - TFilesPanel::DateColumnWidth;
            QCOMPARE(list->columnWidth(TFilesPanel::ColSize), TFilesPanel::SizeColumnWidth);
            QCOMPARE(list->columnWidth(TFilesPanel::ColDate), TFilesPanel::DateColumnWidth);
            QCOMPARE(list->columnWidth(TFilesPanel::ColName), qRound(left * 0.295));
            QCOMPARE(list->columnWidth(TFilesPanel::ColFileType), qRound(left * 0.305));
            QCOMPARE(list->columnWidth(TFilesPanel::ColName) + list->columnWidth(TFilesPanel::ColFileType)
                         + list->columnWidth(TFilesPanel::ColNote),
                     left);
        }
        // Commands on a file wait for one to be selected; storing back for an open.
        list->setCurrentItem(nullptr);
        QVERIFY(p->ActAdd()->isEnabled());
        for (QAction *a :
             {p->ActEdit(), p->ActDelete(), p->ActOpen(), p->ActSave(), p->ActChangePath(), p->ActUpdate()})
            QVERIFY2(!a->isEnabled(), qPrintable(a->objectName()));
        QVERIFY(p->SelectFile(pdf));
        QVERIFY(p->ActOpen()->isEnabled() && !p->ActUpdate()->isEnabled());
    }

    // Delete asks with the name; No keeps the file, Yes deletes it and tells
    // the main window; a file already gone says it cannot be deleted.
    void deleteAsksAndPosts()
    {
        const qint32 keep = F->StoreFile(QStringLiteral("zostaje.txt"), 5);
        const qint32 id = F->StoreFile(QStringLiteral("Protokół \"A\".txt"), 5);
        auto p = Panel();
        QVERIFY(p->SelectFile(id));
        zorMessageSeam::AnswerNext(TMessageResult::No);
        p->ActDelete()->trigger();
        const TShownMessage question{TMessageFace::Question,
                                     QStringLiteral("Czy na pewno chcesz usunąć plik \"Protokół \"A\".txt\"?")};
        QCOMPARE(TakeMessages(), QList<TShownMessage>{question});
        QVERIFY(p->Lists(id));
        QVERIFY(FLog.Take().isEmpty());

        zorMessageSeam::AnswerNext(TMessageResult::Yes);
        p->ActDelete()->trigger();
        QCOMPARE(TakeMessages(), QList<TShownMessage>{question});
        QCOMPARE(FLog.Take(), (QList<TNotice>{{WM_RECORD_DELETED, enFile, id}}));
        QVERIFY(!p->Lists(id));
        QCOMPARE(F->Column(id, "NAZWA"), QString());

        // Deleted at another workstation meanwhile.
        QVERIFY(p->SelectFile(keep));
        F->Db->Exec(QStringLiteral("DELETE FROM PLIKI WHERE ID = %1").arg(keep));
        zorMessageSeam::AnswerNext(TMessageResult::Yes);
        p->ActDelete()->trigger();
        QCOMPARE(TakeMessages().value(1), (TShownMessage{TMessageFace::Error, strtxtFileDetail_002}));
        QVERIFY(FLog.Take().isEmpty());
    }

    // A opened and edited, then B opened: the question names A. Store it
    // back and B opens; discard the edit and B opens; cancel and A stays
    // open and edited, B unopened.
    void openingAnotherAsksAboutTheEdit_data()
    {
        QTest::addColumn<TMessageResult>("answer");
        QTest::newRow("store back") << TMessageResult::Yes;
        QTest::newRow("discard") << TMessageResult::No;
        QTest::newRow("cancel") << TMessageResult::Cancel;
    }
    void openingAnotherAsksAboutTheEdit()
    {
        QFETCH(TMessageResult, answer);
        const qint32 a = F->StoreFile(QStringLiteral("Świadectwo A.txt"), 100);
        const qint32 b = F->StoreFile(QStringLiteral("Zdjęcie B.jpg"), 200);
        const QByteArray storedA = F->StoredDigest(a);
        auto p = Panel();
        Open(*p, a);
        QCOMPARE(F->Opened.size(), 1);
        QVERIFY(p->ActUpdate()->isEnabled());
        // Opening it again unchanged asks nothing.
        Open(*p, a);
        QCOMPARE(F->Opened.size(), 2);
        QVERIFY(TakeMessages().isEmpty());
        const QString openedA = F->Opened.last();
        QVERIFY(TFileWindowFixture::Edit(openedA));
        const QByteArray editedA = TUpdateFolder::Sha256Of(openedA);

        zorMessageSeam::AnswerNext(answer);
        Open(*p, b);
        QList<TShownMessage> expected{{TMessageFace::Question, Question(QStringLiteral("Świadectwo A.txt"))}};
        if (answer == TMessageResult::Yes)
            expected.append({TMessageFace::Info, strtxtFileDetail_016});
        QCOMPARE(TakeMessages(), expected);
        switch (answer) {
        case TMessageResult::Yes:
            QCOMPARE(F->StoredDigest(a), editedA);
            QCOMPARE(FLog.Take(), (QList<TNotice>{{WM_RECORD_CHANGED, enFile, a}}));
            break;
        case TMessageResult::No:
            QCOMPARE(F->StoredDigest(a), storedA);
            QVERIFY(FLog.Take().isEmpty());
            break;
        default:
            QCOMPARE(F->StoredDigest(a), storedA);
            QCOMPARE(F->Opened.size(), 2);
            QCOMPARE(F->Files->OpenedFileId(), a);
            QVERIFY(F->Files->HasEditedFile());
            QCOMPARE(TUpdateFolder::Sha256Of(openedA), editedA);
            return;
        }
        QCOMPARE(F->Opened.size(), 3);
        QCOMPARE(F->Files->OpenedFileId(), b);
        QVERIFY(!F->Files->HasEditedFile());
        QVERIFY(p->ActUpdate()->isEnabled());
    }

    // The watcher marks the opened file's row once its contents change
    // (a touch alone is no edit); storing it back clears the mark.
    void anEditIsMarked()
    {
        const qint32 a = F->StoreFile(QStringLiteral("Świadectwo A.txt"), 100);
        auto p = Panel();
        Show(p.get());
        Open(*p, a);
        const QString opened = F->Opened.last();
        auto nameFont = [&] {
            p->SelectFile(a);
            return p->findChild<QTreeWidget *>()->currentItem()->font(0);
        };
        QFile touched(opened);
        QVERIFY(touched.open(QIODevice::ReadWrite));
        touched.close();
        QTest::qWait(TUpdateFolderWatcher::SettleMs * 2);
        QVERIFY(!p->OpenedFileEdited());
        QVERIFY(TFileWindowFixture::Edit(opened));
        QTRY_VERIFY(p->OpenedFileEdited());
        QVERIFY(nameFont().bold());
        p->ActUpdate()->trigger();
        TakeMessages();
        QVERIFY(!p->OpenedFileEdited());
        QVERIFY(!nameFont().bold());
    }

    // A stored file that cannot be opened any more says so.
    void openFailureIsShown()
    {
        const qint32 id = F->StoreFile(QStringLiteral("zniknie.txt"), 5);
        auto p = Panel();
        F->Db->Exec(QStringLiteral("DELETE FROM PLIKI WHERE ID = %1").arg(id));
        Open(*p, id);
        QCOMPARE(TakeMessages(),
                 (QList<TShownMessage>{
                     {TMessageFace::Error, zorFormat(strtxtFileDetail_025, QStringLiteral("zniknie.txt"))}}));
        QVERIFY(F->Opened.isEmpty());
        QVERIFY(!p->ActUpdate()->isEnabled());
    }

    // "Save as" asks for the target first, proposing the stored name made
    // safe; cancelling writes nothing; a target that cannot be written says so.
    void saveAs()
    {
        const qint32 id = F->StoreFile(QStringLiteral("protokół.txt"), 3000);
        // A name another workstation could have stored.
        F->Db->Exec(QStringLiteral("UPDATE PLIKI SET NAZWA = '../../etc/protokół.txt' WHERE ID = %1").arg(id));
        auto p = Panel();
        QVERIFY(p->SelectFile(id));
        QTemporaryDir targets;
        zorFileDialogs::AnswerNext(QString());
        p->ActSave()->trigger();
        QCOMPARE(zorFileDialogs::TakeAsked(), QStringList{QDir::home().filePath(QStringLiteral("protokół.txt"))});
        QVERIFY(QDir(targets.path()).isEmpty());
        QVERIFY(TakeMessages().isEmpty());

        const QString target = targets.filePath(QStringLiteral("kopia.txt"));
        zorFileDialogs::AnswerNext(target);
        p->ActSave()->trigger();
        QVERIFY(TakeMessages().isEmpty());
        QCOMPARE(TUpdateFolder::Sha256Of(target), F->StoredDigest(id));

        const QString nowhere = targets.filePath(QStringLiteral("brak/kopia.txt"));
        zorFileDialogs::AnswerNext(nowhere);
        p->ActSave()->trigger();
        QCOMPARE(TakeMessages(),
                 (QList<TShownMessage>{{TMessageFace::Error, zorFormat(strtxtFileDetail_024, nowhere)}}));
        QVERIFY(!QFile::exists(nowhere));
    }

    // Update stores the opened file back and says how it went; it is
    // offered again only after the next open. A store that reached the
    // database is told to the other windows, even when the copy to the
    // stored path failed.
    void updateSaysHowItWent_data()
    {
        QTest::addColumn<int>("scene");
        QTest::addColumn<int>("face");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("stored");
        const int error = int(TMessageFace::Error);
        QTest::newRow("1 stored") << int(Stored) << int(TMessageFace::Info) << strtxtFileDetail_016 << true;
        QTest::newRow("0 nothing to store") << int(FolderEmptied) << error << strtxtFileDetail_017 << false;
        QTest::newRow("-1 list file garbled") << int(ListGarbled) << error << strtxtFileDetail_018 << false;
        QTest::newRow("-3 edited file gone") << int(EditedFileGone) << error << strtxtFileDetail_020 << false;
        QTest::newRow("-4 stored folder gone") << int(StoredFolderGone) << error << strtxtFileDetail_021 << true;
        QTest::newRow("-5 stored path a link") << int(StoredPathALink) << error << strtxtFileDetail_022 << true;
    }
    void updateSaysHowItWent()
    {
        QFETCH(int, scene);
        QFETCH(int, face);
        QFETCH(QString, message);
        QFETCH(bool, stored);
        QTemporaryDir origin;
        QDir(origin.path()).mkdir(QStringLiteral("folder"));
        const QString source = origin.filePath(QStringLiteral("folder/Protokół.txt"));
        QVERIFY(QFile::copy(F->MakeFile(QStringLiteral("źródło.txt"), 700), source));
        TFileRecord record;
        record.Path = source;
        const qint32 id = F->Files->SaveScaleFile(record, TFileWindowFixture::Scale1).Id;
        QVERIFY(id > 0);
        auto p = Panel();
        Open(*p, id);
        QVERIFY(p->ActUpdate()->isEnabled());
        const QString opened = F->Opened.last();
        QVERIFY(TFileWindowFixture::Edit(opened));
        const QByteArray edited = TUpdateFolder::Sha256Of(opened);
        const QString elsewhere = origin.filePath(QStringLiteral("gdzie indziej.txt"));
        switch (TUpdateCase(scene)) {
        case Stored: break;
        case FolderEmptied: QVERIFY(F->Files->DiscardOpenedFile()); break;
        case ListGarbled:
            QVERIFY(zorTestEnv::WriteFile(F->Files->UpdateFolder()->InfoFile(), "abc\nProtokół.txt\n"));
            break;
        case EditedFileGone: QVERIFY(QFile::remove(opened)); break;
        case StoredFolderGone: QVERIFY(QDir(origin.filePath(QStringLiteral("folder"))).removeRecursively()); break;
        case StoredPathALink:
            QVERIFY(zorTestEnv::WriteFile(elsewhere, "obcy"));
            QVERIFY(QFile::remove(source));
            QVERIFY(QFile::link(elsewhere, source));
            break;
        }
        p->ActUpdate()->trigger();
        QCOMPARE(TakeMessages(), (QList<TShownMessage>{{TMessageFace(face), message}}));
        QVERIFY(!p->ActUpdate()->isEnabled());
        QCOMPARE(F->StoredDigest(id) == edited, stored);
        const QList<TNotice> told = stored ? QList<TNotice>{{WM_RECORD_CHANGED, enFile, id}} : QList<TNotice>();
        QCOMPARE(FLog.Take(), told);
        if (scene == Stored)
            QCOMPARE(TUpdateFolder::Sha256Of(source), edited); // copied back where it came from
        if (scene == StoredPathALink)
            QCOMPARE(zorTestEnv::ReadFile(elsewhere), QByteArray("obcy"));
    }

    // Closing the window that opened an edited file asks about it; cancel
    // keeps the window. A window that opened nothing closes without asking.
    void closingTheWindowAsks_data()
    {
        QTest::addColumn<TMessageResult>("answer");
        QTest::addColumn<bool>("closed");
        QTest::newRow("cancel") << TMessageResult::Cancel << false;
        QTest::newRow("discard") << TMessageResult::No << true;
        QTest::newRow("store back") << TMessageResult::Yes << true;
    }
    void closingTheWindowAsks()
    {
        QFETCH(TMessageResult, answer);
        QFETCH(bool, closed);
        const qint32 id = F->StoreFile(QStringLiteral("Rysunek.txt"), 40);
        // The windows own their panels.
        QWidget scaleWindow;
        auto *layout = new QVBoxLayout(&scaleWindow);
        TFilesPanel *p = Panel(&scaleWindow).release();
        layout->addWidget(p);
        QWidget otherWindow;
        Panel(&otherWindow).release();
        Show(&scaleWindow);
        Show(&otherWindow);
        Open(*p, id);
        QVERIFY(TFileWindowFixture::Edit(F->Opened.last()));

        QVERIFY(otherWindow.close());
        QVERIFY(TakeMessages().isEmpty());

        zorMessageSeam::AnswerNext(answer);
        QCOMPARE(scaleWindow.close(), closed);
        QCOMPARE(TakeMessages().value(0), (TShownMessage{TMessageFace::Question, Question("Rysunek.txt")}));
        QCOMPARE(scaleWindow.isVisible(), !closed);
        QCOMPARE(F->Files->HasEditedFile(), !closed);
    }

    // An edit left by an earlier run is offered after the next login:
    // stored back, discarded, or kept for later (and offered again).
    void leftoverOfferedAtStart_data()
    {
        QTest::addColumn<TMessageResult>("answer");
        QTest::newRow("store back") << TMessageResult::Yes;
        QTest::newRow("discard") << TMessageResult::No;
        QTest::newRow("keep for later") << TMessageResult::Cancel;
    }
    void leftoverOfferedAtStart()
    {
        QFETCH(TMessageResult, answer);
        const qint32 id = F->StoreFile(QStringLiteral("Świadectwo.txt"), 60);
        const QByteArray before = F->StoredDigest(id);
        {
            auto p = Panel();
            Open(*p, id);
            QVERIFY(TFileWindowFixture::Edit(F->Opened.last()));
        }
        const QByteArray edited = TUpdateFolder::Sha256Of(F->Opened.last());
        F->Restart(); // the program ended without a question (a signal)

        zorMessageSeam::AnswerNext(answer);
        zorEditedFile::OfferLeftover(*F->Files);
        QList<TShownMessage> expected{
            {TMessageFace::Question, zorFormat(strtxtFileDetail_027, QStringLiteral("Świadectwo.txt"))}};
        if (answer == TMessageResult::Yes)
            expected.append({TMessageFace::Info, strtxtFileDetail_016});
        QCOMPARE(TakeMessages(), expected);
        QCOMPARE(F->StoredDigest(id), answer == TMessageResult::Yes ? edited : before);
        QCOMPARE(F->Files->HasEditedFile(), answer == TMessageResult::Cancel);

        // At the start after that: offered again only when it was kept.
        F->Restart();
        zorEditedFile::OfferLeftover(*F->Files);
        QCOMPARE(TakeMessages().size(), answer == TMessageResult::Cancel ? 1 : 0);
    }

    // A user without change rights opens a file to look at it and types
    // into it: no question offers storing it back. Opening another file or
    // closing the window says the changes are not stored; Yes discards
    // them and goes on, No keeps the edit and stops. The stored file keeps
    // its bytes either way, and the other windows hear of nothing.
    void readOnlyEditIsNeverStoredBack_data()
    {
        QTest::addColumn<bool>("closing"); // else another file is opened
        QTest::addColumn<TMessageResult>("answer");
        QTest::newRow("opening another: discard") << false << TMessageResult::Yes;
        QTest::newRow("opening another: keep") << false << TMessageResult::No;
        QTest::newRow("closing: discard") << true << TMessageResult::Yes;
        QTest::newRow("closing: keep") << true << TMessageResult::No;
    }
    void readOnlyEditIsNeverStoredBack()
    {
        QFETCH(bool, closing);
        QFETCH(TMessageResult, answer);
        const qint32 a = F->StoreFile(QStringLiteral("Świadectwo A.txt"), 100);
        const qint32 b = F->StoreFile(QStringLiteral("Zdjęcie B.jpg"), 200);
        const QByteArray storedA = F->StoredDigest(a);
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        TFilesPanel *p = Panel(&window).release();
        layout->addWidget(p);
        p->SetRights(false, false);
        Show(&window);
        Open(*p, a);
        QCOMPARE(F->Opened.size(), 1);
        QVERIFY(!p->ActUpdate()->isEnabled());
        QVERIFY(TFileWindowFixture::Edit(F->Opened.last()));
        QVERIFY(F->Files->HasEditedFile());
        // Update is refused even when triggered.
        p->UpdateClick();
        QCOMPARE(F->StoredDigest(a), storedA);

        zorMessageSeam::AnswerNext(answer);
        bool closed = false;
        if (closing)
            closed = window.close();
        else
            Open(*p, b);
        const bool discarded = answer == TMessageResult::Yes;
        QCOMPARE(TakeMessages(),
                 (QList<TShownMessage>{
                     {TMessageFace::Question, zorFormat(strtxtFileDetail_031, QStringLiteral("Świadectwo A.txt"))}}));
        QCOMPARE(F->StoredDigest(a), storedA);
        QVERIFY(FLog.Take().isEmpty());
        QCOMPARE(closed, closing && discarded);
        QCOMPARE(F->Opened.size(), !closing && discarded ? 2 : 1);
        QCOMPARE(F->Files->OpenedFileId(), discarded ? (closing ? 0 : b) : a);
        QCOMPARE(F->Files->HasEditedFile(), !discarded);
        // The next file opened here is for reading only too.
        QCOMPARE(F->Files->OpenedReadOnly(), !(closing && discarded));
    }

    // With change rights the same edit is offered back and stored.
    void editWithRightsIsStoredBack()
    {
        const qint32 a = F->StoreFile(QStringLiteral("Świadectwo A.txt"), 100);
        const qint32 b = F->StoreFile(QStringLiteral("Zdjęcie B.jpg"), 200);
        auto p = Panel();
        p->SetRights(false, true);
        Open(*p, a);
        QVERIFY(p->ActUpdate()->isEnabled());
        QVERIFY(!F->Files->OpenedReadOnly());
        QVERIFY(TFileWindowFixture::Edit(F->Opened.last()));
        const QByteArray edited = TUpdateFolder::Sha256Of(F->Opened.last());
        zorMessageSeam::AnswerNext(TMessageResult::Yes);
        Open(*p, b);
        QCOMPARE(TakeMessages(), (QList<TShownMessage>{{TMessageFace::Question, Question("Świadectwo A.txt")},
                                                       {TMessageFace::Info, strtxtFileDetail_016}}));
        QCOMPARE(F->StoredDigest(a), edited);
    }

    // An edit of a file opened for reading only, left by a run that ended,
    // is removed at the next start without a question.
    void readOnlyLeftoverIsRemovedAtStart()
    {
        const qint32 id = F->StoreFile(QStringLiteral("Świadectwo.txt"), 60);
        const QByteArray before = F->StoredDigest(id);
        {
            auto p = Panel();
            p->SetRights(false, false);
            Open(*p, id);
            QVERIFY(TFileWindowFixture::Edit(F->Opened.last()));
        }
        const QString opened = F->Opened.last();
        F->Restart();
        zorEditedFile::OfferLeftover(*F->Files);
        QVERIFY(TakeMessages().isEmpty());
        QCOMPARE(F->StoredDigest(id), before);
        QVERIFY(!QFile::exists(opened));
        QCOMPARE(F->Files->OpenedFileId(), 0);
        // A store back asked for now finds nothing to store.
        QCOMPARE(F->Files->UpdateStoredFile(), zorUpdateResult::NothingToUpdate);
    }

    // The notifications the scale window passes on: files added to this
    // scale elsewhere are shown and selected, changes of listed files and
    // of their types reload, others leave the list alone.
    void notifications_data()
    {
        QTest::addColumn<int>("msg");
        QTest::addColumn<int>("entity");
        QTest::addColumn<QString>("which"); // the id: "new", "listed", "other", "type", "other type"
        QTest::addColumn<bool>("reloads");
        QTest::addColumn<QString>("selected");
        QTest::newRow("added to this scale") << int(WM_RECORD_ADDED) << int(enFile) << "new" << true << "new";
        QTest::newRow("added to another scale") << int(WM_RECORD_ADDED) << int(enFile) << "other" << false << "listed";
        QTest::newRow("listed file changed") << int(WM_RECORD_CHANGED) << int(enFile) << "listed" << true << "listed";
        QTest::newRow("listed file deleted") << int(WM_RECORD_DELETED) << int(enFile) << "listed" << true << "listed";
        QTest::newRow("other file deleted") << int(WM_RECORD_DELETED) << int(enFile) << "other" << false << "listed";
        QTest::newRow("listed type changed") << int(WM_RECORD_CHANGED) << int(enFileType) << "type" << true << "listed";
        QTest::newRow("other type changed")
            << int(WM_RECORD_CHANGED) << int(enFileType) << "other type" << false << "listed";
    }
    void notifications()
    {
        QFETCH(int, msg);
        QFETCH(int, entity);
        QFETCH(QString, which);
        QFETCH(bool, reloads);
        QFETCH(QString, selected);
        const qint32 otherType =
            F->Files->SaveFileType(0, QStringLiteral("Inny typ %1").arg(QTest::currentDataTag())).Id;
        const qint32 listed =
            F->StoreFile(QStringLiteral("lista.txt"), 5, TFileWindowFixture::Scale1, FTypeCertificate);
        F->StoreFile(QStringLiteral("druga.txt"), 5);
        const qint32 other = F->StoreFile(QStringLiteral("obca.txt"), 5, TFileWindowFixture::Scale2);
        auto p = Panel();
        QVERIFY(p->SelectFile(listed));
        // Stored behind the panel's back: listed only once the list is read again.
        const qint32 added = F->StoreFile(QStringLiteral("nowa.txt"), 5);
        const QHash<QString, qint32> ids{{"new", added},
                                         {"listed", listed},
                                         {"other", other},
                                         {"type", FTypeCertificate},
                                         {"other type", otherType}};
        QCOMPARE(p->HandleNotification(msg, entity, ids.value(which)), reloads);
        QCOMPARE(p->Lists(added), reloads);
        QCOMPARE(p->SelectedFileId(), ids.value(selected));
    }
};

QTEST_MAIN(TestFilesPanel)
#include "tst_frmFilesPanel.moc"
