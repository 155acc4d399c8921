/*
 * Keeps the translators of the active language and one global string per catalogue message.
 * SetActiveLanguage loads a language's .qm files from :/i18n into a separate set. Only when every
 * file loads does it swap them for the installed ones, refill the globals through UpdateStrings
 * and flush pending LanguageChange events. zorMessageKeys.def is expanded three times with
 * different ZOR_MSG macros: to define the globals, to fill them and to list the keys. TextIn reads
 * a text of another language without installing anything, and zorFormat fills the catalogue's %s,
 * %d and %f placeholders.
 */
#include "zorResources.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QTranslator>

#include <memory>
#include <vector>

#define ZOR_MSG(key) QString key;
#include "zorMessageKeys.def"
#undef ZOR_MSG

namespace {

// The translation files of one language: the message catalogue and the
// window texts of each subsystem, every ":/i18n/<name>_<language>.qm".
struct TLanguageFiles {
    std::vector<std::unique_ptr<QTranslator>> Files;
};

TLanguageFiles &Installed()
{
    // The installed translators must stay alive while the application holds pointers to them, so
    // they live in a static.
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
    // Any value other than English maps to the Polish suffix.
    return language == TModuleDispacher::English ? QStringLiteral("en") : QStringLiteral("pl");
}

bool LoadLanguage(int language, TLanguageFiles &into)
{
    into.Files.clear();
    const QDir dir(QStringLiteral(":/i18n"));
    // Names come back sorted by name, so files are installed and searched in that order. For
    // English the pattern is "*_en.qm", and "catalogue_en.qm" must be among the matches.
    const QStringList names = dir.entryList({QStringLiteral("*_%1.qm").arg(Suffix(language))}, QDir::Files, QDir::Name);
    if (!names.contains(QStringLiteral("catalogue_%1.qm").arg(Suffix(language))))
        return false;
    for (const QString &name : names) {
        auto t = std::make_unique<QTranslator>();
        // A file that fails to load leaves into partly filled; callers discard it when false is
        // returned.
        if (!t->load(dir.filePath(name)))
            return false;
        into.Files.push_back(std::move(t));
    }
    return true;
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
    // Loading into a separate set means a failure leaves the current translators installed.
    TLanguageFiles next;
    if (!LoadLanguage(index, next))
        return false;
    TLanguageFiles &current = Installed();
    // The old translators are removed before the move-assignment below destroys them.
    for (const auto &t : current.Files)
        QCoreApplication::removeTranslator(t.get());
    current = std::move(next);
    ActiveIndex() = index;
    for (const auto &t : current.Files)
        QCoreApplication::installTranslator(t.get());
    // The messages are refilled before the windows re-translate themselves
    // below, so that windows already see the new messages.
    zorResources::UpdateStrings();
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
    // Every call loads all files of that language afresh. The first non-empty translation wins,
    // and the result is empty when the language cannot load or no file has the id.
    TLanguageFiles files;
    if (!LoadLanguage(language, files))
        return {};
    const QByteArray key = id.toUtf8();
    for (const auto &t : files.Files) {
        const QString text = t->translate(nullptr, key.constData());
        if (!text.isEmpty())
            return text;
    }
    return {};
}

} // namespace zorResources

QString zorFormat(const QString &text, const QStringList &args)
{
    QString out;
    out.reserve(text.size() + 32);
    int next = 0;
    // "%s of %d%%" with ("2", "5") gives "2 of 5%". Missing arguments print as nothing, extra ones
    // are ignored, and a trailing '%' or any other "%x" is copied as written.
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
