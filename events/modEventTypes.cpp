/*
 * Builds the display texts of event assignments and contacts, with every person text going through
 * PersonText so the surname comes first, and turns assignment lists into their ids or finds an
 * item by id.
 */
#include "modEventTypes.h"

#include "zorResources.h"

QString TEventContact::DisplayText() const
{
    return zorEvents::PersonText(ContactSurname, ContactFirstName);
}

namespace zorEvents {

QString PersonText(const QString &surname, const QString &firstName)
{
    // The two %s placeholders take surname then first name: surname "Novak" and first name "Jan"
    // give "Novak Jan".
    return zorFormat(QStringLiteral("%s %s"), surname, firstName);
}

QString UserText(const TUserSimple &user)
{
    return PersonText(user.LastName, user.FirstName);
}

QString ScaleText(const TScaleSimple &scale)
{
    return scale.DisplayName() + QStringLiteral(" - ") + scale.CityName;
}

QString PartyText(const TCustomerSimple &party)
{
    return party.Name;
}

TIntArray Ids(const TAssignList &list)
{
    TIntArray ids;
    // Reserving the list's size spares regrowth while the ids are appended.
    ids.reserve(list.size());
    for (const TSimpleRec &item : list)
        ids.append(item.Id);
    return ids;
}

int IndexOfId(const TAssignList &list, qint32 id)
{
    // Linear search from the front, so with duplicate ids the first one's index is returned.
    for (int i = 0; i < list.size(); ++i) {
        if (list.at(i).Id == id)
            return i;
    }
    return -1;
}

} // namespace zorEvents
