-- =====================================================================
-- Tremola database - 140_customers_procs.sql
-- Stored procedures of customers and producers (parties): saving,
-- deleting and moving parties, their addresses and contact persons, the
-- three party dictionaries (address types, positions, customer types),
-- the lists behind the combos and grids, the reads of one party and the
-- data of the customer and producer trees.
-- They run after every table exists, so they may read any table.
--
-- Party types (KLIENCI.TYP): 1 customer, 2 producer, 3 sales chance.
-- Names are unique within one name space: customers and sales chances
-- share one, producers have their own. A NIP with digits is unique within
-- the same name space, compared by its digits alone (NIP_CYFRY), and is
-- stored trimmed.
-- Per-user visibility: with WG_KONFIG = 1 a list holds only the parties
-- linked to ID_UZYTKOWNIK in UZYTKOWNICY_KLIENCI.
--
-- The head office of a party is found by ID_KLIENT with
-- ID_TYP_ADRES + 0 = 3: the index on the address type holds tens of
-- thousands of head offices, and letting the optimizer combine it with the
-- party index makes every look-up read all of them.
-- Procedures that return one row end with SUSPEND, so that both
-- EXECUTE PROCEDURE X and SELECT FROM X work (as the common look-ups).
-- Saving procedures return NEW_ID: the id when greater than 0, -1 for a
-- duplicate name, 0 when nothing could be saved.
-- =====================================================================

CREATE OR ALTER EXCEPTION E_KLIENT_ODMOWA 'Operacja na kontrahencie niedozwolona';

SET TERM ^ ;

-- ---------------------------------------------------------------------
-- Order numbers of a scale: the distinct order numbers of its production
-- order and of the events linked to it, oldest first, joined by a comma
-- and a blank as far as they fit in 500 characters (as WAGA_POBIERZ_BY_ID_01)
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE KL_PROD_NR_ZLECEN_WAGI (ID_WAGA INTEGER)
RETURNS (NR_SUBIEKT VARCHAR(500) CHARACTER SET UTF8)
AS
DECLARE VARIABLE NR VARCHAR(255) CHARACTER SET UTF8;
BEGIN
  NR_SUBIEKT = '';
  FOR SELECT TRIM(X.NR)
    FROM (SELECT P.NUMER_SUBIEKT AS NR, P.DATA_ROZPOCZECIA AS D
            FROM WAGI_PRODUKCJE P
            WHERE P.ID_WAGA = :ID_WAGA
          UNION ALL
          SELECT Z.NR_SUBIEKT, Z.DATA
            FROM ZDARZENIA_WAGI ZW
            JOIN ZDARZENIA Z ON Z.ID = ZW.ID_ZDARZENIE
            WHERE ZW.ID_WAGA = :ID_WAGA) X
    WHERE COALESCE(TRIM(X.NR), '') <> ''
    GROUP BY TRIM(X.NR)
    ORDER BY MIN(X.D), 1
    INTO :NR
  DO
  BEGIN
    IF (NR_SUBIEKT = '') THEN
      NR_SUBIEKT = NR;
    ELSE IF (CHAR_LENGTH(NR_SUBIEKT) + 2 + CHAR_LENGTH(NR) <= 500) THEN
      NR_SUBIEKT = NR_SUBIEKT || ', ' || NR;
  END
  SUSPEND;
END^

-- ---------------------------------------------------------------------
-- Order numbers of a party: the distinct order numbers of the events
-- linked to it, oldest first, joined as for a scale
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE KL_PROD_NR_ZLECEN (ID_KLIENT INTEGER)
RETURNS (NR_SUBIEKT VARCHAR(500) CHARACTER SET UTF8)
AS
DECLARE VARIABLE NR VARCHAR(255) CHARACTER SET UTF8;
BEGIN
  NR_SUBIEKT = '';
  FOR SELECT TRIM(Z.NR_SUBIEKT)
    FROM ZDARZENIA_KLIENCI ZK
    JOIN ZDARZENIA Z ON Z.ID = ZK.ID_ZDARZENIE
    WHERE ZK.ID_KLIENT = :ID_KLIENT
      AND COALESCE(TRIM(Z.NR_SUBIEKT), '') <> ''
    GROUP BY TRIM(Z.NR_SUBIEKT)
    ORDER BY MIN(Z.DATA), 1
    INTO :NR
  DO
  BEGIN
    IF (NR_SUBIEKT = '') THEN
      NR_SUBIEKT = NR;
    ELSE IF (CHAR_LENGTH(NR_SUBIEKT) + 2 + CHAR_LENGTH(NR) <= 500) THEN
      NR_SUBIEKT = NR_SUBIEKT || ', ' || NR;
  END
  SUSPEND;
END^

-- =====================================================================
-- Parties
-- =====================================================================

-- ---------------------------------------------------------------------
-- Adds (ID 0) or changes a customer (TYP 1) or producer (TYP 2) together
-- with its head office address (street, post, city).
--   NEW_ID         the party id, -1 a party of the same name space has
--                  this name, -2 one has a NIP of the same digits, 0 failure
--   ID_ISTNIEJACE  the id of that other party for -1 and -2, else 0
-- A new party gets ID_AUTOR as owner. A change keeps the owner (it is
-- changed only by KL_PROD_ZMIEN_AUTORA). A producer always carries
-- customer type 1. A party added by a user with limited access (type 3)
-- is linked to that user, so that it stays visible to him.
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE KL_PROD_DODAJ (
  ULICA          D_NAZWA100,
  ID_AUTOR       INTEGER,
  ID_UZYTKOWNIK  INTEGER,
  ID_TYP_KLIENT  INTEGER,
  POCZTA         D_NAZWA100,
  ID_MIASTO      INTEGER,
  ID_ADRES       INTEGER,
  ID             INTEGER,
  TELEFON        VARCHAR(30) CHARACTER SET UTF8,
  FAX            VARCHAR(30) CHARACTER SET UTF8,
  EMAIL          VARCHAR(100) CHARACTER SET UTF8,
  TYP            SMALLINT,
  WWW            VARCHAR(50) CHARACTER SET UTF8,
  REGON          VARCHAR(30) CHARACTER SET UTF8,
  NIP            VARCHAR(30) CHARACTER SET UTF8,
  NOTATKA        D_NOTATKA,
  NAZWA          D_NAZWA255)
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
  IF (TYP IS NULL OR TYP NOT IN (1, 2)) THEN EXIT;
  IF (COALESCE(TRIM(NAZWA), '') = '') THEN EXIT;
  IF (TYP = 2 OR COALESCE(ID_TYP_KLIENT, 0) <= 0) THEN ID_TYP_KLIENT = 1;

  SELECT FIRST 1 K.ID FROM KLIENCI K
    WHERE K.NAZWA = :NAZWA AND K.ID <> :ID
      AND ((:TYP = 2 AND K.TYP = 2) OR (:TYP <> 2 AND K.TYP IN (1, 3)))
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
      WHERE NIP_CYFRY(K.NIP) = :CYFRY AND K.ID <> :ID
        AND ((:TYP = 2 AND K.TYP = 2) OR (:TYP <> 2 AND K.TYP IN (1, 3)))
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
    INSERT INTO KLIENCI (TYP, NAZWA, NOTATKA, NIP, REGON, WWW, TELEFON, FAX, EMAIL,
                         ID_TYP_KLIENT, ID_AUTOR, AUTOR_DATA)
      VALUES (:TYP, :NAZWA, :NOTATKA, :NIP, :REGON, :WWW, :TELEFON, :FAX, :EMAIL,
              :ID_TYP_KLIENT, IIF(COALESCE(:ID_AUTOR, 0) > 0, :ID_AUTOR, 0), CURRENT_TIMESTAMP)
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
        TELEFON = :TELEFON, FAX = :FAX, EMAIL = :EMAIL, ID_TYP_KLIENT = :ID_TYP_KLIENT
      WHERE ID = :ID AND TYP = :TYP;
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
-- Deletes a party with everything that belongs to it: the events linked
-- to it (with their links, files and records, even when they are linked
-- to other parties as well), its scales (as customer or as producer, each
-- with the events of its legal verification, service and installation
-- records), for a producer its scale types and kinds, and (by the foreign
-- keys) its addresses, contacts and visibility links. Refused (an error)
-- while something else still refers to it, and for an id that names no
-- party (E_REKORD_NIE_ISTNIEJE).
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE KL_PROD_USUN (ID INTEGER)
AS
DECLARE VARIABLE Z INTEGER;
BEGIN
  IF (NOT EXISTS (SELECT 1 FROM KLIENCI K WHERE K.ID = :ID)) THEN
    EXCEPTION E_REKORD_NIE_ISTNIEJE;
  FOR SELECT ZK.ID_ZDARZENIE FROM ZDARZENIA_KLIENCI ZK WHERE ZK.ID_KLIENT = :ID
      INTO :Z
  DO
    DELETE FROM ZDARZENIA WHERE ID = :Z;
  FOR SELECT L.ID_ZDARZENIE
        FROM WAGI W JOIN WAGI_LEGALIZACJE L ON L.ID_WAGA = W.ID
        WHERE W.ID_KLIENT = :ID OR W.ID_PRODUCENT = :ID
      UNION
      SELECT S.ID_ZDARZENIE
        FROM WAGI W JOIN WAGI_SERWISY S ON S.ID_WAGA = W.ID
        WHERE W.ID_KLIENT = :ID OR W.ID_PRODUCENT = :ID
      UNION
      SELECT M.ID_ZDARZENIE
        FROM WAGI W JOIN WAGI_MONTAZE M ON M.ID_WAGA = W.ID
        WHERE W.ID_KLIENT = :ID OR W.ID_PRODUCENT = :ID
      INTO :Z
  DO
    DELETE FROM ZDARZENIA WHERE ID = :Z;
  DELETE FROM WAGI WHERE ID_KLIENT = :ID OR ID_PRODUCENT = :ID;
  DELETE FROM WAGI_RODZAJE R
    WHERE R.ID_TYP_WAGI IN (SELECT T.ID FROM WAGI_TYPY T WHERE T.ID_PRODUCENT = :ID);
  DELETE FROM WAGI_TYPY WHERE ID_PRODUCENT = :ID;
  DELETE FROM KLIENCI WHERE ID = :ID;
END^

-- ---------------------------------------------------------------------
-- Makes a customer a sales chance (same id, TYP 3, unknown acquisition
-- source, chance 0 percent).
--   STATUS  1 done, -4 the user may not move it: he is neither the
--           owner of the customer nor an administrator (type 2) or a
--           service technician (type 4), who may move any customer,
--           -3 the customer still has scales (a chance has none),
--           0 no such customer
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE KLIENT_PRZENIES_DO_SZANS (
  NAZWA          D_NAZWA255,
  NIP            VARCHAR(30) CHARACTER SET UTF8,
  ID_UZYTKOWNIK  INTEGER,
  ID_KLIENT      INTEGER)
RETURNS (STATUS INTEGER)
AS
DECLARE VARIABLE AUTOR INTEGER;
DECLARE VARIABLE TYP_U INTEGER;
BEGIN
  STATUS = 0;
  AUTOR = NULL;
  SELECT K.ID_AUTOR FROM KLIENCI K WHERE K.ID = :ID_KLIENT AND K.TYP = 1 INTO :AUTOR;
  IF (AUTOR IS NULL) THEN EXIT;
  TYP_U = NULL;
  SELECT U.TYP_UZYTKOWNIKA FROM UZYTKOWNICY U WHERE U.ID = :ID_UZYTKOWNIK AND U.ID > 0
    INTO :TYP_U;
  IF (TYP_U IS NULL OR (TYP_U NOT IN (2, 4) AND AUTOR <> ID_UZYTKOWNIK)) THEN
  BEGIN
    STATUS = -4;
    EXIT;
  END
  IF (EXISTS (SELECT 1 FROM WAGI W WHERE W.ID_KLIENT = :ID_KLIENT)) THEN
  BEGIN
    STATUS = -3;
    EXIT;
  END
  UPDATE KLIENCI SET
      TYP = 3,
      ID_ZRODLO_POZYSKANIA = COALESCE(ID_ZRODLO_POZYSKANIA, 1),
      SZANSA = COALESCE(SZANSA, 0)
    WHERE ID = :ID_KLIENT AND TYP = 1;
  IF (ROW_COUNT > 0) THEN STATUS = 1;
END^

-- =====================================================================
-- Party dictionaries
-- =====================================================================

-- ---------------------------------------------------------------------
-- Adds (ID 0) or renames an address type
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE ADR_TYP_DODAJ (
  NAZWA  D_NAZWA50,
  ID     INTEGER)
RETURNS (NEW_ID INTEGER)
AS
BEGIN
  NEW_ID = 0;
  ID = COALESCE(ID, 0);
  IF (COALESCE(TRIM(NAZWA), '') = '') THEN EXIT;
  IF (EXISTS (SELECT 1 FROM ADRESY_TYPY T WHERE T.NAZWA = :NAZWA AND T.ID <> :ID)) THEN
  BEGIN
    NEW_ID = -1;
    EXIT;
  END
  IF (ID <= 0) THEN
    INSERT INTO ADRESY_TYPY (NAZWA) VALUES (:NAZWA) RETURNING ID INTO :NEW_ID;
  ELSE
  BEGIN
    UPDATE ADRESY_TYPY SET NAZWA = :NAZWA WHERE ID = :ID;
    IF (ROW_COUNT > 0) THEN NEW_ID = ID;
  END
END^

-- ---------------------------------------------------------------------
-- Deletes an address type (system rows, types in use and ids that name
-- no type are refused)
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE PR_ADR_TYP_USUN (ID INTEGER)
AS
BEGIN
  DELETE FROM ADRESY_TYPY WHERE ID = :ID;
  IF (ROW_COUNT = 0) THEN EXCEPTION E_REKORD_NIE_ISTNIEJE;
END^

-- ---------------------------------------------------------------------
-- Adds (ID 0) or changes a customer type with its tree icon
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE KLIENT_TYP_DODAJ (
  NAZWA        D_NAZWA255,
  INDEX_IKONY  INTEGER,
  ID           INTEGER)
RETURNS (NEW_ID INTEGER)
AS
BEGIN
  NEW_ID = 0;
  ID = COALESCE(ID, 0);
  IF (COALESCE(TRIM(NAZWA), '') = '') THEN EXIT;
  IF (EXISTS (SELECT 1 FROM KLIENCI_TYPY T WHERE T.NAZWA = :NAZWA AND T.ID <> :ID)) THEN
  BEGIN
    NEW_ID = -1;
    EXIT;
  END
  IF (ID <= 0) THEN
    INSERT INTO KLIENCI_TYPY (NAZWA, INDEX_IKONY)
      VALUES (:NAZWA, COALESCE(:INDEX_IKONY, 0))
      RETURNING ID INTO :NEW_ID;
  ELSE
  BEGIN
    UPDATE KLIENCI_TYPY SET NAZWA = :NAZWA, INDEX_IKONY = COALESCE(:INDEX_IKONY, 0)
      WHERE ID = :ID;
    IF (ROW_COUNT > 0) THEN NEW_ID = ID;
  END
END^

-- ---------------------------------------------------------------------
-- Deletes a customer type (system rows, types in use and ids that name
-- no type are refused)
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE KLIENT_TYP_USUN (ID INTEGER)
AS
BEGIN
  DELETE FROM KLIENCI_TYPY WHERE ID = :ID;
  IF (ROW_COUNT = 0) THEN EXCEPTION E_REKORD_NIE_ISTNIEJE;
END^

-- ---------------------------------------------------------------------
-- Adds (ID 0) or changes a position of contact persons
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE STANOW_DODAJ (
  NOTATKA  D_NOTATKA,
  NAZWA    D_NAZWA255,
  ID       INTEGER)
RETURNS (NEW_ID INTEGER)
AS
BEGIN
  NEW_ID = 0;
  ID = COALESCE(ID, 0);
  IF (COALESCE(TRIM(NAZWA), '') = '') THEN EXIT;
  IF (EXISTS (SELECT 1 FROM STANOWISKA S WHERE S.NAZWA = :NAZWA AND S.ID <> :ID)) THEN
  BEGIN
    NEW_ID = -1;
    EXIT;
  END
  IF (ID <= 0) THEN
    INSERT INTO STANOWISKA (NAZWA, NOTATKA) VALUES (:NAZWA, :NOTATKA)
      RETURNING ID INTO :NEW_ID;
  ELSE
  BEGIN
    UPDATE STANOWISKA SET NAZWA = :NAZWA, NOTATKA = :NOTATKA WHERE ID = :ID;
    IF (ROW_COUNT > 0) THEN NEW_ID = ID;
  END
END^

-- ---------------------------------------------------------------------
-- Deletes a position (refused while a contact person holds it, and for
-- an id that names no position)
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE STANOW_USUN (ID INTEGER)
AS
BEGIN
  DELETE FROM STANOWISKA WHERE ID = :ID;
  IF (ROW_COUNT = 0) THEN EXCEPTION E_REKORD_NIE_ISTNIEJE;
END^

-- ---------------------------------------------------------------------
-- Address types by name
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE ADR_TYP_POBIERZ_LISTE
RETURNS (
  ID     INTEGER,
  NAZWA  VARCHAR(50) CHARACTER SET UTF8)
AS
BEGIN
  FOR SELECT T.ID, T.NAZWA FROM ADRESY_TYPY T ORDER BY T.NAZWA, T.ID
    INTO :ID, :NAZWA
  DO
    SUSPEND;
END^

-- ---------------------------------------------------------------------
-- Customer types by name
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE KLIENCI_POBIERZ_TYPY
RETURNS (
  ID           INTEGER,
  NAZWA        VARCHAR(255) CHARACTER SET UTF8,
  INDEX_IKONY  INTEGER)
AS
BEGIN
  FOR SELECT T.ID, T.NAZWA, T.INDEX_IKONY FROM KLIENCI_TYPY T ORDER BY T.NAZWA, T.ID
    INTO :ID, :NAZWA, :INDEX_IKONY
  DO
    SUSPEND;
END^

-- ---------------------------------------------------------------------
-- Positions by name, those whose name contains TEXT (all for an empty TEXT)
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE STANOW_POBIERZ_LISTE (TEXT VARCHAR(255) CHARACTER SET UTF8)
RETURNS (
  ID       INTEGER,
  NAZWA    VARCHAR(255) CHARACTER SET UTF8,
  NOTATKA  VARCHAR(2500) CHARACTER SET UTF8)
AS
BEGIN
  TEXT = COALESCE(TRIM(TEXT), '');
  FOR SELECT S.ID, S.NAZWA, COALESCE(S.NOTATKA, '')
        FROM STANOWISKA S
        WHERE :TEXT = '' OR S.NAZWA CONTAINING :TEXT
        ORDER BY S.NAZWA, S.ID
    INTO :ID, :NAZWA, :NOTATKA
  DO
    SUSPEND;
END^

-- ---------------------------------------------------------------------
-- Scale types of a producer by name, those whose name contains TEXT
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE WAGI_POBIERZ_TYPY (
  TEXT          VARCHAR(255) CHARACTER SET UTF8,
  ID_PRODUCENT  INTEGER)
RETURNS (
  ID     INTEGER,
  NAZWA  VARCHAR(255) CHARACTER SET UTF8)
AS
BEGIN
  TEXT = COALESCE(TRIM(TEXT), '');
  FOR SELECT T.ID, T.NAZWA
        FROM WAGI_TYPY T
        WHERE T.ID_PRODUCENT = :ID_PRODUCENT
          AND (:TEXT = '' OR T.NAZWA CONTAINING :TEXT)
        ORDER BY T.NAZWA, T.ID
    INTO :ID, :NAZWA
  DO
    SUSPEND;
END^

-- ---------------------------------------------------------------------
-- Scale kinds of a scale type by name, those whose name contains TEXT
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE WAGI_POBIERZ_RODZAJE (
  TEXT         VARCHAR(255) CHARACTER SET UTF8,
  ID_TYP_WAGI  INTEGER)
RETURNS (
  ID     INTEGER,
  NAZWA  VARCHAR(255) CHARACTER SET UTF8)
AS
BEGIN
  TEXT = COALESCE(TRIM(TEXT), '');
  FOR SELECT R.ID, R.NAZWA
        FROM WAGI_RODZAJE R
        WHERE R.ID_TYP_WAGI = :ID_TYP_WAGI
          AND (:TEXT = '' OR R.NAZWA CONTAINING :TEXT)
        ORDER BY R.NAZWA, R.ID
    INTO :ID, :NAZWA
  DO
    SUSPEND;
END^

-- ---------------------------------------------------------------------
-- Customers (TYP 1) or producers (TYP 2) for the customer list and the
-- scale type list, by name. TEXT (when not empty) must be contained in
-- the name or the NIP. AUTOR is the owner as surname and first name.
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE KL_PROD_POBIERZ_BY_TYP (
  TYP            INTEGER,
  TEXT           VARCHAR(255) CHARACTER SET UTF8,
  WG_KONFIG      INTEGER,
  ID_UZYTKOWNIK  INTEGER)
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
  ID_MIASTO      INTEGER,
  ID_REGION      INTEGER,
  ID_KRAJ        INTEGER,
  MIASTO         VARCHAR(100) CHARACTER SET UTF8,
  ULICA          VARCHAR(100) CHARACTER SET UTF8,
  POCZTA         VARCHAR(100) CHARACTER SET UTF8,
  ID_TYP_KLIENT  INTEGER,
  TYP_KLIENT     VARCHAR(255) CHARACTER SET UTF8,
  INDEX_IKONY    INTEGER,
  ID_AUTOR       INTEGER,
  AUTOR          VARCHAR(201) CHARACTER SET UTF8)
AS
BEGIN
  TEXT = COALESCE(TRIM(TEXT), '');
  WG_KONFIG = COALESCE(WG_KONFIG, 0);
  FOR SELECT K.ID, K.NAZWA, COALESCE(K.NOTATKA, ''), COALESCE(K.NIP, ''), COALESCE(K.REGON, ''),
             COALESCE(K.WWW, ''), COALESCE(K.TELEFON, ''), COALESCE(K.FAX, ''), COALESCE(K.EMAIL, ''),
             COALESCE(A.ID, 0), COALESCE(A.ID_MIASTO, 0), COALESCE(M.ID_REGION, 0), COALESCE(R.ID_KRAJ, 0),
             COALESCE(M.NAZWA, ''), COALESCE(A.ULICA, ''), COALESCE(A.POCZTA, ''),
             K.ID_TYP_KLIENT, COALESCE(KT.NAZWA, ''), COALESCE(KT.INDEX_IKONY, 0), K.ID_AUTOR,
             IIF(K.ID_AUTOR > 0, COALESCE(U.NAZWISKO || ' ' || U.IMIE, ''), '')
        FROM KLIENCI K
        LEFT JOIN KLIENCI_TYPY KT ON KT.ID = K.ID_TYP_KLIENT
        LEFT JOIN ADRESY A ON A.ID_KLIENT = K.ID AND A.ID_TYP_ADRES + 0 = 3
        LEFT JOIN MIASTA M ON M.ID = A.ID_MIASTO
        LEFT JOIN REGIONY R ON R.ID = M.ID_REGION
        LEFT JOIN UZYTKOWNICY U ON U.ID = K.ID_AUTOR
        WHERE K.TYP = :TYP
          AND (:TEXT = '' OR K.NAZWA CONTAINING :TEXT OR K.NIP CONTAINING :TEXT)
          AND (:WG_KONFIG = 0
               OR EXISTS (SELECT 1 FROM UZYTKOWNICY_KLIENCI UK
                           WHERE UK.ID_KLIENT = K.ID AND UK.ID_UZYTKOWNIK = :ID_UZYTKOWNIK))
        ORDER BY K.NAZWA, K.ID
    INTO :ID, :NAZWA, :NOTATKA, :NIP, :REGON, :WWW, :TELEFON, :FAX, :EMAIL,
         :ID_ADRES, :ID_MIASTO, :ID_REGION, :ID_KRAJ, :MIASTO, :ULICA, :POCZTA,
         :ID_TYP_KLIENT, :TYP_KLIENT, :INDEX_IKONY, :ID_AUTOR, :AUTOR
  DO
    SUSPEND;
END^

-- =====================================================================
-- One party, loaded in full
-- =====================================================================

-- ---------------------------------------------------------------------
-- A party with its head office address, customer type and owner.
-- No row when the party does not exist. AUTOR_DATA is NULL when the
-- owner was never set. ZMIANA is the change counter a save hands back
-- to REKORD_SPRAWDZ_ZMIANE (as in the address and contact lists).
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE KL_PROD_POBIERZ_BY_ID (ID INTEGER)
RETURNS (
  NAZWA           VARCHAR(255) CHARACTER SET UTF8,
  ID_TYP          INTEGER,
  NOTATKA         VARCHAR(2500) CHARACTER SET UTF8,
  NIP             VARCHAR(30) CHARACTER SET UTF8,
  REGON           VARCHAR(30) CHARACTER SET UTF8,
  WWW             VARCHAR(50) CHARACTER SET UTF8,
  TELEFON         VARCHAR(30) CHARACTER SET UTF8,
  FAX             VARCHAR(30) CHARACTER SET UTF8,
  EMAIL           VARCHAR(100) CHARACTER SET UTF8,
  ID_ADRES        INTEGER,
  ID_MIASTO       INTEGER,
  ID_REGION       INTEGER,
  ID_KRAJ         INTEGER,
  MIASTO          VARCHAR(100) CHARACTER SET UTF8,
  ULICA           VARCHAR(100) CHARACTER SET UTF8,
  POCZTA          VARCHAR(100) CHARACTER SET UTF8,
  ID_TYP_KLIENT   INTEGER,
  TYP_KLIENT      VARCHAR(255) CHARACTER SET UTF8,
  INDEX_IKONY     INTEGER,
  ID_AUTOR        INTEGER,
  AUTOR_NAZWISKO  VARCHAR(100) CHARACTER SET UTF8,
  AUTOR_IMIE      VARCHAR(100) CHARACTER SET UTF8,
  AUTOR_DATA      TIMESTAMP,
  ZMIANA          INTEGER)
AS
BEGIN
  FOR SELECT K.NAZWA, K.TYP, COALESCE(K.NOTATKA, ''), COALESCE(K.NIP, ''), COALESCE(K.REGON, ''),
             COALESCE(K.WWW, ''), COALESCE(K.TELEFON, ''), COALESCE(K.FAX, ''), COALESCE(K.EMAIL, ''),
             COALESCE(A.ID, 0), COALESCE(A.ID_MIASTO, 0), COALESCE(M.ID_REGION, 0), COALESCE(R.ID_KRAJ, 0),
             COALESCE(M.NAZWA, ''), COALESCE(A.ULICA, ''), COALESCE(A.POCZTA, ''),
             K.ID_TYP_KLIENT, COALESCE(KT.NAZWA, ''), COALESCE(KT.INDEX_IKONY, 0),
             K.ID_AUTOR, IIF(K.ID_AUTOR > 0, COALESCE(U.NAZWISKO, ''), ''),
             IIF(K.ID_AUTOR > 0, COALESCE(U.IMIE, ''), ''), K.AUTOR_DATA, K.ZMIANA
        FROM KLIENCI K
        LEFT JOIN KLIENCI_TYPY KT ON KT.ID = K.ID_TYP_KLIENT
        LEFT JOIN ADRESY A ON A.ID_KLIENT = K.ID AND A.ID_TYP_ADRES + 0 = 3
        LEFT JOIN MIASTA M ON M.ID = A.ID_MIASTO
        LEFT JOIN REGIONY R ON R.ID = M.ID_REGION
        LEFT JOIN UZYTKOWNICY U ON U.ID = K.ID_AUTOR
        WHERE K.ID = :ID
    INTO :NAZWA, :ID_TYP, :NOTATKA, :NIP, :REGON, :WWW, :TELEFON, :FAX, :EMAIL,
         :ID_ADRES, :ID_MIASTO, :ID_REGION, :ID_KRAJ, :MIASTO, :ULICA, :POCZTA,
         :ID_TYP_KLIENT, :TYP_KLIENT, :INDEX_IKONY, :ID_AUTOR, :AUTOR_NAZWISKO,
         :AUTOR_IMIE, :AUTOR_DATA, :ZMIANA
  DO
    SUSPEND;
END^

-- ---------------------------------------------------------------------
-- The addresses of a party (ID is the party id) in the order they were
-- added, with type, city, region, country and contact person
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE ADR_POBIERZ_BY_ID_KLIENT (ID_KLIENT INTEGER)
RETURNS (
  ID                INTEGER,
  ID_ADRES          INTEGER,
  ID_MIASTO         INTEGER,
  ID_TYP            INTEGER,
  ULICA             VARCHAR(100) CHARACTER SET UTF8,
  POCZTA            VARCHAR(100) CHARACTER SET UTF8,
  TYP               VARCHAR(50) CHARACTER SET UTF8,
  MIASTO            VARCHAR(100) CHARACTER SET UTF8,
  ID_REGION         INTEGER,
  REGION            VARCHAR(255) CHARACTER SET UTF8,
  ID_KRAJ           INTEGER,
  KRAJ              VARCHAR(255) CHARACTER SET UTF8,
  ID_KONTAKT        INTEGER,
  KONTAKT_IMIE      VARCHAR(100) CHARACTER SET UTF8,
  KONTAKT_NAZWISKO  VARCHAR(100) CHARACTER SET UTF8,
  KONTAKT_TEL_1     VARCHAR(30) CHARACTER SET UTF8,
  ZMIANA            INTEGER)
AS
BEGIN
  FOR SELECT A.ID_KLIENT, A.ID, A.ID_MIASTO, A.ID_TYP_ADRES, COALESCE(A.ULICA, ''),
             COALESCE(A.POCZTA, ''), COALESCE(T.NAZWA, ''), COALESCE(M.NAZWA, ''),
             COALESCE(M.ID_REGION, 0), COALESCE(R.NAZWA, ''), COALESCE(R.ID_KRAJ, 0),
             COALESCE(KR.NAZWA, ''), COALESCE(A.ID_KONTAKT, 0), COALESCE(KO.IMIE, ''),
             COALESCE(KO.NAZWISKO, ''), COALESCE(KO.TELEFON_1, ''), A.ZMIANA
        FROM ADRESY A
        LEFT JOIN ADRESY_TYPY T ON T.ID = A.ID_TYP_ADRES
        LEFT JOIN MIASTA M ON M.ID = A.ID_MIASTO
        LEFT JOIN REGIONY R ON R.ID = M.ID_REGION
        LEFT JOIN KRAJE KR ON KR.ID = R.ID_KRAJ
        LEFT JOIN KONTAKTY KO ON KO.ID = A.ID_KONTAKT
        WHERE A.ID_KLIENT = :ID_KLIENT
        ORDER BY A.ID
    INTO :ID, :ID_ADRES, :ID_MIASTO, :ID_TYP, :ULICA, :POCZTA, :TYP, :MIASTO,
         :ID_REGION, :REGION, :ID_KRAJ, :KRAJ, :ID_KONTAKT, :KONTAKT_IMIE,
         :KONTAKT_NAZWISKO, :KONTAKT_TEL_1, :ZMIANA
  DO
    SUSPEND;
END^

-- ---------------------------------------------------------------------
-- The contact persons of a party (ID is the party id) by surname and
-- first name, with their position
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE KONT_POBIERZ_BY_ID_KLIENT (ID_KLIENT INTEGER)
RETURNS (
  ID             INTEGER,
  ID_KONTAKT     INTEGER,
  IMIE           VARCHAR(100) CHARACTER SET UTF8,
  NAZWISKO       VARCHAR(100) CHARACTER SET UTF8,
  ID_STANOWISKO  INTEGER,
  TELEFON_1      VARCHAR(30) CHARACTER SET UTF8,
  TELEFON_2      VARCHAR(30) CHARACTER SET UTF8,
  EMAIL          VARCHAR(100) CHARACTER SET UTF8,
  NOTATKA        VARCHAR(2500) CHARACTER SET UTF8,
  STANOWISKO     VARCHAR(255) CHARACTER SET UTF8,
  ZMIANA         INTEGER)
AS
BEGIN
  FOR SELECT K.ID_KLIENT, K.ID, K.IMIE, K.NAZWISKO, K.ID_STANOWISKO, COALESCE(K.TELEFON_1, ''),
             COALESCE(K.TELEFON_2, ''), COALESCE(K.EMAIL, ''), COALESCE(K.NOTATKA, ''),
             COALESCE(S.NAZWA, ''), K.ZMIANA
        FROM KONTAKTY K
        LEFT JOIN STANOWISKA S ON S.ID = K.ID_STANOWISKO
        WHERE K.ID_KLIENT = :ID_KLIENT
        ORDER BY K.NAZWISKO, K.IMIE, K.ID
    INTO :ID, :ID_KONTAKT, :IMIE, :NAZWISKO, :ID_STANOWISKO, :TELEFON_1, :TELEFON_2,
         :EMAIL, :NOTATKA, :STANOWISKO, :ZMIANA
  DO
    SUSPEND;
END^

-- ---------------------------------------------------------------------
-- The events linked to a party, newest first (ID is the link id)
--   ILE_PLIKOW  the number of files stored with the event
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE KLIENT_POBIERZ_ZDARZENIA_01 (ID_KLIENT INTEGER)
RETURNS (
  ID                   INTEGER,
  ID_ZDARZENIE         INTEGER,
  ID_TYP_ZDARZENIA     INTEGER,
  ID_STATUS_ZDARZENIA  INTEGER,
  INDEX_IKONY          INTEGER,
  DATA                 TIMESTAMP,
  OPIS                 VARCHAR(2500) CHARACTER SET UTF8,
  TYP_ZDARZENIA        VARCHAR(100) CHARACTER SET UTF8,
  STATUS_ZDARZENIA     VARCHAR(100) CHARACTER SET UTF8,
  PRZYPOMNIENIE_DNI    INTEGER,
  ID_AUTOR             INTEGER,
  ILE_PLIKOW           INTEGER)
AS
BEGIN
  FOR SELECT ZK.ID, Z.ID, Z.ID_TYP, Z.ID_STATUS, COALESCE(S.INDEX_IKONY, 0), Z.DATA,
             COALESCE(Z.OPIS, ''), COALESCE(T.NAZWA, ''), COALESCE(S.NAZWA, ''),
             COALESCE(S.PRZYPOMNIENIE_DNI, 0), Z.ID_AUTOR,
             (SELECT COUNT(*) FROM PLIKI P WHERE P.ID_ZDARZENIE = Z.ID)
        FROM ZDARZENIA_KLIENCI ZK
        JOIN ZDARZENIA Z ON Z.ID = ZK.ID_ZDARZENIE
        LEFT JOIN ZDARZENIA_TYPY T ON T.ID = Z.ID_TYP
        LEFT JOIN ZDARZENIA_STATUSY S ON S.ID = Z.ID_STATUS
        WHERE ZK.ID_KLIENT = :ID_KLIENT
        ORDER BY Z.DATA DESC, Z.ID DESC
    INTO :ID, :ID_ZDARZENIE, :ID_TYP_ZDARZENIA, :ID_STATUS_ZDARZENIA, :INDEX_IKONY, :DATA,
         :OPIS, :TYP_ZDARZENIA, :STATUS_ZDARZENIA, :PRZYPOMNIENIE_DNI, :ID_AUTOR, :ILE_PLIKOW
  DO
    SUSPEND;
END^

-- ---------------------------------------------------------------------
-- The scales a customer owns, by type and kind, with producer, status
-- and installation address
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE KL_POBIERZ_WAGI_01 (ID_KLIENT INTEGER)
RETURNS (
  ID               INTEGER,
  SYMBOL           VARCHAR(100) CHARACTER SET UTF8,
  ID_TYP           INTEGER,
  NR_SERYJNY       VARCHAR(100) CHARACTER SET UTF8,
  ID_ADRES         INTEGER,
  NOTATKA          VARCHAR(2500) CHARACTER SET UTF8,
  ID_PRODUCENT     INTEGER,
  ID_STATUS        INTEGER,
  DATA_REALIZACJI  TIMESTAMP,
  ULICA            VARCHAR(100) CHARACTER SET UTF8,
  POCZTA           VARCHAR(100) CHARACTER SET UTF8,
  ID_MIASTO        INTEGER,
  MIASTO           VARCHAR(100) CHARACTER SET UTF8,
  TYP              VARCHAR(255) CHARACTER SET UTF8,
  STATUS           VARCHAR(255) CHARACTER SET UTF8,
  PRODUCENT        VARCHAR(255) CHARACTER SET UTF8,
  ID_RODZAJ        INTEGER,
  RODZAJ           VARCHAR(255) CHARACTER SET UTF8)
AS
BEGIN
  FOR SELECT W.ID, COALESCE(W.SYMBOL, ''), R.ID_TYP_WAGI, W.NR_SERYJNY, W.ID_ADRES,
             COALESCE(W.NOTATKA, ''), W.ID_PRODUCENT, W.ID_STATUS, W.DATA_REALIZACJI,
             COALESCE(A.ULICA, ''), COALESCE(A.POCZTA, ''), COALESCE(A.ID_MIASTO, 0),
             COALESCE(M.NAZWA, ''), COALESCE(T.NAZWA, ''), COALESCE(S.NAZWA, ''),
             COALESCE(P.NAZWA, ''), W.ID_RODZAJ, COALESCE(R.NAZWA, '')
        FROM WAGI W
        LEFT JOIN WAGI_RODZAJE R ON R.ID = W.ID_RODZAJ
        LEFT JOIN WAGI_TYPY T ON T.ID = R.ID_TYP_WAGI
        LEFT JOIN WAGI_STATUSY S ON S.ID = W.ID_STATUS
        LEFT JOIN KLIENCI P ON P.ID = W.ID_PRODUCENT
        LEFT JOIN ADRESY A ON A.ID = W.ID_ADRES
        LEFT JOIN MIASTA M ON M.ID = A.ID_MIASTO
        WHERE W.ID_KLIENT = :ID_KLIENT
        ORDER BY T.NAZWA, R.NAZWA, W.ID
    INTO :ID, :SYMBOL, :ID_TYP, :NR_SERYJNY, :ID_ADRES, :NOTATKA, :ID_PRODUCENT,
         :ID_STATUS, :DATA_REALIZACJI, :ULICA, :POCZTA, :ID_MIASTO, :MIASTO, :TYP,
         :STATUS, :PRODUCENT, :ID_RODZAJ, :RODZAJ
  DO
    SUSPEND;
END^

-- ---------------------------------------------------------------------
-- The scales a producer made, by type and kind, with customer, status
-- and installation address
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE PROD_POBIERZ_WAGI_01 (ID_PRODUCENT INTEGER)
RETURNS (
  ID               INTEGER,
  SYMBOL           VARCHAR(100) CHARACTER SET UTF8,
  ID_TYP           INTEGER,
  NR_SERYJNY       VARCHAR(100) CHARACTER SET UTF8,
  ID_ADRES         INTEGER,
  NOTATKA          VARCHAR(2500) CHARACTER SET UTF8,
  ID_KLIENT        INTEGER,
  ID_STATUS        INTEGER,
  DATA_REALIZACJI  TIMESTAMP,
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
  FOR SELECT W.ID, COALESCE(W.SYMBOL, ''), R.ID_TYP_WAGI, W.NR_SERYJNY, W.ID_ADRES,
             COALESCE(W.NOTATKA, ''), W.ID_KLIENT, W.ID_STATUS, W.DATA_REALIZACJI,
             COALESCE(A.ULICA, ''), COALESCE(A.POCZTA, ''), COALESCE(A.ID_MIASTO, 0),
             COALESCE(M.NAZWA, ''), COALESCE(T.NAZWA, ''), COALESCE(S.NAZWA, ''),
             COALESCE(K.NAZWA, ''), W.ID_RODZAJ, COALESCE(R.NAZWA, '')
        FROM WAGI W
        LEFT JOIN WAGI_RODZAJE R ON R.ID = W.ID_RODZAJ
        LEFT JOIN WAGI_TYPY T ON T.ID = R.ID_TYP_WAGI
        LEFT JOIN WAGI_STATUSY S ON S.ID = W.ID_STATUS
        LEFT JOIN KLIENCI K ON K.ID = W.ID_KLIENT
        LEFT JOIN ADRESY A ON A.ID = W.ID_ADRES
        LEFT JOIN MIASTA M ON M.ID = A.ID_MIASTO
        WHERE W.ID_PRODUCENT = :ID_PRODUCENT
        ORDER BY T.NAZWA, R.NAZWA, W.ID
    INTO :ID, :SYMBOL, :ID_TYP, :NR_SERYJNY, :ID_ADRES, :NOTATKA, :ID_KLIENT,
         :ID_STATUS, :DATA_REALIZACJI, :ULICA, :POCZTA, :ID_MIASTO, :MIASTO, :TYP,
         :STATUS, :KLIENT, :ID_RODZAJ, :RODZAJ
  DO
    SUSPEND;
END^

-- ---------------------------------------------------------------------
-- Adds (ID 0) or changes an address of a party.
--   NEW_ID  the address id, 0 when refused: the address or the contact
--           person belongs to another party, or a head office (3) or
--           scale installation (1) type was asked for an ordinary
--           address. An address of type 1 or 3 keeps its type.
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE KL_PROD_DODAJ_ADRES (
  ID            INTEGER,
  ID_KONTAKT    INTEGER,
  POCZTA        D_NAZWA100,
  ULICA         D_NAZWA100,
  ID_MIASTO     INTEGER,
  ID_TYP_ADRES  INTEGER,
  ID_KLIENT     INTEGER)
RETURNS (NEW_ID INTEGER)
AS
DECLARE VARIABLE TYP_TERAZ INTEGER;
BEGIN
  NEW_ID = 0;
  ID = COALESCE(ID, 0);
  ID_KONTAKT = COALESCE(ID_KONTAKT, 0);
  IF (ID_KONTAKT > 0 AND NOT EXISTS (SELECT 1 FROM KONTAKTY K
                                      WHERE K.ID = :ID_KONTAKT AND K.ID_KLIENT = :ID_KLIENT)) THEN
    EXIT;
  IF (ID <= 0) THEN
  BEGIN
    IF (ID_TYP_ADRES IN (1, 3)) THEN EXIT;
    INSERT INTO ADRESY (ID_KLIENT, ID_TYP_ADRES, ID_MIASTO, ULICA, POCZTA, ID_KONTAKT)
      VALUES (:ID_KLIENT, :ID_TYP_ADRES, :ID_MIASTO, :ULICA, :POCZTA, NULLIF(:ID_KONTAKT, 0))
      RETURNING ID INTO :NEW_ID;
  END
  ELSE
  BEGIN
    TYP_TERAZ = NULL;
    SELECT A.ID_TYP_ADRES FROM ADRESY A WHERE A.ID = :ID AND A.ID_KLIENT = :ID_KLIENT
      INTO :TYP_TERAZ;
    IF (TYP_TERAZ IS NULL) THEN EXIT;
    IF (TYP_TERAZ IN (1, 3)) THEN
      ID_TYP_ADRES = TYP_TERAZ;
    ELSE IF (ID_TYP_ADRES IN (1, 3)) THEN
      EXIT;
    UPDATE ADRESY SET ID_TYP_ADRES = :ID_TYP_ADRES, ID_MIASTO = :ID_MIASTO, ULICA = :ULICA,
                      POCZTA = :POCZTA, ID_KONTAKT = NULLIF(:ID_KONTAKT, 0)
      WHERE ID = :ID;
    NEW_ID = ID;
  END
END^

-- ---------------------------------------------------------------------
-- Deletes an address of a party. The head office and scale installation
-- addresses are refused (E_KLIENT_ODMOWA), an address a scale stands at
-- is refused by its foreign key, an address that is not one of the party
-- by E_REKORD_NIE_ISTNIEJE.
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE KL_PROD_USUN_ADRES (
  ID_KLIENT  INTEGER,
  ID_ADRES   INTEGER)
AS
BEGIN
  IF (EXISTS (SELECT 1 FROM ADRESY A
               WHERE A.ID = :ID_ADRES AND A.ID_KLIENT = :ID_KLIENT
                 AND A.ID_TYP_ADRES + 0 IN (1, 3))) THEN
    EXCEPTION E_KLIENT_ODMOWA;
  DELETE FROM ADRESY WHERE ID = :ID_ADRES AND ID_KLIENT = :ID_KLIENT;
  IF (ROW_COUNT = 0) THEN EXCEPTION E_REKORD_NIE_ISTNIEJE;
END^

-- ---------------------------------------------------------------------
-- Adds (ID 0) or changes a contact person of a party.
--   NEW_ID  the contact id, -1 the party has a person of this first name
--           and surname, 0 failure (empty names, contact of another party)
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE KL_PROD_DODAJ_KONTAKT (
  ID_KLIENT      INTEGER,
  EMAIL          VARCHAR(100) CHARACTER SET UTF8,
  NOTATKA        D_NOTATKA,
  TEL_2          VARCHAR(30) CHARACTER SET UTF8,
  TEL_1          VARCHAR(30) CHARACTER SET UTF8,
  NAZWISKO       D_NAZWA100,
  IMIE           D_NAZWA100,
  ID_STANOWISKO  INTEGER,
  ID             INTEGER)
RETURNS (NEW_ID INTEGER)
AS
BEGIN
  NEW_ID = 0;
  ID = COALESCE(ID, 0);
  IF (COALESCE(TRIM(IMIE), '') = '' OR COALESCE(TRIM(NAZWISKO), '') = '') THEN EXIT;
  IF (EXISTS (SELECT 1 FROM KONTAKTY K
               WHERE K.ID_KLIENT = :ID_KLIENT AND K.NAZWISKO = :NAZWISKO
                 AND K.IMIE = :IMIE AND K.ID <> :ID)) THEN
  BEGIN
    NEW_ID = -1;
    EXIT;
  END
  IF (ID <= 0) THEN
    INSERT INTO KONTAKTY (ID_KLIENT, IMIE, NAZWISKO, ID_STANOWISKO, TELEFON_1, TELEFON_2, EMAIL, NOTATKA)
      VALUES (:ID_KLIENT, :IMIE, :NAZWISKO, :ID_STANOWISKO, :TEL_1, :TEL_2, :EMAIL, :NOTATKA)
      RETURNING ID INTO :NEW_ID;
  ELSE
  BEGIN
    UPDATE KONTAKTY SET IMIE = :IMIE, NAZWISKO = :NAZWISKO, ID_STANOWISKO = :ID_STANOWISKO,
                        TELEFON_1 = :TEL_1, TELEFON_2 = :TEL_2, EMAIL = :EMAIL, NOTATKA = :NOTATKA
      WHERE ID = :ID AND ID_KLIENT = :ID_KLIENT;
    IF (ROW_COUNT > 0) THEN NEW_ID = ID;
  END
END^

-- ---------------------------------------------------------------------
-- Deletes a contact person of a party (addresses, scales and events
-- that name the person lose it). A person who is not one of the party
-- is refused (E_REKORD_NIE_ISTNIEJE)
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE KL_PROD_USUN_KONTAKT (
  ID_KONTAKT  INTEGER,
  ID_KLIENT   INTEGER)
AS
BEGIN
  DELETE FROM KONTAKTY WHERE ID = :ID_KONTAKT AND ID_KLIENT = :ID_KLIENT;
  IF (ROW_COUNT = 0) THEN EXCEPTION E_REKORD_NIE_ISTNIEJE;
END^

-- ---------------------------------------------------------------------
-- Gives a party a new owner.
--   NEW_ID    the party id
--   DATA_NOW  the moment stored as AUTOR_DATA
-- A party that does not exist is refused (E_KLIENT_ODMOWA).
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE KL_PROD_ZMIEN_AUTORA (
  ID_NOWY_AUTOR  INTEGER,
  ID_KLIENT      INTEGER)
RETURNS (
  NEW_ID    INTEGER,
  DATA_NOW  TIMESTAMP)
AS
BEGIN
  NEW_ID = 0;
  DATA_NOW = CURRENT_TIMESTAMP;
  UPDATE KLIENCI SET ID_AUTOR = IIF(COALESCE(:ID_NOWY_AUTOR, 0) > 0, :ID_NOWY_AUTOR, 0),
                     AUTOR_DATA = :DATA_NOW
    WHERE ID = :ID_KLIENT;
  IF (ROW_COUNT = 0) THEN EXCEPTION E_KLIENT_ODMOWA;
  NEW_ID = ID_KLIENT;
END^

-- ---------------------------------------------------------------------
-- Does the scale belong to the party (as its customer or its producer)?
--   WAGA_OK  1 yes, 0 no
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE KLIENT_SPRAWDZ_WAGE (
  ID_WAGA    INTEGER,
  ID_KLIENT  INTEGER)
RETURNS (WAGA_OK INTEGER)
AS
BEGIN
  WAGA_OK = 0;
  IF (EXISTS (SELECT 1 FROM WAGI W
               WHERE W.ID = :ID_WAGA
                 AND (W.ID_KLIENT = :ID_KLIENT OR W.ID_PRODUCENT = :ID_KLIENT))) THEN
    WAGA_OK = 1;
  SUSPEND;
END^

-- ---------------------------------------------------------------------
-- Is the event linked to the party?
--   ZDARZENIE_OK  1 yes, 0 no
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE KLIENT_SPRAWDZ_ZDARZENIE (
  ID_ZDARZENIE  INTEGER,
  ID_KLIENT     INTEGER)
RETURNS (ZDARZENIE_OK INTEGER)
AS
BEGIN
  ZDARZENIE_OK = 0;
  IF (EXISTS (SELECT 1 FROM ZDARZENIA_KLIENCI ZK
               WHERE ZK.ID_ZDARZENIE = :ID_ZDARZENIE AND ZK.ID_KLIENT = :ID_KLIENT)) THEN
    ZDARZENIE_OK = 1;
  SUSPEND;
END^

-- =====================================================================
-- The customer and producer trees
-- =====================================================================

-- ---------------------------------------------------------------------
-- Root rows of a tree: the customers (TYP 1) or producers (TYP 2), by
-- name, with the city of the head office and the customer type.
--   DANE_ISTNIEJA  1 when the customer has scales or the producer has
--                  scale types, else 0
--   NR_SUBIEKT     the order numbers of the events of the party
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE KL_PROD_POBIERZ_BY_TYP_01 (
  TYP            INTEGER,
  WG_KONFIG      INTEGER,
  ID_UZYTKOWNIK  INTEGER)
RETURNS (
  ID             INTEGER,
  NAZWA          VARCHAR(255) CHARACTER SET UTF8,
  ID_ADRES       INTEGER,
  ID_MIASTO      INTEGER,
  MIASTO         VARCHAR(100) CHARACTER SET UTF8,
  ID_TYP_KLIENT  INTEGER,
  TYP_KLIENT     VARCHAR(255) CHARACTER SET UTF8,
  INDEX_IKONY    INTEGER,
  DANE_ISTNIEJA  INTEGER,
  ID_AUTOR       INTEGER,
  NR_SUBIEKT     VARCHAR(500) CHARACTER SET UTF8)
AS
BEGIN
  WG_KONFIG = COALESCE(WG_KONFIG, 0);
  FOR SELECT K.ID, K.NAZWA, COALESCE(A.ID, 0), COALESCE(A.ID_MIASTO, 0), COALESCE(M.NAZWA, ''),
             K.ID_TYP_KLIENT, COALESCE(KT.NAZWA, ''), COALESCE(KT.INDEX_IKONY, 0),
             IIF(:TYP = 2,
                 IIF(EXISTS (SELECT 1 FROM WAGI_TYPY T WHERE T.ID_PRODUCENT = K.ID), 1, 0),
                 IIF(EXISTS (SELECT 1 FROM WAGI W WHERE W.ID_KLIENT = K.ID), 1, 0)),
             K.ID_AUTOR
        FROM KLIENCI K
        LEFT JOIN KLIENCI_TYPY KT ON KT.ID = K.ID_TYP_KLIENT
        LEFT JOIN ADRESY A ON A.ID_KLIENT = K.ID AND A.ID_TYP_ADRES + 0 = 3
        LEFT JOIN MIASTA M ON M.ID = A.ID_MIASTO
        WHERE K.TYP = :TYP
          AND (:WG_KONFIG = 0
               OR EXISTS (SELECT 1 FROM UZYTKOWNICY_KLIENCI UK
                           WHERE UK.ID_KLIENT = K.ID AND UK.ID_UZYTKOWNIK = :ID_UZYTKOWNIK))
        ORDER BY K.NAZWA, K.ID
    INTO :ID, :NAZWA, :ID_ADRES, :ID_MIASTO, :MIASTO, :ID_TYP_KLIENT, :TYP_KLIENT,
         :INDEX_IKONY, :DANE_ISTNIEJA, :ID_AUTOR
  DO
  BEGIN
    NR_SUBIEKT = '';
    SELECT N.NR_SUBIEKT FROM KL_PROD_NR_ZLECEN(:ID) N INTO :NR_SUBIEKT;
    SUSPEND;
  END
END^

-- ---------------------------------------------------------------------
-- One root row of a tree, as KL_PROD_POBIERZ_BY_TYP_01 gives it.
--   ID_TYP  the party type (1 customer, 2 producer, 3 sales chance)
-- No row when the party does not exist.
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE KL_PROD_POBIERZ_BY_ID_01 (ID INTEGER)
RETURNS (
  NAZWA          VARCHAR(255) CHARACTER SET UTF8,
  ID_TYP         INTEGER,
  ID_ADRES       INTEGER,
  ID_MIASTO      INTEGER,
  MIASTO         VARCHAR(100) CHARACTER SET UTF8,
  ID_TYP_KLIENT  INTEGER,
  TYP_KLIENT     VARCHAR(255) CHARACTER SET UTF8,
  INDEX_IKONY    INTEGER,
  ID_AUTOR       INTEGER,
  NR_SUBIEKT     VARCHAR(500) CHARACTER SET UTF8)
AS
BEGIN
  FOR SELECT K.NAZWA, K.TYP, COALESCE(A.ID, 0), COALESCE(A.ID_MIASTO, 0), COALESCE(M.NAZWA, ''),
             K.ID_TYP_KLIENT, COALESCE(KT.NAZWA, ''), COALESCE(KT.INDEX_IKONY, 0), K.ID_AUTOR
        FROM KLIENCI K
        LEFT JOIN KLIENCI_TYPY KT ON KT.ID = K.ID_TYP_KLIENT
        LEFT JOIN ADRESY A ON A.ID_KLIENT = K.ID AND A.ID_TYP_ADRES + 0 = 3
        LEFT JOIN MIASTA M ON M.ID = A.ID_MIASTO
        WHERE K.ID = :ID
    INTO :NAZWA, :ID_TYP, :ID_ADRES, :ID_MIASTO, :MIASTO, :ID_TYP_KLIENT, :TYP_KLIENT,
         :INDEX_IKONY, :ID_AUTOR
  DO
  BEGIN
    NR_SUBIEKT = '';
    SELECT N.NR_SUBIEKT FROM KL_PROD_NR_ZLECEN(:ID) N INTO :NR_SUBIEKT;
    SUSPEND;
  END
END^

-- ---------------------------------------------------------------------
-- Scale rows below a customer in the customers tree, by type and kind
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE KLIENT_POBIERZ_WAGI_01 (ID_KLIENT INTEGER)
RETURNS (
  ID            INTEGER,
  ID_TYP        INTEGER,
  ID_ADRES      INTEGER,
  ID_PRODUCENT  INTEGER,
  ID_MIASTO     INTEGER,
  MIASTO        VARCHAR(100) CHARACTER SET UTF8,
  TYP           VARCHAR(255) CHARACTER SET UTF8,
  PRODUCENT     VARCHAR(255) CHARACTER SET UTF8,
  ID_RODZAJ     INTEGER,
  RODZAJ        VARCHAR(255) CHARACTER SET UTF8,
  NR_SUBIEKT    VARCHAR(500) CHARACTER SET UTF8)
AS
BEGIN
  FOR SELECT W.ID, COALESCE(R.ID_TYP_WAGI, 0), W.ID_ADRES, W.ID_PRODUCENT,
             COALESCE(A.ID_MIASTO, 0), COALESCE(M.NAZWA, ''), COALESCE(T.NAZWA, ''),
             COALESCE(P.NAZWA, ''), W.ID_RODZAJ, COALESCE(R.NAZWA, '')
        FROM WAGI W
        LEFT JOIN WAGI_RODZAJE R ON R.ID = W.ID_RODZAJ
        LEFT JOIN WAGI_TYPY T ON T.ID = R.ID_TYP_WAGI
        LEFT JOIN KLIENCI P ON P.ID = W.ID_PRODUCENT
        LEFT JOIN ADRESY A ON A.ID = W.ID_ADRES
        LEFT JOIN MIASTA M ON M.ID = A.ID_MIASTO
        WHERE W.ID_KLIENT = :ID_KLIENT
        ORDER BY T.NAZWA, R.NAZWA, W.ID
    INTO :ID, :ID_TYP, :ID_ADRES, :ID_PRODUCENT, :ID_MIASTO, :MIASTO, :TYP,
         :PRODUCENT, :ID_RODZAJ, :RODZAJ
  DO
  BEGIN
    NR_SUBIEKT = '';
    SELECT N.NR_SUBIEKT FROM KL_PROD_NR_ZLECEN_WAGI(:ID) N INTO :NR_SUBIEKT;
    SUSPEND;
  END
END^

-- ---------------------------------------------------------------------
-- Scale type rows below a producer in the producers tree, by name.
--   DANE_ISTNIEJA  1 when the producer has scales of the type, else 0
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE PROD_POBIERZ_TYPY_WAG_01 (ID_PRODUCENT INTEGER)
RETURNS (
  ID             INTEGER,
  NAZWA          VARCHAR(255) CHARACTER SET UTF8,
  DANE_ISTNIEJA  INTEGER)
AS
BEGIN
  FOR SELECT T.ID, T.NAZWA,
             IIF(EXISTS (SELECT 1 FROM WAGI_RODZAJE R JOIN WAGI W ON W.ID_RODZAJ = R.ID
                          WHERE R.ID_TYP_WAGI = T.ID AND W.ID_PRODUCENT = :ID_PRODUCENT), 1, 0)
        FROM WAGI_TYPY T
        WHERE T.ID_PRODUCENT = :ID_PRODUCENT
        ORDER BY T.NAZWA, T.ID
    INTO :ID, :NAZWA, :DANE_ISTNIEJA
  DO
    SUSPEND;
END^

-- ---------------------------------------------------------------------
-- Scale rows below a scale type of a producer in the producers tree,
-- by kind, with the customer and the city of the installation address
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE PROD_POBIERZ_WAGI_BY_TYP_01 (
  ID_PRODUCENT  INTEGER,
  ID_TYP        INTEGER)
RETURNS (
  ID         INTEGER,
  ID_ADRES   INTEGER,
  ID_RODZAJ  INTEGER,
  RODZAJ     VARCHAR(255) CHARACTER SET UTF8,
  ID_KLIENT  INTEGER,
  KLIENT     VARCHAR(255) CHARACTER SET UTF8,
  ID_MIASTO  INTEGER,
  MIASTO     VARCHAR(100) CHARACTER SET UTF8,
  TYP        VARCHAR(255) CHARACTER SET UTF8)
AS
BEGIN
  FOR SELECT W.ID, W.ID_ADRES, W.ID_RODZAJ, R.NAZWA, W.ID_KLIENT, COALESCE(K.NAZWA, ''),
             COALESCE(A.ID_MIASTO, 0), COALESCE(M.NAZWA, ''), COALESCE(T.NAZWA, '')
        FROM WAGI_RODZAJE R
        JOIN WAGI W ON W.ID_RODZAJ = R.ID
        LEFT JOIN WAGI_TYPY T ON T.ID = R.ID_TYP_WAGI
        LEFT JOIN KLIENCI K ON K.ID = W.ID_KLIENT
        LEFT JOIN ADRESY A ON A.ID = W.ID_ADRES
        LEFT JOIN MIASTA M ON M.ID = A.ID_MIASTO
        WHERE R.ID_TYP_WAGI = :ID_TYP AND W.ID_PRODUCENT = :ID_PRODUCENT
        ORDER BY R.NAZWA, W.ID
    INTO :ID, :ID_ADRES, :ID_RODZAJ, :RODZAJ, :ID_KLIENT, :KLIENT, :ID_MIASTO, :MIASTO, :TYP
  DO
    SUSPEND;
END^

-- ---------------------------------------------------------------------
-- One scale type as a tree node.
--   ID_WYJ  the type id when the type exists, else 0
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE WAGA_TYP_POBIERZ_BY_ID (ID INTEGER)
RETURNS (
  NAZWA         VARCHAR(255) CHARACTER SET UTF8,
  ID_PRODUCENT  INTEGER,
  ID_WYJ        INTEGER)
AS
BEGIN
  NAZWA = NULL;
  ID_PRODUCENT = NULL;
  ID_WYJ = NULL;
  SELECT T.NAZWA, T.ID_PRODUCENT, T.ID FROM WAGI_TYPY T WHERE T.ID = :ID
    INTO :NAZWA, :ID_PRODUCENT, :ID_WYJ;
  NAZWA = COALESCE(NAZWA, '');
  ID_PRODUCENT = COALESCE(ID_PRODUCENT, 0);
  ID_WYJ = COALESCE(ID_WYJ, 0);
  SUSPEND;
END^

SET TERM ; ^

-- ---------------------------------------------------------------------
-- Adds a party to a user's configuration (USUN 0) or takes it out of it
-- (USUN 1). A removal goes by user and party when both are given (a
-- link id read earlier may name a link already gone or made again under
-- another id), else by ID_UZYTKOWNIK_KLIENT. Adding a party that is
-- linked already and removing a link that is not there change nothing.
-- ---------------------------------------------------------------------
SET TERM ^ ;
CREATE OR ALTER PROCEDURE UZYTK_DODAJ_KLIENTA_KONF (
  ID_UZYTKOWNIK_KLIENT  INTEGER,
  ID_UZYTKOWNIK         INTEGER,
  ID_KLIENT             INTEGER,
  USUN                  INTEGER)
AS
BEGIN
  IF (COALESCE(USUN, 0) > 0) THEN
  BEGIN
    IF (ID_UZYTKOWNIK IS NOT NULL AND ID_KLIENT IS NOT NULL) THEN
      DELETE FROM UZYTKOWNICY_KLIENCI
       WHERE ID_UZYTKOWNIK = :ID_UZYTKOWNIK AND ID_KLIENT = :ID_KLIENT;
    ELSE IF (COALESCE(ID_UZYTKOWNIK_KLIENT, 0) > 0) THEN
      DELETE FROM UZYTKOWNICY_KLIENCI WHERE ID = :ID_UZYTKOWNIK_KLIENT;
    EXIT;
  END
  IF (NOT EXISTS (SELECT 1 FROM UZYTKOWNICY_KLIENCI
                   WHERE ID_UZYTKOWNIK = :ID_UZYTKOWNIK AND ID_KLIENT = :ID_KLIENT)) THEN
    INSERT INTO UZYTKOWNICY_KLIENCI (ID_UZYTKOWNIK, ID_KLIENT) VALUES (:ID_UZYTKOWNIK, :ID_KLIENT);
END^
SET TERM ; ^
