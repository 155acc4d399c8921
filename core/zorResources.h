#pragma once
// The message catalogue and the language dispatcher.
//
// Every catalogue message has one global string holding its text in the
// active language (strtxtMain_001 and so on, listed in zorMessageKeys.def).
// Texts are Qt id-based translations compiled from resources/i18n; window
// texts use the same mechanism with ids named after their window.

#include <QString>
#include <QStringList>

#define ZOR_MSG(key) extern QString key;
#include "zorMessageKeys.def"
#undef ZOR_MSG

class QTranslator;

// Holds the translators of the active language. Installing them makes Qt
// post a LanguageChange event to every widget, which re-translates itself.
class TModuleDispacher {
public:
    static constexpr int LanguageCount = 2;
    static constexpr int Polish = 1;
    static constexpr int English = 2;

    static QStringList LanguageNames(); // in index order
    static int ActiveLanguage();        // 1-based; 0 before the first switch
    // Loads the language's translation files, installs them and refills the
    // catalogue strings. False (and nothing changed) when it cannot.
    static bool SetActiveLanguage(int index);
};

namespace zorResources {
// Copies every catalogue message, in the active language, into its global.
void UpdateStrings();
// The keys of the catalogue, in catalogue order.
const QStringList &CatalogueKeys();
// The text of a catalogue key or window text id in the active language.
QString Text(const char *id);
// The text of an id in a given language, without switching (1 or 2).
QString TextIn(int language, const QString &id);
} // namespace zorResources

// Window texts: the id is "<Window>.<control>", for example "TFormConfig.Caption".
inline QString zorTr(const char *id)
{
    return zorResources::Text(id);
}

// Fills "%s", "%d" and "%f" placeholders in order, as the catalogue texts use them.
QString zorFormat(const QString &text, const QStringList &args);
inline QString zorArgText(const QString &s)
{
    return s;
}
inline QString zorArgText(const char *s)
{
    return QString::fromUtf8(s);
}
inline QString zorArgText(int v)
{
    return QString::number(v);
}
inline QString zorArgText(qint64 v)
{
    return QString::number(v);
}
template <typename... A>
QString zorFormat(const QString &text, const A &...args)
{
    QStringList list;
    (list.append(zorArgText(args)), ...);
    return zorFormat(text, list);
}
