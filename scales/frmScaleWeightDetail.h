#pragma once
// The detail window of a capacity set: the capacity and two optional
// further ranges, each range switched on by its check box (the third only
// while the second is on). Each value has an up-down that adds or takes 1
// and rewrites the value with 2 decimals. Values are typed in the user's
// locale; the dot is taken as the decimal point too. The capacity edit is
// the generic window's name edit, so an empty capacity is caught first.

#include "frmDictDetail.h"

#include <QLocale>

#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QToolButton;
class TDictSource;
class TScaleManager;

class TFormScaleWeightDetail : public TFormDictDetail {
    Q_OBJECT
public:
    static constexpr int ValueLength = 20;
    static constexpr int Ranges = 3;

    static const TDictKind &Kind();
    // The capacity sets of the scale manager. Rows carry the first value's
    // text as their name and Extra = {second text, third text, first,
    // second, third} (the texts empty for 0).
    static std::shared_ptr<TDictSource> Source(TScaleManager *manager);

    // The number a text stands for in the locale (its decimal point or a
    // dot, no group separators), or nothing when the text is no number or
    // one the capacity column cannot hold (more than 4 decimals, too large).
    static std::optional<double> ParseValue(const QString &text, const QLocale &locale = QLocale());
    // A value with 2 decimals, without group separators.
    static QString ValueText(double value, const QLocale &locale = QLocale());

    // id 0: a new set. An existing set shows its values with 2 decimals and
    // checks a range whose value (and, for the third, the second's) is above 0.
    TFormScaleWeightDetail(TScaleManager *manager, QObject *receiver, qint32 id = 0, double value = 0,
                           double value2 = 0, double value3 = 0, QWidget *parent = nullptr);

    // range 0..2; range 0 is the capacity (the name edit).
    QLineEdit *EditValue(int range) const;
    QToolButton *ButtonUp(int range) const { return FUp[range]; }
    QToolButton *ButtonDown(int range) const { return FDown[range]; }
    QCheckBox *CheckRange2() const { return FCheck2; }
    QCheckBox *CheckRange3() const { return FCheck3; }

public Q_SLOTS:
    // Adds delta to the range's value (a text that is no number counts as 0)
    // and rewrites it with 2 decimals.
    void Step(int range, int delta);

protected:
    bool CheckExtraFields() override;
    QVariantList ExtraValues() const override;
    void changeEvent(QEvent *e) override;

private:
    void Retranslate();
    void UpdateRanges();
    bool CheckValue(int range);
    double ValueOf(int range) const;

    QLineEdit *FValue[Ranges] = {};
    QToolButton *FUp[Ranges] = {};
    QToolButton *FDown[Ranges] = {};
    QCheckBox *FCheck2 = nullptr;
    QCheckBox *FCheck3 = nullptr;
    QLabel *FValueLabel = nullptr;
};
