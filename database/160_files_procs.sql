-- Stored procedures of stored files.
-- They run after every table exists, so they may read any table.

SET TERM ^ ;

-- ---------------------------------------------------------------------
-- Adds (ID 0) or changes a file of a scale.
--   TYLKO_NOTATKA  1: only the description and the type change; the
--                  bytes, name, size, time and path stay as they were
--   NEW_ID         the file id; 0 when there is nothing to change (no
--                  such file of that scale, or a new file without bytes)
-- The program streams PLIK; ROZMIAR is the number of bytes it sent.
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE WAGI_DODAJ_PLIK (
  NAZWA             VARCHAR(255) CHARACTER SET UTF8,
  TYLKO_NOTATKA     INTEGER,
  PLIK              BLOB SUB_TYPE BINARY,
  NOTATKA           VARCHAR(2500) CHARACTER SET UTF8,
  ROZMIAR           INTEGER,
  DATA_MODYFIKACJI  TIMESTAMP,
  ID_WAGA           INTEGER,
  ID                INTEGER,
  ID_TYP_PLIKU      INTEGER,
  SCIEZKA           VARCHAR(255) CHARACTER SET UTF8)
RETURNS (NEW_ID INTEGER)
AS
BEGIN
  NEW_ID = 0;
  IF (COALESCE(ID_TYP_PLIKU, 0) <= 0) THEN ID_TYP_PLIKU = NULL;
  IF (COALESCE(TYLKO_NOTATKA, 0) = 1) THEN
  BEGIN
    UPDATE PLIKI P SET P.NOTATKA = :NOTATKA, P.ID_TYP_PLIKU = :ID_TYP_PLIKU
      WHERE P.ID = :ID AND P.ID_WAGA = :ID_WAGA;
    IF (ROW_COUNT > 0) THEN NEW_ID = ID;
  END
  ELSE IF (COALESCE(TRIM(NAZWA), '') = '') THEN
    NEW_ID = 0;
  ELSE IF (COALESCE(ID, 0) <= 0) THEN
    INSERT INTO PLIKI (ID_WAGA, ID_TYP_PLIKU, NAZWA, PLIK, ROZMIAR, DATA_MODYFIKACJI, NOTATKA, SCIEZKA)
      VALUES (:ID_WAGA, :ID_TYP_PLIKU, :NAZWA, :PLIK, COALESCE(:ROZMIAR, 0), :DATA_MODYFIKACJI, :NOTATKA, :SCIEZKA)
      RETURNING ID INTO :NEW_ID;
  ELSE
  BEGIN
    UPDATE PLIKI P SET P.ID_TYP_PLIKU = :ID_TYP_PLIKU, P.NAZWA = :NAZWA, P.PLIK = :PLIK,
                       P.ROZMIAR = COALESCE(:ROZMIAR, 0), P.DATA_MODYFIKACJI = :DATA_MODYFIKACJI,
                       P.NOTATKA = :NOTATKA, P.SCIEZKA = :SCIEZKA
      WHERE P.ID = :ID AND P.ID_WAGA = :ID_WAGA;
    IF (ROW_COUNT > 0) THEN NEW_ID = ID;
  END
  SUSPEND;
END^

-- ---------------------------------------------------------------------
-- The same for a file of an event.
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE ZDARZ_DODAJ_PLIK (
  NAZWA             VARCHAR(255) CHARACTER SET UTF8,
  TYLKO_NOTATKA     INTEGER,
  PLIK              BLOB SUB_TYPE BINARY,
  NOTATKA           VARCHAR(2500) CHARACTER SET UTF8,
  ROZMIAR           INTEGER,
  DATA_MODYFIKACJI  TIMESTAMP,
  ID_ZDARZENIE      INTEGER,
  ID                INTEGER,
  ID_TYP_PLIKU      INTEGER,
  SCIEZKA           VARCHAR(255) CHARACTER SET UTF8)
RETURNS (NEW_ID INTEGER)
AS
BEGIN
  NEW_ID = 0;
  IF (COALESCE(ID_TYP_PLIKU, 0) <= 0) THEN ID_TYP_PLIKU = NULL;
  IF (COALESCE(TYLKO_NOTATKA, 0) = 1) THEN
  BEGIN
    UPDATE PLIKI P SET P.NOTATKA = :NOTATKA, P.ID_TYP_PLIKU = :ID_TYP_PLIKU
      WHERE P.ID = :ID AND P.ID_ZDARZENIE = :ID_ZDARZENIE;
    IF (ROW_COUNT > 0) THEN NEW_ID = ID;
  END
  ELSE IF (COALESCE(TRIM(NAZWA), '') = '') THEN
    NEW_ID = 0;
  ELSE IF (COALESCE(ID, 0) <= 0) THEN
    INSERT INTO PLIKI (ID_ZDARZENIE, ID_TYP_PLIKU, NAZWA, PLIK, ROZMIAR, DATA_MODYFIKACJI, NOTATKA, SCIEZKA)
      VALUES (:ID_ZDARZENIE, :ID_TYP_PLIKU, :NAZWA, :PLIK, COALESCE(:ROZMIAR, 0), :DATA_MODYFIKACJI, :NOTATKA,
              :SCIEZKA)
      RETURNING ID INTO :NEW_ID;
  ELSE
  BEGIN
    UPDATE PLIKI P SET P.ID_TYP_PLIKU = :ID_TYP_PLIKU, P.NAZWA = :NAZWA, P.PLIK = :PLIK,
                       P.ROZMIAR = COALESCE(:ROZMIAR, 0), P.DATA_MODYFIKACJI = :DATA_MODYFIKACJI,
                       P.NOTATKA = :NOTATKA, P.SCIEZKA = :SCIEZKA
      WHERE P.ID = :ID AND P.ID_ZDARZENIE = :ID_ZDARZENIE;
    IF (ROW_COUNT > 0) THEN NEW_ID = ID;
  END
  SUSPEND;
END^

-- ---------------------------------------------------------------------
-- Deletes a file of a scale (of an event). Fails for a file that is not
-- the owner's.
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE WAGI_USUN_PLIK (ID_WAGA INTEGER, ID_PLIK INTEGER)
AS
BEGIN
  DELETE FROM PLIKI P WHERE P.ID = :ID_PLIK AND P.ID_WAGA = :ID_WAGA;
  IF (ROW_COUNT = 0) THEN EXCEPTION E_REKORD_NIE_ISTNIEJE;
END^

CREATE OR ALTER PROCEDURE ZDARZ_USUN_PLIK (ID_ZDARZENIE INTEGER, ID_PLIK INTEGER)
AS
BEGIN
  DELETE FROM PLIKI P WHERE P.ID = :ID_PLIK AND P.ID_ZDARZENIE = :ID_ZDARZENIE;
  IF (ROW_COUNT = 0) THEN EXCEPTION E_REKORD_NIE_ISTNIEJE;
END^

-- ---------------------------------------------------------------------
-- File types.
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE PLIKI_POBIERZ_TYPY
RETURNS (
  ID     INTEGER,
  NAZWA  VARCHAR(255) CHARACTER SET UTF8)
AS
BEGIN
  FOR SELECT T.ID, T.NAZWA FROM PLIKI_TYPY T ORDER BY T.NAZWA, T.ID
    INTO :ID, :NAZWA
  DO
    SUSPEND;
END^

--   NEW_ID  the type id, -1 when another type has that name, 0 when the
--           name is blank or the type to change does not exist
CREATE OR ALTER PROCEDURE PLIK_DODAJ_TYP (
  NAZWA  VARCHAR(255) CHARACTER SET UTF8,
  ID     INTEGER)
RETURNS (NEW_ID INTEGER)
AS
BEGIN
  NEW_ID = 0;
  IF (COALESCE(TRIM(NAZWA), '') = '') THEN
    NEW_ID = 0;
  ELSE IF (EXISTS (SELECT 1 FROM PLIKI_TYPY T
               WHERE T.NAZWA = :NAZWA AND T.ID <> COALESCE(:ID, 0))) THEN
    NEW_ID = -1;
  ELSE IF (COALESCE(ID, 0) <= 0) THEN
    INSERT INTO PLIKI_TYPY (NAZWA) VALUES (:NAZWA) RETURNING ID INTO :NEW_ID;
  ELSE
  BEGIN
    UPDATE PLIKI_TYPY T SET T.NAZWA = :NAZWA WHERE T.ID = :ID;
    IF (ROW_COUNT > 0) THEN NEW_ID = ID;
  END
  SUSPEND;
END^

-- Fails while files have the type and for an id that names no type.
CREATE OR ALTER PROCEDURE PLIK_USUN_TYP (ID INTEGER)
AS
BEGIN
  DELETE FROM PLIKI_TYPY T WHERE T.ID = :ID;
  IF (ROW_COUNT = 0) THEN EXCEPTION E_REKORD_NIE_ISTNIEJE;
END^

-- ---------------------------------------------------------------------
-- One stored file with its bytes: the only read that carries PLIK.
-- No row for an id that names no file.
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE PLIKI_POBIERZ_PLIK_BY_ID (ID INTEGER)
RETURNS (
  NAZWA             VARCHAR(255) CHARACTER SET UTF8,
  ROZMIAR           INTEGER,
  DATA_DODANIA      TIMESTAMP,
  DATA_MODYFIKACJI  TIMESTAMP,
  NOTATKA           VARCHAR(2500) CHARACTER SET UTF8,
  PLIK              BLOB SUB_TYPE BINARY)
AS
BEGIN
  FOR SELECT P.NAZWA, P.ROZMIAR, P.DATA_DODANIA, P.DATA_MODYFIKACJI, COALESCE(P.NOTATKA, ''), P.PLIK
        FROM PLIKI P WHERE P.ID = :ID
    INTO :NAZWA, :ROZMIAR, :DATA_DODANIA, :DATA_MODYFIKACJI, :NOTATKA, :PLIK
  DO
    SUSPEND;
END^

-- ---------------------------------------------------------------------
-- Stores an edited file back.
--   WYNIK    1 when the row was updated, 0 when the id names no file
--   SCIEZKA  where the file is copied back to: the folder of the stored
--            path joined with the file's name (the stored path is a file
--            after an add, a folder ending in a separator after the path
--            was changed); empty when nothing is stored
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE PLIK_AKTUALIZUJ (
  PLIK              BLOB SUB_TYPE BINARY,
  ROZMIAR           INTEGER,
  DATA_MODYFIKACJI  TIMESTAMP,
  ID                INTEGER,
  NAZWA             VARCHAR(255) CHARACTER SET UTF8)
RETURNS (
  WYNIK    INTEGER,
  SCIEZKA  VARCHAR(255) CHARACTER SET UTF8)
AS
DECLARE STORED VARCHAR(255) CHARACTER SET UTF8;
DECLARE I INTEGER;
DECLARE LAST_SEP INTEGER = 0;
DECLARE C CHAR(1) CHARACTER SET UTF8;
BEGIN
  WYNIK = 0;
  SCIEZKA = '';
  UPDATE PLIKI P SET P.PLIK = :PLIK, P.ROZMIAR = COALESCE(:ROZMIAR, 0), P.DATA_MODYFIKACJI = :DATA_MODYFIKACJI
    WHERE P.ID = :ID
    RETURNING P.SCIEZKA INTO :STORED;
  IF (ROW_COUNT > 0) THEN
  BEGIN
    WYNIK = 1;
    STORED = COALESCE(STORED, '');
    I = 1;
    WHILE (I <= CHAR_LENGTH(STORED)) DO
    BEGIN
      C = SUBSTRING(STORED FROM I FOR 1);
      IF (C = '/' OR C = '\') THEN LAST_SEP = I;
      I = I + 1;
    END
    IF (LAST_SEP > 0) THEN
      SCIEZKA = SUBSTRING(STORED FROM 1 FOR LAST_SEP) || COALESCE(NAZWA, '');
  END
  SUSPEND;
END^

-- Changes the path a file is copied back to (a folder ending in a
-- separator). Fails for an id that names no file.
CREATE OR ALTER PROCEDURE PLIK_AKTUALIZUJ_SCIEZKE (
  SCIEZKA  VARCHAR(255) CHARACTER SET UTF8,
  ID       INTEGER)
AS
BEGIN
  UPDATE PLIKI P SET P.SCIEZKA = :SCIEZKA WHERE P.ID = :ID;
  IF (ROW_COUNT = 0) THEN EXCEPTION E_REKORD_NIE_ISTNIEJE;
END^

SET TERM ; ^
