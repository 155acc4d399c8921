<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>report</name>
    <message id="TzorReportPreview.Caption">
        <source>Podgląd wydruku</source>
        <translation>Print preview</translation>
    </message>
    <message id="TzorReportPreview.Print">
        <source>Drukuj</source>
        <translation>Print</translation>
    </message>
    <message id="TzorReportPreview.SavePdf">
        <source>Zapisz jako PDF</source>
        <translation>Save as PDF</translation>
    </message>
    <message id="TzorReportPreview.SavePdfTitle">
        <source>Zapisz raport jako PDF...</source>
        <translation>Save the report as PDF...</translation>
    </message>
    <message id="TzorReportPreview.PdfFilter">
        <source>Plik PDF (*.pdf)</source>
        <translation>PDF file (*.pdf)</translation>
    </message>
    <message id="TzorReportPreview.SavePdfFailed">
        <source>Nie można zapisać pliku &quot;%s&quot;!</source>
        <translation>The &quot;%s&quot; file can&apos;t be saved!</translation>
    </message>
    <message id="TzorReportPreview.FirstPage">
        <source>Pierwsza strona</source>
        <translation>First page</translation>
    </message>
    <message id="TzorReportPreview.PreviousPage">
        <source>Poprzednia strona</source>
        <translation>Previous page</translation>
    </message>
    <message id="TzorReportPreview.NextPage">
        <source>Następna strona</source>
        <translation>Next page</translation>
    </message>
    <message id="TzorReportPreview.LastPage">
        <source>Ostatnia strona</source>
        <translation>Last page</translation>
    </message>
    <message id="TzorReportPreview.ZoomIn">
        <source>Powiększ</source>
        <translation>Zoom in</translation>
    </message>
    <message id="TzorReportPreview.ZoomOut">
        <source>Pomniejsz</source>
        <translation>Zoom out</translation>
    </message>
    <message id="TzorReportPreview.FitWidth">
        <source>Dopasuj do szerokości</source>
        <translation>Fit to width</translation>
    </message>
    <message id="TzorReportPreview.WholePage">
        <source>Cała strona</source>
        <translation>Whole page</translation>
    </message>
    <message id="TzorReportPreview.Close">
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
</context>
</TS>
