<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>dict</name>
    <message id="TFormDictList.Add">
        <source>Dodaj</source>
        <translation>Dodaj</translation>
    </message>
    <message id="TFormDictList.Edit">
        <source>Edytuj</source>
        <translation>Edytuj</translation>
    </message>
    <message id="TFormDictList.Delete">
        <source>Usuń</source>
        <translation>Usuń</translation>
    </message>
    <message id="TFormDictList.Search">
        <source>Szukaj</source>
        <translation>Szukaj</translation>
    </message>
    <message id="TFormDictList.SearchLabel">
        <source>Szukaj (Nazwa):</source>
        <translation>Szukaj (Nazwa):</translation>
    </message>
    <message id="TFormDictList.Ok">
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message id="TFormDictList.Cancel">
        <source>Anuluj</source>
        <translation>Anuluj</translation>
    </message>
    <message id="TFormDictList.Close">
        <source>Zamknij</source>
        <translation>Zamknij</translation>
    </message>
    <message id="TFormDictList.ColumnName">
        <source>Nazwa</source>
        <translation>Nazwa</translation>
    </message>
    <message id="TFormDictList.ColumnNote">
        <source>Opis</source>
        <translation>Opis</translation>
    </message>
    <message id="TFormDictDetail.Name">
        <source>Nazwa:</source>
        <translation>Nazwa:</translation>
    </message>
    <message id="TFormDictDetail.Note">
        <source>Opis:</source>
        <translation>Opis:</translation>
    </message>
    <message id="TFormDictDetail.Ok">
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message id="TFormDictDetail.Cancel">
        <source>Anuluj</source>
        <translation>Anuluj</translation>
    </message>
</context>
</TS>
