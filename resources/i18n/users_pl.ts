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
</context>
</TS>
