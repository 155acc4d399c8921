/*
 * Data-driven checks of TFbNumeric, a 64-bit integer paired with a decimal scale. The tests cover
 * formatting to text in the C and Polish locales, parsing text back together with its scale,
 * rescaling with rounding, and ordering values of different scales. Each _data function builds a
 * table whose rows QtTest feeds one at a time to the test of the same name.
 */
#include "fbNumeric.h"

#include <QTest>

#include <limits>

class TestFbNumeric : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void toString_data()
    {
        QTest::addColumn<qint64>("value");
        QTest::addColumn<int>("scale");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("expected");
        const QLocale c = QLocale::c();
        const QLocale pl(QLocale::Polish, QLocale::Poland);
        // Scale 2 counts hundredths, so 123456 is 1234.56; decimals -1 keeps the number's own
        // scale instead of forcing one.
        QTest::newRow("own scale") << qint64(123456) << 2 << -1 << c << "1234.56";
        QTest::newRow("below one, negative") << qint64(-1) << 2 << -1 << c << "-0.01";
        QTest::newRow("padding decimals") << qint64(123) << 0 << 2 << c << "123.00";
        // 5 at scale 1 is 0.5, and with no decimals it rounds away from zero to 1; the next row
        // takes -15, that is -1.5, to -2.
        QTest::newRow("half rounds away from zero") << qint64(5) << 1 << 0 << c << "1";
        QTest::newRow("negative half rounds away from zero") << qint64(-15) << 1 << 0 << c << "-2";
        QTest::newRow("four to two decimals") << qint64(-12345) << 4 << 2 << c << "-1.23";
        // This is -9223372036854775808 hundredths, a value whose negation does not fit in qint64.
        QTest::newRow("minimum int64") << std::numeric_limits<qint64>::min() << 2 << -1 << c << "-92233720368547758.08";
        // Grouped and pointed exactly as Qt formats numbers in that locale.
        QTest::newRow("polish separators") << qint64(-123456789) << 2 << -1 << pl << pl.toString(-1234567.89, 'f', 2);
        QTest::newRow("polish, below one") << qint64(-5) << 2 << -1 << pl << QStringLiteral("-0,05");
    }
    void toString()
    {
        QFETCH(qint64, value);
        QFETCH(int, scale);
        QFETCH(int, decimals);
        QFETCH(QLocale, locale);
        QFETCH(QString, expected);
        QCOMPARE(TFbNumeric(value, scale).ToString(decimals, locale), expected);
    }

    void fromString_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<qint64>("value");
        QTest::addColumn<int>("scale");
        const QLocale c = QLocale::c();
        const QLocale pl(QLocale::Polish, QLocale::Poland);
        QTest::newRow("plain") << "1234.56" << c << true << qint64(123456) << 2;
        QTest::newRow("negative fraction") << "-0.01" << c << true << qint64(-1) << 2;
        QTest::newRow("sign and blanks") << " +7 " << c << true << qint64(7) << 0;
        // The scale is taken from the digits written, so trailing zeros stay: 2.500 becomes 2500
        // at scale 3.
        QTest::newRow("trailing zeros keep the scale") << "2.500" << c << true << qint64(2500) << 3;
        QTest::newRow("polish comma") << "1,5" << pl << true << qint64(15) << 1;
        QTest::newRow("dot in polish too") << "1.5" << pl << true << qint64(15) << 1;
        QTest::newRow("polish groups") << QString::fromUtf8("1\u00a0234,56") << pl << true << qint64(123456) << 2;
        QTest::newRow("maximum") << "92233720368547758.07" << c << true << std::numeric_limits<qint64>::max() << 2;
        QTest::newRow("minimum") << "-92233720368547758.08" << c << true << std::numeric_limits<qint64>::min() << 2;
        // This is one hundredth above the qint64 maximum at scale 2, so parsing has to fail rather
        // than wrap.
        QTest::newRow("overflow") << "92233720368547758.08" << c << false << qint64(0) << 0;
        // The digits alone would fit in a qint64, yet the row still expects failure because of the
        // number of decimals.
        QTest::newRow("too many decimals") << "0.1234567890123456789" << c << false << qint64(0) << 0;
        QTest::newRow("two points") << "1.2.3" << c << false << qint64(0) << 0;
        QTest::newRow("letters") << "12a" << c << false << qint64(0) << 0;
        QTest::newRow("empty") << "" << c << false << qint64(0) << 0;
        QTest::newRow("sign alone") << "-" << c << false << qint64(0) << 0;
    }
    void fromString()
    {
        QFETCH(QString, text);
        QFETCH(QLocale, locale);
        QFETCH(bool, ok);
        QFETCH(qint64, value);
        QFETCH(int, scale);
        // parsed starts as the opposite of the expected result, so a FromString that never writes
        // the flag fails the comparison.
        bool parsed = !ok;
        const TFbNumeric n = TFbNumeric::FromString(text, &parsed, locale);
        QCOMPARE(parsed, ok);
        if (ok) {
            QCOMPARE(n.Value(), value);
            QCOMPARE(n.Scale(), scale);
        }
    }

    void rescaleAndCompare()
    {
        bool ok = false;
        // 1005 at scale 3 is 1.005; dropping one digit rounds the half away from zero to 1.01,
        // -1.005 goes to -1.01, while -1.004 becomes -1.00.
        QCOMPARE(TFbNumeric(1005, 3).Rescaled(2, &ok).Value(), qint64(101));
        QVERIFY(ok);
        QCOMPARE(TFbNumeric(-1005, 3).Rescaled(2).Value(), qint64(-101));
        QCOMPARE(TFbNumeric(-1004, 3).Rescaled(2).Value(), qint64(-100));
        // max/10 times 100 does not fit in 64 bits, so the rescale reports failure through ok.
        TFbNumeric(std::numeric_limits<qint64>::max() / 10, 0).Rescaled(2, &ok);
        QVERIFY(!ok);

        // Equality compares amounts, not representations: 1.50 equals 1.5.
        QVERIFY(TFbNumeric(150, 2) == TFbNumeric(15, 1));
        QVERIFY(TFbNumeric(-1, 0) < TFbNumeric(5, 1));
        QVERIFY(TFbNumeric(-151, 2) < TFbNumeric(-15, 1));
        // Comparing across scales where one side cannot be rescaled.
        QVERIFY(TFbNumeric(1, 2) < TFbNumeric(std::numeric_limits<qint64>::max(), 0));
        QVERIFY(TFbNumeric(std::numeric_limits<qint64>::min(), 0) < TFbNumeric(-1, 2));
    }
};

QTEST_GUILESS_MAIN(TestFbNumeric)
#include "tst_fbNumeric.moc"
