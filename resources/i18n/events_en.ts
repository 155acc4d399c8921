<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>events</name>
    <message id="TFormEventTypeList.Caption">
        <source>Typy zdarzeń</source>
        <translation>List of event types</translation>
    </message>
    <message id="TFormEventTypeList.ColumnName">
        <source>Typ zdarzenia</source>
        <translation>Event type</translation>
    </message>
    <message id="TFormEventTypeDetail.Header">
        <source>Typ zdarzenia</source>
        <translation>Event type</translation>
    </message>
    <message id="TFormEventStatusList.Caption">
        <source>Statusy zdarzeń</source>
        <translation>List of event statuses</translation>
    </message>
    <message id="TFormEventStatusList.ColumnName">
        <source>Status zdarzenia</source>
        <translation>Event status</translation>
    </message>
    <message id="TFormEventStatusList.ColumnSymbol">
        <source>Symbol</source>
        <translation>Symbol</translation>
    </message>
    <message id="TFormEventStatusList.ColumnReminder">
        <source>Przypomnienie</source>
        <translation>Reminder</translation>
    </message>
    <message id="TFormEventStatusDetail.Header">
        <source>Status zdarzenia</source>
        <translation>Event status</translation>
    </message>
    <message id="TFormEventStatusDetail.Reminder">
        <source>Przypomnij przed [dni]:</source>
        <translation>Remind me earlier [days]:</translation>
    </message>
    <message id="TFormEventStatusDetail.Symbol">
        <source>Symbol:</source>
        <translation>Symbol:</translation>
    </message>
    <message id="TFormEventStatusDetail.EndsEvent">
        <source>Kończy zdarzenie</source>
        <translation>Ends the event</translation>
    </message>
    <message id="TFormEvent.TabData">
        <source>Dane</source>
        <translation>Data</translation>
    </message>
    <message id="TFormEvent.TabFiles">
        <source>Pliki</source>
        <translation>Files</translation>
    </message>
    <message id="TFormEvent.actEdit">
        <source>Edytuj</source>
        <translation>Edit</translation>
    </message>
    <message id="TFormEvent.actPrint">
        <source>Drukuj</source>
        <translation>Print</translation>
    </message>
    <message id="TFormEvent.TypeCaption">
        <source>Typ:</source>
        <translation>Type:</translation>
    </message>
    <message id="TFormEvent.DateCaption">
        <source>Data:</source>
        <translation>Date:</translation>
    </message>
    <message id="TFormEvent.StatusCaption">
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message id="TFormEvent.OrderCaption">
        <source>Nr zlecenia:</source>
        <translation>Order No.:</translation>
    </message>
    <message id="TFormEvent.ContactCaption">
        <source>Kontakt:</source>
        <translation>Contact:</translation>
    </message>
    <message id="TFormEvent.PhoneCaption">
        <source>Telefon:</source>
        <translation>Telephone:</translation>
    </message>
    <message id="TFormEvent.Users">
        <source>Użytkownicy</source>
        <translation>Users</translation>
    </message>
    <message id="TFormEvent.Scales">
        <source>Wagi</source>
        <translation>Scales</translation>
    </message>
    <message id="TFormEvent.Customers">
        <source>Kontrahenci</source>
        <translation>Customers</translation>
    </message>
    <message id="TFormEvent.Producers">
        <source>Producenci</source>
        <translation>Producers</translation>
    </message>
    <message id="TFormEventDetail.TabData">
        <source>Dane</source>
        <translation>Data</translation>
    </message>
    <message id="TFormEventDetail.TabAssignments">
        <source>Przypisania</source>
        <translation>Assignments</translation>
    </message>
    <message id="TFormEventDetail.Type">
        <source>Typ zdarzenia:</source>
        <translation>Event type:</translation>
    </message>
    <message id="TFormEventDetail.DateTime">
        <source>Data i godzina:</source>
        <translation>Date and time:</translation>
    </message>
    <message id="TFormEventDetail.Status">
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message id="TFormEventDetail.OrderNumber">
        <source>Numer zlecenia:</source>
        <translation>Order No.:</translation>
    </message>
    <message id="TFormEventDetail.Description">
        <source>Opis zdarzenia:</source>
        <translation>Event description:</translation>
    </message>
    <message id="TFormEventDetail.Users">
        <source>Użytkownicy</source>
        <translation>Users</translation>
    </message>
    <message id="TFormEventDetail.Scales">
        <source>Wagi</source>
        <translation>Scales</translation>
    </message>
    <message id="TFormEventDetail.Customers">
        <source>Kontrahenci</source>
        <translation>Customers</translation>
    </message>
    <message id="TFormEventDetail.Producers">
        <source>Producenci</source>
        <translation>Producers</translation>
    </message>
    <message id="TFormEventDetail.Contact">
        <source>Osoba do kontaktu:</source>
        <translation>Contact person:</translation>
    </message>
    <message id="TFormEventDetail.Add">
        <source>Dodaj</source>
        <translation>Add</translation>
    </message>
    <message id="TFormEventDetail.Delete">
        <source>Usuń</source>
        <translation>Delete</translation>
    </message>
    <message id="TFormEventDetail.Ok">
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message id="TFormEventDetail.Cancel">
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
    <message id="TFormEventReminder.Title">
        <source>Najbliższe zdarzenia</source>
        <translation>Upcoming events</translation>
    </message>
    <message id="TFormEventReminder.RefreshUser">
        <source>Odśwież listę dla użytkownika</source>
        <translation>Refresh the list for user</translation>
    </message>
    <message id="TFormEventReminder.RefreshAdmin">
        <source>Odśwież listę dla admina</source>
        <translation>Refresh the list for administrator</translation>
    </message>
    <message id="TFormEventReminder.ShowScale">
        <source>Pokaż okno wagi</source>
        <translation>Show scale window</translation>
    </message>
    <message id="TFormEventReminder.Delete">
        <source>Usuń</source>
        <translation>Delete</translation>
    </message>
    <message id="TFormEventReminder.DeleteHint">
        <source>Usuń zdarzenie</source>
        <translation>Delete event</translation>
    </message>
</context>
</TS>
