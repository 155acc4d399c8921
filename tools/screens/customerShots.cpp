// Renders the party data window (a new customer, a new producer, a customer
// edited, a customer read-only), the address window (new, head office), the
// contact window, the party window on each tab (a customer and a producer),
// the customer type list, the customer and producer lists (browsing and
// picking) and the per-user configuration window to PNG files for review:
//   tremola-screens-customers <output folder>
// The data is made in a fresh local database; both languages are shown.

#include "customerFixture.h"
#include "fbConnection.h"
#include "frmAddressDetail.h"
#include "frmContactDetail.h"
#include "frmCustomer.h"
#include "frmCustomerDetail.h"
#include "frmCustomerList.h"
#include "frmCustomerTypeList.h"
#include "frmUsrCustConfig.h"
#include "modCustConfig.h"
#include "modCustomerManager.h"
#include "modEventManager.h"
#include "modLocationManager.h"
#include "modScaleManager.h"
#include "modScaleModule.h"
#include "testDatabase.h"
#include "zorButtonColumn.h"
#include "zorGridSearch.h"
#include "zorResources.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTabWidget>
#include <QTreeWidget>
#include <QTest>

#include <cstdio>

namespace {

// Builds a fresh local database and fills it through a fixture and the customer managers. The data
// is one full party with a contact, a correspondence address, scales and events, plus more parties
// and users for the lists. Then, once per language, it opens each customer-related window over
// that data and saves a PNG of it to the output folder given as the first argument. Save is the
// step every window goes through: it shows the widget, lets the event loop settle, grabs it and
// prints the path. Each window lives in its own block, so it is destroyed before the next one is
// built. Any std::exception stops the run with exit code 1.
void Save(QWidget *w, const QString &path)
{
    w->show();
    (void)QTest::qWaitForWindowExposed(w);
    // Queued events run first, then 50 ms pass, so posted layout and paint requests are handled
    // before the grab and the picture shows a laid-out window.
    QApplication::processEvents();
    QTest::qWait(50);
    // grab() renders the widget itself, not the screen, so a picture is taken even when the expose
    // wait above timed out.
    w->grab().save(path);
    // The path is printed whether or not the save succeeded.
    std::printf("%s\n", qPrintable(path));
}

} // namespace

int main(int argc, char *argv[])
{
    // The QApplication has to exist before any widget below is created.
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tremola"));
    // Called once, before the database is created, since every later step goes through a
    // connection.
    TFbConnection::PrepareEmbeddedEngine();
    // Without an argument the pictures go to a fixed folder under /tmp. mkpath creates any missing
    // parents and does nothing if the folder is already there.
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp/tremola-screens-customers");
    QDir().mkpath(out);

    try {
        // A new local database with the schema, so every id used below comes from this run's own
        // inserts.
        TTestDatabase db(TFbTestMode::Local);
        db.CreateWithSchema();
        auto conn = db.Connect();
        TCustomerFixture fix(*conn);
        // These ids tie the data together. City is given to every party, owner is the AuthorId of
        // the main party, and other is a second plain user used for the read-only shot.
        const qint32 city = fix.City(QStringLiteral("Kraków"));
        const qint32 owner = fix.User(QStringLiteral("Anna"), QStringLiteral("Nowak"), utUser);
        const qint32 other = fix.User(QStringLiteral("Jan"), QStringLiteral("Kowalski"), utUser);
        const qint32 type = fix.CustType(QStringLiteral("Hurtownia spożywcza"), 4);

        TModuleCustomerManager module(*conn);
        TLocationManager locations(*conn, nullptr);
        // The two managers share one module and one location manager and differ only in kind, so
        // the same windows can be shown for customers and producers. No settings object is passed.
        TCustomerManager customers(TCustomerManager::KindCustomers, module, nullptr, &locations);
        TCustomerManager producers(TCustomerManager::KindProducers, module, nullptr, &locations);

        TPartyRecord r;
        r.Name = QStringLiteral("Zakłady Mięsne \"Bór\" sp. z o.o.");
        r.Nip = QStringLiteral("677-00-12-345");
        r.Regon = QStringLiteral("351234567");
        r.Phone = QStringLiteral("+48 12 411 22 33");
        r.Fax = QStringLiteral("+48 12 411 22 34");
        r.Www = QStringLiteral("www.bor.example.pl");
        r.Email = QStringLiteral("biuro@bor.example.pl");
        r.Note = QStringLiteral("Odbiór wag w dni robocze od 7:00 do 15:00.\nFaktury na adres siedziby.");
        r.Street = QStringLiteral("ul. Zakopiańska 105");
        r.Post = QStringLiteral("30-418 Kraków");
        r.CityId = city;
        r.CustTypeId = type;
        r.AuthorId = owner;
        // SaveCustomer returns an outcome whose Id is the new party's key. Every single-customer
        // window below opens that id.
        const qint32 party = customers.SaveCustomer(owner, r).Id;

        // The saved party is loaded back into a TCustomer, which owns the contact and the address
        // saved next.
        TCustomer customer(party, module);
        customer.Load();
        // An id of 0 in SavePosition, SaveContact and SaveAddress means a new row. The position id
        // is needed by the contact, and the contact id by the address.
        const qint32 position = customers.SavePosition(0, QStringLiteral("Kierownik produkcji"), QString()).Id;
        const qint32 contact =
            customer
                .SaveContact(0, position, QStringLiteral("Katarzyna"), QStringLiteral("Wójcik"),
                             QStringLiteral("600 100 200"), QStringLiteral("12 411 22 40"),
                             QStringLiteral("k.wojcik@bor.example.pl"), QStringLiteral("Dostępna od 8:00."))
                .Id;
        // A correspondence address linked to the contact. The address-edit shot reads
        // Addresses.value(1), which yields a default-constructed entry if the list has fewer than
        // two items.
        customer.SaveAddress(0, zorAddressType::Correspondence, city, contact, QStringLiteral("ul. Rybna 4"),
                             QStringLiteral("30-254 Kraków"));
        // Contacts and addresses are reloaded after saving, so the in-memory lists that the
        // address and contact windows get include the new rows.
        customer.LoadContacts();
        customer.LoadAddresses();
        // A producer, a scale type of it and three scale kinds give the main party three scales,
        // which the scales tabs then have to show.
        const qint32 producer = fix.Party(2, QStringLiteral("Fabryka Wag \"Precyzja\""), city);
        const qint32 scaleType = fix.ScaleType(producer, QStringLiteral("WPT/4"));
        for (const char *kind : {"Samochodowa 60 t", "Platformowa 3 t", "Paletowa 1,5 t"})
            fix.Scale(party, producer, fix.ScaleKind(scaleType, QString::fromUtf8(kind)), city);
        // Four events of the main party: i + 1 and 10 + i give numbers 1 to 4 on four consecutive
        // days, so the events tab has rows and its first row can be selected.
        for (int i = 0; i < 4; ++i)
            fix.Event(party, QStringLiteral("ZL/%1/2026").arg(i + 1), QStringLiteral("2026-12-%1").arg(10 + i));
        TEventManager events(*conn, nullptr);
        TModuleScaleManager scaleModule(*conn);
        TScaleManager scales(scaleModule);
        // The context holds raw pointers to the managers, so every manager must outlive each
        // TFormCustomer that uses it. Here all of them live to the end of the try block.
        TScaleWindowContext context;
        context.Customers = &customers;
        context.Producers = &producers;
        context.Events = &events;
        context.Scales = &scales;
        context.User.Id = owner;
        // The window acts as an administrator, although owner was created as a plain user.
        context.User.UserType = utAdministrator;

        // More parties for the lists, and a limited-access user with some.
        const qint32 limited = fix.User(QStringLiteral("Ewa"), QStringLiteral("Zielińska"), utLimitedAccess);
        // Six party names, used in the loop below.
        const char *const names[] = {"Piekarnia \"Kłos\" s.c.", "Hurtownia Owoców Sad", "Apteka Pod Orłem",
                                     "Młyn Zbożowy Wisła",      "Skup Złomu Stal-Pol",  "Ferma Drobiu Kurka"};
        for (int i = 0; i < 6; ++i) {
            // Even i gets other as author and type 1; odd i gets owner and the fixture type. The
            // first three (i = 0, 1, 2) are also linked to the limited user, whose row the
            // configuration shots select.
            const qint32 id = fix.Party(1, QString::fromUtf8(names[i]), city, i % 2 ? owner : other, i % 2 ? type : 1);
            if (i < 3)
                fix.Link(limited, id);
        }
        // Fills phone, e-mail and NIP on every row with TYP = 1 that has no NIP yet, so the list
        // columns are not empty. Rows that already have a NIP, such as the main party's, keep
        // their values.
        fix.Exec(QStringLiteral("UPDATE KLIENCI SET TELEFON = '12 300 40 50', EMAIL = 'kontakt@example.pl', "
                                "NIP = '123-456-32-18' WHERE NIP IS NULL AND TYP = 1"));
        fix.Party(2, QStringLiteral("Wagi Elektroniczne Tensor"), city, owner);
        fix.Party(3, QStringLiteral("Przetwórnia Ryb Bałtyk"), city, owner);
        // The list context carries the manager and the acting user. A copy with the producer
        // manager is used for the producer list.
        TCustomerListContext listContext;
        listContext.Manager = &customers;
        listContext.UserId = owner;
        listContext.UserType = utAdministrator;

        // Every window is built after SetActiveLanguage inside this loop, so its texts follow the
        // active language. A lang of 1 gives the pl suffix and any other value gives en.
        for (int lang : {1, 2}) {
            TModuleDispacher::SetActiveLanguage(lang);
            const QString suffix = lang == 1 ? QStringLiteral("pl") : QStringLiteral("en");
            {
                // Leaving out a party id gives the new-record window. The customer and producer
                // versions differ only in the manager passed.
                TFormCustomerDetail w(&customers, owner, utUser, nullptr);
                Save(&w, out + QStringLiteral("/customer-detail-new-%1.png").arg(suffix));
            }
            {
                TFormCustomerDetail w(&producers, owner, utUser, nullptr);
                Save(&w, out + QStringLiteral("/producer-detail-new-%1.png").arg(suffix));
            }
            {
                TFormCustomerDetail w(&customers, owner, utUser, nullptr, party);
                Save(&w, out + QStringLiteral("/customer-detail-edit-%1.png").arg(suffix));
            }
            {
                // The same party as the edit shot, but opened by other, who is not the record's
                // AuthorId. This is the shot the file name calls read-only.
                TFormCustomerDetail w(&customers, other, utUser, nullptr, party);
                Save(&w, out + QStringLiteral("/customer-detail-readonly-%1.png").arg(suffix));
            }
            {
                TFormAddressDetail w(&customers, &customer, nullptr);
                Save(&w, out + QStringLiteral("/address-detail-new-%1.png").arg(suffix));
            }
            {
                // MainAddressId gives the head-office shot.
                TFormAddressDetail w(&customers, &customer, nullptr, customer.MainAddressId);
                Save(&w, out + QStringLiteral("/address-detail-head-office-%1.png").arg(suffix));
            }
            {
                TFormAddressDetail w(&customers, &customer, nullptr, customer.Addresses.value(1).Id);
                Save(&w, out + QStringLiteral("/address-detail-edit-%1.png").arg(suffix));
            }
            {
                TFormContactDetail w(&customers, &customer, nullptr, contact);
                Save(&w, out + QStringLiteral("/contact-detail-edit-%1.png").arg(suffix));
            }
            {
                TFormContactDetail w(&customers, &customer, nullptr);
                Save(&w, out + QStringLiteral("/contact-detail-new-%1.png").arg(suffix));
            }
            {
                // The selections are made once, before the tab loop, so every tab's picture shows
                // a chosen row. tabs has five names in tab order and is indexed up to TabCount, so
                // TabCount must not be larger than five.
                TFormCustomer w(context, party);
                w.resize(820, 520);
                const char *const tabs[] = {"data", "addresses", "contacts", "events", "scales"};
                w.AddressButtons()->SelectIndex(1);
                w.ContactButtons()->SelectIndex(0);
                w.ScaleButtons()->SelectIndex(0);
                // topLevelItem returns null when the event list is empty. In that case
                // setCurrentItem gets null and nothing is selected.
                w.EventList()->setCurrentItem(w.EventList()->topLevelItem(0));
                for (int t = 0; t < TFormCustomer::TabCount; ++t) {
                    w.Tabs()->setCurrentIndex(t);
                    Save(&w, out + QStringLiteral("/customer-window-%1-%2.png").arg(QLatin1String(tabs[t]), suffix));
                }
            }
            {
                TFormCustomer w(context, producer);
                w.resize(820, 520);
                // Only the scales tab is shot for the producer, with the second scale row
                // selected.
                w.ScaleButtons()->SelectIndex(1);
                w.Tabs()->setCurrentIndex(TFormCustomer::TabScales);
                Save(&w, out + QStringLiteral("/producer-window-scales-%1.png").arg(suffix));
            }
            {
                TFormCustomerTypeList w(true, type, &customers, nullptr);
                w.resize(420, 360);
                Save(&w, out + QStringLiteral("/customer-type-list-%1.png").arg(suffix));
            }
            {
                TFormCustomerList w(listContext, false, party);
                w.resize(980, 360);
                // Sorting by column 0 before the grab fixes the row order in the picture.
                w.View()->SortBy(0);
                Save(&w, out + QStringLiteral("/customer-list-%1.png").arg(suffix));
            }
            {
                // A copy with the producer manager, so listContext itself still points at
                // customers for the picking shot below.
                TCustomerListContext c = listContext;
                c.Manager = &producers;
                TFormCustomerList w(c, false, producer);
                w.resize(900, 260);
                Save(&w, out + QStringLiteral("/producer-list-%1.png").arg(suffix));
            }
            {
                TFormCustomerList w(listContext, true, party);
                w.resize(980, 360);
                // The search action is triggered and the text ka typed before Reopen is called, so
                // the list is opened again with that search text before the picture is taken.
                w.AkcCustomerSearch()->trigger();
                w.SearchPanel()->Edit()->setText(QStringLiteral("ka"));
                w.Reopen();
                Save(&w, out + QStringLiteral("/customer-list-picking-%1.png").arg(suffix));
            }
            // modes and modeNames are read with the same index. Index 1 is the producer mode and
            // is the only one given the producer manager.
            const TFormUsrCustConfig::TMode modes[] = {
                TFormUsrCustConfig::ModeCustomers, TFormUsrCustConfig::ModeProducers, TFormUsrCustConfig::ModeChances};
            const char *const modeNames[] = {"customers", "producers", "chances"};
            for (int m = 0; m < 3; ++m) {
                TFormUsrCustConfig w(m == 1 ? &producers : &customers, modes[m]);
                // Every row whose UserId equals the limited user is selected. If no row matches,
                // this loop selects nothing.
                for (int row = 0; row < w.Users()->Count(); ++row)
                    if (w.Users()->At(row)->UserId == limited)
                        w.SelectUser(row);
                Save(&w, out + QStringLiteral("/user-config-%1-%2.png").arg(QLatin1String(modeNames[m]), suffix));
            }
        }
    } catch (const std::exception &e) {
        std::printf("failed: %s\n", e.what());
        return 1;
    }
    return 0;
}
