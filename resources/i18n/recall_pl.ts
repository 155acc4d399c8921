<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>recall</name>
    <message id="TFormRecall.Title">
        <source>Terminy legalizacji</source>
        <translation>Terminy legalizacji</translation>
    </message>
    <message id="TFormRecall.From">
        <source>Od</source>
        <translation>Od</translation>
    </message>
    <message id="TFormRecall.To">
        <source>do</source>
        <translation>do</translation>
    </message>
    <message id="TFormRecall.Producer">
        <source>Producent</source>
        <translation>Producent</translation>
    </message>
    <message id="TFormRecall.Any">
        <source>(wszystkie)</source>
        <translation>(wszystkie)</translation>
    </message>
    <message id="TFormRecall.UnplannedOnly">
        <source>Tylko wagi bez zaplanowanej legalizacji</source>
        <translation>Tylko wagi bez zaplanowanej legalizacji</translation>
    </message>
    <message id="TFormRecall.NeverVerifiedToo">
        <source>Także wagi nigdy nielegalizowane</source>
        <translation>Także wagi nigdy nielegalizowane</translation>
    </message>
    <message id="TFormRecall.Refresh">
        <source>Odśwież</source>
        <translation>Odśwież</translation>
    </message>
    <message id="TFormRecall.Expand">
        <source>Rozwiń</source>
        <translation>Rozwiń</translation>
    </message>
    <message id="TFormRecall.Collapse">
        <source>Zwiń</source>
        <translation>Zwiń</translation>
    </message>
    <message id="TFormRecall.Export">
        <source>Eksport</source>
        <translation>Eksport</translation>
    </message>
    <message id="TFormRecall.ExportName">
        <source>terminy_legalizacji.xlsx</source>
        <translation>terminy_legalizacji.xlsx</translation>
    </message>
    <message id="TFormRecall.Print">
        <source>Drukuj</source>
        <translation>Drukuj</translation>
    </message>
    <message id="TFormRecall.PlanEvents">
        <source>Zaplanuj legalizację</source>
        <translation>Zaplanuj legalizację</translation>
    </message>
    <message id="TFormRecall.Letters">
        <source>Listy do klientów</source>
        <translation>Listy do klientów</translation>
    </message>
    <message id="TFormRecall.YearPlan">
        <source>Plan roczny</source>
        <translation>Plan roczny</translation>
    </message>
    <message id="TFormRecall.PlanTitle">
        <source>Plan legalizacji na 12 miesięcy</source>
        <translation>Plan legalizacji na 12 miesięcy</translation>
    </message>
    <message id="TFormRecall.Status">
        <source>Wag: %d, klientów: %d, po terminie: %d</source>
        <translation>Wag: %d, klientów: %d, po terminie: %d</translation>
    </message>
    <message id="TFormRecall.ColCustomerSerial">
        <source>Klient / nr seryjny</source>
        <translation>Klient / nr seryjny</translation>
    </message>
    <message id="TFormRecall.ColCustomer">
        <source>Klient</source>
        <translation>Klient</translation>
    </message>
    <message id="TFormRecall.ColSerial">
        <source>Nr seryjny</source>
        <translation>Nr seryjny</translation>
    </message>
    <message id="TFormRecall.ColType">
        <source>Typ wagi</source>
        <translation>Typ wagi</translation>
    </message>
    <message id="TFormRecall.ColKind">
        <source>Rodzaj</source>
        <translation>Rodzaj</translation>
    </message>
    <message id="TFormRecall.ColAddress">
        <source>Miejsce instalacji</source>
        <translation>Miejsce instalacji</translation>
    </message>
    <message id="TFormRecall.ColRegion">
        <source>Region</source>
        <translation>Region</translation>
    </message>
    <message id="TFormRecall.ColContact">
        <source>Kontakt</source>
        <translation>Kontakt</translation>
    </message>
    <message id="TFormRecall.ColPhone">
        <source>Telefon</source>
        <translation>Telefon</translation>
    </message>
    <message id="TFormRecall.ColLegalType">
        <source>Ostatnia legalizacja</source>
        <translation>Ostatnia legalizacja</translation>
    </message>
    <message id="TFormRecall.ColExpiry">
        <source>Ważna do</source>
        <translation>Ważna do</translation>
    </message>
    <message id="TFormRecall.ColDaysLeft">
        <source>Dni</source>
        <translation>Dni</translation>
    </message>
    <message id="TFormRecall.ColPlanned">
        <source>Zaplanowana</source>
        <translation>Zaplanowana</translation>
    </message>
    <message id="TFormRecall.Yes">
        <source>tak</source>
        <translation>tak</translation>
    </message>
    <message id="TFormRecall.NeverVerified">
        <source>Wagi nigdy nielegalizowane</source>
        <translation>Wagi nigdy nielegalizowane</translation>
    </message>
    <message id="TFormRecall.Overdue">
        <source>Po terminie</source>
        <translation>Po terminie</translation>
    </message>
    <message id="TFormRecall.Total">
        <source>Razem</source>
        <translation>Razem</translation>
    </message>
    <message id="TFormRecall.Month">
        <source>Miesiąc</source>
        <translation>Miesiąc</translation>
    </message>
    <message id="TFormRecall.Count">
        <source>Liczba</source>
        <translation>Liczba</translation>
    </message>
    <message id="TFormRecall.Date">
        <source>Data</source>
        <translation>Data</translation>
    </message>
    <message id="TFormRecall.AssignedUser">
        <source>Przypisany użytkownik</source>
        <translation>Przypisany użytkownik</translation>
    </message>
    <message id="TFormRecall.Ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="TFormRecall.Cancel">
        <source>Anuluj</source>
        <translation>Anuluj</translation>
    </message>
    <message id="TFormRecall.Close">
        <source>Zamknij</source>
        <translation>Zamknij</translation>
    </message>
</context>
</TS>
