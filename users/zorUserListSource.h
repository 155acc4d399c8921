#pragma once
// The user list as a dictionary for the generic list window: one row per
// user, the last name as the row's name and the other columns as extras.
// Users are saved through their own detail window; choosing a user stores
// him as the manager's chosen user.

#include "zorDictSource.h"

class TUserManager;
struct TUserListRow;

class TUserListSource : public TDictSource {
public:
    // The extra values of a row, in this order; the first four are shown.
    enum TExtra { ExFirstName, ExLogin, ExNoteLine, ExTypeName, ExUserType, ExActive, ExNote };

    explicit TUserListSource(TUserManager *manager) : FManager(manager) {}

    bool ListRows(const QString &text, QList<TDictRow> &rows) override;
    TOutcome Save(qint32, const QString &, const QString &) override;
    TOutcome Delete(qint32 id) override;
    qint32 LastId() const override;
    void SetLastId(qint32 id) override;
    TIniManager *Settings() const override;

    TUserManager *Manager() const { return FManager; }
    // The list row of a user as the window last read it; null when not listed.
    const TUserListRow *Row(qint32 id) const;

private:
    TUserManager *FManager;
};
