// The party record without a server: address order, contact and owner
// texts, the contact combo and the dictionary combo selection rule.

#include "fbConnection.h"
#include "modCustomer.h"
#include "modCustomerManager.h"
#include "zorCustomerCombos.h"
#include "zorTestEnv.h"

#include <QApplication>
#include <QComboBox>
#include <QTest>

// Registers QList<qint32> as a metatype so that QTest::addColumn and QFETCH can carry the lists of
// address types, ids and expected orders used by the sortAddresses and dictionaryComboSelection
// rows.
Q_DECLARE_METATYPE(QList<qint32>)

class TestCustomer : public QObject {
    Q_OBJECT
    TFbConnection FConnection; // never attached: nothing here reads the server
    // Built once in initTestCase on the unattached connection, then shared by every TCustomer
    // these tests construct, so it must exist before any test dereferences it.
    std::unique_ptr<TModuleCustomerManager> FModule;

    // Builds a contact with only the id, the two names and the first phone set. The phone defaults
    // to an empty string, which contactTexts uses to get a contact whose hint text is empty.
    static TContactCust Contact(qint32 id, const QString &first, const QString &surname, const QString &phone = {})
    {
        TContactCust c;
        c.Id = id;
        c.FirstName = first;
        c.Surname = surname;
        c.Phone1 = phone;
        return c;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Runs before the module is built, so the module sees the temporary home from its
        // construction on.
        zorTestEnv::UseTemporaryHome();
        FModule = std::make_unique<TModuleCustomerManager>(FConnection);
    }

    // The sign column is the expected sign of CompareAddressOrder(a, b), where negative means a
    // sorts first. Going by the row labels, type 3 sorts before every other type, type 1 after
    // every other type, and the remaining types (2 and 5 here) compare equal to each other.
    void compareAddressOrder_data()
    {
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<int>("sign");
        QTest::newRow("head office before installation") << 3 << 1 << -1;
        QTest::newRow("head office before other") << 3 << 2 << -1;
        QTest::newRow("other after head office") << 2 << 3 << 1;
        QTest::newRow("installation after other") << 1 << 2 << 1;
        QTest::newRow("other before installation") << 5 << 1 << -1;
        QTest::newRow("two others equal") << 2 << 5 << 0;
        QTest::newRow("two installations equal") << 1 << 1 << 0;
        QTest::newRow("two head offices equal") << 3 << 3 << 0;
    }
    void compareAddressOrder()
    {
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(int, sign);
        const int c = CompareAddressOrder(a, b);
        // (c > 0) - (c < 0) reduces any int to -1, 0 or 1, so only the sign is compared and not
        // the magnitude. For example, c = -7 gives 0 - 1 = -1.
        QCOMPARE((c > 0) - (c < 0), sign);
        const int r = CompareAddressOrder(b, a);
        QCOMPARE((r > 0) - (r < 0), -sign); // antisymmetric
    }

    // Address types in server order and the order after sorting (each
    // address is told by its position in the server order).
    void sortAddresses_data()
    {
        QTest::addColumn<QList<qint32>>("types");
        QTest::addColumn<QList<qint32>>("order");
        QTest::newRow("head office first, installation last") << QList<qint32>{1, 2, 3} << QList<qint32>{2, 1, 0};
        // Trace for types {5, 1, 2, 3, 4}: type 3 at position 3 goes first, the others (5, 2, 4 at
        // positions 0, 2, 4) keep their server order, and type 1 at position 1 goes last, giving
        // {3, 0, 2, 4, 1}. The row therefore also requires a stable sort for equal keys.
        QTest::newRow("others keep their order") << QList<qint32>{5, 1, 2, 3, 4} << QList<qint32>{3, 0, 2, 4, 1};
        QTest::newRow("no head office") << QList<qint32>{1, 2, 5} << QList<qint32>{1, 2, 0};
        QTest::newRow("only installation addresses") << QList<qint32>{1, 1, 1} << QList<qint32>{0, 1, 2};
        QTest::newRow("only head office") << QList<qint32>{3} << QList<qint32>{0};
        QTest::newRow("none") << QList<qint32>{} << QList<qint32>{};
    }
    void sortAddresses()
    {
        QFETCH(QList<qint32>, types);
        QFETCH(QList<qint32>, order);
        QList<TAddressCust> list;
        for (int i = 0; i < types.size(); ++i) {
            TAddressCust a;
            // The id is set to the address's server position, so the sorted list can be read back
            // as positions and compared with the order column.
            a.Id = i;
            a.AddressTypeId = types.at(i);
            list.append(a);
        }
        // SortAddresses reorders the list in place; got is read from the same list afterwards.
        SortAddresses(list);
        QList<qint32> got;
        for (const TAddressCust &a : list)
            got.append(a.Id);
        QCOMPARE(got, order);
    }

    void contactTexts()
    {
        const TContactCust withPhone =
            Contact(1, QStringLiteral("Jan"), QStringLiteral("Kowalski"), QStringLiteral("600 100 200"));
        // DisplayName puts the surname first, while an address's ContactName checked below puts
        // the first name first.
        QCOMPARE(withPhone.DisplayName(), QStringLiteral("Kowalski Jan"));
        // The hint joins the display name and the phone with "\n\r" in that order. The next line
        // shows that a contact without a phone gets an empty hint, not just its name.
        QCOMPARE(withPhone.HintText(), QStringLiteral("Kowalski Jan\n\r600 100 200"));
        QCOMPARE(Contact(2, QStringLiteral("Anna"), QStringLiteral("Nowak")).HintText(), QString());

        TAddressCust a;
        a.ContactFirstName = QStringLiteral("Jan");
        a.ContactSurname = QStringLiteral("Kowalski");
        QCOMPARE(a.ContactName(), QStringLiteral("Jan Kowalski"));
    }

    void ownerTexts_data()
    {
        QTest::addColumn<qint32>("authorId");
        QTest::addColumn<QDateTime>("date");
        QTest::addColumn<QString>("author");
        QTest::addColumn<QString>("dateText");
        // Each part of this date-time is below 10, so the expected texts show the zero padding of
        // the yyyy-MM-dd HH:mm:ss format: 7:8:9 becomes 07:08:09.
        const QDateTime when(QDate(2024, 3, 5), QTime(7, 8, 9));
        QTest::newRow("owner and date") << 5 << when << "Kowalski Jan"
                                        << "2024-03-05 07:08:09";
        QTest::newRow("no owner, no date") << 0 << QDateTime() << "---"
                                           << "---";
        // A negative owner id still gives "---" even though the author names are set, while the
        // date is formatted. This shows that the author text and the date text are decided
        // independently.
        QTest::newRow("negative owner") << -1 << when << "---"
                                        << "2024-03-05 07:08:09";
    }
    void ownerTexts()
    {
        QFETCH(qint32, authorId);
        QFETCH(QDateTime, date);
        QFETCH(QString, author);
        QFETCH(QString, dateText);
        // The record is constructed but never loaded, so only the fields set below feed AuthorText
        // and AuthorDateText.
        TCustomer c(11, *FModule);
        c.AuthorId = authorId;
        c.AuthorFirstName = QStringLiteral("Jan");
        c.AuthorSurname = QStringLiteral("Kowalski");
        c.AuthorDate = date;
        QCOMPARE(c.AuthorText(), author);
        QCOMPARE(c.AuthorDateText(), dateText);
    }

    void newCustomerIsEmpty()
    {
        // The constructor fills only Id. Every other field and every list checked below is
        // expected empty, zero or invalid.
        TCustomer c(42, *FModule);
        QCOMPARE(c.Id, 42);
        QVERIFY(c.Name.isEmpty() && c.Nip.isEmpty() && c.CityName.isEmpty());
        QCOMPARE(c.MainAddressId, 0);
        QCOMPARE(c.AuthorId, 0);
        QVERIFY(!c.AuthorDate.isValid());
        QVERIFY(c.Addresses.isEmpty() && c.Contacts.isEmpty() && c.Events.isEmpty() && c.Scales.isEmpty());
    }

    // Contacts get ids 11, 12, 13 and sit at combo indexes 1 to 3, because index 0 is the "---
    // ---" placeholder. Id 12 therefore selects index 2. An unknown, zero or negative id, and a
    // party without contacts, all select the placeholder.
    void fillContactCombo_data()
    {
        QTest::addColumn<int>("contacts");
        QTest::addColumn<qint32>("selectId");
        QTest::addColumn<int>("selected");
        QTest::newRow("existing contact") << 3 << 12 << 2;
        QTest::newRow("first contact") << 3 << 11 << 1;
        QTest::newRow("contact not in the list") << 3 << 99 << 0;
        QTest::newRow("no contact asked") << 3 << 0 << 0;
        QTest::newRow("negative id") << 3 << -1 << 0;
        QTest::newRow("party without contacts") << 0 << 11 << 0;
    }
    void fillContactCombo()
    {
        QFETCH(int, contacts);
        QFETCH(qint32, selectId);
        QFETCH(int, selected);
        TCustomer c(1, *FModule);
        // Only the first contacts entries are used, so at most three contacts per row.
        const QStringList surnames{QStringLiteral("Nowak"), QStringLiteral("Łukasik"), QStringLiteral("Zając")};
        for (int i = 0; i < contacts; ++i)
            c.Contacts.append(Contact(11 + i, QStringLiteral("Imię%1").arg(i), surnames.at(i)));
        QComboBox combo;
        // The stale item checks that FillContactCombo clears the combo first: the count must be
        // contacts + 1, not contacts + 2.
        combo.addItem(QStringLiteral("stale"));
        zorCustomerCombos::FillContactCombo(c, &combo, selectId);
        QCOMPARE(combo.count(), contacts + 1);
        QCOMPARE(combo.itemText(0), QStringLiteral("--- ---"));
        for (int i = 0; i < contacts; ++i)
            QCOMPARE(combo.itemText(i + 1), c.Contacts.at(i).DisplayName());
        QCOMPARE(combo.currentIndex(), selected);
        // Items map back to the contacts.
        QCOMPARE(c.ContactIdAt(0), 0);
        if (contacts > 0)
            QCOMPARE(c.ContactIdAt(contacts), 11 + contacts - 1);
        QCOMPARE(c.ContactIdAt(contacts + 1), 0);
    }

    // Ids 4, 7, 7 contain a duplicate, and the first item with a matching id wins. A missing or -1
    // id selects index 0. An empty list leaves QComboBox's current index at -1.
    void dictionaryComboSelection_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QList<qint32>>("ids");
        QTest::addColumn<qint32>("selectId");
        QTest::addColumn<int>("selected");
        const QStringList three{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
        const QList<qint32> ids{4, 7, 7};
        QTest::newRow("matching id") << three << ids << 4 << 0;
        QTest::newRow("first of equal ids") << three << ids << 7 << 1;
        QTest::newRow("no match selects the first") << three << ids << 99 << 0;
        QTest::newRow("no id asked") << three << ids << -1 << 0;
        QTest::newRow("empty list selects nothing") << QStringList() << QList<qint32>() << 4 << -1;
    }
    void dictionaryComboSelection()
    {
        QFETCH(QStringList, texts);
        QFETCH(QList<qint32>, ids);
        QFETCH(qint32, selectId);
        QFETCH(int, selected);
        QComboBox combo;
        // Starting with two items and index 1 checks that Fill replaces the items and resets the
        // selection instead of keeping the old index.
        combo.addItems({QStringLiteral("old 1"), QStringLiteral("old 2")});
        combo.setCurrentIndex(1);
        zorCustomerCombos::Fill(&combo, texts, ids, selectId);
        QCOMPARE(combo.count(), texts.size());
        QCOMPARE(combo.currentIndex(), selected);
    }

    void referenceChecks()
    {
        // Each predicate below is given an id present in its own field and an id present only in
        // another field or list. For example, AddressUsesCity(73) must be false although 73 is a
        // scale's city, so each check reads its own field only.
        TCustomer c(1, *FModule);
        TAddressCust a;
        a.Id = 21;
        a.CityId = 31;
        a.AddressTypeId = 2;
        a.ContactId = 41;
        c.Addresses.append(a);
        TContactCust k = Contact(41, QStringLiteral("Jan"), QStringLiteral("Nowak"));
        k.PositionId = 51;
        c.Contacts.append(k);
        TEventSimple e;
        e.Id = 61;
        e.StatusId = 62;
        e.TypeId = 63;
        c.Events.append(e);
        TScaleSimple s;
        s.Id = 71;
        s.AddressId = 72;
        s.CityId = 73;
        s.KindId = 74;
        s.StatusId = 75;
        s.TypeId = 76;
        c.Scales.append(s);

        QVERIFY(c.AddressUsesCity(31) && !c.AddressUsesCity(73));
        QVERIFY(c.IsAddress(21) && !c.IsAddress(72));
        QVERIFY(c.AddressUsesType(2) && !c.AddressUsesType(3));
        QVERIFY(c.AddressHasContact(41) && !c.AddressHasContact(0));
        QVERIFY(c.IsContact(41) && !c.IsContact(21));
        QVERIFY(c.ContactUsesPosition(51) && !c.ContactUsesPosition(41));
        QVERIFY(c.IsEvent(61) && !c.IsEvent(62));
        QVERIFY(c.EventUsesStatus(62) && !c.EventUsesStatus(63));
        QVERIFY(c.EventUsesType(63) && !c.EventUsesType(62));
        QVERIFY(c.IsScale(71) && !c.IsScale(72));
        QVERIFY(c.ScaleUsesAddress(72) && !c.ScaleUsesAddress(21));
        QVERIFY(c.ScaleUsesCity(73) && !c.ScaleUsesCity(31));
        QVERIFY(c.ScaleUsesKind(74) && !c.ScaleUsesKind(76));
        QVERIFY(c.ScaleUsesStatus(75) && !c.ScaleUsesStatus(74));
        QVERIFY(c.ScaleUsesType(76) && !c.ScaleUsesType(74));
    }
};

QTEST_MAIN(TestCustomer)
#include "tst_modCustomer.moc"
