-- =====================================================================
-- Tremola database - 040_customers.sql
-- Parties (customers, producers and sales chances in one table), their
-- addresses and contact persons, the dictionaries behind them (address
-- types, positions, customer types, acquisition sources) and the links
-- that say which parties each user works with.
-- =====================================================================

-- ---------------------------------------------------------------------
-- ADRESY_TYPY: address types
--   1 scale installation address, 2 correspondence address,
--   3 head office address (system rows, ids 1..10 are never deleted)
-- ---------------------------------------------------------------------
CREATE TABLE ADRESY_TYPY (
  ID     INTEGER NOT NULL,
  NAZWA  D_NAZWA50 NOT NULL,
  CONSTRAINT PK_ADRESY_TYPY PRIMARY KEY (ID),
  CONSTRAINT UQ_ADRESY_TYPY_NAZWA UNIQUE (NAZWA)
);
CREATE GENERATOR GEN_ADRESY_TYPY_ID;
SET GENERATOR GEN_ADRESY_TYPY_ID TO 10;

-- ---------------------------------------------------------------------
-- STANOWISKA: positions of contact persons
-- ---------------------------------------------------------------------
CREATE TABLE STANOWISKA (
  ID       INTEGER NOT NULL,
  NAZWA    D_NAZWA255 NOT NULL,
  NOTATKA  D_NOTATKA,
  CONSTRAINT PK_STANOWISKA PRIMARY KEY (ID),
  CONSTRAINT UQ_STANOWISKA_NAZWA UNIQUE (NAZWA)
);
CREATE GENERATOR GEN_STANOWISKA_ID;
SET GENERATOR GEN_STANOWISKA_ID TO 10;

-- ---------------------------------------------------------------------
-- KLIENCI_TYPY: customer types with the index of their tree icon
--   1 the default type (producers always carry it)
-- ---------------------------------------------------------------------
CREATE TABLE KLIENCI_TYPY (
  ID           INTEGER NOT NULL,
  NAZWA        D_NAZWA255 NOT NULL,
  INDEX_IKONY  INTEGER DEFAULT 0 NOT NULL,
  CONSTRAINT PK_KLIENCI_TYPY PRIMARY KEY (ID),
  CONSTRAINT UQ_KLIENCI_TYPY_NAZWA UNIQUE (NAZWA),
  CONSTRAINT CK_KLIENCI_TYPY_IKONA CHECK (INDEX_IKONY >= 0)
);
CREATE GENERATOR GEN_KLIENCI_TYPY_ID;
SET GENERATOR GEN_KLIENCI_TYPY_ID TO 10;

-- ---------------------------------------------------------------------
-- SZANSE_ZRODLA: acquisition sources of sales chances
--   1 the default source (not known)
-- ---------------------------------------------------------------------
CREATE TABLE SZANSE_ZRODLA (
  ID     INTEGER NOT NULL,
  NAZWA  D_NAZWA255 NOT NULL,
  CONSTRAINT PK_SZANSE_ZRODLA PRIMARY KEY (ID),
  CONSTRAINT UQ_SZANSE_ZRODLA_NAZWA UNIQUE (NAZWA)
);
CREATE GENERATOR GEN_SZANSE_ZRODLA_ID;
SET GENERATOR GEN_SZANSE_ZRODLA_ID TO 10;

-- ---------------------------------------------------------------------
-- NIP_CYFRY: the digits of a tax number, in order (empty for NULL or a
-- text without digits). Tax numbers are written with or without dashes,
-- blanks or a country prefix (PL 123-456-78-90 or 1234567890), so the
-- saving procedures compare them by their digits.
-- ---------------------------------------------------------------------
SET TERM ^ ;
CREATE FUNCTION NIP_CYFRY (NIP VARCHAR(30) CHARACTER SET UTF8)
RETURNS VARCHAR(30) CHARACTER SET UTF8
DETERMINISTIC
AS
DECLARE VARIABLE I INTEGER = 1;
DECLARE VARIABLE N INTEGER;
DECLARE VARIABLE C VARCHAR(1) CHARACTER SET UTF8;
DECLARE VARIABLE CYFRY VARCHAR(30) CHARACTER SET UTF8 = '';
BEGIN
  N = CHAR_LENGTH(COALESCE(NIP, ''));
  WHILE (I <= N) DO
  BEGIN
    C = SUBSTRING(NIP FROM I FOR 1);
    IF (C BETWEEN '0' AND '9') THEN CYFRY = CYFRY || C;
    I = I + 1;
  END
  RETURN CYFRY;
END^
SET TERM ; ^

-- ---------------------------------------------------------------------
-- KLIENCI: parties
--   TYP                   1 customer, 2 producer, 3 sales chance, a party
--                         keeps its id when it moves between 1 and 3
--   ID_TYP_KLIENT         customer type (1 for producers)
--   ID_ZRODLO_POZYSKANIA  acquisition source, sales chances only
--   SZANSA                chance of winning in percent, sales chances only
--   ID_AUTOR, AUTOR_DATA  owner user and when the owner was last set
--                         (for a chance - its user), 0 = nobody
--   ZMIANA                change counter, raised by every update (220)
-- The head office is the address of type 3 of the party in ADRESY (at
-- most one, see UQ_ADRESY_SIEDZIBA). Its id is the ID_ADRES of the party
-- in procedure results. Duplicate names and NIPs are refused by the saving procedures
-- (names: one name space for customers and chances, one for producers,
-- NIPs compared by their digits, NIP_CYFRY, and stored trimmed).
-- ---------------------------------------------------------------------
CREATE TABLE KLIENCI (
  ID                    INTEGER NOT NULL,
  TYP                   SMALLINT NOT NULL,
  NAZWA                 D_NAZWA255 NOT NULL,
  NOTATKA               D_NOTATKA,
  NIP                   VARCHAR(30) CHARACTER SET UTF8,
  REGON                 VARCHAR(30) CHARACTER SET UTF8,
  WWW                   VARCHAR(50) CHARACTER SET UTF8,
  TELEFON               VARCHAR(30) CHARACTER SET UTF8,
  FAX                   VARCHAR(30) CHARACTER SET UTF8,
  EMAIL                 VARCHAR(100) CHARACTER SET UTF8,
  ID_TYP_KLIENT         INTEGER DEFAULT 1 NOT NULL,
  ID_ZRODLO_POZYSKANIA  INTEGER,
  SZANSA                SMALLINT,
  ID_AUTOR              INTEGER DEFAULT 0 NOT NULL,
  AUTOR_DATA            TIMESTAMP DEFAULT CURRENT_TIMESTAMP,
  DATA_DODANIA          TIMESTAMP DEFAULT CURRENT_TIMESTAMP NOT NULL,
  DATA_MODYFIKACJI      TIMESTAMP,
  ZMIANA                INTEGER DEFAULT 0 NOT NULL,
  CONSTRAINT PK_KLIENCI PRIMARY KEY (ID),
  CONSTRAINT FK_KLIENCI_TYP_KLIENT FOREIGN KEY (ID_TYP_KLIENT) REFERENCES KLIENCI_TYPY (ID),
  CONSTRAINT FK_KLIENCI_ZRODLO FOREIGN KEY (ID_ZRODLO_POZYSKANIA) REFERENCES SZANSE_ZRODLA (ID),
  CONSTRAINT FK_KLIENCI_AUTOR FOREIGN KEY (ID_AUTOR) REFERENCES UZYTKOWNICY (ID) ON DELETE SET DEFAULT,
  CONSTRAINT CK_KLIENCI_TYP CHECK (TYP IN (1, 2, 3)),
  CONSTRAINT CK_KLIENCI_SZANSA CHECK (SZANSA IS NULL OR SZANSA BETWEEN 0 AND 100)
);
CREATE INDEX IX_KLIENCI_TYP_NAZWA ON KLIENCI (TYP, NAZWA);
CREATE INDEX IX_KLIENCI_NAZWA ON KLIENCI (NAZWA);
-- the duplicate check of tax numbers looks parties up by their digits
CREATE INDEX IX_KLIENCI_NIP_CYFRY ON KLIENCI COMPUTED BY (NIP_CYFRY(NIP));
CREATE GENERATOR GEN_KLIENCI_ID;
SET GENERATOR GEN_KLIENCI_ID TO 10;

-- ---------------------------------------------------------------------
-- KONTAKTY: contact persons of a party (go with their party)
-- First name and surname of a person are unique within the party.
-- ---------------------------------------------------------------------
CREATE TABLE KONTAKTY (
  ID             INTEGER NOT NULL,
  ID_KLIENT      INTEGER NOT NULL,
  IMIE           D_NAZWA100 NOT NULL,
  NAZWISKO       D_NAZWA100 NOT NULL,
  ID_STANOWISKO  INTEGER NOT NULL,
  TELEFON_1      VARCHAR(30) CHARACTER SET UTF8,
  TELEFON_2      VARCHAR(30) CHARACTER SET UTF8,
  EMAIL          VARCHAR(100) CHARACTER SET UTF8,
  NOTATKA        D_NOTATKA,
  ZMIANA         INTEGER DEFAULT 0 NOT NULL,
  CONSTRAINT PK_KONTAKTY PRIMARY KEY (ID),
  CONSTRAINT FK_KONTAKTY_KLIENT FOREIGN KEY (ID_KLIENT) REFERENCES KLIENCI (ID) ON DELETE CASCADE,
  CONSTRAINT FK_KONTAKTY_STANOWISKO FOREIGN KEY (ID_STANOWISKO) REFERENCES STANOWISKA (ID),
  CONSTRAINT UQ_KONTAKTY_OSOBA UNIQUE (ID_KLIENT, NAZWISKO, IMIE)
);
CREATE INDEX IX_KONTAKTY_NAZWISKO ON KONTAKTY (NAZWISKO, IMIE);
CREATE GENERATOR GEN_KONTAKTY_ID;
SET GENERATOR GEN_KONTAKTY_ID TO 10;

-- ---------------------------------------------------------------------
-- ADRESY: addresses of a party (go with their party)
--   ID_TYP_ADRES  3 head office (one per party), 1 a place where one of
--                 the scales of the party stands (WAGI.ID_ADRES), others free
--   ID_KONTAKT    optional contact person of the same party, cleared when
--                 that person is deleted
-- ---------------------------------------------------------------------
CREATE TABLE ADRESY (
  ID            INTEGER NOT NULL,
  ID_KLIENT     INTEGER NOT NULL,
  ID_TYP_ADRES  INTEGER NOT NULL,
  ID_MIASTO     INTEGER NOT NULL,
  ULICA         D_NAZWA100,
  POCZTA        D_NAZWA100,
  ID_KONTAKT    INTEGER,
  ZMIANA        INTEGER DEFAULT 0 NOT NULL,
  CONSTRAINT PK_ADRESY PRIMARY KEY (ID),
  CONSTRAINT FK_ADRESY_KLIENT FOREIGN KEY (ID_KLIENT) REFERENCES KLIENCI (ID) ON DELETE CASCADE,
  CONSTRAINT FK_ADRESY_TYP FOREIGN KEY (ID_TYP_ADRES) REFERENCES ADRESY_TYPY (ID),
  CONSTRAINT FK_ADRESY_MIASTO FOREIGN KEY (ID_MIASTO) REFERENCES MIASTA (ID),
  CONSTRAINT FK_ADRESY_KONTAKT FOREIGN KEY (ID_KONTAKT) REFERENCES KONTAKTY (ID) ON DELETE SET NULL
);
-- at most one head office address (type 3) per party
CREATE UNIQUE INDEX UQ_ADRESY_SIEDZIBA ON ADRESY COMPUTED BY (IIF(ID_TYP_ADRES = 3, ID_KLIENT, NULL));
CREATE GENERATOR GEN_ADRESY_ID;
SET GENERATOR GEN_ADRESY_ID TO 10;

-- ---------------------------------------------------------------------
-- UZYTKOWNICY_KLIENCI: per-user visibility - the parties (customers,
-- producers, chances) configured for a user. ID is the link id the
-- program calls ID_UZYTKOWNIK_KLIENT. Goes with the user and the party.
-- ---------------------------------------------------------------------
CREATE TABLE UZYTKOWNICY_KLIENCI (
  ID             INTEGER NOT NULL,
  ID_UZYTKOWNIK  INTEGER NOT NULL,
  ID_KLIENT      INTEGER NOT NULL,
  CONSTRAINT PK_UZYTKOWNICY_KLIENCI PRIMARY KEY (ID),
  CONSTRAINT FK_UZKL_UZYTKOWNIK FOREIGN KEY (ID_UZYTKOWNIK) REFERENCES UZYTKOWNICY (ID) ON DELETE CASCADE,
  CONSTRAINT FK_UZKL_KLIENT FOREIGN KEY (ID_KLIENT) REFERENCES KLIENCI (ID) ON DELETE CASCADE,
  CONSTRAINT UQ_UZKL UNIQUE (ID_UZYTKOWNIK, ID_KLIENT)
);
CREATE GENERATOR GEN_UZYTKOWNICY_KLIENCI_ID;
SET GENERATOR GEN_UZYTKOWNICY_KLIENCI_ID TO 10;

-- ---------------------------------------------------------------------
-- System rows (after all table definitions of this script)
-- ---------------------------------------------------------------------
INSERT INTO ADRESY_TYPY (ID, NAZWA) VALUES (1, 'Adres instalacji wagi');
INSERT INTO ADRESY_TYPY (ID, NAZWA) VALUES (2, 'Adres korespondencyjny');
INSERT INTO ADRESY_TYPY (ID, NAZWA) VALUES (3, _UTF8 'Siedziba główna');
INSERT INTO KLIENCI_TYPY (ID, NAZWA, INDEX_IKONY) VALUES (1, 'Standardowy', 0);
INSERT INTO SZANSE_ZRODLA (ID, NAZWA) VALUES (1, _UTF8 'Nieokreślone');

-- ---------------------------------------------------------------------
-- Triggers
-- ---------------------------------------------------------------------
SET TERM ^ ;

CREATE TRIGGER ADRESY_TYPY_BI FOR ADRESY_TYPY ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.ID IS NULL OR NEW.ID <= 0) THEN NEW.ID = NEXT VALUE FOR GEN_ADRESY_TYPY_ID;
END^

CREATE TRIGGER ADRESY_TYPY_BD FOR ADRESY_TYPY ACTIVE BEFORE DELETE POSITION 0 AS
BEGIN
  IF (OLD.ID <= 10) THEN EXCEPTION E_REKORD_SYSTEMOWY;
END^

CREATE TRIGGER STANOWISKA_BI FOR STANOWISKA ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.ID IS NULL OR NEW.ID <= 0) THEN NEW.ID = NEXT VALUE FOR GEN_STANOWISKA_ID;
END^

CREATE TRIGGER KLIENCI_TYPY_BI FOR KLIENCI_TYPY ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.ID IS NULL OR NEW.ID <= 0) THEN NEW.ID = NEXT VALUE FOR GEN_KLIENCI_TYPY_ID;
END^

CREATE TRIGGER KLIENCI_TYPY_BD FOR KLIENCI_TYPY ACTIVE BEFORE DELETE POSITION 0 AS
BEGIN
  IF (OLD.ID <= 10) THEN EXCEPTION E_REKORD_SYSTEMOWY;
END^

CREATE TRIGGER SZANSE_ZRODLA_BI FOR SZANSE_ZRODLA ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.ID IS NULL OR NEW.ID <= 0) THEN NEW.ID = NEXT VALUE FOR GEN_SZANSE_ZRODLA_ID;
END^

CREATE TRIGGER SZANSE_ZRODLA_BD FOR SZANSE_ZRODLA ACTIVE BEFORE DELETE POSITION 0 AS
BEGIN
  IF (OLD.ID <= 10) THEN EXCEPTION E_REKORD_SYSTEMOWY;
END^

CREATE TRIGGER KLIENCI_BI FOR KLIENCI ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.ID IS NULL OR NEW.ID <= 0) THEN NEW.ID = NEXT VALUE FOR GEN_KLIENCI_ID;
END^

CREATE TRIGGER KLIENCI_BU FOR KLIENCI ACTIVE BEFORE UPDATE POSITION 0 AS
BEGIN
  NEW.DATA_MODYFIKACJI = CURRENT_TIMESTAMP;
END^

CREATE TRIGGER KONTAKTY_BI FOR KONTAKTY ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.ID IS NULL OR NEW.ID <= 0) THEN NEW.ID = NEXT VALUE FOR GEN_KONTAKTY_ID;
END^

CREATE TRIGGER ADRESY_BI FOR ADRESY ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.ID IS NULL OR NEW.ID <= 0) THEN NEW.ID = NEXT VALUE FOR GEN_ADRESY_ID;
END^

CREATE TRIGGER UZYTKOWNICY_KLIENCI_BI FOR UZYTKOWNICY_KLIENCI ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.ID IS NULL OR NEW.ID <= 0) THEN NEW.ID = NEXT VALUE FOR GEN_UZYTKOWNICY_KLIENCI_ID;
END^

SET TERM ; ^
