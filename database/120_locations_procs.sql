-- Stored procedures of locations.
-- They run after every table exists, so they may read any table.
--
-- Saving procedures take ID (0 adds, a positive id changes that row) and
-- return NEW_ID: the saved row id, -1 when the name already exists at
-- that level (countries over all, regions within their country, cities
-- within their region), 0 when nothing was saved. Names are compared with
-- the case-insensitive Polish collation of their domain.
-- Deleting procedures delete one row; a row still in use (a country with
-- regions, a region with cities, a city of an address) is refused by the
-- foreign keys and the call fails, as it does for an id that names no row
-- (E_REKORD_NIE_ISTNIEJE).

SET TERM ^ ;

-- ---------------------------------------------------------------------
-- Countries
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE KRAJ_DODAJ (
  ID     INTEGER,
  NAZWA  D_NAZWA255)
RETURNS (NEW_ID INTEGER)
AS
BEGIN
  NEW_ID = 0;
  IF (TRIM(COALESCE(:NAZWA, '')) = '') THEN
    EXIT;
  IF (EXISTS(SELECT 1 FROM KRAJE K
             WHERE K.NAZWA = :NAZWA AND K.ID <> COALESCE(:ID, 0))) THEN
  BEGIN
    NEW_ID = -1;
    EXIT;
  END
  IF (COALESCE(:ID, 0) > 0) THEN
  BEGIN
    UPDATE KRAJE SET NAZWA = :NAZWA WHERE ID = :ID;
    IF (ROW_COUNT > 0) THEN
      NEW_ID = :ID;
  END
  ELSE
    INSERT INTO KRAJE (NAZWA) VALUES (:NAZWA) RETURNING ID INTO :NEW_ID;
END^

CREATE OR ALTER PROCEDURE KRAJ_USUN (ID INTEGER)
AS
BEGIN
  DELETE FROM KRAJE WHERE ID = :ID;
  IF (ROW_COUNT = 0) THEN EXCEPTION E_REKORD_NIE_ISTNIEJE;
END^

CREATE OR ALTER PROCEDURE KRAJ_POBIERZ_LISTE
RETURNS (
  ID     INTEGER,
  NAZWA  VARCHAR(255) CHARACTER SET UTF8)
AS
BEGIN
  FOR SELECT K.ID, K.NAZWA FROM KRAJE K
      ORDER BY K.NAZWA, K.ID
      INTO :ID, :NAZWA
  DO
    SUSPEND;
END^

-- ---------------------------------------------------------------------
-- Regions. An existing region saved with ID_KRAJ 0 stays in its country;
-- with a positive ID_KRAJ it moves to that country.
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE REGION_DODAJ (
  ID       INTEGER,
  ID_KRAJ  INTEGER,
  NAZWA    D_NAZWA255)
RETURNS (NEW_ID INTEGER)
AS
DECLARE VARIABLE KRAJ INTEGER;
BEGIN
  NEW_ID = 0;
  IF (TRIM(COALESCE(:NAZWA, '')) = '') THEN
    EXIT;
  KRAJ = COALESCE(:ID_KRAJ, 0);
  IF (COALESCE(:ID, 0) > 0) THEN
  BEGIN
    IF (NOT EXISTS(SELECT 1 FROM REGIONY R WHERE R.ID = :ID)) THEN
      EXIT;
    IF (KRAJ <= 0) THEN
      SELECT R.ID_KRAJ FROM REGIONY R WHERE R.ID = :ID INTO :KRAJ;
  END
  IF (NOT EXISTS(SELECT 1 FROM KRAJE K WHERE K.ID = :KRAJ)) THEN
    EXIT;
  IF (EXISTS(SELECT 1 FROM REGIONY R
             WHERE R.ID_KRAJ = :KRAJ AND R.NAZWA = :NAZWA
               AND R.ID <> COALESCE(:ID, 0))) THEN
  BEGIN
    NEW_ID = -1;
    EXIT;
  END
  IF (COALESCE(:ID, 0) > 0) THEN
  BEGIN
    UPDATE REGIONY SET NAZWA = :NAZWA, ID_KRAJ = :KRAJ WHERE ID = :ID;
    NEW_ID = :ID;
  END
  ELSE
    INSERT INTO REGIONY (ID_KRAJ, NAZWA) VALUES (:KRAJ, :NAZWA)
      RETURNING ID INTO :NEW_ID;
END^

CREATE OR ALTER PROCEDURE REGION_USUN (ID INTEGER)
AS
BEGIN
  DELETE FROM REGIONY WHERE ID = :ID;
  IF (ROW_COUNT = 0) THEN EXCEPTION E_REKORD_NIE_ISTNIEJE;
END^

-- The regions of a country; ID_KRAJ 0 lists the regions of every country.
CREATE OR ALTER PROCEDURE REGION_POBIERZ_BY_KRAJ (ID_KRAJ INTEGER)
RETURNS (
  ID     INTEGER,
  NAZWA  VARCHAR(255) CHARACTER SET UTF8)
AS
BEGIN
  IF (COALESCE(:ID_KRAJ, 0) = 0) THEN
    FOR SELECT R.ID, R.NAZWA FROM REGIONY R
        ORDER BY R.NAZWA, R.ID
        INTO :ID, :NAZWA
    DO
      SUSPEND;
  ELSE
    FOR SELECT R.ID, R.NAZWA FROM REGIONY R
        WHERE R.ID_KRAJ = :ID_KRAJ
        ORDER BY R.NAZWA, R.ID
        INTO :ID, :NAZWA
    DO
      SUSPEND;
END^

-- ---------------------------------------------------------------------
-- Cities. An existing city saved with ID_REGION 0 stays in its region;
-- with a positive ID_REGION it moves to that region.
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE MIASTO_DODAJ (
  ID         INTEGER,
  NAZWA      D_NAZWA100,
  ID_REGION  INTEGER)
RETURNS (NEW_ID INTEGER)
AS
DECLARE VARIABLE REGION INTEGER;
BEGIN
  NEW_ID = 0;
  IF (TRIM(COALESCE(:NAZWA, '')) = '') THEN
    EXIT;
  REGION = COALESCE(:ID_REGION, 0);
  IF (COALESCE(:ID, 0) > 0) THEN
  BEGIN
    IF (NOT EXISTS(SELECT 1 FROM MIASTA M WHERE M.ID = :ID)) THEN
      EXIT;
    IF (REGION <= 0) THEN
      SELECT M.ID_REGION FROM MIASTA M WHERE M.ID = :ID INTO :REGION;
  END
  IF (NOT EXISTS(SELECT 1 FROM REGIONY R WHERE R.ID = :REGION)) THEN
    EXIT;
  IF (EXISTS(SELECT 1 FROM MIASTA M
             WHERE M.ID_REGION = :REGION AND M.NAZWA = :NAZWA
               AND M.ID <> COALESCE(:ID, 0))) THEN
  BEGIN
    NEW_ID = -1;
    EXIT;
  END
  IF (COALESCE(:ID, 0) > 0) THEN
  BEGIN
    UPDATE MIASTA SET NAZWA = :NAZWA, ID_REGION = :REGION WHERE ID = :ID;
    NEW_ID = :ID;
  END
  ELSE
    INSERT INTO MIASTA (ID_REGION, NAZWA) VALUES (:REGION, :NAZWA)
      RETURNING ID INTO :NEW_ID;
END^

CREATE OR ALTER PROCEDURE MIASTO_USUN (ID INTEGER)
AS
BEGIN
  DELETE FROM MIASTA WHERE ID = :ID;
  IF (ROW_COUNT = 0) THEN EXCEPTION E_REKORD_NIE_ISTNIEJE;
END^

-- The cities of a region whose names contain the text (every city of the
-- region for an empty text). The text is matched as plain characters.
CREATE OR ALTER PROCEDURE MIASTO_POBIERZ_BY_REGION (
  ID_REGION  INTEGER,
  TEXT       VARCHAR(255) CHARACTER SET UTF8)
RETURNS (
  ID     INTEGER,
  NAZWA  VARCHAR(100) CHARACTER SET UTF8)
AS
BEGIN
  FOR SELECT M.ID, M.NAZWA FROM MIASTA M
      WHERE M.ID_REGION = :ID_REGION
        AND (COALESCE(:TEXT, '') = '' OR M.NAZWA CONTAINING :TEXT)
      ORDER BY M.NAZWA, M.ID
      INTO :ID, :NAZWA
  DO
    SUSPEND;
END^

SET TERM ; ^
