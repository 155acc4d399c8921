// The legal type windows against a real database: the detail's checks in
// their order, its expiry example on a fixed clock, the list's three
// columns, editing with the row's months and range, deleting only rows
// above 10 (a type in use is refused), choosing, and the main window's
// command.

#include "dictWindowDriver.h"
#include "frmScaleLegalTypeDetail.h"
#include "frmScaleLegalTypeList.h"
#include "locationsFixture.h"
#include "modScale.h"
#include "modScaleManager.h"
#include "modScaleModule.h"
#include "zorClock.h"
#include "zorDictListModel.h"
#include "zorLocateGridRow.h"
#include "zorNotify.h"
#include "zorResources.h"
#include "zorScaleDictActions.h"
#include "zorSpinEdit.h"
#include "zorTestEnv.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTimer>

// The tests drive the legal type list and detail windows against a fixture database that
// initTestCase builds once and every test shares. FManager and FLog go to every window, so a test
// reads the id a save produced from FManager->LastLegalTypeId and the notices a window sent from
// FLog. OnNextDetail registers a callback that runs while the next detail window is open: it fills
// the fields, clicks OK or Cancel, and records whether the window opened, its title and whether it
// stayed open. Messages go through a seam that answers them automatically, and TakeMessages drains
// what was shown, so init empties both logs before each test. When a call opens the list itself
// (ShowLegalTypeList or the main window's command), a zero-delay timer acts on
// TFormScaleLegalTypeList::Instance() from inside the event loop that call runs.
Q_DECLARE_METATYPE(TMessageFace)

namespace {
// The script at this path, set at compile time, runs once on the shared database in initTestCase.
const QString Fixture = QStringLiteral(TREMOLA_SCALE_FIXTURE);
// Rows of the fixture: two legal types, in use by no verification yet.
constexpr qint32 LegalFirst = 11;  // "Legalizacja pierwotna", 25 months, end of month
constexpr qint32 LegalSecond = 12; // "Legalizacja ponowna", 12 months, end of week
// Used only by deletingOnlyAboveTen, which records a legalization on this scale by this user so
// that LegalFirst counts as in use for the rest of the run.
constexpr qint32 Scale1 = 11;
constexpr qint32 UserJan = 11;

// qobject_cast yields null when the detail is another kind, and detailChecksInOrder checks for
// that before using the result.
TFormScaleLegalTypeDetail *LegalDetail(TFormDictDetail *d)
{
    return qobject_cast<TFormScaleLegalTypeDetail *>(d);
}

// Types the months (replacing what is there), as a user would.
void TypeMonths(TFormScaleLegalTypeDetail *d, const QString &text)
{
    // Clearing first makes the typed text replace the old value instead of being appended to it.
    d->EditMonths()->Edit()->clear();
    // keyClicks sends one key at a time, so the edit's own limits apply as the text is typed:
    // "12345" ends up as "123" in monthsEditTakesThreeCharacters.
    QTest::keyClicks(d->EditMonths()->Edit(), text);
}

// The range combo's line of a range id (-1: none chosen).
void ChooseRange(TFormScaleLegalTypeDetail *d, qint32 rangeId)
{
    // The combo's lines don't expose range ids, so each line is selected in turn and RangeId is
    // read back; the last matching line wins, and with no match the line stays -1, which clears
    // the selection.
    int line = -1;
    for (int i = 0; i < d->ComboRange()->count(); ++i) {
        d->ComboRange()->setCurrentIndex(i);
        if (d->RangeId() == rangeId)
            line = i;
    }
    // Selecting every line on the way also fires change handling for each one; only this final
    // selection decides what the detail holds.
    d->ComboRange()->setCurrentIndex(line);
}
} // namespace

// Holds the state that initTestCase sets up once and all tests share: the fixture database, the
// module and manager built on it, and the notice log.
class TestScaleLegalType : public QObject {
    Q_OBJECT
    QString FHome;
    // Declared before FModule and FManager, and reset after them in cleanupTestCase, so the
    // objects built on its connection go first.
    std::unique_ptr<TLocationsFixture> FDb;
    std::unique_ptr<TModuleScaleManager> FModule;
    std::unique_ptr<TScaleManager> FManager;
    // Collects the notices windows send (added, changed, deleted with type and id); Take() returns
    // them and empties the log, so each comparison sees only the step under test.
    TNoticeLog FLog;

    // browsing is passed straight to the list; choosingHandsTheIdOver shows that the choosing mode
    // makes ActOk visible. A window that is never exposed only logs a warning; the test still goes
    // on.
    std::unique_ptr<TFormScaleLegalTypeList> Open(bool browsing, qint32 idToShow = 0)
    {
        auto w = std::make_unique<TFormScaleLegalTypeList>(browsing, idToShow, FManager.get(), &FLog);
        w->show();
        if (!QTest::qWaitForWindowExposed(w.get()))
            qWarning("list window not exposed");
        return w;
    }
    int Count(qint32 id)
    {
        // The id goes straight into the SQL text. The result is 1 while the row exists and 0 once
        // it is deleted.
        return FDb->Int(QStringLiteral("select count(*) from LEGALIZACJE_TYPY where id = %1").arg(id));
    }
    // Reads names from the model's rows rather than from the grid, so a deleted type must be gone
    // from the model itself.
    static QStringList Names(const TFormDictList &w)
    {
        QStringList names;
        for (const TDictRow &r : w.Model()->Rows())
            names << r.Name;
        return names;
    }

private Q_SLOTS:
    void initTestCase()
    {
        FHome = zorTestEnv::UseTemporaryHome();
        // Every question is answered automatically unless a test queues an answer with AnswerNext.
        zorMessageSeam::SetAutoAnswer(true);
        // The expected texts below are Polish, so the language is set before any window is built.
        QVERIFY(TModuleDispacher::SetActiveLanguage(TModuleDispacher::Polish));
        try {
            FDb = std::make_unique<TLocationsFixture>(TFbTestMode::Local, FHome);
            TTestDatabase::Shared(TFbTestMode::Local).RunScript(Fixture);
            FModule = std::make_unique<TModuleScaleManager>(FDb->Connection());
            FManager = std::make_unique<TScaleManager>(*FModule, FDb->Ini());
            // A period the program gives no meaning to.
            FDb->Exec(QStringLiteral("INSERT INTO LEGALIZACJE_OKRESY (ID, NAZWA) VALUES (11, 'Zakres nieznany')"));
            // Rows up to id 10 belong to the program.
            FDb->Exec(QStringLiteral("INSERT INTO LEGALIZACJE_TYPY (ID, NAZWA, ID_LEGALIZACJE_OKRESY, "
                                     "OKRES_WAZNOSCI_MIESIECY) VALUES (10, 'Typ systemowy', 1, 24)"));
        }
        TREMOLA_DB_CATCH
    }
    void cleanupTestCase()
    {
        // Reverse order of creation: manager, then module, then the fixture holding the
        // connection, then the shared database itself.
        FManager.reset();
        FModule.reset();
        FDb.reset();
        TTestDatabase::DropShared();
    }
    void init()
    {
        // listShowsMonthsAndRange and mainWindowCommand switch to English, so Polish is restored
        // before every test.
        QVERIFY(TModuleDispacher::SetActiveLanguage(TModuleDispacher::Polish));
        // Drops messages and notices left by an earlier test so that each comparison starts empty.
        TakeMessages();
        FLog.Take();
    }
    // Runs events the test's windows left queued before the next test opens new windows.
    void cleanup() { QCoreApplication::processEvents(); }

    // The rows are ordered to show which check wins: a blank name beats bad months and a missing
    // range, letters in the months beat a missing range, zero or negative months get their own
    // message, and the range is checked only once the months are good. The duplicate row matches
    // LegalSecond after trimming and ignoring case; it is reported as Info with the trimmed text,
    // and focus goes back to the name.
    void detailChecksInOrder_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("months");
        QTest::addColumn<qint32>("range"); // -1: none chosen
        QTest::addColumn<int>("face");     // -1: saved
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focused"); // object name
        const int warning = int(TMessageFace::Warning);
        QTest::newRow("blank name before bad months and no range")
            << "   "
            << "abc" << -1 << warning << strtxtScaleDetail_029 << "EditName";
        QTest::newRow("letters in the months") << "Nowy typ"
                                               << "abc" << 4 << warning << strtxt_LegalTypeDetail_001 << "edtDuration";
        QTest::newRow("letters before no range")
            << "Nowy typ"
            << "1a" << -1 << warning << strtxt_LegalTypeDetail_001 << "edtDuration";
        QTest::newRow("empty months") << "Nowy typ"
                                      << "" << 4 << warning << strtxt_LegalTypeDetail_001 << "edtDuration";
        QTest::newRow("zero months") << "Nowy typ"
                                     << "0" << 4 << warning << strtxt_LegalTypeDetail_002 << "edtDuration";
        QTest::newRow("negative months") << "Nowy typ"
                                         << "-5" << -1 << warning << strtxt_LegalTypeDetail_002 << "edtDuration";
        QTest::newRow("no range") << "Nowy typ"
                                  << "12" << -1 << warning << strtxt_LegalTypeDetail_003 << "cmbRange";
        QTest::newRow("duplicate name in other letters")
            << " LEGALIZACJA PONOWNA "
            << "12" << 3 << int(TMessageFace::Info)
            << zorFormat(strtxtScaleDetail_028, QStringLiteral("LEGALIZACJA PONOWNA")) << "EditName";
        QTest::newRow("saved") << "Legalizacja okresowa"
                               << "13" << 2 << -1 << QString() << QString();
        QTest::newRow("saved with a blank before the months") << "Długa ważność"
                                                              << " 12" << 5 << -1 << QString() << QString();
    }
    void detailChecksInOrder()
    {
        QFETCH(QString, name);
        QFETCH(QString, months);
        QFETCH(qint32, range);
        QFETCH(int, face);
        QFETCH(QString, message);
        QFETCH(QString, focused);
        auto w = Open(true);
        const int before = w->Model()->rowCount();
        QString focus;
        auto seen = OnNextDetail([&](TFormDictDetail *d) {
            TFormScaleLegalTypeDetail *legal = LegalDetail(d);
            QVERIFY(legal);
            // QTest types ASCII only; the other letters are inserted as typed text.
            d->EditName()->insert(name);
            TypeMonths(legal, months);
            // Confirms that the edit shows exactly the row's text, letters and leading blank
            // included, so the checks see what the row meant to test.
            QCOMPARE(legal->EditMonths()->Text(), months);
            ChooseRange(legal, range);
            d->ButtonOk()->click();
            // The months edit stands for its spin edit.
            QWidget *f = d->focusWidget();
            while (f && f->objectName().isEmpty())
                f = f->parentWidget();
            focus = f ? f->objectName() : QString();
        });
        w->ActAdd()->trigger();
        QVERIFY(seen->Opened);
        QCOMPARE(seen->Title, strtxtScaleDetail_030);
        const QList<TShownMessage> shown = TakeMessages();
        if (face < 0) {
            QVERIFY(shown.isEmpty());
            QVERIFY(!seen->StayedOpen);
            // The manager records the id of the last save; it must be above 12 because the fixture
            // already holds 10, 11 and 12.
            const qint32 id = FManager->LastLegalTypeId;
            QVERIFY(id > 12);
            QCOMPARE(FLog.Take(), (QList<TNotice>{{WM_RECORD_ADDED, enLegalType, id}}));
            QCOMPARE(w->CurrentId(), id);
            QCOMPARE(w->Model()->rowCount(), before + 1);
            const TDictRow *row = w->Model()->RowAt(w->CurrentRow());
            QCOMPARE(row->Name, name.trimmed());
            // Extra holds the months at index 0 and the range id at index 2; index 1 holds the
            // range's name, as editOpensWithTheRowsValues shows.
            QCOMPARE(row->Extra.value(0).toInt(), months.trimmed().toInt());
            QCOMPARE(row->Extra.value(2).toInt(), range);
            QCOMPARE(
                FDb->Int(QStringLiteral("select okres_waznosci_miesiecy from LEGALIZACJE_TYPY where id = %1").arg(id)),
                months.trimmed().toInt());
            QCOMPARE(
                FDb->Int(QStringLiteral("select id_legalizacje_okresy from LEGALIZACJE_TYPY where id = %1").arg(id)),
                range);
        } else {
            QCOMPARE(shown, (QList<TShownMessage>{{TMessageFace(face), message}}));
            QVERIFY(seen->StayedOpen);
            QCOMPARE(focus, focused);
            QCOMPARE(w->Model()->rowCount(), before);
            QVERIFY(FLog.Take().isEmpty());
        }
    }

    void monthsEditTakesThreeCharacters()
    {
        auto w = Open(true);
        auto seen = OnNextDetail([](TFormDictDetail *d) {
            TFormScaleLegalTypeDetail *legal = LegalDetail(d);
            // A new type starts with 1 month and the first range.
            QCOMPARE(legal->EditMonths()->Text(), QStringLiteral("1"));
            QCOMPARE(legal->ComboRange()->currentIndex(), 0);
            QCOMPARE(legal->ComboRange()->count(), 6);
            TypeMonths(legal, QStringLiteral("12345"));
            // The edit keeps at most three characters, so the typed text is cut to "123".
            QCOMPARE(legal->EditMonths()->Text(), QStringLiteral("123"));
            // The arrows stay within 1..999.
            legal->EditMonths()->SetValue(999);
            legal->EditMonths()->StepBy(1);
            QCOMPARE(legal->EditMonths()->Text(), QStringLiteral("999"));
            TypeMonths(legal, QStringLiteral("x"));
            // From text that is not a number, a step down lands on 1, the lower bound.
            legal->EditMonths()->StepBy(-1);
            QCOMPARE(legal->EditMonths()->Text(), QStringLiteral("1"));
            Cancel(d);
        });
        w->ActAdd()->trigger();
        QVERIFY(seen->Opened);
    }

    // Worked cases: 25 months from 10 Jan 2024 gives 10 Feb 2026, and the end of that month is 28
    // Feb 2026 (not a leap year). One month gives Saturday 10 Feb 2024, and the week ends on
    // Sunday 11 Feb. Six months gives 10 Jul 2024, and the end of that year is 31 Dec. Range ids 1
    // to 5 stand for exact, end of day, end of week, end of month and end of year. Any invalid
    // input shows "- - -".
    void example_data()
    {
        QTest::addColumn<QString>("months");
        QTest::addColumn<qint32>("range"); // -1: none chosen
        QTest::addColumn<QString>("expiry");
        // The clock stands at Wednesday 10 January 2024, 10:15.
        QTest::newRow("1 month exact") << "1" << 1 << "2024-02-10 10:15";
        QTest::newRow("1 month to the end of the day") << "1" << 2 << "2024-02-10 23:59";
        QTest::newRow("1 month to Sunday") << "1" << 3 << "2024-02-11 23:59";
        QTest::newRow("25 months to the end of the month") << "25" << 4 << "2026-02-28 23:59";
        QTest::newRow("6 months to the end of the year") << "6" << 5 << "2024-12-31 23:59";
        QTest::newRow("blanks around the months") << " 12 " << 1 << "2025-01-10 10:15";
        QTest::newRow("letters") << "abc" << 1 << "- - -";
        QTest::newRow("empty") << "" << 1 << "- - -";
        QTest::newRow("zero months") << "0" << 1 << "- - -";
        QTest::newRow("no range") << "12" << -1 << "- - -";
        QTest::newRow("a range the program does not know") << "12" << 11 << "- - -";
    }
    void example()
    {
        QFETCH(QString, months);
        QFETCH(qint32, range);
        QFETCH(QString, expiry);
        // The clock is pinned to a time with 30 seconds; the start is shown to the minute, as
        // "10:15".
        const zorClock::TFixedScope clock(QDateTime(QDate(2024, 1, 10), QTime(10, 15, 30)));
        // The detail is built on its own, without a list, to test only the example.
        TFormScaleLegalTypeDetail d(FManager.get(), &FLog);
        QCOMPARE(d.GroupExample()->title(), QStringLiteral("Przykład"));
        QCOMPARE(d.ExampleStart()->text(), QStringLiteral("2024-01-10 10:15"));
        // Every change of the fields shows the example again.
        TypeMonths(&d, months);
        ChooseRange(&d, range);
        QCOMPARE(d.ExampleExpiry()->text(), expiry);
        // After an invalid case the example recovers: 2 months exact from 10 Jan 10:15 gives 10
        // Mar 10:15.
        TypeMonths(&d, QStringLiteral("2"));
        ChooseRange(&d, 1);
        QCOMPARE(d.ExampleExpiry()->text(), QStringLiteral("2024-03-10 10:15"));
    }

    void listShowsMonthsAndRange()
    {
        // The id passed to the list makes LegalSecond the current row when the window opens.
        auto w = Open(true, LegalSecond);
        QCOMPARE(w->windowTitle(), QStringLiteral("Lista typów legalizacji"));
        QCOMPARE(w->Model()->columnCount(), 3);
        QCOMPARE(w->Model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Ważność w miesiącach"));
        QCOMPARE(w->Model()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Zakres ważności"));
        const int row = w->CurrentRow();
        QCOMPARE(w->CurrentId(), LegalSecond);
        QCOMPARE(w->Model()->index(row, 0).data().toString(), QStringLiteral("Legalizacja ponowna"));
        QCOMPARE(w->Model()->index(row, 1).data().toInt(), 12);
        QCOMPARE(w->Model()->index(row, 2).data().toString(), QStringLiteral("Do końca tygodnia"));
        // The months column is right-aligned and centred vertically.
        QCOMPARE(w->Model()->index(row, 1).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignRight | Qt::AlignVCenter));

        // The name takes the grid's width less 302 pixels; the others keep theirs.
        for (int width : {600, 811}) {
            // For example, a grid 580 pixels wide gives the name column 278.
            w->resize(width, 400);
            // The grid follows the window's resize only after layout has run, so the test waits
            // until its width is within 40 pixels of the window's.
            QTRY_VERIFY(w->Grid()->width() > width - 40);
            QCOMPARE(w->Grid()->columnWidth(0), w->Grid()->width() - 302);
            QCOMPARE(w->Grid()->columnWidth(1), 140);
            QCOMPARE(w->Grid()->columnWidth(2), 140);
        }
        QVERIFY(TModuleDispacher::SetActiveLanguage(TModuleDispacher::English));
        // The open window takes the new language only after events have run, hence QTRY.
        QTRY_COMPARE(w->windowTitle(), QStringLiteral("List of legalization types"));
        QCOMPARE(w->Model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Validity in months"));
    }

    void editOpensWithTheRowsValues()
    {
        // The type is created through the manager, so the window must load a row it did not create
        // itself.
        const qint32 id = FManager->SaveLegalType(0, QStringLiteral("Do zmiany"), 7, 2).Id;
        QVERIFY(id > 12);
        auto w = Open(true, id);
        auto seen = OnNextDetail([](TFormDictDetail *d) {
            TFormScaleLegalTypeDetail *legal = LegalDetail(d);
            QCOMPARE(legal->EditMonths()->Text(), QStringLiteral("7"));
            QCOMPARE(legal->RangeId(), 2);
            d->EditName()->setText(QStringLiteral("Zmieniony"));
            TypeMonths(legal, QStringLiteral("8"));
            ChooseRange(legal, 5);
            d->ButtonOk()->click();
        });
        w->ActEdit()->trigger();
        QVERIFY(seen->Opened);
        // The edit title names the type as it was before the change.
        QCOMPARE(seen->Title, zorFormat(strtxtScaleDetail_031, QStringLiteral("Do zmiany")));
        QVERIFY(!seen->StayedOpen);
        QCOMPARE(FLog.Take(), (QList<TNotice>{{WM_RECORD_CHANGED, enLegalType, id}}));
        QCOMPARE(w->CurrentId(), id);
        const TDictRow *row = w->Model()->RowAt(w->CurrentRow());
        QCOMPARE(row->Name, QStringLiteral("Zmieniony"));
        // The new range name comes from range id 5 and shows right after saving, without reopening
        // the list.
        QCOMPARE(row->Extra, (QVariantList{8, QStringLiteral("Do końca roku"), 5}));
    }

    // Row 10 is not offered for deletion at all, so no question is asked. The type in use is asked
    // about, answered Yes and then refused with an error. A fresh type is deleted after the
    // question.
    void deletingOnlyAboveTen_data()
    {
        QTest::addColumn<qint32>("id"); // 0: a new type
        QTest::addColumn<bool>("inUse");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("deleted");
        QTest::newRow("system row 10") << 10 << false << false << false;
        QTest::newRow("a type in use") << LegalFirst << true << true << false;
        QTest::newRow("a new type") << 0 << false << true << true;
    }
    void deletingOnlyAboveTen()
    {
        QFETCH(qint32, id);
        QFETCH(bool, inUse);
        QFETCH(bool, asked);
        QFETCH(bool, deleted);
        if (id == 0)
            id = FManager->SaveLegalType(0, QStringLiteral("Do usunięcia"), 3, 1).Id;
        if (inUse) {
            TScale scale(*FModule, Scale1);
            QVERIFY(scale.SaveLegalisation(0, id, {UserJan}, QString(), QString(), QDate(2026, 2, 28).startOfDay(),
                                           QDate(2024, 1, 10).startOfDay(), UserJan, zorEventStatus::ToDo));
        }
        auto w = Open(true, id);
        QCOMPARE(w->CurrentId(), id);
        const QString name = w->Model()->RowAt(w->CurrentRow())->Name;
        // Queues Yes for the confirmation question that ActDelete shows.
        zorMessageSeam::AnswerNext(TMessageResult::Yes);
        w->ActDelete()->trigger();
        QList<TShownMessage> expected;
        if (asked)
            expected.append({TMessageFace::Question, zorFormat(strtxtScaleDetail_032, name)});
        if (asked && !deleted)
            expected.append({TMessageFace::Error, zorFormat(strtxtScaleDetail_033, name)});
        QCOMPARE(TakeMessages(), expected);
        QCOMPARE(Count(id), deleted ? 0 : 1);
        QCOMPARE(Names(*w).contains(name), !deleted);
        const QList<TNotice> notices =
            deleted ? QList<TNotice>{{WM_RECORD_DELETED, enLegalType, id}} : QList<TNotice>();
        QCOMPARE(FLog.Take(), notices);
        // Restores the default answering for later tests.
        zorMessageSeam::SetAutoAnswer(true);

        // Rows up to 10 are not edited either.
        if (id == 10) {
            // Cancel closes a detail in case one opens; processEvents lets any queued opening
            // happen before Opened is checked.
            auto seen = OnNextDetail(Cancel);
            w->ActEdit()->trigger();
            QCoreApplication::processEvents();
            QVERIFY(!seen->Opened);
        }
    }

    void choosingHandsTheIdOver()
    {
        // -5 is preset so that a value left over from an earlier save cannot pass the final check.
        FManager->LastLegalTypeId = -5;
        QTimer::singleShot(0, [] {
            TFormScaleLegalTypeList *w = TFormScaleLegalTypeList::Instance();
            QVERIFY(w);
            QVERIFY(w->ActOk()->isVisible());
            QCOMPARE(w->CurrentId(), LegalSecond);
            // System rows may be chosen.
            LocateGridRow(w->Grid(), 10);
            w->ActOk()->trigger();
        });
        // false opens the list for choosing; ShowLegalTypeList returns only after the timer's
        // callback has confirmed the choice.
        QVERIFY(ShowLegalTypeList(false, LegalSecond, FManager.get(), &FLog));
        QCOMPARE(FManager->LastLegalTypeId, 10);
        // After the choice the window is gone, so Instance() is null again.
        QVERIFY(!TFormScaleLegalTypeList::Instance());
    }

    void mainWindowCommand()
    {
        QWidget main;
        // The command is added to the given window's actions and opens the list with that window
        // as parent.
        QAction *command = CreateAkcTabLegalType(&main, FManager.get());
        QCOMPARE(command->objectName(), QStringLiteral("AkcTabLegalType"));
        QCOMPARE(command->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_7));
        QCOMPARE(command->text(), QStringLiteral("Typy legalizacji"));
        QVERIFY(main.actions().contains(command));
        bool browsing = false;
        QObject *parent = nullptr;
        QTimer::singleShot(0, [&] {
            TFormScaleLegalTypeList *w = TFormScaleLegalTypeList::Instance();
            QVERIFY(w);
            // The command opens the list for browsing, so ActOk must be hidden; the callback
            // closes the window so that trigger() can return.
            browsing = w->IsBrowsing() && !w->ActOk()->isVisible();
            parent = w->parent();
            w->ActClose()->trigger();
        });
        command->trigger();
        QVERIFY(browsing);
        QCOMPARE(parent, &main);
        QVERIFY(TModuleDispacher::SetActiveLanguage(TModuleDispacher::English));
        // The command's text also follows a language change.
        QTRY_COMPARE(command->text(), QStringLiteral("List of legalization types"));
    }
};

QTEST_MAIN(TestScaleLegalType)
#include "tst_frmScaleLegalType.moc"
