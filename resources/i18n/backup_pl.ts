<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>backup</name>
    <message id="TFormMainZor.AkcBackupNow">
        <source>Kopia zapasowa teraz</source>
        <translation>Kopia zapasowa teraz</translation>
    </message>
    <message id="TFormMainZor.AkcBackupNow.Hint">
        <source>Zapisuje i sprawdza kopię zapasową bazy danych w folderze kopii zapasowych</source>
        <translation>Zapisuje i sprawdza kopię zapasową bazy danych w folderze kopii zapasowych</translation>
    </message>
    <message id="TFormMainZor.AkcRestore">
        <source>Odtwórz z kopii zapasowej…</source>
        <translation>Odtwórz z kopii zapasowej…</translation>
    </message>
    <message id="TFormMainZor.AkcRestore.Hint">
        <source>Odtwarza bazę danych z wybranej kopii zapasowej</source>
        <translation>Odtwarza bazę danych z wybranej kopii zapasowej</translation>
    </message>
    <message id="TFormMainZor.AkcHealthCheck">
        <source>Sprawdź bazę danych</source>
        <translation>Sprawdź bazę danych</translation>
    </message>
    <message id="TFormMainZor.AkcHealthCheck.Hint">
        <source>Sprawdza strukturę bazy danych (tylko odczyt) i pokazuje jej stan</source>
        <translation>Sprawdza strukturę bazy danych (tylko odczyt) i pokazuje jej stan</translation>
    </message>
    <message id="TFormBackup.ChooseBackup">
        <source>Wybierz kopię zapasową</source>
        <translation>Wybierz kopię zapasową</translation>
    </message>
    <message id="TFormBackup.BackupFilter">
        <source>Kopie zapasowe</source>
        <translation>Kopie zapasowe</translation>
    </message>
    <message id="TFormBackup.RestoreCaption">
        <source>Odtwarzanie kopii zapasowej</source>
        <translation>Odtwarzanie kopii zapasowej</translation>
    </message>
    <message id="TFormAbout.Health">
        <source>Stan bazy danych:</source>
        <translation>Stan bazy danych:</translation>
    </message>
    <message id="TFormConfigBackup.Node">
        <source>Kopie zapasowe</source>
        <translation>Kopie zapasowe</translation>
    </message>
    <message id="TFormConfigBackup.Group">
        <source>Kopie zapasowe bazy danych</source>
        <translation>Kopie zapasowe bazy danych</translation>
    </message>
    <message id="TFormConfigBackup.Folder">
        <source>Folder:</source>
        <translation>Folder:</translation>
    </message>
    <message id="TFormConfigBackup.Browse">
        <source>Wybierz…</source>
        <translation>Wybierz…</translation>
    </message>
    <message id="TFormConfigBackup.KeepCount">
        <source>Liczba przechowywanych kopii:</source>
        <translation>Liczba przechowywanych kopii:</translation>
    </message>
    <message id="TFormConfigBackup.AutoAge">
        <source>Kopia przy zamykaniu programu, gdy ostatnia jest starsza niż (dni):</source>
        <translation>Kopia przy zamykaniu programu, gdy ostatnia jest starsza niż (dni):</translation>
    </message>
    <message id="TFormConfigBackup.Note">
        <source>Pusty folder oznacza folder Backups w folderze danych programu. Kopia przy zamykaniu dotyczy tylko lokalnej bazy danych; bazę na serwerze kopiuje administrator albo zaplanowane polecenie narzędzia bazy danych.</source>
        <translation>Pusty folder oznacza folder Backups w folderze danych programu. Kopia przy zamykaniu dotyczy tylko lokalnej bazy danych; bazę na serwerze kopiuje administrator albo zaplanowane polecenie narzędzia bazy danych.</translation>
    </message>
    <message id="TFormConfigBackup.Defaults">
        <source>Przywróć domyślne</source>
        <translation>Przywróć domyślne</translation>
    </message>
</context>
</TS>
