#pragma once
// The map's settings in the MAP section of the settings file: where the
// map tiles come from, their attribution (always shown on the map), and
// the optional online geocoder. A file without the section reads the
// defaults; saving adds it.

#include <QString>

struct TMapSettings {
    static QString DefaultTileUrl();
    static QString DefaultTileAttribution();
    static QString DefaultGeocoderUrl();

    QString TILE_URL = DefaultTileUrl();
    QString TILE_ATTRIBUTION = DefaultTileAttribution();
    // Off by default: street addresses are then sent to that service.
    bool GEOCODER_ON = false;
    QString GEOCODER_URL = DefaultGeocoderUrl();

    bool operator==(const TMapSettings &) const = default;
};

namespace zorMapSettings {
inline const QString Section = QStringLiteral("MAP");
// Reads the section of the settings file (the defaults for missing keys,
// empty URLs and a missing file or section).
TMapSettings Load(const QString &settingsFile);
// Writes every key, adding the section; false when the file is missing or
// cannot be written.
bool Save(const QString &settingsFile, const TMapSettings &settings);
// The User-Agent of the map's requests: the program and its version.
QByteArray UserAgent();
} // namespace zorMapSettings
