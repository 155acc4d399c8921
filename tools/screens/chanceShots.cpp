// Renders the sales chance windows to PNG files for review: the chance
// list (with the search panel), the chance window on its data tab, the
// chance data window (edited and read-only), the source list and the
// source detail window, in both languages:
//   tremola-screens-chances <output folder>
// The data is made in a fresh local database.

#include "customerFixture.h"
#include "fbConnection.h"
#include "frmChanceSourceDetail.h"
#include "frmChanceSourceList.h"
#include "frmCustChanceDetail.h"
#include "frmCustChansesList.h"
#include "frmCustomer.h"
#include "modChanceManager.h"
#include "modCustomerManager.h"
#include "modLocationManager.h"
#include "testDatabase.h"
#include "zorGridSearch.h"
#include "zorResources.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QHash>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

#include <cstdio>

namespace {

// Shows the widget, waits until it is exposed, then handles pending events and waits 50 ms so that
// layout and painting are done before the grab. A window that is not exposed in time is grabbed
// anyway. The printed path lists each file written.
void Save(QWidget *w, const QString &path)
{
    w->show();
    (void)QTest::qWaitForWindowExposed(w);
    QApplication::processEvents();
    QTest::qWait(50);
    w->grab().save(path);
    std::printf("%s\n", qPrintable(path));
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tremola"));
    // The embedded engine is prepared before the test database is made.
    TFbConnection::PrepareEmbeddedEngine();
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp/tremola-screens-chances");
    QDir().mkpath(out);

    try {
        // A fresh local database with the full schema; the fixture and every manager below share
        // conn.
        TTestDatabase db(TFbTestMode::Local);
        db.CreateWithSchema();
        auto conn = db.Connect();
        TCustomerFixture fix(*conn);
        // owner is the user the windows act as; chances by other serve the read-only view.
        const qint32 owner = fix.User(QStringLiteral("Anna"), QStringLiteral("Nowak"), utUser);
        const qint32 other = fix.User(QStringLiteral("Jan"), QStringLiteral("Kowalski"), utUser);
        const qint32 type = fix.CustType(QStringLiteral("Hurtownia spożywcza"), 4);

        TModuleCustomerManager module(*conn);
        TLocationManager locations(*conn, nullptr);
        TCustomerManager customers(TCustomerManager::KindCustomers, module, nullptr, &locations);
        TModuleChanceManager chanceModule(*conn);
        TChanceManager chances(chanceModule, nullptr);
        // Each source is saved as new (id 0). source keeps the id of the last successful save,
        // which is "Strona internetowa" when all three succeed and 0 when none does; the source
        // windows at the end use it.
        qint32 source = 0;
        for (const char *name : {"Targi branżowe", "Polecenie klienta", "Strona internetowa"}) {
            const TOutcome saved = chances.SaveChanceSource(0, QString::fromUtf8(name));
            source = saved.Ok() ? saved.Id : source;
        }

        struct TRow {
            const char *Name;
            const char *City;
            int Percent;
            qint32 Author;
        };
        // Five chances in four towns, two of them by other, with percentages from 0 to 100.
        const TRow rows[] = {
            {"Piekarnia \"Kłos\" s.c.", "Kraków", 40, owner},  {"Młyn Zbożowy Wisła", "Tarnów", 0, owner},
            {"Ubojnia Drobiu Łęka", "Nowy Sącz", 75, other},   {"Hurtownia Owoców Sad", "Kraków", 20, owner},
            {"Skup Złomu Metal-Pol", "Wieliczka", 100, other},
        };
        qint32 shown = 0, foreign = 0;
        // fix.City runs once for each distinct town: Kraków occurs twice, so five rows make four
        // cities.
        QHash<QString, qint32> cities;
        for (const TRow &row : rows) {
            TChanceRecord r;
            r.Name = QString::fromUtf8(row.Name);
            const QString city = QString::fromUtf8(row.City);
            if (!cities.contains(city))
                cities.insert(city, fix.City(city));
            r.CityId = cities.value(city);
            r.Street = QStringLiteral("ul. Długa 12");
            r.Post = QStringLiteral("30-001 Kraków");
            r.Phone = QStringLiteral("+48 12 400 10 20");
            r.Email = QStringLiteral("biuro@example.pl");
            r.Www = QStringLiteral("www.example.pl");
            r.Note = QStringLiteral("Zainteresowani wagą najazdową 30 t.");
            r.CustTypeId = type;
            r.SourceId = source;
            r.ChancePercent = row.Percent;
            // A failed save ends the run through the catch below, with exit code 1.
            if (!chances.SaveChance(row.Author, r).Ok())
                throw std::runtime_error("chance not saved");
            // LastChanceId is read after each save: shown becomes the first row's chance (by
            // owner), and foreign the third (the first by other).
            if (!shown)
                shown = chances.LastChanceId;
            if (row.Author == other && !foreign)
                foreign = chances.LastChanceId;
        }

        TScaleWindowContext context;
        context.Customers = &customers;
        context.Locations = &locations;
        context.User.Id = owner;
        context.User.UserType = utUser;
        context.User.FirstName = QStringLiteral("Anna");
        context.User.LastName = QStringLiteral("Nowak");

        // Each window lives in its own block, so it is destroyed before the next one; every
        // language writes the same file names with a pl or en suffix.
        for (int lang : {TModuleDispacher::Polish, TModuleDispacher::English}) {
            TModuleDispacher::SetActiveLanguage(lang);
            const QString suffix = lang == TModuleDispacher::Polish ? QStringLiteral("pl") : QStringLiteral("en");
            {
                TFormCustChansesList w(context, &chances);
                w.resize(1000, 320);
                w.Action("actShowAllChances")->trigger();
                Save(&w, out + QStringLiteral("/chance-list-%1.png").arg(suffix));
                // Opens the search panel, types "kra" and reloads the list, so the second picture
                // shows the filtered state.
                w.Action("AkcCustomerSearch")->trigger();
                w.SearchPanel()->Edit()->setText(QStringLiteral("kra"));
                w.ShowAllClick();
                Save(&w, out + QStringLiteral("/chance-list-search-%1.png").arg(suffix));
            }
            {
                TFormChance w(context, &chances, shown);
                w.resize(760, 520);
                Save(&w, out + QStringLiteral("/chance-window-%1.png").arg(suffix));
                // The chance window's tabs are indexed with TFormCustomer's constants.
                w.Tabs()->setCurrentIndex(TFormCustomer::TabAddresses);
                Save(&w, out + QStringLiteral("/chance-window-addresses-%1.png").arg(suffix));
            }
            {
                TFormCustChanceDetail w(&customers, &chances, owner, utUser, nullptr, shown);
                Save(&w, out + QStringLiteral("/chance-detail-edit-%1.png").arg(suffix));
            }
            {
                // The same user opens the chance written by other; the file name marks this as the
                // read-only view.
                TFormCustChanceDetail w(&customers, &chances, owner, utUser, nullptr, foreign);
                Save(&w, out + QStringLiteral("/chance-detail-readonly-%1.png").arg(suffix));
            }
            {
                TFormChanceSourceList w(false, source, &chances, nullptr);
                w.resize(420, 320);
                Save(&w, out + QStringLiteral("/chance-source-list-%1.png").arg(suffix));
            }
            {
                TFormChanceSourceDetail w(&chances, nullptr, source, QStringLiteral("Strona internetowa"));
                Save(&w, out + QStringLiteral("/chance-source-detail-%1.png").arg(suffix));
            }
        }
    } catch (const std::exception &e) {
        // The message is printed and the tool returns 1; files written before the failure stay in
        // place.
        std::printf("failed: %s\n", e.what());
        return 1;
    }
    return 0;
}
