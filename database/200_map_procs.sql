-- =====================================================================
-- Tremola database - 200_map_procs.sql
-- The places of the user map: the addresses of parties and of scale
-- installations, the places of events, the addresses of knowledge
-- elements, and the positions of towns (the gazetteer) that let the map
-- put an address at its town without any online service.
-- They run after every table exists, so they may read any table.
--
-- Which parties belong to a user: those he entered (ID_AUTOR) and those
-- configured for him (UZYTKOWNICY_KLIENCI). ID_UZYTKOWNIK 0 means all.
-- =====================================================================

SET TERM ^ ;

-- ---------------------------------------------------------------------
-- One row per address of a party of the user: TYP_ADRESU 1 for a
-- customer, 2 for a producer, 4 for a sales chance; an address where
-- scales stand gives one row per scale instead, with TYP_ADRESU 3, the
-- scale in ID_WAGA and its serial number. ID_WAGA is 0 on the others.
-- LAT and LON are the town position (NULL when it has none).
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE MAPA_POBIERZ_DANE (ID_UZYTKOWNIK INTEGER)
RETURNS (
  ID_KLIENT   INTEGER,
  ID_ADRES    INTEGER,
  ID_WAGA     INTEGER,
  ID_KRAJ     INTEGER,
  ID_REGION   INTEGER,
  ID_MIASTO   INTEGER,
  TYP_ADRESU  INTEGER,
  KRAJ        VARCHAR(255) CHARACTER SET UTF8,
  REGION      VARCHAR(255) CHARACTER SET UTF8,
  MIASTO      VARCHAR(100) CHARACTER SET UTF8,
  ULICA       VARCHAR(100) CHARACTER SET UTF8,
  POCZTA      VARCHAR(100) CHARACTER SET UTF8,
  NAZWA       VARCHAR(255) CHARACTER SET UTF8,
  NR_SERYJNY  VARCHAR(100) CHARACTER SET UTF8,
  LAT         NUMERIC(9,6),
  LON         NUMERIC(9,6))
AS
DECLARE VARIABLE TYP_KLIENTA INTEGER;
DECLARE VARIABLE WAGI INTEGER;
BEGIN
  ID_UZYTKOWNIK = COALESCE(ID_UZYTKOWNIK, 0);
  FOR SELECT K.ID, A.ID, K.TYP, KR.ID, R.ID, M.ID, KR.NAZWA, R.NAZWA, M.NAZWA,
             COALESCE(A.ULICA, ''), COALESCE(A.POCZTA, ''), K.NAZWA, M.LAT, M.LON
        FROM KLIENCI K
        JOIN ADRESY A ON A.ID_KLIENT = K.ID
        JOIN MIASTA M ON M.ID = A.ID_MIASTO
        JOIN REGIONY R ON R.ID = M.ID_REGION
        JOIN KRAJE KR ON KR.ID = R.ID_KRAJ
        WHERE :ID_UZYTKOWNIK = 0
           OR K.ID_AUTOR = :ID_UZYTKOWNIK
           OR EXISTS (SELECT 1 FROM UZYTKOWNICY_KLIENCI UK
                       WHERE UK.ID_KLIENT = K.ID AND UK.ID_UZYTKOWNIK = :ID_UZYTKOWNIK)
        INTO :ID_KLIENT, :ID_ADRES, :TYP_KLIENTA, :ID_KRAJ, :ID_REGION, :ID_MIASTO,
             :KRAJ, :REGION, :MIASTO, :ULICA, :POCZTA, :NAZWA, :LAT, :LON
  DO
  BEGIN
    WAGI = 0;
    FOR SELECT W.ID, COALESCE(W.NR_SERYJNY, '') FROM WAGI W
          WHERE W.ID_ADRES = :ID_ADRES
          ORDER BY W.ID
          INTO :ID_WAGA, :NR_SERYJNY
    DO
    BEGIN
      WAGI = WAGI + 1;
      TYP_ADRESU = 3;
      SUSPEND;
    END
    IF (WAGI = 0) THEN
    BEGIN
      ID_WAGA = 0;
      NR_SERYJNY = '';
      TYP_ADRESU = DECODE(TYP_KLIENTA, 1, 1, 2, 2, 3, 4, 0);
      SUSPEND;
    END
  END
END^

-- ---------------------------------------------------------------------
-- Events of the user dated within the window (both ends included), with
-- their place: the installation address of the event's first scale,
-- else the head office of its first party. Events with neither are left
-- out. NAZWA is the party's name, NR_SERYJNY the scale's (empty without
-- a scale). ID_UZYTKOWNIK 0: every event; else the events he entered or
-- is assigned to.
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE ZDARZENIA_POBIERZ_ADRESY (
  DATA_OD        TIMESTAMP,
  DATA_DO        TIMESTAMP,
  ID_UZYTKOWNIK  INTEGER)
RETURNS (
  ID                INTEGER,
  ID_TYP_ZDARZENIA  INTEGER,
  ID_STATUS         INTEGER,
  DATA              TIMESTAMP,
  OPIS_ZDARZENIA    VARCHAR(2500) CHARACTER SET UTF8,
  ID_KRAJ           INTEGER,
  ID_REGION         INTEGER,
  ID_MIASTO         INTEGER,
  KRAJ              VARCHAR(255) CHARACTER SET UTF8,
  REGION            VARCHAR(255) CHARACTER SET UTF8,
  MIASTO            VARCHAR(100) CHARACTER SET UTF8,
  ULICA             VARCHAR(100) CHARACTER SET UTF8,
  POCZTA            VARCHAR(100) CHARACTER SET UTF8,
  NAZWA             VARCHAR(255) CHARACTER SET UTF8,
  NR_SERYJNY        VARCHAR(100) CHARACTER SET UTF8,
  LAT               NUMERIC(9,6),
  LON               NUMERIC(9,6))
AS
DECLARE VARIABLE ID_WAGA INTEGER;
DECLARE VARIABLE ID_KLIENT INTEGER;
DECLARE VARIABLE ID_ADRES INTEGER;
BEGIN
  ID_UZYTKOWNIK = COALESCE(ID_UZYTKOWNIK, 0);
  FOR SELECT Z.ID, Z.ID_TYP, Z.ID_STATUS, Z.DATA, COALESCE(Z.OPIS, '')
        FROM ZDARZENIA Z
        WHERE Z.DATA BETWEEN :DATA_OD AND :DATA_DO
          AND (:ID_UZYTKOWNIK = 0
               OR Z.ID_AUTOR = :ID_UZYTKOWNIK
               OR EXISTS (SELECT 1 FROM ZDARZENIA_UZYTKOWNICY ZU
                           WHERE ZU.ID_ZDARZENIE = Z.ID AND ZU.ID_UZYTKOWNIK = :ID_UZYTKOWNIK))
        ORDER BY Z.DATA, Z.ID
        INTO :ID, :ID_TYP_ZDARZENIA, :ID_STATUS, :DATA, :OPIS_ZDARZENIA
  DO
  BEGIN
    ID_ADRES = NULL;
    NR_SERYJNY = '';
    ID_WAGA = (SELECT MIN(ZW.ID_WAGA) FROM ZDARZENIA_WAGI ZW WHERE ZW.ID_ZDARZENIE = :ID);
    IF (ID_WAGA IS NOT NULL) THEN
      SELECT W.ID_ADRES, W.ID_KLIENT, COALESCE(W.NR_SERYJNY, '') FROM WAGI W WHERE W.ID = :ID_WAGA
        INTO :ID_ADRES, :ID_KLIENT, :NR_SERYJNY;
    IF (ID_ADRES IS NULL) THEN
    BEGIN
      ID_KLIENT = (SELECT MIN(ZK.ID_KLIENT) FROM ZDARZENIA_KLIENCI ZK WHERE ZK.ID_ZDARZENIE = :ID);
      IF (ID_KLIENT IS NOT NULL) THEN
        ID_ADRES = (SELECT MIN(A.ID) FROM ADRESY A
                     WHERE A.ID_KLIENT = :ID_KLIENT AND A.ID_TYP_ADRES = 3);
    END
    IF (ID_ADRES IS NOT NULL) THEN
    BEGIN
      SELECT KR.ID, R.ID, M.ID, KR.NAZWA, R.NAZWA, M.NAZWA, COALESCE(A.ULICA, ''),
             COALESCE(A.POCZTA, ''), K.NAZWA, M.LAT, M.LON
        FROM ADRESY A
        JOIN KLIENCI K ON K.ID = A.ID_KLIENT
        JOIN MIASTA M ON M.ID = A.ID_MIASTO
        JOIN REGIONY R ON R.ID = M.ID_REGION
        JOIN KRAJE KR ON KR.ID = R.ID_KRAJ
        WHERE A.ID = :ID_ADRES
        INTO :ID_KRAJ, :ID_REGION, :ID_MIASTO, :KRAJ, :REGION, :MIASTO, :ULICA,
             :POCZTA, :NAZWA, :LAT, :LON;
      SUSPEND;
    END
  END
END^

-- ---------------------------------------------------------------------
-- Knowledge types that have an active address field, by name.
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE WIEDZA_POBIERZ_TYPY_BY_ADRES
RETURNS (
  ID     INTEGER,
  NAZWA  VARCHAR(255) CHARACTER SET UTF8)
AS
BEGIN
  FOR SELECT T.ID, T.NAZWA FROM WIEDZA_TYPY T
        WHERE EXISTS (SELECT 1 FROM WIEDZA_POLA P
                       WHERE P.ID_TYP = T.ID AND P.ADRES = 1 AND P.AKTYWNY = 1)
        ORDER BY T.NAZWA, T.ID
        INTO :ID, :NAZWA
  DO
    SUSPEND;
END^

-- ---------------------------------------------------------------------
-- The elements of every type with an active address field whose address
-- is not empty: ID is the type, NAZWA the element's name (the value of
-- its first active field that is neither the description nor the
-- address, else the type name and the element number), ADRES the value
-- of the address field.
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE WIEDZA_POBIERZ_ADRESY
RETURNS (
  ID     INTEGER,
  NUMER  INTEGER,
  NAZWA  VARCHAR(255) CHARACTER SET UTF8,
  ADRES  VARCHAR(255) CHARACTER SET UTF8)
AS
DECLARE VARIABLE ID_POLE_ADRES INTEGER;
DECLARE VARIABLE TYP_NAZWA VARCHAR(255) CHARACTER SET UTF8;
BEGIN
  FOR SELECT T.ID, T.NAZWA,
             (SELECT MIN(P.ID) FROM WIEDZA_POLA P
               WHERE P.ID_TYP = T.ID AND P.ADRES = 1 AND P.AKTYWNY = 1)
        FROM WIEDZA_TYPY T
        INTO :ID, :TYP_NAZWA, :ID_POLE_ADRES
  DO
  BEGIN
    IF (ID_POLE_ADRES IS NOT NULL) THEN
      FOR SELECT E.NUMER, W.WARTOSC FROM WIEDZA_ELEMENTY E
            JOIN WIEDZA_WARTOSCI W ON W.NUMER = E.NUMER AND W.ID_POLE = :ID_POLE_ADRES
            WHERE E.ID_TYP = :ID AND TRIM(COALESCE(W.WARTOSC, '')) <> ''
            ORDER BY E.NUMER
            INTO :NUMER, :ADRES
      DO
      BEGIN
        NAZWA = NULL;
        SELECT FIRST 1 W.WARTOSC FROM WIEDZA_WARTOSCI W
          JOIN WIEDZA_POLA P ON P.ID = W.ID_POLE
          WHERE W.NUMER = :NUMER AND P.AKTYWNY = 1 AND P.OPIS = 0 AND P.ADRES = 0
            AND TRIM(COALESCE(W.WARTOSC, '')) <> ''
          ORDER BY P.ID
          INTO :NAZWA;
        IF (NAZWA IS NULL) THEN NAZWA = TYP_NAZWA || ' ' || NUMER;
        SUSPEND;
      END
  END
END^

-- ---------------------------------------------------------------------
-- The gazetteer: every town that has a position, with the names of its
-- country and region. ID is the town.
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE MIASTA_POBIERZ_WSPOLRZEDNE
RETURNS (
  ID      INTEGER,
  KRAJ    VARCHAR(255) CHARACTER SET UTF8,
  REGION  VARCHAR(255) CHARACTER SET UTF8,
  MIASTO  VARCHAR(100) CHARACTER SET UTF8,
  LAT     NUMERIC(9,6),
  LON     NUMERIC(9,6))
AS
BEGIN
  FOR SELECT M.ID, KR.NAZWA, R.NAZWA, M.NAZWA, M.LAT, M.LON
        FROM MIASTA M
        JOIN REGIONY R ON R.ID = M.ID_REGION
        JOIN KRAJE KR ON KR.ID = R.ID_KRAJ
        WHERE M.LAT IS NOT NULL AND M.LON IS NOT NULL
        INTO :ID, :KRAJ, :REGION, :MIASTO, :LAT, :LON
  DO
    SUSPEND;
END^

-- ---------------------------------------------------------------------
-- Sets or clears (both NULL) the position of a town. A position must
-- have both values within their ranges (the table refuses others).
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE MIASTO_USTAW_WSPOLRZEDNE (
  ID   INTEGER,
  LAT  NUMERIC(9,6),
  LON  NUMERIC(9,6))
AS
BEGIN
  UPDATE MIASTA SET LAT = :LAT, LON = :LON WHERE ID = :ID;
  IF (ROW_COUNT = 0) THEN EXCEPTION E_REKORD_NIE_ISTNIEJE;
END^

SET TERM ; ^
