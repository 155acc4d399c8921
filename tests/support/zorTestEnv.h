#pragma once
// Common set-up of the program's test suites.

#include <QString>
#include <QTemporaryDir>

namespace zorTestEnv {
// Points the XDG folders at a private temporary folder (so the data folder
// is never the real one), fixes the locale and returns the folder.
QString UseTemporaryHome();
// The source tree, for suites that read database scripts or resources.
inline QString SourceDir()
{
    return QStringLiteral(TREMOLA_SOURCE_DIR);
}
// Writes a file with the given text; false on failure.
bool WriteFile(const QString &path, const QByteArray &text);
QByteArray ReadFile(const QString &path);
} // namespace zorTestEnv
