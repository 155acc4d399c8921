-- =====================================================================
-- Tremola database - 080_knowledge.sql
-- The knowledge base: user-defined element types with up to five named
-- text fields and an optional description field, and the elements of a
-- type holding one value per field.
-- =====================================================================

-- ---------------------------------------------------------------------
-- WIEDZA_TYPY: knowledge element types
-- ---------------------------------------------------------------------
CREATE TABLE WIEDZA_TYPY (
  ID     INTEGER NOT NULL,
  NAZWA  D_NAZWA255 NOT NULL,
  CONSTRAINT PK_WIEDZA_TYPY PRIMARY KEY (ID),
  CONSTRAINT UQ_WIEDZA_TYPY_NAZWA UNIQUE (NAZWA)
);
CREATE GENERATOR GEN_WIEDZA_TYPY_ID;
SET GENERATOR GEN_WIEDZA_TYPY_ID TO 10;

-- ---------------------------------------------------------------------
-- WIEDZA_POLA: fields of a type (ID_BAZA_WIEDZY of the program is a field
-- id). Go with their type.
--   OPIS     1: the description field of the type (named Opis, one per type)
--   ADRES    1: the field holds an address shown on the map (at most one
--            active such field per type)
--   AKTYWNY  0: the field was removed from the type
-- ---------------------------------------------------------------------
CREATE TABLE WIEDZA_POLA (
  ID       INTEGER NOT NULL,
  ID_TYP   INTEGER NOT NULL,
  NAZWA    D_NAZWA30 NOT NULL,
  OPIS     D_FLAGA,
  ADRES    D_FLAGA,
  AKTYWNY  SMALLINT DEFAULT 1 NOT NULL,
  CONSTRAINT PK_WIEDZA_POLA PRIMARY KEY (ID),
  CONSTRAINT FK_WIEDZA_POLA_TYP FOREIGN KEY (ID_TYP) REFERENCES WIEDZA_TYPY (ID) ON DELETE CASCADE,
  CONSTRAINT CK_WIEDZA_POLA_AKTYWNY CHECK (AKTYWNY IN (0, 1))
);
CREATE GENERATOR GEN_WIEDZA_POLA_ID;
SET GENERATOR GEN_WIEDZA_POLA_ID TO 10;

-- ---------------------------------------------------------------------
-- WIEDZA_ELEMENTY: elements of a type, NUMER is the element number the
-- program works with. A type that still has elements cannot be deleted.
-- ---------------------------------------------------------------------
CREATE TABLE WIEDZA_ELEMENTY (
  NUMER         INTEGER NOT NULL,
  ID_TYP        INTEGER NOT NULL,
  DATA_DODANIA  TIMESTAMP DEFAULT CURRENT_TIMESTAMP NOT NULL,
  CONSTRAINT PK_WIEDZA_ELEMENTY PRIMARY KEY (NUMER),
  CONSTRAINT FK_WIEDZA_ELEMENTY_TYP FOREIGN KEY (ID_TYP) REFERENCES WIEDZA_TYPY (ID)
);
CREATE GENERATOR GEN_WIEDZA_ELEMENTY_NUMER;
SET GENERATOR GEN_WIEDZA_ELEMENTY_NUMER TO 10;

-- ---------------------------------------------------------------------
-- WIEDZA_WARTOSCI: one value of one field of one element (ID is the
-- ID_WARTOSC_n of the program). Goes with its element and with its field.
-- ---------------------------------------------------------------------
CREATE TABLE WIEDZA_WARTOSCI (
  ID       INTEGER NOT NULL,
  NUMER    INTEGER NOT NULL,
  ID_POLE  INTEGER NOT NULL,
  WARTOSC  D_NAZWA255,
  CONSTRAINT PK_WIEDZA_WARTOSCI PRIMARY KEY (ID),
  CONSTRAINT FK_WIEDZA_WART_ELEMENT FOREIGN KEY (NUMER) REFERENCES WIEDZA_ELEMENTY (NUMER) ON DELETE CASCADE,
  CONSTRAINT FK_WIEDZA_WART_POLE FOREIGN KEY (ID_POLE) REFERENCES WIEDZA_POLA (ID) ON DELETE CASCADE,
  CONSTRAINT UQ_WIEDZA_WARTOSCI UNIQUE (NUMER, ID_POLE)
);
CREATE GENERATOR GEN_WIEDZA_WARTOSCI_ID;
SET GENERATOR GEN_WIEDZA_WARTOSCI_ID TO 10;

-- ---------------------------------------------------------------------
-- Triggers
-- ---------------------------------------------------------------------
SET TERM ^ ;

CREATE TRIGGER WIEDZA_TYPY_BI FOR WIEDZA_TYPY ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.ID IS NULL OR NEW.ID <= 0) THEN NEW.ID = NEXT VALUE FOR GEN_WIEDZA_TYPY_ID;
END^

CREATE TRIGGER WIEDZA_POLA_BI FOR WIEDZA_POLA ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.ID IS NULL OR NEW.ID <= 0) THEN NEW.ID = NEXT VALUE FOR GEN_WIEDZA_POLA_ID;
END^

CREATE TRIGGER WIEDZA_ELEMENTY_BI FOR WIEDZA_ELEMENTY ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.NUMER IS NULL OR NEW.NUMER <= 0) THEN NEW.NUMER = NEXT VALUE FOR GEN_WIEDZA_ELEMENTY_NUMER;
END^

CREATE TRIGGER WIEDZA_WARTOSCI_BI FOR WIEDZA_WARTOSCI ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.ID IS NULL OR NEW.ID <= 0) THEN NEW.ID = NEXT VALUE FOR GEN_WIEDZA_WARTOSCI_ID;
END^

SET TERM ; ^
