-- =====================================================================
-- Tremola database - 020_locations.sql
-- Countries, regions and cities (a three-level dictionary that every
-- address points to) and the default map views.
-- =====================================================================

-- ---------------------------------------------------------------------
-- KRAJE: countries
-- ---------------------------------------------------------------------
CREATE TABLE KRAJE (
  ID     INTEGER NOT NULL,
  NAZWA  D_NAZWA255 NOT NULL,
  CONSTRAINT PK_KRAJE PRIMARY KEY (ID),
  CONSTRAINT UQ_KRAJE_NAZWA UNIQUE (NAZWA)
);
CREATE GENERATOR GEN_KRAJE_ID;
SET GENERATOR GEN_KRAJE_ID TO 10;

-- ---------------------------------------------------------------------
-- REGIONY: regions of a country, a name is unique within its country
-- ---------------------------------------------------------------------
CREATE TABLE REGIONY (
  ID       INTEGER NOT NULL,
  ID_KRAJ  INTEGER NOT NULL,
  NAZWA    D_NAZWA255 NOT NULL,
  CONSTRAINT PK_REGIONY PRIMARY KEY (ID),
  CONSTRAINT FK_REGIONY_KRAJ FOREIGN KEY (ID_KRAJ) REFERENCES KRAJE (ID),
  CONSTRAINT UQ_REGIONY_NAZWA UNIQUE (ID_KRAJ, NAZWA)
);
CREATE INDEX IX_REGIONY_NAZWA ON REGIONY (NAZWA);
CREATE GENERATOR GEN_REGIONY_ID;
SET GENERATOR GEN_REGIONY_ID TO 10;

-- ---------------------------------------------------------------------
-- MIASTA: cities of a region, a name is unique within its region.
-- LAT, LON: the position of the town centre in degrees (both or none),
-- where the map puts the addresses of the town.
-- ---------------------------------------------------------------------
CREATE TABLE MIASTA (
  ID         INTEGER NOT NULL,
  ID_REGION  INTEGER NOT NULL,
  NAZWA      D_NAZWA100 NOT NULL,
  LAT        NUMERIC(9,6),
  LON        NUMERIC(9,6),
  CONSTRAINT PK_MIASTA PRIMARY KEY (ID),
  CONSTRAINT FK_MIASTA_REGION FOREIGN KEY (ID_REGION) REFERENCES REGIONY (ID),
  CONSTRAINT UQ_MIASTA_NAZWA UNIQUE (ID_REGION, NAZWA),
  CONSTRAINT CK_MIASTA_LAT CHECK (LAT IS NULL OR LAT BETWEEN -90 AND 90),
  CONSTRAINT CK_MIASTA_LON CHECK (LON IS NULL OR LON BETWEEN -180 AND 180),
  CONSTRAINT CK_MIASTA_PARA CHECK ((LAT IS NULL AND LON IS NULL) OR (LAT IS NOT NULL AND LON IS NOT NULL))
);
CREATE INDEX IX_MIASTA_NAZWA ON MIASTA (NAZWA);
CREATE GENERATOR GEN_MIASTA_ID;
SET GENERATOR GEN_MIASTA_ID TO 10;

-- ---------------------------------------------------------------------
-- KRAJE_MAPA: starting view of the map page per interface language.
-- The program reads LON, LAT and ZOOM of the row whose COUNTRY is PL
-- (Polish interface), GB (English) or UNKNOWN (any other language).
-- ---------------------------------------------------------------------
CREATE TABLE KRAJE_MAPA (
  COUNTRY  VARCHAR(10) NOT NULL,
  LON      NUMERIC(9,6) NOT NULL,
  LAT      NUMERIC(9,6) NOT NULL,
  ZOOM     INTEGER NOT NULL,
  CONSTRAINT PK_KRAJE_MAPA PRIMARY KEY (COUNTRY),
  CONSTRAINT CK_KRAJE_MAPA_LON CHECK (LON BETWEEN -180 AND 180),
  CONSTRAINT CK_KRAJE_MAPA_LAT CHECK (LAT BETWEEN -90 AND 90),
  CONSTRAINT CK_KRAJE_MAPA_ZOOM CHECK (ZOOM BETWEEN 0 AND 21)
);

-- ---------------------------------------------------------------------
-- System rows (after all table definitions of this script)
-- ---------------------------------------------------------------------
INSERT INTO KRAJE_MAPA (COUNTRY, LON, LAT, ZOOM) VALUES ('PL', 19.150000, 52.000000, 6);
INSERT INTO KRAJE_MAPA (COUNTRY, LON, LAT, ZOOM) VALUES ('GB', -2.500000, 54.000000, 5);
INSERT INTO KRAJE_MAPA (COUNTRY, LON, LAT, ZOOM) VALUES ('UNKNOWN', 20.000000, 0.000000, 2);

-- ---------------------------------------------------------------------
-- Triggers
-- ---------------------------------------------------------------------
SET TERM ^ ;

CREATE TRIGGER KRAJE_BI FOR KRAJE ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.ID IS NULL OR NEW.ID <= 0) THEN NEW.ID = NEXT VALUE FOR GEN_KRAJE_ID;
END^

CREATE TRIGGER REGIONY_BI FOR REGIONY ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.ID IS NULL OR NEW.ID <= 0) THEN NEW.ID = NEXT VALUE FOR GEN_REGIONY_ID;
END^

CREATE TRIGGER MIASTA_BI FOR MIASTA ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.ID IS NULL OR NEW.ID <= 0) THEN NEW.ID = NEXT VALUE FOR GEN_MIASTA_ID;
END^

SET TERM ; ^
