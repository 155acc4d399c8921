<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>customers</name>
    <message id="TFormAddressTypeList.Caption">
        <source>Typy adresów</source>
        <translation>Typy adresów</translation>
    </message>
    <message id="TFormAddressTypeDetail.Header">
        <source>Typ adresu</source>
        <translation>Typ adresu</translation>
    </message>
    <message id="TFormPositionList.Caption">
        <source>Lista stanowisk</source>
        <translation>Lista stanowisk</translation>
    </message>
    <message id="TFormPositionDetail.Header">
        <source>Stanowisko</source>
        <translation>Stanowisko</translation>
    </message>
    <message id="TFormCustomerTypeList.Caption">
        <source>Lista typów kontrahentów</source>
        <translation>Lista typów kontrahentów</translation>
    </message>
    <message id="TFormCustomerTypeList.ColumnSymbol">
        <source>Symbol</source>
        <translation>Symbol</translation>
    </message>
    <message id="TFormCustomerTypeDetail.Header">
        <source>Typ kontrahenta</source>
        <translation>Typ kontrahenta</translation>
    </message>
    <message id="TFormCustomerTypeDetail.Symbol">
        <source>Symbol:</source>
        <translation>Symbol:</translation>
    </message>
    <message id="TFormCustomer.TabData">
        <source>Dane</source>
        <translation>Dane</translation>
    </message>
    <message id="TFormCustomer.TabAddresses">
        <source>Adresy</source>
        <translation>Adresy</translation>
    </message>
    <message id="TFormCustomer.TabContacts">
        <source>Kontakty</source>
        <translation>Kontakty</translation>
    </message>
    <message id="TFormCustomer.TabEvents">
        <source>Zdarzenia</source>
        <translation>Zdarzenia</translation>
    </message>
    <message id="TFormCustomer.TabScales">
        <source>Wagi</source>
        <translation>Wagi</translation>
    </message>
    <message id="TFormCustomer.AkcDataEdit">
        <source>Edytuj dane</source>
        <translation>Edytuj dane</translation>
    </message>
    <message id="TFormCustomer.AkcDataEdit.Hint">
        <source>Edytuj dane kontrahenta</source>
        <translation>Edytuj dane kontrahenta</translation>
    </message>
    <message id="TFormCustomer.AkcNewAuthor">
        <source>Zmień właściciela</source>
        <translation>Zmień właściciela</translation>
    </message>
    <message id="TFormCustomer.AkcNewAuthor.Hint">
        <source>Zmień właściciela</source>
        <translation>Zmień właściciela</translation>
    </message>
    <message id="TFormCustomer.AkcAddressAdd">
        <source>Dodaj</source>
        <translation>Dodaj</translation>
    </message>
    <message id="TFormCustomer.AkcAddressAdd.Hint">
        <source>Dodaj adres</source>
        <translation>Dodaj adres</translation>
    </message>
    <message id="TFormCustomer.AkcAddressEdit">
        <source>Edytuj</source>
        <translation>Edytuj</translation>
    </message>
    <message id="TFormCustomer.AkcAddressEdit.Hint">
        <source>Edytuj adres</source>
        <translation>Edytuj adres</translation>
    </message>
    <message id="TFormCustomer.AkcAddressDel">
        <source>Usuń</source>
        <translation>Usuń</translation>
    </message>
    <message id="TFormCustomer.AkcAddressDel.Hint">
        <source>Usuń adres</source>
        <translation>Usuń adres</translation>
    </message>
    <message id="TFormCustomer.AkcAddressShowOnMap">
        <source>Pokaż na mapie</source>
        <translation>Pokaż na mapie</translation>
    </message>
    <message id="TFormCustomer.AkcAddressShowOnMap.Hint">
        <source>Pokaż adres na mapie</source>
        <translation>Pokaż adres na mapie</translation>
    </message>
    <message id="TFormCustomer.AkcContractAdd">
        <source>Dodaj</source>
        <translation>Dodaj</translation>
    </message>
    <message id="TFormCustomer.AkcContractAdd.Hint">
        <source>Dodaj kontakt</source>
        <translation>Dodaj kontakt</translation>
    </message>
    <message id="TFormCustomer.AkcContactEdit">
        <source>Edytuj</source>
        <translation>Edytuj</translation>
    </message>
    <message id="TFormCustomer.AkcContactEdit.Hint">
        <source>Edytuj kontakt</source>
        <translation>Edytuj kontakt</translation>
    </message>
    <message id="TFormCustomer.AkcContactDel">
        <source>Usuń</source>
        <translation>Usuń</translation>
    </message>
    <message id="TFormCustomer.AkcContactDel.Hint">
        <source>Usuń kontakt</source>
        <translation>Usuń kontakt</translation>
    </message>
    <message id="TFormCustomer.AkcEventsAdd">
        <source>Dodaj</source>
        <translation>Dodaj</translation>
    </message>
    <message id="TFormCustomer.AkcEventsAdd.Hint">
        <source>Dodaj zdarzenie</source>
        <translation>Dodaj zdarzenie</translation>
    </message>
    <message id="TFormCustomer.AkcEventsEdit">
        <source>Edytuj</source>
        <translation>Edytuj</translation>
    </message>
    <message id="TFormCustomer.AkcEventsEdit.Hint">
        <source>Edytuj zdarzenie</source>
        <translation>Edytuj zdarzenie</translation>
    </message>
    <message id="TFormCustomer.AkcEventsDel">
        <source>Usuń</source>
        <translation>Usuń</translation>
    </message>
    <message id="TFormCustomer.AkcEventsDel.Hint">
        <source>Usuń zdarzenie</source>
        <translation>Usuń zdarzenie</translation>
    </message>
    <message id="TFormCustomer.AkcEventShowWindow">
        <source>Pokaż</source>
        <translation>Pokaż</translation>
    </message>
    <message id="TFormCustomer.AkcEventShowWindow.Hint">
        <source>Pokaż okno zdarzenia</source>
        <translation>Pokaż okno zdarzenia</translation>
    </message>
    <message id="TFormCustomer.AkcEventPrint">
        <source>Drukuj</source>
        <translation>Drukuj</translation>
    </message>
    <message id="TFormCustomer.AkcEventPrint.Hint">
        <source>Drukuj zdarzenie</source>
        <translation>Drukuj zdarzenie</translation>
    </message>
    <message id="TFormCustomer.AkcScaleAdd">
        <source>Dodaj</source>
        <translation>Dodaj</translation>
    </message>
    <message id="TFormCustomer.AkcScaleAdd.Hint">
        <source>Dodaj wagę</source>
        <translation>Dodaj wagę</translation>
    </message>
    <message id="TFormCustomer.AkcScaleEdit">
        <source>Edytuj</source>
        <translation>Edytuj</translation>
    </message>
    <message id="TFormCustomer.AkcScaleEdit.Hint">
        <source>Edytuj wagę</source>
        <translation>Edytuj wagę</translation>
    </message>
    <message id="TFormCustomer.AkcScaleDel">
        <source>Usuń</source>
        <translation>Usuń</translation>
    </message>
    <message id="TFormCustomer.AkcScaleDel.Hint">
        <source>Usuń wagę</source>
        <translation>Usuń wagę</translation>
    </message>
    <message id="TFormCustomer.AkcScaleShowWindow">
        <source>Pokaż</source>
        <translation>Pokaż</translation>
    </message>
    <message id="TFormCustomer.AkcScaleShowWindow.Hint">
        <source>Pokaż okno wagi</source>
        <translation>Pokaż okno wagi</translation>
    </message>
    <message id="TFormCustomer.DataNameCaption">
        <source>Nazwa:</source>
        <translation>Nazwa:</translation>
    </message>
    <message id="TFormCustomer.DataNipCaption">
        <source>NIP:</source>
        <translation>NIP:</translation>
    </message>
    <message id="TFormCustomer.DataRegonCaption">
        <source>REGON:</source>
        <translation>REGON:</translation>
    </message>
    <message id="TFormCustomer.DataPhoneCaption">
        <source>Telefon:</source>
        <translation>Telefon:</translation>
    </message>
    <message id="TFormCustomer.DataFaxCaption">
        <source>Fax:</source>
        <translation>Fax:</translation>
    </message>
    <message id="TFormCustomer.DataWwwCaption">
        <source>Strona www:</source>
        <translation>Strona www:</translation>
    </message>
    <message id="TFormCustomer.DataEmailCaption">
        <source>E-mail:</source>
        <translation>E-mail:</translation>
    </message>
    <message id="TFormCustomer.DataAuthorCaption">
        <source>Dodał:</source>
        <translation>Dodał:</translation>
    </message>
    <message id="TFormCustomer.DataAuthorDateCaption">
        <source>Data dodania:</source>
        <translation>Data dodania:</translation>
    </message>
    <message id="TFormCustomer.DataNoteCaption">
        <source>Notatka:</source>
        <translation>Notatka:</translation>
    </message>
    <message id="TFormCustomer.AddressStreetCaption">
        <source>Ulica:</source>
        <translation>Ulica:</translation>
    </message>
    <message id="TFormCustomer.AddressPostCaption">
        <source>Kod pocztowy:</source>
        <translation>Kod pocztowy:</translation>
    </message>
    <message id="TFormCustomer.AddressCityCaption">
        <source>Miejscowość:</source>
        <translation>Miejscowość:</translation>
    </message>
    <message id="TFormCustomer.AddressRegionCaption">
        <source>Województwo:</source>
        <translation>Województwo:</translation>
    </message>
    <message id="TFormCustomer.AddressCountryCaption">
        <source>Kraj:</source>
        <translation>Kraj:</translation>
    </message>
    <message id="TFormCustomer.AddressContactCaption">
        <source>Kontakt:</source>
        <translation>Kontakt:</translation>
    </message>
    <message id="TFormCustomer.AddressContactPhoneCaption">
        <source>Telefon:</source>
        <translation>Telefon:</translation>
    </message>
    <message id="TFormCustomer.ContactNameCaption">
        <source>Imię i nazwisko:</source>
        <translation>Imię i nazwisko:</translation>
    </message>
    <message id="TFormCustomer.ContactPositionCaption">
        <source>Stanowisko:</source>
        <translation>Stanowisko:</translation>
    </message>
    <message id="TFormCustomer.ContactPhone1Caption">
        <source>Telefon 1:</source>
        <translation>Telefon 1:</translation>
    </message>
    <message id="TFormCustomer.ContactPhone2Caption">
        <source>Telefon 2:</source>
        <translation>Telefon 2:</translation>
    </message>
    <message id="TFormCustomer.ContactEmailCaption">
        <source>E-mail:</source>
        <translation>E-mail:</translation>
    </message>
    <message id="TFormCustomer.ScaleTypeCaption">
        <source>Typ:</source>
        <translation>Typ:</translation>
    </message>
    <message id="TFormCustomer.ScaleSerialCaption">
        <source>Nr seryjny:</source>
        <translation>Nr seryjny:</translation>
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
        <translation>Data:</translation>
    </message>
    <message id="TFormCustomer.ScalePartyCaption">
        <source>Producent:</source>
        <translation>Producent:</translation>
    </message>
    <message id="TFormCustomer.ScaleCustomerCaption">
        <source>Kontrahent:</source>
        <translation>Kontrahent:</translation>
    </message>
    <message id="TFormCustomer.ScaleAddressCaption">
        <source>Adres instalacji:</source>
        <translation>Adres instalacji:</translation>
    </message>
    <message id="TFormCustomer.ColumnDate">
        <source>Data</source>
        <translation>Data</translation>
    </message>
    <message id="TFormCustomer.ColumnType">
        <source>Typ zdarzenia</source>
        <translation>Typ zdarzenia</translation>
    </message>
    <message id="TFormCustomer.ColumnStatus">
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message id="TFormCustomer.ColumnDescription">
        <source>Opis</source>
        <translation>Opis</translation>
    </message>
    <message id="TFormCustomer.ColumnFile">
        <source>Plik</source>
        <translation>Plik</translation>
    </message>
    <message id="TFormCustomerDetail.GroupMain">
        <source>Główne dane</source>
        <translation>Główne dane</translation>
    </message>
    <message id="TFormCustomerDetail.GroupAddress">
        <source>Adres siedziby głównej</source>
        <translation>Adres siedziby głównej</translation>
    </message>
    <message id="TFormCustomerDetail.Name">
        <source>Nazwa</source>
        <translation>Nazwa</translation>
    </message>
    <message id="TFormCustomerDetail.Type">
        <source>Typ kontrahenta</source>
        <translation>Typ kontrahenta</translation>
    </message>
    <message id="TFormCustomerDetail.Nip">
        <source>NIP</source>
        <translation>NIP</translation>
    </message>
    <message id="TFormCustomerDetail.Regon">
        <source>REGON</source>
        <translation>REGON</translation>
    </message>
    <message id="TFormCustomerDetail.Phone">
        <source>Telefon</source>
        <translation>Telefon</translation>
    </message>
    <message id="TFormCustomerDetail.Fax">
        <source>Fax</source>
        <translation>Fax</translation>
    </message>
    <message id="TFormCustomerDetail.Www">
        <source>Strona WWW</source>
        <translation>Strona WWW</translation>
    </message>
    <message id="TFormCustomerDetail.Email">
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message id="TFormCustomerDetail.Note">
        <source>Notatka</source>
        <translation>Notatka</translation>
    </message>
    <message id="TFormCustomerDetail.Street">
        <source>Ulica i numer</source>
        <translation>Ulica i numer</translation>
    </message>
    <message id="TFormCustomerDetail.Post">
        <source>Kod pocztowy i poczta</source>
        <translation>Kod pocztowy i poczta</translation>
    </message>
    <message id="TFormCustomerDetail.City">
        <source>Miasto</source>
        <translation>Miasto</translation>
    </message>
    <message id="TFormCustomerDetail.TypeChoose">
        <source>Lista typów kontrahentów</source>
        <translation>Lista typów kontrahentów</translation>
    </message>
    <message id="TFormCustomerDetail.CityChoose">
        <source>Wybierz miasto z listy</source>
        <translation>Wybierz miasto z listy</translation>
    </message>
    <message id="TFormAddressDetail.Caption">
        <source>Adres</source>
        <translation>Adres</translation>
    </message>
    <message id="TFormAddressDetail.Type">
        <source>Typ adresu</source>
        <translation>Typ adresu</translation>
    </message>
    <message id="TFormAddressDetail.Street">
        <source>Ulica i numer</source>
        <translation>Ulica i numer</translation>
    </message>
    <message id="TFormAddressDetail.Post">
        <source>Kod pocztowy i poczta</source>
        <translation>Kod pocztowy i poczta</translation>
    </message>
    <message id="TFormAddressDetail.City">
        <source>Miasto</source>
        <translation>Miasto</translation>
    </message>
    <message id="TFormAddressDetail.Contact">
        <source>Osoba do kontaktu</source>
        <translation>Osoba do kontaktu</translation>
    </message>
    <message id="TFormAddressDetail.TypeChoose">
        <source>Lista typów adresów</source>
        <translation>Lista typów adresów</translation>
    </message>
    <message id="TFormAddressDetail.CityChoose">
        <source>Wybierz miasto z listy</source>
        <translation>Wybierz miasto z listy</translation>
    </message>
    <message id="TFormContactDetail.Caption">
        <source>Kontakt</source>
        <translation>Kontakt</translation>
    </message>
    <message id="TFormContactDetail.FirstName">
        <source>Imię</source>
        <translation>Imię</translation>
    </message>
    <message id="TFormContactDetail.LastName">
        <source>Nazwisko</source>
        <translation>Nazwisko</translation>
    </message>
    <message id="TFormContactDetail.Position">
        <source>Stanowisko</source>
        <translation>Stanowisko</translation>
    </message>
    <message id="TFormContactDetail.Phone1">
        <source>Nr telefonu</source>
        <translation>Nr telefonu</translation>
    </message>
    <message id="TFormContactDetail.Phone2">
        <source>Nr telefonu 2</source>
        <translation>Nr telefonu 2</translation>
    </message>
    <message id="TFormContactDetail.Email">
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message id="TFormContactDetail.Note">
        <source>Notatka</source>
        <translation>Notatka</translation>
    </message>
    <message id="TFormContactDetail.PositionList">
        <source>Pokaż listę stanowisk</source>
        <translation>Pokaż listę stanowisk</translation>
    </message>
    <message id="TFormCustChansesList.Title">
        <source>Lista kontrahentów - szanse</source>
        <translation>Lista kontrahentów - szanse</translation>
    </message>
    <message id="TFormCustChansesList.Search">
        <source>Szukaj (nazwa, miasto):</source>
        <translation>Szukaj (nazwa, miasto):</translation>
    </message>
    <message id="TFormCustChansesList.ColName">
        <source>Nazwa</source>
        <translation>Nazwa</translation>
    </message>
    <message id="TFormCustChansesList.ColType">
        <source>Typ klienta</source>
        <translation>Typ klienta</translation>
    </message>
    <message id="TFormCustChansesList.ColChance">
        <source>Szansa (%)</source>
        <translation>Szansa (%)</translation>
    </message>
    <message id="TFormCustChansesList.ColPhone">
        <source>Telefon</source>
        <translation>Telefon</translation>
    </message>
    <message id="TFormCustChansesList.ColEmail">
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message id="TFormCustChansesList.ColWww">
        <source>Strona WWW</source>
        <translation>Strona WWW</translation>
    </message>
    <message id="TFormCustChansesList.ColFax">
        <source>Fax</source>
        <translation>Fax</translation>
    </message>
    <message id="TFormCustChansesList.ColAuthor">
        <source>Autor</source>
        <translation>Autor</translation>
    </message>
    <message id="TFormCustChansesList.AkcCustomerRefreshList">
        <source>Odśwież</source>
        <translation>Odśwież</translation>
    </message>
    <message id="TFormCustChansesList.AkcCustomerAdd">
        <source>Dodaj</source>
        <translation>Dodaj</translation>
    </message>
    <message id="TFormCustChansesList.AkcCustomerEdit">
        <source>Edytuj</source>
        <translation>Edytuj</translation>
    </message>
    <message id="TFormCustChansesList.AkcCustomerDel">
        <source>Usuń</source>
        <translation>Usuń</translation>
    </message>
    <message id="TFormCustChansesList.AkcCustomer">
        <source>Szczegóły</source>
        <translation>Szczegóły</translation>
    </message>
    <message id="TFormCustChansesList.AkcCustomerAddToCust">
        <source>Dodaj do klientów</source>
        <translation>Dodaj do klientów</translation>
    </message>
    <message id="TFormCustChansesList.AkcCustomerSearch">
        <source>Szukaj</source>
        <translation>Szukaj</translation>
    </message>
    <message id="TFormCustChansesList.actShowAllChances">
        <source>Pokaż wszystkie szanse</source>
        <translation>Pokaż wszystkie szanse</translation>
    </message>
    <message id="TFormCustChansesList.AkcOk">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="TFormCustChansesList.AkcCancel">
        <source>Anuluj</source>
        <translation>Anuluj</translation>
    </message>
    <message id="TFormCustChansesList.AddChanceToUser">
        <source>Dodaj szanse do...</source>
        <translation>Dodaj szanse do...</translation>
    </message>
    <message id="TFormCustChanceDetail.Caption">
        <source>Szansa - dane</source>
        <translation>Szansa - dane</translation>
    </message>
    <message id="TFormCustChanceDetail.Source">
        <source>Źródło pozyskania</source>
        <translation>Źródło pozyskania</translation>
    </message>
    <message id="TFormCustChanceDetail.Chance">
        <source>Szansa (%)</source>
        <translation>Szansa (%)</translation>
    </message>
    <message id="TFormCustChanceDetail.SourceChoose">
        <source>Wybierz źródło z listy...</source>
        <translation>Wybierz źródło z listy...</translation>
    </message>
    <message id="TFormChanceSourceList.Caption">
        <source>Lista źródeł pozyskania</source>
        <translation>Lista źródeł pozyskania</translation>
    </message>
    <message id="TFormChanceSourceDetail.Header">
        <source>Źródło pozyskania</source>
        <translation>Źródło pozyskania</translation>
    </message>
    <message id="TFormCustomer.DataChanceCaption">
        <source>Szansa:</source>
        <translation>Szansa:</translation>
    </message>
    <message id="TFormCustomer.DataSourceCaption">
        <source>Źródło pozyskania:</source>
        <translation>Źródło pozyskania:</translation>
    </message>
    <message id="TFormCustomerList.ColName">
        <source>Nazwa</source>
        <translation>Nazwa</translation>
    </message>
    <message id="TFormCustomerList.ColType">
        <source>Typ klienta</source>
        <translation>Typ klienta</translation>
    </message>
    <message id="TFormCustomerList.ColPhone">
        <source>Telefon</source>
        <translation>Telefon</translation>
    </message>
    <message id="TFormCustomerList.ColEmail">
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message id="TFormCustomerList.ColWww">
        <source>Strona WWW</source>
        <translation>Strona WWW</translation>
    </message>
    <message id="TFormCustomerList.ColFax">
        <source>Fax</source>
        <translation>Fax</translation>
    </message>
    <message id="TFormCustomerList.ColAuthor">
        <source>Autor</source>
        <translation>Autor</translation>
    </message>
    <message id="TFormCustomerList.AkcCustomerAdd">
        <source>Dodaj</source>
        <translation>Dodaj</translation>
    </message>
    <message id="TFormCustomerList.AkcCustomerEdit">
        <source>Edytuj</source>
        <translation>Edytuj</translation>
    </message>
    <message id="TFormCustomerList.AkcCustomerDel">
        <source>Usuń</source>
        <translation>Usuń</translation>
    </message>
    <message id="TFormCustomerList.AkcCustomerOpen">
        <source>Otwórz</source>
        <translation>Otwórz</translation>
    </message>
    <message id="TFormCustomerList.AkcChanceAdd">
        <source>Szansa</source>
        <translation>Szansa</translation>
    </message>
    <message id="TFormCustomerList.AkcChanceAddHint">
        <source>Przenieś do szans</source>
        <translation>Przenieś do szans</translation>
    </message>
    <message id="TFormCustomerList.AkcCustomerSearch">
        <source>Szukaj</source>
        <translation>Szukaj</translation>
    </message>
    <message id="TFormCustomerList.AkcOk">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="TFormCustomerList.AkcCancel">
        <source>Anuluj</source>
        <translation>Anuluj</translation>
    </message>
    <message id="TFormCustomerList.SearchLabel">
        <source>Szukaj (Nazwa, NIP):</source>
        <translation>Szukaj (Nazwa, NIP):</translation>
    </message>
    <message id="TFormCustomerList.AddCustomerTo">
        <source>Dodaj kontrahenta do...</source>
        <translation>Dodaj kontrahenta do...</translation>
    </message>
    <message id="TFormUsrCustConfig.UsersList">
        <source>Lista wszystkich użytkowników</source>
        <translation>Lista wszystkich użytkowników</translation>
    </message>
    <message id="TFormUsrCustConfig.ColUser">
        <source>Nazwisko i imię</source>
        <translation>Nazwisko i imię</translation>
    </message>
    <message id="TFormUsrCustConfig.Note">
        <source>Uwaga:</source>
        <translation>Uwaga:</translation>
    </message>
    <message id="TFormUsrCustConfig.NoteText">
        <source>Aby uwzględnić powyższą konfigurację należy zaznaczyć w oknie konfiguracji programu &quot;Wczytuj kontrahentów/producentów według konfiguracji&quot;</source>
        <translation>Aby uwzględnić powyższą konfigurację należy zaznaczyć w oknie konfiguracji programu &quot;Wczytuj kontrahentów/producentów według konfiguracji&quot;</translation>
    </message>
    <message id="TFormUsrCustConfig.AkcMoveToUsr">
        <source>Dodaj zaznaczone do listy użytkownika</source>
        <translation>Dodaj zaznaczone do listy użytkownika</translation>
    </message>
    <message id="TFormUsrCustConfig.AkcMoveAllToUsr">
        <source>Dodaj wszystkie do listy użytkownika</source>
        <translation>Dodaj wszystkie do listy użytkownika</translation>
    </message>
    <message id="TFormUsrCustConfig.AkcMoveToRest">
        <source>Usuń zaznaczone z listy użytkownika</source>
        <translation>Usuń zaznaczone z listy użytkownika</translation>
    </message>
    <message id="TFormUsrCustConfig.AkcMoveAllToRest">
        <source>Usuń wszystkie z listy użytkownika</source>
        <translation>Usuń wszystkie z listy użytkownika</translation>
    </message>
    <message id="TFormUsrCustConfig.AkcOk">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="TFormUsrCustConfig.AkcCancel">
        <source>Anuluj</source>
        <translation>Anuluj</translation>
    </message>
</context>
</TS>
