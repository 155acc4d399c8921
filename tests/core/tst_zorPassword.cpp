#include "zorEncryptStr.h"
#include "zorPassword.h"

#include <QTest>

class TestPassword : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void pbkdf2KnownVectors_data()
    {
        QTest::addColumn<int>("iterations");
        QTest::addColumn<QByteArray>("hex");
        QTest::newRow("1") << 1 << QByteArray("120fb6cffcf8b32c43e7225256c4f837a86548c92ccc35480805987cb70be17b");
        QTest::newRow("2") << 2 << QByteArray("ae4d0c95af6b46d32d0adff928f06dd02a303f8ef3c251dfd6e2d85a95474c43");
        QTest::newRow("4096") << 4096 << QByteArray("c5e478d59288c841aa530db6845c4c8d962893a001ce4e11a4963873aa98134a");
    }
    void pbkdf2KnownVectors()
    {
        QFETCH(int, iterations);
        QFETCH(QByteArray, hex);
        QCOMPARE(zorPassword::Pbkdf2Sha256("password", "salt", iterations, 32).toHex(), hex);
    }

    void digestIsSaltedByLoginAndOneWay()
    {
        const QString a = zorPassword::Digest(QStringLiteral("jkowalski"), QStringLiteral("Tajne1!"));
        QCOMPARE(zorPassword::Digest(QStringLiteral(" JKowalski "), QStringLiteral("Tajne1!")), a);
        QVERIFY(zorPassword::Digest(QStringLiteral("anowak"), QStringLiteral("Tajne1!")) != a);
        QVERIFY(zorPassword::Digest(QStringLiteral("jkowalski"), QStringLiteral("Tajne1?")) != a);
        // Unscrambling what reaches the server yields the digest, never the password.
        const QString sent = zorPassword::ForServer(QStringLiteral("jkowalski"), QStringLiteral("Tajne1!"));
        const QString recovered = zorEncryptStr::DecryptStr(sent, zorEncryptStr::KeyUserPassword);
        QCOMPARE(recovered, a);
        QVERIFY(!recovered.contains(QStringLiteral("Tajne")));
    }
};

QTEST_GUILESS_MAIN(TestPassword)
#include "tst_zorPassword.moc"
