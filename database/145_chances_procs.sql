-- =====================================================================
-- Tremola database - 145_chances_procs.sql
-- Stored procedures of sales chances: prospective customers, kept as
-- parties of TYP 3 with their acquisition source and chance of winning,
-- and the dictionary of acquisition sources.
--
-- A chance shares the party tables with customers: its id, addresses,
-- contacts and events stay when it becomes a customer and back. Names and
-- tax numbers are unique across customers and chances together (as
-- KL_PROD_DODAJ checks them). Chances have no scales.
--
-- Who may move a party between customers and chances: its owner, an
-- administrator (type 2) or a service technician (type 4), as for
-- KLIENT_PRZENIES_DO_SZANS.
-- =====================================================================

SET TERM ^ ;

-- ---------------------------------------------------------------------
-- Adds (ID 0) or changes a sales chance with its head office address.
--   NEW_ID         the chance id, -1 a customer or chance has this name,
--                  -2 one has a NIP of the same digits, 0 failure (also
--                  for an ID that names no chance: a stale window never
--                  turns a customer back into a chance)
--   ID_ISTNIEJACE  the id of that other party for -1 and -2, else 0
-- A new chance gets ID_UZYTKOWNIK as owner; one added by a user with
-- limited access (type 3) is linked to him, so that it stays visible to
-- him. A change keeps the owner.
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE SZANSA_DODAJ (
  ULICA                 D_NAZWA100,
  ID_UZYTKOWNIK         INTEGER,
  ID_TYP_KLIENT         INTEGER,
  POCZTA                D_NAZWA100,
  ID_MIASTO             INTEGER,
  ID_ADRES              INTEGER,
  ID                    INTEGER,
  TELEFON               VARCHAR(30) CHARACTER SET UTF8,
  FAX                   VARCHAR(30) CHARACTER SET UTF8,
  EMAIL                 VARCHAR(100) CHARACTER SET UTF8,
  SZANSA                INTEGER,
  ID_ZRODLO_POZYSKANIA  INTEGER,
  WWW                   VARCHAR(50) CHARACTER SET UTF8,
  REGON                 VARCHAR(30) CHARACTER SET UTF8,
  NIP                   VARCHAR(30) CHARACTER SET UTF8,
  NOTATKA               D_NOTATKA,
  NAZWA                 D_NAZWA255)
RETURNS (
  ID_ISTNIEJACE  INTEGER,
  NEW_ID         INTEGER)
AS
DECLARE VARIABLE ADR INTEGER;
DECLARE VARIABLE CYFRY VARCHAR(30) CHARACTER SET UTF8;
BEGIN
  ID_ISTNIEJACE = 0;
  NEW_ID = 0;
  ID = COALESCE(ID, 0);
  NIP = TRIM(NIP);
  IF (COALESCE(TRIM(NAZWA), '') = '') THEN EXIT;
  IF (COALESCE(ID_TYP_KLIENT, 0) <= 0) THEN ID_TYP_KLIENT = 1;
  IF (COALESCE(ID_ZRODLO_POZYSKANIA, 0) <= 0) THEN ID_ZRODLO_POZYSKANIA = 1;
  SZANSA = MINVALUE(MAXVALUE(COALESCE(SZANSA, 0), 0), 100);
  IF (ID > 0 AND NOT EXISTS (SELECT 1 FROM KLIENCI K WHERE K.ID = :ID AND K.TYP = 3)) THEN EXIT;

  SELECT FIRST 1 K.ID FROM KLIENCI K
    WHERE K.NAZWA = :NAZWA AND K.ID <> :ID AND K.TYP IN (1, 3)
    INTO :ID_ISTNIEJACE;
  IF (COALESCE(ID_ISTNIEJACE, 0) > 0) THEN
  BEGIN
    NEW_ID = -1;
    EXIT;
  END

  ID_ISTNIEJACE = 0;
  CYFRY = NIP_CYFRY(NIP);
  IF (CYFRY <> '') THEN
  BEGIN
    SELECT FIRST 1 K.ID FROM KLIENCI K
      WHERE NIP_CYFRY(K.NIP) = :CYFRY AND K.ID <> :ID AND K.TYP IN (1, 3)
      INTO :ID_ISTNIEJACE;
    IF (COALESCE(ID_ISTNIEJACE, 0) > 0) THEN
    BEGIN
      NEW_ID = -2;
      EXIT;
    END
    ID_ISTNIEJACE = 0;
  END

  IF (ID <= 0) THEN
  BEGIN
    INSERT INTO KLIENCI (TYP, NAZWA, NOTATKA, NIP, REGON, WWW, TELEFON, FAX, EMAIL, ID_TYP_KLIENT,
                         ID_ZRODLO_POZYSKANIA, SZANSA, ID_AUTOR, AUTOR_DATA)
      VALUES (3, :NAZWA, :NOTATKA, :NIP, :REGON, :WWW, :TELEFON, :FAX, :EMAIL, :ID_TYP_KLIENT,
              :ID_ZRODLO_POZYSKANIA, :SZANSA,
              IIF(EXISTS (SELECT 1 FROM UZYTKOWNICY U WHERE U.ID = :ID_UZYTKOWNIK AND U.ID > 0), :ID_UZYTKOWNIK, 0),
              CURRENT_TIMESTAMP)
      RETURNING ID INTO :NEW_ID;
    INSERT INTO ADRESY (ID_KLIENT, ID_TYP_ADRES, ID_MIASTO, ULICA, POCZTA)
      VALUES (:NEW_ID, 3, :ID_MIASTO, :ULICA, :POCZTA);
    IF (EXISTS (SELECT 1 FROM UZYTKOWNICY U
                 WHERE U.ID = :ID_UZYTKOWNIK AND U.TYP_UZYTKOWNIKA = 3)) THEN
      INSERT INTO UZYTKOWNICY_KLIENCI (ID_UZYTKOWNIK, ID_KLIENT)
        VALUES (:ID_UZYTKOWNIK, :NEW_ID);
  END
  ELSE
  BEGIN
    UPDATE KLIENCI SET
        NAZWA = :NAZWA, NOTATKA = :NOTATKA, NIP = :NIP, REGON = :REGON, WWW = :WWW,
        TELEFON = :TELEFON, FAX = :FAX, EMAIL = :EMAIL, ID_TYP_KLIENT = :ID_TYP_KLIENT,
        ID_ZRODLO_POZYSKANIA = :ID_ZRODLO_POZYSKANIA, SZANSA = :SZANSA
      WHERE ID = :ID AND TYP = 3;
    IF (ROW_COUNT = 0) THEN EXIT;
    ADR = NULL;
    SELECT A.ID FROM ADRESY A
      WHERE A.ID_KLIENT = :ID AND A.ID_TYP_ADRES + 0 = 3
      INTO :ADR;
    IF (ADR IS NULL) THEN
      INSERT INTO ADRESY (ID_KLIENT, ID_TYP_ADRES, ID_MIASTO, ULICA, POCZTA)
        VALUES (:ID, 3, :ID_MIASTO, :ULICA, :POCZTA);
    ELSE
      UPDATE ADRESY SET ID_MIASTO = :ID_MIASTO, ULICA = :ULICA, POCZTA = :POCZTA
        WHERE ID = :ADR;
    NEW_ID = ID;
  END
END^

-- ---------------------------------------------------------------------
-- Makes a sales chance a customer (same id, TYP 1). The name and tax
-- number checked are the chance's own as stored.
--   NEW_ID  the customer id, -1 another customer has its name, -2 another
--           one has a NIP of the same digits, -4 the user may not move it
--           (see the top of this script), 0 no such chance
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE SZANSA_DODAJ_DO_KLIENTOW (
  ID_UZYTKOWNIK  INTEGER,
  NIP            VARCHAR(30) CHARACTER SET UTF8,
  NAZWA          D_NAZWA255,
  ID_KLIENT      INTEGER)
RETURNS (NEW_ID INTEGER)
AS
DECLARE VARIABLE AUTOR INTEGER;
DECLARE VARIABLE TYP_U INTEGER;
DECLARE VARIABLE N VARCHAR(255) CHARACTER SET UTF8;
DECLARE VARIABLE CYFRY VARCHAR(30) CHARACTER SET UTF8;
BEGIN
  NEW_ID = 0;
  AUTOR = NULL;
  SELECT K.ID_AUTOR, K.NAZWA, NIP_CYFRY(K.NIP) FROM KLIENCI K WHERE K.ID = :ID_KLIENT AND K.TYP = 3
    INTO :AUTOR, :N, :CYFRY;
  IF (AUTOR IS NULL) THEN EXIT;
  TYP_U = NULL;
  SELECT U.TYP_UZYTKOWNIKA FROM UZYTKOWNICY U WHERE U.ID = :ID_UZYTKOWNIK AND U.ID > 0
    INTO :TYP_U;
  IF (TYP_U IS NULL OR (TYP_U NOT IN (2, 4) AND AUTOR <> ID_UZYTKOWNIK)) THEN
  BEGIN
    NEW_ID = -4;
    EXIT;
  END
  IF (EXISTS (SELECT 1 FROM KLIENCI K WHERE K.NAZWA = :N AND K.ID <> :ID_KLIENT AND K.TYP = 1)) THEN
  BEGIN
    NEW_ID = -1;
    EXIT;
  END
  IF (CYFRY <> '' AND EXISTS (SELECT 1 FROM KLIENCI K
                               WHERE NIP_CYFRY(K.NIP) = :CYFRY AND K.ID <> :ID_KLIENT AND K.TYP = 1)) THEN
  BEGIN
    NEW_ID = -2;
    EXIT;
  END
  UPDATE KLIENCI SET TYP = 1 WHERE ID = :ID_KLIENT AND TYP = 3;
  IF (ROW_COUNT > 0) THEN NEW_ID = ID_KLIENT;
END^

-- ---------------------------------------------------------------------
-- Adds (ID 0) or renames an acquisition source.
--   NEW_ID  the source id, -1 another source has the name, 0 failure
--           (a blank name, or a system source, ids 10 and below)
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE SZANSA_DODAJ_ZRODLO (
  NAZWA  D_NAZWA255,
  ID     INTEGER)
RETURNS (NEW_ID INTEGER)
AS
BEGIN
  NEW_ID = 0;
  ID = COALESCE(ID, 0);
  NAZWA = TRIM(NAZWA);
  IF (COALESCE(NAZWA, '') = '' OR (ID > 0 AND ID <= 10)) THEN EXIT;
  IF (EXISTS (SELECT 1 FROM SZANSE_ZRODLA Z WHERE UPPER(Z.NAZWA) = UPPER(:NAZWA) AND Z.ID <> :ID)) THEN
  BEGIN
    NEW_ID = -1;
    EXIT;
  END
  IF (ID <= 0) THEN
    INSERT INTO SZANSE_ZRODLA (NAZWA) VALUES (:NAZWA) RETURNING ID INTO :NEW_ID;
  ELSE
  BEGIN
    UPDATE SZANSE_ZRODLA SET NAZWA = :NAZWA WHERE ID = :ID;
    IF (ROW_COUNT > 0) THEN NEW_ID = ID;
  END
END^

-- ---------------------------------------------------------------------
-- Deletes an acquisition source. Refused (an error) for a system source
-- and while a chance names it.
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE SZANSA_USUN_ZRODLO (ID INTEGER)
AS
BEGIN
  IF (NOT EXISTS (SELECT 1 FROM SZANSE_ZRODLA Z WHERE Z.ID = :ID)) THEN
    EXCEPTION E_REKORD_NIE_ISTNIEJE;
  DELETE FROM SZANSE_ZRODLA WHERE ID = :ID;
END^

-- ---------------------------------------------------------------------
-- Acquisition sources by name, those whose name contains TEXT (all for
-- an empty TEXT)
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE SZANSA_POBIERZ_ZRODLA (TEXT VARCHAR(255) CHARACTER SET UTF8)
RETURNS (
  ID     INTEGER,
  NAZWA  VARCHAR(255) CHARACTER SET UTF8)
AS
BEGIN
  TEXT = COALESCE(TRIM(TEXT), '');
  FOR SELECT Z.ID, Z.NAZWA FROM SZANSE_ZRODLA Z
        WHERE :TEXT = '' OR Z.NAZWA CONTAINING :TEXT
        ORDER BY Z.NAZWA, Z.ID
    INTO :ID, :NAZWA
  DO
    SUSPEND;
END^

-- ---------------------------------------------------------------------
-- Sales chances for the chance list, by name. TEXT (when not empty) must
-- be contained in the name, the head office's city or the NIP, taken
-- literally (no wildcards) and without regard to case. ID_UZYTKOWNIK above 0: only the
-- chances configured for that user (UZYTKOWNICY_KLIENCI), 0: every
-- chance. AUTOR is the owner as surname and first name.
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE SZANSA_POBIERZ_LISTE (
  TEXT           VARCHAR(255) CHARACTER SET UTF8,
  ID_UZYTKOWNIK  INTEGER)
RETURNS (
  ID              INTEGER,
  NAZWA           VARCHAR(255) CHARACTER SET UTF8,
  WWW             VARCHAR(50) CHARACTER SET UTF8,
  TELEFON         VARCHAR(30) CHARACTER SET UTF8,
  FAX             VARCHAR(30) CHARACTER SET UTF8,
  EMAIL           VARCHAR(100) CHARACTER SET UTF8,
  ID_ADRES        INTEGER,
  ID_TYP_KLIENT   INTEGER,
  SZANSA_PROCENT  INTEGER,
  MIASTO          VARCHAR(100) CHARACTER SET UTF8,
  INDEX_IKONY     INTEGER,
  TYP_KLIENT      VARCHAR(255) CHARACTER SET UTF8,
  NIP             VARCHAR(30) CHARACTER SET UTF8,
  ID_AUTOR        INTEGER,
  AUTOR           VARCHAR(201) CHARACTER SET UTF8)
AS
BEGIN
  TEXT = COALESCE(TRIM(TEXT), '');
  ID_UZYTKOWNIK = COALESCE(ID_UZYTKOWNIK, 0);
  FOR SELECT K.ID, K.NAZWA, COALESCE(K.WWW, ''), COALESCE(K.TELEFON, ''), COALESCE(K.FAX, ''),
             COALESCE(K.EMAIL, ''), COALESCE(A.ID, 0), K.ID_TYP_KLIENT, COALESCE(K.SZANSA, 0),
             COALESCE(M.NAZWA, ''), COALESCE(KT.INDEX_IKONY, 0), COALESCE(KT.NAZWA, ''), COALESCE(K.NIP, ''),
             K.ID_AUTOR, IIF(K.ID_AUTOR > 0, COALESCE(U.NAZWISKO || ' ' || U.IMIE, ''), '')
        FROM KLIENCI K
        LEFT JOIN KLIENCI_TYPY KT ON KT.ID = K.ID_TYP_KLIENT
        LEFT JOIN ADRESY A ON A.ID_KLIENT = K.ID AND A.ID_TYP_ADRES + 0 = 3
        LEFT JOIN MIASTA M ON M.ID = A.ID_MIASTO
        LEFT JOIN UZYTKOWNICY U ON U.ID = K.ID_AUTOR
        WHERE K.TYP = 3
          AND (:TEXT = '' OR K.NAZWA CONTAINING :TEXT OR M.NAZWA CONTAINING :TEXT OR K.NIP CONTAINING :TEXT)
          AND (:ID_UZYTKOWNIK <= 0
               OR EXISTS (SELECT 1 FROM UZYTKOWNICY_KLIENCI UK
                           WHERE UK.ID_KLIENT = K.ID AND UK.ID_UZYTKOWNIK = :ID_UZYTKOWNIK))
        ORDER BY K.NAZWA, K.ID
    INTO :ID, :NAZWA, :WWW, :TELEFON, :FAX, :EMAIL, :ID_ADRES, :ID_TYP_KLIENT, :SZANSA_PROCENT,
         :MIASTO, :INDEX_IKONY, :TYP_KLIENT, :NIP, :ID_AUTOR, :AUTOR
  DO
    SUSPEND;
END^

-- ---------------------------------------------------------------------
-- One sales chance with its head office address, customer type,
-- acquisition source and owner (the chance's user). No row when there is
-- no chance of that id.
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE SZANSA_POBIERZ_BY_ID (ID INTEGER)
RETURNS (
  NAZWA                 VARCHAR(255) CHARACTER SET UTF8,
  REGON                 VARCHAR(30) CHARACTER SET UTF8,
  NIP                   VARCHAR(30) CHARACTER SET UTF8,
  TELEFON               VARCHAR(30) CHARACTER SET UTF8,
  FAX                   VARCHAR(30) CHARACTER SET UTF8,
  WWW                   VARCHAR(50) CHARACTER SET UTF8,
  EMAIL                 VARCHAR(100) CHARACTER SET UTF8,
  NOTATKA               VARCHAR(2500) CHARACTER SET UTF8,
  ID_ADRES              INTEGER,
  ID_TYP_KLIENT         INTEGER,
  INDEX_IKONY           INTEGER,
  TYP_KLIENT            VARCHAR(255) CHARACTER SET UTF8,
  ZRODLO_POZYSKANIA     VARCHAR(255) CHARACTER SET UTF8,
  ID_ZRODLO_POZYSKANIA  INTEGER,
  SZANSA                INTEGER,
  ID_UZYTKOWNIK         INTEGER,
  UZYTKOWNIK_IMIE       VARCHAR(100) CHARACTER SET UTF8,
  UZYTKOWNIK_NAZWISKO   VARCHAR(100) CHARACTER SET UTF8,
  DATA_DODANIA          TIMESTAMP,
  ID_MIASTO             INTEGER,
  ID_REGION             INTEGER,
  ID_KRAJ               INTEGER,
  MIASTO                VARCHAR(100) CHARACTER SET UTF8,
  ULICA                 VARCHAR(100) CHARACTER SET UTF8,
  POCZTA                VARCHAR(100) CHARACTER SET UTF8,
  ZMIANA                INTEGER)
AS
BEGIN
  FOR SELECT K.NAZWA, COALESCE(K.REGON, ''), COALESCE(K.NIP, ''), COALESCE(K.TELEFON, ''),
             COALESCE(K.FAX, ''), COALESCE(K.WWW, ''), COALESCE(K.EMAIL, ''), COALESCE(K.NOTATKA, ''),
             COALESCE(A.ID, 0), K.ID_TYP_KLIENT, COALESCE(KT.INDEX_IKONY, 0), COALESCE(KT.NAZWA, ''),
             COALESCE(Z.NAZWA, ''), COALESCE(K.ID_ZRODLO_POZYSKANIA, 0), COALESCE(K.SZANSA, 0),
             K.ID_AUTOR, IIF(K.ID_AUTOR > 0, COALESCE(U.IMIE, ''), ''),
             IIF(K.ID_AUTOR > 0, COALESCE(U.NAZWISKO, ''), ''), K.DATA_DODANIA,
             COALESCE(A.ID_MIASTO, 0), COALESCE(M.ID_REGION, 0), COALESCE(R.ID_KRAJ, 0),
             COALESCE(M.NAZWA, ''), COALESCE(A.ULICA, ''), COALESCE(A.POCZTA, ''), K.ZMIANA
        FROM KLIENCI K
        LEFT JOIN KLIENCI_TYPY KT ON KT.ID = K.ID_TYP_KLIENT
        LEFT JOIN SZANSE_ZRODLA Z ON Z.ID = K.ID_ZRODLO_POZYSKANIA
        LEFT JOIN ADRESY A ON A.ID_KLIENT = K.ID AND A.ID_TYP_ADRES + 0 = 3
        LEFT JOIN MIASTA M ON M.ID = A.ID_MIASTO
        LEFT JOIN REGIONY R ON R.ID = M.ID_REGION
        LEFT JOIN UZYTKOWNICY U ON U.ID = K.ID_AUTOR
        WHERE K.ID = :ID AND K.TYP = 3
    INTO :NAZWA, :REGON, :NIP, :TELEFON, :FAX, :WWW, :EMAIL, :NOTATKA, :ID_ADRES, :ID_TYP_KLIENT,
         :INDEX_IKONY, :TYP_KLIENT, :ZRODLO_POZYSKANIA, :ID_ZRODLO_POZYSKANIA, :SZANSA,
         :ID_UZYTKOWNIK, :UZYTKOWNIK_IMIE, :UZYTKOWNIK_NAZWISKO, :DATA_DODANIA,
         :ID_MIASTO, :ID_REGION, :ID_KRAJ, :MIASTO, :ULICA, :POCZTA, :ZMIANA
  DO
    SUSPEND;
END^

SET TERM ; ^
