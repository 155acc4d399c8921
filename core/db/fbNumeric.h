#pragma once

#include <QLocale>
#include <QString>

// An exact decimal number as NUMERIC/DECIMAL columns hold it: a 64-bit
// integer and the count of digits after the decimal point (0..18), so that
// 1234.56 is {123456, 2}. Never passes through a double.
class TFbNumeric {
public:
    static constexpr int MaxScale = 18;

    TFbNumeric() = default;
    TFbNumeric(qint64 value, int scale);

    qint64 Value() const { return Value_; }
    int Scale() const { return Scale_; }

    // Text with the given count of decimals (-1: the number's own scale),
    // rounded half away from zero when fewer; the decimal point, minus sign
    // and group separators follow the locale (QLocale::c() has none).
    QString ToString(int decimals = -1, const QLocale &locale = QLocale::c()) const;

    // Parses "-1234.56", "1 234,56" (locale's separators) and the like; the
    // scale is the count of digits written after the decimal point. '.' is
    // accepted as decimal point in every locale.
    static TFbNumeric FromString(const QString &text, bool *ok = nullptr, const QLocale &locale = QLocale::c());
    static TFbNumeric FromDouble(double value, int scale, bool *ok = nullptr);

    double ToDouble() const;
    // The same number at another scale, rounded half away from zero when
    // digits are dropped. *ok is false when the result does not fit.
    TFbNumeric Rescaled(int scale, bool *ok = nullptr) const;

    // Compares numbers, not representations: 1.50 == 1.5.
    int Compare(const TFbNumeric &other) const;
    bool operator==(const TFbNumeric &other) const { return Compare(other) == 0; }
    bool operator!=(const TFbNumeric &other) const { return Compare(other) != 0; }
    bool operator<(const TFbNumeric &other) const { return Compare(other) < 0; }

private:
    qint64 Value_ = 0;
    int Scale_ = 0;
};
