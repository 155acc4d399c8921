<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>search</name>
    <message id="TFormSearchGlobal.Caption">
        <source>Wyszukiwarka</source>
        <translation>Browser</translation>
    </message>
    <message id="TFormSearchGlobal.Title">
        <source>Wyszukaj...</source>
        <translation>Search...</translation>
    </message>
    <message id="TFormSearchGlobal.KindLabel">
        <source>Szukaj w</source>
        <translation>Search in</translation>
    </message>
    <message id="TFormSearchGlobal.KindCustomers">
        <source>Kontrahenci</source>
        <translation>Customers</translation>
    </message>
    <message id="TFormSearchGlobal.KindProducers">
        <source>Producenci</source>
        <translation>Producers</translation>
    </message>
    <message id="TFormSearchGlobal.KindScales">
        <source>Wagi</source>
        <translation>Scales</translation>
    </message>
    <message id="TFormSearchGlobal.KindEvents">
        <source>Zdarzenia</source>
        <translation>Events</translation>
    </message>
    <message id="TFormSearchGlobal.KindLegal">
        <source>Legalizacje</source>
        <translation>Legalization</translation>
    </message>
    <message id="TFormSearchGlobal.KindOrders">
        <source>Nr zlecenia</source>
        <translation>Order No.</translation>
    </message>
    <message id="TFormSearchGlobal.KindFiles">
        <source>Pliki</source>
        <translation>Files</translation>
    </message>
    <message id="TFormSearchGlobal.Name">
        <source>Nazwa</source>
        <translation>Name</translation>
    </message>
    <message id="TFormSearchGlobal.City">
        <source>Miasto</source>
        <translation>City</translation>
    </message>
    <message id="TFormSearchGlobal.Nip">
        <source>NIP</source>
        <translation>VAT ID</translation>
    </message>
    <message id="TFormSearchGlobal.ChkCustomers">
        <source>Kontrahenci</source>
        <translation>Customers</translation>
    </message>
    <message id="TFormSearchGlobal.ChkChances">
        <source>Szanse</source>
        <translation>Chances</translation>
    </message>
    <message id="TFormSearchGlobal.Type">
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message id="TFormSearchGlobal.Customer">
        <source>Kontrahent</source>
        <translation>Customer</translation>
    </message>
    <message id="TFormSearchGlobal.Serial">
        <source>Nr seryjny</source>
        <translation>Serial No.</translation>
    </message>
    <message id="TFormSearchGlobal.Region">
        <source>Region</source>
        <translation>Region</translation>
    </message>
    <message id="TFormSearchGlobal.RegionExact">
        <source>Region - dokładnie</source>
        <translation>Region (precisely)</translation>
    </message>
    <message id="TFormSearchGlobal.Producer">
        <source>Producent</source>
        <translation>Producer</translation>
    </message>
    <message id="TFormSearchGlobal.ScaleKind">
        <source>Rodzaj</source>
        <translation>Kind</translation>
    </message>
    <message id="TFormSearchGlobal.Capacity">
        <source>Nośność [kg]</source>
        <translation>Capacity [kg]</translation>
    </message>
    <message id="TFormSearchGlobal.CompletionDate">
        <source>Data realiz. (od - do)</source>
        <translation>Compl. date (from-to)</translation>
    </message>
    <message id="TFormSearchGlobal.Status">
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message id="TFormSearchGlobal.User">
        <source>Użytkownik</source>
        <translation>User</translation>
    </message>
    <message id="TFormSearchGlobal.Scale">
        <source>Waga</source>
        <translation>Scale</translation>
    </message>
    <message id="TFormSearchGlobal.Date">
        <source>Data (od - do)</source>
        <translation>Date (from-to)</translation>
    </message>
    <message id="TFormSearchGlobal.ScaleProducer">
        <source>Producent wagi</source>
        <translation>Scale producer</translation>
    </message>
    <message id="TFormSearchGlobal.ScaleType">
        <source>Typ wagi</source>
        <translation>Scale type</translation>
    </message>
    <message id="TFormSearchGlobal.OrderNo">
        <source>Nr zlecenia</source>
        <translation>Order No.</translation>
    </message>
    <message id="TFormSearchGlobal.Description">
        <source>Opis</source>
        <translation>Description</translation>
    </message>
    <message id="TFormSearchGlobal.Search">
        <source>Szukaj</source>
        <translation>Search</translation>
    </message>
    <message id="TFormSearchGlobal.SearchHint">
        <source>Wyszukaj...</source>
        <translation>Search...</translation>
    </message>
    <message id="TFormSearchGlobal.Open">
        <source>Otwórz</source>
        <translation>Open</translation>
    </message>
    <message id="TFormSearchGlobal.Print">
        <source>Drukuj</source>
        <translation>Print</translation>
    </message>
    <message id="TFormSearchGlobal.PrintHint">
        <source>Drukuj wyniki wyszukiwania</source>
        <translation>Print search results</translation>
    </message>
    <message id="TFormSearchGlobal.Save">
        <source>Zapisz jako Excel</source>
        <translation>Save as Excel</translation>
    </message>
    <message id="TFormSearchGlobal.Filter">
        <source>Filtrowanie</source>
        <translation>Filtering</translation>
    </message>
    <message id="TFormSearchGlobal.NoData">
        <source>Brak danych</source>
        <translation>No data</translation>
    </message>
    <message id="TFormSearchGlobal.SaveTitle">
        <source>Zapisz listę...</source>
        <translation>Save list...</translation>
    </message>
    <message id="TFormSearchGlobal.FilterXlsx">
        <source>Plik Excel (*.xlsx)</source>
        <translation>Excel file (*.xlsx)</translation>
    </message>
    <message id="TFormSearchGlobal.FilterCsv">
        <source>Plik CSV (*.csv)</source>
        <translation>CSV file (*.csv)</translation>
    </message>
    <message id="TFormSearchGlobal.FilterTxt">
        <source>Plik tekstowy (*.txt)</source>
        <translation>Text file (*.txt)</translation>
    </message>
    <message id="TFormSearchGlobal.UnknownExtension">
        <source>Wynik można zapisać tylko jako plik .xlsx, .csv lub .txt. Nic nie zapisano.</source>
        <translation>The result can be saved only as an .xlsx, .csv or .txt file. Nothing was saved.</translation>
    </message>
    <message id="TFormSearchGlobal.SaveFailed">
        <source>Nie udało się zapisać pliku %s. Poprzednia zawartość pliku nie została zmieniona.</source>
        <translation>The file %s could not be saved. Its previous contents were left unchanged.</translation>
    </message>
    <message id="TFormSearchGlobal.OpenUnavailable">
        <source>Okno tego rekordu nie jest jeszcze dostępne w programie.</source>
        <translation>The window of this record is not available in the program yet.</translation>
    </message>
    <message id="TFormSearchGlobalPrint.Caption">
        <source>Ustawienia wydruku</source>
        <translation>Printing settings</translation>
    </message>
    <message id="TFormSearchGlobalPrint.Title">
        <source>Wybierz listę kolumn do wydruku</source>
        <translation>Choose a list of columns to print</translation>
    </message>
    <message id="TFormSearchGlobalPrint.List">
        <source>Kolumny do wydruku</source>
        <translation>Columns to print</translation>
    </message>
    <message id="TFormSearchGlobalPrint.Column">
        <source>Nazwa kolumny</source>
        <translation>Column name</translation>
    </message>
    <message id="TFormSearchGlobalPrint.Ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="TFormSearchGlobalPrint.Cancel">
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
</context>
</TS>
