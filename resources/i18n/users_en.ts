<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>users</name>
    <message id="TFormUserLogin.Caption">
        <source>Tremola</source>
        <translation>Tremola</translation>
    </message>
    <message id="TFormUserLogin.Title">
        <source>Logowanie do programu &quot;Tremola&quot; </source>
        <translation>Logging in to &quot;Tremola&quot; program </translation>
    </message>
    <message id="TFormUserLogin.Login">
        <source>Login:</source>
        <translation>Login:</translation>
    </message>
    <message id="TFormUserLogin.Password">
        <source>Hasło:</source>
        <translation>Password:</translation>
    </message>
    <message id="TFormUserLogin.Ok">
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message id="TFormUserLogin.Cancel">
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
    <message id="TFormUserLogin.Settings">
        <source>Ustawienia</source>
        <translation>Settings</translation>
    </message>
    <message id="TFormUserLogin.SettingsHint">
        <source>Ustawienia bazy danych</source>
        <translation>Database settings</translation>
    </message>
    <message id="TFormUserList.Caption">
        <source>Użytkownicy</source>
        <translation>Users</translation>
    </message>
    <message id="TFormUserList.ColumnLastName">
        <source>Nazwisko</source>
        <translation>Surname</translation>
    </message>
    <message id="TFormUserList.ColumnFirstName">
        <source>Imię</source>
        <translation>Given name</translation>
    </message>
    <message id="TFormUserList.ColumnLogin">
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message id="TFormUserList.ColumnNote">
        <source>Notatka</source>
        <translation>Note</translation>
    </message>
    <message id="TFormUserList.ColumnType">
        <source>Typ użytkownika</source>
        <translation>User type</translation>
    </message>
    <message id="TFormUserDetail.Caption">
        <source>Użytkownik</source>
        <translation>User</translation>
    </message>
    <message id="TFormUserDetail.FirstName">
        <source>Imię:</source>
        <translation>Given name:</translation>
    </message>
    <message id="TFormUserDetail.LastName">
        <source>Nazwisko:</source>
        <translation>Surname:</translation>
    </message>
    <message id="TFormUserDetail.Login">
        <source>Login:</source>
        <translation>Login:</translation>
    </message>
    <message id="TFormUserDetail.Password">
        <source>Hasło:</source>
        <translation>Password:</translation>
    </message>
    <message id="TFormUserDetail.ChangePassword">
        <source>Zmień hasło</source>
        <translation>Change password</translation>
    </message>
    <message id="TFormUserDetail.Type">
        <source>Typ:</source>
        <translation>Type:</translation>
    </message>
    <message id="TFormUserDetail.Active">
        <source>Aktywny</source>
        <translation>Active</translation>
    </message>
    <message id="TFormUserDetail.Note">
        <source>Notatka:</source>
        <translation>Note:</translation>
    </message>
    <message id="TFormUserDetail.Ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="TFormUserDetail.Cancel">
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
    <message id="TFormUserPassword.Current">
        <source>Obecne hasło:</source>
        <translation>Current password:</translation>
    </message>
    <message id="TFormUserPassword.New">
        <source>Nowe hasło:</source>
        <translation>New password:</translation>
    </message>
    <message id="TFormUserPassword.Repeat">
        <source>Powtórz nowe hasło:</source>
        <translation>Repeat the new password:</translation>
    </message>
    <message id="TFormUser.TabData">
        <source>Dane</source>
        <translation>Data</translation>
    </message>
    <message id="TFormUser.TabEvents">
        <source>Zdarzenia</source>
        <translation>Events</translation>
    </message>
    <message id="TFormUser.FirstNameCaption">
        <source>Imię:</source>
        <translation>Given name:</translation>
    </message>
    <message id="TFormUser.LastNameCaption">
        <source>Nazwisko:</source>
        <translation>Surname:</translation>
    </message>
    <message id="TFormUser.LoginCaption">
        <source>Login:</source>
        <translation>Login:</translation>
    </message>
    <message id="TFormUser.TypeCaption">
        <source>Typ:</source>
        <translation>Type:</translation>
    </message>
    <message id="TFormUser.NoteCaption">
        <source>Notatka:</source>
        <translation>Note:</translation>
    </message>
    <message id="TFormUser.ColumnDate">
        <source>Data zdarzenia</source>
        <translation>Date of the event</translation>
    </message>
    <message id="TFormUser.ColumnType">
        <source>Typ zdarzenia</source>
        <translation>Event type</translation>
    </message>
    <message id="TFormUser.ColumnStatus">
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message id="TFormUser.ColumnDescription">
        <source>Opis</source>
        <translation>Description</translation>
    </message>
    <message id="TFormUser.actAddEvent">
        <source>Dodaj</source>
        <translation>Add</translation>
    </message>
    <message id="TFormUser.actAddEvent.Hint">
        <source>Dodaj zdarzenie dla użytkownika</source>
        <translation>Add an event for the user</translation>
    </message>
    <message id="TFormUser.actEditEvent">
        <source>Edytuj</source>
        <translation>Edit</translation>
    </message>
    <message id="TFormUser.actEditEvent.Hint">
        <source>Edytuj zaznaczone zdarzenie</source>
        <translation>Edit the selected event</translation>
    </message>
    <message id="TFormUser.actShowEvent">
        <source>Pokaż</source>
        <translation>Show</translation>
    </message>
    <message id="TFormUser.actShowEvent.Hint">
        <source>Pokaż okno zdarzenia</source>
        <translation>Show the event window</translation>
    </message>
    <message id="TFormUser.actPrintEvent">
        <source>Drukuj</source>
        <translation>Print</translation>
    </message>
    <message id="TFormUser.actPrintEvent.Hint">
        <source>Drukuj zaznaczone zdarzenie</source>
        <translation>Print the selected event</translation>
    </message>
    <message id="TFormUser.actDeleteEvent">
        <source>Usuń</source>
        <translation>Delete</translation>
    </message>
    <message id="TFormUser.actDeleteEvent.Hint">
        <source>Usuń zdarzenie</source>
        <translation>Delete event</translation>
    </message>
    <message id="TFormUser.actEditUser">
        <source>Edytuj użytkownika</source>
        <translation>Edit user</translation>
    </message>
    <message id="TFormUser.actEditUser.Hint">
        <source>Edytuj dane użytkownika</source>
        <translation>Edit the user’s data</translation>
    </message>
</context>
</TS>
