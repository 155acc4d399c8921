<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>scales</name>
    <message id="TFormScaleLegalTypeList.Caption">
        <source>Lista typów legalizacji</source>
        <translation>List of legalization types</translation>
    </message>
    <message id="TFormScaleLegalTypeList.ColumnMonths">
        <source>Ważność w miesiącach</source>
        <translation>Validity in months</translation>
    </message>
    <message id="TFormScaleLegalTypeList.ColumnRange">
        <source>Zakres ważności</source>
        <translation>Validity range</translation>
    </message>
    <message id="TFormScaleLegalTypeDetail.Header">
        <source>Typ legalizacji</source>
        <translation>Legalization type</translation>
    </message>
    <message id="TFormScaleLegalTypeDetail.Months">
        <source>Ważność w miesiącach:</source>
        <translation>Validity in months:</translation>
    </message>
    <message id="TFormScaleLegalTypeDetail.Range">
        <source>Zakres ważności:</source>
        <translation>Validity range:</translation>
    </message>
    <message id="TFormScaleLegalTypeDetail.Example">
        <source>Przykład</source>
        <translation>Example</translation>
    </message>
    <message id="TFormScaleLegalTypeDetail.ExampleStart">
        <source>Data bieżąca (początek legalizacji)</source>
        <translation>Current date (beginning of legalization)</translation>
    </message>
    <message id="TFormScaleLegalTypeDetail.ExampleExpiry">
        <source>Data końca legalizacji</source>
        <translation>Date of legalization end</translation>
    </message>
    <message id="TFormScaleLegalDetail.DateStart">
        <source>Data od:</source>
        <translation>Date from:</translation>
    </message>
    <message id="TFormScaleLegalDetail.DateStop">
        <source>Data do:</source>
        <translation>Date to:</translation>
    </message>
    <message id="TFormScaleLegalDetail.LegalType">
        <source>Typ legalizacji:</source>
        <translation>Legalization type:</translation>
    </message>
    <message id="TFormScaleLegalDetail.Status">
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message id="TFormScaleLegalDetail.OrderNumber">
        <source>Nr zlecenia:</source>
        <translation>Order No.:</translation>
    </message>
    <message id="TFormScaleLegalDetail.Note">
        <source>Notatka:</source>
        <translation>Note:</translation>
    </message>
    <message id="TFormScaleLegalDetail.Ok">
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message id="TFormScaleLegalDetail.Cancel">
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
    <message id="TScalePeopleList.Column">
        <source>Lista osób</source>
        <translation>List of people</translation>
    </message>
    <message id="TScalePeopleList.Add">
        <source>Dodaj</source>
        <translation>Add</translation>
    </message>
    <message id="TScalePeopleList.Remove">
        <source>Usuń</source>
        <translation>Remove</translation>
    </message>
    <message id="TScaleLegalPanel.Caption">
        <source>Legalizacje</source>
        <translation>Legalizations</translation>
    </message>
    <message id="TScaleLegalPanel.Add">
        <source>Dodaj</source>
        <translation>Add</translation>
    </message>
    <message id="TScaleLegalPanel.Edit">
        <source>Edytuj</source>
        <translation>Edit</translation>
    </message>
    <message id="TScaleLegalPanel.Delete">
        <source>Usuń</source>
        <translation>Delete</translation>
    </message>
    <message id="TScaleLegalPanel.Print">
        <source>Drukuj</source>
        <translation>Print</translation>
    </message>
    <message id="TScaleLegalPanel.Group">
        <source>Legalizacja</source>
        <translation>Legalization</translation>
    </message>
    <message id="TScaleLegalPanel.LegalType">
        <source>Typ legalizacji:</source>
        <translation>Legalization type:</translation>
    </message>
    <message id="TScaleLegalPanel.Status">
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message id="TScaleLegalPanel.DateStart">
        <source>Data od:</source>
        <translation>Date from:</translation>
    </message>
    <message id="TScaleLegalPanel.DateStop">
        <source>Data do:</source>
        <translation>Date to:</translation>
    </message>
    <message id="TScaleLegalPanel.OrderNumber">
        <source>Nr zlecenia:</source>
        <translation>Order No.:</translation>
    </message>
    <message id="TScaleLegalPanel.Note">
        <source>Notatka:</source>
        <translation>Note:</translation>
    </message>
    <message id="TFormFileTypeList.Caption">
        <source>Lista typów plików</source>
        <translation>List of file types</translation>
    </message>
    <message id="TFormFileTypeDetail.Header">
        <source>Typ pliku</source>
        <translation>File type</translation>
    </message>
    <message id="TFormFileDetail.Name">
        <source>Nazwa:</source>
        <translation>Name:</translation>
    </message>
    <message id="TFormFileDetail.FileType">
        <source>Typ pliku:</source>
        <translation>File type:</translation>
    </message>
    <message id="TFormFileDetail.Note">
        <source>Opis:</source>
        <translation>Description:</translation>
    </message>
    <message id="TFormFileDetail.ChooseTitle">
        <source>Wybierz plik...</source>
        <translation>Select file...</translation>
    </message>
    <message id="TFormFileDetail.ChooseFilter">
        <source>Wszystkie pliki (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message id="TFormFileDetail.FileTypes">
        <source>Lista typów plików...</source>
        <translation>List of file types...</translation>
    </message>
    <message id="TFormFileDetail.Ok">
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message id="TFormFileDetail.Cancel">
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
    <message id="TFormFilePathDetail.Caption">
        <source>Ścieżka do pliku...</source>
        <translation>File path...</translation>
    </message>
    <message id="TFormFilePathDetail.Path">
        <source>Ścieżka do folderu</source>
        <translation>Directory path</translation>
    </message>
    <message id="TFormFilePathDetail.ChooseTitle">
        <source>Wskaż folder</source>
        <translation>Select folder</translation>
    </message>
    <message id="TFormFilePathDetail.Ok">
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message id="TFormFilePathDetail.Cancel">
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
    <message id="TFilesPanel.Add">
        <source>Dodaj</source>
        <translation>Add</translation>
    </message>
    <message id="TFilesPanel.Edit">
        <source>Edytuj</source>
        <translation>Edit</translation>
    </message>
    <message id="TFilesPanel.Delete">
        <source>Usuń</source>
        <translation>Delete</translation>
    </message>
    <message id="TFilesPanel.Open">
        <source>Otwórz</source>
        <translation>Open</translation>
    </message>
    <message id="TFilesPanel.Save">
        <source>Zapisz</source>
        <translation>Save</translation>
    </message>
    <message id="TFilesPanel.Update">
        <source>Aktualizuj</source>
        <translation>Update</translation>
    </message>
    <message id="TFilesPanel.ChangePath">
        <source>Zmień ścieżkę</source>
        <translation>Change path</translation>
    </message>
    <message id="TFilesPanel.ColumnName">
        <source>Nazwa</source>
        <translation>Name</translation>
    </message>
    <message id="TFilesPanel.ColumnFileType">
        <source>Typ pliku</source>
        <translation>File type</translation>
    </message>
    <message id="TFilesPanel.ColumnNote">
        <source>Opis</source>
        <translation>Description</translation>
    </message>
    <message id="TFilesPanel.ColumnSize">
        <source>Rozmiar [kB]</source>
        <translation>Size [kB]</translation>
    </message>
    <message id="TFilesPanel.ColumnDate">
        <source>Data modyfikacji</source>
        <translation>Modification date</translation>
    </message>
    <message id="TFilesPanel.SaveAsTitle">
        <source>Zapisz plik jako...</source>
        <translation>Save file as...</translation>
    </message>
</context>
</TS>
