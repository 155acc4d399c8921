<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>report</name>
    <message id="TzorReportPreview.Caption">
        <source>Podgląd wydruku</source>
        <translation>Podgląd wydruku</translation>
    </message>
    <message id="TzorReportPreview.Print">
        <source>Drukuj</source>
        <translation>Drukuj</translation>
    </message>
    <message id="TzorReportPreview.SavePdf">
        <source>Zapisz jako PDF</source>
        <translation>Zapisz jako PDF</translation>
    </message>
    <message id="TzorReportPreview.SavePdfTitle">
        <source>Zapisz raport jako PDF...</source>
        <translation>Zapisz raport jako PDF...</translation>
    </message>
    <message id="TzorReportPreview.PdfFilter">
        <source>Plik PDF (*.pdf)</source>
        <translation>Plik PDF (*.pdf)</translation>
    </message>
    <message id="TzorReportPreview.SavePdfFailed">
        <source>Nie można zapisać pliku &quot;%s&quot;!</source>
        <translation>Nie można zapisać pliku &quot;%s&quot;!</translation>
    </message>
    <message id="TzorReportPreview.FirstPage">
        <source>Pierwsza strona</source>
        <translation>Pierwsza strona</translation>
    </message>
    <message id="TzorReportPreview.PreviousPage">
        <source>Poprzednia strona</source>
        <translation>Poprzednia strona</translation>
    </message>
    <message id="TzorReportPreview.NextPage">
        <source>Następna strona</source>
        <translation>Następna strona</translation>
    </message>
    <message id="TzorReportPreview.LastPage">
        <source>Ostatnia strona</source>
        <translation>Ostatnia strona</translation>
    </message>
    <message id="TzorReportPreview.ZoomIn">
        <source>Powiększ</source>
        <translation>Powiększ</translation>
    </message>
    <message id="TzorReportPreview.ZoomOut">
        <source>Pomniejsz</source>
        <translation>Pomniejsz</translation>
    </message>
    <message id="TzorReportPreview.FitWidth">
        <source>Dopasuj do szerokości</source>
        <translation>Dopasuj do szerokości</translation>
    </message>
    <message id="TzorReportPreview.WholePage">
        <source>Cała strona</source>
        <translation>Cała strona</translation>
    </message>
    <message id="TzorReportPreview.Close">
        <source>Zamknij</source>
        <translation>Zamknij</translation>
    </message>
</context>
</TS>
