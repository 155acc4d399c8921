/*
 * Edits one legal verification type: its name comes from the shared dictionary detail window, and
 * this window adds the months of validity and the validity range. TLegalTypeSource adapts the
 * scale manager to TDictSource, carrying months, range name and range id in each row's Extra list.
 * On OK, CheckExtraFields validates the two fields and ExtraValues passes {months, range id} to
 * SaveEntry. Whenever either field changes, UpdateExample recomputes the expiry of a verification
 * starting now.
 */
#include "frmScaleLegalTypeDetail.h"

#include "frmAppMessages.h"
#include "modScaleManager.h"
#include "zorClock.h"
#include "zorDictSource.h"
#include "zorInputBehaviour.h"
#include "zorLegalExpiry.h"
#include "zorResources.h"
#include "zorSpinEdit.h"

#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

namespace {
// The example shows both the start and the expiry with hours and minutes.
const QString DateTimeFormat = QStringLiteral("yyyy-MM-dd hh:mm");

// Months as typed: nothing unless the text is a whole number.
std::optional<int> MonthsOf(const QString &text)
{
    // Surrounding spaces are ignored. For example, " 12 " gives 12, while "" or "1a" gives
    // nothing. "-3" gives -3, which CheckExtraFields then refuses.
    bool ok = false;
    const int months = text.trimmed().toInt(&ok);
    return ok ? std::optional<int>(months) : std::nullopt;
}

class TLegalTypeSource : public TDictSource {
public:
    explicit TLegalTypeSource(TScaleManager *manager) : FManager(manager) {}
    // The filter text is ignored and every legal type is listed. Extra holds months, range name
    // and range id in that order; CreateDetail reads items 0 and 2.
    bool ListRows(const QString &, QList<TDictRow> &rows) override
    {
        // If the manager cannot open its list, false is returned and rows are left as they were.
        if (!FManager->OpenLegalTypeList())
            return false;
        const TScaleGridList *list = FManager->QLegalTypeList();
        rows.clear();
        for (int r = 0; r < list->rowCount(); ++r)
            rows.append(TDictRow{list->IdAt(r), list->Text(r, QStringLiteral("NAZWA")), QString(),
                                 QVariantList{list->Value(r, QStringLiteral("OKRES_WAZNOSCI_MIESIECY")).toInt(),
                                              list->Text(r, QStringLiteral("LEGALIZACJA_OKRES_NAZWA")),
                                              list->Value(r, QStringLiteral("ID_LEGALIZACJE_OKRESY")).toInt()}});
        return true;
    }
    void CloseList() override { FManager->CloseLegalTypeList(); }
    // A legal type is not saved without its months and range.
    TOutcome Save(qint32 id, const QString &name, const QString &note) override
    {
        // The empty extra list makes SaveEntry refuse, so saving always goes through SaveEntry
        // with the fields.
        return SaveEntry(id, name, note, {});
    }
    // extra: months, range id.
    TOutcome SaveEntry(qint32 id, const QString &name, const QString &, const QVariantList &extra) override
    {
        // extra[0] is months and extra[1] is the range id, the order ExtraValues builds. The note
        // is not used.
        if (extra.size() < 2)
            return TOutcome::Failed(TOutcomeStatus::Refused);
        return FManager->SaveLegalType(id, name, extra[0].toInt(), extra[1].toInt());
    }
    TOutcome Delete(qint32 id) override { return FManager->DeleteLegalType(id); }
    // The last saved id is kept by the manager, so the list can select it after a save.
    qint32 LastId() const override { return FManager->LastLegalTypeId; }
    void SetLastId(qint32 id) override { FManager->LastLegalTypeId = id; }
    TIniManager *Settings() const override { return FManager->Settings; }

private:
    TScaleManager *FManager;
};
} // namespace

const QString TFormScaleLegalTypeDetail::NoDate = QStringLiteral("- - -");

const TDictKind &TFormScaleLegalTypeDetail::Kind()
{
    // Built once on first use and shared by the list and detail windows. The two extra columns get
    // fixed widths.
    static const TDictKind kind{
        .ListWindow = "TFormScaleLegalTypeList",
        .DetailWindow = "TFormScaleLegalTypeDetail",
        .EntityCode = enLegalType,
        .NameMaxLength = 255,
        .Columns = {"TFormDictList.ColumnName"},
        // The name takes the width less the two fixed columns.
        .ColumnMargin = 302,
        .ExtraColumns = {"TFormScaleLegalTypeList.ColumnMonths", "TFormScaleLegalTypeList.ColumnRange"},
        .ExtraColumnWidths = {140, 140},
        .AddTitle = &strtxtScaleDetail_030,
        .EditTitle = &strtxtScaleDetail_031,
        .NameMissing = &strtxtScaleDetail_029,
        .NameExists = &strtxtScaleDetail_028,
        .ConfirmDelete = &strtxtScaleDetail_032,
        .DeleteFailed = &strtxtScaleDetail_033,
    };
    return kind;
}

std::shared_ptr<TDictSource> TFormScaleLegalTypeDetail::Source(TScaleManager *manager)
{
    return std::make_shared<TLegalTypeSource>(manager);
}

TFormScaleLegalTypeDetail::TFormScaleLegalTypeDetail(TScaleManager *manager, QObject *receiver, qint32 id,
                                                     const QString &name, int months, qint32 rangeId, QWidget *parent)
    : TFormDictDetail(Kind(), Source(manager), receiver, id, name, QString(), parent)
{
    setMinimumWidth(440);
    // The spin edit is limited to MonthsMin to MonthsMax and MonthsLength digits.
    FMonths = new TzorSpinEdit(MonthsMin, MonthsMax, MonthsLength, this);
    FMonths->setObjectName(QStringLiteral("edtDuration"));
    FMonths->SetValue(months);
    FMonthsLabel = new QLabel(this);
    FMonthsLabel->setBuddy(FMonths->Edit());

    FRange = new QComboBox(this);
    FRange->setObjectName(QStringLiteral("cmbRange"));
    FRangeLabel = new QLabel(this);
    FRangeLabel->setBuddy(FRange);
    // FillLegalPeriods loads the manager's periods and reports which line holds rangeId. FRangeIds
    // is filled in the same order as the combo lines, so line i maps to FRangeIds[i].
    const TFillResult filled = manager->FillLegalPeriods(rangeId);
    for (const TScaleLegalPeriod &p : manager->LegalPeriods)
        FRangeIds.append(p.Id);
    FRange->addItems(TScaleManager::NamesOf(manager->LegalPeriods));
    FRange->setCurrentIndex(filled.Selected);

    FExample = new QGroupBox(this);
    FExample->setObjectName(QStringLiteral("GroupExample"));
    FStartLabel = new QLabel(FExample);
    FStartValue = new QLabel(FExample);
    FStartValue->setObjectName(QStringLiteral("LabelExampleStart"));
    FExpiryLabel = new QLabel(FExample);
    FExpiryValue = new QLabel(FExample);
    FExpiryValue->setObjectName(QStringLiteral("LabelExampleExpiry"));
    QFont bold = FExpiryValue->font();
    bold.setBold(true);
    FStartValue->setFont(bold);
    FExpiryValue->setFont(bold);
    auto *example = new QFormLayout(FExample);
    example->addRow(FStartLabel, FStartValue);
    example->addRow(FExpiryLabel, FExpiryValue);

    Form()->addRow(FMonthsLabel, FMonths);
    Form()->addRow(FRangeLabel, FRange);
    Form()->addRow(FExample);

    // Enter: name, months, range, then OK.
    Input()->AddField(FMonths);
    Input()->AddField(FRange);
    Input()->SetNext(EditName(), FMonths);

    // Both fields are connected only after their start values are set, so UpdateExample is called
    // once by hand at the end.
    connect(FMonths->Edit(), &QLineEdit::textChanged, this, &TFormScaleLegalTypeDetail::UpdateExample);
    connect(FRange, &QComboBox::currentIndexChanged, this, &TFormScaleLegalTypeDetail::UpdateExample);
    Retranslate();
    UpdateExample();
}

void TFormScaleLegalTypeDetail::Retranslate()
{
    FMonthsLabel->setText(zorTr("TFormScaleLegalTypeDetail.Months"));
    FRangeLabel->setText(zorTr("TFormScaleLegalTypeDetail.Range"));
    FExample->setTitle(zorTr("TFormScaleLegalTypeDetail.Example"));
    FStartLabel->setText(zorTr("TFormScaleLegalTypeDetail.ExampleStart"));
    FExpiryLabel->setText(zorTr("TFormScaleLegalTypeDetail.ExampleExpiry"));
}

void TFormScaleLegalTypeDetail::changeEvent(QEvent *e)
{
    // On a language change the labels and example title are set again before the base class
    // handles the event.
    if (e->type() == QEvent::LanguageChange)
        Retranslate();
    TFormDictDetail::changeEvent(e);
}

qint32 TFormScaleLegalTypeDetail::RangeId() const
{
    // value() gives 0 both for index -1 (no line chosen) and for any index past the id list.
    return FRangeIds.value(FRange->currentIndex(), 0);
}

void TFormScaleLegalTypeDetail::UpdateExample()
{
    // Now is taken from zorClock, so the start shown and the expiry come from the same instant.
    const QDateTime now = zorClock::Now();
    FStartValue->setText(now.toString(DateTimeFormat));
    const std::optional<int> months = MonthsOf(FMonths->Text());
    const qint32 range = RangeId();
    std::optional<TLegalExpiry> expiry;
    // An expiry is computed only when the months parse and the range is one zorLegralRange knows;
    // otherwise the example reads NoDate.
    if (months && zorLegalRange::IsKnown(range))
        expiry = zorLegalExpiry(now, *months, range);
    FExpiryValue->setText(expiry ? expiry->ToDateTime().toString(DateTimeFormat) : NoDate);
}

bool TFormScaleLegalTypeDetail::CheckExtraFields()
{
    // Checks run in order and stop at the first failure, with focus on the offending field. For
    // example, "abc" gets the first warning, "0" the second, and a valid number with no range line
    // the third.
    const std::optional<int> months = MonthsOf(FMonths->Text());
    if (!months) {
        ShowWarningMessage(strtxt_LegalTypeDetail_001);
        SafeSetFocus(FMonths->Edit());
        return false;
    }
    if (*months <= 0) {
        ShowWarningMessage(strtxt_LegalTypeDetail_002);
        SafeSetFocus(FMonths->Edit());
        return false;
    }
    if (RangeId() <= 0) {
        ShowWarningMessage(strtxt_LegalTypeDetail_003);
        SafeSetFocus(FRange);
        return false;
    }
    return true;
}

QVariantList TFormScaleLegalTypeDetail::ExtraValues() const
{
    // Gives 0 months when the text is not a whole number. The range is the id of the combo's
    // current line.
    return {MonthsOf(FMonths->Text()).value_or(0), RangeId()};
}
