-- =====================================================================
-- Tremola database - 030_users.sql
-- Users of the program (office staff, administrators, limited-access
-- users and service technicians).
-- =====================================================================

-- ---------------------------------------------------------------------
-- UZYTKOWNICY: users
--   TYP_UZYTKOWNIKA  1 user, 2 administrator, 3 limited access,
--                    4 service technician
--   AKTYWNY          1 may log in, 0 inactive
--   LOGIN            empty for users who never log in (technicians),
--                    otherwise unique without regard to letter case
--   HASLO            the scrambled password text exactly as the program
--                    sends it (compared byte for byte)
--
-- Row ID 0 is nobody - the author of records whose author is unknown or
-- was deleted (every ID_AUTOR column defaults to 0 and falls back to 0
-- when its user is deleted). It cannot log in, is never listed and
-- cannot be deleted. Login users are not created by these scripts.
-- ---------------------------------------------------------------------
CREATE TABLE UZYTKOWNICY (
  ID                INTEGER NOT NULL,
  IMIE              D_NAZWA100 NOT NULL,
  NAZWISKO          D_NAZWA100 NOT NULL,
  LOGIN             D_NAZWA30,
  HASLO             VARCHAR(255) CHARACTER SET UTF8,
  TYP_UZYTKOWNIKA   SMALLINT DEFAULT 1 NOT NULL,
  AKTYWNY           D_FLAGA,
  NOTATKA           D_NOTATKA,
  DATA_DODANIA      TIMESTAMP DEFAULT CURRENT_TIMESTAMP NOT NULL,
  DATA_MODYFIKACJI  TIMESTAMP,
  ZMIANA            INTEGER DEFAULT 0 NOT NULL,
  CONSTRAINT PK_UZYTKOWNICY PRIMARY KEY (ID),
  CONSTRAINT UQ_UZYTKOWNICY_NAZWISKO UNIQUE (NAZWISKO, IMIE),
  CONSTRAINT CK_UZYTKOWNICY_TYP CHECK (TYP_UZYTKOWNIKA BETWEEN 1 AND 4)
);
-- logins are unique when not empty (several empty or NULL logins allowed)
CREATE UNIQUE INDEX UQ_UZYTKOWNICY_LOGIN ON UZYTKOWNICY COMPUTED BY (NULLIF(TRIM(LOGIN), ''));
CREATE INDEX IX_UZYTKOWNICY_TYP ON UZYTKOWNICY (TYP_UZYTKOWNIKA);
CREATE GENERATOR GEN_UZYTKOWNICY_ID;
SET GENERATOR GEN_UZYTKOWNICY_ID TO 10;

-- ---------------------------------------------------------------------
-- UZYTKOWNICY_SOL: one row (ID 1) with a random text made by the server
-- when the database is created. The program mixes it into the salt of
-- every password digest, so that digests worked out in advance for one
-- database serve no other. Never changed or deleted: every stored
-- password depends on it. A database made before this table existed has
-- none, and its passwords keep the salt without it.
-- ---------------------------------------------------------------------
CREATE TABLE UZYTKOWNICY_SOL (
  ID   INTEGER NOT NULL,
  SOL  VARCHAR(64) CHARACTER SET UTF8 NOT NULL,
  CONSTRAINT PK_UZYTKOWNICY_SOL PRIMARY KEY (ID),
  CONSTRAINT CK_UZYTKOWNICY_SOL_ID CHECK (ID = 1)
);

-- ---------------------------------------------------------------------
-- System rows (after all table definitions of this script)
-- ---------------------------------------------------------------------
-- nobody - inserted before UZYTKOWNICY_BI exists, which would replace ID 0
INSERT INTO UZYTKOWNICY (ID, IMIE, NAZWISKO, LOGIN, HASLO, TYP_UZYTKOWNIKA, AKTYWNY, NOTATKA)
  VALUES (0, '---', '---', NULL, NULL, 1, 0, '');
-- the random part of the password salt of this database
INSERT INTO UZYTKOWNICY_SOL (ID, SOL) VALUES (1, UUID_TO_CHAR(GEN_UUID()));

-- ---------------------------------------------------------------------
-- Triggers
-- ---------------------------------------------------------------------
SET TERM ^ ;

CREATE TRIGGER UZYTKOWNICY_BI FOR UZYTKOWNICY ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.ID IS NULL OR NEW.ID <= 0) THEN NEW.ID = NEXT VALUE FOR GEN_UZYTKOWNICY_ID;
END^

CREATE TRIGGER UZYTKOWNICY_BU FOR UZYTKOWNICY ACTIVE BEFORE UPDATE POSITION 0 AS
BEGIN
  NEW.DATA_MODYFIKACJI = CURRENT_TIMESTAMP;
END^

CREATE TRIGGER UZYTKOWNICY_BD FOR UZYTKOWNICY ACTIVE BEFORE DELETE POSITION 0 AS
BEGIN
  IF (OLD.ID = 0) THEN EXCEPTION E_REKORD_SYSTEMOWY;
END^

CREATE TRIGGER UZYTKOWNICY_SOL_BUD FOR UZYTKOWNICY_SOL ACTIVE BEFORE UPDATE OR DELETE POSITION 0 AS
BEGIN
  EXCEPTION E_REKORD_SYSTEMOWY;
END^

SET TERM ; ^
