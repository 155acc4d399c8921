// The party window against a real database: what its tabs show, the
// change notifications it follows (which tabs it reads again, what stays
// selected), the rights of the logged-in user, and the deletes it does
// itself.

#include "customerFixture.h"
#include "fbConnection.h"
#include "fbQuery.h"
#include "fbTransaction.h"
#include "frmAppMessages.h"
#include "frmCustomer.h"
#include "locationsFixture.h"
#include "modCustomer.h"
#include "modCustomerManager.h"
#include "modEventManager.h"
#include "modScaleManager.h"
#include "modScaleModule.h"
#include "modUserManager.h"
#include "testDatabase.h"
#include "zorButtonColumn.h"
#include "zorNotify.h"
#include "zorResources.h"
#include "zorTestEnv.h"

#include <QAction>
#include <QLabel>
#include <QPointer>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

namespace {
// Returns the text of the last message shown and clears the record, or an empty string when none
// was shown.
QString LastMessage()
{
    const QList<TShownMessage> m = zorMessageSeam::Shown();
    zorMessageSeam::ClearShown();
    return m.isEmpty() ? QString() : m.last().Text;
}

// Reads every button caption in display order, unsorted, so checks compare the order as well.
QStringList Captions(const TButtonColumn *column)
{
    QStringList out;
    for (int i = 0; i < column->Count(); ++i)
        out << column->CaptionAt(i);
    return out;
}
} // namespace

// Opens the party window on a customer built by init and checks its tabs, reloads, rights and
// deletes. The event and scale managers are shared across all tests and FLog records the notices
// the window sends.
class TestCustomerWindow : public QObject {
    Q_OBJECT
    TCustomerEnv *F = nullptr;
    std::unique_ptr<TEventManager> FEvents;
    std::unique_ptr<TModuleScaleManager> FScaleModule;
    std::unique_ptr<TScaleManager> FScales;
    TNoticeLog FLog;
    // The party shown: a customer with a head office, a correspondence
    // address naming a contact, two contacts (one with a position), one
    // event and one scale (with its installation address).
    qint32 FParty = 0, FOther = 0, FProducer = 0, FCustType = 0, FPosition = 0;
    qint32 FNamedContact = 0, FPlainContact = 0, FCorrespondence = 0, FHeadOffice = 0;
    qint32 FEvent = 0, FScale = 0, FScaleType = 0, FOtherScale = 0, FOtherEvent = 0, FCityOfOffice = 0;

    // Unlike a chance list context, this one also carries the event and scale managers the party
    // window's tabs use.
    TScaleWindowContext Context(qint32 userId, qint32 userType)
    {
        TScaleWindowContext c;
        c.Customers = F->Customers.get();
        c.Producers = F->Producers.get();
        c.Events = FEvents.get();
        c.Scales = FScales.get();
        c.Receiver = &FLog;
        c.User.Id = userId;
        c.User.UserType = userType;
        c.User.Active = 1;
        return c;
    }
    qint32 Int(const QString &sql)
    {
        TFbTransaction tr(*F->Connection);
        TFbQuery q(tr, sql);
        q.Open();
        const qint32 v = q.Next() ? q.Field(0).AsInt() : 0;
        q.Close();
        tr.Commit();
        return v;
    }

private Q_SLOTS:
    // The scale manager is built on its module, so cleanupTestCase releases it first and the
    // events after.
    void initTestCase()
    {
        zorTestEnv::UseTemporaryHome();
        zorMessageSeam::SetAutoAnswer(true);
        QVERIFY(TModuleDispacher::SetActiveLanguage(TModuleDispacher::Polish));
        try {
            F = &TCustomerEnv::Get(TFbTestMode::Local);
        }
        TREMOLA_DB_CATCH
        FEvents = std::make_unique<TEventManager>(*F->Connection, nullptr);
        FScaleModule = std::make_unique<TModuleScaleManager>(*F->Connection);
        FScales = std::make_unique<TScaleManager>(*FScaleModule);
    }
    void cleanupTestCase()
    {
        FScales.reset();
        FScaleModule.reset();
        FEvents.reset();
        TCustomerEnv::DropAll();
    }
    void init()
    {
        TCustomerFixture &f = *F->Fix;
        f.ClearParties();
        // Timed suffixes keep the city and customer type names of each init distinct. The type's
        // name is checked in the window title.
        FCityOfOffice = f.City(QStringLiteral("Biuro %1").arg(QTime::currentTime().msecsSinceStartOfDay()));
        FCustType = f.CustType(QStringLiteral("Hurtownia %1").arg(QTime::currentTime().msecsSinceStartOfDay()), 5);
        // FParty is owned by the suite's user and has FCustType, whose id the "changed its type"
        // notice carries.
        FParty = f.Party(1, QStringLiteral("Wagi \"Pomorze\""), FCityOfOffice, F->UserId, FCustType);
        FOther = f.Party(1, QStringLiteral("Inny klient"), F->CityA);
        FProducer = f.Party(2, QStringLiteral("Producent"), F->CityA);
        FPosition = f.Exec(QStringLiteral("INSERT INTO STANOWISKA (NAZWA) VALUES ('Kierownik %1') RETURNING ID")
                               .arg(QTime::currentTime().msecsSinceStartOfDay()));
        // Anna Nowak has a phone and is named by the correspondence address, so changing or
        // deleting her touches the addresses; Jan Zieliński is named by none.
        FNamedContact =
            f.Exec(QStringLiteral("INSERT INTO KONTAKTY (ID_KLIENT, IMIE, NAZWISKO, ID_STANOWISKO, TELEFON_1) "
                                  "VALUES (%1, 'Anna', 'Nowak', %2, '600 100 200') RETURNING ID")
                       .arg(FParty)
                       .arg(FPosition));
        FPlainContact = f.Exec(QStringLiteral("INSERT INTO KONTAKTY (ID_KLIENT, IMIE, NAZWISKO, ID_STANOWISKO) "
                                              "VALUES (%1, 'Jan', 'Zieliński', %2) RETURNING ID")
                                   .arg(FParty)
                                   .arg(FPosition));
        FCorrespondence = f.Exec(QStringLiteral("INSERT INTO ADRESY (ID_KLIENT, ID_TYP_ADRES, ID_MIASTO, ULICA, "
                                                "POCZTA, ID_KONTAKT) VALUES (%1, %2, %3, 'Polna 2', '80-001', %4) "
                                                "RETURNING ID")
                                     .arg(FParty)
                                     .arg(zorAddressType::Correspondence)
                                     .arg(F->CityA)
                                     .arg(FNamedContact));
        // The head office is not inserted here; its id is read from the rows that exist after
        // Party has run.
        FHeadOffice = Int(QStringLiteral("SELECT ID FROM ADRESY WHERE ID_KLIENT = %1 AND ID_TYP_ADRES = %2")
                              .arg(FParty)
                              .arg(zorAddressType::HeadOffice));
        FScaleType = f.ScaleType(FProducer, QStringLiteral("WPT"));
        // Each scale is placed in CityB. FScale belongs to FParty and FOtherScale to FOther, so
        // notices about the latter must be ignored.
        FScale = f.Scale(FParty, FProducer, f.ScaleKind(FScaleType, QStringLiteral("3000")), F->CityB);
        FOtherScale = f.Scale(FOther, FProducer, f.ScaleKind(FScaleType, QStringLiteral("600")), F->CityB);
        FEvent = f.Event(FParty, QStringLiteral("ZL/7"));
        FOtherEvent = f.Event(FOther, QStringLiteral("ZL/8"));
        // Discards the notices and messages the setup caused.
        FLog.Take();
        LastMessage();
    }

    void showsThePartyOnItsTabs()
    {
        TFormCustomer w(Context(F->UserId, utAdministrator), FParty);
        QVERIFY(w.Exists());
        w.show();
        QCOMPARE(w.windowTitle(), zorFormat(strtxtCustomerDetail_004, QStringLiteral("Wagi \"Pomorze\"")));
        QVERIFY(w.Label(QStringLiteral("DataTitle"))->text().contains(QStringLiteral("Hurtownia")));
        QCOMPARE(w.Tabs()->currentIndex(), int(TFormCustomer::TabData));
        // The head office first, the installation address last.
        QCOMPARE(w.AddressButtons()->Count(), 3);
        QCOMPARE(w.Customer().Addresses.first().AddressTypeId, zorAddressType::HeadOffice);
        QCOMPARE(w.Customer().Addresses.last().AddressTypeId, zorAddressType::ScaleInstallation);
        // Contacts are captioned surname first and come in that order.
        QCOMPARE(Captions(w.ContactButtons()), (QStringList{"Nowak Anna", "Zieliński Jan"}));
        QCOMPARE(w.ScaleButtons()->Count(), 1);
        QVERIFY(w.ScaleButtons()->CaptionAt(0).startsWith(QStringLiteral("WPT 3000 - ")));
        QCOMPARE(w.EventList()->topLevelItemCount(), 1);
        QCOMPARE(w.EventList()->topLevelItem(0)->text(TFormCustomer::ColDate), QStringLiteral("2024-05-01 00:00"));

        // Nothing selected: no details; a button shows its details.
        QCOMPARE(w.SelectedAddress(), -1);
        QVERIFY(w.AddressDetails()->isHidden());
        w.AddressButtons()->SelectId(FCorrespondence);
        // The correspondence address sits in the middle, at index 1. Its details show the contact
        // it names, first name first, and her phone.
        QCOMPARE(w.SelectedAddress(), 1);
        QVERIFY(!w.AddressDetails()->isHidden());
        QCOMPARE(w.Label(QStringLiteral("AddressStreet"))->text(), QStringLiteral("Polna 2"));
        QCOMPARE(w.Label(QStringLiteral("AddressContact"))->text(), QStringLiteral("Anna Nowak"));
        QCOMPARE(w.Label(QStringLiteral("AddressContactPhone"))->text(), QStringLiteral("600 100 200"));
        w.ScaleButtons()->SelectIndex(0);
        // Selecting the scale shows its producer's name.
        QCOMPARE(w.Label(QStringLiteral("ScaleParty"))->text(), QStringLiteral("Producent"));
        QCOMPARE(w.Label(QStringLiteral("ScalePartyCaption"))->text(), zorTr("TFormCustomer.ScalePartyCaption"));
        // Selecting id -1 clears the selection and hides the details again.
        w.AddressButtons()->SelectId(-1);
        QVERIFY(w.AddressDetails()->isHidden());
    }

    // Which notifications make the window read what again.
    void notifications_data()
    {
        QTest::addColumn<int>("msg");
        QTest::addColumn<int>("entity");
        QTest::addColumn<QString>("which");
        QTest::addColumn<QStringList>("reloads");
        // Each row pairs a notice with the id role it carries and the parts the window reads
        // again. An empty list means the notice is ignored.
        const int added = WM_RECORD_ADDED, changed = WM_RECORD_CHANGED, deleted = WM_RECORD_DELETED;
        QTest::newRow("added own event") << added << int(enEvent) << "new event" << QStringList{"Events"};
        QTest::newRow("added other event") << added << int(enEvent) << "other event" << QStringList{};
        QTest::newRow("added own scale") << added << int(enScale) << "scale" << QStringList{"Scales", "Addresses"};
        QTest::newRow("added other scale") << added << int(enScale) << "other scale" << QStringList{};
        QTest::newRow("changed this party")
            << changed << int(enCustomer) << "party" << QStringList{"Load", "Addresses"};
        QTest::newRow("changed other party") << changed << int(enCustomer) << "other party" << QStringList{};
        QTest::newRow("changed its type") << changed << int(enCustomerType) << "type" << QStringList{"CustType"};
        QTest::newRow("changed its owner") << changed << int(enUser) << "owner" << QStringList{"Load"};
        QTest::newRow("changed named contact")
            << changed << int(enContact) << "named contact" << QStringList{"Contacts", "Addresses"};
        QTest::newRow("changed plain contact")
            << changed << int(enContact) << "plain contact" << QStringList{"Contacts"};
        QTest::newRow("changed position in use") << changed << int(enPosition) << "position" << QStringList{"Contacts"};
        QTest::newRow("changed head office")
            << changed << int(enAddress) << "head office" << QStringList{"MainAddress", "Addresses"};
        QTest::newRow("changed installation address")
            << changed << int(enAddress) << "installation" << QStringList{"Addresses", "Scales"};
        QTest::newRow("changed address type in use")
            << changed << int(enAddressType) << "address type" << QStringList{"Addresses"};
        QTest::newRow("changed city of the head office")
            << changed << int(enCity) << "office city" << QStringList{"Addresses"};
        QTest::newRow("changed city of the scale")
            << changed << int(enCity) << "scale city" << QStringList{"Addresses", "Scales"};
        QTest::newRow("changed own event") << changed << int(enEvent) << "event" << QStringList{"Events"};
        QTest::newRow("changed other event") << changed << int(enEvent) << "other event" << QStringList{};
        QTest::newRow("changed event status in use")
            << changed << int(enEventStatus) << "event status" << QStringList{"Events"};
        QTest::newRow("changed own scale") << changed << int(enScale) << "scale" << QStringList{"Scales", "Addresses"};
        QTest::newRow("changed scale type in use")
            << changed << int(enScaleType) << "scale type" << QStringList{"Scales"};
        QTest::newRow("deleted its contact")
            << deleted << int(enContact) << "plain contact" << QStringList{"Contacts", "Addresses"};
        QTest::newRow("deleted its event") << deleted << int(enEvent) << "event" << QStringList{"Events"};
        QTest::newRow("deleted other event") << deleted << int(enEvent) << "other event" << QStringList{};
        QTest::newRow("deleted its scale") << deleted << int(enScale) << "scale" << QStringList{"Scales", "Addresses"};
        QTest::newRow("deleted this party") << deleted << int(enCustomer) << "party" << QStringList{"Close"};
    }
    void notifications()
    {
        QFETCH(int, msg);
        QFETCH(int, entity);
        QFETCH(QString, which);
        QFETCH(QStringList, reloads);
        QPointer<TFormCustomer> w = new TFormCustomer(Context(F->UserId, utAdministrator), FParty);
        w->show();
        QVERIFY(w->TakeReloads().isEmpty());
        TCustomerFixture &f = *F->Fix;
        qint32 id = 0;
        // The new event is created after the window opened, so its id is unknown when the data
        // rows are built. The installation address and the event status are read from their rows.
        if (which == QLatin1String("new event"))
            id = f.Event(FParty, QStringLiteral("ZL/9"));
        else if (which == QLatin1String("office city"))
            id = FCityOfOffice;
        else if (which == QLatin1String("scale city"))
            id = F->CityB;
        else if (which == QLatin1String("installation"))
            id = Int(QStringLiteral("SELECT ID_ADRES FROM WAGI WHERE ID = %1").arg(FScale));
        else if (which == QLatin1String("event status"))
            id = Int(QStringLiteral("SELECT ID_STATUS FROM ZDARZENIA WHERE ID = %1").arg(FEvent));
        else {
            const QHash<QString, qint32> ids{{"other event", FOtherEvent},
                                             {"scale", FScale},
                                             {"other scale", FOtherScale},
                                             {"party", FParty},
                                             {"other party", FOther},
                                             {"type", FCustType},
                                             {"owner", F->UserId},
                                             {"named contact", FNamedContact},
                                             {"plain contact", FPlainContact},
                                             {"position", FPosition},
                                             {"head office", FHeadOffice},
                                             {"address type", zorAddressType::Correspondence},
                                             {"event", FEvent},
                                             {"scale type", FScaleType}};
            id = ids.value(which);
        }
        // QHash::value returns 0 for a missing key, so a which text with no entry fails here
        // instead of sending a notice for id 0.
        QVERIFY(id > 0);
        w->HandleNotification(msg, entity, id);
        // A close makes the window delete itself; QTRY_VERIFY spins the event loop until the
        // deferred delete has run.
        if (reloads == QStringList{"Close"}) {
            QTRY_VERIFY(w.isNull());
            return;
        }
        QCOMPARE(w->TakeReloads(), reloads);
        delete w;
    }

    // A reload keeps the selected item where it can; one of nothing
    // selected leaves nothing selected.
    void selectionAcrossReloads()
    {
        TFormCustomer w(Context(F->UserId, utAdministrator), FParty);
        w.show();
        w.ContactButtons()->SelectId(FPlainContact);
        w.AddressButtons()->SelectId(FCorrespondence);
        // Only the contacts are read again, so the selected contact is kept and the address
        // selection stays untouched.
        w.HandleNotification(WM_RECORD_CHANGED, enContact, FPlainContact);
        QCOMPARE(w.ContactButtons()->IdAt(w.SelectedContact()), FPlainContact);
        QCOMPARE(w.AddressButtons()->IdAt(w.SelectedAddress()), FCorrespondence);
        // The contact an address names changed: the addresses are read with
        // nothing selected.
        w.HandleNotification(WM_RECORD_CHANGED, enContact, FNamedContact);
        QCOMPARE(w.ContactButtons()->IdAt(w.SelectedContact()), FNamedContact);
        QCOMPARE(w.SelectedAddress(), -1);
        // A deleted contact is gone from the address that named it.
        F->Fix->Exec(QStringLiteral("DELETE FROM KONTAKTY WHERE ID = %1").arg(FNamedContact));
        w.HandleNotification(WM_RECORD_DELETED, enContact, FNamedContact);
        QCOMPARE(Captions(w.ContactButtons()), QStringList{"Zieliński Jan"});
        // The correspondence address that named the deleted contact now shows no contact.
        w.AddressButtons()->SelectId(FCorrespondence);
        QCOMPARE(w.Label(QStringLiteral("AddressContact"))->text(), QString());
    }

    // Who may do what: a limited-access user outside the party's
    // configuration sees its data and scales only; users of types 1 and 3
    // do not hand the party to another owner.
    void rights_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("configured");
        QTest::addColumn<bool>("restricted");
        QTest::addColumn<bool>("ownerChange");
        QTest::newRow("administrator") << int(utAdministrator) << false << false << true;
        QTest::newRow("user") << int(utUser) << false << false << false;
        QTest::newRow("technician") << int(utServiceTechnician) << false << false << true;
        QTest::newRow("limited, configured") << int(utLimitedAccess) << true << false << false;
        QTest::newRow("limited, not configured") << int(utLimitedAccess) << false << true << false;
    }
    void rights()
    {
        QFETCH(int, type);
        QFETCH(bool, configured);
        QFETCH(bool, restricted);
        QFETCH(bool, ownerChange);
        // The data tag is used as the user's name, so each row creates a different user.
        const qint32 user = F->Fix->User(QStringLiteral("Ola"), QString::fromLatin1(QTest::currentDataTag()), type);
        if (configured)
            F->Fix->Link(user, FParty);
        TFormCustomer w(Context(user, type), FParty);
        w.show();
        // Only a limited-access user not linked to the party is restricted.
        QCOMPARE(w.Restricted(), restricted);
        // Owner change is shown to administrators and technicians.
        QCOMPARE(w.Action("AkcNewAuthor")->isVisible(), ownerChange);
        QCOMPARE(w.Tabs()->isTabVisible(TFormCustomer::TabAddresses), !restricted);
        QCOMPARE(w.Tabs()->isTabVisible(TFormCustomer::TabContacts), !restricted);
        QCOMPARE(w.Tabs()->isTabVisible(TFormCustomer::TabEvents), !restricted);
        // The scales tab stays visible for every type, including restricted users.
        QVERIFY(w.Tabs()->isTabVisible(TFormCustomer::TabScales));
        QCOMPARE(w.Action("AkcScaleAdd")->isEnabled(), !restricted);
        QCOMPARE(w.Action("AkcEventsAdd")->isEnabled(), !restricted);
    }

    void deletesFromTheWindow()
    {
        TFormCustomer w(Context(F->UserId, utUser), FParty);
        w.show();
        // The head office and an installation address are refused unasked.
        w.AddressButtons()->SelectIndex(0);
        w.AddressDelClick();
        QCOMPARE(LastMessage(), strtxtCustomerAddress_032);
        w.AddressButtons()->SelectIndex(2);
        w.AddressDelClick();
        QCOMPARE(LastMessage(), strtxtCustomerAddress_033);
        w.AddressButtons()->SelectId(FCorrespondence);
        zorMessageSeam::AnswerNext(TMessageResult::Yes);
        w.AddressDelClick();
        // After the Yes, two addresses remain and the selection is cleared. Deleting an address
        // posts no notice.
        QCOMPARE(w.AddressButtons()->Count(), 2);
        QCOMPARE(w.SelectedAddress(), -1);
        QVERIFY(FLog.Take().isEmpty());

        w.ContactButtons()->SelectId(FPlainContact);
        zorMessageSeam::AnswerNext(TMessageResult::Yes);
        w.ContactDelClick();
        QCOMPARE(LastMessage(), zorFormat(strtxtCustomerContact_007, QStringLiteral("Zieliński Jan")));
        // Deleting a contact both shows the removed contact's name and posts its notice.
        QCOMPARE(FLog.Take(), (QList<TNotice>{{WM_RECORD_DELETED, enContact, FPlainContact}}));

        // The event was entered by nobody: a user may not delete it.
        w.Tabs()->setCurrentIndex(TFormCustomer::TabEvents);
        w.EventList()->setCurrentItem(w.EventList()->topLevelItem(0));
        w.EventDelClick();
        // The refusal shows its message and posts nothing.
        QCOMPARE(LastMessage(), strtxtEventDelete_003);
        QVERIFY(FLog.Take().isEmpty());
    }
};

QTEST_MAIN(TestCustomerWindow)
#include "tst_frmCustomer.moc"
