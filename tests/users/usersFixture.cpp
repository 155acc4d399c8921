/*
 * Sets up and reads back the rows the users tests need, writing plain SQL through the connection
 * rather than through the code under test. Every helper opens its own transaction named
 * TransFixture, runs its statements and commits before returning, so each row is committed when
 * the call ends. Insert helpers return the ID the database assigns through RETURNING ID, which
 * callers pass on: a type and status id into AddEvent, then the event id into AddEventFile.
 */
#include "usersFixture.h"

#include "fbConnection.h"
#include "fbQuery.h"
#include "fbTransaction.h"
#include "zorPassword.h"

namespace zorUsersFixture {

void Exec(TFbConnection &connection, const QString &sql)
{
    // One transaction per statement, so a caller such as Clean has each DELETE committed before
    // the next one runs.
    TFbTransaction tr(connection, QStringLiteral("TransFixture"));
    TFbQuery q(tr, sql);
    q.Execute();
    tr.Commit();
}

void Clean(TFbConnection &connection)
{
    // Events go first, ahead of the types, statuses and users their ID_TYP, ID_STATUS and ID_AUTOR
    // columns point at. Types and statuses with ID up to 10 stay, which keeps system rows such as
    // TypeLegal 1 and StatusEnded 4; users with ID 0 or below stay too.
    Exec(connection, QStringLiteral("DELETE FROM ZDARZENIA"));
    Exec(connection, QStringLiteral("DELETE FROM ZDARZENIA_TYPY WHERE ID > 10"));
    Exec(connection, QStringLiteral("DELETE FROM ZDARZENIA_STATUSY WHERE ID > 10"));
    Exec(connection, QStringLiteral("DELETE FROM UZYTKOWNICY WHERE ID > 0"));
}

qint32 CreateAdmin(TFbConnection &connection, const QString &password, const QString &salt)
{
    TFbTransaction tr(connection, QStringLiteral("TransFixture"));
    TFbQuery q(
        tr, QStringLiteral("INSERT INTO UZYTKOWNICY (IMIE, NAZWISKO, LOGIN, HASLO, TYP_UZYTKOWNIKA, AKTYWNY, NOTATKA) "
                           "VALUES (:IMIE, :NAZWISKO, :LOGIN, :HASLO, 2, 1, :NOTATKA) RETURNING ID"));
    q.ParamByName("IMIE").SetString(QStringLiteral("Administrator"));
    q.ParamByName("NAZWISKO").SetString(QStringLiteral("Systemu"));
    q.ParamByName("LOGIN").SetString(QStringLiteral("Admin"));
    // HASLO holds the ForServer form built from the login "Admin", the password and the salt, not
    // the password itself; an empty salt is passed on as it is.
    q.ParamByName("HASLO").SetString(zorPassword::ForServer(QStringLiteral("Admin"), password, salt));
    q.ParamByName("NOTATKA").SetString(QStringLiteral("Konto administratora programu"));
    q.Execute();
    // The RETURNING ID value is read from the executed statement before the commit.
    const qint32 id = q.FieldByName("ID").AsInt();
    tr.Commit();
    return id;
}

qint32 AddEventType(TFbConnection &connection, const QString &name)
{
    TFbTransaction tr(connection, QStringLiteral("TransFixture"));
    TFbQuery q(tr, QStringLiteral("INSERT INTO ZDARZENIA_TYPY (NAZWA) VALUES (:NAZWA) RETURNING ID"));
    q.ParamByName("NAZWA").SetString(name);
    q.Execute();
    const qint32 id = q.FieldByName("ID").AsInt();
    tr.Commit();
    return id;
}

qint32 AddEventStatus(TFbConnection &connection, const QString &name, int iconIndex, bool endsEvent)
{
    TFbTransaction tr(connection, QStringLiteral("TransFixture"));
    // PRZYPOMNIENIE_DNI is fixed at 2 for every status the tests add.
    TFbQuery q(tr,
               QStringLiteral("INSERT INTO ZDARZENIA_STATUSY (NAZWA, INDEX_IKONY, PRZYPOMNIENIE_DNI, KONCZY_ZDARZENIE) "
                              "VALUES (:NAZWA, :INDEX_IKONY, 2, :KONCZY) RETURNING ID"));
    q.ParamByName("NAZWA").SetString(name);
    q.ParamByName("INDEX_IKONY").SetInt(iconIndex);
    // The flag is stored as 1 or 0.
    q.ParamByName("KONCZY").SetInt(endsEvent ? 1 : 0);
    q.Execute();
    const qint32 id = q.FieldByName("ID").AsInt();
    tr.Commit();
    return id;
}

qint32 AddEvent(TFbConnection &connection, qint32 typeId, qint32 statusId, const QDateTime &date, qint32 authorId,
                const QList<qint32> &users, const QString &orderNumber)
{
    TFbTransaction tr(connection, QStringLiteral("TransFixture"));
    TFbQuery q(tr, QStringLiteral("INSERT INTO ZDARZENIA (ID_TYP, ID_STATUS, DATA, OPIS, NR_SUBIEKT, ID_AUTOR) "
                                  "VALUES (:ID_TYP, :ID_STATUS, :DATA, :OPIS, :NR, :ID_AUTOR) RETURNING ID"));
    q.ParamByName("ID_TYP").SetInt(typeId);
    q.ParamByName("ID_STATUS").SetInt(statusId);
    q.ParamByName("DATA").SetDateTime(date);
    q.ParamByName("OPIS").SetString(QStringLiteral("opis"));
    // orderNumber defaults to an empty QString in the header.
    q.ParamByName("NR").SetString(orderNumber);
    q.ParamByName("ID_AUTOR").SetInt(authorId);
    q.Execute();
    const qint32 id = q.FieldByName("ID").AsInt();
    // The links share the event's transaction and one statement, rebound for each user; an empty
    // users list leaves the event without links, and everything commits together at the end.
    TFbQuery link(tr,
                  QStringLiteral("INSERT INTO ZDARZENIA_UZYTKOWNICY (ID_ZDARZENIE, ID_UZYTKOWNIK) VALUES (:Z, :U)"));
    for (const qint32 u : users) {
        link.ParamByName("Z").SetInt(id);
        link.ParamByName("U").SetInt(u);
        link.Execute();
    }
    tr.Commit();
    return id;
}

void AddEventFile(TFbConnection &connection, qint32 eventId, const QString &name)
{
    TFbTransaction tr(connection, QStringLiteral("TransFixture"));
    // ROZMIAR is always 0 and DATA_MODYFIKACJI is the server's CURRENT_TIMESTAMP at insert.
    TFbQuery q(tr, QStringLiteral("INSERT INTO PLIKI (ID_ZDARZENIE, NAZWA, ROZMIAR, DATA_MODYFIKACJI) "
                                  "VALUES (:Z, :NAZWA, 0, CURRENT_TIMESTAMP)"));
    q.ParamByName("Z").SetInt(eventId);
    q.ParamByName("NAZWA").SetString(name);
    q.Execute();
    tr.Commit();
}

QString StoredPassword(TFbConnection &connection, qint32 userId)
{
    TFbTransaction tr(connection, QStringLiteral("TransFixture"));
    TFbQuery q(tr, QStringLiteral("SELECT HASLO FROM UZYTKOWNICY WHERE ID = :ID"));
    q.ParamByName("ID").SetInt(userId);
    q.Open();
    // An unknown userId gives an empty QString rather than an error.
    const QString value = q.Next() ? q.FieldByName("HASLO").AsString() : QString();
    q.Close();
    tr.Commit();
    return value;
}

} // namespace zorUsersFixture
