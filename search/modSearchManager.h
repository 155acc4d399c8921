#pragma once
// TSearchManager: the global search without widgets. It keeps the fifteen
// criterion lists (each in the order of its combo, so that a combo index
// is a list index), turns the criteria of one search into an SQL text
// made only of the module's constants with the typed values bound as
// parameters, runs it on the kind's own transaction and hands the rows to
// its result model. It also prepares the printed result.

#include "modSearchResult.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

#include <memory>

class TFbConnection;
class TModuleSearchManager;
class TReport;

// One entry of a criterion list.
struct TCommonSearchType {
    qint32 Id = 0;
    QString Text;
};
using TCommonSearchTypeList = QList<TCommonSearchType>;

// The criterion lists.
enum class TCriterionList {
    CustomerTypes,
    ScaleProducers,
    LegalProducers,
    ScaleTypes,      // of the chosen scale producer
    LegalScaleTypes, // of the chosen legal verification producer
    ScaleKinds,      // of the chosen scale type
    EventTypes,
    EventStatuses,
    EventUsers,
    EventScales,
    EventCustomers,
    EventProducers,
    LegalTypes,
    Regions,
    FileTypes,
};
constexpr int CriterionListCount = 15;

// An SQL text with the values of its parameters, in the order bound.
struct TSearchQuery {
    QString Sql;
    QList<QPair<QString, QVariant>> Params; // int, QString or QDate
    QVariant Param(const QString &name) const;
    bool HasParam(const QString &name) const;
};

// The criteria of each kind. Ids of 0 mean no criterion; texts come trimmed.
struct TCustomerCriteria {
    qint32 Typ1 = 0; // 1 when customers are wanted
    qint32 Typ2 = 0; // 3 when sales chances are wanted
    qint32 CustomerTypeId = 0;
    qint32 ConfigUserId = 0;
    QString Name, City, Nip;
};
struct TProducerCriteria {
    qint32 ConfigUserId = 0;
    QString Name, City, Nip;
};
struct TScaleCriteria {
    qint32 UserId = 0;
    qint32 ProducerId = 0, ScaleTypeId = 0, ScaleKindId = 0;
    qint32 CapacityFrom = -1, CapacityTo = -1; // from below 0: no capacity criterion
    QDate DateFrom, DateTo;                    // an invalid from: no date criterion
    QString Customer, City, Serial, Region;
    bool RegionExact = false;
};
struct TEventCriteria {
    qint32 LoggedUserId = 0;
    qint32 TypeId = 0, StatusId = 0, CustomerId = 0, ProducerId = 0, ScaleId = 0, UserId = 0;
    QDate DateFrom, DateTo;
};
struct TLegalCriteria {
    qint32 UserId = 0;
    qint32 TypeId = 0;
    QDate DateFrom, DateTo;
    qint32 RegionId = 0, ProducerId = 0, ScaleTypeId = 0;
};

class TSearchManager {
public:
    explicit TSearchManager(TFbConnection &connection);
    ~TSearchManager();
    TSearchManager(const TSearchManager &) = delete;
    TSearchManager &operator=(const TSearchManager &) = delete;

    TModuleSearchManager &Module() const { return *FModule; }
    // The result of the latest search and the grid's filtered, sorted view of it.
    TSearchResultModel *Result() const { return FResult.get(); }
    TSearchFilterModel *View() const { return FView.get(); }

    // --- criterion lists
    const TCommonSearchTypeList &List(TCriterionList list) const { return FLists[int(list)]; }
    // Reads a list anew (parentId: the producer of the type lists, the
    // type of the kind list). A failed read keeps the entries read before
    // the error and answers false.
    bool LoadCriterionList(TCriterionList list, qint32 parentId = 0);
    bool IsListLoaded(TCriterionList list) const { return FLoaded[int(list)]; }
    // The combo index to select for an id: its entry, else the first one
    // (-1 for an empty list).
    static int SelectIndex(const TCommonSearchTypeList &list, qint32 id);
    // The lists a change of that entity concerns.
    static QList<TCriterionList> ListsConcerned(int entity);

    // --- query assembly (no server)
    static TSearchQuery BuildCustomers(const TCustomerCriteria &c);
    static TSearchQuery BuildProducers(const TProducerCriteria &c);
    static TSearchQuery BuildScales(const TScaleCriteria &c);
    static TSearchQuery BuildEvents(const TEventCriteria &c);
    static TSearchQuery BuildLegalisations(const TLegalCriteria &c);
    static TSearchQuery BuildOrderNumbers(qint32 userId, const QString &text);
    static TSearchQuery BuildFiles(qint32 userId, qint32 fileTypeId, const QString &name, const QString &description);
    // The columns each kind shows, in display order, hidden ones after.
    static QList<TSearchColumnSpec> Columns(int kind);

    // --- searches: true when the rows were read; a failure rolls back,
    // closes the result (an empty grid) and tells no one but the log.
    bool SearchCustomers(const TCustomerCriteria &c);
    bool SearchProducers(const TProducerCriteria &c);
    bool SearchScales(const TScaleCriteria &c);
    bool SearchEvents(const TEventCriteria &c);
    bool SearchLegalisations(const TLegalCriteria &c);
    bool SearchOrderNumbers(qint32 userId, const QString &text);
    bool SearchFiles(qint32 userId, qint32 fileTypeId, const QString &name, const QString &description);
    // Runs an assembled query of a kind into the result.
    bool RunSearch(int kind, const TSearchQuery &query);
    // Closes the current result: the grid empties.
    void CloseResult();

    // The source rows the grid shows, in its order (after the filter row).
    QList<int> ShownRows() const;

    // --- printing
    static const QString SearchReportTemplate; // "ReportSearch.html"
    // The data set of the printed rows (every shown row, the marked columns).
    static const QString SearchReportDataSet; // "fDsSearch"
    static constexpr int ReportChunkRows = 100;
    // Folder of the templates; empty: "printer" beside the program.
    QString ReportFolder;
    // The report title of a kind (strtxt_Search_001..007), empty for none.
    static QString ReportTitle(int kind);
    // Fills the report with the shown rows and the print-marked columns.
    // False when there is no result, no template or no marked column.
    bool PrepareSearchReport(TReport &report) const;

private:
    static void Bind(TFbQuery &query, const TSearchQuery &q);

    std::unique_ptr<TModuleSearchManager> FModule;
    std::unique_ptr<TSearchResultModel> FResult;
    std::unique_ptr<TSearchFilterModel> FView;
    TCommonSearchTypeList FLists[CriterionListCount];
    bool FLoaded[CriterionListCount] = {};
};
