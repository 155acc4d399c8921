<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>users</name>
    <message id="TFormUserLogin.Caption">
        <source>Tremola</source>
        <translation>Tremola</translation>
    </message>
    <message id="TFormUserLogin.Title">
        <source>Logowanie do programu &quot;Tremola&quot; </source>
        <translation>Logowanie do programu &quot;Tremola&quot; </translation>
    </message>
    <message id="TFormUserLogin.Login">
        <source>Login:</source>
        <translation>Login:</translation>
    </message>
    <message id="TFormUserLogin.Password">
        <source>Hasło:</source>
        <translation>Hasło:</translation>
    </message>
    <message id="TFormUserLogin.Ok">
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message id="TFormUserLogin.Cancel">
        <source>Anuluj</source>
        <translation>Anuluj</translation>
    </message>
    <message id="TFormUserLogin.Settings">
        <source>Ustawienia</source>
        <translation>Ustawienia</translation>
    </message>
    <message id="TFormUserLogin.SettingsHint">
        <source>Ustawienia bazy danych</source>
        <translation>Ustawienia bazy danych</translation>
    </message>
    <message id="TFormUserList.Caption">
        <source>Użytkownicy</source>
        <translation>Użytkownicy</translation>
    </message>
    <message id="TFormUserList.ColumnLastName">
        <source>Nazwisko</source>
        <translation>Nazwisko</translation>
    </message>
    <message id="TFormUserList.ColumnFirstName">
        <source>Imię</source>
        <translation>Imię</translation>
    </message>
    <message id="TFormUserList.ColumnLogin">
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message id="TFormUserList.ColumnNote">
        <source>Notatka</source>
        <translation>Notatka</translation>
    </message>
    <message id="TFormUserList.ColumnType">
        <source>Typ użytkownika</source>
        <translation>Typ użytkownika</translation>
    </message>
    <message id="TFormUserDetail.Caption">
        <source>Użytkownik</source>
        <translation>Użytkownik</translation>
    </message>
    <message id="TFormUserDetail.FirstName">
        <source>Imię:</source>
        <translation>Imię:</translation>
    </message>
    <message id="TFormUserDetail.LastName">
        <source>Nazwisko:</source>
        <translation>Nazwisko:</translation>
    </message>
    <message id="TFormUserDetail.Login">
        <source>Login:</source>
        <translation>Login:</translation>
    </message>
    <message id="TFormUserDetail.Password">
        <source>Hasło:</source>
        <translation>Hasło:</translation>
    </message>
    <message id="TFormUserDetail.ChangePassword">
        <source>Zmień hasło</source>
        <translation>Zmień hasło</translation>
    </message>
    <message id="TFormUserDetail.Type">
        <source>Typ:</source>
        <translation>Typ:</translation>
    </message>
    <message id="TFormUserDetail.Active">
        <source>Aktywny</source>
        <translation>Aktywny</translation>
    </message>
    <message id="TFormUserDetail.Note">
        <source>Notatka:</source>
        <translation>Notatka:</translation>
    </message>
    <message id="TFormUserDetail.Ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="TFormUserDetail.Cancel">
        <source>Anuluj</source>
        <translation>Anuluj</translation>
    </message>
    <message id="TFormUserPassword.Current">
        <source>Obecne hasło:</source>
        <translation>Obecne hasło:</translation>
    </message>
    <message id="TFormUserPassword.New">
        <source>Nowe hasło:</source>
        <translation>Nowe hasło:</translation>
    </message>
    <message id="TFormUserPassword.Repeat">
        <source>Powtórz nowe hasło:</source>
        <translation>Powtórz nowe hasło:</translation>
    </message>
    <message id="TFormUser.TabData">
        <source>Dane</source>
        <translation>Dane</translation>
    </message>
    <message id="TFormUser.TabEvents">
        <source>Zdarzenia</source>
        <translation>Zdarzenia</translation>
    </message>
    <message id="TFormUser.FirstNameCaption">
        <source>Imię:</source>
        <translation>Imię:</translation>
    </message>
    <message id="TFormUser.LastNameCaption">
        <source>Nazwisko:</source>
        <translation>Nazwisko:</translation>
    </message>
    <message id="TFormUser.LoginCaption">
        <source>Login:</source>
        <translation>Login:</translation>
    </message>
    <message id="TFormUser.TypeCaption">
        <source>Typ:</source>
        <translation>Typ:</translation>
    </message>
    <message id="TFormUser.NoteCaption">
        <source>Notatka:</source>
        <translation>Notatka:</translation>
    </message>
    <message id="TFormUser.ColumnDate">
        <source>Data zdarzenia</source>
        <translation>Data zdarzenia</translation>
    </message>
    <message id="TFormUser.ColumnType">
        <source>Typ zdarzenia</source>
        <translation>Typ zdarzenia</translation>
    </message>
    <message id="TFormUser.ColumnStatus">
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message id="TFormUser.ColumnDescription">
        <source>Opis</source>
        <translation>Opis</translation>
    </message>
    <message id="TFormUser.actAddEvent">
        <source>Dodaj</source>
        <translation>Dodaj</translation>
    </message>
    <message id="TFormUser.actAddEvent.Hint">
        <source>Dodaj zdarzenie dla użytkownika</source>
        <translation>Dodaj zdarzenie dla użytkownika</translation>
    </message>
    <message id="TFormUser.actEditEvent">
        <source>Edytuj</source>
        <translation>Edytuj</translation>
    </message>
    <message id="TFormUser.actEditEvent.Hint">
        <source>Edytuj zaznaczone zdarzenie</source>
        <translation>Edytuj zaznaczone zdarzenie</translation>
    </message>
    <message id="TFormUser.actShowEvent">
        <source>Pokaż</source>
        <translation>Pokaż</translation>
    </message>
    <message id="TFormUser.actShowEvent.Hint">
        <source>Pokaż okno zdarzenia</source>
        <translation>Pokaż okno zdarzenia</translation>
    </message>
    <message id="TFormUser.actPrintEvent">
        <source>Drukuj</source>
        <translation>Drukuj</translation>
    </message>
    <message id="TFormUser.actPrintEvent.Hint">
        <source>Drukuj zaznaczone zdarzenie</source>
        <translation>Drukuj zaznaczone zdarzenie</translation>
    </message>
    <message id="TFormUser.actDeleteEvent">
        <source>Usuń</source>
        <translation>Usuń</translation>
    </message>
    <message id="TFormUser.actDeleteEvent.Hint">
        <source>Usuń zdarzenie</source>
        <translation>Usuń zdarzenie</translation>
    </message>
    <message id="TFormUser.actEditUser">
        <source>Edytuj użytkownika</source>
        <translation>Edytuj użytkownika</translation>
    </message>
    <message id="TFormUser.actEditUser.Hint">
        <source>Edytuj dane użytkownika</source>
        <translation>Edytuj dane użytkownika</translation>
    </message>
</context>
</TS>
