<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>app</name>
    <message id="TFormMainZor.AkcCustAddNew">
        <source>Dodaj</source>
        <translation>Dodaj</translation>
    </message>
    <message id="TFormMainZor.AkcCustAddNew.Hint">
        <source>Dodaj nowego kontrahenta</source>
        <translation>Dodaj nowego kontrahenta</translation>
    </message>
    <message id="TFormMainZor.AkcCustEdit">
        <source>Edytuj</source>
        <translation>Edytuj</translation>
    </message>
    <message id="TFormMainZor.AkcCustEdit.Hint">
        <source>Edytuj zaznaczonego kontrahenta / wagę</source>
        <translation>Edytuj zaznaczonego kontrahenta / wagę</translation>
    </message>
    <message id="TFormMainZor.AkcCustDel">
        <source>Usuń</source>
        <translation>Usuń</translation>
    </message>
    <message id="TFormMainZor.AkcCustDel.Hint">
        <source>Usuń zaznaczonego kontrahenta / wagę</source>
        <translation>Usuń zaznaczonego kontrahenta / wagę</translation>
    </message>
    <message id="TFormMainZor.AkcCustRefreshTree">
        <source>Odśwież</source>
        <translation>Odśwież</translation>
    </message>
    <message id="TFormMainZor.AkcCustRefreshTree.Hint">
        <source>Odśwież drzewo kontrahentów</source>
        <translation>Odśwież drzewo kontrahentów</translation>
    </message>
    <message id="TFormMainZor.AkcCustAddScale">
        <source>Dodaj wagę</source>
        <translation>Dodaj wagę</translation>
    </message>
    <message id="TFormMainZor.AkcCustAddScale.Hint">
        <source>Dodaj wagę do kontrahenta</source>
        <translation>Dodaj wagę do kontrahenta</translation>
    </message>
    <message id="TFormMainZor.actCustAddToChance">
        <source>Przenieś do szans</source>
        <translation>Przenieś do szans</translation>
    </message>
    <message id="TFormMainZor.actCustAddToChance.Hint">
        <source>Przenieś do szans</source>
        <translation>Przenieś do szans</translation>
    </message>
    <message id="TFormMainZor.AddCustomerToUser">
        <source>Dodaj kontrahenta do...</source>
        <translation>Dodaj kontrahenta do...</translation>
    </message>
    <message id="TFormMainZor.AddCustomerToUser.Hint">
        <source>Dodaj kontrahenta do listy użytkownika</source>
        <translation>Dodaj kontrahenta do listy użytkownika</translation>
    </message>
    <message id="TFormMainZor.AkcProducerAddNew">
        <source>Dodaj</source>
        <translation>Dodaj</translation>
    </message>
    <message id="TFormMainZor.AkcProducerAddNew.Hint">
        <source>Dodaj nowego producenta</source>
        <translation>Dodaj nowego producenta</translation>
    </message>
    <message id="TFormMainZor.AkcProducerEdit">
        <source>Edytuj</source>
        <translation>Edytuj</translation>
    </message>
    <message id="TFormMainZor.AkcProducerEdit.Hint">
        <source>Edytuj zaznaczonego producenta / wagę</source>
        <translation>Edytuj zaznaczonego producenta / wagę</translation>
    </message>
    <message id="TFormMainZor.AkcProducerDel">
        <source>Usuń</source>
        <translation>Usuń</translation>
    </message>
    <message id="TFormMainZor.AkcProducerDel.Hint">
        <source>Usuń zaznaczonego producenta / wagę</source>
        <translation>Usuń zaznaczonego producenta / wagę</translation>
    </message>
    <message id="TFormMainZor.AkcProducerRefreshTree">
        <source>Odśwież</source>
        <translation>Odśwież</translation>
    </message>
    <message id="TFormMainZor.AkcProducerRefreshTree.Hint">
        <source>Odśwież drzewo producentów</source>
        <translation>Odśwież drzewo producentów</translation>
    </message>
    <message id="TFormMainZor.AkcProdAddScale">
        <source>Dodaj wagę</source>
        <translation>Dodaj wagę</translation>
    </message>
    <message id="TFormMainZor.AkcProdAddScale.Hint">
        <source>Dodaj wagę dla producenta</source>
        <translation>Dodaj wagę dla producenta</translation>
    </message>
    <message id="TFormMainZor.AkcEventAddNew">
        <source>Dodaj</source>
        <translation>Dodaj</translation>
    </message>
    <message id="TFormMainZor.AkcEventAddNew.Hint">
        <source>Dodaj nowe zdarzenie</source>
        <translation>Dodaj nowe zdarzenie</translation>
    </message>
    <message id="TFormMainZor.AkcEventEdit">
        <source>Edytuj</source>
        <translation>Edytuj</translation>
    </message>
    <message id="TFormMainZor.AkcEventEdit.Hint">
        <source>Edytuj zdarzenie</source>
        <translation>Edytuj zdarzenie</translation>
    </message>
    <message id="TFormMainZor.AkcEventDel">
        <source>Usuń</source>
        <translation>Usuń</translation>
    </message>
    <message id="TFormMainZor.AkcEventDel.Hint">
        <source>Usuń zdarzenie z bazy</source>
        <translation>Usuń zdarzenie z bazy</translation>
    </message>
    <message id="TFormMainZor.AkcEventRefreshTree">
        <source>Odśwież</source>
        <translation>Odśwież</translation>
    </message>
    <message id="TFormMainZor.AkcEventRefreshTree.Hint">
        <source>Odśwież drzewo zdarzeń</source>
        <translation>Odśwież drzewo zdarzeń</translation>
    </message>
    <message id="TFormMainZor.AkcEventShowScaleWindow">
        <source>Pokaż okno wagi</source>
        <translation>Pokaż okno wagi</translation>
    </message>
    <message id="TFormMainZor.AkcEventShowScaleWindow.Hint">
        <source>Pokaż okno wagi</source>
        <translation>Pokaż okno wagi</translation>
    </message>
    <message id="TFormMainZor.AkcUserAdd">
        <source>Dodaj</source>
        <translation>Dodaj</translation>
    </message>
    <message id="TFormMainZor.AkcUserAdd.Hint">
        <source>Dodaj nowego użytkownika</source>
        <translation>Dodaj nowego użytkownika</translation>
    </message>
    <message id="TFormMainZor.AkcUserEdit">
        <source>Edytuj</source>
        <translation>Edytuj</translation>
    </message>
    <message id="TFormMainZor.AkcUserEdit.Hint">
        <source>Edytuj zaznaczonego użytkownika / zdarzenie</source>
        <translation>Edytuj zaznaczonego użytkownika / zdarzenie</translation>
    </message>
    <message id="TFormMainZor.AkcUserDel">
        <source>Usuń</source>
        <translation>Usuń</translation>
    </message>
    <message id="TFormMainZor.AkcUserDel.Hint">
        <source>Usuń zaznaczonego użytkownika / zdarzenie</source>
        <translation>Usuń zaznaczonego użytkownika / zdarzenie</translation>
    </message>
    <message id="TFormMainZor.AkcUserRefreshTree">
        <source>Odśwież</source>
        <translation>Odśwież</translation>
    </message>
    <message id="TFormMainZor.AkcUserRefreshTree.Hint">
        <source>Odśwież drzewo użytkowników</source>
        <translation>Odśwież drzewo użytkowników</translation>
    </message>
    <message id="TFormMainZor.AkcUserAddEvent">
        <source>Dodaj zdarzenie</source>
        <translation>Dodaj zdarzenie</translation>
    </message>
    <message id="TFormMainZor.AkcUserAddEvent.Hint">
        <source>Dodaj zdarzenie dla użytkownika</source>
        <translation>Dodaj zdarzenie dla użytkownika</translation>
    </message>
    <message id="TFormMainZor.AkcTabRegion">
        <source>Kraje, regiony, miasta</source>
        <translation>Kraje, regiony, miasta</translation>
    </message>
    <message id="TFormMainZor.AkcTabCustomers">
        <source>Kontrahenci</source>
        <translation>Kontrahenci</translation>
    </message>
    <message id="TFormMainZor.AkcTabProducers">
        <source>Producenci</source>
        <translation>Producenci</translation>
    </message>
    <message id="TFormMainZor.AkcTabChansesCust">
        <source>Szanse</source>
        <translation>Szanse</translation>
    </message>
    <message id="TFormMainZor.AkcEventRemind">
        <source>Najbliższe zdarzenia</source>
        <translation>Najbliższe zdarzenia</translation>
    </message>
    <message id="TFormMainZor.AkcTabEventStatus">
        <source>Statusy zdarzeń</source>
        <translation>Statusy zdarzeń</translation>
    </message>
    <message id="TFormMainZor.AkcTabEventType">
        <source>Typy zdarzeń</source>
        <translation>Typy zdarzeń</translation>
    </message>
    <message id="TFormMainZor.AkcKnowledge">
        <source>Baza wiedzy</source>
        <translation>Baza wiedzy</translation>
    </message>
    <message id="TFormMainZor.AkcTabPosition">
        <source>Stanowiska</source>
        <translation>Stanowiska</translation>
    </message>
    <message id="TFormMainZor.AkcTabAddressType">
        <source>Typy adresów</source>
        <translation>Typy adresów</translation>
    </message>
    <message id="TFormMainZor.AkcTabFileTypes">
        <source>Typy plików</source>
        <translation>Typy plików</translation>
    </message>
    <message id="TFormMainZor.AkcTabCustTypes">
        <source>Typy kontrahentów</source>
        <translation>Typy kontrahentów</translation>
    </message>
    <message id="TFormMainZor.AkcTabUser">
        <source>Użytkownicy</source>
        <translation>Użytkownicy</translation>
    </message>
    <message id="TFormMainZor.AkcTabScale">
        <source>Lista wag</source>
        <translation>Lista wag</translation>
    </message>
    <message id="TFormMainZor.AkcTabScaleType">
        <source>Typy wag producentów</source>
        <translation>Typy wag producentów</translation>
    </message>
    <message id="TFormMainZor.AkcTabMeasType">
        <source>Typy mierników</source>
        <translation>Typy mierników</translation>
    </message>
    <message id="TFormMainZor.AkcTabSensorType">
        <source>Typy czujników</source>
        <translation>Typy czujników</translation>
    </message>
    <message id="TFormMainZor.AkcTabScaleWeight">
        <source>Nośności</source>
        <translation>Nośności</translation>
    </message>
    <message id="TFormMainZor.AkcTabScaleStatus">
        <source>Statusy wag</source>
        <translation>Statusy wag</translation>
    </message>
    <message id="TFormMainZor.AkcTabLegalType">
        <source>Typy legalizacji</source>
        <translation>Typy legalizacji</translation>
    </message>
    <message id="TFormMainZor.AkcSearchGlobal">
        <source>Wyszukaj</source>
        <translation>Wyszukaj</translation>
    </message>
    <message id="TFormMainZor.AkcUserMaps">
        <source>Mapa użytkownika</source>
        <translation>Mapa użytkownika</translation>
    </message>
    <message id="TFormMainZor.AkcRecall">
        <source>Terminy legalizacji</source>
        <translation>Terminy legalizacji</translation>
    </message>
    <message id="TFormMainZor.AkcChangePassword">
        <source>Zmień hasło...</source>
        <translation>Zmień hasło...</translation>
    </message>
    <message id="TFormMainZor.AkcChangePassword.Hint">
        <source>Zmień hasło zalogowanego użytkownika</source>
        <translation>Zmień hasło zalogowanego użytkownika</translation>
    </message>
    <message id="TFormMainZor.AkcConfigShow">
        <source>Ustawienia</source>
        <translation>Ustawienia</translation>
    </message>
    <message id="TFormMainZor.AkcConfUsrCust">
        <source>Kontrahenci dla Użytkownika</source>
        <translation>Kontrahenci dla Użytkownika</translation>
    </message>
    <message id="TFormMainZor.AkcConfUsrProd">
        <source>Producenci dla Użytkownika</source>
        <translation>Producenci dla Użytkownika</translation>
    </message>
    <message id="TFormMainZor.AkcConfUsrChance">
        <source>Szanse dla Użytkownika</source>
        <translation>Szanse dla Użytkownika</translation>
    </message>
    <message id="TFormMainZor.AkcViewCustomer">
        <source>Kontrahenci</source>
        <translation>Kontrahenci</translation>
    </message>
    <message id="TFormMainZor.AkcViewCustomer.Hint">
        <source>Panel - kontrahenci</source>
        <translation>Panel - kontrahenci</translation>
    </message>
    <message id="TFormMainZor.AkcViewProducer">
        <source>Producenci</source>
        <translation>Producenci</translation>
    </message>
    <message id="TFormMainZor.AkcViewProducer.Hint">
        <source>Panel - producenci</source>
        <translation>Panel - producenci</translation>
    </message>
    <message id="TFormMainZor.AkcViewEvent">
        <source>Zdarzenia</source>
        <translation>Zdarzenia</translation>
    </message>
    <message id="TFormMainZor.AkcViewEvent.Hint">
        <source>Panel - zdarzenia</source>
        <translation>Panel - zdarzenia</translation>
    </message>
    <message id="TFormMainZor.AkcViewUser">
        <source>Użytkownicy</source>
        <translation>Użytkownicy</translation>
    </message>
    <message id="TFormMainZor.AkcViewUser.Hint">
        <source>Panel - użytkownicy</source>
        <translation>Panel - użytkownicy</translation>
    </message>
    <message id="TFormMainZor.AkcViewShowAllTrees">
        <source>Pokaż wszystkie</source>
        <translation>Pokaż wszystkie</translation>
    </message>
    <message id="TFormMainZor.AkcViewHideAllTrees">
        <source>Ukryj wszystkie</source>
        <translation>Ukryj wszystkie</translation>
    </message>
    <message id="TFormMainZor.actWindowsHorizontal">
        <source>Poziomo</source>
        <translation>Poziomo</translation>
    </message>
    <message id="TFormMainZor.actWindowsVertically">
        <source>Pionowo</source>
        <translation>Pionowo</translation>
    </message>
    <message id="TFormMainZor.akcCascade">
        <source>Kaskada</source>
        <translation>Kaskada</translation>
    </message>
    <message id="TFormMainZor.actMinimalize">
        <source>Minimalizuj</source>
        <translation>Minimalizuj</translation>
    </message>
    <message id="TFormMainZor.actMaxymalize">
        <source>Maksymalizuj</source>
        <translation>Maksymalizuj</translation>
    </message>
    <message id="TFormMainZor.AkcCloseAllWindows">
        <source>Zamknij wszystkie</source>
        <translation>Zamknij wszystkie</translation>
    </message>
    <message id="TFormMainZor.AkcClose">
        <source>Zamknij program</source>
        <translation>Zamknij program</translation>
    </message>
    <message id="TFormMainZor.AkcAbout">
        <source>O programie</source>
        <translation>O programie</translation>
    </message>
    <message id="TFormMainZor.actManual">
        <source>Instrukcja użytkownika</source>
        <translation>Instrukcja użytkownika</translation>
    </message>
    <message id="TFormMainZor.ActHelpTeamViewer">
        <source>Pomoc Online - TeamViewer</source>
        <translation>Pomoc Online - TeamViewer</translation>
    </message>
    <message id="TFormMainZor.ActHelpAnyDesk">
        <source>Pomoc Online - AnyDesk</source>
        <translation>Pomoc Online - AnyDesk</translation>
    </message>
    <message id="TFormMainZor.PaneCustomers">
        <source>Kontrahenci</source>
        <translation>Kontrahenci</translation>
    </message>
    <message id="TFormMainZor.PaneProducers">
        <source>Producenci</source>
        <translation>Producenci</translation>
    </message>
    <message id="TFormMainZor.PaneEvents">
        <source>Zdarzenia</source>
        <translation>Zdarzenia</translation>
    </message>
    <message id="TFormMainZor.PaneUsers">
        <source>Użytkownicy</source>
        <translation>Użytkownicy</translation>
    </message>
    <message id="TFormMainZor.PaneChances">
        <source>Szanse</source>
        <translation>Szanse</translation>
    </message>
    <message id="TFormMainZor.MenuProgram">
        <source>&amp;Program</source>
        <translation>&amp;Program</translation>
    </message>
    <message id="TFormMainZor.MenuRecords">
        <source>&amp;Kartoteki</source>
        <translation>&amp;Kartoteki</translation>
    </message>
    <message id="TFormMainZor.MenuDictionaries">
        <source>&amp;Słowniki</source>
        <translation>&amp;Słowniki</translation>
    </message>
    <message id="TFormMainZor.MenuScaleDictionaries">
        <source>Słowniki wag</source>
        <translation>Słowniki wag</translation>
    </message>
    <message id="TFormMainZor.MenuTools">
        <source>&amp;Narzędzia</source>
        <translation>&amp;Narzędzia</translation>
    </message>
    <message id="TFormMainZor.MenuView">
        <source>&amp;Widok</source>
        <translation>&amp;Widok</translation>
    </message>
    <message id="TFormMainZor.MenuWindows">
        <source>&amp;Okna</source>
        <translation>&amp;Okna</translation>
    </message>
    <message id="TFormMainZor.MenuWindowList">
        <source>Lista obecnych okien</source>
        <translation>Lista obecnych okien</translation>
    </message>
    <message id="TFormMainZor.MenuHelp">
        <source>Pomo&amp;c</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message id="TFormMainZor.ToolBarMain">
        <source>Pasek główny</source>
        <translation>Pasek główny</translation>
    </message>
    <message id="TFormAbout.Caption">
        <source>O programie</source>
        <translation>O programie</translation>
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
60-101 Poznań
tel. +48 61 000 00 00
biuro@tremola.pl</translation>
    </message>
    <message id="TFormAbout.Link">
        <source>https://www.tremola.pl</source>
        <translation>https://www.tremola.pl</translation>
    </message>
    <message id="TFormSplitter.Label">
        <source>Trwa uruchamianie programu...</source>
        <translation>Trwa uruchamianie programu...</translation>
    </message>
    <message id="TFormSplitter.Subtitle">
        <source>Kontrahenci, wagi, legalizacje i serwis</source>
        <translation>Kontrahenci, wagi, legalizacje i serwis</translation>
    </message>
    <message id="TFormFirstStart.Caption">
        <source>Tremola – pierwsze uruchomienie</source>
        <translation>Tremola – pierwsze uruchomienie</translation>
    </message>
    <message id="TFormFirstStart.Header">
        <source>Witamy w programie Tremola</source>
        <translation>Witamy w programie Tremola</translation>
    </message>
    <message id="TFormFirstStart.Intro">
        <source>Na tym koncie nie ma jeszcze ustawień programu. Wybierz bazę danych, z którą będziesz pracować. Ustawienia i lokalna baza danych zostaną zapisane w folderze danych: %1</source>
        <translation>Na tym koncie nie ma jeszcze ustawień programu. Wybierz bazę danych, z którą będziesz pracować. Ustawienia i lokalna baza danych zostaną zapisane w folderze danych: %1</translation>
    </message>
    <message id="TFormFirstStart.Language">
        <source>Język:</source>
        <translation>Język:</translation>
    </message>
    <message id="TFormFirstStart.LocalDemo">
        <source>Nowa baza danych na tym komputerze, z danymi przykładowymi (do nauki programu)</source>
        <translation>Nowa baza danych na tym komputerze, z danymi przykładowymi (do nauki programu)</translation>
    </message>
    <message id="TFormFirstStart.LocalEmpty">
        <source>Nowa, pusta baza danych na tym komputerze</source>
        <translation>Nowa, pusta baza danych na tym komputerze</translation>
    </message>
    <message id="TFormFirstStart.Server">
        <source>Baza danych na serwerze Firebird w sieci firmy</source>
        <translation>Baza danych na serwerze Firebird w sieci firmy</translation>
    </message>
    <message id="TFormFirstStart.ServerBox">
        <source>Połączenie z serwerem</source>
        <translation>Połączenie z serwerem</translation>
    </message>
    <message id="TFormFirstStart.Host">
        <source>Serwer (adres lub adres/port):</source>
        <translation>Serwer (adres lub adres/port):</translation>
    </message>
    <message id="TFormFirstStart.Alias">
        <source>Baza danych (ścieżka lub alias na serwerze):</source>
        <translation>Baza danych (ścieżka lub alias na serwerze):</translation>
    </message>
    <message id="TFormFirstStart.ServerUser">
        <source>Użytkownik serwera:</source>
        <translation>Użytkownik serwera:</translation>
    </message>
    <message id="TFormFirstStart.ServerPassword">
        <source>Hasło serwera:</source>
        <translation>Hasło serwera:</translation>
    </message>
    <message id="TFormFirstStart.ServerMissing">
        <source>Podaj adres serwera, bazę danych na serwerze i użytkownika serwera.</source>
        <translation>Podaj adres serwera, bazę danych na serwerze i użytkownika serwera.</translation>
    </message>
    <message id="TFormFirstStart.Creating">
        <source>Tworzenie bazy danych, proszę czekać...</source>
        <translation>Tworzenie bazy danych, proszę czekać...</translation>
    </message>
    <message id="TFormFirstStart.Writing">
        <source>Zapisywanie ustawień...</source>
        <translation>Zapisywanie ustawień...</translation>
    </message>
    <message id="TFormFirstStart.Failed">
        <source>Nie udało się przygotować stanowiska w folderze %1. Nic nie zostało zapisane; sprawdź, czy folder można zapisywać, i spróbuj ponownie.</source>
        <translation>Nie udało się przygotować stanowiska w folderze %1. Nic nie zostało zapisane; sprawdź, czy folder można zapisywać, i spróbuj ponownie.</translation>
    </message>
    <message id="TFormFirstStart.DatabaseFound">
        <source>W folderze danych jest już lokalna baza danych: program będzie z nią pracował. Zaloguj się dotychczasowym hasłem.</source>
        <translation>W folderze danych jest już lokalna baza danych: program będzie z nią pracował. Zaloguj się dotychczasowym hasłem.</translation>
    </message>
    <message id="TFormFirstStart.Ok">
        <source>Dalej</source>
        <translation>Dalej</translation>
    </message>
    <message id="TFormFirstStart.Cancel">
        <source>Zakończ</source>
        <translation>Zakończ</translation>
    </message>
    <message id="TFormAdminPassword.Caption">
        <source>Hasło administratora</source>
        <translation>Hasło administratora</translation>
    </message>
    <message id="TFormAdminPassword.Header">
        <source>Baza danych jest gotowa</source>
        <translation>Baza danych jest gotowa</translation>
    </message>
    <message id="TFormAdminPassword.Text">
        <source>Zaloguj się jako „Admin” tym hasłem. Hasło jest pokazywane tylko teraz i nie jest nigdzie zapisywane: zanotuj je w bezpiecznym miejscu, a po zalogowaniu zmień je poleceniem Program → Zmień hasło.</source>
        <translation>Zaloguj się jako „Admin” tym hasłem. Hasło jest pokazywane tylko teraz i nie jest nigdzie zapisywane: zanotuj je w bezpiecznym miejscu, a po zalogowaniu zmień je poleceniem Program → Zmień hasło.</translation>
    </message>
    <message id="TFormAdminPassword.Copy">
        <source>Kopiuj</source>
        <translation>Kopiuj</translation>
    </message>
    <message id="TFormAdminPassword.Ok">
        <source>Zapamiętałem hasło</source>
        <translation>Zapamiętałem hasło</translation>
    </message>
</context>
</TS>
