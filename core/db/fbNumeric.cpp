/*
 * Exact fixed-point decimals for NUMERIC/DECIMAL values, with conversions to and from text,
 * doubles and other scales. Each operation works on the unsigned magnitude of the 64-bit value, so
 * the minimum qint64 survives negation. A result becomes signed again only through FromMagnitude's
 * range check. Rescaled does the rounding that ToString and Compare rely on.
 */
#include "fbNumeric.h"

#include <cmath>
#include <limits>

namespace {

// Pow10[n] is 10^n for n = 0..18, the largest power of ten a qint64 holds; every index into it is
// a scale clamped to 0..MaxScale, or the difference of two such scales.
constexpr qint64 Pow10[] = {
    1LL,
    10LL,
    100LL,
    1000LL,
    10000LL,
    100000LL,
    1000000LL,
    10000000LL,
    100000000LL,
    1000000000LL,
    10000000000LL,
    100000000000LL,
    1000000000000LL,
    10000000000000LL,
    100000000000000LL,
    1000000000000000LL,
    10000000000000000LL,
    100000000000000000LL,
    1000000000000000000LL,
};

// Magnitude as unsigned so that the minimum qint64 is representable.
quint64 Magnitude(qint64 v)
{
    // Unsigned subtraction wraps modulo 2^64, so the minimum qint64 yields 9223372036854775808
    // without signed overflow.
    return v < 0 ? quint64(0) - quint64(v) : quint64(v);
}

// Returns false when no qint64 of the given sign has this magnitude; the negative side allows one
// more than the positive side, for the minimum qint64.
bool FromMagnitude(quint64 magnitude, bool negative, qint64 *out)
{
    if (negative) {
        if (magnitude > quint64(std::numeric_limits<qint64>::max()) + 1)
            return false;
        *out = magnitude == 0 ? 0 : qint64(quint64(0) - magnitude);
    } else {
        if (magnitude > quint64(std::numeric_limits<qint64>::max()))
            return false;
        *out = qint64(magnitude);
    }
    return true;
}

} // namespace

TFbNumeric::TFbNumeric(qint64 value, int scale) : Value_(value), Scale_(qBound(0, scale, MaxScale)) {}

TFbNumeric TFbNumeric::Rescaled(int scale, bool *ok) const
{
    // Scales outside 0..18 are clamped rather than rejected, so Rescaled(25) acts as Rescaled(18).
    scale = qBound(0, scale, MaxScale);
    if (ok)
        *ok = true;
    if (scale == Scale_)
        return *this;
    const bool negative = Value_ < 0;
    quint64 m = Magnitude(Value_);
    if (scale > Scale_) {
        const quint64 factor = quint64(Pow10[scale - Scale_]);
        // Scaling up can overflow even the unsigned magnitude; the division test catches it before
        // the multiplication happens.
        if (m > std::numeric_limits<quint64>::max() / factor) {
            if (ok)
                *ok = false;
            return {};
        }
        m *= factor;
    } else {
        const quint64 factor = quint64(Pow10[Scale_ - scale]);
        // Rounds half away from zero on the magnitude, with the sign applied afterwards. For
        // {12345, 3} to scale 1 the factor is 100, m becomes 123 and the rest is 45; 90 < 100, so
        // 12.345 becomes 12.3. A rest of 50 would give 12.4, and likewise -12.35 becomes -12.4.
        const quint64 rest = m % factor;
        m /= factor;
        if (rest * 2 >= factor)
            ++m;
    }
    qint64 v = 0;
    // Scaling up can leave a magnitude that fits quint64 but not qint64; that result is reported
    // as not fitting too.
    if (!FromMagnitude(m, negative, &v)) {
        if (ok)
            *ok = false;
        return {};
    }
    return TFbNumeric(v, scale);
}

QString TFbNumeric::ToString(int decimals, const QLocale &locale) const
{
    TFbNumeric n = *this;
    if (decimals >= 0 && decimals != Scale_) {
        bool fits = true;
        n = Rescaled(decimals, &fits);
        if (!fits) // more decimals than 18 digits allow: print what we have
            n = *this;
    }
    const quint64 m = Magnitude(n.Value_);
    const quint64 factor = quint64(Pow10[n.Scale_]);
    QString text;
    if (n.Value_ < 0)
        text += locale.negativeSign();
    // The integer part goes through the locale, which inserts its group separators; QLocale::c()
    // inserts none.
    text += locale.toString(qulonglong(m / factor));
    if (n.Scale_ > 0) {
        // The fraction is zero-padded to the scale: {5, 3} gives integer part 0 and fraction
        // "005", so the text is "0.005".
        QString fraction = QString::number(m % factor).rightJustified(n.Scale_, QLatin1Char('0'));
        const QString zero = locale.zeroDigit();
        // QString::number writes ASCII digits, so for locales with other digits each one is
        // replaced by the locale's own.
        if (zero != QLatin1String("0")) {
            for (int d = 0; d <= 9; ++d)
                fraction.replace(QChar(u'0' + d), locale.toString(d));
        }
        text += locale.decimalPoint();
        text += fraction;
    }
    return text;
}

TFbNumeric TFbNumeric::FromString(const QString &input, bool *ok, const QLocale &locale)
{
    if (ok)
        *ok = false;
    QString text = input.trimmed();
    const QString group = locale.groupSeparator();
    const QString point = locale.decimalPoint();
    // Group separators are dropped before parsing, except when the separator is '.' or equals the
    // decimal point, since '.' is always read as the decimal point.
    if (!group.isEmpty() && group != point && group != QLatin1String("."))
        text.remove(group);
    // Locales that group with a no-break or narrow no-break space also accept a plain space typed
    // in its place.
    if (group == QString(QChar(0x00A0)) || group == QString(QChar(0x202F)))
        text.remove(QLatin1Char(' '));
    bool negative = false;
    int i = 0;
    if (text.startsWith(locale.negativeSign()) && !locale.negativeSign().isEmpty()) {
        negative = true;
        i = locale.negativeSign().size();
    } else if (text.startsWith(QLatin1Char('-'))) {
        negative = true;
        i = 1;
    } else if (text.startsWith(QLatin1Char('+'))) {
        i = 1;
    }
    quint64 m = 0;
    int scale = 0;
    bool inFraction = false;
    bool anyDigit = false;
    for (; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isDigit()) {
            const int digit = c.digitValue();
            // A 19th fraction digit fails the parse rather than being rounded.
            if (inFraction && scale == MaxScale)
                return {};
            // Rejects digits that would overflow quint64 before the sign is applied; FromMagnitude
            // then checks the qint64 range.
            if (m > (std::numeric_limits<quint64>::max() - digit) / 10)
                return {};
            m = m * 10 + digit;
            anyDigit = true;
            if (inFraction)
                ++scale;
        } else if (!inFraction && (c == QLatin1Char('.') || QStringView(text).mid(i).startsWith(point))) {
            // Only the first decimal point switches to the fraction; a later one falls to the
            // error branch. A point of several characters has its extra characters skipped.
            inFraction = true;
            if (c != QLatin1Char('.'))
                i += point.size() - 1;
        } else {
            return {};
        }
    }
    qint64 v = 0;
    // Text without a digit, such as "-" or ".", fails here.
    if (!anyDigit || !FromMagnitude(m, negative, &v))
        return {};
    if (ok)
        *ok = true;
    return TFbNumeric(v, scale);
}

TFbNumeric TFbNumeric::FromDouble(double value, int scale, bool *ok)
{
    scale = qBound(0, scale, MaxScale);
    const double scaled = std::round(value * double(Pow10[scale]));
    // 9.2e18 lies just below the qint64 maximum of about 9.223e18, so the cast that follows cannot
    // overflow.
    if (!std::isfinite(scaled) || std::fabs(scaled) >= 9.2e18) {
        if (ok)
            *ok = false;
        return {};
    }
    if (ok)
        *ok = true;
    return TFbNumeric(qint64(scaled), scale);
}

double TFbNumeric::ToDouble() const
{
    // Precision may be lost for values beyond 2^53.
    return double(Value_) / double(Pow10[Scale_]);
}

int TFbNumeric::Compare(const TFbNumeric &other) const
{
    if ((Value_ < 0) != (other.Value_ < 0))
        return Value_ < 0 ? -1 : 1;
    // Same sign: bring both to the larger scale; when that overflows the
    // number with the smaller scale has the larger magnitude.
    const int scale = qMax(Scale_, other.Scale_);
    bool okA = true, okB = true;
    const TFbNumeric a = Rescaled(scale, &okA);
    const TFbNumeric b = other.Rescaled(scale, &okB);
    if (okA && okB)
        return a.Value_ < b.Value_ ? -1 : (a.Value_ > b.Value_ ? 1 : 0);
    // The number that still fit at the common scale has the smaller magnitude. For positive
    // numbers that makes it the smaller one, so the result is -1 when this side fit. For negative
    // numbers the order flips.
    const int result = okA ? -1 : 1;
    return Value_ < 0 ? -result : result;
}
