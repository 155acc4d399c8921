// The scale dictionary windows of names and the capacity sets against a
// real database: adding odd names unchanged, duplicates, names at their
// limit, rows up to id 10 left alone, entries in use refused with a
// message naming their own kind, choosing, the delayed search; the
// capacity checks in their order under Polish and English numbers, the
// ranges' check boxes, the up-downs and an existing set.

#include "dictWindowDriver.h"
#include "fbQuery.h"
#include "fbTransaction.h"
#include "frmScaleColorList.h"
#include "frmScaleMeasTypeList.h"
#include "frmScaleSensorTypeList.h"
#include "frmScaleServiceTypeList.h"
#include "frmScaleStatusList.h"
#include "frmScaleWeightDetail.h"
#include "frmScaleWeightList.h"
#include "locationsFixture.h"
#include "modScaleManager.h"
#include "modScaleModule.h"
#include "zorDictListModel.h"
#include "zorLocateGridRow.h"
#include "zorNotify.h"
#include "zorResources.h"
#include "zorScaleDictActions.h"
#include "zorTestEnv.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QTableView>
#include <QTimer>
#include <QToolButton>

// Drives each scale dictionary list window through its actions against a shared fixture database.
// After each step it checks the table rows, the messages caught by the message seam and the
// notices collected in FLog. Dict maps a data-row key to a TNamedDict whose Open builds the
// matching window, so each name test runs once per dictionary. initTestCase must come first: it
// loads the fixture, builds the module and manager every window is given, and adds the id-10 rows.
// init then resets language, locale, automatic answers and both logs, so nothing carries over from
// one test to the next.
Q_DECLARE_METATYPE(TMessageFace)

namespace {
// The script path comes from the build definition TREMOLA_SCALE_FIXTURE; initTestCase runs it once
// on the shared local test database.
const QString Fixture = QStringLiteral(TREMOLA_SCALE_FIXTURE);

// One dictionary of names: its table, entity code, texts and window.
struct TNamedDict {
    QString Table;
    int Entity = 0;
    // The longest name the detail accepts: the test enters exactly this many characters and
    // expects one more to be cut off.
    int NameLength = 255;
    QString Caption;
    // These point at the catalogue texts instead of holding copies, so each is read when a test
    // formats it, in whatever language is active then.
    const QString *Exists = nullptr;
    const QString *Confirm = nullptr;
    const QString *DeleteFailed = nullptr;
    qint32 InUseId = 0; // an entry the fixture's scales use, 0: none
    // Builds this dictionary's list window; browsing and id go to the window's constructor and the
    // receiver gets its notices (the tests pass FLog).
    std::function<std::unique_ptr<TFormDictList>(bool browsing, qint32 id, TScaleManager *, QObject *)> Open;
};

// Adapts each list window's constructor to the one Open signature, so a single table can hold all
// five dictionaries.
template <class TList>
std::unique_ptr<TFormDictList> OpenList(bool browsing, qint32 id, TScaleManager *m, QObject *receiver)
{
    return std::make_unique<TList>(browsing, id, m, receiver);
}

// Every key used by the data functions is in the table; the function-local static is built on the
// first call and shared afterwards.
const TNamedDict &Dict(const QString &key)
{
    // InUseId is 11 for statuses, sensor types and meter types and 0 for service types and
    // colours, so only the first three run the in-use refusal; colour names are limited to 100
    // characters, the rest to 255.
    static const QHash<QString, TNamedDict> dicts{
        {QStringLiteral("status"),
         {QStringLiteral("WAGI_STATUSY"), enScaleStatus, 255, QStringLiteral("Lista statusów wag"),
          &strtxtScaleDetail_048, &strtxtScaleDetail_052, &strtxtScaleDetail_053, 11, OpenList<TFormScaleStatusList>}},
        {QStringLiteral("sensor"),
         {QStringLiteral("WAGI_TYPY_CZUJNIKOW"), enSensorType, 255, QStringLiteral("Lista typów czujników"),
          &strtxtScaleDetail_042, &strtxtScaleDetail_046, &strtxtScaleDetail_047, 11,
          OpenList<TFormScaleSensorTypeList>}},
        {QStringLiteral("meter"),
         {QStringLiteral("WAGI_TYPY_MIERNIKOW"), enMeterType, 255, QStringLiteral("Lista typów mierników"),
          &strtxtScaleDetail_036, &strtxtScaleDetail_040, &strtxtScaleDetail_041, 11,
          OpenList<TFormScaleMeasTypeList>}},
        {QStringLiteral("service"),
         {QStringLiteral("WAGI_TYPY_SERWISU"), enServiceType, 255, QStringLiteral("Lista typów serwisu"),
          &strtxtScaleDetail_093, &strtxtScaleDetail_094, &strtxtScaleDetail_095, 0,
          OpenList<TFormScaleServiceTypeList>}},
        {QStringLiteral("colour"),
         {QStringLiteral("WAGI_KOLORY"), enColour, 100, QStringLiteral("Lista kolorów"), &strtxtScaleDetail_104,
          &strtxtScaleDetail_105, &strtxtScaleDetail_106, 0, OpenList<TFormScaleColorList>}},
    };
    return dicts.find(key).value();
}

// One data row per dictionary, named by its key, so a test that uses this runs five times.
void AddDictRows()
{
    QTest::addColumn<QString>("dict");
    for (const char *k : {"status", "sensor", "meter", "service", "colour"})
        QTest::newRow(k) << QString::fromLatin1(k);
}

// Walks up from the focused widget to the nearest ancestor with an object name, stopping below the
// window, so a focused unnamed inner child reports its named container; with no focus the result
// is empty.
QString FocusName(QWidget *window)
{
    QWidget *f = window->focusWidget();
    while (f && f->parentWidget() && f->parentWidget() != window && f->objectName().isEmpty())
        f = f->parentWidget();
    return f ? f->objectName() : QString();
}
} // namespace

// The database, module and manager are made in initTestCase and released in reverse in
// cleanupTestCase; FLog is the receiver of every window's notices.
class TestScaleDicts : public QObject {
    Q_OBJECT
    QString FHome;
    std::unique_ptr<TLocationsFixture> FDb;
    std::unique_ptr<TModuleScaleManager> FModule;
    std::unique_ptr<TScaleManager> FManager;
    // Take hands back the notices collected so far and empties the log, which is how init and each
    // test step start from nothing.
    TNoticeLog FLog;

    // Shows the list and waits for it to be exposed; a window that is not exposed only logs a
    // warning, so the test goes on and fails on its own checks.
    std::unique_ptr<TFormDictList> Open(const TNamedDict &d, bool browsing, qint32 id = 0)
    {
        auto w = d.Open(browsing, id, FManager.get(), &FLog);
        w->show();
        if (!QTest::qWaitForWindowExposed(w.get()))
            qWarning("list window not exposed");
        return w;
    }
    // Counts rows holding exactly this name in a separate committed transaction, so it sees what
    // the window saved.
    int CountNamed(const TNamedDict &d, const QString &name)
    {
        TFbTransaction tr(FDb->Connection());
        tr.Start();
        // Only the table name is formatted into the statement; the name itself is bound as :N, so
        // the odd name with quotes and SQL text is compared as written.
        TFbQuery q(tr, QStringLiteral("SELECT COUNT(*) FROM %1 WHERE NAZWA = :N").arg(d.Table));
        q.ParamByName("N").SetString(name);
        q.Execute();
        const int n = q.Field(0).AsInt();
        tr.Commit();
        return n;
    }
    // The capacity list has its own class outside TNamedDict, so it gets its own opener, the same
    // as Open otherwise.
    std::unique_ptr<TFormScaleWeightList> OpenWeights(bool browsing, qint32 id = 0)
    {
        auto w = std::make_unique<TFormScaleWeightList>(browsing, id, FManager.get(), &FLog);
        w->show();
        if (!QTest::qWaitForWindowExposed(w.get()))
            qWarning("list window not exposed");
        return w;
    }
    // Joins the three capacity columns as text with '/', for example 1.5000/0.0000/0.0000, the
    // form the saved column of capacityChecks uses.
    QString WeightValues(qint32 id)
    {
        return FDb->Text(QStringLiteral("SELECT CAST(WARTOSC AS VARCHAR(30)) || '/' || CAST(WARTOSC_2 AS VARCHAR(30)) "
                                        "|| '/' || CAST(WARTOSC_3 AS VARCHAR(30)) FROM WAGI_NOSNOSCI WHERE ID = %1")
                             .arg(id));
    }

private Q_SLOTS:
    void initTestCase()
    {
        FHome = zorTestEnv::UseTemporaryHome();
        zorMessageSeam::SetAutoAnswer(true);
        QVERIFY(TModuleDispacher::SetActiveLanguage(TModuleDispacher::Polish));
        try {
            FDb = std::make_unique<TLocationsFixture>(TFbTestMode::Local, FHome);
            // The fixture holds the id-11 entries, the scales that use them and the capacity set
            // with id 12 that existingCapacitySet expects to be in use.
            TTestDatabase::Shared(TFbTestMode::Local).RunScript(Fixture);
            FModule = std::make_unique<TModuleScaleManager>(FDb->Connection());
            FManager = std::make_unique<TScaleManager>(*FModule, FDb->Ini());
            // Rows up to id 10 belong to the program.
            for (const char *t :
                 {"WAGI_STATUSY", "WAGI_TYPY_CZUJNIKOW", "WAGI_TYPY_MIERNIKOW", "WAGI_TYPY_SERWISU", "WAGI_KOLORY"})
                FDb->Exec(QStringLiteral("INSERT INTO %1 (ID, NAZWA) VALUES (10, 'Systemowy')").arg(t));
            // The capacity sets get an id-10 row as well.
            FDb->Exec(QStringLiteral("INSERT INTO WAGI_NOSNOSCI (ID, WARTOSC) VALUES (10, 1)"));
        }
        TREMOLA_DB_CATCH
    }
    // The manager goes before the module it was built on and the connection goes last, before the
    // shared database is dropped.
    void cleanupTestCase()
    {
        FManager.reset();
        FModule.reset();
        FDb.reset();
        TTestDatabase::DropShared();
    }
    // Tests switch language and locale and queue answers, so all of these are put back here, and
    // messages and notices left over from earlier are thrown away.
    void init()
    {
        QVERIFY(TModuleDispacher::SetActiveLanguage(TModuleDispacher::Polish));
        QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
        zorMessageSeam::SetAutoAnswer(true);
        TakeMessages();
        FLog.Take();
    }
    // Undoes the English locale capacityChecks may set, and lets queued events such as delayed
    // timers run before the next test.
    void cleanup()
    {
        QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
        QCoreApplication::processEvents();
    }

    // --- Dictionaries of names

    void oddNamesSavedUnchanged_data() { AddDictRows(); }
    void oddNamesSavedUnchanged()
    {
        QFETCH(QString, dict);
        const TNamedDict &d = Dict(dict);
        auto w = Open(d, true);
        QCOMPARE(w->windowTitle(), d.Caption);
        // Mixes Polish, Cyrillic, both kinds of quote and SQL text with the key; it must come back
        // unchanged, which CountNamed checks through a bound parameter.
        const QString odd = QStringLiteral("Żółć \"Ж\" 'x'; DROP TABLE %1; --").arg(dict);
        // Exactly NameLength characters, all outside Latin-1: NameLength-1 letters 'ą' then one
        // 'Я', so 255 in total, or 100 for colours.
        const QString atLimit = QString(d.NameLength - 1, u'ą') + u'Я';
        for (const QString &name : {odd, atLimit}) {
            // OnNextDetail runs the given step in the next detail that opens and returns a record
            // of what happened: whether it opened and whether it stayed open after OK.
            auto seen = OnNextDetail(TypeAndOk(name));
            w->ActAdd()->trigger();
            QVERIFY(seen->Opened);
            QVERIFY(!seen->StayedOpen);
            QVERIFY(TakeMessages().isEmpty());
            QCOMPARE(CountNamed(d, name), 1);
            const QList<TNotice> notices = FLog.Take();
            // Exactly one notice: WM_RECORD_ADDED, with the dictionary's entity code as WParam and
            // the new id as LParam; the list is expected to move to that row.
            QCOMPARE(notices.size(), 1);
            QCOMPARE(notices[0].Msg, WM_RECORD_ADDED);
            QCOMPARE(notices[0].WParam, d.Entity);
            QCOMPARE(w->CurrentId(), qint32(notices[0].LParam));
            QCOMPARE(w->Model()->RowAt(w->CurrentRow())->Name, name);
        }
        // One over the limit cannot be entered.
        auto over = OnNextDetail([&](TFormDictDetail *det) {
            // insert stops at the edit's maximum length, so the text keeps NameLength characters
            // and the extra 'x' is dropped.
            det->EditName()->insert(atLimit + u'x');
            QCOMPARE(det->EditName()->text().size(), d.NameLength);
            Cancel(det);
        });
        w->ActAdd()->trigger();
        QVERIFY(over->Opened);
        // The same name again is refused with the name, focus on the name.
        auto dup = OnNextDetail(TypeAndOk(odd));
        w->ActAdd()->trigger();
        QVERIFY(dup->StayedOpen);
        QVERIFY(dup->NameFocused);
        // An Info message with the Exists text and the name; the row count stays at 1 and no
        // notice is sent.
        QCOMPARE(TakeMessages(), (QList<TShownMessage>{{TMessageFace::Info, zorFormat(*d.Exists, odd)}}));
        QCOMPARE(CountNamed(d, odd), 1);
        QVERIFY(FLog.Take().isEmpty());
    }

    void systemRowsAndEntriesInUse_data() { AddDictRows(); }
    void systemRowsAndEntriesInUse()
    {
        QFETCH(QString, dict);
        const TNamedDict &d = Dict(dict);
        // Id 10: neither edited nor deleted, without a word.
        auto w = Open(d, true, 10);
        QCOMPARE(w->CurrentId(), 10);
        // Cancel closes a detail only if one opens, so Opened staying false shows that edit did
        // nothing on id 10.
        auto none = OnNextDetail(Cancel);
        w->ActEdit()->trigger();
        // Lets any opening still in the queue run before Opened is read.
        QCoreApplication::processEvents();
        QVERIFY(!none->Opened);
        // Deleting id 10 must not even ask: no message appears and the row stays.
        w->ActDelete()->trigger();
        QVERIFY(TakeMessages().isEmpty());
        QCOMPARE(FDb->Int(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE ID = 10").arg(d.Table)), 1);

        // Id 11 opens for editing.
        LocateGridRow(w->Grid(), 11);
        const QString name11 = w->Model()->RowAt(w->CurrentRow())->Name;
        auto edit = OnNextDetail(Cancel);
        w->ActEdit()->trigger();
        QVERIFY(edit->Opened);
        QCOMPARE(edit->Id, 11);
        QCOMPARE(edit->Name, name11);

        // An entry in use stays, with the refusal naming its own kind.
        if (d.InUseId > 0) {
            LocateGridRow(w->Grid(), d.InUseId);
            const QString name = w->Model()->RowAt(w->CurrentRow())->Name;
            // Yes answers the confirmation, so the delete is really tried: first the question,
            // then the refusal, both formatted with the entry's name.
            zorMessageSeam::AnswerNext(TMessageResult::Yes);
            w->ActDelete()->trigger();
            QCOMPARE(TakeMessages(), (QList<TShownMessage>{{TMessageFace::Question, zorFormat(*d.Confirm, name)},
                                                           {TMessageFace::Error, zorFormat(*d.DeleteFailed, name)}}));
            QCOMPARE(FDb->Int(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE ID = %2").arg(d.Table).arg(d.InUseId)), 1);
            // After the refusal the same entry is still the current row.
            QCOMPARE(w->CurrentId(), d.InUseId);
            QVERIFY(FLog.Take().isEmpty());
        }
        // An entry nothing uses goes, and the main window hears of it.
        auto add = OnNextDetail(TypeAndOk(QStringLiteral("Do usunięcia")));
        w->ActAdd()->trigger();
        const qint32 id = w->CurrentId();
        QVERIFY(id > 100);
        // Throws away the add notice so that only the delete's notice is compared.
        FLog.Take();
        zorMessageSeam::AnswerNext(TMessageResult::Yes);
        w->ActDelete()->trigger();
        QCOMPARE(TakeMessages(), (QList<TShownMessage>{
                                     {TMessageFace::Question, zorFormat(*d.Confirm, QStringLiteral("Do usunięcia"))}}));
        QCOMPARE(FDb->Int(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE ID = %2").arg(d.Table).arg(id)), 0);
        QCOMPARE(FLog.Take(), (QList<TNotice>{{WM_RECORD_DELETED, d.Entity, id}}));
    }

    // Checks the catalogue texts themselves: 053, the status dictionary's DeleteFailed text, must
    // speak of a status and 079 of a kind of scale, first in Polish and then in English; init
    // switches back to Polish for the next test.
    void statusRefusalNamesAStatus()
    {
        // The texts the catalogue gives in both languages.
        QVERIFY(strtxtScaleDetail_053.contains(QStringLiteral("statusu wagi")));
        QVERIFY(strtxtScaleDetail_079.contains(QStringLiteral("rodzaju wagi")));
        QVERIFY(TModuleDispacher::SetActiveLanguage(TModuleDispacher::English));
        QVERIFY(strtxtScaleDetail_053.contains(QStringLiteral("scale status")));
        QVERIFY(strtxtScaleDetail_079.contains(QStringLiteral("kind of scale")));
    }

    void choosingHandsTheIdOver_data()
    {
        QTest::addColumn<QString>("dict");
        QTest::newRow("service type") << "service";
        QTest::newRow("colour") << "colour";
        QTest::newRow("status") << "status";
    }
    // Pairs each Show function with the manager field it writes the chosen id into; the field is
    // set to -5 first, so a written 10 is plainly new.
    void choosingHandsTheIdOver()
    {
        QFETCH(QString, dict);
        using TShow = bool (*)(bool, qint32, TScaleManager *, QObject *, QWidget *);
        const QHash<QString, std::pair<TShow, qint32 TScaleManager::*>> show{
            {QStringLiteral("service"), {&ShowServiceTypeList, &TScaleManager::LastServiceTypeId}},
            {QStringLiteral("colour"), {&ShowColorList, &TScaleManager::LastScaleColourId}},
            {QStringLiteral("status"), {&ShowScaleStatusList, &TScaleManager::LastScaleStatusId}},
        };
        const auto [open, last] = show.value(dict);
        FManager.get()->*last = -5;
        // A zero-delay timer runs once the modal list's loop has started. It expects the list on
        // the id passed in (11), with OK visible because browsing is false, then picks row 10 and
        // confirms.
        QTimer::singleShot(0, [] {
            auto *w = qobject_cast<TFormDictList *>(QApplication::activeModalWidget());
            QVERIFY(w);
            QVERIFY(w->ActOk()->isVisible());
            QCOMPARE(w->CurrentId(), 11);
            LocateGridRow(w->Grid(), 10);
            w->ActOk()->trigger();
        });
        // open returns true on OK, and the manager field then holds the picked id.
        QVERIFY(open(false, 11, FManager.get(), &FLog, nullptr));
        QCOMPARE(FManager.get()->*last, 10);
        // Cancel hands nothing over.
        QTimer::singleShot(0, [] {
            if (auto *w = qobject_cast<TFormDictList *>(QApplication::activeModalWidget()))
                w->ActCancel()->trigger();
        });
        QVERIFY(!open(false, 11, FManager.get(), &FLog, nullptr));
        QCOMPARE(FManager.get()->*last, 10);
    }

    void sensorAndMeterTypesAreSearched_data()
    {
        QTest::addColumn<QString>("dict");
        QTest::newRow("sensor") << "sensor";
        QTest::newRow("meter") << "meter";
    }
    // Runs only for sensor and meter types, the lists that have a search action.
    void sensorAndMeterTypesAreSearched()
    {
        QFETCH(QString, dict);
        const TNamedDict &d = Dict(dict);
        auto w = Open(d, true);
        QVERIFY(w->ActSearch());
        w->ActSearch()->setChecked(true);
        QVERIFY(w->SearchPanel()->isVisible());
        // The test expects ' Systemo ', blanks included, to match only 'Systemowy' at id 10; QTRY_
        // waits because the filtering happens later than the typing.
        QTest::keyClicks(w->EditSearch(), QStringLiteral(" Systemo "));
        QTRY_COMPARE(w->Model()->rowCount(), 1);
        QCOMPARE(w->CurrentId(), 10);
        // Turning the search off shows every row again, again after a delay.
        w->ActSearch()->setChecked(false);
        QTRY_VERIFY(w->Model()->rowCount() > 1);
    }

    // --- Capacity sets

    void capacityChecks_data()
    {
        QTest::addColumn<bool>("english");
        QTest::addColumn<QString>("value1");
        QTest::addColumn<bool>("range2");
        QTest::addColumn<QString>("value2");
        QTest::addColumn<bool>("range3");
        QTest::addColumn<QString>("value3");
        QTest::addColumn<QString>("message"); // empty: saved
        QTest::addColumn<QString>("focused");
        QTest::addColumn<QString>("saved"); // the three values as the column holds them
        // The first value is typed into the detail's name edit, so focus on that value reports
        // EditName.
        const QString e = QStringLiteral("EditName");
        // The empty and blank rows give 062, letters give 061 and zero or below give 111; each row
        // expects one warning and focus on the field it names.
        QTest::newRow("empty") << false << "" << false << "" << false << "" << strtxtScaleDetail_062 << e << "";
        QTest::newRow("blanks") << false << "   " << false << "" << false << "" << strtxtScaleDetail_062 << e << "";
        QTest::newRow("letters") << false << "abc" << false << "" << false << "" << strtxtScaleDetail_061 << e << "";
        // Zero is refused like -5, so the first value must be above 0.
        QTest::newRow("zero") << false << "0" << false << "" << false << "" << strtxtScaleDetail_111 << e << "";
        QTest::newRow("minus five") << false << "-5" << false << "" << false << "" << strtxtScaleDetail_111 << e << "";
        // In Polish both the comma and the dot are taken as the decimal mark, and the blanks
        // around ' 2.5 ' are dropped.
        QTest::newRow("Polish comma") << false << "1,5" << false << "" << false << "" << QString() << QString()
                                      << "1.5000/0.0000/0.0000";
        QTest::newRow("Polish dot") << false << " 2.5 " << false << "" << false << "" << QString() << QString()
                                    << "2.5000/0.0000/0.0000";
        QTest::newRow("English dot") << true << "3.5" << false << "" << false << "" << QString() << QString()
                                     << "3.5000/0.0000/0.0000";
        // In English the comma groups thousands: "1,5" is no number, not 15.
        QTest::newRow("English comma") << true << "1,5" << false << "" << false << "" << strtxtScaleDetail_061 << e
                                       << "";
        // Five decimals are more than the column keeps (four, going by the saved strings), and the
        // value is refused rather than rounded.
        QTest::newRow("more decimals than kept")
            << false << "1,23456" << false << "" << false << "" << strtxtScaleDetail_061 << e << "";
        // Sixteen digits exceed the column and are refused as not a number, not cut.
        QTest::newRow("larger than the column")
            << false << "1000000000000000" << false << "" << false << "" << strtxtScaleDetail_061 << e << "";
        // A checked range with nothing typed gets the empty-value warning, with focus on its own
        // edit.
        QTest::newRow("range 2 empty") << false << "4" << true << "" << false << "" << strtxtScaleDetail_062
                                       << "EditValue2"
                                       << "";
        QTest::newRow("range 2 letters") << false << "4" << true << "x1" << false << "" << strtxtScaleDetail_061
                                         << "EditValue2"
                                         << "";
        // Range 2 with 5 passes and range 3 with -1 is refused, so the check is made range by
        // range.
        QTest::newRow("range 3 below 0") << false << "4" << true << "5" << true << "-1" << strtxtScaleDetail_111
                                         << "EditValue3"
                                         << "";
        // With both ranges checked and empty, the first value's 0 is still the one reported, so
        // the first value is checked before the ranges.
        QTest::newRow("first checked before the ranges")
            << false << "0" << true << "" << true << "" << strtxtScaleDetail_111 << e << "";
        // The Polish comma in range 2 is read as 5.25 and stored as 5.2500.
        QTest::newRow("three ranges") << false << "4" << true << "5,25" << true << "6" << QString() << QString()
                                      << "4.0000/5.2500/6.0000";
        // Text in unchecked ranges is ignored: the ranges are stored as 0.
        QTest::newRow("unchecked ranges saved as 0")
            << false << "7" << false << "8" << false << "9" << QString() << QString() << "7.0000/0.0000/0.0000";
        // Range 3 cannot be checked while range 2 is unchecked, so its 10 is never saved.
        QTest::newRow("range 3 without range 2 cannot be entered")
            << false << "8" << false << "" << true << "10" << QString() << QString() << "8.0000/0.0000/0.0000";
    }
    void capacityChecks()
    {
        QFETCH(bool, english);
        QFETCH(QString, value1);
        QFETCH(bool, range2);
        QFETCH(QString, value2);
        QFETCH(bool, range3);
        QFETCH(QString, value3);
        QFETCH(QString, message);
        QFETCH(QString, focused);
        QFETCH(QString, saved);
        // Only the English rows switch to the British locale; cleanup sets Polish again.
        if (english)
            QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        auto w = OpenWeights(true);
        const int before = w->Model()->rowCount();
        QString focus;
        auto seen = OnNextDetail([&](TFormDictDetail *det) {
            auto *d = qobject_cast<TFormScaleWeightDetail *>(det);
            QVERIFY(d);
            // EditValue(0) is the first value and 1 and 2 are ranges 2 and 3; before any box is
            // checked, range 2's edit and range 3's box are both off.
            QVERIFY(!d->EditValue(1)->isEnabled());
            QVERIFY(!d->CheckRange3()->isEnabled());
            // Text typed into a range before its box is unchecked again.
            d->CheckRange2()->setChecked(true);
            QTest::keyClicks(d->EditValue(1), value2);
            d->CheckRange3()->setChecked(true);
            QTest::keyClicks(d->EditValue(2), value3);
            // Range 3 is set while range 2 is still checked, so its state can take before range 2
            // is set.
            d->CheckRange3()->setChecked(range3);
            d->CheckRange2()->setChecked(range2);
            // The third only on top of the second.
            if (!range2) {
                d->CheckRange3()->setChecked(range3);
                QVERIFY(!d->CheckRange3()->isChecked());
                QVERIFY(!d->CheckRange3()->isEnabled());
                QVERIFY(!d->EditValue(2)->isEnabled());
            }
            // The first value is typed last; OK runs the checks, and focus is read at once while a
            // refused detail is still open.
            QTest::keyClicks(d->EditValue(0), value1);
            d->ButtonOk()->click();
            focus = FocusName(d);
        });
        w->ActAdd()->trigger();
        QVERIFY(seen->Opened);
        QCOMPARE(seen->Title, strtxtScaleDetail_064);
        if (message.isEmpty()) {
            QVERIFY(TakeMessages().isEmpty());
            QVERIFY(!seen->StayedOpen);
            // The new id is taken from LastScaleWeightId, which adding is expected to set; ids
            // above 100 are rows added by the tests.
            const qint32 id = FManager->LastScaleWeightId;
            QVERIFY(id > 100);
            QCOMPARE(WeightValues(id), saved);
            QCOMPARE(FLog.Take(), (QList<TNotice>{{WM_RECORD_ADDED, enCapacity, id}}));
            QCOMPARE(w->CurrentId(), id);
        } else {
            // A refusal is one Warning with the expected text; the detail stays open with focus on
            // the field and the list keeps its row count.
            QCOMPARE(TakeMessages(), (QList<TShownMessage>{{TMessageFace::Warning, message}}));
            QVERIFY(seen->StayedOpen);
            QCOMPARE(focus, focused);
            QCOMPARE(w->Model()->rowCount(), before);
            QVERIFY(FLog.Take().isEmpty());
        }
    }

    void existingCapacitySet()
    {
        // With id 0 a new set is written, and its id comes back in the outcome.
        const qint32 id = FManager->SaveScaleWeight(0, 1500, 2000, 3000).Id;
        QVERIFY(id > 100);
        auto w = OpenWeights(true, id);
        const int row = w->CurrentRow();
        // The list shows two decimals with a comma, as the Polish locale set in init formats them.
        QCOMPARE(w->Model()->index(row, 0).data().toString(), QStringLiteral("1500,00"));
        QCOMPARE(w->Model()->index(row, 1).data().toString(), QStringLiteral("2000,00"));
        QCOMPARE(w->Model()->index(row, 2).data().toString(), QStringLiteral("3000,00"));
        QCOMPARE(w->Model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Wartość [kg]"));
        QCOMPARE(w->Model()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Zakres 3"));
        auto seen = OnNextDetail([](TFormDictDetail *det) {
            auto *d = qobject_cast<TFormScaleWeightDetail *>(det);
            QCOMPARE(d->EditValue(0)->text(), QStringLiteral("1500,00"));
            QVERIFY(d->CheckRange2()->isChecked());
            QVERIFY(d->CheckRange3()->isChecked());
            QCOMPARE(d->EditValue(2)->text(), QStringLiteral("3000,00"));
            // The up-downs add or take 1 and write 2 decimals.
            d->ButtonUp(0)->click();
            QCOMPARE(d->EditValue(0)->text(), QStringLiteral("1501,00"));
            d->EditValue(1)->setText(QStringLiteral("2000.5"));
            d->ButtonDown(1)->click();
            QCOMPARE(d->EditValue(1)->text(), QStringLiteral("1999,50"));
            // Unchecking range 2 takes range 3 with it.
            d->CheckRange2()->setChecked(false);
            QVERIFY(!d->CheckRange3()->isChecked());
            QVERIFY(!d->CheckRange3()->isEnabled());
            d->ButtonOk()->click();
        });
        w->ActEdit()->trigger();
        // The edit title is formatted with the first value as the list showed it before the
        // change.
        QCOMPARE(seen->Title, zorFormat(strtxtScaleDetail_063, QStringLiteral("1500,00")));
        QVERIFY(!seen->StayedOpen);
        QCOMPARE(WeightValues(id), QStringLiteral("1501.0000/0.0000/0.0000"));
        QCOMPARE(FLog.Take(), (QList<TNotice>{{WM_RECORD_CHANGED, enCapacity, id}}));
        // A range stored as 0 is shown as an empty cell.
        QCOMPARE(w->Model()->index(w->CurrentRow(), 1).data().toString(), QString());

        // A set that exists already: the information with the first value.
        auto dup = OnNextDetail([](TFormDictDetail *det) {
            det->EditName()->setText(QStringLiteral("1501"));
            det->ButtonOk()->click();
        });
        w->ActAdd()->trigger();
        QVERIFY(dup->StayedOpen);
        QCOMPARE(TakeMessages(), (QList<TShownMessage>{
                                     {TMessageFace::Info, zorFormat(strtxtScaleDetail_060, QStringLiteral("1501"))}}));

        // A set in use (by a scale of the fixture) stays.
        LocateGridRow(w->Grid(), 12);
        QCOMPARE(w->CurrentId(), 12);
        zorMessageSeam::AnswerNext(TMessageResult::Yes);
        w->ActDelete()->trigger();
        QCOMPARE(
            TakeMessages(),
            (QList<TShownMessage>{{TMessageFace::Question, zorFormat(strtxtScaleDetail_065, QStringLiteral("1500,00"))},
                                  {TMessageFace::Error, zorFormat(strtxtScaleDetail_066, QStringLiteral("1500,00"))}}));
    }

    void menuCommandsOpenInBrowsingMode_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("statuses") << "TFormScaleStatusList";
        QTest::newRow("sensor types") << "TFormScaleSensorTypeList";
        QTest::newRow("indicator types") << "TFormScaleMeasTypeList";
        QTest::newRow("capacities") << "TFormScaleWeightList";
    }
    // Calls each Show function in browsing mode. The timer records the modal window's class,
    // requires browsing with OK hidden and disabled, then closes it, so Show returns false because
    // nothing was chosen.
    void menuCommandsOpenInBrowsingMode()
    {
        QFETCH(QString, window);
        using TShow = bool (*)(bool, qint32, TScaleManager *, QObject *, QWidget *);
        const QHash<QString, TShow> show{{QStringLiteral("TFormScaleStatusList"), &ShowScaleStatusList},
                                         {QStringLiteral("TFormScaleSensorTypeList"), &ShowSensorTypeList},
                                         {QStringLiteral("TFormScaleMeasTypeList"), &ShowMeasTypeList},
                                         {QStringLiteral("TFormScaleWeightList"), &ShowScaleWeightList}};
        bool browsing = false;
        QString opened;
        QTimer::singleShot(0, [&] {
            auto *w = qobject_cast<TFormDictList *>(QApplication::activeModalWidget());
            QVERIFY(w);
            opened = QString::fromLatin1(w->metaObject()->className());
            browsing = w->IsBrowsing() && !w->ActOk()->isVisible() && !w->ActOk()->isEnabled();
            w->ActClose()->trigger();
        });
        QVERIFY(!show.value(window)(true, 0, FManager.get(), &FLog, nullptr));
        QCOMPARE(opened, window);
        QVERIFY(browsing);
    }
};

QTEST_MAIN(TestScaleDicts)
#include "tst_frmScaleDicts.moc"
