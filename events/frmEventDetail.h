#pragma once
// The edit window of one event: its type, date and time, status, order
// number and description on the tab "Dane", and on "Przypisania" the users,
// scales, customers and producers it is assigned to with its contact
// person. Modal, one at a time. The opening mode says where it was opened
// from and locks the assignment lists that window owns
// (zorEventEditMode). An event is assigned either to scales or to
// customers and producers: while a scale is listed, the party lists are
// closed. Users of types 1 and 3 who are not the author may change an
// event they are assigned to but not its assignments, and see any other
// read-only; a limited-access user who is not assigned may not keep it
// open.

#include "modEventTypes.h"
#include "zorScaleWindowContext.h"

#include <QDialog>
#include <QList>

#include <memory>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTimeEdit;
class TEvent;
class TEventAssignBox;

class TFormEventDetail : public QDialog {
    Q_OBJECT
public:
    // Opens the window modally unless one is open (then nothing happens and
    // the answer is false). For a new event (eventId 0) the caller has set
    // the chosen records of the managers first. True when the event was
    // saved.
    static bool Execute(QWidget *parent, const TScaleWindowContext &context, int mode, qint32 eventId);
    // The window open now, null when none.
    static TFormEventDetail *Current();

    TFormEventDetail(const TScaleWindowContext &context, int mode, qint32 eventId, QWidget *parent = nullptr);
    ~TFormEventDetail() override;

    qint32 EventId() const { return FEventId; }
    int Mode() const { return FMode; }
    // The loaded event (null for a new one).
    const TEvent *Event() const { return FEvent.get(); }
    bool IsReservedType() const { return FReserved; }
    bool IsReadOnly() const { return FReadOnly; }
    // The user may not keep the window open: it says so and closes when shown.
    bool RefusesUser() const { return FRefuse; }
    // The id the last successful save returned (0 before).
    qint32 SavedEventId() const { return FSavedEventId; }
    // The ids of the selected combo entries (0 when none).
    qint32 SelectedTypeId() const;
    qint32 SelectedStatusId() const;
    qint32 SelectedContactId() const;

    QTabWidget *Tabs() const { return FTabs; }
    QComboBox *CmbType() const { return FType; }
    QPushButton *BtnType() const { return FTypeButton; }
    QDateEdit *DtpDate() const { return FDate; }
    QTimeEdit *DtpTime() const { return FTime; }
    QComboBox *CmbStatus() const { return FStatus; }
    QPushButton *BtnStatus() const { return FStatusButton; }
    QLineEdit *EdtOrderNumber() const { return FOrder; }
    QPlainTextEdit *EdtDescription() const { return FDescription; }
    TEventAssignBox *Users() const { return FUsers; }
    TEventAssignBox *Scales() const { return FScales; }
    TEventAssignBox *Customers() const { return FCustomers; }
    TEventAssignBox *Producers() const { return FProducers; }
    QComboBox *CmbContact() const { return FContact; }
    QPushButton *BtnOk() const { return FOk; }
    QPushButton *BtnCancel() const { return FCancel; }

public Q_SLOTS:
    void OkClick();
    // The scale list picking a scale (nothing while a picking list is open).
    void AddScaleClick();
    // Take the record the picking windows left in the managers: the scale
    // manager's selected scale (with its customer and producer), the user
    // manager's chosen user, the customer and producer managers' selected
    // parties. A record of id 0 adds nothing.
    void TakeChosenScale();
    void TakeChosenUser();
    void TakeChosenCustomer();
    void TakeChosenProducer();
    // Remove the selected item after a question.
    void DeleteUserClick();
    void DeleteScaleClick();
    void DeleteCustomerClick();
    void DeleteProducerClick();
    // After the type (status) list in choosing mode: chosen, the entry of the
    // event manager's LastSavedTypeId (LastSavedStatusId) is selected, else
    // the one selected before.
    void TakeChosenType(bool chosen, qint32 previousId);
    void TakeChosenStatus(bool chosen, qint32 previousId);

protected:
    void showEvent(QShowEvent *e) override;
    void changeEvent(QEvent *e) override;

private:
    void BuildWidgets();
    void LoadNew();
    void LoadExisting();
    // Reads the event again after a save refused for a change made
    // meanwhile, and shows it.
    void Reload();
    void ApplyRights();
    // Shows and enables the list buttons from the mode, the type, the
    // rights and the scale rule.
    void ApplyLocks();
    void Retranslate();
    void FillTypes(bool includeReserved, qint32 idToSelect);
    void FillStatuses(qint32 idToSelect);
    void ReloadContacts(qint32 idToSelect);
    void DeleteFrom(TEventAssignBox *box, const QString &question, bool contactsFollow);
    bool LockedByMode(const TEventAssignBox *box) const;

    TScaleWindowContext FContext;
    int FMode;
    qint32 FEventId;
    std::unique_ptr<TEvent> FEvent;
    bool FReserved = false;
    bool FAssignLocked = false; // not the author, but assigned: data only
    bool FReadOnly = false;     // not the author and not assigned
    bool FRefuse = false;       // limited access and not assigned
    bool FLoadFailed = false;
    bool FRefusalShown = false;
    qint32 FSavedEventId = 0;
    // Copies of the manager's lists: line i of each combo.
    QList<TEventType> FTypes;
    QList<TEventStatus> FStatuses;
    QList<TEventContact> FContacts;

    QTabWidget *FTabs = nullptr;
    QComboBox *FType = nullptr;
    QPushButton *FTypeButton = nullptr;
    QDateEdit *FDate = nullptr;
    QTimeEdit *FTime = nullptr;
    QComboBox *FStatus = nullptr;
    QPushButton *FStatusButton = nullptr;
    QLineEdit *FOrder = nullptr;
    QPlainTextEdit *FDescription = nullptr;
    TEventAssignBox *FUsers = nullptr;
    TEventAssignBox *FScales = nullptr;
    TEventAssignBox *FCustomers = nullptr;
    TEventAssignBox *FProducers = nullptr;
    QComboBox *FContact = nullptr;
    QPushButton *FOk = nullptr;
    QPushButton *FCancel = nullptr;
    QLabel *FLabelType = nullptr;
    QLabel *FLabelDate = nullptr;
    QLabel *FLabelStatus = nullptr;
    QLabel *FLabelOrder = nullptr;
    QLabel *FLabelDescription = nullptr;
    QLabel *FLabelContact = nullptr;
};
