// The knowledge windows on the offscreen platform against a real database:
// the knowledge window's type and element commands with the rows they
// reselect, refused deletes, the search and the column sort; the type,
// field and element windows with their checks, layout and saves.

#include "frmAppMessages.h"
#include "frmKnowElemDetail.h"
#include "frmKnowFieldDetail.h"
#include "frmKnowTypeDetail.h"
#include "frmKnowledge.h"
#include "knowledgeFixture.h"
#include "zorIniManager.h"
#include "zorDictListModel.h"
#include "zorKnowGridModel.h"
#include "zorLocateGridRow.h"
#include "zorNotify.h"
#include "zorResources.h"
#include "zorStyle.h"
#include "zorTestEnv.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include <functional>

// Registers TMessageFace as a metatype so typeWindowChecks_data can use it as a column.
Q_DECLARE_METATYPE(TMessageFace)

namespace {

// The notifications the windows post to the main window.
class TReceiver : public QObject {
public:
    QList<QPair<int, qintptr>> Take()
    {
        // Delivers notices already posted to this receiver before handing them over, then empties
        // the list, so each Take returns only what arrived since the previous one.
        QCoreApplication::sendPostedEvents(this);
        return std::exchange(FSeen, {});
    }

protected:
    bool event(QEvent *e) override
    {
        // Any other event goes to QObject's handler.
        if (e->type() != TZorMessageEvent::EventType())
            return QObject::event(e);
        const auto *m = static_cast<TZorMessageEvent *>(e);
        // Packs both parameters into one number, WParam * 100000 + LParam, so a notice compares as
        // a single pair; Notice builds the same value.
        FSeen.append({m->Msg, m->WParam * 100000 + m->LParam});
        return true;
    }

private:
    QList<QPair<int, qintptr>> FSeen;
};

QPair<int, qintptr> Notice(int msg, qint32 id)
{
    // The value a knowledge-type notice for this id packs to in TReceiver, for comparing with
    // Take.
    return {msg, qintptr(enKnowledgeType) * 100000 + id};
}

// Runs act on the next window of that class once it shows; a window still
// open afterwards is cancelled so that the command that opened it returns.
template <class W>
std::shared_ptr<bool> OnNext(std::function<void(W *)> act)
{
    // Shared with the timer lambda; it stays false when no visible window of class W was found,
    // which tests use to check that a command opened nothing.
    auto seen = std::make_shared<bool>(false);
    // A zero timeout runs the lambda on the next pass of an event loop, when W::Current() gives
    // the window then showing.
    QTimer::singleShot(0, [act, seen] {
        W *w = W::Current();
        if (!w || !w->isVisible())
            return;
        *seen = true;
        act(w);
        // A window still visible after act, for instance because OK was refused by a check, is
        // rejected here.
        if (w->isVisible())
            w->reject();
    });
    return seen;
}

QList<TShownMessage> TakeMessages()
{
    // Copies the shown messages before clearing them, so each call returns only messages since the
    // last one.
    QList<TShownMessage> m = zorMessageSeam::Shown();
    zorMessageSeam::ClearShown();
    return m;
}

// Lets a pending OnNext run when no window opened.
void Flush()
{
    QCoreApplication::processEvents();
}

void Type(QLineEdit *edit, const QString &text)
{
    // Replaces the whole text: clear empties the edit and insert puts the new text at the cursor.
    edit->clear();
    edit->insert(text);
}

} // namespace

class TestFrmKnowledge : public QObject {
    Q_OBJECT
    QTemporaryDir FDir;
    std::unique_ptr<TIniManager> FIni;
    std::unique_ptr<TKnowledgeFixture> F;
    // Passed to every window as the target of its notices.
    TReceiver FReceiver;
    int FCounter = 0;

    // Adds a rising counter so names made by different tests on the one database stay distinct:
    // Unique("Nowy typ") gives "Nowy typ 1", then "Nowy typ 2".
    QString Unique(const char *base) { return QStringLiteral("%1 %2").arg(QLatin1String(base)).arg(++FCounter); }
    TKnowledgeManager &M() { return *F->Manager; }

    std::unique_ptr<TFormKnowledge> Open()
    {
        auto w = std::make_unique<TFormKnowledge>(&M(), &FReceiver);
        w->show();
        // Only warns, so later checks still run and report what they see.
        if (!QTest::qWaitForWindowExposed(w.get()))
            qWarning("knowledge window not exposed");
        return w;
    }
    static void SelectType(TFormKnowledge &w, qint32 id)
    {
        // LocateGridRow gives a row of 0 or more when the id is in the type grid; the window's
        // current type must then follow.
        QCOMPARE(LocateGridRow(w.GridTypes(), id) >= 0, true);
        QCOMPARE(w.CurrentType().Id, id);
    }
    // The texts of a column of the element grid as shown (sorted or not).
    static QStringList Column(TFormKnowledge &w, const char *column)
    {
        // SourceColumn maps the database column name to the model column; rows are read in shown
        // order, so a sort shows in the list.
        const int c = w.ElementModel()->SourceColumn(QLatin1String(column));
        QStringList out;
        for (int r = 0; r < w.ElementModel()->rowCount(); ++r)
            out.append(w.ElementModel()->index(r, c).data().toString());
        return out;
    }
    TKnowType TypeRow(qint32 id)
    {
        // Loads Manager's type list only for the copy and closes it again.
        M().LoadKnowTypes();
        const TKnowType t = M().TypeAt(M().RowOfType(id));
        M().CloseKnowTypes();
        return t;
    }

private Q_SLOTS:
    void initTestCase()
    {
        zorTestEnv::UseTemporaryHome();
        zorMessageSeam::SetAutoAnswer(true);
        // The suites compare Polish texts, so the language must be set before any window opens.
        QVERIFY(TModuleDispacher::SetActiveLanguage(TModuleDispacher::Polish));
        const QString settings = FDir.path() + QStringLiteral("/config_main.inizor");
        TIniManager::CreateInitialFile(settings);
        FIni = std::make_unique<TIniManager>(settings);
        FIni->LoadSettings();
        TREMOLA_REQUIRE_DB_MODE(TFbTestMode::Local);
        try {
            TTestDatabase::Shared(TFbTestMode::Local).CreateWithSchema();
            F = std::make_unique<TKnowledgeFixture>(TFbTestMode::Local);
        }
        TREMOLA_DB_CATCH
        M().Settings = FIni.get();
    }
    void cleanupTestCase()
    {
        // The fixture and its connection go before the shared database is dropped.
        F.reset();
        TTestDatabase::DropShared();
    }
    void init()
    {
        // Discards messages and notices left by earlier tests.
        TakeMessages();
        FReceiver.Take();
    }

    // --- The knowledge window

    void typeAddReselectsTheSavedType()
    {
        F->MakeType(QStringLiteral("Aaa pierwszy"), QStringLiteral("A"));
        auto w = Open();
        const QString name = Unique("Nowy typ");
        auto seen = OnNext<TFormKnowTypeDetail>([&](TFormKnowTypeDetail *d) {
            QCOMPARE(d->windowTitle(), strtxtKnowDetail_011);
            // A new type starts with the description checked and no fields.
            QVERIFY(d->CheckDescription()->isChecked());
            QCOMPARE(d->FieldList()->count(), 0);
            Type(d->EditName(), name);
            d->ButtonOk()->click();
        });
        // The command runs the dialog; the OnNext lambda fills it in and clicks OK.
        w->ActTypeAdd()->trigger();
        QVERIFY(*seen);
        QVERIFY(M().LastSavedKnowTypeId > 0);
        QCOMPARE(w->CurrentType().Id, M().LastSavedKnowTypeId);
        QCOMPARE(w->CurrentType().Name, name);
        // The elements follow the new type.
        QCOMPARE(M().ElementsTypeId(), M().LastSavedKnowTypeId);
        // Exactly one changed notice, carrying the new type's id.
        QCOMPARE(FReceiver.Take(), QList({Notice(WM_RECORD_CHANGED, M().LastSavedKnowTypeId)}));

        // Editing reselects the edited type and tells the main window too.
        const qint32 id = w->CurrentType().Id;
        const qint32 other = F->MakeType(Unique("Inny"), QStringLiteral("B"));
        // The other type is made through Helper; refresh keeps the current type.
        w->ActTypeRefresh()->trigger();
        QCOMPARE(w->CurrentType().Id, id);
        // Moving to the other type and back checks that selection follows the grid.
        SelectType(*w, other);
        SelectType(*w, id);
        seen = OnNext<TFormKnowTypeDetail>([&](TFormKnowTypeDetail *d) {
            // The edit window's title names the type being edited.
            QCOMPARE(d->windowTitle(), zorFormat(strtxtKnowDetail_012, name));
            Type(d->EditName(), name + QStringLiteral(" zmieniony"));
            d->ButtonOk()->click();
        });
        w->ActTypeEdit()->trigger();
        QVERIFY(*seen);
        QCOMPARE(w->CurrentType().Id, id);
        QCOMPARE(w->CurrentType().Name, name + QStringLiteral(" zmieniony"));
        QCOMPARE(FReceiver.Take(), QList({Notice(WM_RECORD_CHANGED, id)}));
        QVERIFY(TakeMessages().isEmpty());
    }

    void elementAddReselectsTheNewElement()
    {
        const qint32 type = F->MakeType(Unique("Elementy"), QStringLiteral("Nazwa,Miasto*"));
        // Two elements already in the grid, shown in the order they were made.
        F->MakeElement(type, {"pierwszy", "Kraków"});
        F->MakeElement(type, {"drugi", "Tarnów"});
        auto w = Open();
        SelectType(*w, type);
        QCOMPARE(Column(*w, "WARTOSC_1"), QStringList({"pierwszy", "drugi"}));
        auto seen = OnNext<TFormKnowElemDetail>([&](TFormKnowElemDetail *d) {
            QCOMPARE(d->windowTitle(), strtxtKnowDetail_003);
            // The blanks around the text are dropped on save, as the check of slot 0 below shows.
            Type(d->EditSlot(0), QStringLiteral("  trzeci  "));
            Type(d->EditSlot(1), QStringLiteral("Nowy Sącz"));
            d->EditDescription()->setPlainText(QStringLiteral("opis trzeciego"));
            d->ButtonOk()->click();
        });
        w->ActElemAdd()->trigger();
        QVERIFY(*seen);
        QCOMPARE(w->CurrentElement().Number, M().LastElementNumber);
        QCOMPARE(w->CurrentElement().Slots[0].Text, QStringLiteral("trzeci"));
        // The new element's description shows in the last row.
        QCOMPARE(Column(*w, "WARTOSC_OPIS").last(), QStringLiteral("opis trzeciego"));

        // Editing another element reselects it; its value rows stay.
        LocateGridRow(w->GridElements(), w->ElementModel()->index(0, 0).data(TDictListModel::IdRole).toInt());
        const TKnowElement first = w->CurrentElement();
        seen = OnNext<TFormKnowElemDetail>([&](TFormKnowElemDetail *d) {
            QCOMPARE(d->windowTitle(), strtxtKnowDetail_004);
            QCOMPARE(d->EditSlot(0)->text(), QStringLiteral("pierwszy"));
            QCOMPARE(d->EditSlot(1)->text(), QString::fromUtf8("Kraków"));
            Type(d->EditSlot(1), QStringLiteral("Wieliczka"));
            d->ButtonOk()->click();
        });
        w->ActElemEdit()->trigger();
        QVERIFY(*seen);
        QCOMPARE(w->CurrentElement().Number, first.Number);
        QCOMPARE(w->CurrentElement().Slots[1].Text, QStringLiteral("Wieliczka"));
        // The same ValueId shows the value row was updated in place rather than replaced.
        QCOMPARE(w->CurrentElement().Slots[1].ValueId, first.Slots[1].ValueId);
    }

    void deletingTypesAndElements()
    {
        const QString busyName = Unique("Zajęty");
        const qint32 busy = F->MakeType(busyName, QStringLiteral("A"));
        const qint32 number = F->MakeElement(busy, {"a"});
        const qint32 free = F->MakeType(Unique("Wolny"), QStringLiteral("A"));
        auto w = Open();

        // A type that still has elements stays, with the server's refusal.
        SelectType(*w, busy);
        // Yes to the question, then the server refuses: two messages, the question with the name
        // and an error.
        zorMessageSeam::AnswerNext(TMessageResult::Yes);
        w->ActTypeDelete()->trigger();
        const QList<TShownMessage> shown = TakeMessages();
        QCOMPARE(shown.size(), 2);
        QCOMPARE(shown.at(0).Text, zorFormat(strtxtKnowDetail_013, busyName));
        QCOMPARE(shown.at(1).Face, TMessageFace::Error);
        QCOMPARE(shown.at(1).Text, zorFormat(strtxtKnowDetail_014, busyName));
        QCOMPARE(w->CurrentType().Id, busy);
        // A refused delete sends no notice.
        QVERIFY(FReceiver.Take().isEmpty());

        // No to the question: nothing happens.
        SelectType(*w, free);
        zorMessageSeam::AnswerNext(TMessageResult::No);
        w->ActTypeDelete()->trigger();
        // No: only the question was shown and the type stays in the list.
        QCOMPARE(TakeMessages().size(), 1);
        QVERIFY(M().RowOfType(free) >= 0);
        // Yes: gone, the main window told.
        zorMessageSeam::AnswerNext(TMessageResult::Yes);
        w->ActTypeDelete()->trigger();
        QCOMPARE(TakeMessages().size(), 1);
        QCOMPARE(M().RowOfType(free), -1);
        // After the delete another type becomes current.
        QVERIFY(w->CurrentType().Id > 0);
        QCOMPARE(FReceiver.Take(), QList({Notice(WM_RECORD_DELETED, free)}));

        // Elements: asked, deleted; deleting one gone meanwhile is an error.
        SelectType(*w, busy);
        QCOMPARE(w->CurrentElement().Number, number);
        // Deletes the element on the server behind the window's back, so the window's delete ends
        // in message 006.
        F->Exec(QStringLiteral("delete from WIEDZA_ELEMENTY where numer = %1").arg(number));
        zorMessageSeam::AnswerNext(TMessageResult::Yes);
        w->ActElemDelete()->trigger();
        QCOMPARE(TakeMessages().last().Text, strtxtKnowDetail_006);
        const qint32 again = F->MakeElement(busy, {"b"});
        w->ActTypeRefresh()->trigger();
        // Refresh picks up the new element and makes it current.
        QCOMPARE(w->CurrentElement().Number, again);
        zorMessageSeam::AnswerNext(TMessageResult::Yes);
        w->ActElemDelete()->trigger();
        // The question comes first; after the delete the grid is empty.
        QCOMPARE(TakeMessages().first().Text, strtxtKnowDetail_005);
        QCOMPARE(w->GridElements()->model()->rowCount(), 0);
    }

    // Element commands need a type.
    void commandsWithoutAType()
    {
        const qint32 type = F->MakeType(Unique("Puste"), QStringLiteral("A"));
        auto w = Open();
        // An empty index leaves no type, with Id 0.
        w->GridTypes()->setCurrentIndex(QModelIndex());
        QCOMPARE(w->CurrentType().Id, 0);
        auto seen = OnNext<TFormKnowElemDetail>([](TFormKnowElemDetail *) {});
        w->ActElemAdd()->trigger();
        Flush();
        // Add opened no element window.
        QVERIFY(!*seen);
        w->ActSearchPanel()->trigger();
        QVERIFY(w->SearchPanel()->isVisible());
        // Opening the panel puts focus in the search edit.
        QCOMPARE(QApplication::focusWidget(), w->EditSearch());
        w->ActSearch()->trigger();
        const QList<TShownMessage> shown = TakeMessages();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.first().Face, TMessageFace::Warning);
        QCOMPARE(shown.first().Text, strtxtKnowDetail_007);
        // A search without a type warns and moves focus to the type grid.
        QCOMPARE(QApplication::focusWidget(), w->GridTypes());
        SelectType(*w, type);
    }

    void searchAndHidingTheSearch()
    {
        const qint32 type = F->MakeType(Unique("Szukaj"), QStringLiteral("Nazwa"));
        F->MakeElement(type, {"Kowalski_Jan"});
        const qint32 second = F->MakeElement(type, {"Nowak 100%"});
        F->MakeElement(type, {"Zieliński"});
        auto w = Open();
        SelectType(*w, type);
        w->ActSearchPanel()->trigger();
        QCOMPARE(w->EditSearch()->maxLength(), 30);
        // The blanks are dropped before the search; of the three only "Nowak 100%" contains "0%".
        Type(w->EditSearch(), QStringLiteral("  0%  "));
        QTest::keyClick(w->EditSearch(), Qt::Key_Return);
        QCOMPARE(Column(*w, "WARTOSC_1"), QStringList({"Nowak 100%"}));
        // "ZIELIŃ" finds "Zieliński", so the match ignores letter case, Polish letters included.
        Type(w->EditSearch(), QString::fromUtf8("ZIELIŃ"));
        w->ActSearch()->trigger();
        QCOMPARE(Column(*w, "WARTOSC_1"), QStringList({QString::fromUtf8("Zieliński")}));
        // "A" matches the lowercase a in Kowalski_Jan and Nowak; Zieliński has none.
        Type(w->EditSearch(), QStringLiteral("A"));
        w->ActSearch()->trigger();
        QCOMPARE(Column(*w, "WARTOSC_1"), QStringList({"Kowalski_Jan", "Nowak 100%"}));
        // Selects the second element so the check below can see it kept after the panel hides.
        LocateGridRow(w->GridElements(), second);
        // Hiding the panel shows all again and keeps the element.
        w->ActSearchPanel()->trigger();
        QVERIFY(!w->SearchPanel()->isVisible());
        QCOMPARE(Column(*w, "WARTOSC_1").size(), 3);
        QCOMPARE(w->CurrentElement().Number, second);
        QVERIFY(TakeMessages().isEmpty());
    }

    void columnsFollowTheFieldsAndSort()
    {
        // No description, so only the two field columns may show.
        const qint32 type = F->MakeType(Unique("Sortowanie"), QStringLiteral("Nazwa,Kod"), false);
        // Each element's Kod is the first letter of its Nazwa.
        for (const char *v : {"banan", "Ćma", "agrest", "ćwiek", "Ąbc", "cytryna", "Zebra"})
            F->MakeElement(type, {QString::fromUtf8(v), QString::fromUtf8(v).left(1)});
        auto w = Open();
        SelectType(*w, type);
        QHeaderView *header = w->GridElements()->horizontalHeader();
        TKnowGridModel *model = w->ElementModel();
        const int name = model->SourceColumn(QStringLiteral("WARTOSC_1"));
        QStringList visible;
        // Headers of visible columns only; slot, id and number columns are hidden.
        for (int c = 0; c < model->columnCount(); ++c)
            if (!w->GridElements()->isColumnHidden(c))
                visible.append(model->headerData(c, Qt::Horizontal).toString());
        QCOMPARE(visible, QStringList({"Nazwa", "Kod"}));
        // The name column is at least 20 average characters wide.
        QVERIFY(w->GridElements()->columnWidth(name) >= 20 * w->GridElements()->fontMetrics().averageCharWidth());

        // Polish order ignoring case: Ą after a, Ć after c, and Zebra last despite its capital.
        const QStringList ascending = {"agrest", "Ąbc", "banan", "cytryna", "Ćma", "ćwiek", "Zebra"};
        // A real mouse click five pixels into the name section, at half the header's height.
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(name) + 5, header->height() / 2));
        QCOMPARE(Column(*w, "WARTOSC_1"), ascending);
        // The sorted column's header is bold, the other not.
        QVERIFY(model->headerData(name, Qt::Horizontal, Qt::FontRole).value<QFont>().bold());
        const int code = model->SourceColumn(QStringLiteral("WARTOSC_2"));
        QVERIFY(!model->headerData(code, Qt::Horizontal, Qt::FontRole).value<QFont>().bold());
        // A second click on the same column gives the reverse order.
        header->sectionClicked(name);
        QStringList descending = ascending;
        std::reverse(descending.begin(), descending.end());
        QCOMPARE(Column(*w, "WARTOSC_1"), descending);
        // A new column starts ascending and takes the bold header.
        header->sectionClicked(code);
        QVERIFY(model->headerData(code, Qt::Horizontal, Qt::FontRole).value<QFont>().bold());
        QVERIFY(!model->headerData(name, Qt::Horizontal, Qt::FontRole).value<QFont>().bold());
        QCOMPARE(model->SortedOrder(), Qt::AscendingOrder);

        // An added element keeps the sort; another type comes unsorted.
        header->sectionClicked(name);
        const qint32 added = F->MakeElement(type, {"bez", "b"});
        w->ActTypeRefresh()->trigger();
        QCOMPARE(Column(*w, "WARTOSC_1").mid(2, 2), QStringList({"banan", "bez"}));
        QCOMPARE(M().RowOfElement(added) >= 0, true);
        const qint32 another = F->MakeType(Unique("Inny typ"), QStringLiteral("X"));
        w->ActTypeRefresh()->trigger();
        SelectType(*w, another);
        // A type selected later has no sorted column (-1).
        QCOMPARE(model->SortedColumn(), -1);
    }

    // The description column is titled in the window's language; unnamed
    // slots stay hidden.
    void descriptionColumnAndLanguage()
    {
        const qint32 type = F->MakeType(Unique("Z opisem"), QStringLiteral("Pole"));
        F->MakeElement(type, {"x"}, QStringLiteral("opis"));
        auto w = Open();
        SelectType(*w, type);
        const int description = w->ElementModel()->SourceColumn(QStringLiteral("WARTOSC_OPIS"));
        QVERIFY(!w->GridElements()->isColumnHidden(description));
        QCOMPARE(w->ElementModel()->headerData(description, Qt::Horizontal).toString(), QStringLiteral("Opis"));
        // Slot 2 onward are unnamed for a one-field type and stay hidden, as do the id and number
        // columns.
        for (const char *hidden : {"WARTOSC_2", "WARTOSC_5", "ID_WARTOSC_1", "ID_WARTOSC_OPIS", "NUMER"})
            QVERIFY(w->GridElements()->isColumnHidden(w->ElementModel()->SourceColumn(QLatin1String(hidden))));
        // Switching language retitles the open window, its headers and its actions at once.
        QVERIFY(TModuleDispacher::SetActiveLanguage(TModuleDispacher::English));
        QCOMPARE(w->windowTitle(), QStringLiteral("Knowledge base"));
        QCOMPARE(w->ElementModel()->headerData(description, Qt::Horizontal).toString(), QStringLiteral("Description"));
        QCOMPARE(w->ActTypeRefresh()->text(), QStringLiteral("Refresh"));
        // Back to Polish, since later tests compare Polish texts.
        QVERIFY(TModuleDispacher::SetActiveLanguage(TModuleDispacher::Polish));
        QCOMPARE(w->windowTitle(), QStringLiteral("Baza wiedzy"));
        QCOMPARE(w->TypeModel()
                     ->headerData(w->TypeModel()->SourceColumn(QStringLiteral("NAZWA")), Qt::Horizontal)
                     .toString(),
                 QStringLiteral("Nazwa typu elementu"));
    }

    void styleInstanceAndClosing()
    {
        auto w = Open();
        // Instance points at the open window while it exists.
        QCOMPARE(TFormKnowledge::Instance(), w.get());
        QCOMPARE(w->BarTypes()->styleSheet(), zorStyle::BarStyleSheet(FIni->GetBarStyle()));
        // Posted the way the main window sends a style change; sendPostedEvents delivers it before
        // the check.
        QCoreApplication::postEvent(w.get(), new TZorMessageEvent(WM_STYLE_CHANGED, vsFlat, 0));
        QCoreApplication::sendPostedEvents(w.get());
        QCOMPARE(w->BarElements()->styleSheet(), zorStyle::BarStyleSheet(TBarStyle::Flat));
        // The type list is open while the window is, and the lists and both transactions are
        // closed once it is gone.
        QVERIFY(M().TypeList()->IsOpen());
        w.reset();
        QVERIFY(!TFormKnowledge::Instance());
        QVERIFY(!M().TypeList()->IsOpen());
        QVERIFY(!M().ElementList()->IsOpen());
        QVERIFY(!M().Module().TransKnowTypeList().IsActive());
        QVERIFY(!M().Module().TransKnowElemList().IsActive());
    }

    // --- The type window

    // The checks of OK in their order, each with its message and focus.
    void typeWindowChecks_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("fields");
        QTest::addColumn<bool>("description");
        QTest::addColumn<QString>("message");
        QTest::addColumn<TMessageFace>("face");
        QTest::addColumn<QString>("focus");
        // A blank name is refused first, even with a field.
        QTest::newRow("blank name") << "   " << 1 << true << strtxtKnowDetail_010 << TMessageFace::Warning
                                    << "EditName";
        // No field and no description: focus goes to the add-field button.
        QTest::newRow("no field, no description")
            << "Typ bez pól" << 0 << false << strtxtKnowDetail_015 << TMessageFace::Warning << "ButtonAddField";
        // Must match the type made once in typeWindowChecks, only in other letter case.
        QTest::newRow("existing name in other letter case")
            << "ISTNIEJĄCY TYP" << 1 << true << zorFormat(strtxtKnowDetail_009, QString::fromUtf8("ISTNIEJĄCY TYP"))
            << TMessageFace::Info << "EditName";
        // A description alone is enough: no message and the window accepts.
        QTest::newRow("no field with a description")
            << "Sam opis" << 0 << true << QString() << TMessageFace::Info << QString();
    }
    void typeWindowChecks()
    {
        QFETCH(QString, name);
        QFETCH(int, fields);
        QFETCH(bool, description);
        QFETCH(QString, message);
        QFETCH(TMessageFace, face);
        QFETCH(QString, focus);
        // The function runs once per data row; the existing type is made only on the first.
        static bool made = false;
        if (!made)
            made = F->MakeType(QString::fromUtf8("Istniejący typ"), QStringLiteral("A")) > 0;
        // Only the accepted row saves, so its name gets a counter; refused rows keep theirs.
        const QString unique = name == QLatin1String("Sam opis") ? Unique("Sam opis") : name;
        TFormKnowTypeDetail d(&M(), &FReceiver, TKnowType());
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        // The window works on Manager's TypeFields, so a field added there shows as listed.
        if (fields > 0)
            M().TypeFields.append(TKnowField{0, QStringLiteral("Pole"), false, true, false});
        d.CheckDescription()->setChecked(description);
        Type(d.EditName(), unique);
        d.ButtonOk()->click();
        const QList<TShownMessage> shown = TakeMessages();
        // An empty message means the save went through and left a type without fields.
        if (message.isEmpty()) {
            QVERIFY(shown.isEmpty());
            QCOMPARE(d.result(), int(QDialog::Accepted));
            QCOMPARE(F->FieldsOf(M().LastSavedKnowTypeId), QString());
            return;
        }
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.first().Face, face);
        QCOMPARE(shown.first().Text, message);
        QVERIFY(d.isVisible());
        // Focus is checked by object name, matching the data column.
        QCOMPARE(QApplication::focusWidget()->objectName(), focus);
        QVERIFY(FReceiver.Take().isEmpty());
    }

    void typeWindowFields()
    {
        const QString name = Unique("Pola");
        // B is the address field.
        const qint32 id = F->MakeType(name, QStringLiteral("A,B*,C,D"));
        TFormKnowTypeDetail d(&M(), &FReceiver, TypeRow(id));
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QCOMPARE(d.EditName()->maxLength(), 30);
        QCOMPARE(d.FieldList()->count(), 4);
        // The address field B is marked; the others look alike.
        const auto look = [&d](int row) { return d.FieldList()->item(row)->icon().pixmap(16).toImage(); };
        QVERIFY(look(1) != look(0));
        QCOMPARE(look(0), look(2));
        QVERIFY(d.CheckDescription()->isChecked());

        // A fifth field through the field window; its address box is off
        // while B is the address field.
        auto seen = OnNext<TFormKnowFieldDetail>([](TFormKnowFieldDetail *f) {
            QCOMPARE(f->windowTitle(), strtxtKnowDetail_020);
            QVERIFY(!f->CheckAddress()->isEnabled());
            Type(f->EditName(), QStringLiteral("E"));
            f->ButtonOk()->click();
        });
        d.ButtonAddField()->click();
        QVERIFY(*seen);
        QCOMPARE(d.FieldList()->count(), 5);
        QCOMPARE(d.FieldList()->currentItem()->text(), QStringLiteral("E"));
        // The new field has no id until the type is saved.
        QCOMPARE(M().TypeFields.last().Id, 0);
        // Five listed: a sixth is refused before any window.
        seen = OnNext<TFormKnowFieldDetail>([](TFormKnowFieldDetail *) {});
        d.ButtonAddField()->click();
        Flush();
        QVERIFY(!*seen);
        QCOMPARE(TakeMessages().last().Text, strtxtKnowDetail_016);

        // Deleting B asks with its name and only marks it.
        d.FieldList()->setCurrentRow(1);
        zorMessageSeam::AnswerNext(TMessageResult::Yes);
        d.ButtonDeleteField()->click();
        QCOMPARE(TakeMessages().last().Text, zorFormat(strtxtKnowDetail_017, QStringLiteral("B")));
        QCOMPARE(d.FieldList()->count(), 4);
        QVERIFY(M().TypeFields.at(1).Deleted);
        QCOMPARE(F->FieldsOf(id), QStringLiteral("A,B*,C,D"));
        // Now another field may hold the address, and take B's name.
        d.FieldList()->setCurrentRow(0);
        seen = OnNext<TFormKnowFieldDetail>([](TFormKnowFieldDetail *f) {
            QCOMPARE(f->windowTitle(), zorFormat(strtxtKnowDetail_021, QStringLiteral("A")));
            QVERIFY(f->CheckAddress()->isEnabled());
            f->CheckAddress()->setChecked(true);
            Type(f->EditName(), QStringLiteral("b"));
            f->ButtonOk()->click();
        });
        d.ButtonEditField()->click();
        QVERIFY(*seen);
        d.CheckDescription()->setChecked(false);
        d.ButtonOk()->click();
        QCOMPARE(d.result(), int(QDialog::Accepted));
        // B is gone, A is now b with the address and E follows D, in slot order.
        QCOMPARE(F->FieldsOf(id), QStringLiteral("b*,C,D,E"));
        QCOMPARE(TypeRow(id).HasDescription, false);
        QCOMPARE(FReceiver.Take(), QList({Notice(WM_RECORD_CHANGED, id)}));
    }

    // A refused save keeps the window open and says so.
    void typeWindowServerRefusal()
    {
        const qint32 id = F->MakeType(Unique("Odmowa"), QStringLiteral("A,B,C,D,E"));
        TFormKnowTypeDetail d(&M(), &FReceiver, TypeRow(id));
        d.show();
        // Another workstation filled the fifth place meanwhile.
        F->Exec(QStringLiteral("delete from WIEDZA_POLA where id_typ = %1 and nazwa = 'E'").arg(id));
        F->Exec(QStringLiteral("insert into WIEDZA_POLA (id_typ, nazwa) values (%1, 'X')").arg(id));
        // E is swapped for a new F locally, which needs a place the server no longer has.
        M().TypeFields.removeLast();
        M().TypeFields.append(TKnowField{0, QStringLiteral("F"), false, true, false});
        d.ButtonOk()->click();
        const QList<TShownMessage> shown = TakeMessages();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.first().Face, TMessageFace::Error);
        QCOMPARE(shown.first().Text, strtxt_SaveFailed);
        QVERIFY(d.isVisible());
        // The server keeps its own five fields.
        QCOMPARE(F->FieldsOf(id), QStringLiteral("A,B,C,D,X"));
        QVERIFY(FReceiver.Take().isEmpty());
    }

    // --- The field window

    void fieldWindowChecks_data()
    {
        QTest::addColumn<QString>("fields");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        // "-" after a name marks it Deleted in this test's notation; index -1 adds a field,
        // otherwise it is the row edited.
        QTest::newRow("blank") << "Ulica" << -1 << "   " << strtxtKnowDetail_018;
        QTest::newRow("other letter case") << "Ulica" << -1 << "ULICA" << zorFormat(strtxtKnowDetail_019, "ULICA");
        QTest::newRow("Polish letter in other case") << QString::fromUtf8("ą") << -1 << QString::fromUtf8("Ą")
                                                     << zorFormat(strtxtKnowDetail_019, QString::fromUtf8("Ą"));
        QTest::newRow("a removed field does not count") << "Ulica-" << -1 << "Ulica" << QString();
        // Renaming a field to its own name in other letter case is allowed.
        QTest::newRow("renaming in other letter case") << "Ulica,Dom" << 0 << "ULICA" << QString();
        // "\"Pole\" 'x'; --" is 14 characters, plus 16 z gives exactly the 30 allowed.
        QTest::newRow("30 characters with quotes")
            << "A" << -1 << "\"Pole\" 'x'; --" + QString(16, QLatin1Char('z')) << QString();
    }
    void fieldWindowChecks()
    {
        QFETCH(QString, fields);
        QFETCH(int, index);
        QFETCH(QString, name);
        QFETCH(QString, message);
        M().TypeFields.clear();
        for (QString f : fields.split(QLatin1Char(','))) {
            const bool removed = f.endsWith(QLatin1Char('-'));
            if (removed)
                f.chop(1);
            // Listed fields get id 11, so an added field stands apart by its id of 0.
            M().TypeFields.append(TKnowField{11, f, removed, true, false});
        }
        const int before = int(M().TypeFields.size());
        // The field window takes the index of the field it edits, -1 for a new one.
        TFormKnowFieldDetail d(&M(), index);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QCOMPARE(d.EditName()->maxLength(), 30);
        Type(d.EditName(), name);
        d.ButtonOk()->click();
        const QList<TShownMessage> shown = TakeMessages();
        if (!message.isEmpty()) {
            QCOMPARE(shown.size(), 1);
            QCOMPARE(shown.first().Face, TMessageFace::Warning);
            QCOMPARE(shown.first().Text, message);
            QCOMPARE(QApplication::focusWidget(), d.EditName());
            // A refused name leaves the list size as it was.
            QCOMPARE(M().TypeFields.size(), before);
            return;
        }
        QVERIFY(shown.isEmpty());
        QCOMPARE(d.result(), int(QDialog::Accepted));
        const TKnowField &f = index >= 0 ? M().TypeFields.at(index) : M().TypeFields.last();
        // The name is stored trimmed.
        QCOMPARE(f.FieldName, name.trimmed());
        QCOMPARE(M().TypeFields.size(), before + (index >= 0 ? 0 : 1));
        if (index < 0) {
            QCOMPARE(f.Id, 0);
            QVERIFY(f.Active && !f.Deleted);
        }
    }

    // --- The element window

    void elementWindowLayout()
    {
        const qint32 type = F->MakeType(Unique("Układ"), QStringLiteral("A,B,C"));
        // B put out of use: its slot keeps its place but shows no edit.
        F->Exec(QStringLiteral("update WIEDZA_POLA set aktywny = 0 where id_typ = %1 and nazwa = 'B'").arg(type));
        TFormKnowElemDetail d(&M(), TypeRow(type), TKnowElement());
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QVERIFY(d.EditSlot(0)->isVisible());
        QVERIFY(!d.EditSlot(1)->isVisible());
        QVERIFY(d.EditSlot(2)->isVisible());
        QVERIFY(!d.EditSlot(3)->isVisible() && !d.EditSlot(4)->isVisible());
        QCOMPARE(d.LabelSlot(2)->text(), QStringLiteral("C"));
        // C follows A by one RowSpacing, so the hidden slot takes no room.
        QCOMPARE(d.EditSlot(2)->y() - d.EditSlot(0)->y(), TFormKnowElemDetail::RowSpacing);
        QCOMPARE(d.EditDescription()->y() - d.EditSlot(2)->y(), TFormKnowElemDetail::RowSpacing);
        // The fields panel ends at the description's bottom plus the Top margin.
        QCOMPARE(d.Fields()->height(), d.EditDescription()->geometry().bottom() + 1 + TFormKnowElemDetail::Top);
        QCOMPARE(QApplication::focusWidget(), d.EditSlot(0));

        // Without a description the window ends below the last edit.
        const qint32 plain = F->MakeType(Unique("Bez opisu"), QStringLiteral("A,B,C"), false);
        TFormKnowElemDetail p(&M(), TypeRow(plain), TKnowElement());
        p.show();
        QVERIFY(!p.EditDescription()->isVisible());
        QCOMPARE(p.Fields()->height(), p.EditSlot(2)->geometry().bottom() + 1 + TFormKnowElemDetail::Top);
        QVERIFY(p.height() < d.height());
    }

    void elementWindowDescriptionLimit_data()
    {
        QTest::addColumn<QString>("description");
        QTest::addColumn<bool>("saved");
        // 254 characters are saved, 255 are refused with strtxt_NoteTooLong, and blanks around the
        // text are not counted.
        QTest::newRow("254 characters") << QString(254, QLatin1Char('d')) << true;
        QTest::newRow("255 characters") << QString(255, QLatin1Char('d')) << false;
        QTest::newRow("254 with blanks around") << QStringLiteral("  ") + QString(254, QLatin1Char('d')) + "  " << true;
    }
    void elementWindowDescriptionLimit()
    {
        QFETCH(QString, description);
        QFETCH(bool, saved);
        const qint32 type = F->MakeType(Unique("Limit"), QStringLiteral("A"));
        TFormKnowElemDetail d(&M(), TypeRow(type), TKnowElement());
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QCOMPARE(d.EditSlot(0)->maxLength(), 255);
        // The 256-character text is cut to 255 by the edit's maxLength.
        d.EditSlot(0)->setText(QString(256, QLatin1Char('v')));
        QCOMPARE(d.EditSlot(0)->text().size(), 255);
        d.EditDescription()->setPlainText(description);
        d.ButtonOk()->click();
        const QList<TShownMessage> shown = TakeMessages();
        QCOMPARE(d.result() == QDialog::Accepted, saved);
        // One element row only when the save went through.
        QCOMPARE(F->Scalar(QStringLiteral("select count(*) from WIEDZA_ELEMENTY where id_typ = %1").arg(type)),
                 saved ? 1 : 0);
        if (!saved) {
            QCOMPARE(shown.size(), 1);
            QCOMPARE(shown.first().Text, strtxt_NoteTooLong);
            QCOMPARE(QApplication::focusWidget(), d.EditDescription());
        }
    }

    // A failed save keeps the window open with a message and stores nothing.
    void elementWindowFailedSave()
    {
        const qint32 type = F->MakeType(Unique("Awaria"), QStringLiteral("A,B"));
        TFormKnowElemDetail d(&M(), TypeRow(type), TKnowElement());
        d.show();
        Type(d.EditSlot(0), QStringLiteral("a"));
        Type(d.EditSlot(1), QStringLiteral("b"));
        // The type lost field B in another window meanwhile.
        F->Exec(QStringLiteral("delete from WIEDZA_POLA where id_typ = %1 and nazwa = 'B'").arg(type));
        const qint32 values = F->Scalar(QStringLiteral("select count(*) from WIEDZA_WARTOSCI"));
        d.ButtonOk()->click();
        const QList<TShownMessage> shown = TakeMessages();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.first().Face, TMessageFace::Error);
        QCOMPARE(shown.first().Text, strtxt_SaveFailed);
        QVERIFY(d.isVisible());
        // No value rows were added and no element exists, so the failed save left nothing behind.
        QCOMPARE(F->Scalar(QStringLiteral("select count(*) from WIEDZA_WARTOSCI")), values);
        QCOMPARE(F->Scalar(QStringLiteral("select count(*) from WIEDZA_ELEMENTY where id_typ = %1").arg(type)), 0);
    }
};

QTEST_MAIN(TestFrmKnowledge)
#include "tst_frmKnowledge.moc"
