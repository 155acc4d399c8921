-- =====================================================================
-- Tremola database - 220_change_counter.sql
-- Change counters of the editable records. Each of the tables below has a
-- column ZMIANA (made with its table) that every update raises by one, and
-- whose value the load procedures return. A save first calls
-- REKORD_SPRAWDZ_ZMIANE with the value its window loaded, in the same
-- transaction: the row is locked, and a counter that moved on means
-- another workstation saved the record in between, so the save is refused
-- instead of overwriting that change.
--
-- Tables (entity codes of the program):
--   KLIENCI      1225 customer, 1227 producer, 1254 sales chance
--   UZYTKOWNICY  1229 user
--   KONTAKTY     1230 contact person
--   ADRESY       1232 address
--   ZDARZENIA    1237 event (its assignments are saved with it, so the
--                event counter stands for them too)
--   WAGI         1240 scale (with its attributes)
-- =====================================================================

-- Raised by REKORD_SPRAWDZ_ZMIANE for an entity code it has no table for
CREATE EXCEPTION E_ENCJA_NIEZNANA 'Nieznany kod encji';

SET TERM ^ ;

CREATE TRIGGER KLIENCI_BU_ZMIANA FOR KLIENCI ACTIVE BEFORE UPDATE POSITION 1 AS
BEGIN
  NEW.ZMIANA = OLD.ZMIANA + 1;
END^

CREATE TRIGGER UZYTKOWNICY_BU_ZMIANA FOR UZYTKOWNICY ACTIVE BEFORE UPDATE POSITION 1 AS
BEGIN
  NEW.ZMIANA = OLD.ZMIANA + 1;
END^

CREATE TRIGGER KONTAKTY_BU_ZMIANA FOR KONTAKTY ACTIVE BEFORE UPDATE POSITION 1 AS
BEGIN
  NEW.ZMIANA = OLD.ZMIANA + 1;
END^

CREATE TRIGGER ADRESY_BU_ZMIANA FOR ADRESY ACTIVE BEFORE UPDATE POSITION 1 AS
BEGIN
  NEW.ZMIANA = OLD.ZMIANA + 1;
END^

CREATE TRIGGER ZDARZENIA_BU_ZMIANA FOR ZDARZENIA ACTIVE BEFORE UPDATE POSITION 1 AS
BEGIN
  NEW.ZMIANA = OLD.ZMIANA + 1;
END^

CREATE TRIGGER WAGI_BU_ZMIANA FOR WAGI ACTIVE BEFORE UPDATE POSITION 1 AS
BEGIN
  NEW.ZMIANA = OLD.ZMIANA + 1;
END^

-- ---------------------------------------------------------------------
-- Locks the record of an entity code and id and compares its counter
-- with ZMIANA (the value the caller loaded). The lock waits for another
-- transaction that holds the row and lasts until the caller commits.
--   WYNIK         1 the counter matches, 0 it differs (changed meanwhile),
--                 -1 no such record (deleted meanwhile; for a party also
--                 one of another kind: a customer moved to the chances)
--   ZMIANA_TERAZ  the counter now, NULL without the record; called again
--                 after the save in the same transaction it gives the
--                 value the next save from the same window hands in
-- An unknown entity code raises E_ENCJA_NIEZNANA.
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE REKORD_SPRAWDZ_ZMIANE (
  ENCJA   INTEGER,
  ID      INTEGER,
  ZMIANA  INTEGER)
RETURNS (
  WYNIK         INTEGER,
  ZMIANA_TERAZ  INTEGER)
AS
BEGIN
  ZMIANA_TERAZ = NULL;
  IF (ENCJA IN (1225, 1227, 1254)) THEN
    SELECT K.ZMIANA FROM KLIENCI K
      WHERE K.ID = :ID AND K.TYP = DECODE(:ENCJA, 1225, 1, 1227, 2, 3)
      WITH LOCK INTO :ZMIANA_TERAZ;
  ELSE IF (ENCJA = 1229) THEN
    SELECT U.ZMIANA FROM UZYTKOWNICY U WHERE U.ID = :ID AND U.ID > 0 WITH LOCK INTO :ZMIANA_TERAZ;
  ELSE IF (ENCJA = 1230) THEN
    SELECT K.ZMIANA FROM KONTAKTY K WHERE K.ID = :ID WITH LOCK INTO :ZMIANA_TERAZ;
  ELSE IF (ENCJA = 1232) THEN
    SELECT A.ZMIANA FROM ADRESY A WHERE A.ID = :ID WITH LOCK INTO :ZMIANA_TERAZ;
  ELSE IF (ENCJA = 1237) THEN
    SELECT Z.ZMIANA FROM ZDARZENIA Z WHERE Z.ID = :ID WITH LOCK INTO :ZMIANA_TERAZ;
  ELSE IF (ENCJA = 1240) THEN
    SELECT W.ZMIANA FROM WAGI W WHERE W.ID = :ID WITH LOCK INTO :ZMIANA_TERAZ;
  ELSE
    EXCEPTION E_ENCJA_NIEZNANA;
  IF (ZMIANA_TERAZ IS NULL) THEN
    WYNIK = -1;
  ELSE IF (ZMIANA_TERAZ = ZMIANA) THEN
    WYNIK = 1;
  ELSE
    WYNIK = 0;
END^

SET TERM ; ^
