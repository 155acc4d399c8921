// The login window: connecting, checking the user, its messages and focus,
// the keyboard, and the login remembered for the next start.

#include "fbConnection.h"
#include "frmAppMessages.h"
#include "frmConfigDb.h"
#include "frmUserLogin.h"
#include "modDataBase.h"
#include "modUserManager.h"
#include "testDatabase.h"
#include "usersFixture.h"
#include "zorIniManager.h"
#include "zorPassword.h"
#include "zorResources.h"
#include "zorTestEnv.h"
#include "zorUserTreeModel.h"
#include "zorUserTreeView.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QTimer>

namespace fx = zorUsersFixture;

namespace {
const QString AdminPassword = QStringLiteral("Start-123");
const QString JanPassword = QStringLiteral("o'hara\" --;");
} // namespace

class TestUserLogin : public QObject {
    Q_OBJECT
    QString FHome;
    QString FSettings;
    std::unique_ptr<TIniManager> FIni;
    std::unique_ptr<TModuleDataBase> FDb;
    std::unique_ptr<TUserManager> FUsers;
    qint32 FAdmin = 0, FJan = 0, FEwa = 0, FOla = 0;
    QString FSalt; // of the local database

    static QString LocalFile() { return TTestDatabase::Shared(TFbTestMode::Local).Params().database; }

    std::unique_ptr<TFormUserLogin> Window(const QString &localFile = LocalFile())
    {
        return std::make_unique<TFormUserLogin>(FIni.get(), FDb.get(), FUsers.get(), localFile);
    }
    static void Show(QWidget *w)
    {
        w->show();
        QVERIFY(QTest::qWaitForWindowActive(w));
    }

private Q_SLOTS:
    void initTestCase()
    {
        FHome = zorTestEnv::UseTemporaryHome();
        zorMessageSeam::SetAutoAnswer(true);
        QVERIFY(TModuleDispacher::SetActiveLanguage(TModuleDispacher::Polish));
        try {
            TTestDatabase::Shared(TFbTestMode::Local).CreateWithSchema();
            if (TTestDatabase::SkipReason(TFbTestMode::Remote).isEmpty())
                TTestDatabase::Shared(TFbTestMode::Remote).CreateWithSchema();
            auto conn = TTestDatabase::Shared(TFbTestMode::Local).Connect();
            TUserManager maker(*conn, nullptr);
            FSalt = maker.PasswordSalt().value_or(QString());
            QVERIFY(!FSalt.isEmpty());
            FAdmin = fx::CreateAdmin(*conn, AdminPassword, FSalt);
            FJan = maker.SaveUser(0, 1, false, QString(), zorPassword::ForServer("jan", JanPassword, FSalt),
                                  QStringLiteral("jan"), QStringLiteral("Kowalski"), QStringLiteral("Jan"), true);
            FEwa = maker.SaveUser(0, 1, false, QString(), zorPassword::ForServer("ewa", QStringLiteral("ewa"), FSalt),
                                  QStringLiteral("ewa"), QStringLiteral("Lis"), QStringLiteral("Ewa"), false);
            FOla = maker.SaveUser(0, 3, false, QString(), zorPassword::ForServer("ola", QStringLiteral("ola"), FSalt),
                                  QStringLiteral("ola"), QStringLiteral("Zet"), QStringLiteral("Ola"), true);
        }
        TREMOLA_DB_CATCH
        QVERIFY(FAdmin > 0 && FJan > 0 && FEwa > 0 && FOla > 0);
    }
    void cleanupTestCase()
    {
        FUsers.reset();
        FDb.reset();
        TTestDatabase::DropShared();
    }
    void init()
    {
        FSettings = FHome + QStringLiteral("/config_main.inizor");
        QFile::remove(FSettings);
        QVERIFY(TIniManager::CreateInitialFile(FSettings));
        FIni = std::make_unique<TIniManager>(FSettings);
        FIni->LoadSettings();
        QVERIFY(FIni->SaveDatabaseSettings(true, QStringLiteral("localhost"), QString(), QString()));
        QVERIFY(FIni->SaveServerPassword(qEnvironmentVariable("TREMOLA_TEST_SYSDBA_PASSWORD")));
        FUsers.reset();
        FDb = std::make_unique<TModuleDataBase>(FIni.get());
        FUsers = std::make_unique<TUserManager>(FDb->Connection(), FIni.get());
        zorMessageSeam::ClearShown();
    }

    void adminLogsIn()
    {
        auto w = Window();
        Show(w.get());
        w->EditLogin()->setText(QStringLiteral("Admin"));
        w->EditPassword()->setText(AdminPassword);
        w->ButtonOk()->click();
        QVERIFY(zorMessageSeam::Shown().isEmpty());
        QCOMPARE(w->result(), int(QDialog::Accepted));
        QVERIFY(!w->isVisible());
        QCOMPARE(w->LastResult(), FAdmin);
        QCOMPARE(FUsers->CurrentUser().Id, FAdmin);
        QCOMPARE(FUsers->CurrentUser().UserType, 2);
        QCOMPARE(FUsers->CurrentUser().Login, QStringLiteral("Admin"));
        QVERIFY(FDb->IsConnected());
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("login");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focused");
        const QString wrong = QStringLiteral("Nieprawidłowy login lub hasło!");
        const QString inactive = QStringLiteral("Użytkownik nieaktywny! Brak dostępu do programu!");
        QTest::newRow("wrong password") << "Admin" << "start-123" << wrong << "EditPassword";
        QTest::newRow("unknown login") << "nikt" << AdminPassword << wrong << "EditPassword";
        QTest::newRow("empty password") << "Admin" << "" << wrong << "EditPassword";
        QTest::newRow("password of blanks") << "Admin" << "     " << wrong << "EditPassword";
        QTest::newRow("empty login") << "" << AdminPassword << wrong << "EditPassword";
        QTest::newRow("SQL in the login") << "' OR 1=1 --" << "' OR ''='" << wrong << "EditPassword";
        QTest::newRow("inactive user") << "ewa" << "ewa" << inactive << "EditLogin";
        QTest::newRow("inactive user, wrong password") << "ewa" << "x" << wrong << "EditPassword";
    }
    void refusals()
    {
        QFETCH(QString, login);
        QFETCH(QString, password);
        QFETCH(QString, message);
        QFETCH(QString, focused);
        auto w = Window();
        Show(w.get());
        w->EditLogin()->setText(login);
        w->EditPassword()->setText(password);
        w->ButtonOk()->click();
        QCOMPARE(zorMessageSeam::Shown().size(), 1);
        QCOMPARE(zorMessageSeam::Shown().first().Face, TMessageFace::Error);
        QCOMPARE(zorMessageSeam::Shown().first().Text, message);
        QVERIFY(w->isVisible());
        QVERIFY(w->focusWidget());
        QCOMPARE(w->focusWidget()->objectName(), focused);
        QVERIFY(FUsers->CurrentUser().Id <= 0);
    }

    void trimmedLoginAndPasswordWorkAtTheSecondTry()
    {
        auto w = Window();
        Show(w.get());
        w->EditLogin()->setText(QStringLiteral("jan"));
        w->EditPassword()->setText(QStringLiteral("zle"));
        w->ButtonOk()->click();
        QCOMPARE(w->LastResult(), -1);
        QVERIFY(w->isVisible());
        // The second try connects again and checks again.
        w->EditLogin()->setText(QStringLiteral("  JAN "));
        w->EditPassword()->setText(QStringLiteral(" ") + JanPassword + QStringLiteral("  "));
        w->ButtonOk()->click();
        QCOMPARE(w->result(), int(QDialog::Accepted));
        QCOMPARE(FUsers->CurrentUser().Id, FJan);
    }

    void keyboard()
    {
        auto w = Window();
        Show(w.get());
        w->EditLogin()->setFocus();
        QTest::keyClicks(w->EditLogin(), QStringLiteral("Admin"));
        QTest::keyClick(w->EditLogin(), Qt::Key_Return);
        QVERIFY(w->EditPassword()->hasFocus());
        QVERIFY(w->isVisible());
        QTest::keyClicks(w->EditPassword(), AdminPassword);
        QTest::keyClick(w->EditPassword(), Qt::Key_Return); // runs OK
        QCOMPARE(w->result(), int(QDialog::Accepted));

        auto esc = Window();
        Show(esc.get());
        QTest::keyClick(esc->EditPassword(), Qt::Key_Escape);
        QCOMPARE(esc->result(), int(QDialog::Rejected));
        QCOMPARE(esc->LastResult(), int(TFormUserLogin::NotTried));
    }

    void editsAndTexts()
    {
        auto w = Window();
        QCOMPARE(w->windowTitle(), QStringLiteral("Tremola"));
        QCOMPARE(w->EditLogin()->maxLength(), 30);
        QCOMPARE(w->EditPassword()->maxLength(), 30);
        QCOMPARE(w->EditPassword()->echoMode(), QLineEdit::Password);
        QCOMPARE(w->EditPassword()->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr,
                                                       w->EditPassword()),
                 int(u'*'));
        QTest::keyClicks(w->EditLogin(), QString(40, u'x'));
        QCOMPARE(w->EditLogin()->text().size(), 30);
        QCOMPARE(w->ButtonSettings()->text(), QStringLiteral("Ustawienia"));
        QCOMPARE(w->ButtonSettings()->toolTip(), QStringLiteral("Ustawienia bazy danych"));
        QVERIFY(TModuleDispacher::SetActiveLanguage(TModuleDispacher::English));
        QApplication::processEvents();
        QCOMPARE(w->ButtonSettings()->toolTip(), QStringLiteral("Database settings"));
        QCOMPARE(w->ButtonCancel()->text(), QStringLiteral("Cancel"));
        QVERIFY(TModuleDispacher::SetActiveLanguage(TModuleDispacher::Polish));
    }

    void lastLoginIsKeptEvenAfterAFailure()
    {
        {
            auto w = Window();
            Show(w.get());
            QCOMPARE(w->EditLogin()->text(), QString()); // nothing remembered yet
            w->EditLogin()->setText(QStringLiteral("  jan  "));
            w->EditPassword()->setText(QStringLiteral("wrong"));
            w->ButtonOk()->click();
            QCOMPARE(w->LastResult(), -1);
        } // the window goes
        TIniManager reread(FSettings);
        reread.LoadSettings();
        QCOMPARE(reread.LAST_LOGIN, QStringLiteral("jan"));
        auto next = Window();
        QCOMPARE(next->EditLogin()->text(), QStringLiteral("jan"));
        // Cancelled without a try: still saved.
        next->EditLogin()->setText(QStringLiteral("Admin"));
        next.reset();
        reread.LoadSettings();
        QCOMPARE(reread.LAST_LOGIN, QStringLiteral("Admin"));
    }

    void connectionFailures()
    {
        // Local: the database file cannot be opened.
        auto local = Window(FHome + QStringLiteral("/no/such/zor.fdb"));
        Show(local.get());
        local->EditLogin()->setText(QStringLiteral("Admin"));
        local->EditPassword()->setText(AdminPassword);
        local->ButtonOk()->click();
        QCOMPARE(zorMessageSeam::Shown().size(), 1);
        QCOMPARE(zorMessageSeam::Shown().first().Text, QStringLiteral("Brak połączenia z bazą danych!"));
        QVERIFY(local->isVisible());
        QCOMPARE(local->LastResult(), int(TFormUserLogin::NoConnection));
        local.reset();

        // Remote: no parameters file. The settings button gets the focus.
        zorMessageSeam::ClearShown();
        QVERIFY(FIni->SaveDatabaseSettings(false, QStringLiteral("127.0.0.1"), FHome + QStringLiteral("/none.zorx"),
                                           QStringLiteral("zor")));
        auto remote = Window();
        Show(remote.get());
        remote->EditLogin()->setText(QStringLiteral("Admin"));
        remote->EditPassword()->setText(AdminPassword);
        remote->ButtonOk()->click();
        QCOMPARE(zorMessageSeam::Shown().size(), 1);
        QCOMPARE(zorMessageSeam::Shown().first().Text,
                 QStringLiteral("Brak połączenia z bazą danych! Skonfiguruj parametry połączenia!"));
        QVERIFY(remote->isVisible());
        QCOMPARE(remote->focusWidget(), remote->ButtonSettings());
    }

    void remoteLoginThroughTheParametersFile()
    {
        TREMOLA_REQUIRE_DB_MODE(TFbTestMode::Remote);
        const TFbConnectParams p = TTestDatabase::Shared(TFbTestMode::Remote).Params();
        try {
            auto conn = TTestDatabase::Shared(TFbTestMode::Remote).Connect();
            fx::Clean(*conn);
            fx::CreateAdmin(*conn, AdminPassword, TUserManager(*conn, nullptr).PasswordSalt().value_or(QString()));
        }
        TREMOLA_DB_CATCH
        const QString zorx = FHome + QStringLiteral("/test.zorx");
        const QString host = p.port > 0 ? QStringLiteral("%1/%2").arg(p.host).arg(p.port) : p.host;
        QVERIFY(TModuleDataBase::WriteParamsFile(zorx, {host, p.database, QString()}));
        QVERIFY(FIni->SaveDatabaseSettings(false, host, zorx, QString()));
        auto w = Window(QStringLiteral("/not/used.fdb"));
        Show(w.get());
        w->EditLogin()->setText(QStringLiteral("admin"));
        w->EditPassword()->setText(AdminPassword);
        w->ButtonOk()->click();
        QVERIFY2(zorMessageSeam::Shown().isEmpty(),
                 qPrintable(zorMessageSeam::Shown().value(0).Text));
        QCOMPARE(w->result(), int(QDialog::Accepted));
        QCOMPARE(FUsers->CurrentUser().UserType, 2);
    }

    void userTreeAtStartOnlyForThoseWhoSeeUsers()
    {
        // What start-up does after the login: the user tree is filled only
        // when the settings load it and the user may see users.
        QVERIFY(FDb->ConnectLocal(LocalFile()));
        FIni->LOAD_USERS = true;
        QCOMPARE(FUsers->Login(QStringLiteral("ola"), zorPassword::ForServer("ola", QStringLiteral("ola"), FSalt)), FOla);
        {
            TUserTreeView view(FUsers.get(), FIni.get());
            QVERIFY(!view.FillAtStart());
            QVERIFY(!FUsers->TreeLoaded());
        }
        QCOMPARE(FUsers->Login(QStringLiteral("Admin"), zorPassword::ForServer("Admin", AdminPassword, FSalt)), FAdmin);
        TUserTreeView view(FUsers.get(), FIni.get());
        QVERIFY(view.FillAtStart());
        QVERIFY(FUsers->TreeLoaded());
        QVERIFY(FUsers->TreeModel()->UserIndex(FAdmin).isValid());
        QVERIFY(FUsers->TreeModel()->UserIndex(FOla).isValid());
        QVERIFY(!FUsers->TreeModel()->UserIndex(FEwa).isValid()); // inactive, not loaded
    }

    void settingsButtonOpensTheConnectionWindow()
    {
        auto w = Window();
        Show(w.get());
        QString opened;
        QTimer::singleShot(0, [&] {
            QWidget *modal = QApplication::activeModalWidget();
            if (auto *config = qobject_cast<TFormConfigDb *>(modal)) {
                opened = config->objectName();
                config->reject();
            }
        });
        w->ButtonSettings()->click();
        QCOMPARE(opened, QStringLiteral("TFormConfigDb"));
        QVERIFY(w->isVisible());
    }
};

QTEST_MAIN(TestUserLogin)
#include "tst_frmUserLogin.moc"
