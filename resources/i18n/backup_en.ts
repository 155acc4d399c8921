<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>backup</name>
    <message id="TFormMainZor.AkcBackupNow">
        <source>Kopia zapasowa teraz</source>
        <translation>Back up now</translation>
    </message>
    <message id="TFormMainZor.AkcBackupNow.Hint">
        <source>Zapisuje i sprawdza kopię zapasową bazy danych w folderze kopii zapasowych</source>
        <translation>Writes and verifies a backup of the database in the backup folder</translation>
    </message>
    <message id="TFormMainZor.AkcRestore">
        <source>Odtwórz z kopii zapasowej…</source>
        <translation>Restore from a backup…</translation>
    </message>
    <message id="TFormMainZor.AkcRestore.Hint">
        <source>Odtwarza bazę danych z wybranej kopii zapasowej</source>
        <translation>Restores the database from a chosen backup</translation>
    </message>
    <message id="TFormMainZor.AkcHealthCheck">
        <source>Sprawdź bazę danych</source>
        <translation>Check the database</translation>
    </message>
    <message id="TFormMainZor.AkcHealthCheck.Hint">
        <source>Sprawdza strukturę bazy danych (tylko odczyt) i pokazuje jej stan</source>
        <translation>Checks the database’s structure (reading only) and shows its state</translation>
    </message>
    <message id="TFormBackup.ChooseBackup">
        <source>Wybierz kopię zapasową</source>
        <translation>Choose a backup</translation>
    </message>
    <message id="TFormBackup.BackupFilter">
        <source>Kopie zapasowe</source>
        <translation>Backups</translation>
    </message>
    <message id="TFormBackup.RestoreCaption">
        <source>Odtwarzanie kopii zapasowej</source>
        <translation>Restoring a backup</translation>
    </message>
    <message id="TFormAbout.Health">
        <source>Stan bazy danych:</source>
        <translation>Database state:</translation>
    </message>
    <message id="TFormConfigBackup.Node">
        <source>Kopie zapasowe</source>
        <translation>Backups</translation>
    </message>
    <message id="TFormConfigBackup.Group">
        <source>Kopie zapasowe bazy danych</source>
        <translation>Database backups</translation>
    </message>
    <message id="TFormConfigBackup.Folder">
        <source>Folder:</source>
        <translation>Folder:</translation>
    </message>
    <message id="TFormConfigBackup.Browse">
        <source>Wybierz…</source>
        <translation>Browse…</translation>
    </message>
    <message id="TFormConfigBackup.KeepCount">
        <source>Liczba przechowywanych kopii:</source>
        <translation>Backups kept:</translation>
    </message>
    <message id="TFormConfigBackup.AutoAge">
        <source>Kopia przy zamykaniu programu, gdy ostatnia jest starsza niż (dni):</source>
        <translation>Back up when the program closes if the last backup is older than (days):</translation>
    </message>
    <message id="TFormConfigBackup.Note">
        <source>Pusty folder oznacza folder Backups w folderze danych programu. Kopia przy zamykaniu dotyczy tylko lokalnej bazy danych; bazę na serwerze kopiuje administrator albo zaplanowane polecenie narzędzia bazy danych.</source>
        <translation>An empty folder means the Backups folder in the program’s data folder. The backup on closing applies to a local database only; a database on a server is backed up by an administrator or by a scheduled command of the database tool.</translation>
    </message>
    <message id="TFormConfigBackup.Defaults">
        <source>Przywróć domyślne</source>
        <translation>Restore defaults</translation>
    </message>
</context>
</TS>
