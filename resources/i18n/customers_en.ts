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
</context>
</TS>
