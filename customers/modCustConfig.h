#pragma once
// Per-user visibility as the configuration window edits it: for every user
// the parties of one kind configured for him (Assigned) and all the others
// (Others). Moving a party between the two lists marks it changed; saving
// sends only the changed parties (TCustomerManager::SaveUserConfigs).

#include <QAbstractListModel>
#include <QString>

#include <memory>
#include <vector>

// One party in one user's configuration.
struct TCustConfig {
    qint32 Id = 0; // the party
    QString Name;
    qint32 IconIndex = 0; // the customer type's icon
    qint32 LinkId = 0;    // the server's user-party link; below 1: not linked
    bool Changed = false; // moved since it was read
};

using TCustConfigList = std::vector<std::unique_ptr<TCustConfig>>;

// One user's configuration; owns the parties of both lists.
class TUserCustConfig {
public:
    qint32 UserId = 0;
    QString FirstName;
    QString Surname;
    TCustConfigList Assigned;
    TCustConfigList Others;

    // Surname and first name joined by one space.
    QString DisplayName() const;
    // Moves the party from Others to the end of Assigned (and back), marking
    // it changed; the object stays the same. A party not in the list it
    // leaves is not touched.
    void Assign(TCustConfig *cfg);
    void Unassign(TCustConfig *cfg);
};

// The users of the configuration window in the server's order, one row
// each captioned with the user's display name; owns the users.
class TUserCustConfigList : public QAbstractListModel {
    Q_OBJECT
public:
    explicit TUserCustConfigList(QObject *parent = nullptr);
    ~TUserCustConfigList() override;

    void Clear();
    void Append(std::unique_ptr<TUserCustConfig> user);
    int Count() const { return int(FUsers.size()); }
    // Null out of range.
    TUserCustConfig *At(int row) const;
    // The title of the only column.
    void SetTitle(const QString &title);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    std::vector<std::unique_ptr<TUserCustConfig>> FUsers;
    QString FTitle;
};
