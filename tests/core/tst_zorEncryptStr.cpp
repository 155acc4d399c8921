/*
 * Tests the byte scrambling in zorEncryptStr. ScrambleBytes and UnscrambleBytes must round-trip
 * under several keys and produce printable ASCII whose length is fixed by three-byte groups.
 * EncryptStr and DecryptStr are the text forms, going through Win1250, and two of their outputs
 * are pinned. Malformed scrambled input must unscramble to a predictable length without failing.
 */
#include "zorEncryptStr.h"

#include <QTest>

using namespace zorEncryptStr;

class TestEncryptStr : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each full group of three bytes becomes four characters, a one-byte tail two and a two-byte
    // tail three. So 256 bytes are 85 groups plus one byte, 340 + 2 = 342.
    void roundTripBytes_data()
    {
        QTest::addColumn<QByteArray>("plain");
        QTest::addColumn<int>("scrambledLength");
        QTest::newRow("empty") << QByteArray() << 0;
        QTest::newRow("one byte tail") << QByteArray("a") << 2;
        QTest::newRow("two byte tail") << QByteArray("ab") << 3;
        QTest::newRow("one group") << QByteArray("abc") << 4;
        QTest::newRow("group and one") << QByteArray("abcd") << 6;
        QTest::newRow("group and two") << QByteArray("abcde") << 7;
        QTest::newRow("zero bytes") << QByteArray(5, '\0') << 7;
        QTest::newRow("all byte values") << [] {
            QByteArray b;
            for (int i = 0; i < 256; ++i)
                b.append(char(i));
            return b;
        }() << 342;
        // The 26 letters and spaces are one byte each in Win1250: 8 groups and a two-byte tail
        // give 32 + 3 = 35.
        QTest::newRow("win1250 polish") << ToWin1250(QStringLiteral("Zażółć gęślą jaźń ĄĘŁŃÓŚŹŻ")) << 35;
    }
    void roundTripBytes()
    {
        QFETCH(QByteArray, plain);
        QFETCH(int, scrambledLength);
        // Every row runs under both named keys and the two ends of the 16-bit range, and the
        // expected length is the same for all of them.
        for (std::uint16_t key : {KeyParamsFile, KeyUserPassword, std::uint16_t(0), std::uint16_t(0xFFFF)}) {
            const QByteArray s = ScrambleBytes(plain, key);
            QCOMPARE(s.size(), scrambledLength);
            // Only characters 33 to 126 pass, so no space and no control character.
            for (char c : s)
                QVERIFY2(c > ' ' && c < 127, "scrambled text must be printable ASCII");
            QCOMPARE(UnscrambleBytes(s, key), plain);
        }
    }

    void keysGiveDifferentText()
    {
        const QByteArray plain("haslo123");
        QVERIFY(ScrambleBytes(plain, KeyParamsFile) != ScrambleBytes(plain, KeyUserPassword));
        QVERIFY(ScrambleBytes(plain, KeyParamsFile) != plain);
        // Unscrambling with the other key must not give the plain text back.
        QVERIFY(UnscrambleBytes(ScrambleBytes(plain, KeyParamsFile), KeyUserPassword) != plain);
    }

    void stableScrambledForm()
    {
        // Values stored by an installation must stay readable: the scrambled
        // form of known texts is pinned here.
        QCOMPARE(EncryptStr(QStringLiteral("Admin"), KeyUserPassword), QStringLiteral("CfGFEjk"));
        QCOMPARE(DecryptStr(QStringLiteral("WTA-hZs7Go2Q"), KeyParamsFile), QStringLiteral("127.0.0.1"));
    }

    void textRoundTripKeepsPolishLetters_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("ascii") << QStringLiteral("sysdba");
        QTest::newRow("polish") << QStringLiteral("Łódź, ul. Świętokrzyska 5; żółć");
        QTest::newRow("symbols") << QStringLiteral("€ „cytat” – §");
        QTest::newRow("spaces") << QStringLiteral("  a b  ");
    }
    void textRoundTripKeepsPolishLetters()
    {
        QFETCH(QString, text);
        QCOMPARE(DecryptStr(EncryptStr(text, KeyUserPassword), KeyUserPassword), text);
    }

    void charactersOutsideWin1250BecomeQuestionMarks()
    {
        // The six Cyrillic letters have no Win1250 byte and come back as '?', while the Polish
        // letter survives.
        QCOMPARE(FromWin1250(ToWin1250(QStringLiteral("Привет ą"))), QStringLiteral("?????? ą"));
    }

    void garbageUnscramblesHarmlessly_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<int>("plainLength");
        // The group rule runs backwards whatever the characters are: four characters give three
        // bytes, a leftover of two gives one and a leftover of one gives nothing. So "!!!!@@"
        // gives 3 + 1 = 4, and a single character gives 0.
        QTest::newRow("single char") << QByteArray("k") << 0;
        QTest::newRow("five chars: one char left over") << QByteArray("kT3mQ") << 3;
        QTest::newRow("outside the table") << QByteArray("!!!!@@") << 4;
        QTest::newRow("high bytes") << QByteArray("\xff\xfe\x80\x81\x90") << 3;
        QTest::newRow("blanks and newline") << QByteArray(" \n\t ") << 3;
    }
    void garbageUnscramblesHarmlessly()
    {
        QFETCH(QByteArray, input);
        QFETCH(int, plainLength);
        // Only the byte form's length is checked; the text form's result is discarded, so the test
        // only needs that call to return.
        QCOMPARE(UnscrambleBytes(input, KeyParamsFile).size(), plainLength);
        // The text form must not fail on the same input either.
        DecryptStr(QString::fromLatin1(input), KeyParamsFile);
    }
};

QTEST_GUILESS_MAIN(TestEncryptStr)
#include "tst_zorEncryptStr.moc"
