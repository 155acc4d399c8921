#pragma once
// The backups' settings in the BACKUP section of the settings file: the
// folder backups go to, how many are kept, and after how many days the
// program backs up a local database when it closes. A file without the
// section reads the defaults; saving adds it.

#include "zorConstants.h"

#include <QString>

struct TBackupSettings {
    // Empty: the default folder, Backups in the data folder.
    QString FOLDER;
    int KEEP_COUNT = zorBackup::DefaultKeepCount;
    int AUTO_AGE_DAYS = zorBackup::DefaultAutoAgeDays;

    // The folder to use: FOLDER or the default one.
    QString Folder() const;
    bool operator==(const TBackupSettings &) const = default;
};

namespace zorBackupSettings {
inline const QString Section = QStringLiteral("BACKUP");
QString DefaultFolder();
// Creates the default folder (0700) when it is missing; a folder the user
// chose is never created. False when the default folder cannot be made.
bool EnsureDefaultFolder();
// Reads the section (defaults for missing or unusable values).
TBackupSettings Load(const QString &settingsFile);
// Writes every key, adding the section; false when the file is missing or
// cannot be written.
bool Save(const QString &settingsFile, const TBackupSettings &settings);
} // namespace zorBackupSettings
