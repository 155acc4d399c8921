// The event type and status windows against a real database: the status
// detail's checks in their order with the focus, the symbol list without
// the users' picture, the reminder edit taking digits only, the ending
// flag saved and shown back, the symbol column drawn as a picture, deleting
// only unused rows above 10, choosing, and names with quotes and other
// alphabets saved unchanged.

#include "dictWindowDriver.h"
#include "frmEventStatusDetail.h"
#include "frmEventStatusList.h"
#include "frmEventTypeDetail.h"
#include "frmEventTypeList.h"
#include "locationsFixture.h"
#include "modEventManager.h"
#include "zorDictListModel.h"
#include "zorSymbolPicker.h"
#include "zorEventDictActions.h"
#include "zorEventImages.h"
#include "zorLocateGridRow.h"
#include "zorNotify.h"
#include "zorResources.h"
#include "zorSpinEdit.h"
#include "zorTestEnv.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTableView>
#include <QTimer>

// Drives the event type and status list windows against one shared database. initTestCase builds a
// temporary home, runs the fixture script once and inserts one event that uses type 11 and status
// 11, so both rows count as in use. init puts the language back to Polish and empties the shown
// messages and FLog, so each test compares only what it caused itself. A test opens a list window
// through Open and triggers an action; when a detail window is expected, the callback given to
// OnNextDetail fills and confirms it, and the returned record (Opened, Title, StayedOpen,
// NameFocused) is checked once the trigger returns. Outcomes are then read from the shown
// messages, the notices in FLog, the manager's LastSaved ids and direct queries on
// ZDARZENIA_STATUSY and ZDARZENIA_TYPY.
Q_DECLARE_METATYPE(TMessageFace)

namespace {
// Path of the SQL script that initTestCase runs on the shared test database; it comes from the
// build definition TREMOLA_EVENT_FIXTURE.
const QString Fixture = QStringLiteral(TREMOLA_EVENT_FIXTURE);
// Rows of the fixture.
constexpr qint32 TypeOrder = 11;     // "Zamówienie"
constexpr qint32 StatusWorking = 11; // "W realizacji", symbol 5, 3 days
// Used only as the author of the event inserted in initTestCase.
constexpr qint32 UserJan = 11;

// qobject_cast yields null when the detail window is not a status detail, so callers must not
// assume the cast worked.
TFormEventStatusDetail *StatusDetail(TFormDictDetail *d)
{
    return qobject_cast<TFormEventStatusDetail *>(d);
}

// Selects the symbol of that index (0: none).
void ChooseSymbol(TFormEventStatusDetail *d, int symbol)
{
    // Clearing first means that a symbol no item carries, such as 0, leaves nothing selected,
    // which the status checks treat as no symbol chosen.
    d->ListSymbols()->clearSelection();
    for (int i = 0; i < d->ListSymbols()->count(); ++i) {
        QListWidgetItem *item = d->ListSymbols()->item(i);
        // Each item keeps its symbol number in UserRole + 1, because its text is empty.
        if (item->data(Qt::UserRole + 1).toInt() == symbol) {
            d->ListSymbols()->setCurrentItem(item);
            item->setSelected(true);
        }
    }
}

// The object name of the focused field (an edit inside a spin edit names
// its spin edit).
QString FocusedName(QWidget *window)
{
    QWidget *f = window->focusWidget();
    // Climbs past unnamed widgets, so focus in the inner line edit of the reminder spin edit
    // reports the spin edit's name; when nothing is focused or no ancestor is named, an empty
    // string is returned.
    while (f && f->objectName().isEmpty())
        f = f->parentWidget();
    return f ? f->objectName() : QString();
}
} // namespace

// Tests share one fixture database, one manager and one notice log for the whole run, so rows
// saved by earlier tests stay visible to later ones.
class TestEventDicts : public QObject {
    Q_OBJECT
    QString FHome;
    // Owns the connection and settings that FManager is built on, so it must outlive FManager.
    std::unique_ptr<TLocationsFixture> FDb;
    std::unique_ptr<TEventManager> FManager;
    // Collects the notices the windows send; Take returns them and empties the log.
    TNoticeLog FLog;

    template <class TList>
    std::unique_ptr<TList> Open(bool browsing, qint32 idToShow = 0)
    {
        // Every window gets the shared manager and log. The browsing flag is passed through as
        // given: tests here open with true, and the choosing test goes through ShowEvent…List with
        // false instead.
        auto w = std::make_unique<TList>(browsing, idToShow, FManager.get(), &FLog);
        w->show();
        // A window that is not exposed only warns, so the test still runs and fails on its own
        // checks.
        if (!QTest::qWaitForWindowExposed(w.get()))
            qWarning("list window not exposed");
        return w;
    }

private Q_SLOTS:
    void initTestCase()
    {
        FHome = zorTestEnv::UseTemporaryHome();
        // Confirmations that a test does not queue an answer for are answered automatically
        // instead of blocking.
        zorMessageSeam::SetAutoAnswer(true);
        // The titles and headers are compared below as Polish strings.
        QVERIFY(TModuleDispacher::SetActiveLanguage(TModuleDispacher::Polish));
        try {
            FDb = std::make_unique<TLocationsFixture>(TFbTestMode::Local, FHome);
            // Runs after TLocationsFixture has prepared the database and before the manager is
            // built on its connection.
            TTestDatabase::Shared(TFbTestMode::Local).RunScript(Fixture);
            FManager = std::make_unique<TEventManager>(FDb->Connection(), FDb->Ini());
            // An event of the fixture's own type and status: both in use.
            FDb->Exec(QStringLiteral("INSERT INTO ZDARZENIA (ID, ID_TYP, ID_STATUS, ID_AUTOR, DATA, OPIS) "
                                     "VALUES (11, %1, %2, %3, CURRENT_TIMESTAMP, 'x')")
                          .arg(TypeOrder)
                          .arg(StatusWorking)
                          .arg(UserJan));
        }
        TREMOLA_DB_CATCH
    }
    void cleanupTestCase()
    {
        // The manager is released before the fixture whose connection it uses; the shared database
        // is dropped last.
        FManager.reset();
        FDb.reset();
        TTestDatabase::DropShared();
    }
    void init()
    {
        // statusDetailFields switches to English, so every test sets Polish again before it
        // starts.
        QVERIFY(TModuleDispacher::SetActiveLanguage(TModuleDispacher::Polish));
        // Drains messages and notices left by the previous test, so equality checks see only this
        // test's output.
        TakeMessages();
        FLog.Take();
    }
    // Lets pending events of windows that have just closed be handled before the next test.
    void cleanup() { QCoreApplication::processEvents(); }

    // In each row, a name, reminder days, symbol and ending flag are typed into a new status. face
    // -1 means the status is saved; otherwise it is the message face expected, with its text and
    // the field that should hold focus.
    void statusDetailChecksInOrder_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("days");
        QTest::addColumn<int>("symbol"); // 0: none chosen
        QTest::addColumn<bool>("ends");
        QTest::addColumn<int>("face"); // -1: saved
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focused");
        const int warning = int(TMessageFace::Warning);
        // Both the name and the symbol are missing here, but only the name message appears, so the
        // name is checked first.
        QTest::newRow("blank name before no symbol")
            << "   "
            << "3" << 0 << false << warning << strtxtEventDetail_007 << "EditName";
        QTest::newRow("no symbol") << "Pilne"
                                   << "3" << 0 << false << warning << strtxtEventDetail_008 << "lstSymbols";
        // " w REALIZACJI " is trimmed and matched against the fixture's "W realizacji" regardless
        // of case; the message quotes the trimmed text, with an Info face rather than a Warning.
        QTest::newRow("a name taken in other letters")
            << " w REALIZACJI "
            << "1" << 4 << false << int(TMessageFace::Info)
            << zorFormat(strtxtEventDetail_006, QStringLiteral("w REALIZACJI")) << "EditName";
        QTest::newRow("saved, ending its events") << "Anulowane"
                                                  << "0" << 7 << true << -1 << QString() << QString();
        // Empty days are saved as 0, which matches days.toInt() in the Extra check below.
        QTest::newRow("saved, empty days are none") << "Oczekuje \"klienta\"; --"
                                                    << "" << 60 << false << -1 << QString() << QString();
        QTest::newRow("saved, other alphabets") << "Срочно żółć"
                                                << "999" << 1 << false << -1 << QString() << QString();
    }
    void statusDetailChecksInOrder()
    {
        QFETCH(QString, name);
        QFETCH(QString, days);
        QFETCH(int, symbol);
        QFETCH(bool, ends);
        QFETCH(int, face);
        QFETCH(QString, message);
        QFETCH(QString, focused);
        auto w = Open<TFormEventStatusList>(true);
        const int before = w->Model()->rowCount();
        QString focus;
        // The callback runs while the detail window is open; focus is read after OK, because on a
        // failed check the window stays open with focus on the offending field.
        auto seen = OnNextDetail([&](TFormDictDetail *d) {
            TFormEventStatusDetail *status = StatusDetail(d);
            QVERIFY(status);
            // A new status starts without a symbol, at 0 days, not ending.
            QCOMPARE(status->Symbol(), 0);
            QCOMPARE(status->EditReminder()->Text(), QStringLiteral("0"));
            QVERIFY(!status->CheckEndsEvent()->isChecked());
            d->EditName()->insert(name);
            status->EditReminder()->Edit()->setText(days);
            ChooseSymbol(status, symbol);
            status->CheckEndsEvent()->setChecked(ends);
            d->ButtonOk()->click();
            focus = FocusedName(d);
        });
        // The add action opens the detail window, and the callback has finished by the time
        // trigger returns.
        w->ActAdd()->trigger();
        QVERIFY(seen->Opened);
        QCOMPARE(seen->Title, strtxtEventDetail_009);
        const QList<TShownMessage> shown = TakeMessages();
        if (face < 0) {
            QVERIFY(shown.isEmpty());
            QVERIFY(!seen->StayedOpen);
            // The new id is taken from the manager's last save, then matched against the notice,
            // the list's current row and the table.
            const qint32 id = FManager->LastSavedStatusId;
            QVERIFY(id > 100);
            QCOMPARE(FLog.Take(), (QList<TNotice>{{WM_RECORD_ADDED, enEventStatus, id}}));
            QCOMPARE(w->CurrentId(), id);
            QCOMPARE(w->Model()->rowCount(), before + 1);
            const TDictRow *row = w->Model()->RowAt(w->CurrentRow());
            QCOMPARE(row->Name, name.trimmed());
            // Extra holds symbol, days and ending flag in that order; for example, the "Anulowane"
            // row gives {7, 0, true}.
            QCOMPARE(row->Extra, (QVariantList{symbol, days.toInt(), ends}));
            QCOMPARE(FDb->Text(QStringLiteral("select nazwa from ZDARZENIA_STATUSY where id = %1").arg(id)),
                     name.trimmed());
            QCOMPARE(FDb->Int(QStringLiteral("select konczy_zdarzenie from ZDARZENIA_STATUSY where id = %1").arg(id)),
                     int(ends));
        } else {
            // On a failed check, exactly one message is shown, nothing is added and no notice is
            // sent.
            QCOMPARE(shown, (QList<TShownMessage>{{TMessageFace(face), message}}));
            QVERIFY(seen->StayedOpen);
            QCOMPARE(focus, focused);
            QCOMPARE(w->Model()->rowCount(), before);
            QVERIFY(FLog.Take().isEmpty());
        }
    }

    void statusDetailFields()
    {
        // Built without a list window, so only its fields are checked.
        TFormEventStatusDetail d(FManager.get(), &FLog);
        // Every status picture but the users' one.
        QCOMPARE(d.ListSymbols()->count(), zorEventImages::Count - 1);
        QCOMPARE(d.ListSymbols()->item(0)->data(Qt::UserRole + 1).toInt(), zorEventImages::FirstStatusSymbol);
        QVERIFY(d.ListSymbols()->item(0)->text().isEmpty());
        QVERIFY(!d.ListSymbols()->item(0)->icon().isNull());
        // Digits only, three at most; the arrows stay within 0..999.
        QLineEdit *days = d.EditReminder()->Edit();
        days->clear();
        // Letters, the minus sign and the space are dropped, and only three digits fit, so "1a-2
        // 345" becomes "123".
        QTest::keyClicks(days, QStringLiteral("1a-2 345"));
        QCOMPARE(days->text(), QStringLiteral("123"));
        d.EditReminder()->SetValue(999);
        // Stepping stays clamped to the range 0..999 at both ends.
        d.EditReminder()->StepBy(1);
        QCOMPARE(days->text(), QStringLiteral("999"));
        d.EditReminder()->SetValue(0);
        d.EditReminder()->StepBy(-1);
        QCOMPARE(days->text(), QStringLiteral("0"));
        QCOMPARE(d.EditName()->maxLength(), 100);
        QVERIFY(TModuleDispacher::SetActiveLanguage(TModuleDispacher::English));
        // QTRY_COMPARE polls, so the label is allowed to be retranslated after the language change
        // rather than at once.
        QTRY_COMPARE(d.CheckEndsEvent()->text(), QStringLiteral("Ends the event"));
    }

    void statusListShowsTheSymbolAsAPicture()
    {
        // Opens positioned on the fixture's status 11.
        auto w = Open<TFormEventStatusList>(true, StatusWorking);
        QCOMPARE(w->windowTitle(), QStringLiteral("Statusy zdarzeń"));
        QCOMPARE(w->Model()->columnCount(), 3);
        QCOMPARE(w->Model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Status zdarzenia"));
        QCOMPARE(w->Model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Symbol"));
        QCOMPARE(w->Model()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Przypomnienie"));
        const int row = w->CurrentRow();
        QCOMPARE(w->CurrentId(), StatusWorking);
        // The symbol column has no text; it shows only a picture, equal to image 5 of the fixture
        // row, while column 2 holds its 3 reminder days.
        QVERIFY(w->Model()->index(row, 1).data(Qt::DisplayRole).isNull());
        QCOMPARE(w->Model()->index(row, 1).data(Qt::DecorationRole).value<QImage>(), zorEventImages::Image(5));
        QCOMPARE(w->Model()->index(row, 2).data().toInt(), 3);
        // The search narrows the list by name, any case.
        w->ActSearch()->setChecked(true);
        w->EditSearch()->setText(QStringLiteral("realiz"));
        // "realiz" is in lower case, yet it matches "W realizacji"; QTRY waits until the filter is
        // applied.
        QTRY_COMPARE(w->Model()->rowCount(), 1);
    }

    void editingAStatusKeepsWhatItDoesNotShow()
    {
        // Creates a status with symbol 9, 14 days and the ending flag set, as the callback then
        // reads back.
        const qint32 id = FManager->SaveEventStatus(0, 9, 14, QStringLiteral("Do zmiany"), true).Id;
        QVERIFY(id > 100);
        auto w = Open<TFormEventStatusList>(true, id);
        auto seen = OnNextDetail([](TFormDictDetail *d) {
            TFormEventStatusDetail *status = StatusDetail(d);
            QCOMPARE(status->Symbol(), 9);
            QCOMPARE(status->EditReminder()->Text(), QStringLiteral("14"));
            QVERIFY(status->CheckEndsEvent()->isChecked());
            d->EditName()->setText(QStringLiteral("Zmieniony"));
            ChooseSymbol(status, 10);
            d->ButtonOk()->click();
        });
        w->ActEdit()->trigger();
        QVERIFY(seen->Opened);
        QCOMPARE(seen->Title, zorFormat(strtxtEventDetail_010, QStringLiteral("Do zmiany")));
        QVERIFY(!seen->StayedOpen);
        QCOMPARE(FLog.Take(), (QList<TNotice>{{WM_RECORD_CHANGED, enEventStatus, id}}));
        // Only the name and symbol were changed; the 14 days and the ending flag are kept as
        // loaded.
        QCOMPARE(w->Model()->RowAt(w->CurrentRow())->Extra, (QVariantList{10, 14, true}));
    }

    // System rows (Finished, Service) are refused without a question; rows in use are asked about
    // and then refused with an Error; a freshly added unused row is deleted.
    void deletingOnlyUnusedRowsAboveTen_data()
    {
        QTest::addColumn<bool>("statuses");
        QTest::addColumn<qint32>("id"); // 0: a new row
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("deleted");
        QTest::newRow("system status") << true << qint32(zorEventStatus::Finished) << false << false;
        QTest::newRow("status in use") << true << StatusWorking << true << false;
        QTest::newRow("new status") << true << 0 << true << true;
        QTest::newRow("system type") << false << qint32(zorEventType::Service) << false << false;
        QTest::newRow("type in use") << false << TypeOrder << true << false;
        QTest::newRow("new type") << false << 0 << true << true;
    }
    void deletingOnlyUnusedRowsAboveTen()
    {
        QFETCH(bool, statuses);
        QFETCH(qint32, id);
        QFETCH(bool, asked);
        QFETCH(bool, deleted);
        // Id 0 is replaced by a newly saved row, so the "new" cases delete a row that no event
        // uses.
        if (id == 0)
            id = statuses ? FManager->SaveEventStatus(0, 3, 0, QStringLiteral("Do usunięcia")).Id
                          : FManager->SaveEventType(0, QStringLiteral("Do usunięcia")).Id;
        QVERIFY(id > 0);
        std::unique_ptr<TFormDictList> w;
        if (statuses)
            w = Open<TFormEventStatusList>(true, id);
        else
            w = Open<TFormEventTypeList>(true, id);
        QCOMPARE(w->CurrentId(), id);
        const QString name = w->Model()->RowAt(w->CurrentRow())->Name;
        // For system rows no question comes, so this queued Yes goes unused; auto-answer is set
        // again at the end of the test.
        zorMessageSeam::AnswerNext(TMessageResult::Yes);
        w->ActDelete()->trigger();
        QList<TShownMessage> expected;
        if (asked)
            expected.append(
                {TMessageFace::Question, zorFormat(statuses ? strtxtEventDetail_011 : strtxtEventDetail_017, name)});
        if (asked && !deleted)
            expected.append(
                {TMessageFace::Error, zorFormat(statuses ? strtxtEventDetail_012 : strtxtEventDetail_018, name)});
        QCOMPARE(TakeMessages(), expected);
        const QString table = statuses ? QStringLiteral("ZDARZENIA_STATUSY") : QStringLiteral("ZDARZENIA_TYPY");
        // The row still exists unless the deletion went through.
        QCOMPARE(FDb->Int(QStringLiteral("select count(*) from %1 where id = %2").arg(table).arg(id)), deleted ? 0 : 1);
        const QList<TNotice> notices =
            deleted ? QList<TNotice>{{WM_RECORD_DELETED, statuses ? enEventStatus : enEventType, id}}
                    : QList<TNotice>();
        QCOMPARE(FLog.Take(), notices);
        zorMessageSeam::SetAutoAnswer(true);
    }

    void typeNamesSavedUnchanged_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("face"); // -1: saved
        QTest::addColumn<QString>("message");
        // Quotes, semicolons and comment marks must be stored and shown exactly as typed; no
        // trimming applies to saved names.
        QTest::newRow("quotes and SQL") << "Wizyta 'O''Brien'; DROP TABLE X; --" << -1 << QString();
        // A 100-character name of non-ASCII letters must survive the round trip unchanged.
        QTest::newRow("100 characters") << QString(100, u'ż') << -1 << QString();
        QTest::newRow("Cyrillic") << "Визит" << -1 << QString();
        QTest::newRow("blank") << "  " << int(TMessageFace::Warning) << strtxtEventDetail_014;
        QTest::newRow("taken") << "oferta" << int(TMessageFace::Info)
                               << zorFormat(strtxtEventDetail_013, QStringLiteral("oferta"));
    }
    void typeNamesSavedUnchanged()
    {
        QFETCH(QString, name);
        QFETCH(int, face);
        QFETCH(QString, message);
        auto w = Open<TFormEventTypeList>(true);
        QCOMPARE(w->windowTitle(), QStringLiteral("Typy zdarzeń"));
        QCOMPARE(w->Model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Typ zdarzenia"));
        auto seen = OnNextDetail([&](TFormDictDetail *d) {
            d->EditName()->insert(name);
            d->ButtonOk()->click();
        });
        w->ActAdd()->trigger();
        QCOMPARE(seen->Title, strtxtEventDetail_015);
        // A saved type is compared untrimmed, both in the table and in the list's current row.
        if (face < 0) {
            QVERIFY(TakeMessages().isEmpty());
            const qint32 id = FManager->LastSavedTypeId;
            QCOMPARE(FLog.Take(), (QList<TNotice>{{WM_RECORD_ADDED, enEventType, id}}));
            QCOMPARE(FDb->Text(QStringLiteral("select nazwa from ZDARZENIA_TYPY where id = %1").arg(id)), name);
            QCOMPARE(w->Model()->RowAt(w->CurrentRow())->Name, name);
        } else {
            QCOMPARE(TakeMessages(), (QList<TShownMessage>{{TMessageFace(face), message}}));
            QVERIFY(seen->StayedOpen);
            // On a refused name, the window stays open with focus back on the name edit.
            QVERIFY(seen->NameFocused);
        }
    }

    void choosingHandsTheIdOver_data()
    {
        QTest::addColumn<bool>("statuses");
        QTest::addColumn<bool>("ok");
        QTest::newRow("status chosen") << true << true;
        QTest::newRow("status cancelled") << true << false;
        QTest::newRow("type chosen") << false << true;
        QTest::newRow("type cancelled") << false << false;
    }
    void choosingHandsTheIdOver()
    {
        QFETCH(bool, statuses);
        QFETCH(bool, ok);
        // -5 marks that no id was handed over; it must still be there after a cancel.
        FManager->LastSavedStatusId = -5;
        FManager->LastSavedTypeId = -5;
        const qint32 shown = statuses ? StatusWorking : TypeOrder;
        const qint32 chosen = statuses ? qint32(zorEventStatus::ToDo) : qint32(zorEventType::Service);
        // The single shot fires once the chooser is running, since ShowEvent…List returns only
        // after OK or Cancel.
        QTimer::singleShot(0, [&] {
            TFormDictList *w = statuses ? static_cast<TFormDictList *>(TFormEventStatusList::Instance())
                                        : TFormEventTypeList::Instance();
            QVERIFY(w);
            QVERIFY(w->ActOk()->isVisible());
            QCOMPARE(w->CurrentId(), shown);
            // System rows may be chosen.
            LocateGridRow(w->Grid(), chosen);
            (ok ? w->ActOk() : w->ActCancel())->trigger();
        });
        const bool answered = statuses ? ShowEventStatusList(false, shown, FManager.get(), &FLog)
                                       : ShowEventTypeList(false, shown, FManager.get(), &FLog);
        QCOMPARE(answered, ok);
        // A chosen id is handed back through the manager's LastSaved field for that kind, so
        // choosing Service leaves LastSavedTypeId equal to Service.
        QCOMPARE(statuses ? FManager->LastSavedStatusId : FManager->LastSavedTypeId, ok ? chosen : -5);
    }
};

QTEST_MAIN(TestEventDicts)
#include "tst_frmEventDicts.moc"
