/*
 * Turns capacities into display text. Number first rounds each value to seven significant digits,
 * then prints it with zero or two decimals, puts the locale's group separator between every three
 * integer digits and adds the locale's minus sign. ScaleNumber and DictNumber differ only in when
 * a value counts as whole. Capacity, DictCapacity and ReportCapacity join up to three such numbers
 * with the separator.
 */
#include "zorScaleTexts.h"

#include <cmath>

namespace {
constexpr int SignificantDigits = 7;
const QString Separator = QStringLiteral(" - ");

// Rounded to 7 significant digits, then printed with 0 or 2 decimals and
// the locale's separators. Every group of three digits is separated, also
// in four-digit numbers ("1 500"), whatever the locale's minimum grouping.
QString Number(double value, bool wholeOnly, const QLocale &locale)
{
    if (value != 0 && std::isfinite(value)) {
        // Example: 1234.5678 has floor(log10) 3, so scale is 10^3 and the value becomes 1234.568.
        // Zero and non-finite values skip this step because log10 gives no usable exponent for
        // them.
        const double scale = std::pow(10.0, SignificantDigits - 1 - int(std::floor(std::log10(std::fabs(value)))));
        value = std::round(value * scale) / scale;
    }
    const QString plain = QString::number(std::fabs(value), 'f', wholeOnly ? 0 : 2);
    const qsizetype point = plain.indexOf(QLatin1Char('.'));
    const QString digits = point < 0 ? plain : plain.left(point);
    QString text;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        // A separator goes before each digit that has a multiple of three digits after it, so
        // "1234" becomes 1, separator, 234.
        if (i > 0 && (digits.size() - i) % 3 == 0)
            text += locale.groupSeparator();
        text += digits.at(i);
    }
    if (point >= 0)
        text += locale.decimalPoint() + plain.mid(point + 1);
    // A value that prints as a bare 0 gets no minus sign, for example -0.004 printed as a whole
    // number.
    if (value < 0 && text != QString(QLatin1Char('0')))
        text.prepend(locale.negativeSign());
    return text;
}

// The scale's rule: a fractional part below 0.01 counts as none.
QString ScaleNumber(double value, const QLocale &locale)
{
    const double fraction = std::fabs(value - std::trunc(value));
    return Number(value, fraction < 0.01, locale);
}

QString DictNumber(double value, const QLocale &locale)
{
    // With 2.004, DictNumber keeps two decimals ("2.00" with the locale's point), while
    // ScaleNumber prints "2" because the fraction is below 0.01.
    return Number(value, value == std::trunc(value), locale);
}
} // namespace

namespace zorScaleTexts {

QString Capacity(double value, double value2, double value3, const QLocale &locale)
{
    QString text = ScaleNumber(value, locale);
    // Example: Capacity(15, 0, 6) gives "15 - 6", and ReportCapacity with the same values gives
    // "15" because there the third capacity sits inside the test on the second.
    if (value2 > 0)
        text += Separator + ScaleNumber(value2, locale);
    if (value3 > 0)
        text += Separator + ScaleNumber(value3, locale);
    return text;
}

QString DictCapacity(double value, double value2, double value3, const QLocale &locale)
{
    QString text = DictNumber(value, locale);
    if (value2 > 0)
        text += Separator + DictNumber(value2, locale);
    if (value3 > 0)
        text += Separator + DictNumber(value3, locale);
    return text;
}

QString ReportCapacity(double value, double value2, double value3, const QLocale &locale)
{
    QString text = ScaleNumber(value, locale);
    if (value2 > 0) {
        text += Separator + ScaleNumber(value2, locale);
        if (value3 > 0)
            text += Separator + ScaleNumber(value3, locale);
    }
    return text;
}

} // namespace zorScaleTexts
