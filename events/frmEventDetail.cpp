/*
 * A modal dialog that creates a new event or edits a stored one, with a data tab (type, date and
 * time, status, order number, description) and an assignments tab (users, scales, customers,
 * producers and a contact). Execute opens it only when no other detail dialog is registered, and
 * the constructor registers itself for that check. The constructor loads either defaults or the
 * stored event, then decides the user's rights, then the per-box locks. Each change to the
 * assignment lists edits copies of the box items through TEventManager helpers, then refills the
 * contact choices and reapplies the locks where a scale is involved. OkClick checks the input,
 * builds one TEventRecord, saves it, offers a reload when the record changed meanwhile, and on
 * success posts a notification before accepting.
 */
#include "frmEventDetail.h"

#include "frmAppMessages.h"
#include "frmScaleList.h"
#include "modCustomerManager.h"
#include "modEvent.h"
#include "modEventManager.h"
#include "modScaleManager.h"
#include "modUserManager.h"
#include "zorClock.h"
#include "zorConstants.h"
#include "zorCustomerWindows.h"
#include "zorEventAssignBox.h"
#include "zorEventCombos.h"
#include "zorEventDictActions.h"
#include "zorInputBehaviour.h"
#include "zorNotify.h"
#include "zorResources.h"
#include "zorUserWindows.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QTimeEdit>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// A function-local static holding the one open detail dialog; being a QPointer, it reads as null
// once that dialog object is destroyed.
QPointer<TFormEventDetail> &CurrentDetail()
{
    static QPointer<TFormEventDetail> current;
    return current;
}

// The narrow "..." button beside a combo. Auto-default is off so that Enter in the dialog does not
// press it. Its width is the text's advance plus 16 pixels of padding.
QPushButton *PickButton(QWidget *parent, const char *name)
{
    auto *b = new QPushButton(QStringLiteral("..."), parent);
    b->setObjectName(QLatin1String(name));
    b->setAutoDefault(false);
    b->setFixedWidth(b->fontMetrics().horizontalAdvance(QStringLiteral("...")) + 16);
    return b;
}

// Turns records into id/text pairs for an assignment box, in the records' order, formatting each
// one with the given function.
template <class T>
TAssignList AssignListOf(const QList<T> &records, QString (*text)(const T &))
{
    TAssignList list;
    for (const T &r : records)
        list.append(TSimpleRec{r.Id, text(r)});
    return list;
}

// A scale without a customer (or producer) leaves no empty line behind.
TAssignList WithoutEmpty(const TAssignList &list)
{
    TAssignList kept;
    // Any id of zero or less counts as empty. For example, {(5,"A"), (0,"")} keeps only (5,"A").
    for (const TSimpleRec &r : list)
        if (r.Id > 0)
            kept.append(r);
    return kept;
}

// Only ordinary and limited-access users are restricted by ApplyRights. Every other user type
// keeps full rights over any event.
bool MayChangeOthersOnly(qint32 userType)
{
    return userType == utUser || userType == utLimitedAccess;
}
} // namespace

// Null while no detail dialog exists.
TFormEventDetail *TFormEventDetail::Current()
{
    return CurrentDetail();
}

// Returns false without showing anything when a dialog is already registered or the context has no
// event manager. Otherwise it runs the dialog modally on the stack and returns true only when it
// was accepted, which OkClick does only after a successful save.
bool TFormEventDetail::Execute(QWidget *parent, const TScaleWindowContext &context, int mode, qint32 eventId)
{
    if (Current() || !context.Events)
        return false;
    TFormEventDetail w(context, mode, eventId, parent);
    return w.exec() == QDialog::Accepted;
}

// A non-positive id becomes 0 and means a new event. The order matters: loading fills the scale
// list and FEvent, ApplyRights sets the read-only and assignment flags, and ApplyLocks reads both.
// Retranslate runs last because the caption depends on FReadOnly and the loaded type name.
TFormEventDetail::TFormEventDetail(const TScaleWindowContext &context, int mode, qint32 eventId, QWidget *parent)
    : QDialog(parent), FContext(context), FMode(mode), FEventId(eventId > 0 ? eventId : 0)
{
    CurrentDetail() = this;
    setObjectName(QStringLiteral("TFormEventDetail"));
    setModal(true);
    setMinimumSize(560, 520);
    BuildWidgets();
    if (FEventId > 0)
        LoadExisting();
    else
        LoadNew();
    ApplyRights();
    ApplyLocks();

    connect(FOk, &QPushButton::clicked, this, &TFormEventDetail::OkClick);
    connect(FCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(FScales, &TEventAssignBox::AddClicked, this, &TFormEventDetail::AddScaleClick);
    // The picker reports whether something was chosen; TakeChosenType then refills the combo and
    // selects either the last saved type or the previous one.
    connect(FTypeButton, &QPushButton::clicked, this, [this] {
        const qint32 previous = SelectedTypeId();
        TakeChosenType(ShowEventTypeList(false, previous, FContext.Events, FContext.Receiver, this), previous);
    });
    connect(FStatusButton, &QPushButton::clicked, this, [this] {
        const qint32 previous = SelectedStatusId();
        TakeChosenStatus(ShowEventStatusList(false, previous, FContext.Events, FContext.Receiver, this), previous);
    });
    // TakeChosenUser reads the choice back from the users manager's ChosenUser.
    connect(FUsers, &TEventAssignBox::AddClicked, this, [this] {
        TUser chosen;
        if (zorUserWindows::ChooseUser(FContext.Users, 0, FContext.Receiver, this, chosen))
            TakeChosenUser();
    });
    // TakeChosenCustomer reads the choice back from the customer manager's SelectedCustomer;
    // producers below work the same way through their own manager.
    connect(FCustomers, &TEventAssignBox::AddClicked, this, [this] {
        qint32 id = 0;
        if (zorCustomerWindows::PickCustomer(FContext.Customers, this, id))
            TakeChosenCustomer();
    });
    connect(FProducers, &TEventAssignBox::AddClicked, this, [this] {
        qint32 id = 0;
        if (zorCustomerWindows::PickCustomer(FContext.Producers, this, id))
            TakeChosenProducer();
    });
    connect(FUsers, &TEventAssignBox::DeleteClicked, this, &TFormEventDetail::DeleteUserClick);
    connect(FScales, &TEventAssignBox::DeleteClicked, this, &TFormEventDetail::DeleteScaleClick);
    connect(FCustomers, &TEventAssignBox::DeleteClicked, this, &TFormEventDetail::DeleteCustomerClick);
    connect(FProducers, &TEventAssignBox::DeleteClicked, this, &TFormEventDetail::DeleteProducerClick);
    // Sets every visible text, including the caption.
    Retranslate();
}

// Clears the registration only while it still points to this dialog.
TFormEventDetail::~TFormEventDetail()
{
    if (CurrentDetail() == this)
        CurrentDetail() = nullptr;
}

// Two tabs are built. On the data tab the grid holds labels in column 0 and editors in column 1,
// with the description row and the editor column taking the extra space. Label buddies send
// mnemonic focus to their editors.
void TFormEventDetail::BuildWidgets()
{
    FTabs = new QTabWidget(this);
    FTabs->setObjectName(QStringLiteral("PageControl"));
    auto *data = new QWidget(FTabs);
    data->setObjectName(QStringLiteral("TabData"));
    auto *assign = new QWidget(FTabs);
    assign->setObjectName(QStringLiteral("TabAssignments"));
    FTabs->addTab(data, QString());
    FTabs->addTab(assign, QString());

    FType = new QComboBox(data);
    FType->setObjectName(QStringLiteral("CmbBoxType"));
    FTypeButton = PickButton(data, "BtnType");
    FStatus = new QComboBox(data);
    FStatus->setObjectName(QStringLiteral("CmbBoxStatus"));
    FStatusButton = PickButton(data, "BtnStatus");
    FDate = new QDateEdit(data);
    FDate->setObjectName(QStringLiteral("DtpDate"));
    FDate->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    FDate->setCalendarPopup(true);
    FTime = new QTimeEdit(data);
    FTime->setObjectName(QStringLiteral("DtpTime"));
    FTime->setDisplayFormat(QStringLiteral("HH:mm"));
    FOrder = new QLineEdit(data);
    FOrder->setObjectName(QStringLiteral("EdtSubiektNbr"));
    FOrder->setMaxLength(zorEvents::MaxOrderNumberLength);
    FDescription = TInputBehaviour::MakeNoteEdit(data, QStringLiteral("ReDescription"));

    FLabelType = new QLabel(data);
    FLabelDate = new QLabel(data);
    FLabelStatus = new QLabel(data);
    FLabelOrder = new QLabel(data);
    FLabelDescription = new QLabel(data);
    FLabelType->setBuddy(FType);
    FLabelDate->setBuddy(FDate);
    FLabelStatus->setBuddy(FStatus);
    FLabelOrder->setBuddy(FOrder);
    FLabelDescription->setBuddy(FDescription);

    auto *type = new QHBoxLayout;
    type->addWidget(FType, 1);
    type->addWidget(FTypeButton);
    auto *when = new QHBoxLayout;
    when->addWidget(FDate);
    when->addWidget(FTime);
    when->addStretch(1);
    auto *status = new QHBoxLayout;
    status->addWidget(FStatus, 1);
    status->addWidget(FStatusButton);
    auto *grid = new QGridLayout(data);
    int row = 0;
    grid->addWidget(FLabelType, row, 0);
    grid->addLayout(type, row++, 1);
    grid->addWidget(FLabelDate, row, 0);
    grid->addLayout(when, row++, 1);
    grid->addWidget(FLabelStatus, row, 0);
    grid->addLayout(status, row++, 1);
    grid->addWidget(FLabelOrder, row, 0);
    grid->addWidget(FOrder, row++, 1);
    grid->addWidget(FLabelDescription, row, 0, Qt::AlignTop);
    grid->addWidget(FDescription, row, 1);
    grid->setRowStretch(row, 1);
    grid->setColumnStretch(1, 1);

    // The four assignment boxes sit in a 2x2 grid, with the contact combo below them.
    FUsers = new TEventAssignBox(QStringLiteral("Users"), assign);
    FScales = new TEventAssignBox(QStringLiteral("Scales"), assign);
    FCustomers = new TEventAssignBox(QStringLiteral("Customers"), assign);
    FProducers = new TEventAssignBox(QStringLiteral("Producers"), assign);
    FContact = new QComboBox(assign);
    FContact->setObjectName(QStringLiteral("CmbBoxContact"));
    FLabelContact = new QLabel(assign);
    FLabelContact->setBuddy(FContact);
    auto *lists = new QGridLayout;
    lists->addWidget(FUsers, 0, 0);
    lists->addWidget(FScales, 0, 1);
    lists->addWidget(FCustomers, 1, 0);
    lists->addWidget(FProducers, 1, 1);
    auto *contact = new QHBoxLayout;
    contact->addWidget(FLabelContact);
    contact->addWidget(FContact, 1);
    auto *assignLayout = new QVBoxLayout(assign);
    assignLayout->addLayout(lists, 1);
    assignLayout->addLayout(contact);

    FOk = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), QString(), this);
    FOk->setObjectName(QStringLiteral("BtnOk"));
    FCancel = new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), QString(), this);
    FCancel->setObjectName(QStringLiteral("BtnCancel"));
    FOk->setAutoDefault(true);
    FCancel->setAutoDefault(true);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(FOk);
    buttons->addWidget(FCancel);
    auto *l = new QVBoxLayout(this);
    l->addWidget(FTabs, 1);
    l->addLayout(buttons);

    // Enter moves on: type, date, time, status, order number, description;
    // users, scales, customers, producers, contact, then OK.
    auto *input = TInputBehaviour::Install(this,
                                           {FType, FDate, FTime, FStatus, FOrder, FUsers->List(), FScales->List(),
                                            FCustomers->List(), FProducers->List(), FContact},
                                           FOk, FCancel);
    // The description is not in the list above, so this link puts it after the order number.
    input->SetNext(FOrder, FDescription);
}

// A new event starts at the current clock time, with no type or status preselected (id 0).
void TFormEventDetail::LoadNew()
{
    const QDateTime now = zorClock::Now();
    FDate->setDate(now.date());
    FTime->setTime(now.time());
    FillTypes(false, 0);
    FillStatuses(0);
    // A missing manager yields a default-constructed choice. Only one of customer or producer is
    // taken, and a selected customer wins.
    const TChosenCustomer customer = FContext.Customers ? FContext.Customers->SelectedCustomer : TChosenCustomer();
    const TChosenCustomer producer = FContext.Producers ? FContext.Producers->SelectedCustomer : TChosenCustomer();
    if (customer.Id > 0)
        FCustomers->SetItems({TSimpleRec{customer.Id, customer.Name}});
    else if (producer.Id > 0)
        FProducers->SetItems({TSimpleRec{producer.Id, producer.Name}});
    ReloadContacts(0);
    // TakeChosenScale adds the scale selected in the scale manager, may add its parties, and then
    // refills the contacts and locks again.
    if (FContext.Scales && FContext.Scales->SelectedScale().Id > 0)
        TakeChosenScale();
    if (FContext.Users && FContext.Users->ChosenUser().Id > 0)
        TakeChosenUser();
}

void TFormEventDetail::LoadExisting()
{
    // A fresh TEvent is made on each call, so Reload replaces the previous one.
    FEvent = std::make_unique<TEvent>(*FContext.Events);
    // On failure the fields below are still filled from whatever the TEvent holds.
    FLoadFailed = !FEvent->LoadEvent(FEventId);
    // Reserved types are listed in the type combo only for such a record, so that its type can be
    // shown and selected.
    FReserved = zorEventType::IsScaleRecord(FEvent->TypeId);
    FDate->setDate(FEvent->EventDate.date());
    FTime->setTime(FEvent->EventDate.time());
    FOrder->setText(FEvent->OrderNumber);
    FillTypes(FReserved, FEvent->TypeId);
    FillStatuses(FEvent->StatusId);
    FDescription->setPlainText(FEvent->Description);
    FUsers->SetItems(AssignListOf<TUserSimple>(FEvent->Users, &zorEvents::UserText));
    FScales->SetItems(AssignListOf<TScaleSimple>(FEvent->Scales, &zorEvents::ScaleText));
    FCustomers->SetItems(AssignListOf<TCustomerSimple>(FEvent->Customers, &zorEvents::PartyText));
    FProducers->SetItems(AssignListOf<TCustomerSimple>(FEvent->Producers, &zorEvents::PartyText));
    ReloadContacts(FEvent->ContactId);
    if (FReserved) {
        // The record of a scale owns these; only its status, contact and
        // people may change here.
        for (QWidget *w : QList<QWidget *>{FType, FTypeButton, FDate, FTime, FDescription, FOrder})
            w->setEnabled(false);
    }
    // With no event to save, OK is removed; showEvent then reports the failure and closes the
    // dialog.
    if (FLoadFailed) {
        FOk->setEnabled(false);
        FOk->hide();
    }
}

// Used after a save finds the record changed meanwhile. It discards everything typed, shows the
// stored state, and recomputes rights, locks and texts.
void TFormEventDetail::Reload()
{
    LoadExisting();
    ApplyRights();
    ApplyLocks();
    Retranslate();
    if (FLoadFailed)
        ShowErrorMessage(strtxt_LoadFailed);
}

// Applies only to a loaded existing event, and only to restricted user types who are not its
// author. An assigned user may still save but may not change assignments. Anyone else gets a
// read-only dialog without OK. For example, an ordinary user who is neither author nor assigned
// gets the read-only caption. A limited-access user is additionally refused: showEvent warns and
// closes the dialog.
void TFormEventDetail::ApplyRights()
{
    if (!FEvent || FLoadFailed)
        return;
    const TUser &user = FContext.User;
    if (!MayChangeOthersOnly(user.UserType) || FEvent->AuthorId == user.Id)
        return;
    if (FEvent->IsUserAssigned(user.Id)) {
        FAssignLocked = true;
        return;
    }
    FReadOnly = true;
    FRefuse = user.UserType == utLimitedAccess;
    FOk->setEnabled(false);
    FOk->hide();
}

// Opened from a user's window, only the users box is locked. Opened from a customer, producer or
// scale, the scales, customers and producers boxes are locked.
bool TFormEventDetail::LockedByMode(const TEventAssignBox *box) const
{
    if (box == FUsers)
        return FMode == zorEventEditMode::FromUser;
    return FMode == zorEventEditMode::FromCustomer || FMode == zorEventEditMode::FromProducer
           || FMode == zorEventEditMode::FromScale;
}

// Recomputed whenever the scale list may have changed, since a listed scale decides both the scale
// add button and the customer and producer boxes.
void TFormEventDetail::ApplyLocks()
{
    // Neither the assigned non-author nor a read-only window changes
    // assignments.
    const bool buttons = !FAssignLocked && !FReadOnly && !FLoadFailed;
    const bool scaleListed = !FScales->IsEmpty();
    auto lock = [](TEventAssignBox *box) {
        box->SetListEnabled(false);
        box->SetAddState(false, false);
        box->SetDeleteState(false, false);
    };

    if (LockedByMode(FUsers)) {
        lock(FUsers);
    } else {
        FUsers->SetListEnabled(true);
        // Users are picked from the user list in choosing mode.
        FUsers->SetAddState(buttons, FContext.Users != nullptr);
        FUsers->SetDeleteState(buttons, true);
    }

    if (LockedByMode(FScales)) {
        lock(FScales);
    } else {
        FScales->SetListEnabled(!FReserved);
        // Adding a scale is possible only while the list is empty. On a reserved scale record, the
        // scale box is disabled altogether.
        FScales->SetAddState(buttons && !scaleListed, !FReserved);
        FScales->SetDeleteState(buttons, !FReserved);
    }

    for (TEventAssignBox *party : {FCustomers, FProducers}) {
        // A listed scale locks customers and producers, matching OkClick, which drops them when
        // scales are present. Deleting that scale unlocks them again through DeleteScaleClick.
        if (LockedByMode(party) || scaleListed) {
            lock(party);
        } else {
            party->SetListEnabled(true);
            // Customers and producers are picked from the customer list.
            party->SetAddState(buttons, zorCustomerWindows::HasPicker());
            party->SetDeleteState(buttons, true);
        }
    }
}

void TFormEventDetail::Retranslate()
{
    // An existing event's caption carries its type name. The read-only format wraps the finished
    // caption.
    QString caption =
        FEventId > 0 ? zorFormat(strtxtEventDetail_005, FEvent ? FEvent->TypeName : QString()) : strtxtEventDetail_004;
    if (FReadOnly)
        caption = zorFormat(strtxtEventDetail_021, caption);
    setWindowTitle(caption);
    FTabs->setTabText(0, zorTr("TFormEventDetail.TabData"));
    FTabs->setTabText(1, zorTr("TFormEventDetail.TabAssignments"));
    FLabelType->setText(zorTr("TFormEventDetail.Type"));
    FLabelDate->setText(zorTr("TFormEventDetail.DateTime"));
    FLabelStatus->setText(zorTr("TFormEventDetail.Status"));
    FLabelOrder->setText(zorTr("TFormEventDetail.OrderNumber"));
    FLabelDescription->setText(zorTr("TFormEventDetail.Description"));
    FLabelContact->setText(zorTr("TFormEventDetail.Contact"));
    FUsers->setTitle(zorTr("TFormEventDetail.Users"));
    FScales->setTitle(zorTr("TFormEventDetail.Scales"));
    FCustomers->setTitle(zorTr("TFormEventDetail.Customers"));
    FProducers->setTitle(zorTr("TFormEventDetail.Producers"));
    for (TEventAssignBox *box : {FUsers, FScales, FCustomers, FProducers})
        box->SetButtonTexts(zorTr("TFormEventDetail.Add"), zorTr("TFormEventDetail.Delete"));
    FOk->setText(zorTr("TFormEventDetail.Ok"));
    FCancel->setText(zorTr("TFormEventDetail.Cancel"));
}

void TFormEventDetail::changeEvent(QEvent *e)
{
    // Runs on a language change, so all texts follow the new language.
    if (e->type() == QEvent::LanguageChange)
        Retranslate();
    QDialog::changeEvent(e);
}

void TFormEventDetail::showEvent(QShowEvent *e)
{
    // Every show returns to the data tab with focus on the type combo.
    QDialog::showEvent(e);
    FTabs->setCurrentIndex(0);
    FType->setFocus(Qt::OtherFocusReason);
    // The refusal or load failure is reported only once. The zero timer lets the message appear
    // over the shown dialog, and the later reject makes Execute return false.
    if ((FRefuse || FLoadFailed) && !FRefusalShown) {
        FRefusalShown = true;
        QTimer::singleShot(0, this, [this] {
            if (FLoadFailed)
                ShowErrorMessage(strtxt_LoadFailed);
            else
                ShowWarningMessage(strtxtCustChanses_019);
            QTimer::singleShot(10, this, &QDialog::reject);
        });
    }
}

void TFormEventDetail::FillTypes(bool includeReserved, qint32 idToSelect)
{
    // SelectedTypeId reads FTypes by combo index, so the combo and the list are refilled together
    // here to stay in step.
    zorEventCombos::LoadEventTypes(*FContext.Events, FType, includeReserved, idToSelect);
    FTypes = FContext.Events->EventTypes();
}

void TFormEventDetail::FillStatuses(qint32 idToSelect)
{
    zorEventCombos::LoadEventStatuses(*FContext.Events, FStatus, idToSelect);
    FStatuses = FContext.Events->EventStatuses();
}

void TFormEventDetail::ReloadContacts(qint32 idToSelect)
{
    // The contact choices depend on the listed scales, producers and customers, so every change to
    // those lists calls this. Passing 0 selects no particular contact.
    zorEventCombos::LoadEventContacts(*FContext.Events, FContact, FScales->Items(), idToSelect, FProducers->Items(),
                                      FCustomers->Items());
    FContacts = FContext.Events->EventContacts();
}

qint32 TFormEventDetail::SelectedTypeId() const
{
    // An index outside the list (for example -1 on an empty combo) yields 0, which OkClick treats
    // as no choice. The two functions below do the same.
    const int i = FType->currentIndex();
    return i >= 0 && i < FTypes.size() ? FTypes[i].Id : 0;
}

qint32 TFormEventDetail::SelectedStatusId() const
{
    const int i = FStatus->currentIndex();
    return i >= 0 && i < FStatuses.size() ? FStatuses[i].Id : 0;
}

qint32 TFormEventDetail::SelectedContactId() const
{
    const int i = FContact->currentIndex();
    return i >= 0 && i < FContacts.size() ? FContacts[i].Id : 0;
}

// --- Assignments -------------------------------------------------------------

void TFormEventDetail::AddScaleClick()
{
    // Nothing happens when the context has no scale manager.
    if (!FContext.Scales)
        return;
    // No second scale picker opens while one is visible anywhere in the application.
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && w->objectName() == QLatin1String(TFormScaleList::PickName))
            return;
    }
    // The picker opens in choosing mode, with the scale selected in the box preselected, or 0 when
    // no row is selected.
    const int selected = FScales->SelectedIndex();
    TFormScaleList list(FContext, true, selected >= 0 ? FScales->Items().at(selected).Id : 0, this);
    // On acceptance, TakeChosenScale reads the scale manager's SelectedScale.
    if (list.exec() == QDialog::Accepted)
        TakeChosenScale();
}

// Works on copies of all three lists, because adding a scale may also add its producer and
// customer. Entries with empty ids are dropped before the lists are shown again, and the contacts
// and locks follow.
void TFormEventDetail::TakeChosenScale()
{
    if (!FContext.Scales || FContext.Scales->SelectedScale().Id <= 0)
        return;
    TAssignList scales = FScales->Items();
    TAssignList producers = FProducers->Items();
    TAssignList customers = FCustomers->Items();
    TEventManager::AddChosenScaleToLists(FContext.Scales->SelectedScale(), scales, producers, customers);
    FScales->SetItems(scales);
    FProducers->SetItems(WithoutEmpty(producers));
    FCustomers->SetItems(WithoutEmpty(customers));
    ReloadContacts(0);
    ApplyLocks();
}

void TFormEventDetail::TakeChosenUser()
{
    // Users do not feed the contact choices, so unlike the other lists no contact reload follows.
    if (!FContext.Users || FContext.Users->ChosenUser().Id <= 0)
        return;
    TAssignList users = FUsers->Items();
    TEventManager::AddChosenUserToList(FContext.Users->ChosenUser(), users);
    FUsers->SetItems(users);
}

void TFormEventDetail::TakeChosenCustomer()
{
    if (!FContext.Customers || FContext.Customers->SelectedCustomer.Id <= 0)
        return;
    TAssignList customers = FCustomers->Items();
    TEventManager::AddChosenCustomerToList(FContext.Customers->SelectedCustomer, customers);
    FCustomers->SetItems(customers);
    ReloadContacts(0);
}

void TFormEventDetail::TakeChosenProducer()
{
    if (!FContext.Producers || FContext.Producers->SelectedCustomer.Id <= 0)
        return;
    TAssignList producers = FProducers->Items();
    TEventManager::AddChosenCustomerToList(FContext.Producers->SelectedCustomer, producers);
    FProducers->SetItems(producers);
    ReloadContacts(0);
}

// Does nothing without a selected row, or when the delete button is disabled or hidden, so a
// locked box ignores the signal. The question is formatted with the row's text. Only lists that
// feed the contact choices set contactsFollow.
void TFormEventDetail::DeleteFrom(TEventAssignBox *box, const QString &question, bool contactsFollow)
{
    const int i = box->SelectedIndex();
    if (i < 0 || !box->BtnDelete()->isEnabled() || box->BtnDelete()->isHidden())
        return;
    if (!AskConfirmation(zorFormat(question, box->Items().at(i).Text)))
        return;
    box->RemoveAt(i);
    if (contactsFollow)
        ReloadContacts(0);
}

void TFormEventDetail::DeleteUserClick()
{
    DeleteFrom(FUsers, strtxtUserDelete_003, false);
}

void TFormEventDetail::DeleteScaleClick()
{
    // Removing the scale can empty the list, which re-enables adding a scale and unlocks customers
    // and producers.
    DeleteFrom(FScales, strtxtScaleDelete_003, true);
    ApplyLocks();
}

void TFormEventDetail::DeleteCustomerClick()
{
    DeleteFrom(FCustomers, strtxtCustomerDelete_003, true);
}

void TFormEventDetail::DeleteProducerClick()
{
    DeleteFrom(FProducers, strtxtCustomerDelete_004, true);
}

void TFormEventDetail::TakeChosenType(bool chosen, qint32 previousId)
{
    // The type list is refilled after the picker whether or not something was chosen, without
    // reserved types. A choice selects the manager's last saved type; otherwise the previous type
    // is selected again.
    FillTypes(false, chosen ? FContext.Events->LastSavedTypeId : previousId);
}

void TFormEventDetail::TakeChosenStatus(bool chosen, qint32 previousId)
{
    // Same as for types: the last saved status after a choice, otherwise the previous one.
    FillStatuses(chosen ? FContext.Events->LastSavedStatusId : previousId);
}

// --- Saving ------------------------------------------------------------------

void TFormEventDetail::OkClick()
{
    // Guards against OK while it is disabled, as in a read-only dialog or after a failed load.
    if (!FOk->isEnabled())
        return;
    // Every checked field is on the data tab, so the tab is switched before the field gets focus.
    auto refuse = [this](const QString &text, QWidget *field) {
        ShowWarningMessage(text);
        FTabs->setCurrentIndex(0);
        SafeSetFocus(field);
    };
    if (SelectedTypeId() <= 0)
        return refuse(strtxtEventDetail_002, FType);
    if (SelectedStatusId() <= 0)
        return refuse(strtxtEventDetail_003, FStatus);
    const QString description = FDescription->toPlainText().trimmed();
    // A length equal to the limit is refused, so the longest accepted trimmed text is
    // MaxDescriptionLength - 1 characters.
    if (description.size() >= zorEvents::MaxDescriptionLength)
        return refuse(strtxt_NoteTooLong, FDescription);

    TEventRecord e;
    e.Id = FEventId;
    e.TypeId = SelectedTypeId();
    e.StatusId = SelectedStatusId();
    e.ContactId = SelectedContactId();
    // Date and time are combined into one local date-time.
    e.EventDate = QDateTime(FDate->date(), FTime->time());
    e.Description = description;
    e.OrderNumber = FOrder->text().trimmed();
    e.UserIds = zorEvents::Ids(FUsers->Items());
    e.ScaleIds = zorEvents::Ids(FScales->Items());
    // An event belongs either to scales or to customers and producers.
    if (e.ScaleIds.isEmpty()) {
        e.CustomerIds = zorEvents::Ids(FCustomers->Items());
        e.ProducerIds = zorEvents::Ids(FProducers->Items());
    }
    // A new event is the logged-in user's; a changed one keeps its author,
    // so that editing never hands over the author's rights.
    e.AuthorId = FEvent && FEventId > 0 ? FEvent->AuthorId : FContext.User.Id;
    // A new event starts at change count 0; a changed one carries the count it was loaded with.
    e.ChangeCount = FEvent && FEventId > 0 ? FEvent->ChangeCount : 0;

    // There are three outcomes: changed meanwhile (the user may reload the record, and the dialog
    // stays open), failed (the dialog stays open), or saved.
    const TOutcome saved = FContext.Events->SaveEvent(e);
    if (saved.Status == TOutcomeStatus::ChangedMeanwhile) {
        // Another workstation saved the event since it was loaded.
        if (AskReloadChangedRecord())
            Reload();
        return;
    }
    if (!saved) {
        // The window stays open with everything typed; the cause is in the log.
        ShowSaveFailure(saved.Status);
        return;
    }
    FSavedEventId = saved.Id;
    // The loaded event keeps the count the save returned.
    if (FEvent && FEventId > 0)
        FEvent->ChangeCount = saved.ChangeCount;
    // A changed event is announced under its own id, and a new one under the manager's last saved
    // event id.
    if (FEventId > 0)
        zorPostMessage(FContext.Receiver, WM_RECORD_CHANGED, enEvent, FEventId);
    else
        zorPostMessage(FContext.Receiver, WM_RECORD_ADDED, enEvent, FContext.Events->LastSavedEventId);
    accept();
}
