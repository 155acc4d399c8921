-- =====================================================================
-- Tremola database - 090_common_lookups.sql
-- The small look-ups by id shared by many windows, and the connection
-- keep-alive.
--
-- Every look-up is a selectable procedure that returns exactly one row,
-- so it can be called both as SELECT * FROM X(:ID) and as
-- EXECUTE PROCEDURE X(:ID). For an id that does not exist the row holds
-- empty strings and zeros (ID_WYJ 0, UZYTKOWNIK_OK 0).
-- =====================================================================

-- Procedures
SET TERM ^ ;

-- ---------------------------------------------------------------------
-- Name of a city
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE MIASTO_POBIERZ_BY_ID (ID INTEGER)
RETURNS (NAZWA VARCHAR(100) CHARACTER SET UTF8)
AS
BEGIN
  NAZWA = NULL;
  SELECT M.NAZWA FROM MIASTA M WHERE M.ID = :ID INTO :NAZWA;
  NAZWA = COALESCE(NAZWA, '');
  SUSPEND;
END^

-- ---------------------------------------------------------------------
-- Name of a customer, producer or sales chance
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE KL_PROD_POBIERZ_NAZWE (ID INTEGER)
RETURNS (NAZWA VARCHAR(255) CHARACTER SET UTF8)
AS
BEGIN
  NAZWA = NULL;
  SELECT K.NAZWA FROM KLIENCI K WHERE K.ID = :ID INTO :NAZWA;
  NAZWA = COALESCE(NAZWA, '');
  SUSPEND;
END^

-- ---------------------------------------------------------------------
-- An address with its city, region and country
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE ADRES_POBIERZ_BY_ID (ID INTEGER)
RETURNS (
  ID_MIASTO  INTEGER,
  ID_REGION  INTEGER,
  ID_KRAJ    INTEGER,
  MIASTO     VARCHAR(100) CHARACTER SET UTF8,
  ULICA      VARCHAR(100) CHARACTER SET UTF8,
  POCZTA     VARCHAR(100) CHARACTER SET UTF8)
AS
BEGIN
  ID_MIASTO = NULL;
  ID_REGION = NULL;
  ID_KRAJ = NULL;
  MIASTO = NULL;
  ULICA = NULL;
  POCZTA = NULL;
  SELECT A.ID_MIASTO, M.ID_REGION, R.ID_KRAJ, M.NAZWA, A.ULICA, A.POCZTA
    FROM ADRESY A
    LEFT JOIN MIASTA M ON M.ID = A.ID_MIASTO
    LEFT JOIN REGIONY R ON R.ID = M.ID_REGION
    WHERE A.ID = :ID
    INTO :ID_MIASTO, :ID_REGION, :ID_KRAJ, :MIASTO, :ULICA, :POCZTA;
  ID_MIASTO = COALESCE(ID_MIASTO, 0);
  ID_REGION = COALESCE(ID_REGION, 0);
  ID_KRAJ = COALESCE(ID_KRAJ, 0);
  MIASTO = COALESCE(MIASTO, '');
  ULICA = COALESCE(ULICA, '');
  POCZTA = COALESCE(POCZTA, '');
  SUSPEND;
END^

-- ---------------------------------------------------------------------
-- Name of an event type
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE ZDARZ_POBIERZ_TYP_BY_ID (ID INTEGER)
RETURNS (NAZWA VARCHAR(100) CHARACTER SET UTF8)
AS
BEGIN
  NAZWA = NULL;
  SELECT T.NAZWA FROM ZDARZENIA_TYPY T WHERE T.ID = :ID INTO :NAZWA;
  NAZWA = COALESCE(NAZWA, '');
  SUSPEND;
END^

-- ---------------------------------------------------------------------
-- Surname and first name of a user (the program joins them)
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE UZYTK_POBIERZ_NAZWE_BY_ID (ID INTEGER)
RETURNS (
  NAZWISKO  VARCHAR(100) CHARACTER SET UTF8,
  IMIE      VARCHAR(100) CHARACTER SET UTF8)
AS
BEGIN
  NAZWISKO = NULL;
  IMIE = NULL;
  SELECT U.NAZWISKO, U.IMIE FROM UZYTKOWNICY U WHERE U.ID = :ID INTO :NAZWISKO, :IMIE;
  NAZWISKO = COALESCE(NAZWISKO, '');
  IMIE = COALESCE(IMIE, '');
  SUSPEND;
END^

-- ---------------------------------------------------------------------
-- One scale as a tree node: its type, kind, producer, customer, the city
-- of its installation address and its order numbers.
--   ID_WYJ      the scale id when the scale exists, else 0
--   NR_SUBIEKT  the distinct order numbers of the production order of the scale
--               and of the events linked to it, oldest first, joined by
--               a comma and a blank as far as they fit in 500 characters
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE WAGA_POBIERZ_BY_ID_01 (ID INTEGER)
RETURNS (
  ID_WYJ        INTEGER,
  ID_TYP        INTEGER,
  ID_RODZAJ     INTEGER,
  ID_PRODUCENT  INTEGER,
  ID_KLIENT     INTEGER,
  ID_MIASTO     INTEGER,
  ID_ADRES      INTEGER,
  TYP           VARCHAR(255) CHARACTER SET UTF8,
  RODZAJ        VARCHAR(255) CHARACTER SET UTF8,
  PRODUCENT     VARCHAR(255) CHARACTER SET UTF8,
  KLIENT        VARCHAR(255) CHARACTER SET UTF8,
  MIASTO        VARCHAR(100) CHARACTER SET UTF8,
  NR_SUBIEKT    VARCHAR(500) CHARACTER SET UTF8)
AS
DECLARE VARIABLE NR VARCHAR(255) CHARACTER SET UTF8;
BEGIN
  ID_WYJ = NULL;
  ID_TYP = NULL;
  ID_RODZAJ = NULL;
  ID_PRODUCENT = NULL;
  ID_KLIENT = NULL;
  ID_MIASTO = NULL;
  ID_ADRES = NULL;
  TYP = NULL;
  RODZAJ = NULL;
  PRODUCENT = NULL;
  KLIENT = NULL;
  MIASTO = NULL;
  NR_SUBIEKT = '';

  SELECT W.ID, R.ID_TYP_WAGI, W.ID_RODZAJ, W.ID_PRODUCENT, W.ID_KLIENT,
         A.ID_MIASTO, W.ID_ADRES, T.NAZWA, R.NAZWA, P.NAZWA, K.NAZWA, M.NAZWA
    FROM WAGI W
    LEFT JOIN WAGI_RODZAJE R ON R.ID = W.ID_RODZAJ
    LEFT JOIN WAGI_TYPY T ON T.ID = R.ID_TYP_WAGI
    LEFT JOIN KLIENCI P ON P.ID = W.ID_PRODUCENT
    LEFT JOIN KLIENCI K ON K.ID = W.ID_KLIENT
    LEFT JOIN ADRESY A ON A.ID = W.ID_ADRES
    LEFT JOIN MIASTA M ON M.ID = A.ID_MIASTO
    WHERE W.ID = :ID
    INTO :ID_WYJ, :ID_TYP, :ID_RODZAJ, :ID_PRODUCENT, :ID_KLIENT,
         :ID_MIASTO, :ID_ADRES, :TYP, :RODZAJ, :PRODUCENT, :KLIENT, :MIASTO;

  IF (ID_WYJ IS NOT NULL) THEN
  BEGIN
    FOR SELECT TRIM(X.NR)
      FROM (SELECT P.NUMER_SUBIEKT AS NR, P.DATA_ROZPOCZECIA AS D
              FROM WAGI_PRODUKCJE P
              WHERE P.ID_WAGA = :ID
            UNION ALL
            SELECT Z.NR_SUBIEKT, Z.DATA
              FROM ZDARZENIA_WAGI ZW
              JOIN ZDARZENIA Z ON Z.ID = ZW.ID_ZDARZENIE
              WHERE ZW.ID_WAGA = :ID) X
      WHERE COALESCE(TRIM(X.NR), '') <> ''
      GROUP BY TRIM(X.NR)
      ORDER BY MIN(X.D), 1
      INTO :NR
    DO
    BEGIN
      IF (NR_SUBIEKT = '') THEN
        NR_SUBIEKT = NR;
      ELSE IF (CHAR_LENGTH(NR_SUBIEKT) + 2 + CHAR_LENGTH(NR) <= 500) THEN
        NR_SUBIEKT = NR_SUBIEKT || ', ' || NR;
    END
  END

  ID_WYJ = COALESCE(ID_WYJ, 0);
  ID_TYP = COALESCE(ID_TYP, 0);
  ID_RODZAJ = COALESCE(ID_RODZAJ, 0);
  ID_PRODUCENT = COALESCE(ID_PRODUCENT, 0);
  ID_KLIENT = COALESCE(ID_KLIENT, 0);
  ID_MIASTO = COALESCE(ID_MIASTO, 0);
  ID_ADRES = COALESCE(ID_ADRES, 0);
  TYP = COALESCE(TYP, '');
  RODZAJ = COALESCE(RODZAJ, '');
  PRODUCENT = COALESCE(PRODUCENT, '');
  KLIENT = COALESCE(KLIENT, '');
  MIASTO = COALESCE(MIASTO, '');
  SUSPEND;
END^

-- ---------------------------------------------------------------------
-- Name of a scale type
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE WAGA_POBIERZ_TYP_BY_ID (ID INTEGER)
RETURNS (NAZWA VARCHAR(255) CHARACTER SET UTF8)
AS
BEGIN
  NAZWA = NULL;
  SELECT T.NAZWA FROM WAGI_TYPY T WHERE T.ID = :ID INTO :NAZWA;
  NAZWA = COALESCE(NAZWA, '');
  SUSPEND;
END^

-- ---------------------------------------------------------------------
-- Name of a scale kind
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE WAGA_POBIERZ_RODZAJ_BY_ID (ID INTEGER)
RETURNS (NAZWA VARCHAR(255) CHARACTER SET UTF8)
AS
BEGIN
  NAZWA = NULL;
  SELECT R.NAZWA FROM WAGI_RODZAJE R WHERE R.ID = :ID INTO :NAZWA;
  NAZWA = COALESCE(NAZWA, '');
  SUSPEND;
END^

-- ---------------------------------------------------------------------
-- Name and icon of a customer type
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE KLIENT_POBIERZ_TYP_BY_ID (ID INTEGER)
RETURNS (
  NAZWA        VARCHAR(255) CHARACTER SET UTF8,
  INDEX_IKONY  INTEGER)
AS
BEGIN
  NAZWA = NULL;
  INDEX_IKONY = NULL;
  SELECT T.NAZWA, T.INDEX_IKONY FROM KLIENCI_TYPY T WHERE T.ID = :ID INTO :NAZWA, :INDEX_IKONY;
  NAZWA = COALESCE(NAZWA, '');
  INDEX_IKONY = COALESCE(INDEX_IKONY, 0);
  SUSPEND;
END^

-- ---------------------------------------------------------------------
-- Name, reminder days and icon of an event status
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE ZDARZ_POBIERZ_STATUS_BY_ID (ID INTEGER)
RETURNS (
  NAZWA              VARCHAR(100) CHARACTER SET UTF8,
  PRZYPOMNIENIE_DNI  INTEGER,
  INDEX_IKONY        INTEGER)
AS
BEGIN
  NAZWA = NULL;
  PRZYPOMNIENIE_DNI = NULL;
  INDEX_IKONY = NULL;
  SELECT S.NAZWA, S.PRZYPOMNIENIE_DNI, S.INDEX_IKONY
    FROM ZDARZENIA_STATUSY S
    WHERE S.ID = :ID
    INTO :NAZWA, :PRZYPOMNIENIE_DNI, :INDEX_IKONY;
  NAZWA = COALESCE(NAZWA, '');
  PRZYPOMNIENIE_DNI = COALESCE(PRZYPOMNIENIE_DNI, 0);
  INDEX_IKONY = COALESCE(INDEX_IKONY, 0);
  SUSPEND;
END^

-- ---------------------------------------------------------------------
-- Is the party configured for the user (per-user visibility)?
--   UZYTKOWNIK_OK  1 yes, 0 no
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE KLIENT_SPRAWDZ_UZYTKOWNIKA (ID_KLIENT INTEGER, ID_UZYTKOWNIK INTEGER)
RETURNS (UZYTKOWNIK_OK INTEGER)
AS
BEGIN
  UZYTKOWNIK_OK = 0;
  IF (EXISTS (SELECT 1 FROM UZYTKOWNICY_KLIENCI UK
               WHERE UK.ID_KLIENT = :ID_KLIENT
                 AND UK.ID_UZYTKOWNIK = :ID_UZYTKOWNIK)) THEN
    UZYTKOWNIK_OK = 1;
  SUSPEND;
END^

-- ---------------------------------------------------------------------
-- Connection keep-alive: does nothing
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE TEST_UTRZYMANIE_POLACZENIA
AS
BEGIN
  EXIT;
END^

SET TERM ; ^
