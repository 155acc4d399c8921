#pragma once
// Sales chances: prospective customers kept as parties of type 3 with the
// source through which they were acquired and the chance of winning them
// in percent, and the dictionary of acquisition sources. A party keeps its
// id, addresses, contacts and events when it moves between the customers
// and the chances.
//
// Every server call runs inside FbRun on one of the data module's
// transactions; failures come back as the documented failure values,
// never as messages.

#include "modCustomer.h"
#include "zorOutcome.h"

#include <QList>
#include <QString>

#include <memory>

class TCustomerGridList;
class TFbConnection;
class TFbTransaction;
class TIniManager;

class TModuleChanceManager {
public:
    explicit TModuleChanceManager(TFbConnection &connection);
    ~TModuleChanceManager();
    TModuleChanceManager(const TModuleChanceManager &) = delete;
    TModuleChanceManager &operator=(const TModuleChanceManager &) = delete;

    // Saves, deletes, moves and the source combo.
    TFbTransaction &TransChanceManager() { return *FTransChanceManager; }
    // Loading one chance.
    TFbTransaction &TransChanceCustomer() { return *FTransChanceCustomer; }
    // The grid lists, read-only.
    TFbTransaction &TransSourceList() { return *FTransSourceList; }
    TFbTransaction &TransChancesList() { return *FTransChancesList; }

private:
    std::unique_ptr<TFbTransaction> FTransChanceManager;
    std::unique_ptr<TFbTransaction> FTransChanceCustomer;
    std::unique_ptr<TFbTransaction> FTransSourceList;
    std::unique_ptr<TFbTransaction> FTransChancesList;
};

// An acquisition source; ids of 10 or less belong to the program.
struct TChanceSource {
    qint32 Id = 0;
    QString Name;
};

// The values of one chance save: a party with its source and percentage.
struct TChanceRecord : TPartyRecord {
    qint32 ChancePercent = 0; // 0 to 100
    qint32 SourceId = 0;      // 0: the program's "unknown" source
};

// One chance loaded in full: a party of type 3 whose owner is the chance's
// user. Its addresses, contacts and events load as a customer's; it has
// no scales.
class TChanceCustomer : public TCustomer {
public:
    TChanceCustomer(qint32 id, TModuleCustomerManager &customers, TModuleChanceManager &chances);

    QString SourceName;
    qint32 SourceId = 0;
    qint32 ChancePercent = 0;

    // False when there is no chance of that id (or the read failed).
    bool Load() override;

private:
    TModuleChanceManager *FChances;
};

class TChanceManager {
public:
    TChanceManager(TModuleChanceManager &module, TIniManager *settings);
    ~TChanceManager();
    TChanceManager(const TChanceManager &) = delete;
    TChanceManager &operator=(const TChanceManager &) = delete;

    // The id of the last saved chance, and of the last saved or picked source.
    qint32 LastChanceId = 0;
    qint32 LastSourceId = 0;
    // The sources last loaded (LoadSources).
    QList<TChanceSource> Sources;
    TIniManager *Settings;
    TModuleChanceManager &Module() const { return *FModule; }

    // Adds (Id 0) or changes a chance for the user: Ok with its id,
    // DuplicateName or DuplicateNip (a customer or chance has it, ExistingId
    // names it), NotFound for an id that is no chance, or the failure.
    TOutcome SaveChance(qint32 userId, const TChanceRecord &chance);
    // Deletes the chance with everything that belongs to it.
    TOutcome DeleteChance(qint32 id);
    // Makes the chance a customer with the same id: Ok, DuplicateName or
    // DuplicateNip (another customer has it), NotAuthor (the user may not
    // move it), NotFound, or the failure.
    TOutcome ChanceToCustomer(qint32 id, qint32 userId, const QString &name, const QString &nip);
    static constexpr qint32 MoveNotAuthor = -4;

    // Sources: Ok with the id, DuplicateName, Refused (a blank name or a
    // source of the program), or the failure.
    TOutcome SaveChanceSource(qint32 id, const QString &name);
    TOutcome DeleteChanceSource(qint32 id);
    // Fills Sources; false (and Sources empty) when the read failed.
    bool LoadSources();
    // The index in Sources of the source of that id, else 0.
    int SourceIndex(qint32 selectId) const;

    // The grid list of the chance list window: chances whose name or NIP
    // contains the text, for a user those configured for him (0: all).
    bool OpenChancesList(const QString &text, qint32 userId);
    void CloseChancesList();
    TCustomerGridList *QChancesList() const { return FChancesList.get(); }
    // The grid list of the source list window.
    bool OpenSourceList();
    void CloseSourceList();
    TCustomerGridList *QSourceList() const { return FSourceList.get(); }

private:
    TModuleChanceManager *FModule;
    std::unique_ptr<TCustomerGridList> FChancesList;
    std::unique_ptr<TCustomerGridList> FSourceList;
};
