// The expiry of a legal verification and the capacity texts of a scale.

#include "zorLegalExpiry.h"
#include "zorScaleTexts.h"

#include <QLocale>
#include <QTest>
#include <QTimeZone>

#include <cstdlib>

class TestLegalExpiry : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void expiry_data();
    void expiry();
    void noExpiry_data();
    void noExpiry();
    void capacityTexts_data();
    void capacityTexts();
};

void TestLegalExpiry::initTestCase()
{
    // Local times as the firm's users have them: the spring-forward night
    // has no 02:30.
    qputenv("TZ", "Europe/Warsaw");
    // Setting TZ alone may not reach the C library's cached zone, so tzset makes later local-time
    // conversions in this process use Warsaw rules.
    tzset();
}

// The range column picks how the expiry is rounded: across these rows 1 keeps the start time, 2
// ends the day, 3 ends the week on Sunday, 4 ends the month and 5 ends the year.
void TestLegalExpiry::expiry_data()
{
    QTest::addColumn<QDateTime>("start");
    QTest::addColumn<int>("months");
    QTest::addColumn<int>("range");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QTime>("time");
    // Expected time for every row whose range rounds to an end: the last millisecond of the day,
    // not the start time.
    const QTime end(23, 59, 59, 999);

    QTest::newRow("31 Jan + 1, exact, common year")
        << QDateTime(QDate(2023, 1, 31), QTime(10, 15)) << 1 << 1 << QDate(2023, 2, 28) << QTime(10, 15);
    QTest::newRow("31 Jan + 1, exact, leap year")
        << QDateTime(QDate(2024, 1, 31), QTime(10, 15)) << 1 << 1 << QDate(2024, 2, 29) << QTime(10, 15);
    QTest::newRow("15 May + 12, end of month")
        << QDateTime(QDate(2024, 5, 15), QTime(9, 0)) << 12 << 4 << QDate(2025, 5, 31) << end;
    // Traced: Wednesday 10 January plus one month is Saturday 10 February 2024, and the end of
    // that week is Sunday 11 February at 23:59:59.999.
    QTest::newRow("Wed 10 Jan 2024 + 1, end of week: Saturday to Sunday")
        << QDateTime(QDate(2024, 1, 10), QTime(8, 0)) << 1 << 3 << QDate(2024, 2, 11) << end;
    // Starts on Sunday 11 February; a month later is Monday 11 March, so the week end reached is
    // Sunday 17 March.
    QTest::newRow("end of week landing on a Sunday stays")
        << QDateTime(QDate(2024, 2, 11), QTime(8, 0)) << 1 << 3 << QDate(2024, 3, 17) << end;
    // Monday 12 February plus one month is Tuesday 12 March, whose week also ends on Sunday 17
    // March.
    QTest::newRow("end of week landing on a Monday")
        << QDateTime(QDate(2024, 2, 12), QTime(8, 0)) << 1 << 3 << QDate(2024, 3, 17) << end;
    // 2025 has no 29 February, so the day is clamped to 28; the next row's 48 months land in leap
    // year 2028 and keep the 29th.
    QTest::newRow("29 Feb 2024 + 12") << QDateTime(QDate(2024, 2, 29), QTime(7, 0)) << 12 << 1 << QDate(2025, 2, 28)
                                      << QTime(7, 0);
    QTest::newRow("29 Feb 2024 + 48") << QDateTime(QDate(2024, 2, 29), QTime(7, 0)) << 48 << 1 << QDate(2028, 2, 29)
                                      << QTime(7, 0);
    QTest::newRow("30th into a 30-day month")
        << QDateTime(QDate(2024, 3, 30), QTime(12, 0)) << 1 << 1 << QDate(2024, 4, 30) << QTime(12, 0);
    QTest::newRow("31st into a 30-day month")
        << QDateTime(QDate(2024, 3, 31), QTime(12, 0)) << 1 << 1 << QDate(2024, 4, 30) << QTime(12, 0);
    // 30 January plus one month clamps to 29 February 2024, and the end of that month is the same
    // day.
    QTest::newRow("end of month from the 30th")
        << QDateTime(QDate(2024, 1, 30), QTime(12, 0)) << 1 << 4 << QDate(2024, 2, 29) << end;
    // 5 December plus one month is 5 January 2025, so the end of year is 31 December 2025, not
    // 2024.
    QTest::newRow("end of year from December")
        << QDateTime(QDate(2024, 12, 5), QTime(12, 0)) << 1 << 5 << QDate(2025, 12, 31) << end;
    QTest::newRow("end of year within the year")
        << QDateTime(QDate(2024, 3, 5), QTime(12, 0)) << 6 << 5 << QDate(2024, 12, 31) << end;
    // A midnight start still ends on the landing day itself (1 August), at 23:59:59.999.
    QTest::newRow("end of day at midnight")
        << QDateTime(QDate(2024, 6, 1), QTime(0, 0)) << 2 << 2 << QDate(2024, 8, 1) << end;
    // 02:30 does not exist in Warsaw on 30 March 2025, yet the expected time stays 02:30 rather
    // than a shifted hour, since date and time are returned and compared separately.
    QTest::newRow("02:30 landing on 30 March 2025 (clocks go forward)")
        << QDateTime(QDate(2024, 3, 30), QTime(2, 30)) << 12 << 1 << QDate(2025, 3, 30) << QTime(2, 30);
    // 999 months are 83 years and 3 months: January 2024 becomes April 2107.
    QTest::newRow("999 months") << QDateTime(QDate(2024, 1, 1), QTime(1, 0)) << 999 << 1 << QDate(2107, 4, 1)
                                << QTime(1, 0);
}

void TestLegalExpiry::expiry()
{
    QFETCH(QDateTime, start);
    QFETCH(int, months);
    QFETCH(int, range);
    QFETCH(QDate, date);
    QFETCH(QTime, time);
    // The date and time go in separately; an empty optional means no expiry applies, which
    // noExpiry checks.
    const std::optional<TLegalExpiry> e = zorLegalExpiry(start.date(), start.time(), months, range);
    QVERIFY(e.has_value());
    QCOMPARE(e->Date, date);
    QCOMPARE(e->Time, time);
}

// Rows that must give no expiry: a range outside 1..5, zero or negative months, an invalid date,
// and results beyond 31 December 9999.
void TestLegalExpiry::noExpiry_data()
{
    QTest::addColumn<QDate>("start");
    QTest::addColumn<int>("months");
    QTest::addColumn<int>("range");
    QTest::newRow("range 0") << QDate(2024, 1, 1) << 12 << 0;
    QTest::newRow("range 6") << QDate(2024, 1, 1) << 12 << 6;
    QTest::newRow("0 months") << QDate(2024, 1, 1) << 0 << 1;
    QTest::newRow("-1 months") << QDate(2024, 1, 1) << -1 << 1;
    QTest::newRow("invalid start") << QDate() << 12 << 1;
    QTest::newRow("year 9999 plus 999 months") << QDate(9999, 1, 1) << 999 << 1;
    QTest::newRow("end of week past 31 December 9999") << QDate(9999, 11, 30) << 1 << 3;
}

void TestLegalExpiry::noExpiry()
{
    QFETCH(QDate, start);
    QFETCH(int, months);
    QFETCH(int, range);
    // The time is fixed at 10:00 because only date, months and range decide these cases.
    QVERIFY(!zorLegalExpiry(start, QTime(10, 0), months, range).has_value());
}

void TestLegalExpiry::capacityTexts_data()
{
    QTest::addColumn<double>("v1");
    QTest::addColumn<double>("v2");
    QTest::addColumn<double>("v3");
    QTest::addColumn<QString>("own");
    QTest::addColumn<QString>("dict");
    QTest::addColumn<QString>("report");
    const QString nb = QString(QChar(0x00A0)); // the Polish thousands separator
    // A zero second value is left out of the joined text; the report form gives only the first
    // value here.
    QTest::newRow("1500/0/3000") << 1500.0 << 0.0 << 3000.0 << "1" + nb + "500 - 3" + nb + "000"
                                 << "1" + nb + "500 - 3" + nb + "000" << "1" + nb + "500";
    // 0.005 shows as 0 in the own and report forms, while the dictionary form keeps two decimals
    // and rounds to 0,01.
    QTest::newRow("0.005") << 0.005 << 0.0 << 0.0 << QStringLiteral("0") << QStringLiteral("0,01")
                           << QStringLiteral("0");
    QTest::newRow("three ranges") << 60.0 << 150.5 << 300.0 << QStringLiteral("60 - 150,50 - 300")
                                  << QStringLiteral("60 - 150,50 - 300") << QStringLiteral("60 - 150,50 - 300");
    // The dictionary form gives 1500.004 as 1 500,00 but 600 without decimals; the report form
    // again gives only the first value, as in every row here whose second value is zero.
    QTest::newRow("a third without a second")
        << 600.0 << 0.0 << 1500.004 << "600 - 1" + nb + "500" << "600 - 1" + nb + "500,00" << QStringLiteral("600");
    // 1234567.891 is kept to seven significant digits, 1234568, and each form prints it with
    // ",00".
    QTest::newRow("seven significant digits")
        << 1234567.891 << 0.0 << 0.0 << "1" + nb + "234" + nb + "568,00" << "1" + nb + "234" + nb + "568,00"
        << "1" + nb + "234" + nb + "568,00";
}

void TestLegalExpiry::capacityTexts()
{
    QFETCH(double, v1);
    QFETCH(double, v2);
    QFETCH(double, v3);
    // The Polish locale is passed in, so separators do not depend on the machine's locale.
    const QLocale pl(QLocale::Polish, QLocale::Poland);
    // QTEST compares each text with the named column of the current data row.
    QTEST(zorScaleTexts::Capacity(v1, v2, v3, pl), "own");
    QTEST(zorScaleTexts::DictCapacity(v1, v2, v3, pl), "dict");
    QTEST(zorScaleTexts::ReportCapacity(v1, v2, v3, pl), "report");
}

QTEST_GUILESS_MAIN(TestLegalExpiry)
#include "tst_zorLegalExpiry.moc"
