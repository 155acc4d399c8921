-- =====================================================================
-- Tremola database - 010_core.sql
-- Shared objects used by every later script: the collation for names,
-- the column domains and the exceptions. Runs first.
--
-- Conventions of all scripts (see README.md):
--   * every table has an INTEGER primary key ID filled from its own
--     generator GEN_<TABLE>_ID by a BEFORE INSERT trigger <TABLE>_BI when
--     the inserted ID is NULL or not greater than 0, so procedures insert
--     without an ID and read the new one with RETURNING ID
--   * every generator is set to 10 - ids 1..10 are reserved for system
--     rows inserted here with explicit ids, user rows start at 11
--   * only ASCII outside string literals, a literal with national
--     characters carries the _UTF8 introducer
-- =====================================================================

-- Case-insensitive, accent-sensitive Polish collation for names.
-- Sorts a, a-ogonek, b, c, c-acute ... and makes names that differ only in
-- letter case equal in comparisons and in unique keys.
CREATE COLLATION UTF8_PL_CI FOR UTF8 FROM UNICODE CASE INSENSITIVE 'LOCALE=pl';

-- Names, titles, person names, streets (compared without letter case)
CREATE DOMAIN D_NAZWA30 AS VARCHAR(30) CHARACTER SET UTF8 COLLATE UTF8_PL_CI;
CREATE DOMAIN D_NAZWA50 AS VARCHAR(50) CHARACTER SET UTF8 COLLATE UTF8_PL_CI;
CREATE DOMAIN D_NAZWA100 AS VARCHAR(100) CHARACTER SET UTF8 COLLATE UTF8_PL_CI;
CREATE DOMAIN D_NAZWA255 AS VARCHAR(255) CHARACTER SET UTF8 COLLATE UTF8_PL_CI;

-- Notes and descriptions
CREATE DOMAIN D_NOTATKA AS VARCHAR(2500) CHARACTER SET UTF8;

-- Yes/no columns: 0 no, 1 yes (procedures store IIF(:X > 0, 1, 0))
CREATE DOMAIN D_FLAGA AS SMALLINT DEFAULT 0 NOT NULL CHECK (VALUE IN (0, 1));

-- Load-bearing capacity in kg, 0 means the range is not present
CREATE DOMAIN D_NOSNOSC AS NUMERIC(18,4) DEFAULT 0 NOT NULL CHECK (VALUE >= 0);

-- Raised by the BEFORE DELETE triggers that protect system rows
CREATE EXCEPTION E_REKORD_SYSTEMOWY 'Rekord systemowy - usuniecie niedozwolone';

-- Raised by the deleting procedures for an id that names no row, so that a
-- delete of something already gone fails instead of reporting success
CREATE EXCEPTION E_REKORD_NIE_ISTNIEJE 'Rekord nie istnieje';

-- ---------------------------------------------------------------------
-- SCHEMAT_WERSJA: the schema version, one row (ID 1). The database tool
-- writes it as the very last step of making a database, after every
-- script, the locations, the Admin login and any demo data, so that a
-- database whose making stopped half-way has none. The program and the
-- tool refuse a database without it.
-- ---------------------------------------------------------------------
CREATE TABLE SCHEMAT_WERSJA (
  ID              INTEGER NOT NULL,
  WERSJA          INTEGER NOT NULL,
  DATA_UTWORZENIA TIMESTAMP DEFAULT CURRENT_TIMESTAMP NOT NULL,
  CONSTRAINT PK_SCHEMAT_WERSJA PRIMARY KEY (ID),
  CONSTRAINT CK_SCHEMAT_WERSJA_ID CHECK (ID = 1)
);

SET TERM ^ ;

-- The version of a finished database; 0 when the row is missing.
CREATE OR ALTER PROCEDURE SCHEMAT_POBIERZ_WERSJE
RETURNS (WERSJA INTEGER)
AS
BEGIN
  WERSJA = NULL;
  SELECT S.WERSJA FROM SCHEMAT_WERSJA S WHERE S.ID = 1 INTO :WERSJA;
  WERSJA = COALESCE(WERSJA, 0);
  SUSPEND;
END^

SET TERM ; ^
