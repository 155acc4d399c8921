/*
 * Builds the position dictionary. A TDictSource adapter over TCustomerManager does the listing,
 * searching, saving and deleting. A TDictKind supplies two columns, a search box and the messages.
 * The detail window adds nothing beyond the generic name and note form.
 */
#include "frmPositionDetail.h"

#include "modCustomerManager.h"
#include "zorCustomerDictRows.h"
#include "zorResources.h"

namespace {
// Serves as both the note length limit of the form and the cut applied when saving.
constexpr int NoteLength = 2500;

class TPositionSource : public TDictSource {
public:
    explicit TPositionSource(TCustomerManager *manager) : FManager(manager) {}
    bool ListRows(const QString &text, QList<TDictRow> &rows) override
    {
        // The search text goes to the manager as a filter. When the list cannot be opened, the
        // method returns false and rows stay untouched.
        if (!FManager->OpenPositionList(text))
            return false;
        // The manager's query result is turned into dictionary rows by CustomerDictRows.
        rows = CustomerDictRows(FManager->QPositionList());
        return true;
    }
    void CloseList() override { FManager->ClosePositionList(); }
    TOutcome Save(qint32 id, const QString &name, const QString &note) override
    {
        // Notes are cut to NoteLength - 1 = 2499 characters before saving.
        return FManager->SavePosition(id, name, note.left(NoteLength - 1));
    }
    TOutcome Delete(qint32 id) override { return FManager->DeletePosition(id); }
    qint32 LastId() const override { return FManager->LastPositionId; }
    void SetLastId(qint32 id) override { FManager->LastPositionId = id; }
    TIniManager *Settings() const override { return FManager->Settings; }

private:
    TCustomerManager *FManager;
};
} // namespace

const TDictKind &TFormPositionDetail::Kind()
{
    static const TDictKind kind{
        .ListWindow = "TFormPositionList",
        .DetailWindow = "TFormPositionDetail",
        .EntityCode = enPosition,
        .NameMaxLength = 255,
        .NoteMaxLength = NoteLength,
        .HasSearch = true,
        .Columns = {"TFormDictList.ColumnName", "TFormDictList.ColumnNote"},
        .ColumnMargin = 33,
        .AddTitle = &strtxtCustomerContact_011,
        .EditTitle = &strtxtCustomerContact_012,
        .NameMissing = &strtxtCustomerContact_010,
        .NameExists = &strtxtCustomerContact_009,
        .ConfirmDelete = &strtxtCustomerContact_013,
        .DeleteFailed = &strtxtCustomerContact_014,
    };
    return kind;
}

std::shared_ptr<TDictSource> TFormPositionDetail::Source(TCustomerManager *manager)
{
    return std::make_shared<TPositionSource>(manager);
}

TFormPositionDetail::TFormPositionDetail(TCustomerManager *manager, QObject *receiver, qint32 id, const QString &name,
                                         const QString &note, QWidget *parent)
    : TFormDictDetail(Kind(), Source(manager), receiver, id, name, note, parent)
{}
