/*
 * Connects the customer manager's address type table to the generic dictionary detail window. A
 * private TDictSource subclass passes listing, saving, deleting, the last chosen id and the
 * settings object on to the manager. A static TDictKind supplies the window names, the name limit
 * and the message texts. The list window calls the same Kind and Source, so both windows share one
 * description and each gets its own source over the manager.
 */
#include "frmAddressTypeDetail.h"

#include "modCustomerManager.h"
#include "zorCustomerDictRows.h"
#include "zorResources.h"

namespace {
class TAddressTypeSource : public TDictSource {
public:
    explicit TAddressTypeSource(TCustomerManager *manager) : FManager(manager) {}
    // The string argument is not used. The manager's list is reopened on every call and copied
    // into rows. When it cannot be opened, the result is false and rows is left as it was.
    bool ListRows(const QString &, QList<TDictRow> &rows) override
    {
        if (!FManager->OpenAddressTypeList())
            return false;
        rows = CustomerDictRows(FManager->QAddressTypeList());
        return true;
    }
    void CloseList() override { FManager->CloseAddressTypeList(); }
    // The note argument is dropped because an address type is saved by id and name only.
    TOutcome Save(qint32 id, const QString &name, const QString &) override
    {
        return FManager->SaveAddressType(id, name);
    }
    TOutcome Delete(qint32 id) override { return FManager->DeleteAddressType(id); }
    qint32 LastId() const override { return FManager->LastAddressTypeId; }
    void SetLastId(qint32 id) override { FManager->LastAddressTypeId = id; }
    TIniManager *Settings() const override { return FManager->Settings; }

private:
    TCustomerManager *FManager;
};
} // namespace

const TDictKind &TFormAddressTypeDetail::Kind()
{
    // This is a function-local static, so it is built once on the first call. Every window gets a
    // reference to that same object.
    static const TDictKind kind{
        .ListWindow = "TFormAddressTypeList",
        .DetailWindow = "TFormAddressTypeDetail",
        .EntityCode = enAddressType,
        .NameMaxLength = 50,
        .ColumnMargin = 32,
        .AddTitle = &strtxtCustomerAddress_009,
        .EditTitle = &strtxtCustomerAddress_010,
        .NameMissing = &strtxtCustomerAddress_008,
        .NameExists = &strtxtCustomerAddress_007,
        .ConfirmDelete = &strtxtCustomerAddress_011,
        // The installation and head office types belong to addresses the
        // program itself manages.
        .NotChoosable = {1, 3},
        .NotChoosableText = &strtxtCustomerDetail_035,
    };
    return kind;
}

std::shared_ptr<TDictSource> TFormAddressTypeDetail::Source(TCustomerManager *manager)
{
    // Each call wraps the given manager in a new source. The source keeps only the pointer, so the
    // manager must outlive every window that uses it.
    return std::make_shared<TAddressTypeSource>(manager);
}

TFormAddressTypeDetail::TFormAddressTypeDetail(TCustomerManager *manager, QObject *receiver, qint32 id,
                                               const QString &name, QWidget *parent)
    : TFormDictDetail(Kind(), Source(manager), receiver, id, name, QString(), parent)
{}
