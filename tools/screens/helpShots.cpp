// The help window in both languages (the contents page and a chapter with
// a picture) and the remote-support page of the settings window:
//   tremola-screens-help <output folder>
// Also turns the screenshots of the other screenshot programs into the
// pictures of the manual (scaled down, one set per language):
//   tremola-screens-help --manual-images <shots folder> <manual folder>

#include "frmConfig.h"
#include "frmConfigSupport.h"
#include "frmManual.h"
#include "zorConstants.h"
#include "zorIniManager.h"
#include "zorResources.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

namespace {

// Shows the widget and waits until it is exposed, ignoring the result so a picture is taken even
// if the wait runs out. It then lets queued events and layout run, waits 100 ms, grabs and saves
// the widget, and prints the path. It never hides the widget, so the same manual window can be
// grabbed again after each page change.
void Save(QWidget *w, const QString &path)
{
    w->show();
    (void)QTest::qWaitForWindowExposed(w);
    QApplication::processEvents();
    QTest::qWait(100);
    w->grab().save(path);
    std::printf("%s\n", qPrintable(path));
}

// Picture of the manual <- screenshot (with %1 for the language).
struct TManualImage {
    // File name of the picture inside the language's img folder of the manual.
    const char *Image;
    // Screenshot name pattern whose %1 becomes the language code, e.g. "main-customers-%1.png"
    // gives "main-customers-pl.png" and "main-customers-en.png".
    const char *Shot;
};
// Each entry yields one picture per language, so six screenshots are read for each of the two
// languages.
const TManualImage ManualImages[] = {
    {"main-window.png", "main-customers-%1.png"},     {"party-window.png", "customer-window-data-%1.png"},
    {"scale-window.png", "scale-window-data-%1.png"}, {"event-window.png", "event-window-data-%1.png"},
    {"search.png", "search-scales-%1.png"},           {"settings.png", "config-general-%1.png"},
};
// Maximum picture width in pixels. A wider shot is scaled down keeping its aspect ratio, e.g.
// 1100×720 becomes 720 wide and about 471 high. Narrower shots keep their size.
constexpr int ManualImageWidth = 720;

// A missing or unreadable screenshot is reported and counted but does not stop the others. The
// result is 1 if any picture failed and 0 otherwise, and main returns it as the exit status.
int MakeManualImages(const QString &shots, const QString &manual)
{
    int failed = 0;
    for (const char *language : {"pl", "en"}) {
        const QString folder = manual + QStringLiteral("/%1/img").arg(QLatin1String(language));
        // mkpath also creates missing parent folders and succeeds when the folder already exists.
        QDir().mkpath(folder);
        for (const TManualImage &m : ManualImages) {
            const QString shot = shots + u'/' + QString::fromLatin1(m.Shot).arg(QLatin1String(language));
            QImage image(shot);
            // A null image means the file is absent or could not be decoded.
            if (image.isNull()) {
                std::fprintf(stderr, "missing screenshot %s\n", qPrintable(shot));
                ++failed;
                continue;
            }
            if (image.width() > ManualImageWidth)
                image = image.scaledToWidth(ManualImageWidth, Qt::SmoothTransformation);
            const QString target = folder + u'/' + QLatin1String(m.Image);
            // Fewer colours keep the shipped pictures small.
            image.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither).save(target, "PNG", 9);
            std::printf("%s\n", qPrintable(target));
        }
    }
    return failed == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tremola"));
    // Manual mode needs exactly three arguments after the program name. Any other count falls
    // through to screenshot mode, which takes argv[1] as the output folder.
    if (argc == 4 && QLatin1String(argv[1]) == QLatin1String("--manual-images"))
        return MakeManualImages(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp/tremola-screens-help");
    QDir().mkpath(out);
    // Set before any TFormManual is built, so every manual window reads its pages from the build's
    // manual folder.
    TFormManual::FolderOverride = QStringLiteral(TREMOLA_MANUAL_DIR);

    // The temporary folder, and the settings file inside it, are deleted when home goes out of
    // scope at the end of main.
    QTemporaryDir home;
    const QString file = home.filePath(QStringLiteral("config_main.inizor"));
    TIniManager::CreateInitialFile(file);
    TIniManager ini(file);
    ini.LoadSettings();
    TRemoteSupportSettings support;
    support.TeamViewer.Program = QStringLiteral(TREMOLA_MANUAL_DIR "/../../tools/none/teamviewer");
    // A program, arguments containing spaces, quotes and a semicolon, and a label with non-ASCII
    // letters, so the support page shows how such values are displayed.
    support.AnyDesk = {QStringLiteral("/usr/bin/env"),
                       {QStringLiteral("--id"), QStringLiteral("123 456 789"), QStringLiteral("\"quoted\"; and more")},
                       QStringLiteral("Serwis – połączenie zdalne")};
    // Saved before TFormConfig is built, so the support page reads these entries.
    ini.SaveRemoteSupport(support);

    for (int language : {TModuleDispacher::Polish, TModuleDispacher::English}) {
        // The language is switched before any window of this pass is built, so their texts come
        // out in it.
        TModuleDispacher::SetActiveLanguage(language);
        const QString suffix = TFormManual::LanguageCode(language);
        {
            // Scoped, so each language's manual window is destroyed before the next one is built.
            TFormManual manual(language);
            manual.resize(1000, 700);
            Save(&manual, out + QStringLiteral("/manual-contents-%1.png").arg(suffix));
            manual.ShowPage(QStringLiteral("main-window.html"));
            Save(&manual, out + QStringLiteral("/manual-chapter-%1.png").arg(suffix));
            // A page name that is not in the manual, to capture what the window shows for a
            // missing chapter.
            manual.ShowPage(QStringLiteral("no-such-chapter.html"));
            Save(&manual, out + QStringLiteral("/manual-missing-%1.png").arg(suffix));
        }
        {
            QObject sink;
            TFormConfig config(&ini, utAdministrator, &sink);
            config.ShowSupportPage();
            Save(&config, out + QStringLiteral("/config-support-%1.png").arg(suffix));
        }
    }
    return 0;
}
