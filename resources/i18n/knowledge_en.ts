<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>knowledge</name>
    <message id="TFormKnowledge.BarTypes">
        <source>Typy</source>
        <translation>Types</translation>
    </message>
    <message id="TFormKnowledge.BarElements">
        <source>Elementy</source>
        <translation>Elements</translation>
    </message>
    <message id="TFormKnowledge.Add">
        <source>Dodaj</source>
        <translation>Add</translation>
    </message>
    <message id="TFormKnowledge.Edit">
        <source>Edytuj</source>
        <translation>Edit</translation>
    </message>
    <message id="TFormKnowledge.Delete">
        <source>Usuń</source>
        <translation>Delete</translation>
    </message>
    <message id="TFormKnowledge.Refresh">
        <source>Odśwież</source>
        <translation>Refresh</translation>
    </message>
    <message id="TFormKnowledge.Search">
        <source>Szukaj</source>
        <translation>Search</translation>
    </message>
    <message id="TFormKnowledge.SearchWord">
        <source>Szukane słowo</source>
        <translation>Searched word</translation>
    </message>
    <message id="TFormKnowledge.TypeName">
        <source>Nazwa typu elementu</source>
        <translation>Element type name</translation>
    </message>
    <message id="TFormKnowledge.Description">
        <source>Opis</source>
        <translation>Description</translation>
    </message>
    <message id="TFormKnowTypeDetail.Name">
        <source>Nazwa</source>
        <translation>Name</translation>
    </message>
    <message id="TFormKnowTypeDetail.Fields">
        <source>Nazwy pól (max. 5)</source>
        <translation>Field names (max. 5)</translation>
    </message>
    <message id="TFormKnowTypeDetail.AddField">
        <source>Dodaj nowe pole</source>
        <translation>Add a new field</translation>
    </message>
    <message id="TFormKnowTypeDetail.EditField">
        <source>Edytuj pole</source>
        <translation>Edit field</translation>
    </message>
    <message id="TFormKnowTypeDetail.DeleteField">
        <source>Usuń pole</source>
        <translation>Delete field</translation>
    </message>
    <message id="TFormKnowTypeDetail.AddDescription">
        <source>Dodaj opis</source>
        <translation>Add description</translation>
    </message>
    <message id="TFormKnowTypeDetail.Ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="TFormKnowTypeDetail.Cancel">
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
    <message id="TFormKnowFieldDetail.Name">
        <source>Nazwa pola</source>
        <translation>Field name</translation>
    </message>
    <message id="TFormKnowFieldDetail.Address">
        <source>Pole jako adres</source>
        <translation>Field as address</translation>
    </message>
    <message id="TFormKnowFieldDetail.Ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="TFormKnowFieldDetail.Cancel">
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
    <message id="TFormKnowElemDetail.Description">
        <source>Opis</source>
        <translation>Description</translation>
    </message>
    <message id="TFormKnowElemDetail.Ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="TFormKnowElemDetail.Cancel">
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
</context>
</TS>
