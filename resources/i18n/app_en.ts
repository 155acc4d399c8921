<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>app</name>
    <message id="TFormMainZor.AkcCustAddNew">
        <source>Dodaj</source>
        <translation>Add</translation>
    </message>
    <message id="TFormMainZor.AkcCustAddNew.Hint">
        <source>Dodaj nowego kontrahenta</source>
        <translation>Add a new customer</translation>
    </message>
    <message id="TFormMainZor.AkcCustEdit">
        <source>Edytuj</source>
        <translation>Edit</translation>
    </message>
    <message id="TFormMainZor.AkcCustEdit.Hint">
        <source>Edytuj zaznaczonego kontrahenta / wagę</source>
        <translation>Edit selected customer / scale</translation>
    </message>
    <message id="TFormMainZor.AkcCustDel">
        <source>Usuń</source>
        <translation>Delete</translation>
    </message>
    <message id="TFormMainZor.AkcCustDel.Hint">
        <source>Usuń zaznaczonego kontrahenta / wagę</source>
        <translation>Delete selected customer / scale</translation>
    </message>
    <message id="TFormMainZor.AkcCustRefreshTree">
        <source>Odśwież</source>
        <translation>Refresh</translation>
    </message>
    <message id="TFormMainZor.AkcCustRefreshTree.Hint">
        <source>Odśwież drzewo kontrahentów</source>
        <translation>Refresh the customers tree</translation>
    </message>
    <message id="TFormMainZor.AkcCustAddScale">
        <source>Dodaj wagę</source>
        <translation>Add scale</translation>
    </message>
    <message id="TFormMainZor.AkcCustAddScale.Hint">
        <source>Dodaj wagę do kontrahenta</source>
        <translation>Add a scale to customer</translation>
    </message>
    <message id="TFormMainZor.actCustAddToChance">
        <source>Przenieś do szans</source>
        <translation>Move to chances</translation>
    </message>
    <message id="TFormMainZor.actCustAddToChance.Hint">
        <source>Przenieś do szans</source>
        <translation>Move to chances</translation>
    </message>
    <message id="TFormMainZor.AddCustomerToUser">
        <source>Dodaj kontrahenta do...</source>
        <translation>Add customer to...</translation>
    </message>
    <message id="TFormMainZor.AddCustomerToUser.Hint">
        <source>Dodaj kontrahenta do listy użytkownika</source>
        <translation>Add the customer to a user's list</translation>
    </message>
    <message id="TFormMainZor.AkcProducerAddNew">
        <source>Dodaj</source>
        <translation>Add</translation>
    </message>
    <message id="TFormMainZor.AkcProducerAddNew.Hint">
        <source>Dodaj nowego producenta</source>
        <translation>Add a new producer</translation>
    </message>
    <message id="TFormMainZor.AkcProducerEdit">
        <source>Edytuj</source>
        <translation>Edit</translation>
    </message>
    <message id="TFormMainZor.AkcProducerEdit.Hint">
        <source>Edytuj zaznaczonego producenta / wagę</source>
        <translation>Edit selected producer / scale</translation>
    </message>
    <message id="TFormMainZor.AkcProducerDel">
        <source>Usuń</source>
        <translation>Delete</translation>
    </message>
    <message id="TFormMainZor.AkcProducerDel.Hint">
        <source>Usuń zaznaczonego producenta / wagę</source>
        <translation>Delete selected producer / scale</translation>
    </message>
    <message id="TFormMainZor.AkcProducerRefreshTree">
        <source>Odśwież</source>
        <translation>Refresh</translation>
    </message>
    <message id="TFormMainZor.AkcProducerRefreshTree.Hint">
        <source>Odśwież drzewo producentów</source>
        <translation>Refresh the producers tree</translation>
    </message>
    <message id="TFormMainZor.AkcProdAddScale">
        <source>Dodaj wagę</source>
        <translation>Add scale</translation>
    </message>
    <message id="TFormMainZor.AkcProdAddScale.Hint">
        <source>Dodaj wagę dla producenta</source>
        <translation>Add a scale for producer</translation>
    </message>
    <message id="TFormMainZor.AkcEventAddNew">
        <source>Dodaj</source>
        <translation>Add</translation>
    </message>
    <message id="TFormMainZor.AkcEventAddNew.Hint">
        <source>Dodaj nowe zdarzenie</source>
        <translation>Add a new event</translation>
    </message>
    <message id="TFormMainZor.AkcEventEdit">
        <source>Edytuj</source>
        <translation>Edit</translation>
    </message>
    <message id="TFormMainZor.AkcEventEdit.Hint">
        <source>Edytuj zdarzenie</source>
        <translation>Edit event</translation>
    </message>
    <message id="TFormMainZor.AkcEventDel">
        <source>Usuń</source>
        <translation>Delete</translation>
    </message>
    <message id="TFormMainZor.AkcEventDel.Hint">
        <source>Usuń zdarzenie z bazy</source>
        <translation>Delete event from the database</translation>
    </message>
    <message id="TFormMainZor.AkcEventRefreshTree">
        <source>Odśwież</source>
        <translation>Refresh</translation>
    </message>
    <message id="TFormMainZor.AkcEventRefreshTree.Hint">
        <source>Odśwież drzewo zdarzeń</source>
        <translation>Refresh the events tree</translation>
    </message>
    <message id="TFormMainZor.AkcEventShowScaleWindow">
        <source>Pokaż okno wagi</source>
        <translation>Show scale window</translation>
    </message>
    <message id="TFormMainZor.AkcEventShowScaleWindow.Hint">
        <source>Pokaż okno wagi</source>
        <translation>Show scale window</translation>
    </message>
    <message id="TFormMainZor.AkcUserAdd">
        <source>Dodaj</source>
        <translation>Add</translation>
    </message>
    <message id="TFormMainZor.AkcUserAdd.Hint">
        <source>Dodaj nowego użytkownika</source>
        <translation>Add a new user</translation>
    </message>
    <message id="TFormMainZor.AkcUserEdit">
        <source>Edytuj</source>
        <translation>Edit</translation>
    </message>
    <message id="TFormMainZor.AkcUserEdit.Hint">
        <source>Edytuj zaznaczonego użytkownika / zdarzenie</source>
        <translation>Edit selected user / event</translation>
    </message>
    <message id="TFormMainZor.AkcUserDel">
        <source>Usuń</source>
        <translation>Delete</translation>
    </message>
    <message id="TFormMainZor.AkcUserDel.Hint">
        <source>Usuń zaznaczonego użytkownika / zdarzenie</source>
        <translation>Delete selected user / event</translation>
    </message>
    <message id="TFormMainZor.AkcUserRefreshTree">
        <source>Odśwież</source>
        <translation>Refresh</translation>
    </message>
    <message id="TFormMainZor.AkcUserRefreshTree.Hint">
        <source>Odśwież drzewo użytkowników</source>
        <translation>Refresh the users tree</translation>
    </message>
    <message id="TFormMainZor.AkcUserAddEvent">
        <source>Dodaj zdarzenie</source>
        <translation>Add event</translation>
    </message>
    <message id="TFormMainZor.AkcUserAddEvent.Hint">
        <source>Dodaj zdarzenie dla użytkownika</source>
        <translation>Add an event for the user</translation>
    </message>
    <message id="TFormMainZor.AkcTabRegion">
        <source>Kraje, regiony, miasta</source>
        <translation>Countries, regions, cities</translation>
    </message>
    <message id="TFormMainZor.AkcTabCustomers">
        <source>Kontrahenci</source>
        <translation>List of Customers</translation>
    </message>
    <message id="TFormMainZor.AkcTabProducers">
        <source>Producenci</source>
        <translation>List of Producers</translation>
    </message>
    <message id="TFormMainZor.AkcTabChansesCust">
        <source>Szanse</source>
        <translation>List of Chances</translation>
    </message>
    <message id="TFormMainZor.AkcEventRemind">
        <source>Najbliższe zdarzenia</source>
        <translation>Upcoming events</translation>
    </message>
    <message id="TFormMainZor.AkcTabEventStatus">
        <source>Statusy zdarzeń</source>
        <translation>List of event statuses</translation>
    </message>
    <message id="TFormMainZor.AkcTabEventType">
        <source>Typy zdarzeń</source>
        <translation>List of event types</translation>
    </message>
    <message id="TFormMainZor.AkcKnowledge">
        <source>Baza wiedzy</source>
        <translation>Knowledge base</translation>
    </message>
    <message id="TFormMainZor.AkcTabPosition">
        <source>Stanowiska</source>
        <translation>List of positions</translation>
    </message>
    <message id="TFormMainZor.AkcTabAddressType">
        <source>Typy adresów</source>
        <translation>List of address types</translation>
    </message>
    <message id="TFormMainZor.AkcTabFileTypes">
        <source>Typy plików</source>
        <translation>List of file types</translation>
    </message>
    <message id="TFormMainZor.AkcTabCustTypes">
        <source>Typy kontrahentów</source>
        <translation>List of customer types</translation>
    </message>
    <message id="TFormMainZor.AkcTabUser">
        <source>Użytkownicy</source>
        <translation>List of Users</translation>
    </message>
    <message id="TFormMainZor.AkcTabScale">
        <source>Lista wag</source>
        <translation>List of scales</translation>
    </message>
    <message id="TFormMainZor.AkcTabScaleType">
        <source>Typy wag producentów</source>
        <translation>Scale producer types</translation>
    </message>
    <message id="TFormMainZor.AkcTabMeasType">
        <source>Typy mierników</source>
        <translation>List of indicator types</translation>
    </message>
    <message id="TFormMainZor.AkcTabSensorType">
        <source>Typy czujników</source>
        <translation>List of sensor types</translation>
    </message>
    <message id="TFormMainZor.AkcTabScaleWeight">
        <source>Nośności</source>
        <translation>List of load-bearing capacities</translation>
    </message>
    <message id="TFormMainZor.AkcTabScaleStatus">
        <source>Statusy wag</source>
        <translation>List of scale statuses</translation>
    </message>
    <message id="TFormMainZor.AkcTabLegalType">
        <source>Typy legalizacji</source>
        <translation>List of legalization types</translation>
    </message>
    <message id="TFormMainZor.AkcSearchGlobal">
        <source>Wyszukaj</source>
        <translation>Search</translation>
    </message>
    <message id="TFormMainZor.AkcUserMaps">
        <source>Mapa użytkownika</source>
        <translation>User map</translation>
    </message>
    <message id="TFormMainZor.AkcRecall">
        <source>Terminy legalizacji</source>
        <translation>Verification due</translation>
    </message>
    <message id="TFormMainZor.AkcChangePassword">
        <source>Zmień hasło...</source>
        <translation>Change password...</translation>
    </message>
    <message id="TFormMainZor.AkcChangePassword.Hint">
        <source>Zmień hasło zalogowanego użytkownika</source>
        <translation>Change the password of the logged-in user</translation>
    </message>
    <message id="TFormMainZor.AkcConfigShow">
        <source>Ustawienia</source>
        <translation>Settings</translation>
    </message>
    <message id="TFormMainZor.AkcConfUsrCust">
        <source>Kontrahenci dla Użytkownika</source>
        <translation>Customers for User</translation>
    </message>
    <message id="TFormMainZor.AkcConfUsrProd">
        <source>Producenci dla Użytkownika</source>
        <translation>Producers for User</translation>
    </message>
    <message id="TFormMainZor.AkcConfUsrChance">
        <source>Szanse dla Użytkownika</source>
        <translation>Chances for User</translation>
    </message>
    <message id="TFormMainZor.AkcViewCustomer">
        <source>Kontrahenci</source>
        <translation>Customers</translation>
    </message>
    <message id="TFormMainZor.AkcViewCustomer.Hint">
        <source>Panel - kontrahenci</source>
        <translation>Panel - customers</translation>
    </message>
    <message id="TFormMainZor.AkcViewProducer">
        <source>Producenci</source>
        <translation>Producers</translation>
    </message>
    <message id="TFormMainZor.AkcViewProducer.Hint">
        <source>Panel - producenci</source>
        <translation>Panel - producers</translation>
    </message>
    <message id="TFormMainZor.AkcViewEvent">
        <source>Zdarzenia</source>
        <translation>Events</translation>
    </message>
    <message id="TFormMainZor.AkcViewEvent.Hint">
        <source>Panel - zdarzenia</source>
        <translation>Panel - events</translation>
    </message>
    <message id="TFormMainZor.AkcViewUser">
        <source>Użytkownicy</source>
        <translation>Users</translation>
    </message>
    <message id="TFormMainZor.AkcViewUser.Hint">
        <source>Panel - użytkownicy</source>
        <translation>Panel - users</translation>
    </message>
    <message id="TFormMainZor.AkcViewShowAllTrees">
        <source>Pokaż wszystkie</source>
        <translation>Show all</translation>
    </message>
    <message id="TFormMainZor.AkcViewHideAllTrees">
        <source>Ukryj wszystkie</source>
        <translation>Hide all</translation>
    </message>
    <message id="TFormMainZor.actWindowsHorizontal">
        <source>Poziomo</source>
        <translation>Horizontally</translation>
    </message>
    <message id="TFormMainZor.actWindowsVertically">
        <source>Pionowo</source>
        <translation>Vertically</translation>
    </message>
    <message id="TFormMainZor.akcCascade">
        <source>Kaskada</source>
        <translation>Cascade</translation>
    </message>
    <message id="TFormMainZor.actMinimalize">
        <source>Minimalizuj</source>
        <translation>Minimize</translation>
    </message>
    <message id="TFormMainZor.actMaxymalize">
        <source>Maksymalizuj</source>
        <translation>Maximize</translation>
    </message>
    <message id="TFormMainZor.AkcCloseAllWindows">
        <source>Zamknij wszystkie</source>
        <translation>Close all</translation>
    </message>
    <message id="TFormMainZor.AkcClose">
        <source>Zamknij program</source>
        <translation>Close program</translation>
    </message>
    <message id="TFormMainZor.AkcAbout">
        <source>O programie</source>
        <translation>About</translation>
    </message>
    <message id="TFormMainZor.actManual">
        <source>Instrukcja użytkownika</source>
        <translation>Users manual</translation>
    </message>
    <message id="TFormMainZor.ActHelpTeamViewer">
        <source>Pomoc Online - TeamViewer</source>
        <translation>Online Help - TeamViewer</translation>
    </message>
    <message id="TFormMainZor.ActHelpAnyDesk">
        <source>Pomoc Online - AnyDesk</source>
        <translation>Online Help - AnyDesk</translation>
    </message>
    <message id="TFormMainZor.PaneCustomers">
        <source>Kontrahenci</source>
        <translation>Customers</translation>
    </message>
    <message id="TFormMainZor.PaneProducers">
        <source>Producenci</source>
        <translation>Producers</translation>
    </message>
    <message id="TFormMainZor.PaneEvents">
        <source>Zdarzenia</source>
        <translation>Events</translation>
    </message>
    <message id="TFormMainZor.PaneUsers">
        <source>Użytkownicy</source>
        <translation>Users</translation>
    </message>
    <message id="TFormMainZor.PaneChances">
        <source>Szanse</source>
        <translation>Chances</translation>
    </message>
    <message id="TFormMainZor.MenuProgram">
        <source>&amp;Program</source>
        <translation>&amp;Program</translation>
    </message>
    <message id="TFormMainZor.MenuRecords">
        <source>&amp;Kartoteki</source>
        <translation>&amp;Records</translation>
    </message>
    <message id="TFormMainZor.MenuDictionaries">
        <source>&amp;Słowniki</source>
        <translation>&amp;Dictionaries</translation>
    </message>
    <message id="TFormMainZor.MenuScaleDictionaries">
        <source>Słowniki wag</source>
        <translation>Scale dictionaries</translation>
    </message>
    <message id="TFormMainZor.MenuTools">
        <source>&amp;Narzędzia</source>
        <translation>&amp;Tools</translation>
    </message>
    <message id="TFormMainZor.MenuView">
        <source>&amp;Widok</source>
        <translation>&amp;View</translation>
    </message>
    <message id="TFormMainZor.MenuWindows">
        <source>&amp;Okna</source>
        <translation>&amp;Windows</translation>
    </message>
    <message id="TFormMainZor.MenuWindowList">
        <source>Lista obecnych okien</source>
        <translation>List of open windows</translation>
    </message>
    <message id="TFormMainZor.MenuHelp">
        <source>Pomo&amp;c</source>
        <translation>&amp;Help</translation>
    </message>
    <message id="TFormMainZor.ToolBarMain">
        <source>Pasek główny</source>
        <translation>Main toolbar</translation>
    </message>
    <message id="TFormAbout.Caption">
        <source>O programie</source>
        <translation>About</translation>
    </message>
    <message id="TFormAbout.Ok">
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message id="TFormAbout.Maker">
        <source>Tremola sp. z o.o.
ul. Wagowa 12
60-101 Poznań
tel. +48 61 000 00 00
biuro@tremola.pl</source>
        <translation>Tremola sp. z o.o.
ul. Wagowa 12
60-101 Poznań, Poland
phone +48 61 000 00 00
biuro@tremola.pl</translation>
    </message>
    <message id="TFormAbout.Link">
        <source>https://www.tremola.pl</source>
        <translation>https://www.tremola.pl</translation>
    </message>
    <message id="TFormSplitter.Label">
        <source>Trwa uruchamianie programu...</source>
        <translation>Starting the program...</translation>
    </message>
    <message id="TFormSplitter.Subtitle">
        <source>Kontrahenci, wagi, legalizacje i serwis</source>
        <translation>Customers, scales, legal verification and service</translation>
    </message>
    <message id="TFormFirstStart.Caption">
        <source>Tremola – pierwsze uruchomienie</source>
        <translation>Tremola – first start</translation>
    </message>
    <message id="TFormFirstStart.Header">
        <source>Witamy w programie Tremola</source>
        <translation>Welcome to Tremola</translation>
    </message>
    <message id="TFormFirstStart.Intro">
        <source>Na tym koncie nie ma jeszcze ustawień programu. Wybierz bazę danych, z którą będziesz pracować. Ustawienia i lokalna baza danych zostaną zapisane w folderze danych: %1</source>
        <translation>This account has no program settings yet. Choose the database you will work with. The settings and a local database are kept in the data folder: %1</translation>
    </message>
    <message id="TFormFirstStart.Language">
        <source>Język:</source>
        <translation>Language:</translation>
    </message>
    <message id="TFormFirstStart.LocalDemo">
        <source>Nowa baza danych na tym komputerze, z danymi przykładowymi (do nauki programu)</source>
        <translation>A new database on this computer, with demo data (to learn the program)</translation>
    </message>
    <message id="TFormFirstStart.LocalEmpty">
        <source>Nowa, pusta baza danych na tym komputerze</source>
        <translation>A new, empty database on this computer</translation>
    </message>
    <message id="TFormFirstStart.Server">
        <source>Baza danych na serwerze Firebird w sieci firmy</source>
        <translation>A database on a Firebird server in the firm's network</translation>
    </message>
    <message id="TFormFirstStart.ServerBox">
        <source>Połączenie z serwerem</source>
        <translation>Server connection</translation>
    </message>
    <message id="TFormFirstStart.Host">
        <source>Serwer (adres lub adres/port):</source>
        <translation>Server (address or address/port):</translation>
    </message>
    <message id="TFormFirstStart.Alias">
        <source>Baza danych (ścieżka lub alias na serwerze):</source>
        <translation>Database (path or alias on the server):</translation>
    </message>
    <message id="TFormFirstStart.ServerUser">
        <source>Użytkownik serwera:</source>
        <translation>Server user:</translation>
    </message>
    <message id="TFormFirstStart.ServerPassword">
        <source>Hasło serwera:</source>
        <translation>Server password:</translation>
    </message>
    <message id="TFormFirstStart.ServerMissing">
        <source>Podaj adres serwera, bazę danych na serwerze i użytkownika serwera.</source>
        <translation>Enter the server's address, the database on the server and the server user.</translation>
    </message>
    <message id="TFormFirstStart.Creating">
        <source>Tworzenie bazy danych, proszę czekać...</source>
        <translation>Creating the database, please wait...</translation>
    </message>
    <message id="TFormFirstStart.Writing">
        <source>Zapisywanie ustawień...</source>
        <translation>Writing the settings...</translation>
    </message>
    <message id="TFormFirstStart.Failed">
        <source>Nie udało się przygotować stanowiska w folderze %1. Nic nie zostało zapisane; sprawdź, czy folder można zapisywać, i spróbuj ponownie.</source>
        <translation>The workstation could not be set up in the folder %1. Nothing was saved; check that the folder can be written and try again.</translation>
    </message>
    <message id="TFormFirstStart.DatabaseFound">
        <source>W folderze danych jest już lokalna baza danych: program będzie z nią pracował. Zaloguj się dotychczasowym hasłem.</source>
        <translation>The data folder already holds a local database: the program will work with it. Log in with your existing password.</translation>
    </message>
    <message id="TFormFirstStart.Ok">
        <source>Dalej</source>
        <translation>Continue</translation>
    </message>
    <message id="TFormFirstStart.Cancel">
        <source>Zakończ</source>
        <translation>Quit</translation>
    </message>
    <message id="TFormAdminPassword.Caption">
        <source>Hasło administratora</source>
        <translation>Administrator password</translation>
    </message>
    <message id="TFormAdminPassword.Header">
        <source>Baza danych jest gotowa</source>
        <translation>The database is ready</translation>
    </message>
    <message id="TFormAdminPassword.Text">
        <source>Zaloguj się jako „Admin” tym hasłem. Hasło jest pokazywane tylko teraz i nie jest nigdzie zapisywane: zanotuj je w bezpiecznym miejscu, a po zalogowaniu zmień je poleceniem Program → Zmień hasło.</source>
        <translation>Log in as “Admin” with this password. It is shown only now and stored nowhere: note it somewhere safe, and once logged in change it with Program → Change password.</translation>
    </message>
    <message id="TFormAdminPassword.Copy">
        <source>Kopiuj</source>
        <translation>Copy</translation>
    </message>
    <message id="TFormAdminPassword.Ok">
        <source>Zapamiętałem hasło</source>
        <translation>I have noted it</translation>
    </message>
</context>
</TS>
