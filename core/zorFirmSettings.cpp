/*
 * Loads and saves the firm's details as string keys in one section of the XML settings file. Each
 * call opens the file through its own TIniXml, and neither function creates the file.
 */
#include "zorFirmSettings.h"

#include "iniXml_R.h"

#include <QFile>

namespace zorFirmSettings {

namespace {
const QString KeyName = QStringLiteral("NAME");
const QString KeyAddress = QStringLiteral("ADDRESS");
const QString KeyPhone = QStringLiteral("PHONE");
const QString KeyEmail = QStringLiteral("EMAIL");
const QString KeyTaxId = QStringLiteral("TAX_ID");

QString Read(TIniXml &ini, const QString &key)
{
    // A missing key gives a null string instead of whatever ReadString would return for it.
    return ini.HasKey(Section, key) ? ini.ReadString(Section, key) : QString();
}
} // namespace

TFirmSettings Load(const QString &settingsFile)
{
    TFirmSettings s;
    if (!QFile::exists(settingsFile))
        return s;
    TIniXml ini(settingsFile);
    if (!ini.IsUsable() || !ini.HasSection(Section)) {
        ini.Discard();
        return s;
    }
    s.NAME = Read(ini, KeyName);
    s.ADDRESS = Read(ini, KeyAddress);
    s.PHONE = Read(ini, KeyPhone);
    s.EMAIL = Read(ini, KeyEmail);
    s.TAX_ID = Read(ini, KeyTaxId);
    ini.Discard(); // reading adds nothing to the file
    return s;
}

bool Save(const QString &settingsFile, const TFirmSettings &settings)
{
    if (!QFile::exists(settingsFile))
        return false;
    TIniXml ini(settingsFile);
    // The chain stops at its first failed step, and the file is then left unsaved.
    const bool ok = ini.IsUsable() && ini.AddSection(Section)
                    && ini.WriteString(KeyName, settings.NAME.trimmed(), Section)
                    && ini.WriteString(KeyAddress, settings.ADDRESS.trimmed(), Section)
                    && ini.WriteString(KeyPhone, settings.PHONE.trimmed(), Section)
                    && ini.WriteString(KeyEmail, settings.EMAIL.trimmed(), Section)
                    && ini.WriteString(KeyTaxId, settings.TAX_ID.trimmed(), Section);
    // A failure in any write or in the save itself gives false, and the in-memory changes are
    // discarded.
    if (!ok || !ini.Save()) {
        ini.Discard();
        return false;
    }
    return true;
}

} // namespace zorFirmSettings
