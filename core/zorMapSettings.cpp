/*
 * Reads and writes the map settings section of the settings file and supplies the default tile and
 * geocoder addresses. Load never changes the file and falls back to the TMapSettings defaults one
 * value at a time. Save writes all four keys, or drops its changes on any failure.
 */
#include "zorMapSettings.h"

#include "iniXml_R.h"

#include <QFile>

QString TMapSettings::DefaultTileUrl()
{
    return QStringLiteral("https://tile.openstreetmap.org/{z}/{x}/{y}.png");
}

QString TMapSettings::DefaultTileAttribution()
{
    return QStringLiteral("© OpenStreetMap contributors");
}

QString TMapSettings::DefaultGeocoderUrl()
{
    return QStringLiteral("https://nominatim.openstreetmap.org/search");
}

namespace zorMapSettings {

namespace {
const QString KeyTileUrl = QStringLiteral("TILE_URL");
const QString KeyAttribution = QStringLiteral("TILE_ATTRIBUTION");
const QString KeyGeocoderOn = QStringLiteral("GEOCODER_ON");
const QString KeyGeocoderUrl = QStringLiteral("GEOCODER_URL");

QString ReadOr(TIniXml &ini, const QString &key, const QString &fallback)
{
    if (!ini.HasKey(Section, key))
        return fallback;
    const QString value = ini.ReadString(Section, key);
    // A key that is present but empty also gives the fallback, so a blank entry cannot clear a
    // default address.
    return value.isEmpty() ? fallback : value;
}
} // namespace

TMapSettings Load(const QString &settingsFile)
{
    TMapSettings s;
    if (!QFile::exists(settingsFile))
        return s;
    TIniXml ini(settingsFile);
    if (!ini.IsUsable() || !ini.HasSection(Section)) {
        ini.Discard();
        return s;
    }
    s.TILE_URL = ReadOr(ini, KeyTileUrl, s.TILE_URL);
    s.TILE_ATTRIBUTION = ReadOr(ini, KeyAttribution, s.TILE_ATTRIBUTION);
    // The geocoder is off unless the key is present and reads true.
    s.GEOCODER_ON = ini.HasKey(Section, KeyGeocoderOn) && ini.ReadBool(Section, KeyGeocoderOn);
    s.GEOCODER_URL = ReadOr(ini, KeyGeocoderUrl, s.GEOCODER_URL);
    ini.Discard(); // reading adds nothing to the file
    return s;
}

bool Save(const QString &settingsFile, const TMapSettings &settings)
{
    // A missing file is not created here; Save simply fails.
    if (!QFile::exists(settingsFile))
        return false;
    TIniXml ini(settingsFile);
    // The && chain stops at the first failed step; values are trimmed so that stray blanks around
    // an address are not stored.
    const bool ok = ini.IsUsable() && ini.AddSection(Section)
                    && ini.WriteString(KeyTileUrl, settings.TILE_URL.trimmed(), Section)
                    && ini.WriteString(KeyAttribution, settings.TILE_ATTRIBUTION.trimmed(), Section)
                    && ini.WriteBool(KeyGeocoderOn, settings.GEOCODER_ON, Section)
                    && ini.WriteString(KeyGeocoderUrl, settings.GEOCODER_URL.trimmed(), Section);
    if (!ok || !ini.Save()) {
        ini.Discard();
        return false;
    }
    return true;
}

QByteArray UserAgent()
{
    // The version macro is joined to the text by adjacent-literal concatenation, so
    // TREMOLA_VERSION must be a string literal.
    return QByteArrayLiteral("Tremola/" TREMOLA_VERSION " (desktop program for scale service firms)");
}

} // namespace zorMapSettings
