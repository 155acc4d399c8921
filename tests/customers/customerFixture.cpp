/*
 * Builds test rows by running one SQL statement at a time through a single fixture transaction,
 * and keeps one shared test environment per database mode. Every helper goes through Exec, which
 * commits after each statement and rolls back and rethrows on failure, so a helper's row is
 * committed by the time it returns. Rows that many inserts need, the region and the scale
 * dictionaries and capacity, are inserted on first use and their ids cached in the fixture for its
 * lifetime. TCustomerEnv::Get creates an environment lazily per mode, and DropAll deletes all of
 * them before the shared databases are dropped.
 */
#include "customerFixture.h"

#include "fbConnection.h"
#include "fbQuery.h"
#include "fbTransaction.h"
#include "modCustomerManager.h"

#include <QMap>

// The fixture keeps a reference to the connection, so the connection must outlive it; TCustomerEnv
// resets Fix before Connection.
TCustomerFixture::TCustomerFixture(TFbConnection &connection)
    : FConnection(connection), FTrans(std::make_unique<TFbTransaction>(connection, QStringLiteral("fixture")))
{}

TCustomerFixture::~TCustomerFixture() = default;

// Returns 0 for statements without RETURNING, such as the DELETEs of ClearParties.
qint32 TCustomerFixture::Exec(const QString &sql)
{
    qint32 id = 0;
    try {
        TFbQuery q(*FTrans, sql);
        q.Execute();
        // A case-insensitive substring test decides whether a result field exists to read.
        if (sql.contains(QLatin1String("RETURNING"), Qt::CaseInsensitive))
            id = q.Field(0).AsInt();
        FTrans->Commit();
    } catch (...) {
        // Rolling back before rethrowing leaves FTrans usable for the next Exec after a failed
        // statement.
        FTrans->Rollback();
        throw;
    }
    return id;
}

qint32 TCustomerFixture::City(const QString &name)
{
    // The first call inserts one country and one region; every later city, including CityA and
    // CityB of TCustomerEnv, goes into that cached region. ClearParties leaves these tables alone,
    // so the cache stays valid.
    if (FRegion == 0) {
        const qint32 country = Exec(QStringLiteral("INSERT INTO KRAJE (NAZWA) VALUES ('Polska Testowa') RETURNING ID"));
        FRegion = Exec(QStringLiteral("INSERT INTO REGIONY (ID_KRAJ, NAZWA) VALUES (%1, 'Region testowy') RETURNING ID")
                           .arg(country));
    }
    return Exec(QStringLiteral("INSERT INTO MIASTA (ID_REGION, NAZWA) VALUES (%1, %2) RETURNING ID")
                    .arg(FRegion)
                    .arg(SqlText(name)));
}

qint32 TCustomerFixture::User(const QString &firstName, const QString &surname, int userType)
{
    // Logins come from a per-fixture counter, so the first user gets login1 and the second login2,
    // whatever the names.
    return Exec(QStringLiteral("INSERT INTO UZYTKOWNICY (IMIE, NAZWISKO, LOGIN, TYP_UZYTKOWNIKA, AKTYWNY) "
                               "VALUES (%1, %2, %3, %4, 1) RETURNING ID")
                    .arg(SqlText(firstName), SqlText(surname), SqlText(QStringLiteral("login%1").arg(++FLogins)))
                    .arg(userType));
}

// QString::arg fills the lowest remaining placeholder, so the chained calls must follow %1..%4 in
// order.
qint32 TCustomerFixture::Party(int partyType, const QString &name, qint32 cityId, qint32 authorId, qint32 custTypeId)
{
    const qint32 id = Exec(QStringLiteral("INSERT INTO KLIENCI (TYP, NAZWA, ID_TYP_KLIENT, ID_AUTOR) "
                                          "VALUES (%1, %2, %3, %4) RETURNING ID")
                               .arg(partyType)
                               .arg(SqlText(name))
                               .arg(custTypeId)
                               .arg(authorId));
    // The address of type 3 is inserted with every party. InstallationAddress uses type 1 instead.
    Exec(QStringLiteral("INSERT INTO ADRESY (ID_KLIENT, ID_TYP_ADRES, ID_MIASTO, ULICA, POCZTA) "
                        "VALUES (%1, 3, %2, 'Główna 1', '00-001') RETURNING ID")
             .arg(id)
             .arg(cityId));
    return id;
}

qint32 TCustomerFixture::CustType(const QString &name, int iconIndex)
{
    return Exec(QStringLiteral("INSERT INTO KLIENCI_TYPY (NAZWA, INDEX_IKONY) VALUES (%1, %2) RETURNING ID")
                    .arg(SqlText(name))
                    .arg(iconIndex));
}

qint32 TCustomerFixture::ScaleType(qint32 producerId, const QString &name)
{
    return Exec(QStringLiteral("INSERT INTO WAGI_TYPY (ID_PRODUCENT, NAZWA) VALUES (%1, %2) RETURNING ID")
                    .arg(producerId)
                    .arg(SqlText(name)));
}

qint32 TCustomerFixture::ScaleKind(qint32 typeId, const QString &name)
{
    return Exec(QStringLiteral("INSERT INTO WAGI_RODZAJE (ID_TYP_WAGI, NAZWA) VALUES (%1, %2) RETURNING ID")
                    .arg(typeId)
                    .arg(SqlText(name)));
}

// The table name is substituted into the SQL text as given.
qint32 TCustomerFixture::DictionaryRow(const QString &table, const QString &name)
{
    return Exec(QStringLiteral("INSERT INTO %1 (NAZWA) VALUES (%2) RETURNING ID").arg(table, SqlText(name)));
}

qint32 TCustomerFixture::InstallationAddress(qint32 customerId, qint32 cityId)
{
    return Exec(QStringLiteral("INSERT INTO ADRESY (ID_KLIENT, ID_TYP_ADRES, ID_MIASTO, ULICA, POCZTA) "
                               "VALUES (%1, 1, %2, 'Przemysłowa 5', '00-002') RETURNING ID")
                    .arg(customerId)
                    .arg(cityId));
}

qint32 TCustomerFixture::Scale(qint32 customerId, qint32 producerId, qint32 kindId, qint32 cityId, qint32 addressId)
{
    // FStatus is the marker for all four cached rows: the first Scale call inserts a status, a
    // sensor type, an indicator type and a 3000 capacity, and later calls reuse them.
    if (FStatus == 0) {
        FStatus = DictionaryRow(QStringLiteral("WAGI_STATUSY"), QStringLiteral("Czynna"));
        FSensor = DictionaryRow(QStringLiteral("WAGI_TYPY_CZUJNIKOW"), QStringLiteral("Tensometr"));
        FIndicator = DictionaryRow(QStringLiteral("WAGI_TYPY_MIERNIKOW"), QStringLiteral("Miernik"));
        FCapacity = Exec(QStringLiteral("INSERT INTO WAGI_NOSNOSCI (WARTOSC, WARTOSC_2, WARTOSC_3) "
                                        "VALUES (3000, 0, 0) RETURNING ID"));
    }
    // Zero or a negative id means a new installation address of the customer in cityId.
    if (addressId <= 0)
        addressId = InstallationAddress(customerId, cityId);
    // The nine placeholders are filled in order by the chained arg calls. The serial counter gives
    // SN-1, SN-2 and so on, per fixture.
    return Exec(QStringLiteral("INSERT INTO WAGI (ID_KLIENT, ID_PRODUCENT, ID_RODZAJ, ID_NOSNOSC, ID_TYP_CZUJNIKA, "
                               "ID_TYP_MIERNIKA, ID_STATUS, ID_ADRES, NR_SERYJNY) "
                               "VALUES (%1, %2, %3, %4, %5, %6, %7, %8, 'SN-%9') RETURNING ID")
                    .arg(customerId)
                    .arg(producerId)
                    .arg(kindId)
                    .arg(FCapacity)
                    .arg(FSensor)
                    .arg(FIndicator)
                    .arg(FStatus)
                    .arg(addressId)
                    .arg(++FSerial));
}

qint32 TCustomerFixture::Event(qint32 partyId, const QString &orderNumber, const QString &date)
{
    // The event is inserted with type and status 3; its link to the party is a separate row in
    // ZDARZENIA_KLIENCI, so the event id must be read first.
    const qint32 id = Exec(QStringLiteral("INSERT INTO ZDARZENIA (ID_TYP, ID_STATUS, DATA, OPIS, NR_SUBIEKT) "
                                          "VALUES (3, 3, %1, 'Wizyta', %2) RETURNING ID")
                               .arg(SqlText(date), SqlText(orderNumber)));
    Exec(QStringLiteral("INSERT INTO ZDARZENIA_KLIENCI (ID_ZDARZENIE, ID_KLIENT) VALUES (%1, %2) RETURNING ID")
             .arg(id)
             .arg(partyId));
    return id;
}

void TCustomerFixture::Link(qint32 userId, qint32 partyId)
{
    Exec(QStringLiteral("INSERT INTO UZYTKOWNICY_KLIENCI (ID_UZYTKOWNIK, ID_KLIENT) VALUES (%1, %2) RETURNING ID")
             .arg(userId)
             .arg(partyId));
}

// Referencing rows go before the rows they point to, as the inserts show: scales use kinds, kinds
// use types, and types and scales use parties. Users, cities and the cached dictionaries stay.
void TCustomerFixture::ClearParties()
{
    Exec(QStringLiteral("DELETE FROM ZDARZENIA"));
    Exec(QStringLiteral("DELETE FROM WAGI"));
    Exec(QStringLiteral("DELETE FROM WAGI_RODZAJE"));
    Exec(QStringLiteral("DELETE FROM WAGI_TYPY"));
    Exec(QStringLiteral("DELETE FROM KLIENCI"));
}

// ---------------------------------------------------------------------

namespace {

// A function-local static map of raw pointers, one per mode; the pointers are deleted only by
// DropAll.
QMap<TFbTestMode, TCustomerEnv *> &Envs()
{
    static QMap<TFbTestMode, TCustomerEnv *> envs;
    return envs;
}

} // namespace

// Construction order matters: the connection feeds the module, the module feeds both managers, and
// the fixture shares the same connection. Both cities share the fixture's single region.
TCustomerEnv::TCustomerEnv(TFbTestMode mode)
{
    TTestDatabase &db = TTestDatabase::SharedWithSchema(mode);
    Connection = db.Connect();
    Module = std::make_unique<TModuleCustomerManager>(*Connection);
    Customers = std::make_unique<TCustomerManager>(TCustomerManager::KindCustomers, *Module);
    Producers = std::make_unique<TCustomerManager>(TCustomerManager::KindProducers, *Module);
    Fix = std::make_unique<TCustomerFixture>(*Connection);
    CityA = Fix->City(QStringLiteral("Kraków"));
    CityB = Fix->City(QStringLiteral("Łódź"));
    UserId = Fix->User(QStringLiteral("Jan"), QStringLiteral("Kowalski"), 1);
}

// Everything that uses the connection is reset before it.
TCustomerEnv::~TCustomerEnv()
{
    Customers.reset();
    Producers.reset();
    Fix.reset();
    Module.reset();
    Connection.reset();
}

TCustomerEnv &TCustomerEnv::Get(TFbTestMode mode)
{
    // operator[] inserts a null slot on the first lookup of a mode. Binding a reference to the
    // pointer lets the new environment be stored in place. If the constructor throws, the slot
    // stays null and the next Get tries again.
    TCustomerEnv *&env = Envs()[mode];
    if (!env)
        env = new TCustomerEnv(mode);
    return *env;
}

void TCustomerEnv::DropAll()
{
    // qDeleteAll deletes the environments and their connections before the databases are dropped.
    // Clearing the map removes the pointers so a later Get builds afresh.
    qDeleteAll(Envs());
    Envs().clear();
    TTestDatabase::DropShared();
}
