// Renders the verification due list to PNG files for review: the list
// window (grouped and coloured), the yearly plan and the printed letters
// (as a PDF beside the pictures), in both languages:
//   tremola-screens-recall <output folder>
// The data is the due list test rows in a fresh local database, on the
// day those rows are made for.

#include "fbConnection.h"
#include "frmRecall.h"
#include "frmRecallDialogs.h"
#include "modEventManager.h"
#include "modRecallManager.h"
#include "testDatabase.h"
#include "zorClock.h"
#include "zorRecallPlan.h"
#include "zorRecallReports.h"
#include "zorReport.h"
#include "zorResources.h"

#include <QApplication>
#include <QCheckBox>
#include <QTreeView>
#include <QDir>
#include <QTest>

#include <cstdio>

namespace {

// The window is shown, the code waits for it to be exposed, runs pending events, pauses 50 ms and
// then grabs it. The window is left shown; the caller's block destroys it.
void Save(QWidget *w, const QString &path)
{
    w->show();
    (void)QTest::qWaitForWindowExposed(w);
    QApplication::processEvents();
    QTest::qWait(50);
    w->grab().save(path);
    std::printf("%s\n", qPrintable(path));
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tremola"));
    TFbConnection::PrepareEmbeddedEngine();
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp/shots-recall");
    QDir().mkpath(out);
    // The scope object stays alive for all of main, so the list, the plan and the letters are all
    // made under one fixed time, 10 March 2026 at 09:00.
    zorClock::TFixedScope today(QDateTime(QDate(2026, 3, 10), QTime(9, 0)));

    try {
        TTestDatabase db(TFbTestMode::Local);
        db.CreateWithSchema();
        // The scale fixture runs before the due-list fixture.
        db.RunScript(QStringLiteral(TREMOLA_SCALE_FIXTURE));
        db.RunScript(QStringLiteral(TREMOLA_RECALL_FIXTURE));
        auto conn = db.Connect();
        TEventManager events(*conn, nullptr);

        // Each language is paired with the suffix used in its file names.
        for (const auto &[language, suffix] :
             {std::pair{TModuleDispacher::Polish, "pl"}, std::pair{TModuleDispacher::English, "en"}}) {
            TModuleDispacher::SetActiveLanguage(language);
            const QString tag = QString::fromLatin1(suffix);
            TRecallWindowContext context;
            context.Connection = conn.get();
            context.Scales.Events = &events;
            context.Scales.User.Id = 11;
            // The printer folder of the build is given to the window as the folder it reports
            // from.
            context.ReportFolder = QStringLiteral(TREMOLA_PRINTER_DIR);
            {
                TFormRecall window(context);
                // The window is a stack object. With delete-on-close turned off, closing it cannot
                // delete it a second time before its block ends it.
                window.setAttribute(Qt::WA_DeleteOnClose, false);
                // The box is checked before Refresh, so the list read by Refresh reflects it.
                window.NeverVerified()->setChecked(true);
                window.Refresh();
                window.resize(1260, 520);
                Save(&window, QDir(out).filePath(QStringLiteral("recall_list_%1.png").arg(tag)));
                // The same window is grabbed again after its tree is collapsed, to show the list
                // with its groups closed.
                window.Tree()->collapseAll();
                Save(&window, QDir(out).filePath(QStringLiteral("recall_collapsed_%1.png").arg(tag)));
            }
            TRecallManager manager(*conn, nullptr);
            QList<TRecallRow> rows;
            manager.ReadRecall(zorRecallPlan::PlanFilter(TRecallFilter()), rows);
            // The year plan is built once from the plan rows and the fixed day. It is used both
            // for the plan window and for the plan PDF.
            const TRecallYearPlan yearPlan = zorRecallPlan::Build(rows, zorClock::Today());
            {
                TFormRecallYearPlan plan(yearPlan, QStringLiteral(TREMOLA_PRINTER_DIR));
                Save(&plan, QDir(out).filePath(QStringLiteral("recall_plan_%1.png").arg(tag)));
            }
            // rows is read again through the default filter, and the letters are built from it.
            manager.ReadRecall(zorRecall::DefaultFilter(), rows);
            TFirmSettings firm;
            firm.NAME = QStringLiteral("Serwis Wag Tremola Sp. z o.o.");
            firm.ADDRESS = QStringLiteral("ul. Krótka 1, 31-000 Kraków");
            firm.PHONE = QStringLiteral("12 300 40 50");
            firm.EMAIL = QStringLiteral("biuro@example.com");
            firm.TAX_ID = QStringLiteral("676-000-00-00");
            TReport letters;
            // The letters carry 24 March 2026, fourteen days after the fixed day.
            zorRecallReports::PrepareLetters(manager, rows, firm, QDate(2026, 3, 24), letters, nullptr,
                                             QStringLiteral(TREMOLA_PRINTER_DIR));
            const QString pdf = QDir(out).filePath(QStringLiteral("recall_letters_%1.pdf").arg(tag));
            letters.SaveToPdf(pdf);
            std::printf("%s\n", qPrintable(pdf));
            TReport plan;
            zorRecallReports::PreparePlan(yearPlan, plan, QStringLiteral(TREMOLA_PRINTER_DIR));
            const QString planPdf = QDir(out).filePath(QStringLiteral("recall_plan_%1.pdf").arg(tag));
            plan.SaveToPdf(planPdf);
            std::printf("%s\n", qPrintable(planPdf));
        }
        conn.reset();
        db.Drop();
    } catch (const TFbError &e) {
        std::printf("failed: %s\n", e.what());
        return 2;
    }
    return 0;
}
