// The scale type list, the attribute list and the scale detail's "..."
// buttons against a real database: the three linked grids opened on a
// producer, type and kind, choosing a type with a kind (and refusing a type
// without one), adding types and kinds only under a row, the delayed
// searches; the attribute checks given at opening kept across an add and
// handed over on OK; a scale entered from an empty dictionary set through
// the buttons alone, and a cancelled type list keeping type and kind.

#include "dictWindowDriver.h"
#include "frmDictList.h"
#include "frmScaleAttributeList.h"
#include "frmScaleDetail.h"
#include "frmScaleTypeList.h"
#include "locationsFixture.h"
#include "modCustomerManager.h"
#include "modLocationManager.h"
#include "modScaleManager.h"
#include "modScaleModule.h"
#include "zorDictListModel.h"
#include "zorLocateGridRow.h"
#include "zorNotify.h"
#include "zorResources.h"
#include "zorScaleDictActions.h"
#include "zorTestEnv.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QTimer>

namespace {
// Script run once in initTestCase against the shared local database; the ids below refer to rows
// it creates, except producer 15, which initTestCase inserts itself.
const QString Fixture = QStringLiteral(TREMOLA_SCALE_FIXTURE);
// Customer handed to the scale detail by TakeCustomer in the last test.
constexpr qint32 CustomerAlfa = 11;
constexpr qint32 ProducerWag = 13;   // type WPT (11) with kinds Samochodowa (11), Platformowa (12)
constexpr qint32 ProducerOther = 14; // type PUE (12) with kind Sklepowa (13)
constexpr qint32 ProducerEmpty = 15; // no types (added here)
constexpr qint32 TypeWpt = 11;
constexpr qint32 KindPlatform = 12;
constexpr qint32 CityKrakow = 11;

// Runs the action on the next modal window of the class once it shows.
template <class TWindow>
void OnNextModal(std::function<void(TWindow *)> act)
{
    // The zero timer queues the lambda, so it runs only once the caller's next click has entered
    // the modal loop; arm it before that click. The action is captured by value, so it outlives
    // the caller's stack frame. If the active modal widget is not a TWindow, the lambda returns
    // without acting.
    QTimer::singleShot(0, [act] {
        auto *w = qobject_cast<TWindow *>(QApplication::activeModalWidget());
        if (!w)
            return;
        act(w);
        // If the action neither accepted nor cancelled the window, or OK refused to close it,
        // rejecting it lets the caller's modal loop return.
        if (w->isVisible())
            w->reject();
    });
}
} // namespace

// Managers and modules are created once in initTestCase and shared by every test. Rows that a test
// adds stay in the database, so tests remove what would upset later ones. FLog gathers the notices
// sent to the receiver, and Take drains them.
class TestScaleTypeList : public QObject {
    Q_OBJECT
    QString FHome;
    std::unique_ptr<TLocationsFixture> FDb;
    std::unique_ptr<TModuleScaleManager> FModule;
    std::unique_ptr<TScaleManager> FManager;
    std::unique_ptr<TModuleCustomerManager> FCustomerModule;
    std::unique_ptr<TCustomerManager> FCustomers;
    std::unique_ptr<TCustomerManager> FProducers;
    std::unique_ptr<TLocationManager> FLocations;
    TNoticeLog FLog;

    // Opens the list with a producer, type and kind preselected; a browsing list hides OK. Waiting
    // for exposure lets the layout settle before widths are checked; a window that is never
    // exposed only logs a warning.
    std::unique_ptr<TFormScaleTypeList> Open(bool browsing, qint32 producer, qint32 type, qint32 kind)
    {
        auto w = std::make_unique<TFormScaleTypeList>(browsing, producer, type, kind, FManager.get(), FProducers.get(),
                                                      &FLog);
        w->show();
        if (!QTest::qWaitForWindowExposed(w.get()))
            qWarning("type list not exposed");
        return w;
    }
    // Builds the scale detail's context from the shared managers, with an active plain user, id
    // 11, and FLog receiving the notices.
    TScaleWindowContext Context()
    {
        TScaleWindowContext c;
        c.Scales = FManager.get();
        c.Customers = FCustomers.get();
        c.Producers = FProducers.get();
        c.Locations = FLocations.get();
        c.Receiver = &FLog;
        c.User.Id = 11;
        c.User.UserType = utUser;
        c.User.Active = 1;
        return c;
    }

private Q_SLOTS:
    // Any database error raised while building the fixture is caught by TREMOLA_DB_CATCH. The
    // modules must exist before the managers, which take them by reference.
    void initTestCase()
    {
        FHome = zorTestEnv::UseTemporaryHome();
        zorMessageSeam::SetAutoAnswer(true);
        QVERIFY(TModuleDispacher::SetActiveLanguage(TModuleDispacher::Polish));
        try {
            FDb = std::make_unique<TLocationsFixture>(TFbTestMode::Local, FHome);
            TTestDatabase::Shared(TFbTestMode::Local).RunScript(Fixture);
            FDb->Exec(QStringLiteral("INSERT INTO KLIENCI (ID, TYP, NAZWA) VALUES (15, 2, 'Producent bez typów')"));
            FModule = std::make_unique<TModuleScaleManager>(FDb->Connection());
            FManager = std::make_unique<TScaleManager>(*FModule, FDb->Ini());
            FCustomerModule = std::make_unique<TModuleCustomerManager>(FDb->Connection());
            FCustomers = std::make_unique<TCustomerManager>(TCustomerManager::KindCustomers, *FCustomerModule);
            FProducers = std::make_unique<TCustomerManager>(TCustomerManager::KindProducers, *FCustomerModule);
            FLocations = std::make_unique<TLocationManager>(FDb->Connection(), FDb->Ini());
        }
        TREMOLA_DB_CATCH
    }
    // Reset in reverse order of creation: managers before the modules they reference, and the
    // fixture before the shared database is dropped.
    void cleanupTestCase()
    {
        FLocations.reset();
        FProducers.reset();
        FCustomers.reset();
        FCustomerModule.reset();
        FManager.reset();
        FModule.reset();
        FDb.reset();
        TTestDatabase::DropShared();
    }
    void init()
    {
        // Polish is restored because one test switches to English. Auto-answer is reset because
        // AnswerNext overrides it for a single question. Leftover messages and notices are drained
        // so each test counts only its own.
        QVERIFY(TModuleDispacher::SetActiveLanguage(TModuleDispacher::Polish));
        zorMessageSeam::SetAutoAnswer(true);
        TakeMessages();
        FLog.Take();
    }
    // Runs queued events, such as zero timers left armed by a test, before the next test starts.
    void cleanup() { QCoreApplication::processEvents(); }

    // --- Scale type list

    void opensOnProducerTypeAndKind()
    {
        // Browsing mode, so OK must stay hidden; WPT has the two kinds Samochodowa and
        // Platformowa.
        auto w = Open(true, ProducerWag, TypeWpt, KindPlatform);
        QCOMPARE(w->windowTitle(), QStringLiteral("Lista typów wag"));
        QCOMPARE(w->CurrentProducerId(), ProducerWag);
        QCOMPARE(w->CurrentTypeId(), TypeWpt);
        QCOMPARE(w->CurrentKindId(), KindPlatform);
        QCOMPARE(w->KindModel()->rowCount(), 2);
        QCOMPARE(w->ProducerModel()->columnCount(), 6);
        QCOMPARE(w->ProducerModel()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Nazwa producenta"));
        QCOMPARE(w->TypeModel()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Nazwa typu"));
        QCOMPARE(w->KindModel()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Nazwa rodzaju"));
        QVERIFY(!w->ActOk()->isVisible());
        // The producer columns share the grid's shown width: none is squeezed
        // to a sliver by a width taken before the window was laid out.
        QTableView *producers = w->GridProducers();
        // QTRY because widths are applied after layout. With a 600-pixel viewport, the first
        // column must be at least 120 pixels wide and each other column at least 60.
        QTRY_VERIFY(producers->columnWidth(0) >= producers->viewport()->width() / 5);
        for (int c = 1; c < w->ProducerModel()->columnCount(); ++c)
            QVERIFY2(producers->columnWidth(c) >= producers->viewport()->width() / 10, qPrintable(QString::number(c)));
        // Moving to another producer shows its types and their kinds.
        LocateGridRow(w->GridProducers(), ProducerOther);
        // ProducerOther has one type, 12, with its single kind, 13.
        QCOMPARE(w->CurrentTypeId(), 12);
        QCOMPARE(w->CurrentKindId(), 13);
        QCOMPARE(w->KindModel()->rowCount(), 1);
        // The open window must retranslate itself; QTRY allows the retitling to be queued.
        QVERIFY(TModuleDispacher::SetActiveLanguage(TModuleDispacher::English));
        QTRY_COMPARE(w->windowTitle(), QStringLiteral("List of scale types"));
        QCOMPARE(w->KindModel()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Kind name"));
    }

    void choosingNeedsATypeAndAKind()
    {
        // A type without kinds.
        const qint32 bare = FManager->SaveScaleType(0, ProducerWag, QStringLiteral("Bez rodzajów")).Id;
        QVERIFY(bare > 100);
        // Set to -1 so any write made by OK shows up.
        FManager->LastScaleTypeId = -1;
        FManager->LastScaleKindId = -1;
        // Choosing mode (browsing false): OK is shown and must refuse a type that has no kind.
        auto w = Open(false, ProducerWag, bare, 0);
        QVERIFY(w->ActOk()->isVisible());
        QCOMPARE(w->CurrentTypeId(), bare);
        QCOMPARE(w->KindModel()->rowCount(), 0);
        w->ActOk()->trigger();
        // Refused: the window stays open and neither chosen id is written.
        QVERIFY(w->isVisible());
        QCOMPARE(FManager->LastScaleTypeId, -1);
        QCOMPARE(FManager->LastScaleKindId, -1);
        // A type with a kind is handed over with it.
        LocateGridRow(w->GridTypes(), TypeWpt);
        LocateGridRow(w->GridKinds(), KindPlatform);
        w->ActOk()->trigger();
        QCOMPARE(w->result(), int(QDialog::Accepted));
        QCOMPARE(FManager->LastScaleTypeId, TypeWpt);
        QCOMPARE(FManager->LastScaleKindId, KindPlatform);
        // Removed so that ProducerWag again has only its fixture types for later tests.
        FManager->DeleteScaleType(bare);
    }

    void addingNeedsTheRowAbove()
    {
        // ProducerEmpty starts with no types, so the type grid is empty.
        auto w = Open(true, ProducerEmpty, 0, 0);
        QCOMPARE(w->CurrentProducerId(), ProducerEmpty);
        QCOMPARE(w->TypeModel()->rowCount(), 0);
        // No type row: adding a kind opens nothing.
        auto none = OnNextDetail(Cancel);
        w->ActKindAdd()->trigger();
        QCoreApplication::processEvents();
        QVERIFY(!none->Opened);
        // A type is added for the producer row and selected.
        auto type = OnNextDetail(TypeAndOk(QStringLiteral("Typ „Nowy” Ж")));
        w->ActTypeAdd()->trigger();
        QVERIFY(type->Opened);
        QCOMPARE(type->Title, strtxtScaleDetail_056);
        const qint32 typeId = FManager->LastScaleTypeId;
        QVERIFY(typeId > 100);
        QCOMPARE(w->CurrentTypeId(), typeId);
        // The new type is stored under the producer row that was current.
        QCOMPARE(FDb->Int(QStringLiteral("SELECT ID_PRODUCENT FROM WAGI_TYPY WHERE ID = %1").arg(typeId)),
                 ProducerEmpty);
        QCOMPARE(FLog.Take(), (QList<TNotice>{{WM_RECORD_ADDED, enScaleType, typeId}}));
        // A kind for the type row.
        auto kind = OnNextDetail(TypeAndOk(QStringLiteral("Rodzaj 'A'")));
        w->ActKindAdd()->trigger();
        QCOMPARE(kind->Title, strtxtScaleDetail_075);
        const qint32 kindId = FManager->LastScaleKindId;
        QVERIFY(kindId > 100);
        QCOMPARE(w->CurrentKindId(), kindId);
        QCOMPARE(FDb->Int(QStringLiteral("SELECT ID_TYP_WAGI FROM WAGI_RODZAJE WHERE ID = %1").arg(kindId)), typeId);
        // Exactly one notice, for the kind just added.
        QCOMPARE(FLog.Take(), (QList<TNotice>{{WM_RECORD_ADDED, enScaleKind, kindId}}));
        // The same kind name again under the type: the information.
        auto dup = OnNextDetail(TypeAndOk(QStringLiteral("Rodzaj 'A'")));
        w->ActKindAdd()->trigger();
        // A duplicate kind name under the same type keeps the detail open and shows one
        // information message naming it.
        QVERIFY(dup->StayedOpen);
        QCOMPARE(TakeMessages(), (QList<TShownMessage>{{TMessageFace::Info, zorFormat(strtxtScaleDetail_077,
                                                                                      QStringLiteral("Rodzaj 'A'"))}}));
    }

    void systemRowsAreLeftAlone()
    {
        // Rows with id 10 are written straight to the tables; edit and delete must ignore them
        // without a message or a detail window.
        FDb->Exec(QStringLiteral("INSERT INTO WAGI_TYPY (ID, ID_PRODUCENT, NAZWA) VALUES (10, 14, 'AAA system')"));
        FDb->Exec(QStringLiteral("INSERT INTO WAGI_RODZAJE (ID, ID_TYP_WAGI, NAZWA) VALUES (10, 10, 'System')"));
        auto w = Open(true, ProducerOther, 10, 10);
        QCOMPARE(w->CurrentTypeId(), 10);
        QCOMPARE(w->CurrentKindId(), 10);
        auto none = OnNextDetail(Cancel);
        w->ActTypeEdit()->trigger();
        w->ActKindEdit()->trigger();
        w->ActTypeDelete()->trigger();
        w->ActKindDelete()->trigger();
        QCoreApplication::processEvents();
        QVERIFY(!none->Opened);
        QVERIFY(TakeMessages().isEmpty());
        // The kind with id 10 is still present after both delete triggers.
        QCOMPARE(FDb->Int(QStringLiteral("SELECT COUNT(*) FROM WAGI_RODZAJE WHERE ID = 10")), 1);
        // Type 12 (above 10) opens for editing on a double click's command.
        LocateGridRow(w->GridTypes(), 12);
        auto edit = OnNextDetail(Cancel);
        w->ActTypeEdit()->trigger();
        QVERIFY(edit->Opened);
        // The edit detail's title is formatted with the type's name, PUE.
        QCOMPARE(edit->Title, zorFormat(strtxtScaleDetail_057, QStringLiteral("PUE")));
    }

    // A type or kind deleted after the confirmation leaves its grid and is
    // announced; one in use stays with the refusal naming it.
    void typesAndKindsAreDeleted_data()
    {
        QTest::addColumn<bool>("kind");
        // A fresh row is created under ProducerEmpty for the case, so deleting it cannot touch
        // fixture data.
        QTest::addColumn<qint32>("id"); // 0: a row added for the case
        QTest::addColumn<bool>("deleted");
        QTest::newRow("type just added") << false << 0 << true;
        QTest::newRow("kind just added") << true << 0 << true;
        QTest::newRow("type with a kind in use") << false << TypeWpt << false;
        // Kind 11, Samochodowa, is in use.
        QTest::newRow("kind in use") << true << qint32(11) << false;
    }
    void typesAndKindsAreDeleted()
    {
        QFETCH(bool, kind);
        QFETCH(qint32, id);
        QFETCH(bool, deleted);
        const char *table = kind ? "WAGI_RODZAJE" : "WAGI_TYPY";
        const auto count = [&](qint32 rowId) {
            return FDb->Int(
                QStringLiteral("SELECT COUNT(*) FROM %1 WHERE ID = %2").arg(QLatin1String(table)).arg(rowId));
        };
        // For a fresh kind, a type is made first and the kind under it, e.g. type 120 and kind
        // 121, giving typeId 120 and id 121. For an existing kind, its type is read from the
        // database.
        qint32 typeId = kind ? 0 : id;
        if (id == 0) {
            typeId = FManager->SaveScaleType(0, ProducerEmpty, QStringLiteral("Do usunięcia")).Id;
            QVERIFY(typeId > 100);
            id = typeId;
            if (kind) {
                id = FManager->SaveScaleKind(0, typeId, QStringLiteral("Rodzaj do usunięcia")).Id;
                QVERIFY(id > 100);
            }
        } else if (kind) {
            typeId = FDb->Int(QStringLiteral("SELECT ID_TYP_WAGI FROM WAGI_RODZAJE WHERE ID = %1").arg(id));
        }
        // Producer and kind count are read beforehand: the first so that the window opens on the
        // row, the second so that the refused case can prove no kinds went with it.
        const qint32 producer =
            FDb->Int(QStringLiteral("SELECT ID_PRODUCENT FROM WAGI_TYPY WHERE ID = %1").arg(typeId));
        const qint32 kindsOfType =
            FDb->Int(QStringLiteral("SELECT COUNT(*) FROM WAGI_RODZAJE WHERE ID_TYP_WAGI = %1").arg(typeId));
        // In the type case no kind is preselected.
        auto w = Open(true, producer, typeId, kind ? id : 0);
        QTableView *grid = kind ? w->GridKinds() : w->GridTypes();
        TDictListModel *model = kind ? w->KindModel() : w->TypeModel();
        QCOMPARE(kind ? w->CurrentKindId() : w->CurrentTypeId(), id);
        // The row's name as the model shows it builds the expected question and refusal texts.
        const QString name = model->RowAt(grid->currentIndex().row())->Name;
        const int rows = model->rowCount();
        // Drained so that only the deletions below are counted.
        FLog.Take();
        TakeMessages();

        // Answered No: nothing happens.
        (kind ? w->ActKindDelete() : w->ActTypeDelete())->trigger();
        QCOMPARE(count(id), 1);
        QCOMPARE(model->rowCount(), rows);
        TakeMessages();

        // Yes applies to the next question only.
        zorMessageSeam::AnswerNext(TMessageResult::Yes);
        (kind ? w->ActKindDelete() : w->ActTypeDelete())->trigger();
        const QString &confirm = kind ? strtxtScaleDetail_078 : strtxtScaleDetail_058;
        const QString &refused = kind ? strtxtScaleDetail_079 : strtxtScaleDetail_059;
        QCoreApplication::processEvents();
        // A deletion shows only the question, removes the row from table and grid, and sends one
        // notice. A refusal adds an error naming the row and keeps the selection, with no notice.
        if (deleted) {
            QCOMPARE(TakeMessages(), (QList<TShownMessage>{{TMessageFace::Question, zorFormat(confirm, name)}}));
            QCOMPARE(count(id), 0);
            QCOMPARE(model->rowCount(), rows - 1);
            for (int r = 0; r < model->rowCount(); ++r)
                QVERIFY(model->IdAt(r) != id);
            QCOMPARE(FLog.Take(), (QList<TNotice>{{WM_RECORD_DELETED, kind ? enScaleKind : enScaleType, id}}));
        } else {
            QCOMPARE(TakeMessages(), (QList<TShownMessage>{{TMessageFace::Question, zorFormat(confirm, name)},
                                                           {TMessageFace::Error, zorFormat(refused, name)}}));
            QCOMPARE(count(id), 1);
            // A refused type keeps every one of its kinds.
            QCOMPARE(FDb->Int(QStringLiteral("SELECT COUNT(*) FROM WAGI_RODZAJE WHERE ID_TYP_WAGI = %1").arg(typeId)),
                     kindsOfType);
            QCOMPARE(model->rowCount(), rows);
            QCOMPARE(kind ? w->CurrentKindId() : w->CurrentTypeId(), id);
            QVERIFY(FLog.Take().isEmpty());
        }
        // A deleted fresh kind leaves the type made for it, which is removed here; in the type
        // case the type itself was deleted.
        if (deleted && kind)
            FManager->DeleteScaleType(typeId);
    }

    void typesAndKindsAreSearched()
    {
        auto w = Open(true, ProducerWag, TypeWpt, 0);
        // Each search applies after a delay, hence QTRY. The leading space and lower case still
        // have to match only Platformowa.
        w->ActKindSearch()->setChecked(true);
        QTest::keyClicks(w->EditKindSearch(), QStringLiteral(" platf"));
        QTRY_COMPARE(w->KindModel()->rowCount(), 1);
        QCOMPARE(w->CurrentKindId(), KindPlatform);
        w->ActTypeSearch()->setChecked(true);
        QTest::keyClicks(w->EditTypeSearch(), QStringLiteral("zzz"));
        // No type matches, so the kind grid empties too.
        QTRY_COMPARE(w->TypeModel()->rowCount(), 0);
        QCOMPARE(w->KindModel()->rowCount(), 0);
        w->ActTypeSearch()->setChecked(false);
        // Clearing the type search brings the types back while the kind filter stays in force.
        QTRY_VERIFY(w->TypeModel()->rowCount() > 0);
        // The kind search still holds.
        QCOMPARE(w->KindModel()->rowCount(), 1);
    }

    // --- Attribute list

    void attributeListReadFailureHandsNothingBack()
    {
        // A connection that went away: the list cannot be read.
        auto lost = TTestDatabase::Shared(TFbTestMode::Local).Connect();
        // The manager works on its own connection, which is then detached, so every read fails.
        TModuleScaleManager module(*lost);
        TScaleManager manager(module, FDb->Ini());
        lost->Detach();
        TScaleAttribute kept;
        kept.Id = 11;
        // The attributes held before the list opened are the baseline that a failed list must
        // leave alone.
        manager.SetChosenAttributes({kept});
        TFormScaleAttributeList w(&manager, {11, 13}, &FLog);
        // Construction alone reports the load failure, once.
        QCOMPARE(TakeMessages(), (QList<TShownMessage>{{TMessageFace::Error, strtxt_LoadFailed}}));
        QVERIFY(!w.ActOk()->isEnabled());
        // OkClick is called directly, past the disabled action, and must still hand nothing over.
        w.OkClick();
        // The scale keeps the attributes it had.
        QCOMPARE(manager.ChosenAttributes().size(), 1);
    }

    void attributeChecksOfTheOpeningStay()
    {
        TFormScaleAttributeList w(FManager.get(), {11, 13}, &FLog);
        w.show();
        // Sorted so the comparison does not depend on the order of the lines.
        const auto checked = [&w] {
            QList<qint32> ids = w.CheckedIds();
            std::sort(ids.begin(), ids.end());
            return ids;
        };
        QCOMPARE(w.windowTitle(), QStringLiteral("Lista atrybutów"));
        QCOMPARE(checked(), (QList<qint32>{11, 13}));
        // Checks changed since opening are lost by an add.
        w.CheckList()->item(0)->setCheckState(Qt::Unchecked);
        w.CheckList()->item(1)->setCheckState(Qt::Checked);
        // Quotes and a Cyrillic letter check the name's round trip; it also starts with E for the
        // selection below.
        auto add = OnNextDetail(TypeAndOk(QStringLiteral("Ekran \"LCD\" Ж")));
        w.ActAdd()->trigger();
        QVERIFY(add->Opened);
        const qint32 added = FManager->LastScaleAttributeId;
        QVERIFY(added > 100);
        QCOMPARE(w.CurrentId(), added);
        QCOMPARE(checked(), (QList<qint32>{11, 13}));
        QCOMPARE(FLog.Take(), (QList<TNotice>{{WM_RECORD_ADDED, enScaleAttribute, added}}));
        // OK hands the checked lines over.
        for (int i = 0; i < w.CheckList()->count(); ++i)
            w.CheckList()->item(i)->setCheckState(w.CheckList()->item(i)->text().startsWith(u'E') ? Qt::Checked
                                                                                                  : Qt::Unchecked);
        w.ActOk()->trigger();
        QCOMPARE(w.result(), int(QDialog::Accepted));
        QCOMPARE(FManager->ChosenAttributes().size(), 1);
        QCOMPARE(FManager->ChosenAttributes()[0].Id, added);
        QCOMPARE(FManager->ChosenAttributes()[0].Name, QStringLiteral("Ekran \"LCD\" Ж"));
    }

    void attributesAreDeleted_data()
    {
        // A name that is not found is added for the case; Drukarka is a fixture attribute in use.
        QTest::addColumn<QString>("name"); // a new one is added for the case
        QTest::addColumn<bool>("deleted");
        QTest::newRow("attribute just added") << QStringLiteral("Do usunięcia 'x'") << true;
        QTest::newRow("attribute in use") << QStringLiteral("Drukarka") << false;
    }
    void attributesAreDeleted()
    {
        QFETCH(QString, name);
        QFETCH(bool, deleted);
        // Quotes are doubled for the SQL literal, so 'x' is written as ''x''. COALESCE yields 0
        // when no row has the name, and that triggers the add.
        qint32 id = FDb->Int(QStringLiteral("SELECT COALESCE(MAX(ID), 0) FROM ATRYBUTY WHERE NAZWA = '%1'")
                                 .arg(QString(name).replace(u'\'', QStringLiteral("''"))));
        if (id == 0) {
            id = FManager->SaveScaleAttribute(0, name).Id;
            QVERIFY(id > 100);
        }
        const auto count = [&] {
            return FDb->Int(QStringLiteral("SELECT COUNT(*) FROM ATRYBUTY WHERE ID = %1").arg(id));
        };
        // Opened with attribute 11 checked; the line whose text matches the name becomes current.
        TFormScaleAttributeList w(FManager.get(), {11}, &FLog);
        w.show();
        const int lines = w.CheckList()->count();
        for (int i = 0; i < lines; ++i)
            if (w.CheckList()->item(i)->text() == name)
                w.CheckList()->setCurrentRow(i);
        QCOMPARE(w.CurrentId(), id);
        FLog.Take();
        TakeMessages();

        // Yes confirms the deletion, so the outcome depends only on whether the attribute is in
        // use.
        zorMessageSeam::AnswerNext(TMessageResult::Yes);
        w.ActDelete()->trigger();
        QCoreApplication::processEvents();
        // Deleted: one line fewer, the current line moves off the id, one notice. Refused:
        // question and error, the line and selection stay, no notice.
        if (deleted) {
            QCOMPARE(TakeMessages(),
                     (QList<TShownMessage>{{TMessageFace::Question, zorFormat(strtxtScaleDetail_071, name)}}));
            QCOMPARE(count(), 0);
            QCOMPARE(w.CheckList()->count(), lines - 1);
            QVERIFY(w.CurrentId() != id);
            QCOMPARE(FLog.Take(), (QList<TNotice>{{WM_RECORD_DELETED, enScaleAttribute, id}}));
        } else {
            QCOMPARE(TakeMessages(),
                     (QList<TShownMessage>{{TMessageFace::Question, zorFormat(strtxtScaleDetail_071, name)},
                                           {TMessageFace::Error, zorFormat(strtxtScaleDetail_072, name)}}));
            QCOMPARE(count(), 1);
            QCOMPARE(w.CheckList()->count(), lines);
            QCOMPARE(w.CurrentId(), id);
            QVERIFY(FLog.Take().isEmpty());
        }
        // The checks given at opening are kept either way.
        QCOMPARE(w.CheckedIds(), (QList<qint32>{11}));
    }

    // --- The scale detail's buttons

    void cancelledTypeListKeepsTypeAndKind()
    {
        // The detail starts from the producer selected in FProducers; the customer selection is
        // cleared.
        FProducers->SetSelectedCustomer(ProducerWag, QStringLiteral("Producent Wag S.A."));
        FCustomers->SetSelectedCustomer(0, QString());
        TFormScaleDetail d(Context(), 0);
        // The second kind is picked so that a reset to the first would be noticed.
        d.CmbScaleKind()->setCurrentIndex(1);
        const QString type = d.CmbScaleType()->currentText();
        const QString kind = d.CmbScaleKind()->currentText();
        qint32 shownKind = 0;
        // Armed before the click, because the click blocks in the list's modal loop.
        OnNextModal<TFormScaleTypeList>([&](TFormScaleTypeList *w) {
            shownKind = w->CurrentKindId();
            // Another type and kind are chosen in the grids, then cancelled.
            LocateGridRow(w->GridProducers(), ProducerOther);
            w->ActCancel()->trigger();
        });
        d.BtnScaleType()->click();
        // A positive id shows that the list opened on the detail's kind.
        QVERIFY(shownKind > 0);
        // Cancel leaves both combos as they were, although another producer was located in the
        // list.
        QCOMPARE(d.CmbScaleType()->currentText(), type);
        QCOMPARE(d.CmbScaleKind()->currentText(), kind);
        // Picking another kind of the same type takes it.
        OnNextModal<TFormScaleTypeList>([](TFormScaleTypeList *w) {
            LocateGridRow(w->GridKinds(), 11);
            w->ActOk()->trigger();
        });
        d.BtnScaleKindsList()->click();
        QCOMPARE(d.CmbScaleKind()->currentText(), QStringLiteral("Samochodowa"));
        // Cleared so the next test sets its own producer.
        FProducers->SetSelectedCustomer(0, QString());
    }

    void typeOfAnotherProducerBringsItsProducer()
    {
        FProducers->SetSelectedCustomer(ProducerWag, QStringLiteral("Producent Wag S.A."));
        FCustomers->SetSelectedCustomer(0, QString());
        TFormScaleDetail d(Context(), 0);
        QString producerName;
        QString typeName;
        QString kindName;
        OnNextModal<TFormScaleTypeList>([&](TFormScaleTypeList *w) {
            LocateGridRow(w->GridProducers(), ProducerOther);
            // Waits inside the modal loop until the other producer's type and kind grids have a
            // current row.
            QTRY_VERIFY(w->CurrentTypeId() > 0 && w->CurrentKindId() > 0);
            producerName = w->ProducerModel()->RowAt(w->GridProducers()->currentIndex().row())->Name;
            typeName = w->TypeModel()->RowAt(w->GridTypes()->currentIndex().row())->Name;
            kindName = w->KindModel()->RowAt(w->GridKinds()->currentIndex().row())->Name;
            w->ActOk()->trigger();
        });
        d.BtnScaleType()->click();
        // The detail now shows the other producer with the type and kind picked.
        QVERIFY(!producerName.isEmpty() && producerName != QStringLiteral("Producent Wag S.A."));
        QCOMPARE(d.EdtProducer()->text(), producerName);
        QCOMPARE(d.CmbScaleType()->currentText(), typeName);
        QCOMPARE(d.CmbScaleKind()->currentText(), kindName);
        FProducers->SetSelectedCustomer(0, QString());
    }

    void scaleEnteredThroughTheButtonsAlone()
    {
        // A producer and a customer, and dictionaries without a row.
        FDb->Exec(QStringLiteral("DELETE FROM WAGI_ATRYBUTY"));
        FDb->Exec(QStringLiteral("DELETE FROM WAGI"));
        for (const char *t : {"WAGI_RODZAJE", "WAGI_TYPY", "WAGI_NOSNOSCI", "WAGI_TYPY_CZUJNIKOW",
                              "WAGI_TYPY_MIERNIKOW", "WAGI_STATUSY"})
            FDb->Exec(QStringLiteral("DELETE FROM %1").arg(t));
        FProducers->SetSelectedCustomer(ProducerEmpty, QStringLiteral("Producent bez typów"));
        FCustomers->SetSelectedCustomer(0, QString());
        TFormScaleDetail d(Context(), 0);
        d.TakeCustomer(CustomerAlfa, QStringLiteral("Alfa"));
        // Every dictionary combo starts empty.
        for (QComboBox *c :
             {d.CmbScaleType(), d.CmbScaleKind(), d.CmbWeight(), d.CmbSensorType(), d.CmbMeasType(), d.CmbBoxStatus()})
            QCOMPARE(c->count(), 0);

        // Type and kind: added in the type list and chosen.
        OnNextModal<TFormScaleTypeList>([](TFormScaleTypeList *w) {
            QCOMPARE(w->CurrentProducerId(), ProducerEmpty);
            auto type = OnNextDetail(TypeAndOk(QStringLiteral("Typ nowy")));
            w->ActTypeAdd()->trigger();
            auto kind = OnNextDetail(TypeAndOk(QStringLiteral("Rodzaj nowy")));
            w->ActKindAdd()->trigger();
            w->ActOk()->trigger();
        });
        d.BtnScaleType()->click();
        QCOMPARE(d.CmbScaleType()->currentText(), QStringLiteral("Typ nowy"));
        QCOMPARE(d.CmbScaleKind()->currentText(), QStringLiteral("Rodzaj nowy"));

        // The lists of names and the capacities: an entry added and chosen.
        const auto addAndChoose = [](const QString &name) {
            OnNextModal<TFormDictList>([name](TFormDictList *w) {
                auto added = OnNextDetail(TypeAndOk(name));
                w->ActAdd()->trigger();
                w->ActOk()->trigger();
            });
        };
        addAndChoose(QStringLiteral("1500"));
        d.BtnScaleWeight()->click();
        // Plain and no-break spaces are stripped, so a grouped capacity such as 1 500 still
        // matches 1500.
        QCOMPARE(d.CmbWeight()->currentText().remove(QChar(0xA0)).remove(u' '), QStringLiteral("1500"));
        addAndChoose(QStringLiteral("Czujnik Ж"));
        d.BtnSensorType()->click();
        QCOMPARE(d.CmbSensorType()->currentText(), QStringLiteral("Czujnik Ж"));
        addAndChoose(QStringLiteral("Miernik"));
        d.BtnMeasType()->click();
        QCOMPARE(d.CmbMeasType()->currentText(), QStringLiteral("Miernik"));
        addAndChoose(QStringLiteral("Nowa"));
        d.BtnBoxStatus()->click();
        QCOMPARE(d.CmbBoxStatus()->currentText(), QStringLiteral("Nowa"));

        // An attribute checked in the attribute list is listed.
        OnNextModal<TFormScaleAttributeList>([](TFormScaleAttributeList *w) {
            for (int i = 0; i < w->CheckList()->count(); ++i)
                if (w->CheckList()->item(i)->text() == QStringLiteral("IP68"))
                    w->CheckList()->item(i)->setCheckState(Qt::Checked);
            w->ActOk()->trigger();
        });
        d.BtnAttributes()->click();
        QCOMPARE(d.LVFieldAdded()->count(), 1);
        QCOMPARE(d.LVFieldAdded()->item(0)->text(), QStringLiteral("IP68"));

        // The current city is set in the location manager, then pulled into the detail.
        FLocations->SetCurrentCity(CityKrakow, 11, QStringLiteral("Kraków"), 11);
        d.TakeCurrentCity();
        // Cable length, sensor count and serial number are filled so that OK can save without a
        // message.
        d.EdtCableLength()->setText(QStringLiteral("5"));
        d.EdtSensorNbr()->setText(QStringLiteral("4"));
        d.EdtSerialNbr()->setText(QStringLiteral("BTN-1"));
        FLog.Take();
        d.BtnOk()->click();
        QVERIFY(TakeMessages().isEmpty());
        // The saved scale has a new id, points to the kind added in the type list, and has one
        // attribute row.
        const qint32 scale = FManager->LastScaleId;
        QVERIFY(scale > 100);
        QCOMPARE(FDb->Text(QStringLiteral("SELECT R.NAZWA FROM WAGI W JOIN WAGI_RODZAJE R ON R.ID = W.ID_RODZAJ "
                                          "WHERE W.ID = %1")
                               .arg(scale)),
                 QStringLiteral("Rodzaj nowy"));
        QCOMPARE(FDb->Int(QStringLiteral("SELECT COUNT(*) FROM WAGI_ATRYBUTY WHERE ID_WAGA = %1").arg(scale)), 1);
        // Cleared so the selected producer does not carry into other runs.
        FProducers->SetSelectedCustomer(0, QString());
    }
};

// Expands to a main that creates the application and runs every private slot; the moc include is
// needed because the Q_OBJECT class is declared in this file.
QTEST_MAIN(TestScaleTypeList)
#include "tst_frmScaleTypeList.moc"
