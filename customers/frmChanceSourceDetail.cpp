/*
 * Connects the chance manager's acquisition source table to the generic dictionary detail window.
 * A private TDictSource subclass passes listing, saving, deleting, LastSourceId and settings on to
 * the manager. A static TDictKind holds names, limits and texts. Unlike address types, this kind
 * names a text for a failed delete and marks no ids as not choosable.
 */
#include "frmChanceSourceDetail.h"

#include "modChanceManager.h"
#include "zorCustomerDictRows.h"
#include "zorResources.h"

namespace {
class TChanceSourceSource : public TDictSource {
public:
    explicit TChanceSourceSource(TChanceManager *manager) : FManager(manager) {}
    // The string argument is unused. A false result means the manager could not open its source
    // list, and rows is then left untouched.
    bool ListRows(const QString &, QList<TDictRow> &rows) override
    {
        if (!FManager->OpenSourceList())
            return false;
        rows = CustomerDictRows(FManager->QSourceList());
        return true;
    }
    void CloseList() override { FManager->CloseSourceList(); }
    // Only the id and name are saved; the note argument is dropped.
    TOutcome Save(qint32 id, const QString &name, const QString &) override
    {
        return FManager->SaveChanceSource(id, name);
    }
    TOutcome Delete(qint32 id) override { return FManager->DeleteChanceSource(id); }
    qint32 LastId() const override { return FManager->LastSourceId; }
    void SetLastId(qint32 id) override { FManager->LastSourceId = id; }
    TIniManager *Settings() const override { return FManager->Settings; }

private:
    TChanceManager *FManager;
};
} // namespace

const TDictKind &TFormChanceSourceDetail::Kind()
{
    // The name may be up to 255 characters here, against 50 for address types.
    static const TDictKind kind{
        .ListWindow = "TFormChanceSourceList",
        .DetailWindow = "TFormChanceSourceDetail",
        .EntityCode = enSource,
        .NameMaxLength = 255,
        .ColumnMargin = 32,
        .AddTitle = &strtxtCustChanses_006,
        .EditTitle = &strtxtCustChanses_007,
        .NameMissing = &strtxtCustChanses_005,
        .NameExists = &strtxtCustChanses_004,
        .ConfirmDelete = &strtxtCustChanses_002,
        .DeleteFailed = &strtxtCustChanses_003,
    };
    return kind;
}

std::shared_ptr<TDictSource> TFormChanceSourceDetail::Source(TChanceManager *manager)
{
    // Each call returns a new source over the given manager, which it does not own.
    return std::make_shared<TChanceSourceSource>(manager);
}

TFormChanceSourceDetail::TFormChanceSourceDetail(TChanceManager *manager, QObject *receiver, qint32 id,
                                                 const QString &name, QWidget *parent)
    : TFormDictDetail(Kind(), Source(manager), receiver, id, name, QString(), parent)
{}
