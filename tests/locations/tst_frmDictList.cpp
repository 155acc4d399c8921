// The dictionary window pattern, driven through the address type, position
// and customer type windows against a real database: system rows, choosing,
// validation, notifications, refused deletes, the search panel, column
// widths, the single instance and the toolbar style.

#include "dictWindowDriver.h"
#include "frmAddressTypeList.h"
#include "frmCustomerTypeDetail.h"
#include "frmCustomerTypeList.h"
#include "frmPositionList.h"
#include "locationsFixture.h"
#include "modCustomerManager.h"
#include "zorCustomerDictActions.h"
#include "zorCustomerImages.h"
#include "zorDictListModel.h"
#include "zorIniManager.h"
#include "zorLocateGridRow.h"
#include "zorNotify.h"
#include "zorResources.h"
#include "zorStyle.h"
#include "zorSymbolPicker.h"
#include "zorTestEnv.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableView>
#include <QTimer>
#include <QToolBar>

// Registers TMessageFace with the meta type system; the data tables below still carry faces as int
// and cast them back.
Q_DECLARE_METATYPE(TMessageFace)

class TestDictList : public QObject {
    Q_OBJECT
    QString FHome;
    // Created in initTestCase and released in cleanupTestCase, so every test works on the same
    // database rows; a row added by one test is there for the next.
    std::unique_ptr<TLocationsFixture> FDb;
    // Built over the fixture's connection, so it must be released before FDb.
    std::unique_ptr<TModuleCustomerManager> FModule;
    // Holds the Last...Id values the windows write when an entry is chosen or saved; tests set
    // them to -5 or 0 beforehand to see whether they changed.
    std::unique_ptr<TCustomerManager> FManager;
    // Passed to every window as the receiver of its notifications, in place of the main window.
    TNoticeLog FLog;

    // Stored in data tables as int and cast back with TDict(dict).
    enum TDict { AddressTypes, Positions };

    // browsing true opens the list for browsing, false for choosing (OK shown). idToShow selects
    // that row when it is there; locating shows that an unknown id leaves row 0 current.
    std::unique_ptr<TFormDictList> Open(TDict dict, bool browsing, qint32 idToShow = 0)
    {
        std::unique_ptr<TFormDictList> w;
        if (dict == AddressTypes)
            w = std::make_unique<TFormAddressTypeList>(browsing, idToShow, FManager.get(), &FLog);
        else
            w = std::make_unique<TFormPositionList>(browsing, idToShow, FManager.get(), &FLog);
        // The wait for exposure lets mouse clicks reach the grid viewport; failing it only warns,
        // so a later check reports the fault.
        w->show();
        if (!QTest::qWaitForWindowExposed(w.get()))
            qWarning("list window not exposed");
        return w;
    }
    static QString Table(TDict dict) { return dict == AddressTypes ? "ADRESY_TYPY" : "STANOWISKA"; }
    // Reads the table directly: 1 when a row with the id exists, 0 when not, whatever the window
    // shows.
    int Count(TDict dict, qint32 id)
    {
        return FDb->Int(QStringLiteral("select count(*) from %1 where id = %2").arg(Table(dict)).arg(id));
    }
    // The names in the window's model, so they follow the search filter and reloads rather than
    // the table.
    static QStringList Names(const TFormDictList &w)
    {
        QStringList names;
        for (const TDictRow &r : w.Model()->Rows())
            names << r.Name;
        return names;
    }
    // Clicks first so the cell is current, then double clicks at the same point, as a user would.
    static void DoubleClick(QTableView *grid, const QModelIndex &cell)
    {
        const QPoint at = grid->visualRect(cell).center();
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
    }
    // LocateGridRow gives a row index; the model's id at that row must be the id asked for, so a
    // wrong or missing row fails here.
    static void Select(TFormDictList &w, qint32 id) { QCOMPARE(w.Model()->IdAt(LocateGridRow(w.Grid(), id)), id); }

private Q_SLOTS:
    void initTestCase()
    {
        // Auto answering keeps any question from waiting for a user; Polish is set because the
        // texts compared are Polish.
        FHome = zorTestEnv::UseTemporaryHome();
        zorMessageSeam::SetAutoAnswer(true);
        QVERIFY(TModuleDispacher::SetActiveLanguage(TModuleDispacher::Polish));
        try {
            FDb = std::make_unique<TLocationsFixture>(TFbTestMode::Local, FHome);
            FModule = std::make_unique<TModuleCustomerManager>(FDb->Connection());
            FManager = std::make_unique<TCustomerManager>(TCustomerManager::KindCustomers, *FModule, FDb->Ini());
            // The first rows users add get id 11; an id of 10 belongs to the program.
            QCOMPARE(FManager->SaveAddressType(0, QStringLiteral("Typ jedenasty")).Id, 11);
            // The same holds for positions: the first user row gets id 11.
            QCOMPARE(FManager->SavePosition(0, QStringLiteral("Stanowisko jedenaste"), QString()).Id, 11);
            // Rows with id 10 are written directly after the saves; they are the rows the windows
            // leave alone in systemRowsAreLeftAlone, next to the user row 11.
            FDb->Exec(QStringLiteral("INSERT INTO ADRESY_TYPY (ID, NAZWA) VALUES (10, 'Typ dziesiąty')"));
            FDb->Exec(QStringLiteral("INSERT INTO STANOWISKA (ID, NAZWA) VALUES (10, 'Stanowisko dziesiąte')"));
        }
        TREMOLA_DB_CATCH
    }
    void cleanupTestCase()
    {
        // Released in reverse order of creation: the manager over the module, the module over the
        // fixture's connection, and the shared database dropped last.
        FManager.reset();
        FModule.reset();
        FDb.reset();
        TTestDatabase::DropShared();
    }
    void init()
    {
        // toolbarStyleAndLanguage switches to English, so each test starts in Polish again;
        // messages and notices an earlier test left are thrown away.
        QVERIFY(TModuleDispacher::SetActiveLanguage(TModuleDispacher::Polish));
        TakeMessages();
        FLog.Take();
    }
    void cleanup()
    {
        // A detail driver that found no window must not act in a later test.
        QCoreApplication::processEvents();
    }

    // For each dictionary, row 10 and row 11, edited and deleted; acts says whether the window
    // acts: only row 11 is edited or deleted.
    void systemRowsAreLeftAlone_data()
    {
        QTest::addColumn<int>("dict");
        QTest::addColumn<qint32>("id");
        QTest::addColumn<bool>("remove");
        QTest::addColumn<bool>("acts");
        for (int dict : {AddressTypes, Positions}) {
            const char *d = dict == AddressTypes ? "address type" : "position";
            QTest::addRow("%s 10 edit", d) << dict << 10 << false << false;
            QTest::addRow("%s 10 delete", d) << dict << 10 << true << false;
            QTest::addRow("%s 11 edit", d) << dict << 11 << false << true;
            QTest::addRow("%s 11 delete", d) << dict << 11 << true << true;
        }
    }
    void systemRowsAreLeftAlone()
    {
        QFETCH(int, dict);
        QFETCH(qint32, id);
        QFETCH(bool, remove);
        QFETCH(bool, acts);
        const TDict kind = TDict(dict);
        auto w = Open(kind, true, id);
        QCOMPARE(w->CurrentId(), id);
        // The name is kept so the deleted row can be written back and checked in the list.
        const QString name = w->Model()->RowAt(w->CurrentRow())->Name;
        if (remove) {
            // Answers the delete question for row 11; for row 10 no question is asked.
            zorMessageSeam::AnswerNext(TMessageResult::Yes);
            w->ActDelete()->trigger();
            QCOMPARE(Count(kind, id), acts ? 0 : 1);
            QCOMPARE(Names(*w).contains(name), !acts);
            // The entity numbers the windows send with their notices: 1233 for address types, 1231
            // for positions, as in editAndDeleteNotify.
            const int entity = kind == AddressTypes ? 1233 : 1231;
            const QList<TNotice> expected = acts ? QList<TNotice>{{WM_RECORD_DELETED, entity, id}} : QList<TNotice>();
            QCOMPARE(FLog.Take(), expected);
            // Put the row back for the other cases.
            FDb->Exec(QStringLiteral("UPDATE OR INSERT INTO %1 (ID, NAZWA) VALUES (%2, %3) MATCHING (ID)")
                          .arg(Table(kind))
                          .arg(id)
                          .arg(SqlText(name)));
        } else {
            // When no detail opens, the driver's timer is still pending after trigger returns;
            // processEvents runs it, it finds no window, and Opened stays false.
            auto seen = OnNextDetail(Cancel);
            w->ActEdit()->trigger();
            QCoreApplication::processEvents();
            QCOMPARE(seen->Opened, acts);
            if (acts) {
                QCOMPARE(seen->Id, id);
                QCOMPARE(seen->Name, name);
            }
        }
        // System rows are refused silently: no question, no message.
        QCOMPARE(TakeMessages().size(), remove && acts ? 1 : 0);
        // Auto answering is switched on again after each case, so the next case starts the same
        // way.
        zorMessageSeam::SetAutoAnswer(true);
    }

    // In choosing mode types 1 and 3 are refused and types 2 and 11 accepted.
    void choosingAddressTypes_data()
    {
        QTest::addColumn<qint32>("id");
        QTest::addColumn<bool>("chosen");
        QTest::newRow("installation") << 1 << false;
        QTest::newRow("correspondence") << 2 << true;
        QTest::newRow("head office") << 3 << false;
        QTest::newRow("user type") << 11 << true;
    }
    void choosingAddressTypes()
    {
        QFETCH(qint32, id);
        QFETCH(bool, chosen);
        // -5 is a value no choice gives, so finding it unchanged means nothing was chosen.
        FManager->LastAddressTypeId = -5;
        auto w = Open(AddressTypes, false, id);
        QVERIFY(w->ActOk()->isVisible());
        QVERIFY(w->ActOk()->isEnabled());
        // A double click runs OK in choosing mode.
        const QModelIndex cell = w->Model()->index(w->CurrentRow(), 0);
        DoubleClick(w->Grid(), cell);
        // A refused type keeps the window open with warning 035 and puts the focus back on the
        // grid; an accepted one closes it as Accepted and stores the id.
        QCOMPARE(w->result() == QDialog::Accepted, chosen);
        QCOMPARE(w->isVisible(), !chosen);
        QCOMPARE(FManager->LastAddressTypeId, chosen ? id : -5);
        const QList<TShownMessage> expected =
            chosen ? QList<TShownMessage>() : QList<TShownMessage>{{TMessageFace::Warning, strtxtCustomerDetail_035}};
        QCOMPARE(TakeMessages(), expected);
        if (!chosen)
            QCOMPARE(w->focusWidget(), w->Grid());
    }

    // Esc on the grid rejects the choosing window and leaves the manager's id untouched.
    void cancelLeavesNoChoice()
    {
        FManager->LastPositionId = -5;
        auto w = Open(Positions, false, 11);
        QTest::keyClick(w->Grid(), Qt::Key_Escape);
        QVERIFY(!w->isVisible());
        QCOMPARE(w->result(), int(QDialog::Rejected));
        QCOMPARE(FManager->LastPositionId, -5);
    }

    void browsingModeEditsOnDoubleClick()
    {
        auto w = Open(Positions, true, 11);
        // In browsing mode OK and Cancel are hidden, and the separator count shows which ones the
        // window hides with them.
        QVERIFY(!w->ActOk()->isVisible());
        QVERIFY(!w->ActOk()->isEnabled());
        QVERIFY(!w->ActCancel()->isVisible());
        int visibleSeparators = 0;
        for (QAction *a : w->ToolBar()->actions())
            visibleSeparators += a->isSeparator() && a->isVisible();
        QCOMPARE(visibleSeparators, 2); // before the search and before close
        // A double click in browsing mode opens the detail for editing, titled with the row's
        // name, and the list stays open after it is cancelled.
        auto seen = OnNextDetail(Cancel);
        const QModelIndex cell = w->Model()->index(w->CurrentRow(), 0);
        DoubleClick(w->Grid(), cell);
        QVERIFY(seen->Opened);
        QCOMPARE(seen->Title, zorFormat(strtxtCustomerContact_012, QStringLiteral("Stanowisko jedenaste")));
        QVERIFY(w->isVisible());
    }

    // face -1 means saved with no message. The name is trimmed before it is checked and stored,
    // and a duplicate in other letters is refused with an info naming the trimmed text; a note of
    // 2500 characters is refused while 2499 is saved; quotes, semicolons and % are stored as
    // typed; 255 non-ASCII letters are the longest name taken.
    void detailValidation_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("note");
        QTest::addColumn<int>("face"); // -1: saved without a message
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("nameFocused");
        QTest::newRow("blanks") << "    "
                                << "" << int(TMessageFace::Warning) << strtxtCustomerContact_010 << true;
        QTest::newRow("duplicate in other letters")
            << "  STANOWISKO JEDENASTE "
            << "" << int(TMessageFace::Info)
            << zorFormat(strtxtCustomerContact_009, QStringLiteral("STANOWISKO JEDENASTE")) << true;
        QTest::newRow("note at its limit")
            << "Notatka 2500" << QString(2500, u'n') << int(TMessageFace::Warning) << strtxt_NoteTooLong << false;
        QTest::newRow("note one below") << "Notatka 2499" << QString(2499, u'n') << -1 << QString() << false;
        QTest::newRow("quotes and SQL") << "Kierownik 'A'\"; DROP TABLE STANOWISKA; --%_"
                                        << "x'; --" << -1 << QString() << false;
        QTest::newRow("longest name") << QString(255, u'ż') << "" << -1 << QString() << false;
    }
    void detailValidation()
    {
        QFETCH(QString, name);
        QFETCH(QString, note);
        QFETCH(int, face);
        QFETCH(QString, message);
        QFETCH(bool, nameFocused);
        // Opened without an id to show; the row count before the add is the baseline for both
        // branches.
        auto w = Open(Positions, true);
        const int before = w->Model()->rowCount();
        auto seen = OnNextDetail(TypeAndOk(name, note));
        w->ActAdd()->trigger();
        QVERIFY(seen->Opened);
        QCOMPARE(seen->Title, strtxtCustomerContact_011);
        const QList<TShownMessage> shown = TakeMessages();
        // Saved: the new id comes after 11, the list selects the new row, name and note reach the
        // table (the name trimmed), and one added notice names entity 1231.
        if (face < 0) {
            QVERIFY(shown.isEmpty());
            QVERIFY(!seen->StayedOpen);
            const qint32 id = FManager->LastPositionId;
            QVERIFY(id > 11);
            QCOMPARE(w->CurrentId(), id);
            QCOMPARE(w->Model()->rowCount(), before + 1);
            QCOMPARE(w->Model()->RowAt(w->CurrentRow())->Name, name.trimmed());
            QCOMPARE(FDb->Text(QStringLiteral("select nazwa from STANOWISKA where id = %1").arg(id)), name.trimmed());
            QCOMPARE(FDb->Text(QStringLiteral("select notatka from STANOWISKA where id = %1").arg(id)), note);
            QCOMPARE(FLog.Take(), (QList<TNotice>{{WM_RECORD_ADDED, 1231, id}}));
        } else {
            QCOMPARE(shown, (QList<TShownMessage>{{TMessageFace(face), message}}));
            QVERIFY(seen->StayedOpen);
            QCOMPARE(seen->NameFocused, nameFocused);
            QCOMPARE(w->Model()->rowCount(), before);
            QVERIFY(FLog.Take().isEmpty());
        }
    }

    // Typing two letters past the limit leaves exactly limit letters: 50 for address types, 255
    // for positions.
    void nameEditStopsAtTheLimit_data()
    {
        QTest::addColumn<int>("dict");
        QTest::addColumn<int>("limit");
        QTest::newRow("address type") << int(AddressTypes) << 50;
        QTest::newRow("position") << int(Positions) << 255;
    }
    void nameEditStopsAtTheLimit()
    {
        QFETCH(int, dict);
        QFETCH(int, limit);
        auto w = Open(TDict(dict), true);
        const QString typed = QString(limit, u'a') + QStringLiteral("bc");
        // The action runs from the driver's timer inside the modal loop trigger starts, while
        // typed still exists.
        auto seen = OnNextDetail([&](TFormDictDetail *d) {
            QTest::keyClicks(d->EditName(), typed);
            QCOMPARE(d->EditName()->text(), QString(limit, u'a'));
            Cancel(d);
        });
        w->ActAdd()->trigger();
        QVERIFY(seen->Opened);
    }

    void enterMovesThroughTheDetail_data()
    {
        QTest::addColumn<int>("dict");
        QTest::newRow("address type") << int(AddressTypes);
        QTest::newRow("position") << int(Positions);
    }
    // Return moves from the name to the note for positions and to OK for address types, which have
    // no note edit; in the note Return adds a line, so the focus is moved to OK by hand before
    // Return saves.
    void enterMovesThroughTheDetail()
    {
        QFETCH(int, dict);
        auto w = Open(TDict(dict), true);
        QString afterName;
        bool finished = false;
        auto seen = OnNextDetail([&](TFormDictDetail *d) {
            // Waits because the name edit gets the focus only after the dialog is shown.
            QTRY_COMPARE(QApplication::focusWidget(), d->EditName());
            QTest::keyClicks(d->EditName(), QStringLiteral("Enterem %1").arg(dict));
            QTest::keyClick(d->EditName(), Qt::Key_Return);
            afterName = QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
            if (d->EditNote()) {
                // The description takes new lines; Tab leaves it.
                QTest::keyClicks(d->EditNote(), QStringLiteral("a"));
                QTest::keyClick(d->EditNote(), Qt::Key_Return);
                QTest::keyClicks(d->EditNote(), QStringLiteral("b"));
                QCOMPARE(d->EditNote()->toPlainText(), QStringLiteral("a\nb"));
                d->ButtonOk()->setFocus();
            }
            QVERIFY(d->isVisible());
            QTest::keyClick(d->ButtonOk(), Qt::Key_Return);
            finished = true;
        });
        w->ActAdd()->trigger();
        QVERIFY(seen->Opened);
        QVERIFY(finished);
        TFormDictDetail *none = nullptr;
        // After saving no detail window is current any more.
        QCOMPARE(TFormDictDetail::Current(), none);
        QCOMPARE(afterName, dict == Positions ? QStringLiteral("EditNote") : QStringLiteral("ButtonOk"));
        QVERIFY(!seen->StayedOpen);
        QCOMPARE(w->Model()->RowAt(w->CurrentRow())->Name, QStringLiteral("Enterem %1").arg(dict));
        // The added notice is discarded; editAndDeleteNotify checks it.
        FLog.Take();
    }

    // Esc in the name edit closes only the detail: nothing is saved or sent and the list stays
    // open.
    void escapeCancelsTheDetail()
    {
        auto w = Open(Positions, true);
        const int before = w->Model()->rowCount();
        auto seen = OnNextDetail([](TFormDictDetail *d) {
            QTest::keyClicks(d->EditName(), QStringLiteral("Nie zapisany"));
            QTest::keyClick(d->EditName(), Qt::Key_Escape);
        });
        w->ActAdd()->trigger();
        QVERIFY(seen->Opened);
        QVERIFY(!seen->StayedOpen);
        QVERIFY(w->isVisible()); // Esc went no further than the detail
        QCOMPARE(w->Model()->rowCount(), before);
        QVERIFY(FLog.Take().isEmpty());
    }

    void editAndDeleteNotify_data()
    {
        QTest::addColumn<int>("dict");
        QTest::addColumn<int>("entity");
        QTest::newRow("address type") << int(AddressTypes) << 1233;
        QTest::newRow("position") << int(Positions) << 1231;
    }
    // One row goes through add, edit, a refused delete and a confirmed delete, and each step is
    // checked against its notice with the same entity and id.
    void editAndDeleteNotify()
    {
        QFETCH(int, dict);
        QFETCH(int, entity);
        const TDict kind = TDict(dict);
        auto w = Open(kind, true);
        auto seen = OnNextDetail(TypeAndOk(QStringLiteral("Do zmiany %1").arg(entity)));
        w->ActAdd()->trigger();
        QVERIFY(seen->Opened && !seen->StayedOpen);
        // The list selects the new row, so its current id is the new row's id.
        const qint32 id = w->CurrentId();
        QCOMPARE(FLog.Take(), (QList<TNotice>{{WM_RECORD_ADDED, entity, id}}));

        seen = OnNextDetail(TypeAndOk(QStringLiteral("Zmieniony %1").arg(entity)));
        w->ActEdit()->trigger();
        QCOMPARE(seen->Id, id);
        QCOMPARE(w->CurrentId(), id);
        QCOMPARE(w->Model()->RowAt(w->CurrentRow())->Name, QStringLiteral("Zmieniony %1").arg(entity));
        QCOMPARE(FLog.Take(), (QList<TNotice>{{WM_RECORD_CHANGED, entity, id}}));

        // Deleting asks first; No keeps the entry.
        zorMessageSeam::AnswerNext(TMessageResult::No);
        w->ActDelete()->trigger();
        // Each dictionary asks with its own question, formatted with the row's current name.
        const QString question = kind == AddressTypes ? strtxtCustomerAddress_011 : strtxtCustomerContact_013;
        QCOMPARE(TakeMessages(),
                 (QList<TShownMessage>{
                     {TMessageFace::Question, zorFormat(question, QStringLiteral("Zmieniony %1").arg(entity))}}));
        QCOMPARE(Count(kind, id), 1);
        zorMessageSeam::AnswerNext(TMessageResult::Yes);
        w->ActDelete()->trigger();
        QCOMPARE(Count(kind, id), 0);
        QCOMPARE(FLog.Take(), (QList<TNotice>{{WM_RECORD_DELETED, entity, id}}));
        // After the delete another row becomes current.
        QVERIFY(w->CurrentId() > 0);
    }

    void refusedDeleteKeepsTheRow_data()
    {
        QTest::addColumn<int>("dict");
        QTest::newRow("address type") << int(AddressTypes);
        QTest::newRow("position") << int(Positions);
    }
    // A row still referred to elsewhere: a position used by a contact, an address type used by an
    // address. The delete is confirmed, fails, and the row stays current in the list with no
    // notice sent.
    void refusedDeleteKeepsTheRow()
    {
        QFETCH(int, dict);
        const TDict kind = TDict(dict);
        qint32 id = 0;
        QString name;
        if (kind == Positions) {
            name = QStringLiteral("Stanowisko w użyciu");
            id = FManager->SavePosition(0, name, QString()).Id;
            FDb->ContactWith(id, QStringLiteral("Kowalski"));
        } else {
            name = QStringLiteral("Typ w użyciu");
            id = FManager->SaveAddressType(0, name).Id;
            // An address needs a city, so country, region and city are made first; PartyIn adds an
            // address of type 3, and the insert below adds one that uses the new type.
            const qint32 country = FDb->Country(QStringLiteral("Kraj typu"));
            const qint32 city = FDb->City(FDb->Region(country, QStringLiteral("R")), QStringLiteral("M"));
            const qint32 party = FDb->PartyIn(city, QStringLiteral("Firma z adresem"));
            FDb->Exec(QStringLiteral("INSERT INTO ADRESY (ID_KLIENT, ID_TYP_ADRES, ID_MIASTO) VALUES (%1, %2, %3)")
                          .arg(party)
                          .arg(id)
                          .arg(city));
        }
        // New rows come after 11, so the row is a user row the window does not skip.
        QVERIFY(id > 11);
        auto w = Open(kind, true, id);
        QCOMPARE(w->CurrentId(), id);
        zorMessageSeam::AnswerNext(TMessageResult::Yes);
        w->ActDelete()->trigger();
        // Two messages: the question answered Yes, then the error.
        QList<TShownMessage> shown = TakeMessages();
        QCOMPARE(shown.size(), 2);
        QCOMPARE(shown.first().Face, TMessageFace::Question);
        // The position list names the position; the address type dictionary,
        // which has no text of its own, gives the general one.
        QCOMPARE(shown.last(),
                 (TShownMessage{TMessageFace::Error,
                                kind == Positions ? zorFormat(strtxtCustomerContact_014, name) : strtxt_DeleteFailed}));
        QCOMPARE(Count(kind, id), 1);
        QVERIFY(Names(*w).contains(name));
        QCOMPARE(w->CurrentId(), id);
        QVERIFY(FLog.Take().isEmpty());
    }

    void locating()
    {
        // An id not in the list leaves the first row current.
        auto w = Open(Positions, true, 999999);
        QVERIFY(w->Model()->rowCount() > 2);
        QCOMPARE(w->CurrentRow(), 0);
        Select(*w, 11);
        Select(*w, 10);
        // An unknown id gives row 0 and a missing grid gives -1.
        QCOMPARE(LocateGridRow(w->Grid(), 424242), 0);
        QCOMPARE(LocateGridRow(nullptr, 11), -1);
    }

    void searchPanel()
    {
        // Saved first so the % search below has a row to find.
        FManager->SavePosition(0, QStringLiteral("Rabat 100% netto"), QString());
        auto w = Open(Positions, true);
        const int all = w->Model()->rowCount();
        QVERIFY(!w->SearchPanel()->isVisible());
        w->ActSearch()->trigger();
        QVERIFY(w->SearchPanel()->isVisible());
        QTRY_COMPARE(QApplication::focusWidget(), w->EditSearch());
        // Typing starts a 500 ms timer and the list is filtered only when it fires, hence QTRY.
        QCOMPARE(w->SearchTimer()->interval(), 500);

        // Leading and trailing spaces are ignored in the search text.
        QTest::keyClicks(w->EditSearch(), QStringLiteral("  jedenaste "));
        QVERIFY(w->SearchTimer()->isActive());
        QCOMPARE(w->Model()->rowCount(), all); // nothing until the timer fires
        QTRY_COMPARE(Names(*w), QStringList{"Stanowisko jedenaste"});

        // The text is matched as plain characters.
        w->EditSearch()->setText(QStringLiteral("100%"));
        // % is matched as a character, not as a wildcard.
        QTRY_COMPARE(Names(*w), QStringList{"Rabat 100% netto"});

        // Return in the search edit moves the focus to the grid.
        QTest::keyClick(w->EditSearch(), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), w->Grid());

        // Hiding the panel clears the text and brings all rows back.
        w->ActSearch()->trigger();
        QVERIFY(!w->SearchPanel()->isVisible());
        QVERIFY(w->EditSearch()->text().isEmpty());
        QTRY_COMPARE(w->Model()->rowCount(), all);
    }

    // Odd and even widths so that the halving for positions has to round.
    void columnsFollowTheGridWidth_data()
    {
        QTest::addColumn<int>("dict");
        QTest::addColumn<int>("width");
        QTest::newRow("address type 400") << int(AddressTypes) << 400;
        QTest::newRow("address type 611") << int(AddressTypes) << 611;
        QTest::newRow("position 600") << int(Positions) << 600;
        QTest::newRow("position 701") << int(Positions) << 701;
    }
    void columnsFollowTheGridWidth()
    {
        QFETCH(int, dict);
        QFETCH(int, width);
        auto w = Open(TDict(dict), true);
        w->resize(width, 400);
        // Waits until the layout has passed the resize on to the grid.
        QTRY_VERIFY(w->Grid()->width() > width - 40);
        const int grid = w->Grid()->width();
        if (dict == AddressTypes) {
            // Address types have one column: the grid width less 32.
            QCOMPARE(w->Grid()->columnWidth(0), grid - 32);
        } else {
            // Positions split the grid width less 33 into two halves rounded with qRound: a grid
            // 600 wide gives (600 - 33) / 2 = 283.5, so 284 each.
            QCOMPARE(w->Grid()->columnWidth(0), qRound((grid - 33) / 2.0));
            QCOMPARE(w->Grid()->columnWidth(1), qRound((grid - 33) / 2.0));
        }
    }

    // ShowPositionList runs its window until it closes; the timer acts inside it, while the first
    // window is open.
    void oneListWindowAtATime()
    {
        bool secondReturned = true;
        bool sameWindow = false;
        QTimer::singleShot(0, [&] {
            TFormPositionList *open = TFormPositionList::Instance();
            QVERIFY(open);
            // A second opening brings the open window forward and returns at once.
            secondReturned = ShowPositionList(true, 0, FManager.get(), &FLog);
            sameWindow = TFormPositionList::Instance() == open;
            open->ActClose()->trigger();
        });
        // The first call returns false once the window is closed in browsing mode without a
        // choice.
        QVERIFY(!ShowPositionList(true, 0, FManager.get(), &FLog));
        QVERIFY(!secondReturned);
        QVERIFY(sameWindow);
        QVERIFY(!TFormPositionList::Instance()); // freed when closed
        QVERIFY(!TFormAddressTypeList::Instance());

        // Choosing through the opener hands the id over in the manager.
        QTimer::singleShot(0, [&] {
            TFormAddressTypeList *open = TFormAddressTypeList::Instance();
            QVERIFY(open);
            QCOMPARE(open->CurrentId(), 2);
            open->ActOk()->trigger();
        });
        FManager->LastAddressTypeId = 0;
        QVERIFY(ShowAddressTypeList(false, 2, FManager.get(), &FLog));
        QCOMPARE(FManager->LastAddressTypeId, 2);
    }

    void toolbarStyleAndLanguage()
    {
        // The toolbar starts with the style in the settings.
        auto w = Open(AddressTypes, true);
        QCOMPARE(w->ToolBar()->styleSheet(), zorStyle::BarStyleSheet(FDb->Ini()->GetBarStyle()));
        // A style change arrives as a posted message event; sendPostedEvents delivers it before
        // the check.
        QCoreApplication::postEvent(w.get(), new TZorMessageEvent(WM_STYLE_CHANGED, vsFlat, 0));
        QCoreApplication::sendPostedEvents(w.get());
        QCOMPARE(w->ToolBar()->styleSheet(), zorStyle::BarStyleSheet(TBarStyle::Flat));
        // An unknown style value leaves the toolbar as it was.
        QCoreApplication::postEvent(w.get(), new TZorMessageEvent(WM_STYLE_CHANGED, 4711, 0));
        QCoreApplication::sendPostedEvents(w.get());
        QCOMPARE(w->ToolBar()->styleSheet(), zorStyle::BarStyleSheet(TBarStyle::Flat));

        QCOMPARE(w->windowTitle(), QStringLiteral("Typy adresów"));
        QCOMPARE(w->ActAdd()->text(), QStringLiteral("Dodaj"));
        // Switching the language retitles the window, actions and header; QTRY allows for an
        // update that comes through the event loop.
        QVERIFY(TModuleDispacher::SetActiveLanguage(TModuleDispacher::English));
        QTRY_COMPARE(w->windowTitle(), QStringLiteral("List of address types"));
        QCOMPARE(w->ActDelete()->text(), QStringLiteral("Delete"));
        QCOMPARE(w->Model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Name"));
    }

    // The customer types carry a symbol: the detail needs one (the scale's
    // picture is never offered), the list draws it, an existing type opens
    // with its own symbol chosen, and the system type is left alone.
    void customerTypesCarryASymbol()
    {
        // Built directly on the stack rather than through a single instance opener.
        TFormCustomerTypeList w(true, 0, FManager.get(), &FLog);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const int before = w.Model()->rowCount();
        QVERIFY(before >= 1);

        // The detail offers every customer icon but the scale's; OK with no symbol gives warning
        // 027 and focuses the symbol list, and OK after SetSymbol(7) saves.
        auto seen = OnNextDetail([](TFormDictDetail *d) {
            auto *type = static_cast<TFormCustomerTypeDetail *>(d);
            QCOMPARE(type->ListSymbols()->count(), TCustomerImageList::CustomerIconCount - 1);
            for (int i = 0; i < type->ListSymbols()->count(); ++i)
                QVERIFY(type->ListSymbols()->item(i)->data(Qt::UserRole + 1).toInt() != TCustomerImageList::ScaleIcon);
            type->EditName()->setText(QStringLiteral("Sklep 'wagowy'"));
            type->ButtonOk()->click();
            QCOMPARE(TakeMessages(), (QList<TShownMessage>{{TMessageFace::Warning, strtxtCustomerDetail_027}}));
            QCOMPARE(type->focusWidget(), type->ListSymbols());
            type->ListSymbols()->SetSymbol(7);
            type->ButtonOk()->click();
        });
        w.ActAdd()->trigger();
        QVERIFY(seen->Opened);
        QCOMPARE(seen->Title, strtxtCustomerDetail_023);
        QVERIFY(!seen->StayedOpen);
        // The new id is above the system rows and its notice names enCustomerType; the table holds
        // the symbol 7 and the list draws it in column 1.
        const qint32 id = FManager->LastCustTypeId;
        QVERIFY(id > zorSystemRow::LastId);
        QCOMPARE(FLog.Take(), (QList<TNotice>{{WM_RECORD_ADDED, enCustomerType, id}}));
        QCOMPARE(FDb->Int(QStringLiteral("select index_ikony from KLIENCI_TYPY where id = %1").arg(id)), 7);
        QCOMPARE(w.CurrentId(), id);
        QCOMPARE(w.Model()->rowCount(), before + 1);
        const QModelIndex symbol = w.Model()->index(w.CurrentRow(), 1);
        QVERIFY(!w.Model()->data(symbol, Qt::DecorationRole).value<QImage>().isNull());

        // The edit detail opens with the saved symbol chosen; it is rejected directly.
        auto edited = OnNextDetail([](TFormDictDetail *d) {
            QCOMPARE(static_cast<TFormCustomerTypeDetail *>(d)->ListSymbols()->Symbol(), 7);
            d->reject();
        });
        w.ActEdit()->trigger();
        QVERIFY(edited->Opened);
        QCOMPARE(edited->Title, zorFormat(strtxtCustomerDetail_024, QStringLiteral("Sklep 'wagowy'")));

        // The system type opens nothing.
        LocateGridRow(w.Grid(), 1);
        auto none = OnNextDetail([](TFormDictDetail *) {});
        w.ActEdit()->trigger();
        QVERIFY(!none->Opened);
    }
};

// QTEST_MAIN, with a GUI application, because the tests show windows and send mouse and key
// events.
QTEST_MAIN(TestDictList)
#include "tst_frmDictList.moc"
