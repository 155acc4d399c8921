// The party window's reactions to change notifications: each rereads only
// the tabs the change concerns, keeping the selection where it can.

#include "frmCustomer.h"

#include "zorChildMessages.h"
#include "modChanceManager.h"
#include "modCustomer.h"
#include "zorNotify.h"

// Runs for every record notification that event() passes in and rereads only the tabs the record
// touches. Add and delete messages take at most one branch of their if/else chain. Change messages
// are split by entity.
void TFormCustomer::HandleNotification(int msg, int entity, qint32 id)
{
    // Returns before FCustomer is dereferenced, so a window whose party no longer exists ignores
    // every message.
    if (!FExists)
        return;
    TCustomer &c = *FCustomer;
    // A chance's window answers to the chance's code, a party's to its kind's.
    const bool thisParty =
        id == c.Id && (IsChance() ? entity == enChance : (entity == enCustomer || entity == enProducer));
    switch (msg) {
    case WM_RECORD_ADDED:
        // The chance's own Id is compared with a customer record's id, so a new customer carrying
        // that id ends the chance window before the event and scale branches are tried.
        if (IsChance() && entity == enCustomer && id == c.Id) {
            // The chance became a customer: this window would show a chance
            // that no longer exists.
            Log("Close");
            CloseWindow();
        } else if (entity == enEvent && c.OwnsEvent(id)) {
            ReloadEvents(Keep);
        } else if (entity == enScale && c.OwnsScale(id)) {
            // An added scale rereads the address tab as well as the scale tab, just as a changed
            // or deleted scale does.
            ReloadScales(Keep);
            ReloadAddresses(Keep);
        }
        break;
    case WM_RECORD_CHANGED:
        switch (entity) {
        case enCustomer:
        case enProducer:
        case enChance:
            if (thisParty) {
                Log("Load");
                // The party record is reloaded before ShowData, and the addresses are reread with
                // -1 rather than Keep.
                c.Load();
                ShowData();
                ReloadAddresses(-1);
            }
            break;
        case enSource:
            // SourceId exists only on TChanceCustomer, so the cast is reached only after
            // IsChance() holds.
            if (IsChance() && id == static_cast<const TChanceCustomer &>(c).SourceId) {
                Log("Load");
                c.Load();
                ShowData();
            }
            break;
        case enCustomerType:
            if (id == c.CustTypeId) {
                Log("CustType");
                c.LoadCustType();
                ShowData();
            }
            break;
        case enUser:
            if (id == c.AuthorId) {
                Log("Load");
                c.Load();
                ShowData();
            }
            break;
        case enContact:
            if (c.IsContact(id)) {
                // Addresses are reread only when one of them names the changed contact. The
                // contacts tab is reread for any contact of this party.
                const bool named = c.AddressHasContact(id);
                ReloadContacts(id);
                if (named)
                    ReloadAddresses(-1);
            }
            break;
        case enPosition:
            if (c.ContactUsesPosition(id))
                ReloadContacts(-1);
            break;
        case enAddress:
            // The three address checks are separate ifs, because one address can be the main
            // address, a listed address and a scale's address at once.
            if (id == c.MainAddressId) {
                Log("MainAddress");
                c.LoadMainAddress();
                ShowData();
            }
            if (c.IsAddress(id))
                ReloadAddresses(Keep);
            if (c.ScaleUsesAddress(id))
                ReloadScales(Keep);
            break;
        case enAddressType:
            if (c.AddressUsesType(id))
                ReloadAddresses(-1);
            break;
        case enCity: {
            // Both questions are asked before either tab is reread.
            const bool byAddress = c.AddressUsesCity(id);
            const bool byScale = c.ScaleUsesCity(id);
            if (byAddress)
                ReloadAddresses(-1);
            if (byScale)
                ReloadScales(-1);
            break;
        }
        case enEvent:
            // An event counts when the party lists it or owns it.
            if (c.IsEvent(id) || c.OwnsEvent(id))
                ReloadEvents(Keep);
            break;
        case enEventStatus:
            if (c.EventUsesStatus(id))
                ReloadEvents(Keep);
            break;
        case enEventType:
            if (c.EventUsesType(id))
                ReloadEvents(Keep);
            break;
        case enScale:
            if (c.IsScale(id)) {
                ReloadScales(Keep);
                ReloadAddresses(Keep);
            }
            break;
        case enScaleStatus:
        case enScaleType:
        case enScaleKind: {
            // Picks the lookup that matches the entity, so all three dictionaries share one
            // reload.
            const bool used = entity == enScaleStatus ? c.ScaleUsesStatus(id)
                              : entity == enScaleType ? c.ScaleUsesType(id)
                                                      : c.ScaleUsesKind(id);
            if (used)
                ReloadScales(-1);
            break;
        }
        default: break;
        }
        break;
    case WM_RECORD_DELETED:
        // Deleting the shown party closes the window. Other deletes reread only the affected tab.
        if (thisParty) {
            Log("Close");
            CloseWindow();
        } else if (entity == enContact && c.IsContact(id)) {
            ReloadContacts(-1);
            // A deleted contact also rereads the addresses with Keep.
            ReloadAddresses(Keep);
        } else if (entity == enEvent && c.IsEvent(id)) {
            ReloadEvents(Keep);
        } else if (entity == enScale && c.IsScale(id)) {
            ReloadScales(Keep);
            ReloadAddresses(Keep);
        }
        break;
    default: break;
    }
}

bool TFormCustomer::event(QEvent *e)
{
    // The notification callback goes to zorChildMessages::Handle. When Handle does not report the
    // event as handled, QWidget::event gets it.
    return zorChildMessages::Handle(this, e,
                                    [this](int msg, int entity, qint32 id) { HandleNotification(msg, entity, id); })
           || QWidget::event(e);
}
