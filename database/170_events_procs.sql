-- =====================================================================
-- Tremola database - 170_events_procs.sql
-- Stored procedures of events: the event tree, saving and deleting
-- events with their assignments, event types and statuses, the contact
-- persons offered for an event, the reads of one event and the data
-- sets of the event report.
-- They run after every table exists, so they may read any table.
--
-- Which events belong to a user: the events he entered (ID_AUTOR) and
-- the events he is assigned to (ZDARZENIA_UZYTKOWNICY).
-- An ended event: its status has KONCZY_ZDARZENIE = 1. With
-- TYLKO_AKTYWNE = 1 ended events are left out.
-- The date window compares the event date alone, both ends included.
--
-- Procedures that return one row end with SUSPEND, so that both
-- EXECUTE PROCEDURE X and SELECT FROM X work (as the common look-ups).
-- =====================================================================

SET TERM ^ ;

-- ---------------------------------------------------------------------
-- The events of a user within a date window, for the event tree and the
-- user tree. One row per event, oldest first.
--   ID_UZYTKOWNIK  the user (his own and his assigned events)
--   TYLKO_AKTYWNE  1 leaves ended events out
--   DATA_DO        last moment of the window (included)
--   DATA_OD        first moment of the window (included)
--   ID_WAGA        the first scale linked to the event, 0 when none
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE ZDARZENIA_POBIERZ_BY_DATA_01 (
  ID_UZYTKOWNIK  INTEGER,
  TYLKO_AKTYWNE  INTEGER,
  DATA_DO        TIMESTAMP,
  DATA_OD        TIMESTAMP)
RETURNS (
  ID                 INTEGER,
  ID_TYP             INTEGER,
  ID_STATUS          INTEGER,
  DATA               TIMESTAMP,
  TYP_NAZWA          VARCHAR(100) CHARACTER SET UTF8,
  STATUS_NAZWA       VARCHAR(100) CHARACTER SET UTF8,
  INDEX_IKONY        INTEGER,
  PRZYPOMNIENIE_DNI  INTEGER,
  ID_WAGA            INTEGER,
  ID_AUTOR           INTEGER,
  NR_SUBIEKT         VARCHAR(255) CHARACTER SET UTF8)
AS
BEGIN
  IF (COALESCE(ID_UZYTKOWNIK, 0) <= 0) THEN EXIT;
  FOR SELECT Z.ID, Z.ID_TYP, Z.ID_STATUS, Z.DATA, T.NAZWA, S.NAZWA,
             S.INDEX_IKONY, S.PRZYPOMNIENIE_DNI,
             COALESCE((SELECT MIN(ZW.ID_WAGA) FROM ZDARZENIA_WAGI ZW
                        WHERE ZW.ID_ZDARZENIE = Z.ID), 0),
             Z.ID_AUTOR, COALESCE(Z.NR_SUBIEKT, '')
        FROM (SELECT A.ID FROM ZDARZENIA A
               WHERE A.ID_AUTOR = :ID_UZYTKOWNIK AND A.DATA BETWEEN :DATA_OD AND :DATA_DO
              UNION
              SELECT ZU.ID_ZDARZENIE FROM ZDARZENIA_UZYTKOWNICY ZU
               WHERE ZU.ID_UZYTKOWNIK = :ID_UZYTKOWNIK) U
        JOIN ZDARZENIA Z ON Z.ID = U.ID
        JOIN ZDARZENIA_TYPY T ON T.ID = Z.ID_TYP
        JOIN ZDARZENIA_STATUSY S ON S.ID = Z.ID_STATUS
        WHERE Z.DATA + 0 BETWEEN :DATA_OD AND :DATA_DO
          AND (COALESCE(:TYLKO_AKTYWNE, 0) = 0 OR S.KONCZY_ZDARZENIE = 0)
        ORDER BY Z.DATA, Z.ID
        INTO :ID, :ID_TYP, :ID_STATUS, :DATA, :TYP_NAZWA, :STATUS_NAZWA,
             :INDEX_IKONY, :PRZYPOMNIENIE_DNI, :ID_WAGA, :ID_AUTOR, :NR_SUBIEKT
  DO
    SUSPEND;
END^

-- ---------------------------------------------------------------------
-- One event under the same filter as ZDARZENIA_POBIERZ_BY_DATA_01.
--   ID_WYJ  the event id when the event passes the filter, else 0
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE ZDARZENIA_POBIERZ_BY_DATA_ID_01 (
  ID_UZYTKOWNIK  INTEGER,
  TYLKO_AKTYWNE  INTEGER,
  ID             INTEGER,
  DATA_DO        TIMESTAMP,
  DATA_OD        TIMESTAMP)
RETURNS (
  ID_WYJ             INTEGER,
  ID_WAGA            INTEGER,
  INDEX_IKONY        INTEGER,
  PRZYPOMNIENIE_DNI  INTEGER,
  STATUS_NAZWA       VARCHAR(100) CHARACTER SET UTF8,
  TYP_NAZWA          VARCHAR(100) CHARACTER SET UTF8,
  DATA               TIMESTAMP,
  ID_STATUS          INTEGER,
  ID_TYP             INTEGER,
  ID_AUTOR           INTEGER,
  NR_SUBIEKT         VARCHAR(255) CHARACTER SET UTF8)
AS
BEGIN
  -- The single-event read of the user tree, for events of this user only.
  IF (COALESCE(ID_UZYTKOWNIK, 0) > 0
      AND EXISTS (SELECT 1 FROM ZDARZENIA Z
                   WHERE Z.ID = :ID
                     AND (Z.ID_AUTOR = :ID_UZYTKOWNIK
                          OR EXISTS (SELECT 1 FROM ZDARZENIA_UZYTKOWNICY ZU
                                      WHERE ZU.ID_ZDARZENIE = Z.ID
                                        AND ZU.ID_UZYTKOWNIK = :ID_UZYTKOWNIK)))) THEN
  BEGIN
    SELECT ID_WYJ, ID_WAGA, INDEX_IKONY, PRZYPOMNIENIE_DNI, STATUS_NAZWA, TYP_NAZWA, DATA,
           ID_STATUS, ID_TYP, ID_AUTOR, NR_SUBIEKT
      FROM ZDARZENIA_POBIERZ_BY_ID_01(:ID, :TYLKO_AKTYWNE, :DATA_OD, :DATA_DO)
      INTO :ID_WYJ, :ID_WAGA, :INDEX_IKONY, :PRZYPOMNIENIE_DNI, :STATUS_NAZWA, :TYP_NAZWA, :DATA,
           :ID_STATUS, :ID_TYP, :ID_AUTOR, :NR_SUBIEKT;
    SUSPEND;
    EXIT;
  END
  ID_WYJ = 0;
  ID_WAGA = 0;
  INDEX_IKONY = 0;
  PRZYPOMNIENIE_DNI = 0;
  STATUS_NAZWA = '';
  TYP_NAZWA = '';
  DATA = NULL;
  ID_STATUS = 0;
  ID_TYP = 0;
  ID_AUTOR = 0;
  NR_SUBIEKT = '';
  SUSPEND;
END^

-- ---------------------------------------------------------------------
-- The events due for reminding, for the reminder window. One row per
-- event, oldest first.
--   ID_UZYTKOWNIK  the user (his own and his assigned events, as in the
--                  event tree), 0 for the events of every user
--   TERAZ          the moment to remind at, the server time when NULL
-- An event is due when its status does not end it and the day of the
-- event less the reminder days of its status is the day of TERAZ or
-- earlier. Days are compared, not moments, so an event whose status
-- reminds 0 days before is listed from the first moment of its day,
-- and an open event stays listed after its day until a status ends it.
--   ID_UZYTKOWNIK_ZDARZ  the assigned user with the lowest id, 0 for none,
--                        with his names and the number of assigned users
--   ID_KLIENT, ID_PRODUCENT  the linked customer (or chance) and producer
--                        with the lowest id, 0 for none, with the name and
--                        the number of each kind
--   ID_WAGA              the first scale linked to the event, 0 when none
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE ZDARZENIA_POBIERZ_PRZYPOMNIJ_01 (
  ID_UZYTKOWNIK  INTEGER,
  TERAZ          TIMESTAMP = NULL)
RETURNS (
  ID                   INTEGER,
  ID_TYP               INTEGER,
  ID_STATUS            INTEGER,
  DATA                 TIMESTAMP,
  OPIS                 VARCHAR(2500) CHARACTER SET UTF8,
  TYP_NAZWA            VARCHAR(100) CHARACTER SET UTF8,
  STATUS_NAZWA         VARCHAR(100) CHARACTER SET UTF8,
  INDEX_IKONY          INTEGER,
  PRZYPOMNIENIE_DNI    INTEGER,
  ID_WAGA              INTEGER,
  ID_UZYTKOWNIK_ZDARZ  INTEGER,
  UZYTKOWNIK_NAZWISKO  VARCHAR(100) CHARACTER SET UTF8,
  UZYTKOWNIK_IMIE      VARCHAR(100) CHARACTER SET UTF8,
  ILOSC_UZYTKOWNIKOW   INTEGER,
  ID_KLIENT            INTEGER,
  ILOSC_KLIENTOW       INTEGER,
  KLIENT_NAZWA         VARCHAR(255) CHARACTER SET UTF8,
  ID_PRODUCENT         INTEGER,
  ILOSC_PRODUCENTOW    INTEGER,
  PRODUCENT_NAZWA      VARCHAR(255) CHARACTER SET UTF8,
  ID_AUTOR             INTEGER,
  NR_SUBIEKT           VARCHAR(255) CHARACTER SET UTF8)
AS
DECLARE VARIABLE DZIS DATE;
DECLARE VARIABLE KTO INTEGER;
DECLARE VARIABLE NAJDLUZEJ INTEGER;
DECLARE VARIABLE DO_DNIA TIMESTAMP;
BEGIN
  DZIS = CAST(COALESCE(:TERAZ, CURRENT_TIMESTAMP) AS DATE);
  KTO = COALESCE(:ID_UZYTKOWNIK, 0);
  IF (KTO < 0) THEN EXIT;
  -- No event after the longest reminder of an open status can be due:
  -- the bound lets the date index leave the far future out.
  SELECT MAX(S.PRZYPOMNIENIE_DNI) FROM ZDARZENIA_STATUSY S
   WHERE S.KONCZY_ZDARZENIE = 0
    INTO :NAJDLUZEJ;
  IF (NAJDLUZEJ IS NULL) THEN EXIT;
  DO_DNIA = DZIS + NAJDLUZEJ + 1;
  FOR SELECT Z.ID, Z.ID_TYP, Z.ID_STATUS, Z.DATA, COALESCE(Z.OPIS, ''), T.NAZWA, S.NAZWA,
             S.INDEX_IKONY, S.PRZYPOMNIENIE_DNI,
             COALESCE((SELECT MIN(ZW.ID_WAGA) FROM ZDARZENIA_WAGI ZW
                        WHERE ZW.ID_ZDARZENIE = Z.ID), 0),
             Z.ID_AUTOR, COALESCE(Z.NR_SUBIEKT, '')
        FROM ZDARZENIA Z
        JOIN ZDARZENIA_STATUSY S ON S.ID = Z.ID_STATUS
        JOIN ZDARZENIA_TYPY T ON T.ID = Z.ID_TYP
        WHERE Z.DATA < :DO_DNIA
          AND S.KONCZY_ZDARZENIE = 0
          AND CAST(Z.DATA AS DATE) - S.PRZYPOMNIENIE_DNI <= :DZIS
          AND (:KTO = 0
               OR Z.ID_AUTOR = :KTO
               OR EXISTS (SELECT 1 FROM ZDARZENIA_UZYTKOWNICY ZU
                           WHERE ZU.ID_ZDARZENIE = Z.ID AND ZU.ID_UZYTKOWNIK = :KTO))
        ORDER BY Z.DATA, Z.ID
        INTO :ID, :ID_TYP, :ID_STATUS, :DATA, :OPIS, :TYP_NAZWA, :STATUS_NAZWA,
             :INDEX_IKONY, :PRZYPOMNIENIE_DNI, :ID_WAGA, :ID_AUTOR, :NR_SUBIEKT
  DO
  BEGIN
    SELECT COUNT(*), COALESCE(MIN(ZU.ID_UZYTKOWNIK), 0) FROM ZDARZENIA_UZYTKOWNICY ZU
     WHERE ZU.ID_ZDARZENIE = :ID
      INTO :ILOSC_UZYTKOWNIKOW, :ID_UZYTKOWNIK_ZDARZ;
    UZYTKOWNIK_NAZWISKO = '';
    UZYTKOWNIK_IMIE = '';
    IF (ID_UZYTKOWNIK_ZDARZ > 0) THEN
      SELECT COALESCE(U.NAZWISKO, ''), COALESCE(U.IMIE, '') FROM UZYTKOWNICY U
       WHERE U.ID = :ID_UZYTKOWNIK_ZDARZ
        INTO :UZYTKOWNIK_NAZWISKO, :UZYTKOWNIK_IMIE;

    -- Customers (and chances) and producers in one pass over the links
    -- of the event. TYP + 0 keeps the optimizer from walking every party
    -- of a type.
    SELECT COALESCE(SUM(IIF(K.TYP = 2, 0, 1)), 0), COALESCE(MIN(IIF(K.TYP = 2, NULL, K.ID)), 0),
           COALESCE(SUM(IIF(K.TYP = 2, 1, 0)), 0), COALESCE(MIN(IIF(K.TYP = 2, K.ID, NULL)), 0)
      FROM ZDARZENIA_KLIENCI ZK
      JOIN KLIENCI K ON K.ID = ZK.ID_KLIENT
     WHERE ZK.ID_ZDARZENIE = :ID AND K.TYP + 0 IN (1, 2, 3)
      INTO :ILOSC_KLIENTOW, :ID_KLIENT, :ILOSC_PRODUCENTOW, :ID_PRODUCENT;
    KLIENT_NAZWA = '';
    IF (ID_KLIENT > 0) THEN
      SELECT K.NAZWA FROM KLIENCI K WHERE K.ID = :ID_KLIENT INTO :KLIENT_NAZWA;
    PRODUCENT_NAZWA = '';
    IF (ID_PRODUCENT > 0) THEN
      SELECT K.NAZWA FROM KLIENCI K WHERE K.ID = :ID_PRODUCENT INTO :PRODUCENT_NAZWA;
    SUSPEND;
  END
END^

-- ---------------------------------------------------------------------
-- Adds (ID 0) or changes an event. A changed event loses its user,
-- scale and party assignments: the program sends the complete lists
-- again right after this call, in the same transaction. The author and
-- the author date are those of the last save.
--   NEW_ID  the event id, 0 when the event to change does not exist
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE KL_PROD_DODAJ_ZDARZENIE (
  ID_AUTOR             INTEGER,
  ID_STATUS_ZDARZENIA  INTEGER,
  ID_KONTAKT           INTEGER,
  OPIS                 VARCHAR(2500) CHARACTER SET UTF8,
  DATA                 TIMESTAMP,
  ID_TYP_ZDARZENIA     INTEGER,
  ID                   INTEGER,
  NR_SUBIEKT           VARCHAR(255) CHARACTER SET UTF8)
RETURNS (NEW_ID INTEGER)
AS
BEGIN
  NEW_ID = 0;
  IF (COALESCE(ID, 0) <= 0) THEN
    INSERT INTO ZDARZENIA (ID_TYP, ID_STATUS, ID_KONTAKT, DATA, OPIS, NR_SUBIEKT,
                           ID_AUTOR, DATA_AUTOR)
      VALUES (:ID_TYP_ZDARZENIA, :ID_STATUS_ZDARZENIA,
              IIF(COALESCE(:ID_KONTAKT, 0) > 0, :ID_KONTAKT, NULL),
              :DATA, COALESCE(:OPIS, ''), COALESCE(:NR_SUBIEKT, ''),
              COALESCE(:ID_AUTOR, 0), CURRENT_TIMESTAMP)
      RETURNING ID INTO :NEW_ID;
  ELSE
  BEGIN
    UPDATE ZDARZENIA Z SET
        Z.ID_TYP = :ID_TYP_ZDARZENIA,
        Z.ID_STATUS = :ID_STATUS_ZDARZENIA,
        Z.ID_KONTAKT = IIF(COALESCE(:ID_KONTAKT, 0) > 0, :ID_KONTAKT, NULL),
        Z.DATA = :DATA,
        Z.OPIS = COALESCE(:OPIS, ''),
        Z.NR_SUBIEKT = COALESCE(:NR_SUBIEKT, ''),
        Z.ID_AUTOR = COALESCE(:ID_AUTOR, 0),
        Z.DATA_AUTOR = CURRENT_TIMESTAMP
      WHERE Z.ID = :ID;
    IF (ROW_COUNT > 0) THEN
    BEGIN
      NEW_ID = ID;
      DELETE FROM ZDARZENIA_UZYTKOWNICY ZU WHERE ZU.ID_ZDARZENIE = :ID;
      DELETE FROM ZDARZENIA_WAGI ZW WHERE ZW.ID_ZDARZENIE = :ID;
      DELETE FROM ZDARZENIA_KLIENCI ZK WHERE ZK.ID_ZDARZENIE = :ID;
    END
  END
  SUSPEND;
END^

-- ---------------------------------------------------------------------
-- Assigns a user to an event. Assigning him twice keeps one link.
--   NEW_ID  the id of the link row
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE ZDARZ_DODAJ_UZYTKOWNIKA (
  ID_ZDARZENIE   INTEGER,
  ID_UZYTKOWNIK  INTEGER)
RETURNS (NEW_ID INTEGER)
AS
BEGIN
  NEW_ID = NULL;
  SELECT ZU.ID FROM ZDARZENIA_UZYTKOWNICY ZU
    WHERE ZU.ID_ZDARZENIE = :ID_ZDARZENIE AND ZU.ID_UZYTKOWNIK = :ID_UZYTKOWNIK
    INTO :NEW_ID;
  IF (NEW_ID IS NULL) THEN
    INSERT INTO ZDARZENIA_UZYTKOWNICY (ID_ZDARZENIE, ID_UZYTKOWNIK)
      VALUES (:ID_ZDARZENIE, :ID_UZYTKOWNIK)
      RETURNING ID INTO :NEW_ID;
  SUSPEND;
END^

-- ---------------------------------------------------------------------
-- Links a scale to an event. Linking it twice keeps one link.
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE ZDARZ_DODAJ_WAGE (
  ID_ZDARZENIE  INTEGER,
  ID_WAGA       INTEGER)
RETURNS (NEW_ID INTEGER)
AS
BEGIN
  NEW_ID = NULL;
  SELECT ZW.ID FROM ZDARZENIA_WAGI ZW
    WHERE ZW.ID_ZDARZENIE = :ID_ZDARZENIE AND ZW.ID_WAGA = :ID_WAGA
    INTO :NEW_ID;
  IF (NEW_ID IS NULL) THEN
    INSERT INTO ZDARZENIA_WAGI (ID_ZDARZENIE, ID_WAGA)
      VALUES (:ID_ZDARZENIE, :ID_WAGA)
      RETURNING ID INTO :NEW_ID;
  SUSPEND;
END^

-- ---------------------------------------------------------------------
-- Links a customer, producer or sales chance to an event. Linking it
-- twice keeps one link.
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE ZDARZ_DODAJ_KLIENTA (
  ID_ZDARZENIE  INTEGER,
  ID_KLIENT     INTEGER)
RETURNS (NEW_ID INTEGER)
AS
BEGIN
  NEW_ID = NULL;
  SELECT ZK.ID FROM ZDARZENIA_KLIENCI ZK
    WHERE ZK.ID_ZDARZENIE = :ID_ZDARZENIE AND ZK.ID_KLIENT = :ID_KLIENT
    INTO :NEW_ID;
  IF (NEW_ID IS NULL) THEN
    INSERT INTO ZDARZENIA_KLIENCI (ID_ZDARZENIE, ID_KLIENT)
      VALUES (:ID_ZDARZENIE, :ID_KLIENT)
      RETURNING ID INTO :NEW_ID;
  SUSPEND;
END^

-- ---------------------------------------------------------------------
-- Deletes an event with its assignments, files and its legal
-- verification, service or installation record. An id that names no
-- event is refused (E_REKORD_NIE_ISTNIEJE).
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE ZDARZ_USUN (ID_ZDARZENIE INTEGER)
AS
BEGIN
  DELETE FROM ZDARZENIA Z WHERE Z.ID = :ID_ZDARZENIE;
  IF (ROW_COUNT = 0) THEN EXCEPTION E_REKORD_NIE_ISTNIEJE;
END^

-- ---------------------------------------------------------------------
-- Does the event exist?
--   ID  the event id, 0 when it does not exist
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE ZDARZ_SPRAWDZ_BY_ID (ID_ZDARZENIE INTEGER)
RETURNS (ID INTEGER)
AS
BEGIN
  ID = NULL;
  SELECT Z.ID FROM ZDARZENIA Z WHERE Z.ID = :ID_ZDARZENIE INTO :ID;
  ID = COALESCE(ID, 0);
  SUSPEND;
END^

-- ---------------------------------------------------------------------
-- Adds (ID 0) or renames an event type.
--   NEW_ID  the type id, -1 when another type has that name, 0 when the
--           name is blank or the type to change does not exist
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE ZDARZ_DODAJ_TYP (
  NAZWA  VARCHAR(100) CHARACTER SET UTF8,
  ID     INTEGER)
RETURNS (NEW_ID INTEGER)
AS
BEGIN
  NEW_ID = 0;
  IF (COALESCE(TRIM(NAZWA), '') = '') THEN
    NEW_ID = 0;
  ELSE IF (EXISTS (SELECT 1 FROM ZDARZENIA_TYPY T
               WHERE T.NAZWA = :NAZWA AND T.ID <> COALESCE(:ID, 0))) THEN
    NEW_ID = -1;
  ELSE IF (COALESCE(ID, 0) <= 0) THEN
    INSERT INTO ZDARZENIA_TYPY (NAZWA) VALUES (:NAZWA) RETURNING ID INTO :NEW_ID;
  ELSE
  BEGIN
    UPDATE ZDARZENIA_TYPY T SET T.NAZWA = :NAZWA WHERE T.ID = :ID;
    IF (ROW_COUNT > 0) THEN NEW_ID = ID;
  END
  SUSPEND;
END^

-- ---------------------------------------------------------------------
-- Deletes an event type. Fails while events have the type, for the
-- reserved types (ids up to 10) and for an id that names no type.
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE ZDARZ_USUN_TYP (ID INTEGER)
AS
BEGIN
  DELETE FROM ZDARZENIA_TYPY T WHERE T.ID = :ID;
  IF (ROW_COUNT = 0) THEN EXCEPTION E_REKORD_NIE_ISTNIEJE;
END^

-- ---------------------------------------------------------------------
-- Adds (ID 0) or changes an event status.
--   KONCZY_ZDARZENIE  1: events of the status are finished (they leave the
--                     active lists and are never reminded of); NULL, the
--                     default, keeps a changed status's flag and gives a
--                     new status 0
--   NEW_ID  the status id, -1 when another status has that name, 0 when
--           the name is blank or the status to change does not exist
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE ZDARZ_DODAJ_STATUS (
  INDEX_IKONY        INTEGER,
  PRZYPOMNIENIE_DNI  INTEGER,
  NAZWA              VARCHAR(100) CHARACTER SET UTF8,
  ID                 INTEGER,
  KONCZY_ZDARZENIE   SMALLINT = NULL)
RETURNS (NEW_ID INTEGER)
AS
BEGIN
  NEW_ID = 0;
  IF (COALESCE(TRIM(NAZWA), '') = '') THEN
    NEW_ID = 0;
  ELSE IF (EXISTS (SELECT 1 FROM ZDARZENIA_STATUSY S
               WHERE S.NAZWA = :NAZWA AND S.ID <> COALESCE(:ID, 0))) THEN
    NEW_ID = -1;
  ELSE IF (COALESCE(ID, 0) <= 0) THEN
    INSERT INTO ZDARZENIA_STATUSY (NAZWA, INDEX_IKONY, PRZYPOMNIENIE_DNI, KONCZY_ZDARZENIE)
      VALUES (:NAZWA, :INDEX_IKONY, :PRZYPOMNIENIE_DNI, COALESCE(:KONCZY_ZDARZENIE, 0))
      RETURNING ID INTO :NEW_ID;
  ELSE
  BEGIN
    UPDATE ZDARZENIA_STATUSY S SET
        S.NAZWA = :NAZWA,
        S.INDEX_IKONY = :INDEX_IKONY,
        S.PRZYPOMNIENIE_DNI = :PRZYPOMNIENIE_DNI,
        S.KONCZY_ZDARZENIE = COALESCE(:KONCZY_ZDARZENIE, S.KONCZY_ZDARZENIE)
      WHERE S.ID = :ID;
    IF (ROW_COUNT > 0) THEN NEW_ID = ID;
  END
  SUSPEND;
END^

-- ---------------------------------------------------------------------
-- Deletes an event status. Fails while events have the status, for the
-- reserved statuses (ids up to 10) and for an id that names no status.
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE ZDARZ_USUN_STATUS (ID INTEGER)
AS
BEGIN
  DELETE FROM ZDARZENIA_STATUSY S WHERE S.ID = :ID;
  IF (ROW_COUNT = 0) THEN EXCEPTION E_REKORD_NIE_ISTNIEJE;
END^

-- ---------------------------------------------------------------------
-- Event types whose name contains TEXT (any case, empty TEXT gives all), by
-- name.
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE ZDARZ_POBIERZ_LISTE (TEXT VARCHAR(100) CHARACTER SET UTF8)
RETURNS (
  ID     INTEGER,
  NAZWA  VARCHAR(100) CHARACTER SET UTF8)
AS
BEGIN
  FOR SELECT T.ID, T.NAZWA FROM ZDARZENIA_TYPY T
        WHERE COALESCE(:TEXT, '') = '' OR T.NAZWA CONTAINING :TEXT
        ORDER BY T.NAZWA, T.ID
        INTO :ID, :NAZWA
  DO
    SUSPEND;
END^

-- ---------------------------------------------------------------------
-- Event statuses whose name contains TEXT (any case, empty TEXT gives all),
-- by name, with the flag that says whether the status ends its events.
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE ZDARZ_POBIERZ_STATUSY (TEXT VARCHAR(100) CHARACTER SET UTF8)
RETURNS (
  ID                 INTEGER,
  INDEX_IKONY        INTEGER,
  NAZWA              VARCHAR(100) CHARACTER SET UTF8,
  PRZYPOMNIENIE_DNI  INTEGER,
  KONCZY_ZDARZENIE   SMALLINT)
AS
BEGIN
  FOR SELECT S.ID, S.INDEX_IKONY, S.NAZWA, S.PRZYPOMNIENIE_DNI, S.KONCZY_ZDARZENIE FROM ZDARZENIA_STATUSY S
        WHERE COALESCE(:TEXT, '') = '' OR S.NAZWA CONTAINING :TEXT
        ORDER BY S.NAZWA, S.ID
        INTO :ID, :INDEX_IKONY, :NAZWA, :PRZYPOMNIENIE_DNI, :KONCZY_ZDARZENIE
  DO
    SUSPEND;
END^

-- ---------------------------------------------------------------------
-- Contact persons that an event may name, by surname and first name.
--   DLA_WAGI 1: ID_KLIENT_WAGA is a scale, the contacts are those of its
--               customer
--   DLA_WAGI 0: ID_KLIENT_WAGA is a customer, producer or chance
-- An id of 0 or less gives no rows.
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE KL_WAGA_POBIERZ_KONTAKTY (
  ID_KLIENT_WAGA  INTEGER,
  DLA_WAGI        INTEGER)
RETURNS (
  ID        INTEGER,
  IMIE      VARCHAR(100) CHARACTER SET UTF8,
  NAZWISKO  VARCHAR(100) CHARACTER SET UTF8)
AS
DECLARE VARIABLE KLIENT INTEGER;
BEGIN
  KLIENT = NULL;
  IF (COALESCE(ID_KLIENT_WAGA, 0) <= 0) THEN EXIT;
  IF (COALESCE(DLA_WAGI, 0) = 1) THEN
    SELECT W.ID_KLIENT FROM WAGI W WHERE W.ID = :ID_KLIENT_WAGA INTO :KLIENT;
  ELSE
    KLIENT = ID_KLIENT_WAGA;
  FOR SELECT K.ID, K.IMIE, K.NAZWISKO FROM KONTAKTY K
        WHERE K.ID_KLIENT = :KLIENT
        ORDER BY K.NAZWISKO, K.IMIE, K.ID
        INTO :ID, :IMIE, :NAZWISKO
  DO
    SUSPEND;
END^

-- ---------------------------------------------------------------------
-- One event with its type, status, contact person and author. For an
-- event that does not exist ID_TYP is 0 and the texts are empty.
-- ZMIANA is the change counter a save hands back to REKORD_SPRAWDZ_ZMIANE.
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE ZDARZ_POBIERZ_BY_ID (ID INTEGER)
RETURNS (
  OPIS               VARCHAR(2500) CHARACTER SET UTF8,
  DATA_AUTOR         TIMESTAMP,
  ID_AUTOR           INTEGER,
  KONTAKT_TEL_1      VARCHAR(30) CHARACTER SET UTF8,
  KONTAKT_NAZWISKO   VARCHAR(100) CHARACTER SET UTF8,
  KONTAKT_IMIE       VARCHAR(100) CHARACTER SET UTF8,
  ID_KONTAKT         INTEGER,
  INDEX_IKONY        INTEGER,
  PRZYPOMNIENIE_DNI  INTEGER,
  TYP                VARCHAR(100) CHARACTER SET UTF8,
  DATA               TIMESTAMP,
  STATUS             VARCHAR(100) CHARACTER SET UTF8,
  ID_TYP             INTEGER,
  ID_STATUS          INTEGER,
  AUTOR              VARCHAR(255) CHARACTER SET UTF8,
  NR_SUBIEKT         VARCHAR(255) CHARACTER SET UTF8,
  ZMIANA             INTEGER)
AS
BEGIN
  OPIS = NULL;
  DATA_AUTOR = NULL;
  ID_AUTOR = NULL;
  KONTAKT_TEL_1 = NULL;
  KONTAKT_NAZWISKO = NULL;
  KONTAKT_IMIE = NULL;
  ID_KONTAKT = NULL;
  INDEX_IKONY = NULL;
  PRZYPOMNIENIE_DNI = NULL;
  TYP = NULL;
  DATA = NULL;
  STATUS = NULL;
  ID_TYP = NULL;
  ID_STATUS = NULL;
  AUTOR = NULL;
  NR_SUBIEKT = NULL;
  ZMIANA = NULL;
  SELECT Z.OPIS, Z.DATA_AUTOR, Z.ID_AUTOR, K.TELEFON_1, K.NAZWISKO, K.IMIE, Z.ID_KONTAKT,
         S.INDEX_IKONY, S.PRZYPOMNIENIE_DNI, T.NAZWA, Z.DATA, S.NAZWA, Z.ID_TYP, Z.ID_STATUS,
         TRIM(U.NAZWISKO || ' ' || U.IMIE), Z.NR_SUBIEKT, Z.ZMIANA
    FROM ZDARZENIA Z
    JOIN ZDARZENIA_TYPY T ON T.ID = Z.ID_TYP
    JOIN ZDARZENIA_STATUSY S ON S.ID = Z.ID_STATUS
    LEFT JOIN KONTAKTY K ON K.ID = Z.ID_KONTAKT
    LEFT JOIN UZYTKOWNICY U ON U.ID = Z.ID_AUTOR AND U.ID > 0
    WHERE Z.ID = :ID
    INTO :OPIS, :DATA_AUTOR, :ID_AUTOR, :KONTAKT_TEL_1, :KONTAKT_NAZWISKO, :KONTAKT_IMIE,
         :ID_KONTAKT, :INDEX_IKONY, :PRZYPOMNIENIE_DNI, :TYP, :DATA, :STATUS, :ID_TYP,
         :ID_STATUS, :AUTOR, :NR_SUBIEKT, :ZMIANA;
  OPIS = COALESCE(OPIS, '');
  ID_AUTOR = COALESCE(ID_AUTOR, 0);
  KONTAKT_TEL_1 = COALESCE(KONTAKT_TEL_1, '');
  KONTAKT_NAZWISKO = COALESCE(KONTAKT_NAZWISKO, '');
  KONTAKT_IMIE = COALESCE(KONTAKT_IMIE, '');
  ID_KONTAKT = COALESCE(ID_KONTAKT, 0);
  INDEX_IKONY = COALESCE(INDEX_IKONY, 0);
  PRZYPOMNIENIE_DNI = COALESCE(PRZYPOMNIENIE_DNI, 0);
  TYP = COALESCE(TYP, '');
  STATUS = COALESCE(STATUS, '');
  ID_TYP = COALESCE(ID_TYP, 0);
  ID_STATUS = COALESCE(ID_STATUS, 0);
  AUTOR = COALESCE(AUTOR, '');
  NR_SUBIEKT = COALESCE(NR_SUBIEKT, '');
  ZMIANA = COALESCE(ZMIANA, 0);
  SUSPEND;
END^

-- ---------------------------------------------------------------------
-- The customers (ID_TYP 1, with the sales chances) or the producers
-- (ID_TYP 2) of an event, by name, with the city of their head office.
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE ZDARZ_POBIERZ_KLIENT_01 (
  ID_ZDARZENIE  INTEGER,
  ID_TYP        INTEGER)
RETURNS (
  ID             INTEGER,
  NAZWA          VARCHAR(255) CHARACTER SET UTF8,
  ID_ADRES       INTEGER,
  ID_MIASTO      INTEGER,
  MIASTO         VARCHAR(100) CHARACTER SET UTF8,
  ID_TYP_KLIENT  INTEGER,
  TYP_KLIENT     VARCHAR(255) CHARACTER SET UTF8,
  INDEX_IKONY    INTEGER)
AS
BEGIN
  FOR SELECT K.ID, K.NAZWA, COALESCE(A.ID, 0), COALESCE(A.ID_MIASTO, 0), COALESCE(M.NAZWA, ''),
             K.ID_TYP_KLIENT, COALESCE(KT.NAZWA, ''), COALESCE(KT.INDEX_IKONY, 0)
        FROM ZDARZENIA_KLIENCI ZK
        JOIN KLIENCI K ON K.ID = ZK.ID_KLIENT
        LEFT JOIN KLIENCI_TYPY KT ON KT.ID = K.ID_TYP_KLIENT
        LEFT JOIN ADRESY A ON A.ID_KLIENT = K.ID AND A.ID_TYP_ADRES = 3
        LEFT JOIN MIASTA M ON M.ID = A.ID_MIASTO
        WHERE ZK.ID_ZDARZENIE = :ID_ZDARZENIE
          AND ((:ID_TYP = 2 AND K.TYP = 2) OR (:ID_TYP <> 2 AND K.TYP IN (1, 3)))
        ORDER BY K.NAZWA, K.ID
        INTO :ID, :NAZWA, :ID_ADRES, :ID_MIASTO, :MIASTO, :ID_TYP_KLIENT, :TYP_KLIENT, :INDEX_IKONY
  DO
    SUSPEND;
END^

-- ---------------------------------------------------------------------
-- The scales of an event, in the order they were linked.
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE ZDARZ_POBIERZ_WAGI_01 (ID_ZDARZENIE INTEGER)
RETURNS (
  ID               INTEGER,
  ID_PRODUCENT     INTEGER,
  SYMBOL           VARCHAR(100) CHARACTER SET UTF8,
  ID_TYP           INTEGER,
  NR_SERYJNY       VARCHAR(100) CHARACTER SET UTF8,
  ID_ADRES         INTEGER,
  NOTATKA          VARCHAR(2500) CHARACTER SET UTF8,
  ID_KLIENT        INTEGER,
  ID_STATUS        INTEGER,
  DATA_REALIZACJI  TIMESTAMP,
  PRODUCENT        VARCHAR(255) CHARACTER SET UTF8,
  ULICA            VARCHAR(100) CHARACTER SET UTF8,
  POCZTA           VARCHAR(100) CHARACTER SET UTF8,
  ID_MIASTO        INTEGER,
  MIASTO           VARCHAR(100) CHARACTER SET UTF8,
  TYP              VARCHAR(255) CHARACTER SET UTF8,
  STATUS           VARCHAR(255) CHARACTER SET UTF8,
  KLIENT           VARCHAR(255) CHARACTER SET UTF8,
  ID_RODZAJ        INTEGER,
  RODZAJ           VARCHAR(255) CHARACTER SET UTF8)
AS
BEGIN
  FOR SELECT W.ID, W.ID_PRODUCENT, COALESCE(W.SYMBOL, ''), R.ID_TYP_WAGI, W.NR_SERYJNY,
             W.ID_ADRES, COALESCE(W.NOTATKA, ''), W.ID_KLIENT, W.ID_STATUS, W.DATA_REALIZACJI,
             COALESCE(P.NAZWA, ''), COALESCE(A.ULICA, ''), COALESCE(A.POCZTA, ''),
             COALESCE(A.ID_MIASTO, 0), COALESCE(M.NAZWA, ''), COALESCE(T.NAZWA, ''),
             COALESCE(S.NAZWA, ''), COALESCE(K.NAZWA, ''), W.ID_RODZAJ, COALESCE(R.NAZWA, '')
        FROM ZDARZENIA_WAGI ZW
        JOIN WAGI W ON W.ID = ZW.ID_WAGA
        LEFT JOIN WAGI_RODZAJE R ON R.ID = W.ID_RODZAJ
        LEFT JOIN WAGI_TYPY T ON T.ID = R.ID_TYP_WAGI
        LEFT JOIN WAGI_STATUSY S ON S.ID = W.ID_STATUS
        LEFT JOIN KLIENCI P ON P.ID = W.ID_PRODUCENT
        LEFT JOIN KLIENCI K ON K.ID = W.ID_KLIENT
        LEFT JOIN ADRESY A ON A.ID = W.ID_ADRES
        LEFT JOIN MIASTA M ON M.ID = A.ID_MIASTO
        WHERE ZW.ID_ZDARZENIE = :ID_ZDARZENIE
        ORDER BY ZW.ID
        INTO :ID, :ID_PRODUCENT, :SYMBOL, :ID_TYP, :NR_SERYJNY, :ID_ADRES, :NOTATKA, :ID_KLIENT,
             :ID_STATUS, :DATA_REALIZACJI, :PRODUCENT, :ULICA, :POCZTA, :ID_MIASTO, :MIASTO,
             :TYP, :STATUS, :KLIENT, :ID_RODZAJ, :RODZAJ
  DO
    SUSPEND;
END^

-- ---------------------------------------------------------------------
-- The users assigned to an event, by surname and first name.
--   ID  the link row, ID_UZYTKOWNIK the user
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE ZDARZ_POBIERZ_UZYTKOWNIKOW_01 (ID_ZDARZENIE INTEGER)
RETURNS (
  ID               INTEGER,
  ID_UZYTKOWNIK    INTEGER,
  IMIE             VARCHAR(100) CHARACTER SET UTF8,
  NAZWISKO         VARCHAR(100) CHARACTER SET UTF8,
  TYP_UZYTKOWNIKA  INTEGER)
AS
BEGIN
  FOR SELECT ZU.ID, U.ID, U.IMIE, U.NAZWISKO, U.TYP_UZYTKOWNIKA
        FROM ZDARZENIA_UZYTKOWNICY ZU
        JOIN UZYTKOWNICY U ON U.ID = ZU.ID_UZYTKOWNIK
        WHERE ZU.ID_ZDARZENIE = :ID_ZDARZENIE AND U.ID > 0
        ORDER BY U.NAZWISKO, U.IMIE, U.ID
        INTO :ID, :ID_UZYTKOWNIK, :IMIE, :NAZWISKO, :TYP_UZYTKOWNIKA
  DO
    SUSPEND;
END^

-- ---------------------------------------------------------------------
-- The files attached to an event, by name (without their contents).
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE ZDARZ_POBIERZ_PLIKI (ID_ZDARZENIE INTEGER)
RETURNS (
  ID                INTEGER,
  NAZWA             VARCHAR(255) CHARACTER SET UTF8,
  ROZMIAR           INTEGER,
  DATA_DODANIA      TIMESTAMP,
  DATA_MODYFIKACJI  TIMESTAMP,
  NOTATKA           VARCHAR(2500) CHARACTER SET UTF8,
  ID_TYP_PLIKU      INTEGER,
  TYP_PLIKU         VARCHAR(255) CHARACTER SET UTF8,
  SCIEZKA           VARCHAR(255) CHARACTER SET UTF8)
AS
BEGIN
  FOR SELECT P.ID, P.NAZWA, P.ROZMIAR, P.DATA_DODANIA, P.DATA_MODYFIKACJI,
             COALESCE(P.NOTATKA, ''), COALESCE(P.ID_TYP_PLIKU, 0), COALESCE(T.NAZWA, ''),
             COALESCE(P.SCIEZKA, '')
        FROM PLIKI P
        LEFT JOIN PLIKI_TYPY T ON T.ID = P.ID_TYP_PLIKU
        WHERE P.ID_ZDARZENIE = :ID_ZDARZENIE
        ORDER BY P.NAZWA, P.ID
        INTO :ID, :NAZWA, :ROZMIAR, :DATA_DODANIA, :DATA_MODYFIKACJI, :NOTATKA,
             :ID_TYP_PLIKU, :TYP_PLIKU, :SCIEZKA
  DO
    SUSPEND;
END^

-- ---------------------------------------------------------------------
-- The contact person of an event (ID_KONTAKT 0 and empty texts: none).
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE ZDARZ_POBIERZ_KONTAKT (ID INTEGER)
RETURNS (
  KONTAKT_NAZWISKO  VARCHAR(100) CHARACTER SET UTF8,
  KONTAKT_TEL_1     VARCHAR(30) CHARACTER SET UTF8,
  KONTAKT_IMIE      VARCHAR(100) CHARACTER SET UTF8,
  ID_KONTAKT        INTEGER)
AS
BEGIN
  KONTAKT_NAZWISKO = NULL;
  KONTAKT_TEL_1 = NULL;
  KONTAKT_IMIE = NULL;
  ID_KONTAKT = NULL;
  SELECT K.NAZWISKO, K.TELEFON_1, K.IMIE, K.ID
    FROM ZDARZENIA Z
    JOIN KONTAKTY K ON K.ID = Z.ID_KONTAKT
    WHERE Z.ID = :ID
    INTO :KONTAKT_NAZWISKO, :KONTAKT_TEL_1, :KONTAKT_IMIE, :ID_KONTAKT;
  KONTAKT_NAZWISKO = COALESCE(KONTAKT_NAZWISKO, '');
  KONTAKT_TEL_1 = COALESCE(KONTAKT_TEL_1, '');
  KONTAKT_IMIE = COALESCE(KONTAKT_IMIE, '');
  ID_KONTAKT = COALESCE(ID_KONTAKT, 0);
  SUSPEND;
END^

-- ---------------------------------------------------------------------
-- Is the user assigned to the event?
--   UZYTKOWNIK_OK  1 yes, 0 no
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE ZDARZ_SPRAWDZ_UZYTKOWNIKA (
  ID_UZYTKOWNIK  INTEGER,
  ID_ZDARZENIE   INTEGER)
RETURNS (UZYTKOWNIK_OK INTEGER)
AS
BEGIN
  UZYTKOWNIK_OK = 0;
  IF (EXISTS (SELECT 1 FROM ZDARZENIA_UZYTKOWNICY ZU
               WHERE ZU.ID_ZDARZENIE = :ID_ZDARZENIE
                 AND ZU.ID_UZYTKOWNIK = :ID_UZYTKOWNIK)) THEN
    UZYTKOWNIK_OK = 1;
  SUSPEND;
END^

-- ---------------------------------------------------------------------
-- Is the file attached to the event?
--   PLIK_OK  1 yes, 0 no
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE ZDARZENIE_SPRAWDZ_PLIK (
  ID_ZDARZENIE  INTEGER,
  ID_PLIK       INTEGER)
RETURNS (PLIK_OK INTEGER)
AS
BEGIN
  PLIK_OK = 0;
  IF (EXISTS (SELECT 1 FROM PLIKI P
               WHERE P.ID = :ID_PLIK AND P.ID_ZDARZENIE = :ID_ZDARZENIE)) THEN
    PLIK_OK = 1;
  SUSPEND;
END^

-- ---------------------------------------------------------------------
-- The users of an event as full rows (event report, and the people of
-- legal verification, service and installation records), by surname.
-- HASLO is always empty: the stored password digest never leaves the
-- server through this list.
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE ZDARZ_POBIERZ_UZYTKOWNIKOW (ID_ZDARZENIE INTEGER)
RETURNS (
  ID               INTEGER,
  ID_UZYTKOWNIK    INTEGER,
  IMIE             VARCHAR(100) CHARACTER SET UTF8,
  NAZWISKO         VARCHAR(100) CHARACTER SET UTF8,
  LOGIN            VARCHAR(30) CHARACTER SET UTF8,
  HASLO            VARCHAR(255) CHARACTER SET UTF8,
  NOTATKA          VARCHAR(2500) CHARACTER SET UTF8,
  TYP_UZYTKOWNIKA  INTEGER,
  AKTYWNY          INTEGER)
AS
BEGIN
  HASLO = '';
  FOR SELECT ZU.ID, U.ID, U.IMIE, U.NAZWISKO, COALESCE(U.LOGIN, ''), COALESCE(U.NOTATKA, ''),
             U.TYP_UZYTKOWNIKA, U.AKTYWNY
        FROM ZDARZENIA_UZYTKOWNICY ZU
        JOIN UZYTKOWNICY U ON U.ID = ZU.ID_UZYTKOWNIK
        WHERE ZU.ID_ZDARZENIE = :ID_ZDARZENIE AND U.ID > 0
        ORDER BY U.NAZWISKO, U.IMIE, U.ID
        INTO :ID, :ID_UZYTKOWNIK, :IMIE, :NAZWISKO, :LOGIN, :NOTATKA, :TYP_UZYTKOWNIKA, :AKTYWNY
  DO
    SUSPEND;
END^

-- ---------------------------------------------------------------------
-- The scales of an event with all their data (event report), in the
-- order they were linked. ID_TYP and TYP are the scale type of the kind.
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE ZDARZ_POBIERZ_WAGI (ID_ZDARZENIE INTEGER)
RETURNS (
  ID                INTEGER,
  ID_PRODUCENT      INTEGER,
  SYMBOL            VARCHAR(100) CHARACTER SET UTF8,
  ID_RODZAJ         INTEGER,
  NR_SERYJNY        VARCHAR(100) CHARACTER SET UTF8,
  ID_ADRES          INTEGER,
  ID_NOSNOSC        INTEGER,
  ID_TYP_CZUJNIKA   INTEGER,
  ID_TYP_MIERNIKA   INTEGER,
  LICZBA_CZUJNIKOW  INTEGER,
  DLUGOSC_KABLA     INTEGER,
  NOTATKA           VARCHAR(2500) CHARACTER SET UTF8,
  ID_KLIENT         INTEGER,
  ID_STATUS         INTEGER,
  DATA_REALIZACJI   TIMESTAMP,
  PRODUCENT         VARCHAR(255) CHARACTER SET UTF8,
  ULICA             VARCHAR(100) CHARACTER SET UTF8,
  POCZTA            VARCHAR(100) CHARACTER SET UTF8,
  ID_MIASTO         INTEGER,
  MIASTO            VARCHAR(100) CHARACTER SET UTF8,
  RODZAJ            VARCHAR(255) CHARACTER SET UTF8,
  STATUS            VARCHAR(255) CHARACTER SET UTF8,
  TYP_MIERNIKA      VARCHAR(255) CHARACTER SET UTF8,
  TYP_CZUJNIKA      VARCHAR(255) CHARACTER SET UTF8,
  NOSNOSC           NUMERIC(18,4),
  NOSNOSC_2         NUMERIC(18,4),
  NOSNOSC_3         NUMERIC(18,4),
  ID_REGION         INTEGER,
  ID_KRAJ           INTEGER,
  ID_TYP            INTEGER,
  TYP               VARCHAR(255) CHARACTER SET UTF8,
  KLIENT            VARCHAR(255) CHARACTER SET UTF8,
  ID_KONTAKT        INTEGER)
AS
BEGIN
  FOR SELECT W.ID, W.ID_PRODUCENT, COALESCE(W.SYMBOL, ''), W.ID_RODZAJ, W.NR_SERYJNY,
             W.ID_ADRES, W.ID_NOSNOSC, W.ID_TYP_CZUJNIKA, W.ID_TYP_MIERNIKA,
             W.LICZBA_CZUJNIKOW, W.DLUGOSC_KABLA, COALESCE(W.NOTATKA, ''), W.ID_KLIENT,
             W.ID_STATUS, W.DATA_REALIZACJI, COALESCE(P.NAZWA, ''), COALESCE(A.ULICA, ''),
             COALESCE(A.POCZTA, ''), COALESCE(A.ID_MIASTO, 0), COALESCE(M.NAZWA, ''),
             COALESCE(R.NAZWA, ''), COALESCE(S.NAZWA, ''), COALESCE(TM.NAZWA, ''),
             COALESCE(TC.NAZWA, ''), COALESCE(N.WARTOSC, 0), COALESCE(N.WARTOSC_2, 0),
             COALESCE(N.WARTOSC_3, 0), COALESCE(M.ID_REGION, 0), COALESCE(RG.ID_KRAJ, 0),
             COALESCE(R.ID_TYP_WAGI, 0), COALESCE(T.NAZWA, ''), COALESCE(K.NAZWA, ''),
             COALESCE(W.ID_KONTAKT, 0)
        FROM ZDARZENIA_WAGI ZW
        JOIN WAGI W ON W.ID = ZW.ID_WAGA
        LEFT JOIN WAGI_RODZAJE R ON R.ID = W.ID_RODZAJ
        LEFT JOIN WAGI_TYPY T ON T.ID = R.ID_TYP_WAGI
        LEFT JOIN WAGI_STATUSY S ON S.ID = W.ID_STATUS
        LEFT JOIN WAGI_TYPY_MIERNIKOW TM ON TM.ID = W.ID_TYP_MIERNIKA
        LEFT JOIN WAGI_TYPY_CZUJNIKOW TC ON TC.ID = W.ID_TYP_CZUJNIKA
        LEFT JOIN WAGI_NOSNOSCI N ON N.ID = W.ID_NOSNOSC
        LEFT JOIN KLIENCI P ON P.ID = W.ID_PRODUCENT
        LEFT JOIN KLIENCI K ON K.ID = W.ID_KLIENT
        LEFT JOIN ADRESY A ON A.ID = W.ID_ADRES
        LEFT JOIN MIASTA M ON M.ID = A.ID_MIASTO
        LEFT JOIN REGIONY RG ON RG.ID = M.ID_REGION
        WHERE ZW.ID_ZDARZENIE = :ID_ZDARZENIE
        ORDER BY ZW.ID
        INTO :ID, :ID_PRODUCENT, :SYMBOL, :ID_RODZAJ, :NR_SERYJNY, :ID_ADRES, :ID_NOSNOSC,
             :ID_TYP_CZUJNIKA, :ID_TYP_MIERNIKA, :LICZBA_CZUJNIKOW, :DLUGOSC_KABLA, :NOTATKA,
             :ID_KLIENT, :ID_STATUS, :DATA_REALIZACJI, :PRODUCENT, :ULICA, :POCZTA, :ID_MIASTO,
             :MIASTO, :RODZAJ, :STATUS, :TYP_MIERNIKA, :TYP_CZUJNIKA, :NOSNOSC, :NOSNOSC_2,
             :NOSNOSC_3, :ID_REGION, :ID_KRAJ, :ID_TYP, :TYP, :KLIENT, :ID_KONTAKT
  DO
    SUSPEND;
END^

-- ---------------------------------------------------------------------
-- The customers (ID_TYP 1, with the sales chances) or the producers
-- (ID_TYP 2) of an event with all their data and head office (event
-- report), by name.
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE ZDARZ_POBIERZ_KLIENT (
  ID_ZDARZENIE  INTEGER,
  ID_TYP        INTEGER)
RETURNS (
  ID             INTEGER,
  NAZWA          VARCHAR(255) CHARACTER SET UTF8,
  NOTATKA        VARCHAR(2500) CHARACTER SET UTF8,
  NIP            VARCHAR(30) CHARACTER SET UTF8,
  REGON          VARCHAR(30) CHARACTER SET UTF8,
  WWW            VARCHAR(50) CHARACTER SET UTF8,
  TELEFON        VARCHAR(30) CHARACTER SET UTF8,
  FAX            VARCHAR(30) CHARACTER SET UTF8,
  EMAIL          VARCHAR(100) CHARACTER SET UTF8,
  ID_ADRES       INTEGER,
  ID_TYP_KLIENT  INTEGER,
  TYP_KLIENT     VARCHAR(255) CHARACTER SET UTF8,
  INDEX_IKONY    INTEGER,
  ULICA          VARCHAR(100) CHARACTER SET UTF8,
  POCZTA         VARCHAR(100) CHARACTER SET UTF8,
  ID_MIASTO      INTEGER,
  MIASTO         VARCHAR(100) CHARACTER SET UTF8,
  ID_REGION      INTEGER,
  ID_KRAJ        INTEGER)
AS
BEGIN
  FOR SELECT K.ID, K.NAZWA, COALESCE(K.NOTATKA, ''), COALESCE(K.NIP, ''), COALESCE(K.REGON, ''),
             COALESCE(K.WWW, ''), COALESCE(K.TELEFON, ''), COALESCE(K.FAX, ''),
             COALESCE(K.EMAIL, ''), COALESCE(A.ID, 0), K.ID_TYP_KLIENT, COALESCE(KT.NAZWA, ''),
             COALESCE(KT.INDEX_IKONY, 0), COALESCE(A.ULICA, ''), COALESCE(A.POCZTA, ''),
             COALESCE(A.ID_MIASTO, 0), COALESCE(M.NAZWA, ''), COALESCE(M.ID_REGION, 0),
             COALESCE(RG.ID_KRAJ, 0)
        FROM ZDARZENIA_KLIENCI ZK
        JOIN KLIENCI K ON K.ID = ZK.ID_KLIENT
        LEFT JOIN KLIENCI_TYPY KT ON KT.ID = K.ID_TYP_KLIENT
        LEFT JOIN ADRESY A ON A.ID_KLIENT = K.ID AND A.ID_TYP_ADRES = 3
        LEFT JOIN MIASTA M ON M.ID = A.ID_MIASTO
        LEFT JOIN REGIONY RG ON RG.ID = M.ID_REGION
        WHERE ZK.ID_ZDARZENIE = :ID_ZDARZENIE
          AND ((:ID_TYP = 2 AND K.TYP = 2) OR (:ID_TYP <> 2 AND K.TYP IN (1, 3)))
        ORDER BY K.NAZWA, K.ID
        INTO :ID, :NAZWA, :NOTATKA, :NIP, :REGON, :WWW, :TELEFON, :FAX, :EMAIL, :ID_ADRES,
             :ID_TYP_KLIENT, :TYP_KLIENT, :INDEX_IKONY, :ULICA, :POCZTA, :ID_MIASTO, :MIASTO,
             :ID_REGION, :ID_KRAJ
  DO
    SUSPEND;
END^

SET TERM ; ^
