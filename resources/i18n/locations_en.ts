<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>locations</name>
    <message id="TFormRegionList.Caption">
        <source>Państwa, regiony, miasta</source>
        <translation>Countries, regions, cities</translation>
    </message>
    <message id="TFormRegionList.BarCountry">
        <source>Kraj</source>
        <translation>Country</translation>
    </message>
    <message id="TFormRegionList.BarRegion">
        <source>Region</source>
        <translation>Region</translation>
    </message>
    <message id="TFormRegionList.BarCity">
        <source>Miasto</source>
        <translation>City</translation>
    </message>
    <message id="TFormRegionList.ColumnCountry">
        <source>Kraj</source>
        <translation>Country</translation>
    </message>
    <message id="TFormRegionList.ColumnRegion">
        <source>Region</source>
        <translation>Region</translation>
    </message>
    <message id="TFormRegionList.ColumnCity">
        <source>Miasto</source>
        <translation>City</translation>
    </message>
    <message id="TFormRegionList.CountryAdd">
        <source>Dodaj nowy kraj do listy</source>
        <translation>Add a new country to the list</translation>
    </message>
    <message id="TFormRegionList.CountryEdit">
        <source>Edytuj nazwę kraju</source>
        <translation>Edit country name</translation>
    </message>
    <message id="TFormRegionList.CountryDelete">
        <source>Usuń kraj z listy</source>
        <translation>Delete country from the list</translation>
    </message>
    <message id="TFormRegionList.Add">
        <source>Dodaj</source>
        <translation>Add</translation>
    </message>
    <message id="TFormRegionList.Edit">
        <source>Edytuj</source>
        <translation>Edit</translation>
    </message>
    <message id="TFormRegionList.Delete">
        <source>Usuń</source>
        <translation>Delete</translation>
    </message>
    <message id="TFormRegionList.SearchPanel">
        <source>Szukaj miasta</source>
        <translation>Search for a city</translation>
    </message>
    <message id="TFormRegionList.Search">
        <source>Szukaj</source>
        <translation>Search</translation>
    </message>
    <message id="TFormRegionList.Ok">
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message id="TFormRegionList.Cancel">
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
    <message id="TFormRegionList.Close">
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
    <message id="TFormCountryDetail.Header">
        <source>Kraj</source>
        <translation>Country</translation>
    </message>
    <message id="TFormRegionDetail.Header">
        <source>Region</source>
        <translation>Region</translation>
    </message>
    <message id="TFormCityDetail.Header">
        <source>Miejscowość</source>
        <translation>City</translation>
    </message>
</context>
</TS>
