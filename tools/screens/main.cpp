// Renders the program's windows to PNG files for review:
//   tremola-screens <output folder>
// Each window is shown in both languages; message windows in each face.

#include "frmAppMessages.h"
#include "frmConfig.h"
#include "frmConfigDb.h"
#include "frmFirstStart.h"
#include "frmMainZOR.h"
#include "frmRecall.h"
#include "frmRecallDialogs.h"
#include "modRecallTreeModel.h"
#include "frmUserLogin.h"
#include "zorCustomerTreeView.h"
#include "zorClock.h"
#include "zorDbTool.h"
#include "zorPaths.h"

#include <QDockWidget>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include "iniXml_R.h"
#include "zorIniManager.h"
#include "zorResources.h"
#include "zorStartup.h"

#include <QApplication>
#include <QDir>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTest>

namespace {

// Waits 50 ms after the exposure instead of 100 ms, and hides the widget after the grab, so the
// next shot of the loop starts alone.
void Save(QWidget *w, const QString &path)
{
    w->show();
    QTest::qWaitForWindowExposed(w);
    QApplication::processEvents();
    QTest::qWait(50);
    w->grab().save(path);
    w->hide();
}

// The main window on a small demo database, logged in as Admin, in both
// languages; the connection window in both modes.
int ShotsOfMainWindow(const QString &out, const QString &home)
{
    // Points the user data location at the temporary folder before FirstStart, so the demo
    // database and the settings are created there.
    qputenv("XDG_DATA_HOME", QFile::encodeName(home));
    TDbToolOptions o;
    o.ScriptFolder = zorPaths::ProgramFolder(QStringLiteral("database"));
    o.DemoCustomers = 40;
    o.AdminPassword = QStringLiteral("Screens#1");
    // Run once. Both language passes then use the same database and settings file.
    if (zorDbTool::FirstStart(o) != 0)
        return 1;
    TFormMainZor::SplashCloseMs = 10;
    // The language is written to the settings before each main window is built, because the window
    // takes it from the settings at start.
    for (int lang : {1, 2}) {
        TIniManager ini(zorPaths::SettingsFile());
        ini.LoadSettings();
        TIniOptions opts = ini.Options();
        opts.LANGUAGE_IDX = lang;
        ini.SaveOptions(opts);
        // Captures lang, o and out by reference. The login dialog is saved only in the Polish
        // pass.
        TFormMainZor::LoginAnswer = [&](TFormUserLogin &login) {
            login.show();
            QTest::qWaitForWindowExposed(&login);
            login.EditLogin()->setText(QStringLiteral("Admin"));
            login.EditPassword()->setText(o.AdminPassword);
            if (lang == 1)
                login.grab().save(out + QStringLiteral("/login-pl.png"));
            login.ButtonOk()->click();
            return login.result() == QDialog::Accepted;
        };
        TFormMainZor main;
        // A failed start returns 1, and the later shots of both passes are not made.
        if (main.CreateMain() != TFormMainZor::StartOk)
            return 1;
        main.TreeCustomers()->expandAll();
        QTest::qWait(300);
        const QString suffix = lang == 1 ? QStringLiteral("pl") : QStringLiteral("en");
        main.grab().save(out + QStringLiteral("/main-customers-%1.png").arg(suffix));
        main.Pane(TFormMainZor::PaneEvents)->raise();
        QTest::qWait(100);
        main.grab().save(out + QStringLiteral("/main-events-%1.png").arg(suffix));
        main.Pane(TFormMainZor::PaneUsers)->raise();
        QTest::qWait(100);
        main.grab().save(out + QStringLiteral("/main-users-%1.png").arg(suffix));

        // The verification due list in the program, to-dos planned for the
        // scales of its first customer a week ahead, and the event tree
        // that takes them.
        main.Action(QStringLiteral("AkcRecall"))->trigger();
        QTest::qWait(300);
        // Without a recall window the three recall shots are skipped.
        if (TFormRecall *recall = TFormRecall::Instance()) {
            recall->parentWidget()->showMaximized();
            recall->Tree()->expandAll();
            QTest::qWait(200);
            main.grab().save(out + QStringLiteral("/recall-%1.png").arg(suffix));
            // Selects the first row, so planning covers the first customer. AnswerNext supplies
            // today plus 7 days as the answer of the next planning dialog.
            recall->Tree()->setCurrentIndex(recall->Model()->index(0, 0));
            TFormRecallPlanEvents::AnswerNext(zorClock::Today().addDays(7));
            // The count of planned to-dos is answered by itself here.
            zorMessageSeam::SetAutoAnswer(true);
            recall->PlanVerifications();
            // Switched off again right after, so only the planning confirmation is answered
            // automatically.
            zorMessageSeam::SetAutoAnswer(false);
            QTest::qWait(500);
            main.grab().save(out + QStringLiteral("/recall-planned-%1.png").arg(suffix));
            recall->parentWidget()->close();
            main.Pane(TFormMainZor::PaneEvents)->raise();
            QTest::qWait(200);
            main.grab().save(out + QStringLiteral("/recall-events-%1.png").arg(suffix));
        }

        // Each menu of the main bar, opened over the window.
        for (QAction *top : main.menuBar()->actions()) {
            QMenu *menu = top->menu();
            if (!menu)
                continue;
            menu->popup(main.menuBar()->mapToGlobal(main.menuBar()->actionGeometry(top).bottomLeft()));
            QTest::qWait(300);
            QGuiApplication::primaryScreen()->grabWindow(0).save(
                out + QStringLiteral("/menu-%1-%2.png").arg(menu->objectName(), suffix));
            menu->hide();
            QTest::qWait(100);
        }
        {
            TFormFirstStart first;
            Save(&first, out + QStringLiteral("/first-start-%1.png").arg(suffix));
            TFormAdminPassword password(QStringLiteral("Xb7kQ2mPa9Ld"));
            Save(&password, out + QStringLiteral("/admin-password-%1.png").arg(suffix));
        }

        // Built on the running main window's settings and database, so it opens in local mode with
        // the local database file.
        TFormConfigDb db(main.Ini(), main.DataBase(), zorPaths::LocalDatabaseFile());
        Save(&db, out + QStringLiteral("/configdb-local-%1.png").arg(suffix));
        // Switching to remote and filling host and alias gives the second mode's shot.
        db.RadioRemote()->click();
        db.EditHost()->setText(QStringLiteral("192.168.1.10"));
        db.EditAlias()->setText(QStringLiteral("zor"));
        Save(&db, out + QStringLiteral("/configdb-remote-%1.png").arg(suffix));
        zorMessageSeam::SetAutoAnswer(false);
        // Hidden before the loop body ends and the window is destroyed, ahead of the next
        // language.
        main.hide();
    }
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    zorInitApplication(app);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screens");
    QDir().mkpath(out);

    QTemporaryDir tmp;
    // A second argument "main" runs only the main-window shots, on a demo database under the
    // temporary folder.
    if (argc > 2 && QLatin1String(argv[2]) == QLatin1String("main"))
        return ShotsOfMainWindow(out, tmp.path());
    const QString settings = tmp.path() + QStringLiteral("/config_main.inizor");
    {
        // Its own scope ends this object before TIniManager opens the same file.
        TIniXml create(settings);
    }
    TIniManager ini(settings);

    for (int lang : {1, 2}) {
        TModuleDispacher::SetActiveLanguage(lang);
        const QString suffix = lang == 1 ? QStringLiteral("pl") : QStringLiteral("en");

        TFormConfig config(&ini, 1, nullptr);
        config.ShowPage(TFormConfig::PageGeneral);
        Save(&config, out + QStringLiteral("/config-general-%1.png").arg(suffix));
        config.ShowPage(TFormConfig::PageAppearance);
        // Each style is clicked in turn. The file name carries the style's numeric code.
        for (int code : {vsEnhanced, vsFlat, vsOffice, vsStandard, vsXP}) {
            config.StyleRadio(code)->click();
            Save(&config, out + QStringLiteral("/config-appearance-%1-%2.png").arg(suffix).arg(code));
        }

        // Each entry gives the message face, the name used in the file name and the text shown.
        const struct {
            TMessageFace face;
            const char *name;
            QString text;
        } faces[] = {
            {TMessageFace::Error, "error", strtxtMain_001},
            {TMessageFace::Info, "info", strtxtMainConfig_003},
            {TMessageFace::Question, "question", zorFormat(strtxtMain_004)},
            {TMessageFace::Warning, "warning", strtxtEventConfig_001},
            // What a refresh says when the server stopped, and a failed save.
            {TMessageFace::Error, "connection-lost", strtxt_ConnectionLost},
            {TMessageFace::Error, "save-failed", strtxt_SaveFailed},
            {TMessageFace::Warning, "move-has-scales", strtxt_MoveHasScales},
        };
        for (const auto &f : faces) {
            TFormAppMessages m(f.face, f.text);
            Save(&m, out + QStringLiteral("/message-%1-%2.png").arg(QLatin1String(f.name), suffix));
        }
        // The same text three times in a row, long enough for the message window to wrap it.
        TFormAppMessages wrapped(TMessageFace::Warning,
                                 strtxtMainConfig_004 + u' ' + strtxtMainConfig_004 + u' ' + strtxtMainConfig_004);
        Save(&wrapped, out + QStringLiteral("/message-long-%1.png").arg(suffix));
    }
    return 0;
}
