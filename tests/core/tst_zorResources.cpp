/*
 * Checks the translation resources. Each catalogue key must have non-empty Polish and English
 * texts with the same placeholders in the same order. Each group of window texts must have the
 * same message ids in both TS files, with no id in two groups. Switching the language must refill
 * the global texts, and the tests also cover how zorFormat substitutes arguments.
 */
#include "zorResources.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <QXmlStreamReader>

namespace {

// Collects %s, %d and %f in order of appearance, so comparing two lists also checks that both
// languages use the arguments in the same order.
QStringList Placeholders(const QString &text)
{
    QStringList out;
    static const QRegularExpression re(QStringLiteral("%[sdf]"));
    for (auto it = re.globalMatch(text); it.hasNext();)
        out << it.next().captured();
    return out;
}

// Every message id of a TS file.
QStringList IdsOf(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList ids;
    QXmlStreamReader x(&f);
    // Collects the id attribute of message elements in document order. A parse error stops the
    // scan with the ids read so far, and a file that cannot be opened gives an empty list, which
    // the caller treats as a failure.
    while (x.readNextStartElement() || !x.atEnd()) {
        if (x.isStartElement() && x.name() == QLatin1String("message"))
            ids << x.attributes().value(QLatin1String("id")).toString();
        if (x.hasError())
            break;
        x.readNext();
    }
    return ids;
}

} // namespace

class TestResources : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void catalogueKeysExistInBothLanguages()
    {
        const QStringList &keys = zorResources::CatalogueKeys();
        // A lower bound on the catalogue's size, so a catalogue that loads only partly fails here.
        QVERIFY(keys.size() >= 523);
        // A set drops repeated keys, so equal sizes mean no key appears twice.
        QCOMPARE(QSet<QString>(keys.begin(), keys.end()).size(), keys.size());
        for (const QString &key : keys) {
            const QString pl = zorResources::TextIn(TModuleDispacher::Polish, key);
            const QString en = zorResources::TextIn(TModuleDispacher::English, key);
            QVERIFY2(!pl.isEmpty(), qPrintable(key + QStringLiteral(" has no Polish text")));
            QVERIFY2(!en.isEmpty(), qPrintable(key + QStringLiteral(" has no English text")));
            QVERIFY2(Placeholders(pl) == Placeholders(en),
                     qPrintable(key + QStringLiteral(": placeholders differ between languages")));
        }
    }

    void windowTextsExistInBothLanguages()
    {
        const QString dir = QStringLiteral(TREMOLA_SOURCE_DIR "/resources/i18n/");
        const QStringList polish = QDir(dir).entryList({QStringLiteral("*_pl.ts")}, QDir::Files);
        QVERIFY(polish.contains(QStringLiteral("catalogue_pl.ts")));
        QStringList seen;
        for (QString group : polish) {
            // Strips the six characters "_pl.ts", so "catalogue_pl.ts" gives the group name
            // "catalogue".
            group.chop(6);
            const QStringList pl = IdsOf(dir + group + QStringLiteral("_pl.ts"));
            const QStringList en = IdsOf(dir + group + QStringLiteral("_en.ts"));
            QVERIFY(!pl.isEmpty());
            // Both languages must list the same ids in the same order.
            QCOMPARE(pl, en);
            for (const QString &id : pl) {
                // The seen list spans all groups, so an id defined in two groups fails here.
                QVERIFY2(!seen.contains(id), qPrintable(id + QStringLiteral(" is defined twice")));
                seen << id;
            }
            for (const QString &id : pl) {
                QVERIFY2(!zorResources::TextIn(TModuleDispacher::Polish, id).isEmpty(), qPrintable(id));
                QVERIFY2(!zorResources::TextIn(TModuleDispacher::English, id).isEmpty(), qPrintable(id));
            }
        }
    }

    void switchingRefillsTheGlobals()
    {
        QVERIFY(TModuleDispacher::SetActiveLanguage(TModuleDispacher::Polish));
        QCOMPARE(strtxt_AppMessages_003, QStringLiteral("PYTANIE..."));
        QCOMPARE(zorTr("TFormAppMessages.Yes"), QStringLiteral("Tak"));
        // A global composed while Polish was active stays Polish after the switch; switching
        // refills the globals and does not change copies taken earlier.
        const QString composed = strtxtMain_001; // a text composed earlier keeps its language
        QVERIFY(TModuleDispacher::SetActiveLanguage(TModuleDispacher::English));
        // English is language 2. SetActiveLanguage rejects 3 and 0 and leaves English active.
        QCOMPARE(TModuleDispacher::ActiveLanguage(), 2);
        QCOMPARE(strtxt_AppMessages_003, QStringLiteral("MESSAGE ..."));
        QCOMPARE(zorTr("TFormAppMessages.Yes"), QStringLiteral("Yes"));
        QVERIFY(composed.startsWith(QStringLiteral("Brak pliku")));
        QVERIFY(!TModuleDispacher::SetActiveLanguage(3));
        QVERIFY(!TModuleDispacher::SetActiveLanguage(0));
        QCOMPARE(TModuleDispacher::ActiveLanguage(), 2);
    }

    void format_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("result");
        QTest::newRow("two strings") << "%s - wersja %s" << QStringList{"Tremola", "1.2.3.4"}
                                     << "Tremola - wersja 1.2.3.4";
        QTest::newRow("number and string") << "%d of %s" << QStringList{"3", "x"} << "3 of x";
        // A missing argument becomes an empty string.
        QTest::newRow("missing argument") << "a %s b %s" << QStringList{"1"} << "a 1 b ";
        // A lone percent sign is kept, and "%%" becomes a single "%".
        QTest::newRow("percent sign kept") << "100% %s 50%%" << QStringList{"x"} << "100% x 50%";
        // A substituted argument is not scanned again, so a "%s" inside it stays as written.
        QTest::newRow("argument holding a placeholder is not expanded") << "%s %s" << QStringList{"%s", "y"} << "%s y";
        QTest::newRow("trailing percent") << "abc %" << QStringList{} << "abc %";
    }
    void format()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, args);
        QFETCH(QString, result);
        QCOMPARE(zorFormat(text, args), result);
    }
};

QTEST_GUILESS_MAIN(TestResources)
#include "tst_zorResources.moc"
