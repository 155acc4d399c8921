#pragma once
// The list of file types. Rows up to id 10 belong to the program.

#include "frmDictList.h"

class TFileManager;

class TFormFileTypeList : public TFormDictList {
    Q_OBJECT
public:
    static constexpr const char *WindowName = "TFormFileTypeList";

    TFormFileTypeList(bool browsing, qint32 idToShow, TFileManager *manager, QObject *receiver,
                      QWidget *parent = nullptr);
    static TFormFileTypeList *Instance()
    {
        return qobject_cast<TFormFileTypeList *>(TFormDictList::Instance(WindowName));
    }

protected:
    TFormDictDetail *CreateDetail(qint32 id, const QString &name, const QString &note) override;

private:
    TFileManager *FManager;
};
