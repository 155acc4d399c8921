<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>catalogue</name>
    <message id="strtxt_AppMessages_001">
        <source>BŁĄD...</source>
        <translation>BŁĄD...</translation>
    </message>
    <message id="strtxt_AppMessages_002">
        <source>INFORMACJA...</source>
        <translation>INFORMACJA...</translation>
    </message>
    <message id="strtxt_AppMessages_003">
        <source>PYTANIE...</source>
        <translation>PYTANIE...</translation>
    </message>
    <message id="strtxt_AppMessages_004">
        <source>OSTRZEŻENIE...</source>
        <translation>OSTRZEŻENIE...</translation>
    </message>
    <message id="strtxt_LegalTypeDetail_001">
        <source>Liczba miesięcy ważności legalizacji jest błędną</source>
        <translation>Liczba miesięcy ważności legalizacji jest błędną</translation>
    </message>
    <message id="strtxt_LegalTypeDetail_002">
        <source>Liczba miesięcy ważności legalizacji musi być większa od zera</source>
        <translation>Liczba miesięcy ważności legalizacji musi być większa od zera</translation>
    </message>
    <message id="strtxt_LegalTypeDetail_003">
        <source>Nie wybrano zakresu ważności</source>
        <translation>Nie wybrano zakresu ważności</translation>
    </message>
    <message id="strtxt_ZOR_PING_001">
        <source>Błąd inicjalizacji połączenia sieciowego!</source>
        <translation>Błąd inicjalizacji połączenia sieciowego!</translation>
    </message>
    <message id="strtxt_ZOR_PING_002">
        <source>Brak odpowiedzi z serwera!</source>
        <translation>Brak odpowiedzi z serwera!</translation>
    </message>
    <message id="strtxt_Report_001">
        <source>Raport montażu</source>
        <translation>Raport montażu</translation>
    </message>
    <message id="strtxt_Report_002">
        <source>Informacje ogólne</source>
        <translation>Informacje ogólne</translation>
    </message>
    <message id="strtxt_Report_003">
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message id="strtxt_Report_004">
        <source>Data przygotowania podłoża</source>
        <translation>Data przygotowania podłoża</translation>
    </message>
    <message id="strtxt_Report_005">
        <source>Data montażu</source>
        <translation>Data montażu</translation>
    </message>
    <message id="strtxt_Report_006">
        <source>Notatka</source>
        <translation>Notatka</translation>
    </message>
    <message id="strtxt_Report_007">
        <source>Informacje dotyczące wagi</source>
        <translation>Informacje dotyczące wagi</translation>
    </message>
    <message id="strtxt_Report_008">
        <source>Kontrahent</source>
        <translation>Kontrahent</translation>
    </message>
    <message id="strtxt_Report_009">
        <source>Producent</source>
        <translation>Producent</translation>
    </message>
    <message id="strtxt_Report_010">
        <source>Typ wagi</source>
        <translation>Typ wagi</translation>
    </message>
    <message id="strtxt_Report_011">
        <source>Rodzaj wagi</source>
        <translation>Rodzaj wagi</translation>
    </message>
    <message id="strtxt_Report_012">
        <source>Numer seryjny</source>
        <translation>Numer seryjny</translation>
    </message>
    <message id="strtxt_Report_013">
        <source>Typ czujników</source>
        <translation>Typ czujników</translation>
    </message>
    <message id="strtxt_Report_014">
        <source>Liczba czujników</source>
        <translation>Liczba czujników</translation>
    </message>
    <message id="strtxt_Report_015">
        <source>Typ miernika</source>
        <translation>Typ miernika</translation>
    </message>
    <message id="strtxt_Report_016">
        <source>Nośność [kg]</source>
        <translation>Nośność [kg]</translation>
    </message>
    <message id="strtxt_Report_017">
        <source>Długość kabla [m]</source>
        <translation>Długość kabla [m]</translation>
    </message>
    <message id="strtxt_Report_018">
        <source>Data realizacji</source>
        <translation>Data realizacji</translation>
    </message>
    <message id="strtxt_Report_019">
        <source>Zatwierdzenie typu</source>
        <translation>Zatwierdzenie typu</translation>
    </message>
    <message id="strtxt_Report_020">
        <source>Osoba kontaktowa</source>
        <translation>Osoba kontaktowa</translation>
    </message>
    <message id="strtxt_Report_021">
        <source>Status wagi</source>
        <translation>Status wagi</translation>
    </message>
    <message id="strtxt_Report_022">
        <source>Adres instalacji</source>
        <translation>Adres instalacji</translation>
    </message>
    <message id="strtxt_Report_023">
        <source>Notatka</source>
        <translation>Notatka</translation>
    </message>
    <message id="strtxt_Report_024">
        <source>Atrybuty wagi</source>
        <translation>Atrybuty wagi</translation>
    </message>
    <message id="strtxt_Report_025">
        <source>Lista osób</source>
        <translation>Lista osób</translation>
    </message>
    <message id="strtxt_Report_026">
        <source>Data</source>
        <translation>Data</translation>
    </message>
    <message id="strtxt_Report_027">
        <source>Strona</source>
        <translation>Strona</translation>
    </message>
    <message id="strtxt_Report_028">
        <source> z </source>
        <translation> z </translation>
    </message>
    <message id="strtxt_Report_029">
        <source>Typ legalizacji</source>
        <translation>Typ legalizacji</translation>
    </message>
    <message id="strtxt_Report_030">
        <source>Data początku legalizacji</source>
        <translation>Data początku legalizacji</translation>
    </message>
    <message id="strtxt_Report_031">
        <source>Data końca legalizacji</source>
        <translation>Data końca legalizacji</translation>
    </message>
    <message id="strtxt_Report_032">
        <source>Raport legalizacji</source>
        <translation>Raport legalizacji</translation>
    </message>
    <message id="strtxt_Report_033">
        <source>Raport produkcji</source>
        <translation>Raport produkcji</translation>
    </message>
    <message id="strtxt_Report_034">
        <source>Numer zlecenia</source>
        <translation>Numer zlecenia</translation>
    </message>
    <message id="strtxt_Report_035">
        <source>Data rozpoczęcia</source>
        <translation>Data rozpoczęcia</translation>
    </message>
    <message id="strtxt_Report_036">
        <source>Data zakończenia</source>
        <translation>Data zakończenia</translation>
    </message>
    <message id="strtxt_Report_037">
        <source>Kolor farby</source>
        <translation>Kolor farby</translation>
    </message>
    <message id="strtxt_Report_038">
        <source>Raport serwisu</source>
        <translation>Raport serwisu</translation>
    </message>
    <message id="strtxt_Report_039">
        <source>Data</source>
        <translation>Data</translation>
    </message>
    <message id="strtxt_Report_040">
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message id="strtxt_Report_041">
        <source>Typ serwisu</source>
        <translation>Typ serwisu</translation>
    </message>
    <message id="strtxt_Report_042">
        <source>WAGA</source>
        <translation>WAGA</translation>
    </message>
    <message id="strtxt_Report_043">
        <source>Opis</source>
        <translation>Opis</translation>
    </message>
    <message id="strtxt_Report_044">
        <source>Waga</source>
        <translation>Waga</translation>
    </message>
    <message id="strtxt_Report_045">
        <source>Użytkownik</source>
        <translation>Użytkownik</translation>
    </message>
    <message id="strtxt_Search_001">
        <source>Lista kontrahentów</source>
        <translation>Lista kontrahentów</translation>
    </message>
    <message id="strtxt_Search_002">
        <source>Lista producentów</source>
        <translation>Lista producentów</translation>
    </message>
    <message id="strtxt_Search_003">
        <source>Lista wag</source>
        <translation>Lista wag</translation>
    </message>
    <message id="strtxt_Search_004">
        <source>Lista zdarzeń</source>
        <translation>Lista zdarzeń</translation>
    </message>
    <message id="strtxt_Search_005">
        <source>Lista legalizacji</source>
        <translation>Lista legalizacji</translation>
    </message>
    <message id="strtxt_Search_006">
        <source>Lista zleceń</source>
        <translation>Lista zleceń</translation>
    </message>
    <message id="strtxt_Search_007">
        <source>Lista plików</source>
        <translation>Lista plików</translation>
    </message>
    <message id="strtxtConfig_001">
        <source>Błędna wersja językowa</source>
        <translation>Błędna wersja językowa</translation>
    </message>
    <message id="strtxtConfigTree_001">
        <source>Ustawienia ogólne</source>
        <translation>Ustawienia ogólne</translation>
    </message>
    <message id="strtxtConfigTree_002">
        <source>Style wyglądu</source>
        <translation>Style wyglądu</translation>
    </message>
    <message id="strtxtCustChanses_001">
        <source>Szanse</source>
        <translation>Szanse</translation>
    </message>
    <message id="strtxtCustChanses_002">
        <source>Czy na pewno chcesz usunąć źródło pozyskania &quot;%s&quot;?</source>
        <translation>Czy na pewno chcesz usunąć źródło pozyskania &quot;%s&quot;?</translation>
    </message>
    <message id="strtxtCustChanses_003">
        <source>Nie można usunąć źródła pozyskania &quot;%s&quot;!</source>
        <translation>Nie można usunąć źródła pozyskania &quot;%s&quot;!</translation>
    </message>
    <message id="strtxtCustChanses_004">
        <source>Żródło pozyskania &quot;%s&quot; już istnieje!</source>
        <translation>Żródło pozyskania &quot;%s&quot; już istnieje!</translation>
    </message>
    <message id="strtxtCustChanses_005">
        <source>Podaj nazwę dla źródła pozyskania!</source>
        <translation>Podaj nazwę dla źródła pozyskania!</translation>
    </message>
    <message id="strtxtCustChanses_006">
        <source>Dodaj nowe źródło pozyskania...</source>
        <translation>Dodaj nowe źródło pozyskania...</translation>
    </message>
    <message id="strtxtCustChanses_007">
        <source>Edytuj źródło pozyskania - &quot;%s&quot;</source>
        <translation>Edytuj źródło pozyskania - &quot;%s&quot;</translation>
    </message>
    <message id="strtxtCustChanses_008">
        <source>Czy na pewno chcesz dodać szanse &quot;%s&quot; jako kontrahenta?</source>
        <translation>Czy na pewno chcesz dodać szanse &quot;%s&quot; jako kontrahenta?</translation>
    </message>
    <message id="strtxtCustChanses_009">
        <source>Nie można dodać kontrahenta &quot;%s&quot;!</source>
        <translation>Nie można dodać kontrahenta &quot;%s&quot;!</translation>
    </message>
    <message id="strtxtCustChanses_010">
        <source>Kontrahent o NIPie &quot;%s&quot; już istnieje!</source>
        <translation>Kontrahent o NIPie &quot;%s&quot; już istnieje!</translation>
    </message>
    <message id="strtxtCustChanses_011">
        <source>Kontrahent o nazwie &quot;%s&quot; już istnieje!</source>
        <translation>Kontrahent o nazwie &quot;%s&quot; już istnieje!</translation>
    </message>
    <message id="strtxtCustChanses_012">
        <source>Szansa - %s</source>
        <translation>Szansa - %s</translation>
    </message>
    <message id="strtxtCustChanses_013">
        <source>Szansa</source>
        <translation>Szansa</translation>
    </message>
    <message id="strtxtCustChanses_014">
        <source>Czy chcesz przenieś kontrahenta do szans?</source>
        <translation>Czy chcesz przenieś kontrahenta do szans?</translation>
    </message>
    <message id="strtxtCustChanses_015">
        <source>Nie można przenieś kontrahenta do szans!</source>
        <translation>Nie można przenieś kontrahenta do szans!</translation>
    </message>
    <message id="strtxtCustChanses_016">
        <source>Nie możesz edytować wybranego kontrahenta/producenta!</source>
        <translation>Nie możesz edytować wybranego kontrahenta/producenta!</translation>
    </message>
    <message id="strtxtCustChanses_017">
        <source>Nie możesz edytować wybranej wagi!</source>
        <translation>Nie możesz edytować wybranej wagi!</translation>
    </message>
    <message id="strtxtCustChanses_018">
        <source>Nie możesz edytować użytkowników!</source>
        <translation>Nie możesz edytować użytkowników!</translation>
    </message>
    <message id="strtxtCustChanses_019">
        <source>Nie możesz edytować wybranego zdarzenia!</source>
        <translation>Nie możesz edytować wybranego zdarzenia!</translation>
    </message>
    <message id="strtxtCustChanses_021">
        <source>Nie można przenieś kontrahenta do szans! Nie jesteś autorem!</source>
        <translation>Nie można przenieś kontrahenta do szans! Nie jesteś autorem!</translation>
    </message>
    <message id="strtxtCustChanses_022">
        <source>Nie można dodać kontrahenta! Nie jesteś autorem!</source>
        <translation>Nie można dodać kontrahenta! Nie jesteś autorem!</translation>
    </message>
    <message id="strtxtCustomerAddress_001">
        <source>Wybierz typ adresu!</source>
        <translation>Wybierz typ adresu!</translation>
    </message>
    <message id="strtxtCustomerAddress_002">
        <source>Podaj ulicę!</source>
        <translation>Podaj ulicę!</translation>
    </message>
    <message id="strtxtCustomerAddress_003">
        <source>Podaj kod pocztowy i pocztę!</source>
        <translation>Podaj kod pocztowy i pocztę!</translation>
    </message>
    <message id="strtxtCustomerAddress_004">
        <source>Wybierz miasto!</source>
        <translation>Wybierz miasto!</translation>
    </message>
    <message id="strtxtCustomerAddress_005">
        <source>Edycja adresu - &quot;%s&quot;</source>
        <translation>Edycja adresu - &quot;%s&quot;</translation>
    </message>
    <message id="strtxtCustomerAddress_006">
        <source>Dodaj nowy adres...</source>
        <translation>Dodaj nowy adres...</translation>
    </message>
    <message id="strtxtCustomerAddress_007">
        <source>Typ adresu &quot;%s&quot; już istnieje!</source>
        <translation>Typ adresu &quot;%s&quot; już istnieje!</translation>
    </message>
    <message id="strtxtCustomerAddress_008">
        <source>Podaj nazwę dla typu adresu!</source>
        <translation>Podaj nazwę dla typu adresu!</translation>
    </message>
    <message id="strtxtCustomerAddress_009">
        <source>Dodaj nowy typ adresu...</source>
        <translation>Dodaj nowy typ adresu...</translation>
    </message>
    <message id="strtxtCustomerAddress_010">
        <source>Edytuj typ adresu - &quot;%s&quot;</source>
        <translation>Edytuj typ adresu - &quot;%s&quot;</translation>
    </message>
    <message id="strtxtCustomerAddress_011">
        <source>Czy chcesz usunąć typ adresu &quot;%s&quot;?</source>
        <translation>Czy chcesz usunąć typ adresu &quot;%s&quot;?</translation>
    </message>
    <message id="strtxtCustomerAddress_012">
        <source>Miasto &quot;%s&quot; już istnieje!</source>
        <translation>Miasto &quot;%s&quot; już istnieje!</translation>
    </message>
    <message id="strtxtCustomerAddress_013">
        <source>Podaj nazwę dla miejscowości!</source>
        <translation>Podaj nazwę dla miejscowości!</translation>
    </message>
    <message id="strtxtCustomerAddress_014">
        <source>Dodaj nową miejscowość...</source>
        <translation>Dodaj nową miejscowość...</translation>
    </message>
    <message id="strtxtCustomerAddress_015">
        <source>Edytuj nazwę miejscowości - &quot;%s&quot;</source>
        <translation>Edytuj nazwę miejscowości - &quot;%s&quot;</translation>
    </message>
    <message id="strtxtCustomerAddress_016">
        <source>Kraj &quot;%s&quot; już istnieje!</source>
        <translation>Kraj &quot;%s&quot; już istnieje!</translation>
    </message>
    <message id="strtxtCustomerAddress_017">
        <source>Podaj nazwę dla kraju!</source>
        <translation>Podaj nazwę dla kraju!</translation>
    </message>
    <message id="strtxtCustomerAddress_018">
        <source>Edycja nazwy kraju - &quot;%s&quot;</source>
        <translation>Edycja nazwy kraju - &quot;%s&quot;</translation>
    </message>
    <message id="strtxtCustomerAddress_019">
        <source>Dodaj nowy kraj...</source>
        <translation>Dodaj nowy kraj...</translation>
    </message>
    <message id="strtxtCustomerAddress_020">
        <source>Czy na pewno chcesz usunąć adres &quot;%s&quot;?</source>
        <translation>Czy na pewno chcesz usunąć adres &quot;%s&quot;?</translation>
    </message>
    <message id="strtxtCustomerAddress_021">
        <source>Nie można usunąć adresu!</source>
        <translation>Nie można usunąć adresu!</translation>
    </message>
    <message id="strtxtCustomerAddress_022">
        <source>Region &quot;%s&quot; już istnieje!</source>
        <translation>Region &quot;%s&quot; już istnieje!</translation>
    </message>
    <message id="strtxtCustomerAddress_023">
        <source>Podaj nazwę dla regionu!</source>
        <translation>Podaj nazwę dla regionu!</translation>
    </message>
    <message id="strtxtCustomerAddress_024">
        <source>Dodaj nowy region...</source>
        <translation>Dodaj nowy region...</translation>
    </message>
    <message id="strtxtCustomerAddress_025">
        <source>Edytuj nazwę regionu - &quot;%s&quot;</source>
        <translation>Edytuj nazwę regionu - &quot;%s&quot;</translation>
    </message>
    <message id="strtxtCustomerAddress_026">
        <source>Czy na pewno chcesz usunąć miejscowość &quot;%s&quot;?</source>
        <translation>Czy na pewno chcesz usunąć miejscowość &quot;%s&quot;?</translation>
    </message>
    <message id="strtxtCustomerAddress_027">
        <source>Nie można usunąć miejscowości &quot;%s&quot;!</source>
        <translation>Nie można usunąć miejscowości &quot;%s&quot;!</translation>
    </message>
    <message id="strtxtCustomerAddress_028">
        <source>Czy na pewno chcesz usunąć kraj &quot;%s&quot;?</source>
        <translation>Czy na pewno chcesz usunąć kraj &quot;%s&quot;?</translation>
    </message>
    <message id="strtxtCustomerAddress_029">
        <source>Nie można usunąć kraju &quot;%s&quot;!</source>
        <translation>Nie można usunąć kraju &quot;%s&quot;!</translation>
    </message>
    <message id="strtxtCustomerAddress_030">
        <source>Czy chcesz usunąć region &quot;%s&quot;?</source>
        <translation>Czy chcesz usunąć region &quot;%s&quot;?</translation>
    </message>
    <message id="strtxtCustomerAddress_031">
        <source>Nie można usunąć regionu &quot;%s&quot;!</source>
        <translation>Nie można usunąć regionu &quot;%s&quot;!</translation>
    </message>
    <message id="strtxtCustomerAddress_032">
        <source>Nie można usunąć adresu siedziby głównej!</source>
        <translation>Nie można usunąć adresu siedziby głównej!</translation>
    </message>
    <message id="strtxtCustomerAddress_033">
        <source>Nie można usunąć adresu instalacji wagi!</source>
        <translation>Nie można usunąć adresu instalacji wagi!</translation>
    </message>
    <message id="strtxtCustomerContact_001">
        <source>Kontakt &quot;%s %s&quot; już istnieje!</source>
        <translation>Kontakt &quot;%s %s&quot; już istnieje!</translation>
    </message>
    <message id="strtxtCustomerContact_002">
        <source>Podaj imię!</source>
        <translation>Podaj imię!</translation>
    </message>
    <message id="strtxtCustomerContact_003">
        <source>Podaj nazwisko!</source>
        <translation>Podaj nazwisko!</translation>
    </message>
    <message id="strtxtCustomerContact_004">
        <source>Wybierz stanowisko!</source>
        <translation>Wybierz stanowisko!</translation>
    </message>
    <message id="strtxtCustomerContact_005">
        <source>Dodaj nowy kontakt...</source>
        <translation>Dodaj nowy kontakt...</translation>
    </message>
    <message id="strtxtCustomerContact_006">
        <source>Edytuj kontakt - &quot;%s&quot;</source>
        <translation>Edytuj kontakt - &quot;%s&quot;</translation>
    </message>
    <message id="strtxtCustomerContact_007">
        <source>Czy na pewno chcesz usunąć kontakt &quot;%s&quot;?</source>
        <translation>Czy na pewno chcesz usunąć kontakt &quot;%s&quot;?</translation>
    </message>
    <message id="strtxtCustomerContact_008">
        <source>Nie można usunąć kontaktu!</source>
        <translation>Nie można usunąć kontaktu!</translation>
    </message>
    <message id="strtxtCustomerContact_009">
        <source>Stanowisko &quot;%s&quot; już istnieje!</source>
        <translation>Stanowisko &quot;%s&quot; już istnieje!</translation>
    </message>
    <message id="strtxtCustomerContact_010">
        <source>Podaj nazwę stanowiska!</source>
        <translation>Podaj nazwę stanowiska!</translation>
    </message>
    <message id="strtxtCustomerContact_011">
        <source>Dodaj nowe stanowisko...</source>
        <translation>Dodaj nowe stanowisko...</translation>
    </message>
    <message id="strtxtCustomerContact_012">
        <source>Edycja stanowiska - &quot;%s&quot;</source>
        <translation>Edycja stanowiska - &quot;%s&quot;</translation>
    </message>
    <message id="strtxtCustomerContact_013">
        <source>Czy na pewno chcesz usunąć stanowisko &quot;%s&quot;?</source>
        <translation>Czy na pewno chcesz usunąć stanowisko &quot;%s&quot;?</translation>
    </message>
    <message id="strtxtCustomerContact_014">
        <source>Nie można usunąć stanowiska &quot;%s&quot;!</source>
        <translation>Nie można usunąć stanowiska &quot;%s&quot;!</translation>
    </message>
    <message id="strtxtCustomerDelete_001">
        <source>Czy na pewno chcesz usunąć kontrahenta &quot;%s&quot;?</source>
        <translation>Czy na pewno chcesz usunąć kontrahenta &quot;%s&quot;?</translation>
    </message>
    <message id="strtxtCustomerDelete_002">
        <source>Nie można usunąć kontrahenta &quot;%s&quot;!</source>
        <translation>Nie można usunąć kontrahenta &quot;%s&quot;!</translation>
    </message>
    <message id="strtxtCustomerDelete_003">
        <source>Czy na pewno chcesz usunąć kontrahenta &quot;%s&quot; z listy?</source>
        <translation>Czy na pewno chcesz usunąć kontrahenta &quot;%s&quot; z listy?</translation>
    </message>
    <message id="strtxtCustomerDelete_004">
        <source>Czy na pewno chcesz usunąć producenta &quot;%s&quot; z listy?</source>
        <translation>Czy na pewno chcesz usunąć producenta &quot;%s&quot; z listy?</translation>
    </message>
    <message id="strtxtCustomerDelete_005">
        <source>Nie można usunąć kontrahenta. Brak uprawnień!</source>
        <translation>Nie można usunąć kontrahenta. Brak uprawnień!</translation>
    </message>
    <message id="strtxtCustomerDelete_006">
        <source>Nie można usunąć producenta. Brak uprawnień!</source>
        <translation>Nie można usunąć producenta. Brak uprawnień!</translation>
    </message>
    <message id="strtxtCustomerDelete_007">
        <source>Nie można usunąć elementu. Brak uprawnień!</source>
        <translation>Nie można usunąć elementu. Brak uprawnień!</translation>
    </message>
    <message id="strtxtCustomerDetail_001">
        <source>Dane kontrahenta</source>
        <translation>Dane kontrahenta</translation>
    </message>
    <message id="strtxtCustomerDetail_002">
        <source>Dodaj nowego kontrahenta...</source>
        <translation>Dodaj nowego kontrahenta...</translation>
    </message>
    <message id="strtxtCustomerDetail_003">
        <source>Edytuj dane kontrahenta - &quot;%s&quot;</source>
        <translation>Edytuj dane kontrahenta - &quot;%s&quot;</translation>
    </message>
    <message id="strtxtCustomerDetail_004">
        <source>Kontrahent - %s</source>
        <translation>Kontrahent - %s</translation>
    </message>
    <message id="strtxtCustomerDetail_005">
        <source>Producent - %s</source>
        <translation>Producent - %s</translation>
    </message>
    <message id="strtxtCustomerDetail_006">
        <source>Kontrahent</source>
        <translation>Kontrahent</translation>
    </message>
    <message id="strtxtCustomerDetail_007">
        <source>Kontrahent - &quot;%s&quot; [%s]</source>
        <translation>Kontrahent - &quot;%s&quot; [%s]</translation>
    </message>
    <message id="strtxtCustomerDetail_008">
        <source>Producent</source>
        <translation>Producent</translation>
    </message>
    <message id="strtxtCustomerDetail_009">
        <source>Producent - &quot;%s&quot;</source>
        <translation>Producent - &quot;%s&quot;</translation>
    </message>
    <message id="strtxtCustomerDetail_010">
        <source>Kontrahent &quot;%s&quot; już istnieje!</source>
        <translation>Kontrahent &quot;%s&quot; już istnieje!</translation>
    </message>
    <message id="strtxtCustomerDetail_011">
        <source>Producent &quot;%s&quot; już istnieje!</source>
        <translation>Producent &quot;%s&quot; już istnieje!</translation>
    </message>
    <message id="strtxtCustomerDetail_012">
        <source>Podaj nazwę kontrahenta!</source>
        <translation>Podaj nazwę kontrahenta!</translation>
    </message>
    <message id="strtxtCustomerDetail_013">
        <source>Dane producenta</source>
        <translation>Dane producenta</translation>
    </message>
    <message id="strtxtCustomerDetail_014">
        <source>Edycja producenta - &quot;%s&quot;</source>
        <translation>Edycja producenta - &quot;%s&quot;</translation>
    </message>
    <message id="strtxtCustomerDetail_015">
        <source>Dodaj nowego producenta...</source>
        <translation>Dodaj nowego producenta...</translation>
    </message>
    <message id="strtxtCustomerDetail_016">
        <source>Czy na pewno chcesz usunąć &quot;%s&quot;?</source>
        <translation>Czy na pewno chcesz usunąć &quot;%s&quot;?</translation>
    </message>
    <message id="strtxtCustomerDetail_017">
        <source>Nie można usunąć &quot;%s&quot;!</source>
        <translation>Nie można usunąć &quot;%s&quot;!</translation>
    </message>
    <message id="strtxtCustomerDetail_018">
        <source>Lista kontrahentów</source>
        <translation>Lista kontrahentów</translation>
    </message>
    <message id="strtxtCustomerDetail_019">
        <source>Wybierz kontrahenta z listy...</source>
        <translation>Wybierz kontrahenta z listy...</translation>
    </message>
    <message id="strtxtCustomerDetail_020">
        <source>Lista producentów</source>
        <translation>Lista producentów</translation>
    </message>
    <message id="strtxtCustomerDetail_021">
        <source>Wybierz producenta z listy...</source>
        <translation>Wybierz producenta z listy...</translation>
    </message>
    <message id="strtxtCustomerDetail_022">
        <source>Wybierz miasto z listy!</source>
        <translation>Wybierz miasto z listy!</translation>
    </message>
    <message id="strtxtCustomerDetail_023">
        <source>Dodaj nowy typ kontrahenta...</source>
        <translation>Dodaj nowy typ kontrahenta...</translation>
    </message>
    <message id="strtxtCustomerDetail_024">
        <source>Edycja typu kontrahenta - &quot;%s&quot;</source>
        <translation>Edycja typu kontrahenta - &quot;%s&quot;</translation>
    </message>
    <message id="strtxtCustomerDetail_025">
        <source>Typ kontrahenta &quot;%s&quot; już istnieje!</source>
        <translation>Typ kontrahenta &quot;%s&quot; już istnieje!</translation>
    </message>
    <message id="strtxtCustomerDetail_026">
        <source>Podaj nazwę dla typu kontrahenta!</source>
        <translation>Podaj nazwę dla typu kontrahenta!</translation>
    </message>
    <message id="strtxtCustomerDetail_027">
        <source>Wybierz symbol dla typu kontrahenta!</source>
        <translation>Wybierz symbol dla typu kontrahenta!</translation>
    </message>
    <message id="strtxtCustomerDetail_028">
        <source>Czy na pewno chcesz usunąć typ kontrahenta &quot;%s&quot;?</source>
        <translation>Czy na pewno chcesz usunąć typ kontrahenta &quot;%s&quot;?</translation>
    </message>
    <message id="strtxtCustomerDetail_029">
        <source>Nie można usunąć typu kontrahenta &quot;%s&quot;!</source>
        <translation>Nie można usunąć typu kontrahenta &quot;%s&quot;!</translation>
    </message>
    <message id="strtxtCustomerDetail_030">
        <source>Wybierz typ kontrahenta z listy!</source>
        <translation>Wybierz typ kontrahenta z listy!</translation>
    </message>
    <message id="strtxtCustomerDetail_033">
        <source>Kontrahent o podanym numerze NIP już istnieje!</source>
        <translation>Kontrahent o podanym numerze NIP już istnieje!</translation>
    </message>
    <message id="strtxtCustomerDetail_034">
        <source>Producent o podanym numerze NIP już istnieje!</source>
        <translation>Producent o podanym numerze NIP już istnieje!</translation>
    </message>
    <message id="strtxtCustomerDetail_035">
        <source>Nie można wybrać tego typu adresu!</source>
        <translation>Nie można wybrać tego typu adresu!</translation>
    </message>
    <message id="strtxtCustomerDetail_036">
        <source>Użytkownicy - Kontrahenci</source>
        <translation>Użytkownicy - Kontrahenci</translation>
    </message>
    <message id="strtxtCustomerDetail_037">
        <source>Użytkownicy - Producenci</source>
        <translation>Użytkownicy - Producenci</translation>
    </message>
    <message id="strtxtCustomerDetail_038">
        <source>Lista kontrahentów dla użytkownika</source>
        <translation>Lista kontrahentów dla użytkownika</translation>
    </message>
    <message id="strtxtCustomerDetail_039">
        <source>Lista pozostałych kontrahentów</source>
        <translation>Lista pozostałych kontrahentów</translation>
    </message>
    <message id="strtxtCustomerDetail_040">
        <source>Lista producentów dla użytkownika</source>
        <translation>Lista producentów dla użytkownika</translation>
    </message>
    <message id="strtxtCustomerDetail_041">
        <source>Lista pozostałych producentów</source>
        <translation>Lista pozostałych producentów</translation>
    </message>
    <message id="strtxtCustomerDetail_042">
        <source>Użytkownicy - Szanse</source>
        <translation>Użytkownicy - Szanse</translation>
    </message>
    <message id="strtxtCustomerDetail_043">
        <source>Lista szans dla użytkownika</source>
        <translation>Lista szans dla użytkownika</translation>
    </message>
    <message id="strtxtCustomerDetail_044">
        <source>Lista pozostałych szans</source>
        <translation>Lista pozostałych szans</translation>
    </message>
    <message id="strtxtCustomerDetail_045">
        <source>%s - tylko do odczytu</source>
        <translation>%s - tylko do odczytu</translation>
    </message>
    <message id="strtxtCustomerDetail_046">
        <source>Podaj nazwę producenta!</source>
        <translation>Podaj nazwę producenta!</translation>
    </message>
    <message id="strtxtCustomerDetail_047">
        <source>Wybierz producenta z listy!</source>
        <translation>Wybierz producenta z listy!</translation>
    </message>
    <message id="strtxtEventConfig_001">
        <source>Wpisano niepoprawną wartość dla zdarzeń!</source>
        <translation>Wpisano niepoprawną wartość dla zdarzeń!</translation>
    </message>
    <message id="strtxtEventDelete_001">
        <source>Czy na pewno chcesz usunąć zdarzenie &quot;%s&quot;?</source>
        <translation>Czy na pewno chcesz usunąć zdarzenie &quot;%s&quot;?</translation>
    </message>
    <message id="strtxtEventDelete_002">
        <source>Nie można usunąć zdarzenia &quot;%s&quot;!</source>
        <translation>Nie można usunąć zdarzenia &quot;%s&quot;!</translation>
    </message>
    <message id="strtxtEventDelete_003">
        <source>Nie można usunąć zdarzenia. Brak uprawnień!</source>
        <translation>Nie można usunąć zdarzenia. Brak uprawnień!</translation>
    </message>
    <message id="strtxtEventDelete_004">
        <source>Nie można usunąć legalizacji. Brak uprawnień!</source>
        <translation>Nie można usunąć legalizacji. Brak uprawnień!</translation>
    </message>
    <message id="strtxtEventDelete_005">
        <source>Nie można usunąć montażu. Brak uprawnień!</source>
        <translation>Nie można usunąć montażu. Brak uprawnień!</translation>
    </message>
    <message id="strtxtEventDelete_006">
        <source>Nie można usunąć serwisu. Brak uprawnień!</source>
        <translation>Nie można usunąć serwisu. Brak uprawnień!</translation>
    </message>
    <message id="strtxtEventDelete_007">
        <source>Nie można usunąć produkcji. Brak uprawnień!</source>
        <translation>Nie można usunąć produkcji. Brak uprawnień!</translation>
    </message>
    <message id="strtxtEventDetail_001">
        <source>Zdarzenie - %s</source>
        <translation>Zdarzenie - %s</translation>
    </message>
    <message id="strtxtEventDetail_002">
        <source>Wybierz typ zdarzenia!</source>
        <translation>Wybierz typ zdarzenia!</translation>
    </message>
    <message id="strtxtEventDetail_003">
        <source>Wybierz status zdarzenia!</source>
        <translation>Wybierz status zdarzenia!</translation>
    </message>
    <message id="strtxtEventDetail_004">
        <source>Dodaj nowe zdarzenie...</source>
        <translation>Dodaj nowe zdarzenie...</translation>
    </message>
    <message id="strtxtEventDetail_005">
        <source>Edycja zdarzenia - &quot;%s&quot;</source>
        <translation>Edycja zdarzenia - &quot;%s&quot;</translation>
    </message>
    <message id="strtxtEventDetail_006">
        <source>Status &quot;%s&quot; już istnieje!</source>
        <translation>Status &quot;%s&quot; już istnieje!</translation>
    </message>
    <message id="strtxtEventDetail_007">
        <source>Podaj nazwę dla statusu zdarzenia!</source>
        <translation>Podaj nazwę dla statusu zdarzenia!</translation>
    </message>
    <message id="strtxtEventDetail_008">
        <source>Wybierz symbol dla statusu zdarzenia!</source>
        <translation>Wybierz symbol dla statusu zdarzenia!</translation>
    </message>
    <message id="strtxtEventDetail_009">
        <source>Dodaj nowy status zdarzenia...</source>
        <translation>Dodaj nowy status zdarzenia...</translation>
    </message>
    <message id="strtxtEventDetail_010">
        <source>Edycja statusu zdarzenia - &quot;%s&quot;</source>
        <translation>Edycja statusu zdarzenia - &quot;%s&quot;</translation>
    </message>
    <message id="strtxtEventDetail_011">
        <source>Czy na pewno chcesz usunąć status zdarzenia &quot;%s&quot;?</source>
        <translation>Czy na pewno chcesz usunąć status zdarzenia &quot;%s&quot;?</translation>
    </message>
    <message id="strtxtEventDetail_012">
        <source>Nie można usunąć statusu zdarzenia &quot;%s&quot;</source>
        <translation>Nie można usunąć statusu zdarzenia &quot;%s&quot;</translation>
    </message>
    <message id="strtxtEventDetail_013">
        <source>Typ zdarzenia &quot;%s&quot; już istnieje!</source>
        <translation>Typ zdarzenia &quot;%s&quot; już istnieje!</translation>
    </message>
    <message id="strtxtEventDetail_014">
        <source>Podaj nazwę dla typu zdarzenia!</source>
        <translation>Podaj nazwę dla typu zdarzenia!</translation>
    </message>
    <message id="strtxtEventDetail_015">
        <source>Dodaj nowy typ zdarzenia...</source>
        <translation>Dodaj nowy typ zdarzenia...</translation>
    </message>
    <message id="strtxtEventDetail_016">
        <source>Edycja typu zdarzenia - &quot;%s&quot;</source>
        <translation>Edycja typu zdarzenia - &quot;%s&quot;</translation>
    </message>
    <message id="strtxtEventDetail_017">
        <source>Czy chcesz usunąć typ zdarzenia &quot;%s&quot;?</source>
        <translation>Czy chcesz usunąć typ zdarzenia &quot;%s&quot;?</translation>
    </message>
    <message id="strtxtEventDetail_018">
        <source>Nie można usunąć typu zdarzenia &quot;%s&quot;!</source>
        <translation>Nie można usunąć typu zdarzenia &quot;%s&quot;!</translation>
    </message>
    <message id="strtxtEventDetail_019">
        <source>Czy na pewno chcesz usunąć zdarzenie &quot;%s&quot;?</source>
        <translation>Czy na pewno chcesz usunąć zdarzenie &quot;%s&quot;?</translation>
    </message>
    <message id="strtxtEventDetail_020">
        <source>Nie można usunąć zdarzenia!</source>
        <translation>Nie można usunąć zdarzenia!</translation>
    </message>
    <message id="strtxtEventDetail_021">
        <source>%s - tylko do odczytu</source>
        <translation>%s - tylko do odczytu</translation>
    </message>
    <message id="strtxtEventDetail_022">
        <source>Data wprowadzenia: %s</source>
        <translation>Data wprowadzenia: %s</translation>
    </message>
    <message id="strtxtEventDetail_023">
        <source>Wprowadził: %s</source>
        <translation>Wprowadził: %s</translation>
    </message>
    <message id="strtxtEventReminder_001">
        <source>Zdarzenia - przypomnienie</source>
        <translation>Zdarzenia - przypomnienie</translation>
    </message>
    <message id="strtxtEventReminder_002">
        <source>Grupa osób</source>
        <translation>Grupa osób</translation>
    </message>
    <message id="strtxtEventReminder_003">
        <source>%s %s - %s - %s</source>
        <translation>%s %s - %s - %s</translation>
    </message>
    <message id="strtxtEventReminder_004">
        <source>%s | %s</source>
        <translation>%s | %s</translation>
    </message>
    <message id="strtxtEventReminder_005">
        <source>Grupa kontrahentów</source>
        <translation>Grupa kontrahentów</translation>
    </message>
    <message id="strtxtEventReminder_006">
        <source>Grupa producentów</source>
        <translation>Grupa producentów</translation>
    </message>
    <message id="strtxtEventReminderHeader_001">
        <source>Data zdarzenia</source>
        <translation>Data zdarzenia</translation>
    </message>
    <message id="strtxtEventReminderHeader_002">
        <source>Typ zdarzenia</source>
        <translation>Typ zdarzenia</translation>
    </message>
    <message id="strtxtEventReminderHeader_003">
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message id="strtxtEventReminderHeader_004">
        <source>Użytkownik</source>
        <translation>Użytkownik</translation>
    </message>
    <message id="strtxtEventReminderHeader_005">
        <source>Opis</source>
        <translation>Opis</translation>
    </message>
    <message id="strtxtEventReminderHeader_006">
        <source>Nr zlecenia</source>
        <translation>Nr zlecenia</translation>
    </message>
    <message id="strtxtFileDetail_001">
        <source>Czy na pewno chcesz usunąć plik &quot;%s&quot;?</source>
        <translation>Czy na pewno chcesz usunąć plik &quot;%s&quot;?</translation>
    </message>
    <message id="strtxtFileDetail_002">
        <source>Nie można usunąć pliku!</source>
        <translation>Nie można usunąć pliku!</translation>
    </message>
    <message id="strtxtFileDetail_003">
        <source>Podczas zapisywania pliku do bazy wystąpił błąd!</source>
        <translation>Podczas zapisywania pliku do bazy wystąpił błąd!</translation>
    </message>
    <message id="strtxtFileDetail_004">
        <source>Wybierz plik!</source>
        <translation>Wybierz plik!</translation>
    </message>
    <message id="strtxtFileDetail_005">
        <source>Dodaj nowy plik...</source>
        <translation>Dodaj nowy plik...</translation>
    </message>
    <message id="strtxtFileDetail_006">
        <source>Edytuj plik - &quot;%s&quot;</source>
        <translation>Edytuj plik - &quot;%s&quot;</translation>
    </message>
    <message id="strtxtFileDetail_007">
        <source>Nie można dodać do bazy pliku większego niż %d MB!</source>
        <translation>Nie można dodać do bazy pliku większego niż %d MB!</translation>
    </message>
    <message id="strtxtFileDetail_008">
        <source>Plik &quot;%s&quot; nie istnieje!</source>
        <translation>Plik &quot;%s&quot; nie istnieje!</translation>
    </message>
    <message id="strtxtFileDetail_009">
        <source>Wybierz typ pliku!</source>
        <translation>Wybierz typ pliku!</translation>
    </message>
    <message id="strtxtFileDetail_010">
        <source>Dodaj nowy typ pliku...</source>
        <translation>Dodaj nowy typ pliku...</translation>
    </message>
    <message id="strtxtFileDetail_011">
        <source>Edytuj typ pliku - &quot;%s&quot;</source>
        <translation>Edytuj typ pliku - &quot;%s&quot;</translation>
    </message>
    <message id="strtxtFileDetail_012">
        <source>Czy chcesz usunąć typ pliku &quot;%s&quot;?</source>
        <translation>Czy chcesz usunąć typ pliku &quot;%s&quot;?</translation>
    </message>
    <message id="strtxtFileDetail_013">
        <source>Nie można usunąć typu pliku &quot;%s&quot;!</source>
        <translation>Nie można usunąć typu pliku &quot;%s&quot;!</translation>
    </message>
    <message id="strtxtFileDetail_014">
        <source>Typ pliku &quot;%s&quot; już istnieje!</source>
        <translation>Typ pliku &quot;%s&quot; już istnieje!</translation>
    </message>
    <message id="strtxtFileDetail_015">
        <source>Podaj nazwę dla typu pliku!</source>
        <translation>Podaj nazwę dla typu pliku!</translation>
    </message>
    <message id="strtxtFileDetail_016">
        <source>Plik został zaktualizowany!</source>
        <translation>Plik został zaktualizowany!</translation>
    </message>
    <message id="strtxtFileDetail_017">
        <source>Podczas aktualizacji pliku wystąpił błąd lub brak pliku do aktualizacji!</source>
        <translation>Podczas aktualizacji pliku wystąpił błąd lub brak pliku do aktualizacji!</translation>
    </message>
    <message id="strtxtFileDetail_018">
        <source>Nie można odczytać informacji o pliku!</source>
        <translation>Nie można odczytać informacji o pliku!</translation>
    </message>
    <message id="strtxtFileDetail_019">
        <source>Nie można odnależć pliku do aktualizacji!</source>
        <translation>Nie można odnależć pliku do aktualizacji!</translation>
    </message>
    <message id="strtxtFileDetail_020">
        <source>Podczas zapisu do bazy wystąpił błąd!</source>
        <translation>Podczas zapisu do bazy wystąpił błąd!</translation>
    </message>
    <message id="strtxtFileDetail_021">
        <source>Podczas zapisu na dysku wystąpił błąd - błędna ścieżka!</source>
        <translation>Podczas zapisu na dysku wystąpił błąd - błędna ścieżka!</translation>
    </message>
    <message id="strtxtFileDetail_022">
        <source>Podczas zapisu na dysku wystąpił błąd - brak uprawnień lub zła ścieżka!</source>
        <translation>Podczas zapisu na dysku wystąpił błąd - brak uprawnień lub zła ścieżka!</translation>
    </message>
    <message id="strtxtFileDetail_023">
        <source>Nie można odczytać pliku &quot;%s&quot;! Mógł zostać usunięty lub przeniesiony po wybraniu.</source>
        <translation>Nie można odczytać pliku &quot;%s&quot;! Mógł zostać usunięty lub przeniesiony po wybraniu.</translation>
    </message>
    <message id="strtxtFileDetail_024">
        <source>Nie można zapisać pliku &quot;%s&quot;! Sprawdź uprawnienia do folderu i wolne miejsce na dysku.</source>
        <translation>Nie można zapisać pliku &quot;%s&quot;! Sprawdź uprawnienia do folderu i wolne miejsce na dysku.</translation>
    </message>
    <message id="strtxtFileDetail_025">
        <source>Nie można otworzyć pliku &quot;%s&quot;!</source>
        <translation>Nie można otworzyć pliku &quot;%s&quot;!</translation>
    </message>
    <message id="strtxtFileDetail_026">
        <source>Plik &quot;%s&quot; otwarty z bazy został zmieniony, a zmian nie zapisano w bazie. Czy zapisać je teraz?</source>
        <translation>Plik &quot;%s&quot; otwarty z bazy został zmieniony, a zmian nie zapisano w bazie. Czy zapisać je teraz?</translation>
    </message>
    <message id="strtxtFileDetail_027">
        <source>Plik &quot;%s&quot; otwarty z bazy przy poprzednim uruchomieniu programu został zmieniony, a zmian nie zapisano w bazie. Czy zapisać je teraz?</source>
        <translation>Plik &quot;%s&quot; otwarty z bazy przy poprzednim uruchomieniu programu został zmieniony, a zmian nie zapisano w bazie. Czy zapisać je teraz?</translation>
    </message>
    <message id="strtxtFileDetail_028">
        <source>Zapisz w bazie</source>
        <translation>Zapisz w bazie</translation>
    </message>
    <message id="strtxtFileDetail_029">
        <source>Odrzuć zmiany</source>
        <translation>Odrzuć zmiany</translation>
    </message>
    <message id="strtxtFileDetail_030">
        <source>Zostaw na później</source>
        <translation>Zostaw na później</translation>
    </message>
    <message id="strtxtFileDetail_031">
        <source>Plik &quot;%s&quot; otwarto z bazy tylko do odczytu, więc jego zmiany nie zostaną zapisane w bazie. Czy odrzucić zmiany?</source>
        <translation>Plik &quot;%s&quot; otwarto z bazy tylko do odczytu, więc jego zmiany nie zostaną zapisane w bazie. Czy odrzucić zmiany?</translation>
    </message>
    <message id="strtxtFormMainHeader_001">
        <source>Nazwa kontrahenta | Typ wagi</source>
        <translation>Nazwa kontrahenta | Typ wagi</translation>
    </message>
    <message id="strtxtFormMainHeader_002">
        <source>Nr zlecenia</source>
        <translation>Nr zlecenia</translation>
    </message>
    <message id="strtxtFormMainHeader_003">
        <source>Miasto</source>
        <translation>Miasto</translation>
    </message>
    <message id="strtxtFormMainHeader_004">
        <source>Typ kontrahenta</source>
        <translation>Typ kontrahenta</translation>
    </message>
    <message id="strtxtFormMainHeader_005">
        <source>Producent wagi</source>
        <translation>Producent wagi</translation>
    </message>
    <message id="strtxtFormMainHeader_006">
        <source>Nazwa producenta | Typ wagi</source>
        <translation>Nazwa producenta | Typ wagi</translation>
    </message>
    <message id="strtxtFormMainHeader_007">
        <source>Miasto</source>
        <translation>Miasto</translation>
    </message>
    <message id="strtxtFormMainHeader_008">
        <source>Kontrahent</source>
        <translation>Kontrahent</translation>
    </message>
    <message id="strtxtFormMainHeader_009">
        <source>Data</source>
        <translation>Data</translation>
    </message>
    <message id="strtxtFormMainHeader_010">
        <source>Typ zdarzenia</source>
        <translation>Typ zdarzenia</translation>
    </message>
    <message id="strtxtFormMainHeader_011">
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message id="strtxtFormMainHeader_012">
        <source>Nr zlecenia</source>
        <translation>Nr zlecenia</translation>
    </message>
    <message id="strtxtFormMainHeader_013">
        <source>Użytkownik | Typ zdarzenia</source>
        <translation>Użytkownik | Typ zdarzenia</translation>
    </message>
    <message id="strtxtFormMainHeader_014">
        <source>Data zdarzenia</source>
        <translation>Data zdarzenia</translation>
    </message>
    <message id="strtxtFormMainHeader_015">
        <source>Status zdarzenia</source>
        <translation>Status zdarzenia</translation>
    </message>
    <message id="strtxtKnowDetail_001">
        <source>Element bazy wiedzy</source>
        <translation>Element bazy wiedzy</translation>
    </message>
    <message id="strtxtKnowDetail_002">
        <source>Uzupełnij przynajmniej jedno pole!</source>
        <translation>Uzupełnij przynajmniej jedno pole!</translation>
    </message>
    <message id="strtxtKnowDetail_003">
        <source>Dodaj nowy element do bazy wiedzy...</source>
        <translation>Dodaj nowy element do bazy wiedzy...</translation>
    </message>
    <message id="strtxtKnowDetail_004">
        <source>Edytuj element bazy wiedzy...</source>
        <translation>Edytuj element bazy wiedzy...</translation>
    </message>
    <message id="strtxtKnowDetail_005">
        <source>Czy na pewno chcesz usunąć zaznaczony element?</source>
        <translation>Czy na pewno chcesz usunąć zaznaczony element?</translation>
    </message>
    <message id="strtxtKnowDetail_006">
        <source>Nie można usunąć elementu z bazy wiedzy!</source>
        <translation>Nie można usunąć elementu z bazy wiedzy!</translation>
    </message>
    <message id="strtxtKnowDetail_007">
        <source>Wybierz typ elementu!</source>
        <translation>Wybierz typ elementu!</translation>
    </message>
    <message id="strtxtKnowDetail_008">
        <source>Baza wiedzy</source>
        <translation>Baza wiedzy</translation>
    </message>
    <message id="strtxtKnowDetail_009">
        <source>Typ elementu &quot;%s&quot; już istnieje!</source>
        <translation>Typ elementu &quot;%s&quot; już istnieje!</translation>
    </message>
    <message id="strtxtKnowDetail_010">
        <source>Podaj nazwę dla typu!</source>
        <translation>Podaj nazwę dla typu!</translation>
    </message>
    <message id="strtxtKnowDetail_011">
        <source>Dodaj nowy typ elementów bazy wiedzy...</source>
        <translation>Dodaj nowy typ elementów bazy wiedzy...</translation>
    </message>
    <message id="strtxtKnowDetail_012">
        <source>Edytuj typ elementów bazy wiedzy - &quot;%s&quot;</source>
        <translation>Edytuj typ elementów bazy wiedzy - &quot;%s&quot;</translation>
    </message>
    <message id="strtxtKnowDetail_013">
        <source>Czy na pewno chcesz usunąć typ &quot;%s&quot;?</source>
        <translation>Czy na pewno chcesz usunąć typ &quot;%s&quot;?</translation>
    </message>
    <message id="strtxtKnowDetail_014">
        <source>Nie można usunąć typu &quot;%s&quot;!</source>
        <translation>Nie można usunąć typu &quot;%s&quot;!</translation>
    </message>
    <message id="strtxtKnowDetail_015">
        <source>Typ musi posiadać przynajmniej jedno pole lub opis!</source>
        <translation>Typ musi posiadać przynajmniej jedno pole lub opis!</translation>
    </message>
    <message id="strtxtKnowDetail_016">
        <source>Nie można dodać więcej niż 5 pól!</source>
        <translation>Nie można dodać więcej niż 5 pól!</translation>
    </message>
    <message id="strtxtKnowDetail_017">
        <source>Czy na pewno chcesz usunąć pole &quot;%s&quot; z listy?</source>
        <translation>Czy na pewno chcesz usunąć pole &quot;%s&quot; z listy?</translation>
    </message>
    <message id="strtxtKnowDetail_018">
        <source>Podaj nazwę pola!</source>
        <translation>Podaj nazwę pola!</translation>
    </message>
    <message id="strtxtKnowDetail_019">
        <source>Pole o nazwie &quot;%s&quot; już istnieje!</source>
        <translation>Pole o nazwie &quot;%s&quot; już istnieje!</translation>
    </message>
    <message id="strtxtKnowDetail_020">
        <source>Dodaj nową nazwę pola...</source>
        <translation>Dodaj nową nazwę pola...</translation>
    </message>
    <message id="strtxtKnowDetail_021">
        <source>Edycja pola - &quot;%s&quot;</source>
        <translation>Edycja pola - &quot;%s&quot;</translation>
    </message>
    <message id="strtxtMain_001">
        <source>Brak pliku konfiguracyjnego! Aplikacja zostanie zamknięta!</source>
        <translation>Brak pliku konfiguracyjnego! Aplikacja zostanie zamknięta!</translation>
    </message>
    <message id="strtxtMain_002">
        <source>Brak połączenia z bazą danych! Aplikacja zostanie zamknięta!</source>
        <translation>Brak połączenia z bazą danych! Aplikacja zostanie zamknięta!</translation>
    </message>
    <message id="strtxtMain_003">
        <source>%s - wersja %s</source>
        <translation>%s - wersja %s</translation>
    </message>
    <message id="strtxtMain_004">
        <source>Czy chcesz zamknąć program &quot;Tremola&quot;?</source>
        <translation>Czy chcesz zamknąć program &quot;Tremola&quot;?</translation>
    </message>
    <message id="strtxtMain_007">
        <source>Brak połączenia z internetem!</source>
        <translation>Brak połączenia z internetem!</translation>
    </message>
    <message id="strtxtSchema_001">
        <source>Baza danych %s jest niekompletna: jej tworzenie nie zostało dokończone. Usuń ją (albo przenieś w inne miejsce) i utwórz od nowa poleceniem „%s”.</source>
        <translation>Baza danych %s jest niekompletna: jej tworzenie nie zostało dokończone. Usuń ją (albo przenieś w inne miejsce) i utwórz od nowa poleceniem „%s”.</translation>
    </message>
    <message id="strtxtSettingsFile_001">
        <source>Brak pliku konfiguracyjnego %s! Można go utworzyć poleceniem „%s”. Aplikacja zostanie zamknięta!</source>
        <translation>Brak pliku konfiguracyjnego %s! Można go utworzyć poleceniem „%s”. Aplikacja zostanie zamknięta!</translation>
    </message>
    <message id="strtxtSettingsFile_002">
        <source>Nie można odczytać pliku konfiguracyjnego %s: jest pusty, uszkodzony albo nie zawiera ustawień programu. Czy rozpocząć od ustawień domyślnych? Uszkodzony plik zostanie zachowany jako %s.</source>
        <translation>Nie można odczytać pliku konfiguracyjnego %s: jest pusty, uszkodzony albo nie zawiera ustawień programu. Czy rozpocząć od ustawień domyślnych? Uszkodzony plik zostanie zachowany jako %s.</translation>
    </message>
    <message id="strtxtSettingsFile_003">
        <source>Nie udało się zapisać ustawień w pliku %s!</source>
        <translation>Nie udało się zapisać ustawień w pliku %s!</translation>
    </message>
    <message id="strtxtSettingsFile_004">
        <source>Do pliku konfiguracyjnego %s dodano brakujące ustawienia z wartościami domyślnymi (%s).</source>
        <translation>Do pliku konfiguracyjnego %s dodano brakujące ustawienia z wartościami domyślnymi (%s).</translation>
    </message>
    <message id="strtxtSettingsFile_005">
        <source>Nie udało się zapisać ustawień domyślnych w pliku %s! Aplikacja zostanie zamknięta!</source>
        <translation>Nie udało się zapisać ustawień domyślnych w pliku %s! Aplikacja zostanie zamknięta!</translation>
    </message>
    <message id="strtxtSettingsFile_006">
        <source>Brak pliku konfiguracyjnego %s! Można go utworzyć poleceniem „%s”.</source>
        <translation>Brak pliku konfiguracyjnego %s! Można go utworzyć poleceniem „%s”.</translation>
    </message>
    <message id="strtxtMainConfig_001">
        <source>Brak połączenia z serwerem!</source>
        <translation>Brak połączenia z serwerem!</translation>
    </message>
    <message id="strtxtMainConfig_002">
        <source>Brak połączenia z bazą danych!</source>
        <translation>Brak połączenia z bazą danych!</translation>
    </message>
    <message id="strtxtMainConfig_003">
        <source>Połączenie z bazą danych powiodło się</source>
        <translation>Połączenie z bazą danych powiodło się</translation>
    </message>
    <message id="strtxtMainConfig_004">
        <source>Brak połączenia z bazą danych! Skonfiguruj parametry połączenia!</source>
        <translation>Brak połączenia z bazą danych! Skonfiguruj parametry połączenia!</translation>
    </message>
    <message id="strtxtMainConfig_005">
        <source>Nie można zapisać parametrów połączenia!</source>
        <translation>Nie można zapisać parametrów połączenia!</translation>
    </message>
    <message id="strtxtMainConfig_006">
        <source>Błąd podczas kopiowania pliku konfiguracyjnego!</source>
        <translation>Błąd podczas kopiowania pliku konfiguracyjnego!</translation>
    </message>
    <message id="strtxtProducerDelete_001">
        <source>Czy chcesz usunąć producenta &quot;%s&quot;?</source>
        <translation>Czy chcesz usunąć producenta &quot;%s&quot;?</translation>
    </message>
    <message id="strtxtProducerDelete_002">
        <source>Nie można usunąć producenta &quot;%s&quot;!</source>
        <translation>Nie można usunąć producenta &quot;%s&quot;!</translation>
    </message>
    <message id="strtxtRefreshForm_001">
        <source>Trwa test połączenia ...</source>
        <translation>Trwa test połączenia ...</translation>
    </message>
    <message id="strtxtScaleDelete_001">
        <source>Czy na pewno chcesz usunąć wagę &quot;%s&quot;?</source>
        <translation>Czy na pewno chcesz usunąć wagę &quot;%s&quot;?</translation>
    </message>
    <message id="strtxtScaleDelete_002">
        <source>Nie można usunąć wagi &quot;%s&quot;!</source>
        <translation>Nie można usunąć wagi &quot;%s&quot;!</translation>
    </message>
    <message id="strtxtScaleDelete_003">
        <source>Czy na pewno chcesz usunąć wagę &quot;%s&quot; z listy?</source>
        <translation>Czy na pewno chcesz usunąć wagę &quot;%s&quot; z listy?</translation>
    </message>
    <message id="strtxtScaleDetail_001">
        <source>Czy na pewno chcesz usunąć legalizację &quot;%s&quot;?</source>
        <translation>Czy na pewno chcesz usunąć legalizację &quot;%s&quot;?</translation>
    </message>
    <message id="strtxtScaleDetail_002">
        <source>Nie można usunąć legalizacji!</source>
        <translation>Nie można usunąć legalizacji!</translation>
    </message>
    <message id="strtxtScaleDetail_003">
        <source>Waga - %s</source>
        <translation>Waga - %s</translation>
    </message>
    <message id="strtxtScaleDetail_005">
        <source>Waga</source>
        <translation>Waga</translation>
    </message>
    <message id="strtxtScaleDetail_006">
        <source>Waga - &quot;%s %s&quot; - %s - %s</source>
        <translation>Waga - &quot;%s %s&quot; - %s - %s</translation>
    </message>
    <message id="strtxtScaleDetail_007">
        <source>Waga &quot;%s&quot; już istnieje!</source>
        <translation>Waga &quot;%s&quot; już istnieje!</translation>
    </message>
    <message id="strtxtScaleDetail_008">
        <source>Wybierz producenta!</source>
        <translation>Wybierz producenta!</translation>
    </message>
    <message id="strtxtScaleDetail_009">
        <source>Wybierz kontrahenta!</source>
        <translation>Wybierz kontrahenta!</translation>
    </message>
    <message id="strtxtScaleDetail_010">
        <source>Wybierz typ wagi!</source>
        <translation>Wybierz typ wagi!</translation>
    </message>
    <message id="strtxtScaleDetail_011">
        <source>Wybierz nośność!</source>
        <translation>Wybierz nośność!</translation>
    </message>
    <message id="strtxtScaleDetail_012">
        <source>Wybierz typ czujnika!</source>
        <translation>Wybierz typ czujnika!</translation>
    </message>
    <message id="strtxtScaleDetail_013">
        <source>Wybierz typ miernika!</source>
        <translation>Wybierz typ miernika!</translation>
    </message>
    <message id="strtxtScaleDetail_014">
        <source>Wybierz status!</source>
        <translation>Wybierz status!</translation>
    </message>
    <message id="strtxtScaleDetail_015">
        <source>Wybierz miasto!</source>
        <translation>Wybierz miasto!</translation>
    </message>
    <message id="strtxtScaleDetail_016">
        <source>Podaj długość kabla!</source>
        <translation>Podaj długość kabla!</translation>
    </message>
    <message id="strtxtScaleDetail_017">
        <source>Podaj liczbę czujników!</source>
        <translation>Podaj liczbę czujników!</translation>
    </message>
    <message id="strtxtScaleDetail_019">
        <source>Podaj numer seryjny wagi!</source>
        <translation>Podaj numer seryjny wagi!</translation>
    </message>
    <message id="strtxtScaleDetail_020">
        <source>Edytuj dane wagi - &quot;%s&quot;</source>
        <translation>Edytuj dane wagi - &quot;%s&quot;</translation>
    </message>
    <message id="strtxtScaleDetail_021">
        <source>Wybierz osobę kontaktową!</source>
        <translation>Wybierz osobę kontaktową!</translation>
    </message>
    <message id="strtxtScaleDetail_022">
        <source>Dodaj nową wagę...</source>
        <translation>Dodaj nową wagę...</translation>
    </message>
    <message id="strtxtScaleDetail_023">
        <source>Wybierz status legalizacji!</source>
        <translation>Wybierz status legalizacji!</translation>
    </message>
    <message id="strtxtScaleDetail_024">
        <source>Nieprawidłowa wartość dat!</source>
        <translation>Nieprawidłowa wartość dat!</translation>
    </message>
    <message id="strtxtScaleDetail_025">
        <source>Wybierz typ legalizacji!</source>
        <translation>Wybierz typ legalizacji!</translation>
    </message>
    <message id="strtxtScaleDetail_026">
        <source>Edytuj legalizację - &quot;%s&quot;</source>
        <translation>Edytuj legalizację - &quot;%s&quot;</translation>
    </message>
    <message id="strtxtScaleDetail_027">
        <source>Dodaj nową legalizację...</source>
        <translation>Dodaj nową legalizację...</translation>
    </message>
    <message id="strtxtScaleDetail_028">
        <source>Typ legalizacji &quot;%s&quot; już istnieje!</source>
        <translation>Typ legalizacji &quot;%s&quot; już istnieje!</translation>
    </message>
    <message id="strtxtScaleDetail_029">
        <source>Podaj nazwę dla typu legalizacji!</source>
        <translation>Podaj nazwę dla typu legalizacji!</translation>
    </message>
    <message id="strtxtScaleDetail_030">
        <source>Dodaj nowy typ legalizacji...</source>
        <translation>Dodaj nowy typ legalizacji...</translation>
    </message>
    <message id="strtxtScaleDetail_031">
        <source>Edytuj typ legalizacji - &quot;%s&quot;</source>
        <translation>Edytuj typ legalizacji - &quot;%s&quot;</translation>
    </message>
    <message id="strtxtScaleDetail_032">
        <source>Czy chcesz usunąć typ legalizacji &quot;%s&quot;?</source>
        <translation>Czy chcesz usunąć typ legalizacji &quot;%s&quot;?</translation>
    </message>
    <message id="strtxtScaleDetail_033">
        <source>Nie można usunąć typu legalizacji &quot;%s&quot;!</source>
        <translation>Nie można usunąć typu legalizacji &quot;%s&quot;!</translation>
    </message>
    <message id="strtxtScaleDetail_034">
        <source>Czy na pewno chcesz usunąć wagę &quot;%s&quot;?</source>
        <translation>Czy na pewno chcesz usunąć wagę &quot;%s&quot;?</translation>
    </message>
    <message id="strtxtScaleDetail_035">
        <source>Nie można usunąć wagi &quot;%s&quot;!</source>
        <translation>Nie można usunąć wagi &quot;%s&quot;!</translation>
    </message>
    <message id="strtxtScaleDetail_036">
        <source>Typ miernika &quot;%s&quot; już istnieje!</source>
        <translation>Typ miernika &quot;%s&quot; już istnieje!</translation>
    </message>
    <message id="strtxtScaleDetail_037">
        <source>Podaj nazwę dla typu miernika!</source>
        <translation>Podaj nazwę dla typu miernika!</translation>
    </message>
    <message id="strtxtScaleDetail_038">
        <source>Dodaj nowy typ miernika...</source>
        <translation>Dodaj nowy typ miernika...</translation>
    </message>
    <message id="strtxtScaleDetail_039">
        <source>Edytuj typ miernika - &quot;%s&quot;</source>
        <translation>Edytuj typ miernika - &quot;%s&quot;</translation>
    </message>
    <message id="strtxtScaleDetail_040">
        <source>Czy na pewno chcesz usunąć typ miernika &quot;%s&quot;?</source>
        <translation>Czy na pewno chcesz usunąć typ miernika &quot;%s&quot;?</translation>
    </message>
    <message id="strtxtScaleDetail_041">
        <source>Nie można usunąć typu miernika &quot;%s&quot;!</source>
        <translation>Nie można usunąć typu miernika &quot;%s&quot;!</translation>
    </message>
    <message id="strtxtScaleDetail_042">
        <source>Typ czujnika &quot;%s&quot; już istnieje!</source>
        <translation>Typ czujnika &quot;%s&quot; już istnieje!</translation>
    </message>
    <message id="strtxtScaleDetail_043">
        <source>Podaj nazwę dla typu czujnika!</source>
        <translation>Podaj nazwę dla typu czujnika!</translation>
    </message>
    <message id="strtxtScaleDetail_044">
        <source>Dodaj nowy typ czujnika...</source>
        <translation>Dodaj nowy typ czujnika...</translation>
    </message>
    <message id="strtxtScaleDetail_045">
        <source>Edytuj typ czujnika - &quot;%s&quot;</source>
        <translation>Edytuj typ czujnika - &quot;%s&quot;</translation>
    </message>
    <message id="strtxtScaleDetail_046">
        <source>Czy na pewno chcesz usunąć typ czujnika &quot;%s&quot;?</source>
        <translation>Czy na pewno chcesz usunąć typ czujnika &quot;%s&quot;?</translation>
    </message>
    <message id="strtxtScaleDetail_047">
        <source>Nie można usunąć typu czujnika &quot;%s&quot;!</source>
        <translation>Nie można usunąć typu czujnika &quot;%s&quot;!</translation>
    </message>
    <message id="strtxtScaleDetail_048">
        <source>Status &quot;%s&quot; już istnieje!</source>
        <translation>Status &quot;%s&quot; już istnieje!</translation>
    </message>
    <message id="strtxtScaleDetail_049">
        <source>Podaj nazwę dla statusu wagi!</source>
        <translation>Podaj nazwę dla statusu wagi!</translation>
    </message>
    <message id="strtxtScaleDetail_050">
        <source>Dodaj nowy status wagi...</source>
        <translation>Dodaj nowy status wagi...</translation>
    </message>
    <message id="strtxtScaleDetail_051">
        <source>Edytuj status wagi - &quot;%s&quot;</source>
        <translation>Edytuj status wagi - &quot;%s&quot;</translation>
    </message>
    <message id="strtxtScaleDetail_052">
        <source>Czy na pewno chcesz usunąć status wagi &quot;%s&quot;?</source>
        <translation>Czy na pewno chcesz usunąć status wagi &quot;%s&quot;?</translation>
    </message>
    <message id="strtxtScaleDetail_053">
        <source>Nie można usunąć statusu wagi &quot;%s&quot;!</source>
        <translation>Nie można usunąć statusu wagi &quot;%s&quot;!</translation>
    </message>
    <message id="strtxtScaleDetail_054">
        <source>Typ wagi &quot;%s&quot; już istnieje!</source>
        <translation>Typ wagi &quot;%s&quot; już istnieje!</translation>
    </message>
    <message id="strtxtScaleDetail_055">
        <source>Podaj nazwę dla typu wagi!</source>
        <translation>Podaj nazwę dla typu wagi!</translation>
    </message>
    <message id="strtxtScaleDetail_056">
        <source>Dodaj nowy typ wagi...</source>
        <translation>Dodaj nowy typ wagi...</translation>
    </message>
    <message id="strtxtScaleDetail_057">
        <source>Edytuj typ wagi - &quot;%s&quot;</source>
        <translation>Edytuj typ wagi - &quot;%s&quot;</translation>
    </message>
    <message id="strtxtScaleDetail_058">
        <source>Czy na pewno chcesz usunąć typ wagi &quot;%s&quot;?</source>
        <translation>Czy na pewno chcesz usunąć typ wagi &quot;%s&quot;?</translation>
    </message>
    <message id="strtxtScaleDetail_059">
        <source>Nie można usunąć typu wagi &quot;%s&quot;!</source>
        <translation>Nie można usunąć typu wagi &quot;%s&quot;!</translation>
    </message>
    <message id="strtxtScaleDetail_060">
        <source>Nośność &quot;%f&quot; już istnieje!</source>
        <translation>Nośność &quot;%f&quot; już istnieje!</translation>
    </message>
    <message id="strtxtScaleDetail_061">
        <source>Wpisana wartość jest niepoprawna!</source>
        <translation>Wpisana wartość jest niepoprawna!</translation>
    </message>
    <message id="strtxtScaleDetail_062">
        <source>Podaj wartość dla nośności!</source>
        <translation>Podaj wartość dla nośności!</translation>
    </message>
    <message id="strtxtScaleDetail_063">
        <source>Edytuj wartość nośności - &quot;%s&quot;</source>
        <translation>Edytuj wartość nośności - &quot;%s&quot;</translation>
    </message>
    <message id="strtxtScaleDetail_064">
        <source>Dodaj nową wartość nośności...</source>
        <translation>Dodaj nową wartość nośności...</translation>
    </message>
    <message id="strtxtScaleDetail_065">
        <source>Czy na pewno chcesz usunąć nośność wagi &quot;%s&quot;?</source>
        <translation>Czy na pewno chcesz usunąć nośność wagi &quot;%s&quot;?</translation>
    </message>
    <message id="strtxtScaleDetail_066">
        <source>Nie można usunąć nośności wagi &quot;%s&quot;!</source>
        <translation>Nie można usunąć nośności wagi &quot;%s&quot;!</translation>
    </message>
    <message id="strtxtScaleDetail_067">
        <source>Atrybut &quot;%s&quot; już istnieje w bazie danych!</source>
        <translation>Atrybut &quot;%s&quot; już istnieje w bazie danych!</translation>
    </message>
    <message id="strtxtScaleDetail_068">
        <source>Podaj nazwę atrybutu!</source>
        <translation>Podaj nazwę atrybutu!</translation>
    </message>
    <message id="strtxtScaleDetail_069">
        <source>Dodaj nowy atrybut...</source>
        <translation>Dodaj nowy atrybut...</translation>
    </message>
    <message id="strtxtScaleDetail_070">
        <source>Edytuj atrybut - &quot;%s&quot;</source>
        <translation>Edytuj atrybut - &quot;%s&quot;</translation>
    </message>
    <message id="strtxtScaleDetail_071">
        <source>Czy na pewno chcesz usunąć atrybut &quot;%s&quot;?</source>
        <translation>Czy na pewno chcesz usunąć atrybut &quot;%s&quot;?</translation>
    </message>
    <message id="strtxtScaleDetail_072">
        <source>Nie można usunąć atrybutu &quot;%s&quot;!</source>
        <translation>Nie można usunąć atrybutu &quot;%s&quot;!</translation>
    </message>
    <message id="strtxtScaleDetail_074">
        <source>Podaj nazwę dla rodzaju wagi!</source>
        <translation>Podaj nazwę dla rodzaju wagi!</translation>
    </message>
    <message id="strtxtScaleDetail_075">
        <source>Dodaj nowy rodzaj wagi...</source>
        <translation>Dodaj nowy rodzaj wagi...</translation>
    </message>
    <message id="strtxtScaleDetail_076">
        <source>Edytuj rodzaj wagi - &quot;%s&quot;</source>
        <translation>Edytuj rodzaj wagi - &quot;%s&quot;</translation>
    </message>
    <message id="strtxtScaleDetail_077">
        <source>Rodzaj wagi &quot;%s&quot; już istnieje!</source>
        <translation>Rodzaj wagi &quot;%s&quot; już istnieje!</translation>
    </message>
    <message id="strtxtScaleDetail_078">
        <source>Czy na pewno chcesz usunąć rodzaj wagi &quot;%s&quot;?</source>
        <translation>Czy na pewno chcesz usunąć rodzaj wagi &quot;%s&quot;?</translation>
    </message>
    <message id="strtxtScaleDetail_079">
        <source>Nie można usunąć rodzaju wagi &quot;%s&quot;!</source>
        <translation>Nie można usunąć rodzaju wagi &quot;%s&quot;!</translation>
    </message>
    <message id="strtxtScaleDetail_080">
        <source>Wybierz rodzaj wagi!</source>
        <translation>Wybierz rodzaj wagi!</translation>
    </message>
    <message id="strtxtScaleDetail_081">
        <source>%s %s</source>
        <translation>%s %s</translation>
    </message>
    <message id="strtxtScaleDetail_082">
        <source>Dodaj montaż do wagi...</source>
        <translation>Dodaj montaż do wagi...</translation>
    </message>
    <message id="strtxtScaleDetail_083">
        <source>Edytuj dane montażu</source>
        <translation>Edytuj dane montażu</translation>
    </message>
    <message id="strtxtScaleDetail_084">
        <source>Data montażu powinna być późniejsza niż data przygotowania podłoża!</source>
        <translation>Data montażu powinna być późniejsza niż data przygotowania podłoża!</translation>
    </message>
    <message id="strtxtScaleDetail_085">
        <source>Czy chcesz usunąć dane montażu?</source>
        <translation>Czy chcesz usunąć dane montażu?</translation>
    </message>
    <message id="strtxtScaleDetail_086">
        <source>Nie mozna usunąć danych montażu!</source>
        <translation>Nie mozna usunąć danych montażu!</translation>
    </message>
    <message id="strtxtScaleDetail_087">
        <source>Dodaj serwis do wagi...</source>
        <translation>Dodaj serwis do wagi...</translation>
    </message>
    <message id="strtxtScaleDetail_089">
        <source>Edytuj dane serwisu</source>
        <translation>Edytuj dane serwisu</translation>
    </message>
    <message id="strtxtScaleDetail_090">
        <source>Dodaj nowy typ serwisu...</source>
        <translation>Dodaj nowy typ serwisu...</translation>
    </message>
    <message id="strtxtScaleDetail_091">
        <source>Edycja typu serwisu - &quot;%s&quot;</source>
        <translation>Edycja typu serwisu - &quot;%s&quot;</translation>
    </message>
    <message id="strtxtScaleDetail_092">
        <source>Podaj nazwę dla typu serwisu!</source>
        <translation>Podaj nazwę dla typu serwisu!</translation>
    </message>
    <message id="strtxtScaleDetail_093">
        <source>Typ serwisu &quot;%s&quot; już istnieje!</source>
        <translation>Typ serwisu &quot;%s&quot; już istnieje!</translation>
    </message>
    <message id="strtxtScaleDetail_094">
        <source>Czy na pewno chcesz usunąć typ serwisu &quot;%s&quot;?</source>
        <translation>Czy na pewno chcesz usunąć typ serwisu &quot;%s&quot;?</translation>
    </message>
    <message id="strtxtScaleDetail_095">
        <source>Nie można usunąć typu serwisu &quot;%s&quot;</source>
        <translation>Nie można usunąć typu serwisu &quot;%s&quot;</translation>
    </message>
    <message id="strtxtScaleDetail_096">
        <source>Wybierz typ serwisu!</source>
        <translation>Wybierz typ serwisu!</translation>
    </message>
    <message id="strtxtScaleDetail_097">
        <source>Czy na pewno chcesz usunąć serwis &quot;%s&quot;?</source>
        <translation>Czy na pewno chcesz usunąć serwis &quot;%s&quot;?</translation>
    </message>
    <message id="strtxtScaleDetail_098">
        <source>Nie można usunąć serwisu!</source>
        <translation>Nie można usunąć serwisu!</translation>
    </message>
    <message id="strtxtScaleDetail_099">
        <source>Dodaj dane produkcji do wagi...</source>
        <translation>Dodaj dane produkcji do wagi...</translation>
    </message>
    <message id="strtxtScaleDetail_100">
        <source>Edytuj dane produkcji</source>
        <translation>Edytuj dane produkcji</translation>
    </message>
    <message id="strtxtScaleDetail_101">
        <source>Podaj nazwę dla koloru!</source>
        <translation>Podaj nazwę dla koloru!</translation>
    </message>
    <message id="strtxtScaleDetail_102">
        <source>Dodaj nowy kolor...</source>
        <translation>Dodaj nowy kolor...</translation>
    </message>
    <message id="strtxtScaleDetail_103">
        <source>Edycja koloru - &quot;%s&quot;</source>
        <translation>Edycja koloru - &quot;%s&quot;</translation>
    </message>
    <message id="strtxtScaleDetail_104">
        <source>Kolor &quot;%s&quot; już istnieje!</source>
        <translation>Kolor &quot;%s&quot; już istnieje!</translation>
    </message>
    <message id="strtxtScaleDetail_105">
        <source>Czy chcesz usunąć kolor &quot;%s&quot;?</source>
        <translation>Czy chcesz usunąć kolor &quot;%s&quot;?</translation>
    </message>
    <message id="strtxtScaleDetail_106">
        <source>Nie można usunąć koloru &quot;%s&quot;</source>
        <translation>Nie można usunąć koloru &quot;%s&quot;</translation>
    </message>
    <message id="strtxtScaleDetail_107">
        <source>Wybierz kolor!</source>
        <translation>Wybierz kolor!</translation>
    </message>
    <message id="strtxtScaleDetail_108">
        <source>Data rozpoczęcia powinna być wcześniejsza niż data zakończenia!</source>
        <translation>Data rozpoczęcia powinna być wcześniejsza niż data zakończenia!</translation>
    </message>
    <message id="strtxtScaleDetail_109">
        <source>Czy chcesz usunąć dane produkcji?</source>
        <translation>Czy chcesz usunąć dane produkcji?</translation>
    </message>
    <message id="strtxtScaleDetail_110">
        <source>Nie mozna usunąć danych produkcji!</source>
        <translation>Nie mozna usunąć danych produkcji!</translation>
    </message>
    <message id="strtxtScaleDetail_111">
        <source>Wpisz wartość większą od 0!</source>
        <translation>Wpisz wartość większą od 0!</translation>
    </message>
    <message id="strtxtSearchGlobal_001">
        <source>Wyszukiwarka</source>
        <translation>Wyszukiwarka</translation>
    </message>
    <message id="strtxtSearchGlobal_002">
        <source>%s - %s - %s</source>
        <translation>%s - %s - %s</translation>
    </message>
    <message id="strtxtSearchGlobal_003">
        <source>%s %s</source>
        <translation>%s %s</translation>
    </message>
    <message id="strtxtSearchGlobal_004">
        <source> where (id_typ_klient = :ID_TYP_KLIENT)</source>
        <translation> where (id_typ_klient = :ID_TYP_KLIENT)</translation>
    </message>
    <message id="strtxtSearchGlobal_005">
        <source>(nazwa containing cast(:NAZWA as varchar(255)))</source>
        <translation>(nazwa containing cast(:NAZWA as varchar(255)))</translation>
    </message>
    <message id="strtxtSearchGlobal_006">
        <source>(miasto containing cast(:MIASTO as varchar(255)))</source>
        <translation>(miasto containing cast(:MIASTO as varchar(255)))</translation>
    </message>
    <message id="strtxtSearchGlobal_007">
        <source>Nazwa</source>
        <translation>Nazwa</translation>
    </message>
    <message id="strtxtSearchGlobal_008">
        <source>Miasto</source>
        <translation>Miasto</translation>
    </message>
    <message id="strtxtSearchGlobal_009">
        <source>Typ kontrahenta</source>
        <translation>Typ kontrahenta</translation>
    </message>
    <message id="strtxtSearchGlobal_010">
        <source>Ulica</source>
        <translation>Ulica</translation>
    </message>
    <message id="strtxtSearchGlobal_011">
        <source>Kod pocztowy i poczta</source>
        <translation>Kod pocztowy i poczta</translation>
    </message>
    <message id="strtxtSearchGlobal_012">
        <source>Numer telefonu</source>
        <translation>Numer telefonu</translation>
    </message>
    <message id="strtxtSearchGlobal_013">
        <source>Fax</source>
        <translation>Fax</translation>
    </message>
    <message id="strtxtSearchGlobal_014">
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message id="strtxtSearchGlobal_015">
        <source>Notatka</source>
        <translation>Notatka</translation>
    </message>
    <message id="strtxtSearchGlobal_016">
        <source>NIP</source>
        <translation>NIP</translation>
    </message>
    <message id="strtxtSearchGlobal_017">
        <source>Regon</source>
        <translation>Regon</translation>
    </message>
    <message id="strtxtSearchGlobal_018">
        <source>Strona WWW</source>
        <translation>Strona WWW</translation>
    </message>
    <message id="strtxtSearchGlobal_019">
        <source> where (id_typ = :ID_TYP)</source>
        <translation> where (id_typ = :ID_TYP)</translation>
    </message>
    <message id="strtxtSearchGlobal_020">
        <source>(id_status = :ID_STATUS)</source>
        <translation>(id_status = :ID_STATUS)</translation>
    </message>
    <message id="strtxtSearchGlobal_021">
        <source>(cast(data as date) &gt;= cast(:DATA_START as date) and cast(data as date) &lt;= cast(:DATA_STOP as date))</source>
        <translation>(cast(data as date) &gt;= cast(:DATA_START as date) and cast(data as date) &lt;= cast(:DATA_STOP as date))</translation>
    </message>
    <message id="strtxtSearchGlobal_022">
        <source>Typ zdarzenia</source>
        <translation>Typ zdarzenia</translation>
    </message>
    <message id="strtxtSearchGlobal_023">
        <source>Data</source>
        <translation>Data</translation>
    </message>
    <message id="strtxtSearchGlobal_024">
        <source>Opis</source>
        <translation>Opis</translation>
    </message>
    <message id="strtxtSearchGlobal_025">
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message id="strtxtSearchGlobal_026">
        <source> where (id_typ = :ID_TYP)</source>
        <translation> where (id_typ = :ID_TYP)</translation>
    </message>
    <message id="strtxtSearchGlobal_027">
        <source>(cast(data_od as date) &gt;= cast(:DATA_START as date) and cast(data_od as date) &lt;= cast(:DATA_STOP as date))</source>
        <translation>(cast(data_od as date) &gt;= cast(:DATA_START as date) and cast(data_od as date) &lt;= cast(:DATA_STOP as date))</translation>
    </message>
    <message id="strtxtSearchGlobal_028">
        <source>Typ</source>
        <translation>Typ</translation>
    </message>
    <message id="strtxtSearchGlobal_029">
        <source>Data od</source>
        <translation>Data od</translation>
    </message>
    <message id="strtxtSearchGlobal_030">
        <source>Data do</source>
        <translation>Data do</translation>
    </message>
    <message id="strtxtSearchGlobal_031">
        <source>Typ wagi</source>
        <translation>Typ wagi</translation>
    </message>
    <message id="strtxtSearchGlobal_032">
        <source>Kontrahent</source>
        <translation>Kontrahent</translation>
    </message>
    <message id="strtxtSearchGlobal_033">
        <source> where (nazwa containing cast(:NAZWA as varchar(255)))</source>
        <translation> where (nazwa containing cast(:NAZWA as varchar(255)))</translation>
    </message>
    <message id="strtxtSearchGlobal_034">
        <source>(miasto containing cast(:MIASTO as varchar(255)))</source>
        <translation>(miasto containing cast(:MIASTO as varchar(255)))</translation>
    </message>
    <message id="strtxtSearchGlobal_035">
        <source> where (id_producent = :ID_PRODUCENT)</source>
        <translation> where (id_producent = :ID_PRODUCENT)</translation>
    </message>
    <message id="strtxtSearchGlobal_036">
        <source>(klient containing cast(:KLIENT as varchar(255)))</source>
        <translation>(klient containing cast(:KLIENT as varchar(255)))</translation>
    </message>
    <message id="strtxtSearchGlobal_037">
        <source>(id_typ = :ID_TYP_WAGI)</source>
        <translation>(id_typ = :ID_TYP_WAGI)</translation>
    </message>
    <message id="strtxtSearchGlobal_038">
        <source>((nosnosc &gt;= :NOSNOSC_START and nosnosc &lt;= :NOSNOSC_STOP) or (nosnosc_2 &gt;= :NOSNOSC_START and nosnosc_2 &lt;= :NOSNOSC_STOP) or (nosnosc_3 &gt;= :NOSNOSC_START and nosnosc_3 &lt;= :NOSNOSC_STOP))</source>
        <translation>((nosnosc &gt;= :NOSNOSC_START and nosnosc &lt;= :NOSNOSC_STOP) or (nosnosc_2 &gt;= :NOSNOSC_START and nosnosc_2 &lt;= :NOSNOSC_STOP) or (nosnosc_3 &gt;= :NOSNOSC_START and nosnosc_3 &lt;= :NOSNOSC_STOP))</translation>
    </message>
    <message id="strtxtSearchGlobal_039">
        <source>(cast(data_realizacji as date) &gt;= cast(:DATA_START as date) and cast(data_realizacji as date) &lt;= cast(:DATA_STOP as date))</source>
        <translation>(cast(data_realizacji as date) &gt;= cast(:DATA_START as date) and cast(data_realizacji as date) &lt;= cast(:DATA_STOP as date))</translation>
    </message>
    <message id="strtxtSearchGlobal_040">
        <source>(miasto containing cast(:MIASTO as varchar(255)))</source>
        <translation>(miasto containing cast(:MIASTO as varchar(255)))</translation>
    </message>
    <message id="strtxtSearchGlobal_041">
        <source>Data realizacji</source>
        <translation>Data realizacji</translation>
    </message>
    <message id="strtxtSearchGlobal_042">
        <source>Producent</source>
        <translation>Producent</translation>
    </message>
    <message id="strtxtSearchGlobal_043">
        <source>Typ czujnika</source>
        <translation>Typ czujnika</translation>
    </message>
    <message id="strtxtSearchGlobal_044">
        <source>Typ miernika</source>
        <translation>Typ miernika</translation>
    </message>
    <message id="strtxtSearchGlobal_045">
        <source>Nośność</source>
        <translation>Nośność</translation>
    </message>
    <message id="strtxtSearchGlobal_046">
        <source>Liczba czujników</source>
        <translation>Liczba czujników</translation>
    </message>
    <message id="strtxtSearchGlobal_047">
        <source>Długość kabla</source>
        <translation>Długość kabla</translation>
    </message>
    <message id="strtxtSearchGlobal_048">
        <source>Zatw. typu</source>
        <translation>Zatw. typu</translation>
    </message>
    <message id="strtxtSearchGlobal_049">
        <source>Numer seryjny</source>
        <translation>Numer seryjny</translation>
    </message>
    <message id="strtxtSearchGlobal_050">
        <source>(nr_seryjny containing cast(:NR_SERYJNY as varchar(255)))</source>
        <translation>(nr_seryjny containing cast(:NR_SERYJNY as varchar(255)))</translation>
    </message>
    <message id="strtxtSearchGlobal_051">
        <source>Rodzaj</source>
        <translation>Rodzaj</translation>
    </message>
    <message id="strtxtSearchGlobal_052">
        <source>(id_rodzaj = :ID_RODZAJ)</source>
        <translation>(id_rodzaj = :ID_RODZAJ)</translation>
    </message>
    <message id="strtxtSearchGlobal_053">
        <source>Zakres 2</source>
        <translation>Zakres 2</translation>
    </message>
    <message id="strtxtSearchGlobal_054">
        <source>Zakres 3</source>
        <translation>Zakres 3</translation>
    </message>
    <message id="strtxtSearchGlobal_055">
        <source>(region containing cast(:REGION as varchar(255)))</source>
        <translation>(region containing cast(:REGION as varchar(255)))</translation>
    </message>
    <message id="strtxtSearchGlobal_056">
        <source>Imię</source>
        <translation>Imię</translation>
    </message>
    <message id="strtxtSearchGlobal_057">
        <source>Nazwisko</source>
        <translation>Nazwisko</translation>
    </message>
    <message id="strtxtSearchGlobal_058">
        <source>Telefon</source>
        <translation>Telefon</translation>
    </message>
    <message id="strtxtSearchGlobal_059">
        <source>(nip containing cast(:NIP as varchar(255)))</source>
        <translation>(nip containing cast(:NIP as varchar(255)))</translation>
    </message>
    <message id="strtxtSearchGlobal_060">
        <source>(nip containing cast(:NIP as varchar(255)))</source>
        <translation>(nip containing cast(:NIP as varchar(255)))</translation>
    </message>
    <message id="strtxtSearchGlobal_061">
        <source>(upper(region) = upper(cast(:REGION as varchar(255))))</source>
        <translation>(upper(region) = upper(cast(:REGION as varchar(255))))</translation>
    </message>
    <message id="strtxtSearchGlobal_062">
        <source>Brak wyników do wydruku!</source>
        <translation>Brak wyników do wydruku!</translation>
    </message>
    <message id="strtxtSearchGlobal_063">
        <source>Do wydruku zaznacz przynajmniej jedną kolumnę!</source>
        <translation>Do wydruku zaznacz przynajmniej jedną kolumnę!</translation>
    </message>
    <message id="strtxtSearchGlobal_064">
        <source>Region</source>
        <translation>Region</translation>
    </message>
    <message id="strtxtSearchGlobal_065">
        <source>Autor</source>
        <translation>Autor</translation>
    </message>
    <message id="strtxtSearchGlobal_066">
        <source>Nr zlecenia</source>
        <translation>Nr zlecenia</translation>
    </message>
    <message id="strtxtSearchGlobal_067">
        <source>(id_region = :ID_REGION)</source>
        <translation>(id_region = :ID_REGION)</translation>
    </message>
    <message id="strtxtSearchGlobal_068">
        <source>(id_producent = :ID_PRODUCENT)</source>
        <translation>(id_producent = :ID_PRODUCENT)</translation>
    </message>
    <message id="strtxtSearchGlobal_069">
        <source>(id_typ_wagi = :ID_TYP_WAGI)</source>
        <translation>(id_typ_wagi = :ID_TYP_WAGI)</translation>
    </message>
    <message id="strtxtSearchGlobal_070">
        <source>Nazwa pliku</source>
        <translation>Nazwa pliku</translation>
    </message>
    <message id="strtxtSearchGlobal_071">
        <source>Typ pliku</source>
        <translation>Typ pliku</translation>
    </message>
    <message id="strtxtSearchGlobal_072">
        <source>Data dodania</source>
        <translation>Data dodania</translation>
    </message>
    <message id="strtxtSearchGlobal_073">
        <source>Rozmiar [kB]</source>
        <translation>Rozmiar [kB]</translation>
    </message>
    <message id="strtxtUserDelete_001">
        <source>Czy chcesz usunąć użytkownika &quot;%s&quot;?</source>
        <translation>Czy chcesz usunąć użytkownika &quot;%s&quot;?</translation>
    </message>
    <message id="strtxtUserDelete_002">
        <source>Nie można usunąć użytkownika &quot;%s&quot;!</source>
        <translation>Nie można usunąć użytkownika &quot;%s&quot;!</translation>
    </message>
    <message id="strtxtUserDelete_003">
        <source>Czy na pewno chcesz usunąć użytkownika &quot;%s&quot; z listy?</source>
        <translation>Czy na pewno chcesz usunąć użytkownika &quot;%s&quot; z listy?</translation>
    </message>
    <message id="strtxtUserDelete_004">
        <source>Czy na pewno chcesz usunąć użytkownika &quot;%s %s&quot;?</source>
        <translation>Czy na pewno chcesz usunąć użytkownika &quot;%s %s&quot;?</translation>
    </message>
    <message id="strtxtUserDelete_005">
        <source>Nie można usunąć użytkownika &quot;%s %s&quot;!</source>
        <translation>Nie można usunąć użytkownika &quot;%s %s&quot;!</translation>
    </message>
    <message id="strtxtUserDelete_006">
        <source>Nie można usunąć aktualnie zalogowanego użytkownika!</source>
        <translation>Nie można usunąć aktualnie zalogowanego użytkownika!</translation>
    </message>
    <message id="strtxtUserDetail_001">
        <source>Użytkownik - %s</source>
        <translation>Użytkownik - %s</translation>
    </message>
    <message id="strtxtUserDetail_002">
        <source>Użytkownik</source>
        <translation>Użytkownik</translation>
    </message>
    <message id="strtxtUserDetail_003">
        <source>Użytkownik - &quot;%s&quot;</source>
        <translation>Użytkownik - &quot;%s&quot;</translation>
    </message>
    <message id="strtxtUserDetail_004">
        <source>Użytkownik o podanym imieniu i nazwisku już istnieje!</source>
        <translation>Użytkownik o podanym imieniu i nazwisku już istnieje!</translation>
    </message>
    <message id="strtxtUserDetail_005">
        <source>Użytkownik o podanym loginie już istnieje!</source>
        <translation>Użytkownik o podanym loginie już istnieje!</translation>
    </message>
    <message id="strtxtUserDetail_006">
        <source>Podaj imię!</source>
        <translation>Podaj imię!</translation>
    </message>
    <message id="strtxtUserDetail_007">
        <source>Podaj nazwisko!</source>
        <translation>Podaj nazwisko!</translation>
    </message>
    <message id="strtxtUserDetail_008">
        <source>Podaj login!</source>
        <translation>Podaj login!</translation>
    </message>
    <message id="strtxtUserDetail_009">
        <source>Podaj hasło!</source>
        <translation>Podaj hasło!</translation>
    </message>
    <message id="strtxtUserDetail_010">
        <source>Dodaj nowego użytkownika...</source>
        <translation>Dodaj nowego użytkownika...</translation>
    </message>
    <message id="strtxtUserDetail_011">
        <source>Edycja użytkownika - &quot;%s&quot;</source>
        <translation>Edycja użytkownika - &quot;%s&quot;</translation>
    </message>
    <message id="strtxtUserDetail_012">
        <source>Nieprawidłowy login lub hasło!</source>
        <translation>Nieprawidłowy login lub hasło!</translation>
    </message>
    <message id="strtxtUserDetail_013">
        <source>Użytkownik nieaktywny! Brak dostępu do programu!</source>
        <translation>Użytkownik nieaktywny! Brak dostępu do programu!</translation>
    </message>
    <message id="strtxtUserDetail_014">
        <source>Administrator</source>
        <translation>Administrator</translation>
    </message>
    <message id="strtxtUserDetail_015">
        <source>Ograniczony dostęp</source>
        <translation>Ograniczony dostęp</translation>
    </message>
    <message id="strtxtUserDetail_016">
        <source>Serwisant</source>
        <translation>Serwisant</translation>
    </message>
    <message id="strtxtUserDetail_017">
        <source>Zmiana loginu wymaga nowego hasła. Podaj nowe hasło!</source>
        <translation>Zmiana loginu wymaga nowego hasła. Podaj nowe hasło!</translation>
    </message>
    <message id="strtxtUserPassword_001">
        <source>Zmiana hasła</source>
        <translation>Zmiana hasła</translation>
    </message>
    <message id="strtxtUserPassword_002">
        <source>Podaj obecne hasło!</source>
        <translation>Podaj obecne hasło!</translation>
    </message>
    <message id="strtxtUserPassword_003">
        <source>Podaj nowe hasło!</source>
        <translation>Podaj nowe hasło!</translation>
    </message>
    <message id="strtxtUserPassword_004">
        <source>Powtórzone hasło różni się od nowego!</source>
        <translation>Powtórzone hasło różni się od nowego!</translation>
    </message>
    <message id="strtxtUserPassword_005">
        <source>Obecne hasło jest nieprawidłowe!</source>
        <translation>Obecne hasło jest nieprawidłowe!</translation>
    </message>
    <message id="strtxtUserPassword_006">
        <source>Hasło zostało zmienione.</source>
        <translation>Hasło zostało zmienione.</translation>
    </message>
    <message id="strtxtUserPassword_007">
        <source>Nie można zmienić hasła!</source>
        <translation>Nie można zmienić hasła!</translation>
    </message>
    <message id="strtxtUserLogged_001">
        <source>Zalogowany użytkownik: %s</source>
        <translation>Zalogowany użytkownik: %s</translation>
    </message>
    <message id="strtxtUserMaps_001">
        <source>Mapa użytkownika</source>
        <translation>Mapa użytkownika</translation>
    </message>
    <message id="strtxtUserMaps_002">
        <source>Podczas pobierania danych wystąpił błąd!</source>
        <translation>Podczas pobierania danych wystąpił błąd!</translation>
    </message>
    <message id="strtxtUserMaps_003">
        <source>użytkownicy</source>
        <translation>użytkownicy</translation>
    </message>
    <message id="strtxtUserMaps_004">
        <source>Wszyscy</source>
        <translation>Wszyscy</translation>
    </message>
    <message id="strtxtUserMaps_005">
        <source>Kontrahent</source>
        <translation>Kontrahent</translation>
    </message>
    <message id="strtxtUserMaps_006">
        <source>Producent</source>
        <translation>Producent</translation>
    </message>
    <message id="strtxtUserMaps_007">
        <source>Instalacja wagi</source>
        <translation>Instalacja wagi</translation>
    </message>
    <message id="strtxtUserMaps_008">
        <source>Zdarzenie</source>
        <translation>Zdarzenie</translation>
    </message>
    <message id="strtxtUserMaps_009">
        <source>Szansa</source>
        <translation>Szansa</translation>
    </message>
    <message id="strtxtUserMaps_010">
        <source>Montaż</source>
        <translation>Montaż</translation>
    </message>
    <message id="strtxtUserMaps_011">
        <source>Serwis</source>
        <translation>Serwis</translation>
    </message>
    <message id="strtxtUserMaps_012">
        <source>Legalizacja</source>
        <translation>Legalizacja</translation>
    </message>
    <message id="strtxtUserMaps_013">
        <source>Błąd wczytywania danych!</source>
        <translation>Błąd wczytywania danych!</translation>
    </message>
    <message id="strtxtUserMaps_014">
        <source>Znaleziono %d rekordów w bazie danych</source>
        <translation>Znaleziono %d rekordów w bazie danych</translation>
    </message>
    <message id="strtxtUserMaps_015">
        <source>Kilka zdarzeń</source>
        <translation>Kilka zdarzeń</translation>
    </message>
    <message id="strtxtUserMaps_016">
        <source>Do zrobienia</source>
        <translation>Do zrobienia</translation>
    </message>
    <message id="strtxtUserMaps_017">
        <source>Nr seryjny wagi:</source>
        <translation>Nr seryjny wagi:</translation>
    </message>
    <message id="strtxtUserMaps_018">
        <source>Nie umieszczono na mapie: %d</source>
        <translation>Nie umieszczono na mapie: %d</translation>
    </message>
    <message id="strtxtUserMaps_019">
        <source>Brak połączenia z internetem: mapa bez podkładu</source>
        <translation>Brak połączenia z internetem: mapa bez podkładu</translation>
    </message>
    <message id="strtxt_NoteTooLong">
        <source>Treść notatki jest zbyt długa</source>
        <translation>Treść notatki jest zbyt długa</translation>
    </message>
    <message id="strtxt_SaveFailed">
        <source>Nie udało się zapisać danych. Przyczynę zapisano w dzienniku programu.</source>
        <translation>Nie udało się zapisać danych. Przyczynę zapisano w dzienniku programu.</translation>
    </message>
    <message id="strtxt_DeleteFailed">
        <source>Nie udało się usunąć rekordu. Przyczynę zapisano w dzienniku programu.</source>
        <translation>Nie udało się usunąć rekordu. Przyczynę zapisano w dzienniku programu.</translation>
    </message>
    <message id="strtxt_LoadFailed">
        <source>Nie udało się odczytać danych. Przyczynę zapisano w dzienniku programu.</source>
        <translation>Nie udało się odczytać danych. Przyczynę zapisano w dzienniku programu.</translation>
    </message>
    <message id="strtxt_ChangedMeanwhile">
        <source>Ten rekord został w międzyczasie zmieniony przez innego użytkownika. Wczytać go ponownie? Twoje zmiany zostaną utracone.</source>
        <translation>Ten rekord został w międzyczasie zmieniony przez innego użytkownika. Wczytać go ponownie? Twoje zmiany zostaną utracone.</translation>
    </message>
    <message id="strtxt_ConnectionLost">
        <source>Utracono połączenie z bazą danych. Pokazane dane mogą być nieaktualne; odśwież je po przywróceniu połączenia.</source>
        <translation>Utracono połączenie z bazą danych. Pokazane dane mogą być nieaktualne; odśwież je po przywróceniu połączenia.</translation>
    </message>
    <message id="strtxt_MoveHasScales">
        <source>Nie można przenieść kontrahenta do szans, ponieważ ma przypisane wagi!</source>
        <translation>Nie można przenieść kontrahenta do szans, ponieważ ma przypisane wagi!</translation>
    </message>
    <message id="strtxtDbConnect_001">
        <source>Plik bazy danych „%s” nie istnieje.</source>
        <translation>Plik bazy danych „%s” nie istnieje.</translation>
    </message>
    <message id="strtxtDbConnect_002">
        <source>Brak uprawnień do otwarcia pliku bazy danych „%s”.</source>
        <translation>Brak uprawnień do otwarcia pliku bazy danych „%s”.</translation>
    </message>
    <message id="strtxtDbConnect_003">
        <source>Plik „%s” nie jest plikiem bazy danych.</source>
        <translation>Plik „%s” nie jest plikiem bazy danych.</translation>
    </message>
    <message id="strtxtDbConnect_004">
        <source>Plik bazy danych „%s” jest niekompletny lub uszkodzony.</source>
        <translation>Plik bazy danych „%s” jest niekompletny lub uszkodzony.</translation>
    </message>
    <message id="strtxtDbConnect_005">
        <source>Plik bazy danych „%s” jest tylko do odczytu, a program musi w nim zapisywać.</source>
        <translation>Plik bazy danych „%s” jest tylko do odczytu, a program musi w nim zapisywać.</translation>
    </message>
    <message id="strtxtDbConnect_006">
        <source>Plik bazy danych „%s” jest już otwarty przez inny program lub serwer bazy danych.</source>
        <translation>Plik bazy danych „%s” jest już otwarty przez inny program lub serwer bazy danych.</translation>
    </message>
    <message id="strtxtDbConnect_007">
        <source>Nie znaleziono serwera „%s”. Sprawdź nazwę lub adres IP hosta.</source>
        <translation>Nie znaleziono serwera „%s”. Sprawdź nazwę lub adres IP hosta.</translation>
    </message>
    <message id="strtxtDbConnect_008">
        <source>Serwer „%s” nie przyjmuje połączeń: serwer bazy danych nie działa lub nasłuchuje na innym porcie.</source>
        <translation>Serwer „%s” nie przyjmuje połączeń: serwer bazy danych nie działa lub nasłuchuje na innym porcie.</translation>
    </message>
    <message id="strtxtDbConnect_009">
        <source>Serwer „%s” nie odpowiedział w ciągu %d s.</source>
        <translation>Serwer „%s” nie odpowiedział w ciągu %d s.</translation>
    </message>
    <message id="strtxtDbConnect_010">
        <source>Serwer bazy danych odrzucił użytkownika lub hasło serwera (nie jest to hasło logowania do programu).</source>
        <translation>Serwer bazy danych odrzucił użytkownika lub hasło serwera (nie jest to hasło logowania do programu).</translation>
    </message>
    <message id="strtxtDbConnect_011">
        <source>Nie można odczytać serwera i bazy danych z pliku parametrów połączenia „%s”.</source>
        <translation>Nie można odczytać serwera i bazy danych z pliku parametrów połączenia „%s”.</translation>
    </message>
    <message id="strtxtDbConnect_012">
        <source>Nie wskazano pliku parametrów połączenia.</source>
        <translation>Nie wskazano pliku parametrów połączenia.</translation>
    </message>
    <message id="strtxtDbConnect_013">
        <source>Komunikat silnika bazy danych:</source>
        <translation>Komunikat silnika bazy danych:</translation>
    </message>
    <message id="strtxtDbConnect_014">
        <source>Serwer bazy danych zgłosił błąd podczas sprawdzania użytkownika. Login i hasło nie zostały sprawdzone.</source>
        <translation>Serwer bazy danych zgłosił błąd podczas sprawdzania użytkownika. Login i hasło nie zostały sprawdzone.</translation>
    </message>
    <message id="strtxtDbConnect_015">
        <source>Trwa łączenie z bazą danych ...</source>
        <translation>Trwa łączenie z bazą danych ...</translation>
    </message>
    <message id="strtxtDbConnect_016">
        <source>Podaj hasło użytkownika %s serwera bazy danych „%s”.</source>
        <translation>Podaj hasło użytkownika %s serwera bazy danych „%s”.</translation>
    </message>
    <message id="strtxtDbConnect_017">
        <source>Serwer odrzucił hasło. Podaj je ponownie.</source>
        <translation>Serwer odrzucił hasło. Podaj je ponownie.</translation>
    </message>
    <message id="strtxtAccessDenied">
        <source>Nie można wykonać operacji. Brak uprawnień!</source>
        <translation>Nie można wykonać operacji. Brak uprawnień!</translation>
    </message>
    <message id="strtxtHelp_001">
        <source>Nie udało się uruchomić programu „%s”. Szczegóły zapisano w dzienniku programu.</source>
        <translation>Nie udało się uruchomić programu „%s”. Szczegóły zapisano w dzienniku programu.</translation>
    </message>
    <message id="strtxtHelp_002">
        <source>Program pomocy zdalnej nie jest ustawiony albo nie istnieje: „%s”. Ustaw go w oknie Ustawienia, na stronie „Pomoc zdalna”.</source>
        <translation>Program pomocy zdalnej nie jest ustawiony albo nie istnieje: „%s”. Ustaw go w oknie Ustawienia, na stronie „Pomoc zdalna”.</translation>
    </message>
    <message id="strtxtBackup_001">
        <source>Kopia zapasowa zapisana i sprawdzona: „%s”.</source>
        <translation>Kopia zapasowa zapisana i sprawdzona: „%s”.</translation>
    </message>
    <message id="strtxtBackup_002">
        <source>Folder kopii zapasowych nie istnieje: „%s”. Wybierz inny w oknie Ustawienia, na stronie „Kopie zapasowe”.</source>
        <translation>Folder kopii zapasowych nie istnieje: „%s”. Wybierz inny w oknie Ustawienia, na stronie „Kopie zapasowe”.</translation>
    </message>
    <message id="strtxtBackup_003">
        <source>Nie można zapisywać w folderze kopii zapasowych: „%s”.</source>
        <translation>Nie można zapisywać w folderze kopii zapasowych: „%s”.</translation>
    </message>
    <message id="strtxtBackup_004">
        <source>Zapis kopii zapasowej nie powiódł się (czy dysk jest pełny?). Niepełny plik usunięto, baza danych pozostała bez zmian. %s</source>
        <translation>Zapis kopii zapasowej nie powiódł się (czy dysk jest pełny?). Niepełny plik usunięto, baza danych pozostała bez zmian. %s</translation>
    </message>
    <message id="strtxtBackup_005">
        <source>Przerwano. Niepełną pracę usunięto, baza danych pozostała bez zmian.</source>
        <translation>Przerwano. Niepełną pracę usunięto, baza danych pozostała bez zmian.</translation>
    </message>
    <message id="strtxtBackup_006">
        <source>Serwer odrzucił hasło użytkownika SYSDBA.</source>
        <translation>Serwer odrzucił hasło użytkownika SYSDBA.</translation>
    </message>
    <message id="strtxtBackup_007">
        <source>Nie można połączyć się z bazą danych. Szczegóły zapisano w dzienniku programu.</source>
        <translation>Nie można połączyć się z bazą danych. Szczegóły zapisano w dzienniku programu.</translation>
    </message>
    <message id="strtxtBackup_008">
        <source>Serwer pozwala na to tylko swojemu administratorowi (SYSDBA).</source>
        <translation>Serwer pozwala na to tylko swojemu administratorowi (SYSDBA).</translation>
    </message>
    <message id="strtxtBackup_009">
        <source>Kopia zapasowa nie odtwarza tych samych wierszy; zachowano ją jako „%s”. Szczegóły zapisano w dzienniku programu.</source>
        <translation>Kopia zapasowa nie odtwarza tych samych wierszy; zachowano ją jako „%s”. Szczegóły zapisano w dzienniku programu.</translation>
    </message>
    <message id="strtxtBackup_010">
        <source>Wybrany plik nie jest pełną kopią zapasową (jest ucięty albo uszkodzony). Niczego nie zmieniono.</source>
        <translation>Wybrany plik nie jest pełną kopią zapasową (jest ucięty albo uszkodzony). Niczego nie zmieniono.</translation>
    </message>
    <message id="strtxtBackup_011">
        <source>Baza danych „%s” już istnieje.</source>
        <translation>Baza danych „%s” już istnieje.</translation>
    </message>
    <message id="strtxtBackup_012">
        <source>Odtworzona baza danych nie otwiera się jako pełna baza programu, więc ją usunięto. Obecna baza danych pozostała bez zmian.</source>
        <translation>Odtworzona baza danych nie otwiera się jako pełna baza programu, więc ją usunięto. Obecna baza danych pozostała bez zmian.</translation>
    </message>
    <message id="strtxtBackup_013">
        <source>Odtworzony plik nie mógł zająć miejsca bazy danych; baza danych pozostała bez zmian. %s</source>
        <translation>Odtworzony plik nie mógł zająć miejsca bazy danych; baza danych pozostała bez zmian. %s</translation>
    </message>
    <message id="strtxtBackup_014">
        <source>Silnik bazy danych zgłosił błąd. Szczegóły zapisano w dzienniku programu.</source>
        <translation>Silnik bazy danych zgłosił błąd. Szczegóły zapisano w dzienniku programu.</translation>
    </message>
    <message id="strtxtBackup_015">
        <source>Odtworzyć kopię zapasową z %s? Obecna baza danych zostanie zachowana jako „%s”, a program uruchomi się ponownie od logowania.</source>
        <translation>Odtworzyć kopię zapasową z %s? Obecna baza danych zostanie zachowana jako „%s”, a program uruchomi się ponownie od logowania.</translation>
    </message>
    <message id="strtxtBackup_016">
        <source>Odtworzyć kopię zapasową z %s do nowej bazy danych „%s” na serwerze %s? Obecna baza danych pozostanie bez zmian.</source>
        <translation>Odtworzyć kopię zapasową z %s do nowej bazy danych „%s” na serwerze %s? Obecna baza danych pozostanie bez zmian.</translation>
    </message>
    <message id="strtxtBackup_017">
        <source>Kopię odtworzono do bazy danych „%s” na serwerze %s. Stanowiska będą jej używać, gdy wskaże ją ich plik parametrów połączenia.</source>
        <translation>Kopię odtworzono do bazy danych „%s” na serwerze %s. Stanowiska będą jej używać, gdy wskaże ją ich plik parametrów połączenia.</translation>
    </message>
    <message id="strtxtBackup_018">
        <source>Sprawdzenie bazy danych: błędów %d, ostrzeżeń %d. Rozmiar: %s. Różnica transakcji: %d. Ostatnia dobra kopia zapasowa: %s.</source>
        <translation>Sprawdzenie bazy danych: błędów %d, ostrzeżeń %d. Rozmiar: %s. Różnica transakcji: %d. Ostatnia dobra kopia zapasowa: %s.</translation>
    </message>
    <message id="strtxtBackup_019">
        <source>brak</source>
        <translation>brak</translation>
    </message>
    <message id="strtxtBackup_020">
        <source>Kopia zapasowa bazy danych…</source>
        <translation>Kopia zapasowa bazy danych…</translation>
    </message>
    <message id="strtxtBackup_021">
        <source>Odtwarzanie kopii zapasowej…</source>
        <translation>Odtwarzanie kopii zapasowej…</translation>
    </message>
    <message id="strtxtBackup_022">
        <source>Sprawdzanie bazy danych…</source>
        <translation>Sprawdzanie bazy danych…</translation>
    </message>
    <message id="strtxtBackup_023">
        <source>Nazwa nowej bazy danych na serwerze (ścieżka albo alias):</source>
        <translation>Nazwa nowej bazy danych na serwerze (ścieżka albo alias):</translation>
    </message>
    <message id="strtxtBackup_024">
        <source>Kopia przed zamknięciem (Anuluj: pomiń)…</source>
        <translation>Kopia przed zamknięciem (Anuluj: pomiń)…</translation>
    </message>
    <message id="strtxtBackup_025">
        <source>Rozmiar: %s. Różnica transakcji: %d. Ostatnia dobra kopia zapasowa: %s.</source>
        <translation>Rozmiar: %s. Różnica transakcji: %d. Ostatnia dobra kopia zapasowa: %s.</translation>
    </message>
    <message id="strtxtRecall_001">
        <source>Zakres dat kończy się przed swoim początkiem. Popraw daty „od” i „do”.</source>
        <translation>Zakres dat kończy się przed swoim początkiem. Popraw daty „od” i „do”.</translation>
    </message>
    <message id="strtxtRecall_002">
        <source>Lista nie zawiera żadnej wagi.</source>
        <translation>Lista nie zawiera żadnej wagi.</translation>
    </message>
    <message id="strtxtRecall_003">
        <source>Nieznany format pliku. Wybierz plik .xlsx, .csv albo .txt.</source>
        <translation>Nieznany format pliku. Wybierz plik .xlsx, .csv albo .txt.</translation>
    </message>
    <message id="strtxtRecall_004">
        <source>Nie udało się zapisać pliku „%s”.</source>
        <translation>Nie udało się zapisać pliku „%s”.</translation>
    </message>
    <message id="strtxtRecall_005">
        <source>Nie znaleziono szablonu wydruku albo nie udało się odczytać danych. Przyczynę zapisano w dzienniku programu.</source>
        <translation>Nie znaleziono szablonu wydruku albo nie udało się odczytać danych. Przyczynę zapisano w dzienniku programu.</translation>
    </message>
    <message id="strtxtRecall_006">
        <source>Zaznacz wagi albo klientów na liście.</source>
        <translation>Zaznacz wagi albo klientów na liście.</translation>
    </message>
    <message id="strtxtRecall_007">
        <source>Planowanie przerwano. Utworzono zdarzeń: %d, pominięto wag z zaplanowaną legalizacją: %d.</source>
        <translation>Planowanie przerwano. Utworzono zdarzeń: %d, pominięto wag z zaplanowaną legalizacją: %d.</translation>
    </message>
    <message id="strtxtRecall_008">
        <source>Utworzono zdarzeń: %d. Pominięto wag z zaplanowaną legalizacją: %d.</source>
        <translation>Utworzono zdarzeń: %d. Pominięto wag z zaplanowaną legalizacją: %d.</translation>
    </message>
    <message id="strtxtRecall_009">
        <source>Klienci bez adresu siedziby: %d. Ich listy zawierają tylko dane, które istnieją.</source>
        <translation>Klienci bez adresu siedziby: %d. Ich listy zawierają tylko dane, które istnieją.</translation>
    </message>
</context>
</TS>
