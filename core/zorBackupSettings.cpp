/*
 * Reads and writes the BACKUP section of the settings file through TIniXml. Load starts from the
 * struct's defaults and replaces each one only with a usable value; Save writes all three keys and
 * succeeds only if the file is stored. Both need the settings file to exist already; neither
 * creates it.
 */
#include "zorBackupSettings.h"

#include "iniXml_R.h"
#include "zorPaths.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>

namespace zorBackupSettings {

namespace {
const QString KeyFolder = QStringLiteral("FOLDER");
const QString KeyKeepCount = QStringLiteral("KEEP_COUNT");
const QString KeyAutoAge = QStringLiteral("AUTO_AGE_DAYS");

// A missing key, text that is not a whole number, or a value outside lowest..highest all give
// fallback. For example, KEEP_COUNT " 0 " trims to 0, which is below MinKeepCount 1, so the
// default 14 is kept; "1000" is above 999 and also gives 14.
int ReadNumber(TIniXml &ini, const QString &key, int fallback, int lowest, int highest)
{
    if (!ini.HasKey(Section, key))
        return fallback;
    bool ok = false;
    const int value = ini.ReadString(Section, key).trimmed().toInt(&ok);
    return ok && value >= lowest && value <= highest ? value : fallback;
}
} // namespace

QString DefaultFolder()
{
    return QDir(zorPaths::DataFolder()).filePath(QStringLiteral("Backups"));
}

bool EnsureDefaultFolder()
{
    const QString folder = DefaultFolder();
    if (!QDir().mkpath(folder))
        return false;
    // mkpath also returns true for a folder that already exists, so the mode is set to owner-only
    // read, write and search (0700) on every call, not just when the folder is new.
    return chmod(QFile::encodeName(folder).constData(), S_IRWXU) == 0;
}

TBackupSettings Load(const QString &settingsFile)
{
    TBackupSettings s;
    if (!QFile::exists(settingsFile))
        return s;
    TIniXml ini(settingsFile);
    if (!ini.IsUsable() || !ini.HasSection(Section)) {
        ini.Discard();
        return s;
    }
    // A missing key leaves FOLDER empty, which Folder() turns into the default folder.
    s.FOLDER = ini.HasKey(Section, KeyFolder) ? ini.ReadString(Section, KeyFolder).trimmed() : QString();
    s.KEEP_COUNT = ReadNumber(ini, KeyKeepCount, s.KEEP_COUNT, zorBackup::MinKeepCount, zorBackup::MaxKeepCount);
    s.AUTO_AGE_DAYS =
        ReadNumber(ini, KeyAutoAge, s.AUTO_AGE_DAYS, zorBackup::MinAutoAgeDays, zorBackup::MaxAutoAgeDays);
    ini.Discard();
    return s;
}

bool Save(const QString &settingsFile, const TBackupSettings &settings)
{
    if (!QFile::exists(settingsFile))
        return false;
    TIniXml ini(settingsFile);
    // The && chain stops at the first step that fails, and ini.Save() below is then skipped
    // because !ok already decides the condition.
    const bool ok = ini.IsUsable() && ini.AddSection(Section)
                    && ini.WriteString(KeyFolder, settings.FOLDER.trimmed(), Section)
                    && ini.WriteInteger(KeyKeepCount, settings.KEEP_COUNT, Section)
                    && ini.WriteInteger(KeyAutoAge, settings.AUTO_AGE_DAYS, Section);
    if (!ok || !ini.Save()) {
        ini.Discard();
        return false;
    }
    return true;
}

} // namespace zorBackupSettings

QString TBackupSettings::Folder() const
{
    return FOLDER.isEmpty() ? zorBackupSettings::DefaultFolder() : FOLDER;
}
