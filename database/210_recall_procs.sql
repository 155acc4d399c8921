-- =====================================================================
-- Tremola database - 210_recall_procs.sql
-- The verification due list: the scales whose legal verification runs
-- out soon or has run out, and the open legal verification events that
-- are already planned for them.
-- They run after every table exists, so they may read any table.
--
-- A scale is due by its latest verification, the one with the latest
-- expiry (DATA_STOP, ties by the higher id). Older verifications never
-- count, so a scale verified again beyond the range is not due.
--
-- A planned verification is an event of type 1 (legal verification)
-- linked to the scale whose status does not end an event and which is
-- not the event of a verification record itself.
-- =====================================================================

SET TERM ^ ;

-- ---------------------------------------------------------------------
-- The open legal verification events planned for a scale: the newest
-- one in ID_ZDARZENIE (0 when none) and how many in ILE.
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE TERMINY_ZDARZENIE_WAGI (ID_WAGA INTEGER)
RETURNS (
  ID_ZDARZENIE  INTEGER,
  ILE           INTEGER)
AS
BEGIN
  ID_ZDARZENIE = NULL;
  SELECT MAX(Z.ID), COUNT(*)
    FROM ZDARZENIA_WAGI ZW
    JOIN ZDARZENIA Z ON Z.ID = ZW.ID_ZDARZENIE
    JOIN ZDARZENIA_STATUSY S ON S.ID = Z.ID_STATUS
   WHERE ZW.ID_WAGA = :ID_WAGA AND Z.ID_TYP = 1 AND S.KONCZY_ZDARZENIE = 0
     AND NOT EXISTS (SELECT 1 FROM WAGI_LEGALIZACJE L WHERE L.ID_ZDARZENIE = Z.ID)
    INTO :ID_ZDARZENIE, :ILE;
  ID_ZDARZENIE = COALESCE(ID_ZDARZENIE, 0);
  ILE = COALESCE(ILE, 0);
  SUSPEND;
END^

-- ---------------------------------------------------------------------
-- The verification due list.
--   DATA_OD, DATA_DO  the range of expiry days, both ends included; a
--                     scale whose latest verification expired before
--                     DZIS is listed as well (overdue)
--   DZIS              today, the day DNI counts from
--   ID_REGION, ID_PRODUCENT, ID_TYP_WAGI
--                     filters, 0 for any (region of the installation
--                     place, producer of the scale, type of its kind)
--   ID_UZYTKOWNIK     above 0 keeps the scales of the customers
--                     configured for that user. A limited-access user
--                     logged in on the connection always gets his own.
--   BEZ_ZDARZEN       1 leaves out scales with a planned verification
--   NIGDY             1 adds the scales without any verification, with
--                     ID_LEGALIZACJA 0, DATA_DO and DNI NULL
-- Rows:
--   ADRES           street and town of the installation place
--   KONTAKT         the scale contact, else the installation place
--                   contact, as first name and surname; TELEFON theirs
--   DNI             days from DZIS to the expiry day, below 0 overdue
--   ID_ZDARZENIE    the planned verification event, 0 when none
-- The rows come in no particular order.
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE TERMINY_LEGALIZACJI_POBIERZ (
  DATA_OD        DATE,
  DATA_DO        DATE,
  DZIS           DATE,
  ID_REGION      INTEGER,
  ID_PRODUCENT   INTEGER,
  ID_TYP_WAGI    INTEGER,
  ID_UZYTKOWNIK  INTEGER,
  BEZ_ZDARZEN    INTEGER,
  NIGDY          INTEGER)
RETURNS (
  ID_WAGA         INTEGER,
  ID_KLIENT       INTEGER,
  KLIENT          VARCHAR(255) CHARACTER SET UTF8,
  ID_ADRES        INTEGER,
  ADRES           VARCHAR(255) CHARACTER SET UTF8,
  ID_REGION_WAGI  INTEGER,
  REGION          VARCHAR(255) CHARACTER SET UTF8,
  KONTAKT         VARCHAR(255) CHARACTER SET UTF8,
  TELEFON         VARCHAR(30) CHARACTER SET UTF8,
  NR_SERYJNY      VARCHAR(100) CHARACTER SET UTF8,
  TYP_WAGI        VARCHAR(255) CHARACTER SET UTF8,
  RODZAJ          VARCHAR(255) CHARACTER SET UTF8,
  PRODUCENT       VARCHAR(255) CHARACTER SET UTF8,
  ID_LEGALIZACJA  INTEGER,
  TYP_LEGAL       VARCHAR(255) CHARACTER SET UTF8,
  DATA_DO_LEG     DATE,
  DNI             INTEGER,
  ID_ZDARZENIE    INTEGER)
AS
DECLARE VARIABLE OGRANICZONY INTEGER;
DECLARE VARIABLE ID_KONTAKT_WAGI INTEGER;
DECLARE VARIABLE ID_KONTAKT_ADRESU INTEGER;
DECLARE VARIABLE ID_TYP_LEG INTEGER;
DECLARE VARIABLE ILE INTEGER;
BEGIN
  ID_UZYTKOWNIK = COALESCE(ID_UZYTKOWNIK, 0);
  SELECT ID_UZYTKOWNIK FROM SZUKAJ_UZYTK_OGRANICZONY INTO :OGRANICZONY;
  IF (OGRANICZONY > 0) THEN ID_UZYTKOWNIK = OGRANICZONY;
  ID_REGION = COALESCE(ID_REGION, 0);
  ID_PRODUCENT = COALESCE(ID_PRODUCENT, 0);
  ID_TYP_WAGI = COALESCE(ID_TYP_WAGI, 0);
  FOR SELECT W.ID, W.ID_KLIENT, K.NAZWA, W.ID_ADRES,
             TRIM(COALESCE(A.ULICA, '') || ' ' || COALESCE(M.NAZWA, '')),
             M.ID_REGION, COALESCE(R.NAZWA, ''), W.NR_SERYJNY,
             COALESCE(T.NAZWA, ''), COALESCE(RO.NAZWA, ''), COALESCE(P.NAZWA, ''),
             W.ID_KONTAKT, A.ID_KONTAKT
        FROM WAGI W
        JOIN KLIENCI K ON K.ID = W.ID_KLIENT
        JOIN ADRESY A ON A.ID = W.ID_ADRES
        JOIN MIASTA M ON M.ID = A.ID_MIASTO
        LEFT JOIN REGIONY R ON R.ID = M.ID_REGION
        JOIN WAGI_RODZAJE RO ON RO.ID = W.ID_RODZAJ
        LEFT JOIN WAGI_TYPY T ON T.ID = RO.ID_TYP_WAGI
        LEFT JOIN KLIENCI P ON P.ID = W.ID_PRODUCENT
       WHERE (:ID_REGION = 0 OR M.ID_REGION = :ID_REGION)
         AND (:ID_PRODUCENT = 0 OR W.ID_PRODUCENT = :ID_PRODUCENT)
         AND (:ID_TYP_WAGI = 0 OR RO.ID_TYP_WAGI = :ID_TYP_WAGI)
         AND (:ID_UZYTKOWNIK = 0
              OR EXISTS (SELECT 1 FROM UZYTKOWNICY_KLIENCI UK
                          WHERE UK.ID_KLIENT = W.ID_KLIENT AND UK.ID_UZYTKOWNIK = :ID_UZYTKOWNIK))
        INTO :ID_WAGA, :ID_KLIENT, :KLIENT, :ID_ADRES, :ADRES, :ID_REGION_WAGI, :REGION, :NR_SERYJNY,
             :TYP_WAGI, :RODZAJ, :PRODUCENT, :ID_KONTAKT_WAGI, :ID_KONTAKT_ADRESU
  DO
  BEGIN
    ID_LEGALIZACJA = NULL;
    DATA_DO_LEG = NULL;
    ID_TYP_LEG = NULL;
    SELECT FIRST 1 L.ID, CAST(L.DATA_STOP AS DATE), L.ID_TYP_LEGALIZACJI
      FROM WAGI_LEGALIZACJE L
     WHERE L.ID_WAGA = :ID_WAGA
     ORDER BY L.DATA_STOP DESC, L.ID DESC
      INTO :ID_LEGALIZACJA, :DATA_DO_LEG, :ID_TYP_LEG;
    IF ((ID_LEGALIZACJA IS NOT NULL
         AND DATA_DO_LEG <= :DATA_DO AND (DATA_DO_LEG >= :DATA_OD OR DATA_DO_LEG < :DZIS))
        OR (ID_LEGALIZACJA IS NULL AND NIGDY = 1)) THEN
    BEGIN
      SELECT ID_ZDARZENIE, ILE FROM TERMINY_ZDARZENIE_WAGI(:ID_WAGA) INTO :ID_ZDARZENIE, :ILE;
      IF (BEZ_ZDARZEN = 0 OR ILE = 0) THEN
      BEGIN
        KONTAKT = '';
        TELEFON = '';
        SELECT TRIM(C.IMIE || ' ' || C.NAZWISKO), COALESCE(C.TELEFON_1, '') FROM KONTAKTY C
         WHERE C.ID = COALESCE(:ID_KONTAKT_WAGI, :ID_KONTAKT_ADRESU)
          INTO :KONTAKT, :TELEFON;
        IF (ID_LEGALIZACJA IS NULL) THEN
        BEGIN
          ID_LEGALIZACJA = 0;
          TYP_LEGAL = '';
          DNI = NULL;
        END
        ELSE
        BEGIN
          TYP_LEGAL = '';
          SELECT LT.NAZWA FROM LEGALIZACJE_TYPY LT WHERE LT.ID = :ID_TYP_LEG INTO :TYP_LEGAL;
          DNI = DATA_DO_LEG - DZIS;
        END
        SUSPEND;
      END
    END
  END
END^

-- ---------------------------------------------------------------------
-- The head office of a party for a letter: name, street, post code and
-- post office, town, tax number. Empty texts when it has no head office.
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE TERMINY_SIEDZIBA_KLIENTA (ID_KLIENT INTEGER)
RETURNS (
  NAZWA   VARCHAR(255) CHARACTER SET UTF8,
  ULICA   VARCHAR(100) CHARACTER SET UTF8,
  POCZTA  VARCHAR(100) CHARACTER SET UTF8,
  MIASTO  VARCHAR(100) CHARACTER SET UTF8,
  NIP     VARCHAR(30) CHARACTER SET UTF8,
  MA_ADRES INTEGER)
AS
BEGIN
  NAZWA = '';
  NIP = '';
  SELECT K.NAZWA, COALESCE(K.NIP, '') FROM KLIENCI K WHERE K.ID = :ID_KLIENT INTO :NAZWA, :NIP;
  ULICA = '';
  POCZTA = '';
  MIASTO = '';
  MA_ADRES = 0;
  SELECT COALESCE(A.ULICA, ''), COALESCE(A.POCZTA, ''), M.NAZWA, 1
    FROM ADRESY A JOIN MIASTA M ON M.ID = A.ID_MIASTO
   WHERE A.ID_KLIENT = :ID_KLIENT AND A.ID_TYP_ADRES = 3
    INTO :ULICA, :POCZTA, :MIASTO, :MA_ADRES;
  SUSPEND;
END^

-- ---------------------------------------------------------------------
-- The choices of the due list: RODZAJ 1 regions, 2 producers, 3 scale
-- types, 4 users to assign a planned verification to, each by name.
-- Producers follow the limited-access user logged in on the connection.
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE TERMINY_KRYTERIA
RETURNS (
  RODZAJ  INTEGER,
  ID      INTEGER,
  NAZWA   VARCHAR(255) CHARACTER SET UTF8)
AS
BEGIN
  RODZAJ = 1;
  FOR SELECT R.ID, R.NAZWA FROM REGIONY R ORDER BY R.NAZWA, R.ID INTO :ID, :NAZWA DO
    SUSPEND;
  RODZAJ = 2;
  FOR SELECT ID, NAZWA FROM SZUKAJ_KL_PROD_POBIERZ(2) INTO :ID, :NAZWA DO
    SUSPEND;
  RODZAJ = 3;
  FOR SELECT T.ID, T.NAZWA FROM WAGI_TYPY T ORDER BY T.NAZWA, T.ID INTO :ID, :NAZWA DO
    SUSPEND;
  RODZAJ = 4;
  FOR SELECT U.ID, TRIM(U.NAZWISKO || ' ' || U.IMIE) FROM UZYTKOWNICY U
       WHERE U.ID > 0 AND U.AKTYWNY = 1
       ORDER BY U.NAZWISKO, U.IMIE, U.ID INTO :ID, :NAZWA DO
    SUSPEND;
END^

SET TERM ; ^
