// The verification window, its people list and the legal tab panel against
// a real database: a new verification's defaults and expiry proposal, the
// checks in their order, what a save writes and the event it announces, a
// failed save, the permission rule by user type and author, and the panel's
// buttons, selection by event or verification id, add and delete.

#include "frmScaleLegalDetail.h"
#include "frmScaleLegalPanel.h"
#include "frmDictList.h"
#include "zorDictListModel.h"
#include "locationsFixture.h"
#include "modEventManager.h"
#include "modScale.h"
#include "modScaleManager.h"
#include "modScaleModule.h"
#include "dictWindowDriver.h"
#include "zorClock.h"
#include "zorNotify.h"
#include "zorReportPreview.h"
#include "zorResources.h"
#include "zorScalePeopleList.h"
#include "zorTestEnv.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimeEdit>
#include <QTimer>
#include <QTreeWidget>

namespace {
// Tests the verification detail window, its people list and a scale's legal panel on the shared
// fixture database. Verifications are written either through TScale::SaveLegalisation in MakeLegal
// or through the detail window. They are checked by reloading the scale's Legalisations and
// looking them up with Find. Tests that depend on the time fix zorClock with a TFixedScope, so
// start defaults and expiry proposals are fixed. Modal windows opened by buttons are driven from
// zero-delay timers that run once their loop has started. initTestCase adds two legal types of its
// own beside the fixture's types 11 and 12.
const QString Fixture = QStringLiteral(TREMOLA_SCALE_FIXTURE);
// Rows of the fixture.
constexpr qint32 UserJan = 11;     // type 1
constexpr qint32 UserAnna = 12;    // type 4
constexpr qint32 UserPiotr = 13;   // type 3
constexpr qint32 LegalFirst = 11;  // "Legalizacja pierwotna", 25 months, end of month
constexpr qint32 LegalSecond = 12; // "Legalizacja ponowna", 12 months, end of week
constexpr qint32 Scale1 = 11;
constexpr qint32 Scale2 = 12;
// Proposals that run to the end of a month or week stop at the last millisecond of that day; the
// time edit shows this as 23:59.
const QTime EndOfDay(23, 59, 59, 999);

// Builds an active user of the given type; the names matter only where the people list shows them,
// last name first, as 'Kowalski Jan'.
TUser User(qint32 id, qint32 type, const QString &first = QString(), const QString &last = QString())
{
    TUser u;
    u.Id = id;
    u.UserType = type;
    u.FirstName = first;
    u.LastName = last;
    u.Active = 1;
    return u;
}
// Jan is the author in most tests and the current user a new verification lists; Anna is the
// second person added.
const TUser Jan = User(UserJan, utUser, QStringLiteral("Jan"), QStringLiteral("Kowalski"));
const TUser Anna = User(UserAnna, utServiceTechnician, QStringLiteral("Anna"), QStringLiteral("Nowak"));

// Chooses a legal type in the combo (one change of the line).
void ChooseType(TFormScaleLegalDetail &d, const TScaleManager &manager, qint32 typeId)
{
    // The window's combo lists the manager's types as its last fill read them.
    for (int i = 0; i < manager.LegalTypes.size(); ++i) {
        if (manager.LegalTypes[i].Id == typeId) {
            d.ComboLegalType()->setCurrentIndex(i);
            // SelectedType must agree with the index, which confirms that the combo and LegalTypes
            // are in the same order.
            QCOMPARE(d.SelectedType()->Id, typeId);
            return;
        }
    }
    // QFAIL returns from this helper and marks the test failed; the caller's later checks still
    // run.
    QFAIL("legal type not listed");
}

QString FocusName(QWidget *window)
{
    // With nothing focused the name is empty.
    QWidget *f = window->focusWidget();
    // A date edit's inner line edit stands for the date edit.
    while (f && f->parentWidget() && f->parentWidget() != window && f->objectName().isEmpty())
        f = f->parentWidget();
    return f ? f->objectName() : QString();
}
} // namespace

class TestScaleLegalDetail : public QObject {
    Q_OBJECT
    QString FHome;
    std::unique_ptr<TLocationsFixture> FDb;
    std::unique_ptr<TModuleScaleManager> FModule;
    std::unique_ptr<TScaleManager> FManager;
    // The event manager given to every detail and panel; its EventStatuses order is the order of
    // the status combo.
    std::unique_ptr<TEventManager> FEvents;
    TNoticeLog FLog;
    qint32 FMonthExact = 0;   // 1 month, exact
    qint32 FUnknownRange = 0; // 6 months, a range the program does not know

    // A verification of the scale written through the model; its id.
    qint32 MakeLegal(TScale &scale, qint32 author, qint32 typeId = LegalFirst, const QDate &start = QDate(2024, 3, 1))
    {
        const TOutcome o = scale.SaveLegalisation(0, typeId, {author}, QStringLiteral("Z/%1").arg(author),
                                                  QStringLiteral("Notatka"), QDateTime(start.addYears(1), QTime(12, 0)),
                                                  QDateTime(start, QTime(8, 0)), author, zorEventStatus::ToDo);
        if (!o)
            qWarning("verification not saved");
        // Reloads so that Find and the panel see the new row.
        scale.LoadLegalisations();
        return o.Id;
    }
    // Points into scale.Legalisations; the tests call Find again after each reload rather than
    // keeping an old pointer.
    const TScaleLegalisation *Find(TScale &scale, qint32 legalId)
    {
        for (const TScaleLegalisation &l : scale.Legalisations)
            if (l.Id == legalId)
                return &l;
        return nullptr;
    }

private Q_SLOTS:
    void initTestCase()
    {
        FHome = zorTestEnv::UseTemporaryHome();
        zorMessageSeam::SetAutoAnswer(true);
        QVERIFY(TModuleDispacher::SetActiveLanguage(TModuleDispacher::Polish));
        try {
            FDb = std::make_unique<TLocationsFixture>(TFbTestMode::Local, FHome);
            TTestDatabase::Shared(TFbTestMode::Local).RunScript(Fixture);
            // A period row with id 11 that the program has no rule for; FUnknownRange uses it.
            FDb->Exec(QStringLiteral("INSERT INTO LEGALIZACJE_OKRESY (ID, NAZWA) VALUES (11, 'Zakres nieznany')"));
            FModule = std::make_unique<TModuleScaleManager>(FDb->Connection());
            FManager = std::make_unique<TScaleManager>(*FModule, FDb->Ini());
            FEvents = std::make_unique<TEventManager>(FDb->Connection(), FDb->Ini());
            // Going by the field comments, the third argument is the number of months and the
            // fourth the period: 1 month with period 1, and 6 months with the unknown period 11.
            FMonthExact = FManager->SaveLegalType(0, QStringLiteral("Miesiąc dokładnie"), 1, 1).Id;
            FUnknownRange = FManager->SaveLegalType(0, QStringLiteral("Zakres spoza programu"), 6, 11).Id;
            // Ids above 12 show that both types were added after the fixture's two.
            QVERIFY(FMonthExact > 12 && FUnknownRange > 12);
        }
        TREMOLA_DB_CATCH
    }
    void cleanupTestCase()
    {
        // Released in reverse order of creation, the connection last, before the shared database
        // is dropped.
        FEvents.reset();
        FManager.reset();
        FModule.reset();
        FDb.reset();
        TTestDatabase::DropShared();
    }
    void init()
    {
        QVERIFY(TModuleDispacher::SetActiveLanguage(TModuleDispacher::Polish));
        TakeMessages();
        FLog.Take();
    }
    void cleanup()
    {
        // Tests queue answers with AnswerNext, so automatic answering is turned back on after each
        // one.
        zorMessageSeam::SetAutoAnswer(true);
        QCoreApplication::processEvents();
    }

    void newVerificationStartsNow()
    {
        // Every default below comes from this fixed moment, including the seconds of the start.
        const zorClock::TFixedScope clock(QDateTime(QDate(2024, 1, 10), QTime(10, 15, 30)));
        TScale scale(*FModule, Scale1);
        TFormScaleLegalDetail d(scale, *FManager, *FEvents, Jan, &FLog);
        QCOMPARE(d.windowTitle(), strtxtScaleDetail_027);
        QCOMPARE(d.DateStart()->date(), QDate(2024, 1, 10));
        QCOMPARE(d.Start(), QDateTime(QDate(2024, 1, 10), QTime(10, 15, 30)));
        // The first type (by name) and its proposal: 25 months to the end of the month.
        QCOMPARE(d.ComboLegalType()->currentIndex(), 0);
        QCOMPARE(d.ComboLegalType()->currentText(), QStringLiteral("Legalizacja pierwotna"));
        // 25 months from 10 Jan 2024 is 10 Feb 2026; the end of that month is 28 Feb 2026, at
        // EndOfDay.
        QCOMPARE(d.Stop(), QDateTime(QDate(2026, 2, 28), EndOfDay));
        QCOMPARE(d.TimeStop()->displayFormat(), QStringLiteral("HH:mm"));
        // The HH:mm format hides the seconds and milliseconds of EndOfDay.
        QCOMPARE(d.TimeStop()->text(), QStringLiteral("23:59"));
        QCOMPARE(d.DateStop()->text(), QStringLiteral("2026-02-28"));
        QCOMPARE(d.ComboStatus()->currentIndex(), 0);
        QVERIFY(d.ComboStatus()->count() >= 2);
        // A new verification lists only the current user.
        QCOMPARE(d.People()->UserIds(), QList<qint32>{UserJan});
        QCOMPARE(d.People()->List()->topLevelItem(0)->text(0), QStringLiteral("Kowalski Jan"));
        QCOMPARE(d.People()->List()->headerItem()->text(0), QStringLiteral("Lista osób"));
        QCOMPARE(d.EditOrderNumber()->maxLength(), 255);
        // The people picker waits for its window.
        QVERIFY(d.ButtonStatus()->isEnabled());
        // Without a chooser the add button stays off; peopleAreRemovedAfterAYes shows SetChooser
        // turning it on.
        QVERIFY(!d.People()->ButtonAdd()->isEnabled());
        QVERIFY(d.ButtonLegalType()->isEnabled());
        QVERIFY(d.ButtonOk()->isEnabled() && !d.ButtonOk()->isHidden());
        QVERIFY(!d.IsReadOnly());
    }

    void expiryProposal_data()
    {
        QTest::addColumn<QDate>("start");
        QTest::addColumn<int>("type"); // 1 pierwotna, 2 ponowna, 3 one month exact, 4 unknown range
        QTest::addColumn<QDateTime>("stop");
        // The start's time of day is the clock's, 10:15:30.
        QTest::newRow("31 Jan + 1 month exact, leap year")
            << QDate(2024, 1, 31) << 3 << QDateTime(QDate(2024, 2, 29), QTime(10, 15, 30));
        // 31 Jan plus one exact month is clamped to the end of February (29th in a leap year, 28th
        // otherwise), and the start's time of day is kept.
        QTest::newRow("31 Jan + 1 month exact, common year")
            << QDate(2023, 1, 31) << 3 << QDateTime(QDate(2023, 2, 28), QTime(10, 15, 30));
        // 10 Jan 2024 plus 12 months is Friday 10 Jan 2025; the week ends on Sunday the 12th.
        QTest::newRow("12 months to Sunday") << QDate(2024, 1, 10) << 2 << QDateTime(QDate(2025, 1, 12), EndOfDay);
        // 15 May 2024 plus 25 months is 15 Jun 2026, and the end of June is the 30th.
        QTest::newRow("25 months to the end of the month")
            << QDate(2024, 5, 15) << 1 << QDateTime(QDate(2026, 6, 30), EndOfDay);
        // A range the program does not know leaves the expiry as it was set.
        QTest::newRow("unknown range") << QDate(2024, 5, 15) << 4 << QDateTime(QDate(2030, 1, 2), QTime(12, 0));
    }
    void expiryProposal()
    {
        QFETCH(QDate, start);
        QFETCH(int, type);
        QFETCH(QDateTime, stop);
        const zorClock::TFixedScope clock(QDateTime(QDate(2024, 1, 10), QTime(10, 15, 30)));
        // Indexed by the data's type column; index 0 is unused.
        const qint32 typeIds[] = {0, LegalFirst, LegalSecond, FMonthExact, FUnknownRange};
        TScale scale(*FModule, Scale1);
        TFormScaleLegalDetail d(scale, *FManager, *FEvents, Jan, &FLog);
        // This expiry is set by hand first; only the unknown range is expected to leave it.
        d.DateStop()->setDate(QDate(2030, 1, 2));
        d.TimeStop()->setTime(QTime(12, 0));
        // Either order of the changes gives the same proposal.
        ChooseType(d, *FManager, typeIds[type]);
        d.DateStart()->setDate(start);
        QCOMPARE(d.Stop(), stop);
        // Moves the start, switches types there and back, then restores the start, so the proposal
        // must come from the final type and date whichever changed last.
        d.DateStart()->setDate(start.addDays(-3));
        ChooseType(d, *FManager, LegalFirst);
        ChooseType(d, *FManager, typeIds[type]);
        d.DateStart()->setDate(start);
        // For the unknown range the hand-set expiry was already replaced by LegalFirst's proposal
        // along the way, so it is not compared a second time.
        if (type != 4)
            QCOMPARE(d.Stop(), stop);
    }

    void pickingALegalType_data()
    {
        QTest::addColumn<bool>("chosen");
        QTest::newRow("chosen with OK") << true;
        QTest::newRow("closed without a choice") << false;
    }
    void pickingALegalType()
    {
        QFETCH(bool, chosen);
        const zorClock::TFixedScope clock(QDateTime(QDate(2024, 1, 10), QTime(10, 15, 30)));
        TScale scale(*FModule, Scale1);
        TFormScaleLegalDetail d(scale, *FManager, *FEvents, Jan, &FLog);
        QCOMPARE(d.SelectedType()->Id, LegalFirst);
        // A hand-set expiry that the proposal is expected to replace in both rows.
        d.DateStop()->setDate(QDate(2030, 1, 2));
        qint32 shown = 0;
        // Expects the list in choosing mode on the type shown, moves to LegalSecond, then confirms
        // or cancels as the row says.
        QTimer::singleShot(0, [&] {
            auto *list = qobject_cast<TFormDictList *>(QApplication::activeModalWidget());
            QVERIFY(list);
            QVERIFY(!list->IsBrowsing());
            shown = list->CurrentId();
            for (int row = 0; row < list->Model()->rowCount(); ++row) {
                if (list->Model()->IdAt(row) == LegalSecond)
                    list->Grid()->setCurrentIndex(list->Model()->index(row, 0));
            }
            (chosen ? list->ActOk() : list->ActCancel())->trigger();
        });
        d.ButtonLegalType()->click();
        // The list opens on the type shown; the combo is filled again.
        QCOMPARE(shown, LegalFirst);
        // Even after Cancel the type is LegalFirst again and the hand-set expiry is replaced by
        // its proposal.
        QCOMPARE(d.SelectedType()->Id, chosen ? LegalSecond : LegalFirst);
        // The proposal follows either way: 12 months to Sunday, or 25 to the end of the month.
        QCOMPARE(d.Stop(), chosen ? QDateTime(QDate(2025, 1, 12), EndOfDay) : QDateTime(QDate(2026, 2, 28), EndOfDay));
    }

    void pickingAStatus_data()
    {
        QTest::addColumn<bool>("chosen");
        QTest::newRow("chosen with OK") << true;
        QTest::newRow("closed without a choice") << false;
    }
    void pickingAStatus()
    {
        QFETCH(bool, chosen);
        TScale scale(*FModule, Scale1);
        TFormScaleLegalDetail d(scale, *FManager, *FEvents, Jan, &FLog);
        const int first = d.ComboStatus()->currentIndex();
        const QString previous = d.ComboStatus()->currentText();
        QString shown;
        QString picked;
        QTimer::singleShot(0, [&] {
            auto *list = qobject_cast<TFormDictList *>(QApplication::activeModalWidget());
            QVERIFY(list);
            QCOMPARE(list->objectName(), QStringLiteral("TFormEventStatusList"));
            QVERIFY(!list->IsBrowsing());
            shown = list->Model()->RowAt(list->CurrentRow())->Name;
            // Another status than the one shown.
            const int row = list->CurrentRow() == 0 ? 1 : 0;
            list->Grid()->setCurrentIndex(list->Model()->index(row, 0));
            picked = list->Model()->RowAt(row)->Name;
            (chosen ? list->ActOk() : list->ActCancel())->trigger();
        });
        // The combo must start on a status, or there would be no row for the list to open on.
        QVERIFY(first >= 0);
        d.ButtonStatus()->click();
        // The list opens on the status shown; the combo is filled again.
        QCOMPARE(shown, previous);
        QCOMPARE(d.ComboStatus()->currentText(), chosen ? picked : previous);
    }

    void checks_data()
    {
        QTest::addColumn<int>("stopDays"); // expiry date after the start date
        QTest::addColumn<QTime>("stopTime");
        QTest::addColumn<bool>("type");
        QTest::addColumn<QString>("note");
        QTest::addColumn<QString>("message"); // empty: saved
        // Object names as FocusName reports them. The first row has both a bad expiry and no type
        // and expects the date warning (024, focus on DtpDateStart), so dates are checked first.
        QTest::addColumn<QString>("focused");
        QTest::newRow("expiry a day before the start, before a missing type")
            << -1 << QTime(12, 0) << false << QString() << strtxtScaleDetail_024 << "DtpDateStart";
        // With the dates in order but no type and a long note, only the missing type is reported,
        // so the type is checked before the note.
        QTest::newRow("no legal type, before a long note")
            << 0 << QTime(12, 0) << false << QString(2500, u'n') << strtxtScaleDetail_025 << "BtnLegalType";
        // 2500 characters are refused, so the note's limit is below that.
        QTest::newRow("note at its limit")
            << 30 << QTime(12, 0) << true << QString(2500, u'n') << strtxt_NoteTooLong << "ReNote";
        // 2502 characters as typed but 2499 once trimmed are accepted, so the length is counted
        // after trimming, and the trimmed text is what gets stored.
        QTest::newRow("note one below, blanks around")
            << 30 << QTime(12, 0) << true << QStringLiteral("  %1\n").arg(QString(2499, u'n')) << QString() << "";
        // An expiry at 6:00 on the start day, before the start's 10:15:30, still passes: only the
        // dates are compared.
        QTest::newRow("expiry on the start day, earlier time")
            << 0 << QTime(6, 0) << true << QString() << QString() << "";
    }
    void checks()
    {
        QFETCH(int, stopDays);
        QFETCH(QTime, stopTime);
        QFETCH(bool, type);
        QFETCH(QString, note);
        QFETCH(QString, message);
        QFETCH(QString, focused);
        const zorClock::TFixedScope clock(QDateTime(QDate(2024, 1, 10), QTime(10, 15, 30)));
        TScale scale(*FModule, Scale1);
        TFormScaleLegalDetail d(scale, *FManager, *FEvents, Jan, &FLog);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        // Index -1 leaves the combo with no type at all.
        if (!type)
            d.ComboLegalType()->setCurrentIndex(-1);
        // Relative to the start date the clock gave, 10 Jan 2024.
        d.DateStop()->setDate(d.DateStart()->date().addDays(stopDays));
        d.TimeStop()->setTime(stopTime);
        d.EditNote()->setPlainText(note);
        d.ButtonOk()->click();
        if (!message.isEmpty()) {
            QCOMPARE(TakeMessages(), (QList<TShownMessage>{{TMessageFace::Warning, message}}));
            QVERIFY(d.isVisible());
            QCOMPARE(FocusName(&d), focused);
            QVERIFY(FLog.Take().isEmpty());
            return;
        }
        QVERIFY(TakeMessages().isEmpty());
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QVERIFY(d.SavedEventId() > 0);
        // The notice names the event the verification is stored under, not the verification
        // itself.
        QCOMPARE(FLog.Take(), (QList<TNotice>{{WM_RECORD_ADDED, enEvent, d.SavedEventId()}}));
        QVERIFY(scale.LoadLegalisations());
        const TScaleLegalisation *saved = Find(scale, d.SavedLegalId());
        QVERIFY(saved);
        QCOMPARE(saved->EventId, d.SavedEventId());
        QCOMPARE(saved->Note, note.trimmed());
        QCOMPARE(saved->DateStop, QDateTime(QDate(2024, 1, 10).addDays(stopDays), stopTime));
    }

    void savingWritesAndAnnouncesTheEvent()
    {
        const zorClock::TFixedScope clock(QDateTime(QDate(2024, 6, 3), QTime(9, 0)));
        TScale scale(*FModule, Scale1);
        qint32 legalId = 0;
        qint32 eventId = 0;
        {
            TFormScaleLegalDetail d(scale, *FManager, *FEvents, Jan, &FLog);
            ChooseType(d, *FManager, LegalSecond);
            // Status index 1 is later compared with EventStatuses().at(1), so the combo follows
            // the event manager's order.
            d.ComboStatus()->setCurrentIndex(1);
            // The blanks around the order number and the note are expected to be trimmed before
            // saving.
            d.EditOrderNumber()->setText(QStringLiteral("  ZL/7/2024 "));
            d.EditNote()->setPlainText(QStringLiteral(" Plomby nałożone "));
            d.People()->AddUser(Anna);
            QVERIFY(!d.People()->AddUser(Anna)); // listed once
            d.ButtonOk()->click();
            QCOMPARE(d.result(), int(QDialog::Accepted));
            legalId = d.SavedLegalId();
            eventId = d.SavedEventId();
            // The scale remembers the event of the last save.
            QCOMPARE(scale.LastEventId, eventId);
        }
        QVERIFY(legalId > 0 && eventId > 0);
        QCOMPARE(FLog.Take(), (QList<TNotice>{{WM_RECORD_ADDED, enEvent, eventId}}));
        QVERIFY(scale.LoadLegalisations());
        const TScaleLegalisation *saved = Find(scale, legalId);
        QVERIFY(saved);
        QCOMPARE(saved->LegalTypeId, LegalSecond);
        QCOMPARE(saved->DateStart, QDateTime(QDate(2024, 6, 3), QTime(9, 0)));
        // 3 June 2025 is a Tuesday: the week ends on Sunday the 8th.
        QCOMPARE(saved->DateStop, QDateTime(QDate(2025, 6, 8), EndOfDay));
        QCOMPARE(saved->OrderNumber, QStringLiteral("ZL/7/2024"));
        QCOMPARE(saved->Note, QStringLiteral("Plomby nałożone"));
        QCOMPARE(saved->StatusId, FEvents->EventStatuses().at(1).Id);
        QCOMPARE(saved->AuthorId, UserJan);
        QList<qint32> people = saved->UserIds();
        std::sort(people.begin(), people.end());
        // Sorted first, since the order the people come back in is not fixed.
        QCOMPARE(people, (QList<qint32>{UserJan, UserAnna}));

        // An administrator changes it: the same event, the author is now the one who saved.
        const TUser admin = User(UserAnna, utAdministrator, QStringLiteral("Anna"), QStringLiteral("Nowak"));
        // Passing a verification id opens it for editing, with the title naming its type.
        TFormScaleLegalDetail d(scale, *FManager, *FEvents, admin, &FLog, legalId);
        QCOMPARE(d.windowTitle(), zorFormat(strtxtScaleDetail_026, QStringLiteral("Legalizacja ponowna")));
        QCOMPARE(d.Stop(), QDateTime(QDate(2025, 6, 8), EndOfDay));
        QCOMPARE(d.EditOrderNumber()->text(), QStringLiteral("ZL/7/2024"));
        QCOMPARE(d.ComboStatus()->currentIndex(), 1);
        QCOMPARE(d.People()->Users().size(), 2);
        // Removes the first person after a Yes; TakeMessages throws away the question.
        d.People()->List()->setCurrentItem(d.People()->List()->topLevelItem(0));
        zorMessageSeam::AnswerNext(TMessageResult::Yes);
        d.People()->ButtonRemove()->click();
        TakeMessages();
        d.ButtonOk()->click();
        QCOMPARE(d.result(), int(QDialog::Accepted));
        // Editing announces a change to the same event, not a new one.
        QCOMPARE(FLog.Take(), (QList<TNotice>{{WM_RECORD_CHANGED, enEvent, eventId}}));
        QVERIFY(scale.LoadLegalisations());
        saved = Find(scale, legalId);
        QCOMPARE(saved->EventId, eventId);
        // The author becomes whoever saved last, here Anna as administrator.
        QCOMPARE(saved->AuthorId, UserAnna);
        QCOMPARE(saved->Users.size(), 1);
    }

    void failedSaveStaysOpenAndSaysSo()
    {
        TScale scale(*FModule, Scale1);
        const qint32 doomed = FManager->SaveLegalType(0, QStringLiteral("Zaraz zniknie"), 2, 1).Id;
        TFormScaleLegalDetail d(scale, *FManager, *FEvents, Jan, &FLog);
        d.show();
        ChooseType(d, *FManager, doomed);
        // The chosen type is deleted behind the window's back, so the save cannot be written.
        FDb->Exec(QStringLiteral("DELETE FROM LEGALIZACJE_TYPY WHERE ID = %1").arg(doomed));
        d.ButtonOk()->click();
        // One Error message; the window stays open, sends no notice and reports no saved id.
        QCOMPARE(TakeMessages(), (QList<TShownMessage>{{TMessageFace::Error, strtxt_SaveFailed}}));
        QVERIFY(d.isVisible());
        QVERIFY(FLog.Take().isEmpty());
        QCOMPARE(d.SavedLegalId(), 0);
    }

    void permissionRule_data()
    {
        QTest::addColumn<int>("userType");
        QTest::addColumn<qint32>("userId");
        QTest::addColumn<bool>("readOnly");
        // The verification is Jan's.
        QTest::newRow("user, own") << int(utUser) << UserJan << false;
        // Users of types utUser and utLimitedAccess may change only their own verifications;
        // administrators and service technicians may change anyone's.
        QTest::newRow("user, another's") << int(utUser) << UserPiotr << true;
        QTest::newRow("limited access, own") << int(utLimitedAccess) << UserJan << false;
        QTest::newRow("limited access, another's") << int(utLimitedAccess) << UserPiotr << true;
        QTest::newRow("administrator, another's") << int(utAdministrator) << UserAnna << false;
        QTest::newRow("service technician, another's") << int(utServiceTechnician) << UserAnna << false;
    }
    void permissionRule()
    {
        QFETCH(int, userType);
        QFETCH(qint32, userId);
        QFETCH(bool, readOnly);
        TScale scale(*FModule, Scale1);
        // Each row adds a new verification by Jan on scale 1.
        const qint32 legalId = MakeLegal(scale, UserJan);
        const TUser viewer = User(userId, userType);
        TFormScaleLegalDetail d(scale, *FManager, *FEvents, viewer, &FLog, legalId);
        QCOMPARE(d.IsReadOnly(), readOnly);
        const QString caption = zorFormat(strtxtScaleDetail_026, QStringLiteral("Legalizacja pierwotna"));
        // In read-only mode the usual caption is wrapped in the read-only title text.
        QCOMPARE(d.windowTitle(), readOnly ? zorFormat(strtxtEventDetail_021, caption) : caption);
        QCOMPARE(d.ButtonOk()->isEnabled(), !readOnly);
        QCOMPARE(d.ButtonOk()->isHidden(), readOnly);
        // The OK button is disabled in read-only mode, so clicking it does nothing and the dialog
        // is not accepted.
        d.ButtonOk()->click();
        QCOMPARE(d.result() == QDialog::Accepted, !readOnly);

        // The panel's delete follows the same rule.
        TScaleLegalPanel panel(scale, *FManager, *FEvents, viewer, &FLog);
        panel.SelectLegal(legalId);
        // No is queued so that nothing gets deleted; a read-only viewer gets a Warning and no
        // question at all.
        zorMessageSeam::AnswerNext(TMessageResult::No);
        panel.ActDelete()->trigger();
        const QList<TShownMessage> expected{
            readOnly ? TShownMessage{TMessageFace::Warning, strtxtEventDelete_004}
                     : TShownMessage{TMessageFace::Question,
                                     zorFormat(strtxtScaleDetail_001, QStringLiteral("Legalizacja pierwotna"))}};
        QCOMPARE(TakeMessages(), expected);
        QVERIFY(Find(scale, legalId));
        FLog.Take();
    }

    void peopleAreRemovedAfterAYes()
    {
        TScalePeopleList people;
        people.SetUsers({Jan, Anna});
        QCOMPARE(people.UserIds(), (QList<qint32>{UserJan, UserAnna}));
        QVERIFY(!people.ButtonAdd()->isEnabled());
        // Selects the second person, Anna, listed as 'Nowak Anna'.
        people.List()->setCurrentItem(people.List()->topLevelItem(1));
        zorMessageSeam::AnswerNext(TMessageResult::No);
        people.ButtonRemove()->click();
        QCOMPARE(TakeMessages(),
                 (QList<TShownMessage>{
                     {TMessageFace::Question, zorFormat(strtxtUserDelete_003, QStringLiteral("Nowak Anna"))}}));
        QCOMPARE(people.UserIds().size(), 2);
        zorMessageSeam::AnswerNext(TMessageResult::Yes);
        people.ButtonRemove()->click();
        QCOMPARE(people.UserIds(), QList<qint32>{UserJan});
        QCOMPARE(people.List()->topLevelItemCount(), 1);
        // A chooser turns the add button on; a chosen user already listed is not added twice.
        people.SetChooser([](qint32 preselected, TUser &chosen) {
            chosen = Jan;
            return preselected == UserJan;
        });
        QVERIFY(people.ButtonAdd()->isEnabled());
        people.ButtonAdd()->click();
        QCOMPARE(people.UserIds(), QList<qint32>{UserJan});
        TakeMessages();
    }

    void panelSelectsByEventOrVerification_data()
    {
        QTest::addColumn<qint32>("kind");
        QTest::addColumn<int>("which");    // 0..2 the verification by its event or id, -1 none
        QTest::addColumn<int>("selected"); // -1: none
        QTest::newRow("by event id") << zorOpenRecord::LegalByEvent << 1 << 1;
        QTest::newRow("by verification id") << zorOpenRecord::LegalById << 2 << 2;
        QTest::newRow("unknown event") << zorOpenRecord::LegalByEvent << -1 << -1;
        QTest::newRow("unknown verification") << zorOpenRecord::LegalById << -1 << -1;
        // A real event id asked for as a service finds nothing.
        QTest::newRow("a service's kind") << zorOpenRecord::ServiceByEvent << 0 << -1;
    }
    void panelSelectsByEventOrVerification()
    {
        QFETCH(qint32, kind);
        QFETCH(int, which);
        QFETCH(int, selected);
        TScale scale(*FModule, Scale2);
        QVERIFY(scale.LoadLegalisations());
        // Tops scale 2 up to at least three verifications, the second of type LegalSecond,
        // starting in 2020 plus the number already present.
        while (scale.Legalisations.size() < 3)
            MakeLegal(scale, UserJan, scale.Legalisations.size() == 1 ? LegalSecond : LegalFirst,
                      QDate(2020 + int(scale.Legalisations.size()), 2, 1));
        TScaleLegalPanel panel(scale, *FManager, *FEvents, Jan, &FLog);
        panel.resize(700, 400);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        // One button per verification, in the order of Legalisations, named by its type.
        QCOMPARE(panel.Buttons().size(), 3);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(panel.Buttons()[i]->text(), scale.Legalisations[i].LegalTypeName);
        // Nothing is selected at first: the details are hidden and edit, delete and print are off.
        QVERIFY(!panel.Details()->isVisible());
        QVERIFY(!panel.ActEdit()->isEnabled() && !panel.ActDelete()->isEnabled() && !panel.ActPrint()->isEnabled());

        const TScaleLegalisation *target = which >= 0 ? &scale.Legalisations[which] : nullptr;
        // 999999 stands for an id that matches nothing.
        const qint32 id = !target ? 999999 : kind == zorOpenRecord::LegalById ? target->Id : target->EventId;
        QCOMPARE(panel.OpenRecord(kind, id), selected >= 0);
        if (selected < 0) {
            QCOMPARE(panel.SelectedLegalId(), 0);
            QVERIFY(!panel.Details()->isVisible());
            return;
        }
        const TScaleLegalisation &legal = scale.Legalisations[selected];
        QCOMPARE(panel.SelectedLegalId(), legal.Id);
        QVERIFY(panel.Details()->isVisible());
        QCOMPARE(panel.ValueLegalType()->text(), legal.LegalTypeName);
        QCOMPARE(panel.ValueStatus()->text(), legal.StatusName);
        QVERIFY(!legal.StatusName.isEmpty());
        QCOMPARE(panel.ValueStart()->text(), legal.DateStart.toString(QStringLiteral("yyyy-MM-dd")));
        QCOMPARE(panel.ValueStop()->text(), legal.DateStop.toString(QStringLiteral("yyyy-MM-dd hh:mm")));
        QCOMPARE(panel.ValueOrderNumber()->text(), QStringLiteral("Z/%1").arg(UserJan));
        QCOMPARE(panel.ValueNote()->toPlainText(), QStringLiteral("Notatka"));
        QCOMPARE(panel.People()->UserIds(), QList<qint32>{UserJan});
        // Only the selected button's style sheet carries the selection colour.
        const QString tint = TScaleLegalPanel::SelectedColour().name();
        for (int i = 0; i < 3; ++i)
            QCOMPARE(panel.Buttons()[i]->styleSheet().contains(tint), i == selected);
        // A click on another button selects its verification.
        panel.Buttons()[(selected + 1) % 3]->click();
        QCOMPARE(panel.SelectedLegalId(), scale.Legalisations[(selected + 1) % 3].Id);
    }

    void panelAddsAndSelectsTheSaved()
    {
        TScale scale(*FModule, Scale2);
        TScaleLegalPanel panel(scale, *FManager, *FEvents, Jan, &FLog);
        QVERIFY(panel.Reload());
        const int before = panel.Buttons().size();
        bool driven = false;
        QTimer::singleShot(0, [&] {
            // The detail the add action opened, reached while its loop runs.
            TFormScaleLegalDetail *d = TFormScaleLegalDetail::Current();
            QVERIFY(d);
            ChooseType(*d, *FManager, FMonthExact);
            d->EditOrderNumber()->setText(QStringLiteral("Nowa"));
            d->ButtonOk()->click();
            driven = true;
        });
        panel.ActAdd()->trigger();
        QVERIFY(driven);
        QCOMPARE(panel.Buttons().size(), before + 1);
        // After the save the panel selects the new verification and shows its values.
        QCOMPARE(panel.SelectedLegalId(), scale.LastLegalId);
        QCOMPARE(panel.ValueLegalType()->text(), QStringLiteral("Miesiąc dokładnie"));
        QCOMPARE(panel.ValueOrderNumber()->text(), QStringLiteral("Nowa"));
        QCOMPARE(FLog.Take(), (QList<TNotice>{{WM_RECORD_ADDED, enEvent, scale.LastEventId}}));

        // Edit opens the selected one; the tab shows the change.
        QTimer::singleShot(0, [&] {
            TFormScaleLegalDetail *d = TFormScaleLegalDetail::Current();
            QVERIFY(d);
            QCOMPARE(d->LegalId(), panel.SelectedLegalId());
            d->EditOrderNumber()->setText(QStringLiteral("Zmieniona"));
            d->ButtonOk()->click();
        });
        const qint32 id = panel.SelectedLegalId();
        panel.ActEdit()->trigger();
        QCOMPARE(panel.SelectedLegalId(), id);
        QCOMPARE(panel.ValueOrderNumber()->text(), QStringLiteral("Zmieniona"));
        QCOMPARE(FLog.Take(), (QList<TNotice>{{WM_RECORD_CHANGED, enEvent, scale.LastEventId}}));
    }

    void panelDeletes_data()
    {
        QTest::addColumn<bool>("goneMeanwhile");
        QTest::newRow("deleted") << false;
        QTest::newRow("already gone") << true;
    }
    void panelDeletes()
    {
        QFETCH(bool, goneMeanwhile);
        TScale scale(*FModule, Scale1);
        const qint32 legalId = MakeLegal(scale, UserJan, LegalSecond);
        const qint32 eventId = Find(scale, legalId)->EventId;
        TScaleLegalPanel panel(scale, *FManager, *FEvents, Jan, &FLog);
        const int before = panel.Buttons().size();
        QVERIFY(panel.SelectLegal(legalId));
        if (goneMeanwhile) {
            // A second TScale deletes the row, so the panel's own scale still lists it.
            TScale other(*FModule, Scale1);
            QVERIFY(other.DeleteLegalisation(legalId));
        }
        zorMessageSeam::AnswerNext(TMessageResult::Yes);
        panel.ActDelete()->trigger();
        QList<TShownMessage> expected{
            {TMessageFace::Question, zorFormat(strtxtScaleDetail_001, QStringLiteral("Legalizacja ponowna"))}};
        if (goneMeanwhile) {
            // The deletion fails with an Error after the question; no notice is sent and the
            // selection stays.
            expected.append({TMessageFace::Error, strtxtScaleDetail_002});
            QCOMPARE(TakeMessages(), expected);
            QVERIFY(FLog.Take().isEmpty());
            QCOMPARE(panel.SelectedLegalId(), legalId);
            return;
        }
        QCOMPARE(TakeMessages(), expected);
        QCOMPARE(FLog.Take(), (QList<TNotice>{{WM_RECORD_DELETED, enEvent, eventId}}));
        QCOMPARE(panel.Buttons().size(), before - 1);
        QCOMPARE(panel.SelectedLegalId(), 0);
        QVERIFY(!Find(scale, legalId));
        // The verification's event row is removed along with it.
        QCOMPARE(FDb->Int(QStringLiteral("select count(*) from ZDARZENIA where id = %1").arg(eventId)), 0);
    }

    void panelPrintsTheLegalReport()
    {
        TScale scale(*FModule, Scale1);
        const qint32 legalId = MakeLegal(scale, UserJan);
        TScaleLegalPanel panel(scale, *FManager, *FEvents, Jan, &FLog);
        panel.SelectLegal(legalId);
        // Without the template nothing is shown and nothing said.
        QTemporaryDir empty;
        // An empty folder holds no report template: no preview opens and no message appears.
        FManager->ReportFolder = empty.path();
        panel.ActPrint()->trigger();
        QVERIFY(TakeMessages().isEmpty());

        FManager->ReportFolder = zorTestEnv::SourceDir() + QStringLiteral("/resources/printer");
        int pages = 0;
        // Reads the page count from the modal preview and closes it so the print action returns.
        QTimer::singleShot(0, [&] {
            if (auto *preview = qobject_cast<TzorReportPreview *>(QApplication::activeModalWidget())) {
                pages = preview->PageCount();
                preview->close();
            }
        });
        panel.ActPrint()->trigger();
        QVERIFY(pages >= 1);
        QVERIFY(TakeMessages().isEmpty());
        // Clears the folder so later tests do not find the template.
        FManager->ReportFolder.clear();
    }
};

QTEST_MAIN(TestScaleLegalDetail)
#include "tst_frmScaleLegalDetail.moc"
