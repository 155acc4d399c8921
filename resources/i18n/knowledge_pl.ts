<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>knowledge</name>
    <message id="TFormKnowledge.BarTypes">
        <source>Typy</source>
        <translation>Typy</translation>
    </message>
    <message id="TFormKnowledge.BarElements">
        <source>Elementy</source>
        <translation>Elementy</translation>
    </message>
    <message id="TFormKnowledge.Add">
        <source>Dodaj</source>
        <translation>Dodaj</translation>
    </message>
    <message id="TFormKnowledge.Edit">
        <source>Edytuj</source>
        <translation>Edytuj</translation>
    </message>
    <message id="TFormKnowledge.Delete">
        <source>Usuń</source>
        <translation>Usuń</translation>
    </message>
    <message id="TFormKnowledge.Refresh">
        <source>Odśwież</source>
        <translation>Odśwież</translation>
    </message>
    <message id="TFormKnowledge.Search">
        <source>Szukaj</source>
        <translation>Szukaj</translation>
    </message>
    <message id="TFormKnowledge.SearchWord">
        <source>Szukane słowo</source>
        <translation>Szukane słowo</translation>
    </message>
    <message id="TFormKnowledge.TypeName">
        <source>Nazwa typu elementu</source>
        <translation>Nazwa typu elementu</translation>
    </message>
    <message id="TFormKnowledge.Description">
        <source>Opis</source>
        <translation>Opis</translation>
    </message>
    <message id="TFormKnowTypeDetail.Name">
        <source>Nazwa</source>
        <translation>Nazwa</translation>
    </message>
    <message id="TFormKnowTypeDetail.Fields">
        <source>Nazwy pól (max. 5)</source>
        <translation>Nazwy pól (max. 5)</translation>
    </message>
    <message id="TFormKnowTypeDetail.AddField">
        <source>Dodaj nowe pole</source>
        <translation>Dodaj nowe pole</translation>
    </message>
    <message id="TFormKnowTypeDetail.EditField">
        <source>Edytuj pole</source>
        <translation>Edytuj pole</translation>
    </message>
    <message id="TFormKnowTypeDetail.DeleteField">
        <source>Usuń pole</source>
        <translation>Usuń pole</translation>
    </message>
    <message id="TFormKnowTypeDetail.AddDescription">
        <source>Dodaj opis</source>
        <translation>Dodaj opis</translation>
    </message>
    <message id="TFormKnowTypeDetail.Ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="TFormKnowTypeDetail.Cancel">
        <source>Anuluj</source>
        <translation>Anuluj</translation>
    </message>
    <message id="TFormKnowFieldDetail.Name">
        <source>Nazwa pola</source>
        <translation>Nazwa pola</translation>
    </message>
    <message id="TFormKnowFieldDetail.Address">
        <source>Pole jako adres</source>
        <translation>Pole jako adres</translation>
    </message>
    <message id="TFormKnowFieldDetail.Ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="TFormKnowFieldDetail.Cancel">
        <source>Anuluj</source>
        <translation>Anuluj</translation>
    </message>
    <message id="TFormKnowElemDetail.Description">
        <source>Opis</source>
        <translation>Opis</translation>
    </message>
    <message id="TFormKnowElemDetail.Ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="TFormKnowElemDetail.Cancel">
        <source>Anuluj</source>
        <translation>Anuluj</translation>
    </message>
</context>
</TS>
