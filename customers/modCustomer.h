#pragma once
// One customer or producer (a party) loaded in full, with its addresses,
// contact persons, events and scales, and the entries of the three party
// dictionaries (address types, contact positions, customer types).

#include "zorConstants.h"
#include "zorMainTypes.h"
#include "zorOutcome.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

class TFbQuery;
class TModuleCustomerManager;

// The values of one party save (KL_PROD_DODAJ). Id 0 adds a party; its
// head office address (street, post code, city) travels with it.
struct TPartyRecord {
    qint32 Id = 0;
    QString Name;
    QString Nip;
    QString Regon;
    QString Phone;
    QString Fax;
    QString Email;
    QString Www;
    QString Note;
    QString Street;
    QString Post;
    qint32 CityId = 0;
    qint32 MainAddressId = 0;
    qint32 CustTypeId = 0;
    qint32 AuthorId = 0;
    qint32 ChangeCount = 0; // the party's change counter as loaded
};

struct TAddressCust {
    qint32 Id = 0;
    QString Street;
    QString Post;
    qint32 AddressTypeId = 0;
    QString AddressTypeName;
    qint32 CityId = 0;
    QString CityName;
    qint32 RegionId = 0;
    QString RegionName;
    qint32 CountryId = 0;
    QString CountryName;
    QString ContactFirstName;
    QString ContactSurname;
    QString ContactPhone1;
    qint32 ContactId = 0; // 0: no contact person
    qint32 ChangeCount = 0;

    // First name and surname joined by one blank.
    QString ContactName() const;
};

// Order of a party's addresses: the head office first, scale installation
// addresses last, all others between them. Negative when an address of type
// a comes before one of type b, positive when after, 0 when either may come
// first.
int CompareAddressOrder(qint32 typeA, qint32 typeB);
// Puts the addresses in that order (others keep their relative order).
void SortAddresses(QList<TAddressCust> &addresses);

struct TContactCust {
    qint32 Id = 0;
    QString FirstName;
    QString Surname;
    qint32 PositionId = 0;
    QString Phone1;
    QString Phone2;
    QString Email;
    QString Note;
    QString PositionName;
    qint32 ChangeCount = 0;

    // Surname and first name joined by one blank.
    QString DisplayName() const;
    // Empty without a first phone, else the display name, line feed,
    // carriage return and the first phone.
    QString HintText() const;
};

struct TAddressType {
    qint32 Id = 0;
    QString Name;
};

struct TPositionContact {
    qint32 Id = 0;
    QString Name;
    QString Note;
};

struct TCustType {
    qint32 Id = 0;
    qint32 IconIndex = 0;
    QString Name;
};

// One party. Reads and writes run on the data module's TransCustomer
// (LoadMainAddress on TransCustManager); each returns its failure value
// (false, 0, a list read only part-way) and never shows anything.
class TCustomer {
public:
    TCustomer(qint32 id, TModuleCustomerManager &module);
    virtual ~TCustomer();
    TCustomer(const TCustomer &) = delete;
    TCustomer &operator=(const TCustomer &) = delete;

    qint32 Id = 0;
    QString Name;
    QString Note;
    QString Nip;
    QString Regon;
    QString Www;
    qint32 PartyType = 0; // 1 customer, 2 producer, 3 sales chance
    QString Phone;
    QString Fax;
    QString Email;
    qint32 MainAddressId = 0;
    qint32 CityId = 0;
    qint32 RegionId = 0;
    qint32 CountryId = 0;
    QString CityName;
    QString Street;
    QString Post;
    QString AuthorFirstName;
    QString AuthorSurname;
    qint32 AuthorId = 0;  // 0 or less: no owner
    QDateTime AuthorDate; // invalid when the server gives none
    qint32 CustTypeId = 0;
    qint32 IconIndex = 0;
    QString CustTypeName;
    // The change counter the party was loaded with; a save hands it in
    // and gets the new one back (zorChangeCheck.h).
    qint32 ChangeCount = 0;
    QList<TAddressCust> Addresses;
    QList<TContactCust> Contacts;
    QList<TEventSimple> Events;
    QList<TScaleSimple> Scales;
    qint32 LastAddressId = 0;
    qint32 LastContactId = 0;

    // Reads the party and its head office address; false when it no
    // longer exists or the read failed.
    virtual bool Load();
    void LoadMainAddress();
    void LoadCustType();
    bool LoadAddresses();
    bool LoadContacts();
    bool LoadEvents();
    // Customers (party type 1) get the scales they own, producers (2)
    // those they made; any other party type gets none.
    bool LoadScales();

    // Ok with the address id (also LastAddressId, 0 after a failure);
    // Refused for a fixed address type given to another address, a contact
    // person of another party or an address that is no longer the party's.
    // An existing address is saved only while its change counter is still
    // changeCount (the one loaded with it): ChangedMeanwhile when another
    // save came between, NotFound when it was deleted; Ok carries the new
    // counter. The same holds for contacts.
    TOutcome SaveAddress(qint32 id, qint32 addressTypeId, qint32 cityId, qint32 contactId, const QString &street,
                         const QString &post, qint32 changeCount = 0);
    bool DeleteAddress(qint32 addressId);
    // Ok with the contact id (also LastContactId, 0 after a failure);
    // DuplicateName for a person of the same names in this party, NotFound
    // for an edited contact that is gone, Refused for blank names.
    TOutcome SaveContact(qint32 id, qint32 positionId, const QString &firstName, const QString &surname,
                         const QString &phone1, const QString &phone2, const QString &email, const QString &note,
                         qint32 changeCount = 0);
    bool DeleteContact(qint32 contactId);
    bool ChangeAuthor(qint32 newAuthorId, const QString &firstName, const QString &surname);
    bool OwnsScale(qint32 scaleId);
    bool OwnsEvent(qint32 eventId);
    bool IsVisibleToUser(qint32 userId);

    // "---" without an owner, else surname and first name.
    QString AuthorText() const;
    // "yyyy-MM-dd hh:mm:ss", or "---" without a date.
    QString AuthorDateText() const;
    // The texts of the contact combo: "--- ---", then each contact's
    // display name in list order (item i is contact i-1).
    QStringList ContactComboItems() const;
    // The item to select for a contact id: its item, or 0 when none matches.
    int ContactComboIndex(qint32 selectId) const;
    // The contact id behind a combo item: 0 for item 0 or an item out of range.
    qint32 ContactIdAt(int comboIndex) const;

    // Reference checks: does a loaded item carry the value?
    bool AddressUsesCity(qint32 cityId) const;
    bool IsAddress(qint32 addressId) const;
    bool AddressUsesType(qint32 addressTypeId) const;
    bool AddressHasContact(qint32 contactId) const;
    bool IsContact(qint32 contactId) const;
    bool ContactUsesPosition(qint32 positionId) const;
    bool IsEvent(qint32 eventId) const;
    bool EventUsesStatus(qint32 statusId) const;
    bool EventUsesType(qint32 typeId) const;
    bool IsScale(qint32 scaleId) const;
    bool ScaleUsesAddress(qint32 addressId) const;
    bool ScaleUsesCity(qint32 cityId) const;
    bool ScaleUsesKind(qint32 kindId) const;
    bool ScaleUsesStatus(qint32 statusId) const;
    bool ScaleUsesType(qint32 typeId) const;

protected:
    TModuleCustomerManager &Module() const { return *FModule; }
    // The columns every party read gives: names, numbers, note, head
    // office address and customer type.
    void ReadPartyFields(TFbQuery &q);

private:
    TModuleCustomerManager *FModule;
};
