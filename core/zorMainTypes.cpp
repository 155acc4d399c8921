/*
 * Text forms of summary records.
 */
#include "zorMainTypes.h"

#include "zorResources.h"

#include <QLocale>

QString TScaleSimple::DisplayName() const
{
    return zorFormat(strtxtScaleDetail_081, TypeName, KindName);
}

QString TZorFile::SizeText() const
{
    return SizeText(QLocale());
}

QString TZorFile::SizeText(const QLocale &locale) const
{
    QLocale l = locale;
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    // 1536 bytes give 1.50, shown as 1,50 in a comma locale.
    return l.toString(double(Size) / 1024.0, 'f', 2);
}
