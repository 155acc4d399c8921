// Developer tool, not a test: shows the event tree filled from a database,
// the event report preview, the event edit window (an event and a new
// one, both tabs), the event window (both tabs) and the administrator's
// reminder window, and saves pictures and the report's PDF.
//   tremola-screens-events DATABASE_FILE OUTPUT_FOLDER

#include "fbConnection.h"
#include "fbError.h"
#include "fbQuery.h"
#include "fbTransaction.h"
#include "frmEvent.h"
#include "frmEventDetail.h"
#include "frmEventReminder.h"
#include "frmEventTreeView.h"
#include "modEvent.h"
#include "modEventManager.h"
#include "modFileManager.h"
#include "modFileModule.h"
#include "zorConstants.h"
#include "zorIniManager.h"
#include "zorReport.h"
#include "zorReportPreview.h"
#include "zorResources.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QMainWindow>
#include <QPrintPreviewWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdio>

namespace {

// Attaches to an existing database named by the first argument and, for each of two languages,
// shows several event windows. They are the event tree, the report preview of one event, the event
// edit window for that event and for a new one, the event window, and the administrator's reminder
// window. A PNG of each is saved, along with the report as a PDF, in the output folder. The acting
// user is the one linked to the most events dated in the last 30 days, found once by a query
// before the loop. A TFbError ends the run with exit code 1, and so does an event for which no
// report can be prepared.
void Save(QWidget *w, const QString &path)
{
    w->show();
    // A window that is not exposed is only reported on stderr; the picture is still grabbed after
    // 300 ms.
    if (!QTest::qWaitForWindowExposed(w))
        std::fprintf(stderr, "window not exposed\n");
    QTest::qWait(300);
    w->grab().save(path);
    std::printf("%s\n", qPrintable(path));
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // Both the database file and the output folder are required. Exit code 2 marks wrong usage.
    if (argc < 3) {
        std::fprintf(stderr, "usage: tremola-screens-events DATABASE_FILE OUTPUT_FOLDER\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(out);
    try {
        TFbConnection::PrepareEmbeddedEngine();
        TFbConnectParams params;
        params.database = QString::fromLocal8Bit(argv[1]);
        TFbConnection c;
        c.Attach(params);
        // The user with the most events in the window.
        qint32 user = 0;
        {
            TFbTransaction tr(c);
            // Counts user links per user among events dated within the last 30 days and keeps the
            // top user. If no row comes back, user stays 0.
            TFbQuery q(tr,
                       QStringLiteral("SELECT FIRST 1 ZU.ID_UZYTKOWNIK FROM ZDARZENIA_UZYTKOWNICY ZU JOIN ZDARZENIA Z "
                                      "ON Z.ID = ZU.ID_ZDARZENIE WHERE Z.DATA > DATEADD(-30 DAY TO CURRENT_TIMESTAMP) "
                                      "GROUP BY 1 ORDER BY COUNT(*) DESC"));
            q.Open();
            if (q.Next())
                user = q.Field(0).AsInt();
            q.Close();
            tr.Commit();
        }
        QTemporaryDir home;
        const QString settings = home.filePath(QStringLiteral("config_main.inizor"));
        TIniManager::CreateInitialFile(settings);
        TIniManager ini(settings);
        ini.LoadSettings();
        for (int lang : {TModuleDispacher::Polish, TModuleDispacher::English}) {
            TModuleDispacher::SetActiveLanguage(lang);
            const QString suffix = lang == TModuleDispacher::Polish ? QStringLiteral("pl") : QStringLiteral("en");
            // The manager, main window and tree are rebuilt in each language pass, so their texts
            // follow the active language.
            TEventManager m(c, &ini);
            m.UserId = user;
            QMainWindow window;
            window.setWindowTitle(QStringLiteral("Tremola"));
            // The tree is parented to window, which deletes it when window goes out of scope at
            // the end of the pass.
            auto *tree = new TEventTreeView(&m, &ini, &window);
            window.setCentralWidget(tree);
            window.resize(560, 640);
            m.RefreshEventTree();
            // With more than three rows the fourth record is selected, so the picture shows a
            // selection and SelectedEventId has something to return.
            if (m.TreeModel()->Count() > 3)
                m.SelectEventInTree(m.TreeModel()->Record(3)->Id);
            Save(&window, out + QStringLiteral("/event-tree-%1.png").arg(suffix));
            // sectionClicked is a signal. Emitting it directly acts like a click on the second
            // column's header without any mouse event.
            tree->header()->sectionClicked(1); // by type, descending
            Save(&window, out + QStringLiteral("/event-tree-by-type-%1.png").arg(suffix));

            // The report of the selected event: the richest one in the tree.
            qint32 eventId = m.SelectedEventId();
            {
                // Replaces the tree's selection with the event that has a contact, at least one
                // linked scale and the most linked users. If no event qualifies, the tree's
                // selection is kept.
                TFbTransaction tr(c);
                TFbQuery q(tr, QStringLiteral(
                                   "SELECT FIRST 1 Z.ID FROM ZDARZENIA Z WHERE Z.ID_KONTAKT IS NOT NULL AND "
                                   "EXISTS (SELECT 1 FROM ZDARZENIA_WAGI W WHERE W.ID_ZDARZENIE = Z.ID) ORDER BY "
                                   "(SELECT COUNT(*) FROM ZDARZENIA_UZYTKOWNICY U WHERE U.ID_ZDARZENIE = Z.ID) DESC"));
                q.Open();
                if (q.Next())
                    eventId = q.Field(0).AsInt();
                q.Close();
                tr.Commit();
            }
            // The report folder comes from a build-time define.
            m.ReportFolder = QStringLiteral(TREMOLA_PRINTER_DIR);
            TEvent e(m);
            e.LoadEvent(eventId);
            TReport report;
            // A missing report ends the whole run with 1, skipping the remaining shots and the
            // other language.
            if (!m.PrepareEventReport(e, report)) {
                std::fprintf(stderr, "no report\n");
                return 1;
            }
            report.SaveToPdf(out + QStringLiteral("/event-report-%1.pdf").arg(suffix));
            TzorReportPreview preview(report);
            preview.resize(900, 900);
            Save(&preview, out + QStringLiteral("/event-report-preview-%1.png").arg(suffix));

            // The edit window: that event on both tabs, and a new event.
            TScaleWindowContext context;
            context.Events = &m;
            context.User.Id = user;
            context.User.UserType = utAdministrator;
            // Id 0 opens the edit window for a new event. Each variant is shot on tab 0 and then
            // tab 1.
            for (const qint32 id : {eventId, qint32(0)}) {
                TFormEventDetail d(context, zorEventEditMode::FromMain, id);
                const QString kind = id > 0 ? QStringLiteral("existing") : QStringLiteral("new");
                for (const int tab : {0, 1}) {
                    d.Tabs()->setCurrentIndex(tab);
                    const QString name = tab == 0 ? QStringLiteral("data") : QStringLiteral("assignments");
                    Save(&d, out + QStringLiteral("/event-detail-%1-%2-%3.png").arg(kind, name, suffix));
                }
            }

            // The event window of that event on both tabs; an event without
            // files gets a small one first, so that the files tab shows a row.
            TModuleFileManager fileModule(c);
            TFileManager files(fileModule, &ini);
            context.Files = &files;
            {
                TEvent probe(m);
                probe.LoadEvent(eventId);
                probe.LoadEventFiles();
                // A 300-line text file is written into the temporary folder and stored for the
                // event only when it has no files, so the files tab shows a row. In the second
                // language pass the file is already there and nothing is added.
                if (probe.Files.isEmpty()) {
                    const QString path = home.filePath(QStringLiteral("Protokół zlecenia.txt"));
                    QFile f(path);
                    if (f.open(QIODevice::WriteOnly))
                        f.write(QByteArray("Protokół\n").repeated(300));
                    f.close();
                    TFileRecord r;
                    r.Path = path;
                    r.Description = QStringLiteral("Podpisany przez klienta");
                    files.SaveEventFile(r, eventId);
                }
            }
            // The context now also carries the file manager, which the event window gets with it.
            TFormEvent w(context, eventId);
            w.resize(720, 640);
            for (const int tab : {int(TFormEvent::TabData), int(TFormEvent::TabFiles)}) {
                w.Tabs()->setCurrentIndex(tab);
                const QString name = tab == TFormEvent::TabData ? QStringLiteral("data") : QStringLiteral("files");
                Save(&w, out + QStringLiteral("/event-window-%1-%2.png").arg(name, suffix));
            }

            // The reminder window as the administrator opens it: every
            // user's due events.
            {
                TScaleWindowContext admin = context;
                TFbTransaction tr(c);
                // The id of the Admin login if that row exists, otherwise the acting user.
                TFbQuery q(tr, QStringLiteral("SELECT ID FROM UZYTKOWNICY WHERE LOGIN = 'Admin'"));
                q.Open();
                admin.User.Id = q.Next() ? q.Field(0).AsInt() : user;
                q.Close();
                tr.Commit();
                TFormEventReminder reminders(admin);
                reminders.resize(1000, 480);
                // The third row is selected only when the model has more than two rows.
                if (reminders.Reminder()->Model()->Count() > 2)
                    reminders.Tree()->setCurrentIndex(reminders.Reminder()->Model()->index(2, 0));
                Save(&reminders, out + QStringLiteral("/event-reminders-%1.png").arg(suffix));
            }
        }
    } catch (const TFbError &e) {
        // Only Firebird errors are caught here; anything else leaves main uncaught.
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
