#pragma once
// The firm's own details in the FIRM section of the settings file: what the
// letters to customers carry in their heading. A file without the section
// reads empty details; saving adds it.

#include <QString>

struct TFirmSettings {
    QString NAME;
    QString ADDRESS;
    QString PHONE;
    QString EMAIL;
    QString TAX_ID;

    bool operator==(const TFirmSettings &) const = default;
};

namespace zorFirmSettings {
inline const QString Section = QStringLiteral("FIRM");
// Reads the section (empty texts for missing keys, a missing file or section).
TFirmSettings Load(const QString &settingsFile);
// Writes every key, trimmed, adding the section; false when the file is
// missing or cannot be written.
bool Save(const QString &settingsFile, const TFirmSettings &settings);
} // namespace zorFirmSettings
