/*
 * Adds the fields of an event status to the generic dictionary detail window and connects that
 * window to the event manager. TEventStatusSource passes the list, save and delete calls of
 * TFormDictDetail to the manager. It also packs a status's symbol, reminder days and ending flag
 * into the Extra list of each row, and Kind describes the list and detail windows. The window
 * makes sure a symbol is chosen in CheckExtraFields, then hands the three values to SaveEntry
 * through ExtraValues, in the same order as a row's Extra.
 */
#include "frmEventStatusDetail.h"

#include "frmAppMessages.h"
#include "modEventManager.h"
#include "zorDictSource.h"
#include "zorEventImages.h"
#include "zorInputBehaviour.h"
#include "zorResources.h"
#include "zorSpinEdit.h"
#include "zorSymbolPicker.h"

#include <QCheckBox>
#include <QEvent>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace {
class TEventStatusSource : public TDictSource {
public:
    explicit TEventStatusSource(TEventManager *manager) : FManager(manager) {}
    bool ListRows(const QString &text, QList<TDictRow> &rows) override
    {
        bool ok = false;
        const QList<TEventStatus> statuses = FManager->FilterEventStatusList(text, &ok);
        // A failed search returns before the clear, so the rows already listed stay as they were.
        if (!ok)
            return false;
        rows.clear();
        for (const TEventStatus &s : statuses)
            rows.append(
                TDictRow{s.Id, s.StatusName, QString(), QVariantList{s.IconIndex, s.ReminderDays, s.EndsEvent}});
        return true;
    }
    void CloseList() override { FManager->CloseEventStatusList(); }
    // A status is not saved without its symbol.
    TOutcome Save(qint32 id, const QString &name, const QString &note) override
    {
        // A plain save has no extras: the empty list fails the size check in SaveEntry and comes
        // back refused.
        return SaveEntry(id, name, note, {});
    }
    // extra: symbol index, reminder days, ends the event.
    TOutcome SaveEntry(qint32 id, const QString &name, const QString &, const QVariantList &extra) override
    {
        if (extra.size() < 3)
            return TOutcome::Failed(TOutcomeStatus::Refused);
        // Index 0 is the symbol, 1 the reminder days and 2 the ending flag, the order ExtraValues
        // gives; the note is ignored.
        return FManager->SaveEventStatus(id, extra[0].toInt(), extra[1].toInt(), name, extra[2].toBool());
    }
    TOutcome Delete(qint32 id) override { return FManager->DeleteEventStatus(id); }
    // The last saved id is kept in the manager's LastSavedStatusId, so any reader of that field
    // sees the same value.
    qint32 LastId() const override { return FManager->LastSavedStatusId; }
    void SetLastId(qint32 id) override { FManager->LastSavedStatusId = id; }
    TIniManager *Settings() const override { return FManager->Ini(); }

private:
    TEventManager *FManager;
};
} // namespace

const TDictKind &TFormEventStatusDetail::Kind()
{
    // The kind is built on the first call and then shared by the list and detail windows.
    static const TDictKind kind{
        .ListWindow = "TFormEventStatusList",
        .DetailWindow = "TFormEventStatusDetail",
        .EntityCode = enEventStatus,
        .NameMaxLength = NameLength,
        .HasSearch = true,
        .Columns = {"TFormEventStatusList.ColumnName"},
        // The name takes the width less the two fixed columns.
        .ColumnMargin = 32 + 70 + 110,
        .ExtraColumns = {"TFormEventStatusList.ColumnSymbol", "TFormEventStatusList.ColumnReminder"},
        .ExtraColumnWidths = {70, 110},
        .ImageColumn = 0,
        .ExtraImage = &zorEventImages::Image,
        .AddTitle = &strtxtEventDetail_009,
        .EditTitle = &strtxtEventDetail_010,
        .NameMissing = &strtxtEventDetail_007,
        .NameExists = &strtxtEventDetail_006,
        .ConfirmDelete = &strtxtEventDetail_011,
        .DeleteFailed = &strtxtEventDetail_012,
    };
    return kind;
}

std::shared_ptr<TDictSource> TFormEventStatusDetail::Source(TEventManager *manager)
{
    return std::make_shared<TEventStatusSource>(manager);
}

TFormEventStatusDetail::TFormEventStatusDetail(TEventManager *manager, QObject *receiver, qint32 id,
                                               const QString &name, int symbol, int reminderDays, bool endsEvent,
                                               QWidget *parent)
    : TFormDictDetail(Kind(), Source(manager), receiver, id, name, QString(), parent)
{
    setMinimumWidth(460);
    // The reminder is held to 0 to 999 and three characters; the validator also accepts an empty
    // text, which ExtraValues reads as zero days.
    FReminder = new TzorSpinEdit(0, ReminderMax, ReminderLength, this);
    FReminder->setObjectName(QStringLiteral("edtReminder"));
    FReminder->Edit()->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("\\d{0,%1}").arg(ReminderLength)), FReminder->Edit()));
    // A value outside the range is moved to its nearest end, so 1200 becomes 999 and -5 becomes 0.
    FReminder->SetValue(std::clamp(reminderDays, 0, ReminderMax));
    FReminderLabel = new QLabel(this);
    FReminderLabel->setBuddy(FReminder->Edit());

    // Every status picture but the first, which marks users.
    QList<int> symbols;
    // Indexes below FirstStatusSymbol are left out of the picker.
    for (int i = zorEventImages::FirstStatusSymbol; i < zorEventImages::Count; ++i)
        symbols << i;
    FSymbols = new TSymbolPicker(&zorEventImages::Icon, symbols, zorEventImages::Size, 10, 7, this);
    FSymbols->setObjectName(QStringLiteral("lstSymbols"));
    FSymbols->SetSymbol(symbol);
    FSymbolsLabel = new QLabel(this);
    FSymbolsLabel->setBuddy(FSymbols);

    FEndsEvent = new QCheckBox(this);
    FEndsEvent->setObjectName(QStringLiteral("chkEndsEvent"));
    FEndsEvent->setChecked(endsEvent);

    Form()->addRow(FReminderLabel, FReminder);
    Form()->addRow(FSymbolsLabel, FSymbols);
    Form()->addRow(QString(), FEndsEvent);

    // Enter: name, reminder, symbol, ending flag, then OK.
    Input()->AddField(FReminder->Edit());
    Input()->AddField(FSymbols);
    Input()->AddField(FEndsEvent);
    // Enter in the name field moves on to the reminder instead of going straight to OK.
    Input()->SetNext(EditName(), FReminder->Edit());
    Retranslate();
}

void TFormEventStatusDetail::Retranslate()
{
    FReminderLabel->setText(zorTr("TFormEventStatusDetail.Reminder"));
    FSymbolsLabel->setText(zorTr("TFormEventStatusDetail.Symbol"));
    FEndsEvent->setText(zorTr("TFormEventStatusDetail.EndsEvent"));
}

void TFormEventStatusDetail::changeEvent(QEvent *e)
{
    if (e->type() == QEvent::LanguageChange)
        Retranslate();
    TFormDictDetail::changeEvent(e);
}

int TFormEventStatusDetail::Symbol() const
{
    // A picker answer below zero, given when nothing is chosen, is read as 0.
    return qMax(FSymbols->Symbol(), 0);
}

bool TFormEventStatusDetail::CheckExtraFields()
{
    // Symbol 0 counts as none, so the save stops here with a warning and the picker takes the
    // focus.
    if (Symbol() <= 0) {
        ShowWarningMessage(strtxtEventDetail_008);
        SafeSetFocus(FSymbols);
        return false;
    }
    return true;
}

QVariantList TFormEventStatusDetail::ExtraValues() const
{
    // An empty reminder is none; the edit takes nothing but digits.
    return {Symbol(), std::clamp(FReminder->Text().trimmed().toInt(), 0, ReminderMax), FEndsEvent->isChecked()};
}
