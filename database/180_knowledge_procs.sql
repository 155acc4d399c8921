-- =====================================================================
-- Tremola database - 180_knowledge_procs.sql
-- Stored procedures of the knowledge base: the type list, the fields of
-- a type, the elements of a type with their values, saving and deleting
-- types, fields, values and elements.
-- They run after every table exists, so they may read any table.
--
-- How the server keeps the knowledge base:
--   * Slots. Slot n of every procedure (POLE_n, WARTOSC_n, ID_WARTOSC_n)
--     and row n of WIEDZA_POBIERZ_POLA_BY_TYP is the n-th field of the
--     type in creation order (by ID), the same order everywhere. The
--     description field (OPIS 1) is not a slot, it has columns of its own.
--   * Removed fields. A field removed in the type window is deleted when
--     the type is saved, together with its values, so a type never holds
--     more than five fields. A sixth field is refused, and so is the
--     address flag on a second active field of the type. Removing a field
--     that was never stored (USUN 1 with ID 0) does nothing.
--   * The description field. Every type has one from its creation on, so
--     every element gets its number from its description value, also in
--     a type without a description. Saving the type without a
--     description makes the field inactive (OPIS of the type 0, POLE_OPIS
--     empty) and keeps its values for a later change of mind.
--   * Values. WIEDZA_DODAJ_ELEM with a field id of 0 or less (a slot the
--     type lacks) stores nothing and returns the element number as it
--     came. A value for a field of another type than its element is
--     refused.
--   * Search. WIEDZA_POBIERZ_ELEM with a text keeps the elements one of
--     whose shown values (those of active fields with a name and the
--     description when active) contains the text as a literal substring,
--     whatever the letter case. CONTAINING knows no wildcards, so per
--     cent signs, underscores and quotes are plain characters.
--   * Deletes. A type that still has elements cannot be deleted (its
--     foreign key refuses). Deleting procedures raise
--     E_REKORD_NIE_ISTNIEJE for an id that names no row.
--
-- Refusals of the field and value procedures raise E_WIEDZA_ODMOWA with
-- the reason, so that the whole save of the caller is rolled back.
-- Procedures that return one row end with SUSPEND, so that both
-- EXECUTE PROCEDURE X and SELECT FROM X work.
-- =====================================================================

CREATE OR ALTER EXCEPTION E_WIEDZA_ODMOWA 'Baza wiedzy - operacja odrzucona';

SET TERM ^ ;

-- ---------------------------------------------------------------------
-- The slots of a type: the ids of its first five fields in creation
-- order and of its description field (0 where missing), and their names
-- as shown (empty for an inactive field or a missing slot).
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE WIEDZA_POLA_SLOTY (ID_TYP INTEGER)
RETURNS (
  ID_1        INTEGER,
  ID_2        INTEGER,
  ID_3        INTEGER,
  ID_4        INTEGER,
  ID_5        INTEGER,
  ID_OPIS     INTEGER,
  NAZWA_1     VARCHAR(30) CHARACTER SET UTF8,
  NAZWA_2     VARCHAR(30) CHARACTER SET UTF8,
  NAZWA_3     VARCHAR(30) CHARACTER SET UTF8,
  NAZWA_4     VARCHAR(30) CHARACTER SET UTF8,
  NAZWA_5     VARCHAR(30) CHARACTER SET UTF8,
  NAZWA_OPIS  VARCHAR(30) CHARACTER SET UTF8)
AS
DECLARE VARIABLE N INTEGER;
DECLARE VARIABLE F INTEGER;
DECLARE VARIABLE NM VARCHAR(30) CHARACTER SET UTF8;
DECLARE VARIABLE A SMALLINT;
BEGIN
  ID_1 = 0; ID_2 = 0; ID_3 = 0; ID_4 = 0; ID_5 = 0; ID_OPIS = 0;
  NAZWA_1 = ''; NAZWA_2 = ''; NAZWA_3 = ''; NAZWA_4 = ''; NAZWA_5 = ''; NAZWA_OPIS = '';
  N = 0;
  FOR SELECT P.ID, P.NAZWA, P.AKTYWNY FROM WIEDZA_POLA P
       WHERE P.ID_TYP = :ID_TYP AND P.OPIS = 0
       ORDER BY P.ID
      INTO :F, :NM, :A
  DO
  BEGIN
    N = N + 1;
    IF (A = 0) THEN NM = '';
    IF (N = 1) THEN BEGIN ID_1 = F; NAZWA_1 = NM; END
    ELSE IF (N = 2) THEN BEGIN ID_2 = F; NAZWA_2 = NM; END
    ELSE IF (N = 3) THEN BEGIN ID_3 = F; NAZWA_3 = NM; END
    ELSE IF (N = 4) THEN BEGIN ID_4 = F; NAZWA_4 = NM; END
    ELSE IF (N = 5) THEN BEGIN ID_5 = F; NAZWA_5 = NM; END
    ELSE LEAVE;
  END
  SELECT FIRST 1 P.ID, IIF(P.AKTYWNY = 1, P.NAZWA, '') FROM WIEDZA_POLA P
   WHERE P.ID_TYP = :ID_TYP AND P.OPIS = 1
   ORDER BY P.ID
    INTO :ID_OPIS, :NAZWA_OPIS;
  SUSPEND;
END^

-- ---------------------------------------------------------------------
-- Types by name, those whose name contains TEXT (all for an empty TEXT),
-- with the id of their description field and OPIS 1 when it is active
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE WIEDZA_TYP_POBIERZ_LISTE (TEXT VARCHAR(255) CHARACTER SET UTF8)
RETURNS (
  ID       INTEGER,
  NAZWA    VARCHAR(255) CHARACTER SET UTF8,
  ID_OPIS  INTEGER,
  OPIS     INTEGER)
AS
BEGIN
  TEXT = COALESCE(TRIM(TEXT), '');
  FOR SELECT T.ID, T.NAZWA,
             COALESCE((SELECT FIRST 1 P.ID FROM WIEDZA_POLA P
                        WHERE P.ID_TYP = T.ID AND P.OPIS = 1 ORDER BY P.ID), 0),
             COALESCE((SELECT FIRST 1 P.AKTYWNY FROM WIEDZA_POLA P
                        WHERE P.ID_TYP = T.ID AND P.OPIS = 1 ORDER BY P.ID), 0)
        FROM WIEDZA_TYPY T
       WHERE :TEXT = '' OR T.NAZWA CONTAINING :TEXT
       ORDER BY T.NAZWA, T.ID
      INTO :ID, :NAZWA, :ID_OPIS, :OPIS
  DO
    SUSPEND;
END^

-- ---------------------------------------------------------------------
-- The fields of a type other than its description, in slot order
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE WIEDZA_POBIERZ_POLA_BY_TYP (ID_TYP INTEGER)
RETURNS (
  ID       INTEGER,
  NAZWA    VARCHAR(30) CHARACTER SET UTF8,
  AKTYWNY  INTEGER,
  ADRES    INTEGER)
AS
BEGIN
  FOR SELECT P.ID, P.NAZWA, P.AKTYWNY, P.ADRES FROM WIEDZA_POLA P
       WHERE P.ID_TYP = :ID_TYP AND P.OPIS = 0
       ORDER BY P.ID
      INTO :ID, :NAZWA, :AKTYWNY, :ADRES
  DO
    SUSPEND;
END^

-- ---------------------------------------------------------------------
-- The column captions of the element list of a type: the names of its
-- slots and of its description, empty where the column stays hidden
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE WIEDZA_POBIERZ_NAZWY_POL (ID_TYP INTEGER)
RETURNS (
  POLE_OPIS  VARCHAR(30) CHARACTER SET UTF8,
  POLE_4     VARCHAR(30) CHARACTER SET UTF8,
  POLE_5     VARCHAR(30) CHARACTER SET UTF8,
  POLE_3     VARCHAR(30) CHARACTER SET UTF8,
  POLE_2     VARCHAR(30) CHARACTER SET UTF8,
  POLE_1     VARCHAR(30) CHARACTER SET UTF8)
AS
DECLARE VARIABLE F INTEGER;
BEGIN
  EXECUTE PROCEDURE WIEDZA_POLA_SLOTY (:ID_TYP)
    RETURNING_VALUES :F, :F, :F, :F, :F, :F, :POLE_1, :POLE_2, :POLE_3, :POLE_4, :POLE_5, :POLE_OPIS;
  SUSPEND;
END^

-- ---------------------------------------------------------------------
-- The elements of a type in the order they were made, one row each with
-- the values of the five slots and of the description and their ids
-- (0 and an empty text where an element has no value). With a TEXT only
-- the elements one of whose shown values contains it.
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE WIEDZA_POBIERZ_ELEM (
  TEXT    VARCHAR(255) CHARACTER SET UTF8,
  ID_TYP  INTEGER)
RETURNS (
  ID_WARTOSC_1     INTEGER,
  ID_WARTOSC_2     INTEGER,
  ID_WARTOSC_3     INTEGER,
  ID_WARTOSC_4     INTEGER,
  ID_WARTOSC_5     INTEGER,
  ID_WARTOSC_OPIS  INTEGER,
  WARTOSC_1        VARCHAR(255) CHARACTER SET UTF8,
  WARTOSC_2        VARCHAR(255) CHARACTER SET UTF8,
  WARTOSC_3        VARCHAR(255) CHARACTER SET UTF8,
  WARTOSC_4        VARCHAR(255) CHARACTER SET UTF8,
  WARTOSC_5        VARCHAR(255) CHARACTER SET UTF8,
  WARTOSC_OPIS     VARCHAR(255) CHARACTER SET UTF8,
  NUMER            INTEGER)
AS
DECLARE VARIABLE F1 INTEGER;
DECLARE VARIABLE F2 INTEGER;
DECLARE VARIABLE F3 INTEGER;
DECLARE VARIABLE F4 INTEGER;
DECLARE VARIABLE F5 INTEGER;
DECLARE VARIABLE FO INTEGER;
DECLARE VARIABLE N1 VARCHAR(30) CHARACTER SET UTF8;
DECLARE VARIABLE N2 VARCHAR(30) CHARACTER SET UTF8;
DECLARE VARIABLE N3 VARCHAR(30) CHARACTER SET UTF8;
DECLARE VARIABLE N4 VARCHAR(30) CHARACTER SET UTF8;
DECLARE VARIABLE N5 VARCHAR(30) CHARACTER SET UTF8;
DECLARE VARIABLE NOP VARCHAR(30) CHARACTER SET UTF8;
BEGIN
  TEXT = COALESCE(TEXT, '');
  EXECUTE PROCEDURE WIEDZA_POLA_SLOTY (:ID_TYP)
    RETURNING_VALUES :F1, :F2, :F3, :F4, :F5, :FO, :N1, :N2, :N3, :N4, :N5, :NOP;
  FOR SELECT E.NUMER,
             COALESCE(V1.ID, 0), COALESCE(V2.ID, 0), COALESCE(V3.ID, 0),
             COALESCE(V4.ID, 0), COALESCE(V5.ID, 0), COALESCE(VO.ID, 0),
             COALESCE(V1.WARTOSC, ''), COALESCE(V2.WARTOSC, ''), COALESCE(V3.WARTOSC, ''),
             COALESCE(V4.WARTOSC, ''), COALESCE(V5.WARTOSC, ''), COALESCE(VO.WARTOSC, '')
        FROM WIEDZA_ELEMENTY E
        LEFT JOIN WIEDZA_WARTOSCI V1 ON V1.NUMER = E.NUMER AND V1.ID_POLE = :F1
        LEFT JOIN WIEDZA_WARTOSCI V2 ON V2.NUMER = E.NUMER AND V2.ID_POLE = :F2
        LEFT JOIN WIEDZA_WARTOSCI V3 ON V3.NUMER = E.NUMER AND V3.ID_POLE = :F3
        LEFT JOIN WIEDZA_WARTOSCI V4 ON V4.NUMER = E.NUMER AND V4.ID_POLE = :F4
        LEFT JOIN WIEDZA_WARTOSCI V5 ON V5.NUMER = E.NUMER AND V5.ID_POLE = :F5
        LEFT JOIN WIEDZA_WARTOSCI VO ON VO.NUMER = E.NUMER AND VO.ID_POLE = :FO
       WHERE E.ID_TYP = :ID_TYP
       ORDER BY E.NUMER
      INTO :NUMER,
           :ID_WARTOSC_1, :ID_WARTOSC_2, :ID_WARTOSC_3, :ID_WARTOSC_4, :ID_WARTOSC_5, :ID_WARTOSC_OPIS,
           :WARTOSC_1, :WARTOSC_2, :WARTOSC_3, :WARTOSC_4, :WARTOSC_5, :WARTOSC_OPIS
  DO
  BEGIN
    IF (CHAR_LENGTH(TEXT) = 0
        OR (N1 <> '' AND WARTOSC_1 CONTAINING :TEXT)
        OR (N2 <> '' AND WARTOSC_2 CONTAINING :TEXT)
        OR (N3 <> '' AND WARTOSC_3 CONTAINING :TEXT)
        OR (N4 <> '' AND WARTOSC_4 CONTAINING :TEXT)
        OR (N5 <> '' AND WARTOSC_5 CONTAINING :TEXT)
        OR (NOP <> '' AND WARTOSC_OPIS CONTAINING :TEXT)) THEN
      SUSPEND;
  END
END^

-- ---------------------------------------------------------------------
-- Adds (ID 0) or renames a type. The name is unique, compared without
-- letter case. A new type gets its description field (active) at once.
-- NEW_ID: the id, -1 for an existing name, 0 for a blank name or a type
-- to rename that does not exist.
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE WIEDZA_TYP_DODAJ (
  NAZWA  D_NAZWA255,
  ID     INTEGER)
RETURNS (NEW_ID INTEGER)
AS
BEGIN
  NEW_ID = 0;
  ID = COALESCE(ID, 0);
  IF (COALESCE(TRIM(NAZWA), '') = '') THEN EXIT;
  IF (EXISTS (SELECT 1 FROM WIEDZA_TYPY T WHERE T.NAZWA = :NAZWA AND T.ID <> :ID)) THEN
  BEGIN
    NEW_ID = -1;
    EXIT;
  END
  IF (ID <= 0) THEN
  BEGIN
    INSERT INTO WIEDZA_TYPY (NAZWA) VALUES (:NAZWA) RETURNING ID INTO :NEW_ID;
    INSERT INTO WIEDZA_POLA (ID_TYP, NAZWA, OPIS, ADRES, AKTYWNY)
      VALUES (:NEW_ID, 'Opis', 1, 0, 1);
  END
  ELSE
  BEGIN
    UPDATE WIEDZA_TYPY SET NAZWA = :NAZWA WHERE ID = :ID;
    IF (ROW_COUNT > 0) THEN NEW_ID = ID;
  END
END^

-- ---------------------------------------------------------------------
-- One field of a type, as the type window saves it:
--   OPIS 1   the description field, made when missing, active unless
--            USUN is 1 (its values stay)
--   USUN 1   removes the stored field ID with its values (nothing for ID 0)
--   ID 0     adds a field (refused for a sixth field)
--   ID > 0   renames the field and sets its address flag
-- ADRES 1 is refused while another active field of the type has it.
-- NEW_ID: the id of the field saved, 0 when nothing was stored.
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE WIEDZA_DODAJ_POLE (
  OPIS        INTEGER,
  USUN        INTEGER,
  ID          INTEGER,
  NAZWA_POLA  D_NAZWA30,
  ADRES       INTEGER,
  ID_TYP      INTEGER)
RETURNS (NEW_ID INTEGER)
AS
DECLARE VARIABLE AKT SMALLINT;
BEGIN
  NEW_ID = 0;
  ID = COALESCE(ID, 0);
  OPIS = COALESCE(OPIS, 0);
  USUN = COALESCE(USUN, 0);
  ADRES = COALESCE(ADRES, 0);
  IF (NOT EXISTS (SELECT 1 FROM WIEDZA_TYPY T WHERE T.ID = :ID_TYP)) THEN
    EXCEPTION E_REKORD_NIE_ISTNIEJE;

  IF (OPIS > 0) THEN
  BEGIN
    AKT = IIF(USUN > 0, 0, 1);
    SELECT FIRST 1 P.ID FROM WIEDZA_POLA P
     WHERE P.ID_TYP = :ID_TYP AND P.OPIS = 1
     ORDER BY P.ID
      INTO :NEW_ID;
    IF (NEW_ID > 0) THEN
      UPDATE WIEDZA_POLA SET AKTYWNY = :AKT WHERE ID = :NEW_ID;
    ELSE
      INSERT INTO WIEDZA_POLA (ID_TYP, NAZWA, OPIS, ADRES, AKTYWNY)
        VALUES (:ID_TYP, 'Opis', 1, 0, :AKT)
        RETURNING ID INTO :NEW_ID;
    EXIT;
  END

  IF (USUN > 0) THEN
  BEGIN
    IF (ID <= 0) THEN EXIT;
    DELETE FROM WIEDZA_POLA WHERE ID = :ID AND ID_TYP = :ID_TYP AND OPIS = 0;
    IF (ROW_COUNT = 0) THEN EXCEPTION E_REKORD_NIE_ISTNIEJE;
    EXIT;
  END

  IF (COALESCE(TRIM(NAZWA_POLA), '') = '') THEN
    EXCEPTION E_WIEDZA_ODMOWA 'Pole bez nazwy';
  IF (ADRES > 0 AND EXISTS (SELECT 1 FROM WIEDZA_POLA P
                             WHERE P.ID_TYP = :ID_TYP AND P.ADRES = 1 AND P.AKTYWNY = 1
                               AND P.ID <> :ID)) THEN
    EXCEPTION E_WIEDZA_ODMOWA 'Typ ma juz pole adresu';
  IF (ID <= 0) THEN
  BEGIN
    IF ((SELECT COUNT(*) FROM WIEDZA_POLA P WHERE P.ID_TYP = :ID_TYP AND P.OPIS = 0) >= 5) THEN
      EXCEPTION E_WIEDZA_ODMOWA 'Typ ma juz piec pol';
    INSERT INTO WIEDZA_POLA (ID_TYP, NAZWA, OPIS, ADRES, AKTYWNY)
      VALUES (:ID_TYP, :NAZWA_POLA, 0, IIF(:ADRES > 0, 1, 0), 1)
      RETURNING ID INTO :NEW_ID;
  END
  ELSE
  BEGIN
    UPDATE WIEDZA_POLA SET NAZWA = :NAZWA_POLA, ADRES = IIF(:ADRES > 0, 1, 0), AKTYWNY = 1
     WHERE ID = :ID AND ID_TYP = :ID_TYP AND OPIS = 0;
    IF (ROW_COUNT = 0) THEN EXCEPTION E_REKORD_NIE_ISTNIEJE;
    NEW_ID = ID;
  END
END^

-- ---------------------------------------------------------------------
-- Deletes a type with its fields. Refused while the type has elements.
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE WIEDZA_USUN_TYP (ID INTEGER)
AS
BEGIN
  DELETE FROM WIEDZA_TYPY WHERE ID = :ID;
  IF (ROW_COUNT = 0) THEN EXCEPTION E_REKORD_NIE_ISTNIEJE;
END^

-- ---------------------------------------------------------------------
-- Stores one value of an element. ID_BAZA_WIEDZY is the field, ID the
-- value (0 for a new one), NUMER the element (0 makes a new element of
-- the field type). NOWY_NUMER is the element number, NEW_ID the value.
-- A field id of 0 or less stores nothing (NOWY_NUMER = NUMER, NEW_ID 0).
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE WIEDZA_DODAJ_ELEM (
  NUMER           INTEGER,
  WARTOSC         D_NAZWA255,
  ID_BAZA_WIEDZY  INTEGER,
  ID              INTEGER)
RETURNS (
  NOWY_NUMER  INTEGER,
  NEW_ID      INTEGER)
AS
DECLARE VARIABLE TYP_POLA INTEGER;
DECLARE VARIABLE TYP_ELEM INTEGER;
BEGIN
  NUMER = COALESCE(NUMER, 0);
  ID = COALESCE(ID, 0);
  NOWY_NUMER = NUMER;
  NEW_ID = 0;
  IF (COALESCE(ID_BAZA_WIEDZY, 0) <= 0) THEN EXIT;
  TYP_POLA = NULL;
  SELECT P.ID_TYP FROM WIEDZA_POLA P WHERE P.ID = :ID_BAZA_WIEDZY INTO :TYP_POLA;
  IF (TYP_POLA IS NULL) THEN EXCEPTION E_REKORD_NIE_ISTNIEJE;
  IF (NUMER <= 0) THEN
    INSERT INTO WIEDZA_ELEMENTY (ID_TYP) VALUES (:TYP_POLA) RETURNING NUMER INTO :NOWY_NUMER;
  ELSE
  BEGIN
    TYP_ELEM = NULL;
    SELECT E.ID_TYP FROM WIEDZA_ELEMENTY E WHERE E.NUMER = :NUMER INTO :TYP_ELEM;
    IF (TYP_ELEM IS NULL) THEN EXCEPTION E_REKORD_NIE_ISTNIEJE;
    IF (TYP_ELEM <> TYP_POLA) THEN
      EXCEPTION E_WIEDZA_ODMOWA 'Pole innego typu niz element';
  END
  WARTOSC = COALESCE(WARTOSC, '');
  IF (ID > 0) THEN
  BEGIN
    UPDATE WIEDZA_WARTOSCI SET WARTOSC = :WARTOSC
     WHERE ID = :ID AND NUMER = :NOWY_NUMER AND ID_POLE = :ID_BAZA_WIEDZY;
    IF (ROW_COUNT = 0) THEN EXCEPTION E_REKORD_NIE_ISTNIEJE;
    NEW_ID = ID;
  END
  ELSE
    UPDATE OR INSERT INTO WIEDZA_WARTOSCI (NUMER, ID_POLE, WARTOSC)
      VALUES (:NOWY_NUMER, :ID_BAZA_WIEDZY, :WARTOSC)
      MATCHING (NUMER, ID_POLE)
      RETURNING ID INTO :NEW_ID;
END^

-- ---------------------------------------------------------------------
-- Deletes an element with its values
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE WIEDZA_USUN_ELEM (NUMER INTEGER)
AS
BEGIN
  DELETE FROM WIEDZA_ELEMENTY WHERE NUMER = :NUMER;
  IF (ROW_COUNT = 0) THEN EXCEPTION E_REKORD_NIE_ISTNIEJE;
END^

SET TERM ; ^
