#pragma once
// The user list: every user with his names, login, note and type, a search
// box, and adding, changing and deleting users through the user detail
// window for those whose rights allow it. In choosing mode OK makes the
// selected user the manager's chosen user.

#include "frmDictList.h"

class TUserListSource;
class TUserManager;

class TFormUserList : public TFormDictList {
    Q_OBJECT
public:
    static constexpr const char *WindowName = "TFormUserList";

    TFormUserList(bool browsing, qint32 idToShow, TUserManager *manager, QObject *receiver, QWidget *parent = nullptr);
    static TFormUserList *Instance() { return qobject_cast<TFormUserList *>(TFormDictList::Instance(WindowName)); }
    static TDictKind Kind();

public Q_SLOTS:
    void AddClick() override;
    void EditClick() override;
    void DeleteClick() override;

private:
    bool RunUserDetail(qint32 id);

    TUserManager *FManager;
};
