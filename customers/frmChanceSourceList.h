#pragma once
// The list of acquisition sources of sales chances. It is opened from the
// chance data window to pick a source (the picked id becomes the chance
// manager's LastSourceId); the sources of the program (ids of 10 or less)
// are neither edited nor deleted.

#include "frmDictList.h"

class TChanceManager;

class TFormChanceSourceList : public TFormDictList {
    Q_OBJECT
public:
    static constexpr const char *WindowName = "TFormChanceSourceList";

    TFormChanceSourceList(bool browsing, qint32 idToShow, TChanceManager *manager, QObject *receiver,
                          QWidget *parent = nullptr);
    static TFormChanceSourceList *Instance()
    {
        return qobject_cast<TFormChanceSourceList *>(TFormDictList::Instance(WindowName));
    }

protected:
    TFormDictDetail *CreateDetail(qint32 id, const QString &name, const QString &note) override;

private:
    TChanceManager *FManager;
};

// Opens the list modally to pick a source, the given one current. True when
// a source was picked (LastSourceId).
bool ShowChanceSourceList(qint32 idToShow, TChanceManager *manager, QObject *receiver, QWidget *parent = nullptr);
