// Renders the program's windows to PNG files for review:
//   tremola-screens <output folder>
// Each window is shown in both languages; message windows in each face.

#include "frmAppMessages.h"
#include "frmConfig.h"
#include "iniXml_R.h"
#include "zorIniManager.h"
#include "zorResources.h"
#include "zorStartup.h"

#include <QApplication>
#include <QDir>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

void Save(QWidget *w, const QString &path)
{
    w->show();
    QTest::qWaitForWindowExposed(w);
    QApplication::processEvents();
    QTest::qWait(50);
    w->grab().save(path);
    w->hide();
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    zorInitApplication(app);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screens");
    QDir().mkpath(out);

    QTemporaryDir tmp;
    const QString settings = tmp.path() + QStringLiteral("/config_main.inizor");
    { TIniXml create(settings); }
    TIniManager ini(settings);

    for (int lang : {1, 2}) {
        TModuleDispacher::SetActiveLanguage(lang);
        const QString suffix = lang == 1 ? QStringLiteral("pl") : QStringLiteral("en");

        TFormConfig config(&ini, 1, nullptr);
        config.ShowPage(TFormConfig::PageGeneral);
        Save(&config, out + QStringLiteral("/config-general-%1.png").arg(suffix));
        config.ShowPage(TFormConfig::PageAppearance);
        for (int code : {vsEnhanced, vsFlat, vsOffice, vsStandard, vsXP}) {
            config.StyleRadio(code)->click();
            Save(&config, out + QStringLiteral("/config-appearance-%1-%2.png").arg(suffix).arg(code));
        }

        const struct {
            TMessageFace face;
            const char *name;
            QString text;
        } faces[] = {
            {TMessageFace::Error, "error", strtxtMain_001},
            {TMessageFace::Info, "info", strtxtMainConfig_003},
            {TMessageFace::Question, "question", zorFormat(strtxtMain_004)},
            {TMessageFace::Warning, "warning", strtxtEventConfig_001},
        };
        for (const auto &f : faces) {
            TFormAppMessages m(f.face, f.text);
            Save(&m, out + QStringLiteral("/message-%1-%2.png").arg(QLatin1String(f.name), suffix));
        }
        TFormAppMessages wrapped(TMessageFace::Warning, strtxtMainConfig_004 + u' ' + strtxtMainConfig_004 + u' '
                                                            + strtxtMainConfig_004);
        Save(&wrapped, out + QStringLiteral("/message-long-%1.png").arg(suffix));
    }
    return 0;
}
