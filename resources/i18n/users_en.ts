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
</context>
</TS>
