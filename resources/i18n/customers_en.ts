<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>customers</name>
    <message id="TFormAddressTypeList.Caption">
        <source>Typy adresów</source>
        <translation>List of address types</translation>
    </message>
    <message id="TFormAddressTypeDetail.Header">
        <source>Typ adresu</source>
        <translation>Address type</translation>
    </message>
    <message id="TFormPositionList.Caption">
        <source>Lista stanowisk</source>
        <translation>List of positions</translation>
    </message>
    <message id="TFormPositionDetail.Header">
        <source>Stanowisko</source>
        <translation>Position</translation>
    </message>
    <message id="TFormCustomerTypeList.Caption">
        <source>Lista typów kontrahentów</source>
        <translation>List of customers types</translation>
    </message>
    <message id="TFormCustomerTypeList.ColumnSymbol">
        <source>Symbol</source>
        <translation>Symbol</translation>
    </message>
    <message id="TFormCustomerTypeDetail.Header">
        <source>Typ kontrahenta</source>
        <translation>Customer type</translation>
    </message>
    <message id="TFormCustomerTypeDetail.Symbol">
        <source>Symbol:</source>
        <translation>Symbol:</translation>
    </message>
    <message id="TFormCustomer.TabData">
        <source>Dane</source>
        <translation>Data</translation>
    </message>
    <message id="TFormCustomer.TabAddresses">
        <source>Adresy</source>
        <translation>Addresses</translation>
    </message>
    <message id="TFormCustomer.TabContacts">
        <source>Kontakty</source>
        <translation>Contact details</translation>
    </message>
    <message id="TFormCustomer.TabEvents">
        <source>Zdarzenia</source>
        <translation>Events</translation>
    </message>
    <message id="TFormCustomer.TabScales">
        <source>Wagi</source>
        <translation>Scales</translation>
    </message>
    <message id="TFormCustomer.AkcDataEdit">
        <source>Edytuj dane</source>
        <translation>Edit data</translation>
    </message>
    <message id="TFormCustomer.AkcDataEdit.Hint">
        <source>Edytuj dane kontrahenta</source>
        <translation>Edit the party’s data</translation>
    </message>
    <message id="TFormCustomer.AkcNewAuthor">
        <source>Zmień właściciela</source>
        <translation>Change the owner</translation>
    </message>
    <message id="TFormCustomer.AkcNewAuthor.Hint">
        <source>Zmień właściciela</source>
        <translation>Change the owner</translation>
    </message>
    <message id="TFormCustomer.AkcAddressAdd">
        <source>Dodaj</source>
        <translation>Add</translation>
    </message>
    <message id="TFormCustomer.AkcAddressAdd.Hint">
        <source>Dodaj adres</source>
        <translation>Add an address</translation>
    </message>
    <message id="TFormCustomer.AkcAddressEdit">
        <source>Edytuj</source>
        <translation>Edit</translation>
    </message>
    <message id="TFormCustomer.AkcAddressEdit.Hint">
        <source>Edytuj adres</source>
        <translation>Edit the address</translation>
    </message>
    <message id="TFormCustomer.AkcAddressDel">
        <source>Usuń</source>
        <translation>Delete</translation>
    </message>
    <message id="TFormCustomer.AkcAddressDel.Hint">
        <source>Usuń adres</source>
        <translation>Delete the address</translation>
    </message>
    <message id="TFormCustomer.AkcAddressShowOnMap">
        <source>Pokaż na mapie</source>
        <translation>Show on map</translation>
    </message>
    <message id="TFormCustomer.AkcAddressShowOnMap.Hint">
        <source>Pokaż adres na mapie</source>
        <translation>Show the address on the map</translation>
    </message>
    <message id="TFormCustomer.AkcContractAdd">
        <source>Dodaj</source>
        <translation>Add</translation>
    </message>
    <message id="TFormCustomer.AkcContractAdd.Hint">
        <source>Dodaj kontakt</source>
        <translation>Add contact details</translation>
    </message>
    <message id="TFormCustomer.AkcContactEdit">
        <source>Edytuj</source>
        <translation>Edit</translation>
    </message>
    <message id="TFormCustomer.AkcContactEdit.Hint">
        <source>Edytuj kontakt</source>
        <translation>Edit the contact details</translation>
    </message>
    <message id="TFormCustomer.AkcContactDel">
        <source>Usuń</source>
        <translation>Delete</translation>
    </message>
    <message id="TFormCustomer.AkcContactDel.Hint">
        <source>Usuń kontakt</source>
        <translation>Delete the contact details</translation>
    </message>
    <message id="TFormCustomer.AkcEventsAdd">
        <source>Dodaj</source>
        <translation>Add</translation>
    </message>
    <message id="TFormCustomer.AkcEventsAdd.Hint">
        <source>Dodaj zdarzenie</source>
        <translation>Add an event</translation>
    </message>
    <message id="TFormCustomer.AkcEventsEdit">
        <source>Edytuj</source>
        <translation>Edit</translation>
    </message>
    <message id="TFormCustomer.AkcEventsEdit.Hint">
        <source>Edytuj zdarzenie</source>
        <translation>Edit the event</translation>
    </message>
    <message id="TFormCustomer.AkcEventsDel">
        <source>Usuń</source>
        <translation>Delete</translation>
    </message>
    <message id="TFormCustomer.AkcEventsDel.Hint">
        <source>Usuń zdarzenie</source>
        <translation>Delete the event</translation>
    </message>
    <message id="TFormCustomer.AkcEventShowWindow">
        <source>Pokaż</source>
        <translation>Show</translation>
    </message>
    <message id="TFormCustomer.AkcEventShowWindow.Hint">
        <source>Pokaż okno zdarzenia</source>
        <translation>Show the event window</translation>
    </message>
    <message id="TFormCustomer.AkcEventPrint">
        <source>Drukuj</source>
        <translation>Print</translation>
    </message>
    <message id="TFormCustomer.AkcEventPrint.Hint">
        <source>Drukuj zdarzenie</source>
        <translation>Print the event</translation>
    </message>
    <message id="TFormCustomer.AkcScaleAdd">
        <source>Dodaj</source>
        <translation>Add</translation>
    </message>
    <message id="TFormCustomer.AkcScaleAdd.Hint">
        <source>Dodaj wagę</source>
        <translation>Add a scale</translation>
    </message>
    <message id="TFormCustomer.AkcScaleEdit">
        <source>Edytuj</source>
        <translation>Edit</translation>
    </message>
    <message id="TFormCustomer.AkcScaleEdit.Hint">
        <source>Edytuj wagę</source>
        <translation>Edit the scale</translation>
    </message>
    <message id="TFormCustomer.AkcScaleDel">
        <source>Usuń</source>
        <translation>Delete</translation>
    </message>
    <message id="TFormCustomer.AkcScaleDel.Hint">
        <source>Usuń wagę</source>
        <translation>Delete the scale</translation>
    </message>
    <message id="TFormCustomer.AkcScaleShowWindow">
        <source>Pokaż</source>
        <translation>Show</translation>
    </message>
    <message id="TFormCustomer.AkcScaleShowWindow.Hint">
        <source>Pokaż okno wagi</source>
        <translation>Show the scale window</translation>
    </message>
    <message id="TFormCustomer.DataNameCaption">
        <source>Nazwa:</source>
        <translation>Name:</translation>
    </message>
    <message id="TFormCustomer.DataNipCaption">
        <source>NIP:</source>
        <translation>VAT ID:</translation>
    </message>
    <message id="TFormCustomer.DataRegonCaption">
        <source>REGON:</source>
        <translation>REGON:</translation>
    </message>
    <message id="TFormCustomer.DataPhoneCaption">
        <source>Telefon:</source>
        <translation>Telephone:</translation>
    </message>
    <message id="TFormCustomer.DataFaxCaption">
        <source>Fax:</source>
        <translation>Fax:</translation>
    </message>
    <message id="TFormCustomer.DataWwwCaption">
        <source>Strona www:</source>
        <translation>Web page:</translation>
    </message>
    <message id="TFormCustomer.DataEmailCaption">
        <source>E-mail:</source>
        <translation>E-mail:</translation>
    </message>
    <message id="TFormCustomer.DataAuthorCaption">
        <source>Dodał:</source>
        <translation>Added by:</translation>
    </message>
    <message id="TFormCustomer.DataAuthorDateCaption">
        <source>Data dodania:</source>
        <translation>Adding date:</translation>
    </message>
    <message id="TFormCustomer.DataNoteCaption">
        <source>Notatka:</source>
        <translation>Note:</translation>
    </message>
    <message id="TFormCustomer.AddressStreetCaption">
        <source>Ulica:</source>
        <translation>Street:</translation>
    </message>
    <message id="TFormCustomer.AddressPostCaption">
        <source>Kod pocztowy:</source>
        <translation>Postal code:</translation>
    </message>
    <message id="TFormCustomer.AddressCityCaption">
        <source>Miejscowość:</source>
        <translation>Place:</translation>
    </message>
    <message id="TFormCustomer.AddressRegionCaption">
        <source>Województwo:</source>
        <translation>Region:</translation>
    </message>
    <message id="TFormCustomer.AddressCountryCaption">
        <source>Kraj:</source>
        <translation>Country:</translation>
    </message>
    <message id="TFormCustomer.AddressContactCaption">
        <source>Kontakt:</source>
        <translation>Contact:</translation>
    </message>
    <message id="TFormCustomer.AddressContactPhoneCaption">
        <source>Telefon:</source>
        <translation>Telephone:</translation>
    </message>
    <message id="TFormCustomer.ContactNameCaption">
        <source>Imię i nazwisko:</source>
        <translation>Name:</translation>
    </message>
    <message id="TFormCustomer.ContactPositionCaption">
        <source>Stanowisko:</source>
        <translation>Position:</translation>
    </message>
    <message id="TFormCustomer.ContactPhone1Caption">
        <source>Telefon 1:</source>
        <translation>Phone 1:</translation>
    </message>
    <message id="TFormCustomer.ContactPhone2Caption">
        <source>Telefon 2:</source>
        <translation>Phone 2:</translation>
    </message>
    <message id="TFormCustomer.ContactEmailCaption">
        <source>E-mail:</source>
        <translation>E-mail:</translation>
    </message>
    <message id="TFormCustomer.ScaleTypeCaption">
        <source>Typ:</source>
        <translation>Type:</translation>
    </message>
    <message id="TFormCustomer.ScaleSerialCaption">
        <source>Nr seryjny:</source>
        <translation>Serial No.:</translation>
    </message>
    <message id="TFormCustomer.ScaleSymbolCaption">
        <source>Symbol:</source>
        <translation>Symbol:</translation>
    </message>
    <message id="TFormCustomer.ScaleStatusCaption">
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message id="TFormCustomer.ScaleDateCaption">
        <source>Data:</source>
        <translation>Date:</translation>
    </message>
    <message id="TFormCustomer.ScalePartyCaption">
        <source>Producent:</source>
        <translation>Producer:</translation>
    </message>
    <message id="TFormCustomer.ScaleCustomerCaption">
        <source>Kontrahent:</source>
        <translation>Customer:</translation>
    </message>
    <message id="TFormCustomer.ScaleAddressCaption">
        <source>Adres instalacji:</source>
        <translation>Installation address:</translation>
    </message>
    <message id="TFormCustomer.ColumnDate">
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message id="TFormCustomer.ColumnType">
        <source>Typ zdarzenia</source>
        <translation>Event type</translation>
    </message>
    <message id="TFormCustomer.ColumnStatus">
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message id="TFormCustomer.ColumnDescription">
        <source>Opis</source>
        <translation>Description</translation>
    </message>
    <message id="TFormCustomer.ColumnFile">
        <source>Plik</source>
        <translation>File</translation>
    </message>
    <message id="TFormCustomerDetail.GroupMain">
        <source>Główne dane</source>
        <translation>Main data</translation>
    </message>
    <message id="TFormCustomerDetail.GroupAddress">
        <source>Adres siedziby głównej</source>
        <translation>Head office address</translation>
    </message>
    <message id="TFormCustomerDetail.Name">
        <source>Nazwa</source>
        <translation>Name</translation>
    </message>
    <message id="TFormCustomerDetail.Type">
        <source>Typ kontrahenta</source>
        <translation>Customer type</translation>
    </message>
    <message id="TFormCustomerDetail.Nip">
        <source>NIP</source>
        <translation>VAT ID</translation>
    </message>
    <message id="TFormCustomerDetail.Regon">
        <source>REGON</source>
        <translation>REGON</translation>
    </message>
    <message id="TFormCustomerDetail.Phone">
        <source>Telefon</source>
        <translation>Telephone</translation>
    </message>
    <message id="TFormCustomerDetail.Fax">
        <source>Fax</source>
        <translation>Fax</translation>
    </message>
    <message id="TFormCustomerDetail.Www">
        <source>Strona WWW</source>
        <translation>Web page</translation>
    </message>
    <message id="TFormCustomerDetail.Email">
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message id="TFormCustomerDetail.Note">
        <source>Notatka</source>
        <translation>Note</translation>
    </message>
    <message id="TFormCustomerDetail.Street">
        <source>Ulica i numer</source>
        <translation>Street and number</translation>
    </message>
    <message id="TFormCustomerDetail.Post">
        <source>Kod pocztowy i poczta</source>
        <translation>Post code and post town</translation>
    </message>
    <message id="TFormCustomerDetail.City">
        <source>Miasto</source>
        <translation>City</translation>
    </message>
    <message id="TFormCustomerDetail.TypeChoose">
        <source>Lista typów kontrahentów</source>
        <translation>Customer type list</translation>
    </message>
    <message id="TFormCustomerDetail.CityChoose">
        <source>Wybierz miasto z listy</source>
        <translation>Select city from the list</translation>
    </message>
    <message id="TFormAddressDetail.Caption">
        <source>Adres</source>
        <translation>Address</translation>
    </message>
    <message id="TFormAddressDetail.Type">
        <source>Typ adresu</source>
        <translation>Address type</translation>
    </message>
    <message id="TFormAddressDetail.Street">
        <source>Ulica i numer</source>
        <translation>Street and number</translation>
    </message>
    <message id="TFormAddressDetail.Post">
        <source>Kod pocztowy i poczta</source>
        <translation>Post code and post town</translation>
    </message>
    <message id="TFormAddressDetail.City">
        <source>Miasto</source>
        <translation>City</translation>
    </message>
    <message id="TFormAddressDetail.Contact">
        <source>Osoba do kontaktu</source>
        <translation>Contact person</translation>
    </message>
    <message id="TFormAddressDetail.TypeChoose">
        <source>Lista typów adresów</source>
        <translation>Address type list</translation>
    </message>
    <message id="TFormAddressDetail.CityChoose">
        <source>Wybierz miasto z listy</source>
        <translation>Select city from the list</translation>
    </message>
    <message id="TFormContactDetail.Caption">
        <source>Kontakt</source>
        <translation>Contact details</translation>
    </message>
    <message id="TFormContactDetail.FirstName">
        <source>Imię</source>
        <translation>Name</translation>
    </message>
    <message id="TFormContactDetail.LastName">
        <source>Nazwisko</source>
        <translation>Surname</translation>
    </message>
    <message id="TFormContactDetail.Position">
        <source>Stanowisko</source>
        <translation>Position</translation>
    </message>
    <message id="TFormContactDetail.Phone1">
        <source>Nr telefonu</source>
        <translation>Phone No.</translation>
    </message>
    <message id="TFormContactDetail.Phone2">
        <source>Nr telefonu 2</source>
        <translation>2 Phone No.</translation>
    </message>
    <message id="TFormContactDetail.Email">
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message id="TFormContactDetail.Note">
        <source>Notatka</source>
        <translation>Note</translation>
    </message>
    <message id="TFormContactDetail.PositionList">
        <source>Pokaż listę stanowisk</source>
        <translation>Show position list</translation>
    </message>
    <message id="TFormCustChansesList.Title">
        <source>Lista kontrahentów - szanse</source>
        <translation>List of Customers - Chances</translation>
    </message>
    <message id="TFormCustChansesList.Search">
        <source>Szukaj (nazwa, miasto):</source>
        <translation>Search (name, city):</translation>
    </message>
    <message id="TFormCustChansesList.ColName">
        <source>Nazwa</source>
        <translation>Name</translation>
    </message>
    <message id="TFormCustChansesList.ColType">
        <source>Typ klienta</source>
        <translation>Customer type</translation>
    </message>
    <message id="TFormCustChansesList.ColChance">
        <source>Szansa (%)</source>
        <translation>Chance (%)</translation>
    </message>
    <message id="TFormCustChansesList.ColPhone">
        <source>Telefon</source>
        <translation>Phone</translation>
    </message>
    <message id="TFormCustChansesList.ColEmail">
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message id="TFormCustChansesList.ColWww">
        <source>Strona WWW</source>
        <translation>Website</translation>
    </message>
    <message id="TFormCustChansesList.ColFax">
        <source>Fax</source>
        <translation>Fax</translation>
    </message>
    <message id="TFormCustChansesList.ColAuthor">
        <source>Autor</source>
        <translation>Author</translation>
    </message>
    <message id="TFormCustChansesList.AkcCustomerRefreshList">
        <source>Odśwież</source>
        <translation>Refresh</translation>
    </message>
    <message id="TFormCustChansesList.AkcCustomerAdd">
        <source>Dodaj</source>
        <translation>Add</translation>
    </message>
    <message id="TFormCustChansesList.AkcCustomerEdit">
        <source>Edytuj</source>
        <translation>Edit</translation>
    </message>
    <message id="TFormCustChansesList.AkcCustomerDel">
        <source>Usuń</source>
        <translation>Delete</translation>
    </message>
    <message id="TFormCustChansesList.AkcCustomer">
        <source>Szczegóły</source>
        <translation>Details</translation>
    </message>
    <message id="TFormCustChansesList.AkcCustomerAddToCust">
        <source>Dodaj do klientów</source>
        <translation>Add to customers</translation>
    </message>
    <message id="TFormCustChansesList.AkcCustomerSearch">
        <source>Szukaj</source>
        <translation>Search</translation>
    </message>
    <message id="TFormCustChansesList.actShowAllChances">
        <source>Pokaż wszystkie szanse</source>
        <translation>Show all chances</translation>
    </message>
    <message id="TFormCustChansesList.AkcOk">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="TFormCustChansesList.AkcCancel">
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
    <message id="TFormCustChansesList.AddChanceToUser">
        <source>Dodaj szanse do...</source>
        <translation>Add chances to ...</translation>
    </message>
    <message id="TFormCustChanceDetail.Caption">
        <source>Szansa - dane</source>
        <translation>Chance - details</translation>
    </message>
    <message id="TFormCustChanceDetail.Source">
        <source>Źródło pozyskania</source>
        <translation>Source</translation>
    </message>
    <message id="TFormCustChanceDetail.Chance">
        <source>Szansa (%)</source>
        <translation>Chance (%)</translation>
    </message>
    <message id="TFormCustChanceDetail.SourceChoose">
        <source>Wybierz źródło z listy...</source>
        <translation>Select a source from the list...</translation>
    </message>
    <message id="TFormChanceSourceList.Caption">
        <source>Lista źródeł pozyskania</source>
        <translation>Source list</translation>
    </message>
    <message id="TFormChanceSourceDetail.Header">
        <source>Źródło pozyskania</source>
        <translation>Source</translation>
    </message>
    <message id="TFormCustomer.DataChanceCaption">
        <source>Szansa:</source>
        <translation>Chance:</translation>
    </message>
    <message id="TFormCustomer.DataSourceCaption">
        <source>Źródło pozyskania:</source>
        <translation>Source:</translation>
    </message>
    <message id="TFormCustomerList.ColName">
        <source>Nazwa</source>
        <translation>Name</translation>
    </message>
    <message id="TFormCustomerList.ColType">
        <source>Typ klienta</source>
        <translation>Customer type</translation>
    </message>
    <message id="TFormCustomerList.ColPhone">
        <source>Telefon</source>
        <translation>Phone</translation>
    </message>
    <message id="TFormCustomerList.ColEmail">
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message id="TFormCustomerList.ColWww">
        <source>Strona WWW</source>
        <translation>Website</translation>
    </message>
    <message id="TFormCustomerList.ColFax">
        <source>Fax</source>
        <translation>Fax</translation>
    </message>
    <message id="TFormCustomerList.ColAuthor">
        <source>Autor</source>
        <translation>Author</translation>
    </message>
    <message id="TFormCustomerList.AkcCustomerAdd">
        <source>Dodaj</source>
        <translation>Add</translation>
    </message>
    <message id="TFormCustomerList.AkcCustomerEdit">
        <source>Edytuj</source>
        <translation>Edit</translation>
    </message>
    <message id="TFormCustomerList.AkcCustomerDel">
        <source>Usuń</source>
        <translation>Delete</translation>
    </message>
    <message id="TFormCustomerList.AkcCustomerOpen">
        <source>Otwórz</source>
        <translation>Open</translation>
    </message>
    <message id="TFormCustomerList.AkcChanceAdd">
        <source>Szansa</source>
        <translation>Chance</translation>
    </message>
    <message id="TFormCustomerList.AkcChanceAddHint">
        <source>Przenieś do szans</source>
        <translation>Move to chances</translation>
    </message>
    <message id="TFormCustomerList.AkcCustomerSearch">
        <source>Szukaj</source>
        <translation>Search</translation>
    </message>
    <message id="TFormCustomerList.AkcOk">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="TFormCustomerList.AkcCancel">
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
    <message id="TFormCustomerList.SearchLabel">
        <source>Szukaj (Nazwa, NIP):</source>
        <translation>Search (Name, VAT ID):</translation>
    </message>
    <message id="TFormCustomerList.AddCustomerTo">
        <source>Dodaj kontrahenta do...</source>
        <translation>Add a customer to...</translation>
    </message>
    <message id="TFormUsrCustConfig.UsersList">
        <source>Lista wszystkich użytkowników</source>
        <translation>All users list</translation>
    </message>
    <message id="TFormUsrCustConfig.ColUser">
        <source>Nazwisko i imię</source>
        <translation>Surname and given name</translation>
    </message>
    <message id="TFormUsrCustConfig.Note">
        <source>Uwaga:</source>
        <translation>Note:</translation>
    </message>
    <message id="TFormUsrCustConfig.NoteText">
        <source>Aby uwzględnić powyższą konfigurację należy zaznaczyć w oknie konfiguracji programu &quot;Wczytuj kontrahentów/producentów według konfiguracji&quot;</source>
        <translation>To take the above configuration into account, select &quot;Upload customers / producers by configuration&quot; in the program configuration window</translation>
    </message>
    <message id="TFormUsrCustConfig.AkcMoveToUsr">
        <source>Dodaj zaznaczone do listy użytkownika</source>
        <translation>Add the selected to the user's list</translation>
    </message>
    <message id="TFormUsrCustConfig.AkcMoveAllToUsr">
        <source>Dodaj wszystkie do listy użytkownika</source>
        <translation>Add all to the user's list</translation>
    </message>
    <message id="TFormUsrCustConfig.AkcMoveToRest">
        <source>Usuń zaznaczone z listy użytkownika</source>
        <translation>Remove the selected from the user's list</translation>
    </message>
    <message id="TFormUsrCustConfig.AkcMoveAllToRest">
        <source>Usuń wszystkie z listy użytkownika</source>
        <translation>Remove all from the user's list</translation>
    </message>
    <message id="TFormUsrCustConfig.AkcOk">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="TFormUsrCustConfig.AkcCancel">
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
</context>
</TS>
