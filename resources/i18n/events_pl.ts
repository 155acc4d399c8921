<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>events</name>
    <message id="TFormEventTypeList.Caption">
        <source>Typy zdarzeń</source>
        <translation>Typy zdarzeń</translation>
    </message>
    <message id="TFormEventTypeList.ColumnName">
        <source>Typ zdarzenia</source>
        <translation>Typ zdarzenia</translation>
    </message>
    <message id="TFormEventTypeDetail.Header">
        <source>Typ zdarzenia</source>
        <translation>Typ zdarzenia</translation>
    </message>
    <message id="TFormEventStatusList.Caption">
        <source>Statusy zdarzeń</source>
        <translation>Statusy zdarzeń</translation>
    </message>
    <message id="TFormEventStatusList.ColumnName">
        <source>Status zdarzenia</source>
        <translation>Status zdarzenia</translation>
    </message>
    <message id="TFormEventStatusList.ColumnSymbol">
        <source>Symbol</source>
        <translation>Symbol</translation>
    </message>
    <message id="TFormEventStatusList.ColumnReminder">
        <source>Przypomnienie</source>
        <translation>Przypomnienie</translation>
    </message>
    <message id="TFormEventStatusDetail.Header">
        <source>Status zdarzenia</source>
        <translation>Status zdarzenia</translation>
    </message>
    <message id="TFormEventStatusDetail.Reminder">
        <source>Przypomnij przed [dni]:</source>
        <translation>Przypomnij przed [dni]:</translation>
    </message>
    <message id="TFormEventStatusDetail.Symbol">
        <source>Symbol:</source>
        <translation>Symbol:</translation>
    </message>
    <message id="TFormEventStatusDetail.EndsEvent">
        <source>Kończy zdarzenie</source>
        <translation>Kończy zdarzenie</translation>
    </message>
    <message id="TFormEvent.TabData">
        <source>Dane</source>
        <translation>Dane</translation>
    </message>
    <message id="TFormEvent.TabFiles">
        <source>Pliki</source>
        <translation>Pliki</translation>
    </message>
    <message id="TFormEvent.actEdit">
        <source>Edytuj</source>
        <translation>Edytuj</translation>
    </message>
    <message id="TFormEvent.actPrint">
        <source>Drukuj</source>
        <translation>Drukuj</translation>
    </message>
    <message id="TFormEvent.TypeCaption">
        <source>Typ:</source>
        <translation>Typ:</translation>
    </message>
    <message id="TFormEvent.DateCaption">
        <source>Data:</source>
        <translation>Data:</translation>
    </message>
    <message id="TFormEvent.StatusCaption">
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message id="TFormEvent.OrderCaption">
        <source>Nr zlecenia:</source>
        <translation>Nr zlecenia:</translation>
    </message>
    <message id="TFormEvent.ContactCaption">
        <source>Kontakt:</source>
        <translation>Kontakt:</translation>
    </message>
    <message id="TFormEvent.PhoneCaption">
        <source>Telefon:</source>
        <translation>Telefon:</translation>
    </message>
    <message id="TFormEvent.Users">
        <source>Użytkownicy</source>
        <translation>Użytkownicy</translation>
    </message>
    <message id="TFormEvent.Scales">
        <source>Wagi</source>
        <translation>Wagi</translation>
    </message>
    <message id="TFormEvent.Customers">
        <source>Kontrahenci</source>
        <translation>Kontrahenci</translation>
    </message>
    <message id="TFormEvent.Producers">
        <source>Producenci</source>
        <translation>Producenci</translation>
    </message>
    <message id="TFormEventDetail.TabData">
        <source>Dane</source>
        <translation>Dane</translation>
    </message>
    <message id="TFormEventDetail.TabAssignments">
        <source>Przypisania</source>
        <translation>Przypisania</translation>
    </message>
    <message id="TFormEventDetail.Type">
        <source>Typ zdarzenia:</source>
        <translation>Typ zdarzenia:</translation>
    </message>
    <message id="TFormEventDetail.DateTime">
        <source>Data i godzina:</source>
        <translation>Data i godzina:</translation>
    </message>
    <message id="TFormEventDetail.Status">
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message id="TFormEventDetail.OrderNumber">
        <source>Numer zlecenia:</source>
        <translation>Numer zlecenia:</translation>
    </message>
    <message id="TFormEventDetail.Description">
        <source>Opis zdarzenia:</source>
        <translation>Opis zdarzenia:</translation>
    </message>
    <message id="TFormEventDetail.Users">
        <source>Użytkownicy</source>
        <translation>Użytkownicy</translation>
    </message>
    <message id="TFormEventDetail.Scales">
        <source>Wagi</source>
        <translation>Wagi</translation>
    </message>
    <message id="TFormEventDetail.Customers">
        <source>Kontrahenci</source>
        <translation>Kontrahenci</translation>
    </message>
    <message id="TFormEventDetail.Producers">
        <source>Producenci</source>
        <translation>Producenci</translation>
    </message>
    <message id="TFormEventDetail.Contact">
        <source>Osoba do kontaktu:</source>
        <translation>Osoba do kontaktu:</translation>
    </message>
    <message id="TFormEventDetail.Add">
        <source>Dodaj</source>
        <translation>Dodaj</translation>
    </message>
    <message id="TFormEventDetail.Delete">
        <source>Usuń</source>
        <translation>Usuń</translation>
    </message>
    <message id="TFormEventDetail.Ok">
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message id="TFormEventDetail.Cancel">
        <source>Anuluj</source>
        <translation>Anuluj</translation>
    </message>
    <message id="TFormEventReminder.Title">
        <source>Najbliższe zdarzenia</source>
        <translation>Najbliższe zdarzenia</translation>
    </message>
    <message id="TFormEventReminder.RefreshUser">
        <source>Odśwież listę dla użytkownika</source>
        <translation>Odśwież listę dla użytkownika</translation>
    </message>
    <message id="TFormEventReminder.RefreshAdmin">
        <source>Odśwież listę dla admina</source>
        <translation>Odśwież listę dla admina</translation>
    </message>
    <message id="TFormEventReminder.ShowScale">
        <source>Pokaż okno wagi</source>
        <translation>Pokaż okno wagi</translation>
    </message>
    <message id="TFormEventReminder.Delete">
        <source>Usuń</source>
        <translation>Usuń</translation>
    </message>
    <message id="TFormEventReminder.DeleteHint">
        <source>Usuń zdarzenie</source>
        <translation>Usuń zdarzenie</translation>
    </message>
</context>
</TS>
