<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>dict</name>
    <message id="TFormDictList.Add">
        <source>Dodaj</source>
        <translation>Add</translation>
    </message>
    <message id="TFormDictList.Edit">
        <source>Edytuj</source>
        <translation>Edit</translation>
    </message>
    <message id="TFormDictList.Delete">
        <source>Usuń</source>
        <translation>Delete</translation>
    </message>
    <message id="TFormDictList.Search">
        <source>Szukaj</source>
        <translation>Search</translation>
    </message>
    <message id="TFormDictList.SearchLabel">
        <source>Szukaj (Nazwa):</source>
        <translation>Search (Name):</translation>
    </message>
    <message id="TFormDictList.Ok">
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message id="TFormDictList.Cancel">
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
    <message id="TFormDictList.Close">
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
    <message id="TFormDictList.ColumnName">
        <source>Nazwa</source>
        <translation>Name</translation>
    </message>
    <message id="TFormDictList.ColumnNote">
        <source>Opis</source>
        <translation>Description</translation>
    </message>
    <message id="TFormDictDetail.Name">
        <source>Nazwa:</source>
        <translation>Name:</translation>
    </message>
    <message id="TFormDictDetail.Note">
        <source>Opis:</source>
        <translation>Description:</translation>
    </message>
    <message id="TFormDictDetail.Ok">
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message id="TFormDictDetail.Cancel">
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
</context>
</TS>
