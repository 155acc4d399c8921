// Benchmark of the customer list and the per-user configuration: 20,000
// customers and 10 users (each with 500 configured customers) in a fresh
// local database. Prints, beside a raw fetch of the same procedures through
// the data layer on the same attachment (every column read, nothing kept)
// and their ratio:
// - opening the customer list window (offscreen) and one search in it;
// - opening the configuration window (every user's lists read) and "move
//   all" for one user.
// Prints figures; asserts nothing.
//   tremola-bench-customer-list [customers=20000] [users=10] [rounds=5]

#include "fbConnection.h"
#include "fbQuery.h"
#include "fbScript.h"
#include "fbTransaction.h"
#include "frmCustomerList.h"
#include "frmUsrCustConfig.h"
#include "modCustConfig.h"
#include "modCustomerManager.h"
#include "testDatabase.h"
#include "zorConstants.h"
#include "zorGridSearch.h"
#include "zorResources.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int LinksPerUser = 500;
const QString SearchText = QStringLiteral("123");

void Say(const QString &text)
{
    std::printf("%s\n", qPrintable(text));
    std::fflush(stdout);
}

// Inserts one country, region and city. A single EXECUTE BLOCK then inserts the customers, each
// with one type-3 address in that city, and then the users, each linked to their slice of
// customers. The SET TERM lines change the statement terminator so the semicolons inside the block
// do not end it.
void FillData(TFbConnection &conn, int customers, int users)
{
    const QString script = QStringLiteral(R"(
INSERT INTO KRAJE (ID, NAZWA) VALUES (11, 'Polska');
INSERT INTO REGIONY (ID, ID_KRAJ, NAZWA) VALUES (11, 11, 'Pomorskie');
INSERT INTO MIASTA (ID, ID_REGION, NAZWA) VALUES (11, 11, 'Gdansk');
SET TERM ^ ;
EXECUTE BLOCK AS
DECLARE I INTEGER = 0;
DECLARE J INTEGER;
DECLARE K INTEGER;
DECLARE U INTEGER;
BEGIN
  WHILE (I < %1) DO BEGIN
    INSERT INTO KLIENCI (TYP, NAZWA, NIP, TELEFON, EMAIL, WWW, ID_AUTOR)
      VALUES (1, 'Klient ' || :I, 'PL ' || (1000000000 + :I), '58 300 ' || :I, 'biuro' || :I || '@example.pl',
              'www.firma' || :I || '.pl', 0) RETURNING ID INTO :K;
    INSERT INTO ADRESY (ID_KLIENT, ID_TYP_ADRES, ID_MIASTO, ULICA, POCZTA)
      VALUES (:K, 3, 11, 'ul. Dluga ' || :I, '80-001');
    I = I + 1;
  END
  I = 0;
  WHILE (I < %2) DO BEGIN
    INSERT INTO UZYTKOWNICY (IMIE, NAZWISKO, LOGIN, TYP_UZYTKOWNIKA, AKTYWNY)
      VALUES ('Imie', 'Uzytkownik ' || :I, 'u' || :I, 3, 1) RETURNING ID INTO :U;
    J = 0;
    FOR SELECT ID FROM KLIENCI WHERE TYP = 1 ORDER BY ID ROWS (:I * %3 + 1) TO ((:I + 1) * %3) INTO :K DO
      INSERT INTO UZYTKOWNICY_KLIENCI (ID_UZYTKOWNIK, ID_KLIENT) VALUES (:U, :K);
    I = I + 1;
  END
END^
SET TERM ; ^
)")
                               .arg(customers)
                               .arg(users)
                               .arg(LinksPerUser);
    TFbScript(conn).Run(script, QStringLiteral("bench data"));
}

// Opens the query, converts every column of every row to a string and discards the result, so the
// raw figure includes the data layer's conversion cost while keeping nothing. Returns the row
// count.
int ReadAll(TFbQuery &q)
{
    int rows = 0;
    q.Open();
    while (q.Next()) {
        for (int c = 0; c < q.FieldCount(); ++c)
            (void)q.Field(c).AsString();
        ++rows;
    }
    q.Close();
    return rows;
}

// The list procedure as the window opens it (all, or with the search text).
int RawList(TFbConnection &conn, const QString &text)
{
    TFbTransaction tr(conn, QStringLiteral("raw"), true);
    TFbQuery q(tr, QStringLiteral("SELECT * FROM KL_PROD_POBIERZ_BY_TYP(1, :TEXT, 0, 0)"));
    q.ParamByName("TEXT").SetString(text);
    const int rows = ReadAll(q);
    tr.Commit();
    return rows;
}

// The users and every user's parties as the configuration window reads them.
int RawConfig(TFbConnection &conn)
{
    // Reads the users first and keeps their ids. It then runs the per-user procedure once per id
    // on the same query, changing only the parameter, and returns the sum of party rows over all
    // users.
    TFbTransaction tr(conn, QStringLiteral("raw"), true);
    TFbQuery u(tr, QStringLiteral("SELECT ID FROM UZYTK_POBIERZ_LISTE_DLA_KONF"));
    QList<qint32> ids;
    u.Open();
    while (u.Next())
        ids << u.Field(0).AsInt();
    u.Close();
    TFbQuery p(tr, QStringLiteral("SELECT * FROM KL_PROD_POBIERZ_DLA_UZYTK(:ID_UZYTKOWNIK, 1)"));
    int rows = 0;
    for (qint32 id : ids) {
        p.ParamByName("ID_UZYTKOWNIK").SetInt(id);
        rows += ReadAll(p);
    }
    tr.Commit();
    return rows;
}

// Takes the vector by value so sorting leaves the caller's copy alone. For an even count it picks
// the upper middle, e.g. 4 values give the third smallest; an empty vector gives 0.
double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// Prints a window time beside its raw counterpart and their ratio. A raw time of 0 prints ratio 0
// instead of dividing.
void Line(const QString &what, double ms, double rawMs, const QString &extra)
{
    Say(QStringLiteral("%1: %2 ms, raw %3 ms, ratio %4 (%5)")
            .arg(what)
            .arg(ms, 0, 'f', 1)
            .arg(rawMs, 0, 'f', 1)
            .arg(rawMs > 0 ? ms / rawMs : 0, 0, 'f', 2)
            .arg(extra));
}

} // namespace

int main(int argc, char *argv[])
{
    // Sets the offscreen platform before QApplication is built, so the windows can be created
    // without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int customers = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 20000;
    const int users = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 10;
    // Rounds are at least 1, so every timing vector gets at least one value before Median reads
    // it.
    const int rounds = argc > 3 ? qMax(1, QString::fromLocal8Bit(argv[3]).toInt()) : 5;
    TModuleDispacher::SetActiveLanguage(TModuleDispacher::Polish);
    // The embedded engine is prepared before the first database is created, as the program does at
    // start-up.
    TFbConnection::PrepareEmbeddedEngine();
    try {
        TTestDatabase db(TFbTestMode::Local);
        db.CreateWithSchema();
        QElapsedTimer t;
        t.start();
        {
            auto filler = db.Connect();
            FillData(*filler, customers, users);
        }
        Say(QStringLiteral("data: %1 customers, %2 users with %3 customers each, made in %4 ms")
                .arg(customers)
                .arg(users)
                .arg(LinksPerUser)
                .arg(t.elapsed()));

        auto conn = db.Connect();
        TModuleCustomerManager module(*conn);
        TCustomerManager manager(TCustomerManager::KindCustomers, module);
        TCustomerListContext context;
        context.Manager = &manager;
        context.UserType = utAdministrator;

        std::vector<double> rawList, rawSearch, rawConfig, open, search, config, moveAll;
        int listRows = 0, searchRows = 0, configRows = 0, shown = 0, found = 0, moved = 0;
        // Each round runs the three raw fetches and then the two windows, all on one attachment.
        // The row counts printed are those of the last round.
        for (int r = 0; r < rounds; ++r) {
            t.restart();
            listRows = RawList(*conn, QString());
            rawList.push_back(t.nsecsElapsed() / 1e6);
            t.restart();
            searchRows = RawList(*conn, SearchText);
            rawSearch.push_back(t.nsecsElapsed() / 1e6);
            t.restart();
            configRows = RawConfig(*conn);
            rawConfig.push_back(t.nsecsElapsed() / 1e6);

            {
                t.restart();
                // Building the window is what is timed as opening, and reading its row count is
                // inside that timing.
                TFormCustomerList w(context, false);
                shown = w.View()->rowCount();
                open.push_back(t.nsecsElapsed() / 1e6);
                // The search action is triggered before the text is set. Reopen is then called
                // directly, so the timing covers one reload and not the timer's delay.
                w.AkcCustomerSearch()->trigger();
                w.SearchPanel()->Edit()->setText(SearchText);
                t.restart();
                w.Reopen(); // what the search timer runs
                found = w.View()->rowCount();
                search.push_back(t.nsecsElapsed() / 1e6);
            }
            {
                t.restart();
                TFormUsrCustConfig w(&manager, TFormUsrCustConfig::ModeCustomers);
                config.push_back(t.nsecsElapsed() / 1e6);
                t.restart();
                // Timed from just after the window was built; moved holds the assigned list's
                // count afterwards.
                w.AkcMoveAllToUsr()->trigger();
                moved = w.ListAssigned()->count();
                moveAll.push_back(t.nsecsElapsed() / 1e6);
            }
        }
        const double rl = Median(rawList), rs = Median(rawSearch), rc = Median(rawConfig);
        Line(QStringLiteral("customer list opened"), Median(open), rl, QStringLiteral("%1 rows").arg(shown));
        Line(QStringLiteral("one search \"%1\"").arg(SearchText), Median(search), rs,
             QStringLiteral("%1 rows").arg(found));
        Line(QStringLiteral("configuration window opened"), Median(config), rc,
             QStringLiteral("%1 party rows of %2 users").arg(configRows).arg(users));
        Say(QStringLiteral("move all for one user: %1 ms (%2 parties listed)")
                .arg(Median(moveAll), 0, 'f', 1)
                .arg(moved));
        Say(QStringLiteral("raw rows: list %1, search %2; medians of %3 rounds")
                .arg(listRows)
                .arg(searchRows)
                .arg(rounds));
    } catch (const std::exception &e) {
        Say(QStringLiteral("failed: %1").arg(QString::fromLocal8Bit(e.what())));
        return 1;
    }
    return 0;
}
