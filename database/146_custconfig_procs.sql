-- =====================================================================
-- Tremola database - 146_custconfig_procs.sql
-- Per-user visibility: which customers, producers and sales chances a
-- user works with. The links live in UZYTKOWNICY_KLIENCI and are written
-- by UZYTK_DODAJ_KLIENTA_KONF (140_customers_procs.sql).
-- =====================================================================

SET TERM ^ ;

-- ---------------------------------------------------------------------
-- The users a configuration is kept for: every active user (never the
-- nobody row 0), by surname, first name and id. Also the user list of
-- the map window.
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE UZYTK_POBIERZ_LISTE_DLA_KONF
RETURNS (
  ID        INTEGER,
  IMIE      VARCHAR(100) CHARACTER SET UTF8,
  NAZWISKO  VARCHAR(100) CHARACTER SET UTF8)
AS
BEGIN
  FOR SELECT U.ID, U.IMIE, U.NAZWISKO
        FROM UZYTKOWNICY U
        WHERE U.ID > 0 AND U.AKTYWNY = 1
        ORDER BY U.NAZWISKO, U.IMIE, U.ID
        INTO :ID, :IMIE, :NAZWISKO
  DO
    SUSPEND;
END^

-- ---------------------------------------------------------------------
-- Every party of one kind (TYP 1 customers, 2 producers, 3 chances) with
-- the id of its link to the user: ID_UZYTKOWNIK_KLIENT is the link id
-- when the party is configured for ID_UZYTKOWNIK, else 0. By name and id.
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE KL_PROD_POBIERZ_DLA_UZYTK (
  ID_UZYTKOWNIK  INTEGER,
  TYP            INTEGER)
RETURNS (
  ID                    INTEGER,
  NAZWA                 VARCHAR(255) CHARACTER SET UTF8,
  INDEX_IKONY           INTEGER,
  ID_UZYTKOWNIK_KLIENT  INTEGER)
AS
BEGIN
  FOR SELECT K.ID, K.NAZWA, COALESCE(KT.INDEX_IKONY, 0), COALESCE(UK.ID, 0)
        FROM KLIENCI K
        LEFT JOIN KLIENCI_TYPY KT ON KT.ID = K.ID_TYP_KLIENT
        LEFT JOIN UZYTKOWNICY_KLIENCI UK
               ON UK.ID_KLIENT = K.ID AND UK.ID_UZYTKOWNIK = :ID_UZYTKOWNIK
        WHERE K.TYP = :TYP
        ORDER BY K.NAZWA, K.ID
        INTO :ID, :NAZWA, :INDEX_IKONY, :ID_UZYTKOWNIK_KLIENT
  DO
    SUSPEND;
END^

SET TERM ; ^
