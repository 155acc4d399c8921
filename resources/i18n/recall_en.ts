<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>recall</name>
    <message id="TFormRecall.Title">
        <source>Terminy legalizacji</source>
        <translation>Verification due</translation>
    </message>
    <message id="TFormRecall.From">
        <source>Od</source>
        <translation>From</translation>
    </message>
    <message id="TFormRecall.To">
        <source>do</source>
        <translation>to</translation>
    </message>
    <message id="TFormRecall.Producer">
        <source>Producent</source>
        <translation>Producer</translation>
    </message>
    <message id="TFormRecall.Any">
        <source>(wszystkie)</source>
        <translation>(any)</translation>
    </message>
    <message id="TFormRecall.UnplannedOnly">
        <source>Tylko wagi bez zaplanowanej legalizacji</source>
        <translation>Only scales without a planned verification</translation>
    </message>
    <message id="TFormRecall.NeverVerifiedToo">
        <source>Także wagi nigdy nielegalizowane</source>
        <translation>Also scales never verified</translation>
    </message>
    <message id="TFormRecall.Refresh">
        <source>Odśwież</source>
        <translation>Refresh</translation>
    </message>
    <message id="TFormRecall.Expand">
        <source>Rozwiń</source>
        <translation>Expand</translation>
    </message>
    <message id="TFormRecall.Collapse">
        <source>Zwiń</source>
        <translation>Collapse</translation>
    </message>
    <message id="TFormRecall.Export">
        <source>Eksport</source>
        <translation>Export</translation>
    </message>
    <message id="TFormRecall.ExportName">
        <source>terminy_legalizacji.xlsx</source>
        <translation>verification_due.xlsx</translation>
    </message>
    <message id="TFormRecall.Print">
        <source>Drukuj</source>
        <translation>Print</translation>
    </message>
    <message id="TFormRecall.PlanEvents">
        <source>Zaplanuj legalizację</source>
        <translation>Plan verification</translation>
    </message>
    <message id="TFormRecall.Letters">
        <source>Listy do klientów</source>
        <translation>Letters to customers</translation>
    </message>
    <message id="TFormRecall.YearPlan">
        <source>Plan roczny</source>
        <translation>Yearly plan</translation>
    </message>
    <message id="TFormRecall.PlanTitle">
        <source>Plan legalizacji na 12 miesięcy</source>
        <translation>Verification plan for 12 months</translation>
    </message>
    <message id="TFormRecall.Status">
        <source>Wag: %d, klientów: %d, po terminie: %d</source>
        <translation>Scales: %d, customers: %d, overdue: %d</translation>
    </message>
    <message id="TFormRecall.ColCustomerSerial">
        <source>Klient / nr seryjny</source>
        <translation>Customer / serial number</translation>
    </message>
    <message id="TFormRecall.ColCustomer">
        <source>Klient</source>
        <translation>Customer</translation>
    </message>
    <message id="TFormRecall.ColSerial">
        <source>Nr seryjny</source>
        <translation>Serial number</translation>
    </message>
    <message id="TFormRecall.ColType">
        <source>Typ wagi</source>
        <translation>Scale type</translation>
    </message>
    <message id="TFormRecall.ColKind">
        <source>Rodzaj</source>
        <translation>Kind</translation>
    </message>
    <message id="TFormRecall.ColAddress">
        <source>Miejsce instalacji</source>
        <translation>Installation place</translation>
    </message>
    <message id="TFormRecall.ColRegion">
        <source>Region</source>
        <translation>Region</translation>
    </message>
    <message id="TFormRecall.ColContact">
        <source>Kontakt</source>
        <translation>Contact</translation>
    </message>
    <message id="TFormRecall.ColPhone">
        <source>Telefon</source>
        <translation>Phone</translation>
    </message>
    <message id="TFormRecall.ColLegalType">
        <source>Ostatnia legalizacja</source>
        <translation>Last verification</translation>
    </message>
    <message id="TFormRecall.ColExpiry">
        <source>Ważna do</source>
        <translation>Valid until</translation>
    </message>
    <message id="TFormRecall.ColDaysLeft">
        <source>Dni</source>
        <translation>Days</translation>
    </message>
    <message id="TFormRecall.ColPlanned">
        <source>Zaplanowana</source>
        <translation>Planned</translation>
    </message>
    <message id="TFormRecall.Yes">
        <source>tak</source>
        <translation>yes</translation>
    </message>
    <message id="TFormRecall.NeverVerified">
        <source>Wagi nigdy nielegalizowane</source>
        <translation>Scales never verified</translation>
    </message>
    <message id="TFormRecall.Overdue">
        <source>Po terminie</source>
        <translation>Overdue</translation>
    </message>
    <message id="TFormRecall.Total">
        <source>Razem</source>
        <translation>Total</translation>
    </message>
    <message id="TFormRecall.Month">
        <source>Miesiąc</source>
        <translation>Month</translation>
    </message>
    <message id="TFormRecall.Count">
        <source>Liczba</source>
        <translation>Count</translation>
    </message>
    <message id="TFormRecall.Date">
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message id="TFormRecall.AssignedUser">
        <source>Przypisany użytkownik</source>
        <translation>Assigned user</translation>
    </message>
    <message id="TFormRecall.Ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="TFormRecall.Cancel">
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
    <message id="TFormRecall.Close">
        <source>Zamknij</source>
        <translation>Close</translation>
    </message>
</context>
</TS>
