#pragma once
// The texts of capacities. Three rules, kept apart on purpose:
// - Capacity (the scale's own text): 0 decimals when the fractional part is
//   below 0.01, else 2; the second and the third capacity each appended
//   with " - " when above 0;
// - DictCapacity (a capacity set in the dictionary): 0 decimals only when
//   the fractional part is exactly 0, else 2; second and third as above;
// - ReportCapacity (printed reports): as Capacity, but the third only
//   when the second is above 0.
// Numbers carry the locale's thousands separator (7 significant digits).

#include <QLocale>
#include <QString>

namespace zorScaleTexts {
QString Capacity(double value, double value2, double value3, const QLocale &locale = QLocale());
QString DictCapacity(double value, double value2, double value3, const QLocale &locale = QLocale());
QString ReportCapacity(double value, double value2, double value3, const QLocale &locale = QLocale());
} // namespace zorScaleTexts
