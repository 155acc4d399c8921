// The help commands: the manual shipped with the program and its window,
// and the remote-support programs named in the settings.

#include "frmAppMessages.h"
#include "frmConfig.h"
#include "frmConfigSupport.h"
#include "frmMainZOR.h"
#include "frmManual.h"
#include "frmUserLogin.h"
#include "testDatabase.h"
#include "zorDbTool.h"
#include "zorIniManager.h"
#include "zorPaths.h"
#include "zorRemoteSupport.h"
#include "zorResources.h"
#include "zorTestEnv.h"

#include <QAction>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QString AdminPassword = QStringLiteral("Demo#Admin1");

// Fills in the login dialog and clicks OK, returning true only when the dialog closed as Accepted,
// so a refused login shows up as false rather than as a hang.
bool LogInAsAdmin(TFormUserLogin &login)
{
    login.EditLogin()->setText(QStringLiteral("Admin"));
    login.EditPassword()->setText(AdminPassword);
    login.ButtonOk()->click();
    return login.result() == QDialog::Accepted;
}

// The manual as it sits in the source tree; the tests compare against it, and cleanup points
// TFormManual::FolderOverride back at it after each test.
QString ShippedManual()
{
    return zorTestEnv::SourceDir() + QStringLiteral("/resources/manual");
}

QStringList Chapters(const QString &languageFolder)
{
    // Only regular files matching *.html directly in the folder, sorted by name, so the img
    // subfolder is not included and two lists can be compared with QCOMPARE regardless of disk
    // order.
    QStringList files = QDir(languageFolder).entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name);
    return files;
}

// The href and src values of a page.
QStringList References(const QString &html)
{
    // Matches href or src, with optional spaces around '=', and captures a double-quoted value;
    // single-quoted or unquoted values are not seen. For example, <img src = "img/a.png"> yields
    // img/a.png. Static, so it is compiled once.
    static const QRegularExpression attr(QStringLiteral("\\b(?:href|src)\\s*=\\s*\"([^\"]*)\""),
                                         QRegularExpression::CaseInsensitiveOption);
    QStringList refs;
    // globalMatch walks every non-overlapping match in page order; repeated references stay in the
    // list.
    for (auto it = attr.globalMatch(html); it.hasNext();)
        refs << it.next().captured(1);
    return refs;
}

QStringList ReadArguments(const QString &file)
{
    // A file that is not valid JSON, or holds no array, gives an empty array and so an empty list;
    // a non-string element becomes an empty string.
    const QJsonDocument doc = QJsonDocument::fromJson(zorTestEnv::ReadFile(file));
    QStringList args;
    for (const QJsonValue &v : doc.array())
        args << v.toString();
    return args;
}

// The Help menu as the user opens it.
void OpenHelpMenu(TFormMainZor &main)
{
    // Emitting aboutToShow runs what is connected to the menu's opening without showing it. Tests
    // call this after changing settings so the actions' enabled state, text and tips are
    // refreshed. QVERIFY returns from this helper when the menu is absent.
    QMenu *help = main.findChild<QMenu *>(QStringLiteral("MenuHelp"));
    QVERIFY(help);
    Q_EMIT help->aboutToShow();
}

TFormManual *OpenManual(TFormMainZor &main)
{
    // Yields nullptr for zero windows and also for more than one, so opening a second manual
    // window fails the same check as opening none.
    const QList<TFormManual *> windows = main.findChildren<TFormManual *>();
    return windows.size() == 1 ? windows.first() : nullptr;
}
} // namespace

class TestHelp : public QObject {
    Q_OBJECT
private:
    // Holds the copied probe and the JSON files it writes; everything is removed with the object.
    QTemporaryDir FTemp;
    QString FProbe; // the probe program, copied to a path with spaces, quotes and ';'
    // Made on first use by Main() and shared by all tests; released in cleanupTestCase.
    std::unique_ptr<TFormMainZor> FMain;

    // The login answer is installed before construction so the window's own login runs
    // LogInAsAdmin. If startup fails, qFatal ends the whole run, because every later test needs
    // this window.
    TFormMainZor &Main()
    {
        if (!FMain) {
            TFormMainZor::LoginAnswer = LogInAsAdmin;
            FMain = std::make_unique<TFormMainZor>();
            if (FMain->CreateMain() != TFormMainZor::StartOk)
                qFatal("the main window did not start");
        }
        return *FMain;
    }

    // Copies the current settings, replaces one entry, saves, then reopens the Help menu so the
    // commands reflect the saved entry.
    void SetEntry(TRemoteSupportKind kind, const TRemoteSupportEntry &entry)
    {
        TRemoteSupportSettings s = Main().Ini()->RemoteSupport;
        s.Entry(kind) = entry;
        QVERIFY(Main().Ini()->SaveRemoteSupport(s));
        OpenHelpMenu(Main());
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The temporary home comes first, so the database and settings made below land there and
        // not in the real home.
        zorTestEnv::UseTemporaryHome();
        zorMessageSeam::SetAutoAnswer(true);
        QVERIFY(FTemp.isValid());
        TDbToolOptions o;
        o.ScriptFolder = TTestDatabase::SchemaFolder();
        o.DemoCustomers = 5;
        o.AdminPassword = AdminPassword;
        // FirstStart must report 0, and its admin password must be the same value LogInAsAdmin
        // types.
        QCOMPARE(zorDbTool::FirstStart(o), 0);
        TFormMainZor::SplashCloseMs = 10;
        TFormManual::FolderOverride = ShippedManual();
        // The folder name holds spaces, ';', both quote kinds and $HOME, so any shell-style
        // splitting or expansion of the program path would make the launch miss the probe.
        const QString dir = FTemp.filePath(QStringLiteral("support tools; \"quoted\" 'and' $HOME"));
        QVERIFY(QDir().mkpath(dir));
        FProbe = dir + QStringLiteral("/remote probe");
        // TREMOLA_ARGS_PROBE is the built probe's path. The copy is given the source's permissions
        // so it keeps its executable bits.
        QVERIFY(QFile::copy(QStringLiteral(TREMOLA_ARGS_PROBE), FProbe));
        QVERIFY(QFile::setPermissions(FProbe, QFile::permissions(QStringLiteral(TREMOLA_ARGS_PROBE))));
    }
    void cleanupTestCase()
    {
        // The main window goes before the override is cleared, so nothing it owns sees an unset
        // manual folder.
        FMain.reset();
        TFormManual::FolderOverride.clear();
    }
    // After each test, the shared state tests change is reset: recorded messages, the manual
    // folder, the tools folder and the language. Manual windows left over are deleted so the next
    // OpenManual counts only its own.
    void cleanup()
    {
        zorMessageSeam::ClearShown();
        TFormManual::FolderOverride = ShippedManual();
        zorRemoteSupport::ToolsFolderOverride.clear();
        if (TModuleDispacher::ActiveLanguage() != TModuleDispacher::Polish)
            TModuleDispacher::SetActiveLanguage(TModuleDispacher::Polish);
        if (FMain)
            qDeleteAll(FMain->findChildren<TFormManual *>());
    }

    // ---- the shipped manual -------------------------------------------

    void bothManualsHaveTheSameChapters()
    {
        const QStringList pl = Chapters(ShippedManual() + QStringLiteral("/pl"));
        const QStringList en = Chapters(ShippedManual() + QStringLiteral("/en"));
        QVERIFY(pl.contains(QStringLiteral("index.html")));
        // Guards against a nearly empty manual; on failure the message lists the chapters found.
        QVERIFY2(pl.size() > 10, qPrintable(pl.join(u' ')));
        QCOMPARE(en, pl);
        // The same pictures too, so that neither manual shows a hole.
        const QStringList plImages = QDir(ShippedManual() + QStringLiteral("/pl/img")).entryList(QDir::Files);
        // entryList sorts by name by default, so equal folders give equal lists.
        const QStringList enImages = QDir(ShippedManual() + QStringLiteral("/en/img")).entryList(QDir::Files);
        QCOMPARE(enImages, plImages);
    }

    // One row per page per language, tagged like pl/index.html.
    void everyLinkAndImageResolves_data()
    {
        QTest::addColumn<QString>("page");
        for (const QString &language : {QStringLiteral("pl"), QStringLiteral("en")}) {
            const QString folder = ShippedManual() + u'/' + language;
            for (const QString &file : Chapters(folder))
                QTest::newRow(qPrintable(language + u'/' + file)) << folder + u'/' + file;
        }
    }
    void everyLinkAndImageResolves()
    {
        QFETCH(QString, page);
        const QString html = QString::fromUtf8(zorTestEnv::ReadFile(page));
        // Empty text means the page is empty or could not be read.
        QVERIFY(!html.isEmpty());
        const QDir here = QFileInfo(page).dir();
        // canonicalPath resolves symlinks and "..", so a reference such as ../../other.html that
        // exists on disk but outside the manual still counts as broken.
        const QString root = QDir(ShippedManual()).canonicalPath();
        QStringList broken;
        for (const QString &ref : References(html)) {
            // External links are not checked.
            if (ref.startsWith(QLatin1String("http://")) || ref.startsWith(QLatin1String("https://")))
                continue;
            // Split at the first '#': "intro.html#setup" gives file intro.html and anchor setup;
            // "#top" gives an empty file, so the target is the page itself.
            const QString file = ref.section(u'#', 0, 0);
            const QString anchor = ref.section(u'#', 1);
            const QString target = file.isEmpty() ? page : here.absoluteFilePath(file);
            const QFileInfo info(target);
            // Shipped means inside the manual folder, not just on this disk.
            if (!info.isFile() || !info.canonicalFilePath().startsWith(root + u'/')) {
                broken << ref;
                continue;
            }
            if (!anchor.isEmpty()) {
                const QString text = QString::fromUtf8(zorTestEnv::ReadFile(target));
                // A plain text search for id="…" or name="…" with double quotes; other quoting is
                // not recognised.
                if (!text.contains(QStringLiteral("id=\"%1\"").arg(anchor))
                    && !text.contains(QStringLiteral("name=\"%1\"").arg(anchor)))
                    broken << ref;
            }
        }
        // Every broken reference of the page is listed in the failure message.
        QVERIFY2(broken.isEmpty(), qPrintable(broken.join(u' ')));
    }

    void contentsListEveryChapter_data()
    {
        // Both columns are reused by manualCommandOpensTheActiveLanguage_data.
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("code");
        QTest::newRow("Polish") << int(TModuleDispacher::Polish) << QStringLiteral("pl");
        QTest::newRow("English") << int(TModuleDispacher::English) << QStringLiteral("en");
    }
    void contentsListEveryChapter()
    {
        QFETCH(int, language);
        QFETCH(QString, code);
        // Each contents entry carries its chapter's file name in Qt::UserRole, which is what is
        // collected below.
        TFormManual window(language);
        QStringList listed;
        for (int i = 0; i < window.Contents()->count(); ++i) {
            QVERIFY2(!window.Contents()->item(i)->text().isEmpty(), qPrintable(QString::number(i)));
            listed << window.Contents()->item(i)->data(Qt::UserRole).toString();
        }
        // Sorting makes the order of the contents irrelevant, but a duplicate or missing chapter
        // still makes the lists differ.
        listed.sort();
        QCOMPARE(listed, Chapters(ShippedManual() + u'/' + code));
        // Choosing an entry shows that chapter with its pictures' folder.
        window.Contents()->setCurrentRow(3);
        Q_EMIT window.Contents()->itemClicked(window.Contents()->item(3));
        // CurrentPage is a file URL; only its file name is compared with the entry's stored name.
        QCOMPARE(QFileInfo(window.CurrentPage().toLocalFile()).fileName(),
                 window.Contents()->item(3)->data(Qt::UserRole).toString());
        QVERIFY(!window.Browser()->toPlainText().trimmed().isEmpty());
    }

    // ---- the manual command and window ------------------------------------

    void manualCommandOpensTheActiveLanguage_data() { contentsListEveryChapter_data(); }
    void manualCommandOpensTheActiveLanguage()
    {
        QFETCH(int, language);
        QFETCH(QString, code);
        TFormMainZor &main = Main();
        // Fails if the language cannot be set; cleanup returns it to Polish.
        QVERIFY(TModuleDispacher::SetActiveLanguage(language));
        OpenHelpMenu(main);
        QAction *manual = main.Action(QStringLiteral("actManual"));
        QVERIFY(manual->isVisible());
        QVERIFY(manual->isEnabled());
        manual->trigger();
        TFormManual *window = OpenManual(main);
        QVERIFY(window);
        QVERIFY(window->isVisible());
        QCOMPARE(window->Language(), language);
        // The expected path is canonical, so the window must report its page in canonical form as
        // well.
        QCOMPARE(window->CurrentPage().toLocalFile(),
                 QDir(ShippedManual()).canonicalPath() + u'/' + code + QStringLiteral("/index.html"));
        // The title only has to start with the caption text of that language, so anything appended
        // after it is allowed.
        QVERIFY(
            window->windowTitle().startsWith(zorResources::TextIn(language, QStringLiteral("TFormManual.Caption"))));
        // A second trigger brings the same window forward.
        manual->trigger();
        // Still exactly one manual window, and the same object as before.
        QCOMPARE(OpenManual(main), window);
    }

    void linksBetweenChaptersGoBackAndForward()
    {
        TFormManual window(TModuleDispacher::English);
        // A fresh window has no history. The Back check below shows it starts at index.html.
        QVERIFY(!window.ActionBack()->isEnabled());
        const QString second = window.Contents()->item(2)->data(Qt::UserRole).toString();
        window.ShowPage(second);
        QVERIFY(window.ActionBack()->isEnabled());
        window.ActionBack()->trigger();
        QCOMPARE(QFileInfo(window.CurrentPage().toLocalFile()).fileName(), QStringLiteral("index.html"));
        QVERIFY(window.ActionForward()->isEnabled());
        window.ActionForward()->trigger();
        QCOMPARE(QFileInfo(window.CurrentPage().toLocalFile()).fileName(), second);
        // The button for the desktop's handler gets this very chapter.
        QUrl handed;
        // The handler is replaced so no real browser opens. It is restored before the comparisons,
        // because a failing QCOMPARE returns at once and would otherwise leave the replacement in
        // place for later tests.
        const auto keep = TFormManual::OpenExternally;
        TFormManual::OpenExternally = [&handed](const QUrl &url) {
            handed = url;
            return true;
        };
        window.ActionOpenOutside()->trigger();
        TFormManual::OpenExternally = keep;
        QCOMPARE(handed, window.CurrentPage());
        QVERIFY(QFileInfo(handed.toLocalFile()).isFile());
    }

    void missingPartsOfTheManualAreNamed_data()
    {
        QTest::addColumn<QString>("layout"); // what the fixture folder holds
        QTest::addColumn<QString>("page");   // the page asked for
        QTest::addColumn<bool>("available"); // the command enabled
        // An empty layout creates no folder at all; "en" leaves the active Polish manual missing;
        // "pl" has an index whose link points to a chapter that does not exist.
        QTest::newRow("no manual folder") << QString() << QStringLiteral("index.html") << false;
        QTest::newRow("other language only") << QStringLiteral("en") << QStringLiteral("index.html") << false;
        QTest::newRow("missing chapter") << QStringLiteral("pl") << QStringLiteral("gone.html") << true;
    }
    void missingPartsOfTheManualAreNamed()
    {
        QFETCH(QString, layout);
        QFETCH(QString, page);
        QFETCH(bool, available);
        // The override stays pointed at this folder until cleanup restores the shipped manual.
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("manual"));
        if (!layout.isEmpty()) {
            QVERIFY(QDir().mkpath(folder + u'/' + layout));
            QVERIFY(zorTestEnv::WriteFile(folder + u'/' + layout + QStringLiteral("/index.html"),
                                          "<html><body><a href=\"gone.html\">Gone</a></body></html>"));
        }
        TFormManual::FolderOverride = folder;
        TFormMainZor &main = Main();
        OpenHelpMenu(main);
        QAction *manual = main.Action(QStringLiteral("actManual"));
        QCOMPARE(manual->isEnabled(), available);
        QVERIFY(manual->isVisible());
        // The check only requires the text "manual" somewhere in the tooltip, which the fixture
        // folder's path also contains.
        if (!available)
            QVERIFY2(manual->toolTip().contains(QStringLiteral("manual")), qPrintable(manual->toolTip()));
        // The window itself never fails: it names the file it lacks.
        TFormManual window(TModuleDispacher::Polish);
        window.ShowPage(page);
        const QString shown = window.Browser()->toPlainText();
        QVERIFY2(
            shown.contains(zorResources::TextIn(TModuleDispacher::Polish, QStringLiteral("TFormManual.MissingPage"))),
            qPrintable(shown));
        QVERIFY2(shown.contains(page), qPrintable(shown));
    }

    // ---- remote support ---------------------------------------------------

    void remoteSupportArgumentsArriveUnchanged_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("arguments");
        const int tv = int(TRemoteSupportKind::TeamViewer);
        const int ad = int(TRemoteSupportKind::AnyDesk);
        // Each row would be changed by shell word splitting, quoting or expansion: an empty list,
        // embedded and leading spaces, quotes, shell metacharacters, and an empty string with
        // non-ASCII text.
        QTest::newRow("none") << tv << QStringList();
        QTest::newRow("spaces") << tv
                                << QStringList{QStringLiteral("--id"), QStringLiteral("123 456 789"),
                                               QStringLiteral(" lead")};
        QTest::newRow("quotes") << ad
                                << QStringList{QStringLiteral("\"double\""), QStringLiteral("it's"),
                                               QStringLiteral("'single'")};
        QTest::newRow("shell characters")
            << ad << QStringList{QStringLiteral("a;b"),  QStringLiteral("; rm -rf x"), QStringLiteral("$HOME"),
                                 QStringLiteral("`id`"), QStringLiteral("x | y > z"),  QStringLiteral("*")};
        QTest::newRow("empty and unicode") << tv << QStringList{QString(), QStringLiteral("zażółć gęślą")};
    }
    void remoteSupportArgumentsArriveUnchanged()
    {
        QFETCH(int, kind);
        QFETCH(QStringList, arguments);
        const auto k = TRemoteSupportKind(kind);
        // One output file per row, for example args-spaces.json, so a row can never read a file
        // left by an earlier one.
        const QString out = FTemp.filePath(QStringLiteral("args-%1.json").arg(QTest::currentDataTag()));
        // The probe is told where to write through TREMOLA_PROBE_OUT. It is set in this process's
        // environment so a program launched from here sees it.
        qputenv("TREMOLA_PROBE_OUT", out.toLocal8Bit());
        // Entry fields are program, arguments and caption; the caption is left empty.
        SetEntry(k, {FProbe, arguments, QString()});
        // The settings file keeps them as they are.
        TIniManager reread(Main().Ini()->FileName);
        QCOMPARE(reread.LoadSettings(), TIniManager::TLoad::Loaded);
        QCOMPARE(reread.RemoteSupport.Entry(k).Arguments, arguments);
        QAction *command = Main().Action(k == TRemoteSupportKind::TeamViewer ? QStringLiteral("ActHelpTeamViewer")
                                                                             : QStringLiteral("ActHelpAnyDesk"));
        QVERIFY(command->isEnabled());
        command->trigger();
        // The launch is asynchronous; QTRY_VERIFY_WITH_TIMEOUT keeps processing events for up to
        // 10 seconds until the probe has written its file.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(out), 10000);
        QCOMPARE(ReadArguments(out), arguments);
        // No message shown means the command reported no failure.
        QVERIFY(zorMessageSeam::Shown().isEmpty());
    }

    void aRunningProcessOfTheSameNameSurvives()
    {
        const QString firstOut = FTemp.filePath(QStringLiteral("first.json"));
        const QString secondOut = FTemp.filePath(QStringLiteral("second.json"));
        QProcess running;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("TREMOLA_PROBE_OUT"), firstOut);
        running.setProcessEnvironment(env);
        // With --stay the probe keeps running after it writes its file, as the state check below
        // relies on. Its file appearing shows it has started.
        running.start(FProbe, {QStringLiteral("--stay")});
        QVERIFY(running.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(firstOut), 10000);

        qputenv("TREMOLA_PROBE_OUT", secondOut.toLocal8Bit());
        SetEntry(TRemoteSupportKind::AnyDesk, {FProbe, {QStringLiteral("second")}, QString()});
        Main().Action(QStringLiteral("ActHelpAnyDesk"))->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(secondOut), 10000);
        QCOMPARE(ReadArguments(secondOut), QStringList{QStringLiteral("second")});
        // The second launch of the same program must not have ended the first: it must not finish
        // within 300 ms and must still be running.
        QVERIFY(!running.waitForFinished(300));
        QCOMPARE(running.state(), QProcess::Running);
        // The probe is killed and reaped so no process outlives the test.
        running.kill();
        running.waitForFinished();
    }

    void remoteSupportCommandState_data()
    {
        QTest::addColumn<QString>("program"); // "probe", "missing", "not executable" or empty
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("hintId");
        // hintId names the resource text the disabled command's tooltip must start with; enabled
        // rows have none.
        QTest::newRow("unset") << QString() << QString() << false << QStringLiteral("TFormMainZor.HelpNotSet");
        QTest::newRow("missing program") << QStringLiteral("missing") << QString() << false
                                         << QStringLiteral("TFormMainZor.HelpMissing");
        QTest::newRow("not executable") << QStringLiteral("not executable") << QString() << false
                                        << QStringLiteral("TFormMainZor.HelpMissing");
        QTest::newRow("set") << QStringLiteral("probe") << QString() << true << QString();
        QTest::newRow("set with caption")
            << QStringLiteral("probe") << QStringLiteral("Serwis: połącz") << true << QString();
    }
    void remoteSupportCommandState()
    {
        QFETCH(QString, program);
        QFETCH(QString, caption);
        QFETCH(bool, enabled);
        QFETCH(QString, hintId);
        QString path;
        // "missing" names a file that is never created; "not executable" is a freshly written text
        // file without executable bits; an empty program leaves the path empty.
        if (program == QLatin1String("probe"))
            path = FProbe;
        else if (program == QLatin1String("missing"))
            path = FTemp.filePath(QStringLiteral("no such program"));
        else if (program == QLatin1String("not executable")) {
            path = FTemp.filePath(QStringLiteral("plain.txt"));
            QVERIFY(zorTestEnv::WriteFile(path, "text"));
        }
        // Both commands get the same entry and must behave alike.
        for (const auto kind : {TRemoteSupportKind::TeamViewer, TRemoteSupportKind::AnyDesk}) {
            SetEntry(kind, {path, {}, caption});
            const QString name = kind == TRemoteSupportKind::TeamViewer ? QStringLiteral("ActHelpTeamViewer")
                                                                        : QStringLiteral("ActHelpAnyDesk");
            QAction *command = Main().Action(name);
            QCOMPARE(command->isEnabled(), enabled);
            // Without a caption, the text comes from the resource "TFormMainZor." plus the action
            // name, for example TFormMainZor.ActHelpAnyDesk.
            QCOMPARE(command->text(), caption.isEmpty() ? zorResources::TextIn(TModuleDispacher::Polish,
                                                                               QStringLiteral("TFormMainZor.") + name)
                                                        : caption);
            if (!enabled) {
                // The hint says where to set it, and names a missing file.
                const QString hint = zorResources::TextIn(TModuleDispacher::Polish, hintId);
                // Only the part before the first "%s" is compared, so a hint "A %s B" requires the
                // tooltip to start with "A ". A hint without "%s" is compared whole.
                QVERIFY2(command->toolTip().startsWith(hint.section(QStringLiteral("%s"), 0, 0)),
                         qPrintable(command->toolTip()));
                QCOMPARE(command->statusTip(), command->toolTip());
                if (!path.isEmpty())
                    QVERIFY(command->toolTip().contains(QDir::toNativeSeparators(path)));
                // Reached anyway (automation sends the signal of a disabled
                // command): a warning, nothing started.
                Q_EMIT command->triggered();
                QCOMPARE(zorMessageSeam::Shown().size(), 1);
                zorMessageSeam::ClearShown();
            }
        }
    }

    void remoteSupportSettingsRoundTrip_data()
    {
        QTest::addColumn<bool>("toolsHaveThePrograms");
        QTest::newRow("no tools folder") << false;
        QTest::newRow("tools beside the program") << true;
    }
    void remoteSupportSettingsRoundTrip()
    {
        QFETCH(bool, toolsHaveThePrograms);
        QTemporaryDir dir;
        const QString tools = dir.filePath(QStringLiteral("tools"));
        QVERIFY(QDir().mkpath(tools));
        if (toolsHaveThePrograms) {
            for (const auto kind : {TRemoteSupportKind::TeamViewer, TRemoteSupportKind::AnyDesk}) {
                // Each probe copy is named as ToolFileName gives for its kind and keeps the
                // probe's permissions, so the tools folder looks as if it holds both programs.
                const QString file = tools + u'/' + zorRemoteSupport::ToolFileName(kind);
                QVERIFY(QFile::copy(QStringLiteral(TREMOLA_ARGS_PROBE), file));
                QVERIFY(QFile::setPermissions(file, QFile::permissions(QStringLiteral(TREMOLA_ARGS_PROBE))));
            }
        }
        zorRemoteSupport::ToolsFolderOverride = tools;
        const QString file = dir.filePath(QStringLiteral("config_main.inizor"));
        // A fresh settings file whose bytes are kept to prove that loading writes nothing.
        QVERIFY(TIniManager::CreateInitialFile(file));
        const QByteArray before = zorTestEnv::ReadFile(file);

        // A file without the section gives the defaults and is left as it is.
        TIniManager ini(file);
        QCOMPARE(ini.LoadSettings(), TIniManager::TLoad::Loaded);
        for (const auto kind : {TRemoteSupportKind::TeamViewer, TRemoteSupportKind::AnyDesk}) {
            const TRemoteSupportEntry e = ini.RemoteSupport.Entry(kind);
            // The default program is the tool's absolute path when that file exists in the tools
            // folder, and empty otherwise.
            QCOMPARE(e.Program, toolsHaveThePrograms
                                    ? QDir(tools).absoluteFilePath(zorRemoteSupport::ToolFileName(kind))
                                    : QString());
            QVERIFY(e.Arguments.isEmpty());
            QVERIFY(e.Caption.isEmpty());
        }
        QCOMPARE(zorTestEnv::ReadFile(file), before);

        // Saving adds the section; what is read back is what was saved,
        // and a program cleared on purpose stays cleared.
        TRemoteSupportSettings s;
        // The path holds a space and ';', and the arguments hold a space, quotes and an embedded
        // newline, each of which a careless format would split or change.
        s.TeamViewer = {QStringLiteral("/opt/remote tools/tv;1"),
                        {QStringLiteral("a b"), QStringLiteral("\"q\""), QStringLiteral("x\ny")},
                        QStringLiteral("Wsparcie")};
        s.AnyDesk = {QString(), {}, QString()};
        QVERIFY(ini.SaveRemoteSupport(s));
        // The saved section is found by its tag in the raw file.
        QVERIFY(zorTestEnv::ReadFile(file).contains("<REMOTE_SUPPORT>"));
        TIniManager again(file);
        QCOMPARE(again.LoadSettings(), TIniManager::TLoad::Loaded);
        // The whole settings value must compare equal, both entries included.
        QCOMPARE(again.RemoteSupport, s);
        // The other sections are untouched.
        QCOMPARE(again.Options().LOAD_EVENT_DAY_START, TIniOptions().LOAD_EVENT_DAY_START);

        // A file that has gone is not recreated.
        QVERIFY(QFile::remove(file));
        // Saving reports failure and does not create the file again.
        QVERIFY(!ini.SaveRemoteSupport(s));
        QVERIFY(!QFile::exists(file));
    }

    void settingsWindowPageSavesTheEntries()
    {
        QTemporaryDir dir;
        // This folder does not exist, so defaults stay empty and AnyDesk is still empty after
        // saving.
        zorRemoteSupport::ToolsFolderOverride = dir.filePath(QStringLiteral("no-tools"));
        const QString file = dir.filePath(QStringLiteral("config_main.inizor"));
        QVERIFY(TIniManager::CreateInitialFile(file));
        TIniManager ini(file);
        QCOMPARE(ini.LoadSettings(), TIniManager::TLoad::Loaded);
        // Declared before the windows, so it outlives both of them.
        QObject sink;
        {
            TFormConfig config(&ini, utAdministrator, &sink);
            TFrameConfigSupport *page = config.PageSupport();
            QVERIFY(page);
            config.ShowSupportPage();
            // ShowSupportPage must make this page current in the stacked widget that holds it.
            QCOMPARE(qobject_cast<QStackedWidget *>(page->parentWidget())->currentWidget(), page);
            page->EditProgram(TRemoteSupportKind::TeamViewer)->setText(FProbe);
            // One argument per line, kept as typed; empty lines are dropped.
            page->EditArguments(TRemoteSupportKind::TeamViewer)
                ->setPlainText(QStringLiteral("--id 12 34\n\n\"quoted\"; rest \r\n  indented"));
            page->EditCaption(TRemoteSupportKind::TeamViewer)->setText(QStringLiteral("  Serwis  "));
            // The probe path is accepted as ready before OK is pressed.
            QVERIFY(
                page->LabelState(TRemoteSupportKind::TeamViewer)->text()
                == zorResources::TextIn(TModuleDispacher::Polish, QStringLiteral("TFrameConfigSupport.StateReady")));
            // The block closes the window before the file is read again.
            config.ButtonOk()->click();
            QCOMPARE(config.result(), int(QDialog::Accepted));
        }
        TIniManager again(file);
        QCOMPARE(again.LoadSettings(), TIniManager::TLoad::Loaded);
        const TRemoteSupportEntry tv = again.RemoteSupport.TeamViewer;
        QCOMPARE(tv.Program, FProbe);
        // Traced from the text typed: the empty line is dropped, the "\r" before "\n" is removed
        // while the space before it stays, and leading spaces stay, giving three arguments.
        QCOMPARE(tv.Arguments, (QStringList{QStringLiteral("--id 12 34"), QStringLiteral("\"quoted\"; rest "),
                                            QStringLiteral("  indented")}));
        // The caption is trimmed: "  Serwis  " becomes "Serwis".
        QCOMPARE(tv.Caption, QStringLiteral("Serwis"));
        QVERIFY(again.RemoteSupport.AnyDesk.Program.isEmpty());
        // Reopened, the page shows what was saved.
        TFormConfig reopened(&again, utAdministrator, &sink);
        // Values() must rebuild exactly the saved settings, both entries included.
        QCOMPARE(reopened.PageSupport()->Values(), again.RemoteSupport);
    }
};

QTEST_MAIN(TestHelp)
#include "tst_help.moc"
