#pragma once
// Which customers, producers or sales chances each user works with: the
// users on the left; for the selected user the parties configured for him
// and all the others, moved between the two lists by buttons and double
// clicks. The moves of every user stay in memory until OK saves them all
// in one go; a save that fails keeps nothing of it and the window stays.

#include <QDialog>

class QAction;
class QGroupBox;
class QLabel;
class QListWidget;
class QToolButton;
class QTreeView;
class TCustomerManager;
class TUserCustConfig;
class TUserCustConfigList;

class TFormUsrCustConfig : public QDialog {
    Q_OBJECT
public:
    enum TMode { ModeCustomers, ModeProducers, ModeChances };

    // manager: the producers manager for producers, else the customers one.
    TFormUsrCustConfig(TCustomerManager *manager, TMode mode, QWidget *parent = nullptr);
    ~TFormUsrCustConfig() override;

    // Opens the window modally; true when it closed with a save.
    static bool ShowModal(TCustomerManager *manager, TMode mode, QWidget *parent = nullptr);

    TMode Mode() const { return FMode; }
    // Whether the users and their parties were read in full.
    bool IsLoaded() const { return FLoaded; }
    TUserCustConfigList *Users() const { return FUsers; }
    // The selected user, null when none.
    TUserCustConfig *SelectedUser() const;
    void SelectUser(int row);

    QTreeView *ListUsers() const { return FUserView; }
    QListWidget *ListAssigned() const { return FAssigned; }
    QListWidget *ListOthers() const { return FOthers; }
    QGroupBox *GroupAssigned() const { return FGroupAssigned; }
    QGroupBox *GroupOthers() const { return FGroupOthers; }
    QLabel *LabelNote() const { return FNote; }
    QAction *AkcMoveToUsr() const { return FAkcMoveToUsr; }
    QAction *AkcMoveToRest() const { return FAkcMoveToRest; }
    QAction *AkcMoveAllToUsr() const { return FAkcMoveAllToUsr; }
    QAction *AkcMoveAllToRest() const { return FAkcMoveAllToRest; }
    QAction *AkcOk() const { return FAkcOk; }
    QAction *AkcCancel() const { return FAkcCancel; }

public Q_SLOTS:
    void MoveToUsr();
    void MoveToRest();
    void MoveAllToUsr();
    void MoveAllToRest();
    void OkClick();

protected:
    void changeEvent(QEvent *e) override;

private:
    void Retranslate();
    // Refills both lists from the selected user's object.
    void Rebuild();
    // Assign (toUser) or unassign the parties of the list's items.
    void MoveItems(const QList<class QListWidgetItem *> &items, bool toUser);

    TCustomerManager *FManager;
    TMode FMode;
    bool FLoaded = false;
    TUserCustConfigList *FUsers = nullptr;
    QTreeView *FUserView = nullptr;
    QGroupBox *FGroupUsers = nullptr;
    QGroupBox *FGroupAssigned = nullptr;
    QGroupBox *FGroupOthers = nullptr;
    QListWidget *FAssigned = nullptr;
    QListWidget *FOthers = nullptr;
    QLabel *FNote = nullptr;
    QAction *FAkcMoveToUsr = nullptr;
    QAction *FAkcMoveToRest = nullptr;
    QAction *FAkcMoveAllToUsr = nullptr;
    QAction *FAkcMoveAllToRest = nullptr;
    QAction *FAkcOk = nullptr;
    QAction *FAkcCancel = nullptr;
};
