#pragma once
// The chance data window: the party data window for a sales chance, with
// the chance's acquisition source (and its chooser) and its percentage.
// The customers manager fills the customer types; the chance manager saves.
// A chance of another owner opens read-only for users and limited-access
// users. Saving posts WM_RECORD_ADDED or WM_RECORD_CHANGED for the chance.

#include "frmCustomerDetail.h"

class TChanceManager;

class TFormCustChanceDetail : public TFormCustomerDetail {
    Q_OBJECT
public:
    // chanceId 0 adds a chance.
    TFormCustChanceDetail(TCustomerManager *customers, TChanceManager *chances, qint32 userId, int userType,
                          QObject *receiver, qint32 chanceId = 0, QWidget *parent = nullptr);

    // Opens the window modally, or brings the open data window forward.
    // True when it was closed with a save (LastChanceId is the chance).
    static bool ShowModal(TCustomerManager *customers, TChanceManager *chances, qint32 userId, int userType,
                          QObject *receiver, qint32 chanceId = 0, QWidget *parent = nullptr);
};
