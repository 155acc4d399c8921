<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>core</name>
    <message id="TFormAppMessages.Ok">
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message id="TFormAppMessages.Yes">
        <source>Tak</source>
        <translation>Tak</translation>
    </message>
    <message id="TFormAppMessages.No">
        <source>Nie</source>
        <translation>Nie</translation>
    </message>
    <message id="TFormAppMessages.Cancel">
        <source>Anuluj</source>
        <translation>Anuluj</translation>
    </message>
    <message id="TFormProgress.Caption">
        <source>Trwa operacja...</source>
        <translation>Trwa operacja...</translation>
    </message>
    <message id="TFormProgress.LabelText">
        <source>Trwa odświeżanie danych ...</source>
        <translation>Trwa odświeżanie danych ...</translation>
    </message>
    <message id="TFormProgress.Cancel">
        <source>ANULUJ</source>
        <translation>ANULUJ</translation>
    </message>
    <message id="TFormConfig.Caption">
        <source>Ustawienia</source>
        <translation>Ustawienia</translation>
    </message>
    <message id="TFormConfig.GroupTrees">
        <source>Drzewa wczytywane przy starcie  programu</source>
        <translation>Drzewa wczytywane przy starcie  programu</translation>
    </message>
    <message id="TFormConfig.LoadCustomers">
        <source>Kontrahenci</source>
        <translation>Kontrahenci</translation>
    </message>
    <message id="TFormConfig.LoadProducers">
        <source>Producenci</source>
        <translation>Producenci</translation>
    </message>
    <message id="TFormConfig.LoadEvents">
        <source>Zdarzenia</source>
        <translation>Zdarzenia</translation>
    </message>
    <message id="TFormConfig.LoadUsers">
        <source>Użytkownicy</source>
        <translation>Użytkownicy</translation>
    </message>
    <message id="TFormConfig.GroupTimeFrames">
        <source>Ramy czasowe zdarzeń</source>
        <translation>Ramy czasowe zdarzeń</translation>
    </message>
    <message id="TFormConfig.DaysBack">
        <source>Dni wstecz:</source>
        <translation>Dni wstecz:</translation>
    </message>
    <message id="TFormConfig.DaysForward">
        <source>Dni naprzód:</source>
        <translation>Dni naprzód:</translation>
    </message>
    <message id="TFormConfig.GroupUploading">
        <source>Wczytywanie danych do drzewa</source>
        <translation>Wczytywanie danych do drzewa</translation>
    </message>
    <message id="TFormConfig.DontLoadInactiveUsers">
        <source>Nie wczytuj nieaktywnych użytkowników</source>
        <translation>Nie wczytuj nieaktywnych użytkowników</translation>
    </message>
    <message id="TFormConfig.DontLoadEndedEvents">
        <source>Wczytuj tylko niezakończone zdarzenia</source>
        <translation>Wczytuj tylko niezakończone zdarzenia</translation>
    </message>
    <message id="TFormConfig.LoadCustLikeConf">
        <source>Wczytuj kontrahentów według listy użytkownika</source>
        <translation>Wczytuj kontrahentów według listy użytkownika</translation>
    </message>
    <message id="TFormConfig.LoadProdLikeConf">
        <source>Wczytuj producentów według listy użytkownika</source>
        <translation>Wczytuj producentów według listy użytkownika</translation>
    </message>
    <message id="TFormConfig.RemindsOnlyForAdmin">
        <source>Przypomnienia administratora tylko o jego zdarzeniach</source>
        <translation>Przypomnienia administratora tylko o jego zdarzeniach</translation>
    </message>
    <message id="TFormConfig.GroupFiles">
        <source>Pliki</source>
        <translation>Pliki</translation>
    </message>
    <message id="TFormConfig.UpdateFileOnDisk">
        <source>Aktualizuj plik na dysku przy zapisie do bazy</source>
        <translation>Aktualizuj plik na dysku przy zapisie do bazy</translation>
    </message>
    <message id="TFormConfig.GroupLanguage">
        <source>Język aplikacji</source>
        <translation>Język aplikacji</translation>
    </message>
    <message id="TFormConfig.GroupStyle">
        <source>Styl wyglądu okien</source>
        <translation>Styl wyglądu okien</translation>
    </message>
    <message id="TFormConfig.StyleEnhanced">
        <source>Uwydatniony</source>
        <translation>Uwydatniony</translation>
    </message>
    <message id="TFormConfig.StyleFlat">
        <source>Płaski</source>
        <translation>Płaski</translation>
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
        <translation>Podgląd</translation>
    </message>
    <message id="TFormConfig.PreviewButton">
        <source>Przycisk</source>
        <translation>Przycisk</translation>
    </message>
    <message id="TFormConfig.PreviewPane">
        <source>Panel</source>
        <translation>Panel</translation>
    </message>
    <message id="TFormConfig.Ok">
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message id="TFormConfig.Cancel">
        <source>Anuluj</source>
        <translation>Anuluj</translation>
    </message>
    <message id="TFormConfigDb.Caption">
        <source>Konfiguracja połączenia bazy danych</source>
        <translation>Konfiguracja połączenia bazy danych</translation>
    </message>
    <message id="TFormConfigDb.Title">
        <source>Ustawienia parametrów połączenia z bazą danych</source>
        <translation>Ustawienia parametrów połączenia z bazą danych</translation>
    </message>
    <message id="TFormConfigDb.Local">
        <source>Lokalny serwer bazy danych</source>
        <translation>Lokalny serwer bazy danych</translation>
    </message>
    <message id="TFormConfigDb.Remote">
        <source>Zdalny serwer bazy danych</source>
        <translation>Zdalny serwer bazy danych</translation>
    </message>
    <message id="TFormConfigDb.Host">
        <source>IP lub nazwa hosta</source>
        <translation>IP lub nazwa hosta</translation>
    </message>
    <message id="TFormConfigDb.Alias">
        <source>Alias\Lokalizacja bazy danych</source>
        <translation>Alias\Lokalizacja bazy danych</translation>
    </message>
    <message id="TFormConfigDb.User">
        <source>Użytkownik serwera</source>
        <translation>Użytkownik serwera</translation>
    </message>
    <message id="TFormConfigDb.Test">
        <source>Test połączenia</source>
        <translation>Test połączenia</translation>
    </message>
    <message id="TFormConfigDb.Upload">
        <source>Wczytaj z pliku</source>
        <translation>Wczytaj z pliku</translation>
    </message>
    <message id="TFormConfigDb.UploadTitle">
        <source>Wczytaj plik...</source>
        <translation>Wczytaj plik...</translation>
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
        <translation>Anuluj</translation>
    </message>
    <message id="TFormServerPassword.Caption">
        <source>Hasło serwera bazy danych</source>
        <translation>Hasło serwera bazy danych</translation>
    </message>
    <message id="TFormServerPassword.Password">
        <source>Hasło:</source>
        <translation>Hasło:</translation>
    </message>
    <message id="TFormServerPassword.Remember">
        <source>Zapamiętaj hasło na tym komputerze</source>
        <translation>Zapamiętaj hasło na tym komputerze</translation>
    </message>
    <message id="TFormServerPassword.Ok">
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message id="TFormServerPassword.Cancel">
        <source>Anuluj</source>
        <translation>Anuluj</translation>
    </message>
    <message id="TFormConfig.PageFirm">
        <source>Dane firmy</source>
        <translation>Dane firmy</translation>
    </message>
    <message id="TFormConfigFirm.Name">
        <source>Nazwa firmy</source>
        <translation>Nazwa firmy</translation>
    </message>
    <message id="TFormConfigFirm.Address">
        <source>Adres</source>
        <translation>Adres</translation>
    </message>
    <message id="TFormConfigFirm.Phone">
        <source>Telefon</source>
        <translation>Telefon</translation>
    </message>
    <message id="TFormConfigFirm.Email">
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message id="TFormConfigFirm.TaxId">
        <source>NIP</source>
        <translation>NIP</translation>
    </message>
    <message id="TFormConfigFirm.Hint">
        <source>Dane firmy w nagłówku listów do klientów.</source>
        <translation>Dane firmy w nagłówku listów do klientów.</translation>
    </message>
</context>
</TS>
