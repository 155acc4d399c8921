#pragma once
// The search window, a child of the main window (one at a time): the kind
// of search and its criteria, the result grid with its filter row and
// header sorting, opening a found record in its own window, printing the
// result through the column choice window and saving it as a spreadsheet,
// CSV or text file. Any added, changed or deleted record closes the result
// and reloads the criterion lists it concerns, keeping their selection.

#include "modSearchManager.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class QAction;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QSpinBox;
class QStackedWidget;
class QTableView;
class QToolBar;
class TFbConnection;
class TReport;
class TSearchFilterRow;

// What the search window works with: the connection and the logged-in user.
struct TSearchWindowContext {
    TFbConnection *Connection = nullptr;
    qint32 UserId = 0;
    qint32 UserType = 0;
};

class TFormSearchGlobal : public QWidget {
    Q_OBJECT
public:
    static constexpr const char *WindowName = "TFormSearchGlobal";

    explicit TFormSearchGlobal(const TSearchWindowContext &context, QWidget *parent = nullptr);
    ~TFormSearchGlobal() override;

    // The open window, null when none.
    static TFormSearchGlobal *Instance();

    // Opens the window of a party (customers, producers) or a sales chance:
    // partyType is zorPartyType. Until the program installs it, such rows
    // cannot be opened and say so.
    using TPartyOpener = std::function<void(qint32 partyId, qint32 partyType)>;
    static void SetPartyOpener(TPartyOpener opener);
    // Opens the window of a sales chance; until it is installed, found
    // chances cannot be opened and say so.
    using TChanceOpener = std::function<void(qint32 chanceId)>;
    static void SetChanceOpener(TChanceOpener opener);
    // Tests: answers the save dialog (empty: cancelled) and replaces the
    // modal preview.
    static std::function<QString()> SaveFileAnswer;
    static std::function<void(const TReport &)> PreviewHook;

    TSearchManager *Manager() const { return FManager.get(); }
    // The kind of the last search (zorSearchKind), None before the first.
    int SearchKind() const { return FSearchKind; }

    // Controls, for the tests and the screenshots.
    struct TCriterion {
        QCheckBox *Check = nullptr;
        QComboBox *Combo = nullptr;
        TCriterionList List = TCriterionList::CustomerTypes;
    };
    QComboBox *KindCombo() const { return FKind; }
    QStackedWidget *Pages() const { return FPages; }
    QTableView *Grid() const { return FGrid; }
    TSearchFilterRow *FilterRow() const { return FFilterRow; }
    QLabel *NoDataLabel() const { return FNoData; }
    QAction *ActSearch() const { return FActSearch; }
    QAction *ActOpen() const { return FActOpen; }
    QAction *ActPrint() const { return FActPrint; }
    QAction *ActSave() const { return FActSave; }

    // Customers
    QLineEdit *CustName = nullptr, *CustCity = nullptr, *CustNip = nullptr;
    QCheckBox *CustChkCustomers = nullptr, *CustChkChances = nullptr;
    TCriterion CustType;
    // Producers
    QLineEdit *ProdName = nullptr, *ProdCity = nullptr, *ProdNip = nullptr;
    // Scales
    QLineEdit *ScaleCustomer = nullptr, *ScaleCity = nullptr, *ScaleSerial = nullptr, *ScaleRegion = nullptr;
    QCheckBox *ScaleRegionExact = nullptr;
    TCriterion ScaleProducer, ScaleType, ScaleKind;
    QCheckBox *ScaleChkCapacity = nullptr;
    QSpinBox *ScaleCapacityFrom = nullptr, *ScaleCapacityTo = nullptr;
    QCheckBox *ScaleChkDate = nullptr;
    QDateEdit *ScaleDateFrom = nullptr, *ScaleDateTo = nullptr;
    // Events
    TCriterion EventType, EventStatus, EventUser, EventScale, EventCustomer, EventProducer;
    QCheckBox *EventChkDate = nullptr;
    QDateEdit *EventDateFrom = nullptr, *EventDateTo = nullptr;
    // Legal verifications
    TCriterion LegalType, LegalRegion, LegalProducer, LegalScaleType;
    QCheckBox *LegalChkDate = nullptr;
    QDateEdit *LegalDateFrom = nullptr, *LegalDateTo = nullptr;
    // Order numbers
    QLineEdit *OrderText = nullptr;
    // Files
    QLineEdit *FileName = nullptr, *FileDescription = nullptr;
    TCriterion FileType;

    // The id of a ticked criterion's selected entry, 0 when unticked or none.
    qint32 CriterionId(const TCriterion &c) const;
    // Whether the current grid row can be opened now.
    bool CanOpenCurrent() const;
    // Writes the grid's rows to a file (the format by its extension);
    // false after the message that says why.
    bool SaveResultTo(const QString &fileName);
    // The print of the marked columns through the preview; false when there
    // is nothing to print or the template is missing.
    bool PrintSearchResult();

public Q_SLOTS:
    void RunSearch();
    void OpenCurrent();
    void PrintResult();
    void SaveResult();

protected:
    bool event(QEvent *e) override;
    void changeEvent(QEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;

private:
    QWidget *BuildCustomersPage();
    QWidget *BuildProducersPage();
    QWidget *BuildScalesPage();
    QWidget *BuildEventsPage();
    QWidget *BuildLegalPage();
    QWidget *BuildOrdersPage();
    QWidget *BuildFilesPage();
    TCriterion MakeCriterion(TCriterionList list, const char *name);
    QLineEdit *MakeEdit(const char *name, int maxLength);
    QDateEdit *MakeDate(const char *name);
    void WatchInput(QWidget *control);

    // Ticking loads the list when still empty (with the progress window)
    // and focuses the combo; unticking disables it.
    void CriterionToggled(TCriterion &c, bool on, qint32 parentId = -1);
    // Fills a combo from its list, selecting the entry of the id.
    void FillCombo(TCriterion &c, qint32 selectId);
    bool ReloadList(TCriterion &c, qint32 parentId, qint32 selectId);
    qint32 ParentOf(const TCriterion &c) const;
    void MakeExclusive(const QList<TCriterion *> &group);
    void HandleNotification(int msg, int entity);
    void ResultChanged();
    void ApplyColumns();
    void UpdateActions();
    void Retranslate();

    TSearchWindowContext FContext;
    std::unique_ptr<TSearchManager> FManager;
    int FSearchKind;
    QLabel *FTitle = nullptr;
    QToolBar *FBar = nullptr;
    QLabel *FKindLabel = nullptr;
    QComboBox *FKind = nullptr;
    QStackedWidget *FPages = nullptr;
    QTableView *FGrid = nullptr;
    TSearchFilterRow *FFilterRow = nullptr;
    QLabel *FNoData = nullptr;
    QAction *FActSearch = nullptr;
    QAction *FActOpen = nullptr;
    QAction *FActPrint = nullptr;
    QAction *FActSave = nullptr;
    QList<QPair<QWidget *, const char *>> FTexts; // labels and check boxes by text id
};

// The filter row above the grid: one edit per visible column, kept over
// its column, with the prompt "Filtrowanie".
class TSearchFilterRow : public QWidget {
    Q_OBJECT
public:
    TSearchFilterRow(QTableView *grid, TSearchFilterModel *filter, QWidget *parent = nullptr);
    // Builds the edits for the current columns.
    void Rebuild();
    void Place();
    QLineEdit *Edit(int column) const;
    void SetPrompt(const QString &prompt);

private:
    QTableView *FGrid;
    TSearchFilterModel *FFilter;
    QList<QLineEdit *> FEdits; // by column, null for hidden ones
    QString FPrompt;
};
