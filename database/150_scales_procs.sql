-- =====================================================================
-- Tremola database - 150_scales_procs.sql
-- Stored procedures of scales and their records: the scale dictionaries,
-- saving and deleting scales with their attribute links and installation
-- address, the legal verification, service, installation and production
-- records, the reads of one scale, the scale list and the data of the
-- printed reports of a scale.
-- They run after every table exists, so they may read any table.
--
-- Procedures that return one row end with SUSPEND, so that both
-- EXECUTE PROCEDURE X and SELECT FROM X work (as the common look-ups).
-- For an id that names no row that row holds zeros, empty texts and
-- NULL dates. Saving and deleting procedures are executable only.
--
-- Saving procedures return NEW_ID: the id when greater than 0, -1 for a
-- duplicate (a name of the dictionary, compared without letter case by
-- the collation of the names, the capacity triple, or the serial number
-- of the same producer), 0 when refused: a blank name, a missing or
-- unfitting reference, values out of range, or a record to change that
-- does not exist.
-- Deleting procedures raise E_REKORD_NIE_ISTNIEJE for an id that names no
-- row. A dictionary entry in use is refused by its foreign keys. The
-- scale dictionaries have no system rows.
--
-- Legal verification, service and installation records are events as
-- well (event types 1, 3 and 4). Saving one writes its event in the same
-- call: the status, the note (OPIS), the order number, the author with
-- the moment of the save (DATA_AUTOR) and the event date, and links the
-- event to the scale. Saving an existing record drops the people of its
-- event, the program assigns them again right after the call, in the
-- same transaction. Deleting the event deletes the record with it.
-- =====================================================================

SET TERM ^ ;

-- =====================================================================
-- Scale dictionaries
-- =====================================================================

-- ---------------------------------------------------------------------
-- Scale statuses by name
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE WAGI_STATUSY_POBIERZ_LISTE
RETURNS (
  ID     INTEGER,
  NAZWA  VARCHAR(255) CHARACTER SET UTF8)
AS
BEGIN
  FOR SELECT S.ID, S.NAZWA FROM WAGI_STATUSY S ORDER BY S.NAZWA, S.ID
    INTO :ID, :NAZWA
  DO
    SUSPEND;
END^

-- ---------------------------------------------------------------------
-- Adds (ID 0) or renames a scale status
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE WAGI_STATUSY_DODAJ (
  NAZWA  D_NAZWA255,
  ID     INTEGER)
RETURNS (NEW_ID INTEGER)
AS
BEGIN
  NEW_ID = 0;
  ID = COALESCE(ID, 0);
  IF (COALESCE(TRIM(NAZWA), '') = '') THEN EXIT;
  IF (EXISTS (SELECT 1 FROM WAGI_STATUSY S WHERE S.NAZWA = :NAZWA AND S.ID <> :ID)) THEN
  BEGIN
    NEW_ID = -1;
    EXIT;
  END
  IF (ID <= 0) THEN
    INSERT INTO WAGI_STATUSY (NAZWA) VALUES (:NAZWA) RETURNING ID INTO :NEW_ID;
  ELSE
  BEGIN
    UPDATE WAGI_STATUSY SET NAZWA = :NAZWA WHERE ID = :ID;
    IF (ROW_COUNT > 0) THEN NEW_ID = ID;
  END
END^

-- ---------------------------------------------------------------------
-- Deletes a scale status
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE WAGI_STATUSY_USUN (ID INTEGER)
AS
BEGIN
  DELETE FROM WAGI_STATUSY WHERE ID = :ID;
  IF (ROW_COUNT = 0) THEN EXCEPTION E_REKORD_NIE_ISTNIEJE;
END^

-- ---------------------------------------------------------------------
-- Adds (ID 0) or renames a scale type of a producer. The name is unique
-- within the producer. A type keeps its producer: ID_PRODUCENT is read
-- only for a new type, which it must name a producer (TYP 2).
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE WAGI_DODAJ_TYP (
  ID_PRODUCENT  INTEGER,
  NAZWA         D_NAZWA255,
  ID            INTEGER)
RETURNS (NEW_ID INTEGER)
AS
DECLARE VARIABLE PRODUCENT INTEGER;
BEGIN
  NEW_ID = 0;
  ID = COALESCE(ID, 0);
  IF (COALESCE(TRIM(NAZWA), '') = '') THEN EXIT;
  PRODUCENT = NULL;
  IF (ID > 0) THEN
    SELECT T.ID_PRODUCENT FROM WAGI_TYPY T WHERE T.ID = :ID INTO :PRODUCENT;
  ELSE
    SELECT K.ID FROM KLIENCI K WHERE K.ID = :ID_PRODUCENT AND K.TYP = 2 INTO :PRODUCENT;
  IF (PRODUCENT IS NULL) THEN EXIT;
  IF (EXISTS (SELECT 1 FROM WAGI_TYPY T
               WHERE T.ID_PRODUCENT = :PRODUCENT AND T.NAZWA = :NAZWA AND T.ID <> :ID)) THEN
  BEGIN
    NEW_ID = -1;
    EXIT;
  END
  IF (ID <= 0) THEN
    INSERT INTO WAGI_TYPY (ID_PRODUCENT, NAZWA) VALUES (:PRODUCENT, :NAZWA) RETURNING ID INTO :NEW_ID;
  ELSE
  BEGIN
    UPDATE WAGI_TYPY SET NAZWA = :NAZWA WHERE ID = :ID;
    NEW_ID = ID;
  END
END^

-- ---------------------------------------------------------------------
-- Deletes a scale type with its kinds. Refused while a scale is of one
-- of its kinds.
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE WAGI_USUN_TYP (ID INTEGER)
AS
BEGIN
  IF (NOT EXISTS (SELECT 1 FROM WAGI_TYPY T WHERE T.ID = :ID)) THEN
    EXCEPTION E_REKORD_NIE_ISTNIEJE;
  DELETE FROM WAGI_RODZAJE WHERE ID_TYP_WAGI = :ID;
  DELETE FROM WAGI_TYPY WHERE ID = :ID;
END^

-- ---------------------------------------------------------------------
-- Adds (ID 0) or renames a scale kind of a scale type. The name is unique
-- within the type. A kind keeps its type: ID_TYP_WAGI is read only for a
-- new kind.
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE WAGI_DODAJ_RODZAJ (
  ID_TYP_WAGI  INTEGER,
  NAZWA        D_NAZWA255,
  ID           INTEGER)
RETURNS (NEW_ID INTEGER)
AS
DECLARE VARIABLE TYP INTEGER;
BEGIN
  NEW_ID = 0;
  ID = COALESCE(ID, 0);
  IF (COALESCE(TRIM(NAZWA), '') = '') THEN EXIT;
  TYP = NULL;
  IF (ID > 0) THEN
    SELECT R.ID_TYP_WAGI FROM WAGI_RODZAJE R WHERE R.ID = :ID INTO :TYP;
  ELSE
    SELECT T.ID FROM WAGI_TYPY T WHERE T.ID = :ID_TYP_WAGI INTO :TYP;
  IF (TYP IS NULL) THEN EXIT;
  IF (EXISTS (SELECT 1 FROM WAGI_RODZAJE R
               WHERE R.ID_TYP_WAGI = :TYP AND R.NAZWA = :NAZWA AND R.ID <> :ID)) THEN
  BEGIN
    NEW_ID = -1;
    EXIT;
  END
  IF (ID <= 0) THEN
    INSERT INTO WAGI_RODZAJE (ID_TYP_WAGI, NAZWA) VALUES (:TYP, :NAZWA) RETURNING ID INTO :NEW_ID;
  ELSE
  BEGIN
    UPDATE WAGI_RODZAJE SET NAZWA = :NAZWA WHERE ID = :ID;
    NEW_ID = ID;
  END
END^

-- ---------------------------------------------------------------------
-- Deletes a scale kind (refused while a scale is of that kind)
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE WAGI_USUN_RODZAJ (ID INTEGER)
AS
BEGIN
  DELETE FROM WAGI_RODZAJE WHERE ID = :ID;
  IF (ROW_COUNT = 0) THEN EXCEPTION E_REKORD_NIE_ISTNIEJE;
END^

-- ---------------------------------------------------------------------
-- Capacity sets, smallest first
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE WAGI_POBIERZ_NOSNOSCI
RETURNS (
  ID         INTEGER,
  WARTOSC    NUMERIC(18,4),
  WARTOSC_2  NUMERIC(18,4),
  WARTOSC_3  NUMERIC(18,4))
AS
BEGIN
  FOR SELECT N.ID, N.WARTOSC, N.WARTOSC_2, N.WARTOSC_3
        FROM WAGI_NOSNOSCI N
        ORDER BY N.WARTOSC, N.WARTOSC_2, N.WARTOSC_3, N.ID
    INTO :ID, :WARTOSC, :WARTOSC_2, :WARTOSC_3
  DO
    SUSPEND;
END^

-- ---------------------------------------------------------------------
-- Adds (ID 0) or changes a capacity set (kg, 0 for a range not present).
--   NEW_ID  -1 when another set has the same three capacities, 0 when
--           the first capacity is not above 0 or one is negative
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE WAGI_DODAJ_NOSNOSC (
  WARTOSC_2  NUMERIC(18,4),
  WARTOSC_3  NUMERIC(18,4),
  WARTOSC    NUMERIC(18,4),
  ID         INTEGER)
RETURNS (NEW_ID INTEGER)
AS
BEGIN
  NEW_ID = 0;
  ID = COALESCE(ID, 0);
  WARTOSC_2 = COALESCE(WARTOSC_2, 0);
  WARTOSC_3 = COALESCE(WARTOSC_3, 0);
  IF (COALESCE(WARTOSC, 0) <= 0 OR WARTOSC_2 < 0 OR WARTOSC_3 < 0) THEN EXIT;
  IF (EXISTS (SELECT 1 FROM WAGI_NOSNOSCI N
               WHERE N.WARTOSC = :WARTOSC AND N.WARTOSC_2 = :WARTOSC_2
                 AND N.WARTOSC_3 = :WARTOSC_3 AND N.ID <> :ID)) THEN
  BEGIN
    NEW_ID = -1;
    EXIT;
  END
  IF (ID <= 0) THEN
    INSERT INTO WAGI_NOSNOSCI (WARTOSC, WARTOSC_2, WARTOSC_3)
      VALUES (:WARTOSC, :WARTOSC_2, :WARTOSC_3)
      RETURNING ID INTO :NEW_ID;
  ELSE
  BEGIN
    UPDATE WAGI_NOSNOSCI SET WARTOSC = :WARTOSC, WARTOSC_2 = :WARTOSC_2, WARTOSC_3 = :WARTOSC_3
      WHERE ID = :ID;
    IF (ROW_COUNT > 0) THEN NEW_ID = ID;
  END
END^

-- ---------------------------------------------------------------------
-- Deletes a capacity set (refused while a scale has it)
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE WAGI_USUN_NOSNOSC (ID INTEGER)
AS
BEGIN
  DELETE FROM WAGI_NOSNOSCI WHERE ID = :ID;
  IF (ROW_COUNT = 0) THEN EXCEPTION E_REKORD_NIE_ISTNIEJE;
END^

-- ---------------------------------------------------------------------
-- Sensor types by name, those whose name contains TEXT (all for an
-- empty TEXT)
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE WAGI_POBIERZ_TYPY_CZUJNIKOW (TEXT VARCHAR(255) CHARACTER SET UTF8)
RETURNS (
  ID     INTEGER,
  NAZWA  VARCHAR(255) CHARACTER SET UTF8)
AS
BEGIN
  TEXT = COALESCE(TRIM(TEXT), '');
  FOR SELECT T.ID, T.NAZWA
        FROM WAGI_TYPY_CZUJNIKOW T
        WHERE :TEXT = '' OR T.NAZWA CONTAINING :TEXT
        ORDER BY T.NAZWA, T.ID
    INTO :ID, :NAZWA
  DO
    SUSPEND;
END^

-- ---------------------------------------------------------------------
-- Adds (ID 0) or renames a sensor type
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE WAGI_DODAJ_TYP_CZUJNIKA (
  NAZWA  D_NAZWA255,
  ID     INTEGER)
RETURNS (NEW_ID INTEGER)
AS
BEGIN
  NEW_ID = 0;
  ID = COALESCE(ID, 0);
  IF (COALESCE(TRIM(NAZWA), '') = '') THEN EXIT;
  IF (EXISTS (SELECT 1 FROM WAGI_TYPY_CZUJNIKOW T WHERE T.NAZWA = :NAZWA AND T.ID <> :ID)) THEN
  BEGIN
    NEW_ID = -1;
    EXIT;
  END
  IF (ID <= 0) THEN
    INSERT INTO WAGI_TYPY_CZUJNIKOW (NAZWA) VALUES (:NAZWA) RETURNING ID INTO :NEW_ID;
  ELSE
  BEGIN
    UPDATE WAGI_TYPY_CZUJNIKOW SET NAZWA = :NAZWA WHERE ID = :ID;
    IF (ROW_COUNT > 0) THEN NEW_ID = ID;
  END
END^

-- ---------------------------------------------------------------------
-- Deletes a sensor type (refused while a scale has it)
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE WAGI_USUN_TYP_CZUJNIKA (ID INTEGER)
AS
BEGIN
  DELETE FROM WAGI_TYPY_CZUJNIKOW WHERE ID = :ID;
  IF (ROW_COUNT = 0) THEN EXCEPTION E_REKORD_NIE_ISTNIEJE;
END^

-- ---------------------------------------------------------------------
-- Indicator types by name, those whose name contains TEXT (all for an
-- empty TEXT)
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE WAGI_POBIERZ_TYPY_MIERNIKOW (TEXT VARCHAR(255) CHARACTER SET UTF8)
RETURNS (
  ID     INTEGER,
  NAZWA  VARCHAR(255) CHARACTER SET UTF8)
AS
BEGIN
  TEXT = COALESCE(TRIM(TEXT), '');
  FOR SELECT T.ID, T.NAZWA
        FROM WAGI_TYPY_MIERNIKOW T
        WHERE :TEXT = '' OR T.NAZWA CONTAINING :TEXT
        ORDER BY T.NAZWA, T.ID
    INTO :ID, :NAZWA
  DO
    SUSPEND;
END^

-- ---------------------------------------------------------------------
-- Adds (ID 0) or renames an indicator type
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE WAGI_DODAJ_TYP_MIERNIKA (
  ID     INTEGER,
  NAZWA  D_NAZWA255)
RETURNS (NEW_ID INTEGER)
AS
BEGIN
  NEW_ID = 0;
  ID = COALESCE(ID, 0);
  IF (COALESCE(TRIM(NAZWA), '') = '') THEN EXIT;
  IF (EXISTS (SELECT 1 FROM WAGI_TYPY_MIERNIKOW T WHERE T.NAZWA = :NAZWA AND T.ID <> :ID)) THEN
  BEGIN
    NEW_ID = -1;
    EXIT;
  END
  IF (ID <= 0) THEN
    INSERT INTO WAGI_TYPY_MIERNIKOW (NAZWA) VALUES (:NAZWA) RETURNING ID INTO :NEW_ID;
  ELSE
  BEGIN
    UPDATE WAGI_TYPY_MIERNIKOW SET NAZWA = :NAZWA WHERE ID = :ID;
    IF (ROW_COUNT > 0) THEN NEW_ID = ID;
  END
END^

-- ---------------------------------------------------------------------
-- Deletes an indicator type (refused while a scale has it)
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE WAGI_USUN_TYP_MIERNIKA (ID INTEGER)
AS
BEGIN
  DELETE FROM WAGI_TYPY_MIERNIKOW WHERE ID = :ID;
  IF (ROW_COUNT = 0) THEN EXCEPTION E_REKORD_NIE_ISTNIEJE;
END^

-- ---------------------------------------------------------------------
-- Attributes by name
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE ATRYBUTY_POBIERZ_WSZYSTKIE
RETURNS (
  ID     INTEGER,
  NAZWA  VARCHAR(255) CHARACTER SET UTF8)
AS
BEGIN
  FOR SELECT A.ID, A.NAZWA FROM ATRYBUTY A ORDER BY A.NAZWA, A.ID
    INTO :ID, :NAZWA
  DO
    SUSPEND;
END^

-- ---------------------------------------------------------------------
-- Adds (ID 0) or renames an attribute
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE WAGI_DODAJ_ATRYBUT (
  NAZWA  D_NAZWA255,
  ID     INTEGER)
RETURNS (NEW_ID INTEGER)
AS
BEGIN
  NEW_ID = 0;
  ID = COALESCE(ID, 0);
  IF (COALESCE(TRIM(NAZWA), '') = '') THEN EXIT;
  IF (EXISTS (SELECT 1 FROM ATRYBUTY A WHERE A.NAZWA = :NAZWA AND A.ID <> :ID)) THEN
  BEGIN
    NEW_ID = -1;
    EXIT;
  END
  IF (ID <= 0) THEN
    INSERT INTO ATRYBUTY (NAZWA) VALUES (:NAZWA) RETURNING ID INTO :NEW_ID;
  ELSE
  BEGIN
    UPDATE ATRYBUTY SET NAZWA = :NAZWA WHERE ID = :ID;
    IF (ROW_COUNT > 0) THEN NEW_ID = ID;
  END
END^

-- ---------------------------------------------------------------------
-- Deletes an attribute (refused while a scale has it)
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE WAGI_USUN_ATRYBUT (ID INTEGER)
AS
BEGIN
  DELETE FROM ATRYBUTY WHERE ID = :ID;
  IF (ROW_COUNT = 0) THEN EXCEPTION E_REKORD_NIE_ISTNIEJE;
END^

-- ---------------------------------------------------------------------
-- Service types by name
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE WAGI_POBIERZ_TYPY_SERWISU
RETURNS (
  ID     INTEGER,
  NAZWA  VARCHAR(255) CHARACTER SET UTF8)
AS
BEGIN
  FOR SELECT T.ID, T.NAZWA FROM WAGI_TYPY_SERWISU T ORDER BY T.NAZWA, T.ID
    INTO :ID, :NAZWA
  DO
    SUSPEND;
END^

-- ---------------------------------------------------------------------
-- Adds (ID 0) or renames a service type
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE WAGI_DODAJ_TYP_SERWISU (
  NAZWA  D_NAZWA255,
  ID     INTEGER)
RETURNS (NEW_ID INTEGER)
AS
BEGIN
  NEW_ID = 0;
  ID = COALESCE(ID, 0);
  IF (COALESCE(TRIM(NAZWA), '') = '') THEN EXIT;
  IF (EXISTS (SELECT 1 FROM WAGI_TYPY_SERWISU T WHERE T.NAZWA = :NAZWA AND T.ID <> :ID)) THEN
  BEGIN
    NEW_ID = -1;
    EXIT;
  END
  IF (ID <= 0) THEN
    INSERT INTO WAGI_TYPY_SERWISU (NAZWA) VALUES (:NAZWA) RETURNING ID INTO :NEW_ID;
  ELSE
  BEGIN
    UPDATE WAGI_TYPY_SERWISU SET NAZWA = :NAZWA WHERE ID = :ID;
    IF (ROW_COUNT > 0) THEN NEW_ID = ID;
  END
END^

-- ---------------------------------------------------------------------
-- Deletes a service type (refused while a service record has it)
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE WAGA_USUN_TYP_SERWISU (ID INTEGER)
AS
BEGIN
  DELETE FROM WAGI_TYPY_SERWISU WHERE ID = :ID;
  IF (ROW_COUNT = 0) THEN EXCEPTION E_REKORD_NIE_ISTNIEJE;
END^

-- ---------------------------------------------------------------------
-- Paint colours by name
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE WAGI_POBIERZ_KOLORY
RETURNS (
  ID     INTEGER,
  NAZWA  VARCHAR(100) CHARACTER SET UTF8)
AS
BEGIN
  FOR SELECT K.ID, K.NAZWA FROM WAGI_KOLORY K ORDER BY K.NAZWA, K.ID
    INTO :ID, :NAZWA
  DO
    SUSPEND;
END^

-- ---------------------------------------------------------------------
-- Adds (ID 0) or renames a paint colour
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE WAGI_DODAJ_KOLOR (
  NAZWA  D_NAZWA100,
  ID     INTEGER)
RETURNS (NEW_ID INTEGER)
AS
BEGIN
  NEW_ID = 0;
  ID = COALESCE(ID, 0);
  IF (COALESCE(TRIM(NAZWA), '') = '') THEN EXIT;
  IF (EXISTS (SELECT 1 FROM WAGI_KOLORY K WHERE K.NAZWA = :NAZWA AND K.ID <> :ID)) THEN
  BEGIN
    NEW_ID = -1;
    EXIT;
  END
  IF (ID <= 0) THEN
    INSERT INTO WAGI_KOLORY (NAZWA) VALUES (:NAZWA) RETURNING ID INTO :NEW_ID;
  ELSE
  BEGIN
    UPDATE WAGI_KOLORY SET NAZWA = :NAZWA WHERE ID = :ID;
    IF (ROW_COUNT > 0) THEN NEW_ID = ID;
  END
END^

-- ---------------------------------------------------------------------
-- Deletes a paint colour (refused while a production order has it)
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE WAGI_USUN_KOLOR (ID INTEGER)
AS
BEGIN
  DELETE FROM WAGI_KOLORY WHERE ID = :ID;
  IF (ROW_COUNT = 0) THEN EXCEPTION E_REKORD_NIE_ISTNIEJE;
END^

-- ---------------------------------------------------------------------
-- The validity range rules of legal types, by id (1 exactly .. 5 end of
-- year, the program gives these ids their meaning)
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE WAGI_POBIERZ_OKRESY_LEGALIZACJI
RETURNS (
  ID     INTEGER,
  NAZWA  VARCHAR(255) CHARACTER SET UTF8)
AS
BEGIN
  FOR SELECT O.ID, O.NAZWA FROM LEGALIZACJE_OKRESY O ORDER BY O.ID
    INTO :ID, :NAZWA
  DO
    SUSPEND;
END^

-- ---------------------------------------------------------------------
-- Legal verification types by name, with their validity in months and
-- the name of their validity range
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE WAGI_POBIERZ_TYPY_LEGALIZACJI
RETURNS (
  ID                       INTEGER,
  NAZWA                    VARCHAR(255) CHARACTER SET UTF8,
  ID_LEGALIZACJE_OKRESY    INTEGER,
  OKRES_WAZNOSCI_MIESIECY  INTEGER,
  LEGALIZACJA_OKRES_NAZWA  VARCHAR(255) CHARACTER SET UTF8)
AS
BEGIN
  FOR SELECT T.ID, T.NAZWA, T.ID_LEGALIZACJE_OKRESY, T.OKRES_WAZNOSCI_MIESIECY,
             COALESCE(O.NAZWA, '')
        FROM LEGALIZACJE_TYPY T
        LEFT JOIN LEGALIZACJE_OKRESY O ON O.ID = T.ID_LEGALIZACJE_OKRESY
        ORDER BY T.NAZWA, T.ID
    INTO :ID, :NAZWA, :ID_LEGALIZACJE_OKRESY, :OKRES_WAZNOSCI_MIESIECY, :LEGALIZACJA_OKRES_NAZWA
  DO
    SUSPEND;
END^

-- ---------------------------------------------------------------------
-- Adds (ID 0) or changes a legal verification type.
--   NEW_ID  0 also for months outside 1..999 or a validity range that
--           does not exist
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE WAGI_DODAJ_TYP_LEGALIZACJI (
  NAZWA                    D_NAZWA255,
  ID                       INTEGER,
  ID_LEGALIZACJE_OKRESY    INTEGER,
  OKRES_WAZNOSCI_MIESIECY  INTEGER)
RETURNS (NEW_ID INTEGER)
AS
BEGIN
  NEW_ID = 0;
  ID = COALESCE(ID, 0);
  IF (COALESCE(TRIM(NAZWA), '') = '') THEN EXIT;
  IF (COALESCE(OKRES_WAZNOSCI_MIESIECY, 0) NOT BETWEEN 1 AND 999) THEN EXIT;
  IF (NOT EXISTS (SELECT 1 FROM LEGALIZACJE_OKRESY O WHERE O.ID = :ID_LEGALIZACJE_OKRESY)) THEN EXIT;
  IF (EXISTS (SELECT 1 FROM LEGALIZACJE_TYPY T WHERE T.NAZWA = :NAZWA AND T.ID <> :ID)) THEN
  BEGIN
    NEW_ID = -1;
    EXIT;
  END
  IF (ID <= 0) THEN
    INSERT INTO LEGALIZACJE_TYPY (NAZWA, ID_LEGALIZACJE_OKRESY, OKRES_WAZNOSCI_MIESIECY)
      VALUES (:NAZWA, :ID_LEGALIZACJE_OKRESY, :OKRES_WAZNOSCI_MIESIECY)
      RETURNING ID INTO :NEW_ID;
  ELSE
  BEGIN
    UPDATE LEGALIZACJE_TYPY SET NAZWA = :NAZWA, ID_LEGALIZACJE_OKRESY = :ID_LEGALIZACJE_OKRESY,
                                OKRES_WAZNOSCI_MIESIECY = :OKRES_WAZNOSCI_MIESIECY
      WHERE ID = :ID;
    IF (ROW_COUNT > 0) THEN NEW_ID = ID;
  END
END^

-- ---------------------------------------------------------------------
-- Deletes a legal verification type (refused while a verification has it)
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE WAGI_USUN_TYP_LEGALIZACJI (ID INTEGER)
AS
BEGIN
  DELETE FROM LEGALIZACJE_TYPY WHERE ID = :ID;
  IF (ROW_COUNT = 0) THEN EXCEPTION E_REKORD_NIE_ISTNIEJE;
END^

-- ---------------------------------------------------------------------
-- The contact persons offered for a scale of a customer, by surname and
-- first name, with their position
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE WAGA_POBIERZ_KONTAKTY (ID_KLIENT INTEGER)
RETURNS (
  ID_KONTAKT     INTEGER,
  IMIE           VARCHAR(100) CHARACTER SET UTF8,
  NAZWISKO       VARCHAR(100) CHARACTER SET UTF8,
  TELEFON_1      VARCHAR(30) CHARACTER SET UTF8,
  TELEFON_2      VARCHAR(30) CHARACTER SET UTF8,
  EMAIL          VARCHAR(100) CHARACTER SET UTF8,
  NOTATKA        VARCHAR(2500) CHARACTER SET UTF8,
  STANOWISKO     VARCHAR(255) CHARACTER SET UTF8,
  ID_STANOWISKO  INTEGER)
AS
BEGIN
  FOR SELECT K.ID, K.IMIE, K.NAZWISKO, COALESCE(K.TELEFON_1, ''), COALESCE(K.TELEFON_2, ''),
             COALESCE(K.EMAIL, ''), COALESCE(K.NOTATKA, ''), COALESCE(S.NAZWA, ''), K.ID_STANOWISKO
        FROM KONTAKTY K
        LEFT JOIN STANOWISKA S ON S.ID = K.ID_STANOWISKO
        WHERE K.ID_KLIENT = :ID_KLIENT
        ORDER BY K.NAZWISKO, K.IMIE, K.ID
    INTO :ID_KONTAKT, :IMIE, :NAZWISKO, :TELEFON_1, :TELEFON_2, :EMAIL, :NOTATKA, :STANOWISKO,
         :ID_STANOWISKO
  DO
    SUSPEND;
END^

-- =====================================================================
-- Scales
-- =====================================================================

-- ---------------------------------------------------------------------
-- Adds (ID 0) or changes a scale. The scale type is not stored: it is
-- the type of the kind.
--   NEW_ID  the scale id, -1 when another scale of the same producer has
--           the serial number (other producers may have it), 0 when
--           refused: a blank serial number, no kind, capacity set, sensor
--           type, indicator type, status or city, a producer that is not
--           a producer, a customer that is not a customer, a kind that is
--           not of a type of the producer, a contact person of another
--           party, counts out of range, or a scale to change that does not
--           exist
--   ID_KONTAKT  NULL or 0 for none
-- The installation address (ULICA, POCZTA, ID_MIASTO) is an address of
-- type 1 of the customer that belongs to this scale alone. A new scale
-- gets a new one. A change writes into it in place while it is such an
-- address. Otherwise (the customer changed, or the scale stood at
-- another kind of address) the scale gets a new one, and the former
-- address goes when it was an installation address no scale stands at
-- any more.
-- A change drops the attribute links of the scale: the program adds the
-- chosen ones again right after the call (WAGA_DODAJ_ATRYBUT_DO_WAGI),
-- in the same transaction.
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE WAGI_DODAJ_WAGE (
  ULICA             D_NAZWA100,
  ID_KONTAKT        INTEGER,
  NOTATKA           D_NOTATKA,
  DATA              TIMESTAMP,
  POCZTA            D_NAZWA100,
  ID_STATUS         INTEGER,
  NR_SERYJNY        D_NAZWA100,
  SYMBOL            D_NAZWA100,
  LICZBA_CZUJNIKOW  INTEGER,
  DLUGOSC_KABLA     INTEGER,
  ID_MIASTO         INTEGER,
  ID_TYP_MIERNIKA   INTEGER,
  ID_TYP_CZUJNIKA   INTEGER,
  ID_KLIENT         INTEGER,
  ID_NOSNOSC        INTEGER,
  ID_RODZAJ         INTEGER,
  ID_PRODUCENT      INTEGER,
  ID                INTEGER)
RETURNS (NEW_ID INTEGER)
AS
DECLARE VARIABLE ADR INTEGER;
DECLARE VARIABLE ADR_STARY INTEGER;
BEGIN
  NEW_ID = 0;
  ID = COALESCE(ID, 0);
  ID_KONTAKT = IIF(COALESCE(ID_KONTAKT, 0) > 0, ID_KONTAKT, NULL);
  LICZBA_CZUJNIKOW = COALESCE(LICZBA_CZUJNIKOW, 0);
  DLUGOSC_KABLA = COALESCE(DLUGOSC_KABLA, 0);
  IF (COALESCE(TRIM(NR_SERYJNY), '') = '') THEN EXIT;
  IF (COALESCE(ID_RODZAJ, 0) <= 0 OR COALESCE(ID_NOSNOSC, 0) <= 0
      OR COALESCE(ID_TYP_CZUJNIKA, 0) <= 0 OR COALESCE(ID_TYP_MIERNIKA, 0) <= 0
      OR COALESCE(ID_STATUS, 0) <= 0 OR COALESCE(ID_MIASTO, 0) <= 0) THEN EXIT;
  IF (LICZBA_CZUJNIKOW NOT BETWEEN 0 AND 999 OR DLUGOSC_KABLA NOT BETWEEN 0 AND 9999) THEN EXIT;
  IF (NOT EXISTS (SELECT 1 FROM KLIENCI K WHERE K.ID = :ID_PRODUCENT AND K.TYP = 2)) THEN EXIT;
  IF (NOT EXISTS (SELECT 1 FROM KLIENCI K WHERE K.ID = :ID_KLIENT AND K.TYP = 1)) THEN EXIT;
  IF (NOT EXISTS (SELECT 1 FROM WAGI_RODZAJE R JOIN WAGI_TYPY T ON T.ID = R.ID_TYP_WAGI
                   WHERE R.ID = :ID_RODZAJ AND T.ID_PRODUCENT = :ID_PRODUCENT)) THEN EXIT;
  IF (ID_KONTAKT IS NOT NULL
      AND NOT EXISTS (SELECT 1 FROM KONTAKTY K WHERE K.ID = :ID_KONTAKT AND K.ID_KLIENT = :ID_KLIENT)) THEN
    EXIT;

  IF (EXISTS (SELECT 1 FROM WAGI W
               WHERE W.NR_SERYJNY = :NR_SERYJNY AND W.ID_PRODUCENT = :ID_PRODUCENT AND W.ID <> :ID)) THEN
  BEGIN
    NEW_ID = -1;
    EXIT;
  END

  IF (ID <= 0) THEN
  BEGIN
    INSERT INTO ADRESY (ID_KLIENT, ID_TYP_ADRES, ID_MIASTO, ULICA, POCZTA)
      VALUES (:ID_KLIENT, 1, :ID_MIASTO, :ULICA, :POCZTA)
      RETURNING ID INTO :ADR;
    INSERT INTO WAGI (ID_KLIENT, ID_PRODUCENT, ID_RODZAJ, ID_NOSNOSC, ID_TYP_CZUJNIKA,
                      ID_TYP_MIERNIKA, ID_STATUS, ID_ADRES, ID_KONTAKT, SYMBOL, NR_SERYJNY,
                      LICZBA_CZUJNIKOW, DLUGOSC_KABLA, DATA_REALIZACJI, NOTATKA)
      VALUES (:ID_KLIENT, :ID_PRODUCENT, :ID_RODZAJ, :ID_NOSNOSC, :ID_TYP_CZUJNIKA,
              :ID_TYP_MIERNIKA, :ID_STATUS, :ADR, :ID_KONTAKT, :SYMBOL, :NR_SERYJNY,
              :LICZBA_CZUJNIKOW, :DLUGOSC_KABLA, :DATA, :NOTATKA)
      RETURNING ID INTO :NEW_ID;
    EXIT;
  END

  ADR = NULL;
  SELECT W.ID_ADRES FROM WAGI W WHERE W.ID = :ID INTO :ADR;
  IF (ADR IS NULL) THEN EXIT;
  ADR_STARY = NULL;
  IF (EXISTS (SELECT 1 FROM ADRESY A
               WHERE A.ID = :ADR AND A.ID_KLIENT = :ID_KLIENT AND A.ID_TYP_ADRES = 1)
      AND NOT EXISTS (SELECT 1 FROM WAGI W WHERE W.ID_ADRES = :ADR AND W.ID <> :ID)) THEN
    UPDATE ADRESY SET ID_MIASTO = :ID_MIASTO, ULICA = :ULICA, POCZTA = :POCZTA WHERE ID = :ADR;
  ELSE
  BEGIN
    ADR_STARY = ADR;
    INSERT INTO ADRESY (ID_KLIENT, ID_TYP_ADRES, ID_MIASTO, ULICA, POCZTA)
      VALUES (:ID_KLIENT, 1, :ID_MIASTO, :ULICA, :POCZTA)
      RETURNING ID INTO :ADR;
  END
  UPDATE WAGI SET
      ID_KLIENT = :ID_KLIENT, ID_PRODUCENT = :ID_PRODUCENT, ID_RODZAJ = :ID_RODZAJ,
      ID_NOSNOSC = :ID_NOSNOSC, ID_TYP_CZUJNIKA = :ID_TYP_CZUJNIKA,
      ID_TYP_MIERNIKA = :ID_TYP_MIERNIKA, ID_STATUS = :ID_STATUS, ID_ADRES = :ADR,
      ID_KONTAKT = :ID_KONTAKT, SYMBOL = :SYMBOL, NR_SERYJNY = :NR_SERYJNY,
      LICZBA_CZUJNIKOW = :LICZBA_CZUJNIKOW, DLUGOSC_KABLA = :DLUGOSC_KABLA,
      DATA_REALIZACJI = :DATA, NOTATKA = :NOTATKA
    WHERE ID = :ID;
  IF (ADR_STARY IS NOT NULL) THEN
    DELETE FROM ADRESY A
      WHERE A.ID = :ADR_STARY AND A.ID_TYP_ADRES = 1
        AND NOT EXISTS (SELECT 1 FROM WAGI W WHERE W.ID_ADRES = A.ID);
  DELETE FROM WAGI_ATRYBUTY WHERE ID_WAGA = :ID;
  NEW_ID = ID;
END^

-- ---------------------------------------------------------------------
-- Links an attribute to a scale. Linking it twice keeps one link.
--   NEW_ID  the id of the link row
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE WAGA_DODAJ_ATRYBUT_DO_WAGI (
  ID_ATRYBUT  INTEGER,
  ID_WAGA     INTEGER)
RETURNS (NEW_ID INTEGER)
AS
BEGIN
  NEW_ID = NULL;
  SELECT WA.ID FROM WAGI_ATRYBUTY WA
    WHERE WA.ID_WAGA = :ID_WAGA AND WA.ID_ATRYBUT = :ID_ATRYBUT
    INTO :NEW_ID;
  IF (NEW_ID IS NULL) THEN
    INSERT INTO WAGI_ATRYBUTY (ID_WAGA, ID_ATRYBUT) VALUES (:ID_WAGA, :ID_ATRYBUT)
      RETURNING ID INTO :NEW_ID;
END^

-- ---------------------------------------------------------------------
-- Deletes a scale: first the events of its legal verification, service
-- and installation records (which takes the records with them), then the
-- scale with its attribute links, files, production order and event links
-- (plain events linked to it stay), and its installation address when no
-- other scale stands at it.
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE WAGI_USUN_WAGE (ID INTEGER)
AS
DECLARE VARIABLE ADR INTEGER;
DECLARE VARIABLE Z INTEGER;
BEGIN
  ADR = NULL;
  SELECT W.ID_ADRES FROM WAGI W WHERE W.ID = :ID INTO :ADR;
  IF (ADR IS NULL) THEN EXCEPTION E_REKORD_NIE_ISTNIEJE;
  FOR SELECT L.ID_ZDARZENIE FROM WAGI_LEGALIZACJE L WHERE L.ID_WAGA = :ID
      UNION
      SELECT S.ID_ZDARZENIE FROM WAGI_SERWISY S WHERE S.ID_WAGA = :ID
      UNION
      SELECT M.ID_ZDARZENIE FROM WAGI_MONTAZE M WHERE M.ID_WAGA = :ID
      INTO :Z
  DO
    DELETE FROM ZDARZENIA WHERE ID = :Z;
  DELETE FROM WAGI WHERE ID = :ID;
  DELETE FROM ADRESY A
    WHERE A.ID = :ADR AND A.ID_TYP_ADRES = 1
      AND NOT EXISTS (SELECT 1 FROM WAGI W WHERE W.ID_ADRES = A.ID);
END^

-- ---------------------------------------------------------------------
-- Does the scale exist?
--   ID  the scale id, 0 when it does not exist
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE WAGA_SPRAWDZ_BY_ID (ID_WAGA INTEGER)
RETURNS (ID INTEGER)
AS
BEGIN
  ID = NULL;
  SELECT W.ID FROM WAGI W WHERE W.ID = :ID_WAGA INTO :ID;
  ID = COALESCE(ID, 0);
  SUSPEND;
END^

-- ---------------------------------------------------------------------
-- The scale list: scales whose serial number, type, kind, customer or
-- city contains TEXT (all for an empty TEXT), by customer, type, kind and
-- serial number. ID_UZYTKOWNIK above 0 keeps the scales of the customers
-- configured for that user (UZYTKOWNICY_KLIENCI). ID_TYP and TYP are the
-- type of the kind, the city that of the installation address.
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE WAGI_POBIERZ_LISTE_01 (
  TEXT           VARCHAR(30) CHARACTER SET UTF8,
  ID_UZYTKOWNIK  INTEGER)
RETURNS (
  ID               INTEGER,
  ID_PRODUCENT     INTEGER,
  SYMBOL           VARCHAR(100) CHARACTER SET UTF8,
  ID_TYP           INTEGER,
  NR_SERYJNY       VARCHAR(100) CHARACTER SET UTF8,
  ID_ADRES         INTEGER,
  ID_NOSNOSC       INTEGER,
  NOTATKA          VARCHAR(2500) CHARACTER SET UTF8,
  ID_KLIENT        INTEGER,
  ID_STATUS        INTEGER,
  DATA_REALIZACJI  TIMESTAMP,
  PRODUCENT        VARCHAR(255) CHARACTER SET UTF8,
  ID_MIASTO        INTEGER,
  MIASTO           VARCHAR(100) CHARACTER SET UTF8,
  TYP              VARCHAR(255) CHARACTER SET UTF8,
  STATUS           VARCHAR(255) CHARACTER SET UTF8,
  KLIENT           VARCHAR(255) CHARACTER SET UTF8,
  NOSNOSC          NUMERIC(18,4),
  ID_RODZAJ        INTEGER,
  RODZAJ           VARCHAR(255) CHARACTER SET UTF8,
  NOSNOSC_2        NUMERIC(18,4),
  NOSNOSC_3        NUMERIC(18,4))
AS
BEGIN
  TEXT = COALESCE(TRIM(TEXT), '');
  ID_UZYTKOWNIK = COALESCE(ID_UZYTKOWNIK, 0);
  FOR SELECT W.ID, W.ID_PRODUCENT, COALESCE(W.SYMBOL, ''), COALESCE(R.ID_TYP_WAGI, 0), W.NR_SERYJNY,
             W.ID_ADRES, W.ID_NOSNOSC, COALESCE(W.NOTATKA, ''), W.ID_KLIENT, W.ID_STATUS,
             W.DATA_REALIZACJI, COALESCE(P.NAZWA, ''), COALESCE(A.ID_MIASTO, 0),
             COALESCE(M.NAZWA, ''), COALESCE(T.NAZWA, ''), COALESCE(S.NAZWA, ''),
             COALESCE(K.NAZWA, ''), COALESCE(N.WARTOSC, 0), W.ID_RODZAJ, COALESCE(R.NAZWA, ''),
             COALESCE(N.WARTOSC_2, 0), COALESCE(N.WARTOSC_3, 0)
        FROM WAGI W
        LEFT JOIN WAGI_RODZAJE R ON R.ID = W.ID_RODZAJ
        LEFT JOIN WAGI_TYPY T ON T.ID = R.ID_TYP_WAGI
        LEFT JOIN WAGI_STATUSY S ON S.ID = W.ID_STATUS
        LEFT JOIN WAGI_NOSNOSCI N ON N.ID = W.ID_NOSNOSC
        LEFT JOIN KLIENCI P ON P.ID = W.ID_PRODUCENT
        LEFT JOIN KLIENCI K ON K.ID = W.ID_KLIENT
        LEFT JOIN ADRESY A ON A.ID = W.ID_ADRES
        LEFT JOIN MIASTA M ON M.ID = A.ID_MIASTO
        WHERE (:TEXT = '' OR W.NR_SERYJNY CONTAINING :TEXT OR T.NAZWA CONTAINING :TEXT
               OR R.NAZWA CONTAINING :TEXT OR K.NAZWA CONTAINING :TEXT OR M.NAZWA CONTAINING :TEXT)
          AND (:ID_UZYTKOWNIK <= 0
               OR EXISTS (SELECT 1 FROM UZYTKOWNICY_KLIENCI UK
                           WHERE UK.ID_KLIENT = W.ID_KLIENT AND UK.ID_UZYTKOWNIK = :ID_UZYTKOWNIK))
        ORDER BY K.NAZWA, T.NAZWA, R.NAZWA, W.NR_SERYJNY, W.ID
    INTO :ID, :ID_PRODUCENT, :SYMBOL, :ID_TYP, :NR_SERYJNY, :ID_ADRES, :ID_NOSNOSC, :NOTATKA,
         :ID_KLIENT, :ID_STATUS, :DATA_REALIZACJI, :PRODUCENT, :ID_MIASTO, :MIASTO, :TYP, :STATUS,
         :KLIENT, :NOSNOSC, :ID_RODZAJ, :RODZAJ, :NOSNOSC_2, :NOSNOSC_3
  DO
    SUSPEND;
END^

-- =====================================================================
-- One scale
-- =====================================================================

-- ---------------------------------------------------------------------
-- A scale with the names of everything it refers to, its installation
-- address (city, region, country) and its capacities.
--   ID      the scale id, 0 when the scale does not exist
--   ZMIANA  the change counter a save hands back to REKORD_SPRAWDZ_ZMIANE
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE WAGI_POBIERZ_BY_ID (ID_WAGA INTEGER)
RETURNS (
  ID                INTEGER,
  ID_PRODUCENT      INTEGER,
  SYMBOL            VARCHAR(100) CHARACTER SET UTF8,
  ID_TYP            INTEGER,
  NR_SERYJNY        VARCHAR(100) CHARACTER SET UTF8,
  ID_ADRES          INTEGER,
  ID_NOSNOSC        INTEGER,
  ID_TYP_CZUJNIKA   INTEGER,
  ID_TYP_MIERNIKA   INTEGER,
  LICZBA_CZUJNIKOW  INTEGER,
  DLUGOSC_KABLA     INTEGER,
  NOTATKA           VARCHAR(2500) CHARACTER SET UTF8,
  PRODUCENT         VARCHAR(255) CHARACTER SET UTF8,
  ID_MIASTO         INTEGER,
  ID_REGION         INTEGER,
  ID_KRAJ           INTEGER,
  MIASTO            VARCHAR(100) CHARACTER SET UTF8,
  ULICA             VARCHAR(100) CHARACTER SET UTF8,
  POCZTA            VARCHAR(100) CHARACTER SET UTF8,
  ID_KLIENT         INTEGER,
  ID_STATUS         INTEGER,
  DATA_REALIZACJI   TIMESTAMP,
  KLIENT            VARCHAR(255) CHARACTER SET UTF8,
  STATUS            VARCHAR(255) CHARACTER SET UTF8,
  TYP               VARCHAR(255) CHARACTER SET UTF8,
  RODZAJ            VARCHAR(255) CHARACTER SET UTF8,
  NOSNOSC           NUMERIC(18,4),
  NOSNOSC_2         NUMERIC(18,4),
  NOSNOSC_3         NUMERIC(18,4),
  TYP_MIERNIKA      VARCHAR(255) CHARACTER SET UTF8,
  TYP_CZUJNIKA      VARCHAR(255) CHARACTER SET UTF8,
  ID_KONTAKT        INTEGER,
  ID_RODZAJ         INTEGER,
  ZMIANA            INTEGER)
AS
BEGIN
  ID = 0;
  ID_PRODUCENT = 0;
  SYMBOL = '';
  ID_TYP = 0;
  NR_SERYJNY = '';
  ID_ADRES = 0;
  ID_NOSNOSC = 0;
  ID_TYP_CZUJNIKA = 0;
  ID_TYP_MIERNIKA = 0;
  LICZBA_CZUJNIKOW = 0;
  DLUGOSC_KABLA = 0;
  NOTATKA = '';
  PRODUCENT = '';
  ID_MIASTO = 0;
  ID_REGION = 0;
  ID_KRAJ = 0;
  MIASTO = '';
  ULICA = '';
  POCZTA = '';
  ID_KLIENT = 0;
  ID_STATUS = 0;
  DATA_REALIZACJI = NULL;
  KLIENT = '';
  STATUS = '';
  TYP = '';
  RODZAJ = '';
  NOSNOSC = 0;
  NOSNOSC_2 = 0;
  NOSNOSC_3 = 0;
  TYP_MIERNIKA = '';
  TYP_CZUJNIKA = '';
  ID_KONTAKT = 0;
  ID_RODZAJ = 0;
  ZMIANA = 0;
  -- a scale that does not exist leaves the values above
  SELECT W.ID, W.ID_PRODUCENT, COALESCE(W.SYMBOL, ''), COALESCE(R.ID_TYP_WAGI, 0), W.NR_SERYJNY,
         W.ID_ADRES, W.ID_NOSNOSC, W.ID_TYP_CZUJNIKA, W.ID_TYP_MIERNIKA, W.LICZBA_CZUJNIKOW,
         W.DLUGOSC_KABLA, COALESCE(W.NOTATKA, ''), COALESCE(P.NAZWA, ''), COALESCE(A.ID_MIASTO, 0),
         COALESCE(M.ID_REGION, 0), COALESCE(RG.ID_KRAJ, 0), COALESCE(M.NAZWA, ''),
         COALESCE(A.ULICA, ''), COALESCE(A.POCZTA, ''), W.ID_KLIENT, W.ID_STATUS,
         W.DATA_REALIZACJI, COALESCE(K.NAZWA, ''), COALESCE(S.NAZWA, ''), COALESCE(T.NAZWA, ''),
         COALESCE(R.NAZWA, ''), COALESCE(N.WARTOSC, 0), COALESCE(N.WARTOSC_2, 0),
         COALESCE(N.WARTOSC_3, 0), COALESCE(TM.NAZWA, ''), COALESCE(TC.NAZWA, ''),
         COALESCE(W.ID_KONTAKT, 0), W.ID_RODZAJ, W.ZMIANA
    FROM WAGI W
    LEFT JOIN WAGI_RODZAJE R ON R.ID = W.ID_RODZAJ
    LEFT JOIN WAGI_TYPY T ON T.ID = R.ID_TYP_WAGI
    LEFT JOIN WAGI_STATUSY S ON S.ID = W.ID_STATUS
    LEFT JOIN WAGI_NOSNOSCI N ON N.ID = W.ID_NOSNOSC
    LEFT JOIN WAGI_TYPY_MIERNIKOW TM ON TM.ID = W.ID_TYP_MIERNIKA
    LEFT JOIN WAGI_TYPY_CZUJNIKOW TC ON TC.ID = W.ID_TYP_CZUJNIKA
    LEFT JOIN KLIENCI P ON P.ID = W.ID_PRODUCENT
    LEFT JOIN KLIENCI K ON K.ID = W.ID_KLIENT
    LEFT JOIN ADRESY A ON A.ID = W.ID_ADRES
    LEFT JOIN MIASTA M ON M.ID = A.ID_MIASTO
    LEFT JOIN REGIONY RG ON RG.ID = M.ID_REGION
    WHERE W.ID = :ID_WAGA
    INTO :ID, :ID_PRODUCENT, :SYMBOL, :ID_TYP, :NR_SERYJNY, :ID_ADRES, :ID_NOSNOSC,
         :ID_TYP_CZUJNIKA, :ID_TYP_MIERNIKA, :LICZBA_CZUJNIKOW, :DLUGOSC_KABLA, :NOTATKA,
         :PRODUCENT, :ID_MIASTO, :ID_REGION, :ID_KRAJ, :MIASTO, :ULICA, :POCZTA, :ID_KLIENT,
         :ID_STATUS, :DATA_REALIZACJI, :KLIENT, :STATUS, :TYP, :RODZAJ, :NOSNOSC, :NOSNOSC_2,
         :NOSNOSC_3, :TYP_MIERNIKA, :TYP_CZUJNIKA, :ID_KONTAKT, :ID_RODZAJ, :ZMIANA;
  SUSPEND;
END^

-- ---------------------------------------------------------------------
-- The attributes of a scale by name (ID is the attribute)
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE WAGA_POBIERZ_ATRYBUTY (ID_WAGA INTEGER)
RETURNS (
  ID     INTEGER,
  NAZWA  VARCHAR(255) CHARACTER SET UTF8)
AS
BEGIN
  FOR SELECT A.ID, A.NAZWA
        FROM WAGI_ATRYBUTY WA
        JOIN ATRYBUTY A ON A.ID = WA.ID_ATRYBUT
        WHERE WA.ID_WAGA = :ID_WAGA
        ORDER BY A.NAZWA, A.ID
    INTO :ID, :NAZWA
  DO
    SUSPEND;
END^

-- ---------------------------------------------------------------------
-- The contact person of a scale (ID_KONTAKT 0 and empty texts: none)
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE WAGA_POBIERZ_KONTAKT (ID_WAGA INTEGER)
RETURNS (
  NAZWISKO       VARCHAR(100) CHARACTER SET UTF8,
  NOTATKA        VARCHAR(2500) CHARACTER SET UTF8,
  STANOWISKO     VARCHAR(255) CHARACTER SET UTF8,
  EMAIL          VARCHAR(100) CHARACTER SET UTF8,
  TELEFON_2      VARCHAR(30) CHARACTER SET UTF8,
  TELEFON_1      VARCHAR(30) CHARACTER SET UTF8,
  IMIE           VARCHAR(100) CHARACTER SET UTF8,
  ID_STANOWISKO  INTEGER,
  ID_KONTAKT     INTEGER)
AS
BEGIN
  NAZWISKO = '';
  NOTATKA = '';
  STANOWISKO = '';
  EMAIL = '';
  TELEFON_2 = '';
  TELEFON_1 = '';
  IMIE = '';
  ID_STANOWISKO = 0;
  ID_KONTAKT = 0;
  SELECT K.NAZWISKO, COALESCE(K.NOTATKA, ''), COALESCE(S.NAZWA, ''), COALESCE(K.EMAIL, ''),
         COALESCE(K.TELEFON_2, ''), COALESCE(K.TELEFON_1, ''), K.IMIE, K.ID_STANOWISKO, K.ID
    FROM WAGI W
    JOIN KONTAKTY K ON K.ID = W.ID_KONTAKT
    LEFT JOIN STANOWISKA S ON S.ID = K.ID_STANOWISKO
    WHERE W.ID = :ID_WAGA
    INTO :NAZWISKO, :NOTATKA, :STANOWISKO, :EMAIL, :TELEFON_2, :TELEFON_1, :IMIE,
         :ID_STANOWISKO, :ID_KONTAKT;
  SUSPEND;
END^

-- ---------------------------------------------------------------------
-- Single names of what a scale refers to, for a scale window to show
-- again after a dictionary changed (empty for an id of no row)
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE WAGA_POBIERZ_TYP_MIERNIKA (ID INTEGER)
RETURNS (NAZWA VARCHAR(255) CHARACTER SET UTF8)
AS
BEGIN
  NAZWA = NULL;
  SELECT T.NAZWA FROM WAGI_TYPY_MIERNIKOW T WHERE T.ID = :ID INTO :NAZWA;
  NAZWA = COALESCE(NAZWA, '');
  SUSPEND;
END^

CREATE OR ALTER PROCEDURE WAGA_POBIERZ_TYP_CZUJNIKA (ID INTEGER)
RETURNS (NAZWA VARCHAR(255) CHARACTER SET UTF8)
AS
BEGIN
  NAZWA = NULL;
  SELECT T.NAZWA FROM WAGI_TYPY_CZUJNIKOW T WHERE T.ID = :ID INTO :NAZWA;
  NAZWA = COALESCE(NAZWA, '');
  SUSPEND;
END^

CREATE OR ALTER PROCEDURE WAGA_POBIERZ_STATUS (ID INTEGER)
RETURNS (NAZWA VARCHAR(255) CHARACTER SET UTF8)
AS
BEGIN
  NAZWA = NULL;
  SELECT S.NAZWA FROM WAGI_STATUSY S WHERE S.ID = :ID INTO :NAZWA;
  NAZWA = COALESCE(NAZWA, '');
  SUSPEND;
END^

-- ---------------------------------------------------------------------
-- The capacities of a capacity set (zeros for an id of no set)
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE WAGA_POBIERZ_NOSNOSC (ID INTEGER)
RETURNS (
  NOSNOSC_3  NUMERIC(18,4),
  NOSNOSC_2  NUMERIC(18,4),
  NOSNOSC    NUMERIC(18,4))
AS
BEGIN
  NOSNOSC_3 = 0;
  NOSNOSC_2 = 0;
  NOSNOSC = 0;
  SELECT N.WARTOSC_3, N.WARTOSC_2, N.WARTOSC FROM WAGI_NOSNOSCI N WHERE N.ID = :ID
    INTO :NOSNOSC_3, :NOSNOSC_2, :NOSNOSC;
  SUSPEND;
END^

-- ---------------------------------------------------------------------
-- The files stored with a scale by name, without their contents
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE WAGI_PLIKI_POBIERZ (ID_WAGA INTEGER)
RETURNS (
  ID_PLIK           INTEGER,
  NAZWA             VARCHAR(255) CHARACTER SET UTF8,
  DATA_DODANIA      TIMESTAMP,
  DATA_MODYFIKACJI  TIMESTAMP,
  ROZMIAR           INTEGER,
  NOTATKA           VARCHAR(2500) CHARACTER SET UTF8,
  ID_TYP_PLIKU      INTEGER,
  TYP_PLIKU         VARCHAR(255) CHARACTER SET UTF8,
  SCIEZKA           VARCHAR(255) CHARACTER SET UTF8)
AS
BEGIN
  FOR SELECT P.ID, P.NAZWA, P.DATA_DODANIA, P.DATA_MODYFIKACJI, P.ROZMIAR,
             COALESCE(P.NOTATKA, ''), COALESCE(P.ID_TYP_PLIKU, 0), COALESCE(T.NAZWA, ''),
             COALESCE(P.SCIEZKA, '')
        FROM PLIKI P
        LEFT JOIN PLIKI_TYPY T ON T.ID = P.ID_TYP_PLIKU
        WHERE P.ID_WAGA = :ID_WAGA
        ORDER BY P.NAZWA, P.ID
    INTO :ID_PLIK, :NAZWA, :DATA_DODANIA, :DATA_MODYFIKACJI, :ROZMIAR, :NOTATKA,
         :ID_TYP_PLIKU, :TYP_PLIKU, :SCIEZKA
  DO
    SUSPEND;
END^

-- ---------------------------------------------------------------------
-- Is the file stored with the scale?
--   PLIK_OK  1 yes, 0 no
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE WAGA_SPRAWDZ_PLIK (
  ID_WAGA  INTEGER,
  ID_PLIK  INTEGER)
RETURNS (PLIK_OK INTEGER)
AS
BEGIN
  PLIK_OK = 0;
  IF (EXISTS (SELECT 1 FROM PLIKI P WHERE P.ID = :ID_PLIK AND P.ID_WAGA = :ID_WAGA)) THEN
    PLIK_OK = 1;
  SUSPEND;
END^

-- ---------------------------------------------------------------------
-- The events linked to a scale (its records among them), newest first.
--   ILE_PLIKOW  the number of files stored with the event
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE WAGI_POBIERZ_ZDARZ_01 (ID_WAGA INTEGER)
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
  FOR SELECT Z.ID, Z.ID_TYP, Z.ID_STATUS, Z.DATA, COALESCE(Z.OPIS, ''), COALESCE(T.NAZWA, ''),
             COALESCE(S.NAZWA, ''), COALESCE(S.INDEX_IKONY, 0), COALESCE(S.PRZYPOMNIENIE_DNI, 0),
             Z.ID_AUTOR, (SELECT COUNT(*) FROM PLIKI P WHERE P.ID_ZDARZENIE = Z.ID)
        FROM ZDARZENIA_WAGI ZW
        JOIN ZDARZENIA Z ON Z.ID = ZW.ID_ZDARZENIE
        LEFT JOIN ZDARZENIA_TYPY T ON T.ID = Z.ID_TYP
        LEFT JOIN ZDARZENIA_STATUSY S ON S.ID = Z.ID_STATUS
        WHERE ZW.ID_WAGA = :ID_WAGA
        ORDER BY Z.DATA DESC, Z.ID DESC
    INTO :ID, :ID_TYP, :ID_STATUS, :DATA, :OPIS, :TYP_NAZWA, :STATUS_NAZWA, :INDEX_IKONY,
         :PRZYPOMNIENIE_DNI, :ID_AUTOR, :ILE_PLIKOW
  DO
    SUSPEND;
END^

-- ---------------------------------------------------------------------
-- Is the event linked to the scale?
--   ZDARZENIE_OK  1 yes, 0 no
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE WAGA_SPRAWDZ_ZDARZENIE (
  ID_ZDARZENIE  INTEGER,
  ID_WAGA       INTEGER)
RETURNS (ZDARZENIE_OK INTEGER)
AS
BEGIN
  ZDARZENIE_OK = 0;
  IF (EXISTS (SELECT 1 FROM ZDARZENIA_WAGI ZW
               WHERE ZW.ID_ZDARZENIE = :ID_ZDARZENIE AND ZW.ID_WAGA = :ID_WAGA)) THEN
    ZDARZENIE_OK = 1;
  SUSPEND;
END^

-- =====================================================================
-- Legal verification, service, installation and production records
-- =====================================================================

-- ---------------------------------------------------------------------
-- Writes the event of a legal verification, service or installation
-- record: adds one (ID_ZDARZENIE 0) or changes it and drops its people,
-- and links it to the scale. The author is the one of this save, the
-- author date its moment.
--   NEW_ID  the event id
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE WAGA_ZAPISZ_ZDARZENIE (
  ID_ZDARZENIE  INTEGER,
  ID_TYP        INTEGER,
  ID_STATUS     INTEGER,
  DATA          TIMESTAMP,
  OPIS          D_NOTATKA,
  NR_SUBIEKT    VARCHAR(255) CHARACTER SET UTF8,
  ID_AUTOR      INTEGER,
  ID_WAGA       INTEGER)
RETURNS (NEW_ID INTEGER)
AS
BEGIN
  ID_AUTOR = IIF(COALESCE(ID_AUTOR, 0) > 0, ID_AUTOR, 0);
  IF (COALESCE(ID_ZDARZENIE, 0) <= 0) THEN
    INSERT INTO ZDARZENIA (ID_TYP, ID_STATUS, DATA, OPIS, NR_SUBIEKT, ID_AUTOR, DATA_AUTOR)
      VALUES (:ID_TYP, :ID_STATUS, :DATA, COALESCE(:OPIS, ''), COALESCE(:NR_SUBIEKT, ''),
              :ID_AUTOR, CURRENT_TIMESTAMP)
      RETURNING ID INTO :NEW_ID;
  ELSE
  BEGIN
    UPDATE ZDARZENIA SET
        ID_TYP = :ID_TYP, ID_STATUS = :ID_STATUS, DATA = :DATA, OPIS = COALESCE(:OPIS, ''),
        NR_SUBIEKT = COALESCE(:NR_SUBIEKT, ''), ID_AUTOR = :ID_AUTOR, DATA_AUTOR = CURRENT_TIMESTAMP
      WHERE ID = :ID_ZDARZENIE;
    DELETE FROM ZDARZENIA_UZYTKOWNICY WHERE ID_ZDARZENIE = :ID_ZDARZENIE;
    NEW_ID = ID_ZDARZENIE;
  END
  IF (NOT EXISTS (SELECT 1 FROM ZDARZENIA_WAGI ZW
                   WHERE ZW.ID_ZDARZENIE = :NEW_ID AND ZW.ID_WAGA = :ID_WAGA)) THEN
    INSERT INTO ZDARZENIA_WAGI (ID_ZDARZENIE, ID_WAGA) VALUES (:NEW_ID, :ID_WAGA);
END^

-- ---------------------------------------------------------------------
-- The legal verifications of a scale, oldest first, with their type and
-- what their event holds (status, note, author, order number).
--   AUTOR  surname and first name, empty for nobody
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE WAGI_LEGALIZACJE_POBIERZ (ID_WAGA INTEGER)
RETURNS (
  ID_LEGALIZACJA  INTEGER,
  DATA_START      TIMESTAMP,
  DATA_STOP       TIMESTAMP,
  ID_TYP          INTEGER,
  ID_AUTOR        INTEGER,
  NOTATKA         VARCHAR(2500) CHARACTER SET UTF8,
  TYP_NAZWA       VARCHAR(255) CHARACTER SET UTF8,
  ID_ZDARZENIE    INTEGER,
  ID_STATUS       INTEGER,
  STATUS          VARCHAR(100) CHARACTER SET UTF8,
  AUTOR           VARCHAR(201) CHARACTER SET UTF8,
  DATA_AUTOR      TIMESTAMP,
  NR_SUBIEKT      VARCHAR(255) CHARACTER SET UTF8,
  ZMIANA          INTEGER)
AS
BEGIN
  FOR SELECT L.ID, L.DATA_START, L.DATA_STOP, L.ID_TYP_LEGALIZACJI, Z.ID_AUTOR,
             COALESCE(Z.OPIS, ''), COALESCE(T.NAZWA, ''), L.ID_ZDARZENIE, Z.ID_STATUS,
             COALESCE(S.NAZWA, ''), IIF(Z.ID_AUTOR > 0, COALESCE(U.NAZWISKO || ' ' || U.IMIE, ''), ''),
             Z.DATA_AUTOR, COALESCE(Z.NR_SUBIEKT, ''), Z.ZMIANA
        FROM WAGI_LEGALIZACJE L
        JOIN ZDARZENIA Z ON Z.ID = L.ID_ZDARZENIE
        LEFT JOIN LEGALIZACJE_TYPY T ON T.ID = L.ID_TYP_LEGALIZACJI
        LEFT JOIN ZDARZENIA_STATUSY S ON S.ID = Z.ID_STATUS
        LEFT JOIN UZYTKOWNICY U ON U.ID = Z.ID_AUTOR
        WHERE L.ID_WAGA = :ID_WAGA
        ORDER BY L.DATA_START, L.ID
    INTO :ID_LEGALIZACJA, :DATA_START, :DATA_STOP, :ID_TYP, :ID_AUTOR, :NOTATKA, :TYP_NAZWA,
         :ID_ZDARZENIE, :ID_STATUS, :STATUS, :AUTOR, :DATA_AUTOR, :NR_SUBIEKT, :ZMIANA
  DO
    SUSPEND;
END^

-- ---------------------------------------------------------------------
-- Adds (ID 0) or changes a legal verification of a scale with its event.
-- The event is dated with the start of the verification (DATA_START),
-- the day the verification was made. The expiry stays on the record
-- (DATA_STOP), where the verification lists and searches read it.
--   NEW_ID            the verification id, 0 when refused: no such scale,
--                     a verification of another scale, no status or
--                     legal type, or an expiry day before the start day
--   NEW_ID_ZDARZENIE  its event, 0 when refused
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE WAGI_LEGALIZACJE_DODAJ (
  ID_AUTOR            INTEGER,
  DATA_START          TIMESTAMP,
  ID_STATUS           INTEGER,
  ID_WAGA             INTEGER,
  NOTATKA             D_NOTATKA,
  DATA_STOP           TIMESTAMP,
  ID_TYP_LEGALIZACJI  INTEGER,
  ID                  INTEGER,
  NR_SUBIEKT          VARCHAR(255) CHARACTER SET UTF8)
RETURNS (
  NEW_ID            INTEGER,
  NEW_ID_ZDARZENIE  INTEGER)
AS
DECLARE VARIABLE Z INTEGER;
BEGIN
  NEW_ID = 0;
  NEW_ID_ZDARZENIE = 0;
  ID = COALESCE(ID, 0);
  IF (DATA_START IS NULL OR DATA_STOP IS NULL
      OR CAST(DATA_STOP AS DATE) < CAST(DATA_START AS DATE)) THEN EXIT;
  IF (COALESCE(ID_STATUS, 0) <= 0 OR COALESCE(ID_TYP_LEGALIZACJI, 0) <= 0) THEN EXIT;
  IF (NOT EXISTS (SELECT 1 FROM WAGI W WHERE W.ID = :ID_WAGA)) THEN EXIT;
  Z = 0;
  IF (ID > 0) THEN
  BEGIN
    Z = NULL;
    SELECT L.ID_ZDARZENIE FROM WAGI_LEGALIZACJE L WHERE L.ID = :ID AND L.ID_WAGA = :ID_WAGA
      INTO :Z;
    IF (Z IS NULL) THEN EXIT;
  END
  EXECUTE PROCEDURE WAGA_ZAPISZ_ZDARZENIE(:Z, 1, :ID_STATUS, :DATA_STOP, :NOTATKA, :NR_SUBIEKT,
                                          :ID_AUTOR, :ID_WAGA)
    RETURNING_VALUES :Z;
  IF (ID <= 0) THEN
    INSERT INTO WAGI_LEGALIZACJE (ID_WAGA, ID_ZDARZENIE, ID_TYP_LEGALIZACJI, DATA_START, DATA_STOP)
      VALUES (:ID_WAGA, :Z, :ID_TYP_LEGALIZACJI, :DATA_START, :DATA_STOP)
      RETURNING ID INTO :NEW_ID;
  ELSE
  BEGIN
    UPDATE WAGI_LEGALIZACJE SET ID_TYP_LEGALIZACJI = :ID_TYP_LEGALIZACJI, DATA_START = :DATA_START,
                                DATA_STOP = :DATA_STOP
      WHERE ID = :ID;
    NEW_ID = ID;
  END
  NEW_ID_ZDARZENIE = Z;
END^

-- ---------------------------------------------------------------------
-- Deletes a legal verification by deleting its event (the record goes
-- with it)
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE WAGI_USUN_LEGALIZACJE (ID INTEGER)
AS
DECLARE VARIABLE Z INTEGER;
BEGIN
  Z = NULL;
  SELECT L.ID_ZDARZENIE FROM WAGI_LEGALIZACJE L WHERE L.ID = :ID INTO :Z;
  IF (Z IS NULL) THEN EXCEPTION E_REKORD_NIE_ISTNIEJE;
  DELETE FROM ZDARZENIA WHERE ID = :Z;
END^

-- ---------------------------------------------------------------------
-- The service visits of a scale, oldest first, with their type and what
-- their event holds.
--   ID  the service record, AUTOR surname and first name
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE WAGA_POBIERZ_SERWISY (ID_WAGA INTEGER)
RETURNS (
  ID_ZDARZENIE    INTEGER,
  NOTATKA         VARCHAR(2500) CHARACTER SET UTF8,
  DATA_SERWISU    TIMESTAMP,
  ID_STATUS       INTEGER,
  ID_AUTOR        INTEGER,
  ID              INTEGER,
  ID_TYP_SERWISU  INTEGER,
  STATUS          VARCHAR(100) CHARACTER SET UTF8,
  INDEX_IKONY     INTEGER,
  TYP_SERWISU     VARCHAR(255) CHARACTER SET UTF8,
  AUTOR           VARCHAR(201) CHARACTER SET UTF8,
  DATA_AUTOR      TIMESTAMP,
  NR_SUBIEKT      VARCHAR(255) CHARACTER SET UTF8,
  ZMIANA          INTEGER)
AS
BEGIN
  FOR SELECT SE.ID_ZDARZENIE, COALESCE(Z.OPIS, ''), SE.DATA_SERWISU, Z.ID_STATUS, Z.ID_AUTOR,
             SE.ID, SE.ID_TYP_SERWISU, COALESCE(S.NAZWA, ''), COALESCE(S.INDEX_IKONY, 0),
             COALESCE(T.NAZWA, ''), IIF(Z.ID_AUTOR > 0, COALESCE(U.NAZWISKO || ' ' || U.IMIE, ''), ''),
             Z.DATA_AUTOR, COALESCE(Z.NR_SUBIEKT, ''), Z.ZMIANA
        FROM WAGI_SERWISY SE
        JOIN ZDARZENIA Z ON Z.ID = SE.ID_ZDARZENIE
        LEFT JOIN WAGI_TYPY_SERWISU T ON T.ID = SE.ID_TYP_SERWISU
        LEFT JOIN ZDARZENIA_STATUSY S ON S.ID = Z.ID_STATUS
        LEFT JOIN UZYTKOWNICY U ON U.ID = Z.ID_AUTOR
        WHERE SE.ID_WAGA = :ID_WAGA
        ORDER BY SE.DATA_SERWISU, SE.ID
    INTO :ID_ZDARZENIE, :NOTATKA, :DATA_SERWISU, :ID_STATUS, :ID_AUTOR, :ID, :ID_TYP_SERWISU,
         :STATUS, :INDEX_IKONY, :TYP_SERWISU, :AUTOR, :DATA_AUTOR, :NR_SUBIEKT, :ZMIANA
  DO
    SUSPEND;
END^

-- ---------------------------------------------------------------------
-- Adds (ID 0) or changes a service visit of a scale with its event,
-- dated with the service date.
--   NEW_ID        the service id, 0 when refused: no such scale, a
--                 service of another scale, no status, service type or
--                 service date
--   ID_ZDARZENIE  its event, 0 when refused
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE WAGA_DODAJ_SERWIS (
  ID_TYP_SERWISU  INTEGER,
  ID_AUTOR        INTEGER,
  NR_SUBIEKT      VARCHAR(255) CHARACTER SET UTF8,
  NOTATKA         D_NOTATKA,
  ID_WAGA         INTEGER,
  DATA_SERWISU    TIMESTAMP,
  ID_STATUS       INTEGER,
  ID              INTEGER)
RETURNS (
  NEW_ID        INTEGER,
  ID_ZDARZENIE  INTEGER)
AS
DECLARE VARIABLE Z INTEGER;
BEGIN
  NEW_ID = 0;
  ID_ZDARZENIE = 0;
  ID = COALESCE(ID, 0);
  IF (DATA_SERWISU IS NULL OR COALESCE(ID_STATUS, 0) <= 0 OR COALESCE(ID_TYP_SERWISU, 0) <= 0) THEN
    EXIT;
  IF (NOT EXISTS (SELECT 1 FROM WAGI W WHERE W.ID = :ID_WAGA)) THEN EXIT;
  Z = 0;
  IF (ID > 0) THEN
  BEGIN
    Z = NULL;
    SELECT SE.ID_ZDARZENIE FROM WAGI_SERWISY SE WHERE SE.ID = :ID AND SE.ID_WAGA = :ID_WAGA
      INTO :Z;
    IF (Z IS NULL) THEN EXIT;
  END
  EXECUTE PROCEDURE WAGA_ZAPISZ_ZDARZENIE(:Z, 3, :ID_STATUS, :DATA_SERWISU, :NOTATKA, :NR_SUBIEKT,
                                          :ID_AUTOR, :ID_WAGA)
    RETURNING_VALUES :Z;
  IF (ID <= 0) THEN
    INSERT INTO WAGI_SERWISY (ID_WAGA, ID_ZDARZENIE, ID_TYP_SERWISU, DATA_SERWISU)
      VALUES (:ID_WAGA, :Z, :ID_TYP_SERWISU, :DATA_SERWISU)
      RETURNING ID INTO :NEW_ID;
  ELSE
  BEGIN
    UPDATE WAGI_SERWISY SET ID_TYP_SERWISU = :ID_TYP_SERWISU, DATA_SERWISU = :DATA_SERWISU
      WHERE ID = :ID;
    NEW_ID = ID;
  END
  ID_ZDARZENIE = Z;
END^

-- ---------------------------------------------------------------------
-- The installation of a scale with what its event holds (ID 0, empty
-- texts and NULL dates when the scale has none).
--   INDEX_IKONY  the symbol of its status, AUTOR surname and first name
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE WAGA_POBIERZ_MONTAZ (ID_WAGA INTEGER)
RETURNS (
  DATA_MONTAZU  TIMESTAMP,
  NR_SUBIEKT    VARCHAR(255) CHARACTER SET UTF8,
  ID_AUTOR      INTEGER,
  ID_STATUS     INTEGER,
  INDEX_IKONY   INTEGER,
  STATUS        VARCHAR(100) CHARACTER SET UTF8,
  NOTATKA       VARCHAR(2500) CHARACTER SET UTF8,
  DATA_PODLOZE  TIMESTAMP,
  ID_ZDARZENIE  INTEGER,
  ID            INTEGER,
  AUTOR         VARCHAR(201) CHARACTER SET UTF8,
  DATA_AUTOR    TIMESTAMP,
  ZMIANA        INTEGER)
AS
BEGIN
  DATA_MONTAZU = NULL;
  NR_SUBIEKT = '';
  ID_AUTOR = 0;
  ID_STATUS = 0;
  INDEX_IKONY = 0;
  STATUS = '';
  NOTATKA = '';
  DATA_PODLOZE = NULL;
  ID_ZDARZENIE = 0;
  ID = 0;
  AUTOR = '';
  DATA_AUTOR = NULL;
  ZMIANA = 0;
  SELECT M.DATA_MONTAZU, COALESCE(Z.NR_SUBIEKT, ''), Z.ID_AUTOR, Z.ID_STATUS,
         COALESCE(S.INDEX_IKONY, 0), COALESCE(S.NAZWA, ''), COALESCE(Z.OPIS, ''), M.DATA_PODLOZE,
         M.ID_ZDARZENIE, M.ID, IIF(Z.ID_AUTOR > 0, COALESCE(U.NAZWISKO || ' ' || U.IMIE, ''), ''),
         Z.DATA_AUTOR, Z.ZMIANA
    FROM WAGI_MONTAZE M
    JOIN ZDARZENIA Z ON Z.ID = M.ID_ZDARZENIE
    LEFT JOIN ZDARZENIA_STATUSY S ON S.ID = Z.ID_STATUS
    LEFT JOIN UZYTKOWNICY U ON U.ID = Z.ID_AUTOR
    WHERE M.ID_WAGA = :ID_WAGA
    INTO :DATA_MONTAZU, :NR_SUBIEKT, :ID_AUTOR, :ID_STATUS, :INDEX_IKONY, :STATUS, :NOTATKA,
         :DATA_PODLOZE, :ID_ZDARZENIE, :ID, :AUTOR, :DATA_AUTOR, :ZMIANA;
  SUSPEND;
END^

-- ---------------------------------------------------------------------
-- Adds or changes the installation of a scale with its event, dated with
-- the installation date. A scale has at most one installation: an add
-- (ID 0) for a scale that has one changes that one.
--   NEW_ID        the installation id, 0 when refused: no such scale, an
--                 installation of another scale, no status or
--                 installation date, or a ground day after the
--                 installation day
--   ID_ZDARZENIE  its event, 0 when refused
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE WAGA_DODAJ_MONTAZ (
  DATA_PODLOZE  TIMESTAMP,
  ID_AUTOR      INTEGER,
  NOTATKA       D_NOTATKA,
  ID_WAGA       INTEGER,
  DATA_MONTAZU  TIMESTAMP,
  ID_STATUS     INTEGER,
  ID            INTEGER,
  NR_SUBIEKT    VARCHAR(255) CHARACTER SET UTF8)
RETURNS (
  NEW_ID        INTEGER,
  ID_ZDARZENIE  INTEGER)
AS
DECLARE VARIABLE Z INTEGER;
BEGIN
  NEW_ID = 0;
  ID_ZDARZENIE = 0;
  ID = COALESCE(ID, 0);
  IF (DATA_MONTAZU IS NULL OR COALESCE(ID_STATUS, 0) <= 0) THEN EXIT;
  IF (CAST(DATA_PODLOZE AS DATE) > CAST(DATA_MONTAZU AS DATE)) THEN EXIT;
  IF (NOT EXISTS (SELECT 1 FROM WAGI W WHERE W.ID = :ID_WAGA)) THEN EXIT;
  IF (ID <= 0) THEN
    SELECT M.ID FROM WAGI_MONTAZE M WHERE M.ID_WAGA = :ID_WAGA INTO :ID;
  Z = 0;
  IF (ID > 0) THEN
  BEGIN
    Z = NULL;
    SELECT M.ID_ZDARZENIE FROM WAGI_MONTAZE M WHERE M.ID = :ID AND M.ID_WAGA = :ID_WAGA INTO :Z;
    IF (Z IS NULL) THEN EXIT;
  END
  EXECUTE PROCEDURE WAGA_ZAPISZ_ZDARZENIE(:Z, 4, :ID_STATUS, :DATA_MONTAZU, :NOTATKA, :NR_SUBIEKT,
                                          :ID_AUTOR, :ID_WAGA)
    RETURNING_VALUES :Z;
  IF (ID <= 0) THEN
    INSERT INTO WAGI_MONTAZE (ID_WAGA, ID_ZDARZENIE, DATA_MONTAZU, DATA_PODLOZE)
      VALUES (:ID_WAGA, :Z, :DATA_MONTAZU, :DATA_PODLOZE)
      RETURNING ID INTO :NEW_ID;
  ELSE
  BEGIN
    UPDATE WAGI_MONTAZE SET DATA_MONTAZU = :DATA_MONTAZU, DATA_PODLOZE = :DATA_PODLOZE
      WHERE ID = :ID;
    NEW_ID = ID;
  END
  ID_ZDARZENIE = Z;
END^

-- ---------------------------------------------------------------------
-- The production order of a scale (ID 0, empty texts and NULL dates when
-- the scale has none).
--   SUBIEKT_NUMER  the order number, KOLOR the paint colour,
--   AUTOR          surname and first name of who saved it last
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE WAGA_POBIERZ_PRODUKCJE (ID_WAGA INTEGER)
RETURNS (
  DATA_ZAKONCZENIA  TIMESTAMP,
  NOTATKA           VARCHAR(2500) CHARACTER SET UTF8,
  SUBIEKT_NUMER     VARCHAR(255) CHARACTER SET UTF8,
  KOLOR             VARCHAR(100) CHARACTER SET UTF8,
  DATA_ROZPOCZECIA  TIMESTAMP,
  ID_KOLOR          INTEGER,
  ID                INTEGER,
  ID_AUTOR          INTEGER,
  AUTOR             VARCHAR(201) CHARACTER SET UTF8,
  DATA_AUTOR        TIMESTAMP)
AS
BEGIN
  DATA_ZAKONCZENIA = NULL;
  NOTATKA = '';
  SUBIEKT_NUMER = '';
  KOLOR = '';
  DATA_ROZPOCZECIA = NULL;
  ID_KOLOR = 0;
  ID = 0;
  ID_AUTOR = 0;
  AUTOR = '';
  DATA_AUTOR = NULL;
  SELECT P.DATA_ZAKONCZENIA, COALESCE(P.NOTATKA, ''), COALESCE(P.NUMER_SUBIEKT, ''),
         COALESCE(K.NAZWA, ''), P.DATA_ROZPOCZECIA, P.ID_KOLOR, P.ID, P.ID_AUTOR,
         IIF(P.ID_AUTOR > 0, COALESCE(U.NAZWISKO || ' ' || U.IMIE, ''), ''), P.DATA_AUTOR
    FROM WAGI_PRODUKCJE P
    LEFT JOIN WAGI_KOLORY K ON K.ID = P.ID_KOLOR
    LEFT JOIN UZYTKOWNICY U ON U.ID = P.ID_AUTOR
    WHERE P.ID_WAGA = :ID_WAGA
    INTO :DATA_ZAKONCZENIA, :NOTATKA, :SUBIEKT_NUMER, :KOLOR, :DATA_ROZPOCZECIA, :ID_KOLOR, :ID,
         :ID_AUTOR, :AUTOR, :DATA_AUTOR;
  SUSPEND;
END^

-- ---------------------------------------------------------------------
-- Adds or changes the production order of a scale. A scale has at most
-- one: an add (ID 0) for a scale that has one changes that one. The
-- author is the one of this save, the author date its moment.
--   NEW_ID  the order id, 0 when refused: no such scale, an order of
--           another scale, no colour or dates, or an end day before the
--           start day
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE WAGA_DODAJ_PRODUKCJE (
  ID_KOLOR          INTEGER,
  NUMER_SUBIEKT     VARCHAR(255) CHARACTER SET UTF8,
  NOTATKA           D_NOTATKA,
  ID_WAGA           INTEGER,
  DATA_ROZPOCZECIA  TIMESTAMP,
  DATA_ZAKONCZENIA  TIMESTAMP,
  ID                INTEGER,
  ID_AUTOR          INTEGER)
RETURNS (NEW_ID INTEGER)
AS
BEGIN
  NEW_ID = 0;
  ID = COALESCE(ID, 0);
  ID_AUTOR = IIF(COALESCE(ID_AUTOR, 0) > 0, ID_AUTOR, 0);
  IF (COALESCE(ID_KOLOR, 0) <= 0 OR DATA_ROZPOCZECIA IS NULL OR DATA_ZAKONCZENIA IS NULL
      OR CAST(DATA_ZAKONCZENIA AS DATE) < CAST(DATA_ROZPOCZECIA AS DATE)) THEN EXIT;
  IF (NOT EXISTS (SELECT 1 FROM WAGI W WHERE W.ID = :ID_WAGA)) THEN EXIT;
  IF (ID <= 0) THEN
    SELECT P.ID FROM WAGI_PRODUKCJE P WHERE P.ID_WAGA = :ID_WAGA INTO :ID;
  IF (ID <= 0) THEN
    INSERT INTO WAGI_PRODUKCJE (ID_WAGA, ID_KOLOR, DATA_ROZPOCZECIA, DATA_ZAKONCZENIA,
                                NUMER_SUBIEKT, NOTATKA, ID_AUTOR, DATA_AUTOR)
      VALUES (:ID_WAGA, :ID_KOLOR, :DATA_ROZPOCZECIA, :DATA_ZAKONCZENIA,
              COALESCE(:NUMER_SUBIEKT, ''), :NOTATKA, :ID_AUTOR, CURRENT_TIMESTAMP)
      RETURNING ID INTO :NEW_ID;
  ELSE
  BEGIN
    UPDATE WAGI_PRODUKCJE SET
        ID_KOLOR = :ID_KOLOR, DATA_ROZPOCZECIA = :DATA_ROZPOCZECIA,
        DATA_ZAKONCZENIA = :DATA_ZAKONCZENIA, NUMER_SUBIEKT = COALESCE(:NUMER_SUBIEKT, ''),
        NOTATKA = :NOTATKA, ID_AUTOR = :ID_AUTOR, DATA_AUTOR = CURRENT_TIMESTAMP
      WHERE ID = :ID AND ID_WAGA = :ID_WAGA;
    IF (ROW_COUNT > 0) THEN NEW_ID = ID;
  END
END^

-- ---------------------------------------------------------------------
-- Deletes a production order
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE WAGA_USUN_PRODUKCJE (ID INTEGER)
AS
BEGIN
  DELETE FROM WAGI_PRODUKCJE WHERE ID = :ID;
  IF (ROW_COUNT = 0) THEN EXCEPTION E_REKORD_NIE_ISTNIEJE;
END^

-- =====================================================================
-- Printed reports
-- Each report procedure returns one row: the data of the scale that the
-- five reports share (RAPORT_WAGA) and the own columns of its record.
--   OSOBA_KONTAKTOWA_NAZWISKO, OSOBA_KONTAKTOWA_IMIE, KONTAKT_TEL_1
--                   the contact person of the scale, ID_KONTAKT_TMP its
--                   id (0 when the scale names none)
--   ID_ADRES, ADRES_MIASTO, ADRES_ULICA, ADRES_POCZTA
--                   the installation address of the scale
--   NOSNOSC, NOSNOSC_2, NOSNOSC_3
--                   the capacities of its capacity set in kg (0 = none)
-- The record reports also return ID_WAGA (the scale, for the attribute
-- list of the report, 0 when the record does not exist) and, for the
-- event-backed records, ID_ZDARZENIE (the people of the report).
-- =====================================================================

-- ---------------------------------------------------------------------
-- The scale report, and the scale data of every other report.
--   ID_WYJ  the scale id, 0 when the scale does not exist
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE RAPORT_WAGA (ID_WAGA INTEGER)
RETURNS (
  ID_WYJ                     INTEGER,
  PRODUCENT                  VARCHAR(255) CHARACTER SET UTF8,
  KONTRAHENT                 VARCHAR(255) CHARACTER SET UTF8,
  TYP_WAGI                   VARCHAR(255) CHARACTER SET UTF8,
  RODZAJ_WAGI                VARCHAR(255) CHARACTER SET UTF8,
  TYP_CZUJNIKOW              VARCHAR(255) CHARACTER SET UTF8,
  LICZBA_CZUJNIKOW           INTEGER,
  TYP_MIERNIKA               VARCHAR(255) CHARACTER SET UTF8,
  DLUGOSC_KABLA              INTEGER,
  SYMBOL                     VARCHAR(100) CHARACTER SET UTF8,
  DATA_REALIZACJI            TIMESTAMP,
  NUMER_SERYJNY              VARCHAR(100) CHARACTER SET UTF8,
  STATUS_WAGI                VARCHAR(255) CHARACTER SET UTF8,
  ID_ADRES                   INTEGER,
  ADRES_MIASTO               VARCHAR(100) CHARACTER SET UTF8,
  ADRES_POCZTA               VARCHAR(100) CHARACTER SET UTF8,
  ADRES_ULICA                VARCHAR(100) CHARACTER SET UTF8,
  NOTATKA_WAGI               VARCHAR(2500) CHARACTER SET UTF8,
  ID_KONTAKT_TMP             INTEGER,
  OSOBA_KONTAKTOWA_NAZWISKO  VARCHAR(100) CHARACTER SET UTF8,
  OSOBA_KONTAKTOWA_IMIE      VARCHAR(100) CHARACTER SET UTF8,
  KONTAKT_TEL_1              VARCHAR(30) CHARACTER SET UTF8,
  NOSNOSC                    NUMERIC(18,4),
  NOSNOSC_2                  NUMERIC(18,4),
  NOSNOSC_3                  NUMERIC(18,4))
AS
BEGIN
  ID_WYJ = 0;
  PRODUCENT = '';
  KONTRAHENT = '';
  TYP_WAGI = '';
  RODZAJ_WAGI = '';
  TYP_CZUJNIKOW = '';
  LICZBA_CZUJNIKOW = 0;
  TYP_MIERNIKA = '';
  DLUGOSC_KABLA = 0;
  SYMBOL = '';
  DATA_REALIZACJI = NULL;
  NUMER_SERYJNY = '';
  STATUS_WAGI = '';
  ID_ADRES = 0;
  ADRES_MIASTO = '';
  ADRES_POCZTA = '';
  ADRES_ULICA = '';
  NOTATKA_WAGI = '';
  ID_KONTAKT_TMP = 0;
  OSOBA_KONTAKTOWA_NAZWISKO = '';
  OSOBA_KONTAKTOWA_IMIE = '';
  KONTAKT_TEL_1 = '';
  NOSNOSC = 0;
  NOSNOSC_2 = 0;
  NOSNOSC_3 = 0;
  -- a scale that does not exist leaves the values above
  SELECT W.ID, COALESCE(P.NAZWA, ''), COALESCE(K.NAZWA, ''), COALESCE(T.NAZWA, ''),
         COALESCE(R.NAZWA, ''), COALESCE(TC.NAZWA, ''), W.LICZBA_CZUJNIKOW,
         COALESCE(TM.NAZWA, ''), W.DLUGOSC_KABLA, COALESCE(W.SYMBOL, ''), W.DATA_REALIZACJI,
         W.NR_SERYJNY, COALESCE(S.NAZWA, ''), W.ID_ADRES, COALESCE(M.NAZWA, ''),
         COALESCE(A.POCZTA, ''), COALESCE(A.ULICA, ''), COALESCE(W.NOTATKA, ''),
         COALESCE(KO.ID, 0), COALESCE(KO.NAZWISKO, ''), COALESCE(KO.IMIE, ''),
         COALESCE(KO.TELEFON_1, ''), COALESCE(N.WARTOSC, 0), COALESCE(N.WARTOSC_2, 0),
         COALESCE(N.WARTOSC_3, 0)
    FROM WAGI W
    LEFT JOIN KLIENCI P ON P.ID = W.ID_PRODUCENT
    LEFT JOIN KLIENCI K ON K.ID = W.ID_KLIENT
    LEFT JOIN WAGI_RODZAJE R ON R.ID = W.ID_RODZAJ
    LEFT JOIN WAGI_TYPY T ON T.ID = R.ID_TYP_WAGI
    LEFT JOIN WAGI_TYPY_CZUJNIKOW TC ON TC.ID = W.ID_TYP_CZUJNIKA
    LEFT JOIN WAGI_TYPY_MIERNIKOW TM ON TM.ID = W.ID_TYP_MIERNIKA
    LEFT JOIN WAGI_STATUSY S ON S.ID = W.ID_STATUS
    LEFT JOIN ADRESY A ON A.ID = W.ID_ADRES
    LEFT JOIN MIASTA M ON M.ID = A.ID_MIASTO
    LEFT JOIN KONTAKTY KO ON KO.ID = W.ID_KONTAKT
    LEFT JOIN WAGI_NOSNOSCI N ON N.ID = W.ID_NOSNOSC
    WHERE W.ID = :ID_WAGA
    INTO :ID_WYJ, :PRODUCENT, :KONTRAHENT, :TYP_WAGI, :RODZAJ_WAGI, :TYP_CZUJNIKOW,
         :LICZBA_CZUJNIKOW, :TYP_MIERNIKA, :DLUGOSC_KABLA, :SYMBOL, :DATA_REALIZACJI,
         :NUMER_SERYJNY, :STATUS_WAGI, :ID_ADRES, :ADRES_MIASTO, :ADRES_POCZTA, :ADRES_ULICA,
         :NOTATKA_WAGI, :ID_KONTAKT_TMP, :OSOBA_KONTAKTOWA_NAZWISKO, :OSOBA_KONTAKTOWA_IMIE,
         :KONTAKT_TEL_1, :NOSNOSC, :NOSNOSC_2, :NOSNOSC_3;
  SUSPEND;
END^

-- ---------------------------------------------------------------------
-- The legal verification report.
--   TYP_LEGALIZACJI      the legal type
--   DATA_OD, DATA_DO     start and expiry
--   NOTATKA_LEGALIZACJI  the note (the description of its event)
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE RAPORT_LEGALIZACJA (ID_LEGALIZACJA INTEGER)
RETURNS (
  ID_WAGA                    INTEGER,
  ID_ZDARZENIE               INTEGER,
  TYP_LEGALIZACJI            VARCHAR(255) CHARACTER SET UTF8,
  DATA_OD                    TIMESTAMP,
  DATA_DO                    TIMESTAMP,
  NOTATKA_LEGALIZACJI        VARCHAR(2500) CHARACTER SET UTF8,
  PRODUCENT                  VARCHAR(255) CHARACTER SET UTF8,
  KONTRAHENT                 VARCHAR(255) CHARACTER SET UTF8,
  TYP_WAGI                   VARCHAR(255) CHARACTER SET UTF8,
  RODZAJ_WAGI                VARCHAR(255) CHARACTER SET UTF8,
  TYP_CZUJNIKOW              VARCHAR(255) CHARACTER SET UTF8,
  LICZBA_CZUJNIKOW           INTEGER,
  TYP_MIERNIKA               VARCHAR(255) CHARACTER SET UTF8,
  DLUGOSC_KABLA              INTEGER,
  SYMBOL                     VARCHAR(100) CHARACTER SET UTF8,
  DATA_REALIZACJI            TIMESTAMP,
  NUMER_SERYJNY              VARCHAR(100) CHARACTER SET UTF8,
  STATUS_WAGI                VARCHAR(255) CHARACTER SET UTF8,
  ID_ADRES                   INTEGER,
  ADRES_MIASTO               VARCHAR(100) CHARACTER SET UTF8,
  ADRES_POCZTA               VARCHAR(100) CHARACTER SET UTF8,
  ADRES_ULICA                VARCHAR(100) CHARACTER SET UTF8,
  NOTATKA_WAGI               VARCHAR(2500) CHARACTER SET UTF8,
  ID_KONTAKT_TMP             INTEGER,
  OSOBA_KONTAKTOWA_NAZWISKO  VARCHAR(100) CHARACTER SET UTF8,
  OSOBA_KONTAKTOWA_IMIE      VARCHAR(100) CHARACTER SET UTF8,
  KONTAKT_TEL_1              VARCHAR(30) CHARACTER SET UTF8,
  NOSNOSC                    NUMERIC(18,4),
  NOSNOSC_2                  NUMERIC(18,4),
  NOSNOSC_3                  NUMERIC(18,4))
AS
BEGIN
  ID_WAGA = NULL;
  ID_ZDARZENIE = NULL;
  TYP_LEGALIZACJI = NULL;
  DATA_OD = NULL;
  DATA_DO = NULL;
  NOTATKA_LEGALIZACJI = NULL;
  SELECT L.ID_WAGA, L.ID_ZDARZENIE, T.NAZWA, L.DATA_START, L.DATA_STOP, Z.OPIS
    FROM WAGI_LEGALIZACJE L
    LEFT JOIN LEGALIZACJE_TYPY T ON T.ID = L.ID_TYP_LEGALIZACJI
    LEFT JOIN ZDARZENIA Z ON Z.ID = L.ID_ZDARZENIE
    WHERE L.ID = :ID_LEGALIZACJA
    INTO :ID_WAGA, :ID_ZDARZENIE, :TYP_LEGALIZACJI, :DATA_OD, :DATA_DO, :NOTATKA_LEGALIZACJI;
  ID_WAGA = COALESCE(ID_WAGA, 0);
  ID_ZDARZENIE = COALESCE(ID_ZDARZENIE, 0);
  TYP_LEGALIZACJI = COALESCE(TYP_LEGALIZACJI, '');
  NOTATKA_LEGALIZACJI = COALESCE(NOTATKA_LEGALIZACJI, '');
  SELECT PRODUCENT, KONTRAHENT, TYP_WAGI, RODZAJ_WAGI, TYP_CZUJNIKOW, LICZBA_CZUJNIKOW,
         TYP_MIERNIKA, DLUGOSC_KABLA, SYMBOL, DATA_REALIZACJI, NUMER_SERYJNY, STATUS_WAGI,
         ID_ADRES, ADRES_MIASTO, ADRES_POCZTA, ADRES_ULICA, NOTATKA_WAGI, ID_KONTAKT_TMP,
         OSOBA_KONTAKTOWA_NAZWISKO, OSOBA_KONTAKTOWA_IMIE, KONTAKT_TEL_1, NOSNOSC, NOSNOSC_2,
         NOSNOSC_3
    FROM RAPORT_WAGA(:ID_WAGA)
    INTO :PRODUCENT, :KONTRAHENT, :TYP_WAGI, :RODZAJ_WAGI, :TYP_CZUJNIKOW, :LICZBA_CZUJNIKOW,
         :TYP_MIERNIKA, :DLUGOSC_KABLA, :SYMBOL, :DATA_REALIZACJI, :NUMER_SERYJNY, :STATUS_WAGI,
         :ID_ADRES, :ADRES_MIASTO, :ADRES_POCZTA, :ADRES_ULICA, :NOTATKA_WAGI, :ID_KONTAKT_TMP,
         :OSOBA_KONTAKTOWA_NAZWISKO, :OSOBA_KONTAKTOWA_IMIE, :KONTAKT_TEL_1, :NOSNOSC, :NOSNOSC_2,
         :NOSNOSC_3;
  SUSPEND;
END^

-- ---------------------------------------------------------------------
-- The installation report.
--   STATUS_MONTAZU   the status of its event
--   DATA_MONTAZU     installation date and time
--   DATA_PODLOZE     ground preparation day (NULL when not set)
--   NOTATKA_MONTAZU  the note (the description of its event)
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE RAPORT_MONTAZ (ID_MONTAZ INTEGER)
RETURNS (
  ID_WAGA                    INTEGER,
  ID_ZDARZENIE               INTEGER,
  STATUS_MONTAZU             VARCHAR(100) CHARACTER SET UTF8,
  DATA_MONTAZU               TIMESTAMP,
  DATA_PODLOZE               TIMESTAMP,
  NOTATKA_MONTAZU            VARCHAR(2500) CHARACTER SET UTF8,
  PRODUCENT                  VARCHAR(255) CHARACTER SET UTF8,
  KONTRAHENT                 VARCHAR(255) CHARACTER SET UTF8,
  TYP_WAGI                   VARCHAR(255) CHARACTER SET UTF8,
  RODZAJ_WAGI                VARCHAR(255) CHARACTER SET UTF8,
  TYP_CZUJNIKOW              VARCHAR(255) CHARACTER SET UTF8,
  LICZBA_CZUJNIKOW           INTEGER,
  TYP_MIERNIKA               VARCHAR(255) CHARACTER SET UTF8,
  DLUGOSC_KABLA              INTEGER,
  SYMBOL                     VARCHAR(100) CHARACTER SET UTF8,
  DATA_REALIZACJI            TIMESTAMP,
  NUMER_SERYJNY              VARCHAR(100) CHARACTER SET UTF8,
  STATUS_WAGI                VARCHAR(255) CHARACTER SET UTF8,
  ID_ADRES                   INTEGER,
  ADRES_MIASTO               VARCHAR(100) CHARACTER SET UTF8,
  ADRES_POCZTA               VARCHAR(100) CHARACTER SET UTF8,
  ADRES_ULICA                VARCHAR(100) CHARACTER SET UTF8,
  NOTATKA_WAGI               VARCHAR(2500) CHARACTER SET UTF8,
  ID_KONTAKT_TMP             INTEGER,
  OSOBA_KONTAKTOWA_NAZWISKO  VARCHAR(100) CHARACTER SET UTF8,
  OSOBA_KONTAKTOWA_IMIE      VARCHAR(100) CHARACTER SET UTF8,
  KONTAKT_TEL_1              VARCHAR(30) CHARACTER SET UTF8,
  NOSNOSC                    NUMERIC(18,4),
  NOSNOSC_2                  NUMERIC(18,4),
  NOSNOSC_3                  NUMERIC(18,4))
AS
BEGIN
  ID_WAGA = NULL;
  ID_ZDARZENIE = NULL;
  STATUS_MONTAZU = NULL;
  DATA_MONTAZU = NULL;
  DATA_PODLOZE = NULL;
  NOTATKA_MONTAZU = NULL;
  SELECT M.ID_WAGA, M.ID_ZDARZENIE, S.NAZWA, M.DATA_MONTAZU, M.DATA_PODLOZE, Z.OPIS
    FROM WAGI_MONTAZE M
    LEFT JOIN ZDARZENIA Z ON Z.ID = M.ID_ZDARZENIE
    LEFT JOIN ZDARZENIA_STATUSY S ON S.ID = Z.ID_STATUS
    WHERE M.ID = :ID_MONTAZ
    INTO :ID_WAGA, :ID_ZDARZENIE, :STATUS_MONTAZU, :DATA_MONTAZU, :DATA_PODLOZE, :NOTATKA_MONTAZU;
  ID_WAGA = COALESCE(ID_WAGA, 0);
  ID_ZDARZENIE = COALESCE(ID_ZDARZENIE, 0);
  STATUS_MONTAZU = COALESCE(STATUS_MONTAZU, '');
  NOTATKA_MONTAZU = COALESCE(NOTATKA_MONTAZU, '');
  SELECT PRODUCENT, KONTRAHENT, TYP_WAGI, RODZAJ_WAGI, TYP_CZUJNIKOW, LICZBA_CZUJNIKOW,
         TYP_MIERNIKA, DLUGOSC_KABLA, SYMBOL, DATA_REALIZACJI, NUMER_SERYJNY, STATUS_WAGI,
         ID_ADRES, ADRES_MIASTO, ADRES_POCZTA, ADRES_ULICA, NOTATKA_WAGI, ID_KONTAKT_TMP,
         OSOBA_KONTAKTOWA_NAZWISKO, OSOBA_KONTAKTOWA_IMIE, KONTAKT_TEL_1, NOSNOSC, NOSNOSC_2,
         NOSNOSC_3
    FROM RAPORT_WAGA(:ID_WAGA)
    INTO :PRODUCENT, :KONTRAHENT, :TYP_WAGI, :RODZAJ_WAGI, :TYP_CZUJNIKOW, :LICZBA_CZUJNIKOW,
         :TYP_MIERNIKA, :DLUGOSC_KABLA, :SYMBOL, :DATA_REALIZACJI, :NUMER_SERYJNY, :STATUS_WAGI,
         :ID_ADRES, :ADRES_MIASTO, :ADRES_POCZTA, :ADRES_ULICA, :NOTATKA_WAGI, :ID_KONTAKT_TMP,
         :OSOBA_KONTAKTOWA_NAZWISKO, :OSOBA_KONTAKTOWA_IMIE, :KONTAKT_TEL_1, :NOSNOSC, :NOSNOSC_2,
         :NOSNOSC_3;
  SUSPEND;
END^

-- ---------------------------------------------------------------------
-- The service report.
--   TYP_SERWISU      the service type
--   DATA_SERWISU     service date and time
--   STATUS_SERWISU   the status of its event
--   NOTATKA_SERWISU  the note (the description of its event)
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE RAPORT_SERWIS (ID_SERWIS INTEGER)
RETURNS (
  ID_WAGA                    INTEGER,
  ID_ZDARZENIE               INTEGER,
  TYP_SERWISU                VARCHAR(255) CHARACTER SET UTF8,
  DATA_SERWISU               TIMESTAMP,
  STATUS_SERWISU             VARCHAR(100) CHARACTER SET UTF8,
  NOTATKA_SERWISU            VARCHAR(2500) CHARACTER SET UTF8,
  PRODUCENT                  VARCHAR(255) CHARACTER SET UTF8,
  KONTRAHENT                 VARCHAR(255) CHARACTER SET UTF8,
  TYP_WAGI                   VARCHAR(255) CHARACTER SET UTF8,
  RODZAJ_WAGI                VARCHAR(255) CHARACTER SET UTF8,
  TYP_CZUJNIKOW              VARCHAR(255) CHARACTER SET UTF8,
  LICZBA_CZUJNIKOW           INTEGER,
  TYP_MIERNIKA               VARCHAR(255) CHARACTER SET UTF8,
  DLUGOSC_KABLA              INTEGER,
  SYMBOL                     VARCHAR(100) CHARACTER SET UTF8,
  DATA_REALIZACJI            TIMESTAMP,
  NUMER_SERYJNY              VARCHAR(100) CHARACTER SET UTF8,
  STATUS_WAGI                VARCHAR(255) CHARACTER SET UTF8,
  ID_ADRES                   INTEGER,
  ADRES_MIASTO               VARCHAR(100) CHARACTER SET UTF8,
  ADRES_POCZTA               VARCHAR(100) CHARACTER SET UTF8,
  ADRES_ULICA                VARCHAR(100) CHARACTER SET UTF8,
  NOTATKA_WAGI               VARCHAR(2500) CHARACTER SET UTF8,
  ID_KONTAKT_TMP             INTEGER,
  OSOBA_KONTAKTOWA_NAZWISKO  VARCHAR(100) CHARACTER SET UTF8,
  OSOBA_KONTAKTOWA_IMIE      VARCHAR(100) CHARACTER SET UTF8,
  KONTAKT_TEL_1              VARCHAR(30) CHARACTER SET UTF8,
  NOSNOSC                    NUMERIC(18,4),
  NOSNOSC_2                  NUMERIC(18,4),
  NOSNOSC_3                  NUMERIC(18,4))
AS
BEGIN
  ID_WAGA = NULL;
  ID_ZDARZENIE = NULL;
  TYP_SERWISU = NULL;
  DATA_SERWISU = NULL;
  STATUS_SERWISU = NULL;
  NOTATKA_SERWISU = NULL;
  SELECT SE.ID_WAGA, SE.ID_ZDARZENIE, T.NAZWA, SE.DATA_SERWISU, S.NAZWA, Z.OPIS
    FROM WAGI_SERWISY SE
    LEFT JOIN WAGI_TYPY_SERWISU T ON T.ID = SE.ID_TYP_SERWISU
    LEFT JOIN ZDARZENIA Z ON Z.ID = SE.ID_ZDARZENIE
    LEFT JOIN ZDARZENIA_STATUSY S ON S.ID = Z.ID_STATUS
    WHERE SE.ID = :ID_SERWIS
    INTO :ID_WAGA, :ID_ZDARZENIE, :TYP_SERWISU, :DATA_SERWISU, :STATUS_SERWISU, :NOTATKA_SERWISU;
  ID_WAGA = COALESCE(ID_WAGA, 0);
  ID_ZDARZENIE = COALESCE(ID_ZDARZENIE, 0);
  TYP_SERWISU = COALESCE(TYP_SERWISU, '');
  STATUS_SERWISU = COALESCE(STATUS_SERWISU, '');
  NOTATKA_SERWISU = COALESCE(NOTATKA_SERWISU, '');
  SELECT PRODUCENT, KONTRAHENT, TYP_WAGI, RODZAJ_WAGI, TYP_CZUJNIKOW, LICZBA_CZUJNIKOW,
         TYP_MIERNIKA, DLUGOSC_KABLA, SYMBOL, DATA_REALIZACJI, NUMER_SERYJNY, STATUS_WAGI,
         ID_ADRES, ADRES_MIASTO, ADRES_POCZTA, ADRES_ULICA, NOTATKA_WAGI, ID_KONTAKT_TMP,
         OSOBA_KONTAKTOWA_NAZWISKO, OSOBA_KONTAKTOWA_IMIE, KONTAKT_TEL_1, NOSNOSC, NOSNOSC_2,
         NOSNOSC_3
    FROM RAPORT_WAGA(:ID_WAGA)
    INTO :PRODUCENT, :KONTRAHENT, :TYP_WAGI, :RODZAJ_WAGI, :TYP_CZUJNIKOW, :LICZBA_CZUJNIKOW,
         :TYP_MIERNIKA, :DLUGOSC_KABLA, :SYMBOL, :DATA_REALIZACJI, :NUMER_SERYJNY, :STATUS_WAGI,
         :ID_ADRES, :ADRES_MIASTO, :ADRES_POCZTA, :ADRES_ULICA, :NOTATKA_WAGI, :ID_KONTAKT_TMP,
         :OSOBA_KONTAKTOWA_NAZWISKO, :OSOBA_KONTAKTOWA_IMIE, :KONTAKT_TEL_1, :NOSNOSC, :NOSNOSC_2,
         :NOSNOSC_3;
  SUSPEND;
END^

-- ---------------------------------------------------------------------
-- The production order report.
--   NUMER_SUBIEKT                      the order number
--   DATA_ROZPOCZECIA, DATA_ZAKONCZENIA start and end
--   KOLOR_FARBY                        the paint colour
--   NOTATKA_PRODUKCJI                  the note of the order
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE RAPORT_PRODUKCJA (ID_PRODUKCJA INTEGER)
RETURNS (
  ID_WAGA                    INTEGER,
  NUMER_SUBIEKT              VARCHAR(255) CHARACTER SET UTF8,
  DATA_ROZPOCZECIA           TIMESTAMP,
  DATA_ZAKONCZENIA           TIMESTAMP,
  KOLOR_FARBY                VARCHAR(100) CHARACTER SET UTF8,
  NOTATKA_PRODUKCJI          VARCHAR(2500) CHARACTER SET UTF8,
  PRODUCENT                  VARCHAR(255) CHARACTER SET UTF8,
  KONTRAHENT                 VARCHAR(255) CHARACTER SET UTF8,
  TYP_WAGI                   VARCHAR(255) CHARACTER SET UTF8,
  RODZAJ_WAGI                VARCHAR(255) CHARACTER SET UTF8,
  TYP_CZUJNIKOW              VARCHAR(255) CHARACTER SET UTF8,
  LICZBA_CZUJNIKOW           INTEGER,
  TYP_MIERNIKA               VARCHAR(255) CHARACTER SET UTF8,
  DLUGOSC_KABLA              INTEGER,
  SYMBOL                     VARCHAR(100) CHARACTER SET UTF8,
  DATA_REALIZACJI            TIMESTAMP,
  NUMER_SERYJNY              VARCHAR(100) CHARACTER SET UTF8,
  STATUS_WAGI                VARCHAR(255) CHARACTER SET UTF8,
  ID_ADRES                   INTEGER,
  ADRES_MIASTO               VARCHAR(100) CHARACTER SET UTF8,
  ADRES_POCZTA               VARCHAR(100) CHARACTER SET UTF8,
  ADRES_ULICA                VARCHAR(100) CHARACTER SET UTF8,
  NOTATKA_WAGI               VARCHAR(2500) CHARACTER SET UTF8,
  ID_KONTAKT_TMP             INTEGER,
  OSOBA_KONTAKTOWA_NAZWISKO  VARCHAR(100) CHARACTER SET UTF8,
  OSOBA_KONTAKTOWA_IMIE      VARCHAR(100) CHARACTER SET UTF8,
  KONTAKT_TEL_1              VARCHAR(30) CHARACTER SET UTF8,
  NOSNOSC                    NUMERIC(18,4),
  NOSNOSC_2                  NUMERIC(18,4),
  NOSNOSC_3                  NUMERIC(18,4))
AS
BEGIN
  ID_WAGA = NULL;
  NUMER_SUBIEKT = NULL;
  DATA_ROZPOCZECIA = NULL;
  DATA_ZAKONCZENIA = NULL;
  KOLOR_FARBY = NULL;
  NOTATKA_PRODUKCJI = NULL;
  SELECT P.ID_WAGA, P.NUMER_SUBIEKT, P.DATA_ROZPOCZECIA, P.DATA_ZAKONCZENIA, K.NAZWA, P.NOTATKA
    FROM WAGI_PRODUKCJE P
    LEFT JOIN WAGI_KOLORY K ON K.ID = P.ID_KOLOR
    WHERE P.ID = :ID_PRODUKCJA
    INTO :ID_WAGA, :NUMER_SUBIEKT, :DATA_ROZPOCZECIA, :DATA_ZAKONCZENIA, :KOLOR_FARBY,
         :NOTATKA_PRODUKCJI;
  ID_WAGA = COALESCE(ID_WAGA, 0);
  NUMER_SUBIEKT = COALESCE(NUMER_SUBIEKT, '');
  KOLOR_FARBY = COALESCE(KOLOR_FARBY, '');
  NOTATKA_PRODUKCJI = COALESCE(NOTATKA_PRODUKCJI, '');
  SELECT PRODUCENT, KONTRAHENT, TYP_WAGI, RODZAJ_WAGI, TYP_CZUJNIKOW, LICZBA_CZUJNIKOW,
         TYP_MIERNIKA, DLUGOSC_KABLA, SYMBOL, DATA_REALIZACJI, NUMER_SERYJNY, STATUS_WAGI,
         ID_ADRES, ADRES_MIASTO, ADRES_POCZTA, ADRES_ULICA, NOTATKA_WAGI, ID_KONTAKT_TMP,
         OSOBA_KONTAKTOWA_NAZWISKO, OSOBA_KONTAKTOWA_IMIE, KONTAKT_TEL_1, NOSNOSC, NOSNOSC_2,
         NOSNOSC_3
    FROM RAPORT_WAGA(:ID_WAGA)
    INTO :PRODUCENT, :KONTRAHENT, :TYP_WAGI, :RODZAJ_WAGI, :TYP_CZUJNIKOW, :LICZBA_CZUJNIKOW,
         :TYP_MIERNIKA, :DLUGOSC_KABLA, :SYMBOL, :DATA_REALIZACJI, :NUMER_SERYJNY, :STATUS_WAGI,
         :ID_ADRES, :ADRES_MIASTO, :ADRES_POCZTA, :ADRES_ULICA, :NOTATKA_WAGI, :ID_KONTAKT_TMP,
         :OSOBA_KONTAKTOWA_NAZWISKO, :OSOBA_KONTAKTOWA_IMIE, :KONTAKT_TEL_1, :NOSNOSC, :NOSNOSC_2,
         :NOSNOSC_3;
  SUSPEND;
END^

-- ---------------------------------------------------------------------
-- The people of an event for the installation and service reports, by
-- surname and first name
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE RAPORT_UZYTK_DLA_ZDARZENIA (ID_ZDARZENIE INTEGER)
RETURNS (
  IMIE      VARCHAR(100) CHARACTER SET UTF8,
  NAZWISKO  VARCHAR(100) CHARACTER SET UTF8)
AS
BEGIN
  FOR SELECT U.IMIE, U.NAZWISKO
        FROM ZDARZENIA_UZYTKOWNICY ZU
        JOIN UZYTKOWNICY U ON U.ID = ZU.ID_UZYTKOWNIK
        WHERE ZU.ID_ZDARZENIE = :ID_ZDARZENIE AND U.ID > 0
        ORDER BY U.NAZWISKO, U.IMIE, U.ID
    INTO :IMIE, :NAZWISKO
  DO
    SUSPEND;
END^

SET TERM ; ^
