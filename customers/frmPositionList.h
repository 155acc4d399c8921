/*
 * Declares the position list window. Instance finds the open window by WindowName and casts it,
 * yielding null for another class.
 */
#pragma once
// The list of positions of contact persons, with a search by name.

#include "frmDictList.h"

class TCustomerManager;

class TFormPositionList : public TFormDictList {
    Q_OBJECT
public:
    static constexpr const char *WindowName = "TFormPositionList";

    TFormPositionList(bool browsing, qint32 idToShow, TCustomerManager *manager, QObject *receiver,
                      QWidget *parent = nullptr);
    static TFormPositionList *Instance()
    {
        return qobject_cast<TFormPositionList *>(TFormDictList::Instance(WindowName));
    }

protected:
    TFormDictDetail *CreateDetail(qint32 id, const QString &name, const QString &note) override;

private:
    TCustomerManager *FManager;
};
