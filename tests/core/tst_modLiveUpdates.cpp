// Live updates between two workstations on one server database: a change
// committed on one connection reaches the other's listener as the message a
// local save posts, several quick changes all arrive, the listener's own
// workstation does not get its changes back, and the listener comes back
// after its attachment was killed, with the change made meanwhile. The
// folding of log rows into messages runs without a server.

#include "fbEvents.h"
#include "fbQuery.h"
#include "fbTransaction.h"
#include "modLiveUpdates.h"
#include "testDatabase.h"
#include "zorConstants.h"
#include "zorNotify.h"
#include "zorTestEnv.h"

#include <QTest>

namespace {

// Records the messages posted to it, as the main window would get them.
class TRecorder : public QObject {
public:
    // Messages in arrival order. Tests clear it between phases so each check sees only what came
    // after the last clear.
    QList<TLiveNotice> Got;
    // Only the zor message event type is recorded and reported as handled. Every other event goes
    // to QObject::event so the object's normal handling still runs.
    bool event(QEvent *e) override
    {
        if (e->type() != TZorMessageEvent::EventType())
            return QObject::event(e);
        const auto *m = static_cast<TZorMessageEvent *>(e);
        // WParam becomes the entity and LParam the record id, in the same order as the brace lists
        // of expected notices below.
        Got.append({m->Msg, int(m->WParam), qint32(m->LParam)});
        return true;
    }
};

// Runs one statement in a transaction of its own and commits it, so the change is visible to other
// attachments once this returns.
void Exec(TFbConnection &c, const QString &sql)
{
    TFbTransaction tr(c);
    TFbQuery q(tr, sql);
    q.Execute();
    tr.Commit();
}

// Reads column 0 of the current row before committing. For an INSERT … RETURNING the returned id
// therefore belongs to a row that is committed when the caller gets it.
qint64 Value(TFbConnection &c, const QString &sql)
{
    TFbTransaction tr(c);
    TFbQuery q(tr, sql);
    q.Execute(); // a select's first row, or what RETURNING gives
    const qint64 v = q.Field(0).AsBigInt();
    tr.Commit();
    return v;
}

// The name goes through SqlText before being spliced into the statement. The new ID is narrowed to
// qint32 to match the record ids carried in notices.
qint32 AddParty(TFbConnection &c, int type, const QString &name)
{
    return qint32(Value(
        c,
        QStringLiteral("INSERT INTO KLIENCI (TYP, NAZWA) VALUES (%1, %2) RETURNING ID").arg(type).arg(SqlText(name))));
}

// The default attachment 7 differs from the 99 that the fold tests pass as their own attachment,
// so rows built without one count as foreign.
TLiveChangeRow Row(qint64 id, int entity, qint32 record, int kind, qint64 attachment = 7)
{
    TLiveChangeRow r;
    r.Id = id;
    r.Entity = entity;
    r.RecordId = record;
    r.Kind = kind;
    r.Attachment = attachment;
    return r;
}

constexpr int Added = zorChangeKind::Added;
constexpr int Changed = zorChangeKind::Changed;
constexpr int Deleted = zorChangeKind::Deleted;
// Time a message may take to reach the receiver. The burst test allows twice this.
constexpr int ArriveMs = 2000;

} // namespace

// Needed so QTest::addColumn and QFETCH can carry these list types in the data tables.
Q_DECLARE_METATYPE(QList<TLiveChangeRow>)
Q_DECLARE_METATYPE(QList<TLiveNotice>)

class TestLiveUpdates : public QObject {
    Q_OBJECT
    std::unique_ptr<TTestDatabase> FDb;
    std::unique_ptr<TFbConnection> FOther; // the other workstation
    // The listening workstation's connection. It is recreated for each test by init, so a
    // Reconnect in one test does not leak into the next.
    std::unique_ptr<TFbConnection> FWorking;
    std::unique_ptr<TRecorder> FReceiver;
    // Built on FWorking and posting to FReceiver, so cleanup destroys it before either of them.
    std::unique_ptr<TModuleLiveUpdates> FLive;
    // Fixture records created once in initTestCase. Every test and data row shares them, so
    // changes made by one data row remain for the next.
    qint32 FCustomer = 0, FProducer = 0, FEvent = 0;

    // Waits until the receiver got exactly the expected messages (more
    // would arrive within the same wait).
    bool Arrives(const QList<TLiveNotice> &expected)
    {
        // The lambda absorbs the early return that failing QTRY_COMPARE or QCOMPARE perform, since
        // those need a void function. currentTestFailed then turns the outcome into the bool the
        // callers verify.
        [&] {
            QTRY_COMPARE_WITH_TIMEOUT(FReceiver->Got.size() >= expected.size(), true, ArriveMs);
            // After enough messages came, the extra 200 ms lets any surplus arrive. The ordered
            // list comparison then fails on extra, missing or reordered messages.
            QTest::qWait(200);
            QCOMPARE(FReceiver->Got, expected);
        }();
        return !QTest::currentTestFailed();
    }

private Q_SLOTS:
    void initTestCase()
    {
        zorTestEnv::UseTemporaryHome();
        // Without a remote server FDb stays null. cleanupTestCase checks for that, and init's
        // TREMOLA_REQUIRE_DB_MODE runs first in every test.
        if (!TTestDatabase::SkipReason(TFbTestMode::Remote).isEmpty())
            return;
        FDb = std::make_unique<TTestDatabase>(TFbTestMode::Remote);
        try {
            FDb->CreateWithSchema();
            FOther = FDb->Connect();
            // All fixtures are written through FOther, so they are not changes of the listener's
            // own workstation.
            FCustomer = AddParty(*FOther, zorPartyType::Customer, QStringLiteral("Młyn Zbożowy"));
            FProducer = AddParty(*FOther, zorPartyType::Producer, QStringLiteral("Wagi Producent"));
            FEvent = qint32(Value(*FOther, QStringLiteral("INSERT INTO ZDARZENIA (ID_TYP, ID_STATUS, DATA) VALUES "
                                                          "(1, 3, CURRENT_TIMESTAMP) RETURNING ID")));
            // Country, region and city 900 form a chain so the address row inserted by a data row
            // below has city 900 to refer to.
            Exec(*FOther, QStringLiteral("INSERT INTO KRAJE (ID, NAZWA) VALUES (900, 'Polska')"));
            Exec(*FOther, QStringLiteral("INSERT INTO REGIONY (ID, ID_KRAJ, NAZWA) VALUES (900, 900, 'Mazowieckie')"));
            Exec(*FOther, QStringLiteral("INSERT INTO MIASTA (ID, ID_REGION, NAZWA) VALUES (900, 900, 'Radom')"));
        }
        TREMOLA_DB_CATCH;
    }
    void init()
    {
        TREMOLA_REQUIRE_DB_MODE(TFbTestMode::Remote);
        try {
            FWorking = FDb->Connect();
        }
        TREMOLA_DB_CATCH;
        FReceiver = std::make_unique<TRecorder>();
        FLive = std::make_unique<TModuleLiveUpdates>(*FWorking, FReceiver.get());
        QVERIFY(FLive->Start());
        // A short interval so reattaching and catching up fit within ArriveMs.
        FLive->Listener()->SetCheckIntervalMs(300);
        // The first request may answer at once with the counts so far.
        QTest::qWait(300);
        // Drops whatever the first answer reported, so tests compare only messages caused by their
        // own statements.
        FReceiver->Got.clear();
    }
    void cleanup()
    {
        // Listener module first, since it holds the receiver pointer and the working connection.
        FLive.reset();
        FReceiver.reset();
        FWorking.reset();
    }
    void cleanupTestCase()
    {
        FOther.reset();
        // Dropped only when initTestCase created it, i.e. in remote mode.
        if (FDb)
            FDb->Drop();
    }

    void foldsRowsIntoMessages_data()
    {
        QTest::addColumn<QList<TLiveChangeRow>>("rows");
        QTest::addColumn<QList<TLiveNotice>>("expected");
        // Matches the {99} that foldsRowsIntoMessages passes to Fold as its own attachments.
        const int own = 99;
        // Rows of one record collapse into one message, and records keep the order of their first
        // row: 5 before 6.
        QTest::newRow("changes of one record, one message")
            << QList<TLiveChangeRow>{Row(1, enCustomer, 5, Changed), Row(2, enCustomer, 5, Changed),
                                     Row(3, enCustomer, 6, Changed)}
            << QList<TLiveNotice>{{WM_RECORD_CHANGED, enCustomer, 5}, {WM_RECORD_CHANGED, enCustomer, 6}};
        QTest::newRow("same id, other entity stays apart")
            << QList<TLiveChangeRow>{Row(1, enCustomer, 5, Changed), Row(2, enProducer, 5, Changed)}
            << QList<TLiveNotice>{{WM_RECORD_CHANGED, enCustomer, 5}, {WM_RECORD_CHANGED, enProducer, 5}};
        // Later changes do not turn an addition into a change. Likewise a deletion wins over a
        // change after it.
        QTest::newRow("added then changed is added")
            << QList<TLiveChangeRow>{Row(1, enEvent, 8, Added), Row(2, enEvent, 8, Changed),
                                     Row(3, enEvent, 8, Changed)}
            << QList<TLiveNotice>{{WM_RECORD_ADDED, enEvent, 8}};
        QTest::newRow("changed then deleted is deleted")
            << QList<TLiveChangeRow>{Row(1, enEvent, 8, Changed), Row(2, enEvent, 8, Deleted),
                                     Row(3, enEvent, 8, Changed)}
            << QList<TLiveNotice>{{WM_RECORD_DELETED, enEvent, 8}};
        // An addition followed by a deletion cancels out. Deleted then Added does not: the "moved
        // away and back" case keeps both messages.
        QTest::newRow("added and deleted again is nothing")
            << QList<TLiveChangeRow>{Row(1, enContact, 4, Added), Row(2, enContact, 4, Deleted)}
            << QList<TLiveNotice>{};
        // The chance rows for record 5 add and delete, so they vanish. The customer's Deleted and
        // Added stay as two messages, in that order.
        QTest::newRow("moved away and back: delete, then add")
            << QList<TLiveChangeRow>{Row(1, enCustomer, 5, Deleted), Row(2, enChance, 5, Added),
                                     Row(3, enChance, 5, Deleted), Row(4, enCustomer, 5, Added)}
            << QList<TLiveNotice>{{WM_RECORD_DELETED, enCustomer, 5}, {WM_RECORD_ADDED, enCustomer, 5}};
        // Rows of attachment 99 are left out before folding. So customer 6 is reported as Changed
        // even though its own Deleted row follows.
        QTest::newRow("own attachment skipped")
            << QList<TLiveChangeRow>{Row(1, enCustomer, 5, Changed, own), Row(2, enCustomer, 6, Changed),
                                     Row(3, enCustomer, 6, Deleted, own)}
            << QList<TLiveNotice>{{WM_RECORD_CHANGED, enCustomer, 6}};
    }
    void foldsRowsIntoMessages()
    {
        QFETCH(QList<TLiveChangeRow>, rows);
        QFETCH(QList<TLiveNotice>, expected);
        // Fold is static and needs no connection, so this test runs in every mode.
        QCOMPARE(TModuleLiveUpdates::Fold(rows, {99}), expected);
    }

    void changeOnOtherConnectionArrives_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QList<TLiveNotice>>("expected");
        // %1 customer, %2 producer, %3 event
        QTest::newRow("customer renamed") << QStringLiteral("UPDATE KLIENCI SET NAZWA = 'Młyn Nowy' WHERE ID = %1")
                                          << QList<TLiveNotice>{{WM_RECORD_CHANGED, enCustomer, -1}};
        // Producers live in the same table as customers, yet the notice carries enProducer: the
        // entity follows the row's TYP.
        QTest::newRow("producer renamed") << QStringLiteral("UPDATE KLIENCI SET NAZWA = 'Wagi Nowe' WHERE ID = %2")
                                          << QList<TLiveNotice>{{WM_RECORD_CHANGED, enProducer, -2}};
        // Changing TYP reports a deletion from the old entity and an addition to the new one, not
        // a change.
        QTest::newRow("customer moved to the chances")
            << QStringLiteral("UPDATE KLIENCI SET TYP = 3 WHERE ID = %1")
            << QList<TLiveNotice>{{WM_RECORD_DELETED, enCustomer, -1}, {WM_RECORD_ADDED, enChance, -1}};
        // Relies on the previous data row having left the customer as a chance (TYP = 3), because
        // the database persists between rows.
        QTest::newRow("chance back to the customers")
            << QStringLiteral("UPDATE KLIENCI SET TYP = 1 WHERE ID = %1")
            << QList<TLiveNotice>{{WM_RECORD_DELETED, enChance, -1}, {WM_RECORD_ADDED, enCustomer, -1}};
        // Reported under the address's own id 900, not under the customer it belongs to.
        QTest::newRow("head office added to the customer")
            << QStringLiteral("INSERT INTO ADRESY (ID, ID_KLIENT, ID_TYP_ADRES, ID_MIASTO) VALUES "
                              "(900, %1, 3, 900)")
            << QList<TLiveNotice>{{WM_RECORD_ADDED, enAddress, 900}};
        // A row in the event–user link table is reported as a change of the event itself.
        QTest::newRow("user assigned to the event")
            << QStringLiteral("INSERT INTO ZDARZENIA_UZYTKOWNICY (ID, ID_ZDARZENIE, ID_UZYTKOWNIK) VALUES (900, %3, 0)")
            << QList<TLiveNotice>{{WM_RECORD_CHANGED, enEvent, -3}};
        QTest::newRow("customer type deleted") << QStringLiteral("DELETE FROM KLIENCI_TYPY WHERE ID = 901")
                                               << QList<TLiveNotice>{{WM_RECORD_DELETED, enCustomerType, 901}};
    }
    void changeOnOtherConnectionArrives()
    {
        QFETCH(QString, change);
        QFETCH(QList<TLiveNotice>, expected);
        try {
            // The customer type to delete is created first. Its addition is awaited and cleared so
            // only the deletion is compared below.
            if (change.contains(QLatin1String("KLIENCI_TYPY"))) {
                Exec(*FOther, QStringLiteral("INSERT INTO KLIENCI_TYPY (ID, NAZWA) VALUES (901, 'Piekarnie')"));
                QVERIFY(Arrives({{WM_RECORD_ADDED, enCustomerType, 901}}));
                FReceiver->Got.clear();
            }
            // Copied before replace, which works in place. The fixture ids are spliced in as plain
            // text.
            Exec(*FOther, QString(change)
                              .replace(QLatin1String("%1"), QString::number(FCustomer))
                              .replace(QLatin1String("%2"), QString::number(FProducer))
                              .replace(QLatin1String("%3"), QString::number(FEvent)));
        }
        TREMOLA_DB_CATCH;
        // Negative ids in the table stand for the fixture's records.
        for (TLiveNotice &n : expected)
            n.Id = n.Id == -1 ? FCustomer : n.Id == -2 ? FProducer : n.Id == -3 ? FEvent : n.Id;
        QVERIFY(Arrives(expected));
    }

    void severalQuickChangesAllArrive()
    {
        QList<TLiveNotice> expected;
        try {
            // One transaction each, committed as fast as they go.
            for (int i = 0; i < 25; ++i) {
                const qint32 id = qint32(Value(
                    *FOther,
                    QStringLiteral("INSERT INTO STANOWISKA (NAZWA) VALUES ('Stanowisko %1') RETURNING ID").arg(i)));
                expected.append({WM_RECORD_ADDED, enPosition, id});
            }
            // And several changes of one record in one transaction.
            TFbTransaction tr(*FOther);
            for (int i = 0; i < 3; ++i) {
                TFbQuery q(tr, QStringLiteral("UPDATE KLIENCI SET NOTATKA = '%1' WHERE ID = %2").arg(i).arg(FProducer));
                q.Execute();
            }
            tr.Commit();
            expected.append({WM_RECORD_CHANGED, enProducer, FProducer});
        }
        TREMOLA_DB_CATCH;
        // 26 messages are expected, hence the doubled timeout.
        QTRY_COMPARE_WITH_TIMEOUT(FReceiver->Got.size() >= expected.size(), true, 2 * ArriveMs);
        QTest::qWait(200);
        // Events may be merged, never lost, and each change comes once.
        QCOMPARE(FReceiver->Got, expected);
    }

    void ownChangesAreNotDelivered()
    {
        try {
            // FWorking is the connection the module was built on. Its change must not come back,
            // so only the producer's message may arrive.
            Exec(*FWorking, QStringLiteral("UPDATE KLIENCI SET NOTATKA = 'own' WHERE ID = %1").arg(FCustomer));
            Exec(*FOther, QStringLiteral("UPDATE KLIENCI SET NOTATKA = 'other' WHERE ID = %1").arg(FProducer));
        }
        TREMOLA_DB_CATCH;
        QVERIFY(Arrives({{WM_RECORD_CHANGED, enProducer, FProducer}}));
    }

    void ownChangesAfterReconnectAreNotDelivered()
    {
        try {
            // Reconnecting gives FWorking a new attachment. The module must still treat changes
            // made through it as its own.
            FWorking->Reconnect();
            Exec(*FWorking, QStringLiteral("UPDATE KLIENCI SET NOTATKA = 'own again' WHERE ID = %1").arg(FCustomer));
            Exec(*FOther, QStringLiteral("UPDATE KLIENCI SET NOTATKA = 'other again' WHERE ID = %1").arg(FProducer));
        }
        TREMOLA_DB_CATCH;
        QVERIFY(Arrives({{WM_RECORD_CHANGED, enProducer, FProducer}}));
    }

    void listenerSurvivesItsAttachmentKilled()
    {
        TFbEventListener *listener = FLive->Listener();
        try {
            // The listener's own attachment id, read through the listener's connection.
            const qint64 attachment =
                Value(listener->Connection(), QStringLiteral("SELECT CURRENT_CONNECTION FROM RDB$DATABASE"));
            // Deleting the MON$ATTACHMENTS row makes the server end that attachment.
            Exec(*FOther, QStringLiteral("DELETE FROM MON$ATTACHMENTS WHERE MON$ATTACHMENT_ID = %1").arg(attachment));
            // Made while nobody listens: read after the listener is back.
            Exec(*FOther, QStringLiteral("UPDATE KLIENCI SET NAZWA = 'Młyn Po Awarii' WHERE ID = %1").arg(FCustomer));
        }
        TREMOLA_DB_CATCH;
        QVERIFY(Arrives({{WM_RECORD_CHANGED, enCustomer, FCustomer}}));
        // The change arrived through a new attachment, counted by Reattaches.
        QVERIFY(listener->Reattaches() >= 1);
        FReceiver->Got.clear();
        // And it listens again.
        try {
            // A change made after the reattach proves events are received again, not only the
            // catch-up read.
            Exec(*FOther, QStringLiteral("UPDATE KLIENCI SET NAZWA = 'Młyn Znowu' WHERE ID = %1").arg(FCustomer));
        }
        TREMOLA_DB_CATCH;
        QVERIFY(Arrives({{WM_RECORD_CHANGED, enCustomer, FCustomer}}));
    }

    void localConnectionStartsNothing()
    {
        // On a local database Start must refuse and leave nothing listening. No remote fixture is
        // needed here.
        TTestDatabase local(TFbTestMode::Local);
        try {
            local.Create();
            std::unique_ptr<TFbConnection> c = local.Connect();
            TModuleLiveUpdates live(*c, FReceiver.get());
            QVERIFY(!live.Start());
            QVERIFY(!live.IsListening());
            c->Detach();
        }
        TREMOLA_DB_CATCH;
        local.Drop();
    }
};

// A core application without GUI is enough: qWait and QTRY spin its event loop, which delivers the
// posted messages to the recorder.
QTEST_GUILESS_MAIN(TestLiveUpdates)
#include "tst_modLiveUpdates.moc"
