-- =====================================================================
-- Tremola database - 190_search_procs.sql
-- Stored procedures of the global search: the result rows of each search
-- kind and the lists that feed its criteria.
-- They run after every table exists, so they may read any table.
--
-- Who sees what. A procedure with ID_UZYTKOWNIK (or WG_KONFIG) above 0
-- works for a limited-access user: it keeps the parties configured for
-- him in UZYTKOWNICY_KLIENCI, the scales of those customers with their
-- legal verifications, production orders and files, and the events that
-- belong to him. With 0 every row is found. The criterion lists have no
-- user parameter: they follow the user logged in on the connection
-- (USER_SESSION.TREMOLA_ID_UZYTKOWNIK) when he has limited access.
--
-- Which events belong to a user: the events he entered (ID_AUTOR) and
-- the events he is assigned to (ZDARZENIA_UZYTKOWNICY), as in the event
-- tree.
--
-- Texts are matched with CONTAINING: a literal substring in any letter
-- case (Polish letters included), percent and underscore are plain
-- characters there. An empty text matches every row.
-- =====================================================================

SET TERM ^ ;

-- ---------------------------------------------------------------------
-- Whether the user logged in on this connection has limited access:
-- his id when he has, else 0.
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE SZUKAJ_UZYTK_OGRANICZONY
RETURNS (ID_UZYTKOWNIK INTEGER)
AS
DECLARE VARIABLE ZALOG VARCHAR(20);
BEGIN
  ID_UZYTKOWNIK = 0;
  ZALOG = RDB$GET_CONTEXT('USER_SESSION', 'TREMOLA_ID_UZYTKOWNIK');
  IF (ZALOG IS NOT NULL AND ZALOG <> '') THEN
    SELECT U.ID FROM UZYTKOWNICY U
     WHERE U.ID = CAST(:ZALOG AS INTEGER) AND U.TYP_UZYTKOWNIKA = 3
      INTO :ID_UZYTKOWNIK;
  ID_UZYTKOWNIK = COALESCE(ID_UZYTKOWNIK, 0);
  SUSPEND;
END^

-- ---------------------------------------------------------------------
-- Customers and sales chances found by the search.
--   TYP1  1 to find customers, else 0
--   TYP2  3 to find sales chances, else 0
--   WG_KONFIG, ID_UZYTKOWNIK  WG_KONFIG 1 with a user id keeps the
--         parties configured for that user, ID_UZYTKOWNIK of a
--         limited-access user keeps them too, whatever WG_KONFIG says
--   ID_TYP  the party type (1 customer, 3 sales chance)
--   AUTOR   the owner as surname and first name
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE SZUKAJ_KLIENT_POBIERZ (
  TYP1           INTEGER,
  TYP2           INTEGER,
  WG_KONFIG      INTEGER,
  ID_UZYTKOWNIK  INTEGER)
RETURNS (
  ID             INTEGER,
  NAZWA          VARCHAR(255) CHARACTER SET UTF8,
  MIASTO         VARCHAR(100) CHARACTER SET UTF8,
  TYP_KLIENT     VARCHAR(255) CHARACTER SET UTF8,
  ULICA          VARCHAR(100) CHARACTER SET UTF8,
  POCZTA         VARCHAR(100) CHARACTER SET UTF8,
  TELEFON        VARCHAR(30) CHARACTER SET UTF8,
  FAX            VARCHAR(30) CHARACTER SET UTF8,
  EMAIL          VARCHAR(100) CHARACTER SET UTF8,
  NOTATKA        VARCHAR(2500) CHARACTER SET UTF8,
  NIP            VARCHAR(30) CHARACTER SET UTF8,
  REGON          VARCHAR(30) CHARACTER SET UTF8,
  WWW            VARCHAR(50) CHARACTER SET UTF8,
  ID_ADRES       INTEGER,
  ID_MIASTO      INTEGER,
  ID_REGION      INTEGER,
  ID_KRAJ        INTEGER,
  ID_TYP_KLIENT  INTEGER,
  INDEX_IKONY    INTEGER,
  ID_TYP         INTEGER,
  AUTOR          VARCHAR(201) CHARACTER SET UTF8,
  ID_AUTOR       INTEGER)
AS
DECLARE VARIABLE OGRANICZ INTEGER;
BEGIN
  TYP1 = IIF(COALESCE(TYP1, 0) = 1, 1, -1);
  TYP2 = IIF(COALESCE(TYP2, 0) = 3, 3, -1);
  ID_UZYTKOWNIK = COALESCE(ID_UZYTKOWNIK, 0);
  OGRANICZ = IIF(ID_UZYTKOWNIK > 0 AND (COALESCE(WG_KONFIG, 0) > 0
                 OR EXISTS (SELECT 1 FROM UZYTKOWNICY U
                             WHERE U.ID = :ID_UZYTKOWNIK AND U.TYP_UZYTKOWNIKA = 3)), 1, 0);
  FOR SELECT K.ID, K.NAZWA, COALESCE(M.NAZWA, ''), COALESCE(KT.NAZWA, ''), COALESCE(A.ULICA, ''),
             COALESCE(A.POCZTA, ''), COALESCE(K.TELEFON, ''), COALESCE(K.FAX, ''), COALESCE(K.EMAIL, ''),
             COALESCE(K.NOTATKA, ''), COALESCE(K.NIP, ''), COALESCE(K.REGON, ''), COALESCE(K.WWW, ''),
             COALESCE(A.ID, 0), COALESCE(A.ID_MIASTO, 0), COALESCE(M.ID_REGION, 0), COALESCE(R.ID_KRAJ, 0),
             K.ID_TYP_KLIENT, COALESCE(KT.INDEX_IKONY, 0), K.TYP,
             IIF(K.ID_AUTOR > 0, COALESCE(U.NAZWISKO || ' ' || U.IMIE, ''), ''), K.ID_AUTOR
        FROM KLIENCI K
        LEFT JOIN KLIENCI_TYPY KT ON KT.ID = K.ID_TYP_KLIENT
        LEFT JOIN ADRESY A ON A.ID_KLIENT = K.ID AND A.ID_TYP_ADRES + 0 = 3
        LEFT JOIN MIASTA M ON M.ID = A.ID_MIASTO
        LEFT JOIN REGIONY R ON R.ID = M.ID_REGION
        LEFT JOIN UZYTKOWNICY U ON U.ID = K.ID_AUTOR
        WHERE K.TYP IN (:TYP1, :TYP2)
          AND (:OGRANICZ = 0
               OR EXISTS (SELECT 1 FROM UZYTKOWNICY_KLIENCI UK
                           WHERE UK.ID_KLIENT = K.ID AND UK.ID_UZYTKOWNIK = :ID_UZYTKOWNIK))
        ORDER BY K.NAZWA, K.ID
    INTO :ID, :NAZWA, :MIASTO, :TYP_KLIENT, :ULICA, :POCZTA, :TELEFON, :FAX, :EMAIL, :NOTATKA,
         :NIP, :REGON, :WWW, :ID_ADRES, :ID_MIASTO, :ID_REGION, :ID_KRAJ, :ID_TYP_KLIENT,
         :INDEX_IKONY, :ID_TYP, :AUTOR, :ID_AUTOR
  DO
    SUSPEND;
END^

-- ---------------------------------------------------------------------
-- Parties of one type (1 customers, 2 producers, 3 chances) by name,
-- for the criterion lists.
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE SZUKAJ_KL_PROD_POBIERZ (TYP INTEGER)
RETURNS (
  ID     INTEGER,
  NAZWA  VARCHAR(255) CHARACTER SET UTF8)
AS
DECLARE VARIABLE ID_UZYTKOWNIK INTEGER;
BEGIN
  SELECT ID_UZYTKOWNIK FROM SZUKAJ_UZYTK_OGRANICZONY INTO :ID_UZYTKOWNIK;
  FOR SELECT K.ID, K.NAZWA
        FROM KLIENCI K
        WHERE K.TYP = :TYP
          AND (:ID_UZYTKOWNIK = 0
               OR EXISTS (SELECT 1 FROM UZYTKOWNICY_KLIENCI UK
                           WHERE UK.ID_KLIENT = K.ID AND UK.ID_UZYTKOWNIK = :ID_UZYTKOWNIK))
        ORDER BY K.NAZWA, K.ID
    INTO :ID, :NAZWA
  DO
    SUSPEND;
END^

-- ---------------------------------------------------------------------
-- Users for the criterion list, by surname and first name (never user 0).
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE SZUKAJ_UZYTK_POBIERZ_01
RETURNS (
  ID        INTEGER,
  IMIE      VARCHAR(100) CHARACTER SET UTF8,
  NAZWISKO  VARCHAR(100) CHARACTER SET UTF8)
AS
BEGIN
  FOR SELECT U.ID, U.IMIE, U.NAZWISKO
        FROM UZYTKOWNICY U
        WHERE U.ID > 0
        ORDER BY U.NAZWISKO, U.IMIE, U.ID
    INTO :ID, :IMIE, :NAZWISKO
  DO
    SUSPEND;
END^

-- ---------------------------------------------------------------------
-- Scales for the criterion list, with their type, city and customer.
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE SZUKAJ_WAGI_POBIERZ
RETURNS (
  ID      INTEGER,
  MIASTO  VARCHAR(100) CHARACTER SET UTF8,
  KLIENT  VARCHAR(255) CHARACTER SET UTF8,
  TYP     VARCHAR(255) CHARACTER SET UTF8)
AS
DECLARE VARIABLE ID_UZYTKOWNIK INTEGER;
BEGIN
  SELECT ID_UZYTKOWNIK FROM SZUKAJ_UZYTK_OGRANICZONY INTO :ID_UZYTKOWNIK;
  FOR SELECT W.ID, COALESCE(M.NAZWA, ''), COALESCE(K.NAZWA, ''), COALESCE(T.NAZWA, '')
        FROM WAGI W
        LEFT JOIN WAGI_RODZAJE R ON R.ID = W.ID_RODZAJ
        LEFT JOIN WAGI_TYPY T ON T.ID = R.ID_TYP_WAGI
        LEFT JOIN KLIENCI K ON K.ID = W.ID_KLIENT
        LEFT JOIN ADRESY A ON A.ID = W.ID_ADRES
        LEFT JOIN MIASTA M ON M.ID = A.ID_MIASTO
        WHERE (:ID_UZYTKOWNIK = 0
               OR EXISTS (SELECT 1 FROM UZYTKOWNICY_KLIENCI UK
                           WHERE UK.ID_KLIENT = W.ID_KLIENT AND UK.ID_UZYTKOWNIK = :ID_UZYTKOWNIK))
        ORDER BY T.NAZWA, M.NAZWA, K.NAZWA, W.ID
    INTO :ID, :MIASTO, :KLIENT, :TYP
  DO
    SUSPEND;
END^

-- ---------------------------------------------------------------------
-- Scale kinds of a scale type by name.
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE WAGI_POBIERZ_RODZAJ_DLA_TYPU (ID_TYP_WAGI INTEGER)
RETURNS (
  ID     INTEGER,
  NAZWA  VARCHAR(255) CHARACTER SET UTF8)
AS
BEGIN
  FOR SELECT R.ID, R.NAZWA
        FROM WAGI_RODZAJE R
        WHERE R.ID_TYP_WAGI = :ID_TYP_WAGI
        ORDER BY R.NAZWA, R.ID
    INTO :ID, :NAZWA
  DO
    SUSPEND;
END^

-- ---------------------------------------------------------------------
-- Scales with every name they refer to, for the scale search.
--   TEXT  when not empty, contained in the serial number, type, kind,
--         customer or city
--   ID_UZYTKOWNIK  above 0 keeps the scales of the customers configured
--         for that user
-- Capacities are 0 where a range is absent, the place (city, region,
-- country, street, post) is that of the installation address.
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE WAGI_POBIERZ_LISTE (
  TEXT           VARCHAR(255) CHARACTER SET UTF8,
  ID_UZYTKOWNIK  INTEGER)
RETURNS (
  TYP               VARCHAR(255) CHARACTER SET UTF8,
  RODZAJ            VARCHAR(255) CHARACTER SET UTF8,
  MIASTO            VARCHAR(100) CHARACTER SET UTF8,
  REGION            VARCHAR(255) CHARACTER SET UTF8,
  KLIENT            VARCHAR(255) CHARACTER SET UTF8,
  DATA_REALIZACJI   TIMESTAMP,
  PRODUCENT         VARCHAR(255) CHARACTER SET UTF8,
  TYP_CZUJNIKA      VARCHAR(255) CHARACTER SET UTF8,
  TYP_MIERNIKA      VARCHAR(255) CHARACTER SET UTF8,
  NOSNOSC           NUMERIC(18,4),
  NOSNOSC_2         NUMERIC(18,4),
  NOSNOSC_3         NUMERIC(18,4),
  LICZBA_CZUJNIKOW  INTEGER,
  DLUGOSC_KABLA     INTEGER,
  ULICA             VARCHAR(100) CHARACTER SET UTF8,
  POCZTA            VARCHAR(100) CHARACTER SET UTF8,
  NOTATKA           VARCHAR(2500) CHARACTER SET UTF8,
  SYMBOL            VARCHAR(100) CHARACTER SET UTF8,
  NR_SERYJNY        VARCHAR(100) CHARACTER SET UTF8,
  STATUS            VARCHAR(255) CHARACTER SET UTF8,
  ID                INTEGER,
  ID_PRODUCENT      INTEGER,
  ID_TYP            INTEGER,
  ID_ADRES          INTEGER,
  ID_NOSNOSC        INTEGER,
  ID_TYP_CZUJNIKA   INTEGER,
  ID_TYP_MIERNIKA   INTEGER,
  ID_KLIENT         INTEGER,
  ID_STATUS         INTEGER,
  ID_MIASTO         INTEGER,
  ID_REGION         INTEGER,
  ID_KRAJ           INTEGER,
  ID_KONTAKT        INTEGER,
  ID_RODZAJ         INTEGER)
AS
BEGIN
  TEXT = COALESCE(TRIM(TEXT), '');
  ID_UZYTKOWNIK = COALESCE(ID_UZYTKOWNIK, 0);
  FOR SELECT COALESCE(T.NAZWA, ''), COALESCE(R.NAZWA, ''), COALESCE(M.NAZWA, ''), COALESCE(RG.NAZWA, ''),
             COALESCE(K.NAZWA, ''), W.DATA_REALIZACJI, COALESCE(P.NAZWA, ''), COALESCE(C.NAZWA, ''),
             COALESCE(MI.NAZWA, ''), COALESCE(N.WARTOSC, 0), COALESCE(N.WARTOSC_2, 0), COALESCE(N.WARTOSC_3, 0),
             W.LICZBA_CZUJNIKOW, W.DLUGOSC_KABLA, COALESCE(A.ULICA, ''), COALESCE(A.POCZTA, ''),
             COALESCE(W.NOTATKA, ''), COALESCE(W.SYMBOL, ''), W.NR_SERYJNY, COALESCE(S.NAZWA, ''),
             W.ID, W.ID_PRODUCENT, COALESCE(R.ID_TYP_WAGI, 0), W.ID_ADRES, W.ID_NOSNOSC, W.ID_TYP_CZUJNIKA,
             W.ID_TYP_MIERNIKA, W.ID_KLIENT, W.ID_STATUS, COALESCE(A.ID_MIASTO, 0), COALESCE(M.ID_REGION, 0),
             COALESCE(RG.ID_KRAJ, 0), COALESCE(W.ID_KONTAKT, 0), W.ID_RODZAJ
        FROM WAGI W
        LEFT JOIN WAGI_RODZAJE R ON R.ID = W.ID_RODZAJ
        LEFT JOIN WAGI_TYPY T ON T.ID = R.ID_TYP_WAGI
        LEFT JOIN WAGI_STATUSY S ON S.ID = W.ID_STATUS
        LEFT JOIN WAGI_NOSNOSCI N ON N.ID = W.ID_NOSNOSC
        LEFT JOIN WAGI_TYPY_CZUJNIKOW C ON C.ID = W.ID_TYP_CZUJNIKA
        LEFT JOIN WAGI_TYPY_MIERNIKOW MI ON MI.ID = W.ID_TYP_MIERNIKA
        LEFT JOIN KLIENCI P ON P.ID = W.ID_PRODUCENT
        LEFT JOIN KLIENCI K ON K.ID = W.ID_KLIENT
        LEFT JOIN ADRESY A ON A.ID = W.ID_ADRES
        LEFT JOIN MIASTA M ON M.ID = A.ID_MIASTO
        LEFT JOIN REGIONY RG ON RG.ID = M.ID_REGION
        WHERE (:TEXT = '' OR W.NR_SERYJNY CONTAINING :TEXT OR T.NAZWA CONTAINING :TEXT
               OR R.NAZWA CONTAINING :TEXT OR K.NAZWA CONTAINING :TEXT OR M.NAZWA CONTAINING :TEXT)
          AND (:ID_UZYTKOWNIK <= 0
               OR EXISTS (SELECT 1 FROM UZYTKOWNICY_KLIENCI UK
                           WHERE UK.ID_KLIENT = W.ID_KLIENT AND UK.ID_UZYTKOWNIK = :ID_UZYTKOWNIK))
        ORDER BY K.NAZWA, T.NAZWA, R.NAZWA, W.NR_SERYJNY, W.ID
    INTO :TYP, :RODZAJ, :MIASTO, :REGION, :KLIENT, :DATA_REALIZACJI, :PRODUCENT, :TYP_CZUJNIKA,
         :TYP_MIERNIKA, :NOSNOSC, :NOSNOSC_2, :NOSNOSC_3, :LICZBA_CZUJNIKOW, :DLUGOSC_KABLA, :ULICA,
         :POCZTA, :NOTATKA, :SYMBOL, :NR_SERYJNY, :STATUS, :ID, :ID_PRODUCENT, :ID_TYP, :ID_ADRES,
         :ID_NOSNOSC, :ID_TYP_CZUJNIKA, :ID_TYP_MIERNIKA, :ID_KLIENT, :ID_STATUS, :ID_MIASTO,
         :ID_REGION, :ID_KRAJ, :ID_KONTAKT, :ID_RODZAJ
  DO
    SUSPEND;
END^

-- ---------------------------------------------------------------------
-- Events found by the search, newest first.
--   ID_KLIENT, ID_PRODUCENT, ID_WAGA  above 0: events linked to that
--         customer (or chance), producer or scale
--   ID_UZYTKOWNIK  above 0: events that belong to that user
--   ID_UZYTKOWNIK_ZALOG  a limited-access user: only the events that
--         belong to him, 0 for everyone else
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE SZUKAJ_ZDARZENIA_POBIERZ (
  ID_KLIENT            INTEGER,
  ID_PRODUCENT         INTEGER,
  ID_WAGA              INTEGER,
  ID_UZYTKOWNIK        INTEGER,
  ID_UZYTKOWNIK_ZALOG  INTEGER)
RETURNS (
  ID                 INTEGER,
  ID_TYP             INTEGER,
  ID_STATUS          INTEGER,
  TYP_NAZWA          VARCHAR(100) CHARACTER SET UTF8,
  DATA               TIMESTAMP,
  STATUS_NAZWA       VARCHAR(100) CHARACTER SET UTF8,
  OPIS               VARCHAR(2500) CHARACTER SET UTF8,
  INDEX_IKONY        INTEGER,
  PRZYPOMNIENIE_DNI  INTEGER,
  ID_KONTAKT         INTEGER,
  KONTAKT_IMIE       VARCHAR(100) CHARACTER SET UTF8,
  KONTAKT_NAZWISKO   VARCHAR(100) CHARACTER SET UTF8,
  KONTAKT_TEL_1      VARCHAR(30) CHARACTER SET UTF8)
AS
BEGIN
  ID_KLIENT = COALESCE(ID_KLIENT, 0);
  ID_PRODUCENT = COALESCE(ID_PRODUCENT, 0);
  ID_WAGA = COALESCE(ID_WAGA, 0);
  ID_UZYTKOWNIK = COALESCE(ID_UZYTKOWNIK, 0);
  ID_UZYTKOWNIK_ZALOG = COALESCE(ID_UZYTKOWNIK_ZALOG, 0);
  FOR SELECT Z.ID, Z.ID_TYP, Z.ID_STATUS, T.NAZWA, Z.DATA, S.NAZWA, COALESCE(Z.OPIS, ''),
             S.INDEX_IKONY, S.PRZYPOMNIENIE_DNI, COALESCE(Z.ID_KONTAKT, 0),
             COALESCE(KO.IMIE, ''), COALESCE(KO.NAZWISKO, ''), COALESCE(KO.TELEFON_1, '')
        FROM ZDARZENIA Z
        JOIN ZDARZENIA_TYPY T ON T.ID = Z.ID_TYP
        JOIN ZDARZENIA_STATUSY S ON S.ID = Z.ID_STATUS
        LEFT JOIN KONTAKTY KO ON KO.ID = Z.ID_KONTAKT
        WHERE (:ID_KLIENT = 0
               OR EXISTS (SELECT 1 FROM ZDARZENIA_KLIENCI ZK
                           WHERE ZK.ID_ZDARZENIE = Z.ID AND ZK.ID_KLIENT = :ID_KLIENT))
          AND (:ID_PRODUCENT = 0
               OR EXISTS (SELECT 1 FROM ZDARZENIA_KLIENCI ZP
                           WHERE ZP.ID_ZDARZENIE = Z.ID AND ZP.ID_KLIENT = :ID_PRODUCENT))
          AND (:ID_WAGA = 0
               OR EXISTS (SELECT 1 FROM ZDARZENIA_WAGI ZW
                           WHERE ZW.ID_ZDARZENIE = Z.ID AND ZW.ID_WAGA = :ID_WAGA))
          AND (:ID_UZYTKOWNIK = 0 OR Z.ID_AUTOR = :ID_UZYTKOWNIK
               OR EXISTS (SELECT 1 FROM ZDARZENIA_UZYTKOWNICY ZU
                           WHERE ZU.ID_ZDARZENIE = Z.ID AND ZU.ID_UZYTKOWNIK = :ID_UZYTKOWNIK))
          AND (:ID_UZYTKOWNIK_ZALOG = 0 OR Z.ID_AUTOR = :ID_UZYTKOWNIK_ZALOG
               OR EXISTS (SELECT 1 FROM ZDARZENIA_UZYTKOWNICY ZL
                           WHERE ZL.ID_ZDARZENIE = Z.ID AND ZL.ID_UZYTKOWNIK = :ID_UZYTKOWNIK_ZALOG))
        ORDER BY Z.DATA DESC, Z.ID DESC
    INTO :ID, :ID_TYP, :ID_STATUS, :TYP_NAZWA, :DATA, :STATUS_NAZWA, :OPIS,
         :INDEX_IKONY, :PRZYPOMNIENIE_DNI, :ID_KONTAKT, :KONTAKT_IMIE, :KONTAKT_NAZWISKO, :KONTAKT_TEL_1
  DO
    SUSPEND;
END^

-- ---------------------------------------------------------------------
-- Legal verifications found by the search, latest start first.
--   ID_UZYTKOWNIK  above 0 keeps the verifications of the scales of the
--         customers configured for that user
--   ID     the verification (WAGI_LEGALIZACJE.ID), ID_TYP its type
--   NOTATKA  the note of its event
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE SZUKAJ_LEGALIZACJE_POBIERZ (ID_UZYTKOWNIK INTEGER)
RETURNS (
  ID            INTEGER,
  ID_WAGA       INTEGER,
  TYP_LEGAL     VARCHAR(255) CHARACTER SET UTF8,
  DATA_OD       TIMESTAMP,
  DATA_DO       TIMESTAMP,
  ID_TYP        INTEGER,
  WAGA_TYP      VARCHAR(255) CHARACTER SET UTF8,
  WAGA_MIASTO   VARCHAR(100) CHARACTER SET UTF8,
  WAGA_KLIENT   VARCHAR(255) CHARACTER SET UTF8,
  NOTATKA       VARCHAR(2500) CHARACTER SET UTF8,
  ID_REGION     INTEGER,
  ID_PRODUCENT  INTEGER,
  ID_TYP_WAGI   INTEGER)
AS
BEGIN
  ID_UZYTKOWNIK = COALESCE(ID_UZYTKOWNIK, 0);
  FOR SELECT L.ID, L.ID_WAGA, COALESCE(LT.NAZWA, ''), L.DATA_START, L.DATA_STOP, L.ID_TYP_LEGALIZACJI,
             COALESCE(T.NAZWA, ''), COALESCE(M.NAZWA, ''), COALESCE(K.NAZWA, ''), COALESCE(Z.OPIS, ''),
             COALESCE(M.ID_REGION, 0), W.ID_PRODUCENT, COALESCE(R.ID_TYP_WAGI, 0)
        FROM WAGI_LEGALIZACJE L
        JOIN WAGI W ON W.ID = L.ID_WAGA
        LEFT JOIN ZDARZENIA Z ON Z.ID = L.ID_ZDARZENIE
        LEFT JOIN LEGALIZACJE_TYPY LT ON LT.ID = L.ID_TYP_LEGALIZACJI
        LEFT JOIN WAGI_RODZAJE R ON R.ID = W.ID_RODZAJ
        LEFT JOIN WAGI_TYPY T ON T.ID = R.ID_TYP_WAGI
        LEFT JOIN KLIENCI K ON K.ID = W.ID_KLIENT
        LEFT JOIN ADRESY A ON A.ID = W.ID_ADRES
        LEFT JOIN MIASTA M ON M.ID = A.ID_MIASTO
        WHERE (:ID_UZYTKOWNIK <= 0
               OR EXISTS (SELECT 1 FROM UZYTKOWNICY_KLIENCI UK
                           WHERE UK.ID_KLIENT = W.ID_KLIENT AND UK.ID_UZYTKOWNIK = :ID_UZYTKOWNIK))
        ORDER BY L.DATA_START DESC, L.ID DESC
    INTO :ID, :ID_WAGA, :TYP_LEGAL, :DATA_OD, :DATA_DO, :ID_TYP, :WAGA_TYP, :WAGA_MIASTO,
         :WAGA_KLIENT, :NOTATKA, :ID_REGION, :ID_PRODUCENT, :ID_TYP_WAGI
  DO
    SUSPEND;
END^

-- ---------------------------------------------------------------------
-- Events whose order number contains TEKST (every event with an order
-- number when TEKST is empty).
--   ID_UZYTKOWNIK  above 0: the events that belong to that user and the
--         events of the scales of the customers configured for him
--   ID_WAGA  the scale of a legal verification, service or installation
--         event (types 1, 3, 4), else 0: such a row opens in its scale
--         window, any other in the event window
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE SZUKAJ_NR_SUBIEKT_POBIERZ (
  TEKST          VARCHAR(255) CHARACTER SET UTF8,
  ID_UZYTKOWNIK  INTEGER)
RETURNS (
  ID            INTEGER,
  ID_TYP        INTEGER,
  ID_STATUS     INTEGER,
  DATA          TIMESTAMP,
  NR_SUBIEKT    VARCHAR(255) CHARACTER SET UTF8,
  OPIS          VARCHAR(2500) CHARACTER SET UTF8,
  TYP_NAZWA     VARCHAR(100) CHARACTER SET UTF8,
  STATUS_NAZWA  VARCHAR(100) CHARACTER SET UTF8,
  ID_WAGA       INTEGER,
  WAGA_KLIENT   VARCHAR(255) CHARACTER SET UTF8,
  WAGA_MIASTO   VARCHAR(100) CHARACTER SET UTF8,
  WAGA_TYP      VARCHAR(255) CHARACTER SET UTF8)
AS
BEGIN
  TEKST = COALESCE(TEKST, '');
  ID_UZYTKOWNIK = COALESCE(ID_UZYTKOWNIK, 0);
  FOR SELECT Z.ID, Z.ID_TYP, Z.ID_STATUS, Z.DATA, Z.NR_SUBIEKT, COALESCE(Z.OPIS, ''), T.NAZWA, S.NAZWA,
             IIF(Z.ID_TYP IN (1, 3, 4),
                 COALESCE((SELECT MIN(ZW.ID_WAGA) FROM ZDARZENIA_WAGI ZW WHERE ZW.ID_ZDARZENIE = Z.ID), 0), 0)
        FROM ZDARZENIA Z
        JOIN ZDARZENIA_TYPY T ON T.ID = Z.ID_TYP
        JOIN ZDARZENIA_STATUSY S ON S.ID = Z.ID_STATUS
        WHERE COALESCE(Z.NR_SUBIEKT, '') <> '' AND Z.NR_SUBIEKT CONTAINING :TEKST
          AND (:ID_UZYTKOWNIK <= 0 OR Z.ID_AUTOR = :ID_UZYTKOWNIK
               OR EXISTS (SELECT 1 FROM ZDARZENIA_UZYTKOWNICY ZU
                           WHERE ZU.ID_ZDARZENIE = Z.ID AND ZU.ID_UZYTKOWNIK = :ID_UZYTKOWNIK)
               OR EXISTS (SELECT 1 FROM ZDARZENIA_WAGI ZV
                           JOIN WAGI WV ON WV.ID = ZV.ID_WAGA
                           JOIN UZYTKOWNICY_KLIENCI UK ON UK.ID_KLIENT = WV.ID_KLIENT
                          WHERE ZV.ID_ZDARZENIE = Z.ID AND UK.ID_UZYTKOWNIK = :ID_UZYTKOWNIK))
    INTO :ID, :ID_TYP, :ID_STATUS, :DATA, :NR_SUBIEKT, :OPIS, :TYP_NAZWA, :STATUS_NAZWA, :ID_WAGA
  DO
  BEGIN
    WAGA_KLIENT = '';
    WAGA_MIASTO = '';
    WAGA_TYP = '';
    IF (ID_WAGA > 0) THEN
      SELECT COALESCE(K.NAZWA, ''), COALESCE(M.NAZWA, ''), COALESCE(WT.NAZWA, '')
        FROM WAGI W
        LEFT JOIN KLIENCI K ON K.ID = W.ID_KLIENT
        LEFT JOIN ADRESY A ON A.ID = W.ID_ADRES
        LEFT JOIN MIASTA M ON M.ID = A.ID_MIASTO
        LEFT JOIN WAGI_RODZAJE R ON R.ID = W.ID_RODZAJ
        LEFT JOIN WAGI_TYPY WT ON WT.ID = R.ID_TYP_WAGI
       WHERE W.ID = :ID_WAGA
        INTO :WAGA_KLIENT, :WAGA_MIASTO, :WAGA_TYP;
    SUSPEND;
  END
END^

-- ---------------------------------------------------------------------
-- Production orders whose order number contains TEKST (every order with
-- a number when TEKST is empty), with the columns of
-- SZUKAJ_NR_SUBIEKT_POBIERZ: ID is the production order, ID_TYP 0,
-- ID_STATUS 0, DATA its start, OPIS its note.
--   ID_UZYTKOWNIK  above 0 keeps the orders of the scales of the
--         customers configured for that user
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE SZUKAJ_NR_SUBIEKT_PROD_POBIERZ (
  TEKST          VARCHAR(255) CHARACTER SET UTF8,
  ID_UZYTKOWNIK  INTEGER)
RETURNS (
  ID            INTEGER,
  ID_TYP        INTEGER,
  ID_STATUS     INTEGER,
  DATA          TIMESTAMP,
  NR_SUBIEKT    VARCHAR(255) CHARACTER SET UTF8,
  OPIS          VARCHAR(2500) CHARACTER SET UTF8,
  TYP_NAZWA     VARCHAR(100) CHARACTER SET UTF8,
  STATUS_NAZWA  VARCHAR(100) CHARACTER SET UTF8,
  ID_WAGA       INTEGER,
  WAGA_KLIENT   VARCHAR(255) CHARACTER SET UTF8,
  WAGA_MIASTO   VARCHAR(100) CHARACTER SET UTF8,
  WAGA_TYP      VARCHAR(255) CHARACTER SET UTF8)
AS
BEGIN
  TEKST = COALESCE(TEKST, '');
  ID_UZYTKOWNIK = COALESCE(ID_UZYTKOWNIK, 0);
  FOR SELECT P.ID, 0, 0, P.DATA_ROZPOCZECIA, P.NUMER_SUBIEKT, COALESCE(P.NOTATKA, ''),
             _UTF8 'Produkcja', '', P.ID_WAGA,
             COALESCE(K.NAZWA, ''), COALESCE(M.NAZWA, ''), COALESCE(WT.NAZWA, '')
        FROM WAGI_PRODUKCJE P
        JOIN WAGI W ON W.ID = P.ID_WAGA
        LEFT JOIN KLIENCI K ON K.ID = W.ID_KLIENT
        LEFT JOIN ADRESY A ON A.ID = W.ID_ADRES
        LEFT JOIN MIASTA M ON M.ID = A.ID_MIASTO
        LEFT JOIN WAGI_RODZAJE R ON R.ID = W.ID_RODZAJ
        LEFT JOIN WAGI_TYPY WT ON WT.ID = R.ID_TYP_WAGI
        WHERE COALESCE(P.NUMER_SUBIEKT, '') <> '' AND P.NUMER_SUBIEKT CONTAINING :TEKST
          AND (:ID_UZYTKOWNIK <= 0
               OR EXISTS (SELECT 1 FROM UZYTKOWNICY_KLIENCI UK
                           WHERE UK.ID_KLIENT = W.ID_KLIENT AND UK.ID_UZYTKOWNIK = :ID_UZYTKOWNIK))
    INTO :ID, :ID_TYP, :ID_STATUS, :DATA, :NR_SUBIEKT, :OPIS, :TYP_NAZWA, :STATUS_NAZWA, :ID_WAGA,
         :WAGA_KLIENT, :WAGA_MIASTO, :WAGA_TYP
  DO
    SUSPEND;
END^

-- ---------------------------------------------------------------------
-- Stored files found by the search, newest first, never their contents.
--   NAZWA, OPIS  when not empty, contained in the file name and its note
--   ID_TYP_PLIKU  above 0: files of that type
--   ID_UZYTKOWNIK  above 0: files of the scales of the customers
--         configured for that user and of the events that belong to him
--   ROZMIAR  the size in kB (1024 bytes), two decimals
-- Exactly one of ID_WAGA and ID_ZDARZENIE is above 0.
-- ---------------------------------------------------------------------
CREATE OR ALTER PROCEDURE SZUKAJ_PLIKI_POBIERZ (
  NAZWA          VARCHAR(255) CHARACTER SET UTF8,
  OPIS           VARCHAR(255) CHARACTER SET UTF8,
  ID_TYP_PLIKU   INTEGER,
  ID_UZYTKOWNIK  INTEGER)
RETURNS (
  ID            INTEGER,
  NAZWA_PLIKU   VARCHAR(255) CHARACTER SET UTF8,
  DATA_DODANIA  TIMESTAMP,
  ROZMIAR       NUMERIC(18,2),
  NOTATKA       VARCHAR(2500) CHARACTER SET UTF8,
  ID_TYP        INTEGER,
  ID_WAGA       INTEGER,
  ID_ZDARZENIE  INTEGER,
  TYP_NAZWA     VARCHAR(255) CHARACTER SET UTF8)
AS
BEGIN
  NAZWA = COALESCE(NAZWA, '');
  OPIS = COALESCE(OPIS, '');
  ID_TYP_PLIKU = COALESCE(ID_TYP_PLIKU, 0);
  ID_UZYTKOWNIK = COALESCE(ID_UZYTKOWNIK, 0);
  FOR SELECT F.ID, F.NAZWA, F.DATA_DODANIA, CAST(F.ROZMIAR AS NUMERIC(18,4)) / 1024,
             COALESCE(F.NOTATKA, ''), COALESCE(F.ID_TYP_PLIKU, 0), COALESCE(F.ID_WAGA, 0),
             COALESCE(F.ID_ZDARZENIE, 0), COALESCE(T.NAZWA, '')
        FROM PLIKI F
        LEFT JOIN PLIKI_TYPY T ON T.ID = F.ID_TYP_PLIKU
        WHERE (:NAZWA = '' OR F.NAZWA CONTAINING :NAZWA)
          AND (:OPIS = '' OR COALESCE(F.NOTATKA, '') CONTAINING :OPIS)
          AND (:ID_TYP_PLIKU <= 0 OR F.ID_TYP_PLIKU = :ID_TYP_PLIKU)
          AND (:ID_UZYTKOWNIK <= 0
               OR EXISTS (SELECT 1 FROM WAGI W
                           JOIN UZYTKOWNICY_KLIENCI UK ON UK.ID_KLIENT = W.ID_KLIENT
                          WHERE W.ID = F.ID_WAGA AND UK.ID_UZYTKOWNIK = :ID_UZYTKOWNIK)
               OR EXISTS (SELECT 1 FROM ZDARZENIA Z
                          WHERE Z.ID = F.ID_ZDARZENIE
                            AND (Z.ID_AUTOR = :ID_UZYTKOWNIK
                                 OR EXISTS (SELECT 1 FROM ZDARZENIA_UZYTKOWNICY ZU
                                             WHERE ZU.ID_ZDARZENIE = Z.ID
                                               AND ZU.ID_UZYTKOWNIK = :ID_UZYTKOWNIK))))
        ORDER BY F.DATA_DODANIA DESC, F.ID DESC
    INTO :ID, :NAZWA_PLIKU, :DATA_DODANIA, :ROZMIAR, :NOTATKA, :ID_TYP, :ID_WAGA, :ID_ZDARZENIE, :TYP_NAZWA
  DO
    SUSPEND;
END^

SET TERM ; ^
