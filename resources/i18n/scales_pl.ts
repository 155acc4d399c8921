<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>scales</name>
    <message id="TFormScaleLegalTypeList.Caption">
        <source>Lista typów legalizacji</source>
        <translation>Lista typów legalizacji</translation>
    </message>
    <message id="TFormScaleLegalTypeList.ColumnMonths">
        <source>Ważność w miesiącach</source>
        <translation>Ważność w miesiącach</translation>
    </message>
    <message id="TFormScaleLegalTypeList.ColumnRange">
        <source>Zakres ważności</source>
        <translation>Zakres ważności</translation>
    </message>
    <message id="TFormScaleLegalTypeDetail.Header">
        <source>Typ legalizacji</source>
        <translation>Typ legalizacji</translation>
    </message>
    <message id="TFormScaleLegalTypeDetail.Months">
        <source>Ważność w miesiącach:</source>
        <translation>Ważność w miesiącach:</translation>
    </message>
    <message id="TFormScaleLegalTypeDetail.Range">
        <source>Zakres ważności:</source>
        <translation>Zakres ważności:</translation>
    </message>
    <message id="TFormScaleLegalTypeDetail.Example">
        <source>Przykład</source>
        <translation>Przykład</translation>
    </message>
    <message id="TFormScaleLegalTypeDetail.ExampleStart">
        <source>Data bieżąca (początek legalizacji)</source>
        <translation>Data bieżąca (początek legalizacji)</translation>
    </message>
    <message id="TFormScaleLegalTypeDetail.ExampleExpiry">
        <source>Data końca legalizacji</source>
        <translation>Data końca legalizacji</translation>
    </message>
    <message id="TFormScaleLegalDetail.DateStart">
        <source>Data od:</source>
        <translation>Data od:</translation>
    </message>
    <message id="TFormScaleLegalDetail.DateStop">
        <source>Data do:</source>
        <translation>Data do:</translation>
    </message>
    <message id="TFormScaleLegalDetail.LegalType">
        <source>Typ legalizacji:</source>
        <translation>Typ legalizacji:</translation>
    </message>
    <message id="TFormScaleLegalDetail.Status">
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message id="TFormScaleLegalDetail.OrderNumber">
        <source>Nr zlecenia:</source>
        <translation>Nr zlecenia:</translation>
    </message>
    <message id="TFormScaleLegalDetail.Note">
        <source>Notatka:</source>
        <translation>Notatka:</translation>
    </message>
    <message id="TFormScaleLegalDetail.Ok">
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message id="TFormScaleLegalDetail.Cancel">
        <source>Anuluj</source>
        <translation>Anuluj</translation>
    </message>
    <message id="TScalePeopleList.Column">
        <source>Lista osób</source>
        <translation>Lista osób</translation>
    </message>
    <message id="TScalePeopleList.Add">
        <source>Dodaj</source>
        <translation>Dodaj</translation>
    </message>
    <message id="TScalePeopleList.Remove">
        <source>Usuń</source>
        <translation>Usuń</translation>
    </message>
    <message id="TScaleLegalPanel.Caption">
        <source>Legalizacje</source>
        <translation>Legalizacje</translation>
    </message>
    <message id="TScaleLegalPanel.Add">
        <source>Dodaj</source>
        <translation>Dodaj</translation>
    </message>
    <message id="TScaleLegalPanel.Edit">
        <source>Edytuj</source>
        <translation>Edytuj</translation>
    </message>
    <message id="TScaleLegalPanel.Delete">
        <source>Usuń</source>
        <translation>Usuń</translation>
    </message>
    <message id="TScaleLegalPanel.Print">
        <source>Drukuj</source>
        <translation>Drukuj</translation>
    </message>
    <message id="TScaleLegalPanel.Group">
        <source>Legalizacja</source>
        <translation>Legalizacja</translation>
    </message>
    <message id="TScaleLegalPanel.LegalType">
        <source>Typ legalizacji:</source>
        <translation>Typ legalizacji:</translation>
    </message>
    <message id="TScaleLegalPanel.Status">
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message id="TScaleLegalPanel.DateStart">
        <source>Data od:</source>
        <translation>Data od:</translation>
    </message>
    <message id="TScaleLegalPanel.DateStop">
        <source>Data do:</source>
        <translation>Data do:</translation>
    </message>
    <message id="TScaleLegalPanel.OrderNumber">
        <source>Nr zlecenia:</source>
        <translation>Nr zlecenia:</translation>
    </message>
    <message id="TScaleLegalPanel.Note">
        <source>Notatka:</source>
        <translation>Notatka:</translation>
    </message>
</context>
</TS>
