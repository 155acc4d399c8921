/*
 * Builds the customer type dictionary from three pieces: a TDictKind with the column and message
 * setup, a TDictSource adapter over TCustomerManager, and a detail window that adds a symbol
 * picker to the generic name form. The adapter lists each type with its symbol index in the row's
 * Extra list. It refuses to save when the index is missing or negative. The window checks the
 * symbol before saving and returns it from ExtraValues in the one-element shape that SaveEntry
 * reads.
 */
#include "frmCustomerTypeDetail.h"

#include "frmAppMessages.h"
#include "modCustomerGridList.h"
#include "modCustomerManager.h"
#include "zorCustomerImages.h"
#include "zorDictSource.h"
#include "zorInputBehaviour.h"
#include "zorResources.h"
#include "zorSymbolPicker.h"

#include <QEvent>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

namespace {
// Symbols are drawn as 16×16 pixel icons in both the picker and the list column.
constexpr int SymbolSize = 16;
constexpr int SymbolColumnWidth = 70;

QIcon SymbolIcon(int index)
{
    return TCustomerImageList::Customers().Icon(index);
}

QImage SymbolImage(int index)
{
    // Renders the icon to a 16×16 image, used as the list's ExtraImage for the symbol column.
    return SymbolIcon(index).pixmap(SymbolSize, SymbolSize).toImage();
}

class TCustomerTypeSource : public TDictSource {
public:
    explicit TCustomerTypeSource(TCustomerManager *manager) : FManager(manager) {}
    bool ListRows(const QString &, QList<TDictRow> &rows) override
    {
        // When the list cannot be opened, the method returns false and leaves rows as they were.
        if (!FManager->OpenCustTypeList())
            return false;
        const TCustomerGridList *list = FManager->QCustTypeList();
        rows.clear();
        for (int r = 0; r < list->rowCount(); ++r)
            rows.append(TDictRow{list->IdAt(r), list->Text(r, QStringLiteral("NAZWA")), QString(),
                                 QVariantList{list->Value(r, QStringLiteral("INDEX_IKONY")).toInt()}});
        return true;
    }
    void CloseList() override { FManager->CloseCustTypeList(); }
    // A type is not saved without its symbol.
    TOutcome Save(qint32 id, const QString &name, const QString &note) override
    {
        // Saving through the plain path passes no extras, so SaveEntry refuses it.
        return SaveEntry(id, name, note, {});
    }
    // extra: the symbol index.
    TOutcome SaveEntry(qint32 id, const QString &name, const QString &, const QVariantList &extra) override
    {
        // Example: extra {-1} or {} gives Refused; extra {3} calls SaveCustType(id, 3, name). The
        // note is ignored.
        if (extra.isEmpty() || extra[0].toInt() < 0)
            return TOutcome::Failed(TOutcomeStatus::Refused);
        return FManager->SaveCustType(id, extra[0].toInt(), name);
    }
    TOutcome Delete(qint32 id) override { return FManager->DeleteCustType(id); }
    qint32 LastId() const override { return FManager->LastCustTypeId; }
    void SetLastId(qint32 id) override { FManager->LastCustTypeId = id; }
    TIniManager *Settings() const override { return FManager->Settings; }

private:
    TCustomerManager *FManager;
};
} // namespace

const TDictKind &TFormCustomerTypeDetail::Kind()
{
    static const TDictKind kind{
        .ListWindow = "TFormCustomerTypeList",
        .DetailWindow = "TFormCustomerTypeDetail",
        .EntityCode = enCustomerType,
        .NameMaxLength = 255,
        .Columns = {"TFormDictList.ColumnName"},
        // The name takes the width less the symbol column.
        .ColumnMargin = 32 + SymbolColumnWidth,
        .ExtraColumns = {"TFormCustomerTypeList.ColumnSymbol"},
        .ExtraColumnWidths = {SymbolColumnWidth},
        .ImageColumn = 0,
        .ExtraImage = &SymbolImage,
        .AddTitle = &strtxtCustomerDetail_023,
        .EditTitle = &strtxtCustomerDetail_024,
        .NameMissing = &strtxtCustomerDetail_026,
        .NameExists = &strtxtCustomerDetail_025,
        .ConfirmDelete = &strtxtCustomerDetail_028,
        .DeleteFailed = &strtxtCustomerDetail_029,
    };
    return kind;
}

std::shared_ptr<TDictSource> TFormCustomerTypeDetail::Source(TCustomerManager *manager)
{
    return std::make_shared<TCustomerTypeSource>(manager);
}

TFormCustomerTypeDetail::TFormCustomerTypeDetail(TCustomerManager *manager, QObject *receiver, qint32 id,
                                                 const QString &name, int symbol, QWidget *parent)
    : TFormDictDetail(Kind(), Source(manager), receiver, id, name, QString(), parent)
{
    setMinimumWidth(460);
    // Every picture of the customer tree but the scale's.
    QList<int> symbols;
    // The picker offers indices 0 to CustomerIconCount - 1, skipping ScaleIcon.
    for (int i = 0; i < TCustomerImageList::CustomerIconCount; ++i) {
        if (i != TCustomerImageList::ScaleIcon)
            symbols << i;
    }
    FSymbols = new TSymbolPicker(&SymbolIcon, symbols, SymbolSize, 10, 4, this);
    FSymbols->setObjectName(QStringLiteral("lstSymbols"));
    // A new type gets -1 here, so CheckExtraFields blocks saving until a symbol is picked.
    FSymbols->SetSymbol(symbol);
    FSymbolsLabel = new QLabel(this);
    FSymbolsLabel->setBuddy(FSymbols);
    Form()->addRow(FSymbolsLabel, FSymbols);
    Input()->AddField(FSymbols);
    // Links input navigation from the name field to the symbol picker.
    Input()->SetNext(EditName(), FSymbols);
    // Runs after the label exists, because Retranslate writes to it.
    Retranslate();
}

void TFormCustomerTypeDetail::Retranslate()
{
    FSymbolsLabel->setText(zorTr("TFormCustomerTypeDetail.Symbol"));
}

void TFormCustomerTypeDetail::changeEvent(QEvent *e)
{
    if (e->type() == QEvent::LanguageChange)
        Retranslate();
    // The base class still handles every change event, including language changes.
    TFormDictDetail::changeEvent(e);
}

bool TFormCustomerTypeDetail::CheckExtraFields()
{
    // Symbol() below zero means nothing is picked. The method warns, moves focus to the picker and
    // stops the save.
    if (FSymbols->Symbol() < 0) {
        ShowWarningMessage(strtxtCustomerDetail_027);
        SafeSetFocus(FSymbols);
        return false;
    }
    return true;
}

QVariantList TFormCustomerTypeDetail::ExtraValues() const
{
    return {FSymbols->Symbol()};
}
