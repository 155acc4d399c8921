// Renders the dictionary and location windows with data to PNG files for
// review: tremola-screens-dicts <output folder>. Not a test.

#include "frmAddressTypeDetail.h"
#include "frmAddressTypeList.h"
#include "frmEventStatusDetail.h"
#include "frmEventStatusList.h"
#include "frmEventTypeList.h"
#include "frmPositionDetail.h"
#include "frmPositionList.h"
#include "frmRegionList.h"
#include "modCustomerManager.h"
#include "modEventManager.h"
#include "modLocationManager.h"
#include "testDatabase.h"
#include "zorIniManager.h"
#include "zorLocationData.h"
#include "zorResources.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Creates a local database with the schema and fills it, through the managers, with locations,
// contact positions, address types, event types and event statuses. Then, for each of two
// languages, it opens each dictionary and location window and saves a PNG of it to the output
// folder, which defaults to shots. The settings file is an initial ini created in a temporary
// folder and loaded once. The location, customer and event managers all get that settings object.
// Save shows, settles, grabs and then hides a widget, so the same widget can be shot twice in
// different states.
void Save(QWidget *w, const QString &path)
{
    w->show();
    (void)QTest::qWaitForWindowExposed(w); // a picture is saved all the same
    QApplication::processEvents();
    // Queued events are processed and then 100 ms pass, so pending layout and paint work is done
    // before the grab.
    QTest::qWait(100);
    w->grab().save(path);
    w->hide();
}
} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("shots");
    QDir().mkpath(out);
    // The settings file lives in the temporary folder, which is removed when tmp goes out of scope
    // at the end of main.
    QTemporaryDir tmp;
    const QString settings = tmp.path() + QStringLiteral("/config_main.inizor");
    TIniManager::CreateInitialFile(settings);
    TIniManager ini(settings);
    ini.LoadSettings();

    TTestDatabase db(TFbTestMode::Local);
    db.CreateWithSchema();
    auto connection = db.Connect();
    // Called before any location lookup below.
    FillLocations(*connection);
    {
        // The managers live in this block, so they are destroyed before connection.reset() at the
        // end of main.
        TModuleCustomerManager module(*connection);
        TLocationManager locations(*connection, &ini);
        TCustomerManager customers(TCustomerManager::KindCustomers, module, &ini, &locations);
        // Each position is saved with id 0, so it is a new row. Its description is a fixed prefix
        // followed by the name in lower case.
        for (const char *p : {"Prezes zarządu", "Kierownik serwisu", "Księgowa", "Magazynier",
                              "Specjalista ds. zakupów", "Technik wagowy", "Dyrektor handlowy"})
            customers.SavePosition(0, QString::fromUtf8(p),
                                   QString::fromUtf8("Osoba kontaktowa w sprawach: ") + QString::fromUtf8(p).toLower());
        for (const char *t : {"Adres dostawy", "Magazyn", "Oddział"})
            customers.SaveAddressType(0, QString::fromUtf8(t));

        TEventManager events(*connection, &ini);
        for (const char *t : {"Wizyta", "Oferta", "Telefon", "Zamówienie części"})
            events.SaveEventType(0, QString::fromUtf8(t));
        events.SaveEventStatus(0, 12, 3, QString::fromUtf8("W realizacji"));
        events.SaveEventStatus(0, 25, 1, QString::fromUtf8("Czeka na części"));
        // Only this status is saved with the extra true argument. Its id is kept so the detail
        // shot below can open it with the same values.
        const qint32 cancelled = events.SaveEventStatus(0, 40, 0, QString::fromUtf8("Anulowane"), true).Id;

        for (int lang : {1, 2}) {
            TModuleDispacher::SetActiveLanguage(lang);
            const QString suffix = lang == 1 ? QStringLiteral("pl") : QStringLiteral("en");
            {
                // The first shot shows the whole list. Then the search action opens the field,
                // serwis is typed, and 700 ms pass before the second shot, so any delay before
                // filtering has run out.
                TFormPositionList w(true, 12, &customers, nullptr);
                Save(&w, out + QStringLiteral("/position-list-%1.png").arg(suffix));
                w.ActSearch()->trigger();
                w.EditSearch()->setText(QStringLiteral("serwis"));
                QTest::qWait(700);
                Save(&w, out + QStringLiteral("/position-list-search-%1.png").arg(suffix));
            }
            {
                TFormAddressTypeList w(false, 2, &customers, nullptr);
                Save(&w, out + QStringLiteral("/address-type-list-choosing-%1.png").arg(suffix));
            }
            {
                TFormAddressTypeList w(true, 0, &customers, nullptr);
                Save(&w, out + QStringLiteral("/address-type-list-%1.png").arg(suffix));
            }
            {
                TFormPositionDetail d(&customers, nullptr, 12, QStringLiteral("Kierownik serwisu"),
                                      QStringLiteral("Odpowiada za przeglądy i legalizacje wag."));
                Save(&d, out + QStringLiteral("/position-detail-%1.png").arg(suffix));
                TFormAddressTypeDetail a(&customers, nullptr);
                Save(&a, out + QStringLiteral("/address-type-detail-%1.png").arg(suffix));
            }
            {
                // Regions and countries are reloaded and searched by name. If a name is not found,
                // its id stays 0 and SetCurrentCity receives 0.
                locations.LoadCountriesAndRegions();
                qint32 region = 0;
                for (const TSimpleLocation &r : std::as_const(locations.Regions))
                    if (r.Name == QString::fromUtf8("małopolskie"))
                        region = r.Id;
                qint32 poland = 0;
                for (const TSimpleLocation &c : std::as_const(locations.Countries))
                    if (c.Name == QStringLiteral("Polska"))
                        poland = c.Id;
                // The current location is set before the choosing list is constructed.
                locations.SetCurrentCity(0, region, QString(), poland);
                TFormRegionList w(false, &locations, nullptr);
                Save(&w, out + QStringLiteral("/region-list-choosing-%1.png").arg(suffix));
                // Unlike the position list, this search is started explicitly with ActSearch after
                // the text is set, and there is no wait.
                w.ActSearchPanel()->trigger();
                w.EditSearch()->setText(QStringLiteral("no"));
                w.ActSearch()->trigger();
                Save(&w, out + QStringLiteral("/region-list-search-%1.png").arg(suffix));
            }
            {
                TFormEventStatusList w(true, 0, &events, nullptr);
                Save(&w, out + QStringLiteral("/event-status-list-%1.png").arg(suffix));
                TFormEventTypeList t(false, 0, &events, nullptr);
                Save(&t, out + QStringLiteral("/event-type-list-choosing-%1.png").arg(suffix));
                TFormEventStatusDetail n(&events, nullptr);
                Save(&n, out + QStringLiteral("/event-status-detail-new-%1.png").arg(suffix));
                // Opened with the same name and the values 40, 0 and true used when the status was
                // saved, so the form shows the stored record.
                TFormEventStatusDetail d(&events, nullptr, cancelled, QString::fromUtf8("Anulowane"), 40, 0, true);
                Save(&d, out + QStringLiteral("/event-status-detail-%1.png").arg(suffix));
            }
            {
                TFormRegionList w(true, &locations, nullptr);
                Save(&w, out + QStringLiteral("/region-list-%1.png").arg(suffix));
            }
        }
    }
    // The connection is released after the managers' block has ended and while db is still alive.
    connection.reset();
    return 0;
}
