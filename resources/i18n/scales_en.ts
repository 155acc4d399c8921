<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>scales</name>
    <message id="TFormScaleLegalTypeList.Caption">
        <source>Lista typów legalizacji</source>
        <translation>List of legalization types</translation>
    </message>
    <message id="TFormScaleLegalTypeList.ColumnMonths">
        <source>Ważność w miesiącach</source>
        <translation>Validity in months</translation>
    </message>
    <message id="TFormScaleLegalTypeList.ColumnRange">
        <source>Zakres ważności</source>
        <translation>Validity range</translation>
    </message>
    <message id="TFormScaleLegalTypeDetail.Header">
        <source>Typ legalizacji</source>
        <translation>Legalization type</translation>
    </message>
    <message id="TFormScaleLegalTypeDetail.Months">
        <source>Ważność w miesiącach:</source>
        <translation>Validity in months:</translation>
    </message>
    <message id="TFormScaleLegalTypeDetail.Range">
        <source>Zakres ważności:</source>
        <translation>Validity range:</translation>
    </message>
    <message id="TFormScaleLegalTypeDetail.Example">
        <source>Przykład</source>
        <translation>Example</translation>
    </message>
    <message id="TFormScaleLegalTypeDetail.ExampleStart">
        <source>Data bieżąca (początek legalizacji)</source>
        <translation>Current date (beginning of legalization)</translation>
    </message>
    <message id="TFormScaleLegalTypeDetail.ExampleExpiry">
        <source>Data końca legalizacji</source>
        <translation>Date of legalization end</translation>
    </message>
    <message id="TFormScaleLegalDetail.DateStart">
        <source>Data od:</source>
        <translation>Date from:</translation>
    </message>
    <message id="TFormScaleLegalDetail.DateStop">
        <source>Data do:</source>
        <translation>Date to:</translation>
    </message>
    <message id="TFormScaleLegalDetail.LegalType">
        <source>Typ legalizacji:</source>
        <translation>Legalization type:</translation>
    </message>
    <message id="TFormScaleLegalDetail.Status">
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message id="TFormScaleLegalDetail.OrderNumber">
        <source>Nr zlecenia:</source>
        <translation>Order No.:</translation>
    </message>
    <message id="TFormScaleLegalDetail.Note">
        <source>Notatka:</source>
        <translation>Note:</translation>
    </message>
    <message id="TFormScaleLegalDetail.Ok">
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message id="TFormScaleLegalDetail.Cancel">
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
    <message id="TScalePeopleList.Column">
        <source>Lista osób</source>
        <translation>List of people</translation>
    </message>
    <message id="TScalePeopleList.Add">
        <source>Dodaj</source>
        <translation>Add</translation>
    </message>
    <message id="TScalePeopleList.Remove">
        <source>Usuń</source>
        <translation>Remove</translation>
    </message>
    <message id="TScaleLegalPanel.Caption">
        <source>Legalizacje</source>
        <translation>Legalizations</translation>
    </message>
    <message id="TScaleLegalPanel.Add">
        <source>Dodaj</source>
        <translation>Add</translation>
    </message>
    <message id="TScaleLegalPanel.Edit">
        <source>Edytuj</source>
        <translation>Edit</translation>
    </message>
    <message id="TScaleLegalPanel.Delete">
        <source>Usuń</source>
        <translation>Delete</translation>
    </message>
    <message id="TScaleLegalPanel.Print">
        <source>Drukuj</source>
        <translation>Print</translation>
    </message>
    <message id="TScaleLegalPanel.Group">
        <source>Legalizacja</source>
        <translation>Legalization</translation>
    </message>
    <message id="TScaleLegalPanel.LegalType">
        <source>Typ legalizacji:</source>
        <translation>Legalization type:</translation>
    </message>
    <message id="TScaleLegalPanel.Status">
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message id="TScaleLegalPanel.DateStart">
        <source>Data od:</source>
        <translation>Date from:</translation>
    </message>
    <message id="TScaleLegalPanel.DateStop">
        <source>Data do:</source>
        <translation>Date to:</translation>
    </message>
    <message id="TScaleLegalPanel.OrderNumber">
        <source>Nr zlecenia:</source>
        <translation>Order No.:</translation>
    </message>
    <message id="TScaleLegalPanel.Note">
        <source>Notatka:</source>
        <translation>Note:</translation>
    </message>
    <message id="TFormFileTypeList.Caption">
        <source>Lista typów plików</source>
        <translation>List of file types</translation>
    </message>
    <message id="TFormFileTypeDetail.Header">
        <source>Typ pliku</source>
        <translation>File type</translation>
    </message>
    <message id="TFormFileDetail.Name">
        <source>Nazwa:</source>
        <translation>Name:</translation>
    </message>
    <message id="TFormFileDetail.FileType">
        <source>Typ pliku:</source>
        <translation>File type:</translation>
    </message>
    <message id="TFormFileDetail.Note">
        <source>Opis:</source>
        <translation>Description:</translation>
    </message>
    <message id="TFormFileDetail.ChooseTitle">
        <source>Wybierz plik...</source>
        <translation>Select file...</translation>
    </message>
    <message id="TFormFileDetail.ChooseFilter">
        <source>Wszystkie pliki (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message id="TFormFileDetail.FileTypes">
        <source>Lista typów plików...</source>
        <translation>List of file types...</translation>
    </message>
    <message id="TFormFileDetail.Ok">
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message id="TFormFileDetail.Cancel">
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
    <message id="TFormFilePathDetail.Caption">
        <source>Ścieżka do pliku...</source>
        <translation>File path...</translation>
    </message>
    <message id="TFormFilePathDetail.Path">
        <source>Ścieżka do folderu</source>
        <translation>Directory path</translation>
    </message>
    <message id="TFormFilePathDetail.ChooseTitle">
        <source>Wskaż folder</source>
        <translation>Select folder</translation>
    </message>
    <message id="TFormFilePathDetail.Ok">
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message id="TFormFilePathDetail.Cancel">
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
    <message id="TFilesPanel.Add">
        <source>Dodaj</source>
        <translation>Add</translation>
    </message>
    <message id="TFilesPanel.Edit">
        <source>Edytuj</source>
        <translation>Edit</translation>
    </message>
    <message id="TFilesPanel.Delete">
        <source>Usuń</source>
        <translation>Delete</translation>
    </message>
    <message id="TFilesPanel.Open">
        <source>Otwórz</source>
        <translation>Open</translation>
    </message>
    <message id="TFilesPanel.EditedHint">
        <source>Zmieniony po otwarciu, jeszcze nie zapisany w bazie (Aktualizuj)</source>
        <translation>Changed since it was opened, not stored in the database yet (Update)</translation>
    </message>
    <message id="TFilesPanel.Save">
        <source>Zapisz</source>
        <translation>Save</translation>
    </message>
    <message id="TFilesPanel.Update">
        <source>Aktualizuj</source>
        <translation>Update</translation>
    </message>
    <message id="TFilesPanel.ChangePath">
        <source>Zmień ścieżkę</source>
        <translation>Change path</translation>
    </message>
    <message id="TFilesPanel.ColumnName">
        <source>Nazwa</source>
        <translation>Name</translation>
    </message>
    <message id="TFilesPanel.ColumnFileType">
        <source>Typ pliku</source>
        <translation>File type</translation>
    </message>
    <message id="TFilesPanel.ColumnNote">
        <source>Opis</source>
        <translation>Description</translation>
    </message>
    <message id="TFilesPanel.ColumnSize">
        <source>Rozmiar [kB]</source>
        <translation>Size [kB]</translation>
    </message>
    <message id="TFilesPanel.ColumnDate">
        <source>Data modyfikacji</source>
        <translation>Modification date</translation>
    </message>
    <message id="TFilesPanel.SaveAsTitle">
        <source>Zapisz plik jako...</source>
        <translation>Save file as...</translation>
    </message>
    <message id="TFormScaleDetail.GroupData">
        <source>Dane</source>
        <translation>Data</translation>
    </message>
    <message id="TFormScaleDetail.GroupAddress">
        <source>Adres instalacji</source>
        <translation>Installation address</translation>
    </message>
    <message id="TFormScaleDetail.Producer">
        <source>Producent:</source>
        <translation>Producer:</translation>
    </message>
    <message id="TFormScaleDetail.Customer">
        <source>Kontrahent:</source>
        <translation>Customer:</translation>
    </message>
    <message id="TFormScaleDetail.Type">
        <source>Typ wagi:</source>
        <translation>Scale type:</translation>
    </message>
    <message id="TFormScaleDetail.Kind">
        <source>Rodzaj wagi:</source>
        <translation>Kind of scale:</translation>
    </message>
    <message id="TFormScaleDetail.Symbol">
        <source>Zatwierdzenie typu:</source>
        <translation>Type approval:</translation>
    </message>
    <message id="TFormScaleDetail.Serial">
        <source>Nr seryjny:</source>
        <translation>Serial number:</translation>
    </message>
    <message id="TFormScaleDetail.Weight">
        <source>Nośność [kg]:</source>
        <translation>Capacity [kg]:</translation>
    </message>
    <message id="TFormScaleDetail.SensorType">
        <source>Typ czujnika:</source>
        <translation>Sensor type:</translation>
    </message>
    <message id="TFormScaleDetail.MeasType">
        <source>Typ miernika:</source>
        <translation>Indicator type:</translation>
    </message>
    <message id="TFormScaleDetail.Status">
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message id="TFormScaleDetail.Sensors">
        <source>Liczba czujników:</source>
        <translation>Number of sensors:</translation>
    </message>
    <message id="TFormScaleDetail.Cable">
        <source>Długość kabla [m]:</source>
        <translation>Cable length [m]:</translation>
    </message>
    <message id="TFormScaleDetail.Date">
        <source>Data realizacji:</source>
        <translation>Completion date:</translation>
    </message>
    <message id="TFormScaleDetail.Contact">
        <source>Osoba kontaktowa:</source>
        <translation>Contact person:</translation>
    </message>
    <message id="TFormScaleDetail.Attributes">
        <source>Atrybuty:</source>
        <translation>Attributes:</translation>
    </message>
    <message id="TFormScaleDetail.BtnAttributes">
        <source>Lista atrybutów...</source>
        <translation>List of attributes...</translation>
    </message>
    <message id="TFormScaleDetail.Street">
        <source>Ulica i numer:</source>
        <translation>Street and number:</translation>
    </message>
    <message id="TFormScaleDetail.Post">
        <source>Kod i poczta:</source>
        <translation>Post code and town:</translation>
    </message>
    <message id="TFormScaleDetail.City">
        <source>Miasto:</source>
        <translation>City:</translation>
    </message>
    <message id="TFormScaleDetail.BtnCopyAddress">
        <source>Kopiuj adres siedziby</source>
        <translation>Copy the head office address</translation>
    </message>
    <message id="TFormScaleDetail.BtnCopyAddress.Hint">
        <source>Kopiuj adres siedziby do adresu instalacji wagi</source>
        <translation>Copy the head office address to the scale's installation address</translation>
    </message>
    <message id="TFormScaleDetail.Note">
        <source>Notatka:</source>
        <translation>Note:</translation>
    </message>
    <message id="TFormScaleDetail.Ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="TFormScaleDetail.Cancel">
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
    <message id="TFormScaleList.Caption">
        <source>Lista wag</source>
        <translation>List of scales</translation>
    </message>
    <message id="TFormScaleList.actSearch">
        <source>Szukaj</source>
        <translation>Search</translation>
    </message>
    <message id="TFormScaleList.actRefresh">
        <source>Odśwież</source>
        <translation>Refresh</translation>
    </message>
    <message id="TFormScaleList.actAdd">
        <source>Dodaj</source>
        <translation>Add</translation>
    </message>
    <message id="TFormScaleList.actEdit">
        <source>Edytuj</source>
        <translation>Edit</translation>
    </message>
    <message id="TFormScaleList.actDelete">
        <source>Usuń</source>
        <translation>Delete</translation>
    </message>
    <message id="TFormScaleList.actOpen">
        <source>Otwórz</source>
        <translation>Open</translation>
    </message>
    <message id="TFormScaleList.SearchLabel">
        <source>Szukaj (Typ):</source>
        <translation>Search (Type):</translation>
    </message>
    <message id="TFormScaleList.Ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="TFormScaleList.Cancel">
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
    <message id="TFormScaleList.ColTYP">
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message id="TFormScaleList.ColRODZAJ">
        <source>Rodzaj</source>
        <translation>Kind</translation>
    </message>
    <message id="TFormScaleList.ColMIASTO">
        <source>Miasto</source>
        <translation>City</translation>
    </message>
    <message id="TFormScaleList.ColPRODUCENT">
        <source>Producent</source>
        <translation>Producer</translation>
    </message>
    <message id="TFormScaleList.ColKLIENT">
        <source>Kontrahent</source>
        <translation>Customer</translation>
    </message>
    <message id="TFormScaleList.ColSTATUS">
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message id="TFormScaleList.ColDATA_REALIZACJI">
        <source>Data realizacji</source>
        <translation>Completion date</translation>
    </message>
    <message id="TFormScaleList.ColNOTATKA">
        <source>Notatka</source>
        <translation>Note</translation>
    </message>
    <message id="TFormScaleList.ColNR_SERYJNY">
        <source>Nr seryjny</source>
        <translation>Serial number</translation>
    </message>
    <message id="TFormScaleList.ColNOSNOSC">
        <source>Nośność [kg]</source>
        <translation>Capacity [kg]</translation>
    </message>
    <message id="TFormScaleList.ColNOSNOSC_2">
        <source>Zakres 2</source>
        <translation>Range 2</translation>
    </message>
    <message id="TFormScaleList.ColNOSNOSC_3">
        <source>Zakres 3</source>
        <translation>Range 3</translation>
    </message>
    <message id="TFormScaleList.ColSYMBOL">
        <source>Zatw. typu</source>
        <translation>Type appr.</translation>
    </message>
    <message id="TFormScale.TabData">
        <source>Dane</source>
        <translation>Data</translation>
    </message>
    <message id="TFormScale.TabLegal">
        <source>Legalizacje</source>
        <translation>Legalizations</translation>
    </message>
    <message id="TFormScale.TabFiles">
        <source>Pliki</source>
        <translation>Files</translation>
    </message>
    <message id="TFormScale.TabEvents">
        <source>Zdarzenia</source>
        <translation>Events</translation>
    </message>
    <message id="TFormScale.TabAssembly">
        <source>Montaż</source>
        <translation>Installation</translation>
    </message>
    <message id="TFormScale.TabService">
        <source>Serwis</source>
        <translation>Service</translation>
    </message>
    <message id="TFormScale.TabProduction">
        <source>Produkcja</source>
        <translation>Production</translation>
    </message>
    <message id="TFormScale.Caption">
        <source>Waga:</source>
        <translation>Scale:</translation>
    </message>
    <message id="TFormScale.Producer">
        <source>Producent:</source>
        <translation>Producer:</translation>
    </message>
    <message id="TFormScale.Customer">
        <source>Kontrahent:</source>
        <translation>Customer:</translation>
    </message>
    <message id="TFormScale.Symbol">
        <source>Zatwierdzenie typu:</source>
        <translation>Type approval:</translation>
    </message>
    <message id="TFormScale.Serial">
        <source>Nr seryjny:</source>
        <translation>Serial number:</translation>
    </message>
    <message id="TFormScale.Date">
        <source>Data realizacji:</source>
        <translation>Completion date:</translation>
    </message>
    <message id="TFormScale.Sensors">
        <source>Liczba czujników:</source>
        <translation>Number of sensors:</translation>
    </message>
    <message id="TFormScale.Cable">
        <source>Długość kabla [m]:</source>
        <translation>Cable length [m]:</translation>
    </message>
    <message id="TFormScale.Capacity">
        <source>Nośność [kg]:</source>
        <translation>Capacity [kg]:</translation>
    </message>
    <message id="TFormScale.SensorType">
        <source>Typ czujnika:</source>
        <translation>Sensor type:</translation>
    </message>
    <message id="TFormScale.MeasType">
        <source>Typ miernika:</source>
        <translation>Indicator type:</translation>
    </message>
    <message id="TFormScale.TypeKind">
        <source>Typ i rodzaj:</source>
        <translation>Type and kind:</translation>
    </message>
    <message id="TFormScale.Status">
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message id="TFormScale.Street">
        <source>Ulica:</source>
        <translation>Street:</translation>
    </message>
    <message id="TFormScale.City">
        <source>Miasto:</source>
        <translation>City:</translation>
    </message>
    <message id="TFormScale.Post">
        <source>Poczta:</source>
        <translation>Post office:</translation>
    </message>
    <message id="TFormScale.Note">
        <source>Notatka:</source>
        <translation>Note:</translation>
    </message>
    <message id="TFormScale.Contact">
        <source>Osoba kontaktowa:</source>
        <translation>Contact person:</translation>
    </message>
    <message id="TFormScale.ColAttributes">
        <source>Atrytuty</source>
        <translation>Attributes</translation>
    </message>
    <message id="TFormScale.ColEventDate">
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message id="TFormScale.ColEventType">
        <source>Typ zdarzenia</source>
        <translation>Event type</translation>
    </message>
    <message id="TFormScale.ColEventStatus">
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message id="TFormScale.ColEventNote">
        <source>Opis</source>
        <translation>Description</translation>
    </message>
    <message id="TFormScale.actEdit">
        <source>Edytuj</source>
        <translation>Edit</translation>
    </message>
    <message id="TFormScale.actPrint">
        <source>Drukuj</source>
        <translation>Print</translation>
    </message>
    <message id="TFormScale.actCustomer">
        <source>Kontrahent</source>
        <translation>Customer</translation>
    </message>
    <message id="TFormScale.actProducer">
        <source>Producent</source>
        <translation>Producer</translation>
    </message>
    <message id="TFormScale.actMap">
        <source>Pokaż na mapie</source>
        <translation>Show on map</translation>
    </message>
    <message id="TFormScale.actEventAdd">
        <source>Dodaj</source>
        <translation>Add</translation>
    </message>
    <message id="TFormScale.actEventEdit">
        <source>Edytuj</source>
        <translation>Edit</translation>
    </message>
    <message id="TFormScale.actEventShow">
        <source>Pokaż okno</source>
        <translation>Show window</translation>
    </message>
    <message id="TFormScale.actEventPrint">
        <source>Drukuj</source>
        <translation>Print</translation>
    </message>
    <message id="TFormScale.actEventDelete">
        <source>Usuń</source>
        <translation>Delete</translation>
    </message>
    <message id="TFormScaleStatusList.Caption">
        <source>Lista statusów wag</source>
        <translation>List of scale statuses</translation>
    </message>
    <message id="TFormScaleStatusDetail.Header">
        <source>Status wagi</source>
        <translation>Scale status</translation>
    </message>
    <message id="TFormScaleSensorTypeList.Caption">
        <source>Lista typów czujników</source>
        <translation>List of sensor types</translation>
    </message>
    <message id="TFormScaleSensorTypeDetail.Header">
        <source>Typ czujnika</source>
        <translation>Sensor type</translation>
    </message>
    <message id="TFormScaleMeasTypeList.Caption">
        <source>Lista typów mierników</source>
        <translation>List of indicator types</translation>
    </message>
    <message id="TFormScaleMeasTypeDetail.Header">
        <source>Typ miernika</source>
        <translation>Indicator type</translation>
    </message>
    <message id="TFormScaleServiceTypeList.Caption">
        <source>Lista typów serwisu</source>
        <translation>Service type list</translation>
    </message>
    <message id="TFormScaleServiceTypeDetail.Header">
        <source>Typ serwisu</source>
        <translation>Service type</translation>
    </message>
    <message id="TFormScaleColorList.Caption">
        <source>Lista kolorów</source>
        <translation>Colour list</translation>
    </message>
    <message id="TFormScaleColorDetail.Header">
        <source>Kolor</source>
        <translation>Colour</translation>
    </message>
    <message id="TFormScaleWeightList.Caption">
        <source>Lista nośności</source>
        <translation>List of load-bearing capacities</translation>
    </message>
    <message id="TFormScaleWeightList.ColumnValue">
        <source>Wartość [kg]</source>
        <translation>Value [kg]</translation>
    </message>
    <message id="TFormScaleWeightList.ColumnRange2">
        <source>Zakres 2</source>
        <translation>Range 2</translation>
    </message>
    <message id="TFormScaleWeightList.ColumnRange3">
        <source>Zakres 3</source>
        <translation>Range 3</translation>
    </message>
    <message id="TFormScaleWeightDetail.Header">
        <source>Nośność</source>
        <translation>Load-bearing capacity</translation>
    </message>
    <message id="TFormScaleWeightDetail.Value">
        <source>Nośność:</source>
        <translation>Capacity:</translation>
    </message>
    <message id="TFormScaleWeightDetail.Range2">
        <source>Zakres 2</source>
        <translation>Range 2</translation>
    </message>
    <message id="TFormScaleWeightDetail.Range3">
        <source>Zakres 3</source>
        <translation>Range 3</translation>
    </message>
    <message id="TFormScaleAttributeList.Caption">
        <source>Lista atrybutów</source>
        <translation>Attribute list</translation>
    </message>
    <message id="TFormScaleAttributeDetail.Header">
        <source>Atrybut</source>
        <translation>Attribute</translation>
    </message>
    <message id="TFormScaleTypeList.Caption">
        <source>Lista typów wag</source>
        <translation>List of scale types</translation>
    </message>
    <message id="TFormScaleTypeList.GroupProducers">
        <source>Producenci</source>
        <translation>Producers</translation>
    </message>
    <message id="TFormScaleTypeList.GroupTypes">
        <source>Typy wag</source>
        <translation>Scale types</translation>
    </message>
    <message id="TFormScaleTypeList.GroupKinds">
        <source>Rodzaje wag</source>
        <translation>Kinds of scale</translation>
    </message>
    <message id="TFormScaleTypeList.ColumnProducer">
        <source>Nazwa producenta</source>
        <translation>Producer name</translation>
    </message>
    <message id="TFormScaleTypeList.ColumnCity">
        <source>Miasto</source>
        <translation>City</translation>
    </message>
    <message id="TFormScaleTypeList.ColumnStreet">
        <source>Ulica i numer</source>
        <translation>Street and number</translation>
    </message>
    <message id="TFormScaleTypeList.ColumnPost">
        <source>Kod pocztowy i poczta</source>
        <translation>Post code and post office</translation>
    </message>
    <message id="TFormScaleTypeList.ColumnPhone">
        <source>Numer telefonu</source>
        <translation>Phone number</translation>
    </message>
    <message id="TFormScaleTypeList.ColumnEmail">
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message id="TFormScaleTypeList.ColumnType">
        <source>Nazwa typu</source>
        <translation>Type name</translation>
    </message>
    <message id="TFormScaleTypeList.ColumnKind">
        <source>Nazwa rodzaju</source>
        <translation>Kind name</translation>
    </message>
    <message id="TFormScaleTypeList.SearchLabel">
        <source>Szukaj:</source>
        <translation>Search:</translation>
    </message>
    <message id="TFormScaleTypeDetail.Header">
        <source>Typ wagi</source>
        <translation>Scale type</translation>
    </message>
    <message id="TFormScaleKindDetail.Header">
        <source>Rodzaj wagi</source>
        <translation>Kind of scale</translation>
    </message>
    <message id="TFormScaleServiceDetail.Date">
        <source>Data serwisu:</source>
        <translation>Service date:</translation>
    </message>
    <message id="TFormScaleServiceDetail.Status">
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message id="TFormScaleServiceDetail.ServiceType">
        <source>Typ serwisu:</source>
        <translation>Service type:</translation>
    </message>
    <message id="TFormScaleServiceDetail.OrderNumber">
        <source>Numer zlecenia:</source>
        <translation>Order No.:</translation>
    </message>
    <message id="TFormScaleServiceDetail.Note">
        <source>Opis:</source>
        <translation>Description:</translation>
    </message>
    <message id="TFormScaleServiceDetail.Ok">
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message id="TFormScaleServiceDetail.Cancel">
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
    <message id="TFormScaleAssemblyDetail.Date">
        <source>Data montażu:</source>
        <translation>Installation date:</translation>
    </message>
    <message id="TFormScaleAssemblyDetail.GroundDate">
        <source>Data przyg. podłoża:</source>
        <translation>Ground prepared on:</translation>
    </message>
    <message id="TFormScaleAssemblyDetail.Status">
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message id="TFormScaleAssemblyDetail.OrderNumber">
        <source>Numer zlecenia:</source>
        <translation>Order No.:</translation>
    </message>
    <message id="TFormScaleAssemblyDetail.Note">
        <source>Opis:</source>
        <translation>Description:</translation>
    </message>
    <message id="TFormScaleAssemblyDetail.Ok">
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message id="TFormScaleAssemblyDetail.Cancel">
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
    <message id="TFormScaleProductionDetail.OrderNumber">
        <source>Numer zlecenia:</source>
        <translation>Order No.:</translation>
    </message>
    <message id="TFormScaleProductionDetail.DateStart">
        <source>Data rozpoczęcia:</source>
        <translation>Start date:</translation>
    </message>
    <message id="TFormScaleProductionDetail.DateEnd">
        <source>Data zakończenia:</source>
        <translation>Completion date:</translation>
    </message>
    <message id="TFormScaleProductionDetail.Colour">
        <source>Kolor farby:</source>
        <translation>Paint colour:</translation>
    </message>
    <message id="TFormScaleProductionDetail.Note">
        <source>Opis:</source>
        <translation>Description:</translation>
    </message>
    <message id="TFormScaleProductionDetail.Ok">
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message id="TFormScaleProductionDetail.Cancel">
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
    <message id="TScaleServicePanel.Add">
        <source>Dodaj</source>
        <translation>Add</translation>
    </message>
    <message id="TScaleServicePanel.Edit">
        <source>Edytuj</source>
        <translation>Edit</translation>
    </message>
    <message id="TScaleServicePanel.Delete">
        <source>Usuń</source>
        <translation>Delete</translation>
    </message>
    <message id="TScaleServicePanel.Print">
        <source>Drukuj</source>
        <translation>Print</translation>
    </message>
    <message id="TScaleServicePanel.Group">
        <source>Serwis</source>
        <translation>Service</translation>
    </message>
    <message id="TScaleServicePanel.ServiceType">
        <source>Typ serwisu:</source>
        <translation>Service type:</translation>
    </message>
    <message id="TScaleServicePanel.Status">
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message id="TScaleServicePanel.Date">
        <source>Data serwisu:</source>
        <translation>Service date:</translation>
    </message>
    <message id="TScaleServicePanel.OrderNumber">
        <source>Numer zlecenia:</source>
        <translation>Order No.:</translation>
    </message>
    <message id="TScaleServicePanel.Note">
        <source>Opis:</source>
        <translation>Description:</translation>
    </message>
    <message id="TScaleAssemblyPanel.Add">
        <source>Dodaj</source>
        <translation>Add</translation>
    </message>
    <message id="TScaleAssemblyPanel.Edit">
        <source>Edytuj</source>
        <translation>Edit</translation>
    </message>
    <message id="TScaleAssemblyPanel.Delete">
        <source>Usuń</source>
        <translation>Delete</translation>
    </message>
    <message id="TScaleAssemblyPanel.Print">
        <source>Drukuj</source>
        <translation>Print</translation>
    </message>
    <message id="TScaleAssemblyPanel.Group">
        <source>Montaż</source>
        <translation>Installation</translation>
    </message>
    <message id="TScaleAssemblyPanel.Date">
        <source>Data montażu:</source>
        <translation>Installation date:</translation>
    </message>
    <message id="TScaleAssemblyPanel.GroundDate">
        <source>Data przyg. podłoża:</source>
        <translation>Ground prepared on:</translation>
    </message>
    <message id="TScaleAssemblyPanel.Status">
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message id="TScaleAssemblyPanel.OrderNumber">
        <source>Numer zlecenia:</source>
        <translation>Order No.:</translation>
    </message>
    <message id="TScaleAssemblyPanel.Note">
        <source>Opis:</source>
        <translation>Description:</translation>
    </message>
    <message id="TScaleProductionPanel.Add">
        <source>Dodaj</source>
        <translation>Add</translation>
    </message>
    <message id="TScaleProductionPanel.Edit">
        <source>Edytuj</source>
        <translation>Edit</translation>
    </message>
    <message id="TScaleProductionPanel.Delete">
        <source>Usuń</source>
        <translation>Delete</translation>
    </message>
    <message id="TScaleProductionPanel.Print">
        <source>Drukuj</source>
        <translation>Print</translation>
    </message>
    <message id="TScaleProductionPanel.Group">
        <source>Produkcja</source>
        <translation>Manufacture</translation>
    </message>
    <message id="TScaleProductionPanel.OrderNumber">
        <source>Numer zlecenia:</source>
        <translation>Order No.:</translation>
    </message>
    <message id="TScaleProductionPanel.DateStart">
        <source>Data rozpoczęcia:</source>
        <translation>Start date:</translation>
    </message>
    <message id="TScaleProductionPanel.DateEnd">
        <source>Data zakończenia:</source>
        <translation>Completion date:</translation>
    </message>
    <message id="TScaleProductionPanel.Colour">
        <source>Kolor farby:</source>
        <translation>Paint colour:</translation>
    </message>
    <message id="TScaleProductionPanel.Note">
        <source>Opis:</source>
        <translation>Description:</translation>
    </message>
</context>
</TS>
