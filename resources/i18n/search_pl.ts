<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>search</name>
    <message id="TFormSearchGlobal.Caption">
        <source>Wyszukiwarka</source>
        <translation>Wyszukiwarka</translation>
    </message>
    <message id="TFormSearchGlobal.Title">
        <source>Wyszukaj...</source>
        <translation>Wyszukaj...</translation>
    </message>
    <message id="TFormSearchGlobal.KindLabel">
        <source>Szukaj w</source>
        <translation>Szukaj w</translation>
    </message>
    <message id="TFormSearchGlobal.KindCustomers">
        <source>Kontrahenci</source>
        <translation>Kontrahenci</translation>
    </message>
    <message id="TFormSearchGlobal.KindProducers">
        <source>Producenci</source>
        <translation>Producenci</translation>
    </message>
    <message id="TFormSearchGlobal.KindScales">
        <source>Wagi</source>
        <translation>Wagi</translation>
    </message>
    <message id="TFormSearchGlobal.KindEvents">
        <source>Zdarzenia</source>
        <translation>Zdarzenia</translation>
    </message>
    <message id="TFormSearchGlobal.KindLegal">
        <source>Legalizacje</source>
        <translation>Legalizacje</translation>
    </message>
    <message id="TFormSearchGlobal.KindOrders">
        <source>Nr zlecenia</source>
        <translation>Nr zlecenia</translation>
    </message>
    <message id="TFormSearchGlobal.KindFiles">
        <source>Pliki</source>
        <translation>Pliki</translation>
    </message>
    <message id="TFormSearchGlobal.Name">
        <source>Nazwa</source>
        <translation>Nazwa</translation>
    </message>
    <message id="TFormSearchGlobal.City">
        <source>Miasto</source>
        <translation>Miasto</translation>
    </message>
    <message id="TFormSearchGlobal.Nip">
        <source>NIP</source>
        <translation>NIP</translation>
    </message>
    <message id="TFormSearchGlobal.ChkCustomers">
        <source>Kontrahenci</source>
        <translation>Kontrahenci</translation>
    </message>
    <message id="TFormSearchGlobal.ChkChances">
        <source>Szanse</source>
        <translation>Szanse</translation>
    </message>
    <message id="TFormSearchGlobal.Type">
        <source>Typ</source>
        <translation>Typ</translation>
    </message>
    <message id="TFormSearchGlobal.Customer">
        <source>Kontrahent</source>
        <translation>Kontrahent</translation>
    </message>
    <message id="TFormSearchGlobal.Serial">
        <source>Nr seryjny</source>
        <translation>Nr seryjny</translation>
    </message>
    <message id="TFormSearchGlobal.Region">
        <source>Region</source>
        <translation>Region</translation>
    </message>
    <message id="TFormSearchGlobal.RegionExact">
        <source>Region - dokładnie</source>
        <translation>Region - dokładnie</translation>
    </message>
    <message id="TFormSearchGlobal.Producer">
        <source>Producent</source>
        <translation>Producent</translation>
    </message>
    <message id="TFormSearchGlobal.ScaleKind">
        <source>Rodzaj</source>
        <translation>Rodzaj</translation>
    </message>
    <message id="TFormSearchGlobal.Capacity">
        <source>Nośność [kg]</source>
        <translation>Nośność [kg]</translation>
    </message>
    <message id="TFormSearchGlobal.CompletionDate">
        <source>Data realiz. (od - do)</source>
        <translation>Data realiz. (od - do)</translation>
    </message>
    <message id="TFormSearchGlobal.Status">
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message id="TFormSearchGlobal.User">
        <source>Użytkownik</source>
        <translation>Użytkownik</translation>
    </message>
    <message id="TFormSearchGlobal.Scale">
        <source>Waga</source>
        <translation>Waga</translation>
    </message>
    <message id="TFormSearchGlobal.Date">
        <source>Data (od - do)</source>
        <translation>Data (od - do)</translation>
    </message>
    <message id="TFormSearchGlobal.ScaleProducer">
        <source>Producent wagi</source>
        <translation>Producent wagi</translation>
    </message>
    <message id="TFormSearchGlobal.ScaleType">
        <source>Typ wagi</source>
        <translation>Typ wagi</translation>
    </message>
    <message id="TFormSearchGlobal.OrderNo">
        <source>Nr zlecenia</source>
        <translation>Nr zlecenia</translation>
    </message>
    <message id="TFormSearchGlobal.Description">
        <source>Opis</source>
        <translation>Opis</translation>
    </message>
    <message id="TFormSearchGlobal.Search">
        <source>Szukaj</source>
        <translation>Szukaj</translation>
    </message>
    <message id="TFormSearchGlobal.SearchHint">
        <source>Wyszukaj...</source>
        <translation>Wyszukaj...</translation>
    </message>
    <message id="TFormSearchGlobal.Open">
        <source>Otwórz</source>
        <translation>Otwórz</translation>
    </message>
    <message id="TFormSearchGlobal.Print">
        <source>Drukuj</source>
        <translation>Drukuj</translation>
    </message>
    <message id="TFormSearchGlobal.PrintHint">
        <source>Drukuj wyniki wyszukiwania</source>
        <translation>Drukuj wyniki wyszukiwania</translation>
    </message>
    <message id="TFormSearchGlobal.Save">
        <source>Zapisz jako Excel</source>
        <translation>Zapisz jako Excel</translation>
    </message>
    <message id="TFormSearchGlobal.Filter">
        <source>Filtrowanie</source>
        <translation>Filtrowanie</translation>
    </message>
    <message id="TFormSearchGlobal.NoData">
        <source>Brak danych</source>
        <translation>Brak danych</translation>
    </message>
    <message id="TFormSearchGlobal.SaveTitle">
        <source>Zapisz listę...</source>
        <translation>Zapisz listę...</translation>
    </message>
    <message id="TFormSearchGlobal.FilterXlsx">
        <source>Plik Excel (*.xlsx)</source>
        <translation>Plik Excel (*.xlsx)</translation>
    </message>
    <message id="TFormSearchGlobal.FilterCsv">
        <source>Plik CSV (*.csv)</source>
        <translation>Plik CSV (*.csv)</translation>
    </message>
    <message id="TFormSearchGlobal.FilterTxt">
        <source>Plik tekstowy (*.txt)</source>
        <translation>Plik tekstowy (*.txt)</translation>
    </message>
    <message id="TFormSearchGlobal.UnknownExtension">
        <source>Wynik można zapisać tylko jako plik .xlsx, .csv lub .txt. Nic nie zapisano.</source>
        <translation>Wynik można zapisać tylko jako plik .xlsx, .csv lub .txt. Nic nie zapisano.</translation>
    </message>
    <message id="TFormSearchGlobal.SaveFailed">
        <source>Nie udało się zapisać pliku %s. Poprzednia zawartość pliku nie została zmieniona.</source>
        <translation>Nie udało się zapisać pliku %s. Poprzednia zawartość pliku nie została zmieniona.</translation>
    </message>
    <message id="TFormSearchGlobal.OpenUnavailable">
        <source>Okno tego rekordu nie jest jeszcze dostępne w programie.</source>
        <translation>Okno tego rekordu nie jest jeszcze dostępne w programie.</translation>
    </message>
    <message id="TFormSearchGlobalPrint.Caption">
        <source>Ustawienia wydruku</source>
        <translation>Ustawienia wydruku</translation>
    </message>
    <message id="TFormSearchGlobalPrint.Title">
        <source>Wybierz listę kolumn do wydruku</source>
        <translation>Wybierz listę kolumn do wydruku</translation>
    </message>
    <message id="TFormSearchGlobalPrint.List">
        <source>Kolumny do wydruku</source>
        <translation>Kolumny do wydruku</translation>
    </message>
    <message id="TFormSearchGlobalPrint.Column">
        <source>Nazwa kolumny</source>
        <translation>Nazwa kolumny</translation>
    </message>
    <message id="TFormSearchGlobalPrint.Ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="TFormSearchGlobalPrint.Cancel">
        <source>Anuluj</source>
        <translation>Anuluj</translation>
    </message>
</context>
</TS>
