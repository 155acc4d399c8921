#include "zorResources.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTranslator>

#include <memory>

#define ZOR_MSG(key) QString key;
#include "zorMessageKeys.def"
#undef ZOR_MSG

namespace {

struct TLanguageFiles {
    std::unique_ptr<QTranslator> Catalogue;
    std::unique_ptr<QTranslator> Windows;
};

TLanguageFiles &Installed()
{
    static TLanguageFiles files;
    return files;
}

int &ActiveIndex()
{
    static int index = 0;
    return index;
}

QString Suffix(int language)
{
    return language == TModuleDispacher::English ? QStringLiteral("en") : QStringLiteral("pl");
}

bool LoadLanguage(int language, TLanguageFiles &into)
{
    into.Catalogue = std::make_unique<QTranslator>();
    into.Windows = std::make_unique<QTranslator>();
    return into.Catalogue->load(QStringLiteral(":/i18n/catalogue_%1.qm").arg(Suffix(language)))
        && into.Windows->load(QStringLiteral(":/i18n/windows_%1.qm").arg(Suffix(language)));
}

} // namespace

QStringList TModuleDispacher::LanguageNames()
{
    return {QStringLiteral("Polski"), QStringLiteral("English")};
}

int TModuleDispacher::ActiveLanguage()
{
    return ActiveIndex();
}

bool TModuleDispacher::SetActiveLanguage(int index)
{
    if (index < 1 || index > LanguageCount)
        return false;
    TLanguageFiles next;
    if (!LoadLanguage(index, next))
        return false;
    TLanguageFiles &current = Installed();
    if (current.Catalogue)
        QCoreApplication::removeTranslator(current.Catalogue.get());
    if (current.Windows)
        QCoreApplication::removeTranslator(current.Windows.get());
    current = std::move(next);
    // Strings first, so that windows re-translating on the language change
    // event already see the new messages.
    ActiveIndex() = index;
    QCoreApplication::installTranslator(current.Catalogue.get());
    zorResources::UpdateStrings();
    QCoreApplication::installTranslator(current.Windows.get());
    // Re-translate the open windows now rather than at the next event loop pass.
    // The application passes the event on to each window by posting it again.
    if (QCoreApplication::instance()) {
        QCoreApplication::sendPostedEvents(QCoreApplication::instance(), QEvent::LanguageChange);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    }
    return true;
}

namespace zorResources {

void UpdateStrings()
{
#define ZOR_MSG(key) key = qtTrId(#key);
#include "zorMessageKeys.def"
#undef ZOR_MSG
}

const QStringList &CatalogueKeys()
{
    static const QStringList keys = {
#define ZOR_MSG(key) QStringLiteral(#key),
#include "zorMessageKeys.def"
#undef ZOR_MSG
    };
    return keys;
}

QString Text(const char *id)
{
    return qtTrId(id);
}

QString TextIn(int language, const QString &id)
{
    TLanguageFiles files;
    if (!LoadLanguage(language, files))
        return {};
    const QByteArray key = id.toUtf8();
    QString text = files.Catalogue->translate(nullptr, key.constData());
    if (text.isEmpty())
        text = files.Windows->translate(nullptr, key.constData());
    return text;
}

} // namespace zorResources

QString zorFormat(const QString &text, const QStringList &args)
{
    QString out;
    out.reserve(text.size() + 32);
    int next = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'%' && i + 1 < text.size()) {
            const QChar f = text[i + 1];
            if (f == u's' || f == u'd' || f == u'f') {
                out += next < args.size() ? args[next] : QString();
                ++next;
                ++i;
                continue;
            }
            if (f == u'%') {
                out += u'%';
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}
