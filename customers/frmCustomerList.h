#pragma once
// The list of all customers or all producers (the kind of its manager): a
// grid searched by name and NIP and sorted by a click on a column title.
// Picking, it is modal and OK hands the chosen party back through the
// manager's SelectedCustomer. Browsing, it is a child window of the main
// window (one per kind) that adds, edits, deletes and opens parties, moves
// customers to the sales chances and adds a customer to a limited-access
// user's configuration.
//
// A limited-access user sees only the parties configured for him.

#include <QDialog>
#include <QPointer>

class QAction;
class QLabel;
class QMenu;
class QTableView;
class QToolBar;
class TCustomerManager;
class TGridSearchPanel;
class TSortedGridView;
class TUserManager;

struct TCustomerListContext {
    TCustomerManager *Manager = nullptr; // customers or producers
    TUserManager *Users = nullptr;       // the users offered by the pop-up menu
    qint32 UserId = 0;                   // the logged-in user
    int UserType = 0;
    QPointer<QObject> Receiver; // gets the change notifications
};

class TFormCustomerList : public QDialog {
    Q_OBJECT
public:
    static constexpr const char *BrowseCustomersName = "FormCustomerListMDI";
    static constexpr const char *BrowseProducersName = "FormProducerListMDI";
    static constexpr const char *PickName = "FormCustomerListModal";
    // The size of the list procedure's search parameter.
    static constexpr int SearchLength = 255;

    // picking: modal with OK and Cancel. partyId: the row selected at opening.
    TFormCustomerList(const TCustomerListContext &context, bool picking, qint32 partyId = 0, QWidget *parent = nullptr);
    ~TFormCustomerList() override;

    // The one call of the windows that pick a party: the modal list of the
    // context's kind on partyId. True when a party was chosen with OK; id
    // (and the manager's SelectedCustomer) then name it.
    static bool PickCustomer(const TCustomerListContext &context, qint32 &id, QWidget *parent = nullptr);
    // The object name of the browsing window of a manager's kind.
    static const char *BrowseName(const TCustomerManager &manager);

    bool IsPicking() const { return FPicking; }
    bool IsProducers() const;
    // Reads the list again with the search text and selects the party
    // (0: the row selected before, when still listed, else the first).
    bool Reopen(qint32 partyIdToSelect = 0);
    bool SelectParty(qint32 partyId);
    qint32 SelectedId() const;
    // The value of the selected row in a column of the list.
    QString SelectedText(const QString &column) const;
    // How often the list was read (for the search timer's tests).
    int ReadCount() const { return FReads; }

    TSortedGridView *View() const { return FView; }
    QTableView *Grid() const { return FGrid; }
    TGridSearchPanel *SearchPanel() const { return FSearch; }
    QLabel *Title() const { return FTitle; }
    QToolBar *ToolBar() const { return FBar; }
    QAction *AkcOk() const { return FAkcOk; }
    QAction *AkcCancel() const { return FAkcCancel; }
    QAction *AkcCustomerOpen() const { return FAkcOpen; }
    QAction *AkcCustomerAdd() const { return FAkcAdd; }
    QAction *AkcCustomerEdit() const { return FAkcEdit; }
    QAction *AkcCustomerDel() const { return FAkcDel; }
    QAction *AkcChanceAdd() const { return FAkcChance; }
    QAction *AkcCustomerSearch() const { return FAkcSearch; }
    // The pop-up menu of the selected row, null where the window offers none.
    // The caller owns it.
    QMenu *MakePopupMenu();

public Q_SLOTS:
    void OkClick();
    void OpenClick();
    void AddClick();
    void EditClick();
    void DeleteClick();
    void ChanceClick();

protected:
    bool event(QEvent *e) override;
    void changeEvent(QEvent *e) override;

private:
    void Retranslate();
    void RowDoubleClicked();
    void ShowPopup(const QPoint &at);

    TCustomerListContext FContext;
    bool FPicking;
    int FReads = 0;
    TSortedGridView *FView = nullptr;
    QToolBar *FBar = nullptr;
    QLabel *FTitle = nullptr;
    QTableView *FGrid = nullptr;
    TGridSearchPanel *FSearch = nullptr;
    QAction *FAkcAdd = nullptr;
    QAction *FAkcEdit = nullptr;
    QAction *FAkcDel = nullptr;
    QAction *FAkcOpen = nullptr;
    QAction *FAkcChance = nullptr;
    QAction *FAkcSearch = nullptr;
    QAction *FOkSeparator = nullptr;
    QAction *FAkcOk = nullptr;
    QAction *FAkcCancel = nullptr;
};
