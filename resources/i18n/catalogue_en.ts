<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>catalogue</name>
    <message id="strtxt_AppMessages_001">
        <source>BŁĄD...</source>
        <translation>ERROR...</translation>
    </message>
    <message id="strtxt_AppMessages_002">
        <source>INFORMACJA...</source>
        <translation>INFORMATION...</translation>
    </message>
    <message id="strtxt_AppMessages_003">
        <source>PYTANIE...</source>
        <translation>MESSAGE ...</translation>
    </message>
    <message id="strtxt_AppMessages_004">
        <source>OSTRZEŻENIE...</source>
        <translation>WARNING...</translation>
    </message>
    <message id="strtxt_LegalTypeDetail_001">
        <source>Liczba miesięcy ważności legalizacji jest błędną</source>
        <translation>The number of legalization valid months is incorrect</translation>
    </message>
    <message id="strtxt_LegalTypeDetail_002">
        <source>Liczba miesięcy ważności legalizacji musi być większa od zera</source>
        <translation>The number of legalization valid months must be greater than zero</translation>
    </message>
    <message id="strtxt_LegalTypeDetail_003">
        <source>Nie wybrano zakresu ważności</source>
        <translation>No validity range selected</translation>
    </message>
    <message id="strtxt_ZOR_PING_001">
        <source>Błąd inicjalizacji połączenia sieciowego!</source>
        <translation>Network connection initialisation error!</translation>
    </message>
    <message id="strtxt_ZOR_PING_002">
        <source>Brak odpowiedzi z serwera!</source>
        <translation>No response from the server!</translation>
    </message>
    <message id="strtxt_Report_001">
        <source>Raport montażu</source>
        <translation>Installation report</translation>
    </message>
    <message id="strtxt_Report_002">
        <source>Informacje ogólne</source>
        <translation>General informations</translation>
    </message>
    <message id="strtxt_Report_003">
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message id="strtxt_Report_004">
        <source>Data przygotowania podłoża</source>
        <translation>Date of ground preparation</translation>
    </message>
    <message id="strtxt_Report_005">
        <source>Data montażu</source>
        <translation>Assembly date</translation>
    </message>
    <message id="strtxt_Report_006">
        <source>Notatka</source>
        <translation>Note</translation>
    </message>
    <message id="strtxt_Report_007">
        <source>Informacje dotyczące wagi</source>
        <translation>Scale informations</translation>
    </message>
    <message id="strtxt_Report_008">
        <source>Kontrahent</source>
        <translation>Customer</translation>
    </message>
    <message id="strtxt_Report_009">
        <source>Producent</source>
        <translation>Producer</translation>
    </message>
    <message id="strtxt_Report_010">
        <source>Typ wagi</source>
        <translation>Scale type</translation>
    </message>
    <message id="strtxt_Report_011">
        <source>Rodzaj wagi</source>
        <translation>Scale kind</translation>
    </message>
    <message id="strtxt_Report_012">
        <source>Numer seryjny</source>
        <translation>Serial No.</translation>
    </message>
    <message id="strtxt_Report_013">
        <source>Typ czujników</source>
        <translation>Sensor type</translation>
    </message>
    <message id="strtxt_Report_014">
        <source>Liczba czujników</source>
        <translation>Sensors number</translation>
    </message>
    <message id="strtxt_Report_015">
        <source>Typ miernika</source>
        <translation>Indicator type</translation>
    </message>
    <message id="strtxt_Report_016">
        <source>Nośność [kg]</source>
        <translation>Capacity [kg]</translation>
    </message>
    <message id="strtxt_Report_017">
        <source>Długość kabla [m]</source>
        <translation>Cable length [m]</translation>
    </message>
    <message id="strtxt_Report_018">
        <source>Data realizacji</source>
        <translation>Date of completion</translation>
    </message>
    <message id="strtxt_Report_019">
        <source>Zatwierdzenie typu</source>
        <translation>Type approval</translation>
    </message>
    <message id="strtxt_Report_020">
        <source>Osoba kontaktowa</source>
        <translation>Contact person</translation>
    </message>
    <message id="strtxt_Report_021">
        <source>Status wagi</source>
        <translation>Scale status</translation>
    </message>
    <message id="strtxt_Report_022">
        <source>Adres instalacji</source>
        <translation>Installation address</translation>
    </message>
    <message id="strtxt_Report_023">
        <source>Notatka</source>
        <translation>Note</translation>
    </message>
    <message id="strtxt_Report_024">
        <source>Atrybuty wagi</source>
        <translation>Scale attributes</translation>
    </message>
    <message id="strtxt_Report_025">
        <source>Lista osób</source>
        <translation>Persons list</translation>
    </message>
    <message id="strtxt_Report_026">
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message id="strtxt_Report_027">
        <source>Strona</source>
        <translation>Page</translation>
    </message>
    <message id="strtxt_Report_028">
        <source> z </source>
        <translation> from </translation>
    </message>
    <message id="strtxt_Report_029">
        <source>Typ legalizacji</source>
        <translation>Legalization type</translation>
    </message>
    <message id="strtxt_Report_030">
        <source>Data początku legalizacji</source>
        <translation>Legalization from</translation>
    </message>
    <message id="strtxt_Report_031">
        <source>Data końca legalizacji</source>
        <translation>Legalization to</translation>
    </message>
    <message id="strtxt_Report_032">
        <source>Raport legalizacji</source>
        <translation>Legalization report</translation>
    </message>
    <message id="strtxt_Report_033">
        <source>Raport produkcji</source>
        <translation>Production report</translation>
    </message>
    <message id="strtxt_Report_034">
        <source>Numer zlecenia</source>
        <translation>Order No.</translation>
    </message>
    <message id="strtxt_Report_035">
        <source>Data rozpoczęcia</source>
        <translation>Production starting date</translation>
    </message>
    <message id="strtxt_Report_036">
        <source>Data zakończenia</source>
        <translation>Production ending date</translation>
    </message>
    <message id="strtxt_Report_037">
        <source>Kolor farby</source>
        <translation>Paint colour</translation>
    </message>
    <message id="strtxt_Report_038">
        <source>Raport serwisu</source>
        <translation>Service report</translation>
    </message>
    <message id="strtxt_Report_039">
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message id="strtxt_Report_040">
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message id="strtxt_Report_041">
        <source>Typ serwisu</source>
        <translation>Service type</translation>
    </message>
    <message id="strtxt_Report_042">
        <source>WAGA</source>
        <translation>SCALE</translation>
    </message>
    <message id="strtxt_Report_043">
        <source>Opis</source>
        <translation>Description</translation>
    </message>
    <message id="strtxt_Report_044">
        <source>Waga</source>
        <translation>Scale</translation>
    </message>
    <message id="strtxt_Report_045">
        <source>Użytkownik</source>
        <translation>Users</translation>
    </message>
    <message id="strtxt_Search_001">
        <source>Lista kontrahentów</source>
        <translation>List of customers</translation>
    </message>
    <message id="strtxt_Search_002">
        <source>Lista producentów</source>
        <translation>List of producers</translation>
    </message>
    <message id="strtxt_Search_003">
        <source>Lista wag</source>
        <translation>List of scales</translation>
    </message>
    <message id="strtxt_Search_004">
        <source>Lista zdarzeń</source>
        <translation>List of events</translation>
    </message>
    <message id="strtxt_Search_005">
        <source>Lista legalizacji</source>
        <translation>List of legalizations</translation>
    </message>
    <message id="strtxt_Search_006">
        <source>Lista zleceń</source>
        <translation>List of orders</translation>
    </message>
    <message id="strtxt_Search_007">
        <source>Lista plików</source>
        <translation>List of files</translation>
    </message>
    <message id="strtxtConfig_001">
        <source>Błędna wersja językowa</source>
        <translation>Wrong language version</translation>
    </message>
    <message id="strtxtConfigTree_001">
        <source>Ustawienia ogólne</source>
        <translation>General settings</translation>
    </message>
    <message id="strtxtConfigTree_002">
        <source>Style wyglądu</source>
        <translation>Appearance</translation>
    </message>
    <message id="strtxtCustChanses_001">
        <source>Szanse</source>
        <translation>Chances</translation>
    </message>
    <message id="strtxtCustChanses_002">
        <source>Czy na pewno chcesz usunąć źródło pozyskania &quot;%s&quot;?</source>
        <translation>Are you sure you want to delete the &quot;%s” source?</translation>
    </message>
    <message id="strtxtCustChanses_003">
        <source>Nie można usunąć źródła pozyskania &quot;%s&quot;!</source>
        <translation>&quot;%s” source can’t be deleted!</translation>
    </message>
    <message id="strtxtCustChanses_004">
        <source>Żródło pozyskania &quot;%s&quot; już istnieje!</source>
        <translation>&quot;%s” source already exists!</translation>
    </message>
    <message id="strtxtCustChanses_005">
        <source>Podaj nazwę dla źródła pozyskania!</source>
        <translation>Provide a name for the source!</translation>
    </message>
    <message id="strtxtCustChanses_006">
        <source>Dodaj nowe źródło pozyskania...</source>
        <translation>Add a new source...</translation>
    </message>
    <message id="strtxtCustChanses_007">
        <source>Edytuj źródło pozyskania - &quot;%s&quot;</source>
        <translation>Edit source - &quot;%s&quot;</translation>
    </message>
    <message id="strtxtCustChanses_008">
        <source>Czy na pewno chcesz dodać szanse &quot;%s&quot; jako kontrahenta?</source>
        <translation>Are you sure you want to add &quot;%s&quot; chances as a customer?</translation>
    </message>
    <message id="strtxtCustChanses_009">
        <source>Nie można dodać kontrahenta &quot;%s&quot;!</source>
        <translation>&quot;%s” can’t be added!</translation>
    </message>
    <message id="strtxtCustChanses_010">
        <source>Kontrahent o NIPie &quot;%s&quot; już istnieje!</source>
        <translation>Customer with &quot;%s” VAT ID already exists!</translation>
    </message>
    <message id="strtxtCustChanses_011">
        <source>Kontrahent o nazwie &quot;%s&quot; już istnieje!</source>
        <translation>Customer with &quot;%s” name already exists!</translation>
    </message>
    <message id="strtxtCustChanses_012">
        <source>Szansa - %s</source>
        <translation>Chance - %s</translation>
    </message>
    <message id="strtxtCustChanses_013">
        <source>Szansa</source>
        <translation>Chance</translation>
    </message>
    <message id="strtxtCustChanses_014">
        <source>Czy chcesz przenieś kontrahenta do szans?</source>
        <translation>Are you sure you want to move the customer to chances?</translation>
    </message>
    <message id="strtxtCustChanses_015">
        <source>Nie można przenieś kontrahenta do szans!</source>
        <translation>The customer can’t be moved to chances!</translation>
    </message>
    <message id="strtxtCustChanses_016">
        <source>Nie możesz edytować wybranego kontrahenta/producenta!</source>
        <translation>You can’t edit selected customer/producer!</translation>
    </message>
    <message id="strtxtCustChanses_017">
        <source>Nie możesz edytować wybranej wagi!</source>
        <translation>You can’t edit the selected scale!</translation>
    </message>
    <message id="strtxtCustChanses_018">
        <source>Nie możesz edytować użytkowników!</source>
        <translation>You can’t edit users!</translation>
    </message>
    <message id="strtxtCustChanses_019">
        <source>Nie możesz edytować wybranego zdarzenia!</source>
        <translation>You can’t edit the selected event!</translation>
    </message>
    <message id="strtxtCustChanses_021">
        <source>Nie można przenieś kontrahenta do szans! Nie jesteś autorem!</source>
        <translation>The customer can’t be moved to chances! You are not the author!</translation>
    </message>
    <message id="strtxtCustChanses_022">
        <source>Nie można dodać kontrahenta! Nie jesteś autorem!</source>
        <translation>The customer can’t be added! You are not the author!</translation>
    </message>
    <message id="strtxtCustomerAddress_001">
        <source>Wybierz typ adresu!</source>
        <translation>Select address type!</translation>
    </message>
    <message id="strtxtCustomerAddress_002">
        <source>Podaj ulicę!</source>
        <translation>Provide street!</translation>
    </message>
    <message id="strtxtCustomerAddress_003">
        <source>Podaj kod pocztowy i pocztę!</source>
        <translation>Provide post code and post town!</translation>
    </message>
    <message id="strtxtCustomerAddress_004">
        <source>Wybierz miasto!</source>
        <translation>Select city!</translation>
    </message>
    <message id="strtxtCustomerAddress_005">
        <source>Edycja adresu - &quot;%s&quot;</source>
        <translation>Address editing - &quot;%s&quot;</translation>
    </message>
    <message id="strtxtCustomerAddress_006">
        <source>Dodaj nowy adres...</source>
        <translation>Add a new address...</translation>
    </message>
    <message id="strtxtCustomerAddress_007">
        <source>Typ adresu &quot;%s&quot; już istnieje!</source>
        <translation>&quot;%s” address type already exists!</translation>
    </message>
    <message id="strtxtCustomerAddress_008">
        <source>Podaj nazwę dla typu adresu!</source>
        <translation>Provide a name for the address type!</translation>
    </message>
    <message id="strtxtCustomerAddress_009">
        <source>Dodaj nowy typ adresu...</source>
        <translation>Add a new address type...</translation>
    </message>
    <message id="strtxtCustomerAddress_010">
        <source>Edytuj typ adresu - &quot;%s&quot;</source>
        <translation>Edit address type - &quot;%s&quot;</translation>
    </message>
    <message id="strtxtCustomerAddress_011">
        <source>Czy chcesz usunąć typ adresu &quot;%s&quot;?</source>
        <translation>Do you want to delete &quot;%s&quot; address type?</translation>
    </message>
    <message id="strtxtCustomerAddress_012">
        <source>Miasto &quot;%s&quot; już istnieje!</source>
        <translation>&quot;%s” city already exists!</translation>
    </message>
    <message id="strtxtCustomerAddress_013">
        <source>Podaj nazwę dla miejscowości!</source>
        <translation>Provide a name for the city!</translation>
    </message>
    <message id="strtxtCustomerAddress_014">
        <source>Dodaj nową miejscowość...</source>
        <translation>Add a new city...</translation>
    </message>
    <message id="strtxtCustomerAddress_015">
        <source>Edytuj nazwę miejscowości - &quot;%s&quot;</source>
        <translation>Edit city name - &quot;%s&quot;</translation>
    </message>
    <message id="strtxtCustomerAddress_016">
        <source>Kraj &quot;%s&quot; już istnieje!</source>
        <translation>&quot;%s” country already exists!</translation>
    </message>
    <message id="strtxtCustomerAddress_017">
        <source>Podaj nazwę dla kraju!</source>
        <translation>Provide a name for the country!</translation>
    </message>
    <message id="strtxtCustomerAddress_018">
        <source>Edycja nazwy kraju - &quot;%s&quot;</source>
        <translation>Editing country name - &quot;%s&quot;</translation>
    </message>
    <message id="strtxtCustomerAddress_019">
        <source>Dodaj nowy kraj...</source>
        <translation>Add a new country...</translation>
    </message>
    <message id="strtxtCustomerAddress_020">
        <source>Czy na pewno chcesz usunąć adres &quot;%s&quot;?</source>
        <translation>Are you sure you want to delete the &quot;%s” address?</translation>
    </message>
    <message id="strtxtCustomerAddress_021">
        <source>Nie można usunąć adresu!</source>
        <translation>The address can’t be deleted!</translation>
    </message>
    <message id="strtxtCustomerAddress_022">
        <source>Region &quot;%s&quot; już istnieje!</source>
        <translation>&quot;%s” region already exists!</translation>
    </message>
    <message id="strtxtCustomerAddress_023">
        <source>Podaj nazwę dla regionu!</source>
        <translation>Provide a name for the region!</translation>
    </message>
    <message id="strtxtCustomerAddress_024">
        <source>Dodaj nowy region...</source>
        <translation>Add a new region...</translation>
    </message>
    <message id="strtxtCustomerAddress_025">
        <source>Edytuj nazwę regionu - &quot;%s&quot;</source>
        <translation>Edit region name - &quot;%s&quot;</translation>
    </message>
    <message id="strtxtCustomerAddress_026">
        <source>Czy na pewno chcesz usunąć miejscowość &quot;%s&quot;?</source>
        <translation>Are you sure you want to delete the &quot;%s” city?</translation>
    </message>
    <message id="strtxtCustomerAddress_027">
        <source>Nie można usunąć miejscowości &quot;%s&quot;!</source>
        <translation>&quot;%s&quot; place can’t be deleted!</translation>
    </message>
    <message id="strtxtCustomerAddress_028">
        <source>Czy na pewno chcesz usunąć kraj &quot;%s&quot;?</source>
        <translation>Are you sure you want to delete the &quot;%s” country?</translation>
    </message>
    <message id="strtxtCustomerAddress_029">
        <source>Nie można usunąć kraju &quot;%s&quot;!</source>
        <translation>&quot;%s&quot; country can’t be deleted!</translation>
    </message>
    <message id="strtxtCustomerAddress_030">
        <source>Czy chcesz usunąć region &quot;%s&quot;?</source>
        <translation>Do you want to delete &quot;%s&quot; region?</translation>
    </message>
    <message id="strtxtCustomerAddress_031">
        <source>Nie można usunąć regionu &quot;%s&quot;!</source>
        <translation>&quot;%s&quot; region can’t be deleted!</translation>
    </message>
    <message id="strtxtCustomerAddress_032">
        <source>Nie można usunąć adresu siedziby głównej!</source>
        <translation>The head office address can’t be deleted!</translation>
    </message>
    <message id="strtxtCustomerAddress_033">
        <source>Nie można usunąć adresu instalacji wagi!</source>
        <translation>The scale installation address can’t be deleted!</translation>
    </message>
    <message id="strtxtCustomerContact_001">
        <source>Kontakt &quot;%s %s&quot; już istnieje!</source>
        <translation>&quot;%s %s” contact details already exist!</translation>
    </message>
    <message id="strtxtCustomerContact_002">
        <source>Podaj imię!</source>
        <translation>Provide given name!</translation>
    </message>
    <message id="strtxtCustomerContact_003">
        <source>Podaj nazwisko!</source>
        <translation>Provide surname!</translation>
    </message>
    <message id="strtxtCustomerContact_004">
        <source>Wybierz stanowisko!</source>
        <translation>Select  position!</translation>
    </message>
    <message id="strtxtCustomerContact_005">
        <source>Dodaj nowy kontakt...</source>
        <translation>Add a new contact details...</translation>
    </message>
    <message id="strtxtCustomerContact_006">
        <source>Edytuj kontakt - &quot;%s&quot;</source>
        <translation>Edit contact details - &quot;%s&quot;</translation>
    </message>
    <message id="strtxtCustomerContact_007">
        <source>Czy na pewno chcesz usunąć kontakt &quot;%s&quot;?</source>
        <translation>Are you sure you want to delete the &quot;%s” contact details?</translation>
    </message>
    <message id="strtxtCustomerContact_008">
        <source>Nie można usunąć kontaktu!</source>
        <translation>The contact details can’t be deleted!</translation>
    </message>
    <message id="strtxtCustomerContact_009">
        <source>Stanowisko &quot;%s&quot; już istnieje!</source>
        <translation>&quot;%s” position already exists!</translation>
    </message>
    <message id="strtxtCustomerContact_010">
        <source>Podaj nazwę stanowiska!</source>
        <translation>Provide position name!</translation>
    </message>
    <message id="strtxtCustomerContact_011">
        <source>Dodaj nowe stanowisko...</source>
        <translation>Add a new position...</translation>
    </message>
    <message id="strtxtCustomerContact_012">
        <source>Edycja stanowiska - &quot;%s&quot;</source>
        <translation>Editing position - &quot;%s&quot;</translation>
    </message>
    <message id="strtxtCustomerContact_013">
        <source>Czy na pewno chcesz usunąć stanowisko &quot;%s&quot;?</source>
        <translation>Are you sure you want to delete the &quot;%s” position?</translation>
    </message>
    <message id="strtxtCustomerContact_014">
        <source>Nie można usunąć stanowiska &quot;%s&quot;!</source>
        <translation>&quot;%s&quot; position can’t be deleted!</translation>
    </message>
    <message id="strtxtCustomerDelete_001">
        <source>Czy na pewno chcesz usunąć kontrahenta &quot;%s&quot;?</source>
        <translation>Are you sure you want to delete the &quot;%s” customer?</translation>
    </message>
    <message id="strtxtCustomerDelete_002">
        <source>Nie można usunąć kontrahenta &quot;%s&quot;!</source>
        <translation>&quot;%s&quot; customer can’t be deleted!</translation>
    </message>
    <message id="strtxtCustomerDelete_003">
        <source>Czy na pewno chcesz usunąć kontrahenta &quot;%s&quot; z listy?</source>
        <translation>Are you sure you want to delete &quot;%s&quot; customer from the list?</translation>
    </message>
    <message id="strtxtCustomerDelete_004">
        <source>Czy na pewno chcesz usunąć producenta &quot;%s&quot; z listy?</source>
        <translation>Are you sure you want to delete &quot;%s&quot; producer from the list?</translation>
    </message>
    <message id="strtxtCustomerDelete_005">
        <source>Nie można usunąć kontrahenta. Brak uprawnień!</source>
        <translation>The customer can’t be deleted! No permission!</translation>
    </message>
    <message id="strtxtCustomerDelete_006">
        <source>Nie można usunąć producenta. Brak uprawnień!</source>
        <translation>The producer can’t be deleted! No permission!</translation>
    </message>
    <message id="strtxtCustomerDelete_007">
        <source>Nie można usunąć elementu. Brak uprawnień!</source>
        <translation>The element can’t be deleted! No permission!</translation>
    </message>
    <message id="strtxtCustomerDetail_001">
        <source>Dane kontrahenta</source>
        <translation>Customer details</translation>
    </message>
    <message id="strtxtCustomerDetail_002">
        <source>Dodaj nowego kontrahenta...</source>
        <translation>Add a new customer...</translation>
    </message>
    <message id="strtxtCustomerDetail_003">
        <source>Edytuj dane kontrahenta - &quot;%s&quot;</source>
        <translation>Edit customer’s data - &quot;%s&quot;</translation>
    </message>
    <message id="strtxtCustomerDetail_004">
        <source>Kontrahent - %s</source>
        <translation>Customer - %s</translation>
    </message>
    <message id="strtxtCustomerDetail_005">
        <source>Producent - %s</source>
        <translation>Producer- %s</translation>
    </message>
    <message id="strtxtCustomerDetail_006">
        <source>Kontrahent</source>
        <translation>Customer</translation>
    </message>
    <message id="strtxtCustomerDetail_007">
        <source>Kontrahent - &quot;%s&quot; [%s]</source>
        <translation>Customer - &quot;%s&quot; [%s]</translation>
    </message>
    <message id="strtxtCustomerDetail_008">
        <source>Producent</source>
        <translation>Producer</translation>
    </message>
    <message id="strtxtCustomerDetail_009">
        <source>Producent - &quot;%s&quot;</source>
        <translation>Producer - &quot;%s&quot;</translation>
    </message>
    <message id="strtxtCustomerDetail_010">
        <source>Kontrahent &quot;%s&quot; już istnieje!</source>
        <translation>&quot;%s” customer already exists!</translation>
    </message>
    <message id="strtxtCustomerDetail_011">
        <source>Producent &quot;%s&quot; już istnieje!</source>
        <translation>&quot;%s” producer already exists!</translation>
    </message>
    <message id="strtxtCustomerDetail_012">
        <source>Podaj nazwę kontrahenta!</source>
        <translation>Provide customer name!</translation>
    </message>
    <message id="strtxtCustomerDetail_013">
        <source>Dane producenta</source>
        <translation>Producer data</translation>
    </message>
    <message id="strtxtCustomerDetail_014">
        <source>Edycja producenta - &quot;%s&quot;</source>
        <translation>Editing producer - &quot;%s&quot;</translation>
    </message>
    <message id="strtxtCustomerDetail_015">
        <source>Dodaj nowego producenta...</source>
        <translation>Add a new producer...</translation>
    </message>
    <message id="strtxtCustomerDetail_016">
        <source>Czy na pewno chcesz usunąć &quot;%s&quot;?</source>
        <translation>Are you sure you want to delete &quot;%s”?</translation>
    </message>
    <message id="strtxtCustomerDetail_017">
        <source>Nie można usunąć &quot;%s&quot;!</source>
        <translation>&quot;%s&quot; can’t be deleted!</translation>
    </message>
    <message id="strtxtCustomerDetail_018">
        <source>Lista kontrahentów</source>
        <translation>List of Customers</translation>
    </message>
    <message id="strtxtCustomerDetail_019">
        <source>Wybierz kontrahenta z listy...</source>
        <translation>Select customer from the list...</translation>
    </message>
    <message id="strtxtCustomerDetail_020">
        <source>Lista producentów</source>
        <translation>List of Producers</translation>
    </message>
    <message id="strtxtCustomerDetail_021">
        <source>Wybierz producenta z listy...</source>
        <translation>Select producer from the list...</translation>
    </message>
    <message id="strtxtCustomerDetail_022">
        <source>Wybierz miasto z listy!</source>
        <translation>Select city from the list!</translation>
    </message>
    <message id="strtxtCustomerDetail_023">
        <source>Dodaj nowy typ kontrahenta...</source>
        <translation>Add a new customer type...</translation>
    </message>
    <message id="strtxtCustomerDetail_024">
        <source>Edycja typu kontrahenta - &quot;%s&quot;</source>
        <translation>Editing customer type - &quot;%s&quot;</translation>
    </message>
    <message id="strtxtCustomerDetail_025">
        <source>Typ kontrahenta &quot;%s&quot; już istnieje!</source>
        <translation>&quot;%s” customer type already exists!</translation>
    </message>
    <message id="strtxtCustomerDetail_026">
        <source>Podaj nazwę dla typu kontrahenta!</source>
        <translation>Provide a name for the customer type!</translation>
    </message>
    <message id="strtxtCustomerDetail_027">
        <source>Wybierz symbol dla typu kontrahenta!</source>
        <translation>Select a symbol for the customer type!</translation>
    </message>
    <message id="strtxtCustomerDetail_028">
        <source>Czy na pewno chcesz usunąć typ kontrahenta &quot;%s&quot;?</source>
        <translation>Are you sure you want to delete the &quot;%s” customer type?</translation>
    </message>
    <message id="strtxtCustomerDetail_029">
        <source>Nie można usunąć typu kontrahenta &quot;%s&quot;!</source>
        <translation>&quot;%s&quot; customer type can’t be deleted!</translation>
    </message>
    <message id="strtxtCustomerDetail_030">
        <source>Wybierz typ kontrahenta z listy!</source>
        <translation>Select customer type from the list!</translation>
    </message>
    <message id="strtxtCustomerDetail_033">
        <source>Kontrahent o podanym numerze NIP już istnieje!</source>
        <translation>Customer with the VAT ID provided already exists!</translation>
    </message>
    <message id="strtxtCustomerDetail_034">
        <source>Producent o podanym numerze NIP już istnieje!</source>
        <translation>Producer with the VAT ID provided already exists!</translation>
    </message>
    <message id="strtxtCustomerDetail_035">
        <source>Nie można wybrać tego typu adresu!</source>
        <translation>This address type cannot be selected!</translation>
    </message>
    <message id="strtxtCustomerDetail_036">
        <source>Użytkownicy - Kontrahenci</source>
        <translation>Users - Customers</translation>
    </message>
    <message id="strtxtCustomerDetail_037">
        <source>Użytkownicy - Producenci</source>
        <translation>Users - Producers</translation>
    </message>
    <message id="strtxtCustomerDetail_038">
        <source>Lista kontrahentów dla użytkownika</source>
        <translation>Customers list for the user</translation>
    </message>
    <message id="strtxtCustomerDetail_039">
        <source>Lista pozostałych kontrahentów</source>
        <translation>Other customers list</translation>
    </message>
    <message id="strtxtCustomerDetail_040">
        <source>Lista producentów dla użytkownika</source>
        <translation>Producers list for the user</translation>
    </message>
    <message id="strtxtCustomerDetail_041">
        <source>Lista pozostałych producentów</source>
        <translation>Other producers list</translation>
    </message>
    <message id="strtxtCustomerDetail_042">
        <source>Użytkownicy - Szanse</source>
        <translation>Users - Chances</translation>
    </message>
    <message id="strtxtCustomerDetail_043">
        <source>Lista szans dla użytkownika</source>
        <translation>List of Chances for the user</translation>
    </message>
    <message id="strtxtCustomerDetail_044">
        <source>Lista pozostałych szans</source>
        <translation>Other chances list</translation>
    </message>
    <message id="strtxtCustomerDetail_045">
        <source>%s - tylko do odczytu</source>
        <translation>%s - read-only</translation>
    </message>
    <message id="strtxtCustomerDetail_046">
        <source>Podaj nazwę producenta!</source>
        <translation>Provide producer name!</translation>
    </message>
    <message id="strtxtCustomerDetail_047">
        <source>Wybierz producenta z listy!</source>
        <translation>Select producer from the list!</translation>
    </message>
    <message id="strtxtEventConfig_001">
        <source>Wpisano niepoprawną wartość dla zdarzeń!</source>
        <translation>Incorrect value has been entered for events!</translation>
    </message>
    <message id="strtxtEventDelete_001">
        <source>Czy na pewno chcesz usunąć zdarzenie &quot;%s&quot;?</source>
        <translation>Are you sure you want to delete the &quot;%s” event?</translation>
    </message>
    <message id="strtxtEventDelete_002">
        <source>Nie można usunąć zdarzenia &quot;%s&quot;!</source>
        <translation>&quot;%s&quot; event can’t be deleted!</translation>
    </message>
    <message id="strtxtEventDelete_003">
        <source>Nie można usunąć zdarzenia. Brak uprawnień!</source>
        <translation>The event can’t be deleted. No permission!</translation>
    </message>
    <message id="strtxtEventDelete_004">
        <source>Nie można usunąć legalizacji. Brak uprawnień!</source>
        <translation>The legalization can’t be deleted. No permission!</translation>
    </message>
    <message id="strtxtEventDelete_005">
        <source>Nie można usunąć montażu. Brak uprawnień!</source>
        <translation>The installation can’t be deleted! No permission!</translation>
    </message>
    <message id="strtxtEventDelete_006">
        <source>Nie można usunąć serwisu. Brak uprawnień!</source>
        <translation>The service can’t be deleted! No permission!</translation>
    </message>
    <message id="strtxtEventDelete_007">
        <source>Nie można usunąć produkcji. Brak uprawnień!</source>
        <translation>The production can’t be deleted! No permission!</translation>
    </message>
    <message id="strtxtEventDetail_001">
        <source>Zdarzenie - %s</source>
        <translation>Event - %s</translation>
    </message>
    <message id="strtxtEventDetail_002">
        <source>Wybierz typ zdarzenia!</source>
        <translation>Select event type!</translation>
    </message>
    <message id="strtxtEventDetail_003">
        <source>Wybierz status zdarzenia!</source>
        <translation>Select event status!</translation>
    </message>
    <message id="strtxtEventDetail_004">
        <source>Dodaj nowe zdarzenie...</source>
        <translation>Add a new event...</translation>
    </message>
    <message id="strtxtEventDetail_005">
        <source>Edycja zdarzenia - &quot;%s&quot;</source>
        <translation>Editing event - &quot;%s&quot;</translation>
    </message>
    <message id="strtxtEventDetail_006">
        <source>Status &quot;%s&quot; już istnieje!</source>
        <translation>&quot;%s” status already exists!</translation>
    </message>
    <message id="strtxtEventDetail_007">
        <source>Podaj nazwę dla statusu zdarzenia!</source>
        <translation>Provide a name for the event status!</translation>
    </message>
    <message id="strtxtEventDetail_008">
        <source>Wybierz symbol dla statusu zdarzenia!</source>
        <translation>Select a symbol for the event status!</translation>
    </message>
    <message id="strtxtEventDetail_009">
        <source>Dodaj nowy status zdarzenia...</source>
        <translation>Add a new event status...</translation>
    </message>
    <message id="strtxtEventDetail_010">
        <source>Edycja statusu zdarzenia - &quot;%s&quot;</source>
        <translation>Editing event status - &quot;%s&quot;</translation>
    </message>
    <message id="strtxtEventDetail_011">
        <source>Czy na pewno chcesz usunąć status zdarzenia &quot;%s&quot;?</source>
        <translation>Are you sure you want to delete the &quot;%s” event status?</translation>
    </message>
    <message id="strtxtEventDetail_012">
        <source>Nie można usunąć statusu zdarzenia &quot;%s&quot;</source>
        <translation>&quot;%s&quot; event status can’t be deleted!</translation>
    </message>
    <message id="strtxtEventDetail_013">
        <source>Typ zdarzenia &quot;%s&quot; już istnieje!</source>
        <translation>&quot;%s” event type already exists!</translation>
    </message>
    <message id="strtxtEventDetail_014">
        <source>Podaj nazwę dla typu zdarzenia!</source>
        <translation>Provide a name for the event type!</translation>
    </message>
    <message id="strtxtEventDetail_015">
        <source>Dodaj nowy typ zdarzenia...</source>
        <translation>Add a new event type...</translation>
    </message>
    <message id="strtxtEventDetail_016">
        <source>Edycja typu zdarzenia - &quot;%s&quot;</source>
        <translation>Editing event type - &quot;%s&quot;</translation>
    </message>
    <message id="strtxtEventDetail_017">
        <source>Czy chcesz usunąć typ zdarzenia &quot;%s&quot;?</source>
        <translation>Do you want to delete &quot;%s&quot; event type?</translation>
    </message>
    <message id="strtxtEventDetail_018">
        <source>Nie można usunąć typu zdarzenia &quot;%s&quot;!</source>
        <translation>&quot;%s&quot; event type can’t be deleted!</translation>
    </message>
    <message id="strtxtEventDetail_019">
        <source>Czy na pewno chcesz usunąć zdarzenie &quot;%s&quot;?</source>
        <translation>Are you sure you want to delete the &quot;%s” event?</translation>
    </message>
    <message id="strtxtEventDetail_020">
        <source>Nie można usunąć zdarzenia!</source>
        <translation>The event can’t be deleted!</translation>
    </message>
    <message id="strtxtEventDetail_021">
        <source>%s - tylko do odczytu</source>
        <translation>%s - read-only</translation>
    </message>
    <message id="strtxtEventDetail_022">
        <source>Data wprowadzenia: %s</source>
        <translation>Entry date: %s</translation>
    </message>
    <message id="strtxtEventDetail_023">
        <source>Wprowadził: %s</source>
        <translation>Entered by: %s</translation>
    </message>
    <message id="strtxtEventReminder_001">
        <source>Zdarzenia - przypomnienie</source>
        <translation>Events - reminder</translation>
    </message>
    <message id="strtxtEventReminder_002">
        <source>Grupa osób</source>
        <translation>Persons group</translation>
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
        <translation>Customers group</translation>
    </message>
    <message id="strtxtEventReminder_006">
        <source>Grupa producentów</source>
        <translation>Producers group</translation>
    </message>
    <message id="strtxtEventReminderHeader_001">
        <source>Data zdarzenia</source>
        <translation>Date of the event</translation>
    </message>
    <message id="strtxtEventReminderHeader_002">
        <source>Typ zdarzenia</source>
        <translation>Event type</translation>
    </message>
    <message id="strtxtEventReminderHeader_003">
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message id="strtxtEventReminderHeader_004">
        <source>Użytkownik</source>
        <translation>User</translation>
    </message>
    <message id="strtxtEventReminderHeader_005">
        <source>Opis</source>
        <translation>Description</translation>
    </message>
    <message id="strtxtEventReminderHeader_006">
        <source>Nr zlecenia</source>
        <translation>Order No.</translation>
    </message>
    <message id="strtxtFileDetail_001">
        <source>Czy na pewno chcesz usunąć plik &quot;%s&quot;?</source>
        <translation>Are you sure you want to delete the &quot;%s” file?</translation>
    </message>
    <message id="strtxtFileDetail_002">
        <source>Nie można usunąć pliku!</source>
        <translation>The file can’t be deleted!</translation>
    </message>
    <message id="strtxtFileDetail_003">
        <source>Podczas zapisywania pliku do bazy wystąpił błąd!</source>
        <translation>Error occurred while saving the file in the base!</translation>
    </message>
    <message id="strtxtFileDetail_004">
        <source>Wybierz plik!</source>
        <translation>Select file!</translation>
    </message>
    <message id="strtxtFileDetail_005">
        <source>Dodaj nowy plik...</source>
        <translation>Add a new file...</translation>
    </message>
    <message id="strtxtFileDetail_006">
        <source>Edytuj plik - &quot;%s&quot;</source>
        <translation>Edit file - &quot;%s&quot;</translation>
    </message>
    <message id="strtxtFileDetail_007">
        <source>Nie można dodać do bazy pliku większego niż %d MB!</source>
        <translation>A file greater than %d MB can’t be added to the base!</translation>
    </message>
    <message id="strtxtFileDetail_008">
        <source>Plik &quot;%s&quot; nie istnieje!</source>
        <translation>&quot;%s” file does not exist!</translation>
    </message>
    <message id="strtxtFileDetail_009">
        <source>Wybierz typ pliku!</source>
        <translation>Select file type!</translation>
    </message>
    <message id="strtxtFileDetail_010">
        <source>Dodaj nowy typ pliku...</source>
        <translation>Add a new file type...</translation>
    </message>
    <message id="strtxtFileDetail_011">
        <source>Edytuj typ pliku - &quot;%s&quot;</source>
        <translation>Edit file type - &quot;%s&quot;</translation>
    </message>
    <message id="strtxtFileDetail_012">
        <source>Czy chcesz usunąć typ pliku &quot;%s&quot;?</source>
        <translation>Do you want to delete &quot;%s&quot; file type?</translation>
    </message>
    <message id="strtxtFileDetail_013">
        <source>Nie można usunąć typu pliku &quot;%s&quot;!</source>
        <translation>&quot;%s&quot; file type can’t be deleted!</translation>
    </message>
    <message id="strtxtFileDetail_014">
        <source>Typ pliku &quot;%s&quot; już istnieje!</source>
        <translation>&quot;%s” file type already exists!</translation>
    </message>
    <message id="strtxtFileDetail_015">
        <source>Podaj nazwę dla typu pliku!</source>
        <translation>Provide a name for the file type!</translation>
    </message>
    <message id="strtxtFileDetail_016">
        <source>Plik został zaktualizowany!</source>
        <translation>The file has been updated!</translation>
    </message>
    <message id="strtxtFileDetail_017">
        <source>Podczas aktualizacji pliku wystąpił błąd lub brak pliku do aktualizacji!</source>
        <translation>There was an error updating the file or there was no file to update!</translation>
    </message>
    <message id="strtxtFileDetail_018">
        <source>Nie można odczytać informacji o pliku!</source>
        <translation>The file information can’t be read!</translation>
    </message>
    <message id="strtxtFileDetail_019">
        <source>Nie można odnależć pliku do aktualizacji!</source>
        <translation>The file to be updated can’t be found!</translation>
    </message>
    <message id="strtxtFileDetail_020">
        <source>Podczas zapisu do bazy wystąpił błąd!</source>
        <translation>Error occurred while saving in the base!</translation>
    </message>
    <message id="strtxtFileDetail_021">
        <source>Podczas zapisu na dysku wystąpił błąd - błędna ścieżka!</source>
        <translation>Error occurred while saving to the disc - wrong path!</translation>
    </message>
    <message id="strtxtFileDetail_022">
        <source>Podczas zapisu na dysku wystąpił błąd - brak uprawnień lub zła ścieżka!</source>
        <translation>Error occurred while saving to the disc - no permission or wrong path!</translation>
    </message>
    <message id="strtxtFileDetail_023">
        <source>Nie można odczytać pliku &quot;%s&quot;! Mógł zostać usunięty lub przeniesiony po wybraniu.</source>
        <translation>The &quot;%s&quot; file can’t be read! It may have been deleted or moved since it was chosen.</translation>
    </message>
    <message id="strtxtFileDetail_024">
        <source>Nie można zapisać pliku &quot;%s&quot;! Sprawdź uprawnienia do folderu i wolne miejsce na dysku.</source>
        <translation>The &quot;%s&quot; file can’t be written! Check the folder permissions and the free disk space.</translation>
    </message>
    <message id="strtxtFileDetail_025">
        <source>Nie można otworzyć pliku &quot;%s&quot;!</source>
        <translation>The &quot;%s&quot; file can’t be opened!</translation>
    </message>
    <message id="strtxtFileDetail_026">
        <source>Plik &quot;%s&quot; otwarty z bazy został zmieniony, a zmian nie zapisano w bazie. Czy zapisać je teraz?</source>
        <translation>The &quot;%s&quot; file opened from the database has been changed and the changes are not in the database yet. Do you want to store them now?</translation>
    </message>
    <message id="strtxtFileDetail_027">
        <source>Plik &quot;%s&quot; otwarty z bazy przy poprzednim uruchomieniu programu został zmieniony, a zmian nie zapisano w bazie. Czy zapisać je teraz?</source>
        <translation>The &quot;%s&quot; file opened from the database during the previous session has been changed and the changes are not in the database yet. Do you want to store them now?</translation>
    </message>
    <message id="strtxtFileDetail_028">
        <source>Zapisz w bazie</source>
        <translation>Store in the database</translation>
    </message>
    <message id="strtxtFileDetail_029">
        <source>Odrzuć zmiany</source>
        <translation>Discard changes</translation>
    </message>
    <message id="strtxtFileDetail_030">
        <source>Zostaw na później</source>
        <translation>Keep for later</translation>
    </message>
    <message id="strtxtFileDetail_031">
        <source>Plik &quot;%s&quot; otwarto z bazy tylko do odczytu, więc jego zmiany nie zostaną zapisane w bazie. Czy odrzucić zmiany?</source>
        <translation>The &quot;%s&quot; file was opened from the database for reading only, so its changes are not stored in the database. Do you want to discard them?</translation>
    </message>
    <message id="strtxtFormMainHeader_001">
        <source>Nazwa kontrahenta | Typ wagi</source>
        <translation>Customer name | Scale type</translation>
    </message>
    <message id="strtxtFormMainHeader_002">
        <source>Nr zlecenia</source>
        <translation>Order No.</translation>
    </message>
    <message id="strtxtFormMainHeader_003">
        <source>Miasto</source>
        <translation>City</translation>
    </message>
    <message id="strtxtFormMainHeader_004">
        <source>Typ kontrahenta</source>
        <translation>Customer type</translation>
    </message>
    <message id="strtxtFormMainHeader_005">
        <source>Producent wagi</source>
        <translation>Scale producer</translation>
    </message>
    <message id="strtxtFormMainHeader_006">
        <source>Nazwa producenta | Typ wagi</source>
        <translation>Producer name | Scale type</translation>
    </message>
    <message id="strtxtFormMainHeader_007">
        <source>Miasto</source>
        <translation>City</translation>
    </message>
    <message id="strtxtFormMainHeader_008">
        <source>Kontrahent</source>
        <translation>Customer</translation>
    </message>
    <message id="strtxtFormMainHeader_009">
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message id="strtxtFormMainHeader_010">
        <source>Typ zdarzenia</source>
        <translation>Event type</translation>
    </message>
    <message id="strtxtFormMainHeader_011">
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message id="strtxtFormMainHeader_012">
        <source>Nr zlecenia</source>
        <translation>Order No.</translation>
    </message>
    <message id="strtxtFormMainHeader_013">
        <source>Użytkownik | Typ zdarzenia</source>
        <translation>User | Event type</translation>
    </message>
    <message id="strtxtFormMainHeader_014">
        <source>Data zdarzenia</source>
        <translation>Date of the event</translation>
    </message>
    <message id="strtxtFormMainHeader_015">
        <source>Status zdarzenia</source>
        <translation>Event status</translation>
    </message>
    <message id="strtxtKnowDetail_001">
        <source>Element bazy wiedzy</source>
        <translation>Knowledge base element</translation>
    </message>
    <message id="strtxtKnowDetail_002">
        <source>Uzupełnij przynajmniej jedno pole!</source>
        <translation>Fill in minimum one field!</translation>
    </message>
    <message id="strtxtKnowDetail_003">
        <source>Dodaj nowy element do bazy wiedzy...</source>
        <translation>Add a new element to the knowledge base ...</translation>
    </message>
    <message id="strtxtKnowDetail_004">
        <source>Edytuj element bazy wiedzy...</source>
        <translation>Edit a knowledge base element...</translation>
    </message>
    <message id="strtxtKnowDetail_005">
        <source>Czy na pewno chcesz usunąć zaznaczony element?</source>
        <translation>Are you sure you want to delete the selected element?</translation>
    </message>
    <message id="strtxtKnowDetail_006">
        <source>Nie można usunąć elementu z bazy wiedzy!</source>
        <translation>The element can’t be deleted from the knowledge base!</translation>
    </message>
    <message id="strtxtKnowDetail_007">
        <source>Wybierz typ elementu!</source>
        <translation>Select element type!</translation>
    </message>
    <message id="strtxtKnowDetail_008">
        <source>Baza wiedzy</source>
        <translation>Knowledge base</translation>
    </message>
    <message id="strtxtKnowDetail_009">
        <source>Typ elementu &quot;%s&quot; już istnieje!</source>
        <translation>&quot;%s” element type already exists!</translation>
    </message>
    <message id="strtxtKnowDetail_010">
        <source>Podaj nazwę dla typu!</source>
        <translation>Provide a name for the type!</translation>
    </message>
    <message id="strtxtKnowDetail_011">
        <source>Dodaj nowy typ elementów bazy wiedzy...</source>
        <translation>Add a new element type to the knowledge base ...</translation>
    </message>
    <message id="strtxtKnowDetail_012">
        <source>Edytuj typ elementów bazy wiedzy - &quot;%s&quot;</source>
        <translation>Edit element type of knowledge base - &quot;%s&quot;</translation>
    </message>
    <message id="strtxtKnowDetail_013">
        <source>Czy na pewno chcesz usunąć typ &quot;%s&quot;?</source>
        <translation>Are you sure you want to delete the &quot;%s” type?</translation>
    </message>
    <message id="strtxtKnowDetail_014">
        <source>Nie można usunąć typu &quot;%s&quot;!</source>
        <translation>&quot;%s&quot; type can’t be deleted!</translation>
    </message>
    <message id="strtxtKnowDetail_015">
        <source>Typ musi posiadać przynajmniej jedno pole lub opis!</source>
        <translation>The type must have minimum one field or description!</translation>
    </message>
    <message id="strtxtKnowDetail_016">
        <source>Nie można dodać więcej niż 5 pól!</source>
        <translation>Maximum 5 fields can be added!</translation>
    </message>
    <message id="strtxtKnowDetail_017">
        <source>Czy na pewno chcesz usunąć pole &quot;%s&quot; z listy?</source>
        <translation>Are you sure you want to delete &quot;%s&quot; field from the list?</translation>
    </message>
    <message id="strtxtKnowDetail_018">
        <source>Podaj nazwę pola!</source>
        <translation>Provide field name!</translation>
    </message>
    <message id="strtxtKnowDetail_019">
        <source>Pole o nazwie &quot;%s&quot; już istnieje!</source>
        <translation>Field with &quot;%s” name already exists!</translation>
    </message>
    <message id="strtxtKnowDetail_020">
        <source>Dodaj nową nazwę pola...</source>
        <translation>Add a new field name...</translation>
    </message>
    <message id="strtxtKnowDetail_021">
        <source>Edycja pola - &quot;%s&quot;</source>
        <translation>Editing field - &quot;%s&quot;</translation>
    </message>
    <message id="strtxtMain_001">
        <source>Brak pliku konfiguracyjnego! Aplikacja zostanie zamknięta!</source>
        <translation>The configuration file is missing! The application is going to be closed!</translation>
    </message>
    <message id="strtxtMain_002">
        <source>Brak połączenia z bazą danych! Aplikacja zostanie zamknięta!</source>
        <translation>No database connection! The application is going to be closed!</translation>
    </message>
    <message id="strtxtMain_003">
        <source>%s - wersja %s</source>
        <translation>%s - %s version</translation>
    </message>
    <message id="strtxtMain_004">
        <source>Czy chcesz zamknąć program &quot;Tremola&quot;?</source>
        <translation>Do you want to close &quot;Tremola&quot; program?</translation>
    </message>
    <message id="strtxtMain_007">
        <source>Brak połączenia z internetem!</source>
        <translation>No Internet connection!</translation>
    </message>
    <message id="strtxtSchema_001">
        <source>Baza danych %s jest niekompletna: jej tworzenie nie zostało dokończone. Usuń ją (albo przenieś w inne miejsce) i utwórz od nowa poleceniem „%s”.</source>
        <translation>The database %s is incomplete: its creation was not finished. Remove it (or move it elsewhere) and create it anew with the command &quot;%s&quot;.</translation>
    </message>
    <message id="strtxtSettingsFile_001">
        <source>Brak pliku konfiguracyjnego %s! Można go utworzyć poleceniem „%s”. Aplikacja zostanie zamknięta!</source>
        <translation>The configuration file %s is missing! It can be created with the command &quot;%s&quot;. The application is going to be closed!</translation>
    </message>
    <message id="strtxtSettingsFile_002">
        <source>Nie można odczytać pliku konfiguracyjnego %s: jest pusty, uszkodzony albo nie zawiera ustawień programu. Czy rozpocząć od ustawień domyślnych? Uszkodzony plik zostanie zachowany jako %s.</source>
        <translation>The configuration file %s cannot be read: it is empty, damaged or holds no program settings. Start from the default settings? The damaged file will be kept as %s.</translation>
    </message>
    <message id="strtxtSettingsFile_003">
        <source>Nie udało się zapisać ustawień w pliku %s!</source>
        <translation>The settings could not be saved to the file %s!</translation>
    </message>
    <message id="strtxtSettingsFile_004">
        <source>Do pliku konfiguracyjnego %s dodano brakujące ustawienia z wartościami domyślnymi (%s).</source>
        <translation>Missing settings were added to the configuration file %s with their default values (%s).</translation>
    </message>
    <message id="strtxtSettingsFile_005">
        <source>Nie udało się zapisać ustawień domyślnych w pliku %s! Aplikacja zostanie zamknięta!</source>
        <translation>The default settings could not be written to the file %s! The application is going to be closed!</translation>
    </message>
    <message id="strtxtSettingsFile_006">
        <source>Brak pliku konfiguracyjnego %s! Można go utworzyć poleceniem „%s”.</source>
        <translation>The configuration file %s is missing! It can be created with the command &quot;%s&quot;.</translation>
    </message>
    <message id="strtxtMainConfig_001">
        <source>Brak połączenia z serwerem!</source>
        <translation>No connection to the server!</translation>
    </message>
    <message id="strtxtMainConfig_002">
        <source>Brak połączenia z bazą danych!</source>
        <translation>No connection to the database!</translation>
    </message>
    <message id="strtxtMainConfig_003">
        <source>Połączenie z bazą danych powiodło się</source>
        <translation>Connection to the database was successful!</translation>
    </message>
    <message id="strtxtMainConfig_004">
        <source>Brak połączenia z bazą danych! Skonfiguruj parametry połączenia!</source>
        <translation>No database connection! Configure the connection parameters!</translation>
    </message>
    <message id="strtxtMainConfig_005">
        <source>Nie można zapisać parametrów połączenia!</source>
        <translation>The connection parameters can’t be saved!</translation>
    </message>
    <message id="strtxtMainConfig_006">
        <source>Błąd podczas kopiowania pliku konfiguracyjnego!</source>
        <translation>Error occurred while copying the configuration file!</translation>
    </message>
    <message id="strtxtProducerDelete_001">
        <source>Czy chcesz usunąć producenta &quot;%s&quot;?</source>
        <translation>Do you want to delete &quot;%s&quot; producer?</translation>
    </message>
    <message id="strtxtProducerDelete_002">
        <source>Nie można usunąć producenta &quot;%s&quot;!</source>
        <translation>The &quot;%s” producer can’t be deleted!</translation>
    </message>
    <message id="strtxtRefreshForm_001">
        <source>Trwa test połączenia ...</source>
        <translation>Connection test in progress ...</translation>
    </message>
    <message id="strtxtScaleDelete_001">
        <source>Czy na pewno chcesz usunąć wagę &quot;%s&quot;?</source>
        <translation>Are you sure you want to delete the &quot;%s” scale?</translation>
    </message>
    <message id="strtxtScaleDelete_002">
        <source>Nie można usunąć wagi &quot;%s&quot;!</source>
        <translation>The &quot;%s” scale can’t be deleted!</translation>
    </message>
    <message id="strtxtScaleDelete_003">
        <source>Czy na pewno chcesz usunąć wagę &quot;%s&quot; z listy?</source>
        <translation>Are you sure you want to delete &quot;%s&quot; scale from the list?</translation>
    </message>
    <message id="strtxtScaleDetail_001">
        <source>Czy na pewno chcesz usunąć legalizację &quot;%s&quot;?</source>
        <translation>Are you sure you want to delete the &quot;%s” legalization?</translation>
    </message>
    <message id="strtxtScaleDetail_002">
        <source>Nie można usunąć legalizacji!</source>
        <translation>The legalization can’t be deleted!</translation>
    </message>
    <message id="strtxtScaleDetail_003">
        <source>Waga - %s</source>
        <translation>Scale - %s</translation>
    </message>
    <message id="strtxtScaleDetail_005">
        <source>Waga</source>
        <translation>Scale</translation>
    </message>
    <message id="strtxtScaleDetail_006">
        <source>Waga - &quot;%s %s&quot; - %s - %s</source>
        <translation>Scale - &quot;%s %s&quot; - %s - %s</translation>
    </message>
    <message id="strtxtScaleDetail_007">
        <source>Waga &quot;%s&quot; już istnieje!</source>
        <translation>&quot;%s” scale already exists!</translation>
    </message>
    <message id="strtxtScaleDetail_008">
        <source>Wybierz producenta!</source>
        <translation>Select a producer!</translation>
    </message>
    <message id="strtxtScaleDetail_009">
        <source>Wybierz kontrahenta!</source>
        <translation>Select a customer!</translation>
    </message>
    <message id="strtxtScaleDetail_010">
        <source>Wybierz typ wagi!</source>
        <translation>Select a scale type!</translation>
    </message>
    <message id="strtxtScaleDetail_011">
        <source>Wybierz nośność!</source>
        <translation>Select a load-bearing capacity!</translation>
    </message>
    <message id="strtxtScaleDetail_012">
        <source>Wybierz typ czujnika!</source>
        <translation>Select a sensor type!</translation>
    </message>
    <message id="strtxtScaleDetail_013">
        <source>Wybierz typ miernika!</source>
        <translation>Select an indicator type!</translation>
    </message>
    <message id="strtxtScaleDetail_014">
        <source>Wybierz status!</source>
        <translation>Select a status!</translation>
    </message>
    <message id="strtxtScaleDetail_015">
        <source>Wybierz miasto!</source>
        <translation>Select a city!</translation>
    </message>
    <message id="strtxtScaleDetail_016">
        <source>Podaj długość kabla!</source>
        <translation>Provide the cable length!</translation>
    </message>
    <message id="strtxtScaleDetail_017">
        <source>Podaj liczbę czujników!</source>
        <translation>Provide the number of sensors!</translation>
    </message>
    <message id="strtxtScaleDetail_019">
        <source>Podaj numer seryjny wagi!</source>
        <translation>Provide the scale serial number!</translation>
    </message>
    <message id="strtxtScaleDetail_020">
        <source>Edytuj dane wagi - &quot;%s&quot;</source>
        <translation>Edit scale data - &quot;%s&quot;</translation>
    </message>
    <message id="strtxtScaleDetail_021">
        <source>Wybierz osobę kontaktową!</source>
        <translation>Select a contact person!</translation>
    </message>
    <message id="strtxtScaleDetail_022">
        <source>Dodaj nową wagę...</source>
        <translation>Add a new scale...</translation>
    </message>
    <message id="strtxtScaleDetail_023">
        <source>Wybierz status legalizacji!</source>
        <translation>Select a legalization status!</translation>
    </message>
    <message id="strtxtScaleDetail_024">
        <source>Nieprawidłowa wartość dat!</source>
        <translation>Incorrect date value!</translation>
    </message>
    <message id="strtxtScaleDetail_025">
        <source>Wybierz typ legalizacji!</source>
        <translation>Select a legalization type!</translation>
    </message>
    <message id="strtxtScaleDetail_026">
        <source>Edytuj legalizację - &quot;%s&quot;</source>
        <translation>Edit legalization - &quot;%s&quot;</translation>
    </message>
    <message id="strtxtScaleDetail_027">
        <source>Dodaj nową legalizację...</source>
        <translation>Add a new legalization...</translation>
    </message>
    <message id="strtxtScaleDetail_028">
        <source>Typ legalizacji &quot;%s&quot; już istnieje!</source>
        <translation>&quot;%s” legalization type already exists!</translation>
    </message>
    <message id="strtxtScaleDetail_029">
        <source>Podaj nazwę dla typu legalizacji!</source>
        <translation>Provide a name for the legalization type!</translation>
    </message>
    <message id="strtxtScaleDetail_030">
        <source>Dodaj nowy typ legalizacji...</source>
        <translation>Add a new legalization type...</translation>
    </message>
    <message id="strtxtScaleDetail_031">
        <source>Edytuj typ legalizacji - &quot;%s&quot;</source>
        <translation>Edit legalization type - &quot;%s&quot;</translation>
    </message>
    <message id="strtxtScaleDetail_032">
        <source>Czy chcesz usunąć typ legalizacji &quot;%s&quot;?</source>
        <translation>Do you want to delete &quot;%s&quot; legalization type?</translation>
    </message>
    <message id="strtxtScaleDetail_033">
        <source>Nie można usunąć typu legalizacji &quot;%s&quot;!</source>
        <translation>&quot;%s&quot; legalization type can’t be deleted!</translation>
    </message>
    <message id="strtxtScaleDetail_034">
        <source>Czy na pewno chcesz usunąć wagę &quot;%s&quot;?</source>
        <translation>Are you sure you want to delete the &quot;%s” scale?</translation>
    </message>
    <message id="strtxtScaleDetail_035">
        <source>Nie można usunąć wagi &quot;%s&quot;!</source>
        <translation>The &quot;%s” scale can’t be deleted!</translation>
    </message>
    <message id="strtxtScaleDetail_036">
        <source>Typ miernika &quot;%s&quot; już istnieje!</source>
        <translation>&quot;%s” indicator type already exists!</translation>
    </message>
    <message id="strtxtScaleDetail_037">
        <source>Podaj nazwę dla typu miernika!</source>
        <translation>Provide a name for the indicator type!</translation>
    </message>
    <message id="strtxtScaleDetail_038">
        <source>Dodaj nowy typ miernika...</source>
        <translation>Add a new indicator type...</translation>
    </message>
    <message id="strtxtScaleDetail_039">
        <source>Edytuj typ miernika - &quot;%s&quot;</source>
        <translation>Edit indicator type - &quot;%s&quot;</translation>
    </message>
    <message id="strtxtScaleDetail_040">
        <source>Czy na pewno chcesz usunąć typ miernika &quot;%s&quot;?</source>
        <translation>Are you sure you want to delete the &quot;%s” indicator type?</translation>
    </message>
    <message id="strtxtScaleDetail_041">
        <source>Nie można usunąć typu miernika &quot;%s&quot;!</source>
        <translation>&quot;%s&quot; indicator type can’t be deleted!</translation>
    </message>
    <message id="strtxtScaleDetail_042">
        <source>Typ czujnika &quot;%s&quot; już istnieje!</source>
        <translation>&quot;%s” sensor type already exists!</translation>
    </message>
    <message id="strtxtScaleDetail_043">
        <source>Podaj nazwę dla typu czujnika!</source>
        <translation>Provide a name for the sensor type!</translation>
    </message>
    <message id="strtxtScaleDetail_044">
        <source>Dodaj nowy typ czujnika...</source>
        <translation>Add a new sensor type...</translation>
    </message>
    <message id="strtxtScaleDetail_045">
        <source>Edytuj typ czujnika - &quot;%s&quot;</source>
        <translation>Edit sensor type - &quot;%s&quot;</translation>
    </message>
    <message id="strtxtScaleDetail_046">
        <source>Czy na pewno chcesz usunąć typ czujnika &quot;%s&quot;?</source>
        <translation>Are you sure you want to delete the &quot;%s” sensor type?</translation>
    </message>
    <message id="strtxtScaleDetail_047">
        <source>Nie można usunąć typu czujnika &quot;%s&quot;!</source>
        <translation>&quot;%s&quot; sensor type can’t be deleted!</translation>
    </message>
    <message id="strtxtScaleDetail_048">
        <source>Status &quot;%s&quot; już istnieje!</source>
        <translation>&quot;%s” status already exists!</translation>
    </message>
    <message id="strtxtScaleDetail_049">
        <source>Podaj nazwę dla statusu wagi!</source>
        <translation>Provide a name for the scale status!</translation>
    </message>
    <message id="strtxtScaleDetail_050">
        <source>Dodaj nowy status wagi...</source>
        <translation>Add a new scale status...</translation>
    </message>
    <message id="strtxtScaleDetail_051">
        <source>Edytuj status wagi - &quot;%s&quot;</source>
        <translation>Edit scale status - &quot;%s&quot;</translation>
    </message>
    <message id="strtxtScaleDetail_052">
        <source>Czy na pewno chcesz usunąć status wagi &quot;%s&quot;?</source>
        <translation>Are you sure you want to delete the &quot;%s” scale status?</translation>
    </message>
    <message id="strtxtScaleDetail_053">
        <source>Nie można usunąć statusu wagi &quot;%s&quot;!</source>
        <translation>&quot;%s&quot; scale status can’t be deleted!</translation>
    </message>
    <message id="strtxtScaleDetail_054">
        <source>Typ wagi &quot;%s&quot; już istnieje!</source>
        <translation>&quot;%s” scale type already exists!</translation>
    </message>
    <message id="strtxtScaleDetail_055">
        <source>Podaj nazwę dla typu wagi!</source>
        <translation>Provide a name for the scale type!</translation>
    </message>
    <message id="strtxtScaleDetail_056">
        <source>Dodaj nowy typ wagi...</source>
        <translation>Add a new scale type...</translation>
    </message>
    <message id="strtxtScaleDetail_057">
        <source>Edytuj typ wagi - &quot;%s&quot;</source>
        <translation>Edit scale type - &quot;%s&quot;</translation>
    </message>
    <message id="strtxtScaleDetail_058">
        <source>Czy na pewno chcesz usunąć typ wagi &quot;%s&quot;?</source>
        <translation>Are you sure you want to delete the &quot;%s” scale type?</translation>
    </message>
    <message id="strtxtScaleDetail_059">
        <source>Nie można usunąć typu wagi &quot;%s&quot;!</source>
        <translation>&quot;%s&quot; scale type can’t be deleted!</translation>
    </message>
    <message id="strtxtScaleDetail_060">
        <source>Nośność &quot;%f&quot; już istnieje!</source>
        <translation>&quot;%f” load-bearing capacity already exists!</translation>
    </message>
    <message id="strtxtScaleDetail_061">
        <source>Wpisana wartość jest niepoprawna!</source>
        <translation>The value entered is incorrect!</translation>
    </message>
    <message id="strtxtScaleDetail_062">
        <source>Podaj wartość dla nośności!</source>
        <translation>Provide a value for the load-bearing capacity!</translation>
    </message>
    <message id="strtxtScaleDetail_063">
        <source>Edytuj wartość nośności - &quot;%s&quot;</source>
        <translation>Edit the load-bearing capacity value - &quot;%s&quot;</translation>
    </message>
    <message id="strtxtScaleDetail_064">
        <source>Dodaj nową wartość nośności...</source>
        <translation>Add a new load-bearing capacity value...</translation>
    </message>
    <message id="strtxtScaleDetail_065">
        <source>Czy na pewno chcesz usunąć nośność wagi &quot;%s&quot;?</source>
        <translation>Are you sure you want to delete the &quot;%s” scale load-bearing capacity?</translation>
    </message>
    <message id="strtxtScaleDetail_066">
        <source>Nie można usunąć nośności wagi &quot;%s&quot;!</source>
        <translation>&quot;%s&quot; load-bearing capacity of the scale can’t be deleted!</translation>
    </message>
    <message id="strtxtScaleDetail_067">
        <source>Atrybut &quot;%s&quot; już istnieje w bazie danych!</source>
        <translation>&quot;%s” attribute already exists in the database!</translation>
    </message>
    <message id="strtxtScaleDetail_068">
        <source>Podaj nazwę atrybutu!</source>
        <translation>Provide attribute name!</translation>
    </message>
    <message id="strtxtScaleDetail_069">
        <source>Dodaj nowy atrybut...</source>
        <translation>Add a new attribute...</translation>
    </message>
    <message id="strtxtScaleDetail_070">
        <source>Edytuj atrybut - &quot;%s&quot;</source>
        <translation>Edit attribute - &quot;%s&quot;</translation>
    </message>
    <message id="strtxtScaleDetail_071">
        <source>Czy na pewno chcesz usunąć atrybut &quot;%s&quot;?</source>
        <translation>Are you sure you want to delete the &quot;%s” attribute?</translation>
    </message>
    <message id="strtxtScaleDetail_072">
        <source>Nie można usunąć atrybutu &quot;%s&quot;!</source>
        <translation>The &quot;%s” attribute can’t be deleted!</translation>
    </message>
    <message id="strtxtScaleDetail_074">
        <source>Podaj nazwę dla rodzaju wagi!</source>
        <translation>Provide a name for the kind of scale!</translation>
    </message>
    <message id="strtxtScaleDetail_075">
        <source>Dodaj nowy rodzaj wagi...</source>
        <translation>Add a new kind of scale...</translation>
    </message>
    <message id="strtxtScaleDetail_076">
        <source>Edytuj rodzaj wagi - &quot;%s&quot;</source>
        <translation>Edit kind of scale - &quot;%s&quot;</translation>
    </message>
    <message id="strtxtScaleDetail_077">
        <source>Rodzaj wagi &quot;%s&quot; już istnieje!</source>
        <translation>&quot;%s” kind of scale already exists!</translation>
    </message>
    <message id="strtxtScaleDetail_078">
        <source>Czy na pewno chcesz usunąć rodzaj wagi &quot;%s&quot;?</source>
        <translation>Are you sure you want to delete the &quot;%s” kind of scale?</translation>
    </message>
    <message id="strtxtScaleDetail_079">
        <source>Nie można usunąć rodzaju wagi &quot;%s&quot;!</source>
        <translation>&quot;%s&quot; kind of scale can’t be deleted!</translation>
    </message>
    <message id="strtxtScaleDetail_080">
        <source>Wybierz rodzaj wagi!</source>
        <translation>Select a kind of scale!</translation>
    </message>
    <message id="strtxtScaleDetail_081">
        <source>%s %s</source>
        <translation>%s %s</translation>
    </message>
    <message id="strtxtScaleDetail_082">
        <source>Dodaj montaż do wagi...</source>
        <translation>Add an installation to the scale ...</translation>
    </message>
    <message id="strtxtScaleDetail_083">
        <source>Edytuj dane montażu</source>
        <translation>Edit installation data</translation>
    </message>
    <message id="strtxtScaleDetail_084">
        <source>Data montażu powinna być późniejsza niż data przygotowania podłoża!</source>
        <translation>Installation date should be later than the date of ground preparation!</translation>
    </message>
    <message id="strtxtScaleDetail_085">
        <source>Czy chcesz usunąć dane montażu?</source>
        <translation>Do you want to delete installation data?</translation>
    </message>
    <message id="strtxtScaleDetail_086">
        <source>Nie mozna usunąć danych montażu!</source>
        <translation>The installation data can’t be deleted!</translation>
    </message>
    <message id="strtxtScaleDetail_087">
        <source>Dodaj serwis do wagi...</source>
        <translation>Add a service to the scale ...</translation>
    </message>
    <message id="strtxtScaleDetail_089">
        <source>Edytuj dane serwisu</source>
        <translation>Edit service data</translation>
    </message>
    <message id="strtxtScaleDetail_090">
        <source>Dodaj nowy typ serwisu...</source>
        <translation>Add a new service type...</translation>
    </message>
    <message id="strtxtScaleDetail_091">
        <source>Edycja typu serwisu - &quot;%s&quot;</source>
        <translation>Editing service  type - &quot;%s&quot;</translation>
    </message>
    <message id="strtxtScaleDetail_092">
        <source>Podaj nazwę dla typu serwisu!</source>
        <translation>Provide a name for the service type!</translation>
    </message>
    <message id="strtxtScaleDetail_093">
        <source>Typ serwisu &quot;%s&quot; już istnieje!</source>
        <translation>&quot;%s” service type already exists!</translation>
    </message>
    <message id="strtxtScaleDetail_094">
        <source>Czy na pewno chcesz usunąć typ serwisu &quot;%s&quot;?</source>
        <translation>Are you sure you want to delete the &quot;%s” service type?</translation>
    </message>
    <message id="strtxtScaleDetail_095">
        <source>Nie można usunąć typu serwisu &quot;%s&quot;</source>
        <translation>&quot;%s&quot; service type can’t be deleted!</translation>
    </message>
    <message id="strtxtScaleDetail_096">
        <source>Wybierz typ serwisu!</source>
        <translation>Select a service type!</translation>
    </message>
    <message id="strtxtScaleDetail_097">
        <source>Czy na pewno chcesz usunąć serwis &quot;%s&quot;?</source>
        <translation>Are you sure you want to delete the &quot;%s” service?</translation>
    </message>
    <message id="strtxtScaleDetail_098">
        <source>Nie można usunąć serwisu!</source>
        <translation>The service can’t be deleted!</translation>
    </message>
    <message id="strtxtScaleDetail_099">
        <source>Dodaj dane produkcji do wagi...</source>
        <translation>Add a production data to scale ...</translation>
    </message>
    <message id="strtxtScaleDetail_100">
        <source>Edytuj dane produkcji</source>
        <translation>Edit production data</translation>
    </message>
    <message id="strtxtScaleDetail_101">
        <source>Podaj nazwę dla koloru!</source>
        <translation>Provide a name for the colour!</translation>
    </message>
    <message id="strtxtScaleDetail_102">
        <source>Dodaj nowy kolor...</source>
        <translation>Add a new colour...</translation>
    </message>
    <message id="strtxtScaleDetail_103">
        <source>Edycja koloru - &quot;%s&quot;</source>
        <translation>Editing colour - &quot;%s&quot;</translation>
    </message>
    <message id="strtxtScaleDetail_104">
        <source>Kolor &quot;%s&quot; już istnieje!</source>
        <translation>&quot;%s” colour already exists!</translation>
    </message>
    <message id="strtxtScaleDetail_105">
        <source>Czy chcesz usunąć kolor &quot;%s&quot;?</source>
        <translation>Do you want to delete &quot;%s&quot; colour?</translation>
    </message>
    <message id="strtxtScaleDetail_106">
        <source>Nie można usunąć koloru &quot;%s&quot;</source>
        <translation>The &quot;%s” colour can’t be deleted!</translation>
    </message>
    <message id="strtxtScaleDetail_107">
        <source>Wybierz kolor!</source>
        <translation>Select a colour!</translation>
    </message>
    <message id="strtxtScaleDetail_108">
        <source>Data rozpoczęcia powinna być wcześniejsza niż data zakończenia!</source>
        <translation>The starting date should be earlier then the date of completion!</translation>
    </message>
    <message id="strtxtScaleDetail_109">
        <source>Czy chcesz usunąć dane produkcji?</source>
        <translation>Do you want to delete production data?</translation>
    </message>
    <message id="strtxtScaleDetail_110">
        <source>Nie mozna usunąć danych produkcji!</source>
        <translation>The production data can’t be deleted!</translation>
    </message>
    <message id="strtxtScaleDetail_111">
        <source>Wpisz wartość większą od 0!</source>
        <translation>Enter a value greater than 0!</translation>
    </message>
    <message id="strtxtSearchGlobal_001">
        <source>Wyszukiwarka</source>
        <translation>Browser</translation>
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
        <translation>Name</translation>
    </message>
    <message id="strtxtSearchGlobal_008">
        <source>Miasto</source>
        <translation>City</translation>
    </message>
    <message id="strtxtSearchGlobal_009">
        <source>Typ kontrahenta</source>
        <translation>Customer type</translation>
    </message>
    <message id="strtxtSearchGlobal_010">
        <source>Ulica</source>
        <translation>Street</translation>
    </message>
    <message id="strtxtSearchGlobal_011">
        <source>Kod pocztowy i poczta</source>
        <translation>Post code and post town</translation>
    </message>
    <message id="strtxtSearchGlobal_012">
        <source>Numer telefonu</source>
        <translation>Telephone number</translation>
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
        <translation>Note</translation>
    </message>
    <message id="strtxtSearchGlobal_016">
        <source>NIP</source>
        <translation>VAT ID</translation>
    </message>
    <message id="strtxtSearchGlobal_017">
        <source>Regon</source>
        <translation>CRO Cert.</translation>
    </message>
    <message id="strtxtSearchGlobal_018">
        <source>Strona WWW</source>
        <translation>Website</translation>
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
        <translation>Event type</translation>
    </message>
    <message id="strtxtSearchGlobal_023">
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message id="strtxtSearchGlobal_024">
        <source>Opis</source>
        <translation>Description</translation>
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
        <translation>Type</translation>
    </message>
    <message id="strtxtSearchGlobal_029">
        <source>Data od</source>
        <translation>Date from</translation>
    </message>
    <message id="strtxtSearchGlobal_030">
        <source>Data do</source>
        <translation>Date to</translation>
    </message>
    <message id="strtxtSearchGlobal_031">
        <source>Typ wagi</source>
        <translation>Scale type</translation>
    </message>
    <message id="strtxtSearchGlobal_032">
        <source>Kontrahent</source>
        <translation>Customer</translation>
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
        <translation>Date of completion</translation>
    </message>
    <message id="strtxtSearchGlobal_042">
        <source>Producent</source>
        <translation>Producer</translation>
    </message>
    <message id="strtxtSearchGlobal_043">
        <source>Typ czujnika</source>
        <translation>Sensor type</translation>
    </message>
    <message id="strtxtSearchGlobal_044">
        <source>Typ miernika</source>
        <translation>Indicator type</translation>
    </message>
    <message id="strtxtSearchGlobal_045">
        <source>Nośność</source>
        <translation>Load-bearing capacity</translation>
    </message>
    <message id="strtxtSearchGlobal_046">
        <source>Liczba czujników</source>
        <translation>Sensors number</translation>
    </message>
    <message id="strtxtSearchGlobal_047">
        <source>Długość kabla</source>
        <translation>Cable length</translation>
    </message>
    <message id="strtxtSearchGlobal_048">
        <source>Zatw. typu</source>
        <translation>Type approval</translation>
    </message>
    <message id="strtxtSearchGlobal_049">
        <source>Numer seryjny</source>
        <translation>Serial number</translation>
    </message>
    <message id="strtxtSearchGlobal_050">
        <source>(nr_seryjny containing cast(:NR_SERYJNY as varchar(255)))</source>
        <translation>(nr_seryjny containing cast(:NR_SERYJNY as varchar(255)))</translation>
    </message>
    <message id="strtxtSearchGlobal_051">
        <source>Rodzaj</source>
        <translation>Type</translation>
    </message>
    <message id="strtxtSearchGlobal_052">
        <source>(id_rodzaj = :ID_RODZAJ)</source>
        <translation>(id_rodzaj = :ID_RODZAJ)</translation>
    </message>
    <message id="strtxtSearchGlobal_053">
        <source>Zakres 2</source>
        <translation>Scope 2</translation>
    </message>
    <message id="strtxtSearchGlobal_054">
        <source>Zakres 3</source>
        <translation>Scope 3</translation>
    </message>
    <message id="strtxtSearchGlobal_055">
        <source>(region containing cast(:REGION as varchar(255)))</source>
        <translation>(region containing cast(:REGION as varchar(255)))</translation>
    </message>
    <message id="strtxtSearchGlobal_056">
        <source>Imię</source>
        <translation>Given name</translation>
    </message>
    <message id="strtxtSearchGlobal_057">
        <source>Nazwisko</source>
        <translation>Surname</translation>
    </message>
    <message id="strtxtSearchGlobal_058">
        <source>Telefon</source>
        <translation>Telephone</translation>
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
        <translation>No results to print!</translation>
    </message>
    <message id="strtxtSearchGlobal_063">
        <source>Do wydruku zaznacz przynajmniej jedną kolumnę!</source>
        <translation>Minimum one column should be selected for printing!</translation>
    </message>
    <message id="strtxtSearchGlobal_064">
        <source>Region</source>
        <translation>Region</translation>
    </message>
    <message id="strtxtSearchGlobal_065">
        <source>Autor</source>
        <translation>Author</translation>
    </message>
    <message id="strtxtSearchGlobal_066">
        <source>Nr zlecenia</source>
        <translation>Order No.</translation>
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
        <translation>File name</translation>
    </message>
    <message id="strtxtSearchGlobal_071">
        <source>Typ pliku</source>
        <translation>File type</translation>
    </message>
    <message id="strtxtSearchGlobal_072">
        <source>Data dodania</source>
        <translation>Date add</translation>
    </message>
    <message id="strtxtSearchGlobal_073">
        <source>Rozmiar [kB]</source>
        <translation>Size [kb]</translation>
    </message>
    <message id="strtxtUserDelete_001">
        <source>Czy chcesz usunąć użytkownika &quot;%s&quot;?</source>
        <translation>Do you want to delete &quot;%s&quot; user?</translation>
    </message>
    <message id="strtxtUserDelete_002">
        <source>Nie można usunąć użytkownika &quot;%s&quot;!</source>
        <translation>&quot;%s&quot; user can’t be deleted!</translation>
    </message>
    <message id="strtxtUserDelete_003">
        <source>Czy na pewno chcesz usunąć użytkownika &quot;%s&quot; z listy?</source>
        <translation>Are you sure you want to delete &quot;%s&quot; user from the list?</translation>
    </message>
    <message id="strtxtUserDelete_004">
        <source>Czy na pewno chcesz usunąć użytkownika &quot;%s %s&quot;?</source>
        <translation>Are you sure you want to delete &quot;%s %s&quot; user?</translation>
    </message>
    <message id="strtxtUserDelete_005">
        <source>Nie można usunąć użytkownika &quot;%s %s&quot;!</source>
        <translation>&quot;%s %s&quot; user can’t be deleted!</translation>
    </message>
    <message id="strtxtUserDelete_006">
        <source>Nie można usunąć aktualnie zalogowanego użytkownika!</source>
        <translation>Currently logged-in user user can’t be deleted!</translation>
    </message>
    <message id="strtxtUserDetail_001">
        <source>Użytkownik - %s</source>
        <translation>User - %s</translation>
    </message>
    <message id="strtxtUserDetail_002">
        <source>Użytkownik</source>
        <translation>User</translation>
    </message>
    <message id="strtxtUserDetail_003">
        <source>Użytkownik - &quot;%s&quot;</source>
        <translation>User - &quot;%s&quot;</translation>
    </message>
    <message id="strtxtUserDetail_004">
        <source>Użytkownik o podanym imieniu i nazwisku już istnieje!</source>
        <translation>A user with the given name and surname already exists!</translation>
    </message>
    <message id="strtxtUserDetail_005">
        <source>Użytkownik o podanym loginie już istnieje!</source>
        <translation>A user with the given login already exists!</translation>
    </message>
    <message id="strtxtUserDetail_006">
        <source>Podaj imię!</source>
        <translation>Provide given name!</translation>
    </message>
    <message id="strtxtUserDetail_007">
        <source>Podaj nazwisko!</source>
        <translation>Provide surname!</translation>
    </message>
    <message id="strtxtUserDetail_008">
        <source>Podaj login!</source>
        <translation>Provide login!</translation>
    </message>
    <message id="strtxtUserDetail_009">
        <source>Podaj hasło!</source>
        <translation>Provide password!</translation>
    </message>
    <message id="strtxtUserDetail_010">
        <source>Dodaj nowego użytkownika...</source>
        <translation>Add a new user...</translation>
    </message>
    <message id="strtxtUserDetail_011">
        <source>Edycja użytkownika - &quot;%s&quot;</source>
        <translation>Editing user - &quot;%s&quot;</translation>
    </message>
    <message id="strtxtUserDetail_012">
        <source>Nieprawidłowy login lub hasło!</source>
        <translation>Incorrect login or password!</translation>
    </message>
    <message id="strtxtUserDetail_013">
        <source>Użytkownik nieaktywny! Brak dostępu do programu!</source>
        <translation>Inactive user! No access to the program!</translation>
    </message>
    <message id="strtxtUserDetail_014">
        <source>Administrator</source>
        <translation>Administrator</translation>
    </message>
    <message id="strtxtUserDetail_015">
        <source>Ograniczony dostęp</source>
        <translation>Limited access</translation>
    </message>
    <message id="strtxtUserDetail_016">
        <source>Serwisant</source>
        <translation>Service technician</translation>
    </message>
    <message id="strtxtUserDetail_017">
        <source>Zmiana loginu wymaga nowego hasła. Podaj nowe hasło!</source>
        <translation>Changing the login needs a new password. Provide the new password!</translation>
    </message>
    <message id="strtxtUserPassword_001">
        <source>Zmiana hasła</source>
        <translation>Change password</translation>
    </message>
    <message id="strtxtUserPassword_002">
        <source>Podaj obecne hasło!</source>
        <translation>Provide the current password!</translation>
    </message>
    <message id="strtxtUserPassword_003">
        <source>Podaj nowe hasło!</source>
        <translation>Provide the new password!</translation>
    </message>
    <message id="strtxtUserPassword_004">
        <source>Powtórzone hasło różni się od nowego!</source>
        <translation>The repeated password differs from the new one!</translation>
    </message>
    <message id="strtxtUserPassword_005">
        <source>Obecne hasło jest nieprawidłowe!</source>
        <translation>The current password is wrong!</translation>
    </message>
    <message id="strtxtUserPassword_006">
        <source>Hasło zostało zmienione.</source>
        <translation>The password has been changed.</translation>
    </message>
    <message id="strtxtUserPassword_007">
        <source>Nie można zmienić hasła!</source>
        <translation>The password can’t be changed!</translation>
    </message>
    <message id="strtxtUserLogged_001">
        <source>Zalogowany użytkownik: %s</source>
        <translation>Logged-in user: %s</translation>
    </message>
    <message id="strtxtUserMaps_001">
        <source>Mapa użytkownika</source>
        <translation>User map</translation>
    </message>
    <message id="strtxtUserMaps_002">
        <source>Podczas pobierania danych wystąpił błąd!</source>
        <translation>Error occurred while downloading the data!</translation>
    </message>
    <message id="strtxtUserMaps_003">
        <source>użytkownicy</source>
        <translation>Users</translation>
    </message>
    <message id="strtxtUserMaps_004">
        <source>Wszyscy</source>
        <translation>All</translation>
    </message>
    <message id="strtxtUserMaps_005">
        <source>Kontrahent</source>
        <translation>Customer</translation>
    </message>
    <message id="strtxtUserMaps_006">
        <source>Producent</source>
        <translation>Producer</translation>
    </message>
    <message id="strtxtUserMaps_007">
        <source>Instalacja wagi</source>
        <translation>Scale installation</translation>
    </message>
    <message id="strtxtUserMaps_008">
        <source>Zdarzenie</source>
        <translation>Event</translation>
    </message>
    <message id="strtxtUserMaps_009">
        <source>Szansa</source>
        <translation>Chance</translation>
    </message>
    <message id="strtxtUserMaps_010">
        <source>Montaż</source>
        <translation>Installation</translation>
    </message>
    <message id="strtxtUserMaps_011">
        <source>Serwis</source>
        <translation>Service</translation>
    </message>
    <message id="strtxtUserMaps_012">
        <source>Legalizacja</source>
        <translation>Legalization</translation>
    </message>
    <message id="strtxtUserMaps_013">
        <source>Błąd wczytywania danych!</source>
        <translation>Data uploading error!</translation>
    </message>
    <message id="strtxtUserMaps_014">
        <source>Znaleziono %d rekordów w bazie danych</source>
        <translation>%d records found in the database</translation>
    </message>
    <message id="strtxtUserMaps_015">
        <source>Kilka zdarzeń</source>
        <translation>Several events</translation>
    </message>
    <message id="strtxtUserMaps_016">
        <source>Do zrobienia</source>
        <translation>To do</translation>
    </message>
    <message id="strtxtUserMaps_017">
        <source>Nr seryjny wagi:</source>
        <translation>Scale serial number:</translation>
    </message>
    <message id="strtxtUserMaps_018">
        <source>Nie umieszczono na mapie: %d</source>
        <translation>Not placed on the map: %d</translation>
    </message>
    <message id="strtxtUserMaps_019">
        <source>Brak połączenia z internetem: mapa bez podkładu</source>
        <translation>No Internet connection: the map is shown without its background</translation>
    </message>
    <message id="strtxt_NoteTooLong">
        <source>Treść notatki jest zbyt długa</source>
        <translation>The content of the note is too long</translation>
    </message>
    <message id="strtxt_SaveFailed">
        <source>Nie udało się zapisać danych. Przyczynę zapisano w dzienniku programu.</source>
        <translation>The data could not be saved. The cause was written to the program log.</translation>
    </message>
    <message id="strtxt_DeleteFailed">
        <source>Nie udało się usunąć rekordu. Przyczynę zapisano w dzienniku programu.</source>
        <translation>The record could not be deleted. The cause was written to the program log.</translation>
    </message>
    <message id="strtxt_LoadFailed">
        <source>Nie udało się odczytać danych. Przyczynę zapisano w dzienniku programu.</source>
        <translation>The data could not be read. The cause was written to the program log.</translation>
    </message>
    <message id="strtxt_ChangedMeanwhile">
        <source>Ten rekord został w międzyczasie zmieniony przez innego użytkownika. Wczytać go ponownie? Twoje zmiany zostaną utracone.</source>
        <translation>This record was changed by another user meanwhile. Reload it? Your changes will be lost.</translation>
    </message>
    <message id="strtxt_ConnectionLost">
        <source>Utracono połączenie z bazą danych. Pokazane dane mogą być nieaktualne; odśwież je po przywróceniu połączenia.</source>
        <translation>The connection to the database was lost. The data shown may be out of date; refresh it once the connection is back.</translation>
    </message>
    <message id="strtxt_MoveHasScales">
        <source>Nie można przenieść kontrahenta do szans, ponieważ ma przypisane wagi!</source>
        <translation>The customer can’t be moved to the chances while it has scales!</translation>
    </message>
    <message id="strtxtDbConnect_001">
        <source>Plik bazy danych „%s” nie istnieje.</source>
        <translation>The database file &quot;%s&quot; does not exist.</translation>
    </message>
    <message id="strtxtDbConnect_002">
        <source>Brak uprawnień do otwarcia pliku bazy danych „%s”.</source>
        <translation>No permission to open the database file &quot;%s&quot;.</translation>
    </message>
    <message id="strtxtDbConnect_003">
        <source>Plik „%s” nie jest plikiem bazy danych.</source>
        <translation>The file &quot;%s&quot; is not a database file.</translation>
    </message>
    <message id="strtxtDbConnect_004">
        <source>Plik bazy danych „%s” jest niekompletny lub uszkodzony.</source>
        <translation>The database file &quot;%s&quot; is incomplete or damaged.</translation>
    </message>
    <message id="strtxtDbConnect_005">
        <source>Plik bazy danych „%s” jest tylko do odczytu, a program musi w nim zapisywać.</source>
        <translation>The database file &quot;%s&quot; is read-only, and the program must write to it.</translation>
    </message>
    <message id="strtxtDbConnect_006">
        <source>Plik bazy danych „%s” jest już otwarty przez inny program lub serwer bazy danych.</source>
        <translation>The database file &quot;%s&quot; is already open in another program or a database server.</translation>
    </message>
    <message id="strtxtDbConnect_007">
        <source>Nie znaleziono serwera „%s”. Sprawdź nazwę lub adres IP hosta.</source>
        <translation>The server &quot;%s&quot; was not found. Check the host name or IP address.</translation>
    </message>
    <message id="strtxtDbConnect_008">
        <source>Serwer „%s” nie przyjmuje połączeń: serwer bazy danych nie działa lub nasłuchuje na innym porcie.</source>
        <translation>The server &quot;%s&quot; does not accept connections: the database server is not running or listens on another port.</translation>
    </message>
    <message id="strtxtDbConnect_009">
        <source>Serwer „%s” nie odpowiedział w ciągu %d s.</source>
        <translation>The server &quot;%s&quot; did not answer within %d s.</translation>
    </message>
    <message id="strtxtDbConnect_010">
        <source>Serwer bazy danych odrzucił użytkownika lub hasło serwera (nie jest to hasło logowania do programu).</source>
        <translation>The database server refused the user name or the server password (not the password of the program's login).</translation>
    </message>
    <message id="strtxtDbConnect_011">
        <source>Nie można odczytać serwera i bazy danych z pliku parametrów połączenia „%s”.</source>
        <translation>The server and the database cannot be read from the connection parameters file &quot;%s&quot;.</translation>
    </message>
    <message id="strtxtDbConnect_012">
        <source>Nie wskazano pliku parametrów połączenia.</source>
        <translation>No connection parameters file has been chosen.</translation>
    </message>
    <message id="strtxtDbConnect_013">
        <source>Komunikat silnika bazy danych:</source>
        <translation>Message of the database engine:</translation>
    </message>
    <message id="strtxtDbConnect_014">
        <source>Serwer bazy danych zgłosił błąd podczas sprawdzania użytkownika. Login i hasło nie zostały sprawdzone.</source>
        <translation>The database server reported an error while checking the user. The login and password were not checked.</translation>
    </message>
    <message id="strtxtDbConnect_015">
        <source>Trwa łączenie z bazą danych ...</source>
        <translation>Connecting to the database ...</translation>
    </message>
    <message id="strtxtDbConnect_016">
        <source>Podaj hasło użytkownika %s serwera bazy danych „%s”.</source>
        <translation>Enter the password of the user %s of the database server &quot;%s&quot;.</translation>
    </message>
    <message id="strtxtDbConnect_017">
        <source>Serwer odrzucił hasło. Podaj je ponownie.</source>
        <translation>The server refused the password. Enter it again.</translation>
    </message>
    <message id="strtxtAccessDenied">
        <source>Nie można wykonać operacji. Brak uprawnień!</source>
        <translation>The operation can’t be performed. No permission!</translation>
    </message>
    <message id="strtxtHelp_001">
        <source>Nie udało się uruchomić programu „%s”. Szczegóły zapisano w dzienniku programu.</source>
        <translation>The program “%s” could not be started. The details are in the program log.</translation>
    </message>
    <message id="strtxtHelp_002">
        <source>Program pomocy zdalnej nie jest ustawiony albo nie istnieje: „%s”. Ustaw go w oknie Ustawienia, na stronie „Pomoc zdalna”.</source>
        <translation>The remote support program is not set or does not exist: “%s”. Set it in the Settings window, on the “Remote support” page.</translation>
    </message>
    <message id="strtxtBackup_001">
        <source>Kopia zapasowa zapisana i sprawdzona: „%s”.</source>
        <translation>The backup was written and verified: “%s”.</translation>
    </message>
    <message id="strtxtBackup_002">
        <source>Folder kopii zapasowych nie istnieje: „%s”. Wybierz inny w oknie Ustawienia, na stronie „Kopie zapasowe”.</source>
        <translation>The backup folder does not exist: “%s”. Choose another one in the Settings window, on the “Backups” page.</translation>
    </message>
    <message id="strtxtBackup_003">
        <source>Nie można zapisywać w folderze kopii zapasowych: „%s”.</source>
        <translation>The backup folder cannot be written: “%s”.</translation>
    </message>
    <message id="strtxtBackup_004">
        <source>Zapis kopii zapasowej nie powiódł się (czy dysk jest pełny?). Niepełny plik usunięto, baza danych pozostała bez zmian. %s</source>
        <translation>Writing the backup failed (is the disk full?). The partial file was removed; the database was not changed. %s</translation>
    </message>
    <message id="strtxtBackup_005">
        <source>Przerwano. Niepełną pracę usunięto, baza danych pozostała bez zmian.</source>
        <translation>Stopped. The partial work was removed; the database was not changed.</translation>
    </message>
    <message id="strtxtBackup_006">
        <source>Serwer odrzucił hasło użytkownika SYSDBA.</source>
        <translation>The server refused the SYSDBA password.</translation>
    </message>
    <message id="strtxtBackup_007">
        <source>Nie można połączyć się z bazą danych. Szczegóły zapisano w dzienniku programu.</source>
        <translation>The database could not be reached. The details are in the program log.</translation>
    </message>
    <message id="strtxtBackup_008">
        <source>Serwer pozwala na to tylko swojemu administratorowi (SYSDBA).</source>
        <translation>The server allows this only to its administrator (SYSDBA).</translation>
    </message>
    <message id="strtxtBackup_009">
        <source>Kopia zapasowa nie odtwarza tych samych wierszy; zachowano ją jako „%s”. Szczegóły zapisano w dzienniku programu.</source>
        <translation>The backup does not restore to the same rows; it is kept as “%s”. The details are in the program log.</translation>
    </message>
    <message id="strtxtBackup_010">
        <source>Wybrany plik nie jest pełną kopią zapasową (jest ucięty albo uszkodzony). Niczego nie zmieniono.</source>
        <translation>The chosen file is not a complete backup (it is cut short or damaged). Nothing was changed.</translation>
    </message>
    <message id="strtxtBackup_011">
        <source>Baza danych „%s” już istnieje.</source>
        <translation>The database “%s” exists already.</translation>
    </message>
    <message id="strtxtBackup_012">
        <source>Odtworzona baza danych nie otwiera się jako pełna baza programu, więc ją usunięto. Obecna baza danych pozostała bez zmian.</source>
        <translation>The restored database does not open as a complete database of the program, so it was removed. The current database was not changed.</translation>
    </message>
    <message id="strtxtBackup_013">
        <source>Odtworzony plik nie mógł zająć miejsca bazy danych; baza danych pozostała bez zmian. %s</source>
        <translation>The restored file could not take the database’s place; the database was not changed. %s</translation>
    </message>
    <message id="strtxtBackup_014">
        <source>Silnik bazy danych zgłosił błąd. Szczegóły zapisano w dzienniku programu.</source>
        <translation>The database engine reported an error. The details are in the program log.</translation>
    </message>
    <message id="strtxtBackup_015">
        <source>Odtworzyć kopię zapasową z %s? Obecna baza danych zostanie zachowana jako „%s”, a program uruchomi się ponownie od logowania.</source>
        <translation>Restore the backup of %s? The current database is kept as “%s”, and the program starts again from the login.</translation>
    </message>
    <message id="strtxtBackup_016">
        <source>Odtworzyć kopię zapasową z %s do nowej bazy danych „%s” na serwerze %s? Obecna baza danych pozostanie bez zmian.</source>
        <translation>Restore the backup of %s into the new database “%s” on the server %s? The current database stays as it is.</translation>
    </message>
    <message id="strtxtBackup_017">
        <source>Kopię odtworzono do bazy danych „%s” na serwerze %s. Stanowiska będą jej używać, gdy wskaże ją ich plik parametrów połączenia.</source>
        <translation>The backup was restored into the database “%s” on the server %s. Workstations use it once their connection parameters file names it.</translation>
    </message>
    <message id="strtxtBackup_018">
        <source>Sprawdzenie bazy danych: błędów %d, ostrzeżeń %d. Rozmiar: %s. Różnica transakcji: %d. Ostatnia dobra kopia zapasowa: %s.</source>
        <translation>Database check: %d errors, %d warnings. Size: %s. Transaction gap: %d. Last good backup: %s.</translation>
    </message>
    <message id="strtxtBackup_019">
        <source>brak</source>
        <translation>none</translation>
    </message>
    <message id="strtxtBackup_020">
        <source>Kopia zapasowa bazy danych…</source>
        <translation>Backing up the database…</translation>
    </message>
    <message id="strtxtBackup_021">
        <source>Odtwarzanie kopii zapasowej…</source>
        <translation>Restoring the backup…</translation>
    </message>
    <message id="strtxtBackup_022">
        <source>Sprawdzanie bazy danych…</source>
        <translation>Checking the database…</translation>
    </message>
    <message id="strtxtBackup_023">
        <source>Nazwa nowej bazy danych na serwerze (ścieżka albo alias):</source>
        <translation>Name of the new database on the server (path or alias):</translation>
    </message>
    <message id="strtxtBackup_024">
        <source>Kopia przed zamknięciem (Anuluj: pomiń)…</source>
        <translation>Backup before closing (Cancel: skip)…</translation>
    </message>
    <message id="strtxtBackup_025">
        <source>Rozmiar: %s. Różnica transakcji: %d. Ostatnia dobra kopia zapasowa: %s.</source>
        <translation>Size: %s. Transaction gap: %d. Last good backup: %s.</translation>
    </message>
    <message id="strtxtRecall_001">
        <source>Zakres dat kończy się przed swoim początkiem. Popraw daty „od” i „do”.</source>
        <translation>The date range ends before it starts. Correct the dates “from” and “to”.</translation>
    </message>
    <message id="strtxtRecall_002">
        <source>Lista nie zawiera żadnej wagi.</source>
        <translation>The list holds no scale.</translation>
    </message>
    <message id="strtxtRecall_003">
        <source>Nieznany format pliku. Wybierz plik .xlsx, .csv albo .txt.</source>
        <translation>Unknown file format. Choose an .xlsx, .csv or .txt file.</translation>
    </message>
    <message id="strtxtRecall_004">
        <source>Nie udało się zapisać pliku „%s”.</source>
        <translation>The file “%s” could not be saved.</translation>
    </message>
    <message id="strtxtRecall_005">
        <source>Nie znaleziono szablonu wydruku albo nie udało się odczytać danych. Przyczynę zapisano w dzienniku programu.</source>
        <translation>The print template was not found or the data could not be read. The cause was written to the program log.</translation>
    </message>
    <message id="strtxtRecall_006">
        <source>Zaznacz wagi albo klientów na liście.</source>
        <translation>Select scales or customers in the list.</translation>
    </message>
    <message id="strtxtRecall_007">
        <source>Planowanie przerwano. Utworzono zdarzeń: %d, pominięto wag z zaplanowaną legalizacją: %d.</source>
        <translation>Planning stopped. Events created: %d, scales skipped that already had a planned verification: %d.</translation>
    </message>
    <message id="strtxtRecall_008">
        <source>Utworzono zdarzeń: %d. Pominięto wag z zaplanowaną legalizacją: %d.</source>
        <translation>Events created: %d. Scales skipped that already had a planned verification: %d.</translation>
    </message>
    <message id="strtxtRecall_009">
        <source>Klienci bez adresu siedziby: %d. Ich listy zawierają tylko dane, które istnieją.</source>
        <translation>Customers without a head office address: %d. Their letters hold only the details that exist.</translation>
    </message>
</context>
</TS>
