#pragma once
// What the scale windows work with: the program's managers, the logged-in
// user and the main window, which gets their change notifications. The
// managers belong to the main window; a window only borrows them.

#include "zorUser.h"

#include <QPointer>

#include <functional>

class QObject;
class TCustomerManager;
class TEventManager;
class TFileManager;
class TLocationManager;
class TScaleManager;
class TUserManager;

struct TScaleWindowContext {
    TScaleManager *Scales = nullptr;
    TCustomerManager *Customers = nullptr;
    TCustomerManager *Producers = nullptr;
    TLocationManager *Locations = nullptr;
    TEventManager *Events = nullptr;
    TUserManager *Users = nullptr;
    TFileManager *Files = nullptr;
    QPointer<QObject> Receiver;
    TUser User;
};

namespace zorScaleWindows {

// Opens the scale window of a scale, or brings the open one forward; with a
// record kind (WM_OPEN_RECORD's wParam) that record is selected in it. The
// main window installs the one opener every window calls; without it the
// call does nothing.
using TOpener = std::function<void(qint32 scaleId, bool withRecord, qint32 kind, qint32 recordId)>;
void SetOpener(TOpener opener);
void OpenScaleWindow(qint32 scaleId, bool withRecord = false, qint32 kind = 0, qint32 recordId = 0);

// Whether the window of a scale is open; the main window installs the
// check, without it no window counts as open.
using TOpenCheck = std::function<bool(qint32 scaleId)>;
void SetOpenCheck(TOpenCheck check);
bool IsScaleWindowOpen(qint32 scaleId);
// An open window of the scale is only brought forward, keeping the record
// it shows; a closed one is opened with that record selected.
void ShowScaleWindowForRecord(qint32 scaleId, qint32 kind, qint32 recordId);

// A limited-access user may see a scale only when its customer is one of
// theirs; others always may.
bool MayShowScaleOf(const TScaleWindowContext &context, qint32 customerId);

} // namespace zorScaleWindows
