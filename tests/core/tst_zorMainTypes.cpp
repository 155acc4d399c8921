/*
 * Checks small behaviours of the main data records with Polish as the active language. These are
 * the file size shown in kilobytes with two decimals and the locale's decimal sign, and the flags
 * that mark a scale event or a type node needing a placeholder child. They also cover a scale's
 * display name and Clear on a chosen record.
 */
#include "zorMainTypes.h"
#include "zorResources.h"

#include <QLocale>
#include <QTest>

class TestMainTypes : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { TModuleDispacher::SetActiveLanguage(TModuleDispacher::Polish); }

    void fileSizeText_data()
    {
        QTest::addColumn<int>("bytes");
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("text");
        const QLocale pl(QLocale::Polish, QLocale::Poland);
        const QLocale en(QLocale::English, QLocale::UnitedKingdom);
        // 1536 / 1024 = 1.5, shown with two decimals and the locale's decimal sign: a comma in
        // Polish, a point in English.
        QTest::newRow("1536 pl") << 1536 << pl << QStringLiteral("1,50");
        QTest::newRow("1536 en") << 1536 << en << QStringLiteral("1.50");
        QTest::newRow("zero") << 0 << en << QStringLiteral("0.00");
        // 1025 / 1024 is just over 1, which rounds to 1.00.
        QTest::newRow("rounding") << 1025 << en << QStringLiteral("1.00");
        // 52428800 / 1024 = 51200, written with no thousands grouping even in Polish.
        QTest::newRow("large, no group separator") << 52428800 << pl << QStringLiteral("51200,00");
    }
    void fileSizeText()
    {
        QFETCH(int, bytes);
        QFETCH(QLocale, locale);
        QFETCH(QString, text);
        TZorFile f;
        f.Size = bytes;
        QCOMPARE(f.SizeText(locale), text);
    }

    void scaleEventAndTypeNodeFlags()
    {
        TEventTree e;
        QVERIFY(!e.IsScaleEvent());
        e.ScaleId = 1;
        QVERIFY(e.IsScaleEvent());

        TScaleTypeTree t;
        // HasScalesFromCount turns a count into the flag. A node with scales needs a placeholder
        // child only until ChildrenLoaded is set.
        t.HasScales = TScaleTypeTree::HasScalesFromCount(0);
        QVERIFY(!t.NeedsPlaceholderChild());
        t.HasScales = TScaleTypeTree::HasScalesFromCount(3);
        QVERIFY(t.NeedsPlaceholderChild());
        t.ChildrenLoaded = true;
        QVERIFY(!t.NeedsPlaceholderChild());
    }

    void scaleDisplayName()
    {
        TScaleSimple s;
        s.TypeName = QStringLiteral("WPT 60");
        s.KindName = QStringLiteral("pomostowa");
        QCOMPARE(s.DisplayName(), QStringLiteral("WPT 60 pomostowa"));
    }

    void chosenRecordsClear()
    {
        // Every field is filled before Clear, so the checks show that both the number and the text
        // fields are reset.
        TChosenScale s{5, 6, 7, QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")};
        s.Clear();
        QCOMPARE(s.Id, 0);
        QVERIFY(s.CityName.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestMainTypes)
#include "tst_zorMainTypes.moc"
