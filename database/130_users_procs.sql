-- =====================================================================
-- Tremola database - 130_users_procs.sql
-- Stored procedures of users: logging in, saving and deleting users,
-- reading one user and the lists of users, the events of a user and the
-- reads behind the user tree.
-- They run after every table exists, so they may read any table.
--
-- Passwords: HASLO is the one-way digest of the password in the form the
-- program sends it. It is compared exactly and never sent back: every
-- procedure that returns a HASLO column returns it empty.
--
-- Which events belong to a user: the events he entered (ID_AUTOR) and
-- the events he is assigned to (ZDARZENIA_UZYTKOWNICY), as in the event
-- procedures. An ended event: its status has KONCZY_ZDARZENIE = 1.
-- The date window compares the event date alone, both ends included.
--
-- The logged-in user: a successful UZYTK_POBIERZ_BY_LOGIN remembers the
-- id of the user for the rest of the connection in the context variable
-- USER_SESSION.TREMOLA_ID_UZYTKOWNIK (a failed one forgets it). Procedures
-- that act for the logged-in user without a parameter for him read it
-- there (UZYTK_USUN).
--
-- User 0 (nobody) is never found, listed or counted.
-- Procedures that return one row end with SUSPEND, so that both
-- EXECUTE PROCEDURE X and SELECT FROM X work.
-- =====================================================================

CREATE OR ALTER EXCEPTION E_UZYTKOWNIK_ODMOWA 'Operacja na uzytkowniku niedozwolona';

SET TERM ^ ;

-- ---------------------------------------------------------------------
-- Logging in.
--   ID  the user id when the login and password match an active user,
--       -1 when they match nobody (wrong login or wrong password),
--       -2 when they match a user who is not active
-- The other outputs are filled only for an active user, who becomes the
-- logged-in user of the connection, any other answer leaves nobody
-- logged in.
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE UZYTK_POBIERZ_BY_LOGIN (
  LOGIN  VARCHAR(30) CHARACTER SET UTF8,
  HASLO  VARCHAR(255) CHARACTER SET UTF8)
RETURNS (
  ID               INTEGER,
  TYP_UZYTKOWNIKA  INTEGER,
  AKTYWNY          INTEGER,
  IMIE             VARCHAR(100) CHARACTER SET UTF8,
  NAZWISKO         VARCHAR(100) CHARACTER SET UTF8,
  NOTATKA          VARCHAR(2500) CHARACTER SET UTF8)
AS
DECLARE VARIABLE FOUND_ID INTEGER;
DECLARE VARIABLE FOUND_TYP INTEGER;
DECLARE VARIABLE FOUND_AKTYWNY INTEGER;
DECLARE VARIABLE FOUND_IMIE VARCHAR(100) CHARACTER SET UTF8;
DECLARE VARIABLE FOUND_NAZWISKO VARCHAR(100) CHARACTER SET UTF8;
DECLARE VARIABLE FOUND_NOTATKA VARCHAR(2500) CHARACTER SET UTF8;
DECLARE VARIABLE SET_OK INTEGER;
BEGIN
  ID = -1;
  TYP_UZYTKOWNIKA = 0;
  AKTYWNY = 0;
  IMIE = '';
  NAZWISKO = '';
  NOTATKA = '';
  FOUND_ID = NULL;
  IF (TRIM(COALESCE(:LOGIN, '')) <> '' AND COALESCE(:HASLO, '') <> '') THEN
    SELECT FIRST 1 U.ID, U.TYP_UZYTKOWNIKA, U.AKTYWNY, U.IMIE, U.NAZWISKO, COALESCE(U.NOTATKA, '')
      FROM UZYTKOWNICY U
      WHERE U.ID > 0
        AND NULLIF(TRIM(U.LOGIN), '') = TRIM(:LOGIN)
        AND U.HASLO = :HASLO
        AND CHAR_LENGTH(U.HASLO) = CHAR_LENGTH(:HASLO)
      INTO :FOUND_ID, :FOUND_TYP, :FOUND_AKTYWNY, :FOUND_IMIE, :FOUND_NAZWISKO, :FOUND_NOTATKA;
  IF (FOUND_ID IS NOT NULL) THEN
  BEGIN
    IF (COALESCE(FOUND_AKTYWNY, 0) > 0) THEN
    BEGIN
      ID = FOUND_ID;
      TYP_UZYTKOWNIKA = FOUND_TYP;
      AKTYWNY = FOUND_AKTYWNY;
      IMIE = FOUND_IMIE;
      NAZWISKO = FOUND_NAZWISKO;
      NOTATKA = FOUND_NOTATKA;
    END
    ELSE
      ID = -2;
  END
  SET_OK = RDB$SET_CONTEXT('USER_SESSION', 'TREMOLA_ID_UZYTKOWNIK', IIF(ID > 0, ID, NULL));
  SUSPEND;
END^

-- ---------------------------------------------------------------------
-- The random part of the password salt of this database (asked before
-- logging in). Empty when the database has none.
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE UZYTK_POBIERZ_SOL
RETURNS (SOL VARCHAR(64) CHARACTER SET UTF8)
AS
BEGIN
  SOL = NULL;
  SELECT S.SOL FROM UZYTKOWNICY_SOL S WHERE S.ID = 1 INTO :SOL;
  SOL = COALESCE(SOL, '');
  SUSPEND;
END^

-- ---------------------------------------------------------------------
-- Adds (ID 0) or changes a user.
--   ZMIEN_HASLO  1: the password of an existing user is replaced by HASLO,
--                otherwise an existing user keeps his password (a new
--                user always gets HASLO)
--   NEW_ID       the user id, -1 another user has this surname and first
--                name, -2 another user has this login, or the login is the
--                reserved Admin (refused for every record, the Admin
--                account itself included), -3 the login of an existing
--                user changes (other than in letter case) without a new
--                password, 0 the user to change does not exist
-- The password digest is salted with the login in lower case, so a login
-- changed otherwise would leave the user with a password that never
-- matches again. Taking the login of a user away needs no password.
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE UZYTK_DODAJ (
  ID               INTEGER,
  TYP_UZYTKOWNIKA  INTEGER,
  IMIE             VARCHAR(100) CHARACTER SET UTF8,
  NAZWISKO         VARCHAR(100) CHARACTER SET UTF8,
  LOGIN            VARCHAR(30) CHARACTER SET UTF8,
  HASLO            VARCHAR(255) CHARACTER SET UTF8,
  NOTATKA          VARCHAR(2500) CHARACTER SET UTF8,
  AKTYWNY          INTEGER,
  ZMIEN_HASLO      INTEGER)
RETURNS (NEW_ID INTEGER)
AS
DECLARE VARIABLE L VARCHAR(30) CHARACTER SET UTF8;
DECLARE VARIABLE STARY_LOGIN VARCHAR(30) CHARACTER SET UTF8;
BEGIN
  NEW_ID = 0;
  L = TRIM(COALESCE(:LOGIN, ''));
  IF (UPPER(L) = 'ADMIN') THEN
  BEGIN
    NEW_ID = -2;
    EXIT;
  END
  IF (EXISTS (SELECT 1 FROM UZYTKOWNICY U
               WHERE U.NAZWISKO = :NAZWISKO AND U.IMIE = :IMIE
                 AND U.ID <> COALESCE(:ID, 0))) THEN
  BEGIN
    NEW_ID = -1;
    EXIT;
  END
  IF (L <> '' AND EXISTS (SELECT 1 FROM UZYTKOWNICY U
                           WHERE NULLIF(TRIM(U.LOGIN), '') = :L
                             AND U.ID <> COALESCE(:ID, 0))) THEN
  BEGIN
    NEW_ID = -2;
    EXIT;
  END
  IF (COALESCE(:ID, 0) <= 0) THEN
    INSERT INTO UZYTKOWNICY (IMIE, NAZWISKO, LOGIN, HASLO, TYP_UZYTKOWNIKA, AKTYWNY, NOTATKA)
      VALUES (:IMIE, :NAZWISKO, :L, COALESCE(:HASLO, ''), :TYP_UZYTKOWNIKA,
              IIF(COALESCE(:AKTYWNY, 0) > 0, 1, 0), COALESCE(:NOTATKA, ''))
      RETURNING ID INTO :NEW_ID;
  ELSE
  BEGIN
    STARY_LOGIN = NULL;
    SELECT TRIM(COALESCE(U.LOGIN, '')) FROM UZYTKOWNICY U WHERE U.ID = :ID
      INTO :STARY_LOGIN;
    IF (STARY_LOGIN IS NULL) THEN EXIT;
    -- both variables compare byte for byte (no collation of a column)
    IF (COALESCE(:ZMIEN_HASLO, 0) <> 1 AND L <> '' AND LOWER(L) <> LOWER(STARY_LOGIN)) THEN
    BEGIN
      NEW_ID = -3;
      EXIT;
    END
    UPDATE UZYTKOWNICY U
      SET U.IMIE = :IMIE,
          U.NAZWISKO = :NAZWISKO,
          U.LOGIN = :L,
          U.HASLO = IIF(COALESCE(:ZMIEN_HASLO, 0) = 1, COALESCE(:HASLO, ''), U.HASLO),
          U.TYP_UZYTKOWNIKA = :TYP_UZYTKOWNIKA,
          U.AKTYWNY = IIF(COALESCE(:AKTYWNY, 0) > 0, 1, 0),
          U.NOTATKA = COALESCE(:NOTATKA, '')
      WHERE U.ID = :ID;
    IF (ROW_COUNT > 0) THEN
      NEW_ID = ID;
  END
END^

-- ---------------------------------------------------------------------
-- Changes a user's own password: HASLO is the current password and
-- NOWE_HASLO the new one, both in the form the program sends (salted with
-- the user's login). The current one is compared here, so nobody changes a
-- password he does not know; the reserved Admin account may change its
-- password this way too.
--   WYNIK  1 changed, -1 the current password is wrong (or the user does
--          not exist), 0 the new password is empty
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE UZYTK_ZMIEN_HASLO (
  ID          INTEGER,
  HASLO       VARCHAR(255) CHARACTER SET UTF8,
  NOWE_HASLO  VARCHAR(255) CHARACTER SET UTF8)
RETURNS (
  WYNIK  INTEGER)
AS
BEGIN
  WYNIK = 0;
  IF (COALESCE(:NOWE_HASLO, '') = '') THEN
  BEGIN
    SUSPEND;
    EXIT;
  END
  UPDATE UZYTKOWNICY U
    SET U.HASLO = :NOWE_HASLO
    WHERE U.ID = :ID AND U.ID > 0
      AND COALESCE(:HASLO, '') <> ''
      AND U.HASLO = :HASLO
      AND CHAR_LENGTH(U.HASLO) = CHAR_LENGTH(:HASLO);
  WYNIK = IIF(ROW_COUNT > 0, 1, -1);
  SUSPEND;
END^

-- ---------------------------------------------------------------------
-- Deletes a user, for the administrator logged in on this connection
-- (see the top of this script). The events the user entered pass to that
-- administrator, so that they stay among the events of somebody. His
-- event assignments and visibility links go with him, his other records
-- (parties, production orders) get author 0 (nobody).
-- Refused: a user that does not exist (E_REKORD_NIE_ISTNIEJE), user 0
-- (E_REKORD_SYSTEMOWY), and every delete unless an administrator is
-- logged in and deletes somebody else (E_UZYTKOWNIK_ODMOWA).
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE UZYTK_USUN (ID INTEGER)
AS
DECLARE VARIABLE ID_ADMIN INTEGER;
BEGIN
  IF (COALESCE(ID, 0) = 0) THEN EXCEPTION E_REKORD_SYSTEMOWY;
  IF (NOT EXISTS (SELECT 1 FROM UZYTKOWNICY U WHERE U.ID = :ID)) THEN
    EXCEPTION E_REKORD_NIE_ISTNIEJE;
  ID_ADMIN = CAST(RDB$GET_CONTEXT('USER_SESSION', 'TREMOLA_ID_UZYTKOWNIK') AS INTEGER);
  IF (ID_ADMIN IS NULL OR ID_ADMIN = ID
      OR NOT EXISTS (SELECT 1 FROM UZYTKOWNICY U
                      WHERE U.ID = :ID_ADMIN AND U.TYP_UZYTKOWNIKA = 2)) THEN
    EXCEPTION E_UZYTKOWNIK_ODMOWA;
  UPDATE ZDARZENIA Z SET Z.ID_AUTOR = :ID_ADMIN WHERE Z.ID_AUTOR = :ID;
  DELETE FROM UZYTKOWNICY U WHERE U.ID = :ID;
END^

-- ---------------------------------------------------------------------
-- One user. For a user that does not exist TYP_UZYTKOWNIKA is 0 and the
-- texts are empty. HASLO is always empty.
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE UZYTK_POBIERZ_BY_ID (ID INTEGER)
RETURNS (
  IMIE             VARCHAR(100) CHARACTER SET UTF8,
  NAZWISKO         VARCHAR(100) CHARACTER SET UTF8,
  TYP_UZYTKOWNIKA  INTEGER,
  LOGIN            VARCHAR(30) CHARACTER SET UTF8,
  HASLO            VARCHAR(255) CHARACTER SET UTF8,
  NOTATKA          VARCHAR(2500) CHARACTER SET UTF8,
  AKTYWNY          INTEGER,
  ZMIANA           INTEGER)
AS
BEGIN
  IMIE = NULL;
  NAZWISKO = NULL;
  TYP_UZYTKOWNIKA = NULL;
  LOGIN = NULL;
  NOTATKA = NULL;
  AKTYWNY = NULL;
  ZMIANA = NULL;
  HASLO = '';
  SELECT U.IMIE, U.NAZWISKO, U.TYP_UZYTKOWNIKA, U.LOGIN, U.NOTATKA, U.AKTYWNY, U.ZMIANA
    FROM UZYTKOWNICY U
    WHERE U.ID = :ID AND U.ID > 0
    INTO :IMIE, :NAZWISKO, :TYP_UZYTKOWNIKA, :LOGIN, :NOTATKA, :AKTYWNY, :ZMIANA;
  IMIE = COALESCE(IMIE, '');
  NAZWISKO = COALESCE(NAZWISKO, '');
  TYP_UZYTKOWNIKA = COALESCE(TYP_UZYTKOWNIKA, 0);
  LOGIN = COALESCE(LOGIN, '');
  NOTATKA = COALESCE(NOTATKA, '');
  AKTYWNY = COALESCE(AKTYWNY, 0);
  ZMIANA = COALESCE(ZMIANA, 0);
  SUSPEND;
END^

-- ---------------------------------------------------------------------
-- Every event of a user (no date window), oldest first.
--   ILE_PLIKOW  the count of files attached to the event
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE UZYTK_POBIERZ_ZDARZ_01 (ID_UZYTKOWNIK INTEGER)
RETURNS (
  ID                 INTEGER,
  ID_TYP             INTEGER,
  ID_STATUS          INTEGER,
  DATA               TIMESTAMP,
  OPIS               VARCHAR(2500) CHARACTER SET UTF8,
  TYP_NAZWA          VARCHAR(100) CHARACTER SET UTF8,
  STATUS_NAZWA       VARCHAR(100) CHARACTER SET UTF8,
  INDEX_IKONY        INTEGER,
  PRZYPOMNIENIE_DNI  INTEGER,
  ID_AUTOR           INTEGER,
  ILE_PLIKOW         INTEGER)
AS
BEGIN
  IF (COALESCE(ID_UZYTKOWNIK, 0) <= 0) THEN EXIT;
  FOR SELECT Z.ID, Z.ID_TYP, Z.ID_STATUS, Z.DATA, COALESCE(Z.OPIS, ''), T.NAZWA, S.NAZWA,
             S.INDEX_IKONY, S.PRZYPOMNIENIE_DNI, Z.ID_AUTOR,
             (SELECT COUNT(*) FROM PLIKI P WHERE P.ID_ZDARZENIE = Z.ID)
        FROM (SELECT ZU.ID_ZDARZENIE AS ID_Z FROM ZDARZENIA_UZYTKOWNICY ZU
                WHERE ZU.ID_UZYTKOWNIK = :ID_UZYTKOWNIK
              UNION
              SELECT ZA.ID FROM ZDARZENIA ZA
                WHERE ZA.ID_AUTOR = :ID_UZYTKOWNIK) X
        JOIN ZDARZENIA Z ON Z.ID = X.ID_Z
        JOIN ZDARZENIA_TYPY T ON T.ID = Z.ID_TYP
        JOIN ZDARZENIA_STATUSY S ON S.ID = Z.ID_STATUS
        ORDER BY Z.DATA, Z.ID
        INTO :ID, :ID_TYP, :ID_STATUS, :DATA, :OPIS, :TYP_NAZWA, :STATUS_NAZWA,
             :INDEX_IKONY, :PRZYPOMNIENIE_DNI, :ID_AUTOR, :ILE_PLIKOW
  DO
    SUSPEND;
END^

-- ---------------------------------------------------------------------
-- Does the event belong to the user?
--   ZDARZENIE_OK  1 yes, 0 no
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE UZYTKOWNIK_SPRAWDZ_ZDARZ (
  ID_UZYTKOWNIK  INTEGER,
  ID_ZDARZENIE   INTEGER)
RETURNS (ZDARZENIE_OK INTEGER)
AS
BEGIN
  ZDARZENIE_OK = 0;
  IF (COALESCE(ID_UZYTKOWNIK, 0) > 0 AND
      (EXISTS (SELECT 1 FROM ZDARZENIA Z
                WHERE Z.ID = :ID_ZDARZENIE AND Z.ID_AUTOR = :ID_UZYTKOWNIK)
       OR EXISTS (SELECT 1 FROM ZDARZENIA_UZYTKOWNICY ZU
                   WHERE ZU.ID_ZDARZENIE = :ID_ZDARZENIE
                     AND ZU.ID_UZYTKOWNIK = :ID_UZYTKOWNIK))) THEN
    ZDARZENIE_OK = 1;
  SUSPEND;
END^

-- ---------------------------------------------------------------------
-- The user list window: users whose surname, first name or login
-- contains TEXT (any case, empty TEXT gives all), by surname and first
-- name. TYLKO_AKTYWNI 1 leaves inactive users out. HASLO is always empty.
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE UZYTK_POBIERZ_LISTE (
  TYLKO_AKTYWNI  INTEGER,
  TEXT           VARCHAR(100) CHARACTER SET UTF8)
RETURNS (
  ID               INTEGER,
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
  FOR SELECT U.ID, U.IMIE, U.NAZWISKO, COALESCE(U.LOGIN, ''), COALESCE(U.NOTATKA, ''),
             U.TYP_UZYTKOWNIKA, U.AKTYWNY
        FROM UZYTKOWNICY U
        WHERE U.ID > 0
          AND (COALESCE(:TYLKO_AKTYWNI, 0) = 0 OR U.AKTYWNY = 1)
          AND (COALESCE(:TEXT, '') = ''
               OR U.NAZWISKO CONTAINING :TEXT
               OR U.IMIE CONTAINING :TEXT
               OR U.LOGIN CONTAINING :TEXT)
        ORDER BY U.NAZWISKO, U.IMIE, U.ID
        INTO :ID, :IMIE, :NAZWISKO, :LOGIN, :NOTATKA, :TYP_UZYTKOWNIKA, :AKTYWNY
  DO
    SUSPEND;
END^

-- ---------------------------------------------------------------------
-- The users of one type, by surname and first name.
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE UZYTK_POBIERZ_LISTE_BY_TYP (TYP_UZYTKOWNIKA INTEGER)
RETURNS (
  ID        INTEGER,
  IMIE      VARCHAR(100) CHARACTER SET UTF8,
  NAZWISKO  VARCHAR(100) CHARACTER SET UTF8)
AS
BEGIN
  FOR SELECT U.ID, U.IMIE, U.NAZWISKO
        FROM UZYTKOWNICY U
        WHERE U.ID > 0 AND U.TYP_UZYTKOWNIKA = :TYP_UZYTKOWNIKA
        ORDER BY U.NAZWISKO, U.IMIE, U.ID
        INTO :ID, :IMIE, :NAZWISKO
  DO
    SUSPEND;
END^

-- ---------------------------------------------------------------------
-- The top nodes of the user tree, by surname and first name.
--   TYLKO_AKTYWNI  1 leaves inactive users out
--   TYLKO_AKTYWNE  1 leaves ended events out of the count
--   DANE_ISTNIEJA  1 when the user has an event in the window
--                  DATA_OD to DATA_DO (both included), else 0
-- Each user is settled on his own first: the newest 100 events he entered
-- (IX_ZDARZENIA_AUTOR_ID) and the newest 100 he is assigned to
-- (IX_ZDUZ_UZYTKOWNIK_ZDARZENIE), newest first, stopping at the first in
-- the window. That costs a few reads per user, however long his history.
-- A user it leaves open (more than 100 of either, none of them counts)
-- is settled by the window: its events older than those already seen.
-- When more than two users are left open, one pass over the events of
-- the window settles every user at once instead.
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE UZYTK_POBIERZ_LISTE_01 (
  DATA_OD        TIMESTAMP,
  DATA_DO        TIMESTAMP,
  TYLKO_AKTYWNI  INTEGER,
  TYLKO_AKTYWNE  INTEGER)
RETURNS (
  ID               INTEGER,
  IMIE             VARCHAR(100) CHARACTER SET UTF8,
  NAZWISKO         VARCHAR(100) CHARACTER SET UTF8,
  TYP_UZYTKOWNIKA  INTEGER,
  DANE_ISTNIEJA    INTEGER)
AS
DECLARE VARIABLE AKTYWNI INTEGER;
DECLARE VARIABLE AKTYWNE INTEGER;
DECLARE VARIABLE OTWARCI INTEGER;

-- 1 the user has an event in the window, 0 he has none, -1 his newest
-- events do not settle it (only with OKNO 0, OKNO 1 asks the window then)
DECLARE FUNCTION MA_ZDARZENIA (
  ID_U     INTEGER,
  DATA_OD  TIMESTAMP,
  DATA_DO  TIMESTAMP,
  AKTYWNE  INTEGER,
  OKNO     INTEGER) RETURNS INTEGER
AS
DECLARE VARIABLE ID_Z INTEGER;
DECLARE VARIABLE DATA_Z TIMESTAMP;
DECLARE VARIABLE ID_S INTEGER;
DECLARE VARIABLE N INTEGER;
DECLARE VARIABLE ID_AUTOR_OD INTEGER;
DECLARE VARIABLE ID_PRZYDZIAL_OD INTEGER;
BEGIN
  N = 0;
  FOR SELECT Z.ID, Z.DATA, Z.ID_STATUS FROM ZDARZENIA Z
       WHERE Z.ID_AUTOR = :ID_U
       ORDER BY Z.ID_AUTOR DESC, Z.ID DESC
       ROWS 100
        INTO :ID_Z, :DATA_Z, :ID_S
  DO
  BEGIN
    N = N + 1;
    IF (DATA_Z BETWEEN DATA_OD AND DATA_DO) THEN
      IF (AKTYWNE = 0 OR (SELECT S.KONCZY_ZDARZENIE FROM ZDARZENIA_STATUSY S
                           WHERE S.ID = :ID_S) = 0) THEN
        RETURN 1;
  END
  ID_AUTOR_OD = IIF(N = 100, ID_Z, NULL);

  N = 0;
  FOR SELECT ZU.ID_ZDARZENIE FROM ZDARZENIA_UZYTKOWNICY ZU
       WHERE ZU.ID_UZYTKOWNIK = :ID_U
       ORDER BY ZU.ID_UZYTKOWNIK DESC, ZU.ID_ZDARZENIE DESC
       ROWS 100
        INTO :ID_Z
  DO
  BEGIN
    N = N + 1;
    IF (EXISTS (SELECT 1 FROM ZDARZENIA Z
                 WHERE Z.ID = :ID_Z AND Z.DATA BETWEEN :DATA_OD AND :DATA_DO
                   AND (:AKTYWNE = 0 OR (SELECT S.KONCZY_ZDARZENIE FROM ZDARZENIA_STATUSY S
                                          WHERE S.ID = Z.ID_STATUS) = 0))) THEN
      RETURN 1;
  END
  ID_PRZYDZIAL_OD = IIF(N = 100, ID_Z, NULL);

  IF (ID_AUTOR_OD IS NULL AND ID_PRZYDZIAL_OD IS NULL) THEN
    RETURN 0;
  IF (OKNO = 0) THEN
    RETURN -1;
  IF (EXISTS (SELECT 1 FROM ZDARZENIA Z
               WHERE Z.DATA BETWEEN :DATA_OD AND :DATA_DO
                 AND Z.ID_AUTOR = :ID_U AND Z.ID < :ID_AUTOR_OD
                 AND (:AKTYWNE = 0 OR (SELECT S.KONCZY_ZDARZENIE FROM ZDARZENIA_STATUSY S
                                        WHERE S.ID = Z.ID_STATUS) = 0)
               PLAN (Z INDEX (IX_ZDARZENIA_DATA, FK_ZDARZENIA_AUTOR)))) THEN
    RETURN 1;
  IF (EXISTS (SELECT 1 FROM ZDARZENIA Z
                JOIN ZDARZENIA_UZYTKOWNICY ZU ON ZU.ID_ZDARZENIE = Z.ID AND ZU.ID_UZYTKOWNIK = :ID_U
               WHERE Z.DATA BETWEEN :DATA_OD AND :DATA_DO AND Z.ID < :ID_PRZYDZIAL_OD
                 AND (:AKTYWNE = 0 OR (SELECT S.KONCZY_ZDARZENIE FROM ZDARZENIA_STATUSY S
                                        WHERE S.ID = Z.ID_STATUS) = 0)
               PLAN JOIN (Z INDEX (IX_ZDARZENIA_DATA, PK_ZDARZENIA), ZU INDEX (UQ_ZDUZ)))) THEN
    RETURN 1;
  RETURN 0;
END

BEGIN
  AKTYWNI = COALESCE(TYLKO_AKTYWNI, 0);
  AKTYWNE = COALESCE(TYLKO_AKTYWNE, 0);
  OTWARCI = 0;
  FOR SELECT U.ID FROM UZYTKOWNICY U
       WHERE U.ID > 0 AND (:AKTYWNI = 0 OR U.AKTYWNY = 1)
        INTO :ID
  DO
  BEGIN
    IF (MA_ZDARZENIA(ID, DATA_OD, DATA_DO, AKTYWNE, 0) < 0) THEN
      OTWARCI = OTWARCI + 1;
    IF (OTWARCI > 2) THEN
      LEAVE;
  END

  IF (OTWARCI <= 2) THEN
    FOR SELECT U.ID, U.IMIE, U.NAZWISKO, U.TYP_UZYTKOWNIKA
          FROM UZYTKOWNICY U
         WHERE U.ID > 0 AND (:AKTYWNI = 0 OR U.AKTYWNY = 1)
         ORDER BY U.NAZWISKO, U.IMIE, U.ID
          INTO :ID, :IMIE, :NAZWISKO, :TYP_UZYTKOWNIKA
    DO
    BEGIN
      DANE_ISTNIEJA = MA_ZDARZENIA(ID, DATA_OD, DATA_DO, AKTYWNE, 1);
      SUSPEND;
    END
  ELSE
    -- Every user (flag 0) and the users of every event of the window
    -- (flag 1: its author and its assigned users), grouped on the user id
    -- alone, then joined to the users by their key.
    FOR SELECT U.ID, U.IMIE, U.NAZWISKO, U.TYP_UZYTKOWNIKA, G.F
          FROM (SELECT X.ID_U AS ID_U, MAX(X.F) AS F
                  FROM (SELECT U0.ID AS ID_U, 0 AS F
                          FROM UZYTKOWNICY U0
                         WHERE U0.ID > 0 AND (:AKTYWNI = 0 OR U0.AKTYWNY = 1)
                        UNION ALL
                        SELECT ZU.ID_UZYTKOWNIK, 1
                          FROM ZDARZENIA Z
                          JOIN ZDARZENIA_UZYTKOWNICY ZU ON ZU.ID_ZDARZENIE = Z.ID
                         WHERE Z.DATA BETWEEN :DATA_OD AND :DATA_DO
                           AND (:AKTYWNE = 0 OR (SELECT S.KONCZY_ZDARZENIE FROM ZDARZENIA_STATUSY S
                                                  WHERE S.ID = Z.ID_STATUS) = 0)
                         PLAN JOIN (Z INDEX (IX_ZDARZENIA_DATA), ZU INDEX (UQ_ZDUZ))
                        UNION ALL
                        SELECT ZA.ID_AUTOR, 1
                          FROM ZDARZENIA ZA
                         WHERE ZA.DATA BETWEEN :DATA_OD AND :DATA_DO
                           AND (:AKTYWNE = 0 OR (SELECT S.KONCZY_ZDARZENIE FROM ZDARZENIA_STATUSY S
                                                  WHERE S.ID = ZA.ID_STATUS) = 0)
                         PLAN (ZA INDEX (IX_ZDARZENIA_DATA))) X
                 GROUP BY X.ID_U) G
          JOIN UZYTKOWNICY U ON U.ID = G.ID_U
         WHERE U.ID > 0 AND (:AKTYWNI = 0 OR U.AKTYWNY = 1)
         ORDER BY U.NAZWISKO, U.IMIE, U.ID
          INTO :ID, :IMIE, :NAZWISKO, :TYP_UZYTKOWNIKA, :DANE_ISTNIEJA
    DO
      SUSPEND;
END^

-- ---------------------------------------------------------------------
-- One user as a top node of the user tree, with the same filter as
-- UZYTK_POBIERZ_LISTE_01.
--   ID_WYJ  the user id when the user exists and passes the filter, else 0
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE UZYTKOWNIK_POBIERZ_BY_ID_01 (
  ID             INTEGER,
  DATA_OD        TIMESTAMP,
  DATA_DO        TIMESTAMP,
  TYLKO_AKTYWNE  INTEGER,
  TYLKO_AKTYWNI  INTEGER)
RETURNS (
  ID_WYJ           INTEGER,
  TYP_UZYTKOWNIKA  INTEGER,
  IMIE             VARCHAR(100) CHARACTER SET UTF8,
  NAZWISKO         VARCHAR(100) CHARACTER SET UTF8,
  DANE_ISTNIEJA    INTEGER)
AS
DECLARE VARIABLE AKTYWNE INTEGER;
BEGIN
  AKTYWNE = COALESCE(TYLKO_AKTYWNE, 0);
  ID_WYJ = NULL;
  TYP_UZYTKOWNIKA = 0;
  IMIE = '';
  NAZWISKO = '';
  DANE_ISTNIEJA = 0;
  SELECT U.ID, U.TYP_UZYTKOWNIKA, U.IMIE, U.NAZWISKO
    FROM UZYTKOWNICY U
    WHERE U.ID = :ID AND U.ID > 0
      AND (COALESCE(:TYLKO_AKTYWNI, 0) = 0 OR U.AKTYWNY = 1)
    INTO :ID_WYJ, :TYP_UZYTKOWNIKA, :IMIE, :NAZWISKO;
  ID_WYJ = COALESCE(ID_WYJ, 0);
  -- The events are found through the user: DATA + 0 keeps the date index
  -- (every event of the window) out, the status is read by its key.
  IF (ID_WYJ > 0 AND
      (EXISTS (SELECT 1 FROM ZDARZENIA Z
                WHERE Z.ID_AUTOR = :ID_WYJ
                  AND Z.DATA + 0 BETWEEN :DATA_OD AND :DATA_DO
                  AND (:AKTYWNE = 0 OR (SELECT S.KONCZY_ZDARZENIE FROM ZDARZENIA_STATUSY S
                                         WHERE S.ID = Z.ID_STATUS) = 0))
       OR EXISTS (SELECT 1 FROM ZDARZENIA_UZYTKOWNICY ZU
                    JOIN ZDARZENIA Z ON Z.ID = ZU.ID_ZDARZENIE
                   WHERE ZU.ID_UZYTKOWNIK = :ID_WYJ
                     AND Z.DATA + 0 BETWEEN :DATA_OD AND :DATA_DO
                     AND (:AKTYWNE = 0 OR (SELECT S.KONCZY_ZDARZENIE FROM ZDARZENIA_STATUSY S
                                            WHERE S.ID = Z.ID_STATUS) = 0)))) THEN
    DANE_ISTNIEJA = 1;
  SUSPEND;
END^

-- ---------------------------------------------------------------------
-- One event as a node of the user tree, when it lies in the window
-- DATA_OD to DATA_DO (both included) and, with TYLKO_AKTYWNE 1, is not
-- ended.
--   ID_WYJ   the event id when the event passes the filter, else 0
--   ID_WAGA  the first scale linked to the event, 0 when none
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE ZDARZENIA_POBIERZ_BY_ID_01 (
  ID             INTEGER,
  TYLKO_AKTYWNE  INTEGER,
  DATA_OD        TIMESTAMP,
  DATA_DO        TIMESTAMP)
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
  ID_WYJ = NULL;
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
  SELECT Z.ID, Z.ID_TYP, Z.ID_STATUS, Z.DATA, T.NAZWA, S.NAZWA,
         S.INDEX_IKONY, S.PRZYPOMNIENIE_DNI,
         COALESCE((SELECT MIN(ZW.ID_WAGA) FROM ZDARZENIA_WAGI ZW
                    WHERE ZW.ID_ZDARZENIE = Z.ID), 0),
         Z.ID_AUTOR, COALESCE(Z.NR_SUBIEKT, '')
    FROM ZDARZENIA Z
    JOIN ZDARZENIA_TYPY T ON T.ID = Z.ID_TYP
    JOIN ZDARZENIA_STATUSY S ON S.ID = Z.ID_STATUS
    WHERE Z.ID = :ID
      AND Z.DATA BETWEEN :DATA_OD AND :DATA_DO
      AND (COALESCE(:TYLKO_AKTYWNE, 0) = 0 OR S.KONCZY_ZDARZENIE = 0)
    INTO :ID_WYJ, :ID_TYP, :ID_STATUS, :DATA, :TYP_NAZWA, :STATUS_NAZWA,
         :INDEX_IKONY, :PRZYPOMNIENIE_DNI, :ID_WAGA, :ID_AUTOR, :NR_SUBIEKT;
  ID_WYJ = COALESCE(ID_WYJ, 0);
  SUSPEND;
END^

-- ---------------------------------------------------------------------
-- The users an event belongs to: its author and its assigned users,
-- each once.
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE ZDARZ_POBIERZ_ID_UZYTK (ID_ZDARZENIE INTEGER)
RETURNS (ID_UZYTKOWNIK INTEGER)
AS
BEGIN
  -- + 0: the link rows are found by the event, never by the user index.
  FOR SELECT ZU.ID_UZYTKOWNIK FROM ZDARZENIA_UZYTKOWNICY ZU
        WHERE ZU.ID_ZDARZENIE = :ID_ZDARZENIE AND ZU.ID_UZYTKOWNIK + 0 > 0
      UNION
      SELECT Z.ID_AUTOR FROM ZDARZENIA Z
        WHERE Z.ID = :ID_ZDARZENIE AND Z.ID_AUTOR + 0 > 0
      INTO :ID_UZYTKOWNIK
  DO
    SUSPEND;
END^

SET TERM ; ^
