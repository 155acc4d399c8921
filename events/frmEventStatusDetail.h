#pragma once
// The detail window of an event status: its name, how many days before an
// event of the status the reminders begin, its symbol (one of the status
// pictures) and whether the status ends its events.

#include "frmDictDetail.h"

class QCheckBox;
class QLabel;
class TDictSource;
class TEventManager;
class TSymbolPicker;
class TzorSpinEdit;

class TFormEventStatusDetail : public TFormDictDetail {
    Q_OBJECT
public:
    static constexpr int NameLength = 100;
    static constexpr int ReminderMax = 999;
    static constexpr int ReminderLength = 3;

    static const TDictKind &Kind();
    // The event statuses of the event manager, searched by name. Rows carry
    // Extra = {symbol index, reminder days, ends the event}.
    static std::shared_ptr<TDictSource> Source(TEventManager *manager);

    // A new status (id 0) starts with no symbol chosen, 0 days and not
    // ending its events.
    TFormEventStatusDetail(TEventManager *manager, QObject *receiver, qint32 id = 0, const QString &name = QString(),
                           int symbol = 0, int reminderDays = 0, bool endsEvent = false, QWidget *parent = nullptr);

    TzorSpinEdit *EditReminder() const { return FReminder; }
    TSymbolPicker *ListSymbols() const { return FSymbols; }
    QCheckBox *CheckEndsEvent() const { return FEndsEvent; }
    // The symbol index of the chosen picture, 0 when none is chosen.
    int Symbol() const;

protected:
    bool CheckExtraFields() override;
    QVariantList ExtraValues() const override;
    void changeEvent(QEvent *e) override;

private:
    void Retranslate();

    TzorSpinEdit *FReminder = nullptr;
    QLabel *FReminderLabel = nullptr;
    TSymbolPicker *FSymbols = nullptr;
    QLabel *FSymbolsLabel = nullptr;
    QCheckBox *FEndsEvent = nullptr;
};
