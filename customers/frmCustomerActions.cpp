// The party window's actions on the party, its addresses, contacts, events
// and scales, and which of them the selection allows.

#include "frmCustomer.h"

#include "frmAddressDetail.h"
#include "frmAppMessages.h"
#include "frmContactDetail.h"
#include "frmCustChanceDetail.h"
#include "frmCustomerDetail.h"
#include "frmScaleDetail.h"
#include "modCustomer.h"
#include "modCustomerManager.h"
#include "modEventManager.h"
#include "modScaleManager.h"
#include "modUserManager.h"
#include "zorButtonColumn.h"
#include "zorEventPrint.h"
#include "zorEventWindows.h"
#include "zorNotify.h"
#include "zorMapWindows.h"
#include "zorResources.h"
#include "zorRights.h"
#include "zorUserWindows.h"

#include <QAction>
#include <QTreeWidget>

namespace {
// Actions whose windows are still to come: they stay disabled.
const QStringList Waiting = {};
} // namespace

// Sets every action's enabled state from the current selection. A missing party or a restricted
// user turns all of them off, and the slots below that first check their own action's isEnabled
// then do nothing.
void TFormCustomer::UpdateActions()
{
    if (!FExists || FRestricted) {
        for (QAction *a : FActions)
            a->setEnabled(false);
        return;
    }
    // Address, contact and scale selections are indexes that start at 0, with -1 for none, while
    // the event selection is an id with 0 for none; hence >= 0 for the indexes and > 0 for the
    // event.
    const bool address = SelectedAddress() >= 0;
    const bool contact = SelectedContact() >= 0;
    const bool event = SelectedEventId() > 0;
    const bool scale = SelectedScale() >= 0;
    // A chance's window has no scales, so every scale action stays off there, even for the add
    // action that needs no selection.
    const bool scales = !IsChance();
    // Each pair is an action's object name and whether the selection allows it. The data and add
    // actions need no selection. Showing an address on the map also needs a registered map opener.
    const std::pair<const char *, bool> states[] = {
        {"AkcDataEdit", true},
        {"AkcAddressAdd", true},
        {"AkcAddressEdit", address},
        {"AkcAddressDel", address},
        {"AkcAddressShowOnMap", address && zorMapWindows::HasOpener()},
        {"AkcContractAdd", true},
        {"AkcContactEdit", contact},
        {"AkcContactDel", contact},
        {"AkcEventsAdd", true},
        {"AkcEventsEdit", event},
        {"AkcEventsDel", event},
        {"AkcEventShowWindow", event},
        {"AkcEventPrint", event},
        {"AkcScaleAdd", scales},
        {"AkcScaleEdit", scales && scale},
        {"AkcScaleDel", scales && scale},
        {"AkcScaleShowWindow", scales && scale},
    };
    // An action whose name is listed in Waiting stays disabled whatever the selection allows.
    for (const auto &[name, on] : states)
        Action(name)->setEnabled(on && !Waiting.contains(QLatin1String(name)));
}

// --- The party

void TFormCustomer::DataEditClick()
{
    // A chance's party opens the chance data dialog. Any other party opens the party dialog only
    // when it is a customer or a producer; other party types open nothing.
    const qint32 type = FCustomer->PartyType;
    if (!Action("AkcDataEdit")->isEnabled())
        return;
    if (IsChance()) {
        TFormCustChanceDetail::ShowModal(FContext.Customers, FChances, FContext.User.Id, FContext.User.UserType,
                                         FContext.Receiver, FCustomer->Id, this);
        return;
    }
    if (type != zorPartyType::Customer && type != zorPartyType::Producer)
        return;
    // The saved data come back through the change notification.
    TFormCustomerDetail::ShowModal(Manager(), FContext.User.Id, FContext.User.UserType, FContext.Receiver,
                                   FCustomer->Id, this);
}

// Lets the user pick the party's new author from the user list, starting at the current author,
// and saves it through the party at once. A cancelled choice changes nothing, and only a
// successful save refreshes the data tab.
void TFormCustomer::NewAuthorClick()
{
    if (!Action("AkcNewAuthor")->isEnabled() || !FContext.Users)
        return;
    TUser chosen;
    if (!zorUserWindows::ChooseUser(FContext.Users, FCustomer->AuthorId, FContext.Receiver, this, chosen))
        return;
    if (!FCustomer->ChangeAuthor(chosen.Id, chosen.FirstName, chosen.LastName)) {
        ShowErrorMessage(strtxt_SaveFailed);
        return;
    }
    ShowData();
}

// --- Addresses

void TFormCustomer::AddressAddClick()
{
    if (!Action("AkcAddressAdd")->isEnabled())
        return;
    // Id 0 makes the dialog create a new address. When it is accepted, the tab is reread and the
    // address whose id the party holds in LastAddressId is selected; a cancelled dialog rereads
    // nothing.
    if (TFormAddressDetail::ShowModal(FContext.Customers, FCustomer.get(), FContext.Receiver, 0, this))
        ReloadAddresses(FCustomer->LastAddressId);
}

void TFormCustomer::AddressEditClick()
{
    const int index = SelectedAddress();
    // The index is checked first, so Addresses[index] is only read for a real selection.
    if (index < 0 || !Action("AkcAddressEdit")->isEnabled())
        return;
    // The tab follows the change notification.
    TFormAddressDetail::ShowModal(FContext.Customers, FCustomer.get(), FContext.Receiver,
                                  FCustomer->Addresses[index].Id, this);
}

void TFormCustomer::AddressDelClick()
{
    const int index = SelectedAddress();
    if (index < 0 || !Action("AkcAddressDel")->isEnabled())
        return;
    // The address is copied, so its id and type name stay usable through the question and the
    // delete call.
    const TAddressCust address = FCustomer->Addresses[index];
    // Head office and scale installation addresses are refused, each with its own message, before
    // any question is asked.
    if (address.AddressTypeId == zorAddressType::HeadOffice) {
        ShowErrorMessage(strtxtCustomerAddress_032);
        return;
    }
    if (address.AddressTypeId == zorAddressType::ScaleInstallation) {
        ShowErrorMessage(strtxtCustomerAddress_033);
        return;
    }
    if (!AskConfirmation(zorFormat(strtxtCustomerAddress_020, address.AddressTypeName)))
        return;
    // A failed delete rereads the tab keeping the former selection, so the list shows the server's
    // state. A successful one rereads with nothing selected.
    if (!FCustomer->DeleteAddress(address.Id)) {
        ShowErrorMessage(strtxtCustomerAddress_021);
        ReloadAddresses(Keep);
        return;
    }
    ReloadAddresses(-1);
}

// --- Contacts

void TFormCustomer::ContactAddClick()
{
    if (!Action("AkcContractAdd")->isEnabled())
        return;
    // Same as for addresses: id 0 adds a contact, and an accepted dialog rereads the tab selecting
    // the party's LastContactId.
    if (TFormContactDetail::ShowModal(FContext.Customers, FCustomer.get(), FContext.Receiver, 0, this))
        ReloadContacts(FCustomer->LastContactId);
}

void TFormCustomer::ContactEditClick()
{
    const int index = SelectedContact();
    if (index < 0 || !Action("AkcContactEdit")->isEnabled())
        return;
    TFormContactDetail::ShowModal(FContext.Customers, FCustomer.get(), FContext.Receiver, FCustomer->Contacts[index].Id,
                                  this);
}

void TFormCustomer::ContactDelClick()
{
    const int index = SelectedContact();
    if (index < 0 || !Action("AkcContactDel")->isEnabled())
        return;
    // Copied, so the name and id outlive the confirmation dialog.
    const TContactCust contact = FCustomer->Contacts[index];
    if (!AskConfirmation(zorFormat(strtxtCustomerContact_007, contact.DisplayName())))
        return;
    if (!FCustomer->DeleteContact(contact.Id)) {
        ShowErrorMessage(strtxtCustomerContact_008);
        ReloadContacts(Keep);
        return;
    }
    // Unlike addresses, the contacts tab is not reread here; it is left to the deletion
    // notification posted to the receiver.
    zorPostMessage(FContext.Receiver, WM_RECORD_DELETED, enContact, contact.Id);
}

// --- Events

void TFormCustomer::EventAddClick()
{
    // The event editor is opened without arguments for party or user. So first the scale selection
    // is cleared, the logged-in user is made the chosen one, this party is made the selected one
    // in its own kind's manager, and the other kind's selection is cleared.
    if (!Action("AkcEventsAdd")->isEnabled() || !FContext.Users)
        return;
    // A new event of this party and the logged-in user, without a scale.
    if (FContext.Scales)
        FContext.Scales->SetSelectedScale(0, 0, QString(), QString(), QString(), QString(), 0);
    FContext.Users->SetChosenUser(FContext.User.Id, FContext.User.FirstName, FContext.User.LastName);
    const bool producer = FCustomer->PartyType == zorPartyType::Producer;
    TCustomerManager *own = producer ? FContext.Producers : FContext.Customers;
    TCustomerManager *other = producer ? FContext.Customers : FContext.Producers;
    if (own)
        own->SetSelectedCustomer(FCustomer->Id, FCustomer->Name);
    if (other)
        other->SetSelectedCustomer(0, QString());
    // Id 0 opens the editor for a new event, in the mode of the party's kind.
    zorEventWindows::EditEvent(producer ? zorEventEditMode::FromProducer : zorEventEditMode::FromCustomer, 0);
}

void TFormCustomer::EventEditClick()
{
    if (const qint32 id = SelectedEventId(); id > 0 && Action("AkcEventsEdit")->isEnabled())
        zorEventWindows::EditEvent(FCustomer->PartyType == zorPartyType::Producer ? zorEventEditMode::FromProducer
                                                                                  : zorEventEditMode::FromCustomer,
                                   id);
}

void TFormCustomer::EventDelClick()
{
    // The selected event is looked up among the party's loaded events, and an id not found there
    // does nothing. A user who may not delete records of that event's author gets a warning and no
    // question.
    const qint32 id = SelectedEventId();
    if (id <= 0 || !FContext.Events || !Action("AkcEventsDel")->isEnabled())
        return;
    const TEventSimple *event = nullptr;
    for (const TEventSimple &e : FCustomer->Events) {
        if (e.Id == id)
            event = &e;
    }
    if (!event)
        return;
    if (!zorRights::MayDeleteRecord(FContext.User.UserType, FContext.User.Id, event->AuthorId)) {
        ShowWarningMessage(strtxtEventDelete_003);
        return;
    }
    // The type name is kept for both the question and the failure message.
    const QString typeName = event->TypeName;
    if (!AskConfirmation(zorFormat(strtxtEventDelete_001, typeName)))
        return;
    if (!FContext.Events->DeleteEvent(id)) {
        ShowErrorMessage(zorFormat(strtxtEventDelete_002, typeName));
        return;
    }
    // The list follows the posted deletion notification. A failed delete only shows the message
    // and rereads nothing.
    zorPostMessage(FContext.Receiver, WM_RECORD_DELETED, enEvent, id);
}

void TFormCustomer::EventShowClick()
{
    // Instead of the action's state, this slot checks FRestricted directly: restricted users open
    // no event window.
    if (const qint32 id = SelectedEventId(); id > 0 && !FRestricted)
        zorEventWindows::OpenEventWindow(id);
}

// Prints the report of the loaded event with the selected id through the events manager. It does
// nothing without a selection, without an events manager, or for a restricted user.
void TFormCustomer::EventPrintClick()
{
    const qint32 id = SelectedEventId();
    if (id <= 0 || !FContext.Events || FRestricted)
        return;
    for (const TEventSimple &e : FCustomer->Events) {
        if (e.Id == id)
            zorEventPrint::PrintEventReport(*FContext.Events, e, this);
    }
}

// --- Scales

void TFormCustomer::ScaleAddClick()
{
    if (!Action("AkcScaleAdd")->isEnabled())
        return;
    // As for a new event, this party becomes the selected one of its own kind's manager and the
    // other kind's selection is cleared before the dialog for a new scale (id 0) runs.
    const bool producer = FCustomer->PartyType == zorPartyType::Producer;
    TCustomerManager *own = producer ? FContext.Producers : FContext.Customers;
    TCustomerManager *other = producer ? FContext.Customers : FContext.Producers;
    if (own)
        own->SetSelectedCustomer(FCustomer->Id, FCustomer->Name);
    if (other)
        other->SetSelectedCustomer(0, QString());
    TFormScaleDetail detail(FContext, 0, this);
    detail.exec();
}

void TFormCustomer::ScaleEditClick()
{
    const int index = SelectedScale();
    if (index < 0 || !Action("AkcScaleEdit")->isEnabled())
        return;
    // The scale dialog runs modally on the stack, and no tab is reread here afterwards.
    TFormScaleDetail detail(FContext, FCustomer->Scales[index].Id, this);
    detail.exec();
}

void TFormCustomer::ScaleDelClick()
{
    const int index = SelectedScale();
    if (index < 0 || !FContext.Scales || !Action("AkcScaleDel")->isEnabled())
        return;
    // Copied, so the type name can still be shown if the delete fails.
    const TScaleSimple scale = FCustomer->Scales[index];
    if (!AskConfirmation(zorFormat(strtxtScaleDelete_001, scale.TypeName)))
        return;
    if (!FContext.Scales->DeleteScale(scale.Id)) {
        ShowErrorMessage(zorFormat(strtxtScaleDelete_002, scale.TypeName));
        return;
    }
    // The scales tab follows the posted deletion notification.
    zorPostMessage(FContext.Receiver, WM_RECORD_DELETED, enScale, scale.Id);
}

void TFormCustomer::ScaleShowClick()
{
    const int index = SelectedScale();
    if (index >= 0 && Action("AkcScaleShowWindow")->isEnabled())
        zorScaleWindows::OpenScaleWindow(FCustomer->Scales[index].Id);
}
