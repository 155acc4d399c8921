#pragma once
// The party window: a child window of the main window for one customer or
// producer (its tag is the party id) with five tabs, its data, addresses,
// contact persons, events and scales, from which everything about the
// party is reached. Addresses, contacts and scales are columns of buttons
// with the selected one's details beside them. It follows the change
// notifications the main window passes on, reading again only the tabs a
// change concerns, and closes when its party is deleted.

#include "zorScaleWindowContext.h"

#include <QStringList>
#include <QWidget>

#include <memory>

class QAction;
class QLabel;
class QPlainTextEdit;
class QTabWidget;
class QToolBar;
class QTreeWidget;
class TButtonColumn;
class TCustomer;
class TChanceManager;
class TCustomerManager;

class TFormCustomer : public QWidget {
    Q_OBJECT
public:
    enum TTab { TabData, TabAddresses, TabContacts, TabEvents, TabScales, TabCount };
    enum TEventColumn { ColDate, ColType, ColStatus, ColDescription, ColFile, EventColumnCount };
    // The reload key that selects again the item selected before.
    static constexpr qint32 Keep = -2;
    static constexpr const char *WindowName = "TFormCustomer";

    TFormCustomer(const TScaleWindowContext &context, qint32 partyId, QWidget *parent = nullptr);
    ~TFormCustomer() override;

    // A sales chance's window (TFormChance): its party is a TChanceCustomer
    // with the chance and source on the data tab, it has no scales, its data
    // window is the chance data window, and it closes when the chance
    // becomes a customer.
    bool IsChance() const { return FChances != nullptr; }
    TChanceManager *Chances() const { return FChances; }

    qint32 PartyId() const;
    TCustomer &Customer() const { return *FCustomer; }
    // The manager of the party's kind (customers or producers).
    TCustomerManager *Manager() const;
    // False when the party could not be read (deleted elsewhere).
    bool Exists() const { return FExists; }
    // The window list's caption ("Customer - name" / "Producer - name").
    QString ListCaption() const;
    // A limited-access user outside the party's configuration sees only its
    // data and scales and may change nothing.
    bool Restricted() const { return FRestricted; }

    // Indexes into the party's Addresses, Contacts and Scales; -1: none.
    int SelectedAddress() const;
    int SelectedContact() const;
    int SelectedScale() const;
    // The selected event's id, 0 when none.
    qint32 SelectedEventId() const;

    // Reread a tab from the server and select the item of that id (Keep:
    // the one selected before; -1 or an id not listed: none).
    void ReloadAddresses(qint32 key);
    void ReloadContacts(qint32 key);
    void ReloadEvents(qint32 key);
    void ReloadScales(qint32 key);
    // Rereads everything (the tree refresh): the party, its data, then
    // every list with nothing selected.
    void ReloadAll();

    // A change notification as the main window passes it on.
    void HandleNotification(int msg, int entity, qint32 id);
    // What the notifications read again, in order ("Load", "MainAddress",
    // "CustType", "Addresses", "Contacts", "Events", "Scales", "Close");
    // taken by tests.
    QStringList TakeReloads();

    QTabWidget *Tabs() const { return FTabs; }
    TButtonColumn *AddressButtons() const { return FAddresses; }
    TButtonColumn *ContactButtons() const { return FContacts; }
    TButtonColumn *ScaleButtons() const { return FScales; }
    QTreeWidget *EventList() const { return FEvents; }
    // The details panels beside the button columns.
    QWidget *AddressDetails() const { return FAddressDetails; }
    QWidget *ContactDetails() const { return FContactDetails; }
    QWidget *ScaleDetails() const { return FScaleDetails; }
    // A value label by its object name (e.g. "DataName", "AddressStreet").
    QLabel *Label(const QString &name) const;
    QAction *Action(const char *name) const;

public Q_SLOTS:
    void DataEditClick();
    void NewAuthorClick();
    void AddressAddClick();
    void AddressEditClick();
    void AddressDelClick();
    void ContactAddClick();
    void ContactEditClick();
    void ContactDelClick();
    void EventAddClick();
    void EventEditClick();
    void EventDelClick();
    void EventShowClick();
    void EventPrintClick();
    void ScaleAddClick();
    void ScaleEditClick();
    void ScaleDelClick();
    void ScaleShowClick();

protected:
    // chances: the chance manager for a chance's window, null for a party's.
    TFormCustomer(const TScaleWindowContext &context, TChanceManager *chances, qint32 partyId, QWidget *parent);
    bool event(QEvent *e) override;
    void changeEvent(QEvent *e) override;

private:
    void BuildActions();
    QWidget *BuildDataTab();
    // A tab of a button column with the selected item's details (and,
    // when asked, its note under them).
    QWidget *BuildListTab(TButtonColumn *&column, QWidget *&details, const QStringList &fields, const char *toolbarName,
                          const QList<QAction *> &actions, QPlainTextEdit **note = nullptr);
    QWidget *BuildEventsTab();
    void Retranslate();
    void ApplyRights();
    void ShowData();
    void ShowAddress(int index);
    void ShowContact(int index);
    void ShowScale(int index);
    void FillEvents();
    void UpdateActions();
    void SetValue(const QString &name, const QString &value);
    void CloseWindow();
    void Log(const char *what) { FReloads << QLatin1String(what); }

    TScaleWindowContext FContext;
    TChanceManager *FChances = nullptr;
    std::unique_ptr<TCustomer> FCustomer;
    bool FExists = false;
    bool FRestricted = false;
    QStringList FReloads;
    QTabWidget *FTabs = nullptr;
    QToolBar *FDataBar = nullptr;
    TButtonColumn *FAddresses = nullptr;
    TButtonColumn *FContacts = nullptr;
    TButtonColumn *FScales = nullptr;
    QWidget *FAddressDetails = nullptr;
    QWidget *FContactDetails = nullptr;
    QWidget *FScaleDetails = nullptr;
    QTreeWidget *FEvents = nullptr;
    QPlainTextEdit *FNote = nullptr;
    QPlainTextEdit *FContactNote = nullptr;
    QPlainTextEdit *FScaleNote = nullptr;
    QList<QLabel *> FLabels;
    QList<QAction *> FActions;
};

// The window of one sales chance: the party window in its chance mode.
class TFormChance : public TFormCustomer {
    Q_OBJECT
public:
    static constexpr const char *WindowName = "TFormChance";
    TFormChance(const TScaleWindowContext &context, TChanceManager *chances, qint32 chanceId,
                QWidget *parent = nullptr);
};
