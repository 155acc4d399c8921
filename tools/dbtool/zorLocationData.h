#pragma once
// Countries, regions and cities that a new database starts with: Poland
// with its sixteen voivodeships and their larger towns, and the
// neighbouring countries the firms trade with most. Real geography only:
// the same list fills an empty production database.

#include <QList>

class TFbConnection;

// One town with the post code of its centre ("58-300"; abroad in that
// country's own form) and its telephone area code (Polish towns only,
// empty abroad). The post code and the area code are not stored by
// FillLocations; the demo data uses them for addresses and phone numbers.
// Lat and Lon place the town centre (degrees, two decimals: about a
// kilometre), stored with the town for the map.
struct TLocationCity {
    const char *Name; // UTF-8
    const char *PostCode;
    const char *AreaCode;
    double Lat;
    double Lon;
};

struct TLocationRegion {
    const char *Name; // UTF-8
    QList<TLocationCity> Cities;
};

struct TLocationCountry {
    const char *Name; // UTF-8
    QList<TLocationRegion> Regions;
};

// The whole list; Poland comes first, its regions in alphabetical order.
const QList<TLocationCountry> &LocationCatalogue();

// Inserts the list into KRAJE, REGIONY and MIASTA in one transaction when
// KRAJE holds no row yet; a database that already has countries is left
// as it is. Returns the number of cities inserted (0 when nothing was
// done). Throws TFbError; nothing is kept after a failure.
int FillLocations(TFbConnection &connection);
