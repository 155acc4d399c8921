// The rights table: what each user type may do, and the author rule for
// deleting records.

#include "zorRights.h"
#include "zorUser.h"

#include <QTest>

using zorRights::TRight;

// Q_DECLARE_METATYPE lets QTest keep TRight values in a data column and lets QFETCH read them
// back; addColumn<TRight> needs it.
Q_DECLARE_METATYPE(TRight)

class TestRights : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each row pairs one right with the answer Has must give for user types 1 to 4, in that order,
    // so byType.at(0) belongs to type 1.
    void rightsByType_data()
    {
        QTest::addColumn<TRight>("right");
        QTest::addColumn<QList<bool>>("byType"); // types 1, 2, 3, 4
        QTest::newRow("manage users") << TRight::ManageUsers << QList<bool>{false, true, false, false};
        QTest::newRow("edit own user") << TRight::EditOwnUser << QList<bool>{true, true, false, false};
        QTest::newRow("names, type, active, note")
            << TRight::EditUserProtected << QList<bool>{false, true, false, false};
        // Types 2 and 4 may delete any record, but only type 2 may manage users, so the two rights
        // are checked one by one and not as one rank.
        QTest::newRow("delete any record") << TRight::DeleteAnyRecord << QList<bool>{false, true, false, true};
        // This is the one row in the table that every type holds; whether a given record may go
        // still depends on the author, as recordDeletion shows.
        QTest::newRow("delete own record") << TRight::DeleteOwnRecord << QList<bool>{true, true, true, true};
        QTest::newRow("see users") << TRight::SeeUsers << QList<bool>{true, true, false, true};
        QTest::newRow("per-user configuration") << TRight::ConfigurePerUser << QList<bool>{true, true, false, true};
        QTest::newRow("see all parties") << TRight::SeeAllParties << QList<bool>{true, true, false, true};
        QTest::newRow("assign to restricted") << TRight::AssignToRestricted << QList<bool>{true, true, false, false};
    }
    // The loop shifts each type down by one to index byType, and the failure text names the type
    // so a failing row shows which column differs.
    void rightsByType()
    {
        QFETCH(TRight, right);
        QFETCH(QList<bool>, byType);
        for (int type = 1; type <= 4; ++type)
            QVERIFY2(zorRights::Has(type, right) == byType.at(type - 1), qPrintable(QString::number(type)));
        // Unknown types (no user logged in, damaged data) have no right.
        for (int type : {0, -1, 5})
            QVERIFY(!zorRights::Has(type, right));
    }

    // Columns: the user type, the id of the logged-in user, the id of the record's author, and the
    // expected answer.
    void recordDeletion_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("author");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("user, own record") << int(utUser) << 11 << 11 << true;
        QTest::newRow("user, other's record") << int(utUser) << 11 << 12 << false;
        // An author id of 0 never matches, so nobody may delete such a record by the own-record
        // rule.
        QTest::newRow("user, record of nobody") << int(utUser) << 11 << 0 << false;
        QTest::newRow("limited, own record") << int(utLimitedAccess) << 13 << 13 << true;
        QTest::newRow("limited, other's record") << int(utLimitedAccess) << 13 << 11 << false;
        // Administrator and technician delete other users' records, whatever the author.
        QTest::newRow("administrator, other's record") << int(utAdministrator) << 12 << 11 << true;
        QTest::newRow("technician, other's record") << int(utServiceTechnician) << 14 << 11 << true;
        // Type 0 lies outside the rights table, so it falls back to no right at all.
        QTest::newRow("nobody logged in, author nobody") << 0 << 0 << 0 << false;
        // The ids are equal here, yet the answer is false, so an id of 0 does not count as being
        // the author.
        QTest::newRow("user with id 0, author nobody") << int(utUser) << 0 << 0 << false;
    }
    void recordDeletion()
    {
        QFETCH(int, type);
        QFETCH(int, current);
        QFETCH(int, author);
        QFETCH(bool, allowed);
        QCOMPARE(zorRights::MayDeleteRecord(type, current, author), allowed);
    }

    // Only the administrator edits another user; editing oneself is allowed to a plain user but
    // not to limited access or the technician.
    void userEditing_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("user");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("administrator, any user") << int(utAdministrator) << 11 << 15 << true;
        QTest::newRow("user, himself") << int(utUser) << 12 << 12 << true;
        QTest::newRow("user, another user") << int(utUser) << 12 << 15 << false;
        QTest::newRow("limited, himself") << int(utLimitedAccess) << 13 << 13 << false;
        QTest::newRow("technician, himself") << int(utServiceTechnician) << 14 << 14 << false;
    }
    void userEditing()
    {
        QFETCH(int, type);
        QFETCH(int, current);
        QFETCH(int, user);
        QFETCH(bool, allowed);
        QCOMPARE(zorRights::MayEditUser(type, current, user), allowed);
    }

    // A login is reserved when it equals the name ignoring case and surrounding spaces; a suffix,
    // an inner space or a longer word makes it ordinary.
    void reservedLoginAndLoginNeed()
    {
        for (const char *login : {"Admin", "admin", "ADMIN", "  Admin "})
            QVERIFY2(zorRights::IsReservedLogin(QString::fromLatin1(login)), login);
        for (const char *login : {"Admin1", "Adm in", "", "administrator"})
            QVERIFY2(!zorRights::IsReservedLogin(QString::fromLatin1(login)), login);
        // The technician is the one named type that needs no login; the other three do.
        QVERIFY(!zorRights::NeedsLogin(utServiceTechnician));
        for (int type : {int(utUser), int(utAdministrator), int(utLimitedAccess)})
            QVERIFY(zorRights::NeedsLogin(type));
    }
};

// QTEST_APPLESS_MAIN runs the tests without creating an application object, since these checks
// need no events or widgets.
QTEST_APPLESS_MAIN(TestRights)
#include "tst_zorRights.moc"
