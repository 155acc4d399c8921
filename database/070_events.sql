-- =====================================================================
-- Tremola database - 070_events.sql
-- Events (orders, visits, tasks, and the legal verification, service and
-- installation records of scales), their types and statuses, and their
-- assignments to users, scales and parties. Also adds the foreign keys
-- from the scale records and the stored files to their events.
-- =====================================================================

-- ---------------------------------------------------------------------
-- ZDARZENIA_TYPY: event types. Reserved system rows, used by the scale
-- records and never offered for a plain event:
--   1 legal verification, 3 service, 4 installation
-- ---------------------------------------------------------------------
CREATE TABLE ZDARZENIA_TYPY (
  ID     INTEGER NOT NULL,
  NAZWA  D_NAZWA100 NOT NULL,
  CONSTRAINT PK_ZDARZENIA_TYPY PRIMARY KEY (ID),
  CONSTRAINT UQ_ZDARZENIA_TYPY_NAZWA UNIQUE (NAZWA)
);
CREATE GENERATOR GEN_ZDARZENIA_TYPY_ID;
SET GENERATOR GEN_ZDARZENIA_TYPY_ID TO 10;

-- ---------------------------------------------------------------------
-- ZDARZENIA_STATUSY: event statuses
--   INDEX_IKONY        symbol in the status image list of the program (0 is
--                      never offered)
--   PRZYPOMNIENIE_DNI  remind this many days before the event date
--   KONCZY_ZDARZENIE   1: an event in this status is ended (left out when
--                      only active events are asked for, TYLKO_AKTYWNE 1,
--                      and never reminded of)
-- System rows: 3 to do (the open tasks of the user map),
--              4 finished (the ending status)
-- ---------------------------------------------------------------------
CREATE TABLE ZDARZENIA_STATUSY (
  ID                 INTEGER NOT NULL,
  NAZWA              D_NAZWA100 NOT NULL,
  INDEX_IKONY        INTEGER DEFAULT 1 NOT NULL,
  PRZYPOMNIENIE_DNI  INTEGER DEFAULT 0 NOT NULL,
  KONCZY_ZDARZENIE   D_FLAGA,
  CONSTRAINT PK_ZDARZENIA_STATUSY PRIMARY KEY (ID),
  CONSTRAINT UQ_ZDARZENIA_STATUSY_NAZWA UNIQUE (NAZWA),
  CONSTRAINT CK_ZDARZENIA_STATUSY_IKONA CHECK (INDEX_IKONY >= 0),
  CONSTRAINT CK_ZDARZENIA_STATUSY_DNI CHECK (PRZYPOMNIENIE_DNI BETWEEN 0 AND 999)
);
CREATE GENERATOR GEN_ZDARZENIA_STATUSY_ID;
SET GENERATOR GEN_ZDARZENIA_STATUSY_ID TO 10;

-- ---------------------------------------------------------------------
-- ZDARZENIA: events
--   ID_TYP, ID_STATUS  type and status
--   ID_KONTAKT         contact person, NULL for none, cleared when the
--                      person is deleted
--   DATA               event date and time (for a legal verification its
--                      expiry, for a service or installation its date)
--   OPIS               description (the note of a scale record)
--   NR_SUBIEKT         order number
--   ID_AUTOR           who saved it last, 0 = nobody
--   DATA_AUTOR         when the author saved it (entry date)
-- Assignments and attached files go with the event.
-- ---------------------------------------------------------------------
CREATE TABLE ZDARZENIA (
  ID                INTEGER NOT NULL,
  ID_TYP            INTEGER NOT NULL,
  ID_STATUS         INTEGER NOT NULL,
  ID_KONTAKT        INTEGER,
  DATA              TIMESTAMP NOT NULL,
  OPIS              D_NOTATKA,
  NR_SUBIEKT        VARCHAR(255) CHARACTER SET UTF8,
  ID_AUTOR          INTEGER DEFAULT 0 NOT NULL,
  DATA_AUTOR        TIMESTAMP DEFAULT CURRENT_TIMESTAMP,
  DATA_DODANIA      TIMESTAMP DEFAULT CURRENT_TIMESTAMP NOT NULL,
  DATA_MODYFIKACJI  TIMESTAMP,
  ZMIANA            INTEGER DEFAULT 0 NOT NULL,
  CONSTRAINT PK_ZDARZENIA PRIMARY KEY (ID),
  CONSTRAINT FK_ZDARZENIA_TYP FOREIGN KEY (ID_TYP) REFERENCES ZDARZENIA_TYPY (ID),
  CONSTRAINT FK_ZDARZENIA_STATUS FOREIGN KEY (ID_STATUS) REFERENCES ZDARZENIA_STATUSY (ID),
  CONSTRAINT FK_ZDARZENIA_KONTAKT FOREIGN KEY (ID_KONTAKT) REFERENCES KONTAKTY (ID) ON DELETE SET NULL,
  CONSTRAINT FK_ZDARZENIA_AUTOR FOREIGN KEY (ID_AUTOR) REFERENCES UZYTKOWNICY (ID) ON DELETE SET DEFAULT
);
CREATE INDEX IX_ZDARZENIA_DATA ON ZDARZENIA (DATA);
CREATE INDEX IX_ZDARZENIA_NR_SUBIEKT ON ZDARZENIA (NR_SUBIEKT);
-- the events a user entered, newest first
CREATE DESCENDING INDEX IX_ZDARZENIA_AUTOR_ID ON ZDARZENIA (ID_AUTOR, ID);
CREATE GENERATOR GEN_ZDARZENIA_ID;
SET GENERATOR GEN_ZDARZENIA_ID TO 10;

-- ---------------------------------------------------------------------
-- ZDARZENIA_UZYTKOWNICY: users assigned to an event (link rows, go with
-- the event and with the user)
-- ---------------------------------------------------------------------
CREATE TABLE ZDARZENIA_UZYTKOWNICY (
  ID             INTEGER NOT NULL,
  ID_ZDARZENIE   INTEGER NOT NULL,
  ID_UZYTKOWNIK  INTEGER NOT NULL,
  CONSTRAINT PK_ZDARZENIA_UZYTKOWNICY PRIMARY KEY (ID),
  CONSTRAINT FK_ZDUZ_ZDARZENIE FOREIGN KEY (ID_ZDARZENIE) REFERENCES ZDARZENIA (ID) ON DELETE CASCADE,
  CONSTRAINT FK_ZDUZ_UZYTKOWNIK FOREIGN KEY (ID_UZYTKOWNIK) REFERENCES UZYTKOWNICY (ID) ON DELETE CASCADE,
  CONSTRAINT UQ_ZDUZ UNIQUE (ID_ZDARZENIE, ID_UZYTKOWNIK)
);
-- a user's assignments, newest event first
CREATE DESCENDING INDEX IX_ZDUZ_UZYTKOWNIK_ZDARZENIE ON ZDARZENIA_UZYTKOWNICY (ID_UZYTKOWNIK, ID_ZDARZENIE);
CREATE GENERATOR GEN_ZDARZENIA_UZYTKOWNICY_ID;
SET GENERATOR GEN_ZDARZENIA_UZYTKOWNICY_ID TO 10;

-- ---------------------------------------------------------------------
-- ZDARZENIA_WAGI: scales an event concerns (link rows, go with the event
-- and with the scale). The event of a legal, service or installation
-- record is linked to its scale here as well.
-- ---------------------------------------------------------------------
CREATE TABLE ZDARZENIA_WAGI (
  ID            INTEGER NOT NULL,
  ID_ZDARZENIE  INTEGER NOT NULL,
  ID_WAGA       INTEGER NOT NULL,
  CONSTRAINT PK_ZDARZENIA_WAGI PRIMARY KEY (ID),
  CONSTRAINT FK_ZDWA_ZDARZENIE FOREIGN KEY (ID_ZDARZENIE) REFERENCES ZDARZENIA (ID) ON DELETE CASCADE,
  CONSTRAINT FK_ZDWA_WAGA FOREIGN KEY (ID_WAGA) REFERENCES WAGI (ID) ON DELETE CASCADE,
  CONSTRAINT UQ_ZDWA UNIQUE (ID_ZDARZENIE, ID_WAGA)
);
CREATE GENERATOR GEN_ZDARZENIA_WAGI_ID;
SET GENERATOR GEN_ZDARZENIA_WAGI_ID TO 10;

-- ---------------------------------------------------------------------
-- ZDARZENIA_KLIENCI: customers, producers and chances an event concerns
-- (link rows, go with the event and with the party)
-- ---------------------------------------------------------------------
CREATE TABLE ZDARZENIA_KLIENCI (
  ID            INTEGER NOT NULL,
  ID_ZDARZENIE  INTEGER NOT NULL,
  ID_KLIENT     INTEGER NOT NULL,
  CONSTRAINT PK_ZDARZENIA_KLIENCI PRIMARY KEY (ID),
  CONSTRAINT FK_ZDKL_ZDARZENIE FOREIGN KEY (ID_ZDARZENIE) REFERENCES ZDARZENIA (ID) ON DELETE CASCADE,
  CONSTRAINT FK_ZDKL_KLIENT FOREIGN KEY (ID_KLIENT) REFERENCES KLIENCI (ID) ON DELETE CASCADE,
  CONSTRAINT UQ_ZDKL UNIQUE (ID_ZDARZENIE, ID_KLIENT)
);
CREATE GENERATOR GEN_ZDARZENIA_KLIENCI_ID;
SET GENERATOR GEN_ZDARZENIA_KLIENCI_ID TO 10;

-- ---------------------------------------------------------------------
-- Records and files that belong to an event go with it
-- ---------------------------------------------------------------------
ALTER TABLE WAGI_LEGALIZACJE ADD CONSTRAINT FK_WAGI_LEG_ZDARZENIE
  FOREIGN KEY (ID_ZDARZENIE) REFERENCES ZDARZENIA (ID) ON DELETE CASCADE;
ALTER TABLE WAGI_SERWISY ADD CONSTRAINT FK_WAGI_SERWISY_ZDARZENIE
  FOREIGN KEY (ID_ZDARZENIE) REFERENCES ZDARZENIA (ID) ON DELETE CASCADE;
ALTER TABLE WAGI_MONTAZE ADD CONSTRAINT FK_WAGI_MONTAZE_ZDARZENIE
  FOREIGN KEY (ID_ZDARZENIE) REFERENCES ZDARZENIA (ID) ON DELETE CASCADE;
ALTER TABLE PLIKI ADD CONSTRAINT FK_PLIKI_ZDARZENIE
  FOREIGN KEY (ID_ZDARZENIE) REFERENCES ZDARZENIA (ID) ON DELETE CASCADE;

-- ---------------------------------------------------------------------
-- System rows (after all table definitions of this script)
-- ---------------------------------------------------------------------
INSERT INTO ZDARZENIA_TYPY (ID, NAZWA) VALUES (1, 'Legalizacja');
INSERT INTO ZDARZENIA_TYPY (ID, NAZWA) VALUES (3, 'Serwis');
INSERT INTO ZDARZENIA_TYPY (ID, NAZWA) VALUES (4, _UTF8 'Montaż');
INSERT INTO ZDARZENIA_STATUSY (ID, NAZWA, INDEX_IKONY, PRZYPOMNIENIE_DNI, KONCZY_ZDARZENIE)
  VALUES (3, 'Do zrobienia', 1, 7, 0);
INSERT INTO ZDARZENIA_STATUSY (ID, NAZWA, INDEX_IKONY, PRZYPOMNIENIE_DNI, KONCZY_ZDARZENIE)
  VALUES (4, _UTF8 'Zakończone', 2, 0, 1);

-- ---------------------------------------------------------------------
-- Triggers
-- ---------------------------------------------------------------------
SET TERM ^ ;

CREATE TRIGGER ZDARZENIA_TYPY_BI FOR ZDARZENIA_TYPY ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.ID IS NULL OR NEW.ID <= 0) THEN NEW.ID = NEXT VALUE FOR GEN_ZDARZENIA_TYPY_ID;
END^

CREATE TRIGGER ZDARZENIA_TYPY_BD FOR ZDARZENIA_TYPY ACTIVE BEFORE DELETE POSITION 0 AS
BEGIN
  IF (OLD.ID <= 10) THEN EXCEPTION E_REKORD_SYSTEMOWY;
END^

CREATE TRIGGER ZDARZENIA_STATUSY_BI FOR ZDARZENIA_STATUSY ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.ID IS NULL OR NEW.ID <= 0) THEN NEW.ID = NEXT VALUE FOR GEN_ZDARZENIA_STATUSY_ID;
END^

CREATE TRIGGER ZDARZENIA_STATUSY_BD FOR ZDARZENIA_STATUSY ACTIVE BEFORE DELETE POSITION 0 AS
BEGIN
  IF (OLD.ID <= 10) THEN EXCEPTION E_REKORD_SYSTEMOWY;
END^

CREATE TRIGGER ZDARZENIA_BI FOR ZDARZENIA ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.ID IS NULL OR NEW.ID <= 0) THEN NEW.ID = NEXT VALUE FOR GEN_ZDARZENIA_ID;
END^

CREATE TRIGGER ZDARZENIA_BU FOR ZDARZENIA ACTIVE BEFORE UPDATE POSITION 0 AS
BEGIN
  NEW.DATA_MODYFIKACJI = CURRENT_TIMESTAMP;
END^

CREATE TRIGGER ZDARZENIA_UZYTKOWNICY_BI FOR ZDARZENIA_UZYTKOWNICY ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.ID IS NULL OR NEW.ID <= 0) THEN NEW.ID = NEXT VALUE FOR GEN_ZDARZENIA_UZYTKOWNICY_ID;
END^

CREATE TRIGGER ZDARZENIA_WAGI_BI FOR ZDARZENIA_WAGI ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.ID IS NULL OR NEW.ID <= 0) THEN NEW.ID = NEXT VALUE FOR GEN_ZDARZENIA_WAGI_ID;
END^

CREATE TRIGGER ZDARZENIA_KLIENCI_BI FOR ZDARZENIA_KLIENCI ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.ID IS NULL OR NEW.ID <= 0) THEN NEW.ID = NEXT VALUE FOR GEN_ZDARZENIA_KLIENCI_ID;
END^

SET TERM ; ^
