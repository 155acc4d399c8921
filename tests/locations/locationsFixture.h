#pragma once
// Shared set-up of the location and dictionary suites: a connection to the
// suite's database of a mode, the program's settings, plain SQL for rows
// the windows do not make, and a receiver that records the notifications
// windows post to the main window.

#include "testDatabase.h"

#include <QList>
#include <QObject>
#include <QString>

#include <memory>

class TFbConnection;
class TIniManager;

struct TNotice {
    int Msg = 0;
    qint64 WParam = 0;
    qint64 LParam = 0;
    bool operator==(const TNotice &o) const = default;
};
char *toString(const TNotice &n); // for QCOMPARE

// Stands in for the main window.
class TNoticeLog : public QObject {
public:
    // Delivers the posted notifications and hands them over.
    QList<TNotice> Take();

protected:
    bool event(QEvent *e) override;

private:
    QList<TNotice> FNotices;
};

class TLocationsFixture {
public:
    // Connects to the suite's shared database of the mode (created with
    // the schema on first use) and writes fresh settings in the home folder.
    TLocationsFixture(TFbTestMode mode, const QString &home);
    ~TLocationsFixture();

    TFbConnection &Connection() { return *FConnection; }
    TIniManager *Ini() { return FIni.get(); }

    // Runs one statement and commits; the RETURNING ID (or first column) value when it has one.
    qint32 Exec(const QString &sql);
    // The first column of the first row of a select (0 when none).
    qint32 Int(const QString &sql);
    QString Text(const QString &sql);

    // Rows inserted with plain SQL; each returns the new id.
    qint32 Country(const QString &name);
    qint32 Region(qint32 countryId, const QString &name);
    qint32 City(qint32 regionId, const QString &name);
    // A customer with a head office address in the city.
    qint32 PartyIn(qint32 cityId, const QString &name);
    // A contact person of a new customer with the position.
    qint32 ContactWith(qint32 positionId, const QString &surname);

private:
    std::unique_ptr<TFbConnection> FConnection;
    std::unique_ptr<TIniManager> FIni;
};
