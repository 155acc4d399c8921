#pragma once
// The detail window of a legal verification type: its name, how many
// months a verification of the type stays valid, the validity range that
// rounds the expiry up, and an example: the expiry of a verification that
// starts now, recomputed on every change.

#include "frmDictDetail.h"

class QComboBox;
class QGroupBox;
class QLabel;
class TDictSource;
class TScaleManager;
class TzorSpinEdit;

class TFormScaleLegalTypeDetail : public TFormDictDetail {
    Q_OBJECT
public:
    static constexpr int MonthsMin = 1;
    static constexpr int MonthsMax = 999;
    static constexpr int MonthsLength = 3;
    // The example's text when no expiry follows from the fields.
    static const QString NoDate;

    static const TDictKind &Kind();
    // The legal types of the scale manager. Rows carry Extra = {months,
    // range name, range id}.
    static std::shared_ptr<TDictSource> Source(TScaleManager *manager);

    // A new type (id 0) starts with 1 month and the first range.
    TFormScaleLegalTypeDetail(TScaleManager *manager, QObject *receiver, qint32 id = 0, const QString &name = QString(),
                              int months = MonthsMin, qint32 rangeId = 0, QWidget *parent = nullptr);

    TzorSpinEdit *EditMonths() const { return FMonths; }
    QComboBox *ComboRange() const { return FRange; }
    QGroupBox *GroupExample() const { return FExample; }
    QLabel *ExampleStart() const { return FStartValue; }
    QLabel *ExampleExpiry() const { return FExpiryValue; }
    // The range id of the combo's line, 0 when none is chosen.
    qint32 RangeId() const;

public Q_SLOTS:
    // Shows now and the expiry the fields give.
    void UpdateExample();

protected:
    bool CheckExtraFields() override;
    QVariantList ExtraValues() const override;
    void changeEvent(QEvent *e) override;

private:
    void Retranslate();

    QList<qint32> FRangeIds; // line i of the range combo
    TzorSpinEdit *FMonths = nullptr;
    QComboBox *FRange = nullptr;
    QLabel *FMonthsLabel = nullptr;
    QLabel *FRangeLabel = nullptr;
    QGroupBox *FExample = nullptr;
    QLabel *FStartLabel = nullptr;
    QLabel *FStartValue = nullptr;
    QLabel *FExpiryLabel = nullptr;
    QLabel *FExpiryValue = nullptr;
};
