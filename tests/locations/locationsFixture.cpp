/*
 * Sets up the database, settings and notice log the location and dictionary window tests share.
 * The schema is created once per test mode per process, and later fixtures reuse it and the rows
 * earlier tests left. Every statement runs in its own transaction and is committed before the
 * helper returns, so the windows see the rows at once. The settings file in the home folder is
 * deleted and written again for each fixture. TNoticeLog records the program's message events
 * posted to it, and Take delivers any still queued before handing them over.
 */
#include "locationsFixture.h"

#include "fbQuery.h"
#include "fbTransaction.h"
#include "zorIniManager.h"
#include "zorNotify.h"

#include <QCoreApplication>
#include <QFile>
#include <QTest>

// Prints a notice as "(msg, wparam, lparam)" so a failing QCOMPARE of notice lists shows each one;
// the char buffer comes from QTest::toString, which the test framework frees.
char *toString(const TNotice &n)
{
    return QTest::toString(QStringLiteral("(%1, %2, %3)").arg(n.Msg).arg(n.WParam).arg(n.LParam));
}

bool TNoticeLog::event(QEvent *e)
{
    // Only the program's own message event is recorded and reported as handled; any other event
    // goes on to QObject.
    if (e->type() == TZorMessageEvent::EventType()) {
        const auto *m = static_cast<TZorMessageEvent *>(e);
        FNotices.append(TNotice{m->Msg, m->WParam, m->LParam});
        return true;
    }
    return QObject::event(e);
}

QList<TNotice> TNoticeLog::Take()
{
    // Delivers events posted to this object but not yet dispatched, so notices a window posted
    // just before are included; the exchange empties the log, so each call returns only notices
    // not taken before.
    QCoreApplication::sendPostedEvents(this);
    return std::exchange(FNotices, {});
}

TLocationsFixture::TLocationsFixture(TFbTestMode mode, const QString &home)
{
    // Static, so it outlives each fixture: CreateWithSchema runs only for the first fixture of a
    // mode in this process.
    static QList<TFbTestMode> withSchema;
    TTestDatabase &db = TTestDatabase::Shared(mode);
    if (!withSchema.contains(mode)) {
        db.CreateWithSchema();
        withSchema.append(mode);
    }
    FConnection = db.Connect();
    const QString settings = home + QStringLiteral("/config_main.inizor");
    // Removes a settings file left by an earlier fixture or run before the initial one is created
    // and loaded.
    QFile::remove(settings);
    TIniManager::CreateInitialFile(settings);
    FIni = std::make_unique<TIniManager>(settings);
    FIni->LoadSettings();
}

TLocationsFixture::~TLocationsFixture() = default;

qint32 TLocationsFixture::Exec(const QString &sql)
{
    TFbTransaction t(*FConnection);
    TFbQuery q(t, sql);
    q.Execute();
    // A statement with no result column, such as a plain UPDATE, gives 0; with RETURNING ID the
    // first field is the new id.
    const qint32 id = q.FieldCount() > 0 ? q.Field(0).AsInt() : 0;
    t.Commit();
    return id;
}

qint32 TLocationsFixture::Int(const QString &sql)
{
    TFbTransaction t(*FConnection);
    TFbQuery q(t, sql);
    q.Open();
    // No row gives 0 as well, so a result of 0 cannot tell an empty result from a zero value.
    const qint32 v = q.Next() ? q.Field(0).AsInt() : 0;
    q.Close();
    t.Commit();
    return v;
}

QString TLocationsFixture::Text(const QString &sql)
{
    TFbTransaction t(*FConnection);
    TFbQuery q(t, sql);
    q.Open();
    const QString v = q.Next() ? q.Field(0).AsString() : QString();
    q.Close();
    t.Commit();
    return v;
}

qint32 TLocationsFixture::Country(const QString &name)
{
    return Exec(QStringLiteral("INSERT INTO KRAJE (NAZWA) VALUES (%1) RETURNING ID").arg(SqlText(name)));
}

qint32 TLocationsFixture::Region(qint32 countryId, const QString &name)
{
    return Exec(QStringLiteral("INSERT INTO REGIONY (ID_KRAJ, NAZWA) VALUES (%1, %2) RETURNING ID")
                    .arg(countryId)
                    .arg(SqlText(name)));
}

qint32 TLocationsFixture::City(qint32 regionId, const QString &name)
{
    return Exec(QStringLiteral("INSERT INTO MIASTA (ID_REGION, NAZWA) VALUES (%1, %2) RETURNING ID")
                    .arg(regionId)
                    .arg(SqlText(name)));
}

qint32 TLocationsFixture::PartyIn(qint32 cityId, const QString &name)
{
    // TYP 1 for the customer and address type 3, the type the dictionary tests call the head
    // office; the street and post office are fixed text.
    const qint32 party =
        Exec(QStringLiteral("INSERT INTO KLIENCI (TYP, NAZWA) VALUES (1, %1) RETURNING ID").arg(SqlText(name)));
    Exec(QStringLiteral("INSERT INTO ADRESY (ID_KLIENT, ID_TYP_ADRES, ID_MIASTO, ULICA, POCZTA) "
                        "VALUES (%1, 3, %2, 'Długa 1', '00-001 Warszawa') RETURNING ID")
             .arg(party)
             .arg(cityId));
    return party;
}

qint32 TLocationsFixture::ContactWith(qint32 positionId, const QString &surname)
{
    // Each call makes a new customer whose name is the surname with '!' added, so it differs from
    // the contact's own surname.
    const qint32 party = Exec(
        QStringLiteral("INSERT INTO KLIENCI (TYP, NAZWA) VALUES (1, %1) RETURNING ID").arg(SqlText(surname + u'!')));
    return Exec(QStringLiteral("INSERT INTO KONTAKTY (ID_KLIENT, IMIE, NAZWISKO, ID_STANOWISKO) "
                               "VALUES (%1, 'Jan', %2, %3) RETURNING ID")
                    .arg(party)
                    .arg(SqlText(surname))
                    .arg(positionId));
}
