/*
 * Connects the generic dictionary detail and list windows to the file types of the file manager. A
 * TDictKind holds the window names, the name length limit and the message texts. A TDictSource
 * adapter passes listing, saving, deleting and the last used id on to the manager. The detail
 * constructor hands both to TFormDictDetail with an empty note.
 */
#include "frmFileTypeDetail.h"

#include "modFileManager.h"
#include "zorCustomerDictRows.h"
#include "zorResources.h"

namespace {
// Holds the manager as a plain pointer and owns nothing, so the manager must outlive every source
// made from it.
class TFileTypeSource : public TDictSource {
public:
    explicit TFileTypeSource(TFileManager *manager) : FManager(manager) {}
    // The filter argument is ignored. If the list cannot be opened, the call returns false and
    // leaves rows untouched.
    bool ListRows(const QString &, QList<TDictRow> &rows) override
    {
        if (!FManager->OpenFileTypeList())
            return false;
        rows = CustomerDictRows(FManager->QFileTypeList());
        return true;
    }
    void CloseList() override { FManager->CloseFileTypeList(); }
    // The note argument is dropped, since a file type is saved with its name only.
    TOutcome Save(qint32 id, const QString &name, const QString &) override { return FManager->SaveFileType(id, name); }
    TOutcome Delete(qint32 id) override { return FManager->DeleteFileType(id); }
    qint32 LastId() const override { return FManager->LastFileTypeId; }
    void SetLastId(qint32 id) override { FManager->LastFileTypeId = id; }
    TIniManager *Settings() const override { return FManager->Settings; }

private:
    TFileManager *FManager;
};
} // namespace

const TDictKind &TFormFileTypeDetail::Kind()
{
    // Built once on the first call and returned by reference, so the list and the detail windows
    // share the same kind.
    static const TDictKind kind{
        .ListWindow = "TFormFileTypeList",
        .DetailWindow = "TFormFileTypeDetail",
        .EntityCode = enFileType,
        .NameMaxLength = 255,
        .ColumnMargin = 32,
        .AddTitle = &strtxtFileDetail_010,
        .EditTitle = &strtxtFileDetail_011,
        .NameMissing = &strtxtFileDetail_015,
        .NameExists = &strtxtFileDetail_014,
        .ConfirmDelete = &strtxtFileDetail_012,
        .DeleteFailed = &strtxtFileDetail_013,
    };
    return kind;
}

std::shared_ptr<TDictSource> TFormFileTypeDetail::Source(TFileManager *manager)
{
    return std::make_shared<TFileTypeSource>(manager);
}

TFormFileTypeDetail::TFormFileTypeDetail(TFileManager *manager, QObject *receiver, qint32 id, const QString &name,
                                         QWidget *parent)
    : TFormDictDetail(Kind(), Source(manager), receiver, id, name, QString(), parent)
{}
