// Renders the backup windows in both languages to PNG files for review:
// the progress window while a backup runs (with its cancel), the restore
// question, the health report, a refused damaged backup and the settings
// page of backups.
//   tremola-screens-backup <output folder>

#include "frmAppMessages.h"
#include "frmConfigBackup.h"
#include "frmProgress.h"
#include "zorResources.h"

#include <QApplication>
#include <QDir>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <functional>

namespace {

QString Out;
QString Suffix;

void Write(const QImage &image, const QString &name)
{
    const QString path = Out + u'/' + name + u'-' + Suffix + QStringLiteral(".png");
    image.save(path);
    std::printf("%s\n", qPrintable(path));
}

// Runs action; the first modal window it opens is grabbed and closed.
void GrabModal(const QString &name, const std::function<void()> &action)
{
    QTimer poll;
    bool done = false;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget *m = QApplication::activeModalWidget();
        if (!m || done)
            return;
        done = true;
        QTest::qWait(100);
        Write(m->grab().toImage(), name);
        m->close();
    });
    poll.start();
    action();
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    Out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp/shots-backup");
    QDir().mkpath(Out);

    for (int lang : {1, 2}) {
        TModuleDispacher::SetActiveLanguage(lang);
        Suffix = lang == 1 ? QStringLiteral("pl") : QStringLiteral("en");

        // The progress window as the backup command fills it.
        {
            const QString title = zorFormat(strtxtBackup_020);
            TzorProgressForcedScope progress(title, true);
            if (TFormProgress *w = TzorProgress::Window())
                w->SetText(QStringLiteral("%1 %2%\n%3")
                               .arg(title)
                               .arg(37)
                               .arg(QStringLiteral("writing data for table PLIKI")));
            QApplication::processEvents();
            if (TFormProgress *w = TzorProgress::Window())
                Write(w->grab().toImage(), QStringLiteral("progress-backup"));
        }
        {
            const QString title = zorFormat(strtxtBackup_024);
            TzorProgressForcedScope progress(title, true);
            if (TFormProgress *w = TzorProgress::Window())
                w->SetText(QStringLiteral("%1 %2%").arg(title).arg(12));
            QApplication::processEvents();
            if (TFormProgress *w = TzorProgress::Window())
                Write(w->grab().toImage(), QStringLiteral("progress-backup-on-close"));
        }
        // The restore question of a local database.
        const QString when = QStringLiteral("2026-12-14 17:30");
        GrabModal(QStringLiteral("restore-question"), [&] {
            AskConfirmation(
                zorFormat(strtxtBackup_015, when,
                          QStringLiteral("/home/anna/.local/share/Tremola/Database/zor.fdb.before-restore")));
        });
        GrabModal(QStringLiteral("restore-damaged"), [&] { ShowErrorMessage(zorFormat(strtxtBackup_010)); });
        GrabModal(QStringLiteral("backup-done"), [&] {
            ShowInfoMessage(
                zorFormat(strtxtBackup_001,
                          QStringLiteral("/home/anna/.local/share/Tremola/Backups/zor-20261214-173005.fbk.gz")));
        });
        GrabModal(QStringLiteral("health"), [&] {
            ShowInfoMessage(
                zorFormat(strtxtBackup_018, 0, 0, QLocale().formattedDataSize(152829952), qint64(12), when));
        });
        // The settings page.
        {
            TFrameConfigBackup page;
            page.resize(560, 320);
            page.show();
            QApplication::processEvents();
            Write(page.grab().toImage(), QStringLiteral("settings-backup"));
        }
    }
    return 0;
}
