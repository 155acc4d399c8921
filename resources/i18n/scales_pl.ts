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
    <message id="TFormFileTypeList.Caption">
        <source>Lista typów plików</source>
        <translation>Lista typów plików</translation>
    </message>
    <message id="TFormFileTypeDetail.Header">
        <source>Typ pliku</source>
        <translation>Typ pliku</translation>
    </message>
    <message id="TFormFileDetail.Name">
        <source>Nazwa:</source>
        <translation>Nazwa:</translation>
    </message>
    <message id="TFormFileDetail.FileType">
        <source>Typ pliku:</source>
        <translation>Typ pliku:</translation>
    </message>
    <message id="TFormFileDetail.Note">
        <source>Opis:</source>
        <translation>Opis:</translation>
    </message>
    <message id="TFormFileDetail.ChooseTitle">
        <source>Wybierz plik...</source>
        <translation>Wybierz plik...</translation>
    </message>
    <message id="TFormFileDetail.ChooseFilter">
        <source>Wszystkie pliki (*)</source>
        <translation>Wszystkie pliki (*)</translation>
    </message>
    <message id="TFormFileDetail.FileTypes">
        <source>Lista typów plików...</source>
        <translation>Lista typów plików...</translation>
    </message>
    <message id="TFormFileDetail.Ok">
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message id="TFormFileDetail.Cancel">
        <source>Anuluj</source>
        <translation>Anuluj</translation>
    </message>
    <message id="TFormFilePathDetail.Caption">
        <source>Ścieżka do pliku...</source>
        <translation>Ścieżka do pliku...</translation>
    </message>
    <message id="TFormFilePathDetail.Path">
        <source>Ścieżka do folderu</source>
        <translation>Ścieżka do folderu</translation>
    </message>
    <message id="TFormFilePathDetail.ChooseTitle">
        <source>Wskaż folder</source>
        <translation>Wskaż folder</translation>
    </message>
    <message id="TFormFilePathDetail.Ok">
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message id="TFormFilePathDetail.Cancel">
        <source>Anuluj</source>
        <translation>Anuluj</translation>
    </message>
    <message id="TFilesPanel.Add">
        <source>Dodaj</source>
        <translation>Dodaj</translation>
    </message>
    <message id="TFilesPanel.Edit">
        <source>Edytuj</source>
        <translation>Edytuj</translation>
    </message>
    <message id="TFilesPanel.Delete">
        <source>Usuń</source>
        <translation>Usuń</translation>
    </message>
    <message id="TFilesPanel.Open">
        <source>Otwórz</source>
        <translation>Otwórz</translation>
    </message>
    <message id="TFilesPanel.Save">
        <source>Zapisz</source>
        <translation>Zapisz</translation>
    </message>
    <message id="TFilesPanel.Update">
        <source>Aktualizuj</source>
        <translation>Aktualizuj</translation>
    </message>
    <message id="TFilesPanel.ChangePath">
        <source>Zmień ścieżkę</source>
        <translation>Zmień ścieżkę</translation>
    </message>
    <message id="TFilesPanel.ColumnName">
        <source>Nazwa</source>
        <translation>Nazwa</translation>
    </message>
    <message id="TFilesPanel.ColumnFileType">
        <source>Typ pliku</source>
        <translation>Typ pliku</translation>
    </message>
    <message id="TFilesPanel.ColumnNote">
        <source>Opis</source>
        <translation>Opis</translation>
    </message>
    <message id="TFilesPanel.ColumnSize">
        <source>Rozmiar [kB]</source>
        <translation>Rozmiar [kB]</translation>
    </message>
    <message id="TFilesPanel.ColumnDate">
        <source>Data modyfikacji</source>
        <translation>Data modyfikacji</translation>
    </message>
    <message id="TFilesPanel.SaveAsTitle">
        <source>Zapisz plik jako...</source>
        <translation>Zapisz plik jako...</translation>
    </message>
</context>
</TS>
