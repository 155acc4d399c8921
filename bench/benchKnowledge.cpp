// Benchmark of opening a knowledge type with many elements: the demo
// knowledge base plus one type of 20,000 elements (five values and a
// description each) in a fresh local database. Prints, as medians:
//   - a raw fetch of WIEDZA_POBIERZ_ELEM through the data layer (every
//     column read, nothing kept);
//   - TKnowledgeManager::LoadKnowElements (the rows and the column names);
//   - the knowledge window moving to the type (the load with the progress
//     window, the grid's columns and its first paint), on the offscreen
//     platform unless another is set;
//   - a search within the type and a sort by a column title.
// Prints figures; asserts nothing.
//   tremola-bench-knowledge [elements=20000] [rounds=5]

#include "fbConnection.h"
#include "fbQuery.h"
#include "fbTransaction.h"
#include "frmKnowledge.h"
#include "modKnowledgeManager.h"
#include "modKnowledgeModule.h"
#include "testDatabase.h"
#include "zorKnowGridModel.h"
#include "zorKnowledgeDemo.h"
#include "zorLocateGridRow.h"
#include "zorResources.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QAction>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableView>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

void Say(const QString &text)
{
    std::printf("%s\n", qPrintable(text));
    std::fflush(stdout);
}

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

int RawFetch(TFbConnection &conn, qint32 type)
{
    TFbTransaction tr(conn, QStringLiteral("raw"), true);
    TFbQuery q(tr, TModuleKnowledgeManager::SqlElementList);
    q.ParamByName("TEXT").SetString(QString());
    q.ParamByName("ID_TYP").SetInt(type);
    q.Open();
    int rows = 0;
    while (q.Next()) {
        for (int c = 0; c < q.FieldCount(); ++c)
            (void)q.Field(c).AsString();
        ++rows;
    }
    q.Close();
    tr.Commit();
    return rows;
}

// Milliseconds of one run of f, median of rounds.
double Time(int rounds, const std::function<void()> &f)
{
    std::vector<double> ms;
    QElapsedTimer t;
    for (int r = 0; r < rounds; ++r) {
        t.restart();
        f();
        ms.push_back(t.nsecsElapsed() / 1e6);
    }
    return Median(ms);
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int elements = argc > 1 ? qMax(1, QString::fromLocal8Bit(argv[1]).toInt()) : 20000;
    const int rounds = argc > 2 ? qMax(1, QString::fromLocal8Bit(argv[2]).toInt()) : 5;
    TModuleDispacher::SetActiveLanguage(TModuleDispacher::Polish);
    TFbConnection::PrepareEmbeddedEngine();
    try {
        TTestDatabase db(TFbTestMode::Local);
        db.CreateWithSchema();
        auto conn = db.Connect();
        QElapsedTimer t;
        t.start();
        const TKnowledgeDemoSummary made = FillKnowledgeDemo(*conn, elements);
        Say(QStringLiteral("data: %1 types, %2 elements, %3 values, made in %4 ms")
                .arg(made.Types)
                .arg(made.Elements)
                .arg(made.Values)
                .arg(t.elapsed()));

        bool ok = true;
        {
            TModuleKnowledgeManager module(*conn);
            TKnowledgeManager manager(module);
            manager.LoadKnowTypes();
            qint32 type = 0, small = 0;
            for (int r = 0; r < manager.TypeList()->rowCount(); ++r) {
                const TKnowType k = manager.TypeAt(r);
                if (k.Name == KnowledgeBenchTypeName())
                    type = k.Id;
                else if (!small)
                    small = k.Id;
            }
            manager.CloseKnowTypes();

            int rawRows = RawFetch(*conn, type); // warms the page cache
            const double rawMs = Time(rounds, [&] { rawRows = RawFetch(*conn, type); });
            const double managerMs = Time(rounds, [&] { ok = manager.LoadKnowElements(type) && ok; });
            const int managerRows = manager.ElementList()->rowCount();
            manager.CloseKnowElements();

            TFormKnowledge window(&manager, nullptr);
            window.resize(1000, 600);
            window.show();
            app.processEvents();
            // Each round starts on a small type and moves to the large one.
            std::vector<double> open;
            for (int r = 0; r < rounds; ++r) {
                LocateGridRow(window.GridTypes(), small);
                app.processEvents();
                t.restart();
                LocateGridRow(window.GridTypes(), type);
                window.GridElements()->repaint();
                open.push_back(t.nsecsElapsed() / 1e6);
            }
            const int shown = window.GridElements()->model()->rowCount();
            window.ActSearchPanel()->setChecked(true);
            const double searchMs = Time(rounds, [&] {
                window.EditSearch()->setText(QStringLiteral("kraków"));
                window.SearchClick();
            });
            const int found = window.GridElements()->model()->rowCount();
            window.ActSearchPanel()->setChecked(false);
            const int name = window.ElementModel()->SourceColumn(QStringLiteral("WARTOSC_1"));
            const double sortMs = Time(rounds, [&] {
                window.ElementModel()->SortClicked(name);
                window.GridElements()->repaint();
            });

            Say(QStringLiteral("rows: raw %1, manager %2, window %3%4")
                    .arg(rawRows)
                    .arg(managerRows)
                    .arg(shown)
                    .arg(ok ? "" : " (a load FAILED)"));
            Say(QStringLiteral("raw fetch of the elements (median of %1): %2 ms").arg(rounds).arg(rawMs, 0, 'f', 1));
            Say(QStringLiteral("LoadKnowElements (median of %1): %2 ms, ratio to raw %3")
                    .arg(rounds)
                    .arg(managerMs, 0, 'f', 1)
                    .arg(managerMs / qMax(0.001, rawMs), 0, 'f', 2));
            Say(QStringLiteral("knowledge window moving to the type (median of %1): %2 ms")
                    .arg(rounds)
                    .arg(Median(open), 0, 'f', 1));
            Say(QStringLiteral("search \"kraków\" within the type (median of %1): %2 ms, %3 elements found")
                    .arg(rounds)
                    .arg(searchMs, 0, 'f', 1)
                    .arg(found));
            Say(QStringLiteral("sort by a column title (median of %1): %2 ms").arg(rounds).arg(sortMs, 0, 'f', 1));
            window.close();
        }
        conn.reset();
        db.Drop();
        return ok ? 0 : 1;
    } catch (const TFbError &e) {
        Say(QStringLiteral("failed: %1").arg(QString::fromUtf8(e.what())));
        return 2;
    }
}
