// The scale procedures of the server, called with the statements of the
// scale manager's data module: that every statement fits its procedure, and
// the rules the server keeps - duplicates, the installation address of a
// scale, attribute links and record people dropped on a change, the events
// of the records, what deletes take with them or refuse, the scale list's
// filters and the data of the reports.

#include "fbConnection.h"
#include "fbError.h"
#include "fbQuery.h"
#include "fbTransaction.h"
#include "modScaleModule.h"
#include "testDatabase.h"
#include "zorConstants.h"

#include <QDateTime>
#include <QHash>
#include <QTest>
#include <QVariant>

#include <functional>

namespace {

// Runs the server procedures behind TModuleScaleManager's Sql... statements directly, without the
// manager objects. Small helpers bind named inputs from a list of name/value pairs and read the
// output row, or every selected row, into maps from column name to text. Each helper call runs in
// a transaction of its own and commits, so every step sees the one before, and a failing call
// takes back only its own writes. All tests share one database per mode, built once from the
// schema and the fixture. New scales therefore take fresh serials, and checks on lists filter out
// rows that other tests added. Refusals show up either as return codes in NEW_ID (0 for unfitting
// values, -1 for duplicates) or as raised errors, whose text Failure collects.
const QString Fixture = QStringLiteral(TREMOLA_SCALE_FIXTURE);

// Rows made by the fixture.
enum : qint32 {
    // One number names rows of different tables, so a constant is only meaningful in the input or
    // column it is bound to.
    UserJan = 11,
    UserAnna = 12,
    UserPiotr = 13, // limited access, configured for CustBeta only
    CustAlfa = 11,
    CustBeta = 12,
    ProdWagi = 13,
    ProdInny = 14,
    ContactEwa = 11, // of CustAlfa
    CityKrakow = 11,
    CityWieliczka = 12,
    KindTruck = 11,    // of type WPT (ProdWagi)
    KindPlatform = 12, // of type WPT (ProdWagi)
    KindShop = 13,     // of type PUE (ProdInny)
    TypeWpt = 11,
    Capacity60t = 11,
    Capacity1500 = 12, // 1500, 0, 3000
    SensorC3 = 11,
    MeasM1 = 11,
    StatusWorking = 11,
    AttrPrinter = 11,
    AttrSteel = 12,
    AttrIp68 = 13,
    ServiceReview = 11,
    ColourBlue = 11,
    LegalFirst = 11,
    Scale1 = 11, // of CustAlfa, contact Ewa, capacities 1500/0/3000
    Scale2 = 12, // of CustBeta
};

using M = TModuleScaleManager;
using TRow = QHash<QString, QString>;
using TValues = QList<QPair<QString, QVariant>>;

// Picks the setter from the QVariant's stored type. An empty QVariant binds NULL, int and double
// bind as numbers, and QDateTime binds as a timestamp. Every other type goes through its string
// form. So a TScaleArgs Contact left empty sends NULL, while a qint32 wrapped in a QVariant lands
// in the Int case.
void Bind(TFbQuery &q, const TValues &values)
{
    for (const auto &[name, value] : values) {
        TFbParam p = q.ParamByName(name);
        switch (value.typeId()) {
        case QMetaType::UnknownType: p.SetNull(); break;
        case QMetaType::Int: p.SetInt(value.toInt()); break;
        case QMetaType::Double: p.SetDouble(value.toDouble()); break;
        case QMetaType::QDateTime: p.SetDateTime(value.toDateTime()); break;
        default: p.SetString(value.toString()); break;
        }
    }
}

TRow ReadRow(TFbQuery &q)
{
    TRow row;
    for (int i = 0; i < q.FieldCount(); ++i)
        row.insert(q.Field(i).Name(), q.Field(i).AsString());
    return row;
}

// Runs an executable statement (EXECUTE PROCEDURE, DML) on a transaction of
// its own and commits; the outputs. Throws TFbError after a rollback.
TRow Execute(TFbConnection &c, const QString &sql, const TValues &values = {})
{
    // The outputs are read before Commit. A key that is not in the returned map reads as an empty
    // string, and toInt of that is 0, which several checks below rely on. The rollback runs before
    // the rethrow, so a refused call leaves nothing of its own behind.
    TFbTransaction tr(c);
    try {
        TFbQuery q(tr, sql);
        Bind(q, values);
        q.Execute();
        const TRow row = ReadRow(q);
        tr.Commit();
        return row;
    } catch (...) {
        tr.Rollback();
        throw;
    }
}

// Every row of a select.
QList<TRow> Select(TFbConnection &c, const QString &sql, const TValues &values = {})
{
    // Rows are collected until Next reports no more, so an empty result is an empty list and not
    // an error.
    TFbTransaction tr(c, QString(), true);
    TFbQuery q(tr, sql);
    Bind(q, values);
    q.Open();
    QList<TRow> rows;
    while (q.Next())
        rows.append(ReadRow(q));
    q.Close();
    tr.Commit();
    return rows;
}

// Returns the first value of the first row, or -1 when no row came back, which a COUNT(*) never
// does. A QHash iterates in no fixed order, so this is only meaningful for a select with a single
// column.
qint64 Count(TFbConnection &c, const QString &sql, const TValues &values = {})
{
    const QList<TRow> rows = Select(c, sql, values);
    return rows.isEmpty() ? -1 : rows.first().constBegin().value().toLongLong();
}

// The server's text of a failing call, empty when the call went through.
QString Failure(const std::function<void()> &call)
{
    // Only TFbError is caught; any other exception passes through. Callers look for an exception
    // or constraint name in the returned text.
    try {
        call();
    } catch (const TFbError &e) {
        return QString::fromUtf8(e.what());
    }
    return {};
}

// Produces the case name, a slash and the mode's name, so data rows stay unique across modes.
QByteArray Tag(const char *name, TFbTestMode mode)
{
    return QByteArray(name) + '/' + TTestDatabase::ModeName(mode).toLatin1();
}

// The values of a scale save, in the names of the program's statement.
struct TScaleArgs {
    qint32 Id = 0;
    QString Serial;
    qint32 Producer = ProdWagi;
    qint32 Customer = CustAlfa;
    qint32 Kind = KindTruck;
    QVariant Contact; // NULL: none
    qint32 City = CityKrakow;
    QString Street = QStringLiteral("ul. Wagowa 1");
    QString Post = QString::fromUtf8("30-001 Kraków");
    // Sensor count and cable length inputs. A count of 1000 is one of the values the save refuses.
    qint32 Sensors = 4;
    qint32 Cable = 12;

    // Yields every input of the save by its parameter name. Order does not matter, because Bind
    // looks each one up by name. Id 0 asks for a new scale, and an existing id updates that scale.
    // The capacity, status, sensor and meter types, note and date are fixed here, so a test that
    // needs another capacity changes the row afterwards.
    TValues Values() const
    {
        return {{QStringLiteral("ULICA"), Street},
                {QStringLiteral("ID_KONTAKT"), Contact},
                {QStringLiteral("NOTATKA"), QStringLiteral("nota")},
                {QStringLiteral("DATA"), QDateTime(QDate(2024, 5, 2), QTime(12, 0))},
                {QStringLiteral("POCZTA"), Post},
                {QStringLiteral("ID_STATUS"), int(StatusWorking)},
                {QStringLiteral("NR_SERYJNY"), Serial},
                {QStringLiteral("SYMBOL"), QStringLiteral("PL 01 001")},
                {QStringLiteral("LICZBA_CZUJNIKOW"), Sensors},
                {QStringLiteral("DLUGOSC_KABLA"), Cable},
                {QStringLiteral("ID_MIASTO"), City},
                {QStringLiteral("ID_TYP_MIERNIKA"), int(MeasM1)},
                {QStringLiteral("ID_TYP_CZUJNIKA"), int(SensorC3)},
                {QStringLiteral("ID_KLIENT"), Customer},
                {QStringLiteral("ID_NOSNOSC"), int(Capacity60t)},
                {QStringLiteral("ID_RODZAJ"), Kind},
                {QStringLiteral("ID_PRODUCENT"), Producer},
                {QStringLiteral("ID"), Id}};
    }
};

// The record saves with the values that differ between them.
enum TRecordKind { Legal, Service, Assembly };

// The date every record save passes as its start, service or installation date. Service and
// installation events carry it as their date.
const QDateTime RecordDay(QDate(2024, 3, 4), QTime(9, 30));
// The expiry of the verifications the tests save; their events carry it.
const QDateTime LegalExpiry(QDate(2026, 4, 30), QTime(23, 59, 59));

// Saves a record of the scale (id 0: a new one); NEW_ID and the event id.
QPair<qint32, qint32> SaveRecord(TFbConnection &c, TRecordKind kind, qint32 scale, qint32 id, const QString &note,
                                 qint32 status = zorEventStatus::ToDo)
{
    // The inputs shared by all three saves go first. The switch then adds the dates and type id
    // each statement takes, and chooses the output that holds the event id: NEW_ID_ZDARZENIE for a
    // verification, ID_ZDARZENIE for the other two. Returns the record id and the event id. A
    // refused save gives a NEW_ID of 0.
    TValues v{{QStringLiteral("ID_AUTOR"), int(UserJan)},
              {QStringLiteral("ID_STATUS"), status},
              {QStringLiteral("ID_WAGA"), scale},
              {QStringLiteral("NOTATKA"), note},
              {QStringLiteral("ID"), id},
              {QStringLiteral("NR_SUBIEKT"), QStringLiteral("ZK 7/2024")}};
    QString sql, eventColumn;
    switch (kind) {
    case Legal:
        sql = M::SqlSaveLegalisation;
        eventColumn = QStringLiteral("NEW_ID_ZDARZENIE");
        v.append({QStringLiteral("DATA_START"), RecordDay});
        v.append({QStringLiteral("DATA_STOP"), LegalExpiry});
        v.append({QStringLiteral("ID_TYP_LEGALIZACJI"), int(LegalFirst)});
        break;
    case Service:
        sql = M::SqlSaveService;
        eventColumn = QStringLiteral("ID_ZDARZENIE");
        v.append({QStringLiteral("DATA_SERWISU"), RecordDay});
        v.append({QStringLiteral("ID_TYP_SERWISU"), int(ServiceReview)});
        break;
    case Assembly:
        sql = M::SqlSaveAssembly;
        eventColumn = QStringLiteral("ID_ZDARZENIE");
        v.append({QStringLiteral("DATA_MONTAZU"), RecordDay});
        // Installation saves also take a ground date, fixed a few days before RecordDay.
        v.append({QStringLiteral("DATA_PODLOZE"), QDateTime(QDate(2024, 3, 1), QTime(0, 0))});
        break;
    }
    // Execute commits, so the record and its event exist for the calls that follow.
    const TRow r = Execute(c, sql, v);
    return {r.value(QStringLiteral("NEW_ID")).toInt(), r.value(eventColumn).toInt()};
}

// People are attached through the record's event id, not its record id.
void AddUser(TFbConnection &c, qint32 event, qint32 user)
{
    Execute(c, M::SqlAddRecordUser, {{QStringLiteral("ID_ZDARZENIE"), event}, {QStringLiteral("ID_UZYTKOWNIK"), user}});
}

} // namespace

class TestScaleProcedures : public QObject {
    Q_OBJECT
    int FSerial = 0;

    // Every test takes a new connection to its mode's shared database and drops it when the test
    // ends.
    static std::unique_ptr<TFbConnection> Connect(TFbTestMode mode) { return TTestDatabase::Shared(mode).Connect(); }

    // A serial number no test used before.
    QString NewSerial() { return QStringLiteral("T-%1").arg(++FSerial, 4, 10, QLatin1Char('0')); }

    // Returns NEW_ID: the scale id on success, -1 for a duplicate serial of the same producer, and
    // 0 for a refused save.
    qint32 SaveScale(TFbConnection &c, const TScaleArgs &a)
    {
        return Execute(c, M::SqlSaveScale, a.Values()).value(QStringLiteral("NEW_ID")).toInt();
    }
    // A scale with default arguments and a fresh serial, for tests that need some scale to attach
    // records, events or reports to.
    qint32 NewScale(TFbConnection &c, qint32 customer = CustAlfa)
    {
        TScaleArgs a;
        a.Serial = NewSerial();
        a.Customer = customer;
        return SaveScale(c, a);
    }
    // Keeps the server's row order, so comparing with a list checks the order too.
    static QList<qint32> Ids(const QList<TRow> &rows, const char *column)
    {
        QList<qint32> ids;
        for (const TRow &r : rows)
            ids.append(r.value(QString::fromLatin1(column)).toInt());
        return ids;
    }

private Q_SLOTS:
    // Only modes without a skip reason are built, schema first and then the fixture that needs its
    // tables.
    void initTestCase()
    {
        for (TFbTestMode mode : TTestDatabase::Modes()) {
            if (!TTestDatabase::SkipReason(mode).isEmpty())
                continue;
            try {
                TTestDatabase &db = TTestDatabase::Shared(mode);
                db.CreateWithSchema();
                db.RunScript(Fixture);
            }
            TREMOLA_DB_CATCH
        }
    }
    // Drops every shared database after the last slot.
    void cleanupTestCase() { TTestDatabase::DropShared(); }

    // Every statement of the data module prepares against the schema (the
    // procedure exists, takes that many inputs, has the selected columns),
    // and the executed ones return the outputs the program reads.
    void programStatementsFitTheProcedures_data()
    {
        QTest::addColumn<TFbTestMode>("mode");
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QStringList>("outputs");
        const QStringList newId{QStringLiteral("NEW_ID")};
        const QStringList name{QStringLiteral("NAZWA")};
        const QStringList none;
        // Columns that every report returns. Each report's row appends its own columns to these.
        const QStringList reportColumns =
            QStringLiteral("PRODUCENT KONTRAHENT TYP_WAGI RODZAJ_WAGI TYP_CZUJNIKOW LICZBA_CZUJNIKOW "
                           "TYP_MIERNIKA DLUGOSC_KABLA SYMBOL DATA_REALIZACJI NUMER_SERYJNY STATUS_WAGI "
                           "ADRES_MIASTO ADRES_POCZTA ADRES_ULICA NOTATKA_WAGI OSOBA_KONTAKTOWA_NAZWISKO "
                           "OSOBA_KONTAKTOWA_IMIE KONTAKT_TEL_1 ID_KONTAKT_TMP ID_ADRES NOSNOSC NOSNOSC_2 "
                           "NOSNOSC_3")
                .split(QLatin1Char(' '));
        // Splits a space-separated list into column names, to keep the long expectations readable.
        auto words = [](const char *text) { return QString::fromLatin1(text).split(QLatin1Char(' ')); };
        // Each entry holds a row name, the statement and the output columns it must expose. An
        // empty list only checks that the statement prepares.
        const QList<QPair<const char *, QPair<QString, QStringList>>> statements{
            {"ListScaleStatus", {M::SqlListScaleStatus, none}},
            {"ListScaleType", {M::SqlListScaleType, none}},
            {"ListScaleKind", {M::SqlListScaleKind, none}},
            {"ListScaleWeight", {M::SqlListScaleWeight, none}},
            {"ListSensorType", {M::SqlListSensorType, none}},
            {"ListMeasType", {M::SqlListMeasType, none}},
            {"ListLegalType", {M::SqlListLegalType, none}},
            {"ListLegalPeriod", {M::SqlListLegalPeriod, none}},
            {"ListServiceType", {M::SqlListServiceType, none}},
            {"ListColorScale", {M::SqlListColorScale, none}},
            {"ListScaleContact", {M::SqlListScaleContact, none}},
            {"AttributeList", {M::SqlAttributeList, none}},
            {"SaveScaleStatus", {M::SqlSaveScaleStatus, newId}},
            {"SaveScaleType", {M::SqlSaveScaleType, newId}},
            {"SaveScaleKind", {M::SqlSaveScaleKind, newId}},
            {"SaveScaleWeight", {M::SqlSaveScaleWeight, newId}},
            {"SaveSensorType", {M::SqlSaveSensorType, newId}},
            {"SaveMeasType", {M::SqlSaveMeasType, newId}},
            {"SaveLegalType", {M::SqlSaveLegalType, newId}},
            {"SaveServiceType", {M::SqlSaveServiceType, newId}},
            {"SaveScaleColour", {M::SqlSaveScaleColour, newId}},
            {"SaveScaleAttribute", {M::SqlSaveScaleAttribute, newId}},
            {"DeleteScale", {M::SqlDeleteScale, none}},
            {"DeleteScaleColour", {M::SqlDeleteScaleColour, none}},
            {"DeleteScaleKind", {M::SqlDeleteScaleKind, none}},
            {"DeleteMeasType", {M::SqlDeleteMeasType, none}},
            {"DeleteSensorType", {M::SqlDeleteSensorType, none}},
            {"DeleteScaleStatus", {M::SqlDeleteScaleStatus, none}},
            {"DeleteScaleType", {M::SqlDeleteScaleType, none}},
            {"DeleteScaleWeight", {M::SqlDeleteScaleWeight, none}},
            {"DeleteServiceType", {M::SqlDeleteServiceType, none}},
            {"DeleteScaleAttribute", {M::SqlDeleteScaleAttribute, none}},
            {"DeleteLegalType", {M::SqlDeleteLegalType, none}},
            {"SaveScale", {M::SqlSaveScale, newId}},
            {"AddScaleAttribute", {M::SqlAddScaleAttribute, none}},
            {"ScaleExists", {M::SqlScaleExists, {QStringLiteral("ID")}}},
            {"ScaleList", {M::SqlScaleList, none}},
            {"ScaleById",
             {M::SqlScaleById,
              words("ID ID_PRODUCENT SYMBOL ID_TYP NR_SERYJNY ID_ADRES ID_NOSNOSC ID_TYP_CZUJNIKA ID_TYP_MIERNIKA "
                    "LICZBA_CZUJNIKOW DLUGOSC_KABLA NOTATKA PRODUCENT ID_MIASTO ID_REGION ID_KRAJ MIASTO ULICA POCZTA "
                    "ID_KLIENT ID_STATUS DATA_REALIZACJI KLIENT STATUS TYP RODZAJ NOSNOSC NOSNOSC_2 NOSNOSC_3 "
                    "TYP_MIERNIKA TYP_CZUJNIKA ID_KONTAKT ID_RODZAJ ZMIANA")}},
            {"LegalisationList", {M::SqlLegalisationList, none}},
            {"FileList", {M::SqlFileList, none}},
            {"EventList", {M::SqlEventList, none}},
            {"AttributesOfScale", {M::SqlAttributesOfScale, none}},
            {"ServiceList", {M::SqlServiceList, none}},
            {"Assembly",
             {M::SqlAssembly, words("DATA_MONTAZU NR_SUBIEKT ID_AUTOR ID_STATUS INDEX_IKONY STATUS NOTATKA "
                                    "DATA_PODLOZE ID_ZDARZENIE ID AUTOR DATA_AUTOR ZMIANA")}},
            {"Production",
             {M::SqlProduction, words("DATA_ZAKONCZENIA NOTATKA SUBIEKT_NUMER KOLOR DATA_ROZPOCZECIA ID_KOLOR ID "
                                      "ID_AUTOR AUTOR DATA_AUTOR")}},
            {"Contact",
             {M::SqlContact,
              words("NAZWISKO NOTATKA STANOWISKO EMAIL TELEFON_2 TELEFON_1 IMIE ID_STANOWISKO ID_KONTAKT")}},
            {"RecordUsers", {M::SqlRecordUsers, none}},
            {"CityName", {M::SqlCityName, name}},
            {"PartyName", {M::SqlPartyName, name}},
            {"KindName", {M::SqlKindName, name}},
            {"MeasTypeName", {M::SqlMeasTypeName, name}},
            {"SensorTypeName", {M::SqlSensorTypeName, name}},
            {"StatusName", {M::SqlStatusName, name}},
            {"TypeName", {M::SqlTypeName, name}},
            {"Capacities", {M::SqlCapacities, words("NOSNOSC_3 NOSNOSC_2 NOSNOSC")}},
            {"HasEvent", {M::SqlHasEvent, {QStringLiteral("ZDARZENIE_OK")}}},
            {"HasFile", {M::SqlHasFile, {QStringLiteral("PLIK_OK")}}},
            {"SaveLegalisation", {M::SqlSaveLegalisation, words("NEW_ID NEW_ID_ZDARZENIE")}},
            {"SaveAssembly", {M::SqlSaveAssembly, words("NEW_ID ID_ZDARZENIE")}},
            {"SaveService", {M::SqlSaveService, words("NEW_ID ID_ZDARZENIE")}},
            {"SaveProduction", {M::SqlSaveProduction, newId}},
            {"AddRecordUser", {M::SqlAddRecordUser, none}},
            {"DeleteLegalisation", {M::SqlDeleteLegalisation, none}},
            {"DeleteProduction", {M::SqlDeleteProduction, none}},
            {"ReportLegal",
             {M::SqlReportLegal,
              reportColumns + words("TYP_LEGALIZACJI DATA_OD DATA_DO NOTATKA_LEGALIZACJI ID_WAGA ID_ZDARZENIE")}},
            {"ReportAssembly",
             {M::SqlReportAssembly,
              reportColumns + words("STATUS_MONTAZU DATA_MONTAZU DATA_PODLOZE NOTATKA_MONTAZU ID_WAGA ID_ZDARZENIE")}},
            {"ReportService",
             {M::SqlReportService,
              reportColumns + words("TYP_SERWISU DATA_SERWISU STATUS_SERWISU NOTATKA_SERWISU ID_WAGA ID_ZDARZENIE")}},
            {"ReportProduction",
             {M::SqlReportProduction, reportColumns
                                          + words("NUMER_SUBIEKT DATA_ROZPOCZECIA DATA_ZAKONCZENIA "
                                                  "KOLOR_FARBY NOTATKA_PRODUKCJI ID_WAGA")}},
            {"ReportScale", {M::SqlReportScale, reportColumns + words("ID_WYJ")}},
            {"ReportUsers", {M::SqlReportUsers, none}},
        };
        // One data row per statement and mode.
        for (TFbTestMode mode : TTestDatabase::Modes())
            for (const auto &s : statements)
                QTest::newRow(Tag(s.first, mode).constData()) << mode << s.second.first << s.second.second;
    }
    void programStatementsFitTheProcedures()
    {
        QFETCH(TFbTestMode, mode);
        QFETCH(QString, sql);
        QFETCH(QStringList, outputs);
        TREMOLA_REQUIRE_DB_MODE(mode);
        try {
            auto c = Connect(mode);
            TFbTransaction tr(*c, QString(), true);
            TFbQuery q(tr);
            // Prepare checks the statement against the schema without running it. Nothing is
            // written, and the inputs need no values.
            q.Prepare(sql);
            // FieldIndex gives a negative value for a column the prepared statement lacks, and the
            // missing column's name becomes the failure message.
            for (const QString &column : outputs)
                QVERIFY2(q.FieldIndex(column) >= 0, qPrintable(column));
            // Nothing needs keeping, so the transaction is rolled back.
            tr.Rollback();
        }
        TREMOLA_DB_CATCH
    }

    // Every dictionary save: added, renamed, a name of another entry in
    // other letter case refused with -1, a blank name refused with 0.
    void dictionarySavesRefuseDuplicatesAndBlanks_data()
    {
        QTest::addColumn<TFbTestMode>("mode");
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("existing"); // a name the fixture holds
        QTest::addColumn<TValues>("extra");    // the other inputs of the save
        // Each entry holds a tag, the save statement, a name the fixture holds, and the inputs
        // besides ID and NAZWA that the statement needs. For the type and the kind, these tie the
        // new entry to a producer or a type.
        const QList<std::tuple<const char *, QString, QString, TValues>> saves{
            {"status", M::SqlSaveScaleStatus, QStringLiteral("Sprawna"), {}},
            {"type", M::SqlSaveScaleType, QStringLiteral("WPT"), {{QStringLiteral("ID_PRODUCENT"), int(ProdWagi)}}},
            {"kind",
             M::SqlSaveScaleKind,
             QStringLiteral("Samochodowa"),
             {{QStringLiteral("ID_TYP_WAGI"), int(TypeWpt)}}},
            {"sensor", M::SqlSaveSensorType, QStringLiteral("C3"), {}},
            {"indicator", M::SqlSaveMeasType, QStringLiteral("M1"), {}},
            {"legal type",
             M::SqlSaveLegalType,
             QStringLiteral("Legalizacja ponowna"),
             {{QStringLiteral("ID_LEGALIZACJE_OKRESY"), 2}, {QStringLiteral("OKRES_WAZNOSCI_MIESIECY"), 12}}},
            {"service type", M::SqlSaveServiceType, QString::fromUtf8("Przegląd"), {}},
            {"colour", M::SqlSaveScaleColour, QStringLiteral("RAL 5015"), {}},
            {"attribute", M::SqlSaveScaleAttribute, QStringLiteral("Drukarka"), {}},
        };
        for (TFbTestMode mode : TTestDatabase::Modes())
            for (const auto &[tag, sql, existing, extra] : saves)
                QTest::newRow(Tag(tag, mode).constData()) << mode << sql << existing << extra;
    }
    void dictionarySavesRefuseDuplicatesAndBlanks()
    {
        QFETCH(TFbTestMode, mode);
        QFETCH(QString, sql);
        QFETCH(QString, existing);
        QFETCH(TValues, extra);
        TREMOLA_REQUIRE_DB_MODE(mode);
        try {
            auto c = Connect(mode);
            // Adds ID and NAZWA to a copy of the extra inputs and returns NEW_ID: the new or kept
            // id, -1 for a duplicate name, or 0 for a blank one.
            auto save = [&](qint32 id, const QString &name) {
                TValues v = extra;
                v.append({QStringLiteral("ID"), id});
                v.append({QStringLiteral("NAZWA"), name});
                return Execute(*c, sql, v).value(QStringLiteral("NEW_ID")).toInt();
            };
            // The name includes the mode's name, so rows for different modes save different names.
            const QString name = QStringLiteral("Nowa pozycja %1").arg(TTestDatabase::ModeName(mode));
            const qint32 id = save(0, name);
            QVERIFY(id > 0);
            // The upper-case copy of the new name counts as the same name and is refused with -1.
            QCOMPARE(save(0, name.toUpper()), -1);
            // Renaming the new entry to a fixture name in lower case is refused too, so the
            // duplicate check also compares against other entries on update.
            QCOMPARE(save(id, existing.toLower()), -1);
            // Renaming to a free name returns the entry's own id.
            QCOMPARE(save(id, name + QStringLiteral(" 2")), id);
            // Blank names are refused with 0, whether spaces only or empty, and on insert as well
            // as on update.
            QCOMPARE(save(0, QStringLiteral("   ")), 0);
            QCOMPARE(save(id, QString()), 0);
        }
        TREMOLA_DB_CATCH
    }

    // A capacity set is a duplicate by its three values; the first must be
    // above 0.
    void capacitySetsAreUniqueByTheirValues_data() { TTestDatabase::AddModeRows(); }
    void capacitySetsAreUniqueByTheirValues()
    {
        QFETCH(TFbTestMode, mode);
        TREMOLA_REQUIRE_DB_MODE(mode);
        try {
            auto c = Connect(mode);
            auto save = [&](qint32 id, double a, double b, double d) {
                return Execute(*c, M::SqlSaveScaleWeight,
                               {{QStringLiteral("ID"), id},
                                {QStringLiteral("WARTOSC"), a},
                                {QStringLiteral("WARTOSC_2"), b},
                                {QStringLiteral("WARTOSC_3"), d}})
                    .value(QStringLiteral("NEW_ID"))
                    .toInt();
            };
            // Each mode starts from its own first value.
            const double base = mode == TFbTestMode::Local ? 700.5 : 800.5;
            const qint32 id = save(0, base, 0, 0);
            QVERIFY(id > 0);
            // The identical triple is a duplicate, so the save returns -1.
            QCOMPARE(save(0, base, 0, 0), -1);
            // With capacities a duplicate needs all three values equal; a set differing only in
            // its third value is a new one.
            QCOMPARE(save(0, 1500, 0, 3000), -1); // the fixture's set
            // Changing only the third value to 3000 makes a new set, so a positive id comes back.
            QVERIFY(save(0, base, 0, 3000) > 0);
            // Saving an existing set with its own values returns its id, not -1.
            QCOMPARE(save(id, base, 0, 0), id);
            // A first value of 0 is refused with 0, even though the second value is set.
            QCOMPARE(save(0, 0, 10, 0), 0);
            // A negative second value is refused with 0 too, although the first value would make a
            // new set.
            QCOMPARE(save(0, base + 1, -1, 0), 0);
        }
        TREMOLA_DB_CATCH
    }

    // -1 only for the same serial number (in any letter case) of the same
    // producer; the scale keeps its own serial when saved again.
    void serialNumberIsUniquePerProducer_data()
    {
        QTest::addColumn<TFbTestMode>("mode");
        QTest::addColumn<int>("producer");
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("sameCase");
        QTest::addColumn<int>("expected"); // -1 a duplicate, 1 saved
        for (TFbTestMode mode : TTestDatabase::Modes()) {
            // The same producer with another kind of the same type: the kind plays no part, only
            // producer and serial.
            QTest::newRow(Tag("same producer", mode).constData())
                << mode << int(ProdWagi) << int(KindPlatform) << true << -1;
            QTest::newRow(Tag("same producer, other case", mode).constData())
                << mode << int(ProdWagi) << int(KindTruck) << false << -1;
            // The other producer needs KindShop, a kind of its own type; otherwise the save would
            // be refused with 0 instead of succeeding.
            QTest::newRow(Tag("other producer", mode).constData())
                << mode << int(ProdInny) << int(KindShop) << true << 1;
        }
    }
    void serialNumberIsUniquePerProducer()
    {
        QFETCH(TFbTestMode, mode);
        QFETCH(int, producer);
        QFETCH(int, kind);
        QFETCH(bool, sameCase);
        QFETCH(int, expected);
        TREMOLA_REQUIRE_DB_MODE(mode);
        try {
            auto c = Connect(mode);
            TScaleArgs first;
            // The mixed-case prefix makes toUpper change the string, for example Ab-T-0001 becomes
            // AB-T-0001. Without it, a serial of only capitals and digits would stay the same and
            // the other-case row would repeat the same-case one.
            first.Serial = QStringLiteral("Ab-") + NewSerial();
            first.Id = SaveScale(*c, first);
            QVERIFY(first.Id > 0);
            // Saving the first scale again with its own serial returns its id: a scale never
            // clashes with itself.
            QCOMPARE(SaveScale(*c, first), first.Id);

            TScaleArgs second;
            second.Serial = sameCase ? first.Serial : first.Serial.toUpper();
            second.Producer = producer;
            second.Kind = kind;
            const qint32 result = SaveScale(*c, second);
            // For a success only a positive id can be checked, since the new id is not known in
            // advance.
            if (expected < 0)
                QCOMPARE(result, -1);
            else
                QVERIFY(result > 0);
        }
        TREMOLA_DB_CATCH
    }

    // What a scale save refuses with 0 before writing anything.
    void scaleSaveRefusesUnfittingValues_data()
    {
        QTest::addColumn<TFbTestMode>("mode");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QVariant>("value");
        for (TFbTestMode mode : TTestDatabase::Modes()) {
            QTest::newRow(Tag("blank serial", mode).constData()) << mode << "serial" << QVariant(QStringLiteral(" "));
            // KindShop belongs to the other producer's type while the producer stays ProdWagi.
            QTest::newRow(Tag("kind of another producer", mode).constData()) << mode << "kind" << QVariant(KindShop);
            // CustBeta is a customer, not a producer; in the next row ProdInny is a producer used
            // as the customer.
            QTest::newRow(Tag("producer is a customer", mode).constData())
                << mode << "producer" << QVariant(int(CustBeta));
            QTest::newRow(Tag("customer is a producer", mode).constData())
                << mode << "customer" << QVariant(int(ProdInny));
            // ContactEwa belongs to CustAlfa, while the test sets the customer to CustBeta.
            QTest::newRow(Tag("contact of another customer", mode).constData())
                << mode << "contact" << QVariant(int(ContactEwa));
            QTest::newRow(Tag("no city", mode).constData()) << mode << "city" << QVariant(0);
            QTest::newRow(Tag("1000 sensors", mode).constData()) << mode << "sensors" << QVariant(1000);
            // A nonzero id that names no scale is refused rather than inserted as a new scale.
            QTest::newRow(Tag("scale that does not exist", mode).constData()) << mode << "id" << QVariant(99999);
        }
    }
    void scaleSaveRefusesUnfittingValues()
    {
        QFETCH(TFbTestMode, mode);
        QFETCH(QString, field);
        QFETCH(QVariant, value);
        TREMOLA_REQUIRE_DB_MODE(mode);
        try {
            auto c = Connect(mode);
            TScaleArgs a;
            a.Serial = NewSerial();
            a.Customer = CustBeta; // Ewa is a contact of Alfa
            // Only the field named by the row changes and everything else stays a valid scale, so
            // the 0 comes from that field alone.
            if (field == QLatin1String("serial"))
                a.Serial = value.toString();
            else if (field == QLatin1String("kind"))
                a.Kind = value.toInt();
            else if (field == QLatin1String("producer"))
                a.Producer = value.toInt();
            else if (field == QLatin1String("customer"))
                a.Customer = value.toInt();
            else if (field == QLatin1String("contact"))
                a.Contact = value;
            else if (field == QLatin1String("city"))
                a.City = value.toInt();
            else if (field == QLatin1String("sensors"))
                a.Sensors = value.toInt();
            else if (field == QLatin1String("id"))
                a.Id = value.toInt();
            // Counts taken before the save show that a refusal writes neither a scale row nor an
            // address row.
            const qint64 scales = Count(*c, QStringLiteral("SELECT COUNT(*) FROM WAGI"));
            const qint64 addresses = Count(*c, QStringLiteral("SELECT COUNT(*) FROM ADRESY"));
            QCOMPARE(SaveScale(*c, a), 0);
            QCOMPARE(Count(*c, QStringLiteral("SELECT COUNT(*) FROM WAGI")), scales);
            QCOMPARE(Count(*c, QStringLiteral("SELECT COUNT(*) FROM ADRESY")), addresses);
        }
        TREMOLA_DB_CATCH
    }

    // A scale reads back with the type of its kind and its own installation
    // address of type 1 at its customer: written in place on a change,
    // replaced (and the old one deleted) when the customer changes.
    void scaleHasItsOwnInstallationAddress_data() { TTestDatabase::AddModeRows(); }
    void scaleHasItsOwnInstallationAddress()
    {
        QFETCH(TFbTestMode, mode);
        TREMOLA_REQUIRE_DB_MODE(mode);
        try {
            auto c = Connect(mode);
            TScaleArgs a;
            a.Serial = NewSerial();
            a.Kind = KindPlatform;
            a.Contact = int(ContactEwa);
            a.Id = SaveScale(*c, a);
            QVERIFY(a.Id > 0);
            // The by-id statement is run through Execute, so its outputs are read as a single row.
            const QString byId = M::SqlScaleById;
            TRow s = Execute(*c, byId, {{QStringLiteral("ID"), a.Id}});
            QCOMPARE(s.value("ID").toInt(), a.Id);
            QCOMPARE(s.value("ID_TYP").toInt(), int(TypeWpt));
            QCOMPARE(s.value("TYP"), QStringLiteral("WPT"));
            QCOMPARE(s.value("RODZAJ"), QStringLiteral("Platformowa"));
            QCOMPARE(s.value("ID_KONTAKT").toInt(), int(ContactEwa));
            QCOMPARE(s.value("MIASTO"), QString::fromUtf8("Kraków"));
            QCOMPARE(s.value("ID_KRAJ").toInt(), 11);
            // The address created with the scale. The checks below show it belongs to the customer
            // and has the installation type.
            const qint32 address = s.value("ID_ADRES").toInt();
            const QString ofAddress = QStringLiteral("SELECT ID_KLIENT, ID_TYP_ADRES, ID_MIASTO, ULICA FROM ADRESY "
                                                     "WHERE ID = :ID");
            QList<TRow> adr = Select(*c, ofAddress, {{QStringLiteral("ID"), address}});
            QCOMPARE(adr.size(), 1);
            QCOMPARE(adr.first().value("ID_KLIENT").toInt(), int(CustAlfa));
            QCOMPARE(adr.first().value("ID_TYP_ADRES").toInt(), int(zorAddressType::ScaleInstallation));

            // changed in place, the contact taken away
            a.City = CityWieliczka;
            a.Street = QStringLiteral("ul. Solna 9");
            a.Contact = QVariant();
            QCOMPARE(SaveScale(*c, a), a.Id);
            s = Execute(*c, byId, {{QStringLiteral("ID"), a.Id}});
            // The same address id: changing the city and street rewrites the address row instead
            // of making a new one.
            QCOMPARE(s.value("ID_ADRES").toInt(), address);
            QCOMPARE(s.value("ULICA"), QStringLiteral("ul. Solna 9"));
            QCOMPARE(s.value("MIASTO"), QStringLiteral("Wieliczka"));
            // The NULL contact reads back as empty text, and toInt turns that into 0.
            QCOMPARE(s.value("ID_KONTAKT").toInt(), 0);

            // another customer: a new address of his, the old one gone
            a.Customer = CustBeta;
            QCOMPARE(SaveScale(*c, a), a.Id);
            s = Execute(*c, byId, {{QStringLiteral("ID"), a.Id}});
            const qint32 moved = s.value("ID_ADRES").toInt();
            QVERIFY(moved != address);
            adr = Select(*c, ofAddress, {{QStringLiteral("ID"), moved}});
            QCOMPARE(adr.size(), 1);
            QCOMPARE(adr.first().value("ID_KLIENT").toInt(), int(CustBeta));
            QCOMPARE(adr.first().value("ULICA"), QStringLiteral("ul. Solna 9"));
            // The old address row is deleted, so no address of the scale stays at the former
            // customer.
            QCOMPARE(Select(*c, ofAddress, {{QStringLiteral("ID"), address}}).size(), 0);

            // a scale at a head office gets an address of its own, the head office stays
            TScaleArgs b;
            // The fixture's Scale2 is saved again with its own values. Address 13 is checked below
            // to be a head-office address that the scale no longer points at.
            b.Id = Scale2;
            b.Serial = QStringLiteral("SN-002");
            b.Producer = ProdInny;
            b.Kind = KindShop;
            b.Customer = CustBeta;
            QCOMPARE(SaveScale(*c, b), int(Scale2));
            s = Execute(*c, byId, {{QStringLiteral("ID"), int(Scale2)}});
            QVERIFY(s.value("ID_ADRES").toInt() != 13);
            QCOMPARE(Select(*c, ofAddress, {{QStringLiteral("ID"), 13}}).first().value("ID_TYP_ADRES").toInt(),
                     int(zorAddressType::HeadOffice));

            // An unknown id gives back empty outputs rather than an error, so ID reads 0 and the
            // serial is empty.
            const TRow missing = Execute(*c, byId, {{QStringLiteral("ID"), 99999}});
            QCOMPARE(missing.value("ID").toInt(), 0);
            QCOMPARE(missing.value("NR_SERYJNY"), QString());
        }
        TREMOLA_DB_CATCH
    }

    // Saving a scale again drops its attribute links: an unchecked one
    // stays away when the program adds the checked ones again.
    void savingAScaleAgainDropsItsAttributes_data() { TTestDatabase::AddModeRows(); }
    void savingAScaleAgainDropsItsAttributes()
    {
        QFETCH(TFbTestMode, mode);
        TREMOLA_REQUIRE_DB_MODE(mode);
        try {
            auto c = Connect(mode);
            TScaleArgs a;
            a.Serial = NewSerial();
            a.Id = SaveScale(*c, a);
            auto link = [&](qint32 attribute) {
                Execute(*c, M::SqlAddScaleAttribute,
                        {{QStringLiteral("ID_ATRYBUT"), attribute}, {QStringLiteral("ID_WAGA"), a.Id}});
            };
            auto attributes = [&] {
                return Ids(Select(*c, M::SqlAttributesOfScale, {{QStringLiteral("ID_WAGA"), a.Id}}), "ID");
            };
            link(AttrPrinter);
            link(AttrSteel);
            // Linking AttrSteel a second time leaves one link, so the list still shows each
            // attribute once.
            link(AttrSteel);
            QCOMPARE(attributes(), (QList<qint32>{AttrPrinter, AttrSteel}));
            // The save drops every link, so the program has to add the checked attributes again
            // after each save.
            QCOMPARE(SaveScale(*c, a), a.Id);
            QCOMPARE(attributes(), QList<qint32>());
            link(AttrIp68);
            QCOMPARE(attributes(), QList<qint32>{AttrIp68});
        }
        TREMOLA_DB_CATCH
    }

    // Each record's event: the reserved type, dated with the verification's
    // expiry (reminders come before it runs out) or the service or
    // installation date, holding the status, note,
    // order number and author, linked to the scale; saving the record again
    // drops its people.
    void recordEventsAndTheirPeople_data()
    {
        QTest::addColumn<TFbTestMode>("mode");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("eventType");
        for (TFbTestMode mode : TTestDatabase::Modes()) {
            QTest::newRow(Tag("legal", mode).constData()) << mode << int(Legal) << int(zorEventType::LegalVerification);
            QTest::newRow(Tag("service", mode).constData()) << mode << int(Service) << int(zorEventType::Service);
            QTest::newRow(Tag("installation", mode).constData())
                << mode << int(Assembly) << int(zorEventType::Installation);
        }
    }
    void recordEventsAndTheirPeople()
    {
        QFETCH(TFbTestMode, mode);
        QFETCH(int, kind);
        QFETCH(int, eventType);
        TREMOLA_REQUIRE_DB_MODE(mode);
        try {
            auto c = Connect(mode);
            const qint32 scale = NewScale(*c);
            // A new record of the chosen kind on a fresh scale, together with its event.
            const auto [id, event] = SaveRecord(*c, TRecordKind(kind), scale, 0, QStringLiteral("pierwsza"));
            QVERIFY(id > 0 && event > 0);
            // Two people are attached through the event, to show later that a second save removes
            // them.
            AddUser(*c, event, UserAnna);
            AddUser(*c, event, UserPiotr);
            const QString ofEvent = QStringLiteral("SELECT Z.ID_TYP, Z.DATA, Z.OPIS, Z.NR_SUBIEKT, Z.ID_STATUS, "
                                                   "Z.ID_AUTOR FROM ZDARZENIA Z WHERE Z.ID = :ID");
            // QList::value gives an empty row when no event is found, so the checks fail on values
            // rather than on an out-of-range index.
            TRow e = Select(*c, ofEvent, {{QStringLiteral("ID"), event}}).value(0);
            QCOMPARE(e.value("ID_TYP").toInt(), eventType);
            // A verification's event is dated by its expiry, the others by RecordDay. The dates
            // are compared as text because ReadRow stores text.
            const QDateTime eventDate = kind == Legal ? LegalExpiry : RecordDay;
            QCOMPARE(e.value("DATA"), eventDate.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
            QCOMPARE(e.value("OPIS"), QStringLiteral("pierwsza"));
            QCOMPARE(e.value("NR_SUBIEKT"), QStringLiteral("ZK 7/2024"));
            QCOMPARE(e.value("ID_AUTOR").toInt(), int(UserJan));
            // SqlHasEvent reports 1 when the event is linked to the given scale.
            QCOMPARE(Execute(*c, M::SqlHasEvent,
                             {{QStringLiteral("ID_ZDARZENIE"), event}, {QStringLiteral("ID_WAGA"), scale}})
                         .value("ZDARZENIE_OK")
                         .toInt(),
                     1);
            const QString people = QStringLiteral("SELECT ID_UZYTKOWNIK FROM ZDARZ_POBIERZ_UZYTKOWNIKOW(:Z)");
            QCOMPARE(Ids(Select(*c, people, {{QStringLiteral("Z"), event}}), "ID_UZYTKOWNIK"),
                     (QList<qint32>{UserAnna, UserPiotr}));

            // Saved again under the record id with the finished status: the same record and the
            // same event come back.
            const auto [again, sameEvent] =
                SaveRecord(*c, TRecordKind(kind), scale, id, QStringLiteral("druga"), zorEventStatus::Finished);
            QCOMPARE(again, id);
            QCOMPARE(sameEvent, event);
            // The second save removed both people from the event.
            QCOMPARE(Select(*c, people, {{QStringLiteral("Z"), event}}).size(), 0);
            e = Select(*c, ofEvent, {{QStringLiteral("ID"), event}}).value(0);
            QCOMPARE(e.value("OPIS"), QStringLiteral("druga"));
            QCOMPARE(e.value("ID_STATUS").toInt(), int(zorEventStatus::Finished));
            // The event is still linked to the scale exactly once, so a second save does not add
            // another link.
            QCOMPARE(Count(*c, QStringLiteral("SELECT COUNT(*) FROM ZDARZENIA_WAGI WHERE ID_ZDARZENIE = :Z"),
                           {{QStringLiteral("Z"), event}}),
                     qint64(1));

            // a record is changed only through its own scale
            QCOMPARE(SaveRecord(*c, TRecordKind(kind), NewScale(*c), id, QStringLiteral("obca")).first, 0);
        }
        TREMOLA_DB_CATCH
    }

    // A scale has one installation: a second add changes the first one.
    void secondInstallationChangesTheFirst_data() { TTestDatabase::AddModeRows(); }
    void secondInstallationChangesTheFirst()
    {
        QFETCH(TFbTestMode, mode);
        TREMOLA_REQUIRE_DB_MODE(mode);
        try {
            auto c = Connect(mode);
            const qint32 scale = NewScale(*c);
            const auto first = SaveRecord(*c, Assembly, scale, 0, QStringLiteral("a"));
            // A second save with id 0 returns the first record and event, so the scale keeps a
            // single installation.
            const auto second = SaveRecord(*c, Assembly, scale, 0, QStringLiteral("b"));
            QCOMPARE(second, first);
            const TRow r = Execute(*c, M::SqlAssembly, {{QStringLiteral("ID_WAGA"), scale}});
            QCOMPARE(r.value("ID").toInt(), first.first);
            // The note is the one from the second save, so the first record was updated.
            QCOMPARE(r.value("NOTATKA"), QStringLiteral("b"));
            QCOMPARE(r.value("AUTOR"), QStringLiteral("Kowalski Jan"));
            // A scale without an installation reads ID 0.
            QCOMPARE(Execute(*c, M::SqlAssembly, {{QStringLiteral("ID_WAGA"), NewScale(*c)}}).value("ID").toInt(), 0);
        }
        TREMOLA_DB_CATCH
    }

    void deletingAVerificationDeletesItsEvent_data() { TTestDatabase::AddModeRows(); }
    void deletingAVerificationDeletesItsEvent()
    {
        QFETCH(TFbTestMode, mode);
        TREMOLA_REQUIRE_DB_MODE(mode);
        try {
            auto c = Connect(mode);
            const qint32 scale = NewScale(*c);
            // Two verifications on one scale, one kept and one deleted, to show the delete takes
            // only its own event.
            const auto [kept, keptEvent] = SaveRecord(*c, Legal, scale, 0, QStringLiteral("zostaje"));
            const auto [legal, event] = SaveRecord(*c, Legal, scale, 0, QStringLiteral("znika"));
            // The deleted verification has a person attached, so the delete also has to handle a
            // record with people.
            AddUser(*c, event, UserAnna);
            Execute(*c, M::SqlDeleteLegalisation, {{QStringLiteral("ID"), legal}});
            QCOMPARE(Count(*c, QStringLiteral("SELECT COUNT(*) FROM ZDARZENIA WHERE ID = :Z"),
                           {{QStringLiteral("Z"), event}}),
                     qint64(0));
            // The verification list names its id column ID_LEGALIZACJA. Only the kept record
            // remains.
            QCOMPARE(Ids(Select(*c, M::SqlLegalisationList, {{QStringLiteral("ID_WAGA"), scale}}), "ID_LEGALIZACJA"),
                     QList<qint32>{kept});
            // The scale's event list holds only the kept verification's event.
            QCOMPARE(Ids(Select(*c, M::SqlEventList, {{QStringLiteral("ID_WAGA"), scale}}), "ID"),
                     QList<qint32>{keptEvent});
        }
        TREMOLA_DB_CATCH
    }

    // Deleting a scale deletes the events of its records, its production
    // order and its installation address; a plain event linked to it stays.
    void deletingAScaleDeletesItsRecords_data() { TTestDatabase::AddModeRows(); }
    void deletingAScaleDeletesItsRecords()
    {
        QFETCH(TFbTestMode, mode);
        TREMOLA_REQUIRE_DB_MODE(mode);
        try {
            auto c = Connect(mode);
            const qint32 scale = NewScale(*c);
            // The installation address is read before the delete, so the check afterwards can show
            // it is gone.
            const qint32 address =
                Execute(*c, M::SqlScaleById, {{QStringLiteral("ID"), scale}}).value("ID_ADRES").toInt();
            QList<qint32> events;
            // Two verifications, one service and one installation, each with its own event.
            for (TRecordKind kind : {Legal, Legal, Service, Assembly})
                events.append(SaveRecord(*c, kind, scale, 0, QStringLiteral("r")).second);
            const qint32 production = Execute(*c, M::SqlSaveProduction,
                                              {{QStringLiteral("ID_KOLOR"), int(ColourBlue)},
                                               {QStringLiteral("NUMER_SUBIEKT"), QStringLiteral("ZP 1")},
                                               {QStringLiteral("NOTATKA"), QString()},
                                               {QStringLiteral("ID_WAGA"), scale},
                                               {QStringLiteral("DATA_ROZPOCZECIA"), RecordDay.addDays(-9)},
                                               {QStringLiteral("DATA_ZAKONCZENIA"), RecordDay.addDays(-2)},
                                               {QStringLiteral("ID"), 0},
                                               {QStringLiteral("ID_AUTOR"), int(UserJan)}})
                                          .value("NEW_ID")
                                          .toInt();
            QVERIFY(production > 0);
            // A new event type that none of the record saves uses, so the event below belongs to
            // no record.
            const qint32 order = Execute(*c, QStringLiteral("INSERT INTO ZDARZENIA_TYPY (NAZWA) VALUES ('Zlecenie') "
                                                            "RETURNING ID"))
                                     .value("ID")
                                     .toInt();
            // A plain event of that type, linked to the scale by hand through ZDARZENIA_WAGI.
            const qint32 plain = Execute(*c,
                                         QStringLiteral("INSERT INTO ZDARZENIA (ID_TYP, ID_STATUS, DATA) "
                                                        "VALUES (:T, 3, CURRENT_TIMESTAMP) RETURNING ID"),
                                         {{QStringLiteral("T"), order}})
                                     .value("ID")
                                     .toInt();
            Execute(*c, QStringLiteral("INSERT INTO ZDARZENIA_WAGI (ID_ZDARZENIE, ID_WAGA) VALUES (:Z, :W)"),
                    {{QStringLiteral("Z"), plain}, {QStringLiteral("W"), scale}});

            Execute(*c, M::SqlDeleteScale, {{QStringLiteral("ID"), scale}});
            for (qint32 e : std::as_const(events))
                QCOMPARE(Count(*c, QStringLiteral("SELECT COUNT(*) FROM ZDARZENIA WHERE ID = :Z"),
                               {{QStringLiteral("Z"), e}}),
                         qint64(0));
            // The plain event survives the scale.
            QCOMPARE(Count(*c, QStringLiteral("SELECT COUNT(*) FROM ZDARZENIA WHERE ID = :Z"),
                           {{QStringLiteral("Z"), plain}}),
                     qint64(1));
            QCOMPARE(Count(*c, QStringLiteral("SELECT COUNT(*) FROM WAGI_PRODUKCJE WHERE ID = :P"),
                           {{QStringLiteral("P"), production}}),
                     qint64(0));
            QCOMPARE(Count(*c, QStringLiteral("SELECT COUNT(*) FROM ADRESY WHERE ID = :A"),
                           {{QStringLiteral("A"), address}}),
                     qint64(0));
            // SqlScaleExists reads ID 0 for the deleted scale.
            QCOMPARE(Execute(*c, M::SqlScaleExists, {{QStringLiteral("ID_WAGA"), scale}}).value("ID").toInt(), 0);
        }
        TREMOLA_DB_CATCH
    }

    // Every delete of an id that names nothing raises E_REKORD_NIE_ISTNIEJE.
    void deletingAMissingIdRaises_data()
    {
        QTest::addColumn<TFbTestMode>("mode");
        QTest::addColumn<QString>("sql");
        const QList<QPair<const char *, QString>> deletes{
            {"scale", M::SqlDeleteScale},
            {"colour", M::SqlDeleteScaleColour},
            {"kind", M::SqlDeleteScaleKind},
            {"indicator", M::SqlDeleteMeasType},
            {"sensor", M::SqlDeleteSensorType},
            {"status", M::SqlDeleteScaleStatus},
            {"type", M::SqlDeleteScaleType},
            {"capacity", M::SqlDeleteScaleWeight},
            {"service type", M::SqlDeleteServiceType},
            {"attribute", M::SqlDeleteScaleAttribute},
            {"legal type", M::SqlDeleteLegalType},
            {"verification", M::SqlDeleteLegalisation},
            {"production", M::SqlDeleteProduction},
        };
        for (TFbTestMode mode : TTestDatabase::Modes())
            for (const auto &d : deletes)
                QTest::newRow(Tag(d.first, mode).constData()) << mode << d.second;
    }
    void deletingAMissingIdRaises()
    {
        QFETCH(TFbTestMode, mode);
        QFETCH(QString, sql);
        TREMOLA_REQUIRE_DB_MODE(mode);
        auto c = Connect(mode);
        // Every delete takes its key as ID, and 99999 names no row in the fixture. Failure returns
        // the server's text, which must name the exception.
        const QString error = Failure([&] { Execute(*c, sql, {{QStringLiteral("ID"), 99999}}); });
        QVERIFY2(error.contains(QLatin1String("E_REKORD_NIE_ISTNIEJE")), qPrintable(error));
    }

    // A dictionary entry that a scale or record uses is refused by its
    // foreign key and stays.
    void dictionaryEntryInUseIsNotDeleted_data()
    {
        QTest::addColumn<TFbTestMode>("mode");
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("table");
        QTest::addColumn<int>("id");
        // Each fixture entry is paired with its table, so the test can count the row after the
        // refused delete.
        const QList<std::tuple<const char *, QString, const char *, int>> entries{
            {"type", M::SqlDeleteScaleType, "WAGI_TYPY", TypeWpt},
            {"kind", M::SqlDeleteScaleKind, "WAGI_RODZAJE", KindTruck},
            {"capacity", M::SqlDeleteScaleWeight, "WAGI_NOSNOSCI", Capacity1500},
            {"sensor", M::SqlDeleteSensorType, "WAGI_TYPY_CZUJNIKOW", SensorC3},
            {"indicator", M::SqlDeleteMeasType, "WAGI_TYPY_MIERNIKOW", MeasM1},
            {"status", M::SqlDeleteScaleStatus, "WAGI_STATUSY", StatusWorking},
            {"attribute", M::SqlDeleteScaleAttribute, "ATRYBUTY", AttrPrinter},
            {"service type", M::SqlDeleteServiceType, "WAGI_TYPY_SERWISU", ServiceReview},
            {"colour", M::SqlDeleteScaleColour, "WAGI_KOLORY", ColourBlue},
            {"legal type", M::SqlDeleteLegalType, "LEGALIZACJE_TYPY", LegalFirst},
        };
        for (TFbTestMode mode : TTestDatabase::Modes())
            for (const auto &[tag, sql, table, id] : entries)
                QTest::newRow(Tag(tag, mode).constData()) << mode << sql << QString::fromLatin1(table) << id;
    }
    void dictionaryEntryInUseIsNotDeleted()
    {
        QFETCH(TFbTestMode, mode);
        QFETCH(QString, sql);
        QFETCH(QString, table);
        QFETCH(int, id);
        TREMOLA_REQUIRE_DB_MODE(mode);
        try {
            auto c = Connect(mode);
            // the records that use the service type, colour and legal type
            const qint32 scale = NewScale(*c);
            // A service, a verification and a production order on a fresh scale, so the service
            // type, legal type and colour are in use before the deletes are tried.
            SaveRecord(*c, Service, scale, 0, QString());
            SaveRecord(*c, Legal, scale, 0, QString());
            Execute(*c, M::SqlSaveProduction,
                    {{QStringLiteral("ID_KOLOR"), int(ColourBlue)},
                     {QStringLiteral("ID_WAGA"), scale},
                     {QStringLiteral("DATA_ROZPOCZECIA"), RecordDay},
                     {QStringLiteral("DATA_ZAKONCZENIA"), RecordDay},
                     {QStringLiteral("ID"), 0}});
            // This refusal comes from a foreign key, so the message names FOREIGN KEY rather than
            // a procedure exception.
            const QString error = Failure([&] { Execute(*c, sql, {{QStringLiteral("ID"), id}}); });
            QVERIFY2(error.contains(QLatin1String("FOREIGN KEY")), qPrintable(error));
            // The table name is formatted into the SQL from the fixed list above.
            QCOMPARE(Count(*c, QStringLiteral("SELECT COUNT(*) FROM %1 WHERE ID = :ID").arg(table),
                           {{QStringLiteral("ID"), id}}),
                     qint64(1));
        }
        TREMOLA_DB_CATCH
    }

    // Unused entries go; a type goes with its kinds.
    void unusedTypeIsDeletedWithItsKinds_data() { TTestDatabase::AddModeRows(); }
    void unusedTypeIsDeletedWithItsKinds()
    {
        QFETCH(TFbTestMode, mode);
        TREMOLA_REQUIRE_DB_MODE(mode);
        try {
            auto c = Connect(mode);
            // A type of ProdInny that no scale uses, given two kinds below.
            const qint32 type = Execute(*c, M::SqlSaveScaleType,
                                        {{QStringLiteral("ID_PRODUCENT"), int(ProdInny)},
                                         {QStringLiteral("NAZWA"), QStringLiteral("Do usunięcia")},
                                         {QStringLiteral("ID"), 0}})
                                    .value("NEW_ID")
                                    .toInt();
            QVERIFY(type > 0);
            for (const char *kind : {"A", "B"})
                QVERIFY(Execute(*c, M::SqlSaveScaleKind,
                                {{QStringLiteral("ID_TYP_WAGI"), type},
                                 {QStringLiteral("NAZWA"), QString::fromLatin1(kind)},
                                 {QStringLiteral("ID"), 0}})
                            .value("NEW_ID")
                            .toInt()
                        > 0);
            // Deleting the type removes its kinds as well, so no kind with that type id remains.
            Execute(*c, M::SqlDeleteScaleType, {{QStringLiteral("ID"), type}});
            QCOMPARE(Count(*c, QStringLiteral("SELECT COUNT(*) FROM WAGI_RODZAJE WHERE ID_TYP_WAGI = :T"),
                           {{QStringLiteral("T"), type}}),
                     qint64(0));
            QCOMPARE(Count(*c, QStringLiteral("SELECT COUNT(*) FROM WAGI_TYPY WHERE ID = :T"),
                           {{QStringLiteral("T"), type}}),
                     qint64(0));
        }
        TREMOLA_DB_CATCH
    }

    // The scale list: TEXT contained in the serial number, type, kind,
    // customer or city, in any letter case; a user id keeps the scales of
    // the customers configured for him.
    void scaleListFiltersByTextAndUser_data()
    {
        QTest::addColumn<TFbTestMode>("mode");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("user");
        QTest::addColumn<QList<qint32>>("expected");
        for (TFbTestMode mode : TTestDatabase::Modes()) {
            // Text matches as a substring in any letter case, so sn-00 finds both fixture serials.
            QTest::newRow(Tag("serial", mode).constData()) << mode << "sn-00" << 0 << QList<qint32>{Scale1, Scale2};
            QTest::newRow(Tag("type", mode).constData()) << mode << "pue" << 0 << QList<qint32>{Scale2};
            QTest::newRow(Tag("kind", mode).constData()) << mode << "SAMOCH" << 0 << QList<qint32>{Scale1};
            QTest::newRow(Tag("customer", mode).constData()) << mode << "alfa" << 0 << QList<qint32>{Scale1};
            QTest::newRow(Tag("city", mode).constData()) << mode << "wielicz" << 0 << QList<qint32>{Scale1};
            // UserPiotr is limited to CustBeta, so only Scale2 passes the user filter.
            QTest::newRow(Tag("user", mode).constData()) << mode << "SN-00" << int(UserPiotr) << QList<qint32>{Scale2};
            // A user id with no configured customers gives an empty list, even though the text
            // matches.
            QTest::newRow(Tag("user without customers", mode).constData())
                << mode << "SN-00" << int(UserJan) << QList<qint32>{};
            // zzz matches nothing. The loop below keeps every row for it, so any scale at all in
            // the result would fail the check.
            QTest::newRow(Tag("nothing", mode).constData()) << mode << "zzz" << 0 << QList<qint32>{};
        }
    }
    void scaleListFiltersByTextAndUser()
    {
        QFETCH(TFbTestMode, mode);
        QFETCH(QString, text);
        QFETCH(int, user);
        QFETCH(QList<qint32>, expected);
        TREMOLA_REQUIRE_DB_MODE(mode);
        try {
            auto c = Connect(mode);
            QList<qint32> found;
            // scales other tests add are named by their own serial numbers
            for (const TRow &r :
                 Select(*c, M::SqlScaleList, {{QStringLiteral("TEXT"), text}, {QStringLiteral("ID_UZYTKOWNIK"), user}}))
                if (r.value("NR_SERYJNY").startsWith(QLatin1String("SN-")) || text == QLatin1String("zzz"))
                    found.append(r.value("ID").toInt());
            // Sorted because the expected ids are ascending and the list's own order is not part
            // of the check.
            std::sort(found.begin(), found.end());
            QCOMPARE(found, expected);
        }
        TREMOLA_DB_CATCH
    }

    void scaleListWithEmptyTextHoldsEveryScale_data() { TTestDatabase::AddModeRows(); }
    void scaleListWithEmptyTextHoldsEveryScale()
    {
        QFETCH(TFbTestMode, mode);
        TREMOLA_REQUIRE_DB_MODE(mode);
        try {
            auto c = Connect(mode);
            const QList<TRow> rows = Select(
                *c, M::SqlScaleList, {{QStringLiteral("TEXT"), QString()}, {QStringLiteral("ID_UZYTKOWNIK"), 0}});
            // An empty TEXT with user 0 lists every scale, including those other tests added, so
            // the row count equals the table count.
            QCOMPARE(qint64(rows.size()), Count(*c, QStringLiteral("SELECT COUNT(*) FROM WAGI")));
            for (const TRow &r : rows)
                if (r.value("ID").toInt() == Scale1) {
                    QCOMPARE(r.value("TYP"), QStringLiteral("WPT"));
                    QCOMPARE(r.value("MIASTO"), QStringLiteral("Wieliczka"));
                    QCOMPARE(r.value("NOSNOSC_3").toDouble(), 3000.0);
                }
        }
        TREMOLA_DB_CATCH
    }

    // Each report returns the scale's data as composed from its references:
    // the contact person, capacities and installation address, beside the
    // record's own columns.
    void reportsReturnTheScaleData_data()
    {
        QTest::addColumn<TFbTestMode>("mode");
        QTest::addColumn<int>("report");
        // Rows 0 to 4 stand for the verification, service, installation, production and scale
        // reports, in the order the switch uses.
        for (TFbTestMode mode : TTestDatabase::Modes())
            for (int r = 0; r < 5; ++r)
                QTest::newRow(
                    Tag(std::array{"legal", "service", "installation", "production", "scale"}[r], mode).constData())
                    << mode << r;
    }
    void reportsReturnTheScaleData()
    {
        QFETCH(TFbTestMode, mode);
        QFETCH(int, report);
        TREMOLA_REQUIRE_DB_MODE(mode);
        try {
            auto c = Connect(mode);
            TScaleArgs a;
            a.Serial = NewSerial();
            // A contact and the second city are set, so the report's contact and address columns
            // have values to compare.
            a.Contact = int(ContactEwa);
            a.City = CityWieliczka;
            a.Id = SaveScale(*c, a);
            // TScaleArgs always saves Capacity60t, so the capacity is switched to the 1500, 0,
            // 3000 set by a direct update.
            Execute(*c, QStringLiteral("UPDATE WAGI SET ID_NOSNOSC = :N WHERE ID = :W"),
                    {{QStringLiteral("N"), int(Capacity1500)}, {QStringLiteral("W"), a.Id}});
            TRow r;
            qint32 event = 0;
            switch (report) {
            case 0:
            case 1:
            case 2: {
                // report indexes each of these arrays in the same order: 0 verification, 1
                // service, 2 installation.
                const TRecordKind kind = std::array{Legal, Service, Assembly}[report];
                const auto [id, e] = SaveRecord(*c, kind, a.Id, 0, QStringLiteral("notatka rekordu"));
                event = e;
                const QString sql = std::array{M::SqlReportLegal, M::SqlReportService, M::SqlReportAssembly}[report];
                // Each report takes its record id under its own input name.
                const QString input = std::array{"ID_LEGALIZACJA", "ID_SERWIS", "ID_MONTAZ"}[report];
                r = Execute(*c, sql, {{input, id}});
                const QString note = std::array{"NOTATKA_LEGALIZACJI", "NOTATKA_SERWISU", "NOTATKA_MONTAZU"}[report];
                QCOMPARE(r.value(note), QStringLiteral("notatka rekordu"));
                QCOMPARE(r.value("ID_ZDARZENIE").toInt(), event);
                QCOMPARE(r.value("ID_WAGA").toInt(), a.Id);
                break;
            }
            // A production order has no event, so event stays 0 and the people check below is
            // skipped.
            case 3: {
                const qint32 id = Execute(*c, M::SqlSaveProduction,
                                          {{QStringLiteral("ID_KOLOR"), int(ColourBlue)},
                                           {QStringLiteral("NUMER_SUBIEKT"), QStringLiteral("ZP 9")},
                                           {QStringLiteral("ID_WAGA"), a.Id},
                                           {QStringLiteral("DATA_ROZPOCZECIA"), RecordDay},
                                           {QStringLiteral("DATA_ZAKONCZENIA"), RecordDay.addDays(3)},
                                           {QStringLiteral("ID"), 0}})
                                      .value("NEW_ID")
                                      .toInt();
                r = Execute(*c, M::SqlReportProduction, {{QStringLiteral("ID_PRODUKCJA"), id}});
                QCOMPARE(r.value("KOLOR_FARBY"), QStringLiteral("RAL 5015"));
                QCOMPARE(r.value("NUMER_SUBIEKT"), QStringLiteral("ZP 9"));
                QCOMPARE(r.value("ID_WAGA").toInt(), a.Id);
                break;
            }
            default:
                // The scale report takes the scale id and returns it as ID_WYJ.
                r = Execute(*c, M::SqlReportScale, {{QStringLiteral("ID_WAGA"), a.Id}});
                QCOMPARE(r.value("ID_WYJ").toInt(), a.Id);
                break;
            }
            // Columns shared by every report, composed from the scale, its references, its
            // contact, its capacity set and its installation address.
            QCOMPARE(r.value("NUMER_SERYJNY"), a.Serial);
            QCOMPARE(r.value("TYP_WAGI"), QStringLiteral("WPT"));
            QCOMPARE(r.value("RODZAJ_WAGI"), QStringLiteral("Samochodowa"));
            QCOMPARE(r.value("PRODUCENT"), QStringLiteral("Producent Wag S.A."));
            QCOMPARE(r.value("KONTRAHENT"), QStringLiteral("Firma \"Alfa\" Sp. z o.o."));
            QCOMPARE(r.value("ID_KONTAKT_TMP").toInt(), int(ContactEwa));
            QCOMPARE(r.value("OSOBA_KONTAKTOWA_NAZWISKO"), QStringLiteral("Malinowska"));
            QCOMPARE(r.value("OSOBA_KONTAKTOWA_IMIE"), QStringLiteral("Ewa"));
            QCOMPARE(r.value("KONTAKT_TEL_1"), QStringLiteral("600 100 200"));
            QCOMPARE(r.value("NOSNOSC").toDouble(), 1500.0);
            QCOMPARE(r.value("NOSNOSC_2").toDouble(), 0.0);
            QCOMPARE(r.value("NOSNOSC_3").toDouble(), 3000.0);
            QCOMPARE(r.value("ADRES_MIASTO"), QStringLiteral("Wieliczka"));
            QCOMPARE(r.value("ADRES_ULICA"), a.Street);
            QCOMPARE(r.value("LICZBA_CZUJNIKOW").toInt(), a.Sensors);
            QCOMPARE(r.value("DLUGOSC_KABLA").toInt(), a.Cable);
            // The people are added after the report row was read, in one order. The two checks
            // then fix the order in which the people report lists them.
            if (event > 0) {
                AddUser(*c, event, UserPiotr);
                AddUser(*c, event, UserAnna);
                const QList<TRow> people = Select(*c, M::SqlReportUsers, {{QStringLiteral("ID_ZDARZENIE"), event}});
                QCOMPARE(people.size(), 2);
                QCOMPARE(people.at(0).value("NAZWISKO"), QStringLiteral("Nowak"));
                QCOMPARE(people.at(1).value("IMIE"), QStringLiteral("Piotr"));
            }
        }
        TREMOLA_DB_CATCH
    }

    // A report of a record that does not exist holds no scale.
    void reportOfAMissingRecordIsEmpty_data() { TTestDatabase::AddModeRows(); }
    void reportOfAMissingRecordIsEmpty()
    {
        QFETCH(TFbTestMode, mode);
        TREMOLA_REQUIRE_DB_MODE(mode);
        try {
            auto c = Connect(mode);
            // A verification id that names nothing returns empty outputs rather than an error, so
            // ID_WAGA reads 0 and the text columns are empty.
            const TRow r = Execute(*c, M::SqlReportLegal, {{QStringLiteral("ID_LEGALIZACJA"), 99999}});
            QCOMPARE(r.value("ID_WAGA").toInt(), 0);
            QCOMPARE(r.value("NUMER_SERYJNY"), QString());
            QCOMPARE(r.value("DATA_OD"), QString());
        }
        TREMOLA_DB_CATCH
    }
};

// Runs the class with a core application object and no GUI.
QTEST_GUILESS_MAIN(TestScaleProcedures)
#include "tst_scaleProcedures.moc"
