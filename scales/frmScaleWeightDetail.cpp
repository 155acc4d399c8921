/*
 * Edits a capacity set of up to three values, the capacity and two optional ranges, on top of the
 * generic detail window. A local source lists the scale manager's capacity rows as formatted texts
 * with the raw values as extras. It saves from the three numbers the window hands over through
 * ExtraValues, not from the name text. The window reuses the name edit as the first value and adds
 * two checkable range rows with up-down buttons. Before the save, each enabled value is checked
 * through ParseValue.
 */
#include "frmScaleWeightDetail.h"

#include "frmAppMessages.h"
#include "modScaleManager.h"
#include "zorDictSource.h"
#include "zorInputBehaviour.h"
#include "zorResources.h"
#include "zorScaleTexts.h"

#include "db/fbNumeric.h"

#include <QCheckBox>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// The capacity column: NUMERIC(18,4).
constexpr int ColumnScale = 4;

// A zero or negative range shows as empty, which is how an unused second or third range appears in
// the list.
QString RangeText(double value)
{
    return value > 0 ? TFormScaleWeightDetail::ValueText(value) : QString();
}

class TScaleWeightSource : public TDictSource {
public:
    explicit TScaleWeightSource(TScaleManager *manager) : FManager(manager) {}
    // The search text is ignored. A failed open leaves the rows untouched and returns false.
    bool ListRows(const QString &, QList<TDictRow> &rows) override
    {
        if (!FManager->OpenScaleWeightList())
            return false;
        const TScaleGridList *list = FManager->QScaleWeightList();
        rows.clear();
        for (int r = 0; r < list->rowCount(); ++r) {
            const double v1 = list->Value(r, QStringLiteral("WARTOSC")).toDouble();
            const double v2 = list->Value(r, QStringLiteral("WARTOSC_2")).toDouble();
            const double v3 = list->Value(r, QStringLiteral("WARTOSC_3")).toDouble();
            // The name column is the formatted capacity. The extras hold the two range texts for
            // the extra columns, then the three raw numbers.
            rows.append(TDictRow{list->IdAt(r), TFormScaleWeightDetail::ValueText(v1), QString(),
                                 QVariantList{RangeText(v2), RangeText(v3), v1, v2, v3}});
        }
        return true;
    }
    void CloseList() override { FManager->CloseScaleWeightList(); }
    // A capacity set is saved from its values only.
    TOutcome Save(qint32 id, const QString &name, const QString &note) override
    {
        // With no extras this always ends as Refused, since the values arrive only through
        // SaveEntry.
        return SaveEntry(id, name, note, {});
    }
    // extra: the three values.
    TOutcome SaveEntry(qint32 id, const QString &, const QString &, const QVariantList &extra) override
    {
        // Fewer than Ranges values are refused rather than read out of bounds. The name and note
        // are ignored.
        if (extra.size() < TFormScaleWeightDetail::Ranges)
            return TOutcome::Failed(TOutcomeStatus::Refused);
        return FManager->SaveScaleWeight(id, extra[0].toDouble(), extra[1].toDouble(), extra[2].toDouble());
    }
    TOutcome Delete(qint32 id) override { return FManager->DeleteScaleWeight(id); }
    qint32 LastId() const override { return FManager->LastScaleWeightId; }
    void SetLastId(qint32 id) override { FManager->LastScaleWeightId = id; }
    TIniManager *Settings() const override { return FManager->Settings; }

private:
    TScaleManager *FManager;
};
} // namespace

const TDictKind &TFormScaleWeightDetail::Kind()
{
    // NameMaxLength limits the capacity text, because the capacity edit is the generic name edit.
    static const TDictKind kind{
        .ListWindow = "TFormScaleWeightList",
        .DetailWindow = "TFormScaleWeightDetail",
        .EntityCode = enCapacity,
        .NameMaxLength = ValueLength,
        .Columns = {"TFormScaleWeightList.ColumnValue"},
        // The capacity takes the width less the two ranges.
        .ColumnMargin = 232,
        .ExtraColumns = {"TFormScaleWeightList.ColumnRange2", "TFormScaleWeightList.ColumnRange3"},
        .ExtraColumnWidths = {100, 100},
        .AddTitle = &strtxtScaleDetail_064,
        .EditTitle = &strtxtScaleDetail_063,
        .NameMissing = &strtxtScaleDetail_062,
        .NameExists = &strtxtScaleDetail_060,
        .ConfirmDelete = &strtxtScaleDetail_065,
        .DeleteFailed = &strtxtScaleDetail_066,
    };
    return kind;
}

std::shared_ptr<TDictSource> TFormScaleWeightDetail::Source(TScaleManager *manager)
{
    return std::make_shared<TScaleWeightSource>(manager);
}

std::optional<double> TFormScaleWeightDetail::ParseValue(const QString &text, const QLocale &locale)
{
    QString t = text.trimmed();
    const QString point = locale.decimalPoint();
    // Only digits, one sign and the decimal point (the locale's or a dot):
    // a group separator could turn "1,5" into 15.
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar c = t[i];
        // A sign is accepted only in first place, so inner spaces, letters and group separators
        // reject the text. Example: in a comma locale "1,5" passes this loop, while "1 500" does
        // not.
        if (c.isDigit() || c == u'.' || point.contains(c) || (i == 0 && (c == u'-' || c == u'+')))
            continue;
        return std::nullopt;
    }
    bool ok = false;
    const TFbNumeric n = TFbNumeric::FromString(t, &ok, locale);
    if (!ok)
        return std::nullopt;
    // What the column keeps must be what was typed.
    bool fits = false;
    // Rescaling to four places must neither overflow nor change the number. Example: "2.5" passes,
    // while "2.12345" fails because it would lose its last digit.
    const TFbNumeric kept = n.Rescaled(ColumnScale, &fits);
    if (!fits || kept != n)
        return std::nullopt;
    // Zero and negative values pass here; CheckValue refuses them.
    return n.ToDouble();
}

QString TFormScaleWeightDetail::ValueText(double value, const QLocale &locale)
{
    QLocale l = locale;
    // Always two decimals and no group separator, so the text reads back through ParseValue.
    // Example: 1234.5 shows as 1234.50 in a dot locale.
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    return l.toString(value, 'f', 2);
}

TFormScaleWeightDetail::TFormScaleWeightDetail(TScaleManager *manager, QObject *receiver, qint32 id, double value,
                                               double value2, double value3, QWidget *parent)
    : TFormDictDetail(Kind(), Source(manager), receiver, id, id > 0 ? ValueText(value) : QString(), QString(), parent)
{
    setMinimumWidth(380);
    // The generic name edit becomes the first value, so what the base window reads as the name is
    // the capacity text.
    FValue[0] = EditName();
    FValue[1] = new QLineEdit(this);
    FValue[1]->setObjectName(QStringLiteral("EditValue2"));
    FValue[2] = new QLineEdit(this);
    FValue[2]->setObjectName(QStringLiteral("EditValue3"));
    // All three edits share the length limit, and each gets an up and a down button that step its
    // value by one.
    for (int r = 0; r < Ranges; ++r) {
        FValue[r]->setMaxLength(ValueLength);
        FUp[r] = new QToolButton(this);
        FUp[r]->setObjectName(QStringLiteral("ButtonUp%1").arg(r + 1));
        FUp[r]->setArrowType(Qt::UpArrow);
        FDown[r] = new QToolButton(this);
        FDown[r]->setObjectName(QStringLiteral("ButtonDown%1").arg(r + 1));
        FDown[r]->setArrowType(Qt::DownArrow);
        for (QToolButton *b : {FUp[r], FDown[r]}) {
            // The buttons take no focus, so keyboard focus moves only between the edits and boxes.
            b->setFocusPolicy(Qt::NoFocus);
            b->setFixedSize(18, 12);
        }
        connect(FUp[r], &QToolButton::clicked, this, [this, r] { Step(r, 1); });
        connect(FDown[r], &QToolButton::clicked, this, [this, r] { Step(r, -1); });
    }
    auto field = [this](int r) {
        auto *w = new QWidget(this);
        auto *h = new QHBoxLayout(w);
        h->setContentsMargins(0, 0, 0, 0);
        h->setSpacing(1);
        h->addWidget(FValue[r], 1);
        auto *arrows = new QVBoxLayout;
        arrows->setSpacing(0);
        arrows->addWidget(FUp[r]);
        arrows->addWidget(FDown[r]);
        h->addLayout(arrows);
        return w;
    };
    // The capacity takes the name's row, with its up-down.
    const QFormLayout::TakeRowResult nameRow = Form()->takeRow(0);
    FValueLabel = qobject_cast<QLabel *>(nameRow.labelItem->widget());
    delete nameRow.labelItem;
    delete nameRow.fieldItem;
    Form()->insertRow(0, FValueLabel, field(0));
    FCheck2 = new QCheckBox(this);
    FCheck2->setObjectName(QStringLiteral("CheckRange2"));
    FCheck3 = new QCheckBox(this);
    FCheck3->setObjectName(QStringLiteral("CheckRange3"));
    Form()->addRow(FCheck2, field(1));
    Form()->addRow(FCheck3, field(2));

    // Range values show only when positive, and range 3 only when range 2 is also set, which
    // matches UpdateRanges. Example: values 10, 0, 5 leave range 3 unchecked and empty.
    if (id > 0) {
        FValue[0]->setText(ValueText(value));
        FCheck2->setChecked(value2 > 0);
        FCheck3->setChecked(value2 > 0 && value3 > 0);
        if (value2 > 0)
            FValue[1]->setText(ValueText(value2));
        if (value2 > 0 && value3 > 0)
            FValue[2]->setText(ValueText(value3));
    }
    connect(FCheck2, &QCheckBox::toggled, this, &TFormScaleWeightDetail::UpdateRanges);
    connect(FCheck3, &QCheckBox::toggled, this, &TFormScaleWeightDetail::UpdateRanges);
    // Run once so that the enabled states match the boxes before the window shows.
    UpdateRanges();

    // Enter: capacity, range 2 (box, value), range 3 (box, value), then OK.
    Input()->SetNext(EditName(), nullptr);
    for (QWidget *w : {static_cast<QWidget *>(FCheck2), static_cast<QWidget *>(FValue[1]),
                       static_cast<QWidget *>(FCheck3), static_cast<QWidget *>(FValue[2])})
        Input()->AddField(w);
    Retranslate();
}

QLineEdit *TFormScaleWeightDetail::EditValue(int range) const
{
    return range >= 0 && range < Ranges ? FValue[range] : nullptr;
}

void TFormScaleWeightDetail::Retranslate()
{
    FValueLabel->setText(zorTr("TFormScaleWeightDetail.Value"));
    FCheck2->setText(zorTr("TFormScaleWeightDetail.Range2"));
    FCheck3->setText(zorTr("TFormScaleWeightDetail.Range3"));
}

void TFormScaleWeightDetail::changeEvent(QEvent *e)
{
    TFormDictDetail::changeEvent(e);
    if (e->type() == QEvent::LanguageChange)
        Retranslate();
}

void TFormScaleWeightDetail::UpdateRanges()
{
    // The third range only on top of the second.
    if (!FCheck2->isChecked())
        FCheck3->setChecked(false);
    // Unchecking range 2 also unchecks and disables range 3. The capacity row is always on, which
    // is why the loop starts at 1.
    FCheck3->setEnabled(FCheck2->isChecked());
    const bool on[Ranges] = {true, FCheck2->isChecked(), FCheck3->isChecked()};
    for (int r = 1; r < Ranges; ++r) {
        FValue[r]->setEnabled(on[r]);
        FUp[r]->setEnabled(on[r]);
        FDown[r]->setEnabled(on[r]);
    }
}

void TFormScaleWeightDetail::Step(int range, int delta)
{
    if (range < 0 || range >= Ranges || !FValue[range]->isEnabled())
        return;
    // Empty or unparsable text steps from 0. Example: an empty edit becomes 1.00 on up and -1.00
    // on down.
    const double now = ParseValue(FValue[range]->text()).value_or(0);
    FValue[range]->setText(ValueText(now + delta));
}

bool TFormScaleWeightDetail::CheckValue(int range)
{
    QLineEdit *edit = FValue[range];
    const QString text = edit->text().trimmed();
    // Empty text, text that ParseValue refuses, and a value not above zero each get their own
    // warning. The first failing test wins, and focus returns to the edit.
    const QString *warning = nullptr;
    if (text.isEmpty())
        warning = &strtxtScaleDetail_062;
    else if (const std::optional<double> v = ParseValue(text); !v)
        warning = &strtxtScaleDetail_061;
    else if (*v <= 0)
        warning = &strtxtScaleDetail_111;
    if (!warning)
        return true;
    ShowWarningMessage(*warning);
    SafeSetFocus(edit);
    return false;
}

bool TFormScaleWeightDetail::CheckExtraFields()
{
    // Only checked ranges are tested, from the capacity down, stopping at the first failure.
    if (!CheckValue(0))
        return false;
    if (FCheck2->isChecked() && !CheckValue(1))
        return false;
    if (FCheck3->isChecked() && !CheckValue(2))
        return false;
    return true;
}

double TFormScaleWeightDetail::ValueOf(int range) const
{
    // An unchecked range or an unparsable text yields 0, which RangeText later shows as empty.
    const bool on = range == 0 || (range == 1 && FCheck2->isChecked()) || (range == 2 && FCheck3->isChecked());
    return on ? ParseValue(FValue[range]->text()).value_or(0) : 0;
}

QVariantList TFormScaleWeightDetail::ExtraValues() const
{
    // The order is capacity, range 2, range 3, which is the order SaveEntry reads them in.
    return {ValueOf(0), ValueOf(1), ValueOf(2)};
}
