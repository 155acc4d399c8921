// Developer tool, not a test: prints the five reports of a scale from a
// fresh database with the rows of the scale tests, in both languages, to
// PDF files and, through pdftoppm when it is installed, to PNG pictures
// of their pages (60 dpi). Run it on the offscreen platform.
//   tremola-screens-scale-reports OUTPUT_FOLDER

#include "fbConnection.h"
#include "fbError.h"
#include "modScaleManager.h"
#include "modScaleModule.h"
#include "testDatabase.h"
#include "zorReport.h"
#include "zorResources.h"

#include <QDir>
#include <QGuiApplication>
#include <QLocale>
#include <QProcess>
#include <QStandardPaths>

#include <cstdio>

int main(int argc, char *argv[])
{
    // A QGuiApplication is enough here, since only reports are printed and no window is shown.
    QGuiApplication app(argc, argv);
    // Without an output folder the run stops with usage text and exit code 2.
    if (argc < 2) {
        std::fprintf(stderr, "usage: tremola-screens-scale-reports OUTPUT_FOLDER\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(out);
    // The Polish locale is kept for both languages, so numbers and dates in every report follow
    // it.
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    // The result is empty when pdftoppm is not on PATH. The PNG step is then skipped for every
    // report.
    const QString toPng = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    try {
        TFbConnection::PrepareEmbeddedEngine();
        TTestDatabase db(TFbTestMode::Local);
        db.CreateWithSchema();
        db.RunScript(QStringLiteral(TREMOLA_SCALE_FIXTURE));
        db.RunScript(QStringLiteral(TREMOLA_SCALE_REPORT_ROWS));
        auto c = db.Connect();
        {
            TModuleScaleManager module(*c);
            TScaleManager m(module);
            m.ReportFolder = QStringLiteral(TREMOLA_PRINTER_DIR);
            using TPrepare = bool (TScaleManager::*)(qint32, TReport &);
            // Each entry pairs a file name part with a TScaleManager member and the scale id it is
            // called for.
            const struct {
                const char *Name;
                TPrepare Prepare;
                qint32 Id;
            } reports[] = {
                {"legal", &TScaleManager::PrepareLegalReport, 11},
                {"installation", &TScaleManager::PrepareAssemblyReport, 11},
                {"service", &TScaleManager::PrepareServiceReport, 11},
                {"production", &TScaleManager::PrepareProductionReport, 11},
                {"scale", &TScaleManager::PrepareScaleReport, 11},
            };
            for (int lang : {TModuleDispacher::Polish, TModuleDispacher::English}) {
                TModuleDispacher::SetActiveLanguage(lang);
                for (const auto &r : reports) {
                    const QString base =
                        QStringLiteral("%1/scale-report-%2-%3")
                            .arg(out, QString::fromLatin1(r.Name),
                                 lang == TModuleDispacher::Polish ? QStringLiteral("pl") : QStringLiteral("en"));
                    TReport report;
                    // The save is tried only when the prepare call succeeds. The first report that
                    // fails either step ends the whole run with exit code 1.
                    if (!(m.*r.Prepare)(r.Id, report) || !report.SaveToPdf(base + QStringLiteral(".pdf"))) {
                        std::fprintf(stderr, "no %s report\n", r.Name);
                        return 1;
                    }
                    std::printf("%s.pdf\n", qPrintable(base));
                    if (!toPng.isEmpty()) {
                        // pdftoppm writes one PNG per page at 60 dpi, named from base plus a page
                        // number. Its exit status is not checked.
                        QProcess::execute(toPng, {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"),
                                                  base + QStringLiteral(".pdf"), base});
                        std::printf("%s-N.png\n", qPrintable(base));
                    }
                }
            }
        }
        // The connection is detached before the database is dropped.
        c->Detach();
        db.Drop();
    } catch (const TFbError &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
