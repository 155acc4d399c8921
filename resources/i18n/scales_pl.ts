<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>scales</name>
    <message id="TFormScaleLegalTypeList.Caption">
        <source>Lista typów legalizacji</source>
        <translation>Lista typów legalizacji</translation>
    </message>
    <message id="TFormScaleLegalTypeList.ColumnMonths">
        <source>Ważność w miesiącach</source>
        <translation>Ważność w miesiącach</translation>
    </message>
    <message id="TFormScaleLegalTypeList.ColumnRange">
        <source>Zakres ważności</source>
        <translation>Zakres ważności</translation>
    </message>
    <message id="TFormScaleLegalTypeDetail.Header">
        <source>Typ legalizacji</source>
        <translation>Typ legalizacji</translation>
    </message>
    <message id="TFormScaleLegalTypeDetail.Months">
        <source>Ważność w miesiącach:</source>
        <translation>Ważność w miesiącach:</translation>
    </message>
    <message id="TFormScaleLegalTypeDetail.Range">
        <source>Zakres ważności:</source>
        <translation>Zakres ważności:</translation>
    </message>
    <message id="TFormScaleLegalTypeDetail.Example">
        <source>Przykład</source>
        <translation>Przykład</translation>
    </message>
    <message id="TFormScaleLegalTypeDetail.ExampleStart">
        <source>Data bieżąca (początek legalizacji)</source>
        <translation>Data bieżąca (początek legalizacji)</translation>
    </message>
    <message id="TFormScaleLegalTypeDetail.ExampleExpiry">
        <source>Data końca legalizacji</source>
        <translation>Data końca legalizacji</translation>
    </message>
    <message id="TFormScaleLegalDetail.DateStart">
        <source>Data od:</source>
        <translation>Data od:</translation>
    </message>
    <message id="TFormScaleLegalDetail.DateStop">
        <source>Data do:</source>
        <translation>Data do:</translation>
    </message>
    <message id="TFormScaleLegalDetail.LegalType">
        <source>Typ legalizacji:</source>
        <translation>Typ legalizacji:</translation>
    </message>
    <message id="TFormScaleLegalDetail.Status">
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message id="TFormScaleLegalDetail.OrderNumber">
        <source>Nr zlecenia:</source>
        <translation>Nr zlecenia:</translation>
    </message>
    <message id="TFormScaleLegalDetail.Note">
        <source>Notatka:</source>
        <translation>Notatka:</translation>
    </message>
    <message id="TFormScaleLegalDetail.Ok">
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message id="TFormScaleLegalDetail.Cancel">
        <source>Anuluj</source>
        <translation>Anuluj</translation>
    </message>
    <message id="TScalePeopleList.Column">
        <source>Lista osób</source>
        <translation>Lista osób</translation>
    </message>
    <message id="TScalePeopleList.Add">
        <source>Dodaj</source>
        <translation>Dodaj</translation>
    </message>
    <message id="TScalePeopleList.Remove">
        <source>Usuń</source>
        <translation>Usuń</translation>
    </message>
    <message id="TScaleLegalPanel.Caption">
        <source>Legalizacje</source>
        <translation>Legalizacje</translation>
    </message>
    <message id="TScaleLegalPanel.Add">
        <source>Dodaj</source>
        <translation>Dodaj</translation>
    </message>
    <message id="TScaleLegalPanel.Edit">
        <source>Edytuj</source>
        <translation>Edytuj</translation>
    </message>
    <message id="TScaleLegalPanel.Delete">
        <source>Usuń</source>
        <translation>Usuń</translation>
    </message>
    <message id="TScaleLegalPanel.Print">
        <source>Drukuj</source>
        <translation>Drukuj</translation>
    </message>
    <message id="TScaleLegalPanel.Group">
        <source>Legalizacja</source>
        <translation>Legalizacja</translation>
    </message>
    <message id="TScaleLegalPanel.LegalType">
        <source>Typ legalizacji:</source>
        <translation>Typ legalizacji:</translation>
    </message>
    <message id="TScaleLegalPanel.Status">
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message id="TScaleLegalPanel.DateStart">
        <source>Data od:</source>
        <translation>Data od:</translation>
    </message>
    <message id="TScaleLegalPanel.DateStop">
        <source>Data do:</source>
        <translation>Data do:</translation>
    </message>
    <message id="TScaleLegalPanel.OrderNumber">
        <source>Nr zlecenia:</source>
        <translation>Nr zlecenia:</translation>
    </message>
    <message id="TScaleLegalPanel.Note">
        <source>Notatka:</source>
        <translation>Notatka:</translation>
    </message>
    <message id="TFormFileTypeList.Caption">
        <source>Lista typów plików</source>
        <translation>Lista typów plików</translation>
    </message>
    <message id="TFormFileTypeDetail.Header">
        <source>Typ pliku</source>
        <translation>Typ pliku</translation>
    </message>
    <message id="TFormFileDetail.Name">
        <source>Nazwa:</source>
        <translation>Nazwa:</translation>
    </message>
    <message id="TFormFileDetail.FileType">
        <source>Typ pliku:</source>
        <translation>Typ pliku:</translation>
    </message>
    <message id="TFormFileDetail.Note">
        <source>Opis:</source>
        <translation>Opis:</translation>
    </message>
    <message id="TFormFileDetail.ChooseTitle">
        <source>Wybierz plik...</source>
        <translation>Wybierz plik...</translation>
    </message>
    <message id="TFormFileDetail.ChooseFilter">
        <source>Wszystkie pliki (*)</source>
        <translation>Wszystkie pliki (*)</translation>
    </message>
    <message id="TFormFileDetail.FileTypes">
        <source>Lista typów plików...</source>
        <translation>Lista typów plików...</translation>
    </message>
    <message id="TFormFileDetail.Ok">
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message id="TFormFileDetail.Cancel">
        <source>Anuluj</source>
        <translation>Anuluj</translation>
    </message>
    <message id="TFormFilePathDetail.Caption">
        <source>Ścieżka do pliku...</source>
        <translation>Ścieżka do pliku...</translation>
    </message>
    <message id="TFormFilePathDetail.Path">
        <source>Ścieżka do folderu</source>
        <translation>Ścieżka do folderu</translation>
    </message>
    <message id="TFormFilePathDetail.ChooseTitle">
        <source>Wskaż folder</source>
        <translation>Wskaż folder</translation>
    </message>
    <message id="TFormFilePathDetail.Ok">
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message id="TFormFilePathDetail.Cancel">
        <source>Anuluj</source>
        <translation>Anuluj</translation>
    </message>
    <message id="TFilesPanel.Add">
        <source>Dodaj</source>
        <translation>Dodaj</translation>
    </message>
    <message id="TFilesPanel.Edit">
        <source>Edytuj</source>
        <translation>Edytuj</translation>
    </message>
    <message id="TFilesPanel.Delete">
        <source>Usuń</source>
        <translation>Usuń</translation>
    </message>
    <message id="TFilesPanel.Open">
        <source>Otwórz</source>
        <translation>Otwórz</translation>
    </message>
    <message id="TFilesPanel.EditedHint">
        <source>Zmieniony po otwarciu, jeszcze nie zapisany w bazie (Aktualizuj)</source>
        <translation>Zmieniony po otwarciu, jeszcze nie zapisany w bazie (Aktualizuj)</translation>
    </message>
    <message id="TFilesPanel.Save">
        <source>Zapisz</source>
        <translation>Zapisz</translation>
    </message>
    <message id="TFilesPanel.Update">
        <source>Aktualizuj</source>
        <translation>Aktualizuj</translation>
    </message>
    <message id="TFilesPanel.ChangePath">
        <source>Zmień ścieżkę</source>
        <translation>Zmień ścieżkę</translation>
    </message>
    <message id="TFilesPanel.ColumnName">
        <source>Nazwa</source>
        <translation>Nazwa</translation>
    </message>
    <message id="TFilesPanel.ColumnFileType">
        <source>Typ pliku</source>
        <translation>Typ pliku</translation>
    </message>
    <message id="TFilesPanel.ColumnNote">
        <source>Opis</source>
        <translation>Opis</translation>
    </message>
    <message id="TFilesPanel.ColumnSize">
        <source>Rozmiar [kB]</source>
        <translation>Rozmiar [kB]</translation>
    </message>
    <message id="TFilesPanel.ColumnDate">
        <source>Data modyfikacji</source>
        <translation>Data modyfikacji</translation>
    </message>
    <message id="TFilesPanel.SaveAsTitle">
        <source>Zapisz plik jako...</source>
        <translation>Zapisz plik jako...</translation>
    </message>
    <message id="TFormScaleDetail.GroupData">
        <source>Dane</source>
        <translation>Dane</translation>
    </message>
    <message id="TFormScaleDetail.GroupAddress">
        <source>Adres instalacji</source>
        <translation>Adres instalacji</translation>
    </message>
    <message id="TFormScaleDetail.Producer">
        <source>Producent:</source>
        <translation>Producent:</translation>
    </message>
    <message id="TFormScaleDetail.Customer">
        <source>Kontrahent:</source>
        <translation>Kontrahent:</translation>
    </message>
    <message id="TFormScaleDetail.Type">
        <source>Typ wagi:</source>
        <translation>Typ wagi:</translation>
    </message>
    <message id="TFormScaleDetail.Kind">
        <source>Rodzaj wagi:</source>
        <translation>Rodzaj wagi:</translation>
    </message>
    <message id="TFormScaleDetail.Symbol">
        <source>Zatwierdzenie typu:</source>
        <translation>Zatwierdzenie typu:</translation>
    </message>
    <message id="TFormScaleDetail.Serial">
        <source>Nr seryjny:</source>
        <translation>Nr seryjny:</translation>
    </message>
    <message id="TFormScaleDetail.Weight">
        <source>Nośność [kg]:</source>
        <translation>Nośność [kg]:</translation>
    </message>
    <message id="TFormScaleDetail.SensorType">
        <source>Typ czujnika:</source>
        <translation>Typ czujnika:</translation>
    </message>
    <message id="TFormScaleDetail.MeasType">
        <source>Typ miernika:</source>
        <translation>Typ miernika:</translation>
    </message>
    <message id="TFormScaleDetail.Status">
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message id="TFormScaleDetail.Sensors">
        <source>Liczba czujników:</source>
        <translation>Liczba czujników:</translation>
    </message>
    <message id="TFormScaleDetail.Cable">
        <source>Długość kabla [m]:</source>
        <translation>Długość kabla [m]:</translation>
    </message>
    <message id="TFormScaleDetail.Date">
        <source>Data realizacji:</source>
        <translation>Data realizacji:</translation>
    </message>
    <message id="TFormScaleDetail.Contact">
        <source>Osoba kontaktowa:</source>
        <translation>Osoba kontaktowa:</translation>
    </message>
    <message id="TFormScaleDetail.Attributes">
        <source>Atrybuty:</source>
        <translation>Atrybuty:</translation>
    </message>
    <message id="TFormScaleDetail.BtnAttributes">
        <source>Lista atrybutów...</source>
        <translation>Lista atrybutów...</translation>
    </message>
    <message id="TFormScaleDetail.Street">
        <source>Ulica i numer:</source>
        <translation>Ulica i numer:</translation>
    </message>
    <message id="TFormScaleDetail.Post">
        <source>Kod i poczta:</source>
        <translation>Kod i poczta:</translation>
    </message>
    <message id="TFormScaleDetail.City">
        <source>Miasto:</source>
        <translation>Miasto:</translation>
    </message>
    <message id="TFormScaleDetail.BtnCopyAddress">
        <source>Kopiuj adres siedziby</source>
        <translation>Kopiuj adres siedziby</translation>
    </message>
    <message id="TFormScaleDetail.BtnCopyAddress.Hint">
        <source>Kopiuj adres siedziby do adresu instalacji wagi</source>
        <translation>Kopiuj adres siedziby do adresu instalacji wagi</translation>
    </message>
    <message id="TFormScaleDetail.Note">
        <source>Notatka:</source>
        <translation>Notatka:</translation>
    </message>
    <message id="TFormScaleDetail.Ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="TFormScaleDetail.Cancel">
        <source>Anuluj</source>
        <translation>Anuluj</translation>
    </message>
    <message id="TFormScaleList.Caption">
        <source>Lista wag</source>
        <translation>Lista wag</translation>
    </message>
    <message id="TFormScaleList.actSearch">
        <source>Szukaj</source>
        <translation>Szukaj</translation>
    </message>
    <message id="TFormScaleList.actRefresh">
        <source>Odśwież</source>
        <translation>Odśwież</translation>
    </message>
    <message id="TFormScaleList.actAdd">
        <source>Dodaj</source>
        <translation>Dodaj</translation>
    </message>
    <message id="TFormScaleList.actEdit">
        <source>Edytuj</source>
        <translation>Edytuj</translation>
    </message>
    <message id="TFormScaleList.actDelete">
        <source>Usuń</source>
        <translation>Usuń</translation>
    </message>
    <message id="TFormScaleList.actOpen">
        <source>Otwórz</source>
        <translation>Otwórz</translation>
    </message>
    <message id="TFormScaleList.SearchLabel">
        <source>Szukaj (Typ):</source>
        <translation>Szukaj (Typ):</translation>
    </message>
    <message id="TFormScaleList.Ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="TFormScaleList.Cancel">
        <source>Anuluj</source>
        <translation>Anuluj</translation>
    </message>
    <message id="TFormScaleList.ColTYP">
        <source>Typ</source>
        <translation>Typ</translation>
    </message>
    <message id="TFormScaleList.ColRODZAJ">
        <source>Rodzaj</source>
        <translation>Rodzaj</translation>
    </message>
    <message id="TFormScaleList.ColMIASTO">
        <source>Miasto</source>
        <translation>Miasto</translation>
    </message>
    <message id="TFormScaleList.ColPRODUCENT">
        <source>Producent</source>
        <translation>Producent</translation>
    </message>
    <message id="TFormScaleList.ColKLIENT">
        <source>Kontrahent</source>
        <translation>Kontrahent</translation>
    </message>
    <message id="TFormScaleList.ColSTATUS">
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message id="TFormScaleList.ColDATA_REALIZACJI">
        <source>Data realizacji</source>
        <translation>Data realizacji</translation>
    </message>
    <message id="TFormScaleList.ColNOTATKA">
        <source>Notatka</source>
        <translation>Notatka</translation>
    </message>
    <message id="TFormScaleList.ColNR_SERYJNY">
        <source>Nr seryjny</source>
        <translation>Nr seryjny</translation>
    </message>
    <message id="TFormScaleList.ColNOSNOSC">
        <source>Nośność [kg]</source>
        <translation>Nośność [kg]</translation>
    </message>
    <message id="TFormScaleList.ColNOSNOSC_2">
        <source>Zakres 2</source>
        <translation>Zakres 2</translation>
    </message>
    <message id="TFormScaleList.ColNOSNOSC_3">
        <source>Zakres 3</source>
        <translation>Zakres 3</translation>
    </message>
    <message id="TFormScaleList.ColSYMBOL">
        <source>Zatw. typu</source>
        <translation>Zatw. typu</translation>
    </message>
    <message id="TFormScale.TabData">
        <source>Dane</source>
        <translation>Dane</translation>
    </message>
    <message id="TFormScale.TabLegal">
        <source>Legalizacje</source>
        <translation>Legalizacje</translation>
    </message>
    <message id="TFormScale.TabFiles">
        <source>Pliki</source>
        <translation>Pliki</translation>
    </message>
    <message id="TFormScale.TabEvents">
        <source>Zdarzenia</source>
        <translation>Zdarzenia</translation>
    </message>
    <message id="TFormScale.TabAssembly">
        <source>Montaż</source>
        <translation>Montaż</translation>
    </message>
    <message id="TFormScale.TabService">
        <source>Serwis</source>
        <translation>Serwis</translation>
    </message>
    <message id="TFormScale.TabProduction">
        <source>Produkcja</source>
        <translation>Produkcja</translation>
    </message>
    <message id="TFormScale.Caption">
        <source>Waga:</source>
        <translation>Waga:</translation>
    </message>
    <message id="TFormScale.Producer">
        <source>Producent:</source>
        <translation>Producent:</translation>
    </message>
    <message id="TFormScale.Customer">
        <source>Kontrahent:</source>
        <translation>Kontrahent:</translation>
    </message>
    <message id="TFormScale.Symbol">
        <source>Zatwierdzenie typu:</source>
        <translation>Zatwierdzenie typu:</translation>
    </message>
    <message id="TFormScale.Serial">
        <source>Nr seryjny:</source>
        <translation>Nr seryjny:</translation>
    </message>
    <message id="TFormScale.Date">
        <source>Data realizacji:</source>
        <translation>Data realizacji:</translation>
    </message>
    <message id="TFormScale.Sensors">
        <source>Liczba czujników:</source>
        <translation>Liczba czujników:</translation>
    </message>
    <message id="TFormScale.Cable">
        <source>Długość kabla [m]:</source>
        <translation>Długość kabla [m]:</translation>
    </message>
    <message id="TFormScale.Capacity">
        <source>Nośność [kg]:</source>
        <translation>Nośność [kg]:</translation>
    </message>
    <message id="TFormScale.SensorType">
        <source>Typ czujnika:</source>
        <translation>Typ czujnika:</translation>
    </message>
    <message id="TFormScale.MeasType">
        <source>Typ miernika:</source>
        <translation>Typ miernika:</translation>
    </message>
    <message id="TFormScale.TypeKind">
        <source>Typ i rodzaj:</source>
        <translation>Typ i rodzaj:</translation>
    </message>
    <message id="TFormScale.Status">
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message id="TFormScale.Street">
        <source>Ulica:</source>
        <translation>Ulica:</translation>
    </message>
    <message id="TFormScale.City">
        <source>Miasto:</source>
        <translation>Miasto:</translation>
    </message>
    <message id="TFormScale.Post">
        <source>Poczta:</source>
        <translation>Poczta:</translation>
    </message>
    <message id="TFormScale.Note">
        <source>Notatka:</source>
        <translation>Notatka:</translation>
    </message>
    <message id="TFormScale.Contact">
        <source>Osoba kontaktowa:</source>
        <translation>Osoba kontaktowa:</translation>
    </message>
    <message id="TFormScale.ColAttributes">
        <source>Atrytuty</source>
        <translation>Atrytuty</translation>
    </message>
    <message id="TFormScale.ColEventDate">
        <source>Data</source>
        <translation>Data</translation>
    </message>
    <message id="TFormScale.ColEventType">
        <source>Typ zdarzenia</source>
        <translation>Typ zdarzenia</translation>
    </message>
    <message id="TFormScale.ColEventStatus">
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message id="TFormScale.ColEventNote">
        <source>Opis</source>
        <translation>Opis</translation>
    </message>
    <message id="TFormScale.actEdit">
        <source>Edytuj</source>
        <translation>Edytuj</translation>
    </message>
    <message id="TFormScale.actPrint">
        <source>Drukuj</source>
        <translation>Drukuj</translation>
    </message>
    <message id="TFormScale.actCustomer">
        <source>Kontrahent</source>
        <translation>Kontrahent</translation>
    </message>
    <message id="TFormScale.actProducer">
        <source>Producent</source>
        <translation>Producent</translation>
    </message>
    <message id="TFormScale.actMap">
        <source>Pokaż na mapie</source>
        <translation>Pokaż na mapie</translation>
    </message>
    <message id="TFormScale.actEventAdd">
        <source>Dodaj</source>
        <translation>Dodaj</translation>
    </message>
    <message id="TFormScale.actEventEdit">
        <source>Edytuj</source>
        <translation>Edytuj</translation>
    </message>
    <message id="TFormScale.actEventShow">
        <source>Pokaż okno</source>
        <translation>Pokaż okno</translation>
    </message>
    <message id="TFormScale.actEventPrint">
        <source>Drukuj</source>
        <translation>Drukuj</translation>
    </message>
    <message id="TFormScale.actEventDelete">
        <source>Usuń</source>
        <translation>Usuń</translation>
    </message>
    <message id="TFormScaleStatusList.Caption">
        <source>Lista statusów wag</source>
        <translation>Lista statusów wag</translation>
    </message>
    <message id="TFormScaleStatusDetail.Header">
        <source>Status wagi</source>
        <translation>Status wagi</translation>
    </message>
    <message id="TFormScaleSensorTypeList.Caption">
        <source>Lista typów czujników</source>
        <translation>Lista typów czujników</translation>
    </message>
    <message id="TFormScaleSensorTypeDetail.Header">
        <source>Typ czujnika</source>
        <translation>Typ czujnika</translation>
    </message>
    <message id="TFormScaleMeasTypeList.Caption">
        <source>Lista typów mierników</source>
        <translation>Lista typów mierników</translation>
    </message>
    <message id="TFormScaleMeasTypeDetail.Header">
        <source>Typ miernika</source>
        <translation>Typ miernika</translation>
    </message>
    <message id="TFormScaleServiceTypeList.Caption">
        <source>Lista typów serwisu</source>
        <translation>Lista typów serwisu</translation>
    </message>
    <message id="TFormScaleServiceTypeDetail.Header">
        <source>Typ serwisu</source>
        <translation>Typ serwisu</translation>
    </message>
    <message id="TFormScaleColorList.Caption">
        <source>Lista kolorów</source>
        <translation>Lista kolorów</translation>
    </message>
    <message id="TFormScaleColorDetail.Header">
        <source>Kolor</source>
        <translation>Kolor</translation>
    </message>
    <message id="TFormScaleWeightList.Caption">
        <source>Lista nośności</source>
        <translation>Lista nośności</translation>
    </message>
    <message id="TFormScaleWeightList.ColumnValue">
        <source>Wartość [kg]</source>
        <translation>Wartość [kg]</translation>
    </message>
    <message id="TFormScaleWeightList.ColumnRange2">
        <source>Zakres 2</source>
        <translation>Zakres 2</translation>
    </message>
    <message id="TFormScaleWeightList.ColumnRange3">
        <source>Zakres 3</source>
        <translation>Zakres 3</translation>
    </message>
    <message id="TFormScaleWeightDetail.Header">
        <source>Nośność</source>
        <translation>Nośność</translation>
    </message>
    <message id="TFormScaleWeightDetail.Value">
        <source>Nośność:</source>
        <translation>Nośność:</translation>
    </message>
    <message id="TFormScaleWeightDetail.Range2">
        <source>Zakres 2</source>
        <translation>Zakres 2</translation>
    </message>
    <message id="TFormScaleWeightDetail.Range3">
        <source>Zakres 3</source>
        <translation>Zakres 3</translation>
    </message>
    <message id="TFormScaleAttributeList.Caption">
        <source>Lista atrybutów</source>
        <translation>Lista atrybutów</translation>
    </message>
    <message id="TFormScaleAttributeDetail.Header">
        <source>Atrybut</source>
        <translation>Atrybut</translation>
    </message>
    <message id="TFormScaleTypeList.Caption">
        <source>Lista typów wag</source>
        <translation>Lista typów wag</translation>
    </message>
    <message id="TFormScaleTypeList.GroupProducers">
        <source>Producenci</source>
        <translation>Producenci</translation>
    </message>
    <message id="TFormScaleTypeList.GroupTypes">
        <source>Typy wag</source>
        <translation>Typy wag</translation>
    </message>
    <message id="TFormScaleTypeList.GroupKinds">
        <source>Rodzaje wag</source>
        <translation>Rodzaje wag</translation>
    </message>
    <message id="TFormScaleTypeList.ColumnProducer">
        <source>Nazwa producenta</source>
        <translation>Nazwa producenta</translation>
    </message>
    <message id="TFormScaleTypeList.ColumnCity">
        <source>Miasto</source>
        <translation>Miasto</translation>
    </message>
    <message id="TFormScaleTypeList.ColumnStreet">
        <source>Ulica i numer</source>
        <translation>Ulica i numer</translation>
    </message>
    <message id="TFormScaleTypeList.ColumnPost">
        <source>Kod pocztowy i poczta</source>
        <translation>Kod pocztowy i poczta</translation>
    </message>
    <message id="TFormScaleTypeList.ColumnPhone">
        <source>Numer telefonu</source>
        <translation>Numer telefonu</translation>
    </message>
    <message id="TFormScaleTypeList.ColumnEmail">
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message id="TFormScaleTypeList.ColumnType">
        <source>Nazwa typu</source>
        <translation>Nazwa typu</translation>
    </message>
    <message id="TFormScaleTypeList.ColumnKind">
        <source>Nazwa rodzaju</source>
        <translation>Nazwa rodzaju</translation>
    </message>
    <message id="TFormScaleTypeList.SearchLabel">
        <source>Szukaj:</source>
        <translation>Szukaj:</translation>
    </message>
    <message id="TFormScaleTypeDetail.Header">
        <source>Typ wagi</source>
        <translation>Typ wagi</translation>
    </message>
    <message id="TFormScaleKindDetail.Header">
        <source>Rodzaj wagi</source>
        <translation>Rodzaj wagi</translation>
    </message>
    <message id="TFormScaleServiceDetail.Date">
        <source>Data serwisu:</source>
        <translation>Data serwisu:</translation>
    </message>
    <message id="TFormScaleServiceDetail.Status">
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message id="TFormScaleServiceDetail.ServiceType">
        <source>Typ serwisu:</source>
        <translation>Typ serwisu:</translation>
    </message>
    <message id="TFormScaleServiceDetail.OrderNumber">
        <source>Numer zlecenia:</source>
        <translation>Numer zlecenia:</translation>
    </message>
    <message id="TFormScaleServiceDetail.Note">
        <source>Opis:</source>
        <translation>Opis:</translation>
    </message>
    <message id="TFormScaleServiceDetail.Ok">
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message id="TFormScaleServiceDetail.Cancel">
        <source>Anuluj</source>
        <translation>Anuluj</translation>
    </message>
    <message id="TFormScaleAssemblyDetail.Date">
        <source>Data montażu:</source>
        <translation>Data montażu:</translation>
    </message>
    <message id="TFormScaleAssemblyDetail.GroundDate">
        <source>Data przyg. podłoża:</source>
        <translation>Data przyg. podłoża:</translation>
    </message>
    <message id="TFormScaleAssemblyDetail.Status">
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message id="TFormScaleAssemblyDetail.OrderNumber">
        <source>Numer zlecenia:</source>
        <translation>Numer zlecenia:</translation>
    </message>
    <message id="TFormScaleAssemblyDetail.Note">
        <source>Opis:</source>
        <translation>Opis:</translation>
    </message>
    <message id="TFormScaleAssemblyDetail.Ok">
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message id="TFormScaleAssemblyDetail.Cancel">
        <source>Anuluj</source>
        <translation>Anuluj</translation>
    </message>
    <message id="TFormScaleProductionDetail.OrderNumber">
        <source>Numer zlecenia:</source>
        <translation>Numer zlecenia:</translation>
    </message>
    <message id="TFormScaleProductionDetail.DateStart">
        <source>Data rozpoczęcia:</source>
        <translation>Data rozpoczęcia:</translation>
    </message>
    <message id="TFormScaleProductionDetail.DateEnd">
        <source>Data zakończenia:</source>
        <translation>Data zakończenia:</translation>
    </message>
    <message id="TFormScaleProductionDetail.Colour">
        <source>Kolor farby:</source>
        <translation>Kolor farby:</translation>
    </message>
    <message id="TFormScaleProductionDetail.Note">
        <source>Opis:</source>
        <translation>Opis:</translation>
    </message>
    <message id="TFormScaleProductionDetail.Ok">
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message id="TFormScaleProductionDetail.Cancel">
        <source>Anuluj</source>
        <translation>Anuluj</translation>
    </message>
    <message id="TScaleServicePanel.Add">
        <source>Dodaj</source>
        <translation>Dodaj</translation>
    </message>
    <message id="TScaleServicePanel.Edit">
        <source>Edytuj</source>
        <translation>Edytuj</translation>
    </message>
    <message id="TScaleServicePanel.Delete">
        <source>Usuń</source>
        <translation>Usuń</translation>
    </message>
    <message id="TScaleServicePanel.Print">
        <source>Drukuj</source>
        <translation>Drukuj</translation>
    </message>
    <message id="TScaleServicePanel.Group">
        <source>Serwis</source>
        <translation>Serwis</translation>
    </message>
    <message id="TScaleServicePanel.ServiceType">
        <source>Typ serwisu:</source>
        <translation>Typ serwisu:</translation>
    </message>
    <message id="TScaleServicePanel.Status">
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message id="TScaleServicePanel.Date">
        <source>Data serwisu:</source>
        <translation>Data serwisu:</translation>
    </message>
    <message id="TScaleServicePanel.OrderNumber">
        <source>Numer zlecenia:</source>
        <translation>Numer zlecenia:</translation>
    </message>
    <message id="TScaleServicePanel.Note">
        <source>Opis:</source>
        <translation>Opis:</translation>
    </message>
    <message id="TScaleAssemblyPanel.Add">
        <source>Dodaj</source>
        <translation>Dodaj</translation>
    </message>
    <message id="TScaleAssemblyPanel.Edit">
        <source>Edytuj</source>
        <translation>Edytuj</translation>
    </message>
    <message id="TScaleAssemblyPanel.Delete">
        <source>Usuń</source>
        <translation>Usuń</translation>
    </message>
    <message id="TScaleAssemblyPanel.Print">
        <source>Drukuj</source>
        <translation>Drukuj</translation>
    </message>
    <message id="TScaleAssemblyPanel.Group">
        <source>Montaż</source>
        <translation>Montaż</translation>
    </message>
    <message id="TScaleAssemblyPanel.Date">
        <source>Data montażu:</source>
        <translation>Data montażu:</translation>
    </message>
    <message id="TScaleAssemblyPanel.GroundDate">
        <source>Data przyg. podłoża:</source>
        <translation>Data przyg. podłoża:</translation>
    </message>
    <message id="TScaleAssemblyPanel.Status">
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message id="TScaleAssemblyPanel.OrderNumber">
        <source>Numer zlecenia:</source>
        <translation>Numer zlecenia:</translation>
    </message>
    <message id="TScaleAssemblyPanel.Note">
        <source>Opis:</source>
        <translation>Opis:</translation>
    </message>
    <message id="TScaleProductionPanel.Add">
        <source>Dodaj</source>
        <translation>Dodaj</translation>
    </message>
    <message id="TScaleProductionPanel.Edit">
        <source>Edytuj</source>
        <translation>Edytuj</translation>
    </message>
    <message id="TScaleProductionPanel.Delete">
        <source>Usuń</source>
        <translation>Usuń</translation>
    </message>
    <message id="TScaleProductionPanel.Print">
        <source>Drukuj</source>
        <translation>Drukuj</translation>
    </message>
    <message id="TScaleProductionPanel.Group">
        <source>Produkcja</source>
        <translation>Produkcja</translation>
    </message>
    <message id="TScaleProductionPanel.OrderNumber">
        <source>Numer zlecenia:</source>
        <translation>Numer zlecenia:</translation>
    </message>
    <message id="TScaleProductionPanel.DateStart">
        <source>Data rozpoczęcia:</source>
        <translation>Data rozpoczęcia:</translation>
    </message>
    <message id="TScaleProductionPanel.DateEnd">
        <source>Data zakończenia:</source>
        <translation>Data zakończenia:</translation>
    </message>
    <message id="TScaleProductionPanel.Colour">
        <source>Kolor farby:</source>
        <translation>Kolor farby:</translation>
    </message>
    <message id="TScaleProductionPanel.Note">
        <source>Opis:</source>
        <translation>Opis:</translation>
    </message>
</context>
</TS>
