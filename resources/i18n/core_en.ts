<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>core</name>
    <message id="TFormAppMessages.Ok">
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message id="TFormAppMessages.Yes">
        <source>Tak</source>
        <translation>Yes</translation>
    </message>
    <message id="TFormAppMessages.No">
        <source>Nie</source>
        <translation>No</translation>
    </message>
    <message id="TFormAppMessages.Cancel">
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
    <message id="TFormProgress.Caption">
        <source>Trwa operacja...</source>
        <translation>Operation in progress...</translation>
    </message>
    <message id="TFormProgress.LabelText">
        <source>Trwa odświeżanie danych ...</source>
        <translation>Data refreshing in progress...</translation>
    </message>
    <message id="TFormProgress.Cancel">
        <source>ANULUJ</source>
        <translation>CANCEL</translation>
    </message>
    <message id="TFormConfig.Caption">
        <source>Ustawienia</source>
        <translation>Configuration</translation>
    </message>
    <message id="TFormConfig.GroupTrees">
        <source>Drzewa wczytywane przy starcie  programu</source>
        <translation>Trees uploaded at program start</translation>
    </message>
    <message id="TFormConfig.LoadCustomers">
        <source>Kontrahenci</source>
        <translation>Customers</translation>
    </message>
    <message id="TFormConfig.LoadProducers">
        <source>Producenci</source>
        <translation>Producers</translation>
    </message>
    <message id="TFormConfig.LoadEvents">
        <source>Zdarzenia</source>
        <translation>Events</translation>
    </message>
    <message id="TFormConfig.LoadUsers">
        <source>Użytkownicy</source>
        <translation>Users</translation>
    </message>
    <message id="TFormConfig.GroupTimeFrames">
        <source>Ramy czasowe zdarzeń</source>
        <translation>Events’ time frames</translation>
    </message>
    <message id="TFormConfig.DaysBack">
        <source>Dni wstecz:</source>
        <translation>Days back:</translation>
    </message>
    <message id="TFormConfig.DaysForward">
        <source>Dni naprzód:</source>
        <translation>Days forward:</translation>
    </message>
    <message id="TFormConfig.GroupUploading">
        <source>Wczytywanie danych do drzewa</source>
        <translation>Uploading data into the tree</translation>
    </message>
    <message id="TFormConfig.DontLoadInactiveUsers">
        <source>Nie wczytuj nieaktywnych użytkowników</source>
        <translation>Do not upload inactive users</translation>
    </message>
    <message id="TFormConfig.DontLoadEndedEvents">
        <source>Wczytuj tylko niezakończone zdarzenia</source>
        <translation>Upload only events that have not ended</translation>
    </message>
    <message id="TFormConfig.LoadCustLikeConf">
        <source>Wczytuj kontrahentów według listy użytkownika</source>
        <translation>Upload customers by the user's list</translation>
    </message>
    <message id="TFormConfig.LoadProdLikeConf">
        <source>Wczytuj producentów według listy użytkownika</source>
        <translation>Upload producers by the user's list</translation>
    </message>
    <message id="TFormConfig.RemindsOnlyForAdmin">
        <source>Przypomnienia administratora tylko o jego zdarzeniach</source>
        <translation>Administrator's reminders only of own events</translation>
    </message>
    <message id="TFormConfig.GroupFiles">
        <source>Pliki</source>
        <translation>Files</translation>
    </message>
    <message id="TFormConfig.UpdateFileOnDisk">
        <source>Aktualizuj plik na dysku przy zapisie do bazy</source>
        <translation>Update the file on disk when storing it in the database</translation>
    </message>
    <message id="TFormConfig.GroupLanguage">
        <source>Język aplikacji</source>
        <translation>Application language</translation>
    </message>
    <message id="TFormConfig.GroupStyle">
        <source>Styl wyglądu okien</source>
        <translation>Window style</translation>
    </message>
    <message id="TFormConfig.StyleEnhanced">
        <source>Uwydatniony</source>
        <translation>Enhanced</translation>
    </message>
    <message id="TFormConfig.StyleFlat">
        <source>Płaski</source>
        <translation>Flat</translation>
    </message>
    <message id="TFormConfig.StyleOffice">
        <source>Office</source>
        <translation>Office</translation>
    </message>
    <message id="TFormConfig.StyleStandard">
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message id="TFormConfig.StyleXP">
        <source>XP</source>
        <translation>XP</translation>
    </message>
    <message id="TFormConfig.PreviewCaption">
        <source>Podgląd</source>
        <translation>Preview</translation>
    </message>
    <message id="TFormConfig.PreviewButton">
        <source>Przycisk</source>
        <translation>Button</translation>
    </message>
    <message id="TFormConfig.PreviewPane">
        <source>Panel</source>
        <translation>Pane</translation>
    </message>
    <message id="TFormConfig.Ok">
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message id="TFormConfig.Cancel">
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
    <message id="TFormConfigDb.Caption">
        <source>Konfiguracja połączenia bazy danych</source>
        <translation>Configuration of database connection</translation>
    </message>
    <message id="TFormConfigDb.Title">
        <source>Ustawienia parametrów połączenia z bazą danych</source>
        <translation>Settings of  the database connection parameters</translation>
    </message>
    <message id="TFormConfigDb.Local">
        <source>Lokalny serwer bazy danych</source>
        <translation>Local database server</translation>
    </message>
    <message id="TFormConfigDb.Remote">
        <source>Zdalny serwer bazy danych</source>
        <translation>Remote data base server</translation>
    </message>
    <message id="TFormConfigDb.Host">
        <source>IP lub nazwa hosta</source>
        <translation>IP or host name</translation>
    </message>
    <message id="TFormConfigDb.Alias">
        <source>Alias\Lokalizacja bazy danych</source>
        <translation>Alias\database location</translation>
    </message>
    <message id="TFormConfigDb.User">
        <source>Użytkownik serwera</source>
        <translation>Server user</translation>
    </message>
    <message id="TFormConfigDb.Test">
        <source>Test połączenia</source>
        <translation>Connection test</translation>
    </message>
    <message id="TFormConfigDb.Upload">
        <source>Wczytaj z pliku</source>
        <translation>Upload from file</translation>
    </message>
    <message id="TFormConfigDb.UploadTitle">
        <source>Wczytaj plik...</source>
        <translation>Upload file...</translation>
    </message>
    <message id="TFormConfigDb.UploadFilter">
        <source>Tremola DB file (*.zorx)</source>
        <translation>Tremola DB file (*.zorx)</translation>
    </message>
    <message id="TFormConfigDb.Ok">
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message id="TFormConfigDb.Cancel">
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
    <message id="TFormServerPassword.Caption">
        <source>Hasło serwera bazy danych</source>
        <translation>Database server password</translation>
    </message>
    <message id="TFormServerPassword.Password">
        <source>Hasło:</source>
        <translation>Password:</translation>
    </message>
    <message id="TFormServerPassword.Remember">
        <source>Zapamiętaj hasło na tym komputerze</source>
        <translation>Remember the password on this computer</translation>
    </message>
    <message id="TFormServerPassword.Ok">
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message id="TFormServerPassword.Cancel">
        <source>Anuluj</source>
        <translation>Cancel</translation>
    </message>
    <message id="TFormConfig.PageFirm">
        <source>Dane firmy</source>
        <translation>Firm details</translation>
    </message>
    <message id="TFormConfigFirm.Name">
        <source>Nazwa firmy</source>
        <translation>Firm name</translation>
    </message>
    <message id="TFormConfigFirm.Address">
        <source>Adres</source>
        <translation>Address</translation>
    </message>
    <message id="TFormConfigFirm.Phone">
        <source>Telefon</source>
        <translation>Phone</translation>
    </message>
    <message id="TFormConfigFirm.Email">
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message id="TFormConfigFirm.TaxId">
        <source>NIP</source>
        <translation>Tax ID</translation>
    </message>
    <message id="TFormConfigFirm.Hint">
        <source>Dane firmy w nagłówku listów do klientów.</source>
        <translation>The firm's details in the heading of the letters to customers.</translation>
    </message>
</context>
</TS>
