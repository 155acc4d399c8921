#pragma once
// The detail window of a file type: its name.

#include "frmDictDetail.h"

class TFileManager;
class TDictSource;

class TFormFileTypeDetail : public TFormDictDetail {
    Q_OBJECT
public:
    static const TDictKind &Kind();
    // The file type dictionary of the file manager.
    static std::shared_ptr<TDictSource> Source(TFileManager *manager);

    TFormFileTypeDetail(TFileManager *manager, QObject *receiver, qint32 id = 0, const QString &name = QString(),
                        QWidget *parent = nullptr);
};
