// Renders the knowledge base windows with the demo knowledge base to PNG
// files for review, in Polish and English:
//   tremola-screens-knowledge <output folder>
// Not a test.

#include "frmKnowElemDetail.h"
#include "frmKnowFieldDetail.h"
#include "frmKnowTypeDetail.h"
#include "frmKnowledge.h"
#include "modKnowledgeManager.h"
#include "modKnowledgeModule.h"
#include "testDatabase.h"
#include "zorIniManager.h"
#include "zorKnowGridModel.h"
#include "zorKnowledgeDemo.h"
#include "zorLocateGridRow.h"
#include "zorResources.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Like the other tools' Save, but it hides the widget after the grab. The knowledge window is
// shown again by each later Save.
void Save(QWidget *w, const QString &path)
{
    w->show();
    (void)QTest::qWaitForWindowExposed(w); // a picture is saved all the same
    QApplication::processEvents();
    QTest::qWait(100);
    w->grab().save(path);
    w->hide();
}

// Reloads the type list, then scans its rows for an exact, case-sensitive match on Name. It
// returns the first match's Id, or 0 when no type has that name. The name is converted from UTF-8
// because the demo names contain Polish letters.
qint32 TypeNamed(TKnowledgeManager &m, const char *name)
{
    m.LoadKnowTypes();
    const qint32 id = [&] {
        for (int r = 0; r < m.TypeList()->rowCount(); ++r)
            if (m.TypeAt(r).Name == QString::fromUtf8(name))
                return m.TypeAt(r).Id;
        return 0;
    }();
    return id;
}
} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("shots");
    QDir().mkpath(out);
    QTemporaryDir tmp;
    const QString settings = tmp.path() + QStringLiteral("/config_main.inizor");
    TIniManager::CreateInitialFile(settings);
    TIniManager ini(settings);
    ini.LoadSettings();

    // A local test database with the schema, filled with the demo knowledge base over the same
    // connection.
    TTestDatabase db(TFbTestMode::Local);
    db.CreateWithSchema();
    auto connection = db.Connect();
    FillKnowledgeDemo(*connection);
    {
        // Scoped so that the module and the manager are destroyed before the connection is reset.
        TModuleKnowledgeManager module(*connection);
        TKnowledgeManager manager(module, &ini);
        // Language indices 1 and 2. Index 1 gives the "pl" suffix and every other index gives
        // "en".
        for (int lang : {1, 2}) {
            TModuleDispacher::SetActiveLanguage(lang);
            const QString suffix = lang == 1 ? QStringLiteral("pl") : QStringLiteral("en");
            {
                TFormKnowledge w(&manager, nullptr);
                w.resize(1100, 520);
                const qint32 suppliers = TypeNamed(manager, "Dostawcy części");
                // Selects the row of the suppliers type, so the first shot shows its elements.
                LocateGridRow(w.GridTypes(), suppliers);
                Save(&w, out + QStringLiteral("/knowledge-%1.png").arg(suffix));
                // Sorts on the WARTOSC_1 column before searching, so the search shot shows both
                // the sort and the filter.
                w.ElementModel()->SortClicked(w.ElementModel()->SourceColumn(QStringLiteral("WARTOSC_1")));
                w.ActSearchPanel()->trigger();
                w.EditSearch()->setText(QString::fromUtf8("kraków"));
                w.SearchClick();
                Save(&w, out + QStringLiteral("/knowledge-search-sorted-%1.png").arg(suffix));
                LocateGridRow(w.GridTypes(), TypeNamed(manager, "Procedury sprawdzeń"));
                w.ActSearchPanel()->trigger();
                Save(&w, out + QStringLiteral("/knowledge-no-description-%1.png").arg(suffix));

                // Back to the suppliers type, so CurrentType and CurrentElement below come from
                // it.
                LocateGridRow(w.GridTypes(), suppliers);
                const TKnowType type = w.CurrentType();
                TFormKnowTypeDetail t(&manager, nullptr, type, nullptr);
                Save(&t, out + QStringLiteral("/know-type-detail-%1.png").arg(suffix));
                // A default-constructed TKnowType gives the form for a new type.
                TFormKnowTypeDetail n(&manager, nullptr, TKnowType(), nullptr);
                Save(&n, out + QStringLiteral("/know-type-detail-new-%1.png").arg(suffix));

                // The field forms work from the manager's loaded field list, so the fields of the
                // type are loaded first.
                manager.LoadTypeFields(type.Id);
                TFormKnowFieldDetail f(&manager, 1, nullptr);
                Save(&f, out + QStringLiteral("/know-field-detail-address-%1.png").arg(suffix));
                // Index -1 instead of an existing field index gives the form for a new field.
                TFormKnowFieldDetail g(&manager, -1, nullptr);
                Save(&g, out + QStringLiteral("/know-field-detail-new-%1.png").arg(suffix));

                TFormKnowElemDetail e(&manager, type, w.CurrentElement(), nullptr);
                Save(&e, out + QStringLiteral("/know-elem-detail-%1.png").arg(suffix));
                // A new element with only its type set, for the empty element form.
                TKnowElement fresh;
                fresh.TypeId = type.Id;
                TFormKnowElemDetail e2(&manager, type, fresh, nullptr);
                Save(&e2, out + QStringLiteral("/know-elem-detail-new-%1.png").arg(suffix));
                // The type without descriptions is selected again, so its current element feeds
                // the last form.
                LocateGridRow(w.GridTypes(), TypeNamed(manager, "Procedury sprawdzeń"));
                TFormKnowElemDetail e3(&manager, w.CurrentType(), w.CurrentElement(), nullptr);
                Save(&e3, out + QStringLiteral("/know-elem-detail-no-description-%1.png").arg(suffix));
            }
        }
    }
    connection.reset();
    return 0;
}
