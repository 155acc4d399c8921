#pragma once
// Numbers with a meaning, named once for the whole program: the window
// messages and the entity codes they carry, view style codes, user, party,
// address and event types, and the fixed ids of system rows. C++ code uses
// these names; only the SQL scripts spell the numbers.

#include <QtGlobal>

// Window messages that the program's windows post to one another
// (zorNotify.h posts them).
enum TZorMessage : int {
    WM_MAIN_SHOWN = 1124,
    WM_RECORD_ADDED = 1324,
    WM_RECORD_CHANGED = 1325,
    WM_RECORD_DELETED = 1326,
    WM_SHOW_ADDRESS_ON_MAP = 1327,
    WM_SHOW_SCALE_ON_MAP = 1328,
    WM_STYLE_CHANGED = 1335,
    WM_OPEN_RECORD = 1425,
};

// Entity codes: the kind of record a change notification is about
// (wParam of WM_RECORD_ADDED, _CHANGED and _DELETED). One code between
// the scale attribute and the legal verification type is not used.
enum TEntityCode : int {
    enCustomer = 1225,
    enCustomerType = 1226,
    enProducer = 1227,
    enFile = 1228,
    enUser = 1229,
    enContact = 1230,
    enPosition = 1231,
    enAddress = 1232,
    enAddressType = 1233,
    enCity = 1234,
    enRegion = 1235,
    enCountry = 1236,
    enEvent = 1237,
    enEventStatus = 1238,
    enEventType = 1239,
    enScale = 1240,
    enScaleAttribute = 1241,
    enLegalType = 1243,
    enMeterType = 1244,
    enSensorType = 1245,
    enScaleStatus = 1246,
    enScaleType = 1247,
    enCapacity = 1248,
    enFileType = 1249,
    enScaleKind = 1250,
    enServiceType = 1251,
    enColour = 1252,
    enKnowledgeType = 1253,
    enChance = 1254,
    enSource = 1255,
};

// View style codes: the value of VIEW_STYLE_FORMS and of WM_STYLE_CHANGED.
enum TViewStyleCode : int {
    vsEnhanced = 1345,
    vsFlat = 1346,
    vsOffice = 1347,
    vsStandard = 1348,
    vsXP = 1349,
};

// User types (TYP_UZYTKOWNIKA). The type combo lists them in this order.
enum TUserType : qint32 {
    utUser = 1,
    utAdministrator = 2,
    utLimitedAccess = 3,
    utServiceTechnician = 4,
};

// Fixed user ids.
namespace zorUserId {
// "Nobody": the author of records whose author is unknown.
constexpr qint32 Nobody = 0;
} // namespace zorUserId

// Party types (KLIENCI.TYP).
namespace zorPartyType {
constexpr qint32 Customer = 1;
constexpr qint32 Producer = 2;
constexpr qint32 Chance = 3;
} // namespace zorPartyType

// Address types with a fixed meaning.
namespace zorAddressType {
constexpr qint32 ScaleInstallation = 1;
constexpr qint32 Correspondence = 2;
constexpr qint32 HeadOffice = 3;
// Neither can be chosen for another address, nor can an address of these
// types be deleted or change its type.
constexpr bool IsFixed(qint32 typeId)
{
    return typeId == ScaleInstallation || typeId == HeadOffice;
}
} // namespace zorAddressType

// Event types kept for the records of scales, and the fixed statuses.
namespace zorEventType {
constexpr qint32 LegalVerification = 1;
constexpr qint32 Service = 3;
constexpr qint32 Installation = 4;
// A plain event never gets one of these; their events belong to a scale.
constexpr bool IsScaleRecord(qint32 typeId)
{
    return typeId == LegalVerification || typeId == Service || typeId == Installation;
}
} // namespace zorEventType

// What WM_OPEN_RECORD asks of a scale window (its wParam; lParam is the id):
// the records of the scale event types above by their event's id, or a
// record by its own id.
namespace zorOpenRecord {
constexpr qint32 LegalByEvent = zorEventType::LegalVerification;
constexpr qint32 LegalById = -1;
constexpr qint32 ServiceByEvent = zorEventType::Service;
constexpr qint32 Installation = zorEventType::Installation;
constexpr qint32 Production = -2;
// No record: the window shows its files tab.
constexpr qint32 Files = -3;
} // namespace zorOpenRecord

// Where the event edit window was opened from; the mode decides which
// assignment lists it locks.
namespace zorEventEditMode {
constexpr int FromCustomer = 0; // a customer window (or a sales chance window)
constexpr int FromProducer = 1;
constexpr int FromMain = 2; // the main window or the event window
constexpr int FromScale = 3;
constexpr int FromUser = 4;
} // namespace zorEventEditMode

// Kinds of the global search, numbered as the search window remembers the
// kind of its last search (None before the first).
namespace zorSearchKind {
constexpr int None = -1;
constexpr int Customers = 0;
constexpr int Producers = 1;
constexpr int Scales = 2;
constexpr int Events = 3;
constexpr int Legalisations = 4;
constexpr int OrderNumbers = 5;
constexpr int Files = 6;
constexpr int Count = 7;
} // namespace zorSearchKind

namespace zorEventStatus {
constexpr qint32 ToDo = 3;
constexpr qint32 Finished = 4;
} // namespace zorEventStatus

// The verification due list: a scale due within SoonDays is urgent; the
// yearly plan counts PlanMonths months from the current one.
namespace zorRecall {
constexpr int SoonDays = 14;
constexpr int PlanMonths = 12;
} // namespace zorRecall

// Other system rows created with every database.
namespace zorSystemRow {
constexpr qint32 StandardCustomerType = 1;
constexpr qint32 UnknownSource = 1;
// Dictionary rows with an id up to this one are system rows: list windows
// neither edit nor delete them.
constexpr qint32 LastId = 10;
constexpr bool IsSystem(qint32 id)
{
    return id <= LastId;
}
} // namespace zorSystemRow

// Object types of the server's dependency catalogue (RDB$DEPENDENCIES), for
// the rights granted to the program's procedures and triggers.
namespace zorFbObjectType {
constexpr int Relation = 0;
constexpr int Trigger = 2;
constexpr int Procedure = 5;
constexpr int Exception = 7;
constexpr int Sequence = 14;
constexpr int Function = 15;
constexpr int User = 8; // a grantee of RDB$USER_PRIVILEGES
} // namespace zorFbObjectType

// Backups: how many are kept and after how many days the program backs up a
// local database when it closes (the settings' defaults and their ranges).
namespace zorBackup {
constexpr int DefaultKeepCount = 14;
constexpr int MinKeepCount = 1;
constexpr int MaxKeepCount = 999;
constexpr int DefaultAutoAgeDays = 1;
constexpr int MinAutoAgeDays = 1;
constexpr int MaxAutoAgeDays = 365;
// Tool exit codes: done; a fault found or the work refused; wrong use or no
// connection.
constexpr int ExitOk = 0;
constexpr int ExitFailed = 1;
constexpr int ExitUsage = 2;
} // namespace zorBackup

// The change log of the server (ZMIANY_LOG.RODZAJ): what a workstation did
// to a record; a listening workstation posts the matching message.
namespace zorChangeKind {
constexpr int Added = 1;
constexpr int Changed = 2;
constexpr int Deleted = 3;
} // namespace zorChangeKind
