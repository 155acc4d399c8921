// The search window (offscreen) against the search fixture: its start,
// Enter running the search, the exclusive boxes and the chains of the
// criteria, a change anywhere emptying the result while loaded lists keep
// their selection, opening found records through the openers, the print's
// column choice and the saves.

#include "fbConnection.h"
#include "fbQuery.h"
#include "fbTransaction.h"
#include "frmAppMessages.h"
#include "frmSearchGlobal.h"
#include "frmSearchGlobalPrint.h"
#include "testDatabase.h"
#include "zorClock.h"
#include "zorConstants.h"
#include "zorEventWindows.h"
#include "zorNotify.h"
#include "zorReport.h"
#include "zorResources.h"
#include "zorScaleWindowContext.h"
#include "zorTestEnv.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

namespace {

// SQL script run into the shared test database after the schema is created.
const QString Fixture = QStringLiteral(TREMOLA_SEARCH_FIXTURE);
// Fixed moment installed through zorClock::TFixedScope, so date pickers start on a known day.
const QDateTime Now(QDate(2030, 6, 17), QTime(9, 30));

// Record ids that the tests look up in the fixture data and compare with the openers' arguments.
enum : qint32 { UserJan = 11, UserLimited = 13, ProdPercent = 20, ProdPlain = 21, Scale2 = 12, Production = 11 };

// Arguments of the last opener call; the scale opener fills the first four fields and the event
// opener the last two, each assignment replacing the whole struct.
struct TOpened {
    qint32 Scale = 0;
    bool WithRecord = false;
    qint32 Kind = 0;
    qint32 Record = 0;
    qint32 Event = 0;
    bool FilesTab = false;
};

} // namespace

class TestFormSearchGlobal : public QObject {
    Q_OBJECT
    std::unique_ptr<TFbConnection> FConnection;
    // Written by the opener lambdas from initTestCase and reset to defaults before each test by
    // init.
    TOpened FOpened;
    // Folder for files the save tests write; QTemporaryDir removes it with its contents when the
    // test object is destroyed.
    QTemporaryDir FDir;

    // Builds a window on the shared connection with the given user, sets the report folder before
    // showing it, and hands ownership to the test so the window is destroyed when the test ends.
    std::unique_ptr<TFormSearchGlobal> Open(qint32 userId = UserJan, qint32 userType = utUser)
    {
        TSearchWindowContext c;
        c.Connection = FConnection.get();
        c.UserId = userId;
        c.UserType = userType;
        auto w = std::make_unique<TFormSearchGlobal>(c);
        w->Manager()->ReportFolder = QStringLiteral(TREMOLA_PRINTER_FOLDER);
        w->show();
        return w;
    }

    static void Post(QObject *to, int msg, int entity, int id)
    {
        // Posted messages wait in the queue, so events are processed here for the window to react
        // before the caller checks it.
        zorPostMessage(to, msg, entity, id);
        QCoreApplication::processEvents();
    }

    // Selects the grid row whose column holds the text.
    static bool SelectRow(TFormSearchGlobal &w, const char *column, const QVariant &value)
    {
        // Rows are walked in the view, so rows hidden by the filter row cannot be selected; the
        // column index from the result data is used on the view's rows.
        TSearchResultModel *r = w.Manager()->Result();
        const int c = r->Data().ColumnIndex(QLatin1String(column));
        for (int row = 0; row < w.Manager()->View()->rowCount(); ++row) {
            const QModelIndex i = w.Manager()->View()->index(row, c);
            if (i.data(TSearchResultModel::ValueRole) == value) {
                // The grid's current index is the row that OpenCurrent and the open action work
                // on.
                w.Grid()->setCurrentIndex(i);
                return true;
            }
        }
        // Not found gives false; callers wrap the call in QVERIFY.
        return false;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // A temporary home keeps settings written by the window out of the real user's profile.
        zorTestEnv::UseTemporaryHome();
        QVERIFY(TModuleDispacher::SetActiveLanguage(TModuleDispacher::Polish));
        // Message boxes get an automatic answer so the offscreen run never blocks; the shown
        // messages are recorded for Shown().
        zorMessageSeam::SetAutoAnswer(true);
        QVERIFY(FDir.isValid());
        const TFbTestMode mode = TFbTestMode::Local;
        TREMOLA_REQUIRE_DB_MODE(mode);
        try {
            TTestDatabase &db = TTestDatabase::Shared(mode);
            db.CreateWithSchema();
            // The fixture can only run once the schema exists, hence this order.
            db.RunScript(Fixture);
            FConnection = db.Connect();
        }
        TREMOLA_DB_CATCH
        zorScaleWindows::SetOpener([this](qint32 scale, bool withRecord, qint32 kind, qint32 record) {
            FOpened = {scale, withRecord, kind, record, 0, false};
        });
        zorEventWindows::SetOpener(
            [this](qint32 event, bool filesTab) { FOpened = {0, false, 0, 0, event, filesTab}; });
    }
    void cleanupTestCase()
    {
        // Openers are reset because the lambdas capture this and must not run after the test
        // object is gone.
        zorScaleWindows::SetOpener({});
        zorEventWindows::SetOpener({});
        // The connection is released before the shared database is dropped.
        FConnection.reset();
        TTestDatabase::DropShared();
    }
    void init()
    {
        // Each test then counts only its own messages and sees only its own opener calls.
        zorMessageSeam::ClearShown();
        FOpened = {};
    }

    void startsOnCustomersWithPickersOnToday()
    {
        const zorClock::TFixedScope clock(Now);
        auto w = Open();
        QCOMPARE(w->windowTitle(), QStringLiteral("Wyszukiwarka"));
        // No search has run yet, although the customers page is shown first.
        QCOMPARE(w->SearchKind(), int(zorSearchKind::None));
        QCOMPARE(w->Pages()->currentIndex(), int(zorSearchKind::Customers));
        QVERIFY(w->CustChkCustomers->isChecked());
        QVERIFY(!w->CustType.Check->isEnabled());
        for (QDateEdit *d :
             {w->ScaleDateFrom, w->ScaleDateTo, w->EventDateFrom, w->EventDateTo, w->LegalDateFrom, w->LegalDateTo})
            QCOMPARE(d->date(), Now.date());
        QVERIFY(w->NoDataLabel()->isVisible());
        QCOMPARE(w->NoDataLabel()->text(), QStringLiteral("Brak danych"));
        // Instance points at the open window and goes back to null once the window is destroyed.
        QCOMPARE(TFormSearchGlobal::Instance(), w.get());
        w.reset();
        QVERIFY(!TFormSearchGlobal::Instance());
    }

    // Enter in any criterion runs the search; texts are trimmed.
    void enterRunsTheSearch()
    {
        auto w = Open();
        w->KindCombo()->setCurrentIndex(zorSearchKind::Producers);
        // The surrounding spaces are trimmed before searching, so "50%" finds one producer.
        w->ProdName->setText(QStringLiteral("  50%  "));
        QTest::keyClick(w->ProdName, Qt::Key_Return);
        QCOMPARE(w->SearchKind(), int(zorSearchKind::Producers));
        QCOMPARE(w->Manager()->View()->rowCount(), 1);
        QVERIFY(!w->NoDataLabel()->isVisible());
        // Hidden columns stay hidden, the filter row filters the loaded rows.
        const int id = w->Manager()->Result()->Data().ColumnIndex(QStringLiteral("ID"));
        QVERIFY(w->Grid()->isColumnHidden(id));
        w->ProdName->clear();
        // An empty name, run with the keypad Enter, finds both producers.
        QTest::keyClick(w->ProdName, Qt::Key_Enter);
        QCOMPARE(w->Manager()->View()->rowCount(), 2);
        const int name = w->Manager()->Result()->Data().ColumnIndex(QStringLiteral("NAZWA"));
        QLineEdit *filter = w->FilterRow()->Edit(name);
        QVERIFY(filter);
        QCOMPARE(filter->placeholderText(), QStringLiteral("Filtrowanie"));
        // The filter row narrows the loaded rows without a new query; a text matching nothing
        // empties the view and shows the no-data label again.
        filter->setText(QStringLiteral("zwykł"));
        QCOMPARE(w->Manager()->View()->rowCount(), 1);
        filter->setText(QStringLiteral("nic takiego"));
        QCOMPARE(w->Manager()->View()->rowCount(), 0);
        QVERIFY(w->NoDataLabel()->isVisible());
    }

    void limitedUserFindsOnlyHisCustomers()
    {
        // The limited-access user sees only customer 12, even with the chances box ticked.
        auto w = Open(UserLimited, utLimitedAccess);
        w->CustChkChances->setChecked(true);
        w->RunSearch();
        QCOMPARE(w->Manager()->Result()->rowCount(), 1);
        QCOMPARE(w->Manager()->Result()->Data().IntValue(0, QStringLiteral("ID")), 12);
    }

    // Ticking "Waga" unticks the customer, producer and user boxes; lists
    // load when first ticked.
    void eventBoxesAreExclusive()
    {
        auto w = Open();
        w->KindCombo()->setCurrentIndex(zorSearchKind::Events);
        // Ticked in this order, each tick unticks the earlier ones, so only the user box stays
        // ticked.
        for (auto *c : {&w->EventCustomer, &w->EventProducer, &w->EventUser})
            c->Check->setChecked(true);
        QVERIFY(w->EventUser.Check->isChecked());
        QVERIFY(!w->EventCustomer.Check->isChecked());
        QVERIFY(!w->EventProducer.Check->isChecked());
        // The user list is read on its first tick and holds two entries.
        QCOMPARE(w->EventUser.Combo->count(), 2);
        w->EventScale.Check->setChecked(true);
        QVERIFY(w->EventScale.Check->isChecked());
        QVERIFY(!w->EventUser.Check->isChecked());
        QVERIFY(!w->EventUser.Combo->isEnabled());
        QCOMPARE(w->EventScale.Combo->count(), 3);
        QVERIFY(w->EventScale.Combo->isEnabled());
        w->EventType.Check->setChecked(true);
        QVERIFY(w->EventScale.Check->isChecked()); // type is not one of the four
    }

    // Producer -> type -> kind: the type follows the chosen producer, unticking
    // the producer unticks and disables the rest.
    void scaleChain()
    {
        auto w = Open();
        w->KindCombo()->setCurrentIndex(zorSearchKind::Scales);
        // The type box stays disabled until a producer is chosen.
        QVERIFY(!w->ScaleType.Check->isEnabled());
        w->ScaleProducer.Check->setChecked(true);
        QCOMPARE(w->ScaleProducer.Combo->count(), 2);
        // Combos hold record ids as item data, so findData picks a producer by id.
        w->ScaleProducer.Combo->setCurrentIndex(w->ScaleProducer.Combo->findData(ProdPercent));
        QVERIFY(w->ScaleType.Check->isEnabled());
        w->ScaleType.Check->setChecked(true);
        // The type list holds only the chosen producer's types, here one.
        QCOMPARE(w->ScaleType.Combo->count(), 1);
        QCOMPARE(w->ScaleType.Combo->currentText(), QStringLiteral("WPT"));
        w->ScaleKind.Check->setChecked(true);
        QCOMPARE(w->ScaleKind.Combo->currentText(), QStringLiteral("Samochodowa"));
        // Switching producer moves type and kind to that producer's entries.
        w->ScaleProducer.Combo->setCurrentIndex(w->ScaleProducer.Combo->findData(ProdPlain));
        QCOMPARE(w->ScaleType.Combo->currentText(), QStringLiteral("PUE"));
        QCOMPARE(w->ScaleKind.Combo->currentText(), QStringLiteral("Sklepowa"));
        w->RunSearch();
        QCOMPARE(w->Manager()->Result()->rowCount(), 2);
        // Unticking the head of the chain unticks and disables both boxes after it.
        w->ScaleProducer.Check->setChecked(false);
        QVERIFY(!w->ScaleType.Check->isChecked());
        QVERIFY(!w->ScaleType.Check->isEnabled());
        QVERIFY(!w->ScaleKind.Check->isChecked());
        QVERIFY(!w->ScaleKind.Check->isEnabled());
        // Capacity 0..0 finds the scales with a 0 in one of the ranges.
        w->ScaleChkCapacity->setChecked(true);
        w->RunSearch();
        QCOMPARE(w->Manager()->Result()->rowCount(), 2);
    }

    // Any record changed anywhere empties the result; the loaded lists it
    // concerns read again keeping their entry.
    void changeEmptiesResultAndKeepsSelection()
    {
        auto w = Open();
        w->KindCombo()->setCurrentIndex(zorSearchKind::Scales);
        w->ScaleProducer.Check->setChecked(true);
        w->ScaleProducer.Combo->setCurrentIndex(w->ScaleProducer.Combo->findData(ProdPlain));
        w->RunSearch();
        QVERIFY(w->Manager()->Result()->rowCount() > 0);
        {
            TFbTransaction tr(*FConnection);
            // Producer 30 is inserted behind the window's back; the window learns of it only
            // through the posted message.
            TFbQuery q(tr, QStringLiteral("INSERT INTO KLIENCI (ID, TYP, NAZWA) VALUES (30, 2, 'AAA Nowy')"));
            q.Execute();
            tr.Commit();
        }
        // After WM_RECORD_ADDED the result is closed and the view empty, while the producer list
        // is read again with three entries and keeps ProdPlain selected.
        Post(w.get(), WM_RECORD_ADDED, enProducer, 30);
        QVERIFY(!w->Manager()->Result()->IsOpen());
        QCOMPARE(w->Manager()->View()->rowCount(), 0);
        QCOMPARE(w->ScaleProducer.Combo->count(), 3);
        QCOMPARE(w->ScaleProducer.Combo->currentData().toInt(), int(ProdPlain));
        w->RunSearch();
        // A change to an event, unrelated to the scale criteria, also empties the result.
        Post(w.get(), WM_RECORD_CHANGED, enEvent, 1);
        QVERIFY(!w->Manager()->Result()->IsOpen());
        {
            TFbTransaction tr(*FConnection);
            // The inserted producer is removed so the later tests see the fixture's data
            // unchanged.
            TFbQuery q(tr, QStringLiteral("DELETE FROM KLIENCI WHERE ID = 30"));
            q.Execute();
            tr.Commit();
        }
    }

    // Opening found records through the openers: an order number of a
    // production order asks for the scale window with its record, which the
    // opener posts after creating the window.
    void opensFoundRecords()
    {
        auto w = Open();
        w->KindCombo()->setCurrentIndex(zorSearchKind::OrderNumbers);
        w->OrderText->setText(QStringLiteral("PR_1"));
        w->RunSearch();
        QVERIFY(SelectRow(*w, "NR_SUBIEKT", QStringLiteral("PR_1")));
        QVERIFY(w->ActOpen()->isEnabled());
        w->OpenCurrent();
        QCOMPARE(FOpened.Scale, qint32(Scale2));
        QVERIFY(FOpened.WithRecord);
        // A production order opens scale Scale2 with record kind Production and the order's id.
        QCOMPARE(FOpened.Kind, zorOpenRecord::Production);
        QCOMPARE(FOpened.Record, qint32(Production));

        w->OrderText->setText(QStringLiteral("ZL/200"));
        w->RunSearch();
        QVERIFY(SelectRow(*w, "NR_SUBIEKT", QStringLiteral("ZL/200")));
        w->OpenCurrent();
        // An order number tied to an event opens that event through the event opener.
        QCOMPARE(FOpened.Event, 12);

        w->KindCombo()->setCurrentIndex(zorSearchKind::Legalisations);
        // Legalisations are searched with no criteria set.
        w->RunSearch();
        QVERIFY(SelectRow(*w, "ID", 11));
        w->OpenCurrent();
        QCOMPARE(FOpened.Kind, zorOpenRecord::LegalById);
        QCOMPARE(FOpened.Record, 11);

        w->KindCombo()->setCurrentIndex(zorSearchKind::Files);
        w->RunSearch();
        QVERIFY(SelectRow(*w, "ID", 12));
        // Emitting doubleClicked directly stands for a double click: a file of an event opens the
        // event on its files tab.
        w->Grid()->doubleClicked(w->Grid()->currentIndex());
        QCOMPARE(FOpened.Event, 11);
        QVERIFY(FOpened.FilesTab);
        // A file of a scale opens the scale window with the Files record kind instead.
        QVERIFY(SelectRow(*w, "ID", 11));
        w->OpenCurrent();
        QCOMPARE(FOpened.Scale, 11);
        QCOMPARE(FOpened.Kind, zorOpenRecord::Files);

        // Party windows are not there yet: the command is off and says so.
        w->KindCombo()->setCurrentIndex(zorSearchKind::Customers);
        w->RunSearch();
        w->Grid()->setCurrentIndex(w->Manager()->View()->index(0, 0));
        // With no party opener the open action is disabled, and OpenCurrent only shows the
        // OpenUnavailable message.
        QVERIFY(!w->ActOpen()->isEnabled());
        FOpened = {};
        w->OpenCurrent();
        QCOMPARE(zorMessageSeam::Shown().size(), 1);
        QCOMPARE(zorMessageSeam::Shown().last().Text, zorTr("TFormSearchGlobal.OpenUnavailable"));
        qint32 party = 0;
        // Once a party opener is set, a customer row can be opened and its id reaches the opener.
        TFormSearchGlobal::SetPartyOpener([&](qint32 id, qint32) { party = id; });
        w->Grid()->setCurrentIndex(w->Manager()->View()->index(0, 0));
        QVERIFY(w->CanOpenCurrent());
        w->OpenCurrent();
        QVERIFY(party > 0);
        // Reset so no later test calls a lambda bound to this test's local variable.
        TFormSearchGlobal::SetPartyOpener({});
    }

    // Printing: warnings without rows and without columns; the column
    // window clears the marks and ticks every visible column; a second
    // print with fewer columns prints only those.
    void printChoosesColumns()
    {
        auto w = Open();
        w->PrintResult();
        // Printing before any search gives warning 062.
        QCOMPARE(zorMessageSeam::Shown().last().Text, strtxtSearchGlobal_062);
        w->KindCombo()->setCurrentIndex(zorSearchKind::Events);
        w->RunSearch();
        QList<QStringList> printed;
        // The hook replaces the preview and records the column list of each printed data set.
        TFormSearchGlobal::PreviewHook = [&](const TReport &r) {
            printed.append(r.DataSet(QStringLiteral("fDsSearch"))->Columns);
        };
        TSearchResultModel *r = w->Manager()->Result();
        // A mark set in advance must be cleared by the dialog.
        r->SetPrintMark(0, true);
        {
            TFormSearchGlobalPrint dialog(
                *w->Manager(), [&] { return w->PrintSearchResult(); }, w.get());
            // The events result has seven visible columns.
            QCOMPARE(dialog.List()->topLevelItemCount(), 7);
            QVERIFY(!r->PrintMark(0));
            for (int i = 0; i < dialog.List()->topLevelItemCount(); ++i)
                dialog.List()->topLevelItem(i)->setCheckState(0, Qt::Unchecked);
            // Confirming with no column ticked gives warning 063 and prints nothing.
            dialog.Confirm();
            QCOMPARE(zorMessageSeam::Shown().last().Text, strtxtSearchGlobal_063);
            QVERIFY(printed.isEmpty());
            // Items 0 and 2 are TYP_NAZWA and OPIS in the events column order.
            dialog.List()->topLevelItem(0)->setCheckState(0, Qt::Checked);
            dialog.List()->topLevelItem(2)->setCheckState(0, Qt::Checked);
            dialog.Confirm();
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
        }
        {
            TFormSearchGlobalPrint dialog(
                *w->Manager(), [&] { return w->PrintSearchResult(); }, w.get());
            // In the second dialog all items but the first are unticked, so only TYP_NAZWA is
            // printed.
            for (int i = 1; i < dialog.List()->topLevelItemCount(); ++i)
                dialog.List()->topLevelItem(i)->setCheckState(0, Qt::Unchecked);
            dialog.Confirm();
        }
        // The hook is reset so later tests print through the real preview.
        TFormSearchGlobal::PreviewHook = {};
        QCOMPARE(printed.size(), 2);
        QCOMPARE(printed[0], (QStringList{"TYP_NAZWA", "OPIS"}));
        QCOMPARE(printed[1], QStringList{"TYP_NAZWA"});
    }

    // Saving takes the rows the grid shows; another extension warns and
    // writes nothing; a failed write says so.
    void savesTheShownRows()
    {
        auto w = Open();
        w->KindCombo()->setCurrentIndex(zorSearchKind::Events);
        w->RunSearch();
        const int type = w->Manager()->Result()->Data().ColumnIndex(QStringLiteral("TYP_NAZWA"));
        // Filtering the type column on "legal" leaves a single shown row.
        w->FilterRow()->Edit(type)->setText(QStringLiteral("legal"));
        const QString csv = FDir.filePath(QStringLiteral("zdarzenia.csv"));
        // The answer stands in for the save dialog and returns the path to write.
        TFormSearchGlobal::SaveFileAnswer = [&] { return csv; };
        w->SaveResult();
        TFormSearchGlobal::SaveFileAnswer = {};
        QFile f(csv);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll().count("\r\n"), 2); // the header and the one row shown
        QVERIFY(zorMessageSeam::Shown().isEmpty());

        const QString pdf = FDir.filePath(QStringLiteral("zdarzenia.pdf"));
        // A .pdf name writes no file and gives a warning.
        QVERIFY(!w->SaveResultTo(pdf));
        QVERIFY(!QFile::exists(pdf));
        QCOMPARE(zorMessageSeam::Shown().last().Face, TMessageFace::Warning);
        // The csv written above is a file, so a path below it cannot be created and the failure is
        // shown as an error.
        QVERIFY(!w->SaveResultTo(csv + QStringLiteral("/w/folderze.csv")));
        QCOMPARE(zorMessageSeam::Shown().last().Face, TMessageFace::Error);
        // A .xls name reports success but writes the file with an .xlsx suffix.
        QVERIFY(w->SaveResultTo(FDir.filePath(QStringLiteral("zdarzenia.xls"))));
        QVERIFY(QFile::exists(FDir.filePath(QStringLiteral("zdarzenia.xlsx"))));
    }
};

QTEST_MAIN(TestFormSearchGlobal)
#include "tst_frmSearchGlobal.moc"
