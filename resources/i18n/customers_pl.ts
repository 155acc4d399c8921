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
</context>
</TS>
