/*
 * Tests password hashing. The derivation function is checked against fixed hex output for 1, 2 and
 * 4096 iterations. Digest must depend on the password and the salt, and on the login with case and
 * surrounding spaces ignored. The form sent to the server must decrypt to the digest, never the
 * password. Salt must be built from database salt and login, and databases without a salt must
 * keep their earlier digests.
 */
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
        // Derives 32 bytes from a fixed password and salt, then compares their hex form with the
        // expected value for each iteration count.
        QCOMPARE(zorPassword::Pbkdf2Sha256("password", "salt", iterations, 32).toHex(), hex);
    }

    void digestIsSaltedByLoginAndOneWay()
    {
        const QString salt = QStringLiteral("7C9E6679-7425-40DE-944B-E07FC1F90AE7");
        const QString a = zorPassword::Digest(QStringLiteral("jkowalski"), QStringLiteral("Tajne1!"), salt);
        // Spaces around the login and capital letters give the same digest, because the login is
        // trimmed and lower-cased before it enters the salt.
        QCOMPARE(zorPassword::Digest(QStringLiteral(" JKowalski "), QStringLiteral("Tajne1!"), salt), a);
        QVERIFY(zorPassword::Digest(QStringLiteral("anowak"), QStringLiteral("Tajne1!"), salt) != a);
        QVERIFY(zorPassword::Digest(QStringLiteral("jkowalski"), QStringLiteral("Tajne1?"), salt) != a);
        // Unscrambling what reaches the server yields the digest, never the password.
        const QString sent = zorPassword::ForServer(QStringLiteral("jkowalski"), QStringLiteral("Tajne1!"), salt);
        // DecryptStr with KeyUserPassword undoes the scrambling done by ForServer, so what is
        // recovered must equal the digest and hold no part of the password.
        const QString recovered = zorEncryptStr::DecryptStr(sent, zorEncryptStr::KeyUserPassword);
        QCOMPARE(recovered, a);
        QVERIFY(!recovered.contains(QStringLiteral("Tajne")));
    }

    // The salt names the database and the login; a database without a
    // salt of its own keeps the salt its passwords were stored with.
    void saltOfDatabaseAndLogin_data()
    {
        QTest::addColumn<QString>("login");
        QTest::addColumn<QString>("databaseSalt");
        QTest::addColumn<QByteArray>("salt");
        // Salt joins a fixed prefix, the database salt and the trimmed, lower-case login with
        // slashes.
        QTest::newRow("database with a salt") << " JKowalski "
                                              << "7C9E6679" << QByteArray("Tremola/7C9E6679/jkowalski");
        // An empty database salt drops both its part and its slash.
        QTest::newRow("database without one") << " JKowalski "
                                              << "" << QByteArray("Tremola/jkowalski");
        // Polish capitals are lowered too. The expected value is taken as UTF-8 bytes, because
        // Salt returns bytes.
        QTest::newRow("Polish letters in lower case") << "ŁUKASZ"
                                                      << "s" << QString("Tremola/s/łukasz").toUtf8();
    }
    void saltOfDatabaseAndLogin()
    {
        QFETCH(QString, login);
        QFETCH(QString, databaseSalt);
        QFETCH(QByteArray, salt);
        QCOMPARE(zorPassword::Salt(login, databaseSalt), salt);
    }

    void sameLoginAndPasswordDifferPerDatabase()
    {
        const QString login = QStringLiteral("jkowalski"), password = QStringLiteral("Tajne1!");
        const QString one =
            zorPassword::Digest(login, password, QStringLiteral("7C9E6679-7425-40DE-944B-E07FC1F90AE7"));
        const QString other =
            zorPassword::Digest(login, password, QStringLiteral("0B3F1D2E-55A1-4C6B-9A77-1E2D3C4B5A69"));
        // An empty salt string stands for a database without a salt of its own.
        const QString old = zorPassword::Digest(login, password, QString());
        QVERIFY(one != other);
        QVERIFY(one != old && other != old);
        // What databases without a salt of their own hold stays valid.
        QCOMPARE(old, QString::fromLatin1(
                          zorPassword::Pbkdf2Sha256(password.toUtf8(), "Tremola/jkowalski", zorPassword::Iterations, 32)
                              .toBase64()));
    }
};

QTEST_GUILESS_MAIN(TestPassword)
#include "tst_zorPassword.moc"
