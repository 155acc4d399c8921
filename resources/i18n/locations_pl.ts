<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>locations</name>
    <message id="TFormRegionList.Caption">
        <source>Państwa, regiony, miasta</source>
        <translation>Państwa, regiony, miasta</translation>
    </message>
    <message id="TFormRegionList.BarCountry">
        <source>Kraj</source>
        <translation>Kraj</translation>
    </message>
    <message id="TFormRegionList.BarRegion">
        <source>Region</source>
        <translation>Region</translation>
    </message>
    <message id="TFormRegionList.BarCity">
        <source>Miasto</source>
        <translation>Miasto</translation>
    </message>
    <message id="TFormRegionList.ColumnCountry">
        <source>Kraj</source>
        <translation>Kraj</translation>
    </message>
    <message id="TFormRegionList.ColumnRegion">
        <source>Region</source>
        <translation>Region</translation>
    </message>
    <message id="TFormRegionList.ColumnCity">
        <source>Miasto</source>
        <translation>Miasto</translation>
    </message>
    <message id="TFormRegionList.CountryAdd">
        <source>Dodaj nowy kraj do listy</source>
        <translation>Dodaj nowy kraj do listy</translation>
    </message>
    <message id="TFormRegionList.CountryEdit">
        <source>Edytuj nazwę kraju</source>
        <translation>Edytuj nazwę kraju</translation>
    </message>
    <message id="TFormRegionList.CountryDelete">
        <source>Usuń kraj z listy</source>
        <translation>Usuń kraj z listy</translation>
    </message>
    <message id="TFormRegionList.Add">
        <source>Dodaj</source>
        <translation>Dodaj</translation>
    </message>
    <message id="TFormRegionList.Edit">
        <source>Edytuj</source>
        <translation>Edytuj</translation>
    </message>
    <message id="TFormRegionList.Delete">
        <source>Usuń</source>
        <translation>Usuń</translation>
    </message>
    <message id="TFormRegionList.SearchPanel">
        <source>Szukaj miasta</source>
        <translation>Szukaj miasta</translation>
    </message>
    <message id="TFormRegionList.Search">
        <source>Szukaj</source>
        <translation>Szukaj</translation>
    </message>
    <message id="TFormRegionList.Ok">
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message id="TFormRegionList.Cancel">
        <source>Anuluj</source>
        <translation>Anuluj</translation>
    </message>
    <message id="TFormRegionList.Close">
        <source>Zamknij</source>
        <translation>Zamknij</translation>
    </message>
    <message id="TFormCountryDetail.Header">
        <source>Kraj</source>
        <translation>Kraj</translation>
    </message>
    <message id="TFormRegionDetail.Header">
        <source>Region</source>
        <translation>Region</translation>
    </message>
    <message id="TFormCityDetail.Header">
        <source>Miejscowość</source>
        <translation>Miejscowość</translation>
    </message>
</context>
</TS>
