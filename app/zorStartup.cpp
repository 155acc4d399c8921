#include "zorStartup.h"

#include "frmAppMessages.h"
#include "zorIniManager.h"
#include "zorPaths.h"
#include "zorResources.h"

#include <QApplication>
#include <QFile>

void zorInitApplication(QApplication &app)
{
    QApplication::setApplicationName(QStringLiteral("Tremola"));
    QApplication::setApplicationDisplayName(QStringLiteral("Tremola"));
    QApplication::setApplicationVersion(QStringLiteral(TREMOLA_VERSION));
}

int zorRunProgram(QApplication &app)
{
    // Messages can be shown from here on, in the default language.
    TModuleDispacher::SetActiveLanguage(TModuleDispacher::Polish);

    const QString settingsFile = zorPaths::SettingsFile();
    if (!QFile::exists(settingsFile)) {
        ShowErrorMessage(strtxtMain_001);
        return 1;
    }

    TIniManager ini(settingsFile);
    ini.LoadSettings();
    if (!TModuleDispacher::SetActiveLanguage(ini.LANGUAGE_IDX))
        TModuleDispacher::SetActiveLanguage(TModuleDispacher::English);

    return 0;
}
