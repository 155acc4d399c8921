// Renders the login window, a filled user tree and the user windows (list,
// detail, password change, the window of one user) to PNG files for review:
//   tremola-screens-users <output folder>
// The data is made in a fresh local database; both languages are shown.

#include "fbConnection.h"
#include "frmUser.h"
#include "frmUserDetail.h"
#include "frmUserList.h"
#include "frmUserLogin.h"
#include "frmUserPassword.h"
#include "modEventManager.h"
#include "modDataBase.h"
#include "modUserManager.h"
#include "testDatabase.h"
#include "usersFixture.h"
#include "zorIniManager.h"
#include "zorPassword.h"
#include "zorResources.h"
#include "zorUserTreeModel.h"
#include "zorUserTreeView.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include <cstdio>

namespace fx = zorUsersFixture;

namespace {

// Unlike the search tool, this grab has no caption strip, and the wait after the exposure is 50
// ms.
void Save(QWidget *w, const QString &path)
{
    w->show();
    (void)QTest::qWaitForWindowExposed(w);
    QApplication::processEvents();
    QTest::qWait(50);
    w->grab().save(path);
    std::printf("%s\n", qPrintable(path));
}

void MakeData(TFbConnection &conn)
{
    // This manager is given no settings and only writes the data; ids come back from SaveUser.
    TUserManager maker(conn, nullptr);
    // Without a stored salt, an empty salt is used for the admin and for every password below.
    const QString salt = maker.PasswordSalt().value_or(QString());
    fx::CreateAdmin(conn, QStringLiteral("admin"), salt);
    // Each entry has a first and last name, a user type number and an active flag; only the eighth
    // entry is inactive.
    const struct {
        const char *first, *last;
        int type;
        bool active;
    } people[] = {
        {"Jan", "Kowalski", 1, true}, {"Anna", "Nowak", 1, true},       {"Piotr", "Wiśniewski", 4, true},
        {"Ewa", "Lis", 3, true},      {"Marek", "Zieliński", 4, true},  {"Zofia", "Dąbrowska", 1, true},
        {"Łukasz", "Żak", 2, true},   {"Tomasz", "Kamiński", 1, false},
    };
    QList<qint32> ids;
    for (const auto &p : people) {
        // The login is the lower-cased first name and is also the password, e.g. first name "Jan"
        // gives login "jan" with password "jan".
        const QString login = QString::fromUtf8(p.first).toLower();
        // Id 0 makes SaveUser create a new user; ids keep the order of the table.
        ids << (maker
                    .SaveUser(0, p.type, false, QString(), zorPassword::ForServer(login, login, salt), login,
                              QString::fromUtf8(p.last), QString::fromUtf8(p.first), p.active)
                    .Id);
    }
    const qint32 visit = fx::AddEventType(conn, QStringLiteral("Wizyta handlowa"));
    const qint32 offer = fx::AddEventType(conn, QStringLiteral("Oferta"));
    // Two extra statuses are added with the numbers 3 and 4 next to the fixture ones.
    const qint32 waiting = fx::AddEventStatus(conn, QStringLiteral("Oczekuje na klienta"), 3, false);
    const qint32 urgent = fx::AddEventStatus(conn, QStringLiteral("Pilne"), 4, false);
    const QDateTime now = QDateTime::currentDateTime();
    // Events are placed relative to today at 08:00, so the dates in the shots follow the day of
    // the run.
    const QDateTime base(now.date(), QTime(8, 0));
    const qint32 types[] = {fx::TypeService, fx::TypeLegal, fx::TypeMontage, visit, offer};
    const qint32 statuses[] = {fx::StatusOpen, waiting, urgent, fx::StatusOpen};
    // The 18 events cycle through five types, four statuses and the first six users only, so the
    // last two entries never get an event.
    for (int i = 0; i < 18; ++i) {
        const qint32 user = ids.at(i % 6);
        QList<qint32> assigned{user};
        // Events 0, 4, 8, 12 and 16 are also given to the next user in the cycle.
        if (i % 4 == 0)
            assigned << ids.at((i + 1) % 6);
        // Each start is 3i−20 days from the base plus i half-hours, e.g. i=0 gives 20 days back at
        // 08:00 and i=7 gives tomorrow at 11:30.
        fx::AddEvent(conn, types[i % 5], statuses[i % 4], base.addDays(i * 3 - 20).addSecs(i * 1800), 0, assigned);
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tremola"));
    // The embedded engine is prepared before any connection is opened.
    TFbConnection::PrepareEmbeddedEngine();
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp/tremola-screens-users");
    QDir().mkpath(out);

    // The settings file lives in a temporary folder that is removed when main returns.
    QTemporaryDir home;
    const QString settings = home.filePath(QStringLiteral("config_main.inizor"));
    TIniManager::CreateInitialFile(settings);
    TIniManager ini(settings);
    ini.LoadSettings();
    // The settings point at a local server, and "Admin" is stored as the last login.
    ini.SaveDatabaseSettings(true, QStringLiteral("localhost"), QString(), QString());
    ini.SaveLastLogin(QStringLiteral("Admin"));

    try {
        TTestDatabase db(TFbTestMode::Local);
        db.CreateWithSchema();
        {
            // The data goes in through its own connection, closed at the end of this block before
            // the modules open theirs.
            auto conn = db.Connect();
            MakeData(*conn);
        }
        TModuleDataBase database(&ini);
        TUserManager users(database.Connection(), &ini);
        TEventManager events(database.Connection(), &ini);

        for (int lang : {1, 2}) {
            TModuleDispacher::SetActiveLanguage(lang);
            const QString suffix = lang == 1 ? QStringLiteral("pl") : QStringLiteral("en");
            {
                TFormUserLogin login(&ini, &database, &users, db.Params().database);
                login.EditPassword()->setText(QStringLiteral("admin"));
                // The grab comes before the OK click, so the shot shows the filled form.
                Save(&login, out + QStringLiteral("/login-%1.png").arg(suffix));
                login.ButtonOk()->click();
            }
            QWidget pane;
            pane.setWindowTitle(QStringLiteral("TreeUsers"));
            auto *layout = new QVBoxLayout(&pane);
            layout->setContentsMargins(0, 0, 0, 0);
            auto *view = new TUserTreeView(&users, &ini, &pane);
            layout->addWidget(view);
            pane.resize(620, 520);
            pane.show();
            (void)QTest::qWaitForWindowExposed(&pane);
            users.RefreshUserTree();
            users.TreeModel()->sort(0, Qt::AscendingOrder);
            TUserTreeModel *tree = users.TreeModel();
            // Every second top-level row (0, 2, 4, …) is expanded, so the shot shows expanded and
            // collapsed groups side by side.
            for (int r = 0; r < tree->rowCount(); r += 2)
                view->expand(tree->index(r, 0));
            users.SelectUser(tree->index(2, 0).data(TUserTreeModel::IdRole).toInt(), false);
            view->setFocus();
            Save(&pane, out + QStringLiteral("/user-tree-%1.png").arg(suffix));

            TFormUserList list(true, 0, &users, nullptr);
            list.resize(820, 420);
            Save(&list, out + QStringLiteral("/user-list-%1.png").arg(suffix));
            // The id of the first entry of UserList, or 0 when the list is empty, drives the
            // detail window and the user window below.
            const qint32 jan = users.UserList().isEmpty() ? 0 : users.UserList().first().Id;
            list.close();
            {
                TFormUserDetail detail(&users, nullptr, jan);
                Save(&detail, out + QStringLiteral("/user-detail-%1.png").arg(suffix));
                // Id 0 opens the detail window for a new user.
                TFormUserDetail added(&users, nullptr, 0);
                Save(&added, out + QStringLiteral("/user-detail-new-%1.png").arg(suffix));
                TFormUserPassword password(&users);
                Save(&password, out + QStringLiteral("/user-password-%1.png").arg(suffix));
            }
            TScaleWindowContext context;
            context.Users = &users;
            context.Events = &events;
            context.User = users.CurrentUser();
            // With an id of 0, TFormUser treats the user as not existing and disables its user and
            // add actions.
            TFormUser window(context, jan);
            window.resize(760, 480);
            Save(&window, out + QStringLiteral("/user-window-data-%1.png").arg(suffix));
            // The same window is grabbed again with the events tab current.
            window.Tabs()->setCurrentIndex(TFormUser::TabEvents);
            Save(&window, out + QStringLiteral("/user-window-events-%1.png").arg(suffix));
        }
    } catch (const std::exception &e) {
        // Failures go to stdout, and main returns 1.
        std::printf("failed: %s\n", e.what());
        return 1;
    }
    return 0;
}
