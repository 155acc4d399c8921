-- =====================================================================
-- Tremola database - 060_files.sql
-- Documents stored whole in the database (certificates, photos,
-- protocols) and their types. A stored file belongs either to one scale
-- or to one event and goes with it. The foreign key to ZDARZENIA is added
-- by 070_events.sql.
-- =====================================================================

-- ---------------------------------------------------------------------
-- PLIKI_TYPY: file types
-- ---------------------------------------------------------------------
CREATE TABLE PLIKI_TYPY (
  ID     INTEGER NOT NULL,
  NAZWA  D_NAZWA255 NOT NULL,
  CONSTRAINT PK_PLIKI_TYPY PRIMARY KEY (ID),
  CONSTRAINT UQ_PLIKI_TYPY_NAZWA UNIQUE (NAZWA)
);
CREATE GENERATOR GEN_PLIKI_TYPY_ID;
SET GENERATOR GEN_PLIKI_TYPY_ID TO 10;

-- ---------------------------------------------------------------------
-- PLIKI: stored files
--   ID_WAGA / ID_ZDARZENIE  the owner: exactly one of them is set
--   ID_TYP_PLIKU      file type, NULL when none was chosen
--   NAZWA             file name without folder
--   PLIK              the bytes of the file
--   ROZMIAR           size in bytes (the program limits it, 10 MB unless set)
--   DATA_DODANIA      when the file was first stored
--   DATA_MODYFIKACJI  the last write time of the file itself (local time), as
--                     the program reads it from the disk - not the time
--                     of the database change
--   SCIEZKA           full path the file came from (and is copied back
--                     to after editing)
-- ---------------------------------------------------------------------
CREATE TABLE PLIKI (
  ID                INTEGER NOT NULL,
  ID_WAGA           INTEGER,
  ID_ZDARZENIE      INTEGER,
  ID_TYP_PLIKU      INTEGER,
  NAZWA             D_NAZWA255 NOT NULL,
  PLIK              BLOB SUB_TYPE BINARY,
  ROZMIAR           INTEGER DEFAULT 0 NOT NULL,
  DATA_DODANIA      TIMESTAMP DEFAULT CURRENT_TIMESTAMP NOT NULL,
  DATA_MODYFIKACJI  TIMESTAMP,
  NOTATKA           D_NOTATKA,
  SCIEZKA           VARCHAR(255) CHARACTER SET UTF8,
  CONSTRAINT PK_PLIKI PRIMARY KEY (ID),
  CONSTRAINT FK_PLIKI_WAGA FOREIGN KEY (ID_WAGA) REFERENCES WAGI (ID) ON DELETE CASCADE,
  CONSTRAINT FK_PLIKI_TYP FOREIGN KEY (ID_TYP_PLIKU) REFERENCES PLIKI_TYPY (ID),
  CONSTRAINT CK_PLIKI_WLASCICIEL CHECK ((ID_WAGA IS NOT NULL AND ID_ZDARZENIE IS NULL)
                                     OR (ID_WAGA IS NULL AND ID_ZDARZENIE IS NOT NULL)),
  CONSTRAINT CK_PLIKI_ROZMIAR CHECK (ROZMIAR >= 0)
);
CREATE INDEX IX_PLIKI_NAZWA ON PLIKI (NAZWA);
CREATE GENERATOR GEN_PLIKI_ID;
SET GENERATOR GEN_PLIKI_ID TO 10;

-- ---------------------------------------------------------------------
-- Triggers
-- ---------------------------------------------------------------------
SET TERM ^ ;

CREATE TRIGGER PLIKI_TYPY_BI FOR PLIKI_TYPY ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.ID IS NULL OR NEW.ID <= 0) THEN NEW.ID = NEXT VALUE FOR GEN_PLIKI_TYPY_ID;
END^

CREATE TRIGGER PLIKI_BI FOR PLIKI ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.ID IS NULL OR NEW.ID <= 0) THEN NEW.ID = NEXT VALUE FOR GEN_PLIKI_ID;
END^

SET TERM ; ^
