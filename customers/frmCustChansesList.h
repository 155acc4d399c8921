#pragma once
// The list of sales chances: a child window of the main window (one at a
// time) from which chances are added, edited, opened, deleted, handed to
// limited-access users and turned into customers. "Refresh" lists the
// logged-in user's chances; the search and "show all" list every chance
// (a limited-access user only those configured for him). Column titles
// sort the list. Users and administrators have a pop-up menu.

#include "zorScaleWindowContext.h"

#include <QWidget>

class QAction;
class QLabel;
class QMenu;
class QTableView;
class TChanceManager;
class TGridSearchPanel;
class TSortedGridView;

class TFormCustChansesList : public QWidget {
    Q_OBJECT
public:
    static constexpr const char *WindowName = "TFormCustChansesList";
    // The size of the list procedure's search parameter.
    static constexpr int SearchMaxLength = 30;
    enum TColumn { ColIcon, ColName, ColType, ColChance, ColPhone, ColEmail, ColWww, ColFax, ColAuthor, ColumnCount };

    TFormCustChansesList(const TScaleWindowContext &context, TChanceManager *chances, QWidget *parent = nullptr);
    ~TFormCustChansesList() override;

    QTableView *Grid() const { return FGrid; }
    TSortedGridView *View() const { return FView; }
    TGridSearchPanel *SearchPanel() const { return FSearch; }
    // The pop-up menu; null for a limited-access user.
    QMenu *PopupMenu() const { return FPopup; }
    QAction *Action(const char *name) const;
    // The grid's current chance (0: none) and putting the cursor on one.
    qint32 CurrentId() const;
    bool SelectId(qint32 id);
    // The window list's caption.
    QString ListCaption() const;

public Q_SLOTS:
    void RefreshClick();   // AkcCustomerRefreshList: the logged-in user's chances
    void ShowAllClick();   // actShowAllChances and the search timer
    void AddClick();       // AkcCustomerAdd
    void EditClick();      // AkcCustomerEdit
    void OpenClick();      // AkcCustomer (and a double click)
    void DeleteClick();    // AkcCustomerDel
    void AddToCustClick(); // AkcCustomerAddToCust
    // Adds the current chance to a limited-access user's configuration.
    void AssignToUser(qint32 userId);

protected:
    void changeEvent(QEvent *e) override;

private:
    void Retranslate();
    void FillUserMenu();
    void Reopen(qint32 userId, qint32 keepId);
    QString CurrentText(const char *column) const;

    TScaleWindowContext FContext;
    TChanceManager *FChances;
    QLabel *FTitle = nullptr;
    QTableView *FGrid = nullptr;
    TSortedGridView *FView = nullptr;
    TGridSearchPanel *FSearch = nullptr;
    QMenu *FPopup = nullptr;
    QMenu *FUserMenu = nullptr;
    QList<QAction *> FActions;
};
